/*
 * Checks the mass, overhang and load-factor judges that types 2, 10 and 24 share, first one at a
 * time on a few fixture rows and then as a whole chain. The isolated tests put constant curves
 * into the fixture, run a judge in filter mode (it narrows the candidates) or compute mode (it
 * records the limits of one model), and compare the result, the trace lines and the curve
 * requests. The catalogue tests run a full search on the sample data with its own curves and work
 * out from the recorded re-runs which judge removed which row. Trace headers are the only evidence
 * of judge order, so the helpers at the top translate them into short names. Expected numbers are
 * written by hand in the data tables, so a changed cap, chart number or trace format has to be
 * changed there as well.
 */
#include "ActuatorFixture.h"
#include "JudgeChain2_10_24.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <utility>

using actuator::ActuatorSearch;

namespace {

// The fixture's table lacks the photo column the mass curves of types 2 and 24 read.
bool addPhotoColumn(ActuatorFixture &fx)
{
    // Has to run before a row that names Controller_1_Photo is added, because the insert needs the
    // column. Rows that leave the photo out hold NULL in it.
    return fx.execute(QStringLiteral("ALTER TABLE Actuator ADD COLUMN Controller_1_Photo TEXT"));
}

// Every mass chart of the chain gives y, before its cap.
void setMassCurves(ActuatorFixture &fx, double y)
{
    // Two photo series, eight pictures and three curves make 48 charts, so whichever chart a type
    // 2 or 24 row selects has a value. A wrong choice therefore shows up in the recorded request,
    // not in the limit.
    for (const char *series : {"RUTN-RUBKO", "RUTN-RUBK6"}) {
        for (int picture = 1; picture <= 8; ++picture) {
            // The value is captured by copy because the fixture calls the function later, when
            // this parameter no longer exists.
            for (int curve = 1; curve <= 3; ++curve)
                fx.setCurve(QLatin1String(series), picture, curve, [y](double) { return y; });
        }
    }
    // Picture 10 of RUT is the mass chart of type 10, with one curve per size. The overhang charts
    // share the series name but start at picture 11, so the two sets do not collide.
    for (int curve = 1; curve <= 3; ++curve)
        fx.setCurve(QStringLiteral("RUT"), 10, curve, [y](double) { return y; });
}

// Gives a key one comparable text, for example "RUTN-RUBK6/6/3 X=100". The page number is left out
// here; massCurveKey checks it separately.
QString requestText(const TExpressKey &key)
{
    return QStringLiteral("%1/%2/%3 X=%4")
        .arg(key.SeriesName)
        .arg(key.PictureNumber)
        .arg(key.CurveNumber)
        .arg(key.X);
}

// An empty result means that no curve was read at all, which is how the tables express that the
// column alone decided. Later requests are not looked at.
QString firstRequest(const ActuatorFixture &fx)
{
    return fx.curveRequests.isEmpty() ? QString() : requestText(fx.curveRequests.first());
}

// Names the judges of a chain run from their trace headers and first lines.
QStringList judgeSequence(const QStringList &lines)
{
    // The callback gets a header label and the line that follows it. An unlisted label comes back
    // with a leading question mark, so an unexpected judge breaks the comparison instead of
    // vanishing from the list.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
    static const QHash<QString, QString> names = {
        {QStringLiteral("LblTemperature"), QStringLiteral("TEMP")},
        {QStringLiteral("Lbla1"), QStringLiteral("ACC")},
        {QStringLiteral("Lbla2"), QStringLiteral("DEC")},
        {QStringLiteral("Lz,Ly,Lx"), QStringLiteral("OVH")},
        {QStringLiteral("Lz_Max,Ly_Max,Lx_Max"), QStringLiteral("MOM")},
    };
        // The speed and mass judges print the same label for both directions, so only the first
        // row line tells them apart. The match is case-sensitive, and the mass trace writes
        // m_Max_Vertical although the column is m_Max_vertical. Without a row line the horizontal
        // name is returned.
        if (label == QLatin1String("LblV"))
            return (next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                      : QStringLiteral("SPH"));
        else if (label == QLatin1String("Lblm"))
            return (next.contains(QLatin1String("m_Max_Vertical")) ? QStringLiteral("MASSV")
                                                                      : QStringLiteral("MASSH"));
        else
            return names.value(label, QStringLiteral("?") + label);
    });
}

// A search of the sample catalogue that reads the catalogue's own curves.
std::unique_ptr<ActuatorSearch> catalogueSearch(ActuatorFixture &fx)
{
    // The callbacks below hold references to the fixture, so it must outlive the returned search.
    // The tests ensure this by declaring the fixture first, which destroys it last.
    actuator::JudgeContext context;
    context.dm = &fx.dm();
    // Curves are calculated from the fixture's database here, whereas the isolated tests use the
    // constant functions given to setCurve.
    context.curveValue = [&fx](const TExpressKey &key) { return CalcExpValue(fx.dm(), key); };
    context.controlText = [](const QString &name) { return name; };
    context.queryObserver = [&fx](const QString &sql) { fx.queries << sql; };
    // Stores the IDs left by each re-run next to its SQL. judgesOnTheCatalogue depends on this
    // list to compare the rows before and after a judge.
    context.rerunObserver = [&fx](const QString &sql, const ResultSet &rows) {
        fx.reruns << ActuatorFixture::Rerun{sql, idsOf(rows)};
    };
    return std::make_unique<ActuatorSearch>(context);
}

TInputValue catalogueInput(int type, int mounting, const QVariantMap &inputs)
{
    // Starts from inputs meant to pass, so a table row names only the fields that should make a
    // judge act. The overrides come last and could therefore also replace the type or mounting set
    // here.
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Ms_in = quint8(mounting);
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
    return in;
}

// Builds one expected or actual entry, such as "MASSH RUT16B-50 RUT25H-50". A judge that removed
// nothing is its bare name. Model order matters, since the result is compared as text.
QString step(const QString &judge, const QStringList &removed = {})
{
    return (QStringList{judge} + removed).join(QLatin1Char(' '));
}

// The stroke-50 rows of the sample catalogue.
const QString A2 = QStringLiteral("RUT16B-50");
// Appears in the tables only as a survivor, never as a removed row: its wider limits keep the type
// 2 searches from running empty while the other two models drop out.
const QString B2 = QStringLiteral("RUT32A-100");
const QString C2 = QStringLiteral("RUT25H-50");
const QString A24 = QStringLiteral("RUTS16B-50");
const QString D10 = QStringLiteral("RUTM16L6-50");

} // namespace

