/*
 * Checks how actuators of types 16 and 17 are rated for acceleration, band mass, overhang and load
 * factor, first function by function and then as a chain. The unit tests put one row in a fixture
 * table, register artificial curves under one series name, run a judge and read back the limits,
 * the trace lines, the last message and the curve keys requested. The last two tests run whole
 * searches on the sample catalogue, where the expected numbers come from its real charts. Tables,
 * columns, curves and inputs have to be in place before a judge runs, and the recorders have to
 * exist by then to catch its output.
 */
#include "ActuatorFixture.h"
#include "JudgeChain16_17.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using actuator::ActuatorSearch;

namespace {

// Type 17 models begin with "RUGT", yet their curves are also registered and requested under this
// name, so one constant serves both types.
const QString Rug = QStringLiteral("RUG");

// The band mass columns of type 16 are not among the fixture's default columns.
bool addBandColumns(ActuatorFixture &fx)
{
    // The two 5000 columns are not added here although the tests fill them. Call this before
    // addRow, since the rows of the band mass tests name these columns.
    for (const char *name : {"m_Max_horizontal_10000", "m_Max_horizontal_15000",
                             "m_Max_horizontal_20000", "m_Max_wall_10000", "m_Max_wall_15000",
                             "m_Max_wall_20000"}) {
        // A column name cannot be a bound SQL parameter, so it is formatted into the statement;
        // the names are the literals above.
        if (!fx.execute(QStringLiteral("ALTER TABLE Actuator ADD COLUMN %1 REAL")
                            .arg(QLatin1String(name))))
            return false;
    }
    return true;
}

void applyInputs(TInputValue &in, const QVariantMap &inputs)
{
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (it.key() == QLatin1String("Voltage_in"))
            in.Voltage_in = it.value().toString();
        else
            setInputField(in, it.key(), it.value().toDouble());
    }
}

// Starts from inputs meant to pass and applies the overrides last, so a test states only the
// values it cares about and can even replace the voltage set here.
TInputValue inputFor(int type, int mounting, const QVariantMap &inputs = {})
{
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Ms_in = quint8(mounting);
    in.Voltage_in = QStringLiteral("AC100V");
    applyInputs(in, inputs);
    return in;
}

// Short names of the judges a chain ran, from their trace headers.
QStringList judgeSequence(const QStringList &lines)
{
    // Several judges share a label, so the line after the header decides between them. The m1_max
    // test has to come before the plain Lblm test: the band mass judge also prints Lblm, and its
    // line has no m_Max_vertical, so it would otherwise be reported as MH.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        if (label == QLatin1String("LblTemperature"))
            return QStringLiteral("TEMP");
        else if (label == QLatin1String("LblV"))
            return (next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                      : QStringLiteral("SPH"));
        else if (label == QLatin1String("Lblm") && next.contains(QLatin1String("m1_max")))
            return QStringLiteral("MBA");
        else if (label == QLatin1String("Lblm"))
            return (next.contains(QLatin1String("m_Max_vertical")) ? QStringLiteral("MV")
                                                                      : QStringLiteral("MH"));
        else if (label == QLatin1String("Lbla1"))
            return QStringLiteral("ACC");
        else if (label == QLatin1String("Lbla2"))
            return QStringLiteral("DEC");
        else if (label == QLatin1String("Lz,Ly,Lx"))
            return QStringLiteral("OVH");
        else if (label == QLatin1String("Lz_Max,Ly_Max,Lx_Max"))
            return QStringLiteral("MOM");
        else
            return {};
    });
}

} // namespace

// Qt Test runs a slot once per row of its _data partner, and QFETCH picks the columns by name and
// type, so both sides must agree. Each case builds its own fixture; no rows, curves or inputs
// carry over from one case to the next.
class TstJudgeChain16_17 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accelLimit_data();
    void accelLimit();
    void accelJudges_data();
    void accelJudges();
    void massByAccel_data();
    void massByAccel();
    void massByAccelJudge_data();
    void massByAccelJudge();
    void curveNumber_data();
    void curveNumber();
    void overhangKeys_data();
    void overhangKeys();
    void loadFactor_data();
    void loadFactor();
    void judgeOrder_data();
    void judgeOrder();
    void productCatalogue_data();
    void productCatalogue();
    void calculationOnTheCatalogue();
};

