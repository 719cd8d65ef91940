/*
 * Shows an inertia list in a Qt view without copying it: the model reads the referenced list on
 * each request, so the list must outlive it. Ticking a box writes straight to the list; views
 * learn of changes made elsewhere through reload. The names in gridColumns fix the column order
 * and are also the keys for reading values.
 */
#include "InertiaListModel.h"

InertiaListModel::InertiaListModel(rotary::InertiaList &list, QObject *parent)
    : QAbstractTableModel(parent),
      m_list(list)
{
    for (int i = 0; i < gridColumns().size(); ++i)
        m_titles << QString();
}

const QStringList &InertiaListModel::gridColumns()
{
    static const QStringList names = {
        QStringLiteral("Check"), QStringLiteral("NO"), QStringLiteral("JiaJian"),
        QStringLiteral("XingZhuang"), QStringLiteral("I"), QStringLiteral("d1"),
        QStringLiteral("d2"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("h"),
        QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("CaiZhi"), QStringLiteral("p"),
        QStringLiteral("AB"), QStringLiteral("Ib"), QStringLiteral("Result_m"),
        QStringLiteral("Result_I")};
    return names;
}

int InertiaListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.count();
}

int InertiaListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(gridColumns().size());
}

QVariant InertiaListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QString column = gridColumns().at(index.column());
    // The first column answers with a check state only, so no text appears beside the box.
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole)
            return m_list.flag(index.row(), column) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole)
        return m_list.value(index.row(), column);
    return {};
}

bool InertiaListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    m_list.setFlag(index.row(), QStringLiteral("Check"), checked);
    // Sent after the list is updated, so receivers of either signal already read the new state.
    Q_EMIT dataChanged(index, index, {role});
    Q_EMIT checkChanged(checked);
    return true;
}

Qt::ItemFlags InertiaListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 && !m_list.isEmpty())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant InertiaListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A title "A|B" shows as two lines. The copy keeps the stored title with its bars.
    return QString(m_titles.value(section)).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

void InertiaListModel::setTitle(int column, const QString &title)
{
    // The column must be one of the grid's, since this access, unlike value(), has no fallback.
    m_titles[column] = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void InertiaListModel::reload()
{
    // An empty reset is enough: the list has already changed, and views then ask for everything
    // again.
    beginResetModel();
    endResetModel();
}
