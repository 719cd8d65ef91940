#pragma once

#include "ConditionSummary.h"
#include "TInputValue.h"
#include "units/UnitBinding.h"

#include <QWidget>

#include <array>
#include <optional>

class CaptionPanel;
class ComponentList;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TSpeedButtonEx;

// The texts of the summary that are no numbers: captions of the condition page's choices and
// the motor type of the model.
struct ConditionSummaryTexts
{
    QString use;      // caption of the checked use
    QString guide;    // caption of "without" or "with" external guide
    QString mounting; // the chosen mounting
};

// The condition summary of the result page: under its heading PnlInputValue a column of
// panels (PlUse_in .. PnlOtherCondition4) that repeat the conditions of the check. Values with
// a unit follow their unit button; a click on one switches it to the next unit.
class ConditionSummaryPanel : public QWidget
{
    Q_OBJECT

public:
    // One value of a panel: caption label, value field and (not for texts) unit button.
    struct Value
    {
        QLabel *caption = nullptr;
        QLineEdit *field = nullptr;
        TSpeedButtonEx *unit = nullptr;
    };

    explicit ConditionSummaryPanel(QWidget *parent = nullptr);
    ~ConditionSummaryPanel() override;

    // Registers the heading, then per panel the panel, its captions, fields and unit buttons,
    // in the design order of the panels.
    void registerComponents(ComponentList &list);
    // Binds the unit buttons to their result parameters (series 1) and wires their clicks.
    void bindUnits(const UnitBinding &binding, const ComponentList &list);

    // Shows the panels, top to bottom; all others are hidden and take no space.
    void arrange(const QList<actuator::SummaryPanel> &shown);
    // Fills every panel from the conditions (base units) and the texts.
    void showConditions(const TInputValue &in, const ConditionSummaryTexts &texts);
    void showMotorType(const QString &name);
    // Switches a summary unit button to its next unit; the field follows.
    void SBStroke_inClick(TSpeedButtonEx *button);

    QFrame *panel(actuator::SummaryPanel p) const { return m_panels.at(int(p)); }
    // The shown panels, top to bottom.
    QList<actuator::SummaryPanel> shownPanels() const;

    CaptionPanel *PnlInputValue = nullptr;
    Value Application_in, Guide_in, Mounting_in, Stroke_in, Temperature_in, m_in, V_in, a1_in,
        a2_in, F_in, yadangsudu_in, m_jig_in, ratio_in, L_in, Lx_in, Ly_in, Lz_in,
        pianxinjuli_in, L1_in, bansongwuzhiliang_in, bansongsudu_in, Voltage_in, Motor_type_in;

private:
    struct Bound
    {
        Value *value;
        int item;
        int para;
    };

    void buildPanels();
    QFrame *addPanel(actuator::SummaryPanel p, std::initializer_list<Value *> values);
    QList<Bound> boundValues();
    void show(Value &value, double base);
    void showText(Value &value, const QString &text);

    std::array<QFrame *, actuator::summaryPanelCount> m_panels{};
    std::array<QList<Value *>, actuator::summaryPanelCount> m_values;
    QVBoxLayout *m_column = nullptr;
    std::optional<UnitBinding> m_binding;
};
