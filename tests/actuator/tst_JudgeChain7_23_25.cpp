/*
 * Checks the judging of actuator types 7, 23 and 25 at two levels. The first tests build one
 * catalogue row with constant charts and call the moment judge or the whole chain directly; the
 * last two run complete searches on the sample catalogue. Case tables supply mounting, inputs and
 * expected outcome, and a fresh fixture per case keeps rows and charts from leaking between cases.
 * Results are read back from the search object, the recorded trace lines and the list of curve
 * requests, so inputs must be set and recorders created before the judge runs.
 */
#include "ActuatorFixture.h"
#include "JudgeChain7_23_25.h"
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

const QString Rut = QStringLiteral("RUT-OB");

// "RUT-OB" pictures of size 25 for Lz, Ly, Lx by mounting (vertical has no Lx chart).
QList<int> size25Pictures(int mounting)
{
    // The order inside the list matters: position 0 is the Lz chart, 1 is Ly and 2 is Lx, and
    // setOverhangCharts pairs its limits by the same positions. Horizontal and wall share picture
    // 3, but it is the Ly chart in one and the Lz chart in the other.
    if (mounting == 0)
        return {1, 3, 4};
    if (mounting == 2)
        return {3, 2, 5};
    return {4, 5};
}

// Gives the overhang charts of a size-25 row in the mounting constant values at curve 1;
// a value of -1 leaves that chart out.
void setOverhangCharts(ActuatorFixture &fx, int mounting, const QList<double> &limits)
{
    // The loop runs over the pictures, not the limits, so a third limit is ignored for a vertical
    // mounting, which has two pictures. With {400, 300, 200} and mounting 3, picture 4 gets 400,
    // picture 5 gets 300 and the 200 is dropped.
    const QList<int> pictures = size25Pictures(mounting);
    for (int i = 0; i < pictures.size(); ++i) {
        // A list shorter than the pictures reads as -1 here, so an empty list sets no chart
        // instead of failing on an index.
        const double y = limits.value(i, -1.0);
        if (y != -1.0)
            fx.setCurve(Rut, pictures.at(i), 1, [y](double) { return y; });
    }
}

void applyInputs(TInputValue &in, const QVariantMap &inputs)
{
    // The voltage is the one text input; the remaining keys go through setInputField as doubles,
    // so a case must give them values that convert to a number. Fields the map does not name keep
    // what they had.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (it.key() == QLatin1String("Voltage_in"))
            in.Voltage_in = it.value().toString();
        else
            setInputField(in, it.key(), it.value().toDouble());
    }
}

// Short names of the judges a chain ran, from their trace headers.
QStringList judgeSequence(const QStringList &lines)
{
    // Speed and mass judges use the same label for both directions, so the line after the header
    // decides: a column name with "V_Max_vertical" gives SPV, anything else SPH, and likewise MV
    // or MH. The two overhang labels are compared whole, which keeps the column judge (OVH) apart
    // from the load factor judge (MOM). An unknown label gives an empty name.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        if (label == QLatin1String("LblTemperature"))
            return QStringLiteral("TEMP");
        else if (label == QLatin1String("LblV"))
            return (next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                      : QStringLiteral("SPH"));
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

// The conditions of a case on the sample catalogue: 20 degC, 100 mm/s, 1000 mm/s2 both
// ways, 1 kg, 50 % duty, no overhang, stroke 50, AC100V; then the case's own values.
TInputValue catalogueInput(int type, int mounting, const QVariantMap &inputs)
{
    // The order of the steps is part of the contract: permissive values first, then type, mounting
    // and voltage, and the case's map last, so that a case can override what was set before it.
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Ms_in = quint8(mounting);
    in.Voltage_in = QStringLiteral("AC100V");
    applyInputs(in, inputs);
    return in;
}

} // namespace

// Qt Test pairs a test slot with the slot of the same name plus "_data" and runs the test once per
// row, so the two must be renamed together. Because Q_OBJECT stands in a .cpp file, the generated
// .moc file has to be included after the class, at the end.
class TstJudgeChain7_23_25 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void overhangKeys_data();
    void overhangKeys();
    void loadFactor_data();
    void loadFactor();
    void momentTrace_data();
    void momentTrace();
    void judgeOrder_data();
    void judgeOrder();
    void productCatalogue_data();
    void productCatalogue();
    void calculationOnTheCatalogue();
};

