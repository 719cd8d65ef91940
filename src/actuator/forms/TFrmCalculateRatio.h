#pragma once

#include "skin/TFrmShell.h"
#include "units/UnitBinding.h"

#include <QPointer>

class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSpeedButtonEx;

// The duty-ratio dialog of the actuator tool: the engineer enters the operating time A and the
// cycle time B with their units, Calculate shows A / B x 100 as a whole percentage, and OK
// (modal result 1, possible only after Calculate) hands the text of EdtRatio back.
class TFrmCalculateRatio : public TFrmShell
{
    Q_OBJECT

public:
    // typeId chooses the picture and the caption of A (types 7, 16, 17 and 23 differ).
    explicit TFrmCalculateRatio(int typeId, QWidget *parent = nullptr);
    ~TFrmCalculateRatio() override;

    QString formName() const override { return QStringLiteral("FrmCalculateRatio"); }

    void FormShow();
    void CBAChange();
    void CBBChange();
    void CBAEnter();
    void CBBEnter();
    void CBAExit();
    void CBBExit();
    void BtnCalculateClick();
    void HintMouseMove(QObject *Sender);

    QLabel *LabTitle = nullptr;
    PictureBox *ImgDuty = nullptr;
    QLabel *LblA = nullptr;
    QComboBox *CBA = nullptr;
    TSpeedButtonEx *SBA = nullptr;
    QLabel *LblB = nullptr;
    QComboBox *CBB = nullptr;
    TSpeedButtonEx *SBB = nullptr;
    QPushButton *BtnCalculate = nullptr;
    QLabel *LblRatio = nullptr;
    QLineEdit *EdtRatio = nullptr;
    QLabel *LblPercent = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    QLabel *labHint = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildClient();
    void FormCreate(int typeId);
    void refuseZeroCycle();

    UnitBinding m_units;
};

extern QPointer<TFrmCalculateRatio> FrmCalculateRatio;
