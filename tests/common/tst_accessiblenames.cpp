#include "atoms/fconfig.h"
#include "table/ftable.h"
#include "trends/fconnect.h"
#include "workingfolder.h"
#include "testmain.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

// What assistive tools call each thing the figures show: everything shown has
// a name of its own, and what only decorates is left out of their tree.
class tst_accessiblenames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void named_data();
    void named();
    void decorationIsHidden_data();
    void decorationIsHidden();
    void noObjectTakesAnOuterCaption_data();
    void noObjectTakesAnOuterCaption();

private:
    QWidget *figure(const QString &which);
    void addFigures();

    WorkingFolder m_work;
    std::unique_ptr<ftable> m_table;
    std::unique_ptr<fconfig> m_config;
    std::unique_ptr<fconnect> m_connect;
};

void tst_accessiblenames::initTestCase()
{
    // Figure 2 reads its data file from the working folder.
    QVERIFY(m_work.isValid());
    QVERIFY(m_work.writeDataFile("\"Hydrogen   H\",\"1\"\r\n"));
    m_table = std::make_unique<ftable>();
    m_config = std::make_unique<fconfig>();
    m_connect = std::make_unique<fconnect>();
}

QWidget *tst_accessiblenames::figure(const QString &which)
{
    if (which == QLatin1String("ftable"))
        return m_table.get();
    if (which == QLatin1String("fconfig"))
        return m_config.get();
    return m_connect.get();
}

void tst_accessiblenames::addFigures()
{
    QTest::addColumn<QString>("figure");
    for (const char *name : {"ftable", "fconfig", "fconnect"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_accessiblenames::named_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("metal swatch") << "ftable" << "Label31" << "Metal colour" << "";
    QTest::newRow("metalloid swatch") << "ftable" << "Label33" << "Metalloid colour" << "";
    QTest::newRow("nonmetal swatch") << "ftable" << "Label35" << "Nonmetal colour" << "";
    QTest::newRow("panel") << "ftable" << "Shape1" << "Info panel" << "";
    QTest::newRow("table's group box") << "ftable" << "Frame1" << "Orbalis" << "";
    QTest::newRow("sum box") << "ftable" << "Text1" << "Sum of atomic masses" << "";
    QTest::newRow("a tile") << "ftable" << "O" << "O" << "Oxygen, atomic number 8, nonmetal";
    QTest::newRow("list") << "fconfig" << "List1" << "Properties of Free Atoms" << "";
    QTest::newRow("listing's group box") << "fconfig" << "Frame1" << "Properties of Free Atoms" << "";
    QTest::newRow("listing's Close") << "fconfig" << "Command1" << "Close" << "";
    QTest::newRow("electronegativity picture")
        << "fconnect" << "Image1" << "Periodic table with electronegativity arrows"
        << "An arrow up the periods: electronegativity grows towards the lower period numbers. "
           "An arrow along the groups: it grows with the group number.";
    QTest::newRow("atomic radius picture")
        << "fconnect" << "Image2" << "Periodic table with atomic radius arrows"
        << "An arrow down the periods: the atomic radius grows with the period number. An arrow "
           "back along the groups: it grows towards the lower group numbers.";
    QTest::newRow("electronegativity box") << "fconnect" << "Frame2" << "Electronegativity" << "";
    QTest::newRow("atomic radius box") << "fconnect" << "Frame3" << "Atomic radii (covalent radii)"
                                       << "";
}

void tst_accessiblenames::named()
{
    QFETCH(QString, figure);
    QFETCH(QString, object);
    auto *widget = this->figure(figure)->findChild<QWidget *>(object);
    QVERIFY(widget);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(widget);
    QTEST(spoken->text(QAccessible::Name), "name");
    QTEST(spoken->text(QAccessible::Description), "description");
    // Reachable from the window, as a screen reader walks the tree.
    QAccessibleInterface *parent = spoken->parent();
    QVERIFY(parent);
    QVERIFY(parent->indexOfChild(spoken) >= 0);
}

void tst_accessiblenames::decorationIsHidden_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("object");
    QTest::newRow("separator") << "ftable" << "Line1";
    QTest::newRow("listing's background") << "fconfig" << "Shape1";
    for (const char *rule : {"Line1", "Line2", "Line3", "Line4", "Line5"})
        QTest::newRow(qPrintable(QStringLiteral("rule %1").arg(rule))) << "fconfig" << rule;
    QTest::newRow("an arrow") << "fconnect" << "Line1";
    QTest::newRow("another arrow") << "fconnect" << "Line4";
}

void tst_accessiblenames::decorationIsHidden()
{
    QFETCH(QString, figure);
    QFETCH(QString, object);
    auto *widget = this->figure(figure)->findChild<QWidget *>(object);
    QVERIFY(widget);
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(widget->parentWidget());
    QCOMPARE(parent->indexOfChild(QAccessible::queryAccessibleInterface(widget)), -1);
    for (int index = 0; index < parent->childCount(); ++index)
        QVERIFY(parent->child(index)->object() != widget);
}

// A widget with no name of its own is named by Qt after the group box around
// it; nothing in a figure may answer to a caption not its own.
void tst_accessiblenames::noObjectTakesAnOuterCaption_data()
{
    addFigures();
}

void tst_accessiblenames::noObjectTakesAnOuterCaption()
{
    QFETCH(QString, figure);
    const std::function<void(QAccessibleInterface *, QStringList)> walk =
        [&walk](QAccessibleInterface *node, QStringList captions) {
            QVERIFY(node);
            const QString name = node->text(QAccessible::Name);
            // The list's own name is its group box's caption; its lines have no object.
            const QString object = node->object() ? node->object()->objectName() : QString();
            QVERIFY2(object == QLatin1String("List1") || !captions.contains(name),
                     qPrintable(object + QStringLiteral(" is named ") + name));
            if (node->role() == QAccessible::Grouping)
                captions << name;
            for (int index = 0; index < node->childCount(); ++index)
                walk(node->child(index), captions);
        };
    walk(QAccessible::queryAccessibleInterface(this->figure(figure)), {});
}

ORBALIS_TEST_MAIN(tst_accessiblenames)
#include "tst_accessiblenames.moc"
