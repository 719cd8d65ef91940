#include "ActuatorSearch.h"

#include "JudgeChains.h"
#include "InputTrace.h"
#include "JudgeFramework.h"
#include "ReadTransaction.h"

#include "MessageService.h"
#include "NumberFormat.h"
#include "SqlText.h"
#include "TDM.h"
#include "TraceSink.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace actuator {

using core::NumberFormat::floatToStr;

namespace {

// A number in the candidate SQL: the same 15 significant digits the engineer sees, with a
// point. A value such as 27.240000000000002 (2.24 + 25) is compared as 27.24, so a limit
// equal to what was entered is met, as the load-rate table of the result page rates it.
QString sqlNumber(double value)
{
    if (!std::isfinite(value))
        return core::NumberFormat::sqlNumber(value);
    QString text = floatToStr(value);
    text.replace(core::NumberFormat::decimalSeparator(), QLatin1Char('.'));
    return text;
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
        const core::TraceBatch traceBatch;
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
    m_kept = {};
    if (calculating()) {
        const QString modelNo = modelNoText.trimmed();
        if (modelNo.isEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        ResultModelNo = modelNo;
        const std::optional<QString> sql = BuildModelQuery();
        if (!sql)
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        CandidateSQL = *sql;
        if (CandidateSQL.isEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        if (!OpenQuery(CandidateSQL, QString()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        // A named model that is not in the catalogue cannot be checked.
        if (QueryData.IsEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    } else {
        ResultModelNo.clear();
        bool reused = false;
        const std::optional<QString> sql = candidateQueryOfSearch(reused);
        if (!sql)
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        CandidateSQL = *sql;
        // Every selection search empties the temp buffer (the layout of table temp), also one
        // that finds no candidate: no later result reads the allowables of an earlier search.
        if (!runQuery(QStringLiteral("SELECT * FROM temp"), {}, tempBuffer()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        // The title is the temperature label on purpose: the stroke, mounting and voltage
        // together found nothing.
        const StopMessage noCandidate{QStringLiteral("MSGJUDGE25"),
                                      QStringLiteral("LblTemperature")};
        if (CandidateSQL.isEmpty())
            return stop(noCandidate);
        // Family IDs and rows kept from an earlier search hold only for the catalogue they
        // were read from; this transaction has read table temp, so the stamp says whether it
        // still is that one.
        if (reused && m_context.dm->contentStamp() != m_keptFamilies->stamp) {
            m_keptFamilies.reset();
            const std::optional<QString> fresh = candidateQueryOfSearch(reused);
            if (!fresh)
                return stop({QLatin1String(DatabaseErrorKey), QString()});
            CandidateSQL = *fresh;
            if (CandidateSQL.isEmpty())
                return stop(noCandidate);
        }
        if (reused) {
            QueryData.setData(m_keptFamilies->columns, m_keptFamilies->rows);
        } else {
            if (!OpenQuery(CandidateSQL, QString()))
                return stop({QLatin1String(DatabaseErrorKey), QString()});
            // Read in the transaction whose stamp the family IDs carry.
            if (m_keptFamilies) {
                m_keptFamilies->columns = QueryData.columns();
                m_keptFamilies->rows = QueryData.rows();
                m_keptFamilies->rowsRead = true;
            }
        }
        if (QueryData.IsEmpty())
            return stop(noCandidate);
        // The judges' first re-run filters these rows.
        rememberKeptRows();
    }
    FirstPass = true;
    if (!RunJudgeChain())
        return false;
    FirstPass = false;
    return true;
}

std::optional<QString> ActuatorSearch::BuildCandidateQuery()
{
    ResultSet groups;
    if (!runQuery(familiesQuery(), {voltagePattern(InputValue)}, groups))
        return std::nullopt;
    if (groups.IsEmpty())
        return QString();
    const std::optional<QStringList> ids = shortestStrokeIds(groups);
    if (!ids || ids->isEmpty())
        return ids ? std::optional<QString>(QString()) : std::nullopt;
    const QString sql = QStringLiteral("SELECT * FROM Actuator WHERE (ID=")
                        + ids->join(QStringLiteral(" OR ID=")) + QLatin1Char(')');
    m_parts = CandidateParts{sql, *ids, {}, {}, {}};
    m_kept = {};
    return sql;
}

// The candidate query of a search: the family IDs of the last search when the type, stroke,
// mounting, use and voltage are the same (the caller checks the catalogue's stamp once its
// transaction has read), else asked anew and kept. Only a search keeps them: it asks inside
// its read transaction, so the stamp taken after the reads names what they read.
std::optional<QString> ActuatorSearch::candidateQueryOfSearch(bool &reused)
{
    reused = false;
    const QString families = familiesQuery();
    const QString voltage = voltagePattern(InputValue);
    if (m_keptFamilies && m_keptFamilies->families == families
        && m_keptFamilies->voltage == voltage) {
        m_parts = CandidateParts{m_keptFamilies->sql, m_keptFamilies->ids, {}, {}, {}};
        m_kept = {};
        reused = true;
        return m_keptFamilies->sql;
    }
    m_keptFamilies.reset();
    const std::optional<QString> sql = BuildCandidateQuery();
    if (sql && !sql->isEmpty()) {
        if (const std::optional<TDM::ContentStamp> stamp = m_context.dm->contentStamp())
            m_keptFamilies
                = KeptFamilies{families, voltage, *stamp, *sql, m_parts.ids, {}, {}, false};
    }
    return sql;
}

// Step 1: the families of the type with a stroke long enough, for the mounting, use and
// voltage.
QString ActuatorSearch::familiesQuery() const
{
    const TInputValue &in = InputValue;
    const QString sql
        = QStringLiteral("SELECT distinct stroke_selection FROM Actuator WHERE TypeID=")
          + QString::number(in.TypeID) + QStringLiteral(" AND Stroke>=") + sqlNumber(in.Stroke_in)
          + familyConditions(in);
    // The original database returned DISTINCT rows sorted; the order fixes the ID list.
    return sql + QStringLiteral(" ORDER BY stroke_selection");
}

QString familyConditions(const TInputValue &in)
{
    const int type = in.TypeID;
    QString sql;
    const bool vertical = in.Ms_in == 3 || in.Ms_in == 4;
    if ((type == 2 || type == 10 || type == 24) && vertical)
        sql += QStringLiteral(" AND MountingID<>-1");
    if ((type == 11 || type == 12 || type == 18 || type == 19) && in.Use_in == 2)
        sql += QStringLiteral(" AND MountingID=-1");
    if (type == 15 && in.Ms_in == 2)
        sql += QStringLiteral(" AND MountingID<>-1");
    return sql + QStringLiteral(" AND Power_supply_voltage LIKE ?");
}

QString voltagePattern(const TInputValue &in)
{
    return QLatin1Char('%') + in.Voltage_in.left(5) + QLatin1Char('%');
}

// Step 2: per family the row of the shortest stroke not below the input, whatever its
// mounting and voltage. An empty list when a family has none; nullopt when a query failed.
// Among rows of equal stroke the first in catalogue order wins, whatever index SQLite uses.
// One statement ranks the rows of every family of the type at once; the families of step 1
// then take their rows in their own order.
std::optional<QStringList> ActuatorSearch::shortestStrokeIds(const ResultSet &groups) const
{
    const QString sql
        = QStringLiteral("SELECT stroke_selection, ID FROM (SELECT stroke_selection, ID,"
                         " ROW_NUMBER() OVER shortest AS pick FROM Actuator WHERE TypeID=")
          + QString::number(InputValue.TypeID) + QStringLiteral(" AND Stroke>=")
          + sqlNumber(InputValue.Stroke_in)
          + QStringLiteral(" WINDOW shortest AS (PARTITION BY stroke_selection"
                           " ORDER BY Stroke ASC, ID ASC)) WHERE pick=1");
    ResultSet shortest;
    if (!runQuery(sql, {}, shortest))
        return std::nullopt;
    // The family column compares without regard to ASCII case (COLLATE NOCASE), and so
    // does the partition: the name step 1 gives may differ in case from the one here.
    QHash<QByteArray, QString> idOfFamily;
    idOfFamily.reserve(shortest.RecordCount());
    for (const QVariantList &row : shortest.rows())
        idOfFamily.insert(core::nocaseKey(row.value(0).toString()), row.value(1).toString());
    QStringList ids;
    ids.reserve(groups.RecordCount());
    for (const QVariantList &group : groups.rows()) {
        const auto it = idOfFamily.constFind(core::nocaseKey(group.value(0).toString()));
        if (it == idOfFamily.constEnd())
            return QStringList();
        ids << *it;
    }
    return ids;
}

std::optional<QString> ActuatorSearch::BuildModelQuery() const
{
    ResultSet found;
    if (!runQuery(QStringLiteral("SELECT ID FROM Actuator WHERE Model_NO=? AND TypeID=? AND ID=?"),
                  {ResultModelNo, int(InputValue.TypeID), ResultModelID}, found))
        return std::nullopt;
    if (found.IsEmpty())
        return QString();
    return QStringLiteral("SELECT * FROM Actuator WHERE TypeID=")
           + QString::number(InputValue.TypeID) + QStringLiteral(" AND ID=")
           + QString::number(ResultModelID);
}

bool ActuatorSearch::OpenModelRow()
{
    LastMessage = {};
    TDM &dm = *m_context.dm;
    if (m_keptModel && m_keptModel->modelNo == ResultModelNo
        && m_keptModel->modelId == ResultModelID && dm.contentStamp() == m_keptModel->stamp) {
        QueryData = m_keptModel->row;
        return true;
    }
    m_keptModel.reset();
    std::optional<TDM::ContentStamp> stamp;
    bool read = false;
    {
        // The stamp is taken under the lock of the read, so it names the very state read.
        // The transaction ends before any message shows.
        ReadTransaction transaction(dm.database());
        read = runQuery(QStringLiteral("SELECT * FROM Actuator WHERE MODEL_NO=? AND ID=?"),
                        {ResultModelNo, ResultModelID}, QueryData);
        if (read)
            stamp = dm.contentStamp();
    }
    if (!read)
        return stop({QLatin1String(DatabaseErrorKey), QString()});
    if (QueryData.IsEmpty())
        return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    if (stamp)
        m_keptModel = KeptModelRow{ResultModelNo, ResultModelID, *stamp, QueryData};
    return true;
}

bool ActuatorSearch::RunJudgeChain()
{
    const core::TraceBatch traceBatch;
    // A row no judge of this check sets shows "-", never a limit of an earlier check.
    resetAllowables();
    TraceInputValue();
    // Only the chains that name a regeneration option set it again.
    NoticeRegeneration.reset();
    const JudgeChainFunction chain = judgeChainFor(InputValue.TypeID);
    if (!chain) {
        // Every chain sets its own notice; without one no notice of an earlier search stays.
        NoticeItem.clear();
        return true;
    }
    m_curveMemo.clear();
    m_rememberCurves = true;
    const bool passed = chain(*this);
    m_rememberCurves = false;
    m_curveMemo.clear();
    return passed;
}

void ActuatorSearch::TraceInputValue() const
{
    traceInputValue(InputValue, [this](const QString &name) { return text(name); });
}

ResultSet &ActuatorSearch::tempBuffer() const
{
    return m_context.dm->CaclValDataSet;
}

std::optional<int> ActuatorSearch::countRows(const QString &sql) const
{
    if (m_context.queryObserver)
        m_context.queryObserver(sql);
    const std::optional<int> rows = m_context.dm->CountRows(sql);
    if (!rows)
        qWarning("actuator search: query failed: %s", qPrintable(sql));
    return rows;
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
    const QString number = sqlNumber(value);
    const QString condition = QStringLiteral(" AND ") + column + op + number;
    const bool inStep = CandidateSQL == m_parts.sql;
    CandidateSQL += condition;
    if (inStep) {
        m_parts.sql = CandidateSQL;
        m_parts.conditions += condition;
        m_parts.terms.append(Term{column, op, number});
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
    if (!filterKeptRows() && !rerunKeepingRows()
        && !OpenQuery(CandidateSQL, QStringLiteral(" ORDER BY ID ASC"))) {
        m_kept = {};
        qWarning("actuator search: %s: the candidate query failed", judge);
        return Rerun::Failed;
    }
    rememberKeptRows();
    if (m_context.rerunObserver)
        m_context.rerunObserver(CandidateSQL, QueryData);
    return QueryData.IsEmpty() ? Rerun::Empty : Rerun::Rows;
}

bool ActuatorSearch::holdsCandidateRows() const
{
    if (m_kept.excluded < 0 || CandidateSQL != m_parts.sql
        || m_parts.conditions != m_kept.conditions || m_parts.excluded.size() != m_kept.excluded
        || !QueryData.Active())
        return false;
    const int idColumn = QueryData.columnIndex(QStringLiteral("ID"));
    const QList<QVariantList> &rows = QueryData.rows();
    if (idColumn < 0 || rows.size() != m_kept.ids.size())
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).value(idColumn).toLongLong() != m_kept.ids.at(i))
            return false;
    }
    return true;
}

void ActuatorSearch::rememberKeptRows()
{
    m_kept = {};
    const int idColumn = QueryData.columnIndex(QStringLiteral("ID"));
    if (CandidateSQL != m_parts.sql || m_parts.ids.isEmpty() || idColumn < 0)
        return;
    m_kept.conditions = m_parts.conditions;
    m_kept.excluded = m_parts.excluded.size();
    m_kept.terms = m_parts.terms.size();
    m_kept.ids.reserve(QueryData.RecordCount());
    for (const QVariantList &row : QueryData.rows())
        m_kept.ids.append(row.value(idColumn).toLongLong());
}

namespace {

// SQLite's order of a number and a column's value: a NULL meets no condition; nullopt when
// the value is not a number (a text in a number column), which only the database orders.
// A database value as the double SQLite compares it as; nullopt for a text (which only the
// database orders) and for a whole number a double cannot hold exactly.
std::optional<double> exactNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::LongLong:
    case QMetaType::Int: {
        const qint64 whole = value.toLongLong();
        if (whole > (qint64(1) << 53) || whole < -(qint64(1) << 53))
            return std::nullopt;
        return double(whole);
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> meets(const QVariant &value, const QString &op, double number)
{
    if (value.isNull())
        return false;
    const std::optional<double> v = exactNumber(value);
    if (!v)
        return std::nullopt;
    if (op == QLatin1String(">="))
        return *v >= number;
    if (op == QLatin1String("<="))
        return *v <= number;
    if (op == QLatin1String(">"))
        return *v > number;
    if (op == QLatin1String("<"))
        return *v < number;
    if (op == QLatin1String("="))
        return *v == number;
    return std::nullopt;
}

} // namespace

// The number a condition's text is to the database, asked once per text: the rows are then
// filtered against exactly the value the statement would compare with.
std::optional<double> ActuatorSearch::databaseNumber(const QString &text)
{
    auto it = m_numberOfText.constFind(text);
    if (it == m_numberOfText.constEnd()) {
        ResultSet value;
        QVariant number;
        if (m_context.dm->GetData(QStringLiteral("SELECT ") + text, {}, value)
            && value.RecordCount() == 1 && value.rows().constFirst().size() == 1)
            number = value.rows().constFirst().constFirst();
        it = m_numberOfText.insert(text, number);
    }
    return exactNumber(*it);
}

// The judges only add conditions and exclusions to the candidate SQL: when the rows held are
// the ones the last re-run (or the candidate query) left, its answer is those rows that meet
// the new conditions, less the excluded ones, in ID order. The database would parse and plan
// the whole ID list again for that. False when the rows cannot be filtered so (rows read
// anew, a text added by hand, a value only the database can order).
bool ActuatorSearch::filterKeptRows()
{
    if (m_kept.excluded < 0 || CandidateSQL != m_parts.sql
        || m_parts.excluded.size() < m_kept.excluded || m_parts.terms.size() < m_kept.terms
        || !m_parts.conditions.startsWith(m_kept.conditions))
        return false;
    const int idColumn = QueryData.columnIndex(QStringLiteral("ID"));
    const QList<QVariantList> &rows = QueryData.rows();
    if (!QueryData.Active() || idColumn < 0 || rows.size() != m_kept.ids.size())
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).value(idColumn).toLongLong() != m_kept.ids.at(i))
            return false;
    }
    struct Filter
    {
        int column;
        QString op;
        double number;
    };
    QList<Filter> filters;
    for (qsizetype i = m_kept.terms; i < m_parts.terms.size(); ++i) {
        const Term &term = m_parts.terms.at(i);
        const int column = QueryData.columnIndex(term.column);
        const std::optional<double> number = databaseNumber(term.number);
        if (column < 0 || !number)
            return false;
        filters.append(Filter{column, term.op, *number});
    }
    QSet<qint64> dropped;
    for (qsizetype i = m_kept.excluded; i < m_parts.excluded.size(); ++i) {
        bool number = false;
        dropped.insert(m_parts.excluded.at(i).toLongLong(&number));
        if (!number)
            return false;
    }
    // Each row that stays by its ID: the candidate query's rows come in the database's order,
    // a re-run's in ID order.
    std::vector<std::pair<qint64, qsizetype>> staying;
    staying.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList &row = rows.at(i);
        if (dropped.contains(m_kept.ids.at(i)))
            continue;
        bool pass = true;
        for (const Filter &filter : filters) {
            const std::optional<bool> met = meets(row.value(filter.column), filter.op, filter.number);
            if (!met)
                return false;
            if (!*met) {
                pass = false;
                break;
            }
        }
        if (pass)
            staying.emplace_back(m_kept.ids.at(i), i);
    }
    if (!std::is_sorted(staying.begin(), staying.end()))
        std::sort(staying.begin(), staying.end());
    QList<QVariantList> kept;
    kept.reserve(qsizetype(staying.size()));
    for (const auto &[id, i] : staying)
        kept.append(rows.at(i));
    QueryData.setData(QueryData.columns(), kept);
    return true;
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
    // The trace window shows every line written before the message.
    core::traceFlush();
    if (m_context.showMessage) {
        m_context.showMessage(message);
    } else {
        const QString title
            = message.titleLabel.isEmpty() ? QStringLiteral("MSG001") : message.titleLabel;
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
        return QStringLiteral("SELECT ID FROM (") + CandidateSQL
               + QStringLiteral(") ORDER BY ID ASC");
    QString sql = QStringLiteral("SELECT ID FROM Actuator WHERE ID IN (")
                  + m_parts.ids.join(QLatin1Char(',')) + QLatin1Char(')') + m_parts.conditions;
    if (!m_parts.excluded.isEmpty())
        sql += QStringLiteral(" AND ID NOT IN (") + m_parts.excluded.join(QLatin1Char(','))
               + QLatin1Char(')');
    return sql + QStringLiteral(" ORDER BY ID ASC");
}

TExpressResult ActuatorSearch::curve(const TExpressKey &key) const
{
    if (!m_context.curveValue)
        return TExpressResult{0.0, 1};
    TExpressResult result;
    if (m_rememberCurves) {
        const CurvePoint point{key.SeriesName, key.PageNumber, key.PictureNumber,
                               key.CurveNumber, key.X};
        const auto known = m_curveMemo.constFind(point);
        if (known != m_curveMemo.constEnd()) {
            result = *known;
        } else {
            result = m_context.curveValue(key);
            m_curveMemo.insert(point, result);
        }
    } else {
        result = m_context.curveValue(key);
    }
    if (result.Failed) {
        qWarning("actuator search: curve %s/%d/%d/%g could not be read",
                 qPrintable(key.SeriesName), key.PageNumber, key.PictureNumber, key.CurveNumber);
        m_curveFailed = true;
    }
    return result;
}

QString ActuatorSearch::text(const QString &name) const
{
    return m_context.controlText ? m_context.controlText(name) : name;
}

bool ActuatorSearch::tracing() const
{
    return core::traceEnabled();
}

void ActuatorSearch::traceRows(const std::function<QString()> &line)
{
    if (!tracing()) {
        QueryData.Last();
        return;
    }
    forEachRow([&] { trace(line()); });
}

void ActuatorSearch::trace(const QString &line) const
{
    core::traceLine(line);
}

void ActuatorSearch::traceHeader(Dashes dashes, const QString &label) const
{
    if (tracing())
        trace(headerLine(*this, dashes, label));
}

QString ActuatorSearch::rowLine(const QString &parts) const
{
    return QStringLiteral("ID=") + QueryData.AsString(QStringLiteral("ID"))
           + QStringLiteral(",Model_No=") + QueryData.AsString(QStringLiteral("Model_No")) + parts;
}

double ActuatorSearch::limitValue(const QString &column) const
{
    return QueryData.AsFloatOr(column, -1.0);
}

} // namespace actuator
