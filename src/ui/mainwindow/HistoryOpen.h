#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace core::history {
class HistoryReader;
}

// Opening a stored history file from the main window: the chosen file is read once into
// memory (unscrambled there), checked to belong to the tool, and the tool is opened on that
// text. Nothing is written anywhere: two programs on one folder never meet in a shared file.
namespace ui {

enum class HistoryOpenOutcome {
    Cancelled,   // the user closed the dialog
    EmptyName,   // refused at once: no name
    MissingFile, // refused at once: no such file
    TooLarge,    // refused at once, unread: larger than any history file
    Failed,      // the read or the check failed: the file cannot be read
    OtherTool,   // a readable history file, saved by another tool
    Opened,      // the tool was opened on the file
};

struct HistoryOpenResult
{
    HistoryOpenOutcome outcome = HistoryOpenOutcome::Cancelled;
    QString fileName; // as chosen
};

using HistoryText = std::shared_ptr<const core::history::HistoryReader>;

struct HistoryOpenSteps
{
    std::function<std::optional<QString>()> chooseFile; // nullopt: cancelled
    // The plain (unscrambled) text of the stored file, read once; nullopt when it cannot be
    // read or is larger than a history file.
    std::function<std::optional<QByteArray>(const QString &storedFile)> read;
    // Whether the text is a history file of the tool; a file of another tool or no history
    // file at all is refused like a damaged one.
    std::function<bool(const core::history::HistoryReader &text)> belongsToTool;
    // Whether a text that is not the tool's own is a history file of another tool; such a
    // file is refused as belonging elsewhere, not as damaged.
    std::function<bool(const core::history::HistoryReader &text)> belongsToOtherTool;
    // Opens the tool on the text; false when it is not a whole file of the tool's form (a
    // key its save writes is missing or does not read as its kind): nothing is opened and
    // the file is refused as damaged.
    std::function<bool(const HistoryText &text)> openTool;
};

// Runs the steps. A step that throws while reading or checking counts as a failure; a throw
// of openTool passes on. Nothing is opened unless every step before succeeded.
HistoryOpenResult openHistoryFile(const HistoryOpenSteps &steps);

// The text of the failure message: MSG0040 + the file's name without folder + MSG0041.
QString historyFailureText(const QString &before, const QString &fileName, const QString &after);

} // namespace ui
