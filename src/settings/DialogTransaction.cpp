/*
 * Drives one transaction with plain BEGIN, COMMIT and ROLLBACK statements and tracks in a flag
 * whether it is open. commit and rollback return false at once when the flag is clear, so the
 * destructor can call rollback after either of them. Smaller units of work run in named
 * savepoints.
 */
#include "DialogTransaction.h"

#include "TDM.h"

namespace settings {

DialogTransaction::DialogTransaction(TDM *dm)
    : m_dm(dm)
{ }

DialogTransaction::~DialogTransaction()
{
    rollback();
}

bool DialogTransaction::begin()
{
    if (m_open)
        return true;
    m_open = m_dm && m_dm->Execute(QStringLiteral("BEGIN"));
    if (!m_open)
        qWarning("settings: the dialog's transaction could not be opened");
    return m_open;
}

bool DialogTransaction::commit()
{
    if (!m_open)
        return false;
    if (!m_dm->Execute(QStringLiteral("COMMIT"))) {
        qWarning("settings: the dialog's changes could not be committed; they are rolled back");
        rollback();
        return false;
    }
    m_open = false;
    return true;
}

bool DialogTransaction::rollback()
{
    if (!m_open)
        return false;
    // Cleared before the statement runs, so the destructor does not repeat a failed ROLLBACK.
    m_open = false;
    return m_dm->Execute(QStringLiteral("ROLLBACK"));
}

bool runInSavepoint(TDM &dm, const QString &name, const std::function<bool()> &body)
{
    if (!dm.Execute(QStringLiteral("SAVEPOINT ") + name))
        return false;
    // An empty body counts as a failure, and a failed RELEASE is undone like a failed body.
    if (body && body() && dm.Execute(QStringLiteral("RELEASE ") + name))
        return true;
    // ROLLBACK TO keeps the savepoint open; RELEASE closes it, now without changes.
    dm.Execute(QStringLiteral("ROLLBACK TO ") + name);
    dm.Execute(QStringLiteral("RELEASE ") + name);
    return false;
}

} // namespace settings