// Expected pictures: type 16 horizontal or wall uses 1, 2, 39 for size 40 with letter A, B, H and
// 5, 6, 41 for size 63. Type 17 in those mountings uses 9 or 10 whatever the letter. Vertical
// mountings share 3, 4, 40 and 7, 8, 42 between both types.
void TstJudgeChain16_17::accelLimit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("duty");
    QTest::addColumn<int>("missingCurve"); // a curve the picture lacks; 0: none
    QTest::addColumn<int>("picture");      // 0: no curve is read
    QTest::addColumn<double>("limit");

    // Curve c of every picture is 1000 * c: 4000 at 25 % duty down to 1000 at 100 %.
    QTest::newRow("16 H 40 A, 50 %") << 16 << 0 << "40" << "RUG40A-300" << 50.0 << 0 << 1
                                     << 3000.0;
    QTest::newRow("16 W 40 B, 25 %") << 16 << 2 << "40" << "RUG40B-300" << 25.0 << 0 << 2
                                     << 4000.0;
    QTest::newRow("16 H 40 H, 75 %") << 16 << 0 << "40" << "RUG40H-300" << 75.0 << 0 << 39
                                     << 2000.0;
    QTest::newRow("16 H 63 A, 100 %") << 16 << 0 << "63" << "RUG63A-300" << 100.0 << 0 << 5
                                      << 1000.0;
    // Below 25 % the value of curve 4 is held. Extending the line would give 5000 at 0 % instead
    // of 4000.
    QTest::newRow("16 W 63 B, 0 %") << 16 << 2 << "63" << "RUG63B-300" << 0.0 << 0 << 6
                                    << 4000.0;
    // Halfway between 25 % (4000) and 50 % (3000), hence 3500.
    QTest::newRow("16 H 63 H, 37.5 %") << 16 << 0 << "63" << "RUG63H-300" << 37.5 << 0 << 41
                                       << 3500.0;
    // 60 % lies 10 of the 25 points past 50 %: 3000 - 1000 * 10 / 25 = 2600.
    QTest::newRow("16 V 40 A") << 16 << 3 << "40" << "RUG40A-300" << 60.0 << 0 << 3 << 2600.0;
    QTest::newRow("17 V 40 B") << 17 << 4 << "40" << "RUGT40B-300" << 90.0 << 0 << 4 << 1400.0;
    QTest::newRow("16 V 40 H") << 16 << 3 << "40" << "RUG40H-300" << 50.0 << 0 << 40 << 3000.0;
    QTest::newRow("17 V 63 A") << 17 << 3 << "63" << "RUGT63A-300" << 50.0 << 0 << 7 << 3000.0;
    QTest::newRow("16 V 63 B") << 16 << 4 << "63" << "RUG63B-300" << 50.0 << 0 << 8 << 3000.0;
    QTest::newRow("17 V 63 H") << 17 << 3 << "63" << "RUGT63H-300" << 50.0 << 0 << 42 << 3000.0;
    QTest::newRow("17 H 40 any letter") << 17 << 0 << "40" << "RUGT40X-300" << 50.0 << 0 << 9
                                        << 3000.0;
    QTest::newRow("17 W 63 any letter") << 17 << 2 << "63" << "RUGT63H-300" << 50.0 << 0 << 10
                                        << 3000.0;
    // A duty outside 0 to 100 gives a limit of 0, not -1. The picture stays 1 because the four
    // curves are still expected to be requested.
    QTest::newRow("duty above 100") << 16 << 0 << "40" << "RUG40A-300" << 100.5 << 0 << 1 << 0.0;
    QTest::newRow("duty below 0") << 16 << 0 << "40" << "RUG40A-300" << -1.0 << 0 << 1 << 0.0;
    // 40 % lies between curve 4 (25 %) and curve 3 (50 %). With curve 3 absent there is nothing to
    // interpolate to, and the result is -1.
    QTest::newRow("a missing curve the duty needs") << 16 << 0 << "40" << "RUG40A-300" << 40.0
                                                    << 3 << 1 << -1.0;
    // Exactly 25 % is answered by curve 4 alone, so the gap at curve 3 does no harm.
    QTest::newRow("a missing curve the duty does not need")
        << 16 << 0 << "40" << "RUG40A-300" << 25.0 << 3 << 1 << 4000.0;
    // Type 16 has no picture for the letter X, so the limit is -1 and no curve is requested. Type
    // 17 accepts the same letter in the row further up.
    QTest::newRow("16 H, another lead letter") << 16 << 0 << "40" << "RUG40X-300" << 50.0 << 0
                                               << 0 << -1.0;
    // Without the dash no letter is recognised, even though the text holds "40A".
    QTest::newRow("no dash in the model") << 16 << 3 << "40" << "RUG40A" << 50.0 << 0 << 0
                                          << -1.0;
    QTest::newRow("another size") << 17 << 0 << "50" << "RUGT50A-300" << 50.0 << 0 << 0 << -1.0;
    // An unsupported mounting gives 0, while an unsupported size or letter gives -1; callers can
    // tell the two apart.
    QTest::newRow("another mounting") << 16 << 1 << "40" << "RUG40A-300" << 50.0 << 0 << 0
                                      << 0.0;
}

// The picture follows mounting, type, size and lead letter; the four curves are read at the
// transfer mass and interpolated over the duty ratio.
void TstJudgeChain16_17::accelLimit()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QString, size);
    QFETCH(QString, model);
    QFETCH(double, duty);
    QFETCH(int, missingCurve);
    QFETCH(int, picture);
    QFETCH(double, limit);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", type}, {"Size_DB", size}, {"Model_No", model}});
    // The same four curves go on all 42 pictures, so the limit alone cannot show which picture was
    // used. The recorded keys checked below do that.
    for (int p = 1; p <= 42; ++p) {
        for (int c = 1; c <= 4; ++c) {
            // The curve is left out on each picture, so a look-up of it finds nothing whichever
            // picture is chosen.
            if (c != missingCurve)
                fx.setCurve(Rug, p, c, [c](double) { return 1000.0 * c; });
        }
    }
    auto search = fx.computeOn(id);
    // The mass of 2.5 is unlike the curve numbers and pictures, so finding it in key.X shows that
    // the curves are read at the transfer mass.
    search->InputValue = inputFor(type, mounting, {{"Time_Ratio_in", duty}, {"m_in", 2.5}});

    QCOMPARE(actuator::GetAccelLimit16_17(*search), limit);
    QList<int> curves;
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Rug);
        QCOMPARE(key.PageNumber, 1);
        QCOMPARE(key.PictureNumber, picture);
        QCOMPARE(key.X, 2.5);
        curves << key.CurveNumber;
    }
    // Curves 4 to 1 stand for rising duty, 25 to 100 %. All four are requested even when the duty
    // needs only one or is out of range.
    QCOMPARE(curves, picture == 0 ? QList<int>{} : QList<int>({4, 3, 2, 1}));
}

