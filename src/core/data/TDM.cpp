#include "TDM.h"

#include "Globals.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

bool TDM::GetData(const QString &sql, const QVariantList &params, ResultSet &data)
{
    data.Close();
    if (!Connected())
        return false;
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

bool TDM::Execute(const QString &sql, const QVariantList &params)
{
    if (!Connected())
        return false;
    QSqlQuery query(database());
    return runStatement(query, sql, params);
}
