/*
 * Takes the motion inputs of a chosen model, keeps them within their ranges and shows the times of
 * the resulting cycle. The constructor builds the widgets; registerComponents and then bindUnits
 * must follow before units and range checks work. From then on the unit button beside each input
 * carries its number in CurNum, and the start point's range and the cycle time read that number,
 * not the text. A changed input or use only emits resultOutdated: times are computed when
 * computeCycleTime or ShowCycleTime is called, and shown or emptied by showCycleTime.
 */
#include "ResultInputsPanel.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "units/InputRangeCheck.h"
#include "MessageService.h"
#include "widgets/ResultWidgetKit.h"
#include "NumberFormat.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace NF = core::NumberFormat;
using actuator::CycleInput;
using resultkit::addRow;
using resultkit::rowGrid;

namespace {

// Parameters of series 1 of the result page's inputs and times.
constexpr int kParaA1 = 170;
constexpr int kParaA2 = 180;
constexpr int kParaDistance = 190;
constexpr int kParaSpeed = 200;
constexpr int kParaStartPoint = 210;
constexpr int kParaPushingSpeed = 220;
constexpr int kParaTime = 970;
// Lower end of the movement distance, mm: pushing needs room to reach the work.
constexpr double kMinDistance = 0.1;
constexpr double kMinPushingDistance = 0.5;
// The start point must stay this far (mm) before the end of the movement distance.
constexpr double kStartPointMargin = 0.5;

// Each time row has a grid of its own, so one common width helps to keep the unit buttons of
// neighbouring rows in line.
constexpr int kUnitWidth = 64;

QLineEdit *timeField(const QString &name, QWidget *parent)
{
    QLineEdit *field = resultkit::resultField(name, parent);
    field->setMinimumWidth(100);
    return field;
}

} // namespace

// Both builders run first, because ShowPushPanels and ClearTimes reach widgets that buildInputs
// and buildTimes create. The panel ends in the positioning state, with the pushing parts hidden
// and the times empty; until bindUnits runs it has neither binding nor ranges.
ResultInputsPanel::ResultInputsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    buildInputs();
    buildTimes();
    SBCalculate = new TSkinButton(this);
    SBCalculate->setObjectName(QStringLiteral("SBCalculate"));
    SBCalculate->setSkinButtonStyle(sbsBtn);
    SBCalculate->setCaption(QStringLiteral("Calculate"));
    SBCalculate->setFixedSize(120, 28);
    connect(SBCalculate, &TSkinButton::clicked, this, &ResultInputsPanel::calculateClicked);

    column->addWidget(PnlProperty);
    column->addWidget(PnlTimeResult);
    column->addWidget(SBCalculate, 0, Qt::AlignRight);
    column->addStretch(1);
    ShowPushPanels(0);
    ClearTimes();
}

ResultInputsPanel::~ResultInputsPanel() = default;

