#include "ActuatorSearch.h"

#include "JudgeChain1_4.h"
#include "JudgeFramework.h"

#include "MessageService.h"
#include "NumberFormat.h"
#include "TDM.h"
#include "TraceSink.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace actuator {

using core::NumberFormat::floatToStr;
using core::NumberFormat::sqlNumber;

namespace {

// A text value inside an SQL literal: quotes doubled, so nothing can end the literal.
QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// A deferred read transaction, committed when it goes out of scope; nothing happens when
// the connection cannot open one (it may already be inside a transaction).
class ReadTransaction
{
public:
    explicit ReadTransaction(QSqlDatabase db)
        : m_db(std::move(db))
        , m_open(m_db.transaction())
    {
    }
    ~ReadTransaction()
    {
        if (m_open)
            m_db.commit();
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    QSqlDatabase m_db;
    bool m_open;
};

struct ChainEntry
{
    std::initializer_list<int> types;
    const char *name;
    ActuatorSearch::JudgeChain chain; // nullptr: not built yet, the search passes
};

// Actuator type -> judge chain. Types without an entry have no chain.
const std::array<ChainEntry, 15> &chainTable()
{
    static const std::array<ChainEntry, 15> table{{
        {{1, 4}, "JudgeChain1_4", &JudgeChain1_4},
        {{2, 10, 24}, "JudgeChain2_10_24", nullptr},
        {{3, 8, 9}, "JudgeChain3_8_9", nullptr},
        {{5, 6}, "JudgeChain5_6", nullptr},
        {{7, 23, 25}, "JudgeChain7_23_25", nullptr},
        {{11, 12}, "JudgeChain11_12", nullptr},
        {{13}, "JudgeChain13", nullptr},
        {{14}, "JudgeChain14", nullptr},
        {{15}, "JudgeChain15", nullptr},
        {{16, 17}, "JudgeChain16_17", nullptr},
        {{18, 19}, "JudgeChain18_19", nullptr},
        {{20, 21, 22}, "JudgeChain20_22", nullptr},
        {{26}, "JudgeChain26", nullptr},
        {{27}, "JudgeChain27", nullptr},
        {{28, 29}, "JudgeChain28_29", nullptr},
    }};
    return table;
}

const ChainEntry *chainEntry(int typeId)
{
    for (const ChainEntry &entry : chainTable()) {
        for (int t : entry.types) {
            if (t == typeId)
                return &entry;
        }
    }
    return nullptr;
}

} // namespace

ActuatorSearch::ActuatorSearch(JudgeContext context)
    : m_context(std::move(context))
{
    Q_ASSERT(m_context.dm);
}

bool ActuatorSearch::Search(const QString &modelNoText)
{
    LastMessage = {};
    bool passed = false;
    {
        // One read transaction for the whole search: every query sees the same catalogue,
        // and SQLite locks the file once instead of once per query. The stop message waits
        // until it is closed, so no dialog holds the database.
        ReadTransaction transaction(m_context.dm->database());
        m_deferMessage = true;
        passed = searchCandidates(modelNoText);
        m_deferMessage = false;
    }
    if (m_pendingMessage) {
        showMessage(*m_pendingMessage);
        m_pendingMessage.reset();
    }
    return passed;
}

bool ActuatorSearch::searchCandidates(const QString &modelNoText)
{
    if (calculating()) {
        const QString modelNo = modelNoText.trimmed();
        if (modelNo.isEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        ResultModelNo = modelNo;
        CandidateSQL = BuildModelQuery();
        if (!OpenQuery(CandidateSQL, QString()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        // A named model that is not in the catalogue cannot be checked.
        if (QueryData.IsEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    } else {
        ResultModelNo.clear();
        const std::optional<QString> sql = BuildCandidateQuery();
        if (!sql)
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        CandidateSQL = *sql;
        // The title is the temperature label on purpose: the stroke, mounting and voltage
        // together found nothing.
        const StopMessage noCandidate{QStringLiteral("MSGJUDGE25"), QStringLiteral("LblTemperature")};
        if (CandidateSQL.isEmpty())
            return stop(noCandidate);
        TempBuffer.setData({QStringLiteral("Model_No"), QStringLiteral("m1_Max"),
                            QStringLiteral("a1_Max"), QStringLiteral("Lz_Max"),
                            QStringLiteral("Ly_Max"), QStringLiteral("Lx_Max")},
                           {});
        if (!OpenQuery(CandidateSQL, QString()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        if (QueryData.IsEmpty())
            return stop(noCandidate);
    }
    FirstPass = true;
    if (!RunJudgeChain())
        return false;
    FirstPass = false;
    return true;
}

std::optional<QString> ActuatorSearch::BuildCandidateQuery()
{
    const TInputValue &in = InputValue;
    const int type = in.TypeID;
    const QString typeText = QString::number(type);
    const QString stroke = sqlNumber(in.Stroke_in);

    QString families = QStringLiteral("SELECT distinct stroke_selection FROM Actuator WHERE TypeID=")
                       + typeText + QStringLiteral(" AND Stroke>=") + stroke;
    const bool vertical = in.Ms_in == 3 || in.Ms_in == 4;
    if ((type == 2 || type == 10 || type == 24) && vertical)
        families += QStringLiteral(" AND MountingID<>-1");
    if ((type == 11 || type == 12 || type == 18 || type == 19) && in.Use_in == 2)
        families += QStringLiteral(" AND MountingID=-1");
    if (type == 15 && in.Ms_in == 2)
        families += QStringLiteral(" AND MountingID<>-1");
    families += QStringLiteral(" AND Power_supply_voltage LIKE ")
                + quoted(QLatin1Char('%') + in.Voltage_in.left(5) + QLatin1Char('%'));
    // The original database returned DISTINCT rows sorted; the order fixes the ID list.
    families += QStringLiteral(" ORDER BY stroke_selection");

    ResultSet groups;
    if (!runQuery(families, {}, groups))
        return std::nullopt;
    if (groups.IsEmpty())
        return QString();

    // Per family the shortest stroke not below the input, whatever its mounting and voltage.
    // One statement, prepared once, serves every family.
    const QString shortest = QStringLiteral("SELECT ID FROM Actuator WHERE TypeID=") + typeText
                             + QStringLiteral(" AND Stroke>=") + stroke
                             + QStringLiteral(" AND stroke_selection=? ORDER BY Stroke ASC");
    QSqlQuery query(m_context.dm->database());
    query.setForwardOnly(true);
    if (!query.prepare(shortest)) {
        qWarning("actuator search: cannot prepare \"%s\": %s", qPrintable(shortest),
                 qPrintable(query.lastError().text()));
        return std::nullopt;
    }
    QStringList ids;
    for (const QVariantList &group : groups.rows()) {
        if (m_context.queryObserver)
            m_context.queryObserver(shortest);
        query.bindValue(0, group.value(0));
        if (!query.exec()) {
            qWarning("actuator search: query failed \"%s\": %s", qPrintable(shortest),
                     qPrintable(query.lastError().text()));
            return std::nullopt;
        }
        if (!query.next())
            return QString();
        ids << query.value(0).toString();
        query.finish();
    }
    const QString sql = QStringLiteral("SELECT * FROM Actuator WHERE (ID=") + ids.join(QStringLiteral(" OR ID="))
                        + QLatin1Char(')');
    m_parts = CandidateParts{sql, ids, {}, {}};
    return sql;
}

QString ActuatorSearch::BuildModelQuery() const
{
    return QStringLiteral("SELECT * FROM Actuator WHERE Model_NO=") + quoted(ResultModelNo)
           + QStringLiteral(" AND TypeID=") + QString::number(InputValue.TypeID)
           + QStringLiteral(" AND ID=") + QString::number(ResultModelID);
}

bool ActuatorSearch::OpenModelRow()
{
    LastMessage = {};
    const QString sql = QStringLiteral("SELECT * FROM Actuator WHERE MODEL_NO=") + quoted(ResultModelNo)
                        + QStringLiteral("AND ID=") + QString::number(ResultModelID);
    if (!OpenQuery(sql, QString()))
        return stop({QLatin1String(DatabaseErrorKey), QString()});
    if (QueryData.IsEmpty())
        return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    return true;
}

bool ActuatorSearch::RunJudgeChain()
{
    TraceInputValue();
    const ChainEntry *entry = chainEntry(InputValue.TypeID);
    if (!entry || !entry->chain)
        return true;
    return entry->chain(*this);
}

ActuatorSearch::JudgeChain ActuatorSearch::chainFor(int typeId)
{
    const ChainEntry *entry = chainEntry(typeId);
    return entry ? entry->chain : nullptr;
}

QString ActuatorSearch::chainName(int typeId)
{
    const ChainEntry *entry = chainEntry(typeId);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

void ActuatorSearch::TraceInputValue() const
{
    const TInputValue &in = InputValue;
    trace(QStringLiteral("--------------------------------Input Value--------------------------------"));
    trace(QStringLiteral("TypeId=") + QString::number(in.TypeID));
    static const char *const useButtons[] = {"RdoUse1", "RdoUse2", "RdoUse3"};
    if (in.Use_in >= 0 && in.Use_in <= 2)
        trace(text(QStringLiteral("LblUse")) + QLatin1Char('=')
              + text(QLatin1String(useButtons[in.Use_in])));
    trace(text(QStringLiteral("LblGuide")) + QLatin1Char('=')
          + text(in.Guide_in != 0 ? QStringLiteral("RdoNo") : QStringLiteral("RdoIn")));
    trace(text(QStringLiteral("LblMs")) + QLatin1Char('=') + text(QStringLiteral("CmbMs")));

    struct ValueLine
    {
        const char *label;
        double value;
        const char *unit;
    };
    // The transfer speed is held in the default unit of its parameter, m/min.
    const ValueLine lines[] = {
        {"LblStroke", in.Stroke_in, "(mm)"},
        {"LblTemperature", in.Temperature_in, "(degC)"},
        {"LblF", in.F_in, "(N)"},
        {"Lblyadangsudu", in.yadangsudu_in, "(mm/s)"},
        {"Lblm_jig", in.m_jig_in, "(kg)"},
        {"LblTime_Ratio", in.Time_Ratio_in, "(%)"},
        {"Lblm", in.m_in, "(kg)"},
        {"Lblbansongsudu", in.bansongsudu_in, "(m/min)"},
        {"Lblpianxinjuli", in.pianxinjuli_in, "(mm)"},
        {"LblL1", in.L1_in, "(mm)"},
        {"Lblbansongwuzhiliang", in.bansongwuzhiliang_in, "(kg)"},
        {"LblL", in.L_in, "(mm)"},
        {"LblV", in.V_in, "(mm/s)"},
        {"LblLx", in.Lx_in, "(mm)"},
        {"LblLy", in.Ly_in, "(mm)"},
        {"LblLz", in.Lz_in, "(mm)"},
        {"Lbla1", in.a1_in, "(mm/s2)"},
        {"Lbla2", in.a2_in, "(mm/s2)"},
    };
    for (const ValueLine &line : lines) {
        trace(text(QLatin1String(line.label)) + QLatin1Char('=') + floatToStr(line.value)
              + QLatin1String(line.unit));
    }
    trace(text(QStringLiteral("LblVoltage")) + QLatin1Char('=') + in.Voltage_in
          + QStringLiteral("(V)"));
}

bool ActuatorSearch::OpenQuery(const QString &sql, const QString &suffix)
{
    return runQuery(sql + suffix, {}, QueryData);
}

bool ActuatorSearch::runQuery(const QString &sql, const QVariantList &params, ResultSet &into) const
{
    if (m_context.queryObserver)
        m_context.queryObserver(sql);
    if (!m_context.dm->GetData(sql, params, into)) {
        qWarning("actuator search: query failed: %s", qPrintable(sql));
        return false;
    }
    return true;
}

bool ActuatorSearch::filtering(FilterTest test, bool flag) const
{
    const bool noModel = ResultModelNo.isEmpty();
    switch (test) {
    case FilterTest::NoModel:
        return noModel;
    case FilterTest::NoModelOrFirstCalculation:
        return noModel || (m_context.toolType == 3 && FirstPass);
    case FilterTest::NoModelAndFlag:
        return noModel && flag;
    }
    return noModel;
}

QString ActuatorSearch::keyFor(const QString &key, const QString &calculationKey) const
{
    return calculating() && !calculationKey.isEmpty() ? calculationKey : key;
}

void ActuatorSearch::appendCondition(const QString &column, const QString &op, double value)
{
    const QString condition = QStringLiteral(" AND ") + column + op + sqlNumber(value);
    const bool inStep = CandidateSQL == m_parts.sql;
    CandidateSQL += condition;
    if (inStep) {
        m_parts.sql = CandidateSQL;
        m_parts.conditions += condition;
    }
}

void ActuatorSearch::excludeCurrentRow()
{
    const QString id = QueryData.AsString(QStringLiteral("ID"));
    const bool inStep = CandidateSQL == m_parts.sql;
    CandidateSQL += QStringLiteral(" And ID <> ") + id;
    if (inStep) {
        m_parts.sql = CandidateSQL;
        m_parts.excluded << id;
    }
}

Rerun ActuatorSearch::rerunCandidates(const char *judge)
{
    if (!rerunKeepingRows()
        && !OpenQuery(CandidateSQL, QStringLiteral(" ORDER BY ID ASC"))) {
        qWarning("actuator search: %s: the candidate query failed", judge);
        return Rerun::Failed;
    }
    return QueryData.IsEmpty() ? Rerun::Empty : Rerun::Rows;
}

// The candidate SQL only ever gains conditions, so its rows are a subset of the rows read
// before. The database evaluates the whole text again but returns only the IDs; the rows
// already read are kept, in ID order. That is what re-reading every column gives, at a
// fraction of the cost on a large catalogue. False when the rows cannot be kept that way.
bool ActuatorSearch::rerunKeepingRows()
{
    const int idColumn = QueryData.columnIndex(QStringLiteral("ID"));
    if (!QueryData.Active() || idColumn < 0)
        return false;
    ResultSet ids;
    if (!runQuery(remainingIdsQuery(), {}, ids))
        return false;
    QHash<qint64, int> rowOfId;
    const QList<QVariantList> &rows = QueryData.rows();
    rowOfId.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        rowOfId.insert(rows.at(i).value(idColumn).toLongLong(), i);
    QList<QVariantList> kept;
    kept.reserve(ids.RecordCount());
    for (const QVariantList &id : ids.rows()) {
        const auto it = rowOfId.constFind(id.value(0).toLongLong());
        if (it == rowOfId.constEnd())
            return false;
        kept.append(rows.at(*it));
    }
    QueryData.setData(QueryData.columns(), kept);
    return true;
}

bool ActuatorSearch::finishFilter(const char *judge, const QString &key, const QString &titleLabel)
{
    switch (rerunCandidates(judge)) {
    case Rerun::Rows:
        return true;
    case Rerun::Empty:
        return stop({key, titleLabel});
    case Rerun::Failed:
        break;
    }
    return stop({QLatin1String(DatabaseErrorKey), QString()});
}

bool ActuatorSearch::stop(const StopMessage &message)
{
    LastMessage = message;
    if (m_deferMessage)
        m_pendingMessage = message;
    else
        showMessage(message);
    return false;
}

void ActuatorSearch::showMessage(const StopMessage &message) const
{
    if (m_context.showMessage) {
        m_context.showMessage(message);
    } else {
        const QString title = message.titleLabel.isEmpty() ? QStringLiteral("MSG001") : message.titleLabel;
        ShowMessageBox(message.key, title, MsgDlgType::Warning, MsgButtons::OK, QString(), 1, true);
    }
}

void ActuatorSearch::forEachRow(const std::function<void()> &visit)
{
    for (QueryData.First(); !QueryData.Eof(); QueryData.Next())
        visit();
    QueryData.Last();
}

// The IDs the candidate SQL leaves, in ID order. When the SQL is still the family list of
// the candidate query plus the judges' conditions and exclusions, the same question is put
// with IN lists: the database plans hundreds of "ID=" and "ID <>" terms far more slowly.
QString ActuatorSearch::remainingIdsQuery() const
{
    if (CandidateSQL != m_parts.sql || m_parts.ids.isEmpty())
        return QStringLiteral("SELECT ID FROM (") + CandidateSQL + QStringLiteral(") ORDER BY ID ASC");
    QString sql = QStringLiteral("SELECT ID FROM Actuator WHERE ID IN (") + m_parts.ids.join(QLatin1Char(','))
                  + QLatin1Char(')') + m_parts.conditions;
    if (!m_parts.excluded.isEmpty())
        sql += QStringLiteral(" AND ID NOT IN (") + m_parts.excluded.join(QLatin1Char(',')) + QLatin1Char(')');
    return sql + QStringLiteral(" ORDER BY ID ASC");
}

TExpressResult ActuatorSearch::curve(const TExpressKey &key) const
{
    if (!m_context.curveValue)
        return TExpressResult{0.0, 1};
    return m_context.curveValue(key);
}

QString ActuatorSearch::text(const QString &name) const
{
    return m_context.controlText ? m_context.controlText(name) : name;
}

void ActuatorSearch::trace(const QString &line) const
{
    core::traceLine(line);
}

void ActuatorSearch::traceHeader(Dashes dashes, const QString &label) const
{
    trace(headerLine(*this, dashes, label));
}

QString ActuatorSearch::rowLine(const QString &parts) const
{
    return QStringLiteral("ID=") + QueryData.AsString(QStringLiteral("ID"))
           + QStringLiteral(",Model_No=") + QueryData.AsString(QStringLiteral("Model_No")) + parts;
}

double ActuatorSearch::limitValue(const QString &column) const
{
    return QueryData.isNull(column) ? -1.0 : QueryData.AsFloat(column);
}

} // namespace actuator
