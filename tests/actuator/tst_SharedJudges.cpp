/*
 * Drives the judges by name through data tables and checks what they have in common: which rows
 * survive, which message ends a search, which limits are stored, and what is traced. A test puts
 * rows in an ActuatorFixture, creates a search with searchOver or computeOn, overwrites the
 * permissive input with the value under test and calls the judge. As long as a candidate is left
 * the judge returns true without a message; when the last one goes, or a query fails, it returns
 * false with one message. The push force functions are also tested directly, on rows built in
 * memory.
 */
#include "ActuatorFixture.h"
#include "SharedJudges.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "NumberFormat.h"
#include "TraceSink.h"

#include <QTest>

#include <cmath>

using actuator::ActuatorSearch;

namespace {

// Looks up a stored limit by its name, so that the data tables can carry the field as plain text.
// The hash maps names to member pointers, which apply to an ActuatorSearch because it derives from
// AllowableValues. A field named in a data row needs an entry here first.
double allowable(const ActuatorSearch &s, const QString &field)
{
    // Built once, on the first call, and then shared by the following data rows.
    static const QHash<QString, double AllowableValues::*> fields = {
        {QStringLiteral("AllowAccelMax"), &AllowableValues::AllowAccelMax},
        {QStringLiteral("AllowAccelMin"), &AllowableValues::AllowAccelMin},
        {QStringLiteral("AllowDecelMax"), &AllowableValues::AllowDecelMax},
        {QStringLiteral("AllowSpeedMax"), &AllowableValues::AllowSpeedMax},
        {QStringLiteral("AllowSpeedMin"), &AllowableValues::AllowSpeedMin},
        {QStringLiteral("AllowMassMax"), &AllowableValues::AllowMassMax},
        {QStringLiteral("AllowJigMassMax"), &AllowableValues::AllowJigMassMax},
        {QStringLiteral("AllowSideLoadMax"), &AllowableValues::AllowSideLoadMax},
        {QStringLiteral("AllowPushSpeedMax"), &AllowableValues::AllowPushSpeedMax},
        {QStringLiteral("AllowPushSpeedMin"), &AllowableValues::AllowPushSpeedMin},
        {QStringLiteral("AllowPushForceMax"), &AllowableValues::AllowPushForceMax},
        {QStringLiteral("AllowPushForceMin"), &AllowableValues::AllowPushForceMin},
    };
    return s.*fields.value(field);
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The tests share no members: each run makes its own fixture, so neither rows nor messages
// carry over.
class TstSharedJudges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filterKeepsOrExcludes_data();
    void filterKeepsOrExcludes();
    void lastRowStopsWithKeyedMessage_data();
    void lastRowStopsWithKeyedMessage();
    void computeModeStoresAllowables_data();
    void computeModeStoresAllowables();
    void pushForceMax_data();
    void pushForceMax();
    void pushForceMin_data();
    void pushForceMin();
    void columnJudgeTraceLines();
    void rowJudgeTraceLinesUseCaptions();
    void failedQueryStopsTheSearch_data();
    void failedQueryStopsTheSearch();
};

// One row carries the limit under test, a second row passes; the judge must keep or drop
// the first and always keep the second.
void TstSharedJudges::filterKeepsOrExcludes_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<bool>("kept");

    // Names the one column that matters to a case. The remaining columns keep the fixture's
    // defaults, which the permissive input passes, so a dropped row can be put down to this
    // column.
    auto row = [](const char *column, const QVariant &v) {
        return QVariantMap{{QLatin1String(column), v}};
    };
    // A null of type double, stored as an empty cell. In SQL a comparison with NULL is not true,
    // so an empty limit drops the row instead of leaving it unlimited.
    const QVariant null{QMetaType::fromType<double>()};

