/*
 * Builds one caption, field and optional unit button per condition, groups them into panels, and
 * shows a chosen subset in a chosen order. The constructor creates all panels once; afterwards
 * arrange only moves and hides them, while showConditions and showMotorType fill the fields
 * whether their panel is shown or not. Numbers pass through the unit binding once bindUnits has
 * stored one, and appear as plain base values before that. The layout column itself holds the
 * current arrangement, which shownPanels reads back.
 */
#include "ConditionSummaryPanel.h"

#include "CommonGui.h"

#include "PageChrome.h"
#include "widgets/ResultWidgetKit.h"

#include "ComponentList.h"
#include "NumberFormat.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/CaptionPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using actuator::SummaryPanel;

namespace {

constexpr int kCaptionWidth = 178;
// Used both as the width of a unit button and as the minimum width of the third grid column, so
// the value fields end at the same place in every row that has a button.
constexpr int kUnitWidth = 64;
// Height of one line of a panel, pixels: the summary is denser than the inputs.
constexpr int kLineHeight = 20;

// Makes the controls of one value: Lbl<key>, Ret<key> and, when unitName is given, the unit
// button of that name.
void makeValue(ConditionSummaryPanel::Value &value, const QString &key, const QString &caption,
               const QString &unitName, QWidget *parent)
{
    value.caption = resultkit::namedLabel(QStringLiteral("Lbl") + key, caption, parent);
    // A unit name also decides the alignment: numbers with a unit stand right, texts left. The
    // voltage has a unit name although it is a text, so buildPanels sets it back to the left.
    value.field = resultkit::resultField(QStringLiteral("Ret") + key, parent,
                                         unitName.isEmpty() ? Qt::AlignLeft : Qt::AlignRight);
    value.field->setFixedHeight(kLineHeight);
    // For an empty name the unit pointer stays null, which is how the rest of the class recognises
    // a value without a button.
    if (!unitName.isEmpty())
        value.unit = resultkit::unitButton(unitName, kUnitWidth, parent);
}

} // namespace

ConditionSummaryPanel::ConditionSummaryPanel(QWidget *parent)
    : QWidget(parent)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(2);
    PnlInputValue = actuator::forms::makeCaptionPanel(this, {}, QStringLiteral("Input conditions"));
    PnlInputValue->setObjectName(QStringLiteral("PnlInputValue"));
    PnlInputValue->setFrameStyle(QFrame::NoFrame);
    PnlInputValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PnlInputValue->setContentsMargins(6, 0, 6, 0);
    PnlInputValue->setFixedHeight(24);
    QFont bold = PnlInputValue->font();
    bold.setBold(true);
    PnlInputValue->setFont(bold);
    PnlInputValue->setStyleSheet(QStringLiteral(
        "CaptionPanel { background: rgb(232, 236, 244);"
        " border-bottom: 2px solid rgb(60, 120, 180); }"));
    m_column->addWidget(PnlInputValue);
    // The order of these steps fixes the column: addPanel appends to m_column, so the layout must
    // exist, the heading must already be in it, and the stretch must come after.
    buildPanels();
    m_column->addStretch(1);
}

ConditionSummaryPanel::~ConditionSummaryPanel() = default;

// Puts the given values into one panel, one grid row each, and records panel and values under the
// panel's number. The values must already have their widgets from makeValue, since the captions
// are used at once.
QFrame *ConditionSummaryPanel::addPanel(SummaryPanel p, std::initializer_list<Value *> values)
{
    QFrame *panel = resultkit::namedPanel(actuator::summaryPanelName(p), this);
    QGridLayout *grid = resultkit::rowGrid(panel, kCaptionWidth);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(2, kUnitWidth);
    int row = 0;
    for (Value *v : values) {
        // Captions share one width, so the values of all panels stand in one column; a text
        // without unit takes the unit's place too.
        v->caption->setFixedWidth(kCaptionWidth);
        // Values are told apart by address, which works because the callers pass pointers to the
        // members themselves and not copies.
        if (v == &Motor_type_in) {
            // A motor-type name is longer than the value column: it takes a line of its own
            // under its caption, as wide as the panel.
            grid->addWidget(v->caption, row++, 0, 1, 3);
            // The caption took row 0 and moved the counter on, so the field lands in row 1; the
            // increment at the loop's end then leaves row 2 free.
            grid->addWidget(v->field, row, 0, 1, 3);
        } else if (v->unit && v != &Voltage_in) {
            grid->addWidget(v->caption, row, 0);
            grid->addWidget(v->field, row, 1);
            grid->addWidget(v->unit, row, 2);
        } else {
            // The field spans the second and third columns. The voltage comes here too, so its
            // hidden unit button is never placed in the grid.
            grid->addWidget(v->caption, row, 0);
            grid->addWidget(v->field, row, 1, 1, 2);
        }
        ++row;
        m_values[int(p)] << v;
    }
    // Panels are stored by enum value, not by order of creation. Other methods use every slot
    // without a null check, so each SummaryPanel value needs its addPanel call in buildPanels.
    m_panels[int(p)] = panel;
    m_column->addWidget(panel);
    return panel;
}

