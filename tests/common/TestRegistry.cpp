#include "TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

#include <unistd.h>

namespace kovatest {

namespace {
std::map<QByteArray, std::function<QObject *()>> &registry()
{
    static std::map<QByteArray, std::function<QObject *()>> classes;
    return classes;
}

// Pictures are linked, not copied: every test takes a fresh program folder, and 56 MB of
// pictures per folder filled the disk. A test that replaces a picture does it by rename or
// remove, which never reaches the shared file; a link that cannot be made is a copy.
bool linkOrCopy(const QString &from, const QString &to, bool link)
{
    if (link && ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

bool copyTree(const QString &from, const QString &to, bool link = false)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &info : source.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir()) {
            if (!copyTree(info.filePath(), target, link))
                return false;
        } else if (!linkOrCopy(info.filePath(), target, link)) {
            return false;
        }
    }
    return true;
}
} // namespace

bool registerTestClass(const char *name, std::function<QObject *()> factory)
{
    registry()[QByteArray(name)] = std::move(factory);
    return true;
}

namespace {

QList<QByteArray> namesIn(const char *variable)
{
    QList<QByteArray> names = qgetenv(variable).split(',');
    names.removeAll(QByteArray());
    return names;
}

} // namespace

int runRegisteredTests(int argc, char **argv)
{
    const QList<QByteArray> only = namesIn("TEST_CLASS");
    const QList<QByteArray> skipped = namesIn("TEST_CLASS_SKIP");
    // A part of a program named in the build runs by these lists: a name that is no class
    // (renamed, removed) would drop its tests from every part without a word.
    for (const QByteArray &name : only + skipped) {
        if (registry().count(name) == 0) {
            qCritical("no test class %s in this program", name.constData());
            return 1;
        }
    }
    int failures = 0;
    for (auto &[name, factory] : registry()) {
        if ((!only.isEmpty() && !only.contains(name)) || skipped.contains(name))
            continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString generatedProgramDir()
{
    return QStringLiteral(KOVA_GENERATED_PROGRAM_DIR);
}

QString buildProgramDir()
{
    // Spaces in the path on purpose: the program must work in such folders.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/kova test XXXXXX"));
    static int counter = 0;
    const QString dir = root.path() + QStringLiteral("/program %1").arg(++counter);
    const QString generated = generatedProgramDir();
    bool ok = QDir().mkpath(dir + QStringLiteral("/data"));
    ok = ok && QFile::copy(generated + QStringLiteral("/data/VLKData.db"), dir + QStringLiteral("/data/VLKData.db"));
    ok = ok && copyTree(generated + QStringLiteral("/Language"), dir + QStringLiteral("/Language"));
    ok = ok && QFile::copy(generated + QStringLiteral("/System.ini"), dir + QStringLiteral("/System.ini"));
    if (ok && QDir(generated + QStringLiteral("/img")).exists())
        ok = copyTree(generated + QStringLiteral("/img"), dir + QStringLiteral("/img"), true);
    if (ok && QDir(generated + QStringLiteral("/fonts")).exists())
        ok = copyTree(generated + QStringLiteral("/fonts"), dir + QStringLiteral("/fonts"), true);
    if (ok && QDir(generated + QStringLiteral("/HELP")).exists())
        ok = copyTree(generated + QStringLiteral("/HELP"), dir + QStringLiteral("/HELP"));
    return ok ? dir + QLatin1Char('/') : QString();
}

} // namespace kovatest
