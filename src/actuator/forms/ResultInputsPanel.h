#pragma once

#include "CycleTime.h"
#include "units/InputRangeCheck.h"
#include "units/UnitBinding.h"

#include <QWidget>

#include <optional>

class ComponentList;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class TSkinButton;
class TSpeedButtonEx;

// What the result page's inputs start from after a search, in base units.
struct ResultInputsSetup
{
    double a1_in = 0.0;
    double a2_in = 0.0;
    double Stroke_in = 0.0;
    double V_in = 0.0;
    double pushingSpeed = 0.0;       // the pushing speed of the condition page
    double modelStroke = 0.0;        // column Stroke of the chosen model: upper movement distance
    bool pushingChosen = false;      // pushing is the use of the condition page
    double startPointModulus = 0.8;  // start point = stroke x this
    double startSelectModulus = 0.6; // the one list entry of the start point = stroke x this
};

// The calculator of the result page: the movement distance, acceleration, deceleration and
// speed (PnlPosition), the pushing start point and speed (PnlPressing), the use buttons, the
// times of the cycle (PnlTimeResult) and SBCalculate. Any change of an input or a use makes
// the shown result out of date (resultOutdated); SBCalculate asks for a new model check.
class ResultInputsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ResultInputsPanel(QWidget *parent = nullptr);
    ~ResultInputsPanel() override;

    // Registers the components in their fixed order: use buttons, the four motion inputs
    // (label, combo, unit), the two pushing inputs, the five times (label, field, unit) and
    // SBCalculate, with their panels.
    void registerComponents(ComponentList &list);
    // Binds the inputs to parameters 170..220 and the times to 970 (series 1) and wires the
    // change, exit and unit handlers. The components must already be registered in list.
    void bindUnits(const UnitBinding &binding, const ComponentList &list);

    // Fills the inputs after a search: the conditions, the ranges of the movement distance
    // (0.1 or, pushing, 0.5 up to the model's stroke) and of the start point (0 to the
    // distance - 0.5), the start point and its list entry, the pushing speed.
    void PrepareResultInputs(const ResultInputsSetup &setup);
    // 0 hides the pushing inputs and the pushing time, 1 shows them, other values do nothing.
    void ShowPushPanels(int Pushing);
    // Transfer use offers positioning only.
    void setTransferUse(bool transfer);
    // The use the page's buttons give for a use that is not transfer: 0 positioning, 1 pushing.
    int pageUse() const;

    // Range checks of the shown inputs, as on leaving them; the first failure shows its range
    // message and returns false. The start point is checked against the current distance.
    bool CheckInputs();
    // The inputs for the cycle time, in base units.
    actuator::CycleTimeInput cycleTimeInput(int Use_in, double restingTime) const;
    // Computes the cycle time and shows it. A refused input shows its range message, a start
    // point too close for the pushing speed "MSGPRESSSPEED"; then the times stay empty.
    actuator::CycleTimeResult ShowCycleTime(int Use_in, double restingTime);
    // The two steps of ShowCycleTime: the cycle time of the page's inputs (with the start
    // point's range set for them), then showing it. A computed result writes every time over
    // the last, so times that stay are not drawn again.
    actuator::CycleTimeResult computeCycleTime(int Use_in, double restingTime);
    void showCycleTime(const actuator::CycleTimeResult &r);
    // Empties the times and disables their unit buttons.
    void ClearTimes();

    // The range message of one input, titled with its label.
    void showRangeMessage(actuator::CycleInput input);

    QFrame *PnlProperty = nullptr;
    QRadioButton *RdoUse1_Result = nullptr;
    QRadioButton *RdoUse2_Result = nullptr;
    QFrame *PnlPosition = nullptr;
    QLabel *LblStroke_ResultIn = nullptr;
    QComboBox *CBStroke_ResultIn = nullptr;
    TSpeedButtonEx *SBStroke_ResultIn = nullptr;
    QLabel *Lbla1_ResultIn = nullptr;
    QComboBox *CBa1_ResultIn = nullptr;
    TSpeedButtonEx *SBa1_ResultIn = nullptr;
    QLabel *Lbla2_ResultIn = nullptr;
    QComboBox *CBa2_ResultIn = nullptr;
    TSpeedButtonEx *SBa2_ResultIn = nullptr;
    QLabel *LblV_ResultIn = nullptr;
    QComboBox *CBV_ResultIn = nullptr;
    TSpeedButtonEx *SBV_ResultIn = nullptr;
    QFrame *PnlPressing = nullptr;
    QLabel *LblStartPoint1 = nullptr;
    QLabel *LblStartPoint2 = nullptr;
    QComboBox *CBStartPoint_ResultIn = nullptr;
    TSpeedButtonEx *SBStartPoint_ResultIn = nullptr;
    QLabel *LblPressing_speed = nullptr;
    QComboBox *CBPressing_speed_ResultIn = nullptr;
    TSpeedButtonEx *SBPressing_speed_ResultIn = nullptr;

    QFrame *PnlTimeResult = nullptr;
    QLabel *LblT1 = nullptr;
    QLineEdit *RetT1 = nullptr;
    TSpeedButtonEx *SBT1 = nullptr;
    QLabel *LblT2 = nullptr;
    QLineEdit *RetT2 = nullptr;
    TSpeedButtonEx *SBT2 = nullptr;
    QLabel *LblT3 = nullptr;
    QLineEdit *RetT3 = nullptr;
    TSpeedButtonEx *SBT3 = nullptr;
    QFrame *PnlT5 = nullptr;
    QLabel *LblT5 = nullptr;
    QLineEdit *RetT5 = nullptr;
    TSpeedButtonEx *SBT5 = nullptr;
    QFrame *PnlT4 = nullptr;
    QLabel *LblT4 = nullptr;
    QLineEdit *RetT4 = nullptr;
    TSpeedButtonEx *SBT4 = nullptr;

    TSkinButton *SBCalculate = nullptr;

Q_SIGNALS:
    // SBCalculate was clicked.
    void calculateClicked();
    // An input or a use button changed: the shown result no longer belongs to the inputs.
    void resultOutdated();

private:
    struct Input
    {
        QComboBox *combo;
        TSpeedButtonEx *button;
        actuator::CycleInput which;
    };

    void buildInputs();
    void buildPositionInputs();
    void buildPressingInputs();
    void addInputRow(QGridLayout *grid, int row, const QString &key, const QString &caption,
                     QLabel *&label, QComboBox *&input, TSpeedButtonEx *&unit);
    void buildTimes();
    QList<Input> inputs() const;
    QString captionOf(actuator::CycleInput input) const;
    bool checkInput(const Input &input);
    void setDistanceLowerLimit();
    void setStartPointRange();
    void useClicked();
    void setRange(TSpeedButtonEx *button, std::optional<double> min, std::optional<double> max);

    std::optional<UnitBinding> m_binding;
    std::optional<InputRangeCheck> m_ranges;
    const ComponentList *m_list = nullptr;
    bool m_pushingOnConditionPage = false;
};