void ConditionSummaryPanel::buildPanels()
{
    // One row per value: the member to fill, the key its object names are built from, the caption,
    // and the unit button's name, empty for a value without one. The key "Stroke_in" gives
    // LblStroke_in and RetStroke_in.
    struct Design
    {
        Value *value;
        const char *key;
        const char *caption;
        const char *unit;
    };
    // Design captions; the language file gives the real ones.
    const Design designs[] = {
        {&Application_in, "Application_in", "Use", ""},
        {&Guide_in, "Guide_in", "External guide", ""},
        {&Mounting_in, "Mounting_in", "Mounting", ""},
        {&Stroke_in, "Stroke_in", "Stroke", "SBStroke_in"},
        {&Temperature_in, "Temperature_in", "Ambient temperature", "SBTemperature_in"},
        {&m_in, "m_in", "Transfer mass", "SBm_in"},
        {&V_in, "V_in", "Speed", "SBV_in"},
        {&a1_in, "a1_in", "Acceleration", "SBa1_in"},
        {&a2_in, "a2_in", "Deceleration", "SBa2_in"},
        {&F_in, "F_in", "Pushing force", "SBF_in"},
        {&yadangsudu_in, "yadangsudu_in", "Pushing speed", "Sbyadangsudu_in"},
        {&m_jig_in, "m_jig_in", "Jig mass", "SBm_jig_in"},
        {&ratio_in, "ratio_in", "Duty ratio", "SBratio_in"},
        {&L_in, "L_in", "Centre-of-gravity distance L", "SBL_in"},
        {&Lx_in, "Lx_in", "Lx", "SBLx_in"},
        {&Ly_in, "Ly_in", "Ly", "SBLy_in"},
        {&Lz_in, "Lz_in", "Lz", "SBLz_in"},
        {&pianxinjuli_in, "pianxinjuli_in", "Eccentric distance", "SBpianxinjuli_in"},
        {&L1_in, "L1_in", "Distance L1", "SBL1_in"},
        {&bansongwuzhiliang_in, "bansongwuzhiliang_in", "Mass of transferred object",
         "SBbansongwuzhiliang_in"},
        {&bansongsudu_in, "bansongsudu_in", "Transfer speed", "SBbansongsudu_in"},
        {&Voltage_in, "Voltage_in", "Supply voltage", "SBVoltage_in"},
        {&Motor_type_in, "Motor_type_in", "Motor type", ""},
    };
    // All widgets are made before the first addPanel call, because addPanel reads the caption,
    // field and unit pointers of its values.
    for (const Design &s : designs)
        makeValue(*s.value, QLatin1String(s.key), QLatin1String(s.caption), QLatin1String(s.unit),
                  this);
    // The voltage is a text: its unit button has no unit to show.
    Voltage_in.unit->setEnabled(false);
    Voltage_in.unit->hide();
    Voltage_in.field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    addPanel(SummaryPanel::Use, {&Application_in});
    addPanel(SummaryPanel::Guide, {&Guide_in});
    addPanel(SummaryPanel::Mounting, {&Mounting_in});
    addPanel(SummaryPanel::Stroke, {&Stroke_in, &Temperature_in});
    addPanel(SummaryPanel::M, {&m_in});
    addPanel(SummaryPanel::V, {&V_in});
    addPanel(SummaryPanel::A1A2, {&a1_in, &a2_in});
    addPanel(SummaryPanel::F, {&F_in});
    addPanel(SummaryPanel::PushSpeed, {&yadangsudu_in});
    addPanel(SummaryPanel::Jig, {&m_jig_in});
    addPanel(SummaryPanel::Ratio, {&ratio_in});
    addPanel(SummaryPanel::L, {&L_in});
    addPanel(SummaryPanel::Lxyz, {&Lx_in, &Ly_in, &Lz_in});
    addPanel(SummaryPanel::Eccentric, {&pianxinjuli_in});
    addPanel(SummaryPanel::L1, {&L1_in});
    addPanel(SummaryPanel::ObjectMass, {&bansongwuzhiliang_in});
    addPanel(SummaryPanel::TransferSpeed, {&bansongsudu_in});
    addPanel(SummaryPanel::Voltage, {&Voltage_in});
    addPanel(SummaryPanel::Motor, {&Motor_type_in});
}

