#include "TermsPages.h"
#include "TestRegistry.h"

#include <QSet>
#include <QTest>

using terms::PageSlice;

Q_DECLARE_METATYPE(QList<PageSlice>)

class TstTermsPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void slices_data();
    void slices();
    void findBlankRow();
};

void TstTermsPages::slices_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("blankRows");
    QTest::addColumn<QList<PageSlice>>("expected");

    QTest::newRow("shorter than a page, blank last row")
        << 800 << QList<int>{400, 799} << QList<PageSlice>{{0, 800}};
    // The search starts below the picture: the last blank row cuts, leaving a short page 2.
    QTest::newRow("shorter than a page, blank row above the end")
        << 800 << QList<int>{400, 798} << QList<PageSlice>{{0, 798}, {798, 2}};
    QTest::newRow("one split at the blank row above 1025")
        << 1500 << QList<int>{1000, 1030} << QList<PageSlice>{{0, 1000}, {1000, 500}};
    QTest::newRow("blank row exactly at 1025")
        << 1500 << QList<int>{1025} << QList<PageSlice>{{0, 1025}, {1025, 475}};
    QTest::newRow("two splits, nothing lost")
        << 3000 << QList<int>{1000, 1900, 2500}
        << QList<PageSlice>{{0, 1000}, {1000, 900}, {1900, 600}, {2500, 500}};
    QTest::newRow("no blank row at all: cut where the page is full")
        << 2600 << QList<int>{} << QList<PageSlice>{{0, 1025}, {1025, 1013}, {2038, 562}};
    QTest::newRow("only the first row blank")
        << 1200 << QList<int>{0} << QList<PageSlice>{{0, 1025}, {1025, 175}};
}

void TstTermsPages::slices()
{
    QFETCH(int, height);
    QFETCH(QList<int>, blankRows);
    QFETCH(QList<PageSlice>, expected);

    const QSet<int> blank(blankRows.begin(), blankRows.end());
    const QList<PageSlice> got =
        terms::pageSlices(height, [&blank](int row) { return blank.contains(row); });
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).firstRow, expected.at(i).firstRow);
        QCOMPARE(got.at(i).rowCount, expected.at(i).rowCount);
    }
    // Every row is printed once, and every following page fits its picture.
    int next = 0;
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).firstRow, next);
        next += got.at(i).rowCount;
        if (i > 0)
            QVERIFY(got.at(i).rowCount <= terms::kNextPageRows);
    }
    QCOMPARE(next, height);
}

void TstTermsPages::findBlankRow()
{
    const auto blank = [](int row) { return row == 10 || row == 50; };
    QCOMPARE(terms::findBlankRow(100, 60, 0, blank), 50);
    QCOMPARE(terms::findBlankRow(100, 49, 0, blank), 10);
    QCOMPARE(terms::findBlankRow(100, 9, 0, blank), 9); // none: the start row
    QCOMPARE(terms::findBlankRow(30, 60, 0, blank), 10); // rows beyond the picture are not blank
}

KOVA_REGISTER_TEST(TstTermsPages);
#include "tst_TermsPages.moc"
