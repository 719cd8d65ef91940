/*
 * Pins down the table that links a group and picture tag to an actuator type, its picture, its
 * label and its boxes. Expected values are written out by hand, so a change to the table has to be
 * repeated here on purpose. The tests look entries up by pair and by type id, try pairs that have
 * no entry, and then walk the whole table to show that ids and voltages are covered without gaps.
 * They share no state and can run in any order.
 */
#include "ActuatorTypeTable.h"
#include "TestRegistry.h"

#include <QSet>
#include <QTest>

using namespace actuator;

class TstActuatorTypeTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyPictureGivesItsType_data();
    void everyPictureGivesItsType();
    void pairsOutsideTheTable_data();
    void pairsOutsideTheTable();
    void typesAreOneToOne();
    void voltageBoxesHoldTheirTypes();
    void titleUsesTheTitleBox();
};

void TstActuatorTypeTable::everyPictureGivesItsType_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("titleBox");
    // The columns are group, tag, type id and title box. Type ids do not follow tag order: in
    // group 1, tag 2 is type 4 and tag 5 is type 5.
    const struct { int g, n, t; const char *box; } rows[] = {
        {1, 1, 1, "GbType1_DC"},  {1, 2, 4, "GbType1_DC"},  {1, 3, 11, "GbType1_DC"},
        {1, 4, 12, "GbType1_DC"}, {1, 5, 5, "GbType1_AC"},  {1, 6, 6, "GbType1_AC"},
        {1, 7, 18, "GbType1_AC"}, {1, 8, 19, "GbType1_AC"}, {2, 1, 2, "GbType2_DC"},
        {2, 2, 10, "GbType2_DC"}, {2, 3, 7, "GbType2_AC"},  {2, 4, 23, "GbType2_AC"},
        {2, 5, 24, "GbType2_AC"}, {2, 6, 25, "GbType2_AC"}, {3, 1, 3, "GbType3_DC"},
        {3, 2, 8, "GbType3_DC"},  {3, 3, 9, "GbType3_DC"},  {3, 4, 20, "GbType3_DC"},
        {3, 5, 21, "GbType3_DC"}, {3, 6, 22, "GbType3_DC"}, {4, 1, 13, "GbType4_DC"},
        {4, 2, 14, "GbType4_DC"}, {5, 1, 15, "GbType5"},    {6, 1, 16, "GbType6"},
        {6, 2, 17, "GbType6"},    {7, 1, 26, "GbType7"},    {7, 2, 27, "GbType7"},
        {7, 3, 28, "GbType7"},    {7, 4, 29, "GbType7"},
    };
    for (const auto &r : rows) {
        // The row name equals the picture name, such as ImageType2_5, so a failure points straight
        // to its entry.
        QTest::addRow("ImageType%d_%d", r.g, r.n)
            << r.g << r.n << r.t << QString::fromLatin1(r.box);
    }
}

void TstActuatorTypeTable::everyPictureGivesItsType()
{
    QFETCH(int, group);
    QFETCH(int, tag);
    QFETCH(int, typeId);
    QFETCH(QString, titleBox);
    QCOMPARE(typeIdFor(group, tag), std::optional<int>(typeId));
    const TypePicture *p = findTypePicture(group, tag);
    QVERIFY(p);
    QCOMPARE(p->titleBox, titleBox);
    QCOMPARE(p->picture(), QStringLiteral("ImageType%1_%2").arg(group).arg(tag));
    QCOMPARE(p->label(), QStringLiteral("LblType%1_%2").arg(group).arg(tag));
    // This compares pointers, not contents: the lookup by type id must return the very entry that
    // the lookup by pair returned.
    QCOMPARE(typePictureOf(typeId), p);
}

