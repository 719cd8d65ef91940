/*
 * Drives the input page model through the choices a user makes (type, guide, use, mounting) and
 * checks which rows and mounting pictures it shows afterwards. The helpers at the top turn a page
 * into plain values: one gives the movable rows as text, split at the load heading, the other the
 * picture numbers. Row placements made for one type stay in force for the next, so the order of
 * calls is part of what is checked: some tests start from a new page, others walk one page through
 * several types.
 */
#include "InputPageModel.h"
#include "TestRegistry.h"

#include <QTest>

using namespace actuator;

namespace {

// Short names of the rows, as the layout tables call them.
QString rowName(InputRow row)
{
    // The array is indexed by the enum's value, so it has to follow the order of InputRow exactly:
    // value 15 gives "L" and value 16 gives "V". A row added to the middle of the enum without a
    // name here would shift the names after it, and expected texts would fail for the wrong
    // reason.
    static const char *names[] = {"use heading", "use", "guide", "mounting", "stroke",
                                  "load heading", "F", "push speed", "jig", "duty", "m",
                                  "transfer speed", "eccentric", "L1", "object mass", "L", "V",
                                  "Lxyz", "other heading", "acceleration", "voltage",
                                  "model number"};
    return QString::fromLatin1(names[static_cast<int>(row)]);
}

// The visible rows between the fixed rows at the top and the load heading, and after it up
// to the other-conditions heading, as "upper | load".
QString visible(const InputPageModel &page)
{
    QStringList upper;
    QStringList load;
    bool inLoad = false;
    for (InputRow row : page.rows().visibleRows()) {
        // The heading itself is not listed; it only switches the collecting from the upper list to
        // the load list.
        if (row == InputRow::LoadHeading) {
            inLoad = true;
            continue;
        }
        if (row == InputRow::OtherHeading)
            break;
        // These rows are skipped wherever they stand, so the text can't tell where the mounting
        // row lies relative to the use row. It shows only its order against the guide row, as in
        // "mounting,guide".
        if (row == InputRow::UseHeading || row == InputRow::Use || row == InputRow::Stroke)
            continue;
        (inLoad ? load : upper) << rowName(row);
    }
    // With no row above the load heading the text starts with " | ", which is what the transfer
    // layouts expect.
    return upper.join(QLatin1Char(',')) + QStringLiteral(" | ") + load.join(QLatin1Char(','));
}

QList<int> shownPictures(const InputPageModel &page)
{
    // A hidden slot counts as 0 whatever picture number it still holds, so the expected lists
    // describe what is seen and not what the slot remembers.
    QList<int> pictures;
    for (const InputPageModel::PictureSlot &slot : page.pictureSlots())
        pictures << (slot.shown ? slot.picture : 0);
    return pictures;
}

} // namespace

// The class has Q_OBJECT inside a .cpp file, so the generated .moc file has to be included at the
// end; without it the private slots would have no meta-object and Qt Test could not find them.
class TstInputPageModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds, so the two names must be changed together.
    void rowOrderOfANewPage_data();
    void rowOrderOfANewPage();
    void placementsStayForLaterTypes_data();
    void placementsStayForLaterTypes();
    void fixedRowsFrameTheLoadRows();
    void transferUseOfAGuideRodType();
    void typeWithoutTransferAfterTransfer();
    void positioningOnlyTypeRefusesPushing();
    void mountingChoiceRearrangesOnlySomeTypes();
    void transferPictureWithoutListItemKeepsTheMounting();
    void mountingLabelsAndPositions();
};

