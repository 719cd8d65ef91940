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
                    RecordOfOther };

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
    }
    if (damage != Damage::Missing)
        QVERIFY(UpdateFixture::writeAll(module, bytes));
    if (damage != Damage::NoRecord)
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

KOVA_REGISTER_TEST(TstTransport);
#include "tst_Transport.moc"