    QTest::newRow("temperature below max") << "JudgeTemperature" << row("TemperatureMax", 40.0)
                                           << "Temperature_in" << 39.0 << 0 << true;
    QTest::newRow("temperature at max") << "JudgeTemperature" << row("TemperatureMax", 40.0)
                                        << "Temperature_in" << 40.0 << 0 << true;
    QTest::newRow("temperature above max") << "JudgeTemperature" << row("TemperatureMax", 40.0)
                                           << "Temperature_in" << 40.5 << 0 << false;
    QTest::newRow("temperature at min")
        << "JudgeTemperature" << row("TemperatureMin", 5.0) << "Temperature_in" << 5.0 << 0 << true;
    QTest::newRow("temperature below min") << "JudgeTemperature" << row("TemperatureMin", 5.0)
                                           << "Temperature_in" << 4.9 << 0 << false;
    QTest::newRow("accel below a_Max")
        << "JudgeAccel" << row("a_Max", 3000.0) << "a1_in" << 2999.0 << 0 << true;
    QTest::newRow("accel at a_Max")
        << "JudgeAccel" << row("a_Max", 3000.0) << "a1_in" << 3000.0 << 0 << true;
    QTest::newRow("accel above a_Max")
        << "JudgeAccel" << row("a_Max", 3000.0) << "a1_in" << 3000.5 << 0 << false;
    // A limit of -1 needs no special case in a plain comparison: 100 is above -1, so the row goes.
    // The empty a_Max in the next case ends the same way, by way of NULL.
    QTest::newRow("accel a_Max -1")
        << "JudgeAccel" << row("a_Max", -1.0) << "a1_in" << 100.0 << 0 << false;
    QTest::newRow("accel a_Max empty")
        << "JudgeAccel" << row("a_Max", null) << "a1_in" << 100.0 << 0 << false;
    // An input converted from another unit carries binary noise past 15 digits; the SQL
    // compares the 15 digits the engineer sees (4.03 m/s2 -> 4030.0000000000005 mm/s2).
    QTest::newRow("accel 4.03 m/s2 at a_Max 4030")
        << "JudgeAccel" << row("a_Max", 4030.0) << "a1_in" << 4.03 * 1000.0 << 0 << true;
    QTest::newRow("speed 32.7 m/min at V_Max_horizontal 545")
        << "JudgeSpeedHorizontal" << row("V_Max_horizontal", 545.0) << "V_in"
        << 32.7 * 1000.0 / 60.0 << 0 << true;
    // Here the noise can come from the sum inside the judge, as 4.23 + 50 is not exact in binary.
    // Rounding the inputs alone would not be enough; the sum has to be compared at 15 digits as
    // well.
    QTest::newRow("stroke 4.23 plus L 50 at st_Max 54.23")
        << "JudgeStrokeMax" << row("st_Max", 54.23) << "Stroke_in" << 4.23 << 0 << true;
    QTest::newRow("decel at a_Max")
        << "JudgeDecel" << row("a_Max", 3000.0) << "a2_in" << 3000.0 << 0 << true;
    QTest::newRow("decel above a_Max")
        << "JudgeDecel" << row("a_Max", 3000.0) << "a2_in" << 3001.0 << 0 << false;
    QTest::newRow("vertical speed at max")
        << "JudgeSpeedVertical" << row("V_Max_vertical", 500.0) << "V_in" << 500.0 << 3 << true;
    QTest::newRow("vertical speed above max")
        << "JudgeSpeedVertical" << row("V_Max_vertical", 500.0) << "V_in" << 500.5 << 3 << false;
    QTest::newRow("vertical speed below V_Min")
        << "JudgeSpeedVertical" << row("V_Min", 10.0) << "V_in" << 9.0 << 3 << false;
    QTest::newRow("horizontal speed at max")
        << "JudgeSpeedHorizontal" << row("V_Max_horizontal", 500.0) << "V_in" << 500.0 << 0 << true;
    QTest::newRow("horizontal speed above max")
        << "JudgeSpeedHorizontal" << row("V_Max_horizontal", 500.0) << "V_in" << 501.0 << 0
        << false;
    QTest::newRow("mass 2000 at limit")
        << "JudgeMassHorizontal2000" << row("m_Max_horizontal_2000", 12.0) << "m_in" << 12.0 << 0
        << true;
    QTest::newRow("mass 2000 above limit")
        << "JudgeMassHorizontal2000" << row("m_Max_horizontal_2000", 12.0) << "m_in" << 12.01 << 0
        << false;
    // Mass 0 is used on purpose: it is still greater than -1, so a model without a value for this
    // class is dropped even when nothing is carried.
    QTest::newRow("mass 2000 column -1")
        << "JudgeMassHorizontal2000" << row("m_Max_horizontal_2000", -1.0) << "m_in" << 0.0 << 0
        << false;
    // The suffix (2) selects the jig mass. With 13 against 12 the row must go; a judge that looked
    // at m_in instead would see the permissive value and keep it.
    QTest::newRow("jig mass 2000 judges m_jig_in")
        << "JudgeMassHorizontal2000(2)" << row("m_Max_horizontal_2000", 12.0) << "m_jig_in" << 13.0
        << 0 << false;
    QTest::newRow("mass 3000 at limit")
        << "JudgeMassHorizontal3000" << row("m_Max_horizontal_3000", 12.0) << "m_in" << 12.0 << 0
        << true;
    QTest::newRow("mass 3000 above limit")
        << "JudgeMassHorizontal3000" << row("m_Max_horizontal_3000", 12.0) << "m_in" << 12.5 << 0
        << false;
    QTest::newRow("horizontal mass above limit")
        << "JudgeMassHorizontal" << row("m_Max_horizontal", 8.0) << "m_in" << 9.0 << 0 << false;
    QTest::newRow("vertical mass at limit")
        << "JudgeMassVertical" << row("m_Max_vertical", 8.0) << "m_in" << 8.0 << 3 << true;
    QTest::newRow("vertical mass above limit")
        << "JudgeMassVertical" << row("m_Max_vertical", 8.0) << "m_in" << 9.0 << 3 << false;
    // st_Max 150 against L_in 50 + Stroke_in.
    QTest::newRow("stroke plus L at st_Max")
        << "JudgeStrokeMax" << row("st_Max", 150.0) << "Stroke_in" << 100.0 << 0 << true;
    QTest::newRow("stroke plus L above st_Max")
        << "JudgeStrokeMax" << row("st_Max", 150.0) << "Stroke_in" << 100.5 << 0 << false;
    QTest::newRow("push speed at max")
        << "JudgePushSpeed" << row("V_Pressing_Max", 20.0) << "yadangsudu_in" << 20.0 << 0 << true;
    QTest::newRow("push speed above max")
        << "JudgePushSpeed" << row("V_Pressing_Max", 20.0) << "yadangsudu_in" << 21.0 << 0 << false;
    QTest::newRow("push speed below min")
        << "JudgePushSpeed" << row("V_Pressing_Min", 5.0) << "yadangsudu_in" << 4.0 << 0 << false;
    // Cold (20 degC): the upper force is F_Max_1; push speed 10 takes F_Min_2.
    QTest::newRow("push force at max")
        << "JudgePushForce" << row("F_Max_1", 200.0) << "F_in" << 200.0 << 0 << true;
    QTest::newRow("push force above max")
        << "JudgePushForce" << row("F_Max_1", 200.0) << "F_in" << 200.5 << 0 << false;
    // Push speed 10 lies between 4 and 21, hence the second of the three minimum forces. A change
    // to the permissive push speed could move these cases to another column.
    QTest::newRow("push force at min")
        << "JudgePushForce" << row("F_Min_2", 30.0) << "F_in" << 30.0 << 0 << true;
    QTest::newRow("push force below min")
        << "JudgePushForce" << row("F_Min_2", 30.0) << "F_in" << 29.0 << 0 << false;
    QTest::newRow("push force max empty")
        << "JudgePushForce" << row("F_Max_1", null) << "F_in" << 10.0 << 0 << false;
    // Overhangs count by size, not by sign: -30 passes against 30, while 30.1 fails. The column
    // also depends on the mounting, with st for 3, sh for 0 and kb for 2.
    QTest::newRow("overhang Lz -30 vertical")
        << "JudgeOverhang" << row("Lz_st_Max", 30.0) << "Lz_in" << -30.0 << 3 << true;
    QTest::newRow("overhang Lz 30.1 vertical")
        << "JudgeOverhang" << row("Lz_st_Max", 30.0) << "Lz_in" << 30.1 << 3 << false;
    QTest::newRow("overhang Lx horizontal")
        << "JudgeOverhang" << row("Lx_sh_Max", 20.0) << "Lx_in" << 25.0 << 0 << false;
    QTest::newRow("overhang Lx wall at limit")
        << "JudgeOverhang" << row("Lx_kb_Max", 20.0) << "Lx_in" << -20.0 << 2 << true;
    // Taking the absolute value does not rescue a limit of -1, since 0 is still above it.
    QTest::newRow("overhang limit -1 fails zero")
        << "JudgeOverhang" << row("Ly_kb_Max", -1.0) << "Ly_in" << 0.0 << 2 << false;
    // Mounting 1 has no overhang columns to test, so the row is kept although its limit is -1 and
    // the input is 50. Adding a default branch that falls back to one of the other mountings would
    // break this case.
    QTest::newRow("overhang other mounting untested")
        << "JudgeOverhang" << row("Lz_st_Max", -1.0) << "Lz_in" << 50.0 << 1 << true;
}

