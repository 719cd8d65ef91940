#include "ResultInputsPanel.h"

#include "ComponentList.h"
#include "MessageService.h"
#include "NumKeyFilter.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QFocusEvent>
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

constexpr int kFieldHeight = 24;

// Runs a handler when the watched field loses the focus to another field of the window.
class LeaveFilter : public QObject
{
public:
    LeaveFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QComboBox *combo(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFixedHeight(kFieldHeight);
    c->setMinimumWidth(100);
    ui::NumKeyFilter::install(c, false);
    return c;
}

TSpeedButtonEx *unitButton(const QString &name, QWidget *parent)
{
    auto *b = new TSpeedButtonEx(parent);
    b->setObjectName(name);
    b->setFixedSize(64, kFieldHeight);
    return b;
}

QLineEdit *timeField(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedHeight(kFieldHeight);
    e->setMinimumWidth(100);
    return e;
}

QFrame *panel(const QString &name, QWidget *parent)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    return p;
}

void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *field, QWidget *unit)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(unit, row, 2);
}

QGridLayout *rowGrid(QWidget *parent)
{
    auto *grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 150);
    return grid;
}

} // namespace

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
    PnlProperty = panel(QStringLiteral("PnlProperty"), this);
    auto *column = new QVBoxLayout(PnlProperty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto *uses = new QHBoxLayout;
    RdoUse1_Result = new QRadioButton(QStringLiteral("Positioning"), PnlProperty);
    RdoUse1_Result->setObjectName(QStringLiteral("RdoUse1_Result"));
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
            if (checked)
                useClicked();
        });

    PnlPosition = panel(QStringLiteral("PnlPosition"), PnlProperty);
    auto *position = rowGrid(PnlPosition);
    LblStroke_ResultIn = label(QStringLiteral("LblStroke_ResultIn"), QStringLiteral("Movement distance"),
                               PnlPosition);
    CBStroke_ResultIn = combo(QStringLiteral("CBStroke_ResultIn"), PnlPosition);
    SBStroke_ResultIn = unitButton(QStringLiteral("SBStroke_ResultIn"), PnlPosition);
    Lbla1_ResultIn = label(QStringLiteral("Lbla1_ResultIn"), QStringLiteral("Acceleration"),
                           PnlPosition);
    CBa1_ResultIn = combo(QStringLiteral("CBa1_ResultIn"), PnlPosition);
    SBa1_ResultIn = unitButton(QStringLiteral("SBa1_ResultIn"), PnlPosition);
    Lbla2_ResultIn = label(QStringLiteral("Lbla2_ResultIn"), QStringLiteral("Deceleration"),
                           PnlPosition);
    CBa2_ResultIn = combo(QStringLiteral("CBa2_ResultIn"), PnlPosition);
    SBa2_ResultIn = unitButton(QStringLiteral("SBa2_ResultIn"), PnlPosition);
    LblV_ResultIn = label(QStringLiteral("LblV_ResultIn"), QStringLiteral("Speed"), PnlPosition);
    CBV_ResultIn = combo(QStringLiteral("CBV_ResultIn"), PnlPosition);
    SBV_ResultIn = unitButton(QStringLiteral("SBV_ResultIn"), PnlPosition);
    addRow(position, 0, LblStroke_ResultIn, CBStroke_ResultIn, SBStroke_ResultIn);
    addRow(position, 1, Lbla1_ResultIn, CBa1_ResultIn, SBa1_ResultIn);
    addRow(position, 2, Lbla2_ResultIn, CBa2_ResultIn, SBa2_ResultIn);
    addRow(position, 3, LblV_ResultIn, CBV_ResultIn, SBV_ResultIn);
    column->addWidget(PnlPosition);

    PnlPressing = panel(QStringLiteral("PnlPressing"), PnlProperty);
    auto *pressing = rowGrid(PnlPressing);
    auto *startCaption = new QWidget(PnlPressing);
    auto *startLines = new QVBoxLayout(startCaption);
    startLines->setContentsMargins(0, 0, 0, 0);
    startLines->setSpacing(0);
    LblStartPoint1 = label(QStringLiteral("LblStartPoint1"), QStringLiteral("Pushing start"),
                           startCaption);
    LblStartPoint2 = label(QStringLiteral("LblStartPoint2"), QStringLiteral("point"), startCaption);
    startLines->addWidget(LblStartPoint1);
    startLines->addWidget(LblStartPoint2);
    CBStartPoint_ResultIn = combo(QStringLiteral("CBStartPoint_ResultIn"), PnlPressing);
    SBStartPoint_ResultIn = unitButton(QStringLiteral("SBStartPoint_ResultIn"), PnlPressing);
    LblPressing_speed = label(QStringLiteral("LblPressing_speed"), QStringLiteral("Pushing speed"),
                              PnlPressing);
    CBPressing_speed_ResultIn = combo(QStringLiteral("CBPressing_speed_ResultIn"), PnlPressing);
    SBPressing_speed_ResultIn = unitButton(QStringLiteral("SBPressing_speed_ResultIn"),
                                           PnlPressing);
    addRow(pressing, 0, startCaption, CBStartPoint_ResultIn, SBStartPoint_ResultIn);
    addRow(pressing, 1, LblPressing_speed, CBPressing_speed_ResultIn, SBPressing_speed_ResultIn);
    column->addWidget(PnlPressing);
}

