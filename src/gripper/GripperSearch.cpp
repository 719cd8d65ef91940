#include "GripperSearch.h"

#include "FloatCompare.h"
#include "HandColumns.h"
#include "NoLimit.h"
#include "NumberFormat.h"
#include "SqlText.h"
#include "TraceSink.h"
#include "TDM.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace gripper {

namespace {

using core::NumberFormat::floatToStr;

QString num(double v) { return floatToStr(v); }

QString num(const std::optional<double> &v) { return v ? floatToStr(*v) : QStringLiteral("NAN"); }

std::optional<double> requiredForce(const TGurippaCondition &c, double tn)
{
    return CalcHandForce(c.FrictionGrip, c.GripForce, c.Mass, tn, c.Mu);
}

QString modelPrefix(const ResultSet &row)
{
    return QStringLiteral("Model_No=") + row.AsString(QStringLiteral("Model_No"));
}

// The indexes of columns a walk reads from every row, looked up once (-1 reads as 0, as a
// missing column does by name).
template<std::size_t N>
std::array<int, N> columnsOf(const ResultSet &rows, const char *const (&names)[N])
{
    std::array<int, N> at{};
    for (std::size_t i = 0; i < N; ++i)
        at[i] = rows.columnIndex(QLatin1String(names[i]));
    return at;
}

} // namespace

QString sqlValue(double value) { return core::NumberFormat::sqlNumber(value); }

THandData handDataOf(const ResultSet &row)
{
    return HandColumns(row).handData(row);
}

THandInput handInputOf(const TGurippaCondition &c)
{
    return {c.GripPointL, c.GripForce, c.Mass, c.Mu};
}

