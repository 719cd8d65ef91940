/*
 * Checks that a group of files is written into a folder as one unit, by looking at the disk after
 * each save. Each test works in a temporary folder of its own and compares file contents and
 * complete listings, including that of the parent folder, where leftovers of a save would show.
 * The failure case swaps the process-wide sync function and has to put it back before it checks
 * anything.
 */
#include "FileSetSave.h"
#include "FileUtils.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// A set of files saved together: the old set or the new one, never a mix. The kill tests of
// the saves that use it (the HTML export) live with them.
class TstFileSetSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesIntoNewAndExistingFolders();
    void failedFileLeavesTheFolder();
    void linkedFolderIsSavedWhereItLeads();
};

namespace {

using kovatest::contentOf;

// Hidden entries are included so that a leftover whose name starts with a dot is seen too. Sorting
// by name gives the comparisons a fixed order.
QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

void TstFileSetSave::savesIntoNewAndExistingFolders()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("set"));
    // The folder does not exist yet and is created by the save. It is passed with a trailing slash
    // here and without one below; both forms must lead to the same place.
    QVERIFY(core::writeFileSetSafely(folder + QLatin1Char('/'),
                                     {{QStringLiteral("p.bmp"), "old picture"},
                                      {QStringLiteral("p.jpg"), "old jpeg"},
                                      {QStringLiteral("a.html"), "old page"}}));
    QCOMPARE(everything(folder), QStringList({"a.html", "p.bmp", "p.jpg"}));

    // The last argument names files to be dropped from the folder. p.jpg goes, while never.there
    // does not exist and must not make the save fail.
    QVERIFY(core::writeFileSetSafely(folder, {{QStringLiteral("p.bmp"), "new picture"},
                                              {QStringLiteral("a.html"), "new page"}},
                                     {QStringLiteral("p.jpg"), QStringLiteral("never.there")}));
    QCOMPARE(everything(folder), QStringList({"a.html", "p.bmp"}));
    QCOMPARE(contentOf(folder + QStringLiteral("/p.bmp")), QByteArray("new picture"));
    QCOMPARE(contentOf(folder + QStringLiteral("/a.html")), QByteArray("new page"));
    QCOMPARE(everything(dir.path()), QStringList{QStringLiteral("set")});
}

void TstFileSetSave::failedFileLeavesTheFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("set"));
    QVERIFY(core::writeFileSetSafely(folder, {{QStringLiteral("p.bmp"), "old picture"},
                                              {QStringLiteral("a.html"), "old page"}}));
    // Makes each sync report an input/output error, so the save has to give up although the
    // writing itself could succeed.
    const core::SyncFunction previous = core::setSyncFunction([](int) {
        errno = EIO;
        return false;
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot write")));
    const bool saved = core::writeFileSetSafely(folder, {{QStringLiteral("p.bmp"), "new"},
                                                         {QStringLiteral("a.html"), "new"}});
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // later tests would inherit the failing sync.
    core::setSyncFunction(previous);
    QVERIFY(!saved);
    QCOMPARE(contentOf(folder + QStringLiteral("/p.bmp")), QByteArray("old picture"));
    QCOMPARE(contentOf(folder + QStringLiteral("/a.html")), QByteArray("old page"));
    QCOMPARE(everything(folder), QStringList({"a.html", "p.bmp"}));
    QCOMPARE(everything(dir.path()), QStringList{QStringLiteral("set")});
}

// The exchange would swap the link itself; the files go where it leads, and it stays a link.
void TstFileSetSave::linkedFolderIsSavedWhereItLeads()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real"));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QDir().mkdir(real));
    QVERIFY(QFile::link(real, link));
    QVERIFY(core::writeFileSetSafely(link, {{QStringLiteral("a.html"), "page"}}));
    // Had the link been exchanged for a folder, the path would still exist but would no longer be
    // a link.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(real + QStringLiteral("/a.html")), QByteArray("page"));
    // The two names made above and nothing else: the save leaves no working folder beside either
    // of them.
    QCOMPARE(everything(dir.path()), QStringList({"link", "real"}));
}

KOVA_REGISTER_TEST(TstFileSetSave);
#include "tst_FileSetSave.moc"