// The value column goes into a1_in or a2_in depending on the deceleration flag; both are held
// against the same acceleration limit.
void TstJudgeChain16_17::accelJudges_data()
{
    QTest::addColumn<bool>("deceleration");
    QTest::addColumn<bool>("compute");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("line");

    // Picture 1 at 50 % duty gives 3000 mm/s2.
    QTest::newRow("acceleration below") << false << false << "RUG40A-1" << 2999.0 << true
                                        << "ID=1,Model_No=RUG40A-1,a_Max_CAL=3000";
    // The limit is inclusive: 3000 passes and 3001 in the next row does not.
    QTest::newRow("acceleration at the limit") << false << false << "RUG40A-1" << 3000.0 << true
                                               << "ID=1,Model_No=RUG40A-1,a_Max_CAL=3000";
    QTest::newRow("acceleration above") << false << false << "RUG40A-1" << 3001.0 << false
                                        << "ID=1,Model_No=RUG40A-1,a_Max_CAL=3000";
    QTest::newRow("deceleration above") << true << false << "RUG40A-1" << 3001.0 << false
                                        << "ID=1,Model_No=RUG40A-1,a_Max_CAL=3000";
    // A limit of -1 lies below any real acceleration, so even 0 is rejected when there is no
    // picture.
    QTest::newRow("no picture fails any acceleration")
        << false << false << "RUG40X-1" << 0.0 << false << "ID=1,Model_No=RUG40X-1,a_Max_CAL=-1";
    // In calculation mode the judge reports the limit and does not reject: 9000 is three times the
    // allowed 3000 and still passes.
    QTest::newRow("compute records the limit") << true << true << "RUG40A-1" << 9000.0 << true
                                               << "ID=1,Model_No=RUG40A-1,a_Max_CAL=3000";
    // The trace prints a bare "-" for the missing limit in this mode, whereas a search prints -1.
    // The recorded result is still -1, as checked at the end of the test.
    QTest::newRow("compute without a picture") << false << true << "RUG40X-1" << 9000.0 << true
                                               << "ID=1,Model_No=RUG40X-1,a_Max_CAL=-";
}

void TstJudgeChain16_17::accelJudges()
{
    QFETCH(bool, deceleration);
    QFETCH(bool, compute);
    QFETCH(QString, model);
    QFETCH(double, value);
    QFETCH(bool, passed);
    QFETCH(QString, line);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 16}, {"Size_DB", "40"}, {"Model_No", model}});
    for (int c = 1; c <= 4; ++c)
        fx.setCurve(Rug, 1, c, [c](double) { return 1000.0 * c; });
    // computeOn runs the calculation on a single row, searchOver filters a list of candidates; the
    // same judge must serve both.
    auto search = compute ? fx.computeOn(id) : fx.searchOver({id});
    search->InputValue = inputFor(16, 0, {{deceleration ? "a2_in" : "a1_in", value}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool result = deceleration ? actuator::JudgeDecel16_17(*search)
                                     : actuator::JudgeAccel16_17(*search);
    QCOMPARE(result, passed);
    const QString label = deceleration ? QStringLiteral("Lbla2") : QStringLiteral("Lbla1");
    // value() returns an empty string when nothing was traced, so a silent judge shows up as a
    // failed comparison and not as an index error.
    QCOMPARE(trace.lines.value(0), QString(30, QLatin1Char('-')) + label
                                       + QString(31, QLatin1Char('-')));
    QCOMPARE(trace.lines.value(1), line);
    if (!passed) {
        // The message key depends on the direction, and the title label of the message is the
        // label printed in the trace header.
        QCOMPARE(search->LastMessage.key,
                 deceleration ? QStringLiteral("MSGJUDGE21") : QStringLiteral("MSGJUDGE20"));
        QCOMPARE(search->LastMessage.titleLabel, label);
    }
    if (compute) {
        // Only the "40A" model has a picture here, so the other one must record -1 as its maximum.
        // The minimum is 0 in both cases.
        const double expected = model.contains(QLatin1String("40A")) ? 3000.0 : -1.0;
        QCOMPARE(deceleration ? search->AllowDecelMax : search->AllowAccelMax, expected);
        QCOMPARE(deceleration ? search->AllowDecelMin : search->AllowAccelMin, 0.0);
    }
}

// The larger of a1 and a2 picks the band, with inclusive upper ends at 5000, 10000, 15000 and
// 20000. The result is the smaller of that band's mass and the base mass.
void TstJudgeChain16_17::massByAccel_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("limit");

    // Horizontal bands 3.5, 3, 2, 1 kg; wall bands 2.5, 2, 1.5, -1.
    QTest::newRow("deceleration 5000 keeps band 1") << 0 << 3000.0 << 5000.0 << 4.0 << 3.5;
    // max(3000, 5001) = 5001 is just past the end of band 1, so the 3 kg of band 2 apply.
    QTest::newRow("deceleration 5001 takes band 2") << 0 << 3000.0 << 5001.0 << 4.0 << 3.0;
    // Zero acceleration falls into band 1. CurveNumberByAccel treats it differently and finds no
    // curve for it.
    QTest::newRow("no acceleration") << 0 << 0.0 << 0.0 << 4.0 << 3.5;
    QTest::newRow("band 3") << 0 << 15000.0 << 100.0 << 4.0 << 2.0;
    QTest::newRow("band 4") << 0 << 15001.0 << 100.0 << 4.0 << 1.0;
    // Past the last band no mass is allowed at all: the result is 0, not the base mass.
    QTest::newRow("above 20000") << 0 << 20001.0 << 100.0 << 4.0 << 0.0;
    // min(3.2, 3.5) = 3.2; a band can lower the base mass but not raise it.
    QTest::newRow("the base caps the band") << 0 << 1000.0 << 1000.0 << 3.2 << 3.2;
    QTest::newRow("wall band 1") << 2 << 1000.0 << 1000.0 << 4.0 << 2.5;
    QTest::newRow("wall band 3") << 2 << 12000.0 << 1000.0 << 4.0 << 1.5;
    // 19000 selects band 4, whose wall column holds -1. That value is passed on as it is, so it
    // differs from the 0 given above 20000.
    QTest::newRow("wall -1 stays -1") << 2 << 1000.0 << 19000.0 << 4.0 << -1.0;
}