void TstSharedJudges::filterKeepsOrExcludes()
{
    QFETCH(QString, judge);
    QFETCH(QVariantMap, row);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, mounting);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int tested = fx.addRow(row);
    const int other = fx.addRow();
    auto search = fx.searchOver({tested, other});
    search->InputValue = permissiveInput();
    // Needed by the stroke cases, where the sum is judged: 50 + 100 = 150 passes against st_Max
    // 150, and 50 + 100.5 does not.
    search->InputValue.L_in = 50.0;
    search->InputValue.Ms_in = quint8(mounting);
    // Has to come after permissiveInput(), which replaces the whole input and would wipe out the
    // value under test.
    setInputField(search->InputValue, field, value);

    ScopedMessageRecorder messages;
    QVERIFY(runJudgeByName(judge, *search));
    // The whole list is compared, not just the tested ID. That also catches a judge that drops the
    // second row or returns the candidates in another order.
    const QList<int> expected = kept ? QList<int>{tested, other} : QList<int>{other};
    QCOMPARE(idsOf(search->QueryData), expected);
    QVERIFY(messages->requests.isEmpty());
}

// The message key depends on the judge, on the mass it looks at and on the tool type. Tool type 3
// swaps the usual key for a MSGCAL one, for example MSGJUDGE7 for MSGCALJUDGE2 with the stroke,
// while the title stays the same.
void TstSharedJudges::lastRowStopsWithKeyedMessage_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");

    auto row = [](const char *column, const QVariant &v) {
        return QVariantMap{{QLatin1String(column), v}};
    };
    QTest::newRow("temperature") << "JudgeTemperature" << row("TemperatureMax", 0.0) << 0
                                 << "MSGJUDGE1"
                                 << "LblTemperature";
    QTest::newRow("temperature, calculation")
        << "JudgeTemperature" << row("TemperatureMax", 0.0) << 3 << "MSGCALJUDGE1"
        << "LblTemperature";
    QTest::newRow("acceleration") << "JudgeAccel" << row("a_Max", 10.0) << 0 << "MSGJUDGE2"
                                  << "Lbla1";
    QTest::newRow("deceleration") << "JudgeDecel" << row("a_Max", 10.0) << 0 << "MSGJUDGE3"
                                  << "Lbla2";
    QTest::newRow("vertical speed")
        << "JudgeSpeedVertical" << row("V_Max_vertical", 10.0) << 0 << "MSGJUDGE4"
        << "LblV";
    QTest::newRow("horizontal speed")
        << "JudgeSpeedHorizontal" << row("V_Max_horizontal", 10.0) << 0 << "MSGJUDGE4"
        << "LblV";
    QTest::newRow("transfer mass 2000")
        << "JudgeMassHorizontal2000" << row("m_Max_horizontal_2000", 0.5) << 0 << "MSGJUDGE6"
        << "Lblm";
    // Transfer mass and jig mass share a column but not a message: MSGJUDGE6 with Lblm for the
    // first, MSGJUDGE13 with Lblm_jig for the second. The 3000 class uses the same jig key.
    QTest::newRow("jig mass 2000")
        << "JudgeMassHorizontal2000(2)" << row("m_Max_horizontal_2000", 0.5) << 0 << "MSGJUDGE13"
        << "Lblm_jig";
    QTest::newRow("jig mass 3000")
        << "JudgeMassHorizontal3000(2)" << row("m_Max_horizontal_3000", 0.5) << 0 << "MSGJUDGE13"
        << "Lblm_jig";
    QTest::newRow("stroke") << "JudgeStrokeMax" << row("st_Max", 10.0) << 0 << "MSGJUDGE7"
                            << "LblL";
    QTest::newRow("stroke, calculation")
        << "JudgeStrokeMax" << row("st_Max", 10.0) << 3 << "MSGCALJUDGE2"
        << "LblL";
    QTest::newRow("push speed") << "JudgePushSpeed" << row("V_Pressing_Max", 5.0) << 0
                                << "MSG_Actuator_Yadangsudu"
                                << "Lblyadangsudu";
    QTest::newRow("push force") << "JudgePushForce" << row("F_Max_1", 5.0) << 0 << "MSGJUDGE11"
                                << "LblF";
    QTest::newRow("overhang") << "JudgeOverhang" << row("Lz_sh_Max", -1.0) << 0 << "MSGJUDGE14"
                              << "LblLxyz";
    QTest::newRow("overhang, calculation")
        << "JudgeOverhang" << row("Lz_sh_Max", -1.0) << 3 << "MSGCALJUDGE3"
        << "LblLxyz";
    // The Lx minimum reports the same key and title as the overhang in a calculation. The limit of
    // 500 is far above the Lx of 10 set in the test, so the single row fails from below.
    QTest::newRow("Lx input, calculation")
        << "JudgeLxInput" << row("L", 500.0) << 3 << "MSGCALJUDGE3"
        << "LblLxyz";
    // With F 0 the first term of the tip load, 0.1 x F x L1 / (lever + L1), is 0, so a mass of 1
    // is already too much. The two calls differ in which mass is named as the cause.
    QTest::newRow("rod load transfer mass") << "JudgeRodLoad" << row("F", 0.0) << 0 << "MSGJUDGE8"
                                            << "Lblm";
    QTest::newRow("rod load jig mass") << "JudgeRodLoad(2)" << row("F", 0.0) << 0 << "MSGJUDGE9"
                                       << "Lblm_jig";
    QTest::newRow("vertical mass curve, transfer")
        << "JudgeMassVerticalCurve" << row("m_Max_vertical", 0.5) << 0 << "MSGJUDGE5"
        << "Lblm";
    QTest::newRow("vertical mass curve, jig")
        << "JudgeMassVerticalCurve(2)" << row("m_Max_vertical", 0.5) << 0
        << "MSG_Actuator_Zhijuzhiliang"
        << "Lblm_jig";
    QTest::newRow("speed with computed limit")
        << "JudgeSpeedHorizontalFlag" << row("V_Max_horizontal", 10.0) << 0 << "MSGJUDGE4"
        << "LblV";
    QTest::newRow("mass 5000") << "JudgeMassHorizontal5000" << row("m_Max_horizontal_5000", 0.5)
                               << 0 << "MSGJUDGE6"
                               << "Lblm";
}

