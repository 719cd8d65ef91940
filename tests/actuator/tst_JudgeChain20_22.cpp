/*
 * Checks the selection rules for actuator types 20 to 22, first judge by judge and then as whole
 * searches. The judge tests build a fixture, add two columns, insert one row and run a judge on
 * it. A search made by searchOver may drop the row and leave a stop message, while one made by
 * computeOn carries on and records the limits. The expected figures come from data slots as row
 * overrides and input overrides on top of a permissive default. Trace lines show which judges ran
 * and with what limits. The last test runs complete searches on the sample catalogue instead of a
 * hand-made row.
 */
#include "ActuatorFixture.h"
#include "JudgeChain20_22.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using actuator::ActuatorSearch;

namespace {

// Series name under which the tests store their curves and which the chart requests are expected
// to carry.
const QString Run = QStringLiteral("RUN");

// Must succeed before addSlideRow, whose row fills both columns. The && skips the second ALTER
// when the first fails, and callers check the result with QVERIFY.
bool addChainColumns(ActuatorFixture &fx)
{
    const QString add = QStringLiteral("ALTER TABLE Actuator ADD COLUMN ");
    return fx.execute(add + QStringLiteral("F_Min REAL"))
           && fx.execute(add + QStringLiteral("w_Table REAL"));
}

// A size-8 row of lead 4 that passes every judge of the chain under permissiveInput() with
// an overhang chart of 500 mm everywhere: 150 N up to 20 % duty, 100 N from 30 %, at least
// 5 N, a 2 kg table.
int addSlideRow(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // TypeID stays 20 even in tests that search for another type, because those hand the row to
    // the judges by its id.
    QVariantMap row{{"TypeID", 20},
                    {"Size_DB", "8"},
                    {"Feed_screw_lead", 4.0},
                    {"F_Max_1", 150.0},
                    {"F_Max_2", 100.0},
                    {"F_Min", 5.0},
                    {"w_Table", 2.0}};
    // An override replaces the default of the same name or adds a new column such as
    // m_Max_vertical. A null QVariant therefore stands for an empty cell.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

// Gives one flat value to pictures 4 to 24, the range the overhang limits are read from. Pictures
// 1 and 2 hold the vertical mass curves and are left alone. The lambda copies y because the curve
// is evaluated after this function has returned.
void setOverhangCharts(ActuatorFixture &fx, double y)
{
    for (int picture = 4; picture <= 24; ++picture)
        fx.setCurve(Run, picture, 1, [y](double) { return y; });
}

void applyInputs(TInputValue &in, const QVariantMap &inputs)
{
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
}

// Short names of the judges a chain ran, from their trace headers.
QStringList judgeSequence(const QStringList &lines)
{
    // Speed and mass headers use the same label for horizontal and vertical, so the text that
    // follows decides between them. The mass names end in 2 for the jig label and 1 otherwise:
    // Lblm_jig followed by m_Max_vertical gives MV2. An unlisted label gives a null string.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        if (label == QLatin1String("LblTemperature"))
            return QStringLiteral("TEMP");
        else if (label == QLatin1String("LblName9"))
            return QStringLiteral("PUSH");
        else if (label == QLatin1String("LblV"))
            return (next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                      : QStringLiteral("SPH"));
        else if (label == QLatin1String("Lblm") || label == QLatin1String("Lblm_jig"))
            return (next.contains(QLatin1String("m_Max_vertical")) ? QStringLiteral("MV")
                                                                      : QStringLiteral("MH"))
                          + (label.endsWith(QLatin1String("jig")) ? "2" : "1");
        else if (label == QLatin1String("Lbla1"))
            return QStringLiteral("ACC");
        else if (label == QLatin1String("Lbla2"))
            return QStringLiteral("DEC");
        else if (label == QLatin1String("Lz,Ly,Lx"))
            return QStringLiteral("OVH");
        else if (label == QLatin1String("Lx_in>=L"))
            return QStringLiteral("LX");
        else if (label == QLatin1String("Lz_Max,Ly_Max,Lx_Max"))
            return QStringLiteral("MOM");
        else
            return {};
    });
}

} // namespace

// Holds no fields: each slot builds its own fixture, so rows, curves and inputs never carry over
// from one test or data row to the next.
class TstJudgeChain20_22 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test fills the table of a test from the slot with the same name plus _data, so a rename
    // has to cover both.
    void pushForceMax_data();
    void pushForceMax();
    void pushForce_data();
    void pushForce();
    void pushForceCompute();
    void massVertical_data();
    void massVertical();
    void overhangKeys_data();
    void overhangKeys();
    void loadFactor_data();
    void loadFactor();
    void judgeOrder_data();
    void judgeOrder();
    void productCatalogue_data();
    void productCatalogue();
};

