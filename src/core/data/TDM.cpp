#include "TDM.h"

#include "Globals.h"
#include "RegularFile.h"
#include "SqliteStatements.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <utility>

TDM *DM = nullptr;

namespace {

using core::RegularFileError;
using core::regularFileState;

// Far above the shipped catalogue (under a MB) and the 100x catalogue of the benchmarks;
// as large as a downloaded file may be.
constexpr qint64 kMaxDatabaseBytes = qint64(1) << 30;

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
    // SQLite would silently create an empty file; a missing catalogue is an error. Only a
    // regular file is opened: a FIFO or a device in its place would hold the first query.
    if (databaseFile != QLatin1String(":memory:")
        && regularFileState(databaseFile, kMaxDatabaseBytes) != RegularFileError::None) {
        qWarning("TDM: no database file of at most %lld bytes: %s", kMaxDatabaseBytes,
                 qPrintable(databaseFile));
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


std::optional<TDM::ContentStamp> TDM::contentStamp()
{
    if (m_connectionSerial == 0 || !Connected())
        return std::nullopt;
    sqlite3 *handle = sqlitedirect::sqliteHandle(database());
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
    sqlite3 *handle = sqlitedirect::sqliteHandle(database());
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
        return sqlitedirect::readRows(*cache, sql, params, {&data});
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
        if (!sqlitedirect::readRows(*cache, sql, params, {nullptr, nullptr, &value}))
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
        if (!sqlitedirect::readRows(*cache, sql, {}, {nullptr, &rows}))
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
