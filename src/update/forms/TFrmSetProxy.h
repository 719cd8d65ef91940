#pragma once

#include "UpdateRecords.h"
#include "skin/TFrmShell.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// The proxy settings the online update asks for when it cannot fetch its version file.
class TFrmSetProxy : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmSetProxy(QWidget *parent = nullptr);
    ~TFrmSetProxy() override;

    QString formName() const override { return QStringLiteral("FrmSetProxy"); }

    void FormShow();
    void cboxUseProxyClick();
    void cboxProxyLoginClick();
    void btnOkClick();
    void btnCancelClick();
    // Takes the inputs into UrlInfo and writes them to section HTTPURL; false when writing failed.
    bool SaveSettings();

    bool Accepted = false;
    TUrlInfo UrlInfo;
    QString IniName = QStringLiteral("System.ini");

    QGroupBox *gboxProxy = nullptr;
    QCheckBox *cboxUseProxy = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *edtProxyAddress = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *edtProxyPort = nullptr;
    QCheckBox *cboxProxyLogin = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *edtUseName = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *edtUsePassword = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QAction *HelpAct = nullptr; // F1

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildClient();
};

extern QPointer<TFrmSetProxy> FrmSetProxy;