// The maximum is F_Max_1 up to 20 % duty and F_Max_2 from 30 %, with a straight line between. A
// duty outside 0 to 100 % gives 0, and a missing figure that is needed gives -1.
void TstJudgeChain20_22::pushForceMax_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("max");

    // An empty map keeps the default row of 150 N and 100 N.
    const QVariantMap row;
    QTest::newRow("0 %") << row << 0.0 << 150.0;
    QTest::newRow("20 %") << row << 20.0 << 150.0;
    // Halfway between 20 and 30 %: 150 + (100 - 150) * (25 - 20) / 10 = 125.
    QTest::newRow("25 % is the mean") << row << 25.0 << 125.0;
    QTest::newRow("30 %") << row << 30.0 << 100.0;
    QTest::newRow("100 %") << row << 100.0 << 100.0;
    QTest::newRow("above 100 %: 0") << row << 100.5 << 0.0;
    QTest::newRow("below 0 %: 0") << row << -1.0 << 0.0;
    QTest::newRow("empty F_Max_2 below 20 % is not read")
        << QVariantMap{{"F_Max_2", QVariant()}} << 10.0 << 150.0;
    // Between the two duty points both figures are needed, so one empty cell leaves no maximum.
    // The neighbouring cases show that an empty cell does no harm where its figure is not used.
    QTest::newRow("empty F_Max_2 between: no maximum")
        << QVariantMap{{"F_Max_2", QVariant()}} << 25.0 << -1.0;
    QTest::newRow("empty F_Max_1 above 30 % is not read")
        << QVariantMap{{"F_Max_1", QVariant()}} << 50.0 << 100.0;
}

void TstJudgeChain20_22::pushForceMax()
{
    QFETCH(QVariantMap, row);
    QFETCH(double, duty);
    QFETCH(double, max);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // The function reads the current row of QueryData, so the search is opened on the one inserted
    // row.
    auto search = fx.computeOn(addSlideRow(fx, row));
    TInputValue in = permissiveInput();
    in.Time_Ratio_in = duty;
    QCOMPARE(actuator::GetPushForceMax20_22(search->QueryData, in), max);
}

// The stop column is compared only when the row is dropped; in kept cases it just fills the table.
void TstJudgeChain20_22::pushForce_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("stop");

    using M = QVariantMap;
    const QString m11 = QStringLiteral("MSGJUDGE11");
    const QString m12 = QStringLiteral("MSGJUDGE12");
    // Both ends of the window belong to it: 100 N and 5 N stay, 100.5 N and 4.5 N go.
    QTest::newRow("at the maximum") << 0 << M{} << M{{"F_in", 100.0}} << true << m11;
    QTest::newRow("above the maximum") << 0 << M{} << M{{"F_in", 100.5}} << false << m11;
    QTest::newRow("at the minimum") << 2 << M{} << M{{"F_in", 5.0}} << true << m11;
    QTest::newRow("below the minimum") << 2 << M{} << M{{"F_in", 4.5}} << false << m11;
    // Above 100 % duty the maximum becomes 0 N, so even 10 N is too much.
    QTest::newRow("duty above 100 % fails a positive force")
        << 0 << M{} << M{{"F_in", 10.0}, {"Time_Ratio_in", 101.0}} << false << m11;
    // 80 + 9.8 * 1 + 2 = 91.8 N, 90 + 9.8 + 2 = 101.8 N against 100 N.
    QTest::newRow("vertical up adds jig and table")
        << 3 << M{} << M{{"F_in", 80.0}, {"m_jig_in", 1.0}} << true << m12;
    QTest::newRow("vertical up above the maximum")
        << 3 << M{} << M{{"F_in", 90.0}, {"m_jig_in", 1.0}} << false << m12;
    // The same 90 N and 1 kg jig fail upwards at 101.8 N. Downwards nothing is added and 90 N
    // stays under 100 N.
    QTest::newRow("vertical down uses the force alone")
        << 4 << M{} << M{{"F_in", 90.0}, {"m_jig_in", 1.0}} << true << m11;
    QTest::newRow("vertical down above the maximum")
        << 4 << M{} << M{{"F_in", 101.0}} << false << m11;
    // A missing minimum drops the row although 50 N is well below the maximum; it is not read as a
    // window without a lower end.
    QTest::newRow("empty F_Min") << 0 << M{{"F_Min", QVariant()}} << M{{"F_in", 50.0}} << false
                                 << m11;
}

