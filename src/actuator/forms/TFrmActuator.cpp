/*
 * Sets up the five-page wizard and joins its pages to the search, the unit handling and the
 * language texts. Construction builds the pages first and then fills in texts and hints; each show
 * that the program itself causes resets the inputs and, if a history file was opened, restores and
 * replays it. Page changes go through setPage, which also decides which page may repaint. The
 * search reaches back into the form through callbacks, for control texts and for messages that
 * stop it. The mode comes from the global ToolType, and most services from the global BaseClass.
 */
#include "TFrmActuator.h"

#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "widgets/PictureButton.h"
#include "ResultPage.h"
#include "TypeSelectionPages.h"

#include "ActuatorLookups.h"
#include "Globals.h"
#include "MessageService.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "forms/TFrmWaitForm.h"
#include "history/FormHistoryReader.h"
#include "language/FormTextApplier.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iterator>

// A QPointer turns null by itself when the form is deleted, so it cannot dangle.
QPointer<TFrmActuator> FrmActuator;

using namespace actuator::forms;

namespace {

// A function-local static exists from its first use, so the handler can be set before a form is
// made. It is shared by all forms of this class, and the returned reference serves both for
// setting and for calling.
std::function<void()> &returnToMainPage()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void(TFrmActuator &)> &historyReplay()
{
    static std::function<void(TFrmActuator &)> replay;
    return replay;
}

// The captions are handed over as a function, so each call reads MsgButtonCaptions as it stands
// then and not as it was when the form was made.
UnitTexts unitTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    texts.buttonCaptions = [] { return MsgButtonCaptions; };
    return texts;
}

// The callbacks keep the bare form pointer. That holds because the form owns the search that
// receives this context, so they must not be passed to something that outlives the form.
actuator::JudgeContext searchContext(TFrmActuator *form)
{
    actuator::JudgeContext context;
    context.dm = BaseClass->dataModule();
    context.toolType = ToolType;
    context.curveValue = [](const TExpressKey &key) {
        TExpressResult result;
        BaseClass->GetCurveValue(key, result);
        return result;
    };
    context.controlText = [form](const QString &name) { return form->controlTextOf(name); };
    context.showMessage = [form](const actuator::StopMessage &message) {
        form->showStopMessage(message);
    };
    return context;
}

} // namespace

// The order matters: FormCreate writes InputValue, which lives in m_search, and sets texts on
// controls that buildPages makes. The units and the input model are initialised before either
// runs, and the input model takes its mode from ToolType at this moment.
TFrmActuator::TFrmActuator(QWidget *parent)
    : QWidget(parent),
      m_units(*BaseClass->UnitManage, unitTexts()),
      m_inputModel(ToolType == 3)
{
    setObjectName(formName());
    m_search = std::make_unique<actuator::ActuatorSearch>(searchContext(this));
    buildPages();
    FormCreate();
}

// Defined here and not in the header, because the unique_ptr members need the full page classes to
// delete them and the header only declares those.
TFrmActuator::~TFrmActuator() = default;

void TFrmActuator::setReturnToMainPage(std::function<void()> handler)
{
    returnToMainPage() = std::move(handler);
}

void TFrmActuator::setHistoryReplay(std::function<void(TFrmActuator &)> replay)
{
    historyReplay() = std::move(replay);
}

// The pages must be added in the order of enum Page, since its values serve as indexes into both
// the stack and the local list. The change signal is connected after the pages are in, so the one
// sent when the first page becomes current does not reach NBMainPageChanged.
void TFrmActuator::buildPages()
{
    NBMain = new QStackedWidget(this);
    NBMain->setObjectName(QStringLiteral("NBMain"));
    m_components.add(NBMain);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NBMain);
    const QStringList names = {QStringLiteral("SelType1"), QStringLiteral("SelType2"),
                               QStringLiteral("InputValue"), QStringLiteral("SelActuator"),
                               QStringLiteral("SelResult")};
    QList<QWidget *> pages;
    for (const QString &name : names) {
        auto *page = new QWidget(NBMain);
        page->setObjectName(name);
        NBMain->addWidget(page);
        m_components.add(page);
        pages << page;
        // The first page added becomes current and keeps its updates; the other four wait until
        // setPage turns theirs on.
        if (page != NBMain->currentWidget())
            page->setUpdatesEnabled(false);
    }
    groupPage = std::make_unique<GroupPage>(pages.at(SelType1), m_components);
    typePage = std::make_unique<TypePage>(pages.at(SelType2), m_components);
    inputPage = std::make_unique<ConditionPage>(pages.at(InputValuePage), m_components);
    candidatePage = std::make_unique<CandidatePage>(pages.at(SelActuator), m_components);
    resultPage = std::make_unique<ResultPage>(pages.at(SelResult), m_components);
    // A stacked widget reports a change only when the page really changes.
    connect(NBMain, &QStackedWidget::currentChanged, this, [this](int page) {
        NBMainPageChanged(page);
    });
    wireTypePages();
    wireInputPage();
    wireCandidatePage();
    wireResultPage();
}

