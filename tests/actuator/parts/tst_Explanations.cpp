/*
 * Checks which explanation is chosen for a button beside a check result. The choice depends on the
 * button, the product type, the use, the mounting, and in some cases on masses, motor type and
 * drive. in() builds a complete set of conditions with common limits, the with... helpers change a
 * copy of it, and key() compares both the number and the text key for each table line.
 * modelLookups covers the step before that, where motor type and drive are read from the database
 * into the same input structure.
 */
#include "Explanations.h"
#include "PartsFixture.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::ExplanationInput;

// Lets QVariant carry the structure, which addColumn and QFETCH need. It has to stand outside any
// namespace and before the first use of the type in the tables.
Q_DECLARE_METATYPE(actuator::ExplanationInput)

namespace {

// Conditions of a check; limits are kg. motor: Motor_type_ID of the model (0 = not set).
ExplanationInput in(int type, int use, int mounting, double m = 1.0, double jig = 1.0,
                    int motor = 0)
{
    ExplanationInput i;
    i.TypeID = type;
    // As the table lines name them, use is 0 for positioning, 1 for pushing and 2 for transfer;
    // mounting is 0 for horizontal, 2 for wall, 3 for vertical up and 4 for vertical down.
    i.Use_in = use;
    i.Ms_in = mounting;
    i.m_in = m;
    i.m_jig_in = jig;
    // The limits are 5 vertical, 6 moment and 8 horizontal, which gives the test masses their
    // meaning: 5.5 exceeds the vertical limit alone, 7 exceeds vertical and moment, and 9 exceeds
    // all three.
    i.TableMassVertical = 5.0;
    i.TableMassHorizontal = 8.0;
    i.MomentMass = 6.0;
    i.AllowPushForceMax = 100.0;
    i.AllowPushForceMin = 20.0;
    i.motorTypeId = motor;
    return i;
}

// The input is taken by value, so helpers can be nested around in() without changing another case.
ExplanationInput withDrive(ExplanationInput i, int drive)
{
    i.driveId = drive;
    return i;
}

ExplanationInput withLimits(ExplanationInput i, double vertical, double horizontal, double moment)
{
    i.TableMassVertical = vertical;
    i.TableMassHorizontal = horizontal;
    i.MomentMass = moment;
    return i;
}

// The smaller limit comes first in the arguments; the calls with 50 and 40 reverse the usual
// relation on purpose.
ExplanationInput withPushForce(ExplanationInput i, double min, double max)
{
    i.AllowPushForceMin = min;
    i.AllowPushForceMax = max;
    return i;
}

} // namespace

class TstExplanations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void key_data();
    void key();
    void buttonsOutsideTheTable();
    void modelLookups();
};

