#pragma once

#include <QString>

#include <functional>

class TDM;

namespace settings {

// The one transaction of the settings dialog on the product database: opened when the dialog
// is made, committed only by Yes to its save question, rolled back on every other way out
// (also when the object goes away still open, so no later write stays uncommitted). SQLite
// does not nest BEGIN; operations inside it use savepoints (runInSavepoint).
class DialogTransaction
{
public:
    explicit DialogTransaction(TDM *dm);
    ~DialogTransaction();
    DialogTransaction(const DialogTransaction &) = delete;
    DialogTransaction &operator=(const DialogTransaction &) = delete;

    // False (logged) when the transaction cannot be opened; the dialog then writes directly.
    bool begin();
    bool commit();
    bool rollback();
    bool isOpen() const { return m_open; }

private:
    TDM *m_dm;
    bool m_open = false;
};

// Runs body between SAVEPOINT name and RELEASE name; when body returns false or a statement
// fails, everything body did is undone (ROLLBACK TO) and false is returned.
bool runInSavepoint(TDM &dm, const QString &name, const std::function<bool()> &body);

} // namespace settings
