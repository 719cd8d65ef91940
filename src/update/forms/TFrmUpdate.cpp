/*
 * Leads the user through an online update, runs it and shows how it ended. Step holds the
 * position: the button handlers change it and call ShowStep, which picks the page, sets the
 * buttons and, at step 5, starts RunUpdate. The run works synchronously on the GUI thread and
 * calls back through Host for questions, status and progress. Because events are processed during
 * the download, Cancel and close can arrive while the run is still on the stack; they set
 * Cancelled and abort it, and RunUpdate finishes the job once run() has returned.
 */
#include "TFrmUpdate.h"

#include "CommonGui.h"
#include "Globals.h"
#include "LocalFiles.h"
#include "MessageService.h"
#include "SystemChecks.h"
#include "ResultSet.h"
#include "TDM.h"
#include "TFrmSetProxy.h"
#include "UpdateRun.h"
#include "UrlSettings.h"
#include "forms/FormTexts.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

QPointer<TFrmUpdate> FrmUpdate;
bool UpdatePending = false;

namespace {

// Notebook page shown at each step (index = step; 0 and 2 are never shown).
constexpr std::array<int, 8> kStepPage{2, 2, 2, 4, 5, 7, 8, 9};

QString item(const QString &name)
{
    return ui::itemText(QStringLiteral("FrmUpdate"), name);
}

} // namespace

// Carries the run's questions and reports to the wizard.
class TFrmUpdate::Host : public update::UpdateHost
{
public:
    explicit Host(TFrmUpdate &form) : m_form(form) {}

    // An unset check counts as online; calling an empty std::function would throw.
    bool isOffline() override { return m_form.IsOffline && m_form.IsOffline(); }
    // Gives an empty string when there is no data module, the query fails or the table has no row;
    // otherwise the VersionID of the first row.
    QString localDbVersion() override
    {
        ResultSet rows;
        if (!DM || !DM->GetData(QStringLiteral("Select * From DBVersion"), rows)
            || rows.RecordCount() == 0)
            return {};
        rows.First();
        return rows.AsString(QStringLiteral("VersionID"));
    }
    void setStatus(int kind, const QString &extra) override { m_form.SetStatus(kind, extra); }
    bool askProxy(TUrlInfo &info) override { return m_form.AskProxy(info); }
    bool askDownloadAll() override
    {
        return ShowMessageBox(ui::messageText(QStringLiteral("MSG0066")),
                              ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Confirmation,
                              MsgButtons::Yes | MsgButtons::No, ui::msgButtonCaptions(), 1, true)
               == ModalResult::Yes;
    }
    void showMessage(const QString &key, const QString &detail) override
    {
        m_form.showInfo(key, detail);
    }
    void filesPlanned(int count) override
    {
        // The maximum is kept at 1 or more because a QProgressBar with the range 0 to 0 turns into
        // a busy indicator.
        m_form.pbarMain->setRange(0, qMax(count, 1));
        m_form.pbarMain->setValue(0);
    }
    void bytesPlanned(qint64 length) override
    {
        // QProgressBar counts in int, which ends at 2147483647, so lengths above 1000000000 are
        // counted in units of 1024 bytes: 3000000000 bytes give a maximum of 2929687.
        // bytesReceived must divide by the same m_scale.
        m_scale = length > 1000000000 ? 1024 : 1;
        m_form.pbarSecondary->setRange(0, int(qMax<qint64>(length / m_scale, 1)));
        m_form.pbarSecondary->setValue(0);
    }
    void bytesReceived(qint64 position) override
    {
        m_form.pbarSecondary->setValue(int(position / m_scale));
        // Keeps the window painting and lets clicks through during the download. Button and close
        // handlers can therefore run inside run(), and must not destroy m_run or the form.
        QCoreApplication::processEvents();
    }
    void fileStaged(int index) override
    {
        // m_run is still valid here, since RunUpdate resets it only after run() has returned.
        // FillLog reads the form's Files, so the copy has to be refreshed first.
        m_form.Files = m_form.m_run->files();
        m_form.FillLog(m_form.sgCopyLog, index);
        m_form.pbarMain->setValue(m_form.pbarMain->value() + 1);
    }
    void releaseDatabase() override
    {
        if (m_form.ReleaseDatabase)
            m_form.ReleaseDatabase();
    }
    void reopenDatabase() override
    {
        if (m_form.ReopenDatabase)
            m_form.ReopenDatabase();
    }
    bool cancelled() override { return m_form.Cancelled; }

private:
    TFrmUpdate &m_form;
    qint64 m_scale = 1;
};