// Qt Test calls the _data slot of a test first and then runs the test once per table row, so a
// test must not rely on state from an earlier row. Because the class with Q_OBJECT is defined in a
// source file, the generated .moc has to be included at the end.
class TstJudgeChain2_10_24 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void massCurveKey_data();
    void massCurveKey();
    void massJudge_data();
    void massJudge();
    void overhangLimits_data();
    void overhangLimits();
    void momentJudge_data();
    void momentJudge();
    void momentCompute_data();
    void momentCompute();
    void curveReadFailureStops_data();
    void curveReadFailureStops();
    void judgeOrder_data();
    void judgeOrder();
    void judgesOnTheCatalogue_data();
    void judgesOnTheCatalogue();
    void stopsOnTheCatalogue_data();
    void stopsOnTheCatalogue();
};

// The size and direction choose the picture: 16, 25, 32 and 40 lead to 5, 6, 7 and 8 for
// horizontal and wall, while vertical 25, 32 and 40 lead to 2, 3 and 4. The letter before the
// first dash chooses the curve: B is 1, A is 2, H is 3.
void TstJudgeChain2_10_24::massCurveKey_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key"); // series/picture/curve; empty: no chart

    QTest::newRow("16 B, RUBKO, horizontal")
        << "16" << "RUT16B-50" << "RUBKO.jpg" << 0 << "RUTN-RUBKO/5/1";
    // Spaces around the file name must not change the series, and wall (code 1) uses the same
    // chart as horizontal (code 0).
    QTest::newRow("photo with spaces, wall")
        << "16" << "RUT16B-50" << " RUBKO.jpg " << 1 << "RUTN-RUBKO/5/1";
    QTest::newRow("other photo, 32 A, wall")
        << "32" << "RUT32A-100" << "RUBK6.jpg" << 1 << "RUTN-RUBK6/7/2";
    // RUBO6 is neither of the two series names. Only RUBKO selects the RUBKO charts, and other
    // photos fall to RUBK6.
    QTest::newRow("25 H, vertical")
        << "25" << "RUTS25H-50" << "RUBO6.jpg" << 2 << "RUTN-RUBK6/2/3";
    QTest::newRow("40 A, vertical") << "40" << "RUT40A-1" << "RUBKO.jpg" << 2 << "RUTN-RUBKO/4/2";
    // The letter is taken before the first dash, so B counts and the later A does not: curve 1,
    // not 2. The empty photo falls to RUBK6.
    QTest::newRow("lead before the first dash")
        << "40" << "RUT40B-A-1" << "" << 0 << "RUTN-RUBK6/8/1";
    // The letter H has a curve for size 25 but none for size 16, so the size and the letter must
    // be checked together.
    QTest::newRow("16 H has no chart") << "16" << "RUT16H-50" << "RUBK6.jpg" << 2 << "";
    QTest::newRow("lead letter without chart") << "25" << "RUT25L-50" << "RUBK6.jpg" << 0 << "";
    QTest::newRow("size without chart") << "20" << "RUT20B-50" << "RUBK6.jpg" << 0 << "";
    QTest::newRow("no dash") << "16" << "RUT16B" << "RUBK6.jpg" << 0 << "";
    // With the dash in first place there is no character before it to read. This must give no key
    // rather than an access in front of the text.
    QTest::newRow("dash first") << "16" << "-B50" << "RUBK6.jpg" << 0 << "";
}

void TstJudgeChain2_10_24::massCurveKey()
{
    QFETCH(QString, size);
    QFETCH(QString, model);
    QFETCH(QString, photo);
    QFETCH(int, code);
    QFETCH(QString, key);

    // The row is built in memory, so the key lookup is tested without a database. It needs just
    // these three columns.
    ResultSet row({"Size_DB", "Model_No", "Controller_1_Photo"}, {{size, model, photo}});
    TInputValue in;
    in.V_in = 250.0;
    const std::optional<TExpressKey> found = actuator::massCurveKey2_24(row, quint8(code), in);
    // A missing key is turned into an empty text, so one comparison covers both the rows with a
    // chart and those without.
    QCOMPARE(found ? QStringLiteral("%1/%2/%3")
                         .arg(found->SeriesName)
                         .arg(found->PictureNumber)
                         .arg(found->CurveNumber)
                   : QString(),
             key);
    if (found) {
        QCOMPARE(found->PageNumber, 1);
        // The mass charts are read at the requested speed, so X must be V_in unchanged.
        QCOMPARE(found->X, 250.0);
    }
}

