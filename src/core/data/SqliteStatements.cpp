#include "SqliteStatements.h"

#include <QSqlDriver>

#include <memory>
#include <utility>

namespace {

// Binds as the Qt SQLite driver binds a positional value.
int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(),
                                   int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

// Puts a statement back for its next use: no read lock is held between uses and no bound
// value carries over to the next caller.
struct StatementReset
{
    void operator()(sqlite3_stmt *statement) const
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// One cell as the Qt driver gives it, handed to put as what its QVariant is made of: whole
// numbers as qlonglong, reals as double, text as QString, NULL as a null QString variant.
// The cell is taken once as a value, since every sqlite3_column_* call looks the column up
// again, and a row makes each QVariant where it stays. (The value is unprotected; statements
// are only kept on a connection without a mutex, where that is the same as protected.)
template <typename Put>
void readCell(sqlite3_stmt *statement, int column, Put &&put)
{
    sqlite3_value *cell = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER:
        put(qlonglong(sqlite3_value_int64(cell)));
        return;
    case SQLITE_FLOAT:
        put(sqlite3_value_double(cell));
        return;
    case SQLITE_NULL: {
        // A copy of one null text: no type lookup per cell.
        static const QVariant nullText(QMetaType::fromType<QString>());
        put(nullText);
        return;
    }
    case SQLITE_BLOB: {
        // The pointer first, then its size, as SQLite asks.
        const auto *bytes = static_cast<const char *>(sqlite3_value_blob(cell));
        put(QByteArray(bytes, sqlite3_value_bytes(cell)));
        return;
    }
    default: {
        // The stored UTF-8 converted by Qt: SQLite's own UTF-16 conversion allocates a second
        // copy of every text cell.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(cell));
        put(QString::fromUtf8(text, sqlite3_value_bytes(cell)));
        return;
    }
    }
}

} // namespace

namespace sqlitedirect {

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QStringList columnNames(sqlite3_stmt *statement)
{
    const int count = sqlite3_column_count(statement);
    QStringList columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns << QString::fromUtf8(sqlite3_column_name(statement, i)).remove(QLatin1Char('"'));
    return columns;
}

bool readRows(TDM::StatementCache &cache, const QString &sql, const QVariantList &params,
              const Reading &reading)
{
    TDM::StatementCache::Entry *entry = cache.find(sql);
    if (!entry)
        return false;
    sqlite3_stmt *raw = entry->statement;
    std::unique_ptr<sqlite3_stmt, StatementReset> inUse(raw);
    const auto failed = [&](const char *what) {
        qWarning("TDM: %s \"%s\": %s", what, qPrintable(sql), sqlite3_errmsg(cache.db()));
        return false;
    };
    if (sqlite3_bind_parameter_count(raw) != params.size()) {
        qWarning("TDM: parameter count mismatch in \"%s\"", qPrintable(sql));
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        if (bindValue(raw, i + 1, params.at(i)) != SQLITE_OK)
            return failed("cannot bind a value of");
    }
    QList<QVariantList> rows;
    int counting = 0;
    // Taken after the first step: a change of the table re-prepares the statement there.
    int count = -1;
    for (;;) {
        const int step = sqlite3_step(raw);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW) {
            failed("statement failed");
            // Finalized by forget: nothing is left to reset.
            inUse.release();
            cache.forget(entry);
            return false;
        }
        if (reading.first) {
            readCell(raw, 0, [&](auto &&value) {
                *reading.first = QVariant(std::forward<decltype(value)>(value));
            });
            return true;
        }
        if (!reading.data) {
            ++counting;
            continue;
        }
        if (count < 0)
            count = sqlite3_column_count(raw);
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            readCell(raw, i, [&row](auto &&value) {
                row.emplaceBack(std::forward<decltype(value)>(value));
            });
        rows.append(std::move(row));
    }
    const int reprepares = sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (reprepares != entry->reprepares) {
        entry->columns = columnNames(raw);
        entry->reprepares = reprepares;
    }
    if (reading.data)
        reading.data->setData(entry->columns, rows);
    else if (reading.counted)
        *reading.counted = counting;
    return true;
}

} // namespace sqlitedirect
