/*
 * Runs the main window: it wires the buttons to their handlers, creates the title buttons, puts on
 * the texts of the current language and opens the settings, update and help windows. ToolType
 * holds the chosen tool and drives the hint of the new button and the title; CurrentTool points to
 * the tool form in use and is cleared when the tool forms are released. The settings and update
 * dialogs are reached through mainShellDialogs, where each function may be empty and is tested
 * before the call. CloseConfirmed and m_restartAfterUpdate carry an answer given in a handler on
 * to the closing of the window.
 */
#include "TFrmMainShell.h"

#include "CommonGui.h"
#include "FileUtils.h"
#include "forms/FormTexts.h"
#include "Globals.h"
#include "MainShellServices.h"
#include "MessageService.h"
#include "SettingsFollowUp.h"
#include "TBaseClass.h"
#include "ToolFormRegistry.h"
#include "ToolTypeTable.h"
#include "forms/TFrmStyleImg.h"
#include "forms/TfrmSetSavePath.h"
#include "language/DisplayText.h"
#include "widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>

// A QPointer turns null by itself when the window is destroyed, so its users have to test it.
QPointer<TFrmMainShell> FrmMainShell;

namespace {

const QString kFormName = QStringLiteral("FrmMainShell");

QString itemOf(const QString &item)
{
    return ui::itemText(kFormName, item);
}

} // namespace

int TFrmMainShell::askYesNo(const QString &key, int dlgType)
{
    return ShowMessageBox(ui::messageText(key), ui::messageText(QStringLiteral("MSG001")),
                          dlgType, MsgButtons::Yes | MsgButtons::No, ui::msgButtonCaptions(), 1,
                          true);
}

// The title buttons and tool forms go first; a waiting update is put in place after that, when no
// tool form is open any more.
TFrmMainShell::~TFrmMainShell()
{
    FreeTitleButtons();
    const ui::MainShellDialogs &dialogs = ui::mainShellDialogs();
    if (dialogs.updatePending && dialogs.updatePending())
        RunUpdateBatch();
}

void TFrmMainShell::connectHandlers()
{
    // t is captured by value, so each button keeps its own tool number; a reference would be left
    // dangling after the loop.
    for (int t = 0; t < ui::kToolTypeCount; ++t)
        connect(m_toolButtons[size_t(t)], &TSkinButton::clicked, this, [this, t] {
            toolButtonClick(t);
        });
    connect(skbNew, &TSkinButton::clicked, this, [this] { skbNewClick(); });
    connect(skbHistory, &TSkinButton::clicked, this, [this] { skbHistoryClick(); });
    connect(skbOtherSet, &TSkinButton::clicked, this, [this] { skbOtherSetClick(); });
    connect(skbUpdate, &TSkinButton::clicked, this, [this] { skbUpdateClick(); });
    connect(sbkHelp, &TSkinButton::clicked, this, [this] { sbkHelpClick(); });
    connect(sbExit, &TSkinButton::clicked, this, [this] { sbExitClick(); });
    connect(HelpAct, &QAction::triggered, this, [this] { HelpActExecute(); });
    connect(nbMainShell, &QStackedWidget::currentChanged, this,
            [this](int page) { nbMainShellPageChanged(page); });
}

// --- creation steps ---------------------------------------------------------------------

TSkinButton *TFrmMainShell::makeTitleButton(TSkinButtonStyle style)
{
    auto *button = new TSkinButton(panTop);
    button->setSkinButtonStyle(style);
    connect(button, &TSkinButton::clicked, this, [this, button] { TitleButtonClick(button); });
    ui::setShowHint(button, true);
    button->setOnMouseMove([this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        HintMouseMove(sender, shift, x, y);
    });
    button->show();
    button->raise();
    return button;
}