void ResultInputsPanel::buildTimes()
{
    PnlTimeResult = panel(QStringLiteral("PnlTimeResult"), this);
    auto *column = new QVBoxLayout(PnlTimeResult);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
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
        caption = label(QStringLiteral("LblT") + n, captions.value(n), holder);
        field = timeField(QStringLiteral("RetT") + n, holder);
        unit = unitButton(QStringLiteral("SBT") + n, holder);
        addRow(grid, 0, caption, field, unit);
        return holder;
    };
    column->addWidget(timeRow(PnlTimeResult, QStringLiteral("1"), LblT1, RetT1, SBT1));
    column->addWidget(timeRow(PnlTimeResult, QStringLiteral("2"), LblT2, RetT2, SBT2));
    column->addWidget(timeRow(PnlTimeResult, QStringLiteral("3"), LblT3, RetT3, SBT3));
    PnlT5 = panel(QStringLiteral("PnlT5"), PnlTimeResult);
    auto *t5 = new QVBoxLayout(PnlT5);
    t5->setContentsMargins(0, 0, 0, 0);
    t5->addWidget(timeRow(PnlT5, QStringLiteral("5"), LblT5, RetT5, SBT5));
    column->addWidget(PnlT5);
    PnlT4 = panel(QStringLiteral("PnlT4"), PnlTimeResult);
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
    const std::initializer_list<QObject *> components{
        PnlProperty, RdoUse1_Result, RdoUse2_Result, PnlPosition,
        LblStroke_ResultIn, CBStroke_ResultIn, SBStroke_ResultIn,
        Lbla1_ResultIn, CBa1_ResultIn, SBa1_ResultIn,
        Lbla2_ResultIn, CBa2_ResultIn, SBa2_ResultIn,
        LblV_ResultIn, CBV_ResultIn, SBV_ResultIn,
        PnlPressing, LblStartPoint1, LblStartPoint2, CBStartPoint_ResultIn, SBStartPoint_ResultIn,
        LblPressing_speed, CBPressing_speed_ResultIn, SBPressing_speed_ResultIn,
        PnlTimeResult, LblT1, RetT1, SBT1, LblT2, RetT2, SBT2, LblT3, RetT3, SBT3,
        PnlT5, LblT5, RetT5, SBT5, PnlT4, LblT4, RetT4, SBT4, SBCalculate};
    for (QObject *o : components)
        list.add(o);
}

