/*
 * Shows the interface languages as tree rows and keeps the default-language box and sales area in
 * step with the selected row. A row number is the link between tree, name and code: fillLanguages
 * builds the rows in languageRows order, and selectLanguage and selectedLanguage convert between
 * name and row through the same list. The constructor decides once which rows are selectable;
 * prepare later copies the values of BaseClass into the controls and needs the area items to be
 * present by then.
 */
#include "LanguagePage.h"

#include "ComponentList.h"
#include "FileUtils.h"
#include "SettingsRules.h"
#include "TBaseClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Needs both the enabled flag and the language file: "German" must be switched on in LanEnabled
// and Language/German.xml must be found. Without BaseClass no language is usable, so every row
// turns grey.
bool languageUsable(const QString &language)
{
    const int index = TBaseClass::languageIndexOf(language);
    // The index test comes before the cast, because -1 turned into size_t would be a huge index.
    const bool enabled = BaseClass && index >= 0 && BaseClass->LanEnabled[size_t(index)];
    const QString file = QStringLiteral("Language/") + language + QStringLiteral(".xml");
    return enabled && !core::findProgramFile(file).isEmpty();
}

} // namespace

LanguagePage::LanguagePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panLanguage"));
    lvLanguage = new QTreeWidget(this);
    lvLanguage->setObjectName(QStringLiteral("lvLanguage"));
    lvLanguage->setColumnCount(2);
    lvLanguage->setRootIsDecorated(false);
    lvLanguage->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLanguage->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLanguage->setColumnWidth(0, 83);
    lvLanguage->setColumnWidth(1, 379);
    lvLanguage->setFixedWidth(83 + 379 + 24);
    cbDefault = new QCheckBox(QStringLiteral("Use this language at every start"), this);
    cbDefault->setObjectName(QStringLiteral("cbDefault"));
    LabAreaProduct = new QLabel(QStringLiteral("Sales area"), this);
    LabAreaProduct->setObjectName(QStringLiteral("LabAreaProduct"));
    cboAreaProduct = new QComboBox(this);
    cboAreaProduct->setObjectName(QStringLiteral("cboAreaProduct"));
    cboAreaProduct->setMinimumWidth(220);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    column->addWidget(lvLanguage, 1);
    column->addWidget(cbDefault);
    auto *area = new QHBoxLayout;
    area->addWidget(LabAreaProduct);
    area->addWidget(cboAreaProduct);
    area->addStretch(1);
    column->addLayout(area);

    // The rows are complete before the selection signal is connected, so the handler cannot run on
    // a half-filled list.
    fillLanguages();
    connect(lvLanguage, &QTreeWidget::itemSelectionChanged, this,
            [this] { lvLanguageSelectItem(); });
}

const QStringList &LanguagePage::languageRows()
{
    // The order is shared with the codes in fillLanguages, and each name is also the stem of its
    // language file, so a new entry needs a code at the same position.
    static const QStringList rows = {
        QStringLiteral("Japanese"), QStringLiteral("Chinese"),  QStringLiteral("Korean"),
        QStringLiteral("English"),  QStringLiteral("Spanish"),  QStringLiteral("French"),
        QStringLiteral("German"),   QStringLiteral("Italian"),  QStringLiteral("Portuguese"),
        QStringLiteral("Russian"),  QStringLiteral("ChineseTraditional")};
    return rows;
}

void LanguagePage::addComponents(ComponentList &list)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, lvLanguage, cbDefault, LabAreaProduct,
                                                       cboAreaProduct})
        list.add(w);
}

void LanguagePage::fillLanguages()
{
    // A short code stands where the original showed a flag.
    static const QStringList codes = {"JA", "ZH", "KO", "EN", "ES", "FR",
                                      "DE", "IT", "PT", "RU", "ZH-TW"};
    for (int row = 0; row < languageRows().size(); ++row) {
        const QString &language = languageRows().at(row);
        auto *item = new QTreeWidgetItem(lvLanguage, {codes.at(row), language});
        if (!languageUsable(language)) {
            // An unusable language keeps its row, so later row numbers still match languageRows.
            // Clearing the flags also removes ItemIsSelectable, which selectLanguage tests.
            item->setFlags(Qt::NoItemFlags);
            item->setForeground(1, QColor(0xd4, 0xd0, 0xc8)); // the platform's 0xC8D0D4 (BGR)
            item->setForeground(0, QColor(0xd4, 0xd0, 0xc8));
        }
    }
}

void LanguagePage::prepare()
{
    if (!BaseClass)
        return;
    cboAreaProduct->setCurrentIndex(
        settings::areaItemOf(cboAreaProduct->count(), BaseClass->AreaProduct));
    selectLanguage(BaseClass->Language);
    // Called directly because selecting a row that is already selected sends no signal, and a
    // refused language sends none either; the boxes must still be refreshed.
    lvLanguageSelectItem();
}

bool LanguagePage::selectLanguage(const QString &language)
{
    // The match is exact and case-sensitive; an unknown name gives -1 and ends as a null item.
    const int row = languageRows().indexOf(language);
    QTreeWidgetItem *item = row >= 0 ? lvLanguage->topLevelItem(row) : nullptr;
    if (!item || !(item->flags() & Qt::ItemIsSelectable))
        return false;
    lvLanguage->setCurrentItem(item);
    item->setSelected(true);
    return true;
}

QString LanguagePage::selectedLanguage() const
{
    const QList<QTreeWidgetItem *> selected = lvLanguage->selectedItems();
    if (selected.isEmpty())
        return {};
    return languageRows().value(lvLanguage->indexOfTopLevelItem(selected.first()));
}

void LanguagePage::lvLanguageSelectItem()
{
    const QString language = selectedLanguage();
    // The tick is worked out again from DefaultLanguage at each selection change; the box's
    // present state plays no part in it.
    const settings::LanguageRowState state = settings::languageRowState(
        language, !language.isEmpty(), BaseClass ? BaseClass->DefaultLanguage : QString());
    cboAreaProduct->setEnabled(state.areaEnabled);
    cbDefault->setEnabled(state.defaultEnabled);
    cbDefault->setChecked(state.defaultChecked);
}
