/*
 * Works out a percentage from two entered times and keeps the pair consistent while they are
 * typed. The constructor builds the controls, loads the texts, binds both combos to unit
 * parameters and copies the limits of those parameters. Each showing puts the copied limits back,
 * sets starting values and waits for Calculate, which takes its numbers from CurNum of the two
 * unit buttons. An edit of A or B empties the ratio and disables OK again. Entering a field
 * narrows limits held by the shared unit manager, so hiding or destroying the dialog has to undo
 * that.
 */
#include "TFrmCalculateRatio.h"

#include "ActuatorTexts.h"
#include "DutyRatio.h"

#include "CommonGui.h"
#include "NumberFormat.h"
#include "NumKeyFilter.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "language/FormTextApplier.h"
#include "units/LeavingButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/EditableCombo.h"
#include "widgets/PictureBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Goes null by itself when the dialog is destroyed, so it can be tested before use; it does not
// own the dialog.
QPointer<TFrmCalculateRatio> FrmCalculateRatio;

using namespace actuator::forms;

namespace {

UnitTexts dialogTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    // Passed as a function, so MsgButtonCaptions is read at each call and a later change of the
    // captions is seen.
    texts.buttonCaptions = [] { return MsgButtonCaptions; };
    return texts;
}

// Types whose duty ratio is read from the running time rather than the operating time.
bool ownDutyPicture(int typeId)
{
    return typeId == 7 || typeId == 16 || typeId == 17 || typeId == 23;
}

} // namespace

// m_units takes a reference to the unit manager in the initializer list, so BaseClass and its
// UnitManage must exist before the dialog does. buildClient has to precede FormCreate, which binds
// the controls made there.
TFrmCalculateRatio::TFrmCalculateRatio(int typeId, QWidget *parent)
    : TFrmShell(parent), m_units(*BaseClass->UnitManage, dialogTexts())
{
    setObjectName(formName());
    setFixedSize(420, 392);
    buildClient();
    FormCreate(typeId);
}

TFrmCalculateRatio::~TFrmCalculateRatio()
{
    // A dialog freed while open leaves no narrowed limits behind (while the units it
    // narrowed are still the program's).
    if (BaseClass && BaseClass->UnitManage == &m_units.manage())
        restoreOwnLimits();
}