// A column value of 0 or more is the limit itself, and -1 sends the judge to a chart whose value
// may be capped. The column rows also have charts giving 5, so a limit of 12 with an empty request
// proves that the column wins.
void TstJudgeChain2_10_24::massJudge_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("series");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("curveY"); // every mass chart; below 0: no chart has rows
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("filterItem");
    // The two modes print a missing limit differently: filter mode writes the number -1, compute
    // mode writes a dash.
    QTest::addColumn<QString>("computeItem");

    const QString h = QStringLiteral(",m_Max_horizontal=");
    const QString v = QStringLiteral(",m_Max_Vertical=");
    const QVariantMap column{{"m_Max_horizontal", 12.0}, {"m_Max_vertical", 3.0}};
    // The limit is inclusive: 12 on 12 stays, and 12.0001 in the next row goes.
    QTest::newRow("column, at the limit")
        << column << 0 << "RUTN" << 12.0 << 5.0 << true << 12.0 << "" << h + "12" << h + "12";
    QTest::newRow("column, just above")
        << column << 0 << "RUTN" << 12.0001 << 5.0 << false << 12.0 << "" << h + "12" << h + "12";
    QTest::newRow("wall reads the horizontal column")
        << column << 1 << "RUTN" << 11.0 << 5.0 << true << 12.0 << "" << h + "12" << h + "12";
    QTest::newRow("vertical reads its own column")
        << column << 2 << "RUTN" << 4.0 << 5.0 << false << 3.0 << "" << v + "3" << v + "3";

    // Size 25 with letter H leads to picture 6, curve 3, and V_in of 100 gives X=100. The chart's
    // 13 is cut to 12, so a mass of 12 stays and 12.5 goes, although 12.5 is below the uncapped
    // value.
    const QVariantMap h25{{"m_Max_horizontal", -1.0},
                          {"Size_DB", "25"},
                          {"Model_No", "RUTS25H-50"},
                          {"Controller_1_Photo", "RUBK6.jpg"}};
    QTest::newRow("curve 13 capped at 12")
        << h25 << 0 << "RUTN" << 12.0 << 13.0 << true << 12.0 << "RUTN-RUBK6/6/3 X=100"
        << h + "12" << h + "12";
    QTest::newRow("above the cap") << h25 << 0 << "RUTN" << 12.5 << 13.0 << false << 12.0
                                   << "RUTN-RUBK6/6/3 X=100" << h + "12" << h + "12";
    // The cap only lowers a value. The chart's 11.5 is under 12 and stays the limit, so a mass of
    // 11 passes.
    QTest::newRow("curve below the cap") << h25 << 1 << "RUTN" << 11.0 << 11.5 << true << 11.5
                                         << "RUTN-RUBK6/6/3 X=100" << h + "11.5" << h + "11.5";
    const QVariantMap v25{{"m_Max_vertical", -1.0},
                          {"Size_DB", "25"},
                          {"Model_No", "RUT25H-50"},
                          {"Controller_1_Photo", "RUBK6.jpg"}};
    QTest::newRow("vertical 25 H: 0.75 capped at 0.7")
        << v25 << 2 << "RUTN" << 0.7 << 0.75 << true << 0.7 << "RUTN-RUBK6/2/3 X=100"
        << v + "0.7" << v + "0.7";
    // For vertical 40 A the cap depends on the photo as well: the same chart value of 3 becomes
    // 2.5 with RUBKO and 2 with RUBK6. A mass of 2.5 therefore passes only in the first case.
    QVariantMap v40{{"m_Max_vertical", -1.0},
                    {"Size_DB", "40"},
                    {"Model_No", "RUT40A-50"},
                    {"Controller_1_Photo", "RUBKO.jpg"}};
    QTest::newRow("vertical 40 A, RUBKO: cap 2.5") << v40 << 2 << "RUTN" << 2.5 << 3.0 << true
                                                   << 2.5 << "RUTN-RUBKO/4/2 X=100" << v + "2.5"
                                                   << v + "2.5";
    // Changing the map here does not touch the row above, since the table already holds its own
    // copy.
    v40.insert(QStringLiteral("Controller_1_Photo"), QStringLiteral("RUBK6.jpg"));
    QTest::newRow("vertical 40 A, RUBK6: cap 2") << v40 << 2 << "RUTN" << 2.5 << 3.0 << false
                                                 << 2.0 << "RUTN-RUBK6/4/2 X=100" << v + "2"
                                                 << v + "2";
    // The series argument RUTI selects the type 10 chart. Size 25 leads to curve 2 and no photo is
    // needed. No cap applies, so 90 stays 90, far above the caps of the other types.
    const QVariantMap type10{{"m_Max_horizontal", -1.0}, {"Size_DB", "25"}, {"Model_No", "T-1"}};
    QTest::newRow("type 10: the curve as it comes") << type10 << 0 << "RUTI" << 80.0 << 90.0
                                                    << true << 90.0 << "RUT/10/2 X=100"
                                                    << h + "90" << h + "90";
    QTest::newRow("type 10 on the wall") << type10 << 1 << "RUTI" << 95.0 << 90.0 << false
                                         << 90.0 << "RUT/10/2 X=100" << h + "90" << h + "90";

    // Size 16 with letter H has no chart, so the limit stays -1. Even a mass of 0 is above it,
    // which is why such a row is never kept.
    const QVariantMap noChart{
        {"m_Max_horizontal", -1.0}, {"Size_DB", "16"}, {"Model_No", "R16H-1"}};
    QTest::newRow("-1 without chart: never kept") << noChart << 0 << "RUTN" << 0.0 << 5.0 << false
                                                  << -1.0 << "" << h + "-1" << h + " -";
    // Here the chart exists as a key but holds no rows. The request is recorded, unlike in the
    // case before, yet the result is the same missing limit.
    const QVariantMap noRows{{"m_Max_horizontal", -1.0},
                             {"Size_DB", "16"},
                             {"Model_No", "RUT16B-50"},
                             {"Controller_1_Photo", "RUBKO.jpg"}};
    QTest::newRow("-1 and the chart has no rows") << noRows << 0 << "RUTN" << 0.0 << -1.0
                                                  << false << -1.0 << "RUTN-RUBKO/5/1 X=100"
                                                  << h + "-1" << h + " -";
    // NULL is not the same as -1. This model has a chart that would give 5, but the empty request
    // shows that it is not consulted and the limit stays missing.
    const QVariantMap empty{{"m_Max_horizontal", QVariant()},
                            {"Size_DB", "16"},
                            {"Model_No", "RUT16B-50"},
                            {"Controller_1_Photo", "RUBKO.jpg"}};
    QTest::newRow("empty cell: no limit, no curve") << empty << 0 << "RUTN" << 0.0 << 5.0 << false
                                                    << -1.0 << "" << h + "-1" << h + " -";
}

// Filter mode on the row and a row that carries anything, then compute mode on the row.
void TstJudgeChain2_10_24::massJudge()
{
    QFETCH(QVariantMap, row);
    QFETCH(int, code);
    QFETCH(QString, series);
    QFETCH(double, mass);
    QFETCH(double, curveY);
    QFETCH(bool, kept);
    QFETCH(double, limit);
    QFETCH(QString, request);
    QFETCH(QString, filterItem);
    QFETCH(QString, computeItem);

    ActuatorFixture fx;
    QVERIFY(addPhotoColumn(fx));
    // A negative value registers no charts at all, which is the case of a chart without rows.
    if (curveY >= 0.0)
        setMassCurves(fx, curveY);
    const int id = fx.addRow(row);
    // The second candidate keeps the list from running empty, so the judge returns true even when
    // the row under test is removed. It is added second because the trace checks expect the tested
    // row to have ID 1.
    const int other = fx.addRow();
    const QString model = row.value(QStringLiteral("Model_No"), QStringLiteral("M1")).toString();
    TInputValue in = permissiveInput();
    in.V_in = 100.0;

    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    {
        core::ScopedTraceRecorder trace;
        QVERIFY(actuator::JudgeMass2_10_24(*search, quint8(code), series, mass));
        QCOMPARE(idsOf(search->QueryData).contains(id), kept);
        QCOMPARE(trace.lines.value(0),
                 QString(34, QLatin1Char('-')) + QStringLiteral("Lblm")
                     + QString(39, QLatin1Char('-')));
        QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=") + model + filterItem);
        QCOMPARE(firstRequest(fx), request);
    }

    // Without the clearing, firstRequest would return the chart read by filter mode and the
    // compute check would pass without a read.
    fx.curveRequests.clear();
    auto computed = fx.computeOn(id);
    computed->InputValue = in;
    // A value that the judge would not produce. The minimum of 0 checked below can then only come
    // from the judge writing it.
    computed->AllowMassMin = -5.0;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeMass2_10_24(*computed, quint8(code), series, mass));
    // Compute mode records the limit even when the given mass exceeds it, and it sets the load and
    // jig limits to the same number.
    QCOMPARE(computed->AllowMassMax, limit);
    QCOMPARE(computed->AllowJigMassMax, limit);
    QCOMPARE(computed->AllowMassMin, 0.0);
    QCOMPARE(computed->AllowJigMassMin, 0.0);
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=") + model + computeItem);
    QCOMPARE(firstRequest(fx), request);
    QCOMPARE(computed->CandidateSQL, QStringLiteral("unchanged"));
}

