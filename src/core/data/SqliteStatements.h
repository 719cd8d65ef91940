#pragma once

// Reading SELECTs straight from SQLite, through statements kept prepared on the data module's
// connection; the data module falls back to QSqlQuery where this does not apply.

#include "TDM.h"

#include <QStringList>

#include <sqlite3.h>

#include <list>

namespace sqlitedirect {

// The connection's own SQLite handle, through which GetData reads; nullptr for another driver.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// The columns' names as the Qt driver gives them: without double quotes.
QStringList columnNames(sqlite3_stmt *statement);

} // namespace sqlitedirect

// Statements kept prepared on the connection, the most recently used first. Parsing is most
// of what one statement over a wide table costs (a model's row of table Actuator: 133 columns
// parsed for one row read), and the same texts recur at every check and search. The number
// kept is bounded: a search's re-runs with changing ID lists would otherwise pile up.
class TDM::StatementCache
{
public:
    struct Entry
    {
        QString sql;
        sqlite3_stmt *statement = nullptr;
        QStringList columns; // shared by every set read through it
        int reprepares = 0;  // SQLite re-prepares a statement after a schema change
    };

    explicit StatementCache(sqlite3 *db) : m_db(db) {}
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    sqlite3 *db() const { return m_db; }

    // The entry for sql, prepared now when it is not kept; nullptr (logged) when the text
    // does not prepare or holds more than one statement.
    Entry *find(const QString &sql)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->sql != sql)
                continue;
            m_entries.splice(m_entries.begin(), m_entries, it);
            return &m_entries.front();
        }
        sqlite3_stmt *raw = nullptr;
        const void *tail = nullptr;
        if (sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * sizeof(QChar)),
                                 SQLITE_PREPARE_PERSISTENT, &raw, &tail)
            != SQLITE_OK) {
            qWarning("TDM: cannot prepare \"%s\": %s", qPrintable(sql), sqlite3_errmsg(m_db));
            sqlite3_finalize(raw);
            return nullptr;
        }
        if (!raw) {
            qWarning("TDM: no statement in \"%s\"", qPrintable(sql));
            return nullptr;
        }
        const auto *rest = static_cast<const QChar *>(tail);
        const qsizetype used =
            rest ? rest - reinterpret_cast<const QChar *>(sql.utf16()) : sql.size();
        if (!QStringView(sql).mid(used).trimmed().isEmpty()) {
            qWarning("TDM: more than one statement in \"%s\"", qPrintable(sql));
            sqlite3_finalize(raw);
            return nullptr;
        }
        if (m_entries.size() >= Capacity) {
            sqlite3_finalize(m_entries.back().statement);
            m_entries.pop_back();
        }
        m_entries.push_front({sql, raw, sqlitedirect::columnNames(raw),
                              sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_REPREPARE, 0)});
        return &m_entries.front();
    }

    // A statement that failed is prepared afresh at its next use.
    void forget(const Entry *entry)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (&*it == entry) {
                sqlite3_finalize(it->statement);
                m_entries.erase(it);
                return;
            }
        }
    }

    void clear()
    {
        for (const Entry &entry : m_entries)
            sqlite3_finalize(entry.statement);
        m_entries.clear();
    }

private:
    static constexpr std::size_t Capacity = 32;
    sqlite3 *m_db;
    std::list<Entry> m_entries;
};

namespace sqlitedirect {

// What one read gives back: every row, only their number, or only the first row's first cell.
struct Reading
{
    ResultSet *data = nullptr;
    int *counted = nullptr;
    QVariant *first = nullptr; // stays invalid when there is no row
};

// One SELECT read straight from SQLite, column names without double quotes. Reading through
// QSqlQuery costs several times more per cell (a QSqlRecord per statement, a cached copy of
// every row).
bool readRows(TDM::StatementCache &cache, const QString &sql, const QVariantList &params,
              const Reading &reading);

} // namespace sqlitedirect
