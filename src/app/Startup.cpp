#include "Startup.h"

#include "CommonGui.h"
#include "FileUtils.h"
#include "FontWarmUp.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "IniFile.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "forms/TFrmDebugInfo.h"
#include "forms/TFrmSplash.h"
#include "history/FormHistoryWriter.h"
#include "language/FormTextApplier.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolFormRegistry.h"
#include "mainwindow/ToolStandInForm.h"

#include "ActuatorToolRegistration.h"
#include "TFrmActuatorReport.h"
#include "TFrmAgreement.h"
#include "TFrmAllSetting.h"
#include "forms/TFrmGurippaChange.h"
#include "TFrmGurippaSelect.h"
#include "ReportFonts.h"
#include "RotaryHistory.h"
#include "TFrmRotary.h"
#include "TFrmRotaryChange.h"
#include "TFrmRotaryReport.h"
#include "ExecutableSwap.h"
#include "TFrmUpdate.h"
#include "TFrmpringdetael.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>

#include <exception>

namespace app {

namespace {

void removeFile(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qWarning("cannot delete %s", qPrintable(path));
}

// Copies of saves killed before their rename (System.ini, the history copy, the update's
// files) are whole files nobody will rename any more.
void removeStaleSaveCopies()
{
    core::removeStaleSaveCopiesBelow(ProgramPath);
    core::removeStaleSaveCopies(QFileInfo(core::history::historyIniPath()).absolutePath());
}

// Runs work once, right after the window's first paint; owned by the window.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> work)
        : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

// A family the font database lists by that name is there; only another name (an alias such
// as "Sans Serif") asks the font configuration what it stands for, which costs about a
// million instructions at start.
bool machineHasFamily(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive)
           || QFontDatabase::hasFamily(family);
}

bool showTermsForm()
{
    TFrmAgreement form;
    FrmAgreement = &form;
    form.exec();
    FrmAgreement = nullptr;
    return form.IsAgree;
}

QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void showUpdateWizard()
{
    TFrmUpdate wizard;
    FrmUpdate = &wizard;
    wizard.ReleaseDatabase = [] {
        if (DM)
            DM->Disconnect();
    };
    wizard.ReopenDatabase = [] {
        if (DM)
            DM->Connect();
    };
    wizard.exec();
    FrmUpdate = nullptr;
}

void finishUpdate(bool restart)
{
    update::finishUpdateAtExit(ProgramPath, executableName());
    if (restart && !QProcess::startDetached(ProgramPath + executableName(), {}, ProgramPath))
        qWarning("cannot start the updated program");
}

void wireTextSource()
{
    ui::TextSource source;
    source.message = [](const QString &key) {
        return BaseClass ? BaseClass->message(key) : key;
    };
    source.item = [](const QString &form, const QString &item) {
        return BaseClass && BaseClass->Lan ? BaseClass->Lan->GetItemValue(form, item) : QString();
    };
    source.buttonCaptions = [] { return MsgButtonCaptions; };
    source.language = [] {
        return BaseClass ? BaseClass->Language : QStringLiteral("English");
    };
    source.applyForm = [](QWidget *form, const ui::HintHandler &hint) {
        if (!BaseClass || !BaseClass->Lan)
            return;
        HintHandler handler;
        if (hint)
            handler = [hint](QObject *sender) { hint(sender, {}, 0, 0); };
        ApplyForm(*BaseClass->Lan, form, handler);
    };
    source.mainHint = [](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        if (FrmMainShell)
            FrmMainShell->HintMouseMove(sender, shift, x, y);
    };
    ui::setTextSource(std::move(source));
}

} // namespace

QString programFolderFrom(const QStringList &arguments, const QString &executableFolder)
{
    const int at = arguments.indexOf(QStringLiteral("--program-folder"));
    if (at >= 0 && at + 1 < arguments.size())
        return arguments.at(at + 1);
    return executableFolder;
}

void registerToolForms()
{
    actuator::forms::registerActuatorTool();
    rotary::forms::registerRotaryTool();
    ui::registerToolForm<TFrmGurippaSelect>(
        ui::ToolKind::Gripper, FrmGurippaSelect, [](TFrmGurippaSelect &form) {
            return ui::formHistoryLayout(form, form.toolHistoryKeys());
        });
}

void installMainShellServices()
{
    ui::setMainShellDialogs({settings::showSettingsDialog, showUpdateWizard,
                             [] { return UpdatePending; }, finishUpdate});
}