void TFrmMainShell::CreateTitleButtons()
{
    CloseButton = makeTitleButton(sbsClose);
    MinButton = makeTitleButton(sbsMin);
    HelpButton = makeTitleButton(sbsHelp);
    // The window may already be maximised when the buttons are made, so the first glyph follows
    // its state.
    MaxButton = makeTitleButton(isMaximized() ? sbsNormal : sbsMax);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    MinButton->setObjectName(QStringLiteral("MinButton"));
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    MaxButton->setObjectName(QStringLiteral("MaxButton"));
    // Comes last, when all four button pointers are set.
    placeTitleButtons();
}

void TFrmMainShell::SetInitialLayout()
{
    resize(ui::kDesignSize);
    move(0, 0);
    // Activating the layout at once gives scbMain its size for the new window; otherwise the
    // notebook below would be fixed to the size from before the resize.
    if (layout())
        layout()->activate();
    nbMainShell->setFixedSize(scbMain->size());
    applyRoundedRegion();
    nbMainShell->setCurrentIndex(0);
    FormResize();
}

void TFrmMainShell::SetTitleHints()
{
    if (CloseButton)
        CloseButton->setToolTip(itemOf(QStringLiteral("sbClose.Hint")));
    if (MinButton)
        MinButton->setToolTip(itemOf(QStringLiteral("sbMin.Hint")));
    if (HelpButton)
        HelpButton->setToolTip(itemOf(QStringLiteral("sbHelp.Hint")));
    // One button serves for both maximising and restoring, so both texts are kept and
    // updateMaxHint picks between them without another lookup.
    MaxHint = itemOf(QStringLiteral("sbMax.Hint"));
    NormalHint = itemOf(QStringLiteral("sbNormal.Hint"));
    if (MaxButton)
        updateMaxHint(MaxButton->SkinButtonStyle());
}

void TFrmMainShell::readPictureAhead(const QString &language)
{
    ReadImageAhead(QStringLiteral("Main_") + language); // the picture applyLanguage loads
}

void TFrmMainShell::applyLanguage()
{
    // This must come first: the button hint and the main title below are copied from labels, which
    // have to carry the new language by then.
    ui::applyFormTexts(this, [this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        HintMouseMove(sender, shift, x, y);
    });
    SetNewButtonHint();
    // The largest picture of the program, held only while the start page shows (a tool's
    // page hides it).
    LoadImageOnDemand(imaMainShell, QStringLiteral("Main_") + ui::currentLanguage(), true);
    // On a tool's page the title is the longer one built by SetToolTitle and is left alone here.
    if (nbMainShell->currentIndex() == 0)
        labMainTitle->setText(LblExtMainTitle->text());
    // The hint in view speaks the new language too.
    if (labHint)
        labHint->setText(m_hinted ? ui::displayText(m_hinted->toolTip()) : QString());
}

// --- operations -------------------------------------------------------------------------

void TFrmMainShell::HintMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (w && labHint) {
        // The widget is remembered, not just its text, so that applyLanguage can show the same
        // hint again in the new language.
        m_hinted = w;
        labHint->setText(ui::displayText(w->toolTip()));
    }
}

// Releases the tool forms and the dialogs that go with them, then clears the pointers to them, so
// that later tests of CurrentTool do not reach a released form. It runs before a language change,
// before the update wizard and when the window is destroyed.
void TFrmMainShell::CloseToolForms()
{
    using ui::ToolKind;
    auto releaseTool = [](ToolKind kind) {
        // A kind without a registered slot is passed over.
        if (const ui::ToolFormSlot *slot = ui::toolFormSlot(kind))
            ui::releaseSlot(*slot);
    };
    releaseTool(ToolKind::Actuator);
    ui::releaseForm(FrmStyleImg);
    FrmStyleImg = nullptr;
    for (const ui::ToolFormSlot &slot : ui::toolDialogSlots())
        ui::releaseSlot(slot);
    releaseTool(ToolKind::Gripper);
    releaseTool(ToolKind::Rotary);
    ui::releaseForm(frmSetSavePath);
    frmSetSavePath = nullptr;
    CurrentTool = nullptr;
}

