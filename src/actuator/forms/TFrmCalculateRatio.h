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
// (modal result 1, possible only after Calculate) hands the text of EdtRatio back. Entering A
// caps it at B, entering B holds it at A or more; those limits are the shared parameters' own,
// so every opening starts from the unit table's limits again and closing puts them back.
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
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The limits of every unit of A's and B's parameters, as the unit table gives them.
    struct UnitLimits
    {
        double min = 0.0;
        double max = 0.0;
    };

    void buildClient();
    void FormCreate(int typeId);
    void refuseZeroCycle();
    void keepOwnLimits();
    void restoreOwnLimits();
    // The value of combo in the form an entered one takes, without a message when it is not
    // accepted (the check on leaving says it).
    void showFormatted(QComboBox *combo);

    UnitBinding m_units;
    QList<QList<UnitLimits>> m_ownLimits; // A's, then B's
};

extern QPointer<TFrmCalculateRatio> FrmCalculateRatio;
