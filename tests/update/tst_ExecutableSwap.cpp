/*
 * Tests the two ends of replacing the running program: finishUpdateAtExit() puts a waiting
 * kova.bak in place of kova, and cleanUpAfterUpdate() later removes what the update left behind.
 * Both work on a temporary folder with small files instead of real programs. The old program must
 * survive the swap as kova.old and goes only with the clean-up.
 */
#include "ExecutableSwap.h"

#include "StagedInstall.h"
#include "TestRegistry.h"
#include "UpdateTestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstExecutableSwap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void swap_data();
    void swap();
    void cleanUp();
};

namespace {
using kovatest::writeAll;
using kovatest::readAll;
} // namespace

void TstExecutableSwap::swap_data()
{
    QTest::addColumn<QByteArray>("waiting"); // null: no waiting file
    QTest::addColumn<bool>("replaced");
    QTest::newRow("new program") << QByteArray("new") << true;
    QTest::newRow("no waiting file") << QByteArray() << false;
    // Empty but not null, so swap() does create the waiting file, with no bytes in it. It must be
    // turned down like a missing one, or the program would be replaced by nothing.
    QTest::newRow("empty waiting file") << QByteArray("\0", 0) << false;
}

void TstExecutableSwap::swap()
{
    QFETCH(QByteArray, waiting);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QByteArray old = kovatest::UpdateTestServer::nonPeriodicBytes(300, 5);
    QVERIFY(writeAll(folder + "kova", old));
    QVERIFY(QFile::setPermissions(folder + "kova", QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ExeOwner));
    // Present in all rows, as it has to be gone afterwards whether or not the program was
    // replaced.
    QVERIFY(writeAll(folder + "TmpVersion.ini", "[FileInfo]"));
    if (!waiting.isNull()) {
        QVERIFY(writeAll(folder + "kova.bak", waiting));
        // Gives the waiting file the execute bit of the old one, since the program must be
        // executable after the swap as well.
        QFile::setPermissions(folder + "kova.bak", QFile::permissions(folder + "kova"));
    }
    QCOMPARE(update::finishUpdateAtExit(folder, QStringLiteral("kova")), replaced);
    // Without a usable waiting file the old program must still be there, byte for byte.
    QCOMPARE(readAll(folder + "kova"), replaced ? waiting : old);
    QVERIFY(QFileInfo(folder + "kova").isExecutable());
    if (replaced)
        QCOMPARE(readAll(folder + "kova.old"), old); // kept, not deleted, until the next start
    QVERIFY(!QFileInfo::exists(folder + "TmpVersion.ini"));
    // Nothing of the Windows way is left or made.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("bat", Qt::CaseInsensitive),
             QStringList());
}

void TstExecutableSwap::cleanUp()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString staging = folder + update::StagedInstall::stagingName();
    QVERIFY(QDir().mkpath(staging));
    // The staging folder gets a file inside, so removing it takes more than deleting an empty
    // folder. The program itself is in the list to show that it is spared.
    for (const QString &name : {QStringLiteral("kova"), QStringLiteral("kova.bak"),
                                QStringLiteral("kova.old"), QStringLiteral("update.bat"),
                                update::StagedInstall::stagingName() + "/0.new"})
        QVERIFY(writeAll(folder + name, "x"));
    update::cleanUpAfterUpdate(folder, QStringLiteral("kova"));
    QVERIFY(QFileInfo::exists(folder + "kova"));
    for (const char *gone : {"kova.bak", "kova.old", "update.bat"})
        QVERIFY2(!QFileInfo::exists(folder + gone), gone);
    QVERIFY(!QFileInfo::exists(staging));
}

KOVA_REGISTER_TEST(TstExecutableSwap);
#include "tst_ExecutableSwap.moc"
