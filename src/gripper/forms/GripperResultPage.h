#pragma once

#include <QList>

#include <array>

class ComponentList;
class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class SpeedChartView;
class TSkinButton;
class TSpeedButtonEx;

namespace gripper::forms {

// One row of the load-factor table.
struct LoadRowWidgets
{
    QLabel *name = nullptr;
    QLineEdit *value = nullptr;
    QLineEdit *max = nullptr;
    QLineEdit *rate = nullptr;
    TSpeedButtonEx *unit = nullptr;
    TSpeedButtonEx *unitMax = nullptr;
    QPushButton *mark = nullptr; // explanation button with the OK/NG mark
};

// One "label | value | unit caption" row of the specifications; sub is the second line of a
// two-line name.
struct SpecRowWidgets
{
    QLabel *name = nullptr;
    QLabel *sub = nullptr;
    QLineEdit *value = nullptr;
    QLabel *unit = nullptr;
};

// Page 2 of the gripper tool (PgSelecteResult): part numbers, appearance, specifications,
// the input values, the load-factor table and the characteristics panel with its chart.
class GripperResultPage
{
public:
    GripperResultPage(QWidget *page, ComponentList &list);
    // Gives the scrolled content the height its rows need (it would otherwise be squeezed to
    // the window), after rows were shown or hidden.
    void fitContent();

    QLabel *PnlResultTitle, *PnlResultTitle1, *PnlResultTitle2;
    // Headings of the report's device table (not shown on the page).
    QLabel *LblDevice, *LblNumber, *LblModel_No, *LblController, *LblSoftware, *LblTeaching_box;
    // Part numbers.
    QLabel *Lblpinfan, *Lblpinfan1, *Lblpinfan2, *Lblpinfan3, *Lblshezhi, *Lbldanti,
        *Lblpinfanshuoming;
    QLineEdit *Edtpinfan1, *Edtpinfan2, *Edtpinfan3;
    TSkinButton *Btnbiangeng, *BtnOpenWeb;
    PictureBox *ImgMs;
    QLabel *LblImage_Series;
    TSkinButton *sbSilSelect;
    // Specifications (rows in the order of the print record) and the model's texts.
    QLabel *LblSpecifications;
    std::array<SpecRowWidgets, 13> specs;
    QLabel *LblDriveMethod1, *LblDriveMethod2, *LblFingerGuideType1, *LblFingerGuideType2,
        *LblMotorType1, *LblMotorType2;
    // Input values.
    QLabel *PnlInputValue;
    QFrame *PnlModel_in, *PlSeries_in, *PlXingshi_in;
    QLabel *LblModel_in, *LblSeries_in, *LblXingshi_in, *Lblyongtu_in, *Lblyadangsudu_in;
    QLineEdit *RetModel_in, *EdtSeries_in, *EdtXingshi_in, *Edtyongtu_in, *Edtyadangsudu_in;
    TSpeedButtonEx *SByadangsudu_in;
    QLabel *LblSTR_in, *LblWEIGHT_in, *LblFRI_PRAR_in, *LblHAND_in, *LblHAND_LEN_in,
        *LblHAND_STR_in, *LblVertical_Load_in, *LblFV_in, *LblMoment_Pitch_in, *LblMP_F_in,
        *LblMP_L_in, *LblMoment_Yaw_in, *LblMY_F_in, *LblMY_H_in, *LblMoment_Role_in,
        *LblMR_F_in, *LblMR_L_in;
    QLineEdit *RetSTR_in, *RetWEIGHT_in, *RetFRI_PRAR_in, *RetHAND_in, *RetHAND_LEN_in,
        *RetHAND_STR_in, *RetFV_in, *RetMP_F_in, *RetMP_L_in, *RetMY_F_in, *RetMY_H_in,
        *RetMR_F_in, *RetMR_L_in;
    TSpeedButtonEx *SBSTR_in, *SBWEIGHT_in, *SBHAND_in, *SBHAND_LEN_in, *SBHAND_STR_in,
        *SBFV_in, *SBMP_F_in, *SBMP_L_in, *SBMY_F_in, *SBMY_H_in, *SBMR_F_in, *SBMR_L_in;
    // Load-factor table.
    QLabel *LblDetermine, *LblContent, *LblValue, *LblMax, *LblRate, *LblUnit;
    std::array<LoadRowWidgets, 7> rows;
    QLabel *PnlOk, *PnlNG;
    // Characteristics.
    QFrame *Panel60, *PnlOABegin, *PnlTimeResult, *PnlT5;
    QLabel *LblProperty, *LblSP, *LblACC, *LblDEC, *LblSTR_CAL, *LblOASP, *LblOABegin1,
        *LblOABegin2, *LblT1, *LblT2, *LblT3, *LblT5, *LblT;
    QComboBox *CBSP, *CBACC, *CBDEC, *CBSTR_CAL, *CBOASP, *CBOABegin;
    TSpeedButtonEx *SBSP, *SBACC, *SBDEC, *SBSTR_CAL, *SBOASP, *SBOABegin;
    QRadioButton *RdoUse1, *RdoUse2;
    QLineEdit *RetT1, *RetT2, *RetT3, *RetT5, *RetT;
    TSpeedButtonEx *SBT1, *SBT2, *SBT3, *SBT5, *SBT;
    TSkinButton *SBCalculate, *SBillustrate;
    QStackedWidget *NBChart_illustrate;
    SpeedChartView *ChartTime;
    PictureBox *ImgPosition, *ImgPress;
    QLabel *LblInstruction1, *LblInstruction2, *LblInstruction3, *Lblillustrate, *LblReturn;
    TSkinButton *SkbSave, *SkbPrint, *SkbReturn3, *SkbCancel;

private:
    QWidget *m_content = nullptr;
};

} // namespace gripper::forms
