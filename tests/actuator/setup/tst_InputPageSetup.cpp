/*
 * Checks the functions that turn a type number, together with the use, guide and mounting where
 * they matter, into the settings of the input page. No page is involved: each function is called
 * directly and its answer compared with a table or a rule written in the test. Types 1 to 29 have
 * settings, and 0 and 30 stand for the numbers just outside that range. The mounting appears in
 * two forms that must not be mixed up, as an index into the type's list and as a mounting code.
 */
#include "InputRowSetup.h"
#include "MountingSetup.h"
#include "TestRegistry.h"

#include <QTest>

using namespace actuator;

// Qt Test keeps the cells of its data tables as variants, so the type has to be known to the
// meta-type system before it can be a column or be fetched.
Q_DECLARE_METATYPE(actuator::MountingSlots)

class TstInputPageSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mountingListOfType_data();
    void mountingListOfType();
    void mountingPicturesOfType_data();
    void mountingPicturesOfType();
    void picturePositionsByItemCount_data();
    void picturePositionsByItemCount();
    void strokeListQuery_data();
    void strokeListQuery();
    void useButtonsOfType();
    void controllerTextsOfType_data();
    void controllerTextsOfType();
    void onlyRodTypesShowTheLRow();
};

void TstInputPageSetup::mountingListOfType_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QStringList>("keys"); // empty: the list is left as it was
    QTest::addColumn<QList<int>>("codes");
    const QStringList three{"Ms_Horizontal", "Ms_VerticalUp", "Ms_VerticalDown"};
    const QStringList two{"Ms_Horizontal", "Ms_Wall"};
    const QStringList four{"Ms_Horizontal", "Ms_Wall", "Ms_VerticalUp", "Ms_VerticalDown"};
    // The three loops together name each type from 1 to 29 exactly once. The codes skip what the
    // list does not offer, so index 1 means code 3 here but code 2 in the two groups below.
    for (int t : {1, 4, 5, 6, 11, 12, 13, 18, 19})
        QTest::addRow("type %d: no wall", t) << t << three << QList<int>{0, 3, 4};
    for (int t : {10, 15, 17, 23, 26, 27, 28, 29})
        QTest::addRow("type %d: no vertical", t) << t << two << QList<int>{0, 2};
    for (int t : {2, 3, 7, 8, 9, 14, 16, 20, 21, 22, 24, 25})
        QTest::addRow("type %d: all four", t) << t << four << QList<int>{0, 2, 3, 4};
    QTest::newRow("type 0 keeps the list") << 0 << QStringList() << QList<int>();
    QTest::newRow("type 30 keeps the list") << 30 << QStringList() << QList<int>();
}

void TstInputPageSetup::mountingListOfType()
{
    QFETCH(int, typeId);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, codes);
    const auto items = mountingItems(typeId);
    // An empty key list in the table stands for "no list", which the function reports as an empty
    // optional and not as an empty list.
    QCOMPARE(items.has_value(), !keys.isEmpty());
    if (!items) {
        QCOMPARE(mountingCodeAt(typeId, 0), std::nullopt);
        return;
    }
    QStringList gotKeys;
    QList<int> gotCodes;
    for (const MountingItem &i : *items) {
        gotKeys << i.itemKey;
        gotCodes << static_cast<int>(i.code);
    }
    QCOMPARE(gotKeys, keys);
    QCOMPARE(gotCodes, codes);
    // One past the last item and -1 both give no code, so an index out of range is answered and
    // never read from the list.
    QCOMPARE(mountingCodeAt(typeId, int(codes.size())), std::nullopt);
    QCOMPARE(mountingCodeAt(typeId, -1), std::nullopt);
}

