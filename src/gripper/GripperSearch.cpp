// The search's reading of table Gurippa: the condition text made a query, a series read once
// and the narrower conditions after it answered from its rows, and the pick of the one model.
// The judges that build the condition are in GripperJudges.cpp.
#include "GripperSearch.h"

#include "HandColumns.h"
#include "NarrowedRead.h"
#include "NumberFormat.h"
#include "SqlText.h"
#include "TDM.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace gripper {

QString sqlValue(double value) { return core::NumberFormat::sqlNumber(value); }

THandData handDataOf(const ResultSet &row)
{
    return HandColumns(row).handData(row);
}

THandInput handInputOf(const TGurippaCondition &c)
{
    return {c.GripPointL, c.GripForce, c.Mass, c.Mu};
}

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

} // namespace gripper
