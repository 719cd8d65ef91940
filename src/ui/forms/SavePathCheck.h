#pragma once

#include <QString>

#include <functional>

// The checks of the save-location dialog's OK button, apart from the dialog. GUI-free: the
// questions go through ShowMessageBox, the folders through a small view of the file system.
namespace ui {

class FolderView
{
public:
    virtual ~FolderView() = default;
    virtual bool dirExists(const QString &path) const = 0;
    virtual bool fileExists(const QString &path) const = 0;
};

// The real file system.
class LocalFolders : public FolderView
{
public:
    bool dirExists(const QString &path) const override;
    bool fileExists(const QString &path) const override;
};

struct SavePathEntries
{
    QString path;     // the chosen folder
    QString dir;      // sub-folder name
    QString fileName; // report name without ".html"
};

struct SavePathOutcome
{
    bool accepted = false;
    QString stopKey;  // message key that ended the check; empty when accepted or ignored
    QString path;     // when accepted: the folder without a trailing separator ("/" becomes "")
};

// A name is one plain path component: no separator, not "." or "..", no control character.
bool isPlainName(const QString &name);

// Runs the checks in order: the folder must exist (else nothing happens); the sub-folder
// name must be given (MSG9001) and plain (INVALIDNAME); an existing sub-folder is reused
// only on Yes (MSG9002); the file name must be given (INFILENAME) and plain (INVALIDNAME);
// an existing report is overwritten only on Yes (FILEOVER).
SavePathOutcome checkSavePath(const SavePathEntries &entries, const FolderView &folders,
                              const std::function<QString(const QString &key)> &text,
                              const QString &buttonCaptions);

// a + "/" + b without doubling a separator that ends a.
QString joinPath(const QString &a, const QString &b);

} // namespace ui
