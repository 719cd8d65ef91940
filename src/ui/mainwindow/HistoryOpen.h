#pragma once

#include <QString>

#include <functional>
#include <optional>

// Opening a stored history file from the main window: the chosen file is copied, as text, to
// History.ini (beside the program, or in the user's data folder when the program folder
// cannot be written), checked to belong to the tool, and the tool is opened; the tool
// restores its controls from History.ini while it is shown.
namespace ui {

enum class HistoryOpenOutcome {
    Cancelled,   // the user closed the dialog
    EmptyName,   // refused at once: no name
    MissingFile, // refused at once: no such file
    TooLarge,    // refused at once, unread: larger than any history file
    Failed,      // the copy or the check failed: the file cannot be read
    OtherTool,   // a readable history file, saved by another tool
    Opened,      // the tool was opened on the file
};

struct HistoryOpenResult
{
    HistoryOpenOutcome outcome = HistoryOpenOutcome::Cancelled;
    QString fileName; // as chosen
};

struct HistoryOpenSteps
{
    std::function<std::optional<QString>()> chooseFile; // nullopt: cancelled
    // Writes the text of the stored file (unscrambled) to the copy; false when it cannot.
    std::function<bool(const QString &storedFile)> makeCopy;
    // Whether the text in the copy is a history file of the tool; a file of another tool or
    // no history file at all is refused like a damaged one.
    std::function<bool(const QString &copy)> belongsToTool;
    // Whether a copy that is not the tool's own is a history file of another tool; such a
    // file is refused as belonging elsewhere, not as damaged.
    std::function<bool(const QString &copy)> belongsToOtherTool;
    // Opens the tool on the copy; false when the copy is not a whole file of the tool's form
    // (a key its save writes is missing or does not read as its kind): nothing is opened and
    // the file is refused as damaged.
    std::function<bool()> openTool;
};

// Runs the steps. historyCopy (History.ini) is removed after every attempt except those
// refused at once (empty name, missing file, too large), also when opening the tool throws; the throw
// then passes on. A step that throws while copying or checking counts as a failure. Nothing
// is opened unless every step before succeeded.
HistoryOpenResult openHistoryFile(const HistoryOpenSteps &steps, const QString &historyCopy);

// The text of the failure message: MSG0040 + the file's name without folder + MSG0041.
QString historyFailureText(const QString &before, const QString &fileName, const QString &after);

} // namespace ui