void TstExplanations::key_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<ExplanationInput>("input");
    QTest::addColumn<int>("key");

    // Simple rows.
    QTest::newRow("acceleration, duty type 23") << 0 << in(23, 0, 0) << 30;
    QTest::newRow("acceleration, type 1") << 0 << in(1, 0, 0) << 1;
    QTest::newRow("deceleration, type 17") << 1 << in(17, 0, 0) << 31;
    QTest::newRow("deceleration, type 2") << 1 << in(2, 0, 0) << 2;
    QTest::newRow("speed") << 2 << in(9, 1, 3) << 3;
    QTest::newRow("tip load, pushing") << 4 << in(1, 1, 0) << 7;
    QTest::newRow("tip load, positioning") << 4 << in(1, 0, 0) << 6;
    QTest::newRow("push force, type 18") << 5 << in(18, 1, 0) << 16;
    // Number 35 needs the reversed limits together with pushing; the next case has the same limits
    // while positioning and falls back to 8.
    QTest::newRow("push force, type 1 min above max, pushing")
        << 5 << withPushForce(in(1, 1, 0), 50, 40) << 35;
    QTest::newRow("push force, type 1 min above max, positioning")
        << 5 << withPushForce(in(1, 0, 0), 50, 40) << 8;
    QTest::newRow("push force, type 4 min below max") << 5 << in(4, 1, 0) << 8;
    QTest::newRow("load factor, table type pushing") << 7 << in(14, 1, 0) << 33;
    QTest::newRow("load factor, table type positioning") << 7 << in(20, 0, 0) << 28;
    QTest::newRow("load factor, other type") << 7 << in(26, 0, 0) << 11;
    QTest::newRow("thrust, type 3 vertical down") << 8 << in(3, 0, 4) << 8;
    // Number 9 needs both type 3 and mounting 3: mounting 4 gives 8 for the same type, and type 1
    // gives 8 for the same mounting.
    QTest::newRow("thrust, type 3 vertical up") << 8 << in(3, 0, 3) << 9;
    QTest::newRow("thrust, type 1 vertical up") << 8 << in(1, 0, 3) << 8;
    QTest::newRow("pushing speed") << 9 << in(11, 1, 0) << 14;
    QTest::newRow("transfer speed") << 10 << in(11, 2, 0) << 32;
    QTest::newRow("transferred mass, transfer") << 11 << in(11, 2, 0) << 34;
    QTest::newRow("transferred mass, positioning") << 11 << in(11, 0, 0) << 27;

    // Transfer mass (table A).
    QTest::newRow("A type 1 vertical, motor set") << 3 << in(1, 0, 3, 1, 1, 1) << 5;
    QTest::newRow("A type 4 vertical, motor not set") << 3 << in(4, 0, 4) << 4;
    QTest::newRow("A type 1 horizontal") << 3 << in(1, 0, 0) << 5;
    // A mass equal to the limit counts as within it.
    QTest::newRow("A type 11 vertical, mass equal to vertical limit")
        << 3 << in(11, 0, 3, 5.0) << 17;
    // The excess of 1e-13 must be treated as equality, so that rounding in a computed mass does
    // not change the explanation.
    QTest::newRow("A type 11 vertical, within tolerance of the limit")
        << 3 << in(11, 0, 3, 5.0 + 1e-13) << 17;
    // 7 is above both the vertical limit 5 and the moment limit 6. The motor then decides: 19 when
    // it is set, 18 when it is not.
    QTest::newRow("A type 11 vertical, above both, motor set") << 3 << in(11, 0, 3, 7, 1, 1) << 19;
    QTest::newRow("A type 12 vertical, above both, motor not set") << 3 << in(12, 0, 4, 7) << 18;
    // 5.5 lies between 5 and 6, so none of the special numbers 17 to 19 applies and the choice
    // falls to the motor type: 5 when set, 4 when not.
    QTest::newRow("A type 11 vertical, above vertical only, motor set")
        << 3 << in(11, 0, 3, 5.5, 1, 3) << 5;
    QTest::newRow("A type 11 vertical, above vertical only") << 3 << in(11, 0, 3, 5.5) << 4;
    QTest::newRow("A type 11 horizontal, above horizontal") << 3 << in(11, 0, 0, 9) << 5;
    // 7 is within the horizontal limit 8 but above the moment limit 6, and this combination gives
    // 20. A mass of 9 fails the horizontal limit first and gives 5.
    QTest::newRow("A type 11 horizontal, above moment") << 3 << in(11, 0, 0, 7) << 20;
    QTest::newRow("A type 11 horizontal, within both") << 3 << in(11, 0, 0, 2) << 5;
    // The mass of 9 would exceed each limit, but when pushing it is not compared with them.
    QTest::newRow("A type 11 pushing goes on") << 3 << in(11, 1, 3, 9) << 5;
    // Types 18 and 19 do not depend on the motor here: it is not set, yet the result is 5 where
    // type 11 gives 4.
    QTest::newRow("A type 18 vertical, above vertical") << 3 << in(18, 0, 3, 5.5) << 5;
    // With a vertical limit of 10, the mass 6.5 is within it and above the moment limit 6. The
    // vertical limit alone is enough for 17.
    QTest::newRow("A type 19 vertical, above moment only")
        << 3 << withLimits(in(19, 0, 4, 6.5), 10, 8, 6) << 17;
    QTest::newRow("A type 18 horizontal, above moment") << 3 << in(18, 0, 0, 7) << 20;
    QTest::newRow("A type 2, motor set") << 3 << in(2, 0, 0, 1, 1, 1) << 5;
    QTest::newRow("A type 24, motor not set") << 3 << in(24, 0, 0) << 4;
    QTest::newRow("A type 15") << 3 << in(15, 0, 0) << 4;
    // Drive 1 leads to 29 on the wall but to 5 when vertical, so the drive is not sufficient by
    // itself.
    QTest::newRow("A type 16 wall, drive 1") << 3 << withDrive(in(16, 0, 2), 1) << 29;
    QTest::newRow("A type 16 vertical, drive 1") << 3 << withDrive(in(16, 0, 3), 1) << 5;
    QTest::newRow("A type 17 horizontal, drive 2") << 3 << withDrive(in(17, 0, 0), 2) << 5;
    QTest::newRow("A type 8 vertical") << 3 << in(8, 0, 4) << 4;
    QTest::newRow("A type 8 horizontal") << 3 << in(8, 0, 0) << 5;

    // Jig weight (table B).
    QTest::newRow("B type 1 vertical, motor set") << 6 << in(1, 1, 3, 1, 1, 1) << 10;
    QTest::newRow("B type 4 vertical, motor not set") << 6 << in(4, 1, 4) << 13;
    // The jig mass 5 equals the vertical limit and gives 21. The transfer mass 9 is above all
    // limits, so using it by mistake would show as another number.
    QTest::newRow("B type 11 pushing vertical: the jig mass, not the hidden transfer mass")
        << 6 << in(11, 1, 3, 9, 5) << 21;
    QTest::newRow("B type 11 pushing vertical, jig above both, motor set")
        << 6 << in(11, 1, 3, 1, 7, 1) << 23;
    QTest::newRow("B type 11 pushing vertical, jig above both") << 6 << in(11, 1, 3, 1, 7) << 22;
    QTest::newRow("B type 12 pushing vertical, jig above vertical only")
        << 6 << in(12, 1, 4, 1, 5.5) << 13;
    QTest::newRow("B type 12 pushing vertical, above vertical only, motor set")
        << 6 << in(12, 1, 4, 1, 5.5, 1) << 10;
    // 8 equals the horizontal limit and is above the moment limit 6; being within the horizontal
    // one is enough for 24.
    QTest::newRow("B type 11 pushing horizontal, jig within horizontal")
        << 6 << in(11, 1, 0, 9, 8) << 24;
    QTest::newRow("B type 11 pushing horizontal, jig above both") << 6 << in(11, 1, 0, 1, 9) << 24;
    // The moment limit is raised above the horizontal one: 7 exceeds 6 but not 7.5. Exceeding just
    // the horizontal limit leaves the special case and gives 10.
    QTest::newRow("B type 11 pushing horizontal, jig between horizontal and moment limit")
        << 6 << withLimits(in(11, 1, 0, 1, 7), 5, 6, 7.5) << 10;
    // In transfer use the jig is held against the vertical limit 5 even though the mounting is
    // horizontal.
    QTest::newRow("B type 11 transfer, jig within vertical") << 6 << in(11, 2, 0, 1, 4) << 25;
    QTest::newRow("B type 11 transfer, jig above both, motor set")
        << 6 << in(11, 2, 0, 1, 7, 1) << 25;
    QTest::newRow("B type 11 transfer, jig above both") << 6 << in(11, 2, 0, 1, 7) << 26;
    QTest::newRow("B type 11 transfer, above vertical only, motor set")
        << 6 << in(11, 2, 3, 1, 5.5, 1) << 10;
    QTest::newRow("B type 11 positioning goes on") << 6 << in(11, 0, 3) << 10;
    QTest::newRow("B type 18 pushing vertical, jig above both") << 6 << in(18, 1, 3, 1, 7) << 23;
    QTest::newRow("B type 19 pushing vertical, above vertical only")
        << 6 << in(19, 1, 4, 1, 5.5) << 10;
    // For type 18 the result is 25 without a motor set, where type 11 gives 26.
    QTest::newRow("B type 18 transfer, jig above both") << 6 << in(18, 2, 0, 1, 7) << 25;
    QTest::newRow("B type 19 transfer, above vertical only") << 6 << in(19, 2, 0, 1, 5.5) << 10;
    QTest::newRow("B type 21 vertical, motor not set") << 6 << in(21, 0, 3) << 13;
    QTest::newRow("B type 13") << 6 << in(13, 1, 0) << 13;
    QTest::newRow("B type 26") << 6 << in(26, 0, 0) << 10;
}

