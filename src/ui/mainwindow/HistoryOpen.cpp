#include "HistoryOpen.h"

#include "FileUtils.h"
#include "HistoryFiles.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace ui {

namespace {

// Removes the copy when the attempt ends, however it ends.
class CopyRemover
{
public:
    explicit CopyRemover(QString path) : m_path(std::move(path)) {}
    ~CopyRemover()
    {
        if (QFileInfo::exists(m_path) && !QFile::remove(m_path))
            qWarning("cannot remove %s", qPrintable(m_path));
    }
    CopyRemover(const CopyRemover &) = delete;
    CopyRemover &operator=(const CopyRemover &) = delete;

private:
    QString m_path;
};

bool runGuarded(const std::function<bool()> &step, const char *what)
{
    try {
        return step();
    } catch (const std::exception &e) {
        qWarning("history file: %s failed: %s", what, e.what());
    } catch (...) {
        qWarning("history file: %s failed", what);
    }
    return false;
}

} // namespace

HistoryOpenResult openHistoryFile(const HistoryOpenSteps &steps, const QString &historyCopy)
{
    HistoryOpenResult result;
    const std::optional<QString> chosen = steps.chooseFile();
    if (!chosen) {
        CopyRemover remover(historyCopy);
        return result;
    }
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

    CopyRemover remover(historyCopy);
    if (!runGuarded([&] { return steps.makeCopy(path); }, "copy")) {
        result.outcome = HistoryOpenOutcome::Failed;
        return result;
    }
    if (!runGuarded([&] { return !steps.belongsToTool || steps.belongsToTool(historyCopy); },
                    "check")) {
        const bool otherTool = steps.belongsToOtherTool
                               && runGuarded([&] { return steps.belongsToOtherTool(historyCopy); },
                                             "check of the other tools");
        result.outcome = otherTool ? HistoryOpenOutcome::OtherTool : HistoryOpenOutcome::Failed;
        return result;
    }
    result.outcome = steps.openTool() ? HistoryOpenOutcome::Opened : HistoryOpenOutcome::Failed;
    return result;
}

QString historyFailureText(const QString &before, const QString &fileName, const QString &after)
{
    return before + QFileInfo(core::normalizePath(fileName)).fileName() + after;
}

} // namespace ui