void TstInputPageModel::rowOrderOfANewPage_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<bool>("withGuide");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<int>>("pictures");
    // These numbers are cast to ActuatorUse by the test: 0 is positioning, 1 is pushing.
    const int pos = 0, push = 1;
    QTest::newRow("1 positioning with guide: no L")
        << 1 << true << pos << 0 << "guide,mounting | m,V" << QList<int>{1, 2, 3, 0};
    QTest::newRow("1 positioning without guide: V above L")
        << 1 << false << pos << 0 << "guide,mounting | m,V,L" << QList<int>{4, 5, 6, 0};
    // Compared with the row before, only the mounting index changes, from 0 to 1, and L goes away:
    // it needs both no guide and the first mounting item.
    QTest::newRow("1 positioning without guide, vertical: no L")
        << 1 << false << pos << 1 << "guide,mounting | m,V" << QList<int>{4, 5, 6, 0};
    // Positioning laid out first moved V below m, above the pushing rows.
    QTest::newRow("4 pushing with guide")
        << 4 << true << push << 0 << "guide,mounting | V,F,push speed,jig,duty"
        << QList<int>{17, 18, 19, 0};
    QTest::newRow("1 pushing without guide")
        << 1 << false << push << 0 << "guide,mounting | V,L,F,push speed,jig,duty"
        << QList<int>{4, 10, 11, 0};
    QTest::newRow("13 pushing without guide")
        << 13 << false << push << 0 << "guide,mounting | V,L,F,jig,duty"
        << QList<int>{4, 20, 21, 0};
    // Type 5 never places L, so a new page keeps the default order: L above V.
    QTest::newRow("5 positioning without guide")
        << 5 << false << pos << 0 << "guide,mounting | m,L,V" << QList<int>{4, 5, 6, 0};
    // Type 6 leaves V below the pushing rows, while type 4 above has it on top of them, so the
    // place of V depends on the type and not only on the use.
    QTest::newRow("6 pushing with guide")
        << 6 << true << push << 0 << "guide,mounting | F,jig,duty,V" << QList<int>{17, 18, 19, 0};
    QTest::newRow("11 positioning")
        << 11 << true << pos << 0 << "mounting | m,V,eccentric" << QList<int>{22, 23, 24, 0};
    QTest::newRow("18 pushing")
        << 18 << true << push << 0 << "mounting | F,push speed,jig,duty,V,eccentric"
        << QList<int>{22, 23, 24, 0};
    QTest::newRow("3 positioning")
        << 3 << true << pos << 0 << "mounting | m,V,Lxyz" << QList<int>{32, 33, 34, 38};
    QTest::newRow("14 pushing")
        << 14 << true << push << 0 << "mounting | F,jig,duty,V,Lxyz" << QList<int>{32, 33, 34, 38};
    QTest::newRow("2 positioning only")
        << 2 << true << pos << 0 << "mounting | m,V,Lxyz" << QList<int>{29, 30, 31, 41};
    // This type's mounting list has two items, so the last two picture slots stay hidden and read
    // as 0.
    QTest::newRow("15 positioning only")
        << 15 << false << pos << 1 << "mounting | m,V,Lxyz" << QList<int>{39, 40, 0, 0};
    // The duty row belongs to the load rows of this type even for positioning, and stands above m.
    QTest::newRow("16 with duty ratio")
        << 16 << true << pos << 0 << "mounting | duty,m,V,Lxyz" << QList<int>{29, 30, 31, 41};
    QTest::newRow("23 with duty ratio")
        << 23 << true << pos << 1 << "mounting | duty,m,V,Lxyz" << QList<int>{29, 30, 0, 0};
    // This row and the next have the same load rows and pictures and differ only in whether the
    // guide row is visible.
    QTest::newRow("26 shows the guide")
        << 26 << true << pos << 0 << "guide,mounting | m,V,Lxyz" << QList<int>{29, 30, 0, 0};
    QTest::newRow("28 hides the guide")
        << 28 << true << pos << 0 << "mounting | m,V,Lxyz" << QList<int>{29, 30, 0, 0};
}

void TstInputPageModel::rowOrderOfANewPage()
{
    QFETCH(int, typeId);
    QFETCH(bool, withGuide);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QString, rows);
    QFETCH(QList<int>, pictures);
    // The mounting is an index into the type's own list and not a mounting code: index 1 is
    // vertical up for type 1 but wall for type 15.
    const InputPageModel page =
        inputPageAfter(typeId, withGuide, static_cast<ActuatorUse>(use), mounting);
    QCOMPARE(visible(page), rows);
    QCOMPARE(shownPictures(page), pictures);
    QCOMPARE(page.mountingIndex(), mounting);
}

void TstInputPageModel::placementsStayForLaterTypes_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("firstUse");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<int>("secondUse");
    QTest::addColumn<bool>("withGuide");
    QTest::addColumn<QString>("rows");
    const int pos = 0, push = 1, transfer = 2;
    // After type 1 placed V below m and L below V, type 5 (no placements of its own) keeps it.
    QTest::newRow("5 after 1") << 1 << pos << 5 << pos << false << "guide,mounting | m,V,L";
    // After type 3 placed the mounting row below the use row, type 26 keeps it there.
    QTest::newRow("26 after 3") << 3 << pos << 26 << pos << true << "mounting,guide | m,V,Lxyz";
    // Type 1 places these rows itself, so what type 3 left behind is undone, unlike type 26 in the
    // row before.
    QTest::newRow("1 after 3 moves the mounting row back")
        << 3 << pos << 1 << pos << true << "guide,mounting | m,V";
    // Transfer use lifted jig and V under the heading; pushing puts jig back below F.
    QTest::newRow("5 pushing after 11 transfer")
        << 11 << transfer << 5 << push << true << "guide,mounting | V,F,jig,duty";
    // On a new page the pushing layout of type 18 ends with V and eccentric; here the transfer
    // layout of type 11 has left both directly under the load heading.
    QTest::newRow("12 pushing after 11 transfer")
        << 11 << transfer << 12 << push << true
        << "mounting | V,eccentric,F,push speed,jig,duty";
}