// Runs once, from the constructor. The mounting captions are recorded at the end, after the
// language texts have been applied, so what a slot falls back to is the caption as it stands then.
void TFrmActuator::FormCreate()
{
    BaseClass->UnitManage->LoadSeries(1);
    BindUnitButtons();
    InputValue().TypeID = 1;
    ApplyForm(*BaseClass->Lan, this, [this](QObject *sender) { hintMouseMove(sender); });
    ApplyFixedTexts();
    ApplyHints();
    resultPage->loadExplanationPictures(languageName());
    LianJieText = messageText(QStringLiteral("MSGLianJie"));
    resultPage->applyModeCaptions(ToolType == 3);
    SelType2ID = -1;
    // A mounting slot without a caption of its own shows this one again.
    for (QLabel *caption : inputPage->mountingLabels)
        caption->setProperty("designedCaption", caption->text());
}

// A spontaneous show comes from the window system, for instance when a minimised window is
// restored. FormShow must not run then, as it would reset the wizard and lose the engineer's
// entries.
void TFrmActuator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Starts from the defaults, group 1 and the first page, then lays an opened history file over
// them. The guard is declared before the stroke list hold, so on each way out it runs after the
// hold has ended.
void TFrmActuator::FormShow()
{
    // The file is restored once, at this show; a later show is a new selection.
    const auto release = qScopeGuard([this] { releaseOpenedHistory(); });
    setInputDefaults();
    if (ToolType == 3)
        inputPage->REModel_No->clear();
    syncInputPage();
    ImageType1Click(1);
    setPage(SelType1);
    // Restoring the use and guide buttons runs their handlers, each of which reads the stroke
    // list again; the replay's type Next reads it for the file's type, mounting and use.
    StrokeListHold restoring(*this);
    if (!RestoreFormFromHistory(*this))
        return;
    // Without a replay no later step here would fill the stroke list, so the owed refill has to
    // run now.
    if (historyReplay())
        restoring.forgo();
    else
        restoring.release();
    // The file holds values in base units: they show in the units of now.
    m_units.ShowRestored(components());
    if (!historyReplay())
        return;
    // The replay walks the wizard's pages; the engineer sees the page it ends on, not each
    // page on the way (the please-wait box of its search still shows). A message the replay
    // shows paints the form first.
    setUpdatesEnabled(false);
    historyReplay()(*this);
    // showStopMessage may have turned the updates on already, but a replay without a message
    // leaves them off, and the form would stay unpainted.
    setUpdatesEnabled(true);
}

// Runs on the stack's own signal. The use states are copied on each arrival at the result page, so
// a change made on the conditions page in between is carried over.
void TFrmActuator::NBMainPageChanged(int page)
{
    if (page == SelResult) {
        resultPage->copyUseStates(*inputPage);
        resultkit::scrollToTop(NBMain->widget(SelResult));
    }
    showHelpTopicOf(page);
}

void TFrmActuator::setPage(int page)
{
    // An index outside the stack gives a null next: the page stays, and showHelpTopicOf ignores
    // the index as well.
    QWidget *shown = NBMain->currentWidget();
    QWidget *next = NBMain->widget(page);
    if (next && next != shown) {
        // The pages out of sight keep their updates off: the stacked widget turns the updates
        // off and on again around a switch, and would walk every control of every page twice.
        next->setUpdatesEnabled(true);
        NBMain->setCurrentIndex(page);
        if (shown)
            shown->setUpdatesEnabled(false);
    }
    // Needed for a page that is already current, as the stack sends no signal then. FormShow on a
    // new form asks for page 0 while page 0 is showing.
    showHelpTopicOf(page);
}

// F1 opens the help on the page the engineer is looking at.
void TFrmActuator::showHelpTopicOf(int page)
{
    // Indexed by Page, so the order must follow the enum: both type pages share "10.htm", and
    // InputValuePage (2) gives "11.htm".
    static const char *const topics[] = {"10.htm", "10.htm", "11.htm", "12.htm", "13.htm"};
    if (BaseClass && page >= 0 && page < int(std::size(topics)))
        BaseClass->HelpTopic = QLatin1String(topics[page]);
}

int TFrmActuator::currentPage() const
{
    return NBMain->currentIndex();
}

// Only selection mode (0) returns to the candidates; any other ToolType goes back to the
// conditions.
void TFrmActuator::SkbReturnClick()
{
    setPage(ToolType == 0 ? SelActuator : InputValuePage);
}

// The form is hidden, not deleted, so its state lasts until the next show resets it. The handler
// is tested first because calling an empty std::function throws.
void TFrmActuator::cancelClick()
{
    hide();
    if (returnToMainPage())
        returnToMainPage()();
}