void TstJudgeChain20_22::pushForce()
{
    QFETCH(int, mounting);
    QFETCH(QVariantMap, row);
    QFETCH(QVariantMap, inputs);
    QFETCH(bool, kept);
    QFETCH(QString, stop);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addSlideRow(fx, row);
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    // The mounting goes both into the input and into the judge's argument, and the two must agree.
    search->InputValue.Ms_in = quint8(mounting);
    // Applied last so that the case's own values win over the permissive ones.
    applyInputs(search->InputValue, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgePushForce20_22(*search, quint8(mounting)), kept);
    if (kept) {
        // A kept row must still be among the candidates; a true result alone would not show that.
        QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    } else {
        QCOMPARE(search->LastMessage.key, stop);
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblName9"));
    }
}

// The compute pass records the window and the required force and traces them with the
// caption of the force label, without "=".
void TstJudgeChain20_22::pushForceCompute()
{
    // Uses computeOn, so the judge reports true and records its figures even when the force lies
    // outside the window.
    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // The caption is set here so that the trace text can be compared literally, down to the
    // missing "=" before 221.6.
    fx.texts.insert(QStringLiteral("LblName9"), QStringLiteral("Force"));
    auto search = fx.computeOn(addSlideRow(fx));
    search->InputValue = permissiveInput();
    search->InputValue.Ms_in = 3;
    search->InputValue.F_in = 200.0;
    search->InputValue.m_jig_in = 2.0;
    // At 25 % duty the maximum is halfway between 150 and 100 N, hence the 125 expected below.
    search->InputValue.Time_Ratio_in = 25.0;

    core::ScopedTraceRecorder trace;
    // Above the maximum, yet a calculation goes on.
    QVERIFY(actuator::JudgePushForce20_22(*search, 3));
    QCOMPARE(search->AllowThrustMax, 125.0);
    QCOMPARE(search->AllowThrustMin, 5.0);
    // 200 + 9.8 * 2 + 2 = 221.6, from the entered force, the 2 kg jig and the table figure of the
    // row.
    QCOMPARE(search->RequiredThrust, 221.6);
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=M1,min=5,max=125,Force221.6"));
}

// Kind 1 judges the transfer mass and kind 2 the jig mass against the same limit. A figure in
// m_Max_vertical is the limit itself, while -1 sends the judge to the curve chosen by size and
// lead.
void TstJudgeChain20_22::massVertical_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("allowed");

    using M = QVariantMap;
    // The curves: size 8 lead 4 gives 3 kg, lead 8 gives 6 kg, size 16 lead 10 gives 7 kg.
    QTest::newRow("column, equal") << 1 << M{{"m_Max_vertical", 2.0}} << 2.0 << true << 2.0;
    // The limit is inclusive: 2 kg passes against 2, and 2.01 kg does not.
    QTest::newRow("column, above") << 2 << M{{"m_Max_vertical", 2.0}} << 2.01 << false << 2.0;
    QTest::newRow("-1 reads curve 1") << 1 << M{{"m_Max_vertical", -1.0}} << 3.0 << true << 3.0;
    QTest::newRow("-1 above curve 1") << 2 << M{{"m_Max_vertical", -1.0}} << 3.5 << false
                                      << 3.0;
    QTest::newRow("-1 with lead 8 reads curve 2")
        << 1 << M{{"m_Max_vertical", -1.0}, {"Feed_screw_lead", 8.0}} << 5.0 << true << 6.0;
    QTest::newRow("size 16, lead 10")
        << 2 << M{{"m_Max_vertical", -1.0}, {"Size_DB", "16"}, {"Feed_screw_lead", 10.0}}
        << 7.0 << true << 7.0;
    // With no curve for the size and lead the limit stays -1, and the row is dropped even at 0 kg.
    QTest::newRow("a lead without chart")
        << 1 << M{{"m_Max_vertical", -1.0}, {"Feed_screw_lead", 6.0}} << 0.0 << false << -1.0;
    QTest::newRow("a size without chart")
        << 2 << M{{"m_Max_vertical", -1.0}, {"Size_DB", "10"}} << 0.0 << false << -1.0;
    // "No limit" means that none was found, not that any mass is allowed: the result is -1 and 0
    // kg fails.
    QTest::newRow("an empty cell is no limit")
        << 1 << M{{"m_Max_vertical", QVariant()}} << 0.0 << false << -1.0;
}

