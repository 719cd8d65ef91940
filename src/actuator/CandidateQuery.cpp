#include "ActuatorSearch.h"

#include "CandidateSqlNumber.h"
#include "ReadTransaction.h"

#include "SqlText.h"
#include "TDM.h"

#include <QHash>

// The candidate query of a search: the families of the type that take the stroke, one row
// each, and in calculation mode the one model the engineer named.
namespace actuator {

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
          + QString::number(in.TypeID) + QStringLiteral(" AND Stroke>=") + candidateSqlNumber(in.Stroke_in)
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
          + candidateSqlNumber(InputValue.Stroke_in)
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

} // namespace actuator