// A number outside the table gives null, which SelectToolButton takes as "no button down".
TSkinButton *TFrmMainShell::toolButton(int toolType) const
{
    if (toolType < 0 || toolType >= ui::kToolTypeCount)
        return nullptr;
    return m_toolButtons[size_t(toolType)];
}

void TFrmMainShell::SelectToolButton(TSkinButton *Button)
{
    // All buttons are let up before one goes down, so at most one tool stays chosen.
    for (TSkinButton *b : m_toolButtons)
        b->setDownIn(false);
    if (Button)
        Button->setDownIn(true);
}

void TFrmMainShell::SetNewButtonHint()
{
    // A ToolType beyond the table leaves the hint as it was; the check also guards the index into
    // m_newHintLabels.
    if (ToolType < ui::kToolTypeCount)
        skbNew->setToolTip(m_newHintLabels[ToolType]->text());
}

void TFrmMainShell::SetToolTitle()
{
    const ui::ToolTypeRow *row = ui::toolTypeRow(ToolType);
    if (!row)
        return;
    // The group's label is found by its object name among the window's children. Title "A", group
    // "B" and caption "C" give "A-B-C"; if the label is not found, the middle stays empty and the
    // title reads "A--C".
    const auto *group = findChild<QLabel *>(QLatin1String(row->groupLabel));
    labMainTitle->setText(LblExtMainTitle->text() + QLatin1Char('-')
                          + (group ? group->text() : QString()) + QLatin1Char('-')
                          + toolButton(ToolType)->Caption());
}

void TFrmMainShell::SetBusyCursor(bool Busy)
{
    // Qt stacks override cursors, so each one set must be restored once. The property records
    // whether this window has set one: two calls with true set a single cursor, and the first
    // false takes it away again, since calls are not counted.
    const bool busyNow = property("busyCursor").toBool();
    if (Busy && !busyNow)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!Busy && busyNow)
        QApplication::restoreOverrideCursor();
    setProperty("busyCursor", Busy);
}

void TFrmMainShell::FitToolForm(QWidget *Form, QWidget *Panel)
{
    // A hidden form is left as it is. The rectangle is in the panel's own coordinates and starts
    // at 0, 0, so it fits a form that is a child of the panel.
    if (Form && Panel && Form->isVisible())
        Form->setGeometry(Panel->rect());
}

void TFrmMainShell::FreeTitleButtons()
{
    // The list holds the addresses of the members, so each pointer is also set to null;
    // SetTitleHints and updateMaxHint test for that. A button never made is null, and deleting
    // null does nothing.
    for (TSkinButton **button : {&CloseButton, &MinButton, &MaxButton, &HelpButton}) {
        delete *button;
        *button = nullptr;
    }
    CloseToolForms();
}

void TFrmMainShell::RunUpdateBatch()
{
    // This system has no batch shell: the update's own exit step puts the new program in
    // place and starts it when the engineer asked for a restart.
    const ui::MainShellDialogs &dialogs = ui::mainShellDialogs();
    if (dialogs.finishUpdate)
        dialogs.finishUpdate(m_restartAfterUpdate);
}

// --- handlers ---------------------------------------------------------------------------

void TFrmMainShell::toolButtonClick(int toolType)
{
    SelectToolButton(toolButton(toolType));
    // ToolType has to be set before SetNewButtonHint, which picks the label by it.
    ToolType = quint8(toolType);
    SetNewButtonHint();
}

void TFrmMainShell::skbOtherSetClick()
{
    ui::SettingsChanges changes;
    const ui::MainShellDialogs &dialogs = ui::mainShellDialogs();
    // If the dialog throws, the message is shown and changes keeps its flags at false. The
    // follow-up below still runs then: it renews no language or units, but restores the time of
    // System.ini and reads the settings again.
    try {
        if (dialogs.showSettings)
            changes = dialogs.showSettings(this);
    } catch (const std::exception &e) {
        ShowPlainMessage(QString::fromUtf8(e.what()));
    }
    if (!BaseClass)
        return;
    ui::SettingsFollowUpSteps steps;
    // followUpSettings calls both steps before it returns, and just when the language has changed.
    steps.closeTools = [this] { CloseToolForms(); };
    steps.reapplyTexts = [this] {
        SetTitleHints();
        applyLanguage();
    };
    ui::followUpSettings(changes, *BaseClass, steps);
}