void TstSharedJudges::lastRowStopsWithKeyedMessage()
{
    QFETCH(QString, judge);
    QFETCH(QVariantMap, row);
    QFETCH(int, toolType);
    QFETCH(QString, key);
    QFETCH(QString, title);

    ActuatorFixture fx;
    const int id = fx.addRow(row);
    auto search = fx.searchOver({id}, quint8(toolType));
    search->InputValue = permissiveInput();
    // Both masses are 1, above the 0.5 used as the limit in most mass cases. The overhangs of 10
    // exceed the limit of -1 in the overhang cases.
    search->InputValue.m_in = 1.0;
    search->InputValue.m_jig_in = 1.0;
    search->InputValue.Lx_in = 10.0;
    search->InputValue.Lz_in = 10.0;
    // A calculation names its model; only its first pass filters, and only with some judges.
    if (toolType == 3)
        search->ResultModelNo = QStringLiteral("M1");

    ScopedMessageRecorder messages;
    // The list has a single row, so excluding it ends the search. The return value, the empty
    // QueryData and the message have to agree, because a caller that goes on after false would
    // work with no candidates.
    QVERIFY(!runJudgeByName(judge, *search));
    QVERIFY(search->QueryData.IsEmpty());
    // The count guards against a judge and the code it calls both reporting the same stop. The key
    // is then checked in two places: in the request that was shown and in LastMessage, where it
    // can be read afterwards.
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, key);
    QCOMPARE(messages->requests.first().caption, title);
    QCOMPARE(search->LastMessage.key, key);
}

