// Time of one online update that brings a single file of 1, 10 or 100 MB from the local test
// server over the loopback: the HEAD, every 2048-byte block, the running hash and length
// checks, the staging and the move into place. With a constant cost per block the throughput
// is the same for every size.
#include "HttpFetcher.h"
#include "IniFile.h"
#include "Transport.h"
#include "UpdateHost.h"
#include "UpdateRun.h"
#include "UpdateTestServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers nothing and records the first message, so a failed run ends the benchmark.
struct QuietHost : update::UpdateHost
{
    QString message;
    QString localDbVersion() override { return QStringLiteral("1.0"); }
    void showMessage(const QString &key, const QString &detail) override
    {
        if (message.isEmpty())
            message = key + QLatin1Char(' ') + detail;
    }
};

void BM_UpdateDownload(benchmark::State &state)
{
    const int megabytes = int(state.range(0));
    const QByteArray content =
        kovatest::UpdateTestServer::nonPeriodicBytes(megabytes * 1024 * 1024, 11);
    kovatest::UpdateTestServer server;
    if (!server.start()) {
        state.SkipWithError("the test server cannot listen");
        return;
    }
    const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
    server.setFile(QStringLiteral("/upd/big.bin"), content);
    // The database and System.ini are current; only the listed file (no date: never current)
    // comes every time.
    server.setFile(QStringLiteral("/upd/VLK_VERSION.ini"),
                   "[FileVersion]\r\nDataBaseVersion=1.0\r\nIniFileVersion=1.0\r\n[FileInfo]\r\n"
                   "FileCount=1\r\nFileName[1]=big.bin;;big;" + sha + "\r\n");
    QTemporaryDir root;
    const QString install = root.filePath(QStringLiteral("program"));
    QDir().mkpath(install + QStringLiteral("/data"));
    core::IniFile(install + QStringLiteral("/System.ini"))
        .writeString(QStringLiteral("System"), QStringLiteral("IniFileVersion"),
                     QStringLiteral("1.0"));
    // Present is enough: the host tells its version.
    QFile db(install + QStringLiteral("/data/VLKData.db"));
    if (!db.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no program folder");
        return;
    }
    db.close();

    update::UpdateSettings settings;
    settings.installFolder = install;
    settings.programFolder = install + QLatin1Char('/');
    settings.executableName = QStringLiteral("kova");
    settings.url.urlInfo.Url = server.baseUrl();
    settings.url.filePath = QStringLiteral("upd");
    for (auto _ : state) {
        QuietHost host;
        update::UpdateRun run(host, settings);
        if (run.run() != update::RunOutcome::Done) {
            state.SkipWithError(qPrintable(QStringLiteral("the update failed: ") + host.message));
            return;
        }
        server.requests.clear();
    }
    if (QFile(install + QStringLiteral("/big.bin")).size() != content.size())
        state.SkipWithError("the installed file differs");
    state.SetBytesProcessed(state.iterations() * content.size());
    state.counters["blocks/s"] = benchmark::Counter(
        double(state.iterations()) * double((content.size() + 2047) / 2048),
        benchmark::Counter::kIsRate);
}

// What the first load of the network module costs on top of its record check: the structure
// check and the trial load in a child process (a fork, the module loaded there, a transport
// made and let go), beside the record check itself (the SHA-256 of the module's bytes) as the
// floor, in the same rounds.
void BM_ModuleChecks(benchmark::State &state)
{
    QFile file(QStringLiteral(KOVA_NETWORK_MODULE_DIR "/") + update::transportModuleName());
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no network module beside the build");
        return;
    }
    const QByteArray bytes = file.readAll();
    double floorSeconds = 0.0;
    for (auto _ : state) {
        const QString fault = update::transportModuleFault(bytes);
        if (!fault.isEmpty()) {
            state.SkipWithError(qPrintable(QStringLiteral("the module fails: ") + fault));
            return;
        }
        state.PauseTiming();
        QElapsedTimer floor;
        floor.start();
        benchmark::DoNotOptimize(update::moduleRecord(bytes));
        floorSeconds += floor.nsecsElapsed() / 1e9;
        state.ResumeTiming();
    }
    state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6 / double(state.iterations()));
}

} // namespace

BENCHMARK(BM_ModuleChecks)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_UpdateDownload)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The transport linked in, as the tests have it; the program loads the same code as a module.
    update::setTransportMaker(update::HttpFetcher::make);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
