#pragma once

#include "ResultSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

// The data module: the one connection to the product database (data/VLKData.db, SQLite)
// and the datasets the tools run their SQL through.
class TDM
{
public:
    TDM();
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // Opens ProgramPath + "data/VLKData.db". A missing or unreadable file leaves the
    // connection closed (the caller reports it); never throws.
    bool Connect();
    // Opens a given database file, for tests and tools.
    bool ConnectTo(const QString &databaseFile);
    void Disconnect();
    bool Connected() const;

    // Runs one SELECT and returns all its rows in data; false (data empty) on any error.
    bool GetData(const QString &sql, ResultSet &data);
    // The same with positional parameters bound to the "?" placeholders.
    bool GetData(const QString &sql, const QVariantList &params, ResultSet &data);
    // The first row's first cell of one SELECT, converted as GetData converts it; an invalid
    // QVariant when there is no row, nullopt on any error.
    std::optional<QVariant> FirstValue(const QString &sql, const QVariantList &params);
    // Number of rows one SELECT returns, read without their values; nullopt on any error.
    std::optional<int> CountRows(const QString &sql);
    // Runs a statement that returns no rows (settings dialog writes).
    bool Execute(const QString &sql, const QVariantList &params = {});

    QSqlDatabase database() const;
    // Finalises the statements GetData and CountRows keep prepared and hands their memory
    // back; the next read of each text prepares it again. For a pause in which no read comes
    // (a print preview standing over every form).
    void ReleaseStatements();

    // What the open database held when it was asked: two equal stamps mean that no commit,
    // by this connection or another, and no reconnect came between them.
    struct ContentStamp
    {
        quint64 connection = 0;    // one number per opened connection
        qint64 ownChanges = 0;     // rows this connection changed, committed or not
        quint32 fileChanges = 0;   // the file's change counter, bumped by every commit
        bool operator==(const ContentStamp &) const = default;
    };
    // Read without a lock and without a statement: one read of the file's header, as SQLite
    // checks its own page cache. A commit under way holds every reader off until it is done,
    // so an old counter read meanwhile still names the last state a reader could get. nullopt
    // when it cannot tell (closed, in memory, write-ahead log, another driver, a bad header);
    // then nothing read earlier may be taken as current. Asked inside a read transaction that
    // has read, it is the stamp of what that transaction reads.
    std::optional<ContentStamp> contentStamp();

    // Datasets used directly by the tools.
    ResultSet TemQuery;
    ResultSet TemQuery2;
    ResultSet ADOExpressQuery;
    ResultSet QryRotaryMain;
    ResultSet CaclValDataSet;

    // The statements GetData and CountRows keep prepared; defined where they are read.
    class StatementCache;

private:
    // The cache of the open connection; nullptr for a driver other than SQLite.
    StatementCache *statements();

    QString m_connectionName;
    quint64 m_connectionSerial = 0; // 0 while closed
    std::unique_ptr<StatementCache> m_statements;
};

// The one data module, created by the main window at start-up.
extern TDM *DM;
