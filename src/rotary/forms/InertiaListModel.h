#pragma once

#include "InertiaList.h"

#include <QAbstractTableModel>
#include <QStringList>

// The inertia list as the calculator's grid shows it: 18 columns, the check boxes of the first
// the only editable cells; none while the list is empty.
class InertiaListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit InertiaListModel(rotary::InertiaList &list, QObject *parent = nullptr);

    // Column names of the grid in order ("Check", "NO", "JiaJian", "XingZhuang", ...).
    static const QStringList &gridColumns();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Titles with levels split by "|"; shown one level per line.
    void setTitle(int column, const QString &title);
    QString title(int column) const { return m_titles.value(column); }
    void reload();

Q_SIGNALS:
    void checkChanged(bool checked);

private:
    rotary::InertiaList &m_list;
    QStringList m_titles;
};