// Pictures are listed in the order they are read: Lz, Ly, Lx. Counted from a size's first picture
// (11, 16, 21 or 45), horizontal reads +0, +2, +3, wall reads +2, +1, +4, and vertical reads +3,
// +4. Size 25 on the wall thus reads 18, 17, 20.
void TstJudgeChain2_10_24::overhangLimits_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("y"); // every overhang curve; below 0: none has rows
    QTest::addColumn<QList<int>>("pictures");
    // The larger of the two accelerations picks the curve: above 0 up to 1000 is curve 1, above
    // 1000 up to 3000 is curve 2. Outside that range no chart is read.
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("lz");
    QTest::addColumn<double>("ly");
    QTest::addColumn<double>("lx");

    using P = QList<int>;
    QTest::newRow("horizontal 16, slow: Ly capped at 1000")
        << "16" << 0 << 800.0 << 500.0 << 1500.0 << P{11, 13, 14} << 1 << 1500.0 << 1000.0
        << 1500.0;
    // Picture 18 is the wall chart for Lz and is cut to 1000, while Ly and Lx keep 1500. In the
    // horizontal case the chart in the same position serves Ly, so the lower cap follows the chart
    // and not the axis.
    QTest::newRow("wall 25, a1 2500 and a2 800: curve 2")
        << "25" << 2 << 2500.0 << 800.0 << 1500.0 << P{18, 17, 20} << 2 << 1000.0 << 1500.0
        << 1500.0;
    // 3000 still belongs to curve 2, and it comes from a2, so both accelerations must be
    // considered. The value 2500 shows both caps at once: 2000 for Lz and Lx, 1000 for Ly.
    QTest::newRow("horizontal 32, a2 the larger, at 3000")
        << "32" << 0 << 500.0 << 3000.0 << 2500.0 << P{21, 23, 24} << 2 << 2000.0 << 1000.0
        << 2000.0;
    QTest::newRow("at 1000: curve 1") << "32" << 2 << 1000.0 << 1000.0 << 700.0 << P{23, 22, 25}
                                      << 1 << 700.0 << 700.0 << 700.0;
    // Vertical reads two charts only. Its Lx is 0, not -1, because the axis does not count there
    // and is not a missing limit.
    QTest::newRow("vertical 40: Lx is 0") << "40" << 3 << 1000.0 << 1000.0 << 2500.0 << P{48, 49}
                                          << 1 << 2000.0 << 2000.0 << 0.0;
    QTest::newRow("vertical 16 downward")
        << "16" << 4 << 1200.0 << 100.0 << 700.0 << P{14, 15} << 2 << 700.0 << 700.0 << 0.0;
    QTest::newRow("horizontal 40") << "40" << 0 << 100.0 << 100.0 << 1200.0 << P{45, 47, 48} << 1
                                   << 1200.0 << 1000.0 << 1200.0;
    QTest::newRow("wall 40") << "40" << 2 << 100.0 << 100.0 << 1200.0 << P{47, 46, 49} << 1
                             << 1000.0 << 1200.0 << 1200.0;
    QTest::newRow("wall 16") << "16" << 2 << 100.0 << 100.0 << 900.0 << P{13, 12, 15} << 1
                             << 900.0 << 900.0 << 900.0;
    QTest::newRow("above 3000: no curve")
        << "16" << 0 << 3000.5 << 100.0 << 900.0 << P{} << 0 << -1.0 << -1.0 << -1.0;
    QTest::newRow("no acceleration: no curve")
        << "16" << 0 << 0.0 << 0.0 << 900.0 << P{} << 0 << -1.0 << -1.0 << -1.0;
    // With no curve to read, Lz and Ly become -1, but the vertical Lx stays 0.
    QTest::newRow("vertical above 3000: no curve")
        << "16" << 3 << 4000.0 << 100.0 << 900.0 << P{} << 0 << -1.0 << -1.0 << 0.0;
    QTest::newRow("size without chart")
        << "63" << 0 << 100.0 << 100.0 << 900.0 << P{} << 0 << -1.0 << -1.0 << -1.0;
    // The three charts are requested although none has rows, so this differs from the cases above,
    // where the request list is empty.
    QTest::newRow("charts without rows")
        << "16" << 0 << 100.0 << 100.0 << -1.0 << P{11, 13, 14} << 1 << -1.0 << -1.0 << -1.0;
}

void TstJudgeChain2_10_24::overhangLimits()
{
    QFETCH(QString, size);
    QFETCH(int, mounting);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, y);
    QFETCH(QList<int>, pictures);
    QFETCH(int, curve);
    QFETCH(double, lz);
    QFETCH(double, ly);
    QFETCH(double, lx);

    ActuatorFixture fx;
    if (y >= 0.0) {
        // Covers the pictures of the four sizes with charts and both acceleration curves. A
        // picture outside the expected list would also yield a value, so the request list is what
        // catches it.
        for (int picture = 11; picture <= 49; ++picture) {
            for (int c = 1; c <= 2; ++c)
                fx.setCurve(QStringLiteral("RUT"), picture, c, [y](double) { return y; });
        }
    }
    auto search = fx.computeOn(fx.addRow({{"Size_DB", size}}));
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Ms_in = quint8(mounting);
    in.a1_in = a1;
    in.a2_in = a2;
    // The overhang charts are read at the mass, not at the speed. The value 7 is checked as X
    // below.
    in.m_in = 7.0;

    const bool vertical = mounting == 3 || mounting == 4;
    const actuator::OverhangLimits limits = vertical
                                                ? actuator::GetOverhangVertical2_10_24(*search)
                                                : actuator::GetOverhangHorizontal2_10_24(*search);
    QCOMPARE(limits.lz, lz);
    QCOMPARE(limits.ly, ly);
    QCOMPARE(limits.lx, lx);
    // The functions also write the larger acceleration back into the input, and this holds even
    // when no curve is chosen.
    QCOMPARE(in.aMax_in, std::max(a1, a2));
    QList<int> requested;
    for (const TExpressKey &key : std::as_const(fx.curveRequests)) {
        requested << key.PictureNumber;
        // These checks run only for recorded requests, so the curve number 0 in the tables is a
        // filler for rows that read nothing.
        QCOMPARE(key.SeriesName, QStringLiteral("RUT"));
        QCOMPARE(key.CurveNumber, double(curve));
        QCOMPARE(key.X, 7.0);
    }
    QCOMPARE(requested, pictures);
}

