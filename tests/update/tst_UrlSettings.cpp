/*
 * Checks how the [HTTPURL] section of System.ini is read, turned into a proxy choice and saved
 * back. The tests that need a file build their own System.ini in a fresh temporary folder, so none
 * depends on what another left behind. Two tests are table driven: the slot ending in _data fills
 * the rows, and QtTest runs the matching slot once per row. The proxy test works on a TUrlInfo
 * filled by hand.
 */
#include "UrlSettings.h"

#include "IniFile.h"
#include "SaveKiller.h"
#include "SystemIni.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// QtTest pairs proxy with proxy_data by name, so rename both together. The class is declared in a
// .cpp, so the .moc include at the end has to stay: it brings in the meta-object code for
// Q_OBJECT.
class TstUrlSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readSettings();
    void stallSeconds_data();
    void stallSeconds();
    void proxy_data();
    void proxy();
    void saveKeepsTimeAndOrder();
    void saveIsWholeWhenKilled();
};

namespace {
using kovatest::writeAll;
} // namespace

// The section is written [httpurl] here and [HTTPURL] in other tests, so its name must match
// without regard to case. The password a;b=c shows that a value runs from the first = to the end
// of the line: a semicolon starts no comment.
void TstUrlSettings::readSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("System.ini"));
    QVERIFY(writeAll(path, "[httpurl]\nUrl=http://h/x\nUseProxy=2\nProxyAddress=p.local\n"
                           "ProxyPort=8080\nUserLogin=1\nUserName=me\nUserPassword=a;b=c\n"
                           "FilePath=updates\\v2\n"));
    const update::UrlSettings s = update::ReadUrlSettings(path);
    QCOMPARE(s.urlInfo.Url, QStringLiteral("http://h/x"));
    QVERIFY(!s.urlInfo.UseProxy); // only 1 switches the proxy on
    QCOMPARE(s.urlInfo.ProxyAddress, QStringLiteral("p.local"));
    QCOMPARE(s.urlInfo.ProxyPort, QStringLiteral("8080"));
    QVERIFY(s.urlInfo.UserLogin);
    QCOMPARE(s.urlInfo.UserPassword, QStringLiteral("a;b=c"));
    QCOMPARE(s.filePath, QStringLiteral("updates\\v2"));
    // A file that does not exist is no error: texts come back empty and the switches false.
    const update::UrlSettings none = update::ReadUrlSettings(dir.filePath(QStringLiteral("no")));
    QVERIFY(none.urlInfo.Url.isEmpty() && !none.urlInfo.UseProxy && !none.urlInfo.UserLogin);
}

// Too large a number is cut to 3600, but zero, negative, unreadable and missing values fall back
// to 30. So 99999 gives 3600, while -5 gives 30.
void TstUrlSettings::stallSeconds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("seconds");
    QTest::newRow("missing") << QByteArray() << 30;
    QTest::newRow("set") << QByteArray("StallSeconds=12") << 12;
    QTest::newRow("longest") << QByteArray("StallSeconds=3600") << 3600;
    QTest::newRow("longer than an hour") << QByteArray("StallSeconds=99999") << 3600;
    QTest::newRow("zero would wait for ever") << QByteArray("StallSeconds=0") << 30;
    QTest::newRow("negative") << QByteArray("StallSeconds=-5") << 30;
    QTest::newRow("no number") << QByteArray("StallSeconds=soon") << 30;
}

void TstUrlSettings::stallSeconds()
{
    QFETCH(QByteArray, line);
    QFETCH(int, seconds);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("System.ini"));
    QVERIFY(writeAll(path, "[HTTPURL]\nUrl=http://h/\n" + line + "\n"));
    QCOMPARE(update::ReadUrlSettings(path).stallSeconds, seconds);
}

// Where ok is false, proxy() returns before it looks at type, expectedPort and user, so the zeros
// in those rows are only fillers.
void TstUrlSettings::proxy_data()
{
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("login");
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<QString>("user");
    const int http = int(update::ProxySetting::Kind::Http);
    const int none = int(update::ProxySetting::Kind::None);
    QTest::newRow("not used, port ignored") << false << "x" << true << 0 << true << none << 0 << "";
    QTest::newRow("port and login") << true << "8080" << true << 0 << true << http << 8080 << "me";
    QTest::newRow("without login") << true << "3128" << false << 0 << true << http << 3128 << "";
    QTest::newRow("lowest port") << true << "1" << false << 0 << true << http << 1 << "";
    QTest::newRow("highest port") << true << "65535" << false << 0 << true << http << 65535 << "";
    QTest::newRow("port 0") << true << "0" << false << 0 << false << 0 << 0 << "";
    // 65535 is the top of quint16 and 65536 would wrap to 0, so the range must be checked before
    // the number is narrowed.
    QTest::newRow("port too high") << true << "65536" << false << 0 << false << 0 << 0 << "";
    QTest::newRow("port no number") << true << "80a" << false << 0 << false << 0 << 0 << "";
    QTest::newRow("negative port") << true << "-80" << false << 0 << false << 0 << 0 << "";
    QTest::newRow("empty port keeps the last") << true << "" << false << 8000 << true << http
                                               << 8000 << "";
    QTest::newRow("empty port, none before") << true << "" << false << 0 << false << 0 << 0 << "";
}