void TstInputPageModel::placementsStayForLaterTypes()
{
    QFETCH(int, firstType);
    QFETCH(int, firstUse);
    QFETCH(int, secondType);
    QFETCH(int, secondUse);
    QFETCH(bool, withGuide);
    QFETCH(QString, rows);
    // The whole sequence runs on one page. A page made anew for the second type would have the
    // default row order and lose the placements this test is about.
    InputPageModel page;
    page.selectType(firstType);
    page.checkUse(static_cast<ActuatorUse>(firstUse));
    page.selectType(secondType);
    // The guide is set only after the second type, so the first type is laid out with the guide
    // choice the page starts with.
    page.checkGuide(withGuide);
    page.checkUse(static_cast<ActuatorUse>(secondUse));
    QCOMPARE(visible(page), rows);
}

void TstInputPageModel::fixedRowsFrameTheLoadRows()
{
    // The last argument brings in the model number row; the same page built without it hides that
    // row, as the final check shows.
    const InputPageModel page = inputPageAfter(14, true, ActuatorUse::Positioning, 0, true);
    const QList<InputRow> rows = page.rows().visibleRows();
    QCOMPARE(rows.first(), InputRow::UseHeading);
    QCOMPARE(rows.mid(rows.size() - 4),
             (QList<InputRow>{InputRow::OtherHeading, InputRow::Acceleration, InputRow::Voltage,
                              InputRow::ModelNumber}));
    // Rows stack without gaps; the overhang row is the tall one.
    int top = 0;
    // The top expected for a row is the sum of the heights above it, so a row that follows one of
    // height 24 starts 24 lower.
    for (InputRow row : rows) {
        QCOMPARE(page.rows().top(row), top);
        top += page.rows().height(row);
    }
    QCOMPARE(page.rows().height(InputRow::Lxyz), 87);
    QCOMPARE(page.rows().height(InputRow::M), 24);
    // Type 14 hides its guide row, and a hidden row has height 0, so it adds nothing to the total
    // and leaves no gap.
    QCOMPARE(page.rows().height(InputRow::Guide), 0);
    QCOMPARE(page.rows().totalHeight(), top);
    QVERIFY(!inputPageAfter(14, true, ActuatorUse::Positioning, 0).rows().isShown(
        InputRow::ModelNumber));
}

void TstInputPageModel::transferUseOfAGuideRodType()
{
    InputPageModel page;
    page.selectType(12);
    QVERIFY(page.transferShown());
    page.checkUse(ActuatorUse::Transfer);
    // Nothing stands before the bar: transfer use hides the guide and mounting rows as well as
    // rearranging the load rows.
    QCOMPARE(visible(page),
             QStringLiteral(" | jig,V,eccentric,L1,object mass,transfer speed"));
    QCOMPARE(shownPictures(page), (QList<int>{0, 0, 0, 28}));
    const auto &cards = page.pictureSlots();
    // The fourth card is the only one visible in transfer use and takes the place of the second,
    // which is hidden at that moment.
    QCOMPARE(cards[3].position, cards[1].position);
    QCOMPARE(cards[3].captionKey, QStringLiteral("RdoUse3.Caption"));
    QCOMPARE(page.framedSlot(), 3);
    // The mounting choice survives transfer use.
    QCOMPARE(page.mounting(), MountingCode::Horizontal);
}

void TstInputPageModel::typeWithoutTransferAfterTransfer()
{
    InputPageModel page;
    page.selectType(11);
    page.checkUse(ActuatorUse::Transfer);
    // Type 3 does not offer transfer, so the page can't keep the checked use and falls back to
    // positioning.
    page.selectType(3);
    QVERIFY(!page.transferShown());
    QCOMPARE(page.checkedUse(), ActuatorUse::Positioning);
    // Transfer use moved V up under the jig row; type 3 places no load row, so V stays there.
    QCOMPARE(visible(page), QStringLiteral("mounting | V,m,Lxyz"));
    QCOMPARE(shownPictures(page), (QList<int>{32, 33, 34, 38}));

    // Reselecting a transfer type with transfer still checked replays the transfer layout.
    InputPageModel again;
    again.selectType(18);
    again.checkUse(ActuatorUse::Transfer);
    // Types 18 and 19 both offer transfer, so the use is kept here instead of being set back to
    // positioning.
    again.selectType(19);
    QCOMPARE(again.checkedUse(), ActuatorUse::Transfer);
    QCOMPARE(shownPictures(again), (QList<int>{0, 0, 0, 28}));
    QCOMPARE(visible(again), QStringLiteral(" | jig,V,eccentric,L1,object mass,transfer speed"));
}