QList<ResultInputsPanel::Input> ResultInputsPanel::inputs() const
{
    return {{CBStroke_ResultIn, SBStroke_ResultIn, CycleInput::MovementDistance},
            {CBa1_ResultIn, SBa1_ResultIn, CycleInput::Acceleration},
            {CBa2_ResultIn, SBa2_ResultIn, CycleInput::Deceleration},
            {CBV_ResultIn, SBV_ResultIn, CycleInput::Speed},
            {CBStartPoint_ResultIn, SBStartPoint_ResultIn, CycleInput::StartPoint},
            {CBPressing_speed_ResultIn, SBPressing_speed_ResultIn, CycleInput::PushingSpeed}};
}

void ResultInputsPanel::bindUnits(const UnitBinding &binding, const ComponentList &list)
{
    m_binding = binding;
    m_list = &list;
    const int paras[] = {kParaDistance, kParaA1, kParaA2, kParaSpeed, kParaStartPoint,
                         kParaPushingSpeed};
    const QList<Input> all = inputs();
    for (int i = 0; i < all.size(); ++i) {
        const Input in = all.at(i);
        m_binding->BindInput(1, paras[i], in.combo, in.button, list);
        connect(in.combo, &QComboBox::editTextChanged, this, [this, in] {
            if (!in.combo->currentText().trimmed().isEmpty())
                m_binding->ReadInput(in.combo, *m_list);
            emit resultOutdated();
        });
        connect(in.button, &QToolButton::clicked, this, [this, in] { m_binding->NextUnit(in.button); });
        in.combo->installEventFilter(new LeaveFilter(in.combo, [this, in] {
            if (in.which == CycleInput::MovementDistance)
                setDistanceLowerLimit();
            checkInput(in);
        }));
    }
    const QList<std::pair<QLineEdit *, TSpeedButtonEx *>> times{
        {RetT1, SBT1}, {RetT2, SBT2}, {RetT3, SBT3}, {RetT5, SBT5}, {RetT4, SBT4}};
    for (int i = 0; i < times.size(); ++i) {
        TSpeedButtonEx *unit = times.at(i).second;
        m_binding->BindResult(1, 922 + i, kParaTime, times.at(i).first, unit, list);
        connect(unit, &QToolButton::clicked, this, [this, unit] { m_binding->NextUnit(unit); });
    }
    ClearTimes();
}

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
    if (!m_binding)
        return;
    TUnitManage::SetParaRange(m_binding->ParaOf(button), -1, min.value_or(0.0),
                              max.value_or(0.0), min.has_value(), max.has_value());
}

void ResultInputsPanel::setDistanceLowerLimit()
{
    const bool pushing = m_pushingOnConditionPage || RdoUse2_Result->isChecked();
    setRange(SBStroke_ResultIn, pushing ? kMinPushingDistance : kMinDistance, std::nullopt);
}

void ResultInputsPanel::setStartPointRange()
{
    setRange(SBStartPoint_ResultIn, 0.0, SBStroke_ResultIn->CurNum - kStartPointMargin);
}

void ResultInputsPanel::PrepareResultInputs(const ResultInputsSetup &setup)
{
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

    m_binding->ShowValue(SBStartPoint_ResultIn, setup.Stroke_in * setup.startPointModulus);
    {
        const QSignalBlocker blocker(CBStartPoint_ResultIn);
        CBStartPoint_ResultIn->clear();
        CBStartPoint_ResultIn->addItem(
            NF::formatGeneral(setup.Stroke_in * setup.startSelectModulus, 15));
        // The list entry is not the start point: the field shows the start point itself.
        CBStartPoint_ResultIn->setEditText(NF::formatFixed(SBStartPoint_ResultIn->CurNum, 0));
    }
    m_binding->ShowValue(SBPressing_speed_ResultIn, setup.pushingSpeed);
    if (QLineEdit *edit = CBPressing_speed_ResultIn->lineEdit())
        edit->deselect();
}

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
        useClicked();
    } else {
        RdoUse2_Result->setEnabled(true);
    }
}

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
    if (!m_binding)
        return true;
    const TSinglePara *para = m_binding->ParaOf(input.button);
    if (!para || !core::units::validUnit(*para, input.button->ItemIndex))
        return true;
    const TSinglePop &pop = para->Pops.at(input.button->ItemIndex);
    // The same check as on leaving the field, without rewriting its text: the start point
    // keeps its exact value behind the whole number it shows.
    const core::units::InputCheck check = core::units::checkInput(input.combo->currentText(), pop);
    switch (check.outcome) {
    case core::units::InputCheck::Outcome::NotANumber:
        TUnitManage::ShowConvertError(input.combo->currentText(), m_binding->texts());
        return false;
    case core::units::InputCheck::Outcome::OutOfRange:
        TUnitManage::ShowRangeMessage(captionOf(input.which), input.button->text(),
                                      check.maxText, check.minText, check.rangeMode,
                                      m_binding->texts());
        return false;
    case core::units::InputCheck::Outcome::Accepted:
        break;
    }
    return true;
}

