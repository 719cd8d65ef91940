#pragma once

// A catalogue copy whose limits are missing, as a database brought by an update may hold them:
// written -1 ("no value given") or left empty (NULL). Header only: each tool's test program
// links the data module this needs, the shared test support does not.

#include "TDM.h"

#include <QRegularExpression>
#include <QStringList>

namespace kovatest {

enum class MissingLimit { MinusOne, Empty };

inline const char *missingLimitName(MissingLimit kind)
{
    return kind == MissingLimit::MinusOne ? "-1" : "empty";
}

// Drops the NOT NULL constraints of a table of the copy, so that its limits can be emptied:
// the table is built again from its own statement without them, its rows and indexes kept.
inline bool allowEmptyCells(TDM &dm, const QString &table)
{
    const auto schemaOf = [&dm, &table](const char *type) {
        ResultSet rows;
        QStringList statements;
        if (dm.GetData(QStringLiteral("SELECT sql FROM sqlite_master WHERE type=? AND tbl_name=? "
                                      "AND sql IS NOT NULL"),
                       {QLatin1String(type), table}, rows)) {
            for (rows.First(); !rows.Eof(); rows.Next())
                statements << rows.AsString(QStringLiteral("sql"));
        }
        return statements;
    };
    const QStringList tables = schemaOf("table");
    const QStringList indexes = schemaOf("index");
    if (tables.size() != 1)
        return false;
    QString create = tables.constFirst();
    create.remove(QRegularExpression(QStringLiteral("\\s+NOT\\s+NULL"),
                                     QRegularExpression::CaseInsensitiveOption));
    const QString old = table + QStringLiteral("_with_constraints");
    bool ok = dm.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old))
              && dm.Execute(create)
              && dm.Execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(table, old))
              && dm.Execute(QStringLiteral("DROP TABLE %1").arg(old));
    for (const QString &index : indexes)
        ok = ok && dm.Execute(index);
    return ok;
}

// Writes every named column of the table's rows (those meeting where, when given) as missing.
inline bool clearLimits(TDM &dm, const QString &table, const QStringList &columns,
                        MissingLimit kind, const QString &where = QString())
{
    if (kind == MissingLimit::Empty && !allowEmptyCells(dm, table))
        return false;
    QStringList sets;
    for (const QString &column : columns)
        sets << column + (kind == MissingLimit::MinusOne ? QStringLiteral("=-1")
                                                         : QStringLiteral("=NULL"));
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QLatin1Char(',')));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return dm.Execute(sql);
}

} // namespace kovatest