void TstInputPageModel::positioningOnlyTypeRefusesPushing()
{
    InputPageModel page;
    page.selectType(1);
    page.checkUse(ActuatorUse::Pushing);
    QVERIFY(page.pushingEnabled());
    page.selectType(2);
    QVERIFY(!page.pushingEnabled());
    QCOMPARE(page.checkedUse(), ActuatorUse::Positioning);
    // The model itself ignores a use the type does not offer, so a caller need not rely on the
    // button being disabled.
    page.checkUse(ActuatorUse::Pushing);
    QCOMPARE(page.checkedUse(), ActuatorUse::Positioning);
    QCOMPARE(visible(page), QStringLiteral("mounting | m,V,Lxyz"));
    QCOMPARE(page.mountingList().size(), 4);
    page.selectType(5);
    QVERIFY(page.pushingEnabled());
}

void TstInputPageModel::mountingChoiceRearrangesOnlySomeTypes()
{
    InputPageModel rod;
    rod.selectType(1);
    rod.checkGuide(false);
    QCOMPARE(visible(rod), QStringLiteral("guide,mounting | m,V,L"));
    const int before = rod.arrangeCount();
    // Item 2 of this type is vertical down. Leaving item 0 removes the L row, so the page has to
    // be laid out once more, and the count goes up by exactly one.
    rod.chooseMountingItem(2);
    QCOMPARE(rod.arrangeCount(), before + 1);
    QCOMPARE(rod.mounting(), MountingCode::VerticalDown);
    QCOMPARE(rod.framedSlot(), 2);
    QCOMPARE(visible(rod), QStringLiteral("guide,mounting | m,V"));

    InputPageModel slider;
    slider.selectType(2);
    const int sliderBefore = slider.arrangeCount();
    // Clicking a picture also selects the list item of the same index. The rows of this type do
    // not depend on the mounting, so no new layout is counted.
    slider.clickMountingPicture(3);
    QCOMPARE(slider.arrangeCount(), sliderBefore);
    QCOMPARE(slider.mounting(), MountingCode::VerticalDown);
    QCOMPARE(slider.mountingIndex(), 3);

    // Every layout change counts, so the form can empty the model number each time.
    const int guideBefore = rod.arrangeCount();
    // L was already hidden by the vertical mounting and stays hidden with a guide, yet the count
    // still rises.
    rod.checkGuide(true);
    QCOMPARE(rod.arrangeCount(), guideBefore + 1);
}

void TstInputPageModel::transferPictureWithoutListItemKeepsTheMounting()
{
    InputPageModel page;
    page.selectType(18);
    page.chooseMountingItem(1);
    page.checkUse(ActuatorUse::Transfer);
    // Transfer use shows its picture in slot 3, but the list of type 18 has only items 0 to 2. The
    // click therefore frames the picture and leaves the chosen item at 1.
    page.clickMountingPicture(3);
    QCOMPARE(page.framedSlot(), 3);
    QCOMPARE(page.mountingIndex(), 1);
    QCOMPARE(page.mounting(), MountingCode::VerticalUp);
}

void TstInputPageModel::mountingLabelsAndPositions()
{
    InputPageModel page;
    page.selectType(2);
    // The checks after the second type read the same reference, so they need pictureSlots() to
    // give the page's own cards and not a copy.
    const auto &cards = page.pictureSlots();
    QCOMPARE(cards[0].captionKey, QStringLiteral("Ms_Horizontal"));
    QCOMPARE(cards[3].captionKey, QStringLiteral("Ms_VerticalDown"));
    // The position is top, then left: four pictures stand two by two, and the third begins the
    // lower row.
    QCOMPARE(cards[2].position, (PicturePosition{225, 100}));
    QCOMPARE(page.framedSlot(), 0);

    // A two-item list relabels two pictures and leaves the others as they were.
    page.selectType(15);
    QCOMPARE(cards[1].captionKey, QStringLiteral("Ms_Wall"));
    QCOMPARE(cards[1].position, (PicturePosition{3, 219}));
    // The hidden card keeps the caption type 2 gave it, so a caption says nothing about whether
    // its card is visible.
    QCOMPARE(cards[3].captionKey, QStringLiteral("Ms_VerticalDown"));
    QVERIFY(!cards[2].shown);
    QVERIFY(!cards[3].shown);
}

KOVA_REGISTER_TEST(TstInputPageModel);
#include "tst_InputPageModel.moc"
