#pragma once

#include "CommonValueList.h"

#include <QStringList>
#include <QWidget>

class ComponentList;
class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class QToolButton;
class StringGrid;

// The "GeneralMaster" page of the settings dialog: the parameters of a series, the units of the
// chosen parameter with their input range, and the list of common values of that unit, edited
// row by row through CommonValueList (checks first, then a bound INSERT or UPDATE).
class ValueListPage : public QWidget
{
    Q_OBJECT

public:
    ValueListPage(const settings::SettingsData &data, QWidget *parent);

    void addComponents(ComponentList &list);
    void setSeries(const QList<settings::SeriesEntry> &series, const QStringList &names);

    void cboModelChange();
    void SgUnitSelectCell(int row);
    void LoadParaUnits();
    void cboUnitListChange();
    void sbAddClick();
    void sbDeleteClick();
    // Stores the typed texts of a list row; false when a check fails, after its message: the
    // row then shows again what is stored, so the list never shows what it does not hold.
    bool postRow(int row, const QString &sortNo, const QString &value);
    // Stores a row still being typed in, with the same checks; false when they refused it.
    bool postPendingRow();
    // True while a cell of the list has its editor open.
    bool isEditing() const;

    const settings::CommonValueList &list() const { return m_list; }

    bool UnitListChanged = false;
    bool RowMessageShown = false;
    bool LoadingParas = false;
    int ParaRow = -1;
    QString ListSeriesId = QStringLiteral("0");
    QString ListParaId = QStringLiteral("0");
    QStringList ListSeriesIds;
    QStringList UnitCategoryIds;
    QStringList SubUnitCategoryIds;
    QStringList InputMins;
    QStringList InputMaxs;
    QStringList UnitNameExts;

    QLabel *LabModel = nullptr;
    QComboBox *cboModel = nullptr;
    StringGrid *SgUnit = nullptr;
    QLabel *labDrop = nullptr;
    QLabel *LabUnitList = nullptr;
    QComboBox *cboUnitList = nullptr;
    QLabel *labUnitItem = nullptr;
    QLabel *LabInput = nullptr;
    QLabel *labInputRange = nullptr;
    QTableView *dbgUnitItem = nullptr;
    QToolButton *sbAdd = nullptr;
    QToolButton *sbDelete = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void showList();
    void showRowMessage(const settings::RowCheck &check);
    void onItemChanged(int row);

    const settings::SettingsData &m_data;
    settings::CommonValueList m_list;
    QStandardItemModel *m_model = nullptr;
    bool m_filling = false;
};
