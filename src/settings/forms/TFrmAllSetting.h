#pragma once

#include "mainwindow/MainShellServices.h"
#include "skin/TFrmShell.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The settings dialog: interface language (and whether it is the default at start), sales
// area, unit scheme and whether unit buttons may switch units. OK asks whether to save; saving
// puts the choices on the application object, writes DefaultLanguage (when chosen as default)
// and AreaProduct to System.ini with its time stamp kept, and sets the three flags the main
// window follows up. Nothing is saved otherwise. Only languages that are enabled and have a
// language file beside the program can be chosen.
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

    void BitBtnCloseClick();
    void ShowControlHint(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // Selects a language row by name; false when that row cannot be chosen.
    bool selectLanguage(const QString &language);
    QString selectedLanguage() const;
    // The scheme ids in the order of unitSchemeBox.
    QList<int> schemeIds() const { return m_schemeIds; }

    bool LanguageChanged = false;
    bool UnitSchemeChanged = false;
    bool UnitListChanged = false;

    QLabel *labTitle = nullptr;
    QTreeWidget *lvLanguage = nullptr;
    QCheckBox *cbDefault = nullptr;
    QLabel *LabAreaProduct = nullptr;
    QComboBox *cboAreaProduct = nullptr;
    QLabel *unitSchemeLabel = nullptr;
    QComboBox *unitSchemeBox = nullptr;
    QCheckBox *unitFreedomBox = nullptr;
    QPushButton *BitBtnClose = nullptr;
    QPushButton *cancelButton = nullptr;
    QLabel *LabHint = nullptr;
    QLabel *sbClose = nullptr;

private:
    void buildClient();
    void fillLanguages();
    void fillSchemes();
    void prepareLanguagePage();
    void lvLanguageSelectItem();
    void SaveGeneralSettings();

    QList<int> m_schemeIds;
};

extern QPointer<TFrmAllSetting> FrmAllSetting;

namespace settings {

// What the main window's settings button runs: creates FrmAllSetting (owner: owner) when
// there is none, shows it modally, frees it and hands back its flags.
ui::SettingsChanges showSettingsDialog(QWidget *owner);

} // namespace settings
