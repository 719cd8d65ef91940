#include "ActuatorFixture.h"
#include "LoadRateInputFromSearch.h"
#include "LoadRateTable.h"
#include "InputRowSetup.h"
#include "MissingLimits.h"
#include "MountingSetup.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QHash>
#include <QTest>

using actuator::ActuatorSearch;

namespace {

// The load-rate rows a judge's message answers for, by the label that titles its message.
// A judge that stops the search on an input no row shows (temperature, stroke, centre of
// gravity, eccentric distance) answers for none: the calculation must then stop, or fail
// some row, only as a whole. Mass judges rate the load on the rod tip too (side load, row 5)
// and, for the thrust types, the thrust the mass needs (row 9); the pushing force judge of
// the thrust types reads the thrust as well.
QList<int> calcRowsOfJudge(const QString &titleLabel)
{
    static const QHash<QString, QList<int>> rows{
        {QStringLiteral("Lbla1"), {1}},
        {QStringLiteral("Lbla2"), {2}},
        {QStringLiteral("LblV"), {3}},
        {QStringLiteral("Lblm"), {4, 5, 9}},
        {QStringLiteral("Lblm_jig"), {5, 7, 9}},
        {QStringLiteral("LblF"), {6, 9}},
        {QStringLiteral("LblName9"), {9}},
        {QStringLiteral("LblLxyz"), {8}},
        {QStringLiteral("Lblyadangsudu"), {10}},
        {QStringLiteral("Lblbansongsudu"), {11}},
        {QStringLiteral("Lblbansongwuzhiliang"), {12}},
    };
    return rows.value(titleLabel);
}

struct CatalogueModel
{
    int id = 0;
    QString modelNo;
    double stroke = 0.0;
    QString voltage;
};

// Light conditions every quantity of which lies well inside a typical model's limits; each
// probe then pushes one quantity (or all of them) towards or past the limits.
TInputValue calcLightConditions(int type, const CatalogueModel &m)
{
    TInputValue in;
    in.TypeID = quint8(type);
    in.Stroke_in = m.stroke;
    in.Voltage_in = m.voltage;
    in.Temperature_in = 20.0;
    in.a1_in = in.a2_in = 500.0;
    in.aMax_in = 500.0;
    in.m_in = 0.3;
    in.m_jig_in = 0.2;
    in.V_in = 50.0;
    in.F_in = 20.0;
    in.yadangsudu_in = 10.0;
    in.Time_Ratio_in = 50.0;
    in.bansongwuzhiliang_in = 0.3;
    in.bansongsudu_in = 3.0;
    in.Lx_in = in.Ly_in = in.Lz_in = 5.0;
    in.L_in = 10.0;
    in.L1_in = 10.0;
    in.pianxinjuli_in = 5.0;
    return in;
}

struct ConditionProbe
{
    const char *name;
    void (*apply)(TInputValue &in);
};

// Each probe moves the quantities of one kind (masses, speeds, accelerations, pushing force,
// overhangs) across the range the catalogue's limits lie in, below and above them.
const ConditionProbe kProbes[] = {
    {"light", [](TInputValue &) {}},
    {"mass 4", [](TInputValue &in) { in.m_in = 4.0; in.bansongwuzhiliang_in = 4.0; }},
    {"mass 25", [](TInputValue &in) { in.m_in = 25.0; in.bansongwuzhiliang_in = 25.0; }},
    {"jig 3", [](TInputValue &in) { in.m_jig_in = 3.0; }},
    {"speeds 400", [](TInputValue &in) {
         in.V_in = 400.0;
         in.yadangsudu_in = 25.0;
         in.bansongsudu_in = 25.0;
     }},
    {"speeds 1200", [](TInputValue &in) {
         in.V_in = 1200.0;
         in.yadangsudu_in = 80.0;
         in.bansongsudu_in = 80.0;
     }},
    {"accel 2500", [](TInputValue &in) { in.a1_in = in.a2_in = in.aMax_in = 2500.0; }},
    {"accel 9000", [](TInputValue &in) { in.a1_in = in.a2_in = in.aMax_in = 9000.0; }},
    {"force 150", [](TInputValue &in) { in.F_in = 150.0; }},
    {"force 3", [](TInputValue &in) { in.F_in = 3.0; }},
    {"overhang 60", [](TInputValue &in) { in.Lx_in = in.Ly_in = in.Lz_in = 60.0; }},
    {"overhang 300", [](TInputValue &in) { in.Lx_in = in.Ly_in = in.Lz_in = 300.0; }},
};

// Use, mounting and guide a model is checked in: every use the input page offers for the
// type, with its mountings and both guide choices taken in turn from model to model, so
// each type meets every one of them.
struct ModelArrangement
{
    int use;
    quint8 mounting;
    int guide;
};

QList<ModelArrangement> calcArrangementsFor(int type, int modelIndex)
{
    const QList<actuator::MountingItem> mountings = actuator::mountingItems(type).value();
    QList<ModelArrangement> list;
    for (actuator::ActuatorUse use : actuator::offeredUses(type)) {
        const int turn = modelIndex + int(use);
        list << ModelArrangement{int(use),
                                 quint8(mountings.at(turn % mountings.size()).code),
                                 (turn / int(mountings.size())) % 2};
    }
    return list;
}

// The selection search's judge chain on the one model, as the search runs it on its
// candidates: true when the model stays. LastMessage names the judge that dropped it.
bool calcSearchKeeps(ActuatorSearch &search, TDM &dm, const CatalogueModel &m, const TInputValue &in)
{
    search.InputValue = in;
    search.ResultModelNo.clear();
    search.ResultModelID = 0;
    search.LastMessage = {};
    search.CandidateSQL = QStringLiteral("SELECT * FROM Actuator WHERE (ID=%1)").arg(m.id);
    search.OpenQuery(search.CandidateSQL, QString());
    dm.GetData(QStringLiteral("SELECT * FROM temp"), dm.CaclValDataSet);
    search.FirstPass = true;
    const bool kept = search.RunJudgeChain();
    search.FirstPass = false;
    return kept;
}

// Whether the search would offer the model at all under these conditions: its stroke,
// mounting, use and voltage rules of the candidate query.
bool calcFamilyOffers(TDM &dm, const CatalogueModel &m, const TInputValue &in)
{
    ResultSet found;
    return dm.GetData(QStringLiteral("SELECT ID FROM Actuator WHERE ID=%1 AND TypeID=%2 AND Stroke>=%3")
                              .arg(m.id)
                              .arg(in.TypeID)
                              .arg(in.Stroke_in)
                          + actuator::familyConditions(in),
                      {actuator::voltagePattern(in)}, found)
           && !found.IsEmpty();
}

struct CalculationOutcome
{
    bool stopped = false; // the condition page's check stopped with a message
    QString stopLabel;
    actuator::LoadRateTable table;
};

// Calculation mode on the named model: the condition page's search of the one model, then
// the result page's check and its load-rate table.
CalculationOutcome calculateModel(ActuatorSearch &search, const CatalogueModel &m, const TInputValue &in)
{
    CalculationOutcome c;
    search.InputValue = in;
    search.ResultModelID = m.id;
    search.ResultModelNo.clear();
    if (!search.Search(m.modelNo)) {
        c.stopped = true;
        c.stopLabel = search.LastMessage.titleLabel;
        return c;
    }
    search.ResultModelNo = m.modelNo;
    search.ResultModelID = m.id;
    search.FirstPass = false;
    if (!search.OpenModelRow() || !search.RunJudgeChain()) {
        c.stopped = true;
        c.stopLabel = search.LastMessage.titleLabel;
        return c;
    }
    c.table = actuator::buildLoadRateTable(actuator::loadRateInputOf(search),
                                           actuator::fixedInBaseUnit(2));
    return c;
}

QString describeCheck(const CatalogueModel &m, const TInputValue &in, const char *probe)
{
    return QStringLiteral("%1 (ID %2, type %3): use %4, mounting %5, guide %6, %7")
        .arg(m.modelNo)
        .arg(m.id)
        .arg(in.TypeID)
        .arg(in.Use_in)
        .arg(in.Ms_in)
        .arg(in.Guide_in)
        .arg(QLatin1String(probe));
}

// The limit columns of the catalogue by the judges that read them. A degraded copy lacks one
// group at a time: with all of them missing, the first judge of every chain would stop each
// model and the later ones would never be met.
struct LimitGroup
{
    const char *name;
    QStringList columns;
};

const QList<LimitGroup> &limitGroups()
{
    static const QList<LimitGroup> groups{
        {"temperature", {"TemperatureMin", "TemperatureMax"}},
        {"acceleration", {"a_Max"}},
        {"speed", {"V_Min", "V_Max_vertical", "V_Max_horizontal"}},
        {"mass",
         {"m_Max_horizontal_2000", "m_Max_horizontal_3000", "m_Max_horizontal", "m_Max_vertical",
          "m_Max_horizontal_5000", "m_Max_horizontal_10000", "m_Max_horizontal_15000",
          "m_Max_horizontal_20000", "m_Max_wall_5000", "m_Max_wall_10000", "m_Max_wall_15000",
          "m_Max_wall_20000"}},
        {"stroke", {"st_Max"}},
        {"pushing", {"V_Pressing_Min", "V_Pressing_Max", "F_Max_1", "F_Max_2", "F_Max_3",
                     "F_Max_4", "F_Min", "F_Min_1", "F_Min_2", "F_Min_3"}},
        {"overhang", {"Lz_st_Max", "Ly_st_Max", "Lz_sh_Max", "Ly_sh_Max", "Lx_sh_Max",
                      "Lz_kb_Max", "Ly_kb_Max", "Lx_kb_Max", "Moment_yaw_Max"}},
        {"transfer", {"V_TransferredObject", "w_Table"}},
    };
    return groups;
}

// Rows that show an allowable or a rate below zero: a missing limit printed as a number
// ("0~-1.00", "-250.0%"). No real allowable or rate of the table is negative.
QString negativeTexts(const actuator::LoadRateTable &t)
{
    const auto negative = [](const QString &text) {
        return text.size() > 1 && text.startsWith(QLatin1Char('-'));
    };
    QStringList shown;
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const actuator::LoadRateRow &r = t.row(n);
        const bool rangeShown = !r.rangeDash && (negative(r.rangeLow) || negative(r.rangeHigh));
        if (r.visible && (rangeShown || negative(r.rateText)))
            shown << QStringLiteral("%1 (%2, %3)").arg(n).arg(r.rangeText(QStringLiteral("~")),
                                                            r.rateText);
    }
    return shown.join(QStringLiteral(", "));
}

