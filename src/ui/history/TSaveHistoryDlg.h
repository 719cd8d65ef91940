#pragma once

#include "HistoryWriter.h"
#include "history/FileDialogService.h"

#include <QList>
#include <QString>

#include <memory>

class ComponentOwner;

// Saves the control states of a tool's forms into a stored (scrambled) history file. The
// whole save runs in the constructor: the save dialog (start folder: the one used last,
// filter Ext), the keyed messages, the writing. Afterwards the tool reads SaveDialog.FileName and
// Saved().
//
// A tool's own keys go after the last form's lines. Pass them to the constructor: they are
// then written in the same step as the control states. AppendKeys adds keys afterwards to
// the file this save wrote, and to no other file.
//
// Every write goes to a temporary file that is renamed into place: a declined overwrite,
// a cancelled dialog or a failed write leaves an existing file exactly as it was.
class TSaveHistoryDlg
{
public:
    // What the save dialog was asked for and the name it returned (empty when cancelled).
    struct SaveDialogState
    {
        ui::FileDialogRequest Request;
        QString FileName;
    };

    // Ext: the extension without point ("SEA"); Forms: written in this order (not owned,
    // used only while the constructor runs).
    TSaveHistoryDlg(const QString &Ext, const QList<ComponentOwner *> &Forms,
                    const core::history::HistoryKeys &ToolKeys = {});

    // Asks before replacing an existing file, writes, and reports the outcome with
    // "SAVEFILESUC" or "SAVEFILEFAIL".
    void SaveToFile(const QString &FileName);
    // Writes the control states and the tool's keys, scrambled, to FileName. False when
    // there is no form or the file cannot be written (the old file then stays).
    bool WriteHistory();
    // Scrambles a plain history file in place (see ::ScrambleFile).
    static bool ScrambleFile(const QString &FileName);
    // Adds key lines to the file this save wrote; false, touching nothing, when this save
    // wrote no file. A failed append shows "SAVEFILEFAIL" and leaves the saved file as it was.
    bool AppendKeys(const core::history::HistoryKeys &Keys);

    // True when this save wrote FileName.
    bool Saved() const { return m_saved; }

    QString Ext;
    QList<ComponentOwner *> Forms;
    SaveDialogState SaveDialog;
    QString FileName;

private:
    void run();

    core::history::HistoryKeys m_toolKeys;
    bool m_saved = false;
};

// The object of the last save, kept by the tools until the next one.
extern std::unique_ptr<TSaveHistoryDlg> SaveHistoryDlg;