void TstJudgeChain16_17::massByAccel()
{
    QFETCH(int, mounting);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, base);
    QFETCH(double, limit);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    QVERIFY(addBandColumns(fx));
    // The four horizontal and four wall masses differ at every band, so reading the wrong set of
    // columns changes the result.
    const int id = fx.addRow({{"TypeID", 16}, {"m_Max_horizontal", base},
                              {"m_Max_horizontal_5000", 3.5}, {"m_Max_horizontal_10000", 3.0},
                              {"m_Max_horizontal_15000", 2.0}, {"m_Max_horizontal_20000", 1.0},
                              {"m_Max_wall_5000", 2.5}, {"m_Max_wall_10000", 2.0},
                              {"m_Max_wall_15000", 1.5}, {"m_Max_wall_20000", -1.0}});
    auto search = fx.computeOn(id);
    const TInputValue in = inputFor(16, mounting, {{"a1_in", a1}, {"a2_in", a2}});
    // Works on the current row and an input value passed in, so the search's own InputValue need
    // not be set.
    QCOMPARE(actuator::GetMassByAccel16(search->QueryData, in), limit);
}

void TstJudgeChain16_17::massByAccelJudge_data()
{
    QTest::addColumn<bool>("compute");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("passed");

    // Band 2 of the wall: 2 kg.
    QTest::newRow("below") << false << 1.5 << true;
    QTest::newRow("at the limit") << false << 2.0 << true;
    QTest::newRow("above") << false << 2.01 << false;
    // 9 kg against an allowed 2 kg: a calculation reports the limit and passes anyway.
    QTest::newRow("compute carries any mass") << true << 9.0 << true;
}

void TstJudgeChain16_17::massByAccelJudge()
{
    QFETCH(bool, compute);
    QFETCH(double, mass);
    QFETCH(bool, passed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    QVERIFY(addBandColumns(fx));
    const int id = fx.addRow({{"TypeID", 16}, {"m_Max_horizontal", 4.0},
                              {"m_Max_wall_5000", 3.0}, {"m_Max_wall_10000", 2.0},
                              {"m_Max_wall_15000", 1.5}, {"m_Max_wall_20000", 1.0}});
    auto search = compute ? fx.computeOn(id) : fx.searchOver({id});
    // 6000 is above 5000 and not above 10000, which selects band 2; a2 stays at the default of the
    // permissive input.
    search->InputValue = inputFor(16, 2, {{"a1_in", 6000.0}, {"m_in", mass}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMassByAccel16(*search), passed);
    QCOMPARE(trace.lines.value(0), QString(30, QLatin1Char('-')) + QStringLiteral("Lblm")
                                       + QString(31, QLatin1Char('-')));
    // The line lists all four bands, whichever was chosen, and ends in m1_max, here min(4, 2) = 2.
    // The row sets no Model_No, so M1 comes from the fixture. judgeSequence relies on the text
    // m1_max to recognise this judge.
    QCOMPARE(trace.lines.value(1),
             QStringLiteral("ID=1,Model_No=M1,m_Max=4,m_Max_5000=3,m_Max_10000=2,"
                            "m_Max_15000=1.5,m_Max_20000=1,m1_max=2"));
    // The allowed mass is recorded in a search as well as in a calculation, and also when the row
    // is rejected.
    QCOMPARE(search->AllowMassMax, 2.0);
    QCOMPARE(search->AllowMassMin, 0.0);
    if (!passed) {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE5"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("Lblm"));
    }
}

// Some pictures have a curve 5 for low accelerations, up to 3800, 2400 or 2900 depending on the
// picture; above that, curve 1 runs to 5000. Pictures 31 to 38 start with curve 1 at once. From
// there the curve rises with the band: 5001 gives 2, 10001 gives 3 and 20000 gives 4.
void TstJudgeChain16_17::curveNumber_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("accel");
    QTest::addColumn<int>("curve");

    QTest::newRow("3000 on picture 25") << 25 << 3000.0 << 5;
    QTest::newRow("3000 on picture 33") << 33 << 3000.0 << 1;
    QTest::newRow("3800 on picture 23") << 23 << 3800.0 << 5;
    QTest::newRow("3801 on picture 30") << 30 << 3801.0 << 1;
    QTest::newRow("2400 on picture 17") << 17 << 2400.0 << 5;
    QTest::newRow("2401 on picture 22") << 22 << 2401.0 << 1;
    QTest::newRow("2900 on picture 11") << 11 << 2900.0 << 5;
    QTest::newRow("2901 on picture 16") << 16 << 2901.0 << 1;
    QTest::newRow("5000 on picture 31") << 31 << 5000.0 << 1;
    QTest::newRow("5001 on picture 38") << 38 << 5001.0 << 2;
    QTest::newRow("10001 on picture 12") << 12 << 10001.0 << 3;
    QTest::newRow("20000 on picture 20") << 20 << 20000.0 << 4;
    // -7 is the fallback the test passes in. It is no curve number, so getting it back shows that
    // no curve was picked.
    QTest::newRow("above the bands") << 33 << 20001.0 << -7;
    QTest::newRow("no acceleration") << 25 << 0.0 << -7;
    // Pictures 39 and 10 lie just outside the overhang charts 11 to 38; for them the fallback
    // comes back even at an ordinary acceleration.
    QTest::newRow("another picture") << 39 << 1000.0 << -7;
    QTest::newRow("picture 10") << 10 << 1000.0 << -7;
}

void TstJudgeChain16_17::curveNumber()
{
    QFETCH(int, picture);
    QFETCH(double, accel);
    QFETCH(int, curve);
    QCOMPARE(actuator::CurveNumberByAccel(picture, -7, accel), curve);
}

// The Lz chart has the highest picture number and is read first, then Ly and Lx count down from
// it. Vertical mountings have no Lx chart, so their lists hold two entries.
void TstJudgeChain16_17::overhangKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<QList<int>>("pictures"); // Lz, Ly, Lx in the order they are read
    QTest::addColumn<QList<int>>("curves");

    using P = QList<int>;
    // The larger value, 3000, picks the curve. It is within the 3800 of curve 5 on these pictures,
    // while size 63 in the next row has no curve 5 and takes curve 1.
    QTest::newRow("16 H 40") << 16 << 0 << "40" << 1000.0 << 3000.0 << P{25, 24, 23} << P{5, 5, 5};
    QTest::newRow("16 H 63") << 16 << 0 << "63" << 1000.0 << 3000.0 << P{33, 32, 31} << P{1, 1, 1};
    // Here a1 is the larger one; 3000 exceeds the 2900 up to which type 17, size 40 uses curve 5,
    // so curve 1 is read.
    QTest::newRow("17 H 40") << 17 << 0 << "40" << 3000.0 << 100.0 << P{13, 12, 11} << P{1, 1, 1};
    QTest::newRow("17 H 63") << 17 << 0 << "63" << 2400.0 << 0.0 << P{19, 18, 17} << P{5, 5, 5};
    QTest::newRow("16 W 40") << 16 << 2 << "40" << 12000.0 << 0.0 << P{28, 27, 26} << P{3, 3, 3};
    QTest::newRow("16 W 63") << 16 << 2 << "63" << 0.0 << 16000.0 << P{36, 35, 34} << P{4, 4, 4};
    QTest::newRow("17 W 40") << 17 << 2 << "40" << 2900.0 << 0.0 << P{16, 15, 14} << P{5, 5, 5};
    QTest::newRow("17 W 63") << 17 << 2 << "63" << 2500.0 << 0.0 << P{22, 21, 20} << P{1, 1, 1};
    QTest::newRow("16 V 40") << 16 << 3 << "40" << 1000.0 << 1000.0 << P{30, 29} << P{5, 5};
    QTest::newRow("17 V 63") << 17 << 4 << "63" << 1000.0 << 1000.0 << P{38, 37} << P{1, 1};
    // Above 20000 no curve exists, so no chart is requested and the limits come back as -1.
    QTest::newRow("beyond the bands: no chart") << 16 << 0 << "40" << 20001.0 << 0.0 << P{}
                                                << P{};
    QTest::newRow("another size: no chart") << 16 << 0 << "50" << 1000.0 << 0.0 << P{} << P{};
}

