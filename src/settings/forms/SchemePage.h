#pragma once

#include "SettingsData.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class ComponentList;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class StringGrid;

// The "UnitScheme" page of the settings dialog: the scheme grid (two built-in rows, then the
// user schemes), the units of every item of the chosen module in the chosen scheme, and the
// buttons that add, rename and delete a user scheme. Writes go through SettingsData inside the
// dialog's transaction.
class SchemePage : public QWidget
{
    Q_OBJECT

public:
    SchemePage(const settings::SettingsData &data, QWidget *parent);

    // Registers the page's components, in their fixed order, with the dialog.
    void addComponents(ComponentList &list);
    // Fills the modules (ids, shown names and catalogue series names, one per series).
    void setModules(const QList<settings::SeriesEntry> &series, const QStringList &names,
                    const QStringList &seriesNames);
    void LoadSchemes();
    void LoadSchemeUnits();
    void UpdateCurrentIds();
    void EnsureSchemeId();

    void SgUnitGroupSelectCell(int row);
    void SgUnitGroupMouseMove(int y);
    void CmbModuleChange();
    void SgUnitGroupDetailSelectCell(int row);
    void FillUnitChoices();
    void CmbCheckExit();
    void BitBtnAddClick();
    void BitBtnModClick();
    void BitBtnDelClick();
    // Whether the series of catalogue name name is sold in the area of this run.
    bool IsSeriesInArea(const QString &name) const;
    // The catalogue series name of the chosen module.
    QString currentSeriesName() const;

    int currentSchemeRow() const;

    // Asks for a scheme's name and memo (TFrmUnitAdd); false when not accepted. Tests replace it.
    std::function<bool(QString &name, QString &memo)> askSchemeName;
    // Shows a hint in the dialog's hint line.
    std::function<void(const QString &)> showHint;

    QStringList ModuleSeriesIds;
    QStringList ModuleSeriesNames;
    QList<int> UnitChoiceIds;
    QString ModuleSeriesId = QStringLiteral("0");
    QString SchemeId = QStringLiteral("0");
    int UnitRow = -1;
    int SchemeRow = -1;
    bool LoadingSchemes = false;
    bool LoadingSchemeUnits = false;
    bool SchemeUnitsLocked = false;

    QGroupBox *GroupBox1 = nullptr;
    QLabel *LabScheme = nullptr;
    QLabel *LabNewUnit = nullptr;
    StringGrid *SgUnitGroup = nullptr;
    QLabel *LabModule = nullptr;
    QComboBox *CmbModule = nullptr;
    QWidget *PanUnitGroupDetail = nullptr;
    StringGrid *SgUnitGroupDetail = nullptr;
    QComboBox *CmbCheck = nullptr;
    QPushButton *BitBtnAdd = nullptr;
    QPushButton *BitBtnMod = nullptr;
    QPushButton *BitBtnDel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void SetControlEnabled(QWidget *control, bool enabled);
    void selectLastSchemeRow();
    QString itemName(const QString &tag) const;
    QString unitName(int categoryId, int unitId) const;

    const settings::SettingsData &m_data;
};
