/*
 * Decides whether the folder, sub-folder and report name entered by the user can be used for
 * saving. The checks run in a fixed order and the first that fails ends the run, so at most one
 * refusal is shown. A refusal shows its message and returns its key, while a question answered No
 * returns the key without a further message. File system and texts come in through parameters, so
 * the checks run without a real folder or language.
 */
#include "SavePathCheck.h"

#include "MessageService.h"

#include <QFileInfo>

namespace ui {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QString stripTrailingSeparator(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (!trimmed.isEmpty() && isSeparator(trimmed.back()))
        return trimmed.chopped(1);
    return trimmed;
}

// Holds references to the caller's arguments, so it must not outlive the checkSavePath call that
// makes it.
struct Asker
{
    const std::function<QString(const QString &)> &text;
    const QString &captions;

    void tell(const QString &key) const
    {
        ShowMessageBox(text(key), text(QStringLiteral("INFORMATION")), MsgDlgType::Warning,
                       MsgButtons::OK, captions, 1, true);
    }
    bool confirm(const QString &key) const
    {
        return ShowMessageBox(text(key), text(QStringLiteral("INFORMATION")),
                              MsgDlgType::Confirmation, MsgButtons::Yes | MsgButtons::No,
                              captions, 1, true)
               != ModalResult::No;
    }
};

SavePathOutcome stop(const QString &key)
{
    SavePathOutcome outcome;
    outcome.stopKey = key;
    return outcome;
}

} // namespace

bool LocalFolders::dirExists(const QString &path) const
{
    return QFileInfo(path).isDir();
}

bool LocalFolders::fileExists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool isPlainName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return false;
    // The untrimmed name is scanned, so a tab or line break at either end is refused too. An empty
    // name passes, which is why checkSavePath tests for that first.
    for (const QChar c : name) {
        if (isSeparator(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString joinPath(const QString &a, const QString &b)
{
    if (!a.isEmpty() && isSeparator(a.back()))
        return a + b;
    return a + QLatin1Char('/') + b;
}

SavePathOutcome checkSavePath(const SavePathEntries &entries, const FolderView &folders,
                              const std::function<QString(const QString &key)> &text,
                              const QString &buttonCaptions)
{
    const Asker ask{text, buttonCaptions};
    const auto refuse = [&ask](const QString &key) {
        ask.tell(key);
        return stop(key);
    };
    // Neither accepted nor a stop key is set here, which tells the caller that the entry was
    // ignored.
    if (entries.path.isEmpty() || !folders.dirExists(entries.path))
        return SavePathOutcome();
    if (entries.dir.trimmed().isEmpty())
        return refuse(QStringLiteral("MSG9001"));
    if (!isPlainName(entries.dir))
        return refuse(QStringLiteral("INVALIDNAME"));
    const QString folder = joinPath(entries.path, entries.dir);
    if (folders.dirExists(folder) && !ask.confirm(QStringLiteral("MSG9002")))
        return stop(QStringLiteral("MSG9002"));
    if (entries.fileName.trimmed().isEmpty())
        return refuse(QStringLiteral("INFILENAME"));
    if (!isPlainName(entries.fileName))
        return refuse(QStringLiteral("INVALIDNAME"));
    // With path "/data/", dir "run1" and fileName "a", this is "/data/run1/a.html", and the
    // accepted path below is "/data".
    const QString report = joinPath(folder, entries.fileName + QStringLiteral(".html"));
    if (folders.fileExists(report) && !ask.confirm(QStringLiteral("FILEOVER")))
        return stop(QStringLiteral("FILEOVER"));

    SavePathOutcome outcome;
    outcome.accepted = true;
    outcome.path = stripTrailingSeparator(entries.path);
    return outcome;
}

} // namespace ui