// The load factor is the sum of each overhang's size divided by its limit, and a row passes up to
// and including 1. In the first case 100/200 + 25/100 + 100/400 is exactly 1, while an Lx of 101
// gives 1.0025.
void TstJudgeChain2_10_24::momentJudge_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("lz");
    QTest::addColumn<double>("ly");
    QTest::addColumn<double>("lx");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("item"); // empty: the row gets no trace line

    // Size 16 limits: horizontal 200, 100, 400; wall 100, 50, 500; vertical 400, 500.
    const QString horizontal = QStringLiteral(",Lz_Max=200,Ly_Max=100,Lx_Max=400");
    const QString wall = QStringLiteral(",Lz_Max=100,Ly_Max=50,Lx_Max=500");
    const QString vertical = QStringLiteral(",Lz_Max=400,Ly_Max=500");
    QTest::newRow("horizontal, load factor exactly 1")
        << "16" << 0 << 100.0 << 25.0 << 100.0 << true << horizontal;
    QTest::newRow("horizontal, just above 1")
        << "16" << 0 << 100.0 << 25.0 << 101.0 << false << horizontal;
    QTest::newRow("signs do not count") << "16" << 0 << -100.0 << 25.0 << -100.0 << true
                                        << horizontal;
    // On the wall the limits swap roles: 50/100 + 25/50 is 1, and an Lx of 5 adds 5/500 for a
    // total of 1.01.
    QTest::newRow("wall, exactly 1") << "16" << 2 << 50.0 << 25.0 << 0.0 << true << wall;
    QTest::newRow("wall, above 1") << "16" << 2 << 50.0 << 25.0 << 5.0 << false << wall;
    // 200/400 + 250/500 is 1, so the huge Lx must be ignored. Filter mode also leaves Lx_Max out
    // of the vertical trace.
    QTest::newRow("vertical leaves Lx out")
        << "16" << 3 << 200.0 << 250.0 << 9999.0 << true << vertical;
    QTest::newRow("vertical downward, above 1")
        << "16" << 4 << 200.0 << 251.0 << 0.0 << false << vertical;
    // The sum would be 0 here, so a test on the sum alone would let the row pass. Missing limits
    // have to be rejected before the division.
    QTest::newRow("missing curves carry nothing, not even no overhang")
        << "25" << 0 << 0.0 << 0.0 << 0.0 << false << ",Lz_Max=-1,Ly_Max=-1,Lx_Max=-1";
    // The overhang and its limit are both 0 for Lz, which would be 0/0. The row must be rejected
    // before that term is formed.
    QTest::newRow("a zero limit carries nothing")
        << "32" << 0 << 0.0 << 10.0 << 10.0 << false << ",Lz_Max=0,Ly_Max=100,Lx_Max=100";
    QTest::newRow("another mounting judges nothing")
        << "16" << 1 << 9999.0 << 9999.0 << 9999.0 << true << "";
}

// One candidate: a row that fails stops the search with the load-factor message.
void TstJudgeChain2_10_24::momentJudge()
{
    QFETCH(QString, size);
    QFETCH(int, mounting);
    QFETCH(double, lz);
    QFETCH(double, ly);
    QFETCH(double, lx);
    QFETCH(bool, kept);
    QFETCH(QString, item);

    ActuatorFixture fx;
    // Only curve 1 is registered, and no picture of size 25 (16 to 20), which is how that size
    // comes to have missing limits. Picture 21 gives the zero limit for size 32.
    const QList<std::pair<int, double>> curves{{11, 200.0}, {13, 100.0}, {14, 400.0},
                                               {12, 50.0},  {15, 500.0}, {21, 0.0},
                                               {23, 100.0}, {24, 100.0}};
    // The init-capture copies the value under its own name, since a structured binding cannot be
    // captured directly before C++20.
    for (const auto &[picture, y] : curves)
        fx.setCurve(QStringLiteral("RUT"), picture, 1, [y = y](double) { return y; });
    const int id = fx.addRow({{"Size_DB", size}});
    auto search = fx.searchOver({id});
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Ms_in = quint8(mounting);
    in.Lz_in = lz;
    in.Ly_in = ly;
    in.Lx_in = lx;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeMoment2_10_24(*search), kept);
    QCOMPARE(trace.lines.value(0),
             QStringLiteral("----------------------------------Lz_Max,Ly_Max,Lx_Max"
                            "---------------------------------------"));
    // For a mounting that is not judged, the header is still written but no row follows. The
    // lookup past the end then yields an empty text.
    QCOMPARE(trace.lines.value(1),
             item.isEmpty() ? QString() : QStringLiteral("ID=1,Model_No=M1") + item);
    QCOMPARE(search->LastMessage.key, kept ? QString() : QStringLiteral("MSGJUDGE15"));
    QCOMPARE(search->LastMessage.titleLabel, kept ? QString() : QStringLiteral("LblLxyz"));
}

void TstJudgeChain2_10_24::momentCompute_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("lz");
    QTest::addColumn<double>("ly");
    QTest::addColumn<double>("lx");

    // Unlike filter mode, compute mode prints the vertical Lx_Max, as 0.
    QTest::newRow("vertical: Lx 0") << "16" << 3 << ",Lz_Max=400,Ly_Max=500,Lx_Max=0" << 400.0
                                    << 500.0 << 0.0;
    QTest::newRow("horizontal") << "16" << 0 << ",Lz_Max=200,Ly_Max=100,Lx_Max=400" << 200.0
                                << 100.0 << 400.0;
    QTest::newRow("missing curves") << "25" << 2 << ",Lz_Max= -,Ly_Max= -,Lx_Max= -" << -1.0
                                    << -1.0 << -1.0;
    // An unsupported mounting still gets a row line with dashes in this mode, and the limits are
    // set to -1 instead of being left as they were.
    QTest::newRow("another mounting") << "16" << 1 << ",Lz_Max= -,Ly_Max= -,Lx_Max= -" << -1.0
                                      << -1.0 << -1.0;
}