void ConditionSummaryPanel::registerComponents(ComponentList &list)
{
    list.add(PnlInputValue);
    // Goes by enum value and not by place on screen, so an earlier arrange does not change the
    // order of registration.
    for (int p = 0; p < actuator::summaryPanelCount; ++p) {
        list.add(m_panels.at(p));
        for (Value *v : m_values.at(p)) {
            list.add(v->caption);
            list.add(v->field);
            // The voltage's button is registered as well, although it is hidden and stands in no
            // grid.
            if (v->unit)
                list.add(v->unit);
        }
    }
}

// Values may share a pair of numbers: L_in, pianxinjuli_in and L1_in all use 914 and 940. Others
// share only the item: V_in and bansongsudu_in both have 916, but 910 and 230 as parameter. The
// voltage and the texts are not listed and so get no binding here.
QList<ConditionSummaryPanel::Bound> ConditionSummaryPanel::boundValues()
{
    // Scheme items and result parameters of the summary's unit buttons.
    return {{&Stroke_in, 909, 940},     {&Temperature_in, 910, 950},
            {&F_in, 911, 930},          {&m_jig_in, 912, 920},
            {&ratio_in, 913, 960},      {&L_in, 914, 940},
            {&pianxinjuli_in, 914, 940}, {&L1_in, 914, 940},
            {&m_in, 915, 920},          {&bansongwuzhiliang_in, 915, 920},
            {&V_in, 916, 910},          {&yadangsudu_in, 916, 910},
            {&bansongsudu_in, 916, 230}, {&Lx_in, 917, 940},
            {&Ly_in, 918, 940},         {&Lz_in, 919, 940},
            {&a1_in, 920, 900},         {&a2_in, 921, 900}};
}

// Meant to run once per panel: each call connects the clicks anew, so after a second call one
// click would advance the unit twice.
void ConditionSummaryPanel::bindUnits(const UnitBinding &binding, const ComponentList &list)
{
    // The binding is kept as a member because show and the click handler need it later, after this
    // call has returned.
    m_binding = binding;
    for (const Bound &b : boundValues()) {
        m_binding->BindResult(1, b.item, b.para, b.value->field, b.value->unit, list);
        // The duty ratio is shown as the number entered; its unit does not change.
        if (b.value == &ratio_in)
            continue;
        TSpeedButtonEx *unit = b.value->unit;
        // The lambda holds its own copy of the button pointer, so each connection keeps its own
        // button. With this as context, the connections end when the panel is destroyed.
        connect(unit, &QToolButton::clicked, this, [this, unit] { SBStroke_inClick(unit); });
    }
}

// Rebuilds the column only when the wanted list differs from the shown one in content or in order,
// since the comparison covers both.
void ConditionSummaryPanel::arrange(const QList<SummaryPanel> &shown)
{
    // The checks of one case arrange it alike: the same panels are not laid out again.
    if (shownPanels() == shown)
        return;
    // Once every panel is out, only the heading at index 0 and the stretch at index 1 remain, so
    // the insert positions below do not depend on the previous arrangement.
    for (QFrame *panel : m_panels) {
        panel->hide();
        m_column->removeWidget(panel);
    }
    // The heading stays first; the shown panels follow it in order, the stretch stays last.
    int at = 1;
    // For the list Stroke, V the panels go to indexes 1 and 2, each insertion pushing the stretch
    // one place down.
    for (SummaryPanel p : shown) {
        QFrame *panel = m_panels.at(int(p));
        m_column->insertWidget(at++, panel);
        panel->show();
    }
    // The panels not asked for go back in behind the shown ones, still ahead of the stretch. They
    // stay hidden, so the layout gives them no space.
    for (QFrame *panel : m_panels) {
        if (m_column->indexOf(panel) < 0)
            m_column->insertWidget(at++, panel);
    }
}

