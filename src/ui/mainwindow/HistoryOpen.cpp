/*
 * Takes a history file from the user's choice to an open tool: the path is normalised and tested,
 * the file read, its text matched to the tool, and only then handed to openTool(). The first step
 * that fails sets the outcome and ends the run.
 */
#include "HistoryOpen.h"

#include "FileUtils.h"
#include "HistoryFiles.h"
#include "HistoryReader.h"

#include <QFileInfo>

#include <exception>

namespace ui {

namespace {

// An exception becomes the empty value of the step's type: false for a check, no bytes for the
// read. The caller then treats it like an ordinary refusal.
template<typename Step>
auto runGuarded(const Step &step, const char *what) -> decltype(step())
{
    try {
        return step();
    } catch (const std::exception &e) {
        qWarning("history file: %s failed: %s", what, e.what());
    } catch (...) {
        qWarning("history file: %s failed", what);
    }
    return {};
}

} // namespace

HistoryOpenResult openHistoryFile(const HistoryOpenSteps &steps)
{
    HistoryOpenResult result;
    const std::optional<QString> chosen = steps.chooseFile();
    if (!chosen)
        return result;
    // Kept exactly as chosen, before trimming, and set ahead of the tests so failed results carry
    // it too.
    result.fileName = *chosen;
    const QString path = core::normalizePath(chosen->trimmed());
    if (path.isEmpty()) {
        result.outcome = HistoryOpenOutcome::EmptyName;
        return result;
    }
    if (!QFileInfo(path).isFile()) {
        result.outcome = HistoryOpenOutcome::MissingFile;
        return result;
    }
    if (core::history::historyFileTooLarge(path)) {
        result.outcome = HistoryOpenOutcome::TooLarge;
        return result;
    }

    const std::optional<QByteArray> plain = runGuarded(
        [&]() -> std::optional<QByteArray> { return steps.read(path); }, "read");
    if (!plain) {
        result.outcome = HistoryOpenOutcome::Failed;
        return result;
    }
    const auto text = std::make_shared<const core::history::HistoryReader>(
        core::history::HistoryReader::fromText(*plain));
    // Without a belongsToTool step any text is accepted.
    if (!runGuarded([&] { return !steps.belongsToTool || steps.belongsToTool(*text); },
                    "check")) {
        // Asked only after this tool has refused the text, to tell a file of another tool from an
        // unusable one.
        const bool otherTool = steps.belongsToOtherTool
                               && runGuarded([&] { return steps.belongsToOtherTool(*text); },
                                             "check of the other tools");
        result.outcome = otherTool ? HistoryOpenOutcome::OtherTool : HistoryOpenOutcome::Failed;
        return result;
    }
    // Runs outside runGuarded(), so an exception from openTool() reaches the caller.
    result.outcome = steps.openTool(text) ? HistoryOpenOutcome::Opened : HistoryOpenOutcome::Failed;
    return result;
}

QString historyFailureText(const QString &before, const QString &fileName, const QString &after)
{
    return before + QFileInfo(core::normalizePath(fileName)).fileName() + after;
}

} // namespace ui
