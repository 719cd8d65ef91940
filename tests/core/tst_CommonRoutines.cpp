/*
 * Tests picking one item out of a separated string, mapping an area number to its name, and
 * captioning and sizing a row of message buttons. The button rows count caption items from 1, as
 * the GetToken rows do. Qt Test runs each _data method before its partner and calls the partner
 * once per row, so each case starts from a fresh string or button list.
 */
#include "CommonRoutines.h"
#include "MessageButtonLayout.h"
#include "TestRegistry.h"

#include <QTest>

using core::DialogButton;
using core::DialogButtonKind;

class TstCommonRoutines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getToken_data();
    void getToken();
    void getAreaName_data();
    void getAreaName();
    void layoutMessageButtons_data();
    void layoutMessageButtons();
};

void TstCommonRoutines::getToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    const QString captions = QStringLiteral("Yes;No;OK;Cancel;Save;Don't save");
    QTest::newRow("middle item") << "a;b;c" << ";" << 2 << "b";
    QTest::newRow("last item") << "a;b;c" << ";" << 3 << "c";
    QTest::newRow("empty item after a trailing separator") << "a;b;" << ";" << 3 << "";
    // Items count from 1, so 0 and negative numbers select nothing and give an empty string, like
    // an index past the end.
    QTest::newRow("index 0") << "a;b" << ";" << 0 << "";
    QTest::newRow("negative index") << "a;b" << ";" << -1 << "";
    QTest::newRow("beyond the last item") << "a;b" << ";" << 5 << "";
    QTest::newRow("empty item counts") << "a;;c" << ";" << 3 << "c";
    // Blanks go from the ends of the whole text, not from each item: " a ; b " becomes "a ; b",
    // which splits into "a " and " b".
    QTest::newRow("outer blanks trimmed, inner kept") << " a ; b " << ";" << 1 << "a ";
    QTest::newRow("inner blanks of the last item kept") << " a ; b " << ";" << 2 << " b";
    QTest::newRow("empty text") << "" << ";" << 1 << "";
    QTest::newRow("separator of two characters") << "x<>y<>z" << "<>" << 2 << "y";
    QTest::newRow("fifth caption") << captions << ";" << 5 << "Save";
    QTest::newRow("sixth caption") << captions << ";" << 6 << "Don't save";
}

void TstCommonRoutines::getToken()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(GetToken(text, separator, index), expected);
}

void TstCommonRoutines::getAreaName_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all areas") << 0 << "ALLAREA";
    QTest::newRow("Asia") << 1 << "ASIA";
    QTest::newRow("Europe") << 2 << "EUROPE";
    QTest::newRow("North America") << 3 << "NORTHAMERICA";
    QTest::newRow("4 leaves the name") << 4 << "unchanged";
    QTest::newRow("-1 leaves the name") << -1 << "unchanged";
}

void TstCommonRoutines::getAreaName()
{
    QFETCH(int, area);
    QFETCH(QString, expected);
    // A marker that no area name equals, so an untouched string can be told from a written one.
    QString name = QStringLiteral("unchanged");
    GetAreaName(area, name);
    QCOMPARE(name, expected);
    // The overload that returns the name has no earlier value to keep, so an unknown area gives an
    // empty string instead of the marker.
    QCOMPARE(GetAreaName(area), expected == QLatin1String("unchanged") ? QString() : expected);
}

void TstCommonRoutines::layoutMessageButtons_data()
{
    QTest::addColumn<QString>("kinds"); // Y yes, N no, O ok, C cancel, X other
    QTest::addColumn<QString>("captionList");
    QTest::addColumn<int>("yesIndex");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("widths");

    const QString english = QStringLiteral("Yes;No;OK;Cancel;Save;Don't save");
    QTest::newRow("yes/no with their captions")
        << "YN" << english << 1 << QStringList{"Yes", "No"} << QList<int>{10, 90}
        << QList<int>{75, 75};
    // Yes takes the item at yesIndex and No the one after it, here items 5 and 6. "Don't save"
    // measures 10 * 6 = 60, which fits, so both stay 75 wide.
    QTest::newRow("yes index 5 gives save and do-not-save")
        << "YN" << english << 5 << QStringList{"Save", "Don't save"} << QList<int>{10, 90}
        << QList<int>{75, 75};
    // The first caption measures 23 * 6 = 138, and the expected width is 5 more, 143. Yes ended at
    // 10 + 75 = 85, so its left moves to 85 - 143 = -58, while No keeps its left at 90 and grows
    // to the right.
    QTest::newRow("long first caption widens both, yes keeps its right edge")
        << "YN" << "Save and close the tool;No" << 1
        << QStringList{"Save and close the tool", "No"} << QList<int>{-58, 90}
        << QList<int>{143, 143};
    QTest::newRow("ok and cancel take items 3 and 4")
        << "OC" << english << 1 << QStringList{"OK", "Cancel"} << QList<int>{10, 90}
        << QList<int>{75, 75};
    // OK looks for item 3 in a list of two, so its caption is cleared rather than left as it was.
    QTest::newRow("missing item gives an empty caption")
        << "O" << "Yes;No" << 1 << QStringList{""} << QList<int>{10} << QList<int>{75};
    QTest::newRow("other buttons keep their caption")
        << "YX" << english << 1 << QStringList{"Yes", "Help"} << QList<int>{10, 90}
        << QList<int>{75, 75};
    // Unlike a missing item, an empty list keeps the original captions, ampersands included.
    QTest::newRow("empty list changes nothing")
        << "YN" << "" << 1 << QStringList{"&Yes", "&No"} << QList<int>{10, 90}
        << QList<int>{75, 75};
}

void TstCommonRoutines::layoutMessageButtons()
{
    QFETCH(QString, kinds);
    QFETCH(QString, captionList);
    QFETCH(int, yesIndex);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);

    QList<DialogButton> buttons;
    int left = 10;
    for (const QChar k : kinds) {
        DialogButton b;
        switch (k.toLatin1()) {
        case 'Y': b = {DialogButtonKind::Yes, QStringLiteral("&Yes"), left, 75}; break;
        case 'N': b = {DialogButtonKind::No, QStringLiteral("&No"), left, 75}; break;
        case 'O': b = {DialogButtonKind::OK, QStringLiteral("OK"), left, 75}; break;
        case 'C': b = {DialogButtonKind::Cancel, QStringLiteral("Cancel"), left, 75}; break;
        default: b = {DialogButtonKind::Other, QStringLiteral("Help"), left, 75}; break;
        }
        buttons << b;
        // 75 of width plus a gap of 5, so the second button starts at 90.
        left += 80;
    }
    // A fixed 6 pixels per character stands in for the font's measure.
    core::layoutMessageButtons(buttons, captionList, yesIndex,
                               [](const QString &text) { return int(text.size()) * 6; });
    // The layout changed the buttons in place. A row needs one caption, left and width per button,
    // because at(i) must not go past the end of a list.
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i).caption, captions.at(i));
        QCOMPARE(buttons.at(i).left, lefts.at(i));
        QCOMPARE(buttons.at(i).width, widths.at(i));
    }
}

KOVA_REGISTER_TEST(TstCommonRoutines);
#include "tst_CommonRoutines.moc"