namespace {

// One clause the search adds to a condition it read: column, operator (<>, >= or =) and a
// number; or the closing order by ID.
struct RowClause
{
    QString column;
    QString op;
    double value = 0.0;
    bool orderById = false;
};

// Whether clauses added to sql with " And " only narrow its rows: no OR, ordering, limit or
// grouping outside a quoted text.
bool narrowable(const QString &sql)
{
    QString outside;
    bool quoted = false;
    for (const QChar ch : sql) {
        if (ch == u'\'')
            quoted = !quoted;
        else if (!quoted)
            outside += ch;
    }
    static const QRegularExpression widening(
        QStringLiteral("\\b(OR|ORDER|LIMIT|GROUP|HAVING|UNION)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !quoted && !outside.contains(widening);
}

// The clauses of a condition's tail, or nullopt when it holds anything else.
std::optional<QList<RowClause>> parseClauses(const QString &tail)
{
    static const QRegularExpression clause(
        QStringLiteral(" And (\\w+) (<>|>=|=) ?(-?[0-9]+(?:\\.[0-9]+)?(?:[eE][-+]?[0-9]+)?)"));
    static const QString orderById = QStringLiteral(" ORDER BY ID");
    QList<RowClause> clauses;
    qsizetype at = 0;
    while (at < tail.size()) {
        if (QStringView(tail).mid(at) == orderById) {
            clauses << RowClause{{}, {}, 0.0, true};
            return clauses;
        }
        const QRegularExpressionMatch m = clause.match(
            tail, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        bool number = false;
        const double value = m.captured(3).toDouble(&number);
        if (!number)
            return std::nullopt;
        clauses << RowClause{m.captured(1), m.captured(2), value, false};
        at = m.capturedEnd(0);
        // A number must end where the clause does: "5" of "50" is no clause.
        if (at < tail.size() && tail.at(at) != u' ')
            return std::nullopt;
    }
    return clauses;
}

// The rows of read that meet every clause, as the database compares: a NULL meets no
// comparison. nullopt when a cell is neither a number nor NULL (text compares otherwise).
std::optional<QList<QVariantList>> filterRows(const ResultSet &read,
                                              const QList<RowClause> &clauses)
{
    QList<QVariantList> rows = read.rows();
    for (const RowClause &c : clauses) {
        if (c.orderById) {
            const int id = read.columnIndex(QStringLiteral("ID"));
            if (id < 0)
                return std::nullopt;
            std::stable_sort(rows.begin(), rows.end(),
                             [id](const QVariantList &a, const QVariantList &b) {
                                 return a.at(id).toLongLong() < b.at(id).toLongLong();
                             });
            continue;
        }
        const int column = read.columnIndex(c.column);
        if (column < 0)
            return std::nullopt;
        QList<QVariantList> kept;
        kept.reserve(rows.size());
        for (const QVariantList &row : std::as_const(rows)) {
            const QVariant &cell = row.at(column);
            if (cell.isNull())
                continue;
            const int type = cell.typeId();
            if (type != QMetaType::Double && type != QMetaType::LongLong)
                return std::nullopt;
            const double v = cell.toDouble();
            const bool meets = c.op == QLatin1String(">=") ? v >= c.value
                               : c.op == QLatin1String("=") ? v == c.value
                                                            : v != c.value;
            if (meets)
                kept << row;
        }
        rows = std::move(kept);
    }
    return rows;
}

} // namespace

GripperSearch::GripperSearch(SearchContext context)
    : m_context(std::move(context))
{
}

bool GripperSearch::runQuery(const QString &sql, const QVariantList &params,
                             const QString &observed)
{
    if (m_context.queryObserver)
        m_context.queryObserver(observed.isEmpty() ? sql : observed);
    if (!m_context.dm || !m_context.dm->GetData(sql, params, QueryData)) {
        // A failed query counts as one without rows: the judge that ran it fails.
        qWarning("gripper search: query failed: %s", qPrintable(sql));
        QueryData.Close();
        return false;
    }
    return !QueryData.IsEmpty();
}

bool GripperSearch::OpenGurippa(const QString &Where)
{
    QString t = Where.trimmed();
    if (t.startsWith(QLatin1String("And")))
        t = t.mid(3);
    // The series term's one placeholder takes the series of the search.
    const QVariantList params =
        t.contains(QLatin1Char('?')) ? QVariantList{m_series} : QVariantList{};
    const QString sql = core::fixDecimalPoint(QStringLiteral("Select * From Gurippa Where ") + t);
    if (answerFromRead(sql, params)) {
        m_judgedOnly = m_readJudgedOnly;
        if (m_context.queryObserver)
            m_context.queryObserver(sql);
        return !QueryData.IsEmpty();
    }
    static const QString selectAll = QStringLiteral("Select * From Gurippa ");
    bool narrow = narrowable(sql) && sql.startsWith(selectAll) && !judgedSelect().isEmpty();
    bool rows = narrow ? runQuery(judgedSelect() + sql.mid(selectAll.size()), params, sql)
                       : runQuery(sql, params);
    if (narrow && !QueryData.Active()) {
        // The columns named no longer match the table (a catalogue of another layout): the
        // whole rows, and the columns asked again at the next read.
        m_judgedSelect.reset();
        narrow = false;
        rows = runQuery(sql, params);
    }
    forgetRead();
    m_judgedOnly = narrow;
    if (QueryData.Active() && narrowable(sql)) {
        m_readSql = sql;
        m_readParams = params;
        m_readRows = QueryData;
        m_readJudgedOnly = narrow;
    }
    return rows;
}

const QString &GripperSearch::judgedSelect()
{
    if (m_judgedSelect)
        return *m_judgedSelect;
    m_judgedSelect.emplace();
    ResultSet info;
    if (!m_context.dm
        || !m_context.dm->GetData(QStringLiteral("PRAGMA table_info(Gurippa)"), {}, info))
        return *m_judgedSelect;
    QStringList columns;
    bool hasId = false;
    for (info.First(); !info.Eof(); info.Next()) {
        const QString name = info.AsString(QStringLiteral("name"));
        const QString type = info.AsString(QStringLiteral("type"));
        // Model_No names the rows in the trace and the pick; every number is judged.
        if (!type.contains(QLatin1String("TEXT"), Qt::CaseInsensitive)
            || name.compare(QLatin1String("Model_No"), Qt::CaseInsensitive) == 0)
            columns << name;
        hasId = hasId || name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0;
    }
    if (hasId && !columns.isEmpty())
        *m_judgedSelect = QStringLiteral("Select ") + columns.join(QLatin1Char(','))
                          + QStringLiteral(" From Gurippa ");
    return *m_judgedSelect;
}

void GripperSearch::forgetRead()
{
    m_readSql.clear();
    m_readParams.clear();
    m_readJudgedOnly = false;
    m_readRows.Close();
}

bool GripperSearch::answerFromRead(const QString &sql, const QVariantList &params)
{
    if (m_readSql.isEmpty() || params != m_readParams || !sql.startsWith(m_readSql))
        return false;
    const std::optional<QList<RowClause>> clauses = parseClauses(sql.mid(m_readSql.size()));
    if (!clauses)
        return false;
    const std::optional<QList<QVariantList>> rows = filterRows(m_readRows, *clauses);
    if (!rows)
        return false;
    QueryData.setData(m_readRows.columns(), *rows);
    return true;
}

bool GripperSearch::OpenModel(const QString &ModelNo)
{
    const bool found = runQuery(QStringLiteral("Select * From Gurippa where Model_No = ?"),
                                {ModelNo});
    m_judgedOnly = false;
    PickedID = found ? QueryData.FieldByName(QStringLiteral("ID")).toLongLong() : 0;
    return found;
}

void GripperSearch::exclude()
{
    GurippaWhere += QStringLiteral(" And ID <> ") + QueryData.AsString(QStringLiteral("ID"));
}

// Walks every row from the first; check returns 1 pass, 0 fail (excluded), -1 neither, and
// 2 to end the walk at once with a pass. The cursor stays where the walk ended.
template<typename RowCheck>
bool GripperSearch::walkRows(RowCheck check)
{
    bool passed = false;
    QueryData.First();
    while (!QueryData.Eof()) {
        const int r = check(QueryData);
        if (r == 2)
            return true;
        if (r == 1)
            passed = true;
        else if (r == 0)
            exclude();
        QueryData.Next();
    }
    QueryData.Last();
    return passed;
}

void GripperSearch::JudgeHandMax(const TGurippaCondition &Cond)
{
    if (GurippaWhere.isEmpty() || !OpenGurippa(GurippaWhere))
        return;
    const HandColumns columns(QueryData);
    walkRows([&](const ResultSet &row) {
        const auto freq = requiredForce(Cond, columns.tn(row));
        // A row without a required force is left to JudgeFL, which fails it.
        return freq && columns.handMax(row) < *freq ? 0 : -1;
    });
}

bool GripperSearch::JudgeFL(const TGurippaCondition &Cond, bool Reopen)
{
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    // Lines nobody will read are not built: a walk of a large series would spend more on
    // them than on the judgement.
    const bool listened = core::traceEnabled();
    const bool traced = JudgeTraceOn && listened;
    HandTrace *hand = listened ? &Hand : nullptr;
    return walkRows([&](const ResultSet &row) {
        const auto freq = requiredForce(Cond, columns.tn(row));
        const double fjud = GetHandJud(Cond.FrictionGrip, in, columns.handData(row), hand);
        if (traced)
            core::traceLine(modelPrefix(row) + QStringLiteral(",HAND_CAL=") + num(freq)
                            + QStringLiteral(",HAND_JUD=") + num(fjud));
        // An allowable of -1 (beyond OVH_ALL_40) or a force that cannot be computed fails.
        const bool ok = freq && !core::isNoLimit(fjud) && core::lessOrSame(*freq, fjud);
        return ok ? 1 : 0;
    });
}

bool GripperSearch::JudgeLH(const TGurippaCondition &Cond)
{
    OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    const std::array<int, 7> overhang = columnsOf(
        QueryData, {"OVH_ALL_100", "OYMAX_100_70", "OSLOPE_100_70", "OVH_ALL_70", "OYMAX_70_40",
                    "OSLOPE_70_40", "OVH_ALL_40"});
    return walkRows([&](const ResultSet &row) {
        const auto freq = requiredForce(Cond, columns.tn(row));
        const double f100 = GetHandForce100(in, columns.curve(row, CurveBand::Band100),
                                            columns.handMax(row));
        const auto p = freq ? CalcLoadRate(*freq, f100) : std::nullopt;
        const auto at = [&row, &overhang](int i) { return row.AsFloatAt(overhang[i]); };
        const double ovh = p ? GetAllowOverhang(*p, at(0), at(1), at(2), at(3), at(4), at(5), at(6))
                             : core::NoLimit;
        const double lh = sumLH(Cond.GripPointL, Cond.OverhangH);
        if (core::traceEnabled())
            core::traceLine(modelPrefix(row) + QStringLiteral(",HAND_JUD_100=") + num(f100)
                            + QStringLiteral(",HAND_CAL=") + num(freq) + QStringLiteral(",JUD_P=")
                            + num(p) + QStringLiteral(",OVH_ALL=") + num(ovh)
                            + QStringLiteral(",OVH_CAL=") + num(lh));
        return !core::isNoLimit(ovh) && !(lh > ovh) ? 1 : 0;
    });
}

bool GripperSearch::JudgeFA(const TGurippaCondition &Cond, bool Reopen)
{
    if (Cond.FrictionGrip)
        return true;
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    const bool traced = JudgeTraceOn && core::traceEnabled();
    return walkRows([&](const ResultSet &row) {
        const double freq = Cond.GripForce;
        const double f40 = GetHandForce40(false, in, columns.curve40(row));
        if (traced)
            core::traceLine(modelPrefix(row) + QStringLiteral(",HAND_JUD_40=") + num(f40)
                            + QStringLiteral(",HAND_CAL=") + num(freq));
        return freq < f40 ? 0 : 1;
    });
}

bool GripperSearch::JudgeSp(const TGurippaCondition &Cond, bool Reopen)
{
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const double v = Cond.PushSpeed;
    const std::array<int, 2> range = columnsOf(QueryData, {"OA_SP_MIN_ALL", "OA_SP_MAX_ALL"});
    return walkRows([&](const ResultSet &row) {
        const double lo = row.AsFloatAt(range[0]);
        const double hi = row.AsFloatAt(range[1]);
        if (core::traceEnabled())
            core::traceLine(modelPrefix(row) + QStringLiteral(",OA_SP_MIN_ALL=") + num(lo)
                            + QStringLiteral(",OA_SP_MAX_ALL=") + num(hi)
                            + QStringLiteral(",OA_SP=") + num(v));
        return lo > v || v > hi ? 0 : 1;
    });
}

bool GripperSearch::JudgeFB(const TGurippaCondition &Cond, bool Reopen)
{
    if (Cond.FrictionGrip || Cond.Positioning)
        return true;
    if (Reopen)
        OpenGurippa(GurippaWhere);
    const THandInput in = handInputOf(Cond);
    const double v = Cond.PushSpeed;
    static const char *const bandColumns[] = {"OA_SP_5to10", "OA_SP_11to20", "OA_SP_21to30",
                                              "OA_SP_31to40", "OA_SP_41to50"};
    const HandColumns columns(QueryData);
    const std::array<int, 2> range = columnsOf(QueryData, {"OA_SP_MIN_ALL", "OA_SP_MAX_ALL"});
    const std::array<int, 5> bands = columnsOf(QueryData, bandColumns);
    return walkRows([&](const ResultSet &row) {
        const double handMax = columns.handMax(row);
        const double f100 = GetHandForce100(in, columns.curve(row, CurveBand::Band100), handMax);
        const double freq = Cond.GripForce;
        if (row.AsFloatAt(range[0]) > v || row.AsFloatAt(range[1]) < v)
            return 2;
        double factors[5];
        for (int i = 0; i < 5; ++i)
            factors[i] = row.AsFloatAt(bands[i]);
        if (core::traceEnabled()) {
            QString line = modelPrefix(row) + QStringLiteral(",HAND_MAX=") + num(handMax)
                           + QStringLiteral(",HAND_JUD_100=") + num(f100)
                           + QStringLiteral(",HAND_CAL=") + num(freq) + QStringLiteral(",OA_SP=")
                           + num(v);
            for (int i = 0; i < 5; ++i)
                line += QLatin1Char(',') + QLatin1String(bandColumns[i]) + QLatin1Char('=')
                        + num(factors[i]);
            core::traceLine(line);
        }
        // Bands 5..10, 10..20, .. 40..50, inclusive; a shared end belongs to the lower band.
        for (int i = 0; i < 5; ++i) {
            const double lo = i == 0 ? 5.0 : 10.0 * i;
            const double hi = 10.0 * (i + 1);
            if (lo <= v && v <= hi)
                return f100 * factors[i] > freq ? 0 : 1;
        }
        return -1;
    });
}

bool GripperSearch::loadClause(const QString &column, double value)
{
    const QString clause = QStringLiteral(" And ") + column + QStringLiteral(" >= ")
                           + sqlValue(value);
    const bool rows = OpenGurippa(GurippaBaseWhere + clause);
    ExterForceWhere += clause;
    return !rows;
}

bool GripperSearch::JudgeFV(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("FV_ALL"), Cond.Fv);
}

bool GripperSearch::JudgeMP(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("MP_ALL"), CalcExterMoment(Cond.PitchF, Cond.PitchL));
}

bool GripperSearch::JudgeMY(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("MY_ALL"), CalcExterMoment(Cond.YawF, Cond.YawH));
}

