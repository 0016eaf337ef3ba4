// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/setup.h"
#include "trends/fconnect.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

// On a screen scaled by two, every picture comes from its double-size copy and
// keeps its size in device-independent pixels.
class tst_scaledpictures : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other tests and, if it fails, keeps them from running, since their results
    // mean nothing at another scale.
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void tablePicture()
    {
        fconnect figure;
        for (const char *name : {"Image1", "Image2"}) {
            auto *image = figure.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(image);
            const QPixmap pixmap = image->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(159, 98));
            // The label stays at 159 by 98 although its pixmap holds 318 by 196 device pixels.
            QCOMPARE(image->size(), QSize(159, 98));
            QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_RGB32),
                     QImage(QStringLiteral(":/pictures/table@2x.png"))
                         .convertToFormat(QImage::Format_RGB32));
        }
    }

    void icons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("frame") << "orbalis" << QSize(32, 32);
        QTest::newRow("table") << "ftable" << QSize(32, 32);
        QTest::newRow("config") << "fconfig" << QSize(37, 64);
        QTest::newRow("connect") << "fconnect" << QSize(32, 32);
    }

    // The windows name their icons by the scale-1 file, as here.
    void icons()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QIcon icon(QStringLiteral(":/icons/%1.png").arg(name));
        // Asking for 37 by 64 at ratio 2 should give 74 by 128 pixels. Comparing them with the @2x
        // file then shows that they were not enlarged from the small one.
        const QPixmap pixmap = icon.pixmap(size, 2.0);
        QCOMPARE(pixmap.size(), size * 2);
        const QImage drawn(QStringLiteral(":/icons/%1@2x.png").arg(name));
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
};

// This test has its own main because the scale factor must be in the environment before the
// application object is built; setting it later would leave the ratio at its former value.
int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    setUpApplication();
    tst_scaledpictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledpictures.moc"