void ResultInputsPanel::buildInputs()
{
    PnlProperty = resultkit::namedPanel(QStringLiteral("PnlProperty"), this);
    auto *column = new QVBoxLayout(PnlProperty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto *uses = new QHBoxLayout;
    // The two buttons exclude each other because they share the parent PnlProperty. With different
    // parents both could stay checked, and pageUse would answer positioning while useClicked shows
    // the pushing panels.
    RdoUse1_Result = new QRadioButton(QStringLiteral("Positioning"), PnlProperty);
    RdoUse1_Result->setObjectName(QStringLiteral("RdoUse1_Result"));
    // Checked before the handlers are connected: useClicked would call ShowPushPanels, which uses
    // PnlPressing and PnlT5, and neither exists yet.
    RdoUse1_Result->setChecked(true);
    RdoUse2_Result = new QRadioButton(QStringLiteral("Pushing"), PnlProperty);
    RdoUse2_Result->setObjectName(QStringLiteral("RdoUse2_Result"));
    uses->addWidget(RdoUse1_Result);
    uses->addWidget(RdoUse2_Result);
    uses->addStretch(1);
    column->addLayout(uses);
    // A radio button's handler runs also when the code checks it.
    for (QRadioButton *use : {RdoUse1_Result, RdoUse2_Result})
        connect(use, &QRadioButton::toggled, this, [this](bool checked) {
            // A change of use toggles both buttons, one off and one on; acting on the checked one
            // alone runs useClicked once per change.
            if (checked)
                useClicked();
        });
    buildPositionInputs();
    buildPressingInputs();
    column->addWidget(PnlPosition);
    column->addWidget(PnlPressing);
}

// One input row: caption label, input and unit button, named <prefix><key>_ResultIn.
void ResultInputsPanel::addInputRow(QGridLayout *grid, int row, const QString &key,
                                    const QString &caption, QLabel *&label, QComboBox *&input,
                                    TSpeedButtonEx *&unit)
{
    // The grid must already sit on a widget, which becomes the parent of all three controls. Key
    // a1 gives Lbla1_ResultIn, CBa1_ResultIn and SBa1_ResultIn.
    QWidget *parent = grid->parentWidget();
    const QString name = key + QStringLiteral("_ResultIn");
    label = resultkit::namedLabel(QStringLiteral("Lbl") + name, caption, parent);
    input = resultkit::numericInput(QStringLiteral("CB") + name, parent);
    unit = resultkit::unitButton(QStringLiteral("SB") + name, kUnitWidth, parent);
    addRow(grid, row, label, input, unit);
}

void ResultInputsPanel::buildPositionInputs()
{
    PnlPosition = resultkit::namedPanel(QStringLiteral("PnlPosition"), PnlProperty);
    QGridLayout *grid = rowGrid(PnlPosition);
    addInputRow(grid, 0, QStringLiteral("Stroke"), QStringLiteral("Movement distance"),
                LblStroke_ResultIn, CBStroke_ResultIn, SBStroke_ResultIn);
    addInputRow(grid, 1, QStringLiteral("a1"), QStringLiteral("Acceleration"), Lbla1_ResultIn,
                CBa1_ResultIn, SBa1_ResultIn);
    addInputRow(grid, 2, QStringLiteral("a2"), QStringLiteral("Deceleration"), Lbla2_ResultIn,
                CBa2_ResultIn, SBa2_ResultIn);
    addInputRow(grid, 3, QStringLiteral("V"), QStringLiteral("Speed"), LblV_ResultIn, CBV_ResultIn,
                SBV_ResultIn);
}

// The start point needs two labels in one grid cell, so its row is put together by hand;
// addInputRow, which makes a single label, serves the pushing speed.
void ResultInputsPanel::buildPressingInputs()
{
    PnlPressing = resultkit::namedPanel(QStringLiteral("PnlPressing"), PnlProperty);
    QGridLayout *grid = rowGrid(PnlPressing);
    // The start point's caption is two labels, one per line.
    auto *startCaption = new QWidget(PnlPressing);
    auto *startLines = new QVBoxLayout(startCaption);
    startLines->setContentsMargins(0, 0, 0, 0);
    startLines->setSpacing(0);
    LblStartPoint1 = resultkit::namedLabel(QStringLiteral("LblStartPoint1"),
                                           QStringLiteral("Pushing start"), startCaption);
    LblStartPoint2 = resultkit::namedLabel(QStringLiteral("LblStartPoint2"),
                                           QStringLiteral("point"), startCaption);
    startLines->addWidget(LblStartPoint1);
    startLines->addWidget(LblStartPoint2);
    CBStartPoint_ResultIn
        = resultkit::numericInput(QStringLiteral("CBStartPoint_ResultIn"), PnlPressing);
    SBStartPoint_ResultIn
        = resultkit::unitButton(QStringLiteral("SBStartPoint_ResultIn"), kUnitWidth, PnlPressing);
    addRow(grid, 0, startCaption, CBStartPoint_ResultIn, SBStartPoint_ResultIn);
    // The pushing speed's label has no "_ResultIn" in its name.
    QLabel *caption = nullptr;
    addInputRow(grid, 1, QStringLiteral("Pressing_speed"), QStringLiteral("Pushing speed"), caption,
                CBPressing_speed_ResultIn, SBPressing_speed_ResultIn);
    caption->setObjectName(QStringLiteral("LblPressing_speed"));
    LblPressing_speed = caption;
}

// T5 and T4 get a panel around their row, so ShowPushPanels can take the pushing time off the
// page, with caption, field and unit button, in one call. The cycle time stands last although its
// key is 4.
void ResultInputsPanel::buildTimes()
{
    PnlTimeResult = resultkit::namedPanel(QStringLiteral("PnlTimeResult"), this);
    auto *column = new QVBoxLayout(PnlTimeResult);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Fills the three members passed by reference and returns the holder for the caller's layout.
    // The key picks the caption and forms the names: 5 gives LblT5, RetT5 and SBT5. A key missing
    // from the table would give an empty caption, not an error.
    const auto timeRow = [](QWidget *parent, const QString &n, QLabel *&caption, QLineEdit *&field,
                            TSpeedButtonEx *&unit) {
        static const QHash<QString, QString> captions{
            {QStringLiteral("1"), QStringLiteral("Acceleration time T1")},
            {QStringLiteral("2"), QStringLiteral("Constant-speed time T2")},
            {QStringLiteral("3"), QStringLiteral("Deceleration time T3")},
            {QStringLiteral("5"), QStringLiteral("Pushing time T5")},
            {QStringLiteral("4"), QStringLiteral("Cycle time")}};
        auto *holder = new QWidget(parent);
        auto *grid = rowGrid(holder);
        caption = resultkit::namedLabel(QStringLiteral("LblT") + n, captions.value(n), holder);
        field = timeField(QStringLiteral("RetT") + n, holder);
        unit = resultkit::unitButton(QStringLiteral("SBT") + n, kUnitWidth, holder);
        addRow(grid, 0, caption, field, unit);
        return holder;
    };
    column->addWidget(timeRow(PnlTimeResult, QStringLiteral("1"), LblT1, RetT1, SBT1));
    column->addWidget(timeRow(PnlTimeResult, QStringLiteral("2"), LblT2, RetT2, SBT2));
    column->addWidget(timeRow(PnlTimeResult, QStringLiteral("3"), LblT3, RetT3, SBT3));
    PnlT5 = resultkit::namedPanel(QStringLiteral("PnlT5"), PnlTimeResult);
    auto *t5 = new QVBoxLayout(PnlT5);
    t5->setContentsMargins(0, 0, 0, 0);
    t5->addWidget(timeRow(PnlT5, QStringLiteral("5"), LblT5, RetT5, SBT5));
    column->addWidget(PnlT5);
    PnlT4 = resultkit::namedPanel(QStringLiteral("PnlT4"), PnlTimeResult);
    auto *t4 = new QVBoxLayout(PnlT4);
    t4->setContentsMargins(0, 0, 0, 0);
    t4->addWidget(timeRow(PnlT4, QStringLiteral("4"), LblT4, RetT4, SBT4));
    QFont bold = LblT4->font();
    bold.setBold(true);
    LblT4->setFont(bold);
    RetT4->setFont(bold);
    column->addWidget(PnlT4);
}

void ResultInputsPanel::registerComponents(ComponentList &list)
{
    // clang-format off
    const std::initializer_list<QObject *> components{
        PnlProperty, RdoUse1_Result, RdoUse2_Result,
        PnlPosition,
        LblStroke_ResultIn, CBStroke_ResultIn, SBStroke_ResultIn,
        Lbla1_ResultIn, CBa1_ResultIn, SBa1_ResultIn,
        Lbla2_ResultIn, CBa2_ResultIn, SBa2_ResultIn,
        LblV_ResultIn, CBV_ResultIn, SBV_ResultIn,
        PnlPressing,
        LblStartPoint1, LblStartPoint2, CBStartPoint_ResultIn, SBStartPoint_ResultIn,
        LblPressing_speed, CBPressing_speed_ResultIn, SBPressing_speed_ResultIn,
        PnlTimeResult,
        LblT1, RetT1, SBT1, LblT2, RetT2, SBT2, LblT3, RetT3, SBT3,
        PnlT5, LblT5, RetT5, SBT5, PnlT4, LblT4, RetT4, SBT4,
        SBCalculate};
    // clang-format on
    for (QObject *o : components)
        list.add(o);
}

// Ties combo, unit button and CycleInput together for binding, checks and messages. The order
// counts twice: bindUnits pairs it by index with its parameter numbers, and CheckInputs stops at
// the first failing entry, so the movement distance is checked before the start point whose range
// depends on it.
QList<ResultInputsPanel::Input> ResultInputsPanel::inputs() const
{
    return {{CBStroke_ResultIn, SBStroke_ResultIn, CycleInput::MovementDistance},
            {CBa1_ResultIn, SBa1_ResultIn, CycleInput::Acceleration},
            {CBa2_ResultIn, SBa2_ResultIn, CycleInput::Deceleration},
            {CBV_ResultIn, SBV_ResultIn, CycleInput::Speed},
            {CBStartPoint_ResultIn, SBStartPoint_ResultIn, CycleInput::StartPoint},
            {CBPressing_speed_ResultIn, SBPressing_speed_ResultIn, CycleInput::PushingSpeed}};
}

// Call it once, after registerComponents: a second call would connect the handlers again, and one
// click on a unit button would run NextUnit twice. The binding is copied, but the list is kept as
// a pointer and must outlive the handlers that use it.
void ResultInputsPanel::bindUnits(const UnitBinding &binding, const ComponentList &list)
{
    m_binding = binding;
    m_ranges.emplace(binding);
    m_list = &list;
    // Same order as inputs(): index 0 pairs the movement distance with 190, index 1 the
    // acceleration with 170. Changing one order alone would bind inputs to the wrong parameters.
    const int paras[]
        = {kParaDistance, kParaA1, kParaA2, kParaSpeed, kParaStartPoint, kParaPushingSpeed};
    const QList<Input> all = inputs();
    for (int i = 0; i < all.size(); ++i) {
        const Input in = all.at(i);
        m_binding->BindInput(1, paras[i], in.combo, in.button, list);
        connect(in.combo, &QComboBox::editTextChanged, this, [this, in] {
            // An empty field, as while a number is retyped, is not read, so this handler leaves
            // the last number in CurNum. The result still counts as outdated.
            if (!in.combo->currentText().trimmed().isEmpty())
                m_binding->ReadInput(in.combo, *m_list);
            emit resultOutdated();
        });
        connect(in.button, &QToolButton::clicked, this,
                [this, in] { m_binding->NextUnit(in.button); });
        // The distance's lower limit is renewed before its check because the use may have changed
        // since: 0.3 passes for positioning but is refused for pushing.
        m_binding->WatchInput(in.combo, [this, in] {
            if (in.which == CycleInput::MovementDistance)
                setDistanceLowerLimit();
            // Keeping the focus on a refused value cancels a click that took it away, so
            // Calculate does not report the same value a second time.
            if (!checkInput(in))
                UnitBinding::ReturnFocus(in.combo);
        }, list);
    }
    const QList<std::pair<QLineEdit *, TSpeedButtonEx *>> times{
        {RetT1, SBT1}, {RetT2, SBT2}, {RetT3, SBT3}, {RetT5, SBT5}, {RetT4, SBT4}};
    for (int i = 0; i < times.size(); ++i) {
        TSpeedButtonEx *unit = times.at(i).second;
        // The number runs with the list, so its order counts: T3 gets 924, T5 925 and T4 926.
        m_binding->BindResult(1, 922 + i, kParaTime, times.at(i).first, unit, list);
        connect(unit, &QToolButton::clicked, this, [this, unit] { m_binding->NextUnit(unit); });
    }
    ClearTimes();
}

// Reads the label when the caption is needed, so a message follows whatever text the label has by
// then. None gives an empty string.
QString ResultInputsPanel::captionOf(CycleInput input) const
{
    switch (input) {
    case CycleInput::MovementDistance:
        return LblStroke_ResultIn->text();
    case CycleInput::Acceleration:
        return Lbla1_ResultIn->text();
    case CycleInput::Deceleration:
        return Lbla2_ResultIn->text();
    case CycleInput::Speed:
        return LblV_ResultIn->text();
    case CycleInput::StartPoint: {
        const QString first = LblStartPoint1->text().trimmed();
        const QString second = LblStartPoint2->text().trimmed();
        // The space goes in only when both lines have text: "Pushing start" and "point" give
        // "Pushing start point", while an empty second line leaves no trailing space.
        return first.isEmpty() || second.isEmpty() ? first + second : first + u' ' + second;
    }
    case CycleInput::PushingSpeed:
        return LblPressing_speed->text();
    case CycleInput::None:
        break;
    }
    return QString();
}

void ResultInputsPanel::setRange(TSpeedButtonEx *button, std::optional<double> min,
                                 std::optional<double> max)
{
    if (m_ranges)
        m_ranges->setRange(button, min, max);
}

// Pushing counts when either the condition page or the button here asks for it.
// PrepareResultInputs applies the same rule, so change both together.
void ResultInputsPanel::setDistanceLowerLimit()
{
    const bool pushing = m_pushingOnConditionPage || RdoUse2_Result->isChecked();
    setRange(SBStroke_ResultIn, pushing ? kMinPushingDistance : kMinDistance, std::nullopt);
}

// Takes the distance once and does not follow it, so it must run again before the range is used
// with a new distance. A distance of 100 allows 0 to 99.5; the shortest pushing distance, 0.5,
// leaves only 0.
void ResultInputsPanel::setStartPointRange()
{
    setRange(SBStartPoint_ResultIn, 0.0, SBStroke_ResultIn->CurNum - kStartPointMargin);
}

// The distance is shown before setStartPointRange, which reads it from CurNum of its unit button.
// With a stroke of 200 and the default factors the start point is 160, its range 0 to 199.5 and
// its list entry 120.
void ResultInputsPanel::PrepareResultInputs(const ResultInputsSetup &setup)
{
    // Stored even when the panel is not bound yet, because setDistanceLowerLimit uses it later.
    m_pushingOnConditionPage = setup.pushingChosen;
    if (!m_binding)
        return;
    m_binding->ShowValue(SBa1_ResultIn, setup.a1_in);
    m_binding->ShowValue(SBa2_ResultIn, setup.a2_in);
    m_binding->ShowValue(SBStroke_ResultIn, setup.Stroke_in);
    const bool pushing = setup.pushingChosen || RdoUse2_Result->isChecked();
    setRange(SBStroke_ResultIn, pushing ? kMinPushingDistance : kMinDistance, setup.modelStroke);
    m_binding->ShowValue(SBV_ResultIn, setup.V_in);
    setStartPointRange();

    TSpeedButtonEx *start = SBStartPoint_ResultIn;
    m_binding->ShowValue(start, setup.Stroke_in * setup.startPointModulus);
    {
        // addItem on an emptied combo makes the entry current and writes its text into the field.
        // Unblocked, editTextChanged would hand that text to ReadInput as if it were the start
        // point.
        const QSignalBlocker blocker(CBStartPoint_ResultIn);
        const double entry = setup.Stroke_in * setup.startSelectModulus;
        const QString entryText = m_binding->ListText(start, entry);
        // Saved before clear(), which also empties the edit field.
        const QString shownText = CBStartPoint_ResultIn->currentText();
        CBStartPoint_ResultIn->clear();
        CBStartPoint_ResultIn->addItem(entryText);
        UnitBinding::RememberText(start, entryText, entry);
        // The list entry is not the start point: the field shows the start point itself, in
        // millimetres as a whole number, in another unit with that unit's decimals.
        if (start->ItemIndex == start->DefaultItemIndex) {
            // Rounding touches the text only: a start point of 80.8 shows as 81, and RememberText
            // gets that text together with the unrounded CurNum.
            const QString shown = NF::formatFixed(start->CurNum, 0);
            CBStartPoint_ResultIn->setEditText(shown);
            UnitBinding::RememberText(start, shown, start->CurNum);
        } else {
            CBStartPoint_ResultIn->setEditText(shownText);
        }
    }
    m_binding->ShowValue(SBPressing_speed_ResultIn, setup.pushingSpeed);
    if (QLineEdit *edit = CBPressing_speed_ResultIn->lineEdit())
        edit->deselect();
}

// Hidden inputs keep their values. CheckInputs takes the state of PnlPressing as the sign that the
// pushing inputs count, so this call also decides what is checked.
void ResultInputsPanel::ShowPushPanels(int Pushing)
{
    if (Pushing != 0 && Pushing != 1)
        return;
    PnlPressing->setVisible(Pushing == 1);
    PnlT5->setVisible(Pushing == 1);
}

void ResultInputsPanel::setTransferUse(bool transfer)
{
    if (transfer) {
        RdoUse1_Result->setChecked(true);
        RdoUse2_Result->setEnabled(false);
        // setChecked sends no signal when positioning was already checked, so the panels are set
        // and the result is marked outdated here in any case.
        useClicked();
    } else {
        RdoUse2_Result->setEnabled(true);
    }
}

// Transfer use also has positioning checked and gives 0 here, so the caller must know about
// transfer from elsewhere.
int ResultInputsPanel::pageUse() const
{
    return RdoUse1_Result->isChecked() ? 0 : 1;
}

void ResultInputsPanel::useClicked()
{
    ShowPushPanels(RdoUse2_Result->isChecked() ? 1 : 0);
    emit resultOutdated();
}

bool ResultInputsPanel::checkInput(const Input &input)
{
    return !m_ranges || m_ranges->check(input.combo, input.button, captionOf(input.which));
}

// Both ranges are renewed first, because the distance or the use may have changed since they were
// set. The loop stops at the first refused input, so only one message appears per call.
bool ResultInputsPanel::CheckInputs()
{
    setDistanceLowerLimit();
    setStartPointRange();
    // isHidden tells what ShowPushPanels asked for. isVisible would also be false while the whole
    // page is off screen, and the pushing inputs would then go unchecked.
    const bool pushing = !PnlPressing->isHidden();
    for (const Input &input : inputs()) {
        const bool pushingInput
            = input.which == CycleInput::StartPoint || input.which == CycleInput::PushingSpeed;
        if ((!pushingInput || pushing) && !checkInput(input)) {
            input.combo->setFocus();
            return false;
        }
    }
    return true;
}

// No entry matches None, so then neither a message nor a change of focus follows.
void ResultInputsPanel::showRangeMessage(CycleInput which)
{
    for (const Input &input : inputs()) {
        if (input.which == which && m_ranges) {
            m_ranges->showRange(input.button, captionOf(which));
            input.combo->setFocus();
        }
    }
}

// Reads CurNum, so the unit chosen for display has no influence. The start point and pushing speed
// are passed on for positioning too, whatever the hidden inputs hold.
actuator::CycleTimeInput ResultInputsPanel::cycleTimeInput(int Use_in, double restingTime) const
{
    actuator::CycleTimeInput in;
    in.a1 = SBa1_ResultIn->CurNum;
    in.a2 = SBa2_ResultIn->CurNum;
    in.D = SBStroke_ResultIn->CurNum;
    in.V = SBV_ResultIn->CurNum;
    in.S = SBStartPoint_ResultIn->CurNum;
    in.vp = SBPressing_speed_ResultIn->CurNum;
    in.Use_in = Use_in;
    in.R = restingTime;
    return in;
}

// The result is returned whatever its status, so the caller must test the status before using the
// times.
actuator::CycleTimeResult ResultInputsPanel::ShowCycleTime(int Use_in, double restingTime)
{
    const actuator::CycleTimeResult r = computeCycleTime(Use_in, restingTime);
    showCycleTime(r);
    return r;
}

actuator::CycleTimeResult ResultInputsPanel::computeCycleTime(int Use_in, double restingTime)
{
    // Done first so that a message about a refused start point names limits that fit the distance
    // used in this calculation.
    setStartPointRange();
    // The namespace is needed: inside the class the bare name finds this method and hides the free
    // function.
    return actuator::computeCycleTime(cycleTimeInput(Use_in, restingTime));
}

// Every status but Computed empties the times and returns, so no old result stays beside a
// message. NotComputed does so silently.
void ResultInputsPanel::showCycleTime(const actuator::CycleTimeResult &r)
{
    switch (r.status) {
    case actuator::CycleStatus::InputRefused:
        ClearTimes();
        showRangeMessage(r.refusedInput);
        return;
    case actuator::CycleStatus::StartPointTooClose:
        ClearTimes();
        ShowMessageBox(ui::messageText(r.messageKey), ui::messageText(QStringLiteral("MSG001")),
                       MsgDlgType::Warning, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
        return;
    case actuator::CycleStatus::NotComputed:
        ClearTimes();
        return;
    case actuator::CycleStatus::Computed:
        break;
    }
    struct Shown
    {
        TSpeedButtonEx *unit;
        QLineEdit *field;
        double seconds;
    };
    QList<Shown> shown{
        {SBT1, RetT1, r.T1}, {SBT2, RetT2, r.T2}, {SBT3, RetT3, r.T3}, {SBT4, RetT4, r.Total}};
    if (r.pushing)
        shown.append({SBT5, RetT5, r.T5});
    // A bound unit button shows the seconds through the binding; without one they go straight into
    // the field with three decimals, 0.5 as 0.500.
    for (const Shown &s : shown) {
        if (m_binding && s.unit->IsBound())
            m_binding->ShowValue(s.unit, s.seconds);
        else
            ui::showText(s.field, NF::formatFixed(s.seconds, 3));
    }
    // A motion without pushing has no pushing time.
    if (!r.pushing)
        ui::showText(RetT5, QString());
    // ClearTimes switched these off; they come back only now that there are times to convert.
    for (TSpeedButtonEx *unit : {SBT1, SBT2, SBT3, SBT5, SBT4})
        unit->setEnabled(true);
}

// Touches widgets only, so the constructor can call it before any binding exists.
void ResultInputsPanel::ClearTimes()
{
    for (QLineEdit *field : {RetT1, RetT2, RetT3, RetT5, RetT4})
        ui::showText(field, QString());
    for (TSpeedButtonEx *unit : {SBT1, SBT2, SBT3, SBT5, SBT4})
        unit->setEnabled(false);
}