bool GripperSearch::JudgeMR(const TGurippaCondition &Cond)
{
    return loadClause(QStringLiteral("MR_ALL"), CalcExterMoment(Cond.RollF, Cond.RollL));
}

bool GripperSearch::JudgeFD(const TGurippaCondition &Cond)
{
    if (Cond.FrictionGrip)
        return false;
    if (!OpenGurippa(GurippaBaseWhere + ExterForceWhere))
        return true;
    const THandInput in = handInputOf(Cond);
    const HandColumns columns(QueryData);
    bool any = false;
    QueryData.First();
    while (!QueryData.Eof()) {
        const double f40 = GetHandForce40(false, in, columns.curve40(QueryData));
        if (Cond.GripForce >= f40)
            any = true;
        QueryData.Next();
    }
    QueryData.Last();
    return !any;
}

int GripperSearch::JudgeGurippa(const TGurippaCondition &Cond)
{
    // Each search reads its series anew.
    forgetRead();
    GurippaWhere.clear();
    GurippaBaseWhere.clear();
    ExterForceWhere.clear();
    PickedID = 0;
    // The series comes from a combo box or a history file: bound, never part of the text.
    m_series = Cond.Series;
    GurippaWhere = QStringLiteral(" And SERIES_ID = ?")
                   + QStringLiteral(" And STR_ALL >=") + sqlValue(Cond.Stroke);
    JudgeHandMax(Cond);

    struct Step
    {
        const char *start;
        const char *end;
        int code;
        std::function<bool()> judge;
    };
    const Step steps[] = {
        {"------JudgeFL Start-------", "------JudgeFL End---------", FailFL,
         [&] { return JudgeFL(Cond, true); }},
        {"------JudgeLH Start-------", "------JudgeLH End-------", FailLH,
         [&] { return JudgeLH(Cond); }},
        {"------JudgeFA Start-------", "------JudgeFA End-------", FailFA,
         [&] { return JudgeFA(Cond, true); }},
        {"------JudgeSp Start-------", "------JudgeSp End-------", FailSp,
         [&] { return JudgeSp(Cond, true); }},
        {"------JudgeFB Start-------", "------JudgeFB End-------", FailFB,
         [&] { return JudgeFB(Cond, true); }},
    };
    for (const Step &step : steps) {
        // The pushing judges do not apply to positioning.
        if (step.code == FailSp && Cond.Positioning)
            return PassAll;
        core::traceLine(QLatin1String(step.start));
        const bool passed = step.judge();
        core::traceLine(QLatin1String(step.end));
        if (!passed)
            return step.code;
    }
    return PassAll;
}

