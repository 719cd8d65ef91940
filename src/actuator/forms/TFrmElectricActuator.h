#pragma once

#include "ModelPicker.h"

#include "skin/TFrmShell.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class StringGrid;

// The model-number picker of calculation mode: lists the catalogue models that fit the
// conditions entered so far (CandidateSQL, set by the opener with TypeID) and narrows them by
// motor type, size, guide and, for types 2 and 24, controller. OK (modal result 1) only on a
// row with a model number; Cancel gives 2.
class TFrmElectricActuator : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmElectricActuator(QWidget *parent = nullptr);
    ~TFrmElectricActuator() override;

    QString formName() const override { return QStringLiteral("FrmElectricActuator"); }

    QString CandidateSQL;
    int TypeID = 0;

    void FormShow();
    void FillMotorTypes();
    void FillSizes();
    void RefreshModels();
    void RefreshControllerModels();
    void BtnOkClick();
    void btnControllerMemoClick();
    void HintMouseMove(QObject *Sender);
    // The row of the grid's current row; nullptr when it shows none.
    const actuator::PickerRow *currentRow() const;

    QLabel *labTitle = nullptr;
    QLabel *labHint = nullptr;
    QLabel *LblMotortype = nullptr;
    QComboBox *CBMotortype = nullptr;
    QLabel *LblSize = nullptr;
    QComboBox *CBSize = nullptr;
    QLabel *LblGuide = nullptr;
    QComboBox *CmbGuide = nullptr;
    QLabel *LblController_2_24 = nullptr;
    QComboBox *CBController_2_24 = nullptr;
    QToolButton *btnControllerMemo = nullptr;
    QLabel *LblType13_14_AddText = nullptr;
    StringGrid *SGSeries = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildClient();
    void showRows(const QList<actuator::PickerRow> &rows);
    actuator::PickerFilter filter() const;
    void refresh();

    ResultSet m_opened;
    QList<actuator::PickerRow> m_rows;
    QList<actuator::PickerSizeItem> m_sizes;
};

extern QPointer<TFrmElectricActuator> FrmElectricActuator;