void TstActuatorTypeTable::pairsOutsideTheTable_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("typeId"); // 0: the pair changes nothing
    // Group 5 has a single type, so tags that fit none of its pictures, here -1 and 4, still give
    // type 15. The other groups have no such fallback.
    QTest::newRow("group 5 with no type chosen") << 5 << -1 << 15;
    QTest::newRow("group 5 with a tag of another group") << 5 << 4 << 15;
    QTest::newRow("group 1 beyond its eight pictures") << 1 << 9 << 0;
    QTest::newRow("group 2 beyond its six pictures") << 2 << 7 << 0;
    QTest::newRow("group 4 tag 3") << 4 << 3 << 0;
    QTest::newRow("no type chosen") << 3 << -1 << 0;
    QTest::newRow("group 0") << 0 << 1 << 0;
    QTest::newRow("group 8") << 8 << 1 << 0;
}

void TstActuatorTypeTable::pairsOutsideTheTable()
{
    QFETCH(int, group);
    QFETCH(int, tag);
    QFETCH(int, typeId);
    // A 0 in the row becomes an empty optional, so the lookup must report no type at all and not
    // the number 0.
    const std::optional<int> expected = typeId ? std::optional<int>(typeId) : std::nullopt;
    QCOMPARE(typeIdFor(group, tag), expected);
    // The entry is dereferenced just for group 5, where even a foreign tag leads to its one
    // picture.
    if (group == 5)
        QCOMPARE(findTypePicture(group, tag)->picture(), QStringLiteral("ImageType5_1"));
}

void TstActuatorTypeTable::typesAreOneToOne()
{
    QSet<int> types;
    QSet<QString> pictures;
    for (const TypePicture &p : typePictures()) {
        types.insert(p.typeId);
        pictures.insert(p.picture());
    }
    // Two pictures sharing a type would leave the two set sizes unequal, so at least one of these
    // counts would fail. With the loop below, the ids must be exactly 1 to actuatorTypeCount.
    QCOMPARE(types.size(), actuatorTypeCount);
    QCOMPARE(pictures.size(), actuatorTypeCount);
    for (int t = 1; t <= actuatorTypeCount; ++t)
        QVERIFY2(types.contains(t), qPrintable(QString::number(t)));
    // The ids just outside the range, 0 and 30, must give a null pointer, which callers can test
    // for.
    QVERIFY(!typePictureOf(0));
    QVERIFY(!typePictureOf(30));
}

void TstActuatorTypeTable::voltageBoxesHoldTheirTypes()
{
    QSet<int> dc;
    QSet<int> ac;
    for (int g = 1; g <= actuatorGroupCount; ++g) {
        for (const TypeGroupBox &box : typeGroupBoxes(g)) {
            for (int tag : box.tags) {
                // Goes from box to tag to entry, and the entry must name the same box again, so
                // the box list and the picture table cannot drift apart.
                const TypePicture *p = findTypePicture(g, tag);
                QVERIFY(p);
                QCOMPARE(p->box, box.name);
                (box.voltage == SupplyVoltage::Dc ? dc : ac).insert(p->typeId);
            }
        }
    }
    // The two sets hold 20 and 9 ids, together the 29 types. Voltage comes from the box's own
    // field, as names such as GbType6 do not show it.
    const QSet<int> dcTypes{1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 24, 26, 27, 28, 29};
    const QSet<int> acTypes{5, 6, 7, 16, 17, 18, 19, 23, 25};
    QCOMPARE(dc, dcTypes);
    QCOMPARE(ac, acTypes);
    QVERIFY(typeGroupBoxes(0).isEmpty());
    QVERIFY(typeGroupBoxes(8).isEmpty());
}

void TstActuatorTypeTable::titleUsesTheTitleBox()
{
    // The one picture whose title names another box than the one holding it.
    const TypePicture *p = findTypePicture(2, 5);
    // This picture, type 24, sits in the DC box, while its row in everyPictureGivesItsType expects
    // GbType2_AC as the title box. Making the two fields equal would break one of the tests.
    QCOMPARE(p->box, QStringLiteral("GbType2_DC"));
    // The three parts are joined by hyphens in argument order, and the slash inside the voltage
    // text is kept.
    QCOMPARE(inputPageTitle(QStringLiteral("Slider type"), QStringLiteral("AC100V/200V"),
                            QStringLiteral("High rigidity")),
             QStringLiteral("Slider type-AC100V/200V-High rigidity"));
}

KOVA_REGISTER_TEST(TstActuatorTypeTable);
#include "tst_ActuatorTypeTable.moc"
