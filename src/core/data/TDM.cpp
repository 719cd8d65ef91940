#include "TDM.h"

#include "Globals.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>

TDM *DM = nullptr;

namespace {
QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kova-dm-%1").arg(++counter);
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
    return true;
}

void TDM::Disconnect()
{
    m_prepared.clear();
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

QSqlQuery *TDM::preparedQuery(const QString &sql)
{
    auto it = m_prepared.find(sql);
    if (it != m_prepared.end())
        return &it->second;
    if (!Connected())
        return nullptr;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        qWarning("TDM: cannot prepare \"%s\": %s", qPrintable(sql),
                 qPrintable(query.lastError().text()));
        return nullptr;
    }
    return &m_prepared.emplace(sql, std::move(query)).first->second;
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

struct StatementCloser
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

// One SELECT read straight from SQLite into rows of the QVariants the Qt driver gives:
// whole numbers as qlonglong, reals as double, text as QString, NULL as a null QString
// variant; column names without double quotes. Reading through QSqlQuery costs several
// times more per cell (a QSqlRecord per statement, a cached copy of every row).
// data null: the rows are only counted into *counted, no cell is read.
bool readRows(sqlite3 *db, const QString &sql, const QVariantList &params, ResultSet *data,
              int *counted = nullptr)
{
    const auto failed = [&](const char *what) {
        qWarning("TDM: %s \"%s\": %s", what, qPrintable(sql), sqlite3_errmsg(db));
        return false;
    };
    sqlite3_stmt *raw = nullptr;
    const void *tail = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &raw, &tail)
        != SQLITE_OK)
        return failed("cannot prepare");
    const std::unique_ptr<sqlite3_stmt, StatementCloser> statement(raw);
    if (!statement) {
        qWarning("TDM: no statement in \"%s\"", qPrintable(sql));
        return false;
    }
    const auto *rest = static_cast<const QChar *>(tail);
    const qsizetype used = rest ? rest - reinterpret_cast<const QChar *>(sql.utf16()) : sql.size();
    if (!QStringView(sql).mid(used).trimmed().isEmpty()) {
        qWarning("TDM: more than one statement in \"%s\"", qPrintable(sql));
        return false;
    }
    if (sqlite3_bind_parameter_count(raw) != params.size()) {
        qWarning("TDM: parameter count mismatch in \"%s\"", qPrintable(sql));
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        if (bindValue(raw, i + 1, params.at(i)) != SQLITE_OK)
            return failed("cannot bind a value of");
    }
    if (!data) {
        int rows = 0;
        for (;;) {
            const int step = sqlite3_step(raw);
            if (step == SQLITE_DONE)
                break;
            if (step != SQLITE_ROW)
                return failed("statement failed");
            ++rows;
        }
        *counted = rows;
        return true;
    }
    const int count = sqlite3_column_count(raw);
    QStringList columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i) {
        columns << QString::fromUtf8(sqlite3_column_name(raw, i)).remove(QLatin1Char('"'));
    }
    QList<QVariantList> rows;
    for (;;) {
        const int step = sqlite3_step(raw);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW)
            return failed("statement failed");
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            switch (sqlite3_column_type(raw, i)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(sqlite3_column_int64(raw, i))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(raw, i)));
                break;
            case SQLITE_NULL:
                row.append(QVariant(QMetaType::fromType<QString>()));
                break;
            case SQLITE_BLOB: {
                // The pointer first, then its size, as SQLite asks.
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(raw, i));
                row.append(QVariant(QByteArray(bytes, sqlite3_column_bytes(raw, i))));
                break;
            }
            default: {
                const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(raw, i));
                const qsizetype length = sqlite3_column_bytes16(raw, i) / qsizetype(sizeof(QChar));
                row.append(QVariant(QString::fromUtf16(text, length)));
                break;
            }
            }
        }
        rows.append(std::move(row));
    }
    data->setData(columns, rows);
    return true;
}

} // namespace

bool TDM::GetData(const QString &sql, const QVariantList &params, ResultSet &data)
{
    data.Close();
    if (!Connected())
        return false;
    const QSqlDatabase db = database();
    if (sqlite3 *handle = sqliteHandle(db))
        return readRows(handle, sql, params, &data);
    QSqlQuery query(db);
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

std::optional<int> TDM::CountRows(const QString &sql)
{
    if (!Connected())
        return std::nullopt;
    const QSqlDatabase db = database();
    if (sqlite3 *handle = sqliteHandle(db)) {
        int rows = 0;
        if (!readRows(handle, sql, {}, nullptr, &rows))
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