void TstJudgeChain7_23_25::overhangKeys_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<QList<int>>("pictures"); // Lz, Ly, Lx in the order they are read
    QTest::addColumn<int>("curve");           // 0: no chart is read

    using P = QList<int>;
    // The larger value is the deceleration: 6000 gives curve 4, whereas 5000 in a later row still
    // gives curve 3, so a judge that looked at a1 alone would miss the expected curve.
    QTest::newRow("horizontal 25, larger deceleration")
        << 0 << "25" << 4000.0 << 6000.0 << P{1, 3, 4} << 4;
    // Picture numbers move up by five per size. The wall set 3, 2, 5 of size 25 becomes 8, 7, 10
    // for size 32 and 13, 12, 15 for size 40.
    QTest::newRow("wall 32") << 2 << "32" << 1000.0 << 500.0 << P{8, 7, 10} << 1;
    QTest::newRow("vertical up 40") << 3 << "40" << 2500.0 << 2500.0 << P{14, 15} << 2;
    QTest::newRow("vertical down 25") << 4 << "25" << 5000.0 << 100.0 << P{4, 5} << 3;
    QTest::newRow("just above 10000") << 2 << "40" << 10000.5 << 0.0 << P{13, 12, 15} << 5;
    // Together with the next row this pins the upper end as inclusive: 20000 still reads curve 5,
    // while 20001 reads no chart.
    QTest::newRow("20000 is the last band") << 0 << "40" << 20000.0 << 0.0 << P{11, 13, 14} << 5;
    QTest::newRow("20001: no chart") << 0 << "25" << 20001.0 << 0.0 << P{} << 0;
    // Zero in both directions falls below the first band, so no curve is requested and the limits
    // come back as -1.
    QTest::newRow("no acceleration: no chart") << 0 << "25" << 0.0 << 0.0 << P{} << 0;
    QTest::newRow("size 16: no chart") << 3 << "16" << 1000.0 << 1000.0 << P{} << 0;
}

// The limit routines key the charts by size, mounting and the larger acceleration, and
// write that acceleration into aMax_in.
void TstJudgeChain7_23_25::overhangKeys()
{
    QFETCH(int, mounting);
    QFETCH(QString, size);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(QList<int>, pictures);
    QFETCH(int, curve);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 7}, {"Size_DB", size}});
    // The value encodes its own source: picture 13 on curve 5 gives 1305. As the curve number
    // stays below 100, no two charts share a value, and a limit taken from the wrong chart shows
    // up in the comparison.
    for (int picture = 1; picture <= 15; ++picture) {
        for (int c = 1; c <= 5; ++c)
            fx.setCurve(Rut, picture, c, [picture, c](double) { return 100.0 * picture + c; });
    }
    auto search = fx.computeOn(id);
    // A reference, not a copy: the judge writes aMax_in into the search's own input, and the check
    // below must see that change.
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Ms_in = quint8(mounting);
    in.a1_in = a1;
    in.a2_in = a2;
    in.m_in = 2.5;

    core::ScopedTraceRecorder trace;
    // In compute mode the judge returns true even for the rows without a chart. loadFactor shows
    // the opposite for a filtering search, where a missing chart stops it.
    QVERIFY(actuator::JudgeMoment7_23_25(*search));
    QCOMPARE(in.aMax_in, std::max(a1, a2));
    QList<int> read;
    // The loop body does not run when nothing was requested; the comparison of the whole list
    // after it catches that case, and also a wrong number or order of reads. The chart is entered
    // with the mass, 2.5, as X.
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        QCOMPARE(key.SeriesName, Rut);
        QCOMPARE(key.PageNumber, 1);
        QCOMPARE(int(key.CurveNumber), curve);
        QCOMPARE(key.X, 2.5);
        read << key.PictureNumber;
    }
    QCOMPARE(read, pictures);
    // Rebuilds the expected value from the chart formula, with -1 for a position that has no
    // picture.
    const auto limit = [&](int i) {
        return i < pictures.size() ? 100.0 * pictures.at(i) + curve : -1.0;
    };
    QCOMPARE(search->AllowLzMax, limit(0));
    QCOMPARE(search->AllowLyMax, limit(1));
    // For a vertical mounting the Lx limit is 0, not the -1 of a missing chart, because that
    // direction is not judged. This holds for the vertical size 16 row too, where Lz and Ly are
    // -1.
    QCOMPARE(search->AllowLxMax, mounting >= 3 ? 0.0 : limit(2));
}

