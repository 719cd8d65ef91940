#pragma once

#include "UpdateRecords.h"
#include "skin/TFrmShell.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class StringGrid;
class TFrmSetProxy;

namespace update {
class UpdateRun;
}

// The online update wizard: welcome, the folder to update, a last word before copying, the
// download with its status line and copy log, and the finish or cancel page. The work itself
// is done by update::UpdateRun; the wizard shows it.
class TFrmUpdate : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmUpdate(QWidget *parent = nullptr);
    ~TFrmUpdate() override;

    QString formName() const override { return QStringLiteral("FrmUpdate"); }

    void ShowStep();
    void RunUpdate();
    void ReadUrlSettings();
    bool AskProxy(TUrlInfo &info);
    void FillLog(StringGrid *grid, int lastIndex);
    void SetStatus(int kind, const QString &extra);
    QString GetProgramFolder() const;
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void btnChangeFolderClick();
    void btnDetailed1Click();
    void btnDetailed2Click();
    void Tm8InstallTimer();

    // Checks the wizard makes, replaceable by tests.
    std::function<bool(const QString &folder)> IsFixedDrive;
    std::function<bool()> IsOffline;
    // The folder browser; an empty result means nothing was chosen.
    std::function<QString()> BrowseFolder;
    // Closes and reopens the product database around its replacement.
    std::function<void()> ReleaseDatabase;
    std::function<void()> ReopenDatabase;
    // The running program's file name, which a listed file of that name replaces.
    QString ExecutableName;
    // A transfer with no progress for this long fails; from System.ini.
    int StallMs = 30000;

    int Step = 1;
    QString BaseUrl;
    QString InstallFolder;
    bool Cancelled = false;
    TUrlInfo UrlInfo;
    QString FilePath;
    std::array<QString, 3> NextCaptions;
    std::array<QString, 3> NextHints;
    QList<TFileInfo> Files;
    QString AnimationSuffix;
    QString StatusText;
    bool CopyLogShown = false;

    QStackedWidget *nbMain = nullptr;
    QLabel *lbl2Title = nullptr;
    QPlainTextEdit *mem2Welcome = nullptr;
    QLabel *lbl4Title = nullptr;
    QLabel *lbl4Install = nullptr;
    QLabel *lbl4InstallFolder = nullptr;
    QPushButton *btnChangeFolder = nullptr;
    QLabel *lbl5Title = nullptr;
    QPlainTextEdit *mem5Install = nullptr;
    QLabel *lbl7Title = nullptr;
    QLabel *mem8Install = nullptr;
    QProgressBar *pbarMain = nullptr;
    QProgressBar *pbarSecondary = nullptr;
    QPushButton *btnDetailed1 = nullptr;
    QPushButton *btnDetailed2 = nullptr;
    StringGrid *sgCopyLog = nullptr;
    QLabel *lbl8Title = nullptr;
    QPlainTextEdit *mem7Ok = nullptr;
    QLabel *lblLog = nullptr;
    StringGrid *sgLog = nullptr;
    QLabel *lbl9Title = nullptr;
    QPlainTextEdit *mem7Cancel = nullptr;
    QPushButton *btnBack = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnCancel = nullptr;
    QLabel *LabHint = nullptr;
    QTimer *Tm8Install = nullptr;
    QAction *HelpAct = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    class Host;
    void buildPages();
    void buildButtons();
    QWidget *page(int index);
    bool checkSelectPath();
    void showInfo(const QString &key, const QString &detail = {});
    void stopRunFromClose();

    std::unique_ptr<update::UpdateRun> m_run;
    std::unique_ptr<TFrmSetProxy> m_proxyForm;
    bool m_running = false;
    bool m_closeAfterRun = false;
};

extern QPointer<TFrmUpdate> FrmUpdate;

// A new program file was downloaded and waits beside the program for the exit step; false at
// start, set only by the wizard.
extern bool UpdatePending;