void TstJudgeChain20_22::massVertical()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, row);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(double, allowed);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // The arguments after the series are picture and curve number. Size 8 uses picture 1, with
    // curve 1 for lead 4 and curve 2 for lead 8; size 16 with lead 10 uses picture 2, curve 2.
    fx.setCurve(Run, 1, 1, [](double) { return 3.0; });
    fx.setCurve(Run, 1, 2, [](double) { return 6.0; });
    // Proportional to the speed, so the expected 7 kg comes out only when the curve is asked at
    // 100.
    fx.setCurve(Run, 2, 2, [](double v) { return v / 100.0 * 7.0; });
    const int id = addSlideRow(fx, row);
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    search->InputValue.Ms_in = 3;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMassVertical20_22(*search, quint8(kind), mass), kept);
    // Checks the series and the speed used as X for whatever was requested. When no curve was
    // asked for, the loop has nothing to check.
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Run);
        QCOMPARE(key.X, 100.0);
    }
    if (kept) {
        QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    } else {
        // The kind decides both the message and its title, so a mix-up of transfer and jig mass
        // shows here.
        QCOMPARE(search->LastMessage.key,
                 kind == 1 ? QStringLiteral("MSGJUDGE5")
                           : QStringLiteral("MSG_Actuator_Zhijuzhiliang"));
        QCOMPARE(search->LastMessage.titleLabel,
                 kind == 1 ? QStringLiteral("Lblm") : QStringLiteral("Lblm_jig"));
    }
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=M1,m_Max_vertical=%1")
                                       .arg(allowed == -1.0 ? QStringLiteral("-1")
                                                            : QString::number(allowed)));
    // Either kind records the limit in both fields, whether the row was kept or dropped.
    QCOMPARE(search->AllowMassMax, allowed);
    QCOMPARE(search->AllowJigMassMax, allowed);
    QCOMPARE(search->AllowMassMin, 0.0);
}

// Each size has a block of seven pictures: 4 to 10 for size 8, 11 to 17 for 16 and 18 to 24 for
// 25. In a block the wall's Lz shares the horizontal Ly picture (8, 15, 22), and vertical
// mountings read two pictures because Lx plays no part.
void TstJudgeChain20_22::overhangKeys_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("pictures"); // Lz, Ly, Lx in the order they are read

    using P = QList<int>;
    QTest::newRow("horizontal 8") << 0 << 0 << "8" << P{4, 8, 5};
    QTest::newRow("wall 8") << 0 << 2 << "8" << P{8, 6, 7};
    QTest::newRow("vertical 8") << 1 << 3 << "8" << P{9, 10};
    QTest::newRow("horizontal 16") << 1 << 0 << "16" << P{11, 15, 12};
    QTest::newRow("wall 16: Lz on the horizontal Ly chart") << 0 << 2 << "16" << P{15, 13, 14};
    QTest::newRow("vertical 16") << 0 << 4 << "16" << P{16, 17};
    QTest::newRow("horizontal 25") << 0 << 0 << "25" << P{18, 22, 19};
    QTest::newRow("wall 25") << 1 << 2 << "25" << P{22, 20, 21};
    QTest::newRow("vertical 25") << 0 << 3 << "25" << P{23, 24};
    // No picture is read for this size, so the recorded Lz, Ly and Lx limits are all -1.
    QTest::newRow("size 10: no chart") << 0 << 0 << "10" << P{};
}

// The limit routines key the charts by size and mounting over the transfer mass when
// positioning, else over the jig mass; compute mode records them uncapped.
void TstJudgeChain20_22::overhangKeys()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QString, size);
    QFETCH(QList<int>, pictures);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addSlideRow(fx, {{"Size_DB", size}});
    // Each picture returns its own number times 1000, so a recorded limit names its source: 8000
    // can only come from picture 8.
    for (int picture = 1; picture <= 24; ++picture)
        fx.setCurve(Run, picture, 1, [picture](double) { return 1000.0 * picture; });
    auto search = fx.computeOn(id);
    // A reference, so the assignments below go straight into the search.
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Use_in = quint8(use);
    in.Ms_in = quint8(mounting);
    // The two masses differ so that the X of a request shows which one was used.
    in.m_in = 2.5;
    in.m_jig_in = 0.5;

    core::ScopedTraceRecorder trace;
    // Compute mode returns true even for the size without charts, where a search would drop the
    // row.
    QVERIFY(actuator::JudgeMoment20_22(*search));
    QList<int> read;
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Run);
        QCOMPARE(key.PageNumber, 1);
        QCOMPARE(int(key.CurveNumber), 1);
        QCOMPARE(key.X, use == 0 ? 2.5 : 0.5);
        read << key.PictureNumber;
    }
    // Compares the order as well as the set, which ties each picture to Lz, Ly or Lx.
    QCOMPARE(read, pictures);
    const auto limit = [&](int i) { return i < pictures.size() ? 1000.0 * pictures.at(i) : -1.0; };
    QCOMPARE(search->AllowLzMax, limit(0));
    QCOMPARE(search->AllowLyMax, limit(1));
    // Vertical mountings record 0 for Lx, unlike the -1 of a chart that was not found.
    QCOMPARE(search->AllowLxMax, mounting >= 3 ? 0.0 : limit(2));
}

