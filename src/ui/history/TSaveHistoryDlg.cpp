/*
 * Constructing the object performs the save: run() asks for a name, SaveToFile() settles
 * overwriting and reports the outcome, and WriteHistory() gathers the bytes. FileName and m_saved
 * carry the result on to AppendKeys(), which refuses to work without a successful write. An
 * exception during the save ends as a message with m_saved false, so the tool has to ask Saved().
 */
#include "history/TSaveHistoryDlg.h"

#include "FileUtils.h"
#include "HistoryFiles.h"
#include "HistoryScrambler.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "history/FormHistoryWriter.h"

#include <QFileInfo>

#include <exception>

std::unique_ptr<TSaveHistoryDlg> SaveHistoryDlg;

namespace {

QString text(const QString &key)
{
    // Without a BaseClass the box still appears, only with empty texts.
    return BaseClass ? BaseClass->message(key) : QString();
}

int tell(const char *key, int dlgType, int buttons = MsgButtons::OK)
{
    return ShowMessageBox(text(QLatin1String(key)), text(QStringLiteral("INFORMATION")),
                          dlgType, buttons, MsgButtonCaptions, 1, true);
}

QStringList filtersFor(const QString &ext)
{
    // Names are case-sensitive here: list the lower-case spelling too.
    QString patterns = QStringLiteral("*.") + ext;
    if (ext.toLower() != ext)
        patterns += QStringLiteral(" *.") + ext.toLower();
    // "SEA" gives "SEA(*.SEA *.sea)"; "sea" gives just "sea(*.sea)".
    return {ext + QLatin1Char('(') + patterns + QLatin1Char(')')};
}

} // namespace

TSaveHistoryDlg::TSaveHistoryDlg(const QString &Ext, const QList<ComponentOwner *> &Forms,
                                 const core::history::HistoryKeys &ToolKeys)
    : Ext(Ext), Forms(Forms), m_toolKeys(ToolKeys)
{
    // Runs inside the tool's click handler: nothing may escape from here.
    try {
        run();
    } catch (const std::exception &error) {
        qWarning("saving the history file %s failed: %s", qPrintable(FileName), error.what());
        m_saved = false;
        tell("SAVEFILEFAIL", MsgDlgType::Warning);
    } catch (...) {
        qWarning("saving the history file %s failed", qPrintable(FileName));
        m_saved = false;
        tell("SAVEFILEFAIL", MsgDlgType::Warning);
    }
}

void TSaveHistoryDlg::run()
{
    SaveDialog.Request = ui::FileDialogRequest{core::lastUsedFolder(), filtersFor(Ext), Ext};
    const std::optional<QString> chosen = ui::getSaveFileName(SaveDialog.Request);
    if (!chosen)
        return;
    // A blank name must not replace the remembered folder, though it is still stored in
    // SaveDialog.FileName before being refused.
    if (!chosen->trimmed().isEmpty())
        core::rememberUsedFolder(*chosen);
    SaveDialog.FileName = *chosen;
    if (chosen->trimmed().isEmpty()) {
        tell("INFILENAME", MsgDlgType::Warning);
        return;
    }
    SaveToFile(*chosen);
}

void TSaveHistoryDlg::SaveToFile(const QString &FileName)
{
    this->FileName = FileName;
    // Cleared before the first early return: FileName already holds the new name, and a flag left
    // from an earlier save would let AppendKeys() change a file this call never wrote.
    m_saved = false;
    if (QFileInfo::exists(FileName)
        && tell("FILEOVER", MsgDlgType::Confirmation, MsgButtons::Yes | MsgButtons::No)
               != ModalResult::Yes) {
        return;
    }
    if (!WriteHistory()) {
        tell("SAVEFILEFAIL", MsgDlgType::Warning);
        return;
    }
    m_saved = true;
    // A statement, not a question: the information icon, not the question mark.
    tell("SAVEFILESUC", MsgDlgType::Information);
}

bool TSaveHistoryDlg::WriteHistory()
{
    // Tool keys alone are not enough: without a form nothing is written and the caller reports a
    // failure.
    if (Forms.isEmpty())
        return false;
    core::history::HistoryWriter writer;
    for (ComponentOwner *form : std::as_const(Forms)) {
        Q_ASSERT(form);
        if (form)
            ui::writeFormHistory(*form, writer);
    }
    writer.addValues(m_toolKeys);
    return core::writeFileSafely(FileName, core::history::scrambled(writer.toBytes()));
}

bool TSaveHistoryDlg::ScrambleFile(const QString &FileName)
{
    // The leading :: picks the global function; without it this method would call itself without
    // end.
    return ::ScrambleFile(FileName);
}

bool TSaveHistoryDlg::AppendKeys(const core::history::HistoryKeys &Keys)
{
    if (!m_saved)
        return false;
    // Tools call this after construction, outside the constructor's handlers, so exceptions are
    // caught here. A plain false result falls through to the same message.
    try {
        if (core::history::appendHistoryKeys(FileName, Keys))
            return true;
    } catch (const std::exception &error) {
        qWarning("adding keys to %s failed: %s", qPrintable(FileName), error.what());
    } catch (...) {
        qWarning("adding keys to %s failed", qPrintable(FileName));
    }
    tell("SAVEFILEFAIL", MsgDlgType::Warning);
    return false;
}
