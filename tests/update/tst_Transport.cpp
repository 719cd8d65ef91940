#include "Transport.h"

#include "HttpFetcher.h"
#include "TestRegistry.h"
#include "UpdateFixture.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using kovatest::UpdateFixture;

// The network module is read, checked against the record the build wrote beside it and
// loaded from the checked bytes: whatever is wrong with the file in the folder ends the
// update with its message and changes nothing, and never reaches the system loader.
class TstTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damagedModuleEndsUpdate_data();
    void damagedModuleEndsUpdate();
    void updatedModuleBringsItsRecord();
    void recordedModuleThatCannotLoad_data();
    void recordedModuleThatCannotLoad();
    void brokenModuleFromServerIsNotInstalled_data();
    void brokenModuleFromServerIsNotInstalled();
};

namespace {

QString builtModule()
{
    return QStringLiteral(KOVA_NETWORK_MODULE_DIR "/") + update::transportModuleName();
}

QString recordOf(const QString &module)
{
    return module + update::transportModuleRecordSuffix();
}

enum class Damage { None, Cut, Flip, Scramble, Appended, Foreign, Missing, NoRecord,
                    RecordOfOther, FifoModule, EndlessModule, FifoRecord, EndlessRecord };

// The folder the transport maker below loads the module from.
QString loadFolder;

std::unique_ptr<update::Transport> transportFromLoadFolder()
{
    return update::loadTransportModule(loadFolder);
}

} // namespace

void TstTransport::damagedModuleEndsUpdate_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<qint64>("at"); // length kept, or where the damage starts

    const qint64 size = QFileInfo(builtModule()).size();
    QVERIFY(size > 20000);
    QTest::newRow("as built") << Damage::None << qint64(0);
    // Every length from nothing to one byte short, in steps, and the lengths that crashed
    // the loader once it mapped a cut file.
    QList<qint64> cuts{1, 1000, 4096, 8192, 20000, size - 1};
    for (int step = 0; step < 24; ++step)
        cuts.append(size * step / 24);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (const qint64 cut : std::as_const(cuts))
        QTest::addRow("cut to %lld bytes", cut) << Damage::Cut << cut;
    for (const qint64 at : {qint64(0), qint64(64), size / 3, size / 2, size - 1})
        QTest::addRow("one byte changed at %lld", at) << Damage::Flip << at;
    QTest::newRow("random bytes over a stretch") << Damage::Scramble << size / 4;
    QTest::newRow("a byte more at the end") << Damage::Appended << size;
    QTest::newRow("another library, the module's record") << Damage::Foreign << qint64(0);
    QTest::newRow("missing") << Damage::Missing << qint64(0);
    QTest::newRow("no record") << Damage::NoRecord << qint64(0);
    QTest::newRow("record of another file") << Damage::RecordOfOther << qint64(0);
    // Only regular files are read: each of these held the update for ever.
    QTest::newRow("module as a FIFO") << Damage::FifoModule << qint64(0);
    QTest::newRow("module as a link to /dev/zero") << Damage::EndlessModule << qint64(0);
    QTest::newRow("record as a FIFO") << Damage::FifoRecord << qint64(0);
    QTest::newRow("record as a link to /dev/urandom") << Damage::EndlessRecord << qint64(0);
}

