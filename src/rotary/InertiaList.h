#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The calculator's list of shapes: rows of texts in the layout of table Moment, kept in memory
// only. Value columns hold the texts of the calculator's inputs in their current units.
namespace rotary {

struct InertiaRow
{
    QStringList values; // one text per column of InertiaList::columns(); "" is NULL
};

struct InertiaTotals
{
    double mass = 0.0;    // in the unit of the Result_m texts
    double inertia = 0.0; // in the unit of the Result_I texts
};

class InertiaList
{
public:
    // The columns of table Moment without its key, in table order.
    static const QStringList &columns();
    // Column position by name without regard to case; -1 when unknown.
    static int columnIndex(const QString &name);
    // Boolean texts of the list: "True"/"False", "1"/"0" and "-1" are all read.
    static bool isTrue(const QString &text);

    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QList<InertiaRow> &rows() const { return m_rows; }
    void clear() { m_rows.clear(); }

    QString value(int row, const QString &column) const;
    void setValue(int row, const QString &column, const QString &text);
    bool flag(int row, const QString &column) const { return isTrue(value(row, column)); }
    void setFlag(int row, const QString &column, bool on);

    // Appends an empty row numbered count + 1, unchecked; returns its position.
    int appendRow();
    void appendRow(const InertiaRow &row) { m_rows.append(row); }
    void removeRow(int row) { m_rows.removeAt(row); }

    // Signed sums of Result_m and Result_I (added when Rb_Jia_Checked, else subtracted). A
    // text that is not a number is skipped (and logged).
    InertiaTotals totals() const;
    static QString totalText(double sum); // general text of up to 15 significant digits

    int checkedCount() const;
    void setAllChecked(bool checked);
    // Removes the checked rows and numbers the rest 1..n.
    void deleteChecked();
    // Appends an unchecked copy of each checked row, then numbers the rows 1..n.
    void copyChecked();
    void renumber();

    // Converts every number of a column and writes it with the given decimals; empty texts
    // and texts that are not numbers stay as they are.
    void convertColumn(const QString &column, const std::function<double(double)> &convert,
                       int decimals);

private:
    QList<InertiaRow> m_rows;
};

// The list as an XML rowset (a schema of the columns, then one z:row per row under rs:data),
// and back. Reading takes the rows of rs:data, rs:insert and the new half of rs:update, skips
// rs:delete, and matches names without regard to case; empty when the text is not well-formed.
QString writeRowsetXml(const InertiaList &list);
std::optional<InertiaList> readRowsetXml(const QString &xml);

} // namespace rotary
