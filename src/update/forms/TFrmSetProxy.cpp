/*
 * Shows the proxy settings for editing, checks and stores what was typed, and leaves the answer in
 * two public members. The caller puts the starting values in UrlInfo and runs the form; showEvent
 * loads them through FormShow, and the two check box handlers disable the inputs that do not
 * apply. OK checks the port and then goes through SaveSettings, which copies the inputs back to
 * UrlInfo and writes them to the ini file. The caller reads Accepted first and takes UrlInfo only
 * when it is true.
 */
#include "TFrmSetProxy.h"

#include "CommonGui.h"
#include "Globals.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "UrlSettings.h"
#include "forms/FormTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFrmSetProxy> FrmSetProxy;

namespace {

// The parent owns the new widget and deletes it, so the raw member pointers must not be deleted by
// hand.
template<typename W>
W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TFrmSetProxy::TFrmSetProxy(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(380, 300);
    buildClient();
    // clicked fires for the user's clicks and not for setChecked(), so FormShow has to call both
    // handlers itself after loading the boxes.
    connect(cboxUseProxy, &QCheckBox::clicked, this, [this] { cboxUseProxyClick(); });
    connect(cboxProxyLogin, &QCheckBox::clicked, this, [this] { cboxProxyLoginClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // The proxy belongs to the online update: F1 opens its topic.
    HelpAct = ui::addHelpKey(this, QStringLiteral("3-3.htm"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             gboxProxy, cboxUseProxy, Label2, edtProxyAddress, Label3, edtProxyPort,
             cboxProxyLogin, Label4, edtUseName, Label5, edtUsePassword, btnOk, btnCancel})
        components().add(w);
    ui::applyFormTexts(this, {});
    // Read after applyFormTexts, so the window takes the title the group box has by then.
    setWindowTitle(gboxProxy->title());
}

TFrmSetProxy::~TFrmSetProxy() = default;

void TFrmSetProxy::buildClient()
{
    gboxProxy = named<QGroupBox>(panClient, "gboxProxy");
    gboxProxy->setTitle(QStringLiteral("Proxy server"));
    // Qt's default tab order is the order of creation, so this sequence, not the grid rows below,
    // decides where Tab goes next.
    cboxUseProxy = named<QCheckBox>(gboxProxy, "cboxUseProxy");
    Label2 = named<QLabel>(gboxProxy, "Label2");
    edtProxyAddress = named<QLineEdit>(gboxProxy, "edtProxyAddress");
    Label3 = named<QLabel>(gboxProxy, "Label3");
    edtProxyPort = named<QLineEdit>(gboxProxy, "edtProxyPort");
    // Five characters hold the highest TCP port, 65535; whether the text is acceptable is decided
    // in btnOkClick.
    edtProxyPort->setMaxLength(5);
    cboxProxyLogin = named<QCheckBox>(gboxProxy, "cboxProxyLogin");
    Label4 = named<QLabel>(gboxProxy, "Label4");
    edtUseName = named<QLineEdit>(gboxProxy, "edtUseName");
    Label5 = named<QLabel>(gboxProxy, "Label5");
    edtUsePassword = named<QLineEdit>(gboxProxy, "edtUsePassword");
    edtUsePassword->setEchoMode(QLineEdit::Password);
    btnOk = named<QPushButton>(panClient, "btnOk");
    btnOk->setText(QStringLiteral("OK"));
    btnOk->setDefault(true);
    btnCancel = named<QPushButton>(panClient, "btnCancel");

    auto *grid = new QGridLayout(gboxProxy);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(cboxUseProxy, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(edtProxyAddress, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(edtProxyPort, 2, 1);
    grid->addWidget(cboxProxyLogin, 3, 0, 1, 2);
    grid->addWidget(Label4, 4, 0);
    grid->addWidget(edtUseName, 4, 1);
    grid->addWidget(Label5, 5, 0);
    grid->addWidget(edtUsePassword, 5, 1);
    grid->setColumnStretch(1, 1);

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(gboxProxy);
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
}

// Loading on show lets AskProxy reuse one form: inputs left over from an earlier cancelled round
// are overwritten from UrlInfo.
void TFrmSetProxy::showEvent(QShowEvent *event)
{
    TFrmShell::showEvent(event);
    FormShow();
}

void TFrmSetProxy::FormShow()
{
    // A close by the title bar after an earlier Ok must not count as Ok again.
    Accepted = false;
    edtProxyAddress->setText(UrlInfo.ProxyAddress);
    edtProxyPort->setText(UrlInfo.ProxyPort);
    edtUseName->setText(UrlInfo.UserName);
    edtUsePassword->setText(UrlInfo.UserPassword);
    cboxProxyLogin->setChecked(UrlInfo.UserLogin);
    cboxProxyLoginClick();
    cboxUseProxy->setChecked(UrlInfo.UseProxy);
    // Must follow both setChecked() calls. The login handler above still saw the proxy box in its
    // old state; this call settles the result. With UserLogin true and UseProxy false, the login
    // box stays ticked but the name and password end up disabled.
    cboxUseProxyClick();
}

// Disabling an input keeps its text or tick, so switching the proxy off and on again brings the
// earlier entries back.
void TFrmSetProxy::cboxUseProxyClick()
{
    const bool use = cboxUseProxy->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{cboxProxyLogin, edtProxyAddress,
                                                        edtProxyPort, Label2, Label3})
        w->setEnabled(use);
    if (use) {
        cboxProxyLoginClick();
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{edtUseName, edtUsePassword, Label4,
                                                            Label5})
            w->setEnabled(false);
    }
}

void TFrmSetProxy::cboxProxyLoginClick()
{
    const bool login = cboxProxyLogin->isChecked() && cboxUseProxy->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{edtUseName, edtUsePassword, Label4, Label5})
        w->setEnabled(login);
}

// UrlInfo is filled before the file is written, so it holds the typed values even after a false
// return; btnOkClick relies on that.
bool TFrmSetProxy::SaveSettings()
{
    UrlInfo.UseProxy = cboxUseProxy->isChecked();
    UrlInfo.ProxyAddress = edtProxyAddress->text();
    UrlInfo.ProxyPort = edtProxyPort->text();
    UrlInfo.UserLogin = cboxProxyLogin->isChecked();
    UrlInfo.UserName = edtUseName->text();
    UrlInfo.UserPassword = edtUsePassword->text();
    // The two parts are joined without a separator, so ProgramPath has to end in a slash.
    return update::SaveProxySettings(ProgramPath + IniName, UrlInfo, IniFileTime);
}

void TFrmSetProxy::btnOkClick()
{
    // A port the update would refuse is refused here, before anything is stored: the dialog
    // stays open on it.
    TUrlInfo typed = UrlInfo;
    // The changes go to a copy, so a refused port leaves UrlInfo as the caller set it.
    typed.UseProxy = cboxUseProxy->isChecked();
    typed.ProxyPort = edtProxyPort->text();
    if (update::proxyPortRefused(typed)) {
        ShowMessageBox(ui::messageText(QStringLiteral("UpdateErrProxyPort")) + QLatin1Char('\n')
                           + typed.ProxyPort,
                       ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                       MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
        edtProxyPort->setFocus();
        edtProxyPort->selectAll();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = SaveSettings();
    // Restored before the message box below can open, so that it does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    // The values still serve this update; only keeping them for the next one failed.
    if (!saved)
        ShowMessageBox(ui::messageText(QStringLiteral("SAVEFILEFAIL")),
                       ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                       MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
    // AskProxy looks at this flag, not at the result of exec().
    Accepted = true;
    close();
}

void TFrmSetProxy::btnCancelClick()
{
    // Nothing has to be undone: typed values reach UrlInfo only through SaveSettings.
    Accepted = false;
    close();
}