// Every look-up is keyed by the row, the mounting and the larger acceleration; the values
// are capped at 1000 mm.
void TstJudgeChain16_17::overhangKeys()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QString, size);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(QList<int>, pictures);
    QFETCH(QList<int>, curves);

    // A chart value of 1500 on the Lz charts counts as 1000.
    const QList<int> lz{13, 16, 19, 22, 25, 28, 30, 33, 36, 38};
    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", type}, {"Size_DB", size}});
    for (int picture = 11; picture <= 38; ++picture) {
        for (int c = 1; c <= 5; ++c) {
            // 10 * picture + c is different for each pair because c stays below 10: picture 24
            // with curve 5 gives 245. A returned limit therefore names the chart it came from.
            const double y = lz.contains(picture) ? 1500.0 : 10.0 * picture + c;
            fx.setCurve(Rug, picture, c, [y](double) { return y; });
        }
    }
    auto search = fx.computeOn(id);
    search->InputValue = inputFor(type, mounting, {{"a1_in", a1}, {"a2_in", a2}, {"m_in", 2.5}});

    // The requests made by this call are what the loop below compares, in the order they were
    // made.
    const actuator::OverhangLimits limits = actuator::GetOverhang16_17(*search);
    QList<int> read;
    QList<int> readCurves;
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Rug);
        QCOMPARE(key.PageNumber, 1);
        QCOMPARE(key.X, 2.5);
        read << key.PictureNumber;
        readCurves << key.CurveNumber;
    }
    QCOMPARE(read, pictures);
    QCOMPARE(readCurves, curves);
    // Rebuilds the chart value from the expected picture and curve; -1 stands for a limit without
    // a chart.
    const auto value = [&](int i) {
        return i < pictures.size() ? 10.0 * pictures.at(i) + curves.at(i) : -1.0;
    };
    QCOMPARE(limits.lz, pictures.isEmpty() ? -1.0 : 1000.0);
    QCOMPARE(limits.ly, value(1));
    // A vertical mounting reports 0 for Lx, not the -1 of a missing chart, because Lx plays no
    // part there.
    QCOMPARE(limits.lx, mounting >= 3 ? 0.0 : value(2));
}