// Gives the field in which each judge leaves its limit. A bound that does not exist is stored as 0
// at the lower end, as for acceleration, and an empty upper limit becomes -1, so -1 can be told
// apart from a real limit of 0.
void TstSharedJudges::computeModeStoresAllowables_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("expected");

    const QVariant null{QMetaType::fromType<double>()};
    QTest::newRow("accel a_Max") << "JudgeAccel" << QVariantMap{{"a_Max", 2500.0}}
                                 << "AllowAccelMax" << 2500.0;
    QTest::newRow("accel lower end")
        << "JudgeAccel" << QVariantMap{{"a_Max", 2500.0}} << "AllowAccelMin" << 0.0;
    QTest::newRow("accel empty a_Max")
        << "JudgeAccel" << QVariantMap{{"a_Max", null}} << "AllowAccelMax" << -1.0;
    QTest::newRow("decel a_Max") << "JudgeDecel" << QVariantMap{{"a_Max", 1500.0}}
                                 << "AllowDecelMax" << 1500.0;
    QTest::newRow("vertical speed max")
        << "JudgeSpeedVertical" << QVariantMap{{"V_Max_vertical", 400.0}} << "AllowSpeedMax"
        << 400.0;
    QTest::newRow("vertical speed min")
        << "JudgeSpeedVertical" << QVariantMap{{"V_Min", 5.0}} << "AllowSpeedMin" << 5.0;
    QTest::newRow("horizontal speed max")
        << "JudgeSpeedHorizontal" << QVariantMap{{"V_Max_horizontal", 600.0}} << "AllowSpeedMax"
        << 600.0;
    // m_in is 1: a 3000 column that carries it counts, else the 2000 column.
    QTest::newRow("3000 class carries the mass")
        << "JudgeMassHorizontal3000"
        << QVariantMap{{"m_Max_horizontal_3000", 12.0}, {"m_Max_horizontal_2000", 20.0}}
        << "AllowMassMax" << 12.0;
    // With 0.5 the 3000 column cannot carry the mass of 1, so the 20 of the 2000 column is stored.
    // In the case before, 12 can carry it and wins although 20 is larger, so the rule is not a
    // maximum of the two. The two cases read different fields, and so cover both mass fields.
    QTest::newRow("3000 class too weak")
        << "JudgeMassHorizontal3000"
        << QVariantMap{{"m_Max_horizontal_3000", 0.5}, {"m_Max_horizontal_2000", 20.0}}
        << "AllowJigMassMax" << 20.0;
    QTest::newRow("horizontal mass")
        << "JudgeMassHorizontal" << QVariantMap{{"m_Max_horizontal", 7.0}} << "AllowJigMassMax"
        << 7.0;
    QTest::newRow("vertical mass")
        << "JudgeMassVertical" << QVariantMap{{"m_Max_vertical", 6.0}} << "AllowMassMax" << 6.0;
    QTest::newRow("push speed max")
        << "JudgePushSpeed" << QVariantMap{{"V_Pressing_Max", 30.0}} << "AllowPushSpeedMax" << 30.0;
    QTest::newRow("push speed min")
        << "JudgePushSpeed" << QVariantMap{{"V_Pressing_Min", 2.0}} << "AllowPushSpeedMin" << 2.0;
    QTest::newRow("push force max")
        << "JudgePushForce" << QVariantMap{{"F_Max_1", 250.0}} << "AllowPushForceMax" << 250.0;
    QTest::newRow("push force min")
        << "JudgePushForce" << QVariantMap{{"F_Min_2", 40.0}} << "AllowPushForceMin" << 40.0;
    QTest::newRow("push force undefined")
        << "JudgePushForce" << QVariantMap{{"F_Max_1", null}} << "AllowPushForceMax" << -1.0;
}