void TstJudgeChain7_23_25::loadFactor_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QList<double>>("overhangs"); // Lz, Ly, Lx in mm
    QTest::addColumn<QList<double>>("limits");    // chart values Lz, Ly, Lx; -1: no chart
    QTest::addColumn<bool>("kept");

    using D = QList<double>;
    // The load factor is the sum of overhang over limit: 100/400 + 50/200 + 50/200 = 0.75. The
    // next two rows place the border: three times 100/300 is 1 and is kept, 301/300 is not.
    QTest::newRow("horizontal below 1") << 0 << D{100, 50, 50} << D{400, 200, 200} << true;
    QTest::newRow("horizontal exactly 1") << 0 << D{100, 100, 100} << D{300, 300, 300} << true;
    QTest::newRow("horizontal above 1") << 0 << D{100, 100, 101} << D{300, 300, 300} << false;
    // The sizes give 200/400 + 101/200 = 1.005 and stop the row; with the signs left in, the sum
    // would be negative and pass.
    QTest::newRow("negative overhangs count by size")
        << 0 << D{-200, 0, -101} << D{400, 400, 200} << false;
    // Lx alone decides here, as 201/200 is just above 1. The next row gives 0.2 + 0.2 + 0.5 = 0.9.
    QTest::newRow("wall counts Lx") << 2 << D{0, 0, 201} << D{500, 500, 200} << false;
    QTest::newRow("wall below 1") << 2 << D{100, 100, 100} << D{500, 500, 200} << true;
    // Lz and Ly give 0.5 + 0.5, exactly 1, so the smallest share from the Lx of 5000 would turn
    // the result.
    QTest::newRow("vertical leaves Lx out") << 3 << D{100, 100, 5000} << D{200, 200} << true;
    QTest::newRow("vertical above 1") << 4 << D{150, 100, 0} << D{200, 200} << false;
    // The sum would be 0 here, so the missing chart itself has to stop the row. The zero limit in
    // the next case must do the same, although its overhang is 0 as well.
    QTest::newRow("a missing chart fails even without overhang")
        << 0 << D{0, 0, 0} << D{400, -1, 400} << false;
    QTest::newRow("a zero limit fails") << 0 << D{0, 0, 0} << D{400, 400, 0} << false;
    // 4900/5000 is 0.98; a limit capped below 4900 would bring the factor above 1.
    QTest::newRow("5000 is used as 5000, no cap")
        << 0 << D{4900, 0, 0} << D{5000, 400, 400} << true;
    QTest::newRow("another mounting judges nothing") << 1 << D{900, 900, 900} << D{} << true;
}

void TstJudgeChain7_23_25::loadFactor()
{
    QFETCH(int, mounting);
    QFETCH(QList<double>, overhangs);
    QFETCH(QList<double>, limits);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 7}, {"Size_DB", "25"}});
    // The charts are filled at curve 1 only, so the accelerations of permissiveInput must stay in
    // the first band; a higher one would find no chart and fail the rows meant to pass.
    setOverhangCharts(fx, mounting, limits);
    auto search = fx.searchOver({id});
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Ms_in = quint8(mounting);
    in.Lz_in = overhangs.at(0);
    in.Ly_in = overhangs.at(1);
    in.Lx_in = overhangs.at(2);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMoment7_23_25(*search), kept);
    if (kept) {
        QCOMPARE(idsOf(search->QueryData), QList<int>{id});
        QVERIFY(search->LastMessage.key.isEmpty());
    } else {
        // A stop must leave both the message key and the label of the overhang inputs, which name
        // the reason for the user.
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE15"));
        QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblLxyz"));
    }
    // The overhangs the engineer entered stay as they were.
    QCOMPARE(in.Lx_in, overhangs.at(2));
}

