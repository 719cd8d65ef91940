#pragma once

#include <QStringList>
#include <QWidget>

class ComponentList;
class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;

// The "Language" page of the settings dialog: the eleven interface languages (those not enabled
// or without a language file grey and not selectable), whether the chosen one is the language
// at every start, and the sales area.
class LanguagePage : public QWidget
{
    Q_OBJECT

public:
    explicit LanguagePage(QWidget *parent);

    // The language name of each row of lvLanguage, in row order.
    static const QStringList &languageRows();

    void addComponents(ComponentList &list);
    // Selects the area item of the run's area code and the run's language.
    void prepare();
    // Selects a language row by name; false when that row cannot be chosen.
    bool selectLanguage(const QString &language);
    QString selectedLanguage() const;
    void lvLanguageSelectItem();

    QTreeWidget *lvLanguage = nullptr;
    QCheckBox *cbDefault = nullptr;
    QLabel *LabAreaProduct = nullptr;
    QComboBox *cboAreaProduct = nullptr;

private:
    void fillLanguages();
};