// Derives the list from the widgets instead of a stored copy, so it cannot drift from what the
// column holds.
QList<SummaryPanel> ConditionSummaryPanel::shownPanels() const
{
    QList<std::pair<int, SummaryPanel>> byPlace;
    for (int p = 0; p < actuator::summaryPanelCount; ++p) {
        // isHidden looks at the panel's own state. isVisible would be false for every panel while
        // the page around them is not on screen.
        if (!m_panels.at(p)->isHidden())
            byPlace.append({m_column->indexOf(m_panels.at(p)), SummaryPanel(p)});
    }
    // The loop collects panels by enum value; sorting by layout index turns that into top to
    // bottom. With V at index 1 and Stroke at 2, the result is V, Stroke.
    std::sort(byPlace.begin(), byPlace.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<SummaryPanel> shown;
    for (const auto &entry : byPlace)
        shown << entry.second;
    return shown;
}

// Takes the value in base units and leaves conversion to the binding; without a bound button the
// number is written unchanged. In this class the name hides QWidget::show(), while the call in
// arrange is on a QFrame and is not affected.
void ConditionSummaryPanel::show(Value &value, double base)
{
    if (m_binding && value.unit && value.unit->IsBound())
        m_binding->ShowValue(value.unit, base);
    else
        value.field->setText(core::NumberFormat::floatToStr(base));
}

// A text too long for its field shows its beginning, and the whole text as hint. The same
// text again leaves the field as it is drawn.
void ConditionSummaryPanel::showText(Value &value, const QString &text)
{
    ui::showFromStart(value.field, text);
    value.field->setToolTip(text);
}

// Fills everything except the motor type, which comes separately through showMotorType. Hidden
// panels are filled too, so a later arrange can show them without another call.
void ConditionSummaryPanel::showConditions(const TInputValue &in, const ConditionSummaryTexts &texts)
{
    showText(Application_in, texts.use);
    showText(Guide_in, texts.guide);
    showText(Mounting_in, texts.mounting);
    const std::pair<Value *, double> values[] = {
        {&Stroke_in, in.Stroke_in},
        {&Temperature_in, in.Temperature_in},
        {&m_in, in.m_in},
        {&V_in, in.V_in},
        {&a1_in, in.a1_in},
        {&a2_in, in.a2_in},
        {&F_in, in.F_in},
        {&yadangsudu_in, in.yadangsudu_in},
        {&m_jig_in, in.m_jig_in},
        {&L_in, in.L_in},
        {&Lx_in, in.Lx_in},
        {&Ly_in, in.Ly_in},
        {&Lz_in, in.Lz_in},
        {&pianxinjuli_in, in.pianxinjuli_in},
        {&L1_in, in.L1_in},
        {&bansongwuzhiliang_in, in.bansongwuzhiliang_in},
        {&bansongsudu_in, in.bansongsudu_in},
    };
    for (const auto &[value, base] : values)
        show(*value, base);
    // The duty ratio is the number entered, without unit conversion.
    if (ratio_in.unit)
        ratio_in.unit->CurNum = in.Time_Ratio_in;
    // Written directly because show would pass the number to the binding once the ratio's button
    // is bound.
    ratio_in.field->setText(core::NumberFormat::floatToStr(in.Time_Ratio_in));
    showText(Voltage_in, in.Voltage_in);
}

void ConditionSummaryPanel::showMotorType(const QString &name)
{
    showText(Motor_type_in, name);
}

// Does nothing before bindUnits has stored a binding, or when called with a null button.
void ConditionSummaryPanel::SBStroke_inClick(TSpeedButtonEx *button)
{
    if (m_binding && button)
        m_binding->NextUnit(button);
}