bool ResultInputsPanel::CheckInputs()
{
    setDistanceLowerLimit();
    setStartPointRange();
    const bool pushing = !PnlPressing->isHidden();
    for (const Input &input : inputs()) {
        const bool pushingInput = input.which == CycleInput::StartPoint
                                  || input.which == CycleInput::PushingSpeed;
        if ((!pushingInput || pushing) && !checkInput(input)) {
            input.combo->setFocus();
            return false;
        }
    }
    return true;
}

void ResultInputsPanel::showRangeMessage(CycleInput which)
{
    for (const Input &input : inputs()) {
        if (input.which != which)
            continue;
        const TSinglePara *para = m_binding ? m_binding->ParaOf(input.button) : nullptr;
        if (!para || !core::units::validUnit(*para, input.button->ItemIndex)) {
            ShowMessageBox(ui::messageText(QStringLiteral("MSG0017")), captionOf(which),
                           MsgDlgType::Warning, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
            return;
        }
        const TSinglePop &pop = para->Pops.at(input.button->ItemIndex);
        TUnitManage::ShowRangeMessage(captionOf(which), input.button->text(),
                                      NF::floatToStr(pop.InputMax), NF::floatToStr(pop.InputMin),
                                      pop.Confine + 1, m_binding->texts());
        input.combo->setFocus();
        return;
    }
}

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

actuator::CycleTimeResult ResultInputsPanel::ShowCycleTime(int Use_in, double restingTime)
{
    ClearTimes();
    setStartPointRange();
    const actuator::CycleTimeResult r = actuator::computeCycleTime(
        cycleTimeInput(Use_in, restingTime));
    switch (r.status) {
    case actuator::CycleStatus::InputRefused:
        showRangeMessage(r.refusedInput);
        return r;
    case actuator::CycleStatus::StartPointTooClose:
        ShowMessageBox(ui::messageText(r.messageKey), ui::messageText(QStringLiteral("MSG001")),
                       MsgDlgType::Information, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
        return r;
    case actuator::CycleStatus::NotComputed:
        return r;
    case actuator::CycleStatus::Computed:
        break;
    }
    struct Shown
    {
        TSpeedButtonEx *unit;
        QLineEdit *field;
        double seconds;
    };
    QList<Shown> shown{{SBT1, RetT1, r.T1}, {SBT2, RetT2, r.T2}, {SBT3, RetT3, r.T3},
                       {SBT4, RetT4, r.Total}};
    if (r.pushing)
        shown.append({SBT5, RetT5, r.T5});
    for (const Shown &s : shown) {
        if (m_binding && s.unit->IsBound())
            m_binding->ShowValue(s.unit, s.seconds);
        else
            s.field->setText(NF::formatFixed(s.seconds, 3));
    }
    for (TSpeedButtonEx *unit : {SBT1, SBT2, SBT3, SBT5, SBT4})
        unit->setEnabled(true);
    return r;
}

void ResultInputsPanel::ClearTimes()
{
    for (QLineEdit *field : {RetT1, RetT2, RetT3, RetT5, RetT4})
        field->clear();
    for (TSpeedButtonEx *unit : {SBT1, SBT2, SBT3, SBT5, SBT4})
        unit->setEnabled(false);
}
