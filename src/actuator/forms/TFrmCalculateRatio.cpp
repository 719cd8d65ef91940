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
#include "units/TSpeedButtonEx.h"
#include "widgets/EditableCombo.h"
#include "widgets/PictureBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFrmCalculateRatio> FrmCalculateRatio;

using namespace actuator::forms;

namespace {

UnitTexts dialogTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    texts.buttonCaptions = [] { return MsgButtonCaptions; };
    return texts;
}

// Types whose duty ratio is read from the running time rather than the operating time.
bool ownDutyPicture(int typeId)
{
    return typeId == 7 || typeId == 16 || typeId == 17 || typeId == 23;
}

} // namespace

TFrmCalculateRatio::TFrmCalculateRatio(int typeId, QWidget *parent)
    : TFrmShell(parent), m_units(*BaseClass->UnitManage, dialogTexts())
{
    setObjectName(formName());
    setFixedSize(420, 392);
    buildClient();
    FormCreate(typeId);
}

TFrmCalculateRatio::~TFrmCalculateRatio() = default;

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
    setTag(SBA, 15);
    setTag(SBB, 16);
    for (QComboBox *combo : {CBA, CBB}) {
        ui::makeEditable(combo);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->installEventFilter(this);
        ui::NumKeyFilter::install(combo, false);
    }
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
    connect(CBA, &QComboBox::editTextChanged, this, [this] { CBAChange(); });
    connect(CBB, &QComboBox::editTextChanged, this, [this] { CBBChange(); });
    connect(SBA, &QToolButton::clicked, this, [this] { m_units.NextUnit(SBA); });
    connect(SBB, &QToolButton::clicked, this, [this] { m_units.NextUnit(SBB); });
    connect(BtnCalculate, &QPushButton::clicked, this, [this] { BtnCalculateClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TFrmCalculateRatio::FormCreate(int typeId)
{
    ApplyForm(*BaseClass->Lan, this, [this](QObject *sender) { HintMouseMove(sender); });
    // The title is shown in the frame's title bar.
    LabTitle->hide();
    setWindowTitle(LabTitle->text());
    const QString picture = QStringLiteral("Duty_") + languageName();
    if (ownDutyPicture(typeId)) {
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
    CBAExit();
    CBBExit();
}

void TFrmCalculateRatio::showEvent(QShowEvent *event)
{
    TFrmShell::showEvent(event);
    FormShow();
}

void TFrmCalculateRatio::FormShow()
{
    EdtRatio->clear();
    BtnOk->setEnabled(false);
    SetCloseHint(itemText(QStringLiteral("BtnCancel.Hint"), formName()));
    for (auto [combo, item] : {std::pair{CBA, 1}, std::pair{CBB, 0}}) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(qMin(item, combo->count() - 1));
        combo->setEditText(combo->currentText());
    }
    // Both values in the form an entered one takes, with the unit's decimals.
    CBAExit();
    CBBExit();
    CBAChange();
    CBBChange();
    BtnCalculate->setFocus();
}

void TFrmCalculateRatio::CBAChange()
{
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

void TFrmCalculateRatio::CBAEnter()
{
    // A may not exceed the current B.
    TUnitManage::SetParaRange(m_units.ParaOf(SBA), -1, 0.0, SBB->CurNum, false, true);
}

void TFrmCalculateRatio::CBBEnter()
{
    // B may not be less than the current A.
    TUnitManage::SetParaRange(m_units.ParaOf(SBB), -1, SBA->CurNum, 0.0, true, false);
}

void TFrmCalculateRatio::CBAExit()
{
    m_units.CheckInput(LblA->text(), CBA, components());
    m_units.ReadInput(CBA, components());
}

void TFrmCalculateRatio::CBBExit()
{
    m_units.CheckInput(LblB->text(), CBB, components());
    m_units.ReadInput(CBB, components());
}

void TFrmCalculateRatio::BtnCalculateClick()
{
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
    if (!para || SBB->ItemIndex < 0 || SBB->ItemIndex >= para->Pops.size())
        return;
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
    if (auto *widget = qobject_cast<QWidget *>(Sender))
        labHint->setText(widget->toolTip());
}

bool TFrmCalculateRatio::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == CBA)
            CBAEnter();
        else if (watched == CBB)
            CBBEnter();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == CBA)
            CBAExit();
        else if (watched == CBB)
            CBBExit();
    }
    return TFrmShell::eventFilter(watched, event);
}