TFrmUpdate::TFrmUpdate(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(600, 430);
    IsFixedDrive = update::isFixedLocalFolder;
    IsOffline = update::isKnownOffline;
    BrowseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QString(), InstallFolder);
    };
    ExecutableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The pages come first: buildButtons puts nbMain, created in buildPages, into the window's
    // layout.
    buildPages();
    buildButtons();
    Tm8Install = new QTimer(this);
    Tm8Install->setObjectName(QStringLiteral("Tm8Install"));
    Tm8Install->setInterval(1000);
    connect(Tm8Install, &QTimer::timeout, this, [this] { Tm8InstallTimer(); });
    HelpAct = new QAction(this);
    HelpAct->setObjectName(QStringLiteral("HelpAct"));
    HelpAct->setShortcut(Qt::Key_F1);
    addAction(HelpAct);
    connect(HelpAct, &QAction::triggered, this,
            [] { ui::showHelpOrTell(QStringLiteral("3-3.htm")); });

    // lbl4InstallFolder, mem8Install and lblLog are left out; ShowStep, SetStatus and FillLog
    // write their texts at run time.
    for (QWidget *w : std::initializer_list<QWidget *>{
             lbl2Title, mem2Welcome, lbl4Title, lbl4Install, btnChangeFolder, lbl5Title,
             mem5Install, lbl7Title, btnDetailed1, btnDetailed2, lbl8Title, mem7Ok, lbl9Title,
             mem7Cancel, btnBack, btnNext, btnCancel})
        components().add(w);
    ui::applyFormTexts(this, {});
    setWindowTitle(item(QStringLiteral("Caption")));
    // ShowStep takes the Next caption and hint from these arrays, so they are filled before its
    // first call. Index 0 serves the ordinary steps, 1 the last step before copying, and 2 the
    // closing pages.
    for (int i = 0; i < 3; ++i) {
        NextCaptions[size_t(i)] = item(QStringLiteral("btnNext.Caption%1").arg(i));
        NextHints[size_t(i)] = item(QStringLiteral("btnNext.Hint%1").arg(i));
    }
    Cancelled = false;
    Step = 1;
    ShowStep();
    // ReadUrlSettings builds the path of System.ini from InstallFolder, so the folder has to be
    // set first.
    InstallFolder = GetProgramFolder();
    ReadUrlSettings();
}

TFrmUpdate::~TFrmUpdate()
{
    Cancelled = true;
    if (m_run)
        m_run->abort();
}