Startup::Startup() : Startup(Options{}) {}

Startup::Startup(Options options)
    : m_options(std::move(options))
{
    if (!m_options.askTerms)
        m_options.askTerms = showTermsForm;
}

Startup::~Startup()
{
    // Nothing freed below makes a form again.
    removeFormMakers();
    m_main.reset();
    m_rotaryReport.reset();
    m_gripperReport.reset();
    TFrmActuatorReport::ReleaseInstance();
    m_gurippaChange.reset();
    m_debugInfo.reset();
    m_rotaryChange.reset();
    m_splash.reset();
    ui::setTextSource({});
}

std::optional<int> Startup::start()
{
    // What start-up read ahead serves start-up only: a file read again later (after the
    // terms chose another language, say, and the settings edited this one) is read anew.
    struct DropReadAhead
    {
        ~DropReadAhead()
        {
            TXMLLan::DropReadAhead();
            DropImageReadAhead();
        }
    } dropReadAhead;
    try {
        // Said in English, built in: no language is known before the settings are read.
        if (core::systemIniUnreadable()) {
            ShowPlainMessage(QStringLiteral("The settings file System.ini is damaged and cannot "
                                            "be read. The program will end; please reinstall "
                                            "it."));
            return ExitCode::StartupFailed;
        }
        // The language file and the main window's picture take long to read: they are read
        // on other threads while the splash and the main window are made.
        if (const QString file = TBaseClass::languageFileOf(DefaultLanguage); !file.isEmpty())
            TXMLLan::ReadAhead(file);
        TFrmMainShell::readPictureAhead(DefaultLanguage);
        // The reports name the shipped fonts and register them when one is made. The terms
        // may be shown in a shipped face before the language is known.
        if (DisplayAgree) {
            awaitFontConfiguration();
            report::registerReportFonts(ProgramPath);
        }
        // A copy left by a run that ended while opening a history file must not be restored
        // into the next new selection.
        core::history::deleteLeftoverHistoryIni();
        if (DisplayAgree && !m_options.askTerms())
            return ExitCode::Ok;

        const QString version = core::IniFile(core::systemIniPath())
                                    .readString(QStringLiteral("System"),
                                                QStringLiteral("Version"), QStringLiteral("0"));
        m_splash = std::make_unique<TFrmSplash>(version);
        FrmSplash = m_splash.get();
        awaitFontConfiguration();
        m_splash->show();
        QCoreApplication::processEvents();

        registerToolForms();
        installMainShellServices();
        if (const std::optional<int> failed = createMainWindow()) {
            closeSplash();
            return failed;
        }
        installFormMakers();
        closeSplash();
        return std::nullopt;
    } catch (const std::exception &e) {
        ShowPlainMessage(QStringLiteral("KOVA could not start: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        ShowPlainMessage(QStringLiteral("KOVA could not start because of an unexpected error."));
    }
    closeSplash();
    return ExitCode::StartupFailed;
}

int Startup::run()
{
    if (const std::optional<int> code = start())
        return *code;
    showMainWindow();
    return QApplication::exec();
}

void Startup::showMainWindow()
{
    // Neither the report fonts nor tidying the folders is anything the engineer waits for:
    // they run once the window has painted, on this thread, so no save can be half done
    // while the tidying looks.
    new AfterFirstPaint(m_main.get(), [] {
        report::registerReportFonts(ProgramPath);
        removeStaleSaveCopies();
    });
    m_main->show();
}

std::optional<int> Startup::createMainWindow()
{
    m_main = std::make_unique<TFrmMainShell>();
    FrmMainShell = m_main.get();

    SaveFileTime(core::systemIniPath());
    core::rememberDesktopPath();
    removeFile(ProgramPath + QStringLiteral("KOVA.exe.bak"));
    update::cleanUpAfterUpdate(ProgramPath, executableName());
    m_services.makeDataModule().Connect();
    m_main->CreateTitleButtons();
    TFrmSplash::StepProgress(15);
    m_main->SetInitialLayout();
    TFrmSplash::StepProgress(15);

    m_services.makeBaseClass();
    // Reports a database that is not open, once; without it nothing can be selected.
    if (!BaseClass->Create())
        return ExitCode::DatabaseMissing;
    if (const std::optional<int> failed = reportLanguageTexts())
        return failed;
    // Forms in a face the program ships (or the machine lacks) need it before they show;
    // else the fonts wait until the main window is up.
    const QString formFont = BaseClass->Lan->fontName();
    if (formFont == BaseClass->Lan->reportFontName() || !machineHasFamily(formFont))
        report::registerReportFonts(ProgramPath);
    if (!m_services.makeUnits(BaseClass->DefaultSchemeID, BaseClass->UnitFreedom)) {
        ShowPlainMessage(QStringLiteral("The units of measure cannot be read from the product "
                                        "database. The program will end."));
        return ExitCode::StartupFailed;
    }
    BaseClass->LoadCommonTexts();
    wireCoreServices();
    TFrmSplash::StepProgress(35);

    m_main->SetTitleHints();
    m_main->applyLanguage();
    TFrmSplash::StepProgress(20);
    return std::nullopt;
}

std::optional<int> Startup::reportLanguageTexts()
{
    // Said in English, built in: the language file that should say it is what failed.
    const QString file = QFileInfo(BaseClass->failedLanguageFile()).fileName();
    switch (BaseClass->languageTexts()) {
    case TBaseClass::LanguageTexts::Opened:
        return std::nullopt;
    case TBaseClass::LanguageTexts::EnglishInstead:
        ShowPlainMessage(QStringLiteral("The language file %1 is damaged and cannot be read. "
                                        "The English texts are shown instead.")
                             .arg(file));
        return std::nullopt;
    case TBaseClass::LanguageTexts::Missing:
        break;
    }
    ShowPlainMessage(QStringLiteral("The language file %1 cannot be read, and no English texts "
                                    "can stand in for it. The program will end; please "
                                    "reinstall it.")
                         .arg(file));
    return ExitCode::StartupFailed;
}

void Startup::wireCoreServices()
{
    wireTextSource();
    m_services.evaluateCurvesOnDataModule();
    ui::installHelpViewer(*BaseClass);
}

void Startup::installFormMakers()
{
    // The shared forms start-up does not show are made on first use, and freed by ~Startup.
    FrmRotaryChange.setMaker([this] {
        m_rotaryChange = std::make_unique<TFrmRotaryChange>();
        return m_rotaryChange.get();
    });
    FrmDebugInfo.setMaker([this] {
        m_debugInfo = std::make_unique<TFrmDebugInfo>();
        return m_debugInfo.get();
    });
    // A trace window that is shown after searches (TESTDATAVISIBLE=0) holds every line from
    // the first search on, so it is there from the start. With the shipped System.ini it is
    // never shown: then nobody listens and no trace line is built.
    if (BaseClass->TestDataVisible == 0)
        FrmDebugInfo->listenToTrace(true);
    else
        TFrmDebugInfo::detachTraceSinks();
    BaseClass->setDebugInfoViewer([](const QStringList &lines) {
        if (!FrmDebugInfo)
            return;
        FrmDebugInfo->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        FrmDebugInfo->placeInside(FrmMainShell);
        FrmDebugInfo->exec();
    });
    FrmGurippaChange.setMaker([this] {
        m_gurippaChange = std::make_unique<TFrmGurippaChange>();
        return m_gurippaChange.get();
    });
    // The actuator tool replaces this report at each result; the report keeps the instance.
    FrmActuatorReport.setMaker([] { return TFrmActuatorReport::ReplaceInstance(); });
    Frmpringdetael.setMaker([this] {
        m_gripperReport = std::make_unique<TFrmpringdetael>();
        return m_gripperReport.get();
    });
    FrmRotaryReport.setMaker([this] {
        m_rotaryReport = std::make_unique<TFrmRotaryReport>();
        return m_rotaryReport.get();
    });
    // The last step of the gauge, which the gripper report made when it was created here.
    TFrmSplash::StepProgress(15);
}

void Startup::removeFormMakers()
{
    FrmRotaryChange.setMaker({});
    FrmDebugInfo.setMaker({});
    FrmGurippaChange.setMaker({});
    FrmActuatorReport.setMaker({});
    Frmpringdetael.setMaker({});
    FrmRotaryReport.setMaker({});
}

void Startup::closeSplash()
{
    if (!m_splash)
        return;
    m_finalGauge = m_splash->gueLogin->value();
    m_splash->hide();
    FrmSplash = nullptr;
    m_splash.reset();
}

} // namespace app
