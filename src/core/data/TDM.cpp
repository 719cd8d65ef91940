#include "TDM.h"

#include "Globals.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <list>
#include <memory>
#include <utility>

TDM *DM = nullptr;

namespace {
QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kova-dm-%1").arg(++counter);
}

// Never reused, unlike a handle's address: a stamp of a closed connection matches no other.
quint64 nextConnectionSerial()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}
} // namespace

TDM::TDM()
    : m_connectionName(nextConnectionName())
{
}

TDM::~TDM()
{
    Disconnect();
}

bool TDM::Connect()
{
    const QString file = ProgramPath + QStringLiteral("data/VLKData.db");
    // SQLite takes an empty file for a new, empty database; the product database never is.
    if (QFileInfo(file).isFile() && QFileInfo(file).size() == 0) {
        qWarning("TDM: the product database is an empty file: %s", qPrintable(file));
        Disconnect();
        return false;
    }
    return ConnectTo(file);
}

bool TDM::ConnectTo(const QString &databaseFile)
{
    Disconnect();
    // SQLite would silently create an empty file; a missing catalogue is an error.
    if (databaseFile != QLatin1String(":memory:") && !QFileInfo(databaseFile).isFile()) {
        qWarning("TDM: database file not found: %s", qPrintable(databaseFile));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(databaseFile);
    if (!db.open()) {
        qWarning("TDM: cannot open %s: %s", qPrintable(databaseFile),
                 qPrintable(db.lastError().text()));
        return false;
    }
    // An unreadable or damaged file opens lazily; make it fail here, not in the first query.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        qWarning("TDM: %s is not a readable database: %s", qPrintable(databaseFile),
                 qPrintable(probe.lastError().text()));
        db.close();
        return false;
    }
    m_connectionSerial = nextConnectionSerial();
    return true;
}

void TDM::Disconnect()
{
    // Kept statements would keep the file open after the connection closes.
    m_statements.reset();
    m_connectionSerial = 0;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool TDM::Connected() const
{
    return QSqlDatabase::contains(m_connectionName)
           && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase TDM::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool TDM::GetData(const QString &sql, ResultSet &data)
{
    return GetData(sql, {}, data);
}

namespace {
// Prepares and runs one statement with positional parameters; logs and returns false on error.
bool runStatement(QSqlQuery &query, const QString &sql, const QVariantList &params)
{
    if (!query.prepare(sql)) {
        qWarning("TDM: cannot prepare \"%s\": %s", qPrintable(sql),
                 qPrintable(query.lastError().text()));
        return false;
    }
    for (const QVariant &p : params)
        query.addBindValue(p);
    if (!query.exec()) {
        qWarning("TDM: statement failed \"%s\": %s", qPrintable(sql),
                 qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}
} // namespace

namespace {

// The connection's own SQLite handle, through which GetData reads; nullptr for another driver.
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

// The columns' names as the Qt driver gives them: without double quotes.
QStringList columnNames(sqlite3_stmt *statement)
{
    const int count = sqlite3_column_count(statement);
    QStringList columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns << QString::fromUtf8(sqlite3_column_name(statement, i)).remove(QLatin1Char('"'));
    return columns;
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

} // namespace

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
        m_entries.push_front({sql, raw, columnNames(raw),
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

namespace {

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

} // namespace

std::optional<TDM::ContentStamp> TDM::contentStamp()
{
    if (m_connectionSerial == 0 || !Connected())
        return std::nullopt;
    sqlite3 *handle = sqliteHandle(database());
    if (!handle)
        return std::nullopt;
    // The file SQLite itself reads, through its own file layer: a file renamed over ours is
    // not what this connection sees, and the header says so only of the open file.
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK
        || !file || !file->pMethods)
        return std::nullopt; // an in-memory database has no file layer
    // The header's first 28 bytes: the format text, the read/write versions (18, 19) and the
    // change counter (24..27, big-endian), which every commit bumps outside WAL mode.
    unsigned char header[28] = {};
    if (file->pMethods->xRead(file, header, int(sizeof header), 0) != SQLITE_OK)
        return std::nullopt;
    static constexpr char format[] = "SQLite format 3";
    if (std::memcmp(header, format, sizeof format) != 0)
        return std::nullopt;
    // Version 2 is the write-ahead log, whose commits leave the counter alone.
    if (header[18] != 1 || header[19] != 1)
        return std::nullopt;
    const quint32 counter = quint32(header[24]) << 24 | quint32(header[25]) << 16
                            | quint32(header[26]) << 8 | quint32(header[27]);
    return ContentStamp{m_connectionSerial, sqlite3_total_changes64(handle), counter};
}

void TDM::ReleaseStatements()
{
    if (m_statements)
        m_statements->clear();
}

TDM::StatementCache *TDM::statements()
{
    sqlite3 *handle = sqliteHandle(database());
    // Cells are read as unprotected values, which needs a connection without a mutex (Qt
    // opens its connections so); another is read through QSqlQuery.
    if (!handle || sqlite3_db_mutex(handle)) {
        m_statements.reset();
        return nullptr;
    }
    if (!m_statements || m_statements->db() != handle)
        m_statements = std::make_unique<StatementCache>(handle);
    return m_statements.get();
}

bool TDM::GetData(const QString &sql, const QVariantList &params, ResultSet &data)
{
    data.Close();
    if (!Connected())
        return false;
    if (StatementCache *cache = statements())
        return readRows(*cache, sql, params, {&data});
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!runStatement(query, sql, params))
        return false;
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << query.value(i);
        rows << row;
    }
    data.setData(columns, rows);
    return true;
}

std::optional<QVariant> TDM::FirstValue(const QString &sql, const QVariantList &params)
{
    if (!Connected())
        return std::nullopt;
    QVariant value;
    if (StatementCache *cache = statements()) {
        if (!readRows(*cache, sql, params, {nullptr, nullptr, &value}))
            return std::nullopt;
        return value;
    }
    ResultSet data;
    if (!GetData(sql, params, data))
        return std::nullopt;
    return data.IsEmpty() || data.columns().isEmpty() ? QVariant() : data.rows().at(0).at(0);
}

std::optional<int> TDM::CountRows(const QString &sql)
{
    if (!Connected())
        return std::nullopt;
    if (StatementCache *cache = statements()) {
        int rows = 0;
        if (!readRows(*cache, sql, {}, {nullptr, &rows}))
            return std::nullopt;
        return rows;
    }
    ResultSet data;
    if (!GetData(sql, data))
        return std::nullopt;
    return data.RecordCount();
}

bool TDM::Execute(const QString &sql, const QVariantList &params)
{
    if (!Connected())
        return false;
    QSqlQuery query(database());
    return runStatement(query, sql, params);
}