// Compute mode never stops, whatever the overhangs; it records the model's limits.
void TstJudgeChain2_10_24::momentCompute()
{
    QFETCH(QString, size);
    QFETCH(int, mounting);
    QFETCH(QString, item);
    QFETCH(double, lz);
    QFETCH(double, ly);
    QFETCH(double, lx);

    ActuatorFixture fx;
    const QList<std::pair<int, double>> curves{
        {11, 200.0}, {13, 100.0}, {14, 400.0}, {15, 500.0}};
    for (const auto &[picture, y] : curves)
        fx.setCurve(QStringLiteral("RUT"), picture, 1, [y = y](double) { return y; });
    auto search = fx.computeOn(fx.addRow({{"Size_DB", size}}));
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.Ms_in = quint8(mounting);
    // Far beyond each limit in the table, so the judge would reject the model if it filtered in
    // this mode.
    in.Lz_in = 9999.0;
    in.Ly_in = 9999.0;
    in.Lx_in = 9999.0;
    // The starting 5 is no expected result, so the checks also prove that 0 and -1 were written
    // and not left over.
    search->AllowLzMax = 5.0;
    search->AllowLyMax = 5.0;
    search->AllowLxMax = 5.0;

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeMoment2_10_24(*search));
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=M1") + item);
    QCOMPARE(search->AllowLzMax, lz);
    QCOMPARE(search->AllowLyMax, ly);
    QCOMPARE(search->AllowLxMax, lx);
    QCOMPARE(search->CandidateSQL, QStringLiteral("unchanged"));
}

void TstJudgeChain2_10_24::curveReadFailureStops_data()
{
    QTest::addColumn<bool>("moment");
    QTest::addColumn<bool>("compute");
    QTest::newRow("mass, filter") << false << false;
    QTest::newRow("mass, compute") << false << true;
    QTest::newRow("load factor, filter") << true << false;
    QTest::newRow("load factor, compute") << true << true;
}

// A chart that cannot be read is a database failure, not a model without a limit.
void TstJudgeChain2_10_24::curveReadFailureStops()
{
    QFETCH(bool, moment);
    QFETCH(bool, compute);

    ActuatorFixture fx;
    QVERIFY(addPhotoColumn(fx));
    fx.curvesFail = true;
    // The -1 column and a model with a chart force the mass judge to read a curve. With a limit in
    // the column the failure would not be reached.
    const int id = fx.addRow({{"m_Max_horizontal", -1.0}, {"Model_No", "RUT16B-50"}});
    const int other = fx.addRow();
    // In filter mode the second candidate matters: a failed read must end the run at once instead
    // of only dropping one row and carrying on with the other.
    auto search = compute ? fx.computeOn(id) : fx.searchOver({id, other});
    search->InputValue = permissiveInput();

    ScopedMessageRecorder messages;
    QVERIFY(!(moment ? actuator::JudgeMoment2_10_24(*search)
                     : actuator::JudgeMass2_10_24(*search, actuator::MassHorizontal,
                                                  QStringLiteral("RUTN"), 1.0)));
    // The key must name the failed query. MSGJUDGE5 or MSGJUDGE15 would wrongly tell the user that
    // no model is suitable.
    QCOMPARE(search->LastMessage.key, QStringLiteral("MSGQUERYFAILED"));
}

void TstJudgeChain2_10_24::judgeOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("mass");
    QTest::addColumn<QStringList>("judges");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("massCurve"); // the chart the -1 mass read

    // The two sequences differ only in the speed and mass judges, which have a vertical and a
    // horizontal form.
    const QStringList vertical{"TEMP", "ACC", "DEC", "SPV", "MASSV", "OVH", "MOM"};
    const QStringList level{"TEMP", "ACC", "DEC", "SPH", "MASSH", "OVH", "MOM"};
    QTest::newRow("type 2, vertical upward")
        << 2 << 3 << 1.0 << vertical << "" << "RUTN-RUBK6/3/2 X=100";
    QTest::newRow("type 24, vertical downward")
        << 24 << 4 << 1.0 << vertical << "" << "RUTN-RUBK6/3/2 X=100";
    QTest::newRow("type 2, horizontal") << 2 << 0 << 1.0 << level << "" << "RUTN-RUBK6/7/2 X=100";
    QTest::newRow("type 24, wall") << 24 << 2 << 1.0 << level << "" << "RUTN-RUBK6/7/2 X=100";
    QTest::newRow("type 10, horizontal") << 10 << 0 << 1.0 << level << "" << "RUT/10/3 X=100";
    QTest::newRow("type 10, wall") << 10 << 2 << 1.0 << level << "" << "RUT/10/3 X=100";
    // A mounting outside the supported ones produces no headers and no curve reads, but it still
    // counts as a pass.
    QTest::newRow("mounting 1 runs nothing") << 2 << 1 << 1.0 << QStringList{} << "" << "";
    QTest::newRow("mounting 5 runs nothing") << 10 << 5 << 1.0 << QStringList{} << "" << "";
    // The chart's 50 is capped at 45, so 46 kg removes the only candidate. The overhang and
    // load-factor judges must then leave no trace header.
    QTest::newRow("a stop ends the chain")
        << 2 << 0 << 46.0 << QStringList{"TEMP", "ACC", "DEC", "SPH", "MASSH"} << "MSGJUDGE5"
        << "RUTN-RUBK6/7/2 X=100";
}

void TstJudgeChain2_10_24::judgeOrder()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(double, mass);
    QFETCH(QStringList, judges);
    QFETCH(QString, stop);
    QFETCH(QString, massCurve);

    ActuatorFixture fx;
    QVERIFY(addPhotoColumn(fx));
    setMassCurves(fx, 50.0); // capped at 45 kg (horizontal) and 10 kg (vertical) for 32 A
    // One curve is enough as long as the larger acceleration is at most 1000. The value 1000 keeps
    // the load factor small, so the chain reaches its end.
    for (int picture = 11; picture <= 25; ++picture)
        fx.setCurve(QStringLiteral("RUT"), picture, 1, [](double) { return 1000.0; });
    const int id = fx.addRow({{"TypeID", type},
                              {"Model_No", "RUT32A-100"},
                              {"Size_DB", "32"},
                              {"Controller_1_Photo", "RUBK6.jpg"},
                              {"m_Max_horizontal", -1.0},
                              {"m_Max_vertical", -1.0}});
    auto search = fx.searchOver({id});
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.TypeID = quint8(type);
    in.Ms_in = quint8(mounting);
    in.m_in = mass;
    // Filled beforehand so that the last check can show the chain clears it, on a stop and on a
    // mounting without judges too.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption");

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(actuator::JudgeChain2_10_24(*search), stop.isEmpty());
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(search->LastMessage.key, stop);
    // The mass judge runs before the judges that read overhang charts, so the first request of the
    // chain is its chart.
    QCOMPARE(firstRequest(fx), massCurve);
    QVERIFY(search->NoticeItem.isEmpty());
}