void TstJudgeChain16_17::loadFactor_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QList<double>>("overhangs"); // Lz, Ly, Lx in mm
    QTest::addColumn<QList<double>>("limits");    // chart values Lz, Ly, Lx; -1: no chart
    QTest::addColumn<bool>("kept");

    using D = QList<double>;
    QTest::newRow("horizontal below 1") << 0 << D{100, 50, 50} << D{400, 200, 200} << true;
    QTest::newRow("horizontal exactly 1") << 0 << D{100, 100, 100} << D{300, 300, 300} << true;
    // 100/300 + 100/300 + 101/300 is about 1.003, just past the inclusive limit of 1.
    QTest::newRow("horizontal above 1") << 0 << D{100, 100, 101} << D{300, 300, 300} << false;
    QTest::newRow("a negative Lx counts by its size")
        << 0 << D{0, 0, -201} << D{400, 400, 200} << false;
    QTest::newRow("wall counts Lx") << 2 << D{0, 0, 201} << D{500, 500, 200} << false;
    // 100/200 + 100/200 is exactly 1. Any share of Lx = 5000 would push it over, so passing shows
    // that Lx is ignored.
    QTest::newRow("vertical leaves Lx out") << 3 << D{100, 100, 5000} << D{200, 200} << true;
    QTest::newRow("vertical above 1") << 4 << D{150, 100, 0} << D{200, 200} << false;
    // 1500 is rated as 1000: 900 stays below 1, 1100 does not (1100/1500 would).
    QTest::newRow("1500 counts as 1000") << 0 << D{900, 0, 0} << D{1500, 400, 400} << true;
    QTest::newRow("above the cap") << 0 << D{1100, 0, 0} << D{1500, 400, 400} << false;
    // The shares add up to 0 here, so the missing chart by itself has to reject the row.
    QTest::newRow("a missing chart fails even without overhang")
        << 0 << D{0, 0, 0} << D{400, -1, 400} << false;
    // With no overhang the Lx share would be 0/0, which says nothing, so a zero limit must reject
    // the row on its own.
    QTest::newRow("a zero limit fails") << 0 << D{0, 0, 0} << D{400, 400, 0} << false;
}

void TstJudgeChain16_17::loadFactor()
{
    QFETCH(int, mounting);
    QFETCH(QList<double>, overhangs);
    QFETCH(QList<double>, limits);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 16}, {"Size_DB", "40"}});
    // Size 40, type 16, acceleration 1000: curve 5 of the charts.
    const QList<int> pictures = mounting == 0   ? QList<int>{25, 24, 23}
                                : mounting == 2 ? QList<int>{28, 27, 26}
                                                : QList<int>{30, 29};
    for (int i = 0; i < pictures.size(); ++i) {
        // A list shorter than the pictures is padded with -1, and -1 means that the curve is not
        // registered, so the look-up finds no chart.
        const double y = limits.value(i, -1.0);
        if (y != -1.0)
            fx.setCurve(Rug, pictures.at(i), 5, [y](double) { return y; });
    }
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(16, mounting,
                                  {{"Lz_in", overhangs.at(0)}, {"Ly_in", overhangs.at(1)},
                                   {"Lx_in", overhangs.at(2)}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    // The judge is called alone, without the overhang judge that precedes it in the chain; it
    // obtains the limits itself from the charts registered above.
    QCOMPARE(actuator::JudgeMoment16_17(*search), kept);
    if (kept) {
        // A passing row must also still be in the candidate list, not merely leave the return
        // value true.
        QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    } else {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE15"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    }
    // The overhang the engineer entered stays as it was.
    QCOMPARE(search->input().Lx_in, overhangs.at(2));
}

// The two horizontal sequences differ only in MBA. Vertical mountings use their own speed and mass
// judges and skip MBA for type 16 too.
void TstJudgeChain16_17::judgeOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<bool>("passed");

    const QStringList h16{"TEMP", "SPH", "MH", "ACC", "DEC", "MBA", "OVH", "MOM"};
    const QStringList h17{"TEMP", "SPH", "MH", "ACC", "DEC", "OVH", "MOM"};
    const QStringList vertical{"TEMP", "SPV", "MV", "ACC", "DEC", "OVH", "MOM"};
    QTest::newRow("16 horizontal") << 16 << 0 << QVariantMap{} << h16 << true;
    QTest::newRow("16 wall") << 16 << 2 << QVariantMap{} << h16 << true;
    QTest::newRow("17 horizontal never judges the band mass") << 17 << 0 << QVariantMap{} << h17
                                                              << true;
    QTest::newRow("17 wall") << 17 << 2 << QVariantMap{} << h17 << true;
    QTest::newRow("16 vertical up") << 16 << 3 << QVariantMap{} << vertical << true;
    QTest::newRow("17 vertical down") << 17 << 4 << QVariantMap{} << vertical << true;
    QTest::newRow("another mounting runs none") << 16 << 1 << QVariantMap{} << QStringList{}
                                                << true;
    // The charts are flat at 5000, so 9000 fails at ACC and none of the later judges may leave a
    // header in the trace.
    QTest::newRow("a stop ends the chain")
        << 16 << 0 << QVariantMap{{"a1_in", 9000.0}} << QStringList{"TEMP", "SPH", "MH", "ACC"}
        << false;
    // 5 kg passes the general mass judge MH but exceeds the 4 kg stored in the 5000 band column,
    // so the chain ends at MBA.
    QTest::newRow("the band mass stops it")
        << 16 << 0 << QVariantMap{{"m_in", 5.0}} << QStringList{"TEMP", "SPH", "MH", "ACC", "DEC",
                                                                "MBA"}
        << false;
    // The chart value of 5000 is capped at 1000, so 600/1000 + 600/1000 = 1.2 fails at MOM. The
    // full sequence is traced although the result is false.
    QTest::newRow("the last judge stops it")
        << 17 << 2 << QVariantMap{{"Lz_in", 600.0}, {"Ly_in", 600.0}} << h17 << false;
}

// The mounting and the type pick the judges; a stop leaves the notice empty.
void TstJudgeChain16_17::judgeOrder()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, judges);
    QFETCH(bool, passed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    QVERIFY(addBandColumns(fx));
    // Only the first band is filled. That is enough because the cases that reach the band mass
    // judge stay at or below 5000.
    const int id = fx.addRow({{"TypeID", type}, {"Size_DB", "40"}, {"Model_No", "RUG40A-300"},
                              {"m_Max_horizontal_5000", 4.0}, {"m_Max_wall_5000", 4.0}});
    // One flat value of 5000 on every chart gives the same acceleration limit at any mass and
    // duty, and overhang limits of 1000 after the cap.
    for (int picture = 1; picture <= 42; ++picture) {
        for (int c = 1; c <= 5; ++c)
            fx.setCurve(Rug, picture, c, [](double) { return 5000.0; });
    }
    auto search = fx.searchOver({id});
    search->InputValue = inputFor(type, mounting, inputs);
    // Both notices are filled beforehand so that the checks at the end prove the chain clears what
    // an earlier search left, not that the fields were empty to begin with.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption"); // from an earlier search
    search->NoticeRegeneration = QStringLiteral("RUREG-9");

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeChain16_17(*search), passed);
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(search->NoticeItem, QString());
    // The regeneration notice has a value exactly when the chain passes; a stop must remove the
    // one set above.
    QCOMPARE(search->NoticeRegeneration.has_value(), passed);
}