void TstExplanations::key()
{
    QFETCH(int, button);
    QFETCH(ExplanationInput, input);
    QFETCH(int, key);
    QCOMPARE(actuator::explanationNumber(button, input), key);
    // The text key is the number behind a fixed prefix, so 30 becomes MSGExplaintion30. The prefix
    // is a lookup name and has to keep this exact spelling.
    QCOMPARE(actuator::explanationKey(button, input), QStringLiteral("MSGExplaintion%1").arg(key));
}

void TstExplanations::buttonsOutsideTheTable()
{
    // Buttons run from 0 to 11. Outside that range the number is 0 and the texts are empty; title
    // labels count from 1, so button 11 belongs to LblName12.
    QCOMPARE(actuator::explanationNumber(12, in(1, 0, 0)), 0);
    QVERIFY(actuator::explanationKey(-1, in(1, 0, 0)).isEmpty());
    QCOMPARE(actuator::explanationTitleLabel(0), QStringLiteral("LblName1"));
    QCOMPARE(actuator::explanationTitleLabel(11), QStringLiteral("LblName12"));
    QVERIFY(actuator::explanationTitleLabel(12).isEmpty());
}

void TstExplanations::modelLookups()
{
    PartsFixture db;
    QVERIFY(db.ok());
    const int id = db.addActuator({{"TypeID", 16}, {"Model_No", "RG40'A-100"},
                                   {"Motor_type_ID", 3}, {"Drive_ID", 1}});
    ExplanationInput input = in(16, 0, 2);
    QVERIFY(actuator::readExplanationModel(db.dm(), QStringLiteral("RG40'A-100"), 16, id, input));
    QCOMPARE(input.motorTypeId, 3);
    // Number 29 needs drive 1 together with the wall mounting, so this also proves that Drive_ID
    // reached the input.
    QCOMPARE(actuator::explanationNumber(3, input), 29);

    // A model that is not found takes the "not set" branches.
    QVERIFY(actuator::readExplanationModel(db.dm(), QStringLiteral("RG40'A-100"), 17, id, input));
    // The input still held 3 and 1 from the first read. They must be cleared, or the explanation
    // would be chosen with another model's values, and the call still counts as successful.
    QCOMPARE(input.motorTypeId, 0);
    QCOMPARE(input.driveId, 0);

    TDM closed;
    // A value other than 0 is set first, so the last check shows that a failed query clears it
    // too.
    input.motorTypeId = 5;
    QVERIFY(!actuator::readExplanationModel(closed, QStringLiteral("x"), 16, id, input));
    QCOMPARE(input.motorTypeId, 0);
}

KOVA_REGISTER_TEST(TstExplanations);
#include "tst_Explanations.moc"
