// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/tilesearch.h"

#include <QtTest>

// Finding a tile by typing, key by key; "|" in a row stands for a pause.
class tst_tilesearch : public QObject
{
    Q_OBJECT

private slots:
    void keysFindTheElement_data();
    void keysFindTheElement();
};

void tst_tilesearch::keysFindTheElement_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("found");
    QTest::newRow("an exact symbol before a longer one") << "n"
                                                         << "7";
    QTest::newRow("ne after n moves on to neon") << "ne"
                                                 << "10";
    QTest::newRow("iron") << "fe"
                          << "26";
    QTest::newRow("case does not matter") << "FE"
                                          << "26";
    QTest::newRow("mixed case") << "cL"
                                << "17";
    // No symbol is just E, so the lowest number among those beginning with it wins: Eu is 63, Er
    // 68 and Es 99.
    QTest::newRow("a beginning takes the lowest number") << "e"
                                                         << "63";
    // Without the pause the two keys would spell Fe and find 26.
    QTest::newRow("a pause starts afresh") << "f|e"
                                           << "63";
    QTest::newRow("a pause after a symbol") << "ne|n"
                                            << "7";
    // No symbol begins with "nc", so the n is dropped and c alone finds carbon.
    QTest::newRow("a key leading nowhere starts afresh") << "nc"
                                                         << "6";
    QTest::newRow("nothing begins so") << "j"
                                       << "";
    QTest::newRow("not a letter or digit") << "-"
                                           << "";
    QTest::newRow("one digit") << "8"
                               << "8";
    QTest::newRow("two digits") << "26"
                                << "26";
    QTest::newRow("element 110") << "110"
                                 << "110";
    QTest::newRow("element 111") << "111"
                                 << "111";
    // The keys find 1, then 11; 112 is past the last element, so the final 2 counts alone and
    // finds helium.
    QTest::newRow("digits past the table start afresh") << "112"
                                                        << "2";
    QTest::newRow("digits after a pause") << "1|1"
                                          << "1";
    QTest::newRow("a digit after letters") << "fe2"
                                           << "2";
    QTest::newRow("a letter after digits") << "26n"
                                           << "7";
}

void tst_tilesearch::keysFindTheElement()
{
    QFETCH(QString, keys);
    QFETCH(QString, found);
    // A new search for each row, since it remembers the keys typed so far between calls.
    TileSearch search;
    // The time is a plain number handed to type(), so a pause costs no real waiting.
    qint64 now = 5000;
    const ElementRecord *last = nullptr;
    for (const QChar key : keys) {
        if (key == QLatin1Char('|')) {
            // Goes one past the limit, and the next key adds its own 150, so the gap is clearly
            // longer than the pause.
            now += TileSearch::pauseMilliseconds + 1;
            continue;
        }
        // This step has to stay shorter than pauseMilliseconds, or keys meant as one word, such as
        // "fe", would be taken singly.
        now += 150;
        // Only the result of the last key is kept: for "ne" the n finds 7 first, but the row
        // expects the 10 that follows.
        last = search.type(key, now);
    }
    // A null result becomes a null QString, which compares equal to the empty text in the rows
    // that expect nothing.
    QCOMPARE(last ? last->numberText() : QString(), found);
}

// Runs without an application object, which is enough because the search is given its time and
// uses no window or event loop here.
QTEST_APPLESS_MAIN(tst_tilesearch)
#include "tst_tilesearch.moc"
