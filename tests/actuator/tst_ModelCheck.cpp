#include "ActuatorFixture.h"
#include "JudgeChains.h"
#include "LoadRateInputFromSearch.h"
#include "LoadRateTable.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QSet>
#include <QTest>

using actuator::ActuatorSearch;

namespace {

// Conditions every type's sample rows take: 1 kg at 100 mm/s and 1000 mm/s2, stroke 50, an Lx
// at least every L of the rod tables, a pushing force within every window.
TInputValue conditionsFor(int type, int use, const QString &voltage)
{
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Use_in = use;
    in.Guide_in = type == 26 ? 1 : 0; // type 26 rates its overhangs only without guide
    in.Voltage_in = voltage;
    in.Lx_in = 25.0;
    in.F_in = 50.0;
    in.m_jig_in = 0.5;
    in.m_in = 0.5;
    in.bansongsudu_in = 1.0;
    return in;
}

// The first candidate of a search picked and checked as the result page does.
bool pickFirstAndCheck(ActuatorSearch &search)
{
    search.QueryData.First();
    search.ResultModelNo = search.QueryData.AsString(QStringLiteral("Model_No"));
    search.ResultModelID = search.QueryData.AsInteger(QStringLiteral("ID"));
    return search.OpenModelRow() && search.RunJudgeChain();
}

// A search of the type on the sample catalogue and its first candidate picked and checked as
// the result page does; false when no voltage of the type finds a candidate.
bool searchPickAndCheck(CatalogueSearch &cs, int type, int use)
{
    ActuatorSearch &search = *cs.search;
    for (const QString &voltage : {QStringLiteral("DC24V"), QStringLiteral("AC100V")}) {
        search.InputValue = conditionsFor(type, use, voltage);
        search.ResultModelNo.clear();
        if (!search.Search())
            continue;
        return pickFirstAndCheck(search);
    }
    return false;
}

// What a search and a check leave for the pages: candidates and their cursor, the text of
// the candidate SQL, the stop message, the notice and every allowable.
struct RunState
{
    bool searched = false;
    bool checked = false;
    QString message;
    QString candidateSql;
    QList<QVariantList> candidates;
    int candidateRecNo = 0;
    QList<QVariantList> model;
    int modelRecNo = 0;
    QString notice;
    QList<double> allowables;
};

QList<double> allowablesOf(const AllowableValues &a)
{
    return {a.AllowAccelMax,       a.AllowAccelMin,
            a.AllowDecelMax,       a.AllowDecelMin,
            a.AllowSpeedMax,       a.AllowSpeedMin,
            a.AllowMassMax,        a.AllowMassMin,
            a.MomentMass,          a.TableMassVertical,
            a.TableMassHorizontal, a.AllowJigMassMax,
            a.AllowJigMassMin,     a.AllowSideLoadMax,
            a.AllowSideLoadMin,    a.AllowPushSpeedMax,
            a.AllowPushSpeedMin,   a.AllowPushForceMax,
            a.AllowPushForceMin,   a.AllowThrustMax,
            a.AllowThrustMin,      a.RequiredThrust,
            a.AllowTransferSpeedMax, a.AllowTransferSpeedMin,
            a.AllowTransferredMassMax, a.AllowTransferredMassMin,
            a.AllowLzMax,          a.AllowLyMax,
            a.AllowLxMax};
}

RunState searchAndCheck(int type, int use)
{
    RunState state;
    CatalogueSearch cs;
    if (!cs.fx.ok())
        return state;
    ActuatorSearch &search = *cs.search;
    for (const QString &voltage : {QStringLiteral("DC24V"), QStringLiteral("AC100V")}) {
        search.InputValue = conditionsFor(type, use, voltage);
        state.searched = search.Search();
        if (state.searched)
            break;
    }
    state.message = search.LastMessage.key;
    state.candidateSql = search.CandidateSQL;
    state.candidates = search.QueryData.rows();
    state.candidateRecNo = search.QueryData.RecNo();
    if (state.searched) {
        state.checked = pickFirstAndCheck(search);
        state.model = search.QueryData.rows();
        state.modelRecNo = search.QueryData.RecNo();
    }
    state.notice = search.NoticeItem;
    state.allowables = allowablesOf(search);
    return state;
}

void addTypeRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    for (int type = 1; type <= 29; ++type)
        QTest::addRow("type %d positioning", type) << type << 0;
    for (int type : {1, 3, 5, 11, 13, 14, 18, 20})
        QTest::addRow("type %d pushing", type) << type << 1;
}

} // namespace

class TstModelCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyTypeRatesAgainstItsJudges_data();
    void everyTypeRatesAgainstItsJudges();
    void checksShareNoAllowables();
    void untracedRunsMatchTraced_data();
    void untracedRunsMatchTraced();
    void everyCurveKeyTheChainsBuildExists();
};

void TstModelCheck::everyTypeRatesAgainstItsJudges_data()
{
    addTypeRows();
}

// Issue 10: a model the picker offered is rated only against limits its own check set. Every
// shown row of the picked candidate under conditions the search accepted has a limit and
// passes: a row without one would show "-", one with an unset 0 would be NG.
void TstModelCheck::everyTypeRatesAgainstItsJudges()
{
    QFETCH(int, type);
    QFETCH(int, use);

    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY2(actuator::judgeChainFor(type), "every type has a chain");
    QVERIFY2(searchPickAndCheck(cs, type, use), qPrintable(cs.search->LastMessage.key));
    const actuator::LoadRateTable table = actuator::buildLoadRateTable(
        actuator::loadRateInputOf(*cs.search), actuator::fixedInBaseUnit(2));
    int shown = 0;
    for (int row = 1; row <= actuator::kLoadRateRows; ++row) {
        const actuator::LoadRateRow &r = table.row(row);
        if (!r.visible)
            continue;
        ++shown;
        QVERIFY2(r.evaluated && !r.rangeDash && r.rateText != QLatin1String("-"),
                 qPrintable(QStringLiteral("row %1: %2 / %3")
                                .arg(row)
                                .arg(r.rangeLow, r.rateText)));
        QVERIFY2(!r.ng, qPrintable(QStringLiteral("row %1 NG at %2").arg(row).arg(r.rateText)));
    }
    QVERIFY(shown >= 4);
    QVERIFY(!table.AnyRowNG());
}

// Two checks in one search object (the form keeps one): the second sees none of the first's
// limits.
void TstModelCheck::checksShareNoAllowables()
{
    CatalogueSearch cs;
    QVERIFY(cs.fx.ok());
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    ActuatorSearch &search = *cs.search;
    QVERIFY(searchPickAndCheck(cs, 1, 1));
    QVERIFY(search.AllowPushForceMax > 0.0);
    QVERIFY(search.AllowPushSpeedMax > 0.0);
    QVERIFY(searchPickAndCheck(cs, 27, 0));
    QCOMPARE(search.AllowPushForceMax, -1.0);
    QCOMPARE(search.AllowPushSpeedMax, -1.0);
    QCOMPARE(search.AllowThrustMax, -1.0);
    QCOMPARE(search.AllowSideLoadMax, -1.0);
    QCOMPARE(search.AllowTransferredMassMax, -1.0);
    QVERIFY(search.AllowLzMax > 0.0);

    // The same holds for two checks of models of one type.
    QVERIFY(searchPickAndCheck(cs, 14, 1));
    const double thrust = search.AllowThrustMax;
    QVERIFY(thrust > 0.0);
    QVERIFY(searchPickAndCheck(cs, 14, 0));
    QCOMPARE(search.AllowThrustMax, -1.0);
}

void TstModelCheck::untracedRunsMatchTraced_data()
{
    addTypeRows();
}

