#pragma once

#include "ConditionSummary.h"
#include "InputRowSetup.h"

#include "language/HintHook.h"

#include <QString>

class CaptionPanel;
class ComponentList;
class ConditionSummaryPanel;
class LoadRateTableWidget;
class PictureBox;
class QLabel;
class QStackedWidget;
class QWidget;
class ResultInputsPanel;
class ResultPartsPanel;
class SpeedChartView;
class TSkinButton;
class UnitBinding;

namespace actuator::forms {

class CandidatePage;
class ConditionPage;

// Page "SelResult", assembled from the result widgets: the chosen model with its mounting,
// part numbers and specifications (left), the load-rate table and the speed chart or the
// illustration of the motion (middle), the calculator of the motion (right), and the page's
// buttons. The model check itself is the form's (SBCalculateClick).
class ResultPage
{
public:
    ResultPage(QWidget *page, ComponentList &components);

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
    // Empties the load rates, times and chart of the previous check.
    void ClearResult();
    // Chart or the picture of the use (1 positioning, 2 pushing); the button's texts follow.
    void showChart(bool chart, int use);
    // Lays out the condition summary for the case: the panels of its sequence that the
    // condition page asked for.
    void arrangeSummary(const actuator::SummaryCase &c, const ConditionPage &input);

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
    ResultPartsPanel *parts = nullptr;
    LoadRateTableWidget *loadRates = nullptr;
    QStackedWidget *NBChart_illustrate = nullptr;
    SpeedChartView *ChartTime = nullptr;
    QLabel *LblInstruction1 = nullptr;
    QLabel *LblInstruction2 = nullptr;
    QLabel *LblInstruction3 = nullptr;
    PictureBox *ImgPosition = nullptr;
    PictureBox *ImgPress = nullptr;
    TSkinButton *SBillustrate = nullptr;
    QLabel *Lblillustrate = nullptr;
    QLabel *LblReturn = nullptr;
    PictureBox *ImgShow = nullptr; // glyph of SBillustrate while the chart is shown
    PictureBox *ImgHide = nullptr; // glyph while a picture is shown
    ResultInputsPanel *inputs = nullptr;
    ConditionSummaryPanel *summary = nullptr;
    TSkinButton *SkbReturn = nullptr;
    TSkinButton *SkbPrint = nullptr;
    TSkinButton *SkbSave = nullptr;
    TSkinButton *sbSilSelect = nullptr;
    TSkinButton *SkbCancel = nullptr;

private:
    QWidget *buildModelColumn(QWidget *content, ComponentList &components);
    QWidget *buildChart(QWidget *content, ComponentList &components);
};

} // namespace actuator::forms