void TstJudgeChain7_23_25::momentTrace_data()
{
    QTest::addColumn<int>("mounting");
    QTest::addColumn<bool>("compute");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<double>>("allowed"); // AllowLzMax, AllowLyMax, AllowLxMax

    using D = QList<double>;
    // A filtering search prints Lx_Max for horizontal and wall but leaves it out for vertical,
    // while a calculation prints it as 0. Without a chart the filter prints -1 and the calculation
    // a dash, yet the Allow fields hold -1 in both.
    QTest::newRow("filter, horizontal") << 0 << false << "25"
                                        << "ID=1,Model_No=M1,Lz_Max=400,Ly_Max=300,Lx_Max=200"
                                        << D{400, 300, 200};
    QTest::newRow("filter, vertical") << 3 << false << "25"
                                      << "ID=1,Model_No=M1,Lz_Max=400,Ly_Max=300"
                                      << D{400, 300, 0};
    QTest::newRow("filter, no chart") << 2 << false << "16"
                                      << "ID=1,Model_No=M1,Lz_Max=-1,Ly_Max=-1,Lx_Max=-1"
                                      << D{-1, -1, -1};
    QTest::newRow("compute, vertical")
        << 4 << true << "25" << "ID=1,Model_No=M1,Lz_Max=400,Ly_Max=300,Lx_Max=0"
        << D{400, 300, 0};
    QTest::newRow("compute, no chart")
        << 0 << true << "32" << "ID=1,Model_No=M1,Lz_Max= -,Ly_Max= -,Lx_Max= -"
        << D{-1, -1, -1};
}

void TstJudgeChain7_23_25::momentTrace()
{
    QFETCH(int, mounting);
    QFETCH(bool, compute);
    QFETCH(QString, size);
    QFETCH(QString, line);
    QFETCH(QList<double>, allowed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", 23}, {"Size_DB", size}});
    // These are size 25 pictures, so the rows with size 16 or 32 find no chart although the limits
    // are passed for them too.
    setOverhangCharts(fx, mounting, {400, 300, 200});
    auto search = compute ? fx.computeOn(id) : fx.searchOver({id});
    search->InputValue = permissiveInput();
    search->InputValue.Ms_in = quint8(mounting);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    // The result is left unchecked on purpose: the filter row without a chart is a stop, and this
    // test is about the trace and the limits, which are written in that case as well.
    actuator::JudgeMoment7_23_25(*search);
    // value() returns an empty string when the line is missing, so an absent trace fails the
    // comparison instead of an index check.
    QCOMPARE(trace.lines.value(0),
             QStringLiteral("----------------------------------Lz_Max,Ly_Max,Lx_Max"
                            "---------------------------------------"));
    QCOMPARE(trace.lines.value(1), line);
    QCOMPARE(search->AllowLzMax, allowed.at(0));
    QCOMPARE(search->AllowLyMax, allowed.at(1));
    QCOMPARE(search->AllowLxMax, allowed.at(2));
}

void TstJudgeChain7_23_25::judgeOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<bool>("passed");

    const QStringList horizontal{"TEMP", "SPH", "MH", "ACC", "DEC", "OVH", "MOM"};
    const QStringList vertical{"TEMP", "SPV", "MV", "ACC", "DEC", "OVH", "MOM"};
    QTest::newRow("7 horizontal") << 7 << 0 << QVariantMap{} << horizontal << true;
    QTest::newRow("23 wall") << 23 << 2 << QVariantMap{} << horizontal << true;
    QTest::newRow("25 vertical up") << 25 << 3 << QVariantMap{} << vertical << true;
    QTest::newRow("7 vertical down") << 7 << 4 << QVariantMap{} << vertical << true;
    QTest::newRow("another mounting runs none") << 7 << 1 << QVariantMap{} << QStringList{}
                                                << true;
    // The mass of 200 stops the mass judge, which leaves no header, so the recorded list ends with
    // the speed judge before it.
    QTest::newRow("a stop ends the chain")
        << 25 << 0 << QVariantMap{{"m_in", 200.0}} << QStringList{"TEMP", "SPH"} << false;
    // Lz 600 passes the column judge and then gives 600/500 = 1.2 on the chart. Unlike the column
    // judges, the moment judge has already traced its header, so the full list is expected.
    QTest::newRow("the last judge stops it")
        << 7 << 2 << QVariantMap{{"Lz_in", 600.0}} << horizontal << false;
}