void TFrmMainShell::skbUpdateClick()
{
    CloseToolForms();
    const ui::MainShellDialogs &dialogs = ui::mainShellDialogs();
    if (dialogs.showUpdate)
        dialogs.showUpdate();
    // The wizard may have been closed without a download; then there is nothing to ask. After a
    // "No" below the update stays pending, and the destructor still puts it in place.
    if (!dialogs.updatePending || !dialogs.updatePending())
        return;
    if (askYesNo(QStringLiteral("MSG0075"), MsgDlgType::Confirmation) == ModalResult::Yes) {
        // Read by RunUpdateBatch when the window is destroyed, so it must be set before closing.
        m_restartAfterUpdate = true;
        // Yes to the restart is the answer to ending the program too: no second question.
        CloseConfirmed = true;
        close();
    }
}

void TFrmMainShell::sbkHelpClick()
{
    // This button shows one fixed topic, while HelpActExecute follows BaseClass->HelpTopic, which
    // changes with what the user is doing.
    showHelp(QStringLiteral("0.htm"));
}

void TFrmMainShell::HelpActExecute()
{
    if (BaseClass)
        showHelp(BaseClass->HelpTopic);
}

void TFrmMainShell::showHelp(const QString &topic)
{
    ui::showHelpOrTell(topic);
}

void TFrmMainShell::sbExitClick()
{
    close();
}

void TFrmMainShell::TitleButtonClick(QObject *Sender)
{
    auto *button = qobject_cast<TSkinButton *>(Sender);
    if (!button)
        return;
    // The glyph decides the action, not the button's identity: the maximise button maximises or
    // restores by the style it carries at the click.
    const TSkinButtonStyle style = button->SkinButtonStyle();
    switch (style) {
    case sbsMin:
        showMinimized();
        break;
    case sbsMax:
        showMaximized();
        break;
    case sbsNormal:
        showNormal();
        break;
    case sbsClose:
        if (askYesNo(QStringLiteral("MSG0034"), MsgDlgType::Confirmation) == ModalResult::Yes) {
            // Set before any window closes, because the question has just been answered. The tool
            // form in view closes ahead of the main window.
            CloseConfirmed = true;
            if (CurrentTool && CurrentTool->isVisible())
                CurrentTool->close();
            close();
        }
        // Returns instead of breaking, so the hint of the maximise button is not touched once
        // closing was asked for, nor after a "No".
        return;
    case sbsHelp:
        HelpActExecute();
        break;
    case sbsBtn:
        break;
    }
    // The maximise key changes its glyph right after this click: the hint follows the glyph
    // it is about to show.
    if (MaxButton)
        updateMaxHint(button == MaxButton ? (style == sbsMax ? sbsNormal : sbsMax)
                                          : MaxButton->SkinButtonStyle());
}

void TFrmMainShell::updateMaxHint(TSkinButtonStyle shownStyle)
{
    if (!MaxButton)
        return;
    if (shownStyle == sbsNormal)
        MaxButton->setToolTip(MaxHint);
    else if (shownStyle == sbsMax)
        MaxButton->setToolTip(NormalHint);
}

void TFrmMainShell::nbMainShellPageChanged(int page)
{
    // Other pages keep their title and help topic. The signal comes on a change of page alone, so
    // choosing page 0 while it already shows does not run this.
    if (page == 0) {
        labMainTitle->setText(LblExtMainTitle->text());
        // Back on the start page, F1 explains the start page again.
        if (BaseClass)
            BaseClass->HelpTopic = QStringLiteral("3.htm");
    }
}