// The load factor adds each overhang divided by its chart limit, and a row stays while the sum is
// at most 1. Sizes count, not signs, except that a negative Lx counts as 0 when horizontal;
// vertical mountings leave Lx out.
void TstJudgeChain20_22::loadFactor_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QList<double>>("overhangs"); // Lz, Ly, Lx in mm
    QTest::addColumn<double>("limit");            // every chart's value; -1: no chart
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("lxAfter"); // the entered Lx afterwards: judges work on a copy

    using D = QList<double>;
    // (100 + 100 + 100) / 300 is exactly 1 and passes; 1 mm more in the next case gives 301 / 300
    // and fails.
    QTest::newRow("horizontal exactly 1") << 0 << D{100, 100, 100} << 300.0 << true << 100.0;
    QTest::newRow("horizontal above 1") << 0 << D{100, 100, 101} << 300.0 << false << 101.0;
    QTest::newRow("horizontal: a negative Lx counts as 0")
        << 0 << D{200, 100, -100} << 300.0 << true << -100.0;
    // 200 / 300 + 150 / 300 is already above 1. Were -100 subtracted, the sum would be 250 / 300
    // and the row would wrongly stay.
    QTest::newRow("horizontal: a negative Lx does not offset")
        << 0 << D{200, 150, -100} << 300.0 << false << -100.0;
    // Issue 10: an overhang on the other side does not offset another one; the result page's
    // table rates the sizes, and the search now agrees with it.
    QTest::newRow("wall: a negative Lx counts by its size and stays")
        << 2 << D{200, 150, -100} << 300.0 << false << -100.0;
    QTest::newRow("wall: a negative Lx at exactly 1") << 2 << D{100, 100, -100} << 300.0 << true
                                                     << -100.0;
    // 10 / 10 + 10 / 10 = 2, although the signed sum would be 0.
    QTest::newRow("vertical: -10 and 10 do not cancel") << 3 << D{-10, 10, 0} << 10.0 << false
                                                        << 0.0;
    QTest::newRow("vertical: -5 and 5 at exactly 1") << 3 << D{-5, 5, 0} << 10.0 << true << 0.0;
    // 100 / 200 + 100 / 200 = 1; an Lx of 900 mm would break the limit at once if it counted.
    QTest::newRow("vertical leaves Lx out") << 4 << D{100, 100, 900} << 200.0 << true << 900.0;
    QTest::newRow("vertical above 1") << 4 << D{150, 51, 0} << 200.0 << false << 0.0;
    // A limit of -1 or 0 drops the row even when all overhangs are 0, so a missing chart is never
    // taken as free of load.
    QTest::newRow("no chart fails even without overhang")
        << 0 << D{0, 0, 0} << -1.0 << false << 0.0;
    QTest::newRow("a zero chart fails") << 2 << D{0, 0, 0} << 0.0 << false << 0.0;
    // 4900 / 5000 = 0.98 passes, which it would not if the limit were cut to a smaller figure.
    QTest::newRow("no cap on a large chart") << 0 << D{4900, 0, 0} << 5000.0 << true << 0.0;
}

void TstJudgeChain20_22::loadFactor()
{
    QFETCH(int, mounting);
    QFETCH(QList<double>, overhangs);
    QFETCH(double, limit);
    QFETCH(bool, kept);
    QFETCH(double, lxAfter);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addSlideRow(fx);
    // For -1 no curve is stored at all, so the judge meets a chart that is not there rather than
    // one with the value -1.
    if (limit != -1.0)
        setOverhangCharts(fx, limit);
    auto search = fx.searchOver({id});
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Ms_in = quint8(mounting);
    in.Lz_in = overhangs.at(0);
    in.Ly_in = overhangs.at(1);
    in.Lx_in = overhangs.at(2);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMoment20_22(*search), kept);
    if (kept) {
        QCOMPARE(idsOf(search->QueryData), QList<int>{id});
        // A pass must also leave no message behind.
        QVERIFY(search->LastMessage.key.isEmpty());
    } else {
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE17"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    }
    // in refers to the search's own input, so this shows whether the judge altered the entered Lx
    // while counting it as 0.
    QCOMPARE(in.Lx_in, lxAfter);
}