void TstInputPageSetup::mountingPicturesOfType_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<int>("use");
    QTest::addColumn<bool>("withGuide");
    QTest::addColumn<MountingSlots>("pictures");
    const int pos = 0, push = 1, transfer = 2;
    // The columns are type, use, guide and then the four picture slots, where 0 means the slot is
    // empty.
    QTest::newRow("1 positioning with guide") << 1 << pos << true << MountingSlots{1, 2, 3, 0};
    QTest::newRow("1 positioning without guide") << 1 << pos << false << MountingSlots{4, 5, 6, 0};
    QTest::newRow("5 pushing with guide") << 5 << push << true << MountingSlots{7, 8, 9, 0};
    // Without a guide the horizontal picture is 4 for both uses; only the two vertical ones
    // change, from 5 and 6 to 10 and 11.
    QTest::newRow("5 pushing without guide") << 5 << push << false << MountingSlots{4, 10, 11, 0};
    // Type 1 has no transfer use, so a value of 2 still standing from another type must give the
    // same pictures as pushing: 7, 8 and 9.
    QTest::newRow("1 transfer left checked counts as other use")
        << 1 << transfer << true << MountingSlots{7, 8, 9, 0};
    QTest::newRow("4 positioning with guide") << 4 << pos << true << MountingSlots{12, 13, 14, 0};
    QTest::newRow("13 positioning without guide")
        << 13 << pos << false << MountingSlots{4, 15, 16, 0};
    QTest::newRow("6 pushing with guide") << 6 << push << true << MountingSlots{17, 18, 19, 0};
    QTest::newRow("13 pushing without guide") << 13 << push << false << MountingSlots{4, 20, 21, 0};
    QTest::newRow("11 positioning") << 11 << pos << true << MountingSlots{22, 23, 24, 0};
    // The guide is off here and on in the row above, yet the pictures are the same, because these
    // types have no guide choice.
    QTest::newRow("19 pushing, guide ignored") << 19 << push << false << MountingSlots{22, 23, 24, 0};
    QTest::newRow("12 transfer") << 12 << transfer << true << MountingSlots{0, 0, 0, 28};
    QTest::newRow("2 slider") << 2 << pos << true << MountingSlots{29, 30, 31, 41};
    // Use and guide both differ from the type 2 row above without changing the pictures.
    QTest::newRow("25 slider, any use") << 25 << push << false << MountingSlots{29, 30, 31, 41};
    QTest::newRow("17 no vertical") << 17 << pos << true << MountingSlots{29, 30, 0, 0};
    QTest::newRow("26 no vertical") << 26 << pos << false << MountingSlots{29, 30, 0, 0};
    QTest::newRow("15 rodless") << 15 << pos << true << MountingSlots{39, 40, 0, 0};
    QTest::newRow("14 table") << 14 << push << true << MountingSlots{32, 33, 34, 38};
    QTest::newRow("22 table") << 22 << pos << false << MountingSlots{32, 33, 34, 38};
    QTest::newRow("0 none") << 0 << pos << true << MountingSlots{0, 0, 0, 0};
    QTest::newRow("30 none") << 30 << pos << true << MountingSlots{0, 0, 0, 0};
}

void TstInputPageSetup::mountingPicturesOfType()
{
    QFETCH(int, typeId);
    QFETCH(int, use);
    QFETCH(bool, withGuide);
    QFETCH(MountingSlots, pictures);
    QCOMPARE(mountingPictures(typeId, static_cast<ActuatorUse>(use), withGuide), pictures);
}

void TstInputPageSetup::picturePositionsByItemCount_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("topLeft"); // top, left of each picture
    QTest::newRow("two side by side") << 2 << QList<int>{3, 9, 3, 219};
    // Neighbours are 210 apart from left to left: 9, 219, 429. With four pictures the lefts become
    // 100 and 320 and a second row starts at top 225.
    QTest::newRow("three in a row") << 3 << QList<int>{3, 9, 3, 219, 3, 429};
    QTest::newRow("four two by two") << 4 << QList<int>{3, 100, 3, 320, 225, 100, 225, 320};
    // An item count without a layout of its own gives no positions, so the pictures stay where
    // they are.
    QTest::newRow("one moves nothing") << 1 << QList<int>();
    QTest::newRow("five moves nothing") << 5 << QList<int>();
}

void TstInputPageSetup::picturePositionsByItemCount()
{
    QFETCH(int, items);
    QFETCH(QList<int>, topLeft);
    QList<int> got;
    for (const PicturePosition &p : mountingPicturePositions(items))
        got << p.top << p.left;
    QCOMPARE(got, topLeft);
    // The label goes 5 below the picture: 3 + 170 + 5 = 178.
    QCOMPARE(mountingLabelTop(3, 170), 178);
}

void TstInputPageSetup::strokeListQuery_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("clause");
    QTest::newRow("2 horizontal") << 2 << 0 << 0 << QString();
    // The mounting column holds codes, so 3 and 4 are the two vertical mountings. Rows marked with
    // MountingID -1 are then left out of the strokes offered.
    QTest::newRow("2 vertical upward") << 2 << 3 << 0 << " AND MountingID<>-1";
    QTest::newRow("24 vertical downward") << 24 << 4 << 0 << " AND MountingID<>-1";
    QTest::newRow("3 vertical has no special rows") << 3 << 3 << 0 << QString();
    QTest::newRow("11 transfer") << 11 << 0 << 2 << " AND MountingID=-1";
    // In transfer use the marked rows are the only ones wanted, and a vertical mounting kept from
    // before does not change that.
    QTest::newRow("19 transfer, vertical mounting kept") << 19 << 3 << 2 << " AND MountingID=-1";
    QTest::newRow("12 pushing") << 12 << 0 << 1 << QString();
    QTest::newRow("15 wall") << 15 << 2 << 0 << " AND MountingID<>-1";
    QTest::newRow("15 horizontal") << 15 << 0 << 0 << QString();
}

