#include "ActuatorSearch.h"

#include "CandidateSqlNumber.h"

#include "TDM.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

// How the judges narrow the candidates: conditions and exclusions appended to the candidate
// SQL, and the re-run that answers them, from the rows already held where it can.
namespace actuator {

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
    const QString number = candidateSqlNumber(value);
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

} // namespace actuator