void TstSharedJudges::computeModeStoresAllowables()
{
    QFETCH(QString, judge);
    QFETCH(QVariantMap, row);
    QFETCH(QString, field);
    QFETCH(double, expected);

    ActuatorFixture fx;
    const int id = fx.addRow(row);
    // A model that fails every filter still only computes.
    fx.addRow({{QStringLiteral("a_Max"), 1.0}});
    auto search = fx.computeOn(id);
    search->InputValue = permissiveInput();
    // Both inputs are far above the limits in the table, such as 2500 or 250. A judge that still
    // filtered in compute mode would lose the model and return false.
    search->InputValue.a1_in = 99999.0;
    search->InputValue.F_in = 99999.0;

    ScopedMessageRecorder messages;
    QVERIFY(runJudgeByName(judge, *search));
    QCOMPARE(allowable(*search, field), expected);
    // Compute mode must leave the candidate query alone, so the text in CandidateSQL has to be the
    // same after the call. Together with the single ID in QueryData this shows that no filter was
    // added and no other model was loaded.
    QCOMPARE(search->CandidateSQL, QStringLiteral("unchanged"));
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    QVERIFY(messages->requests.isEmpty());
}

// Below 25 degrees F_Max_1 applies whatever the rest says; from 25 on, motor type and size decide.
// Size 16 has its breakpoints at 15, 20, 70 and 100 %, size 32 at 50 and 100 %, and the force is
// linear in between. Sizes 25 and 40 stay at F_Max_1 for any duty tested here.
void TstSharedJudges::pushForceMax_data()
{
    QTest::addColumn<double>("temperature");
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("expected");

    // F_Max_1..4 = 100, 200, 300, 400.
    QTest::newRow("cold, any duty") << 24.9 << 0 << "16" << 90.0 << 100.0;
    QTest::newRow("size 16 at 15 %") << 25.0 << 0 << "16" << 15.0 << 100.0;
    QTest::newRow("size 16 at 17.5 %") << 25.0 << 0 << "16" << 17.5 << 150.0;
    QTest::newRow("size 16 at 20 %") << 25.0 << 0 << "16" << 20.0 << 200.0;
    // Halfway between 20 % (200) and 70 % (300): (45 - 20) / 50 = 0.5, which gives 250. The
    // intervals have different widths, so the fraction must be taken from the right one.
    QTest::newRow("size 16 at 45 %") << 25.0 << 0 << "16" << 45.0 << 250.0;
    QTest::newRow("size 16 at 70 %") << 30.0 << 0 << "16" << 70.0 << 300.0;
    QTest::newRow("size 16 at 100 %") << 30.0 << 0 << "16" << 100.0 << 400.0;
    QTest::newRow("size 25") << 30.0 << 0 << "25" << 80.0 << 100.0;
    QTest::newRow("size 32 at 50 %") << 30.0 << 0 << "32" << 50.0 << 100.0;
    QTest::newRow("size 32 at 75 %") << 30.0 << 0 << "32" << 75.0 << 150.0;
    QTest::newRow("size 32 at 100 %") << 30.0 << 0 << "32" << 100.0 << 200.0;
    QTest::newRow("size 40") << 30.0 << 0 << "40" << 80.0 << 100.0;
    // Motor type 1 overrides the size: by the size 16 breakpoints, 80 % would give 300 + 100 x 10
    // / 30 = 333.3, yet 100 is expected.
    QTest::newRow("motor type 1") << 30.0 << 1 << "16" << 80.0 << 100.0;
    QTest::newRow("motor type 3 when warm: undefined") << 30.0 << 3 << "16" << 80.0 << -1.0;
    // The temperature is tested before the motor type. If the order were turned round, motor type
    // 3 would be undefined here too, instead of giving 100.
    QTest::newRow("motor type 3 when cold") << 20.0 << 3 << "16" << 80.0 << 100.0;
    QTest::newRow("size 63 when warm: undefined") << 30.0 << 0 << "63" << 80.0 << -1.0;
    QTest::newRow("duty above 100 %: undefined") << 30.0 << 0 << "16" << 120.0 << -1.0;
}