void TstJudgeChain2_10_24::judgesOnTheCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("steps");

    // Worked out by hand from make_actuators.py and its curves, stroke 50, 100 mm/s, 1 kg,
    // 1000 mm/s2, 20 degC. Stroke-50 rows of type 2 (type 24 alike): 16B (5..40 degC, a_Max
    // 1500, 250/400 mm/s, horizontal mass -1: RUBKO chart 6 - 0.005 V, vertical 1.5 kg,
    // overhangs st 150/120, sh 300/200/250, kb 250/180/200), 32A (0..40 degC, 3000, 500/800,
    // both masses -1: RUBK6 charts 12 - 0.01 V and 50 - 0.02 V, capped at 10 and 45 kg, st
    // 300/240, sh 600/400/500), 25H (not vertical; 0..40 degC, 2250, 600 mm/s, 6 kg, sh
    // 450/300/375, kb 375/270/300). Type 10: 16L6 (5..40 degC, 1500, 400 mm/s, 4 kg, sh
    // 300/200/250, kb 250/180/200) and 32L12 (0..40 degC, 3000, 800 mm/s, chart 10 - 0.01 V).
    // Overhang charts at 1 kg (0.99 of their top): size 16 horizontal 198/118.8/178.2,
    // wall 118.8/148.5/158.4, vertical 178.2/158.4; size 25 horizontal Lz 297, wall Lz 178.2
    // and Ly 222.75; size 32 horizontal Lz 396, wall Lz 237.6 and Ly 297, vertical 356.4/316.8.
    const QStringList level{"TEMP", "ACC", "DEC", "SPH", "MASSH", "OVH", "MOM"};
    const QStringList upright{"TEMP", "ACC", "DEC", "SPV", "MASSV", "OVH", "MOM"};
    // judges in chain order; removed: judge -> rows
    const auto steps = [](const QStringList &judges, const QHash<QString, QStringList> &removed) {
        // A judge without an entry in the hash gets an empty list and becomes its bare name, so
        // the table rows name only the judges that remove something.
        QStringList out;
        for (const QString &judge : judges)
            out << step(judge, removed.value(judge));
        return out;
    };
    for (int mounting : {0, 2}) {
        const QString m
            = mounting == 0 ? QStringLiteral("2 horizontal") : QStringLiteral("2 wall");
        // 2 degrees is below the 5 of 16B, and 2500 is above the 2250 of 25H. 16B would fail the
        // acceleration too, but it is already gone and is counted only for the temperature.
        QTest::newRow(qPrintable(m + ": temperature, acceleration"))
            << 2 << mounting << QVariantMap{{"Temperature_in", 2.0}, {"a1_in", 2500.0}}
            << steps(level, {{"TEMP", {A2}}, {"ACC", {C2}}});
        // 2000 exceeds the 1500 of 16B but not the 2250 of 25H, which then falls to 700 mm/s
        // against its 600. 32A allows 3000 and 800.
        QTest::newRow(qPrintable(m + ": deceleration, speed"))
            << 2 << mounting << QVariantMap{{"a2_in", 2000.0}, {"V_in", 700.0}}
            << steps(level, {{"DEC", {A2}}, {"SPH", {C2}}});
        // The chart gives 16B 6 - 0.005 * 100 = 5.5 kg and the column gives 25H 6 kg, so 7 kg
        // removes both. For 32A, 50 - 0.02 * 100 = 48 is capped at 45.
        QTest::newRow(qPrintable(m + ": mass chart and column"))
            << 2 << mounting << QVariantMap{{"m_in", 7.0}}
            << steps(level, {{"MASSH", {A2, C2}}});
    }
    // An Lz of 350 is over the 300 of 16B. 25H allows 450 but carries 297, and 350/297 is above 1.
    // For 32A, 350/396 is below 1.
    QTest::newRow("2 horizontal: overhang, load factor")
        << 2 << 0 << QVariantMap{{"Lz_in", 350.0}} << steps(level, {{"OVH", {A2}}, {"MOM", {C2}}});
    // 200 is over the Ly limit of 180 for 16B. For 25H, 50/178.2 + 200/222.75 is about 1.18, while
    // 32A has 50/237.6 + 200/297, about 0.88.
    QTest::newRow("2 wall: overhang, load factor")
        << 2 << 2 << QVariantMap{{"Ly_in", 200.0}, {"Lz_in", 50.0}}
        << steps(level, {{"OVH", {A2}}, {"MOM", {C2}}});
    QTest::newRow("24 horizontal: the chart's 5.5 kg, the column's 6 kg")
        << 24 << 0 << QVariantMap{{"m_in", 5.6}} << steps(level, {{"MASSH", {A24}}});

    QTest::newRow("2 vertical: temperature")
        << 2 << 3 << QVariantMap{{"Temperature_in", 2.0}} << steps(upright, {{"TEMP", {A2}}});
    QTest::newRow("2 vertical: acceleration")
        << 2 << 4 << QVariantMap{{"a1_in", 2000.0}} << steps(upright, {{"ACC", {A2}}});
    QTest::newRow("2 vertical: deceleration")
        << 2 << 3 << QVariantMap{{"a2_in", 2000.0}} << steps(upright, {{"DEC", {A2}}});
    // 300 lies between the vertical 250 and the horizontal 400 of 16B, so the row is removed only
    // if the vertical column is read.
    QTest::newRow("2 vertical: speed")
        << 2 << 3 << QVariantMap{{"V_in", 300.0}} << steps(upright, {{"SPV", {A2}}});
    // The chart gives 32A 12 - 0.01 * 100 = 11, capped at 10, and 10 kg at the limit stays. 16B
    // has 1.5 kg in its column.
    QTest::newRow("2 vertical: mass at the chart's cap")
        << 2 << 4 << QVariantMap{{"m_in", 10.0}} << steps(upright, {{"MASSV", {A2}}});
    QTest::newRow("2 vertical: overhang")
        << 2 << 3 << QVariantMap{{"Lz_in", 200.0}} << steps(upright, {{"OVH", {A2}}});
    // 140 and 50 are within the 150/120 of 16B, so the overhang judge lets it pass. The load
    // factor 140/178.2 + 50/158.4 is about 1.10 and removes it.
    QTest::newRow("24 vertical: load factor")
        << 24 << 3 << QVariantMap{{"Lz_in", 140.0}, {"Ly_in", 50.0}}
        << steps(upright, {{"MOM", {A24}}});

    QTest::newRow("10 horizontal: temperature")
        << 10 << 0 << QVariantMap{{"Temperature_in", 2.0}} << steps(level, {{"TEMP", {D10}}});
    QTest::newRow("10 horizontal: acceleration")
        << 10 << 0 << QVariantMap{{"a1_in", 2000.0}} << steps(level, {{"ACC", {D10}}});
    QTest::newRow("10 wall: deceleration")
        << 10 << 2 << QVariantMap{{"a2_in", 2000.0}} << steps(level, {{"DEC", {D10}}});
    QTest::newRow("10 horizontal: speed")
        << 10 << 0 << QVariantMap{{"V_in", 500.0}} << steps(level, {{"SPH", {D10}}});
    QTest::newRow("10 wall: mass column")
        << 10 << 2 << QVariantMap{{"m_in", 5.0}} << steps(level, {{"MASSH", {D10}}});
    QTest::newRow("10 horizontal: overhang")
        << 10 << 0 << QVariantMap{{"Lz_in", 350.0}} << steps(level, {{"OVH", {D10}}});
    // 250 is within the 300 allowed for 16L6, but 250/198 is above 1. For 32L12, 250/396 is about
    // 0.63.
    QTest::newRow("10 horizontal: load factor")
        << 10 << 0 << QVariantMap{{"Lz_in", 250.0}} << steps(level, {{"MOM", {D10}}});
    QTest::newRow("10 wall: overhang")
        << 10 << 2 << QVariantMap{{"Ly_in", 190.0}} << steps(level, {{"OVH", {D10}}});
}