void TstTransport::damagedModuleEndsUpdate()
{
    QFETCH(Damage, damage);
    QFETCH(qint64, at);
    QTemporaryDir folder;
    const QString module = folder.filePath(update::transportModuleName());
    QByteArray bytes = UpdateFixture::readAll(builtModule());
    QByteArray record = UpdateFixture::readAll(recordOf(builtModule()));
    QCOMPARE(record, update::moduleRecord(bytes));
    const QString foreignPath =
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    switch (damage) {
    case Damage::None:
    case Damage::Missing:
    case Damage::NoRecord:
        break;
    case Damage::Cut:
        bytes.truncate(at);
        break;
    case Damage::Flip:
        bytes[at] = char(bytes.at(at) ^ 0x20);
        break;
    case Damage::Scramble: {
        QRandomGenerator random(41);
        for (qint64 i = at; i < at + 4096; ++i)
            bytes[i] = char(random.bounded(256));
        break;
    }
    case Damage::Appended:
        bytes.append('\0');
        break;
    case Damage::Foreign:
        bytes = UpdateFixture::readAll(foreignPath);
        QVERIFY(!bytes.isEmpty());
        break;
    case Damage::RecordOfOther:
        record = update::moduleRecord("another file");
        break;
    case Damage::FifoModule:
    case Damage::EndlessModule:
    case Damage::FifoRecord:
    case Damage::EndlessRecord:
        break;
    }
    const auto special = [](const QString &path, Damage damage) {
        if (damage == Damage::FifoModule || damage == Damage::FifoRecord)
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        return QFile::link(damage == Damage::EndlessModule ? QStringLiteral("/dev/zero")
                                                           : QStringLiteral("/dev/urandom"),
                           path);
    };
    if (damage == Damage::FifoModule || damage == Damage::EndlessModule)
        QVERIFY(special(module, damage));
    else if (damage != Damage::Missing)
        QVERIFY(UpdateFixture::writeAll(module, bytes));
    if (damage == Damage::FifoRecord || damage == Damage::EndlessRecord)
        QVERIFY(special(recordOf(module), damage));
    else if (damage != Damage::NoRecord)
        QVERIFY(UpdateFixture::writeAll(recordOf(module), record));
    const QMap<QString, QString> moduleFolderBefore = UpdateFixture::folderSnapshot(folder.path());

    const bool loads = damage == Damage::None;
    UpdateFixture f;
    QVERIFY(f.ready());
    const QMap<QString, QString> before = f.snapshot();
    if (!loads) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("network module"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("update failed: UpdateErrNetwork"));
    }
    loadFolder = folder.path();
    update::setTransportMaker(transportFromLoadFolder);
    update::UpdateRun run(f.host, f.settings);
    const update::RunOutcome outcome = run.run();
    update::setTransportMaker(update::HttpFetcher::make);
    if (loads) {
        QCOMPARE(outcome, update::RunOutcome::Done);
        QVERIFY2(f.host.messages.isEmpty(), qPrintable(f.host.messages.join(',')));
    } else {
        QCOMPARE(outcome, update::RunOutcome::Failed);
        QCOMPARE(f.host.messages, QStringList{"UpdateErrNetwork"});
        QCOMPARE(f.host.details, QStringList{update::transportModuleName()});
        QVERIFY(f.server().requests.isEmpty());
        QCOMPARE(f.snapshot(), before);
    }
    QCOMPARE(UpdateFixture::folderSnapshot(folder.path()), moduleFolderBefore);
}

void TstTransport::updatedModuleBringsItsRecord()
{
    // An update that brings a new module installs a record of the bytes that arrived beside
    // it, so the program loads the new module afterwards; a record on the server is not asked.
    UpdateFixture f;
    QVERIFY(f.ready());
    const QByteArray module = UpdateFixture::readAll(builtModule());
    const QString name = update::transportModuleName();
    QVERIFY(UpdateFixture::writeAll(f.install() + QLatin1Char('/') + name, "old module"));
    QVERIFY(UpdateFixture::writeAll(recordOf(f.install() + QLatin1Char('/') + name),
                                    update::moduleRecord("old module")));
    f.server().setFile(QStringLiteral("/upd/") + name, module);
    f.setListed(f.listed + QStringList{name + QStringLiteral(";2026-05-04 10:09;1 KB")});
    update::UpdateRun run(f.host, f.settings);
    QCOMPARE(run.run(), update::RunOutcome::Done);
    QVERIFY2(f.host.messages.isEmpty(), qPrintable(f.host.messages.join(',')));
    const QString installed = f.install() + QLatin1Char('/') + name;
    QCOMPARE(UpdateFixture::readAll(installed), module);
    QCOMPARE(UpdateFixture::readAll(recordOf(installed)), update::moduleRecord(module));
    QVERIFY(update::loadTransportModule(f.install()));
}

// What an update could leave behind (or a hand could make): module bytes that are not a whole
// library, with a record written for exactly those bytes. The record then matches, so only the
// check of the structure and the trial load stand between them and the loader. The load runs in
// this process: a module that got through would crash the test.
enum class Unsound { Cut, Flip, Foreign, Random };

void TstTransport::recordedModuleThatCannotLoad_data()
{
    QTest::addColumn<Unsound>("kind");
    QTest::addColumn<qint64>("at"); // the length kept, or the seed

    const qint64 size = QFileInfo(builtModule()).size();
    for (const qint64 cut : {qint64(1), qint64(63), qint64(64), qint64(200), qint64(1000),
                             qint64(2048), size - 1})
        QTest::addRow("cut to %lld bytes", cut) << Unsound::Cut << cut;
    for (qint64 cut = 4096; cut < size; cut += 4096)
        QTest::addRow("cut to %lld bytes", cut) << Unsound::Cut << cut;
    for (qint64 seed = 1; seed <= 100; ++seed)
        QTest::addRow("bytes changed, seed %lld", seed) << Unsound::Flip << seed;
    QTest::newRow("another library") << Unsound::Foreign << qint64(0);
    for (const qint64 seed : {qint64(1), qint64(2)})
        QTest::addRow("random bytes, seed %lld", seed) << Unsound::Random << seed;
}