// The order is temperature, push force when pushing, acceleration, deceleration, speed, mass,
// overhang, the Lx check for horizontal mounting only, and last the load factor. Vertical
// mountings take the vertical speed and mass judges, and pushing takes the jig mass.
void TstJudgeChain20_22::judgeOrder_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<bool>("passed");

    using L = QStringList;
    using M = QVariantMap;
    QTest::newRow("positioning horizontal")
        << 0 << 0 << M{} << L{"TEMP", "ACC", "DEC", "SPH", "MH1", "OVH", "LX", "MOM"} << true;
    QTest::newRow("positioning wall")
        << 0 << 2 << M{} << L{"TEMP", "ACC", "DEC", "SPH", "MH1", "OVH", "MOM"} << true;
    QTest::newRow("positioning vertical up")
        << 0 << 3 << M{} << L{"TEMP", "ACC", "DEC", "SPV", "MV1", "OVH", "MOM"} << true;
    QTest::newRow("pushing horizontal")
        << 1 << 0 << M{}
        << L{"TEMP", "PUSH", "ACC", "DEC", "SPH", "MH2", "OVH", "LX", "MOM"} << true;
    QTest::newRow("pushing wall")
        << 1 << 2 << M{} << L{"TEMP", "PUSH", "ACC", "DEC", "SPH", "MH2", "OVH", "MOM"} << true;
    QTest::newRow("pushing vertical down")
        << 1 << 4 << M{} << L{"TEMP", "PUSH", "ACC", "DEC", "SPV", "MV2", "OVH", "MOM"} << true;
    // A use or mounting the chain does not handle passes with an empty trace, leaving the
    // candidates unjudged.
    QTest::newRow("transfer runs none") << 2 << 0 << M{} << L{} << true;
    QTest::newRow("another mounting runs none") << 0 << 1 << M{} << L{} << true;
    // 1000 N is far above the window. The judge that stops has already written its header, so PUSH
    // is still listed.
    QTest::newRow("a stop ends the chain")
        << 1 << 0 << M{{"F_in", 1000.0}} << L{"TEMP", "PUSH"} << false;
    // 600 mm on a 500 mm chart gives 1.2, so the stop comes only at the load factor.
    QTest::newRow("the last judge stops it")
        << 0 << 2 << M{{"Lz_in", 600.0}} << L{"TEMP", "ACC", "DEC", "SPH", "MH1", "OVH", "MOM"}
        << false;
}

// Use and mounting pick the judges; a judge that stops ends the trace.
void TstJudgeChain20_22::judgeOrder()
{
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, judges);
    QFETCH(bool, passed);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    const int id = addSlideRow(fx);
    // Without charts the load factor judge would drop the row and no case could run to the end.
    setOverhangCharts(fx, 500.0);
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 21;
    search->InputValue.Use_in = quint8(use);
    search->InputValue.Ms_in = quint8(mounting);
    applyInputs(search->InputValue, inputs);
    // A leftover notice that the chain must clear, even when it runs no judge or stops early.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption"); // from an earlier search

    ScopedMessageRecorder messages;
    // Has to be alive before the chain runs, because the sequence is read from its lines
    // afterwards.
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeChain20_22(*search), passed);
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(search->NoticeItem, QString());
}