// Which judge removed which rows: each filtering judge ends with one re-run of the
// candidates, and the rows each re-run left (each the database's answer to its SQL) are the
// rows after every judge.
void TstJudgeChain2_10_24::judgesOnTheCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, steps);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    auto search = catalogueSearch(fx);
    search->InputValue = catalogueInput(type, mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(search->Search());
    // With no row left the chain would have stopped early, and the list of steps would be
    // incomplete.
    QVERIFY(!search->QueryData.IsEmpty());

    // left[0]: the candidates; left[i]: the rows after the i-th judge.
    const QList<QList<int>> left = fx.rowsAfterEachRerun();
    QVERIFY(!left.isEmpty());
    QStringList judges = judgeSequence(trace.lines);
    // The search writes its input values to the trace before the first judge. That header is not
    // in the name table, so it arrives as an unknown entry and has to be dropped before the counts
    // are compared.
    QVERIFY(judges.value(0).contains(QLatin1String("Input Value")));
    judges.removeFirst();
    // Ties each judge to one re-run, plus the initial candidates. The loop below depends on it
    // when it reads the entry at i + 1.
    QCOMPARE(left.size(), judges.size() + 1);

    ResultSet all;
    QVERIFY(fx.dm().GetData(QStringLiteral("SELECT ID, Model_No FROM Actuator"), all));
    QHash<int, QString> models;
    for (all.First(); !all.Eof(); all.Next()) {
        models.insert(all.AsInteger(QStringLiteral("ID")),
                      all.AsString(QStringLiteral("Model_No")));
    }
    QStringList actual;
    // The rows in one list that are absent from the next were removed by the judge between them.
    // They keep the order of the earlier list, which the expected texts follow.
    for (int i = 0; i < judges.size(); ++i) {
        QStringList removed;
        for (int id : std::as_const(left.at(i))) {
            if (!left.at(i + 1).contains(id))
                removed << models.value(id);
        }
        actual << step(judges.at(i), removed);
    }
    QCOMPARE(actual, steps);
}

void TstJudgeChain2_10_24::stopsOnTheCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models"); // when the search passes
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("title");

    // The rows and charts of judgesOnTheCatalogue.
    QTest::newRow("2 horizontal: 46 kg is above the 45 kg cap")
        << 2 << 0 << QVariantMap{{"m_in", 46.0}} << QStringList{} << "MSGJUDGE5" << "Lblm";
    // The chart's 48 is capped at 45 and the limit is inclusive, so 32A alone is left. One
    // kilogram more, as in the row above, stops the search.
    QTest::newRow("2 horizontal: 45 kg at the cap")
        << 2 << 0 << QVariantMap{{"m_in", 45.0}} << QStringList{B2} << "" << "";
    QTest::newRow("24 vertical: 10.5 kg above the 10 kg cap")
        << 24 << 3 << QVariantMap{{"m_in", 10.5}} << QStringList{} << "MSGJUDGE5" << "Lblm";
    // 10 - 0.01 * 100 is 9 kg for 32L12, and 16L6 has only 4 in its column, so no candidate is
    // left.
    QTest::newRow("10 horizontal: 9.5 kg above the chart's 9 kg")
        << 10 << 0 << QVariantMap{{"m_in", 9.5}} << QStringList{} << "MSGJUDGE5" << "Lblm";
    // 25H and 32A both allow an Lz of 400 as an overhang, but 400/297 and 400/396 are above 1. The
    // stop therefore comes from the load-factor judge and carries its message.
    QTest::newRow("2 horizontal: no row carries Lz 400")
        << 2 << 0 << QVariantMap{{"Lz_in", 400.0}} << QStringList{} << "MSGJUDGE15" << "LblLxyz";
    // 99 degrees is outside the range of each of the three models. They remain only because this
    // mounting runs no judge.
    QTest::newRow("2 on mounting 1: no judge, every family")
        << 2 << 1 << QVariantMap{{"Temperature_in", 99.0}} << QStringList{A2, B2, C2} << "" << "";
}

void TstJudgeChain2_10_24::stopsOnTheCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);
    QFETCH(QString, title);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    auto search = catalogueSearch(fx);
    search->InputValue = catalogueInput(type, mounting, inputs);

    ScopedMessageRecorder messages;
    QCOMPARE(search->Search(), stop.isEmpty());
    QCOMPARE(search->LastMessage.key, stop);
    QCOMPARE(search->LastMessage.titleLabel, title);
    // After a stop the model list is not compared. The message key and title are what identify the
    // judge that ended the search.
    if (stop.isEmpty())
        QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), models);
}

KOVA_REGISTER_TEST(TstJudgeChain2_10_24);
#include "tst_JudgeChain2_10_24.moc"
