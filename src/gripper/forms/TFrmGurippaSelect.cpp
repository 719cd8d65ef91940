// The gripper tool's form: its pages built and wired, the texts, the unit bindings of the
// fixed inputs and results, and the moves between the pages.
#include "TFrmGurippaSelect.h"

#include "GripperSeries.h"

#include "CommonGui.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "mainwindow/TFrmMainShell.h"
#include "TUnitManage.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/OnDemandPicture.h"
#include "widgets/PictureButton.h"
#include "widgets/ResultWidgetKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

// The QPointer goes null by itself when the form is deleted, so code that tests it doesn't reach a
// freed form.
QPointer<TFrmGurippaSelect> FrmGurippaSelect;

using namespace gripper;

namespace {

UnitTexts unitTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    // The captions are handed over as a function, so MsgButtonCaptions is read at each call and a
    // later change of it still shows.
    texts.buttonCaptions = [] { return MsgButtonCaptions; };
    return texts;
}

SearchContext searchContext()
{
    return {BaseClass->dataModule(), {}};
}

} // namespace

// The unit binding is built from BaseClass before the body runs, and the range check takes that
// binding, so m_units has to stay declared ahead of m_ranges. buildPages comes before FormCreate
// because FormCreate reaches straight into cond, loads and result.
TFrmGurippaSelect::TFrmGurippaSelect(QWidget *parent)
    : QWidget(parent),
      m_units(*BaseClass->UnitManage, unitTexts()),
      m_ranges(m_units),
      m_search(searchContext())
{
    setObjectName(formName());
    buildPages();
    FormCreate();
}

TFrmGurippaSelect::~TFrmGurippaSelect()
{
    // Cleared, not freed: the frame is a child of this form's controls and goes with them.
    FocusShape.clear();
}

// Builds the stack and its three pages and registers them by name in m_components, the list that
// later lookups by control name search. The wiring comes last because it dereferences the controls
// the page objects create.
void TFrmGurippaSelect::buildPages()
{
    NBPage = registerNamed(new QStackedWidget(this), QStringLiteral("NBPage"), m_components);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NBPage);
    QList<QWidget *> pages;
    // The order here must match the Page enum: setPage, currentPage and NBPage->widget work with
    // the bare index, so PgSelecteResult has to be the third page added to be found at index 2.
    for (const char *name : {"PgCondition", "PgExtCondition", "PgSelecteResult"}) {
        auto *page = registerNamed(new QWidget(NBPage), QLatin1String(name), m_components);
        NBPage->addWidget(page);
        pages << page;
    }
    cond = std::make_unique<forms::GripperConditionPage>(pages.at(0), m_components);
    loads = std::make_unique<forms::GripperLoadPage>(pages.at(1), m_components);
    result = std::make_unique<forms::GripperResultPage>(pages.at(2), m_components);
    // A stacked widget reports a change only when the page really changes.
    connect(NBPage, &QStackedWidget::currentChanged, this, [this](int page) {
        // Connected only after the pages are in: the first addWidget moves the stack from no page
        // to index 0, and that change must not reach the handler while the page objects are still
        // missing.
        NBPagePageChanged(page);
    });
    wireConditionPages();
    wireResultPage();
}

QString TFrmGurippaSelect::text(const char *key) const
{
    return ui::messageText(QLatin1String(key));
}