// The mounting alone picks the judges; a column judge that stops traces no header. The
// row's a_Max of 10 would stop the column acceleration judges, so a pass also shows that
// only the duty-curve ones run.
void TstJudgeChain7_23_25::judgeOrder()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, judges);
    QFETCH(bool, passed);

    ActuatorFixture fx;
    QVERIFY(fx.ok());
    const int id = fx.addRow({{"TypeID", type}, {"Size_DB", "25"}, {"a_Max", 10.0},
                              {"Model_No", "RUTN25A-100"}});
    // Both acceleration series are filled because type 23 reads "RUTI-OB" and the other types
    // "RUTN-OB". The value 5000 lies well above the 1000 of the inputs, so these judges let the
    // row through.
    for (int curve = 1; curve <= 4; ++curve) {
        for (int picture : {1, 2}) {
            fx.setCurve(QStringLiteral("RUTN-OB"), picture, curve, [](double) { return 5000.0; });
            fx.setCurve(QStringLiteral("RUTI-OB"), picture, curve, [](double) { return 5000.0; });
        }
    }
    // Pictures 1 to 5 cover the three mounting groups of size 25, so one loop serves the
    // horizontal, wall and vertical cases.
    for (int picture = 1; picture <= 5; ++picture)
        fx.setCurve(Rut, picture, 1, [](double) { return 500.0; });
    auto search = fx.searchOver({id});
    search->InputValue = catalogueInput(type, mounting, inputs);
    // Left-over values test the reset: NoticeItem must end empty in each case, and after a stop
    // NoticeRegeneration must hold no value, so the old "RUREG-9" may not survive.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption"); // from an earlier search
    search->NoticeRegeneration = QStringLiteral("RUREG-9");

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeChain7_23_25(*search), passed);
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(search->NoticeItem, QString());
    QCOMPARE(search->NoticeRegeneration.has_value(), passed);
}

