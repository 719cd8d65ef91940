/*
 * Checks two independent pieces of the terms screen: cutting a tall picture into printable pages,
 * and turning an installer's language code into a language name. Both take a predicate, for blank
 * rows and for enabled languages, so the tests need neither a picture nor an ini file. Slices are
 * compared with worked examples and then checked for gaps, overlaps and page size.
 */
#include "InstallerLanguage.h"
#include "TermsPages.h"
#include "TestRegistry.h"

#include <QSet>
#include <QTest>

using terms::PageSlice;

// Lets the list type be used as a test data column. The macro has to stand outside any namespace
// and before the first use of the type.
Q_DECLARE_METATYPE(QList<PageSlice>)

class TstTermsPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void slices_data();
    void slices();
    void findBlankRow();
    void installerLanguage_data();
    void installerLanguage();
};

// A slice is written as first row and row count. The first page holds up to 1025 rows, the
// following ones up to 1013.
void TstTermsPages::slices_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("blankRows");
    QTest::addColumn<QList<PageSlice>>("expected");

    QTest::newRow("shorter than a page, blank last row")
        << 800 << QList<int>{400, 799} << QList<PageSlice>{{0, 800}};
    // A picture that fits the first page is never cut, even where a blank row lies above its end.
    QTest::newRow("shorter than a page, ink down to the last row")
        << 800 << QList<int>{400, 798} << QList<PageSlice>{{0, 800}};
    QTest::newRow("exactly as tall as the first page")
        << 1025 << QList<int>{500} << QList<PageSlice>{{0, 1025}};
    // One row too many forces a cut at blank row 500. That row opens the second slice, which has
    // 1026 - 500 = 526 rows.
    QTest::newRow("one row taller than the first page")
        << 1026 << QList<int>{500} << QList<PageSlice>{{0, 500}, {500, 526}};
    QTest::newRow("one split at the blank row above 1025")
        << 1500 << QList<int>{1000, 1030} << QList<PageSlice>{{0, 1000}, {1000, 500}};
    // The first slice covers rows 0 to 1024, so a blank row at 1025 still allows a full page.
    QTest::newRow("blank row exactly at 1025")
        << 1500 << QList<int>{1025} << QList<PageSlice>{{0, 1025}, {1025, 475}};
    // The limits are 1025, then 1000 + 1013 = 2013, then 1900 + 1013 = 2913. The nearest blank
    // rows above them are 1000, 1900 and 2500, and the last 500 rows fit on one page.
    QTest::newRow("two splits, nothing lost")
        << 3000 << QList<int>{1000, 1900, 2500}
        << QList<PageSlice>{{0, 1000}, {1000, 900}, {1900, 600}, {2500, 500}};
    // Full pages end at 1025 and 1025 + 1013 = 2038, which leaves 562 rows.
    QTest::newRow("no blank row at all: cut where the page is full")
        << 2600 << QList<int>{} << QList<PageSlice>{{0, 1025}, {1025, 1013}, {2038, 562}};
    // A cut at row 0 would give an empty slice and no progress, so the page is filled to 1025
    // instead.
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
    // The sizes are compared first, so the loop below never reads past the end of expected.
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
        // The first page is left out because it may hold more rows than the following ones.
        if (i > 0)
            QVERIFY(got.at(i).rowCount <= terms::kNextPageRows);
    }
    QCOMPARE(next, height);
}

// The search runs from the start row towards row 0, so the nearest blank row above wins: 50 from
// row 60, but 10 from row 49.
void TstTermsPages::findBlankRow()
{
    const auto blank = [](int row) { return row == 10 || row == 50; };
    QCOMPARE(terms::findBlankRow(100, 60, 0, blank), 50);
    QCOMPARE(terms::findBlankRow(100, 49, 0, blank), 10);
    QCOMPARE(terms::findBlankRow(100, 9, 0, blank), 9); // none: the start row
    // The predicate calls row 50 blank, but a picture of 30 rows ends before it, so the search
    // goes on to row 10.
    QCOMPARE(terms::findBlankRow(30, 60, 0, blank), 10); // rows beyond the picture are not blank
}

void TstTermsPages::installerLanguage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("offKey"); // the one System.ini flag switched off
    QTest::addColumn<QString>("language"); // empty: the default stays

    QTest::newRow("1028") << 1028 << "" << "ChineseTraditional";
    QTest::newRow("1031") << 1031 << "" << "German";
    QTest::newRow("1033") << 1033 << "" << "English";
    QTest::newRow("1034") << 1034 << "" << "Spanish";
    QTest::newRow("1036") << 1036 << "" << "French";
    QTest::newRow("1040") << 1040 << "" << "Italian";
    QTest::newRow("1041") << 1041 << "" << "Japanese";
    QTest::newRow("1042") << 1042 << "" << "Korean";
    QTest::newRow("1044") << 1044 << "" << "Portuguese";
    QTest::newRow("1049") << 1049 << "" << "Russian";
    QTest::newRow("2052") << 2052 << "" << "Chinese";
    // A language that is switched off is replaced by English, whereas an unknown code below gives
    // no language at all.
    QTest::newRow("German switched off") << 1031 << "German" << "English";
    QTest::newRow("Japanese switched off") << 1041 << "Japanese" << "English";
    // The terms screen knows French and Russian under keys of its own.
    QTest::newRow("French by Parleyvoo") << 1036 << "Parleyvoo" << "English";
    // Switching off "French" has no effect here, because the lookup asks for "Parleyvoo". Russian
    // behaves the same way with "Russia".
    QTest::newRow("French key not used") << 1036 << "French" << "French";
    QTest::newRow("Russian by Russia") << 1049 << "Russia" << "English";
    QTest::newRow("Russian key not used") << 1049 << "Russian" << "Russian";
    // English is also the fallback, so it is returned even when its own flag is off.
    QTest::newRow("English needs no flag") << 1033 << "English" << "English";
    QTest::newRow("unknown code") << 1046 << "" << "";
    QTest::newRow("no code") << 0 << "" << "";
}

void TstTermsPages::installerLanguage()
{
    QFETCH(int, code);
    QFETCH(QString, offKey);
    QFETCH(QString, language);
    // The lambda reports every flag as on except the one named by the data row.
    const std::optional<QString> got =
        terms::installerLanguage(code, [&offKey](const QString &key) { return key != offKey; });
    // No result becomes an empty string, which is how the table marks the codes that leave the
    // default alone.
    QCOMPARE(got.value_or(QString()), language);
}

KOVA_REGISTER_TEST(TstTermsPages);
#include "tst_TermsPages.moc"
