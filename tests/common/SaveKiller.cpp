/*
 * Kills a save at random moments and sorts what is left in the folder into the old files, the new
 * files or a mix. killSaves() takes both reference sets with filesBelow(), the second after one
 * uninterrupted save whose duration also bounds the random delays, then restores, kills and
 * compares in each round. A failed preparation clears run.setUp and ends the run early.
 */
#include "SaveKiller.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

namespace kovatest {

namespace {

// Paths containing this are left out of the sets, so a working file left behind by a killed save
// does not count as a mix.
const QLatin1String kSaveInfix(".kovasave-");

// Runs save in a child; kills it after delayNs unless delayNs is negative. The child's
// duration (fork to exit) when it was not killed; -1 when it failed.
qint64 runChild(const std::function<bool()> &save, qint64 delayNs)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // _exit() skips the exit handlers and static destructors that the child inherited from the
    // parent.
    if (child == 0)
        ::_exit(save() ? 0 : 1);
    if (delayNs >= 0) {
        // A delay of 2500000000 ns becomes 2 s and 500000000 ns. A child that has already finished
        // keeps its process number until waitpid(), so the kill cannot hit another process.
        const timespec wait{time_t(delayNs / 1000000000), long(delayNs % 1000000000)};
        ::nanosleep(&wait, nullptr);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    if (delayNs < 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        return -1;
    return timer.nsecsElapsed();
}

QString describe(const FileContents &files)
{
    QStringList parts;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + QString::fromLatin1(it.value().left(40).toHex());
    return parts.join(QLatin1String("; "));
}

} // namespace

FileContents filesBelow(const QString &folder)
{
    FileContents files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = base.relativeFilePath(path);
        if (name.contains(kSaveInfix))
            continue;
        QFile file(path);
        // An unreadable file stays in the set as "?", which keeps it distinct from a missing one.
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

KillRun killSaves(const QString &folder, int rounds, const std::function<bool()> &restore,
                  const std::function<bool()> &save)
{
    KillRun run;
    if (!restore()) {
        run.setUp = false;
        return run;
    }
    const FileContents oldSet = filesBelow(folder);
    const qint64 windowNs = runChild(save, -1);
    const FileContents newSet = filesBelow(folder);
    // With equal sets no round could tell an old state from a new one.
    if (windowNs <= 0 || newSet == oldSet) {
        run.setUp = false;
        return run;
    }
    for (int i = 0; i < rounds; ++i) {
        if (!restore() || filesBelow(folder) != oldSet) {
            run.setUp = false;
            return run;
        }
        // A little past the whole run, so that some saves land before the kill.
        const qint64 delay = qint64(QRandomGenerator::global()->bounded(double(windowNs) * 1.2));
        if (runChild(save, delay) < 0) {
            run.setUp = false;
            return run;
        }
        ++run.rounds;
        const FileContents now = filesBelow(folder);
        if (now == oldSet) {
            ++run.oldSets;
        } else if (now == newSet) {
            ++run.newSets;
        } else if (++run.mixed == 1) {
            run.firstMix = describe(now);
        }
    }
    qInfo("%d kills within %.2f ms: %d left the old files, %d the new, %d a mix", run.rounds,
          double(windowNs) * 1.2 / 1e6, run.oldSets, run.newSets, run.mixed);
    return run;
}

} // namespace kovatest
