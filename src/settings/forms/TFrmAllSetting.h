#pragma once

#include "DialogTransaction.h"
#include "SettingsData.h"
#include "mainwindow/MainShellServices.h"
#include "skin/TFrmShell.h"

#include <QPointer>

#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class LanguagePage;
class SchemePage;
class ValueListPage;

// The settings dialog, a notebook of four pages: the lists of common values, the interface
// language with the sales area, the unit schemes, and About. Everything it changes in the
// product database stays in one transaction opened when it is made: Yes to the save question
// commits it and hands the changes back to the main window (three flags), or, when the commit
// fails, says so and saves nothing; every other way out, the title bar's close included, rolls
// it back and leaves the run as it was. Only languages that are enabled and have a language
// file beside the program can be chosen.
class TFrmAllSetting : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmAllSetting(QWidget *parent = nullptr);
    ~TFrmAllSetting() override;

    QString formName() const override { return QStringLiteral("FrmAllSetting"); }
    void CloseButtonMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y) override;

    // The language name of each row of lvLanguage, in row order.
    static const QStringList &languageRows();
    // The area code of item i of n area items.
    static int areaCodeOf(int itemCount, int itemIndex);

    void BitBtnGenaralClick();
    void BitBtnLanguageClick();
    void BitBtnUnitClick();
    void BitBtnAboutClick();
    void BitBtnCloseClick();
    void HelpActExecute();
    void ShowControlHint(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // Selects a language row by name; false when that row cannot be chosen.
    bool selectLanguage(const QString &language);
    QString selectedLanguage() const;
    int activePage() const;
    bool transactionOpen() const { return m_transaction.isOpen(); }

    bool LanguageChanged = false;
    bool UnitSchemeChanged = false;
    bool UnitListChanged() const;
    bool LanguagePageFresh = true;
    QString BaseTitle;

    QLabel *labTitle = nullptr;
    QWidget *panTitle = nullptr;
    QToolButton *BitBtnGenaral = nullptr;
    QToolButton *BitBtnLanguage = nullptr;
    QToolButton *BitBtnUnit = nullptr;
    QToolButton *BitBtnAbout = nullptr;
    QStackedWidget *nbMain = nullptr;
    ValueListPage *pageGeneralMaster = nullptr;
    LanguagePage *pageLanguage = nullptr;
    QTreeWidget *lvLanguage = nullptr;
    QCheckBox *cbDefault = nullptr;
    QLabel *LabAreaProduct = nullptr;
    QComboBox *cboAreaProduct = nullptr;
    SchemePage *pageUnitScheme = nullptr;
    QWidget *PnlClient = nullptr;
    QLabel *ImaAbout = nullptr;
    QLabel *LblVersion = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *BitBtnClose = nullptr;
    QLabel *LabHint = nullptr;
    QLabel *sbClose = nullptr;
    QAction *HelpAct = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildClient();
    QWidget *buildTitleStrip();
    QWidget *buildAboutPage();
    void loadPages();
    void setPage(int page);
    void UpdateTitle();
    void SetHelpTopic();
    void prepareLanguagePage();
    void ApplyAreaChoice();
    void SaveGeneralSettings();
    void endWithoutSaving();

    std::unique_ptr<settings::SettingsData> m_data;
    settings::DialogTransaction m_transaction;
    QButtonGroup *m_pageButtons = nullptr;
    bool m_unitFreedomAtStart = true;
    bool m_saved = false;
};

extern QPointer<TFrmAllSetting> FrmAllSetting;

namespace settings {

// What the main window's settings button runs: creates FrmAllSetting (owner: owner) when
// there is none, shows it modally, frees it and hands back its flags.
ui::SettingsChanges showSettingsDialog(QWidget *owner);

} // namespace settings