// The handlers hang on signals that come from the user's clicks and choices. Code that sets these
// controls itself has to call the handler afterwards, as FormCreate does with RbWeiZhiClick and
// replayHistory with CBSeriesSelect.
void TFrmGurippaSelect::wireConditionPages()
{
    auto click = [this](TSkinButton *b, void (TFrmGurippaSelect::*handler)()) {
        connect(b, &TSkinButton::clicked, this, handler);
    };
    connect(cond->ImgZ, &PictureButton::clicked, this, &TFrmGurippaSelect::ImgZClick);
    connect(cond->ImgF, &PictureButton::clicked, this, &TFrmGurippaSelect::ImgFClick);
    connect(cond->ImgS, &PictureButton::clicked, this, &TFrmGurippaSelect::ImgSClick);
    // activated is sent for a choice by the user, even of the same entry again, but not for
    // setCurrentIndex, so filling or restoring the list doesn't set up the series.
    connect(cond->CBSeries, &QComboBox::activated, this, [this] { CBSeriesSelect(); });
    connect(cond->Rbxingshi_jiben, &QRadioButton::clicked, this,
            &TFrmGurippaSelect::Rbxingshi_jibenClick);
    connect(cond->Rbxingshi_2, &QRadioButton::clicked, this, &TFrmGurippaSelect::Rbxingshi_2Click);
    connect(cond->RBFriction, &QRadioButton::clicked, this, &TFrmGurippaSelect::RBFrictionClick);
    connect(cond->RBGrasp, &QRadioButton::clicked, this, &TFrmGurippaSelect::RBFrictionClick);
    connect(cond->RbWeiZhi, &QRadioButton::clicked, this, &TFrmGurippaSelect::RbWeiZhiClick);
    connect(cond->Rbyadang, &QRadioButton::clicked, this, &TFrmGurippaSelect::RbWeiZhiClick);
    // The four boxes share one handler. The box is captured by value because the loop variable is
    // gone by the time of the click.
    for (QCheckBox *box : {loads->KBVertical_Load, loads->KBMoment_Pitch, loads->KBMoment_Yaw,
                           loads->KBMoment_Role})
        connect(box, &QCheckBox::clicked, this, [this, box] { ExterLoadClick(box); });
    click(cond->SkbNext, &TFrmGurippaSelect::SkbNextClick);
    click(cond->SkbExit, &TFrmGurippaSelect::SkbExitClick);
    click(cond->Btnshouming, &TFrmGurippaSelect::BtnshoumingClick);
    click(loads->SkbNext2, &TFrmGurippaSelect::SkbNext2Click);
    click(loads->SkbBack2, &TFrmGurippaSelect::SkbBack2Click);
    click(loads->SkbReturn, &TFrmGurippaSelect::SkbExitClick);
}

// Runs once from the constructor. The texts go first because the hints copied at the end are read
// from labels they fill; the bindings go before wireInputs so that values set while binding don't
// run the change handlers connected there.
void TFrmGurippaSelect::FormCreate()
{
    applyTexts();
    BaseClass->UnitManage->ResetSeries(2);
    // Each page shows a few of the pictures: decoded while they show.
    OnDemandPicture::load(cond->ImgZ, QStringLiteral("RUVM_1"), true);
    OnDemandPicture::load(cond->ImgF, QStringLiteral("ImgF"), true);
    OnDemandPicture::load(cond->ImgS, QStringLiteral("ImgS"), true);
    OnDemandPicture::load(result->ImgPosition, QStringLiteral("Position_") + BaseClass->Language,
                          true);
    OnDemandPicture::load(result->ImgPress, QStringLiteral("Press_") + BaseClass->Language, true);
    BindUnitButtons();
    wireInputs();
    {
        // Blocked so that choosing the start page doesn't run NBPagePageChanged during the set-up;
        // FormShow does the same at a show.
        const QSignalBlocker block(NBPage);
        NBPage->setCurrentIndex(PgCondition);
    }
    // This only selects the first series in the list. Its set-up follows at the show, through
    // ImgZClick or the restore of a history file.
    cond->CBSeries->setCurrentIndex(0);
    RbWeiZhiClick();
    // Hints shared from their labels.
    for (QWidget *w : {static_cast<QWidget *>(cond->Rbxingshi_jiben),
                       static_cast<QWidget *>(cond->Rbxingshi_2)})
        w->setToolTip(cond->Lblxingshi->toolTip());
    for (QWidget *w : {static_cast<QWidget *>(cond->RbWeiZhi), static_cast<QWidget *>(cond->Rbyadang),
                       static_cast<QWidget *>(result->RdoUse1),
                       static_cast<QWidget *>(result->RdoUse2)})
        w->setToolTip(cond->Lblyongtu->toolTip());
    // Rows 2 to 7 take over the hint of the first row's mark, so only that one needs a text of its
    // own.
    for (int i = 1; i < 7; ++i)
        result->rows[i].mark->setToolTip(result->rows[0].mark->toolTip());
}