void TFrmCalculateRatio::buildClient()
{
    ComponentList &list = components();
    LabTitle = registerNamed(new QLabel(QStringLiteral("Duty ratio"), panClient), QStringLiteral("LabTitle"),
                     list);
    QFont bold = LabTitle->font();
    bold.setBold(true);
    LabTitle->setFont(bold);
    ImgDuty = registerNamed(new PictureBox(panClient), QStringLiteral("ImgDuty"), list);
    ImgDuty->setMinimumSize(380, 150);
    ImgDuty->setScaledContents(true);
    LblA = registerNamed(new QLabel(QStringLiteral("Operating time A"), panClient), QStringLiteral("LblA"), list);
    CBA = registerNamed(new QComboBox(panClient), QStringLiteral("CBA"), list);
    SBA = registerNamed(new TSpeedButtonEx(panClient), QStringLiteral("SBA"), list);
    LblB = registerNamed(new QLabel(QStringLiteral("Cycle time B"), panClient), QStringLiteral("LblB"), list);
    CBB = registerNamed(new QComboBox(panClient), QStringLiteral("CBB"), list);
    SBB = registerNamed(new TSpeedButtonEx(panClient), QStringLiteral("SBB"), list);
    BtnCalculate = registerNamed(new QPushButton(QStringLiteral("Calculate"), panClient),
                         QStringLiteral("BtnCalculate"), list);
    LblRatio = registerNamed(new QLabel(QStringLiteral("Duty ratio"), panClient), QStringLiteral("LblRatio"),
                     list);
    EdtRatio = registerNamed(new QLineEdit(panClient), QStringLiteral("EdtRatio"), list);
    EdtRatio->setReadOnly(true);
    LblPercent = registerNamed(new QLabel(QStringLiteral("%"), panClient), QStringLiteral("LblPercent"), list);
    BtnOk = registerNamed(new QPushButton(QStringLiteral("OK"), panClient), QStringLiteral("BtnOk"), list);
    BtnCancel = registerNamed(new QPushButton(QStringLiteral("Cancel"), panClient),
                      QStringLiteral("BtnCancel"), list);
    labHint = registerNamed(new QLabel(this), QStringLiteral("labHint"), list);
    placeStatusLabel(labHint);
    // FormCreate multiplies the tag by ten to get the parameter number: 15 gives 150 for A, 16
    // gives 160 for B. Another tag would bind the field to another parameter.
    setTag(SBA, 15);
    setTag(SBB, 16);
    for (QComboBox *combo : {CBA, CBB}) {
        ui::makeEditable(combo);
        // Without this, Enter in an editable combo would add the typed text to its list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The line edit of an editable combo hands its focus to the combo, so watching the combo
        // catches an entry by click and by Tab.
        combo->installEventFilter(this);
        ui::NumKeyFilter::install(combo, false);
    }
    ui::setLeavesPageUnchecked(BtnCancel);
    auto *grid = new QGridLayout(panClient);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(LabTitle, 0, 0, 1, 4);
    grid->addWidget(ImgDuty, 1, 0, 1, 4);
    grid->addWidget(LblA, 2, 0);
    grid->addWidget(CBA, 2, 1);
    grid->addWidget(SBA, 2, 2);
    grid->addWidget(LblB, 3, 0);
    grid->addWidget(CBB, 3, 1);
    grid->addWidget(SBB, 3, 2);
    grid->addWidget(BtnCalculate, 3, 3);
    grid->addWidget(LblRatio, 4, 0);
    grid->addWidget(EdtRatio, 4, 1);
    grid->addWidget(LblPercent, 4, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    grid->addLayout(buttons, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    // editTextChanged fires for typing and for a pick from the list alike, so both take the same
    // path.
    connect(CBA, &QComboBox::editTextChanged, this, [this] { CBAChange(); });
    connect(CBB, &QComboBox::editTextChanged, this, [this] { CBBChange(); });
    connect(SBA, &QToolButton::clicked, this, [this] { m_units.NextUnit(SBA); });
    connect(SBB, &QToolButton::clicked, this, [this] { m_units.NextUnit(SBB); });
    connect(BtnCalculate, &QPushButton::clicked, this, [this] { BtnCalculateClick(); });
    // OK gives 1 and Cancel gives 2, so a caller must compare with 1: testing for nonzero would
    // take a Cancel as acceptance.
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TFrmCalculateRatio::FormCreate(int typeId)
{
    // The texts go in first: the window title is copied from LabTitle, and the caption of A is set
    // once more below to suit the type.
    ApplyForm(*BaseClass->Lan, this, [this](QObject *sender) { HintMouseMove(sender); });
    // The title is shown in the frame's title bar.
    LabTitle->hide();
    setWindowTitle(LabTitle->text());
    const QString picture = QStringLiteral("Duty_") + languageName();
    if (ownDutyPicture(typeId)) {
        // One picture serves all four types of ownDutyPicture, 7 and 23 included, although the
        // suffix names only 16 and 17.
        LoadImage(ImgDuty, picture + QStringLiteral("_16_17"), true);
        LblA->setText(itemText(QStringLiteral("LblA2.Caption"), formName()));
    } else {
        LoadImage(ImgDuty, picture, true);
        LblA->setText(itemText(QStringLiteral("LblA.Caption"), formName()));
    }
    // Parameters 150 and 160 belong to the actuator series; loading it again does nothing.
    BaseClass->UnitManage->LoadSeries(1);
    m_units.BindInput(1, tagOf(SBA) * 10, CBA, SBA, components());
    m_units.BindInput(1, tagOf(SBB) * 10, CBB, SBB, components());
    // Copied before the first entry into a field: CBAEnter and CBBEnter change the limits in
    // place, and a later copy would keep narrowed ones as the originals.
    keepOwnLimits();
    // The shared guarded check: leaving for Cancel checks nothing, and a field the check
    // refused keeps the focus without its neighbour being checked in turn.
    m_units.WatchInput(CBA, [this] { CBAExit(); }, components());
    m_units.WatchInput(CBB, [this] { CBBExit(); }, components());
}

void TFrmCalculateRatio::keepOwnLimits()
{
    m_ownLimits.clear();
    for (TSpeedButtonEx *button : {SBA, SBB}) {
        QList<UnitLimits> limits;
        if (const TSinglePara *para = m_units.ParaOf(button)) {
            for (const TSinglePop &pop : para->Pops)
                limits.append({pop.InputMin, pop.InputMax});
        }
        // Appended even when the button has no parameter, so that position 0 stays A's and
        // position 1 stays B's.
        m_ownLimits.append(limits);
    }
}

// The copies are kept after use, so this can run on every show and hide and again in the
// destructor.
void TFrmCalculateRatio::restoreOwnLimits()
{
    const QList<TSpeedButtonEx *> buttons{SBA, SBB};
    for (int i = 0; i < buttons.size() && i < m_ownLimits.size(); ++i) {
        TSinglePara *para = m_units.ParaOf(buttons.at(i));
        // The limits are matched by position. If the number of units differs from the copy, say 3
        // kept and 4 present, the parameter is left alone as a whole rather than partly
        // overwritten.
        if (!para || para->Pops.size() != m_ownLimits.at(i).size())
            continue;
        for (int d = 0; d < para->Pops.size(); ++d) {
            para->Pops[d].InputMin = m_ownLimits.at(i).at(d).min;
            para->Pops[d].InputMax = m_ownLimits.at(i).at(d).max;
        }
    }
}

void TFrmCalculateRatio::showEvent(QShowEvent *event)
{
    TFrmShell::showEvent(event);
    FormShow();
}

void TFrmCalculateRatio::hideEvent(QHideEvent *event)
{
    // done() hides the dialog, so OK and Cancel both give the shared limits back here.
    restoreOwnLimits();
    TFrmShell::hideEvent(event);
}

void TFrmCalculateRatio::FormShow()
{
    // Comes before the starting values are checked further down; a range left from an earlier
    // entry could refuse them.
    restoreOwnLimits();
    EdtRatio->clear();
    BtnOk->setEnabled(false);
    SetCloseHint(itemText(QStringLiteral("BtnCancel.Hint"), formName()));
    // A starts on the second list item and B on the first. qMin covers short lists: with one item
    // A takes item 0, and with none the index is -1. Signals are blocked while the texts change,
    // and the two change handlers are then called once each.
    for (auto [combo, item] : {std::pair{CBA, 1}, std::pair{CBB, 0}}) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(qMin(item, combo->count() - 1));
        combo->setEditText(combo->currentText());
    }
    CBAChange();
    CBBChange();
    // Both values in the form an entered one takes, with the unit's decimals.
    showFormatted(CBA);
    showFormatted(CBB);
    // Entering A or B is what narrows the limits, so starting on Calculate leaves them whole until
    // then.
    BtnCalculate->setFocus();
}

void TFrmCalculateRatio::showFormatted(QComboBox *combo)
{
    // CheckInput gets no field name because a value that Accepts refuses never reaches it.
    if (m_units.Accepts(combo, components()))
        m_units.CheckInput(QString(), combo, components());
}

void TFrmCalculateRatio::CBAChange()
{
    // A blank field is not read, but the ratio still goes, since it no longer belongs to what is
    // shown.
    if (!CBA->currentText().trimmed().isEmpty())
        m_units.ReadInput(CBA, components());
    EdtRatio->clear();
    BtnOk->setEnabled(false);
}

void TFrmCalculateRatio::CBBChange()
{
    if (!CBB->currentText().trimmed().isEmpty())
        m_units.ReadInput(CBB, components());
    EdtRatio->clear();
    BtnOk->setEnabled(false);
}

// The arguments after -1 are the lower and upper limit, then a flag for each saying whether to set
// it. With B at 20 the maximum of A becomes 20, its minimum stays, and the 0.0 is not used.
void TFrmCalculateRatio::CBAEnter()
{
    // A may not exceed the current B.
    TUnitManage::SetParaRange(m_units.ParaOf(SBA), -1, 0.0, SBB->CurNum, false, true);
}

// The flags are the other way round: with A at 5 the minimum of B becomes 5 and its maximum stays.
void TFrmCalculateRatio::CBBEnter()
{
    // B may not be less than the current A.
    TUnitManage::SetParaRange(m_units.ParaOf(SBB), -1, SBA->CurNum, 0.0, true, false);
}

void TFrmCalculateRatio::CBAExit()
{
    m_units.CheckInput(LblA->text(), CBA, components());
    // Read again after the check, which may have rewritten the text with the unit's decimals.
    m_units.ReadInput(CBA, components());
}

void TFrmCalculateRatio::CBBExit()
{
    m_units.CheckInput(LblB->text(), CBB, components());
    m_units.ReadInput(CBB, components());
}

void TFrmCalculateRatio::BtnCalculateClick()
{
    // With A at 5 and B at 20 the text is 25. This is the one place that enables OK.
    const std::optional<QString> ratio = dutyRatioText(SBA->CurNum, SBB->CurNum);
    if (!ratio) {
        refuseZeroCycle();
        return;
    }
    EdtRatio->setText(*ratio);
    BtnOk->setEnabled(true);
}

// A cycle time of 0 gives no ratio: the range message of B, which must be above 0.
void TFrmCalculateRatio::refuseZeroCycle()
{
    EdtRatio->clear();
    BtnOk->setEnabled(false);
    const TSinglePara *para = m_units.ParaOf(SBB);
    // Without a valid unit there is no maximum and no number of decimals to show, so the message
    // is left out; the ratio is already cleared by then.
    if (!para || SBB->ItemIndex < 0 || SBB->ItemIndex >= para->Pops.size())
        return;
    // The message takes the maximum before the minimum. The minimum is a literal 0.0 because
    // CBBEnter may have raised pop.InputMin to the value of A.
    const TSinglePop &pop = para->Pops.at(SBB->ItemIndex);
    // Mode 3: above the minimum, up to the maximum.
    TUnitManage::ShowRangeMessage(LblB->text(), m_units.UnitText(SBB),
                                  core::NumberFormat::formatFixed(pop.InputMax, pop.Avail_DecPoint),
                                  core::NumberFormat::formatFixed(0.0, pop.Avail_DecPoint), 3,
                                  m_units.texts());
    CBB->setFocus();
}

void TFrmCalculateRatio::HintMouseMove(QObject *Sender)
{
    // A widget without a tool tip blanks the hint line; a sender that is no widget leaves it as it
    // was.
    if (auto *widget = qobject_cast<QWidget *>(Sender))
        labHint->setText(widget->toolTip());
}

bool TFrmCalculateRatio::eventFilter(QObject *watched, QEvent *event)
{
    // The limits follow the other field each time the engineer enters one; the check on
    // leaving is the shared one (FormCreate).
    if (event->type() == QEvent::FocusIn) {
        if (watched == CBA)
            CBAEnter();
        else if (watched == CBB)
            CBBEnter();
    }
    // Nothing is swallowed: the new limits are in place before the combo handles the focus event
    // itself.
    return TFrmShell::eventFilter(watched, event);
}