// Whole searches on the sample catalogue through its own Exp rows, candidates worked out
// by hand from the type 16 and 17 rows and "RUG" charts of make_actuators.py. Stroke 50
// leaves one row per family: size 40 "A" (5..40 degC, 1..400 mm/s, 4 kg, vertical 250 mm/s
// and 1.5 kg, columns sh 300/200/250, kb 250/180/200, st 150/120; band masses horizontal
// 4/3/2/1, wall 3/2/1.5/1) and size 63 "B" (0..40 degC, 2..800 mm/s, 8 kg, vertical 500 mm/s
// and 3 kg, columns twice those; bands 8/6/4/2 and 6/4/3/2). Type 17 has no vertical rows.
// Every chart keeps 95 % of its top at 1 kg. Accelerations at 50 % duty: type 16 horizontal
// 11400 (40) and 19000 (63), vertical 5700 and 9500; type 17 7600 and 15200; at 100 % duty
// type 16 horizontal 5700 and 11400. Overhangs at 1000 mm/s2: size 40 (curve 5) 570, 380,
// 475; type 16 size 63 (curve 1) 1000 (1140 capped), 608, 760; type 17 size 63 (curve 5)
// 1000, 760, 950; size 40 at 4000 mm/s2 (curve 1) 456, 304, 380.
void TstJudgeChain16_17::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed

    using L = QStringList;
    using M = QVariantMap;
    const QString g40 = QStringLiteral("RUG40A-300");
    const QString g63 = QStringLiteral("RUG63B-500");
    const QString t40 = QStringLiteral("RUGT40A-300");
    const QString t63 = QStringLiteral("RUGT63B-500");

    // Type 16, horizontal.
    QTest::newRow("16 H: baseline") << 16 << 0 << M{} << L{g40, g63} << "";
    // 2 degC is below the 5 of size 40 but within the 0 to 40 of size 63.
    QTest::newRow("16 H: cold") << 16 << 0 << M{{"Temperature_in", 2.0}} << L{g63} << "";
    QTest::newRow("16 H: speed") << 16 << 0 << M{{"V_in", 500.0}} << L{g63} << "";
    QTest::newRow("16 H: mass") << 16 << 0 << M{{"m_in", 5.0}} << L{g63} << "";
    QTest::newRow("16 H: acceleration at 11400") << 16 << 0 << M{{"a1_in", 11400.0}}
                                                 << L{g40, g63} << "";
    // 11500 is above the 11400 of size 40 and below the 19000 of size 63.
    QTest::newRow("16 H: acceleration above 11400") << 16 << 0 << M{{"a1_in", 11500.0}}
                                                    << L{g63} << "";
    // At 100 % duty the limits drop to 5700 and 11400, so 5800 already excludes size 40.
    QTest::newRow("16 H: deceleration at full duty")
        << 16 << 0 << M{{"Time_Ratio_in", 100.0}, {"a2_in", 5800.0}} << L{g63} << "";
    QTest::newRow("16 H: deceleration beyond every chart")
        << 16 << 0 << M{{"a2_in", 19500.0}} << L{} << "MSGJUDGE21";
    // A duty above 100 makes the limit 0. Acceleration is judged before deceleration, so the
    // message is MSGJUDGE20 and not MSGJUDGE21.
    QTest::newRow("16 H: duty above 100 allows no acceleration")
        << 16 << 0 << M{{"Time_Ratio_in", 101.0}} << L{} << "MSGJUDGE20";
    // 3.5 kg: band 1 (4 and 8 kg) keeps both, band 2 (3 and 6 kg) only size 63.
    QTest::newRow("16 H: band mass at deceleration 5000")
        << 16 << 0 << M{{"m_in", 3.5}, {"a1_in", 3000.0}, {"a2_in", 5000.0}} << L{g40, g63}
        << "";
    QTest::newRow("16 H: band mass at deceleration 5001")
        << 16 << 0 << M{{"m_in", 3.5}, {"a1_in", 3000.0}, {"a2_in", 5001.0}} << L{g63} << "";
    // Size 40 already drops out at the acceleration judge (15500 > 11400). Size 63 passes it but
    // has only 2 kg in band 4, so the band mass judge removes the last row and sets the message.
    QTest::newRow("16 H: band mass stops every row")
        << 16 << 0 << M{{"m_in", 3.5}, {"a1_in", 15500.0}} << L{} << "MSGJUDGE5";
    // 250/570 + 150/380 + 100/475 > 1 for size 40; 250/1000 + 150/608 + 100/760 for 63.
    QTest::newRow("16 H: load factor")
        << 16 << 0 << M{{"Lz_in", 250.0}, {"Ly_in", 150.0}, {"Lx_in", 100.0}} << L{g63} << "";
    QTest::newRow("16 H: a negative Lx counts by its size")
        << 16 << 0 << M{{"Lz_in", 250.0}, {"Ly_in", 150.0}, {"Lx_in", -100.0}} << L{g63} << "";
    // 200/570 + 100/380 + 100/475 stays below 1 at curve 5; at 4000 mm/s2 curve 1 gives
    // 200/456 + 100/304 + 100/380, above 1.
    QTest::newRow("16 H: overhangs on curve 5")
        << 16 << 0 << M{{"Lz_in", 200.0}, {"Ly_in", 100.0}, {"Lx_in", 100.0}} << L{g40, g63}
        << "";
    QTest::newRow("16 H: overhangs on curve 1")
        << 16 << 0 << M{{"Lz_in", 200.0}, {"Ly_in", 100.0}, {"Lx_in", 100.0}, {"a1_in", 4000.0}}
        << L{g63} << "";
    // Even size 63 gives 550/1000 + 350/608 + 400/760, about 1.65.
    QTest::newRow("16 H: load factor above 1 everywhere")
        << 16 << 0 << M{{"Lz_in", 550.0}, {"Ly_in", 350.0}, {"Lx_in", 400.0}} << L{}
        << "MSGJUDGE15";
    // Type 16, wall.
    QTest::newRow("16 W: baseline") << 16 << 2 << M{} << L{g40, g63} << "";
    // Band 2 of the wall columns allows 2 and 4 kg, so only size 63 carries 2.5 kg. The horizontal
    // columns allow 3 and 6 kg and would wrongly keep both.
    QTest::newRow("16 W: band mass on the wall columns")
        << 16 << 2 << M{{"m_in", 2.5}, {"a1_in", 6000.0}} << L{g63} << "";
    QTest::newRow("16 W: load factor")
        << 16 << 2 << M{{"Lz_in", 240.0}, {"Ly_in", 150.0}, {"Lx_in", 100.0}} << L{g63} << "";
    // Vertical.
    QTest::newRow("16 V: baseline") << 16 << 3 << M{} << L{g40, g63} << "";
    // Vertical limits are half the horizontal ones: 5800 is above 5700 and below 9500.
    QTest::newRow("16 V: acceleration") << 16 << 4 << M{{"a1_in", 5800.0}} << L{g63} << "";
    QTest::newRow("16 V: mass") << 16 << 3 << M{{"m_in", 2.0}} << L{g63} << "";
    // Type 17: no band mass; its own acceleration charts.
    QTest::newRow("17 H: baseline") << 17 << 0 << M{} << L{t40, t63} << "";
    // The same inputs leave only size 63 for type 16; here both models stay because band masses
    // are not judged.
    QTest::newRow("17 H: no band mass")
        << 17 << 0 << M{{"m_in", 3.5}, {"a1_in", 3000.0}, {"a2_in", 5001.0}} << L{t40, t63}
        << "";
    QTest::newRow("17 H: acceleration at 7600") << 17 << 0 << M{{"a1_in", 7600.0}}
                                                << L{t40, t63} << "";
    // 7700 exceeds the 7600 of size 40, while size 63 allows 15200.
    QTest::newRow("17 W: deceleration above 7600") << 17 << 2 << M{{"a2_in", 7700.0}} << L{t63}
                                                   << "";
    QTest::newRow("17 H: load factor")
        << 17 << 0 << M{{"Lz_in", 250.0}, {"Ly_in", 150.0}, {"Lx_in", 100.0}} << L{t63} << "";
}