void TFrmGurippaSelect::applyTexts()
{
    ui::applyFormTexts(this, ui::mainHintHandler());
    // The seventh row is named after the pushing-speed label of the condition page, so this copy
    // must follow applyFormTexts or it would take the label's text from before.
    result->rows[6].name->setText(cond->Lblyadangsudu->text());
    result->BtnOpenWeb->setCaption(
        ui::itemText(QStringLiteral("FrmActuator"), QStringLiteral("BtnOpenWeb.Caption")));
    // Without an address set up for the language the button says why it cannot open one.
    ui::showProductPageButton(
        result->BtnOpenWeb,
        !core::productPageAddress(webAddressKey(BaseClass->Language)).isEmpty(),
        QStringLiteral("FrmActuator"));
}

// The parameter is found through its unit button, so the button must already be bound;
// BindUnitButtons therefore sets its ranges after the binding loops.
void TFrmGurippaSelect::setRange(TSpeedButtonEx *button, double low, double high, int confine)
{
    TUnitManage::SetParaRange(m_units.ParaOf(button), confine, low, high, true, true);
}

// Ties inputs and results to their unit buttons under fixed parameter numbers, then sets the
// ranges for calculation mode. It relies on ToolType being set before the form is created.
void TFrmGurippaSelect::BindUnitButtons()
{
    struct In
    {
        QComboBox *combo;
        TSpeedButtonEx *button;
        int para;
    };
    // The numbers run in tens from 10 for the stroke to 130 for the last moment arm, with 200 for
    // the pushing speed. 140 to 190 belong to the characteristics panel in bindPanelInputs, so the
    // two tables share no number.
    const In inputs[] = {
        {cond->CBStroke, cond->SBStroke, 10},       {cond->CBMass, cond->SBMass, 20},
        {cond->CBFriction, cond->SBFriction, 30},   {cond->CBGrasp, cond->SBGrasp, 40},
        {cond->CBGraspPoint, cond->SBGraspPoint, 50}, {cond->CBOverhang, cond->SBOverhang, 60},
        {cond->CByadangsudu, cond->SByadangsudu, 200}, {loads->RetFv, loads->SBFv, 70},
        {loads->RetMP_F, loads->SBMP_F, 80},        {loads->RetMP_L, loads->SBMP_L, 90},
        {loads->RetMY_F, loads->SBMY_F, 100},       {loads->RetMY_H, loads->SBMY_H, 110},
        {loads->RetMR_F, loads->SBMR_F, 120},       {loads->RetMR_L, loads->SBMR_L, 130},
    };
    for (const In &in : inputs)
        m_units.BindInput(2, in.para, in.combo, in.button, m_components);
    // The moment fields start empty rather than with what binding left in them. wireInputs skips
    // empty text, so a blank field isn't read as a number.
    for (QComboBox *moment : {loads->RetMP_F, loads->RetMP_L, loads->RetMY_F, loads->RetMY_H,
                              loads->RetMR_F, loads->RetMR_L})
        moment->setEditText(QString());
    bindPanelInputs();

    forms::GripperResultPage &r = *result;
    struct Res
    {
        QWidget *edit;
        TSpeedButtonEx *button;
        int item;
        int para;
    };
    // The five times share parameter 1010 but keep their own items, 900 to 904. The pushing speed
    // uses 200 for both, the same number as its input on the condition page.
    const Res results[] = {
        {r.RetSTR_in, r.SBSTR_in, 908, 1140},      {r.RetWEIGHT_in, r.SBWEIGHT_in, 909, 1150},
        {r.RetHAND_in, r.SBHAND_in, 910, 1160},    {r.RetHAND_LEN_in, r.SBHAND_LEN_in, 911, 1170},
        {r.RetHAND_STR_in, r.SBHAND_STR_in, 912, 1180},
        {r.Edtyadangsudu_in, r.SByadangsudu_in, 200, 200},
        {r.RetFV_in, r.SBFV_in, 913, 1190},        {r.RetMP_F_in, r.SBMP_F_in, 914, 1200},
        {r.RetMP_L_in, r.SBMP_L_in, 915, 1210},    {r.RetMY_F_in, r.SBMY_F_in, 916, 1220},
        {r.RetMY_H_in, r.SBMY_H_in, 917, 1230},    {r.RetMR_F_in, r.SBMR_F_in, 918, 1240},
        {r.RetMR_L_in, r.SBMR_L_in, 919, 1250},    {r.RetT1, r.SBT1, 900, 1010},
        {r.RetT2, r.SBT2, 901, 1010},              {r.RetT3, r.SBT3, 902, 1010},
        {r.RetT5, r.SBT5, 903, 1010},              {r.RetT, r.SBT, 904, 1010},
    };
    for (const Res &res : results)
        m_units.BindResult(2, res.item, res.para, res.edit, res.button, m_components);
    // The pushing-speed row shows its speeds in the unit the scheme gives the pushing speed
    // (item 200): item 0 is the moments' item, and a scheme gives it a unit of moment.
    const int tableItems[7][2] = {{905, 1020}, {906, 1030}, {907, 1020}, {0, 1040},
                                  {0, 1040},   {0, 1040},   {200, 1251}};
    // A row's value and allowable are bound to the same item and parameter but to separate unit
    // buttons, which is why wireResultPage has to step the second button along with the first.
    for (int i = 0; i < 7; ++i) {
        forms::LoadRowWidgets &w = r.rows[i];
        m_units.BindResult(2, tableItems[i][0], tableItems[i][1], w.value, w.unit, m_components);
        m_units.BindResult(2, tableItems[i][0], tableItems[i][1], w.max, w.unitMax, m_components);
    }
    // Only calculation gets ranges here, and for eleven of the fourteen inputs: stroke, friction
    // and pushing speed are left out. The mass and vertical load limits come from
    // calculateModeLimits, the others are fixed.
    if (ToolType == 5) {
        const SeriesLimits l = calculateModeLimits();
        setRange(cond->SBMass, l.mass.low, l.mass.high);
        // The grip force starts at 0.01, which keeps zero out of the range, while the grip point
        // and overhang may be 0.
        setRange(cond->SBGrasp, 0.01, 1000);
        setRange(cond->SBGraspPoint, 0, 500);
        setRange(cond->SBOverhang, 0, 500);
        setRange(loads->SBFv, l.fv.low, l.fv.high);
        for (TSpeedButtonEx *b : {loads->SBMP_F, loads->SBMP_L, loads->SBMY_F, loads->SBMY_H,
                                  loads->SBMR_F, loads->SBMR_L})
            setRange(b, 0, 10000);
    }
}