void TstSharedJudges::pushForceMax()
{
    QFETCH(double, temperature);
    QFETCH(int, motor);
    QFETCH(QString, size);
    QFETCH(double, duty);
    QFETCH(double, expected);

    ResultSet row({"F_Max_1", "F_Max_2", "F_Max_3", "F_Max_4", "Motor_type_ID", "Size_DB"},
                  {{100.0, 200.0, 300.0, 400.0, motor, size}});
    TInputValue in;
    in.Temperature_in = temperature;
    in.Time_Ratio_in = duty;
    // The breakpoints are computed as (d/100 - 0.15) / 0.05: a few ulps of rounding.
    QVERIFY2(std::fabs(actuator::GetPushForceMax(row, in) - expected) < 1e-9,
             qPrintable(QString::number(actuator::GetPushForceMax(row, in), 'g', 17)));
}

// Three speed ranges select three columns. The boundary 4 still belongs to the lower range but 21
// already to the upper one, so the middle range excludes both of its ends. Below 1 no force is
// defined and the result is -1.
void TstSharedJudges::pushForceMin_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("expected");
    QTest::newRow("1 mm/s") << 1.0 << 10.0;
    QTest::newRow("exactly 4") << 4.0 << 10.0;
    QTest::newRow("just above 4") << 4.5 << 20.0;
    QTest::newRow("just below 21") << 20.9 << 20.0;
    QTest::newRow("exactly 21") << 21.0 << 30.0;
    QTest::newRow("below 1: undefined") << 0.5 << -1.0;
}

void TstSharedJudges::pushForceMin()
{
    QFETCH(double, speed);
    QFETCH(double, expected);
    ResultSet row({"F_Min_1", "F_Min_2", "F_Min_3"}, {{10.0, 20.0, 30.0}});
    TInputValue in;
    in.yadangsudu_in = speed;
    QCOMPARE(actuator::GetPushForceMin(row, in), expected);
}