void TstJudgeChain16_17::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    // Each case gets its own catalogue and search, so the candidates removed by one case are back
    // for the next.
    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = inputFor(type, mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // Compared before the return value, so a failing case shows which judge stopped it and not
    // just a false.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    if (passed) {
        // Compares the lists as a whole, so the order of the remaining models counts too.
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
        QCOMPARE(search.NoticeRegeneration, std::optional<QString>(QStringLiteral("RUREG-1")));
    } else {
        QVERIFY(!search.NoticeRegeneration.has_value());
    }
    QCOMPARE(search.NoticeItem, QString());
}

// Calculation mode on model RUG63B-500, horizontal, 1 kg, 1000 mm/s2 at 50 % duty: the Lz
// chart's 1140 is rated as 1000.
void TstJudgeChain16_17::calculationOnTheCatalogue()
{
    CatalogueSearch cs(3);
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    ResultSet model;
    // The ID is looked up by model name, so the test does not depend on where the row stands in
    // the catalogue.
    QVERIFY(cs.fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUG63B-500'"), model));
    // The calculation works on the row with this ID, so it has to be set before Search is called.
    search.ResultModelID = model.AsInteger(QStringLiteral("ID"));
    // 600/1000 + 300/608 is about 1.09, which would reject the model in a search. The calculation
    // below must still succeed and report its limits.
    search.InputValue = inputFor(16, 0, {{"Stroke_in", 500.0}, {"Lz_in", 600.0},
                                         {"Ly_in", 300.0}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    // Limits beyond the model's do not stop a calculation.
    QVERIFY(search.Search(QStringLiteral("RUG63B-500")));
    QCOMPARE(search.AllowLzMax, 1000.0);
    QCOMPARE(search.AllowLyMax, 608.0);
    QCOMPARE(search.AllowLxMax, 760.0);
    // Acceleration and deceleration share one chart limit, 19000 for size 63 at 50 % duty and 1
    // kg.
    QCOMPARE(search.AllowAccelMax, 19000.0);
    QCOMPARE(search.AllowDecelMax, 19000.0);
    // Base mass and first band are both 8 kg, so the band mass judge leaves the limit at 8.
    QCOMPARE(search.AllowMassMax, 8.0);
    QCOMPARE(search.NoticeRegeneration, std::optional<QString>(QStringLiteral("RUREG-1")));
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a source
// file; without it the meta-object code that lists the test slots would not be built in.
KOVA_REGISTER_TEST(TstJudgeChain16_17);
#include "tst_JudgeChain16_17.moc"