void TFrmGurippaSelect::bindPanelInputs()
{
    forms::GripperResultPage &r = *result;
    const std::tuple<QComboBox *, TSpeedButtonEx *, int> inputs[] = {
        {r.CBSP, r.SBSP, 140},           {r.CBACC, r.SBACC, 150},   {r.CBDEC, r.SBDEC, 160},
        {r.CBSTR_CAL, r.SBSTR_CAL, 170}, {r.CBOASP, r.SBOASP, 180}, {r.CBOABegin, r.SBOABegin, 190},
    };
    for (auto [combo, button, para] : inputs)
        m_units.BindInput(2, para, combo, button, m_components);
}

int TFrmGurippaSelect::currentPage() const
{
    return NBPage->currentIndex();
}

// Moving to another page runs NBPagePageChanged through the stack's signal; setting the page
// already shown does nothing.
void TFrmGurippaSelect::setPage(int page)
{
    NBPage->setCurrentIndex(page);
}

void TFrmGurippaSelect::NextPage()
{
    // The qualified name is needed: inside the class a plain NextPage finds this method and not
    // the library's function. The target depends on the stored series as well as the page, so
    // GurippaCodition.Series must be up to date before the move.
    setPage(gripper::NextPage(currentPage(), BaseClass->GurippaCodition.Series));
}

void TFrmGurippaSelect::PrevPage()
{
    setPage(gripper::PrevPage(currentPage(), BaseClass->GurippaCodition.Series));
}

void TFrmGurippaSelect::SkbBack2Click()
{
    PrevPage();
}

void TFrmGurippaSelect::SkbReturn3Click()
{
    PrevPage();
}

void TFrmGurippaSelect::SkbExitClick()
{
    // Back to the start page; the main window then frees this form (it is one of its tools).
    hide();
    // Without a main window the form is only hidden and stays alive.
    if (FrmMainShell) {
        FrmMainShell->nbMainShell->setCurrentIndex(0);
        // Must stay the last step, since the form may be freed as a result and its members can't
        // be used afterwards.
        FrmMainShell->CloseToolForms();
    }
}

void TFrmGurippaSelect::SetHelpTopic()
{
    BaseClass->HelpTopic = helpTopic(ToolType == 5, currentPage());
}

void TFrmGurippaSelect::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would throw the user back to the condition page and
    // start the selection again.
    if (!event->spontaneous())
        FormShow();
}