void TstInputPageSetup::strokeListQuery()
{
    QFETCH(int, typeId);
    QFETCH(int, mounting);
    QFETCH(int, use);
    QFETCH(QString, clause);
    // The whole statement is compared, spaces included: the clause has to begin with a space, or
    // it would run into the type number.
    QCOMPARE(strokeListSql(typeId, static_cast<MountingCode>(mounting), static_cast<ActuatorUse>(use)),
             QStringLiteral("SELECT DISTINCT(Stroke) FROM Actuator WHERE TypeID=%1").arg(typeId)
                 + clause + QStringLiteral(" ORDER BY Stroke ASC"));
}

void TstInputPageSetup::useButtonsOfType()
{
    for (int t = 0; t <= 30; ++t) {
        const UseButtonsSetup s = useButtonsSetup(t);
        const bool transfer = t == 11 || t == 12 || t == 18 || t == 19;
        QCOMPARE(s.transferShown, transfer);
        QCOMPARE(s.checkPositioning, !transfer);
        QCOMPARE(s.alignWithGuideRow, !transfer);
        // The button positions are checked only for the transfer types, where three buttons share
        // the row: the label covers 1 to 69, and the buttons start at 74 and 153.
        if (transfer) {
            QCOMPARE(s.useLabelLeft, 1);
            QCOMPARE(s.useLabelWidth, 68);
            QCOMPARE(s.positioningLeft, 74);
            QCOMPARE(s.pushingLeft, 153);
            QCOMPARE(s.slot4Picture, 28);
        }
    }
    // Lists are compared in order, so this also fixes the order in which the uses are offered.
    QCOMPARE(offeredUses(12), (QList<ActuatorUse>{ActuatorUse::Positioning, ActuatorUse::Pushing,
                                                   ActuatorUse::Transfer}));
    QCOMPARE(offeredUses(3), (QList<ActuatorUse>{ActuatorUse::Positioning, ActuatorUse::Pushing}));
    QCOMPARE(offeredUses(25), QList<ActuatorUse>{ActuatorUse::Positioning});
    // Outside the range no use is offered at all, not even positioning.
    QVERIFY(offeredUses(0).isEmpty());
}

void TstInputPageSetup::controllerTextsOfType_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<bool>("driver");
    // These types take the second set of text keys, whose names carry a 2 before the dot.
    for (int t : {5, 6, 7, 16, 17, 18, 19, 25})
        QTest::addRow("type %d names a driver", t) << t << true;
    // 23 runs on AC as well, yet keeps the controller texts.
    for (int t : {1, 2, 15, 23, 24, 29, 0})
        QTest::addRow("type %d names a controller", t) << t << false;
}

void TstInputPageSetup::controllerTextsOfType()
{
    QFETCH(int, typeId);
    QFETCH(bool, driver);
    const ControllerTextKeys k = controllerTextKeys(typeId);
    // The suffix goes between name and property: "sbChange2.Caption" for type 5,
    // "sbChange.Caption" for type 1.
    const QString n = driver ? QStringLiteral("2") : QString();
    QCOMPARE(k.changeCaption, "sbChange" + n + ".Caption");
    QCOMPARE(k.changeHint, "sbChange" + n + ".Hint");
    QCOMPARE(k.setPartNumberLabel, "Lblpinfan1" + n + ".Caption");
    QCOMPARE(k.controllerLabel, "Lblpinfan3" + n + ".Caption");
    QCOMPARE(k.chooserGridHint, "SGModel" + n + ".Hint");
    QCOMPARE(k.partNumberNote, "Lblpinfanshuoming" + n + ".Caption");
}

void TstInputPageSetup::onlyRodTypesShowTheLRow()
{
    // L is shown only without guide and with the first mounting item, and only for the
    // types whose rows name it.
    for (int t = 1; t <= 29; ++t) {
        for (ActuatorUse use : {ActuatorUse::Positioning, ActuatorUse::Pushing}) {
            const bool rodType = t == 1 || t == 4 || t == 5 || t == 6 || t == 13;
            // Derived from the offered uses, so the two functions are held to one answer about
            // which types only position.
            const bool positioningOnly = offeredUses(t) == QList<ActuatorUse>{ActuatorUse::Positioning};
            // The third argument is true when there is no guide, the reverse of the withGuide
            // column used for the pictures above.
            QCOMPARE(inputRowsSetup(t, use, true, 0).loadRows.contains(InputRow::L), rodType);
            QVERIFY(!inputRowsSetup(t, use, true, 1).loadRows.contains(InputRow::L));
            QVERIFY(!inputRowsSetup(t, use, false, 0).loadRows.contains(InputRow::L));
            QCOMPARE(inputRowsSetup(t, use, false, 0).positioningOnly, positioningOnly);
        }
        // For type 0 the setting is an empty optional, so it says neither "show" nor "hide" about
        // the guide row.
        QVERIFY(!inputRowsSetup(0, ActuatorUse::Positioning, true, 0).guideShown.has_value());
    }
}

KOVA_REGISTER_TEST(TstInputPageSetup);
#include "tst_InputPageSetup.moc"
