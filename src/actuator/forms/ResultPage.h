#pragma once

#include "ControllerVariants.h"
#include "CycleTime.h"
#include "InputRowSetup.h"
#include "LoadRateTable.h"
#include "PartNumbers.h"
#include "Specifications.h"

#include "language/HintHook.h"

#include <QList>
#include <QString>

#include <array>

class CaptionPanel;
class ComponentList;
class PictureBox;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QLineSeries;
class QRadioButton;
class QStackedWidget;
class QValueAxis;
class QWidget;
class StringGrid;
class TSkinButton;
class TSpeedButtonEx;
class UnitBinding;

namespace actuator::forms {

class CandidatePage;
class ConditionPage;

// The result inputs of the page: movement distance, acceleration, deceleration, speed, and
// for pushing the start point and the pushing speed.
enum class ResultInput { Stroke, A1, A2, V, StartPoint, PushSpeed };

// Page "SelResult": the chosen model with its part numbers and specifications, the load-rate
// table, the cycle time with its speed chart and the inputs of the model check. A compact
// first version of the page: the load-rate rows are listed in one grid.
class ResultPage
{
public:
    ResultPage(QWidget *page, ComponentList &components);

    QComboBox *combo(ResultInput input) const { return m_combos.at(int(input)); }
    TSpeedButtonEx *unitButton(ResultInput input) const { return m_buttons.at(int(input)); }
    QLabel *label(ResultInput input) const { return m_labels.at(int(input)); }

    void bindUnits(UnitBinding &units, const ComponentList &components);
    void applyFixedTexts(const ConditionPage &input);
    void applyHints(const HintHandler &hint);
    void applyModeCaptions(bool calculation);
    void applyControllerTexts(const actuator::ControllerTextKeys &keys);
    void loadExplanationPictures(const QString &language);
    // The use buttons follow those of the condition page (transfer: positioning only).
    void copyUseStates(const ConditionPage &input);
    void takeUse(bool transfer, const ConditionPage &input);
    void showChosenMounting(const CandidatePage &candidates);

    void ShowPushPanels(int pushing);
    void ClearResult();
    void showLoadRates(const actuator::LoadRateTable &table, const QString &joiner,
                       bool calculation);
    void showPartNumbers(const actuator::PartNumbers &numbers);
    void showSpecifications(const actuator::SpecificationTexts &texts);
    void showCycleTime(const actuator::CycleTimeResult &result);

    CaptionPanel *PnlTitle = nullptr;
    CaptionPanel *PnlTitle1 = nullptr;
    CaptionPanel *PnlTitle2 = nullptr;
    CaptionPanel *panChrst = nullptr;
    CaptionPanel *panChrst1 = nullptr;
    CaptionPanel *panChrst2 = nullptr;
    CaptionPanel *PlResultMS = nullptr;
    QLabel *LblResult = nullptr;
    PictureBox *ImgResultMS = nullptr;
    QLabel *LblResultMS = nullptr;
    std::array<QLabel *, 3> pinfanLabels{};   // Lblpinfan1..3
    std::array<QLineEdit *, 3> pinfanEdits{}; // Edtpinfan1..3
    QLabel *LblSpecifications = nullptr;
    QList<QLabel *> specLabels;
    QList<QLineEdit *> specValues; // RetGuide, RetDrive, RetFeed_screw_lead, ...
    QLabel *LblUseTemperature = nullptr;
    QLabel *Lblpandingjieguo = nullptr;
    StringGrid *SGLoadRate = nullptr;
    QLabel *LblNotice = nullptr;
    QLabel *LblRateResult = nullptr;
    QRadioButton *RdoUse1_Result = nullptr;
    QRadioButton *RdoUse2_Result = nullptr;
    QFrame *PnlPosition = nullptr;
    QFrame *PnlPressing = nullptr;
    QLabel *LblStartPoint1 = nullptr;
    QLabel *LblStartPoint2 = nullptr;
    TSkinButton *SBCalculate = nullptr;
    QFrame *PnlTimeResult = nullptr;
    std::array<QLabel *, 5> timeLabels{};        // LblT1..LblT5
    std::array<QLineEdit *, 5> timeValues{};     // RetT1..RetT5
    std::array<TSpeedButtonEx *, 5> timeUnits{}; // SBT1..SBT5
    QFrame *PnlT5 = nullptr;
    QStackedWidget *NBChart_illustrate = nullptr;
    QChartView *ChartTime = nullptr;
    QLabel *LblInstruction1 = nullptr;
    QLabel *LblInstruction2 = nullptr;
    QLabel *LblInstruction3 = nullptr;
    PictureBox *ImgPosition = nullptr;
    PictureBox *ImgPress = nullptr;
    TSkinButton *SBillustrate = nullptr;
    TSkinButton *SkbReturn = nullptr;
    TSkinButton *SkbPrint = nullptr;
    TSkinButton *SkbSave = nullptr;
    TSkinButton *sbSilSelect = nullptr;
    TSkinButton *SkbCancel = nullptr;

private:
    void buildModelColumn(QWidget *content, ComponentList &components);
    void buildRateColumn(QWidget *content, ComponentList &components);
    void buildMotionColumn(QWidget *content, ComponentList &components);
    void buildInputs(QWidget *parent, ComponentList &components);
    void buildChart(QWidget *parent, ComponentList &components);

    QList<QComboBox *> m_combos;
    QList<TSpeedButtonEx *> m_buttons;
    QList<QLabel *> m_labels;
    QLineSeries *m_speed = nullptr;
    QLineSeries *m_position = nullptr;
    QValueAxis *m_timeAxis = nullptr;
    QValueAxis *m_speedAxis = nullptr;
    QValueAxis *m_positionAxis = nullptr;
};

} // namespace actuator::forms
