#pragma once

#include <QSqlDatabase>

#include <utility>

namespace actuator {

// A deferred read transaction, committed when it goes out of scope; nothing happens when
// the connection cannot open one (it may already be inside a transaction).
class ReadTransaction
{
public:
    explicit ReadTransaction(QSqlDatabase db)
        : m_db(std::move(db))
        , m_open(m_db.transaction())
    { }
    ~ReadTransaction()
    {
        if (m_open)
            m_db.commit();
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    QSqlDatabase m_db;
    bool m_open;
};

} // namespace actuator
