#pragma once

#include "ResultSet.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// A search reads its series once and then asks narrower conditions: the read's text with
// clauses added. These answer such a condition from the rows already read, as the database
// would, so the judges that follow cost no query.
namespace gripper {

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
bool narrowable(const QString &sql);

// The clauses of a condition's tail, or nullopt when it holds anything else.
std::optional<QList<RowClause>> parseClauses(const QString &tail);

// The rows of read that meet every clause, as the database compares: a NULL meets no
// comparison. nullopt when a cell is neither a number nor NULL (text compares otherwise).
std::optional<QList<QVariantList>> filterRows(const ResultSet &read,
                                              const QList<RowClause> &clauses);

} // namespace gripper