// With the debug window never shown nobody reads the trace, and the judges build no line of
// it; the search and the check must still leave exactly what they leave while traced, the
// cursor of every walk included.
void TstModelCheck::untracedRunsMatchTraced()
{
    QFETCH(int, type);
    QFETCH(int, use);

    ScopedMessageRecorder messages;
    RunState traced;
    {
        core::ScopedTraceRecorder trace;
        QVERIFY(core::traceEnabled());
        traced = searchAndCheck(type, use);
        QVERIFY(!trace.lines.isEmpty());
    }
    RunState untraced;
    {
        core::ScopedTraceRecorder restoreAfterwards;
        core::setTraceHandler({});
        QVERIFY(!core::traceEnabled());
        untraced = searchAndCheck(type, use);
    }
    QCOMPARE(untraced.searched, traced.searched);
    QCOMPARE(untraced.checked, traced.checked);
    QCOMPARE(untraced.message, traced.message);
    QCOMPARE(untraced.candidateSql, traced.candidateSql);
    QCOMPARE(untraced.candidateRecNo, traced.candidateRecNo);
    QCOMPARE(untraced.modelRecNo, traced.modelRecNo);
    QCOMPARE(untraced.notice, traced.notice);
    QCOMPARE(untraced.allowables, traced.allowables);
    QVERIFY(untraced.candidates == traced.candidates);
    QVERIFY(untraced.model == traced.model);
}

// Every chart a judge asks for, for every use, guide, mounting, catalogue stroke and supply of
// every type, and again for the first candidate's check, is in table Exp: a key the catalogue
// lacks reads as "no curve" and silently removes the row (or gives the result page a "-").
void TstModelCheck::everyCurveKeyTheChainsBuildExists()
{
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    QSet<QString> asked;
    QList<TExpressKey> keys;
    actuator::JudgeContext context;
    context.dm = &fx.dm();
    context.curveValue = [&](const TExpressKey &key) {
        const QString name = QStringLiteral("%1/%2/%3/%4")
                                 .arg(key.SeriesName)
                                 .arg(key.PageNumber)
                                 .arg(key.PictureNumber)
                                 .arg(key.CurveNumber);
        if (!asked.contains(name)) {
            asked.insert(name);
            keys << key;
        }
        return CalcExpValue(fx.dm(), key);
    };
    ActuatorSearch search(context);
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    int checks = 0;
    for (int type = 1; type <= 29; ++type) {
        ResultSet strokes;
        QVERIFY(fx.dm().GetData(QStringLiteral("SELECT DISTINCT Stroke FROM Actuator WHERE TypeID=")
                                    + QString::number(type),
                                {}, strokes));
        for (const QVariantList &stroke : strokes.rows()) {
            for (int use : {0, 1, 2}) {
                for (int mounting : {0, 2, 3, 4}) {
                    for (int guide : {0, 1}) {
                        for (const QString &voltage :
                             {QStringLiteral("DC24V"), QStringLiteral("AC100V")}) {
                            TInputValue in = conditionsFor(type, use, voltage);
                            in.Guide_in = guide;
                            in.Ms_in = quint8(mounting);
                            in.Stroke_in = stroke.value(0).toDouble();
                            in.Lz_in = 5.0;
                            in.Ly_in = 5.0;
                            search.InputValue = in;
                            search.ResultModelNo.clear();
                            if (!search.Search())
                                continue;
                            if (pickFirstAndCheck(search))
                                ++checks;
                        }
                    }
                }
            }
        }
    }
    QVERIFY(checks > 100);
    QVERIFY(keys.size() > 100);
    QStringList missing;
    for (const TExpressKey &key : std::as_const(keys)) {
        ResultSet found;
        QVERIFY(fx.dm().GetData(QStringLiteral("SELECT ID FROM Exp WHERE SeriesName=? AND PageNumber=?"
                                               " AND PictureNumber=? AND CurveNumber=? LIMIT 1"),
                                {key.SeriesName, key.PageNumber, key.PictureNumber, key.CurveNumber},
                                found));
        if (found.IsEmpty())
            missing << QStringLiteral("%1/%2/%3/%4")
                           .arg(key.SeriesName)
                           .arg(key.PageNumber)
                           .arg(key.PictureNumber)
                           .arg(key.CurveNumber);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

KOVA_REGISTER_TEST(TstModelCheck);
#include "tst_ModelCheck.moc"
