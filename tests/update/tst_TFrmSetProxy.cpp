/*
 * Drives the proxy dialog through its own widgets and handlers, without the update wizard around
 * it. A typical test fills UrlInfo, shows the form so that the inputs take those values, presses
 * Ok and then compares Accepted, UrlInfo and the HTTPURL section of System.ini. The program folder
 * is prepared once for the whole class, so what one test stores is still there for the next.
 * Messages the dialog raises land in a ScopedMessageRecorder, where the tests count them and
 * compare their text.
 */
#include "TFrmSetProxy.h"

#include "FormsEnvironment.h"
#include "MessageService.h"
#include "../ui/ScreenGrab.h"
#include "SystemIni.h"
#include "TBaseClass.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTest>

class TstTFrmSetProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If the folder cannot be prepared, the QVERIFY fails here and Qt Test runs none of the
    // class's tests.
    void initTestCase() { QVERIFY(m_env.setUp()); }
    void cleanupTestCase() { m_env.tearDown(); }
    void enabledInputs_data();
    void enabledInputs();
    void showingStartsUnaccepted();
    void okWritesBesideProgram();
    void failedWriteSaysSo();
    void portTheUpdateRefuses_data();
    void portTheUpdateRefuses();
    void f1ShowsHelp_data();
    void f1ShowsHelp();

private:
    FormsEnvironment m_env;
};

void TstTFrmSetProxy::enabledInputs_data()
{
    QTest::addColumn<bool>("use");
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("addressEnabled");
    QTest::addColumn<bool>("nameEnabled");
    // The address inputs follow the proxy box alone, the name inputs need both boxes. This row
    // tells the two rules apart: login is ticked, yet the name stays disabled because no proxy is
    // used.
    QTest::newRow("no proxy, login ticked") << false << true << false << false;
    QTest::newRow("no proxy, no login") << false << false << false << false;
    QTest::newRow("proxy with login") << true << true << true << true;
    QTest::newRow("proxy without login") << true << false << true << false;
}

