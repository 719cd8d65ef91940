#pragma once

#include <memory>

#include "ComponentList.h"
#include "MainShellFrame.h"
#include "skin/TSkinButton.h"

#include <QPointer>
#include <QWidget>

#include <array>

class PictureBox;
class QAction;
class QFrame;
class QLabel;
class QScrollArea;
class QStackedWidget;

// The main window: a borderless window with a skinned title bar and frame, the start page
// with the six tool buttons, New selection and Open history, and the buttons Settings,
// Update, Help and Exit. It opens the chosen tool form as a child of its work page, follows up
// the settings dialog and asks before the program ends.
//
// The constructor only builds the controls. Start-up runs the creation work (the core objects
// and the steps below) in its order, because that work also creates the program's core
// objects and advances the splash.
class TFrmMainShell : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    explicit TFrmMainShell(QWidget *parent = nullptr);
    ~TFrmMainShell() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmMainShell"); }

    // Creation steps, in the order start-up runs them.
    void CreateTitleButtons();
    void SetInitialLayout();
    void SetTitleHints();
    // Texts of the current language on this form (hint handler HintMouseMove), the hint of
    // skbNew and the main picture "Main_" + language.
    void applyLanguage();
    // Starts decoding the main picture of language ahead (see ReadImageAhead).
    static void readPictureAhead(const QString &language);

    // Operations.
    void HintMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift = {}, int X = 0, int Y = 0);
    void CloseToolForms();
    void SelectToolButton(TSkinButton *Button);
    void SetNewButtonHint();
    void SetToolTitle();
    void SetBusyCursor(bool Busy);
    void FitToolForm(QWidget *Form, QWidget *Panel);
    void FreeTitleButtons();
    void RunUpdateBatch();

    // Handlers.
    void toolButtonClick(int toolType); // skbActuatorSelectClick ... skbGurippaCalculatClick
    void skbNewClick();
    void skbHistoryClick();
    void skbOtherSetClick();
    void skbUpdateClick();
    void sbkHelpClick();
    void HelpActExecute();
    void showHelp(const QString &topic);
    void sbExitClick();
    void TitleButtonClick(QObject *Sender);
    void nbMainShellPageChanged(int page);

    // The tool button of a tool type; null outside 0..5.
    TSkinButton *toolButton(int toolType) const;
    // The state the frame decisions go by.
    ui::FrameWindowState frameState() const;

    TSkinButton *CloseButton = nullptr;
    TSkinButton *MinButton = nullptr;
    TSkinButton *HelpButton = nullptr;
    TSkinButton *MaxButton = nullptr;
    QString MaxHint;
    QString NormalHint;
    QPointer<QWidget> CurrentTool;
    bool CloseConfirmed = false;

    QFrame *panTop = nullptr;
    QLabel *imaTopL = nullptr;
    QLabel *imaTopC = nullptr;
    QLabel *imaTopR = nullptr;
    QLabel *labMainTitle = nullptr;
    QLabel *LblExtMainTitle = nullptr;
    QFrame *panDown = nullptr;
    QLabel *imaDownL = nullptr;
    QLabel *imaDownC = nullptr;
    QLabel *imaDownR = nullptr;
    QLabel *labHint = nullptr;
    // The control whose hint labHint shows, so a change of language shows it anew.
    QPointer<QWidget> m_hinted;
    QLabel *LblVersion = nullptr;
    QLabel *imaLeft = nullptr;
    QLabel *imaRight = nullptr;
    QFrame *panClient = nullptr;
    QScrollArea *scbMain = nullptr;
    QStackedWidget *nbMainShell = nullptr;
    QFrame *panWorkPage = nullptr;
    PictureBox *imaMainShell = nullptr;
    TSkinButton *skbNew = nullptr;
    TSkinButton *skbHistory = nullptr;
    QLabel *ActuatorSelectNewHint = nullptr;
    QLabel *RotarySelectNewHint = nullptr;
    QLabel *GurippaSelectNewHint = nullptr;
    QLabel *ActuatorCalculatNewHint = nullptr;
    QLabel *RotaryCalculatNewHint = nullptr;
    QLabel *GurippaCalculatNewHint = nullptr;
    QLabel *LblSelect = nullptr;
    QLabel *LblCalculat = nullptr;
    TSkinButton *skbActuatorSelect = nullptr;
    TSkinButton *skbRotarySelect = nullptr;
    TSkinButton *skbGurippaSelect = nullptr;
    TSkinButton *skbActuatorCalculat = nullptr;
    TSkinButton *skbRotaryCalculat = nullptr;
    TSkinButton *skbGurippaCalculat = nullptr;
    TSkinButton *skbOtherSet = nullptr;
    TSkinButton *skbUpdate = nullptr;
    TSkinButton *sbkHelp = nullptr;
    TSkinButton *sbExit = nullptr;
    QAction *HelpAct = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FormActivate();
    void FormResize();
    bool FormCloseQuery();

    void buildFrame();
    QFrame *buildTitleBar();
    QFrame *buildStatusBar();
    QFrame *buildClient();
    QWidget *buildStartPage();
    void buildStartPageButtons(QWidget *page);
    void buildHiddenHintLabels(QWidget *page);
    void connectHandlers();
    void applyRoundedRegion();
    void fitToolForms();
    void placeTitleButtons();
    TSkinButton *makeTitleButton(TSkinButtonStyle style);
    void updateMaxHint(TSkinButtonStyle shownStyle);
    void openTool();
    // The tool on a new form restored from the text of a history file; false, with no form
    // left, when the file is not whole for the form.
    bool openToolOnHistory(const std::shared_ptr<const core::history::HistoryReader> &text);
    void freeClosedForms();
    void returnFreedMemory();
    bool frameImageEvent(QLabel *image, QEvent *event);
    void applyFrameCommand(int command);
    void toggleMaximized();
    // Asks the Yes/No question of a message key, titled MSG001; the modal result.
    static int askYesNo(const QString &key, int dlgType);

    ComponentList m_components;
    std::array<TSkinButton *, 6> m_toolButtons{};
    std::array<QLabel *, 6> m_newHintLabels{};
    // The engineer chose to restart once the downloaded program is in place.
    bool m_restartAfterUpdate = false;
};

// The main window while the program runs.
extern QPointer<TFrmMainShell> FrmMainShell;
