#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

// Kill tests of a save: the save runs in a forked child that is killed (SIGKILL) at a random
// moment of its run, and the files it writes must then be the old set or the new one.
namespace kovatest {

// The files below folder by relative name with their contents. Temporary copies and staging
// folders of saves (".kovasave-") are left out: they are never the saved files.
using FileContents = QMap<QString, QByteArray>;
FileContents filesBelow(const QString &folder);

struct KillRun
{
    int rounds = 0;
    int oldSets = 0;   // killed before the save landed
    int newSets = 0;   // killed after it landed, or it ended first
    int mixed = 0;     // neither: the fault these tests look for
    QString firstMix;  // what the first mixed set looked like
    bool setUp = true; // false when restore or the first save failed
};

// restore() lays the old set below folder (in this process); save() writes the new set and is
// run in a forked child, once to the end (its files are the new set and its duration sets the
// window of the kills), then rounds times killed at a random moment within that window, each
// time after restore().
KillRun killSaves(const QString &folder, int rounds, const std::function<bool()> &restore,
                  const std::function<bool()> &save);

} // namespace kovatest