void TstTFrmSetProxy::enabledInputs()
{
    QFETCH(bool, use);
    QFETCH(bool, login);
    QFETCH(bool, addressEnabled);
    QFETCH(bool, nameEnabled);
    TFrmSetProxy form;
    form.UrlInfo.UseProxy = use;
    form.UrlInfo.UserLogin = login;
    form.UrlInfo.ProxyAddress = QStringLiteral("proxy.site");
    form.UrlInfo.ProxyPort = QStringLiteral("8080");
    form.UrlInfo.UserName = QStringLiteral("engineer");
    form.UrlInfo.UserPassword = QStringLiteral("pw");
    // UrlInfo has to be filled before show, which copies it into the inputs.
    form.show();
    QCOMPARE(form.edtProxyAddress->text(), QStringLiteral("proxy.site"));
    QCOMPARE(form.edtUsePassword->echoMode(), QLineEdit::Password);
    QCOMPARE(form.edtProxyAddress->isEnabled(), addressEnabled);
    QCOMPARE(form.edtProxyPort->isEnabled(), addressEnabled);
    QCOMPARE(form.cboxProxyLogin->isEnabled(), addressEnabled);
    QCOMPARE(form.edtUseName->isEnabled(), nameEnabled);
    QCOMPARE(form.edtUsePassword->isEnabled(), nameEnabled);
    // Ticking the proxy box brings the login inputs back as the login box says.
    QTest::mouseClick(form.cboxUseProxy, Qt::LeftButton, {}, QPoint(5, 5));
    // Two clicks bring the box back to where it started, so the row's expectation holds again:
    // with use and login both true it goes on, off, on. The point near the corner aims at the
    // check mark, because the default target, the widget's centre, can miss the clickable part of
    // a wide box.
    QTest::mouseClick(form.cboxUseProxy, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(form.edtUseName->isEnabled(), nameEnabled);
    // Written as the OK of every message ("Ok" stood here alone).
    QCOMPARE(form.btnOk->text(), m_env.message(QStringLiteral("MSGOK")));
    if (use && login)
        kovatest::grabForm(&form, QStringLiteral("FrmSetProxy"));
}

void TstTFrmSetProxy::showingStartsUnaccepted()
{
    ScopedMessageRecorder messages;
    TFrmSetProxy form;
    form.show();
    form.btnOkClick();
    QVERIFY(form.Accepted);
    // Shown again and closed by the title bar: not an Ok.
    form.show();
    // Showing has to clear the Accepted left by the earlier Ok, or a caller would take a closed
    // dialog for a confirmed one.
    QVERIFY(!form.Accepted);
    form.close();
    QVERIFY(!form.Accepted);
}

void TstTFrmSetProxy::okWritesBesideProgram()
{
    ScopedMessageRecorder messages;
    TFrmSetProxy form;
    form.UrlInfo.Url = QStringLiteral("http://kept/");
    form.show();
    form.cboxUseProxy->setChecked(true);
    // setChecked emits no clicked signal, so the handler that enables the dependent inputs is
    // called by hand.
    form.cboxUseProxyClick();
    form.edtProxyAddress->setText(QStringLiteral("10.0.0.5"));
    form.edtProxyPort->setText(QStringLiteral("3128"));
    form.cboxProxyLogin->setChecked(true);
    form.cboxProxyLoginClick();
    form.edtUseName->setText(QStringLiteral("me"));
    form.edtUsePassword->setText(QStringLiteral("as typed"));
    QTest::mouseClick(form.btnOk, Qt::LeftButton);
    QVERIFY(form.Accepted);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.UrlInfo.Url, QStringLiteral("http://kept/"));
    QCOMPARE(form.UrlInfo.ProxyPort, QStringLiteral("3128"));
    const core::IniFile ini(ProgramPath + QStringLiteral("System.ini"));
    // The default "?" differs from each expected value, so a key that was not written cannot pass
    // for one that was.
    QCOMPARE(ini.readString("HTTPURL", "UseProxy", "?"), QStringLiteral("1"));
    QCOMPARE(ini.readString("HTTPURL", "ProxyAddress", "?"), QStringLiteral("10.0.0.5"));
    QCOMPARE(ini.readString("HTTPURL", "ProxyPort", "?"), QStringLiteral("3128"));
    QCOMPARE(ini.readString("HTTPURL", "UserLogin", "?"), QStringLiteral("1"));
    QCOMPARE(ini.readString("HTTPURL", "UserName", "?"), QStringLiteral("me"));
    QCOMPARE(ini.readString("HTTPURL", "UserPassword", "?"), QStringLiteral("as typed"));
    QCOMPARE(ini.readString("HTTPURL", "Url", "?"), QString()); // never written
    QVERIFY(messages->requests.isEmpty());
}

void TstTFrmSetProxy::failedWriteSaysSo()
{
    ScopedMessageRecorder messages;
    TFrmSetProxy form;
    // IniName is relative to the program folder. A directory of that name makes the write fail,
    // because a directory cannot be opened as a file for writing. The port below is a valid one,
    // so the single message can only come from the write.
    form.IniName = QStringLiteral("folder.ini");
    QVERIFY(QDir().mkpath(ProgramPath + form.IniName));
    form.show();
    form.edtProxyPort->setText(QStringLiteral("8080"));
    form.btnOkClick();
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests[0].msg, m_env.message(QStringLiteral("SAVEFILEFAIL")));
    // The values still serve this update.
    QVERIFY(form.Accepted);
    QCOMPARE(form.UrlInfo.ProxyPort, QStringLiteral("8080"));
}