QString calcNgRows(const actuator::LoadRateTable &t)
{
    QStringList rows;
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        if (t.row(n).visible && t.row(n).ng)
            rows << QStringLiteral("%1 (%2 of %3)").arg(n).arg(t.row(n).valueText,
                                                             t.row(n).rangeText("~"));
    }
    return rows.isEmpty() ? QStringLiteral("none") : rows.join(QStringLiteral(", "));
}

} // namespace

class TstCalculationAgreesWithSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyModelOfEveryType_data();
    void everyModelOfEveryType();
};

void TstCalculationAgreesWithSearch::everyModelOfEveryType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("missing"); // limit columns the copy lacks
    QTest::addColumn<int>("kind");            // kovatest::MissingLimit, when any
    for (int type = 1; type <= 29; ++type) {
        QTest::addRow("type %d", type) << type << QStringList() << 0;
        for (const LimitGroup &group : limitGroups()) {
            for (kovatest::MissingLimit kind :
                 {kovatest::MissingLimit::MinusOne, kovatest::MissingLimit::Empty}) {
                QTest::addRow("type %d, %s %s", type, group.name,
                              kovatest::missingLimitName(kind))
                    << type << group.columns << int(kind);
            }
        }
    }
}

// Calculation mode on every catalogue model of the type over a table of conditions, against
// the selection search's own judge chain on that model: the calculation passes (no stop, no
// NG row) exactly when the search keeps the model, and where the search drops it, the row
// of the judge that dropped it fails (or the calculation stops on that judge).
void TstCalculationAgreesWithSearch::everyModelOfEveryType()
{
    QFETCH(int, type);
    QFETCH(QStringList, missing);
    QFETCH(int, kind);
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    if (!missing.isEmpty()) {
        QVERIFY(kovatest::clearLimits(fx.dm(), QStringLiteral("Actuator"), missing,
                                      kovatest::MissingLimit(kind),
                                      QStringLiteral("TypeID=%1").arg(type)));
    }
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    core::setTraceHandler({});
    actuator::JudgeContext context;
    context.dm = &fx.dm();
    context.curveValue = [&fx](const TExpressKey &key) { return CalcExpValue(fx.dm(), key); };
    context.showMessage = [](const actuator::StopMessage &) {};
    ActuatorSearch selection(context);
    context.toolType = 3;
    ActuatorSearch calculation(context);

    ResultSet rows;
    QVERIFY(fx.dm().GetData(QStringLiteral("SELECT ID, Model_No, Stroke, Power_supply_voltage "
                                           "FROM Actuator WHERE TypeID=%1 ORDER BY ID")
                                .arg(type),
                            rows));
    QList<CatalogueModel> models;
    for (rows.First(); !rows.Eof(); rows.Next())
        models << CatalogueModel{rows.AsInteger("ID"), rows.AsString("Model_No"),
                                 rows.AsFloat("Stroke"), rows.AsString("Power_supply_voltage")};
    QVERIFY(!models.isEmpty());

    int kept = 0, dropped = 0, rowChecks = 0;
    QStringList disagreements;
    for (qsizetype index = 0; index < models.size(); ++index) {
        const CatalogueModel &m = models.at(index);
        for (const ModelArrangement &a : calcArrangementsFor(type, int(index))) {
            for (const ConditionProbe &probe : kProbes) {
                TInputValue in = calcLightConditions(type, m);
                in.Use_in = a.use;
                in.Ms_in = a.mounting;
                in.Guide_in = a.guide;
                probe.apply(in);
                // A model the candidate query never offers under these conditions has no
                // verdict of the judges to compare with.
                if (!calcFamilyOffers(fx.dm(), m, in))
                    continue;
                const bool searchOk = calcSearchKeeps(selection, fx.dm(), m, in);
                const QString judge = selection.LastMessage.titleLabel;
                const CalculationOutcome calc = calculateModel(calculation, m, in);
                const bool calcOk = !calc.stopped && !calc.table.AnyRowNG();
                const QString where = describeCheck(m, in, probe.name);
                ++(searchOk ? kept : dropped);
                if (!calc.stopped) {
                    const QString negative = negativeTexts(calc.table);
                    if (!negative.isEmpty())
                        disagreements << QStringLiteral("shown below zero: %1; ").arg(negative)
                                             + where;
                }
                if (calcOk != searchOk) {
                    disagreements << QStringLiteral("verdict: search %1 (%2), calculation %3 "
                                                    "(stop %4, NG rows %5); ")
                                             .arg(searchOk ? "keeps" : "drops", judge,
                                                  calcOk ? "OK" : "NG",
                                                  calc.stopped ? calc.stopLabel
                                                               : QStringLiteral("-"),
                                                  calcNgRows(calc.table))
                                         + where;
                    continue;
                }
                if (searchOk || calc.stopped)
                    continue;
                // The search dropped the model and the calculation rated it: the dropping
                // judge's row fails.
                const QList<int> judgeRows = calcRowsOfJudge(judge);
                if (judgeRows.isEmpty())
                    continue;
                ++rowChecks;
                bool rowNg = false;
                for (int n : judgeRows)
                    rowNg = rowNg || (calc.table.row(n).visible && calc.table.row(n).ng);
                if (!rowNg)
                    disagreements << QStringLiteral("row: search drops by %1, NG rows %2; ")
                                             .arg(judge, calcNgRows(calc.table))
                                         + where;
            }
        }
    }
    qDebug("type %d: %lld models, %d kept, %d dropped, %d dropping judges matched to rows",
           type, models.size(), kept, dropped, rowChecks);
    for (const QString &line : disagreements.mid(0, 20))
        qWarning("%s", qPrintable(line));
    QVERIFY2(disagreements.isEmpty(),
             qPrintable(QStringLiteral("%1 disagreements").arg(disagreements.size())));
    // Both verdicts occur for every type of the shipped catalogue, so the agreement is not
    // one of all-OK tables; a copy without some limits may drop every model.
    QVERIFY2((kept > 0 || !missing.isEmpty()) && dropped > 0,
             qPrintable(QStringLiteral("%1 kept, %2 dropped").arg(kept).arg(dropped)));
}

KOVA_REGISTER_TEST(TstCalculationAgreesWithSearch);
#include "tst_CalculationAgreesWithSearch.moc"
