#pragma once

#include "SettingsData.h"
#include "SettingsRules.h"

namespace settings {

// The common-value list of the general-master page: the rows of one series, parameter and
// unit, and the one way they are stored and deleted. Every store runs the row checks first;
// a row that fails them is not stored and keeps what the user typed for correction.
class CommonValueList
{
public:
    explicit CommonValueList(const SettingsData &data);

    // Opens the list of key; inputMin and inputMax are the unit's range as text.
    bool open(const ListKey &key, const QString &inputMin, const QString &inputMax);
    void close();
    bool isOpen() const { return m_open; }
    const ListKey &key() const { return m_key; }
    const QList<ListEntry> &rows() const { return m_rows; }
    QString inputRange() const { return inputRangeText(m_inputMin, m_inputMax); }

    // Appends a row with the next SortNo and the unit's InputMin and stores it.
    RowCheck append();
    // Stores the typed texts of row (SortNo and value); the row keeps its place until reopened.
    RowCheck post(int row, const QString &sortNo, const QString &value);
    // Deletes row when the delete rule allows it; the verdict says why not.
    DeleteVerdict remove(int row);

    // Key of a failed store that the checks did not catch (a database error).
    static QString storeFailureKey() { return QStringLiteral("SAVEFILEFAIL"); }

private:
    RowCheck store(int row, const ListRowInput &input);
    bool reload();

    const SettingsData &m_data;
    ListKey m_key;
    QString m_inputMin;
    QString m_inputMax;
    QList<ListEntry> m_rows;
    bool m_open = false;
};

} // namespace settings
