// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "common/failure.h"
#include "elements/elementtexts.h"
#include "frame/abouttext.h"
#include "frame/frame.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"
#include "trends/fconnect.h"
#include "workingfolder.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A translation of everything: each text comes back as the context it was
// asked for in, a bar and the text, so that a test sees which texts are
// looked up and under which name.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(context) + u'|' + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

// What a window shows or names in its own words: its caption, and the texts,
// titles and accessible names and descriptions of its controls. The tiles'
// symbols and the clock's date and time are not words of the program.
QStringList ownTextsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (qobject_cast<ElementTile *>(widget) || widget->objectName() == u"Label3"_s
            || widget->objectName() == u"Label4"_s)
            continue;
        texts << widget->accessibleName() << widget->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts << box->title();
    }
    texts.removeAll(QString());
    return texts;
}

}

class tst_translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsLookTheirTextsUp_data();
    void windowsLookTheirTextsUp();
    void menusLookTheirTextsUp();
    void spokenAndReportedTextsAreLookedUp_data();
    void spokenAndReportedTextsAreLookedUp();

private:
    std::unique_ptr<MarkingTranslator> m_translator;
    std::optional<WorkingFolder> m_work;
};

void tst_translations::initTestCase()
{
    m_work.emplace();
    QVERIFY(m_work->isValid());
    QVERIFY(m_work->writeDataFile("\"H\",\"1s1\"\r\n"));
    m_translator = std::make_unique<MarkingTranslator>();
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void tst_translations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(m_translator.get());
}

void tst_translations::windowsLookTheirTextsUp_data()
{
    QTest::addColumn<std::function<QWidget *()>>("make");
    QTest::addColumn<QString>("context");
    QTest::addColumn<int>("fewest");

    QTest::newRow("Figure 1") << std::function<QWidget *()>([] { return new ftable; })
                              << u"Figure1"_s << 56;
    QTest::newRow("Figure 2") << std::function<QWidget *()>([] { return new fconfig; })
                              << u"Figure2"_s << 9;
    QTest::newRow("Figure 3") << std::function<QWidget *()>([] { return new fconnect; })
                              << u"Figure3"_s << 13;
}

// Every text a figure shows or names is asked for under the context its
// design marks it in.
void tst_translations::windowsLookTheirTextsUp()
{
    QFETCH(std::function<QWidget *()>, make);
    QFETCH(QString, context);
    QFETCH(int, fewest);
    std::unique_ptr<QWidget> window(make());
    const QStringList texts = ownTextsOf(window.get());
    QVERIFY2(texts.size() >= fewest, qPrintable(texts.join(u'\n')));
    for (const QString &text : texts)
        QVERIFY2(text.startsWith(context + u'|'), qPrintable(text));
}

// The frame's menus, its caption and its status strip's words.
void tst_translations::menusLookTheirTextsUp()
{
    Main frame;
    QStringList menuTexts;
    for (QAction *menu : frame.menuBar()->actions()) {
        menuTexts << menu->text();
        for (QAction *item : menu->menu()->actions())
            menuTexts << item->text();
    }
    QCOMPARE(menuTexts.size(), 8);
    menuTexts << frame.windowTitle();
    for (const QString &text : std::as_const(menuTexts))
        QVERIFY2(text.startsWith(u"Main|"_s), qPrintable(text));

    const QStringList stripTexts = ownTextsOf(frame.findChild<QWidget *>(u"Picture1"_s));
    QCOMPARE(stripTexts.size(), 3);
    for (const QString &text : std::as_const(stripTexts))
        QVERIFY2(text.startsWith(u"Frame|"_s), qPrintable(text));
}

void tst_translations::spokenAndReportedTextsAreLookedUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const ElementRecord &oxygen = ElementCatalogue::withNumber(8);
    QTest::newRow("a tile") << spokenDescriptionOf(oxygen)
                            << u"Figure1|Oxygen, atomic number 8, figure1|nonmetal"_s;
    QTest::newRow("the panel") << spokenFactsOf(oxygen, u"."_s)
                               << u"Figure1|Oxygen, atomic number 8, atomic mass 15.9994, Gas"_s;
    QTest::newRow("a failure") << FileNotFound(u"econf.db"_s).message()
                               << u"Failure|File not found: econf.db\n\nThe program looks for "
                                  "this file in the folder it was started from."_s;
    QTest::newRow("the About text") << aboutLines().constFirst() << u"About|Orbalis:"_s;
}

void tst_translations::spokenAndReportedTextsAreLookedUp()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

ORBALIS_TEST_MAIN(tst_translations)
#include "tst_translations.moc"