void TstUrlSettings::proxy()
{
    QFETCH(bool, use);
    QFETCH(QString, port);
    QFETCH(bool, login);
    QFETCH(int, previous);
    QFETCH(bool, ok);
    QFETCH(int, type);
    QFETCH(int, expectedPort);
    QFETCH(QString, user);
    TUrlInfo info;
    info.UseProxy = use;
    info.ProxyAddress = QStringLiteral("proxy.local");
    info.ProxyPort = port;
    info.UserLogin = login;
    // Name and password are set for every row. Rows with login false still expect both to be
    // empty, so UserLogin decides and not the presence of a name.
    info.UserName = QStringLiteral("me");
    info.UserPassword = QStringLiteral("pw");
    const std::optional<update::ProxySetting> proxy = update::proxyFor(info, quint16(previous));
    QCOMPARE(bool(proxy), ok);
    if (!proxy)
        return;
    QCOMPARE(int(proxy->kind), type);
    if (proxy->kind == update::ProxySetting::Kind::Http) {
        QCOMPARE(int(proxy->port), expectedPort);
        QCOMPARE(proxy->host, QStringLiteral("proxy.local"));
        QCOMPARE(proxy->user, user);
        QCOMPARE(proxy->password, user.isEmpty() ? QString() : QStringLiteral("pw"));
    }
}

void TstUrlSettings::saveKeepsTimeAndOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("System.ini"));
    QVERIFY(writeAll(path, "[System]\nAreaProduct=1\n[HTTPURL]\nUrl=http://h/\nFilePath=u\n"));
    TUrlInfo info;
    // This differs from the Url in the file, so the compare below would catch a save that also
    // wrote Url.
    info.Url = QStringLiteral("http://never.written/");
    info.UseProxy = true;
    info.ProxyAddress = QStringLiteral("p");
    info.ProxyPort = QStringLiteral("");
    info.UserLogin = false;
    info.UserName = QStringLiteral("n");
    info.UserPassword = QStringLiteral("plain pw");
    QVERIFY(update::SaveProxySettings(path, info, QStringLiteral("2025-01-02 03:04")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The compare covers the whole file: existing lines keep their place, the six keys follow at
    // the end of [HTTPURL], and an empty port is still written as ProxyPort=.
    QCOMPARE(f.readAll(),
             QByteArray("[System]\nAreaProduct=1\n[HTTPURL]\nUrl=http://h/\nFilePath=u\n"
                        "UseProxy=1\nProxyAddress=p\nProxyPort=\nUserLogin=0\nUserName=n\n"
                        "UserPassword=plain pw\n"));
    QCOMPARE(QFileInfo(path).lastModified().toString("yyyy-MM-dd hh:mm"),
             QStringLiteral("2025-01-02 03:04"));
    // A file that cannot be written says so.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.ini"))));
    QVERIFY(!update::SaveProxySettings(dir.filePath(QStringLiteral("folder.ini")), info, {}));
}

// Issue 29: six writes, one per key; killed between them they left a mix of two proxies.
void TstUrlSettings::saveIsWholeWhenKilled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("System.ini"));
    // All six keys differ between this set and the one in info, for example 8080 against 3128, so
    // a mix of the two can be recognised.
    const QByteArray old = "[System]\nAreaProduct=1\n[HTTPURL]\nUrl=http://h/\nUseProxy=0\n"
                           "ProxyAddress=old.proxy\nProxyPort=8080\nUserLogin=0\nUserName=ann\n"
                           "UserPassword=old pw\n";
    TUrlInfo info;
    info.UseProxy = true;
    info.ProxyAddress = QStringLiteral("new.proxy");
    info.ProxyPort = QStringLiteral("3128");
    info.UserLogin = true;
    info.UserName = QStringLiteral("bob");
    info.UserPassword = QStringLiteral("new pw");
    const auto save = [&] { return update::SaveProxySettings(path, info, {}); };
    const kovatest::KillRun run =
        kovatest::killSaves(dir.path(), 100, [&] { return writeAll(path, old); }, save);
    QVERIFY(run.setUp);
    // Both outcomes must occur. If every kill came before the change, or every one after it, no
    // mix could show up and the next check would prove nothing.
    QVERIFY(run.oldSets > 0 && run.newSets > 0);
    QVERIFY2(run.mixed == 0, qPrintable(run.firstMix));
}

KOVA_REGISTER_TEST(TstUrlSettings);
#include "tst_UrlSettings.moc"
