// Opening a tool form from the start page: New selection builds the chosen tool's form,
// Open history builds one and restores a history file onto it.
#include "TFrmMainShell.h"

#include "HistoryFiles.h"
#include "HistoryLayout.h"
#include "HistoryOpen.h"
#include "HistoryReader.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "ToolFormRegistry.h"
#include "ToolTypeTable.h"
#include "Globals.h"
#include "forms/FormTexts.h"
#include "history/FileDialogService.h"
#include "language/DisplayText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QStackedWidget>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The busy cursor while a tool form opens; it goes on every way out.
struct BusyWhileOpening
{
    explicit BusyWhileOpening(TFrmMainShell *shell) : shell(shell) { shell->SetBusyCursor(true); }
    ~BusyWhileOpening() { shell->SetBusyCursor(false); }
    BusyWhileOpening(const BusyWhileOpening &) = delete;
    BusyWhileOpening &operator=(const BusyWhileOpening &) = delete;
    TFrmMainShell *shell;
};

// A history file that cannot be opened: a warning the engineer answers with OK.
void showHistoryWarning(const QString &text)
{
    ShowMessageBox(text, ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                   MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

} // namespace

void TFrmMainShell::openTool()
{
    const ui::ToolTypeRow *row = ui::toolTypeRow(ToolType);
    const ui::ToolFormSlot *slot = row ? ui::toolFormSlot(row->kind) : nullptr;
    if (!slot) {
        qWarning("no tool form is registered for tool type %d", int(ToolType));
        return;
    }
    QWidget *form = slot->current();
    if (!form)
        form = slot->create(panWorkPage);
    CurrentTool = form;
    nbMainShell->setCurrentIndex(1);
    SetToolTitle();
    form->setGeometry(panWorkPage->rect());
    form->show();
}

void TFrmMainShell::skbNewClick()
{
    const BusyWhileOpening busy(this);
    CloseToolForms();
    freeClosedForms();
    openTool();
    returnFreedMemory();
}

// The forms just closed are freed before the next is built, so that a closed tool's controls
// and pictures never add to the new one's: the new form takes their place. Only the main
// window's buttons get here: no form being freed is running a handler.
void TFrmMainShell::freeClosedForms()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the new form did not take of the freed ones goes back to the system instead of staying
// with the process. Given back before the form is built, the same pages would be asked for
// again at once, each with a fault.
void TFrmMainShell::returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Every file opens on a form built anew, as New selection builds it, so that nothing of an
// earlier selection reaches it. The new form, not yet shown, lists the keys its save writes:
// a file without all of them is refused before anything is restored, and the forms there
// were stay as they were.
bool TFrmMainShell::openToolOnHistory(
    const std::shared_ptr<const core::history::HistoryReader> &text)
{
    const BusyWhileOpening busy(this);
    const ui::ToolTypeRow *row = ui::toolTypeRow(ToolType);
    const ui::ToolFormSlot *slot = row ? ui::toolFormSlot(row->kind) : nullptr;
    if (!slot || !slot->build || !slot->adopt || !slot->historyLayout) {
        qWarning("no tool form is registered for tool type %d", int(ToolType));
        return false;
    }
    // From the main page (the tool forms hidden) the forms there were go first, so that the
    // new form takes their memory; a tool form in view stays until the file proves whole.
    const bool toolInView = CurrentTool && CurrentTool->isVisible();
    if (!toolInView) {
        CloseToolForms();
        freeClosedForms();
    }
    std::unique_ptr<QWidget> form(slot->build(panWorkPage));
    if (!core::history::historyTextWhole(text->text(), *text, slot->historyLayout(form.get())))
        return false;
    // The form restores from this text when it is shown.
    if (auto *owner = dynamic_cast<ComponentOwner *>(form.get()))
        owner->setOpenedHistory(text);
    if (toolInView) {
        CloseToolForms();
        freeClosedForms();
    }
    slot->adopt(form.release());
    openTool();
    returnFreedMemory();
    return true;
}

void TFrmMainShell::skbHistoryClick()
{
    const ui::ToolTypeRow *row = ui::toolTypeRow(ToolType);
    if (!row)
        return;
    const QString formName = QLatin1String(row->formName);
    ui::HistoryOpenSteps steps;
    steps.chooseFile = [] {
        return ui::getOpenFileName(
            {core::lastUsedFolder(), {ui::historyDialogFilter(ToolType)}, QString()});
    };
    steps.read = core::history::readStoredHistory;
    steps.belongsToTool = [formName](const core::history::HistoryReader &text) {
        // A damaged file is refused here, with the message that it cannot be read.
        return text.hasSection(formName) && text.restorable();
    };
    steps.belongsToOtherTool = [formName](const core::history::HistoryReader &text) {
        for (const ui::ToolTypeRow &other : ui::toolTypeTable()) {
            const QString otherForm = QLatin1String(other.formName);
            if (otherForm != formName && text.hasSection(otherForm))
                return true;
        }
        return false;
    };
    steps.openTool = [this](const ui::HistoryText &text) { return openToolOnHistory(text); };
    const ui::HistoryOpenResult result = ui::openHistoryFile(steps);
    // The folder is kept only for a file that opened: a refused one changes nothing.
    if (result.outcome == ui::HistoryOpenOutcome::Opened)
        core::rememberUsedFolder(result.fileName);
    switch (result.outcome) {
    case ui::HistoryOpenOutcome::EmptyName:
        showHistoryWarning(ui::messageText(QStringLiteral("MSG0031")));
        break;
    case ui::HistoryOpenOutcome::MissingFile:
        showHistoryWarning(ui::messageText(QStringLiteral("MSG0032")));
        break;
    case ui::HistoryOpenOutcome::Failed:
        showHistoryWarning(ui::historyFailureText(ui::messageText(QStringLiteral("MSG0040")),
                                                  result.fileName,
                                                  ui::messageText(QStringLiteral("MSG0041"))));
        break;
    case ui::HistoryOpenOutcome::TooLarge:
        showHistoryWarning(ui::historyFailureText(
            ui::messageText(QStringLiteral("MSG0040")), result.fileName,
            ui::messageText(QStringLiteral("MSG_HistoryTooLarge"))
                .arg(core::history::kMaxHistoryFileBytes / (1024 * 1024))));
        break;
    case ui::HistoryOpenOutcome::OtherTool:
        showHistoryWarning(ui::historyFailureText(ui::messageText(QStringLiteral("MSG0040")),
                                                  result.fileName,
                                                  ui::messageText(QStringLiteral("MSG0042"))));
        break;
    case ui::HistoryOpenOutcome::Cancelled:
    case ui::HistoryOpenOutcome::Opened:
        break;
    }
}