void TFrmActuator::ApplyFixedTexts()
{
    inputPage->CmbMs->setCurrentIndex(inputPage->CmbMs->count() > 0 ? 0 : -1);
    resultPage->applyFixedTexts(*inputPage);
    // One key serves a whole set of buttons: "SkbNext" reads "SkbNext.Caption" and "SkbNext.Hint"
    // for four pages. The first page has no return button, so that set has three.
    const auto wizard = [](TSkinButton *button, const char *key) {
        button->setCaption(itemText(QLatin1String(key) + QStringLiteral(".Caption")));
        button->setToolTip(itemText(QLatin1String(key) + QStringLiteral(".Hint")));
    };
    for (TSkinButton *b : {groupPage->BtnSelType1_Next, typePage->BtnSelType2_Next,
                           inputPage->BtnInputValue_Next, candidatePage->BtnSelActuator_Next})
        wizard(b, "SkbNext");
    for (TSkinButton *b : {groupPage->BtnSelType1_Cancel, typePage->BtnSelType2_Cancel,
                           inputPage->BtnInputValue_Cancel, candidatePage->BtnSelActuator_Cancle})
        wizard(b, "SkbCancel");
    for (TSkinButton *b : {typePage->BtnSelType2_Return, inputPage->BtnInputValue_Return,
                           candidatePage->BtnSelActuator_Return})
        wizard(b, "SkbReturn");
    inputPage->LblModel_No->setToolTip(
        itemText(QStringLiteral("Lblxinghao.Hint"), QStringLiteral("FrmRotary")));
    inputPage->SBModel_No->setToolTip(inputPage->LblModel_No->toolTip());
    candidatePage->GBController_2_24->setTitle(itemText(QStringLiteral("LblController.Caption")));
    QComboBox *controllers = candidatePage->CBController_2_24;
    // Clearing and refilling a combo box changes its current index, which would otherwise signal a
    // choice nobody made. The blocker lasts to the end of the function and so covers the final
    // setCurrentIndex too. Entry 0 stands for all types, which puts controller k of the list at
    // index k + 1.
    const QSignalBlocker block(controllers);
    controllers->clear();
    controllers->addItem(MotorTypeNames[actuator::AllMotorTypes]);
    for (const auto &entry : actuator::controllerList())
        controllers->addItem(QLatin1String(entry.code));
    controllers->setCurrentIndex(0);
}

void TFrmActuator::ApplyHints()
{
    const HintHandler hint = [this](QObject *sender) { hintMouseMove(sender); };
    const QString typeHint = itemText(QStringLiteral("ImageType1.Hint"));
    QList<QWidget *> pictures(groupPage->groupPictures.begin(), groupPage->groupPictures.end());
    for (PictureButton *p : typePage->pictures())
        pictures << p;
    for (QWidget *p : pictures) {
        p->setToolTip(typeHint);
        ui::setHintHandler(p, hint);
    }
    const QString mountingHint = itemText(QStringLiteral("Image_Actuator_MS_1.Hint"));
    for (QWidget *p : inputPage->mountingPictures) {
        p->setToolTip(mountingHint);
        ui::setHintHandler(p, hint);
    }
    resultPage->applyHints(hint);
    ui::setHintHandler(candidatePage->SGSeries, hint);
}

// The main handler is fetched at each call, so one set after this form was built still takes
// effect; with none set, nothing happens.
void TFrmActuator::hintMouseMove(QObject *sender) const
{
    if (const ui::HintHandler main = ui::mainHintHandler())
        main(sender, {}, 0, 0);
}

// Tries the control kinds in turn; radio buttons and check boxes count as QAbstractButton. A
// component of another kind gives back the name itself, so a caller can also pass plain text that
// names no control.
QString TFrmActuator::controlTextOf(const QString &name) const
{
    QObject *component = m_components.find(name);
    if (auto *label = qobject_cast<QLabel *>(component))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(component))
        return combo->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(component))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(component))
        return edit->text();
    return name;
}

// Although const, this changes the form: it turns painting on and may empty the result page. Both
// come before the message box, so that the form behind it is already up to date.
void TFrmActuator::showStopMessage(const actuator::StopMessage &message) const
{
    // A stop during a history replay: the form shows where the search stopped.
    if (!updatesEnabled())
        const_cast<TFrmActuator *>(this)->setUpdatesEnabled(true);
    // The message of a check stands over the emptied page.
    const_cast<TFrmActuator *>(this)->settleResultClear();
    const QString title = message.titleLabel.isEmpty() ? messageText(QStringLiteral("MSG001"))
                                                       : controlTextOf(message.titleLabel);
    ShowMessageBox(messageText(message.key), title, MsgDlgType::Warning, MsgButtons::OK,
                   MsgButtonCaptions, 1, true);
}
