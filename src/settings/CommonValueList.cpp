/*
 * Keeps the rows of one list in memory and treats the database as their source: a store that
 * passes the row checks, and a successful delete, both end in a reload. The key and range given to
 * open are remembered for that reload and for new rows. Row arguments are indexes into the current
 * rows, so an index taken before a reload may point at another row after it.
 */
#include "CommonValueList.h"

#include "NumberFormat.h"

namespace settings {

CommonValueList::CommonValueList(const SettingsData &data)
    : m_data(data)
{ }

bool CommonValueList::open(const ListKey &key, const QString &inputMin, const QString &inputMax)
{
    m_key = key;
    m_inputMin = inputMin;
    m_inputMax = inputMax;
    m_open = m_data.loadList(key, m_rows);
    if (!m_open)
        m_rows.clear();
    return m_open;
}

void CommonValueList::close()
{
    m_open = false;
    m_rows.clear();
}

bool CommonValueList::reload()
{
    return open(m_key, m_inputMin, m_inputMax);
}

RowCheck CommonValueList::append()
{
    if (!m_open)
        return {storeFailureKey(), {}};
    QList<int> sortNos;
    // loadList orders by SortNo, so the last number is the highest: 1, 2, 5 gives 6. After 10000
    // comes 10001, which the row checks refuse.
    for (const ListEntry &row : m_rows)
        sortNos.append(row.sortNo);
    ListRowInput input{QString::number(nextSortNo(sortNos)), m_inputMin, m_inputMin, m_inputMax,
                       true, 0};
    return store(-1, input);
}

RowCheck CommonValueList::post(int row, const QString &sortNo, const QString &value)
{
    if (!m_open || row < 0 || row >= m_rows.size())
        return {storeFailureKey(), {}};
    ListRowInput input{sortNo, value, m_inputMin, m_inputMax, false, m_rows.at(row).sortNo};
    return store(row, input);
}

RowCheck CommonValueList::store(int row, const ListRowInput &input)
{
    const RowCheck check = checkListRow(input, [this](int sortNo) {
        return m_data.sortNoExists(m_key, sortNo);
    });
    if (!check.ok())
        return check;
    const int sortNo = input.sortNo.trimmed().toInt();
    double value = 0.0;
    core::NumberFormat::strToFloat(input.value.trimmed(), &value);
    const bool stored = row < 0 ? m_data.insertListRow(m_key, sortNo, value).has_value()
                                : m_data.updateListRow(m_rows.at(row).recNumber, sortNo, value);
    // Runs after a failed statement too, so the rows show what the database holds.
    reload();
    if (!stored)
        return {storeFailureKey(), {}};
    return {};
}

DeleteVerdict CommonValueList::remove(int row)
{
    // A closed list, a bad index and a failed delete share the answer Protected.
    if (!m_open || row < 0 || row >= m_rows.size())
        return DeleteVerdict::Protected;
    const DeleteVerdict verdict = deleteVerdict(m_rows.at(row).recNumber, int(m_rows.size()));
    if (verdict != DeleteVerdict::Delete)
        return verdict;
    if (!m_data.deleteListRow(m_rows.at(row).recNumber))
        return DeleteVerdict::Protected;
    reload();
    return DeleteVerdict::Delete;
}

} // namespace settings