// Whole searches on the sample catalogue through its own Exp rows, candidates worked out
// by hand from data/catalogue/41_actuator_other_types.sql and the type 7, 23, 25 charts of
// 50_curve_families.sql. Stroke 50 leaves one row per family: size 25 "A" (5..40 degC,
// 1..400 mm/s, 4 kg, vertical 250 mm/s and 1.5 kg, columns sh 300/200/250, kb 250/180/200,
// st 150/120) and size 40 "H" (0..40 degC, 2..800 mm/s, 8 kg, vertical 500 mm/s and 3 kg,
// columns twice those). At 1 kg and 50 % duty the acceleration charts give: RUTN
// horizontal 4650 (25) and 9550 (40), vertical 2600 and 5600, at 100 % duty horizontal 2750
// and 5650, at 25 % vertical 3200 and 7000; RUTI 3850 and 8050. The overhang charts at 1 kg
// keep 95 % of their base (size 25: pictures 1..5 at 400, 250, 300, 350, 280; size 40
// twice that) times the band share 100, 80, 60, 45, 30 %.
void TstJudgeChain7_23_25::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed

    using L = QStringList;
    using M = QVariantMap;
    const QString n25 = QStringLiteral("RUTN25A-100");
    const QString n40 = QStringLiteral("RUTN40H-200");
    const QString p25 = QStringLiteral("RUTNP25A-100");
    const QString p40 = QStringLiteral("RUTNP40H-200");
    const QString i25 = QStringLiteral("RUTI25A-100");
    const QString i40 = QStringLiteral("RUTI40H-200");

    // Type 7, horizontal.
    QTest::newRow("7 H: baseline") << 7 << 0 << M{} << L{n25, n40} << "";
    // 2 degC is below the 5 of size 25 but above the 0 of size 40. The following rows work alike,
    // with one input between the two sizes' limits: speed 500 between 400 and 800, mass 5 between
    // 4 and 8.
    QTest::newRow("7 H: cold") << 7 << 0 << M{{"Temperature_in", 2.0}} << L{n40} << "";
    QTest::newRow("7 H: speed") << 7 << 0 << M{{"V_in", 500.0}} << L{n40} << "";
    QTest::newRow("7 H: mass") << 7 << 0 << M{{"m_in", 5.0}} << L{n40} << "";
    // The limit itself is still allowed: 4650 keeps size 25, and 4700 in the next row drops it.
    QTest::newRow("7 H: acceleration at 4650") << 7 << 0 << M{{"a1_in", 4650.0}} << L{n25, n40}
                                                << "";
    QTest::newRow("7 H: acceleration above 4650") << 7 << 0 << M{{"a1_in", 4700.0}} << L{n40}
                                                   << "";
    // At full duty size 25 allows 2750 and size 40 allows 5650, so 3000 separates them; at 50 %
    // duty both would pass.
    QTest::newRow("7 H: deceleration at full duty")
        << 7 << 0 << M{{"Time_Ratio_in", 100.0}, {"a2_in", 3000.0}} << L{n40} << "";
    QTest::newRow("7 H: deceleration beyond every chart")
        << 7 << 0 << M{{"a2_in", 9600.0}} << L{} << "MSGJUDGE21";
    // 350 exceeds the column's 300 but gives only 350/380 on the chart, so it is the column judge
    // that removes size 25.
    QTest::newRow("7 H: overhang column") << 7 << 0 << M{{"Lz_in", 350.0}} << L{n40} << "";
    // 200/380 + 150/285 > 1 for size 25; 200/760 + 150/570 for size 40.
    QTest::newRow("7 H: load factor") << 7 << 0 << M{{"Lz_in", 200.0}, {"Ly_in", 150.0}}
                                      << L{n40} << "";
    // 380/760 + 285/570 is exactly 1.
    QTest::newRow("7 H: load factor exactly 1")
        << 7 << 0 << M{{"Lz_in", 380.0}, {"Ly_in", 285.0}} << L{n40} << "";
    // On size 40 the columns (600 and 400) still allow these overhangs, but 500/760 + 350/570 is
    // about 1.27, so the stop comes from the load factor and carries its message.
    QTest::newRow("7 H: load factor above 1 everywhere")
        << 7 << 0 << M{{"Lz_in", 500.0}, {"Ly_in", 350.0}} << L{} << "MSGJUDGE15";
    // Type 25, wall: Ly 110 and Lx 160 against 237.5 and 266 (size 25) exceed 1; the
    // horizontal charts (285 and 332.5) would have kept it.
    QTest::newRow("25 W: baseline") << 25 << 2 << M{} << L{p25, p40} << "";
    QTest::newRow("25 W: load factor on the wall charts")
        << 25 << 2 << M{{"Ly_in", 110.0}, {"Lx_in", 160.0}} << L{p40} << "";
    // 260 is over the wall column's 250, while 260/285 on the wall chart stays below 1, so the
    // column decides.
    QTest::newRow("25 W: wall column") << 25 << 2 << M{{"Lz_in", 260.0}} << L{p40} << "";
    // On the horizontal charts 110/285 + 160/332.5 is about 0.87, so size 25 stays in.
    QTest::newRow("25 H: the same overhangs pass horizontally")
        << 25 << 0 << M{{"Ly_in", 110.0}, {"Lx_in", 160.0}} << L{p25, p40} << "";
    // Vertical.
    QTest::newRow("25 V: baseline") << 25 << 3 << M{} << L{p25, p40} << "";
    // The vertical columns apply: 300 mm/s is over the 250 of size 25, though its horizontal limit
    // of 400 would allow it. The mass of 2 fails in the same way against 1.5 instead of 4.
    QTest::newRow("7 V: speed") << 7 << 4 << M{{"V_in", 300.0}} << L{n40} << "";
    QTest::newRow("7 V: mass") << 7 << 3 << M{{"m_in", 2.0}} << L{n40} << "";
    QTest::newRow("7 V: acceleration") << 7 << 3 << M{{"a1_in", 3000.0}} << L{n40} << "";
    QTest::newRow("7 V: too heavy") << 7 << 3 << M{{"m_in", 3.5}} << L{} << "MSGJUDGE6";
    // Band 1: 140/332.5 + 110/266 stays below 1.
    QTest::newRow("25 V: overhangs in band 1")
        << 25 << 4 << M{{"Lz_in", 140.0}, {"Ly_in", 110.0}} << L{p25, p40} << "";
    // Band 3 at 25 % duty: 140/199.5 + 110/159.6 exceeds 1 on size 25.
    QTest::newRow("25 V: overhangs in band 3")
        << 25 << 4 << M{{"Lz_in", 140.0}, {"Ly_in", 110.0}, {"a1_in", 3100.0},
                        {"Time_Ratio_in", 25.0}}
        << L{p40} << "";
    // 130 is over the column's 120 but only 130/266 on the chart, so the column judge is the one
    // tested.
    QTest::newRow("25 V: vertical column") << 25 << 3 << M{{"Ly_in", 130.0}} << L{p40} << "";
    // Type 23 reads the "RUTI-OB" acceleration charts.
    QTest::newRow("23 H: baseline") << 23 << 0 << M{} << L{i25, i40} << "";
    // 4000 is above the 3850 of the RUTI chart but below the 4650 of the RUTN chart, so reading
    // the wrong series would keep size 25.
    QTest::newRow("23 H: acceleration on its own chart")
        << 23 << 0 << M{{"a1_in", 4000.0}} << L{i40} << "";
    QTest::newRow("23 W: deceleration") << 23 << 2 << M{{"a2_in", 3900.0}} << L{i40} << "";
    QTest::newRow("23 W: load factor")
        << 23 << 2 << M{{"Ly_in", 110.0}, {"Lx_in", 160.0}} << L{i40} << "";
}