void TstTransport::recordedModuleThatCannotLoad()
{
    QFETCH(Unsound, kind);
    QFETCH(qint64, at);
    const QByteArray built = UpdateFixture::readAll(builtModule());
    QByteArray bytes = built;
    QRandomGenerator random{quint32(at)};
    switch (kind) {
    case Unsound::Cut:
        bytes.truncate(at);
        break;
    case Unsound::Flip:
        // One to eight bytes anywhere, as a damaged copy has them.
        for (int n = 1 + random.bounded(8); n > 0; --n) {
            const qint64 i = random.bounded(qint64(bytes.size()));
            bytes[i] = char(bytes.at(i) ^ (1 + random.bounded(255)));
        }
        break;
    case Unsound::Foreign:
        bytes = UpdateFixture::readAll(QLibraryInfo::path(QLibraryInfo::LibrariesPath)
                                       + QStringLiteral("/libQt6Core.so.6"));
        QVERIFY(!bytes.isEmpty());
        break;
    case Unsound::Random:
        for (char &c : bytes)
            c = char(random.bounded(256));
        break;
    }
    QTemporaryDir folder;
    const QString module = folder.filePath(update::transportModuleName());
    QVERIFY(UpdateFixture::writeAll(module, bytes));
    QVERIFY(UpdateFixture::writeAll(recordOf(module), update::moduleRecord(bytes)));

    // A changed byte the loader never reads (a name in the symbol table the linker keeps, say)
    // leaves a library that loads and works; every other damage is refused.
    const bool mayLoad = kind == Unsound::Flip && update::transportModuleFault(bytes).isEmpty();
    if (!mayLoad)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot load the network module"));
    const std::unique_ptr<update::Transport> transport = update::loadTransportModule(folder.path());
    QCOMPARE(bool(transport), mayLoad);
}

void TstTransport::brokenModuleFromServerIsNotInstalled_data()
{
    QTest::addColumn<QByteArray>("served");
    const QByteArray built = UpdateFixture::readAll(builtModule());
    QTest::newRow("the first 4096 bytes") << built.first(4096);
    QTest::newRow("one block short") << built.first(built.size() - 2048);
    QByteArray garbage(built.size(), Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &c : garbage)
        c = char(random.bounded(256));
    QTest::newRow("garbage") << garbage;
}

void TstTransport::brokenModuleFromServerIsNotInstalled()
{
    // The version file lists the module without a SHA-256, so only its length is checked on
    // arrival: what came is whole as a download and broken as a library. Installed with a
    // record of its bytes, it would crash the next update when the transport is loaded, and no
    // update could ever mend it again.
    QFETCH(QByteArray, served);
    UpdateFixture f;
    QVERIFY(f.ready());
    const QByteArray module = UpdateFixture::readAll(builtModule());
    const QString name = update::transportModuleName();
    const QString installed = f.install() + QLatin1Char('/') + name;
    QVERIFY(UpdateFixture::writeAll(installed, module));
    QVERIFY(UpdateFixture::writeAll(recordOf(installed), update::moduleRecord(module)));
    const QMap<QString, QString> before = f.snapshot();
    f.server().setFile(QStringLiteral("/upd/") + name, served);
    f.setListed(f.listed + QStringList{name + QStringLiteral(";2026-05-04 10:09;1 KB")});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("network module would not load"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("update failed: UpdateErrVerify"));
    {
        update::UpdateRun run(f.host, f.settings);
        QCOMPARE(run.run(), update::RunOutcome::Failed);
    }
    QCOMPARE(f.host.messages, QStringList{"UpdateErrVerify"});
    QCOMPARE(f.snapshot(), before);
    QVERIFY(update::loadTransportModule(f.install()));

    // The next update, with the module whole on the server, runs and installs it.
    f.host.messages.clear();
    f.host.details.clear();
    f.server().setFile(QStringLiteral("/upd/") + name, module);
    update::UpdateRun again(f.host, f.settings);
    QCOMPARE(again.run(), update::RunOutcome::Done);
    QVERIFY2(f.host.messages.isEmpty(), qPrintable(f.host.messages.join(',')));
    QCOMPARE(UpdateFixture::readAll(recordOf(installed)), update::moduleRecord(module));
}

KOVA_REGISTER_TEST(TstTransport);
#include "tst_Transport.moc"