int GripperSearch::JudgeExterForce(const TGurippaCondition &Cond)
{
    ExterForceWhere.clear();
    GurippaBaseWhere = GurippaWhere;
    int result = 0;
    if (JudgeFV(Cond))
        result += BitFV;
    if (JudgeMP(Cond))
        result += BitMP;
    if (JudgeMY(Cond))
        result += BitMY;
    if (JudgeMR(Cond))
        result += BitMR;
    if (result != 0)
        return result;
    // Loads that pass one by one may still find no row together: in friction grip too, where
    // the force test of JudgeFD does not apply, no row means nothing can be picked.
    const bool none = Cond.FrictionGrip ? !OpenGurippa(GurippaBaseWhere + ExterForceWhere)
                                        : JudgeFD(Cond);
    return none ? BitFD : 0;
}

bool GripperSearch::SelectGurippaModel(QString &ModelNo)
{
    QString s = GurippaBaseWhere.isEmpty() && ExterForceWhere.isEmpty()
                    ? GurippaWhere
                    : GurippaBaseWhere + ExterForceWhere;
    auto smallest = [this](const QString &column) {
        QueryData.First();
        double least = QueryData.AsFloat(column);
        for (; !QueryData.Eof(); QueryData.Next())
            least = std::min(least, QueryData.AsFloat(column));
        QueryData.Last();
        return least;
    };
    if (!OpenGurippa(s))
        return false;
    s += QStringLiteral(" And SIZE_CM = ") + sqlValue(smallest(QStringLiteral("SIZE_CM")));
    if (!OpenGurippa(s))
        return false;
    s += QStringLiteral(" And HAND_MIN = ") + sqlValue(smallest(QStringLiteral("HAND_MIN")));
    // The last tie-break is the lowest ID, so the pick never depends on the scan order.
    if (!OpenGurippa(s + QStringLiteral(" ORDER BY ID")))
        return false;
    QueryData.First();
    // The page, its judges and the controller change read the current row: keep only the
    // picked one, so no walk can leave the cursor on another model. Rows of the series read
    // hold only the judged columns: the page reads the picked row whole.
    const qint64 id = QueryData.FieldByName(QStringLiteral("ID")).toLongLong();
    if (m_judgedOnly) {
        if (!runQuery(QStringLiteral("Select * From Gurippa Where ID = ?"), {id}))
            return false;
        m_judgedOnly = false;
    } else {
        const QVariantList picked = QueryData.rows().first();
        QueryData.setData(QueryData.columns(), {picked});
    }
    PickedID = id;
    ModelNo = QueryData.AsString(QStringLiteral("Model_No"));
    return true;
}

QStringList GripperSearch::ShowGripTrace(const TGurippaCondition &Cond)
{
    Hand.HandTraceOn = true;
    Hand.HandTraceLines.clear();
    const THandInput in = handInputOf(Cond);
    const THandData d = handDataOf(QueryData);
    const double f100 = GetHandForce100(in, d.curve100, d.HAND_MAX);
    const double fjud = GetHandJud(Cond.FrictionGrip, in, d, &Hand);
    Hand.HandTraceLines << QStringLiteral("HAND_JUD = ") + num(fjud);
    const auto freq = requiredForce(Cond, d.TN);
    const auto p = freq ? CalcLoadRate(*freq, f100) : std::nullopt;
    Hand.HandTraceLines << QStringLiteral("JUD_P = ") + num(p);
    return Hand.HandTraceLines;
}

} // namespace gripper