void TstTFrmSetProxy::portTheUpdateRefuses_data()
{
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("refused");
    QTest::newRow("letters") << true << "abc" << true;
    QTest::newRow("zero") << true << "0" << true;
    QTest::newRow("above 65535") << true << "70000" << true;
    QTest::newRow("a port") << true << "8080" << false;
    QTest::newRow("empty: the previous port") << true << "" << false;
    QTest::newRow("no proxy, the port unused") << false << "abc" << false;
}

// A port the update would refuse is refused by Ok itself: the message shows while the dialog
// stays open, and nothing is stored (the file kept ProxyPort=abc before the update refused it).
void TstTFrmSetProxy::portTheUpdateRefuses()
{
    QFETCH(bool, use);
    QFETCH(QString, port);
    QFETCH(bool, refused);
    ScopedMessageRecorder messages;
    const core::IniFile ini(ProgramPath + QStringLiteral("System.ini"));
    // Read before Ok, because the file holds whatever an earlier test or row stored. In a full run
    // the refused rows find the "3128" of okWritesBesideProgram, and that value must survive them.
    const QString stored = ini.readString("HTTPURL", "ProxyPort", "?");
    TFrmSetProxy form;
    form.UrlInfo.UseProxy = use;
    form.UrlInfo.ProxyAddress = QStringLiteral("10.0.0.5");
    form.show();
    // setText is not held back by a validator, so letters reach the Ok handler.
    form.edtProxyPort->setText(port);
    form.btnOkClick();
    QCOMPARE(form.Accepted, !refused);
    QCOMPARE(form.isVisible(), refused);
    // The row "a port" expects "8080" through an IniFile constructed before Ok, so readString has
    // to see the file as it is now and not as it was at construction.
    QCOMPARE(ini.readString("HTTPURL", "ProxyPort", "?"), refused ? stored : port);
    QCOMPARE(messages->requests.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY(messages->requests.first().msg.startsWith(
            m_env.message(QStringLiteral("UpdateErrProxyPort"))));
}

void TstTFrmSetProxy::f1ShowsHelp_data()
{
    QTest::addColumn<bool>("pagePresent");
    QTest::newRow("the update's page opens") << true;
    QTest::newRow("no page: the message says so") << false;
}

// F1 in the proxy dialog opens the online update's help, or says it cannot.
void TstTFrmSetProxy::f1ShowsHelp()
{
    QFETCH(bool, pagePresent);
    QDir help(ProgramPath + QStringLiteral("HELP/English"));
    if (pagePresent) {
        QVERIFY(help.mkpath(QStringLiteral(".")));
        // An empty file will do: the dialog only has to find the page, and the viewer installed
        // below never opens it.
        QFile page(help.filePath(QStringLiteral("3-3.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    // Runs on an early return from a failed check as well. Otherwise the page would still be there
    // for the row that expects none.
    const auto removeHelp = qScopeGuard([] {
        QDir(ProgramPath + QStringLiteral("HELP")).removeRecursively();
    });
    TBaseClass base;
    // Declared after base and so undone before base is destroyed: the global BaseClass never
    // points to a dead object.
    const QScopedValueRollback<TBaseClass *> installed(BaseClass, &base);
    QStringList viewed;
    base.setHelpViewer([&viewed](const QString &page) {
        viewed << QFileInfo(page).fileName();
        return true;
    });
    ScopedMessageRecorder messages;
    TFrmSetProxy form;
    form.show();
    // Shortcuts work only in the active window, so F1 waits until the form is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.edtProxyAddress, Qt::Key_F1);
    if (pagePresent) {
        QCOMPARE(viewed, QStringList{QStringLiteral("3-3.htm")});
        QVERIFY(messages->requests.isEmpty());
    } else {
        QVERIFY(viewed.isEmpty());
        QCOMPARE(messages->requests.size(), 1);
        QCOMPARE(messages->requests.first().msg,
                 m_env.message(QStringLiteral("MSG_HelpNotShown")));
    }
}

KOVA_REGISTER_TEST(TstTFrmSetProxy);
#include "tst_TFrmSetProxy.moc"