// Turns "/opt/app/" into "/opt/app", so that callers can append "/" and a name.
QString TFrmUpdate::GetProgramFolder() const
{
    QString folder = ProgramPath;
    // The root folder stays "/": an empty folder would disable Next.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void TFrmUpdate::ReadUrlSettings()
{
    const update::UrlSettings s =
        update::ReadUrlSettings(InstallFolder + QStringLiteral("/System.ini"));
    UrlInfo = s.urlInfo;
    FilePath = s.filePath;
    // The setting is in seconds and the run takes milliseconds: 30 becomes 30000.
    StallMs = s.stallSeconds * 1000;
}

void TFrmUpdate::ShowStep()
{
    // The bound keeps the array index within 1 to 7 whatever Step holds.
    nbMain->setCurrentIndex(kStepPage[size_t(qBound(1, Step, 7))]);
    btnBack->setEnabled(Step >= 2);
    btnNext->setEnabled(true);
    btnCancel->setEnabled(true);
    int caption = 0;
    switch (Step) {
    case 3:
        InstallFolder = GetProgramFolder();
        lbl4InstallFolder->setText(InstallFolder);
        btnNext->setEnabled(!InstallFolder.isEmpty());
        break;
    case 4:
        caption = 1;
        break;
    case 5:
        btnBack->setEnabled(false);
        btnNext->setEnabled(false);
        break;
    case 6:
    // The end pages leave Next as the one enabled button, and btnNextClick closes the window from
    // there.
    case 7:
        btnBack->setEnabled(false);
        btnCancel->setEnabled(false);
        caption = 2;
        break;
    default:
        break;
    }
    btnNext->setText(NextCaptions[size_t(caption)]);
    btnNext->setToolTip(NextHints[size_t(caption)]);
    // repaint() draws at once, while update() would wait for the event loop, which RunUpdate may
    // hold up for a while.
    for (QPushButton *b : {btnBack, btnNext, btnCancel})
        b->repaint();
    // Has to stay last. RunUpdate blocks until the run is over and usually calls ShowStep again
    // for step 6 or 7, so code placed after it would work with an outdated step.
    if (Step == 5)
        RunUpdate();
}

void TFrmUpdate::showInfo(const QString &key, const QString &detail)
{
    QString text = ui::messageText(key);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    // Every message of this kind says why the update cannot go on: a warning, not a notice.
    ShowMessageBox(text, ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                   MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

bool TFrmUpdate::checkSelectPath()
{
    BaseUrl = UrlInfo.Url;
    if (!BaseUrl.endsWith(QLatin1Char('/')))
        BaseUrl += QLatin1Char('/');
    if (InstallFolder.size() > 1 && InstallFolder.endsWith(QLatin1Char('/')))
        InstallFolder.chop(1);
    // An unset drive check refuses the folder, whereas an unset offline check below lets the
    // wizard go on.
    if (!IsFixedDrive || !IsFixedDrive(InstallFolder)) {
        showInfo(QStringLiteral("MSG0064"));
        return false;
    }
    if (UrlInfo.Url.trimmed().isEmpty()) {
        showInfo(QStringLiteral("MSG0063"));
        return false;
    }
    if (IsOffline && IsOffline()) {
        showInfo(QStringLiteral("MSG0065"));
        return false;
    }
    return true;
}

// Moves 1, 3, 4, 5, leaving out 2. Nothing happens at step 5, where the run decides what comes
// next, and from step 6 the button closes the window.
void TFrmUpdate::btnNextClick()
{
    if (Step > 5) {
        close();
        return;
    }
    if (Step == 3 && !checkSelectPath())
        return;
    if (Step < 5) {
        Step = Step == 1 ? 3 : Step + 1;
        ShowStep();
    }
}

void TFrmUpdate::btnBackClick()
{
    if (Step == 3)
        Step = 1;
    else if (Step == 4)
        Step = 3;
    else
        return;
    ShowStep();
}

void TFrmUpdate::btnCancelClick()
{
    if (Step >= 6)
        return;
    const int answer = ShowMessageBox(ui::messageText(QStringLiteral("MSG0061")),
                                      ui::messageText(QStringLiteral("MSG001")),
                                      MsgDlgType::Confirmation, MsgButtons::Yes | MsgButtons::No,
                                      ui::msgButtonCaptions(), 1, true);
    if (answer != ModalResult::Yes)
        return;
    // Set before the abort: RunUpdate accepts an outcome only while Cancelled is false, so even a
    // run that just completed ends on the cancel page.
    Cancelled = true;
    // The running request ends now rather than at its time-out.
    if (m_run)
        m_run->abort();
    // The cancel page appears while the run may still be unwinding. If the user closes the window
    // from there, closeEvent holds the close back until the run has ended.
    Step = 7;
    ShowStep();
}

void TFrmUpdate::btnChangeFolderClick()
{
    QString folder = BrowseFolder ? BrowseFolder() : QString();
    if (folder.isEmpty())
        return;
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    InstallFolder = folder;
    lbl4InstallFolder->setText(folder);
    btnNext->setEnabled(true);
}

void TFrmUpdate::btnDetailed1Click()
{
    sgCopyLog->show();
    CopyLogShown = true;
    btnDetailed1->hide();
    btnDetailed2->show();
}

void TFrmUpdate::btnDetailed2Click()
{
    sgCopyLog->hide();
    CopyLogShown = false;
    btnDetailed2->hide();
    btnDetailed1->show();
}

void TFrmUpdate::SetStatus(int kind, const QString &extra)
{
    static const std::array<const char *, 4> keys{"UpdateDrtv01", "UpdateDrtv02", "UpdateDrtv03",
                                                  "UpdateDrtv04"};
    // A kind outside 0 to 3 is pulled to the nearest end, so 7 shows the text of 3.
    StatusText = ui::messageText(QString::fromLatin1(keys[size_t(qBound(0, kind, 3))])) + extra;
    // Shown at once, not at the next tick: a fast step would otherwise show the one before.
    mem8Install->setText(StatusText + AnimationSuffix);
    // Starting a running timer would restart its interval, and status changes less than a second
    // apart would keep the animation from moving.
    if (!Tm8Install->isActive())
        Tm8Install->start();
}

// Each tick adds two characters, giving lengths 2, 4 and 6; the fourth tick reaches 8 and clears
// the suffix, so the cycle repeats every four seconds.
void TFrmUpdate::Tm8InstallTimer()
{
    AnimationSuffix += QStringLiteral(" >");
    if (AnimationSuffix.size() >= 8)
        AnimationSuffix.clear();
    mem8Install->setText(StatusText + AnimationSuffix);
}

// Rebuilds the whole grid from Files up to lastIndex, whichever of the two logs is passed. The
// number in lblLog is one less than the number of rows: 4 rows show 3.
void TFrmUpdate::FillLog(StringGrid *grid, int lastIndex)
{
    const QList<QStringList> rows = update::FillLogRows(Files, lastIndex);
    grid->setRowCount(0);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid->setCell(c, r, rows.at(r).at(c));
    }
    grid->setCurrentCell(-1, -1);
    lblLog->setText(ui::messageText(QStringLiteral("MSG0072")) + QStringLiteral("    ")
                    + QString::number(rows.size() - 1));
}

bool TFrmUpdate::AskProxy(TUrlInfo &info)
{
    if (!m_proxyForm) {
        // The form has two owners, this window as Qt parent and the unique_ptr. That works because
        // members are destroyed before the QWidget base deletes its children, and a deleted child
        // removes itself from its parent.
        m_proxyForm = std::make_unique<TFrmSetProxy>(this);
        FrmSetProxy = m_proxyForm.get();
    }
    m_proxyForm->IniName = QStringLiteral("System.ini");
    m_proxyForm->UrlInfo = info;
    m_proxyForm->exec();
    // On refusal info is left untouched. On acceptance just the proxy fields are copied, so the
    // rest of the run's record, such as Url, stays as it was.
    if (!m_proxyForm->Accepted)
        return false;
    const TUrlInfo &chosen = m_proxyForm->UrlInfo;
    info.UseProxy = chosen.UseProxy;
    info.ProxyAddress = chosen.ProxyAddress;
    info.ProxyPort = chosen.ProxyPort;
    info.UserLogin = chosen.UserLogin;
    info.UserName = chosen.UserName;
    info.UserPassword = chosen.UserPassword;
    return true;
}

void TFrmUpdate::RunUpdate()
{
    update::UpdateSettings settings;
    settings.installFolder = InstallFolder;
    settings.programFolder = ProgramPath;
    settings.executableName = ExecutableName;
    settings.url = {UrlInfo, FilePath};
    settings.stallMs = StallMs;
    Host host(*this);
    m_run = std::make_unique<update::UpdateRun>(host, settings);
    // closeEvent and reject test this flag, so it has to cover the whole of run().
    m_running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const update::RunOutcome outcome = m_run->run();
    QApplication::restoreOverrideCursor();
    m_running = false;
    // Results are copied out before m_run is reset. UrlInfo is taken back too, since the run may
    // have changed it through AskProxy.
    Files = m_run->files();
    UrlInfo = m_run->urlInfo();
    // The main window puts the new program file in place at exit only when told so.
    if (m_run->executablePending())
        UpdatePending = true;
    // Released here, while host, a local that the run was built on, still exists.
    m_run.reset();
    // Stays at step 5 with Cancel enabled. No delayed close can be lost by this return, because
    // stopRunFromClose sets Cancelled together with m_closeAfterRun.
    if (outcome == update::RunOutcome::Offline && !Cancelled) {
        btnCancel->setEnabled(true);
        return;
    }
    if (outcome == update::RunOutcome::UpToDate && !Cancelled) {
        // Nothing was needed: the finish page says so, with an empty list of installed files.
        lbl8Title->setText(ui::messageText(QStringLiteral("UpdateUpToDateTitle")));
        mem7Ok->setPlainText(ui::messageText(QStringLiteral("UpdateUpToDateText")));
        Step = 6;
        FillLog(sgLog, int(Files.size()) - 1);
    } else if (outcome == update::RunOutcome::Done && !Cancelled) {
        Step = 6;
        FillLog(sgLog, int(Files.size()) - 1);
    } else {
        // Reached on cancelling, and on any outcome not handled above.
        Step = 7;
    }
    ShowStep();
    // Queued rather than called directly, so the window closes after RunUpdate and the ShowStep
    // that called it have returned. By then m_running is false and closeEvent lets it through.
    if (m_closeAfterRun)
        QTimer::singleShot(0, this, &QWidget::close);
}

// Only requests the stop; the window stays until RunUpdate sees m_closeAfterRun.
void TFrmUpdate::stopRunFromClose()
{
    Cancelled = true;
    m_closeAfterRun = true;
    if (m_run)
        m_run->abort();
}

void TFrmUpdate::closeEvent(QCloseEvent *event)
{
    // Closing under the running download would pull the window from under it: stop the
    // run, and close once it has unwound.
    if (m_running) {
        stopRunFromClose();
        event->ignore();
        return;
    }
    if (m_proxyForm)
        m_proxyForm.reset();
    TFrmShell::closeEvent(event);
}

// Esc in a Qt dialog calls reject() without passing through closeEvent first, so the running case
// needs the same treatment here.
void TFrmUpdate::reject()
{
    if (m_running) {
        stopRunFromClose();
        return;
    }
    TFrmShell::reject();
}
