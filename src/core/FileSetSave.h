#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace core {

// Files that belong together (a page and its pictures), name and content, in the order they
// are to land.
using FileSet = QList<QPair<QString, QByteArray>>;

// Saves a set of files into folder so that a crash leaves the old set or the new one, never a
// mix: every file is first written (and synced) into a staging folder beside folder, which
// then takes folder's place in one atomic exchange; the staging folder also holds links to
// the other files of folder, so nothing else in it changes. removed names files of the old set
// that the new set no longer has. A folder that does not exist yet is created the same way.
//
// Where the exchange cannot be made (a system without it, a folder holding subfolders, links
// not possible) the staged files are moved in one after another in the order given, and the
// removed files deleted last: each file is still whole, and the last of the set lands last.
// Stale staging folders of killed saves beside folder are removed first. False when a file
// cannot be written; folder is then as it was and no staging folder is left. The cause is
// logged.
bool writeFileSetSafely(const QString &folder, const FileSet &files,
                        const QStringList &removed = {});

} // namespace core