// Whole searches on the sample catalogue through its own Exp rows, candidates worked out by
// hand from data/catalogue/41_actuator_other_types.sql. Stroke 50 leaves one row per family:
// size 8 lead 4 (5..40 degC, 1..400 mm/s, 4 kg, vertical 250 mm/s and 1.5 kg, 150/100 N
// pushing from 20 N, table 2 kg, L 10) and size 16 lead 10 (0..40 degC, 2..800 mm/s, 8 kg,
// vertical 500 mm/s and the curve 5 - 0.01 V kg, 300/200 N from 40 N, table 4 kg, L 20).
// At 1 kg the overhang charts give size 8: horizontal 90/72/81, wall 72/63/54, vertical
// 45/36; size 16: horizontal 190/152/171, wall 152/133/114, vertical 95/76.
void TstJudgeChain20_22::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed

    using L = QStringList;
    using M = QVariantMap;
    // One name per family and size: RUN for type 20, RUNP for 21 and RUNR for 22.
    const QString s8 = QStringLiteral("RUN8L4-50");
    const QString s16 = QStringLiteral("RUN16L10-50");
    const QString p8 = QStringLiteral("RUNP8L4-50");
    const QString p16 = QStringLiteral("RUNP16L10-50");
    const QString r8 = QStringLiteral("RUNR8L4-50");
    const QString r16 = QStringLiteral("RUNR16L10-50");
    // Horizontal cases start from an Lx of 20 mm, which just reaches L of size 16; the permissive
    // input alone fails the Lx check for both sizes.
    const M lx{{"Lx_in", 20.0}};
    // Takes the base map by value, so lx and f50 stay unchanged between cases. On equal names the
    // second map wins.
    const auto with = [](M m, const M &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };

    // Positioning, horizontal: Lx must reach L (10 and 20 mm).
    QTest::newRow("20 P H: baseline") << 20 << 0 << 0 << lx << L{s8, s16} << "";
    // 2 degC is below the 5 degC of size 8 but within the 0 to 40 degC of size 16.
    QTest::newRow("20 P H: cold") << 20 << 0 << 0 << with(lx, {{"Temperature_in", 2.0}})
                                  << L{s16} << "";
    QTest::newRow("20 P H: speed") << 20 << 0 << 0 << with(lx, {{"V_in", 500.0}}) << L{s16}
                                   << "";
    QTest::newRow("20 P H: mass") << 20 << 0 << 0 << with(lx, {{"m_in", 5.0}}) << L{s16} << "";
    QTest::newRow("20 P H: Lx below L of size 16") << 20 << 0 << 0 << M{{"Lx_in", 15.0}}
                                                  << L{s8} << "";
    QTest::newRow("20 P H: Lx below every L") << 20 << 0 << 0 << M{} << L{} << "MSGJUDGE14";
    // 50/90 + 30/72 + 20/81 > 1; 50/190 + 30/152 + 20/171 < 1.
    QTest::newRow("21 P H: load factor")
        << 21 << 0 << 0 << with(lx, {{"Lz_in", 50.0}, {"Ly_in", 30.0}}) << L{p16} << "";
    // Size 16 fails as well: 180 / 190 + 20 / 171 is about 1.06.
    QTest::newRow("21 P H: load factor above 1 everywhere")
        << 21 << 0 << 0 << with(lx, {{"Lz_in", 180.0}}) << L{} << "MSGJUDGE17";
    // Wall: 60/72 + 10/54 > 1 on the wall charts (the horizontal Lz of 90 would keep it).
    QTest::newRow("22 P W: baseline") << 22 << 0 << 2 << M{} << L{r8, r16} << "";
    // Size 16 stays with 60 / 152 + 10 / 114, about 0.48.
    QTest::newRow("22 P W: load factor")
        << 22 << 0 << 2 << M{{"Lz_in", 60.0}, {"Lx_in", 10.0}} << L{r16} << "";
    // Issue 10: on the wall a negative Lx counts by its size, as the result page rates it.
    QTest::newRow("22 P W: a negative Lx counts by its size")
        << 22 << 0 << 2 << M{{"Lz_in", 60.0}, {"Lx_in", -10.0}} << L{r16} << "";
    // Vertical: size 16 allows 4 kg at 100 mm/s and 3.5 kg at 150 mm/s.
    QTest::newRow("20 P V: baseline") << 20 << 0 << 3 << M{} << L{s8, s16} << "";
    QTest::newRow("20 P V: mass") << 20 << 0 << 3 << M{{"m_in", 2.0}} << L{s16} << "";
    // 5 - 0.01 * 100 = 4 kg, so the mass sits exactly on the limit and passes.
    QTest::newRow("20 P V: mass at the curve") << 20 << 0 << 4 << M{{"m_in", 4.0}} << L{s16}
                                               << "";
    // At 150 mm/s the curve falls to 5 - 1.5 = 3.5 kg, so 4 kg is too much for size 16 too.
    QTest::newRow("20 P V: mass above the curve")
        << 20 << 0 << 4 << M{{"m_in", 4.0}, {"V_in", 150.0}} << L{} << "MSGJUDGE5";
    QTest::newRow("20 P V: speed") << 20 << 0 << 3 << M{{"V_in", 300.0}} << L{s16} << "";
    // By size this is 10 / 45 + 10 / 36 = 0.5 for size 8, so both rows stay without any
    // offsetting.
    QTest::newRow("21 P V: -10 and 10 pass")
        << 21 << 0 << 3 << M{{"Lz_in", -10.0}, {"Ly_in", 10.0}} << L{p8, p16} << "";
    // Size 8 reaches 40 / 45 + 10 / 36, about 1.17; size 16 stays near 0.55.
    QTest::newRow("21 P V: load factor")
        << 21 << 0 << 3 << M{{"Lz_in", 40.0}, {"Ly_in", 10.0}} << L{p16} << "";
    // Pushing, 50 N at 50 % duty: windows 20..100 and 40..200 N.
    const M f50 = with(lx, {{"F_in", 50.0}});
    QTest::newRow("20 F H: baseline") << 20 << 1 << 0 << f50 << L{s8, s16} << "";
    QTest::newRow("20 F H: force above size 8")
        << 20 << 1 << 0 << with(lx, {{"F_in", 150.0}}) << L{s16} << "";
    QTest::newRow("20 F H: 150 N at 20 % duty")
        << 20 << 1 << 0 << with(lx, {{"F_in", 150.0}, {"Time_Ratio_in", 20.0}}) << L{s8, s16}
        << "";
    // At 25 % duty the maxima are 125 N for size 8 and 250 N for size 16, so 126 N just rules out
    // size 8.
    QTest::newRow("20 F H: 126 N at 25 % duty")
        << 20 << 1 << 0 << with(lx, {{"F_in", 126.0}, {"Time_Ratio_in", 25.0}}) << L{s16}
        << "";
    // 30 N lies in the 20 to 100 N window of size 8 but under the 40 N minimum of size 16.
    QTest::newRow("20 F H: below the minimum of size 16")
        << 20 << 1 << 0 << with(lx, {{"F_in", 30.0}}) << L{s8} << "";
    QTest::newRow("20 F H: duty above 100 %")
        << 20 << 1 << 0 << with(f50, {{"Time_Ratio_in", 101.0}}) << L{} << "MSGJUDGE11";
    QTest::newRow("20 F H: jig mass")
        << 20 << 1 << 0 << with(f50, {{"m_jig_in", 5.0}}) << L{s16} << "";
    QTest::newRow("21 F W: baseline") << 21 << 1 << 2 << M{{"F_in", 50.0}} << L{p8, p16} << "";
    // Up: 90 + 9.8 + 2 = 101.8 N over size 8's 100 N; down: 90 N.
    QTest::newRow("22 F V up: jig and table") << 22 << 1 << 3 << M{{"F_in", 90.0}} << L{r16}
                                              << "";
    QTest::newRow("22 F V down: the force alone")
        << 22 << 1 << 4 << M{{"F_in", 90.0}} << L{r8, r16} << "";
    // The jig and table only add to 250 N, which already exceeds the 200 N of size 16. The message
    // differs from the downward case with the same force.
    QTest::newRow("22 F V up: too much") << 22 << 1 << 3 << M{{"F_in", 250.0}} << L{}
                                         << "MSGJUDGE12";
    QTest::newRow("22 F V down: too much") << 22 << 1 << 4 << M{{"F_in", 250.0}} << L{}
                                           << "MSGJUDGE11";
    // 2 kg is over the 1.5 kg of size 8 but within the 4 kg of size 16 at 100 mm/s.
    QTest::newRow("22 F V down: jig mass")
        << 22 << 1 << 4 << M{{"F_in", 50.0}, {"m_jig_in", 2.0}} << L{r16} << "";
    QTest::newRow("22 F V down: jig mass above every limit")
        << 22 << 1 << 4 << M{{"F_in", 50.0}, {"m_jig_in", 4.5}} << L{}
        << "MSG_Actuator_Zhijuzhiliang";
}

void TstJudgeChain20_22::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    // A reference into cs, which must live until the last check.
    ActuatorSearch &search = *cs.search;
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Use_in = quint8(use);
    in.Ms_in = quint8(mounting);
    applyInputs(in, inputs);
    search.InputValue = in;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // Checked before the result so that a wrong stop is reported by its key. A search that passes
    // must leave the key empty.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    // Models are compared only after a pass; the empty list in stopped cases is not checked. The
    // comparison depends on order, so size 8 has to come before size 16.
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp;
// without it the meta-object code would be missing at link time.
KOVA_REGISTER_TEST(TstJudgeChain20_22);
#include "tst_JudgeChain20_22.moc"
