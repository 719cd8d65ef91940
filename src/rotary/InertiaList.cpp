/*
 * Keeps a table of text rows whose cells are addressed by column name. Numbers and flags are
 * stored as text too: they are parsed when totals or conversions need them and written back as
 * text. Deleting or copying rows ends with renumber, which keeps the NO column equal to the row's
 * position plus one.
 */
#include "InertiaList.h"

#include "NumberFormat.h"

#include <QtGlobal>

namespace rotary {

namespace {

const QString kCheck = QStringLiteral("Check");
const QString kNo = QStringLiteral("NO");

} // namespace

// The order matters: a name's position here is the index of its text in a row's values.
const QStringList &InertiaList::columns()
{
    static const QStringList names = {
        QStringLiteral("NO"), QStringLiteral("Check"), QStringLiteral("JiaJian"),
        QStringLiteral("xingzhuang"), QStringLiteral("xingzhuangIndex"), QStringLiteral("I"),
        QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("a"), QStringLiteral("b"),
        QStringLiteral("h"), QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("CaiZhi"),
        QStringLiteral("CaiZhiIndex"), QStringLiteral("p"), QStringLiteral("AB"),
        QStringLiteral("Ib"), QStringLiteral("Result_m"), QStringLiteral("Result_I"),
        QStringLiteral("Rb_Jia_Checked"), QStringLiteral("Rb_Jian_Checked"),
        QStringLiteral("Rb_2_m1_Checked"), QStringLiteral("Rb_2_Cz_Checked"),
        QStringLiteral("Rb_3_m1_Checked"), QStringLiteral("Rb_3_Cz_Checked"),
        QStringLiteral("Rb_4_m1_Checked"), QStringLiteral("Rb_4_Cz_Checked"),
        QStringLiteral("Rb_5_m1_Checked"), QStringLiteral("Rb_5_Cz_Checked"),
        QStringLiteral("Rb_6_m1_Checked"), QStringLiteral("Rb_6_Cz_Checked"),
        QStringLiteral("Rb_7_m1_Checked"), QStringLiteral("Rb_7_Cz_Checked"),
        QStringLiteral("Rb_8_m1_Checked"), QStringLiteral("Rb_8_Cz_Checked"),
        QStringLiteral("Rb_9_m2_Checked"), QStringLiteral("Rb_9_Ib_Checked"),
    };
    return names;
}

int InertiaList::columnIndex(const QString &name)
{
    const QStringList &names = columns();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Ignores case and surrounding blanks, so " TRUE " counts as set; an empty text or "yes" does not.
bool InertiaList::isTrue(const QString &text)
{
    const QString t = text.trimmed();
    return t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || t == QStringLiteral("1")
           || t == QStringLiteral("-1");
}

// An unknown column or a row out of range gives an empty text, the same as an empty cell, so
// callers can't tell them apart.
QString InertiaList::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (row < 0 || row >= m_rows.size() || c < 0)
        return QString();
    return m_rows.at(row).values.value(c);
}

void InertiaList::setValue(int row, const QString &column, const QString &text)
{
    const int c = columnIndex(column);
    if (row < 0 || row >= m_rows.size() || c < 0)
        return;
    // Unlike the read in value, this needs the row to hold an entry for the column already, which
    // is why appendRow fills all columns first.
    m_rows[row].values[c] = text;
}

// Writes spellings that isTrue reads back.
void InertiaList::setFlag(int row, const QString &column, bool on)
{
    setValue(row, column, on ? QStringLiteral("True") : QStringLiteral("False"));
}

int InertiaList::appendRow()
{
    InertiaRow row;
    for (int i = 0; i < columns().size(); ++i)
        row.values.append(QString());
    m_rows.append(row);
    const int position = int(m_rows.size()) - 1;
    setValue(position, kNo, QString::number(position + 1));
    setFlag(position, kCheck, false);
    return position;
}

// Sums all rows, whether or not Check is set. A row with Rb_Jia_Checked set is added and any other
// is subtracted, even if that flag is blank: masses 5 with it and 2 without it give 3.
InertiaTotals InertiaList::totals() const
{
    InertiaTotals sum;
    for (int r = 0; r < m_rows.size(); ++r) {
        double mass = 0.0;
        double inertia = 0.0;
        // Both results must parse, or the row counts in neither sum; this keeps mass and inertia
        // based on the same rows.
        if (!core::NumberFormat::strToFloat(value(r, QStringLiteral("Result_m")), &mass)
            || !core::NumberFormat::strToFloat(value(r, QStringLiteral("Result_I")), &inertia)) {
            qWarning("inertia list: row %d has no numeric result and is left out of the totals",
                     r + 1);
            continue;
        }
        const double sign = flag(r, QStringLiteral("Rb_Jia_Checked")) ? 1.0 : -1.0;
        sum.mass += sign * mass;
        sum.inertia += sign * inertia;
    }
    return sum;
}

QString InertiaList::totalText(double sum)
{
    return core::NumberFormat::formatGeneral(sum, 15);
}

int InertiaList::checkedCount() const
{
    int n = 0;
    for (int r = 0; r < m_rows.size(); ++r)
        n += flag(r, kCheck) ? 1 : 0;
    return n;
}

void InertiaList::setAllChecked(bool checked)
{
    for (int r = 0; r < m_rows.size(); ++r)
        setFlag(r, kCheck, checked);
}

void InertiaList::deleteChecked()
{
    // Runs from the end so that a removal shifts only rows already visited; going forward, the row
    // after a deleted one would be skipped.
    for (int r = int(m_rows.size()) - 1; r >= 0; --r) {
        if (flag(r, kCheck))
            m_rows.removeAt(r);
    }
    renumber();
}

void InertiaList::copyChecked()
{
    // The checked rows are collected before anything is appended. Appending in the same loop would
    // reach the copies, still checked, and copy them again without end.
    QList<InertiaRow> buffer;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (flag(r, kCheck))
            buffer.append(m_rows.at(r));
    }
    for (const InertiaRow &row : buffer) {
        m_rows.append(row);
        // Only the copy is unchecked; the source row stays checked, so calling this again copies
        // it once more.
        setFlag(int(m_rows.size()) - 1, kCheck, false);
    }
    // Copies still carry the number of their source row: with three rows, a copy of row 2 becomes
    // 4 here.
    renumber();
}

void InertiaList::renumber()
{
    for (int r = 0; r < m_rows.size(); ++r)
        setValue(r, kNo, QString::number(r + 1));
}

// Cells that are not numeric, including empty ones, keep their text. The formatted result replaces
// the old text, so a later conversion starts from that and not from the original number. The
// convert function must not be empty.
void InertiaList::convertColumn(const QString &column,
                                const std::function<double(double)> &convert, int decimals)
{
    for (int r = 0; r < m_rows.size(); ++r) {
        double x = 0.0;
        if (!core::NumberFormat::strToFloat(value(r, column), &x))
            continue;
        setValue(r, column, core::NumberFormat::formatFixed(convert(x), decimals));
    }
}

} // namespace rotary