void TstSharedJudges::columnJudgeTraceLines()
{
    ActuatorFixture fx;
    // At 35 degrees the first and third rows pass, and the second fails on its maximum of 30. Its
    // own model number makes it easy to spot should it turn up in the trace.
    const int a = fx.addRow({{"TemperatureMin", 5.0}, {"TemperatureMax", 40.0}});
    const int b
        = fx.addRow({{"TemperatureMin", 0.0}, {"TemperatureMax", 30.0}, {"Model_No", "RUX25-6"}});
    const int c = fx.addRow({{"TemperatureMin", 0.5}, {"TemperatureMax", 60.0}});
    auto search = fx.searchOver({a, b, c});
    search->InputValue = permissiveInput();
    search->InputValue.Temperature_in = 35.0;
    fx.texts.insert(QStringLiteral("LblTemperature"), QStringLiteral("Ambient temperature"));

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeTemperature(*search));
    // A column judge filters by adding its conditions to the SQL text, so a later judge builds on
    // the narrowed query. The limits are inclusive, and 35.0 is written as 35 without decimals.
    QCOMPARE(search->CandidateSQL,
             QStringLiteral("SELECT * FROM Actuator WHERE (ID=1 OR ID=2 OR ID=3)"
                            " AND TemperatureMin<=35 AND TemperatureMax>=35"));
    // The candidate query is wrapped, not rewritten, to read the remaining IDs in ascending order.
    QCOMPARE(fx.queries.last(), QStringLiteral("SELECT ID FROM (") + search->CandidateSQL
                                    + QStringLiteral(") ORDER BY ID ASC"));
    // The heading takes its caption from the text table filled above, while the row lines use the
    // bare column names. Only the rows that are left after filtering are listed, so ID 2 is
    // absent.
    const QStringList expected{
        QStringLiteral(
            "-----------------------Ambient temperature----------------------------------"),
        QStringLiteral("ID=1,Model_No=M1,TemperatureMin=5,TemperatureMax=40"),
        QStringLiteral("ID=3,Model_No=M3,TemperatureMin=0.5,TemperatureMax=60"),
    };
    QCOMPARE(trace.lines, expected);
}

void TstSharedJudges::rowJudgeTraceLinesUseCaptions()
{
    ActuatorFixture fx;
    const int a = fx.addRow({{"F_Max_1", 150.0}, {"F_Min_2", 20.0}});
    const int b = fx.addRow({{"F_Max_1", 90.0}, {"F_Min_2", 20.0}});
    auto search = fx.searchOver({a, b});
    search->InputValue = permissiveInput();
    search->InputValue.F_in = 100.0;
    fx.texts.insert(QStringLiteral("LblName6"), QStringLiteral("Pushing force"));

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgePushForce(*search));
    // A row judge works out the limit per row in code and then excludes failures by ID, here the
    // second row with 90 against a force of 100. Its added condition is spelt And, unlike the AND
    // of a column judge, and the comparison is exact.
    QCOMPARE(search->CandidateSQL,
             QStringLiteral("SELECT * FROM Actuator WHERE (ID=1 OR ID=2) And ID <> 2"));
    // Row lines are written while judging, so the excluded ID 2 is listed as well, with the max of
    // 90 that ruled it out. The fixed words min and max stand for the chosen columns, F_Min_2 and
    // F_Max_1, whose names do not appear.
    const QStringList expected{
        QStringLiteral("----------------------------------Pushing "
                       "force---------------------------------------"),
        QStringLiteral("ID=1,Model_No=M1,min=20,max=150"),
        QStringLiteral("ID=2,Model_No=M2,min=20,max=90"),
    };
    QCOMPARE(trace.lines, expected);
    QCOMPARE(idsOf(search->QueryData), QList<int>{a});
}

void TstSharedJudges::failedQueryStopsTheSearch_data()
{
    // One judge of each kind is enough to cover both ways of filtering: by conditions in the SQL
    // and by limits worked out per row.
    QTest::addColumn<QString>("judge");
    QTest::newRow("column judge") << "JudgeAccel";
    QTest::newRow("row judge") << "JudgePushForce";
}

// A database error must never count as a passed check.
void TstSharedJudges::failedQueryStopsTheSearch()
{
    QFETCH(QString, judge);
    ActuatorFixture fx;
    const int id = fx.addRow();
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    // The table is dropped after the search has been created, so the candidate is already loaded
    // and the failure happens inside the judge. The row itself would pass, which means that a
    // false result can come just from the database error.
    QVERIFY(fx.execute(QStringLiteral("DROP TABLE Actuator")));

    ScopedMessageRecorder messages;
    // Each call accounts for one warning, and Qt Test fails the test if an announced message does
    // not arrive. Three warnings are therefore required of both judges, and a change in how many
    // queries are attempted or logged may need a change here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!runJudgeByName(judge, *search));
    // The error is reported once and under its own key, not as the judge's message that no model
    // is left, which would send the engineer looking for a wrong input.
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, QString::fromLatin1(actuator::DatabaseErrorKey));
}

KOVA_REGISTER_TEST(TstSharedJudges);
#include "tst_SharedJudges.moc"