void TstJudgeChain7_23_25::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    search.InputValue = catalogueInput(type, mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = search.Search();
    // The message key is compared before the result, so an unexpected stop shows which judge
    // caused it.
    QCOMPARE(search.LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    // The model list is compared for passing searches only; for a stop, the key above is the
    // expected outcome.
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
    QCOMPARE(search.NoticeItem, QString());
    QCOMPARE(search.NoticeRegeneration.has_value(), passed);
}

// Calculation mode on model RUTN40H-200, horizontal, 1 kg, 1000 mm/s2 at 50 % duty: the
// allowables come from the size-40 charts in band 1.
void TstJudgeChain7_23_25::calculationOnTheCatalogue()
{
    CatalogueSearch cs(3);
    QVERIFY(cs.fx.ok());
    ActuatorSearch &search = *cs.search;
    ResultSet model;
    // The ID is looked up by model number, so the test does not depend on the order in which the
    // catalogue rows were loaded.
    QVERIFY(cs.fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUTN40H-200'"), model));
    search.ResultModelID = model.AsInteger(QStringLiteral("ID"));
    // The overhangs give 600/760 + 300/570, about 1.32, which would stop a filtering search.
    search.InputValue
        = catalogueInput(7, 0, {{"Stroke_in", 200.0}, {"Lz_in", 600.0}, {"Ly_in", 300.0}});

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    // An overhang beyond the load factor does not stop a calculation.
    QVERIFY(search.Search(QStringLiteral("RUTN40H-200")));
    QVERIFY(!search.FirstPass);
    // Size 40 has twice the size 25 base, and 95 % of it is left at 1 kg: 400 * 2 * 0.95 = 760 for
    // Lz, 300 gives 570 for Ly and 350 gives 665 for Lx. Band 1 takes the full share.
    QCOMPARE(search.AllowLzMax, 760.0);
    QCOMPARE(search.AllowLyMax, 570.0);
    QCOMPARE(search.AllowLxMax, 665.0);
    QCOMPARE(search.AllowAccelMax, 9550.0);
    QCOMPARE(search.AllowDecelMax, 9550.0);
    QCOMPARE(search.NoticeItem, QString());
    // Comparing with an optional makes a missing notice fail the test without reading an empty
    // value.
    QCOMPARE(search.NoticeRegeneration, std::optional<QString>(QStringLiteral("RUREG-1")));
}

KOVA_REGISTER_TEST(TstJudgeChain7_23_25);
#include "tst_JudgeChain7_23_25.moc"
