#include "TFrmAllSetting.h"

#include "FileUtils.h"
#include "IniFile.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "forms/FormTexts.h"
#include "language/DisplayText.h"
#include "skin/SkinPalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

QPointer<TFrmAllSetting> FrmAllSetting;

namespace {

const QString kSystem = QStringLiteral("System");

QLabel *sectionLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ui::palette::steel700().name()));
    return label;
}

bool languageUsable(const QString &language)
{
    const int index = TBaseClass::languageIndexOf(language);
    const bool enabled = BaseClass && index >= 0 && BaseClass->LanEnabled[size_t(index)];
    const QString file = QStringLiteral("Language/") + language + QStringLiteral(".xml");
    return enabled && !core::findProgramFile(file).isEmpty();
}

} // namespace

TFrmAllSetting::TFrmAllSetting(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(540, 520);
    buildClient();
    fillLanguages();
    fillSchemes();
    ui::applyFormTexts(this, [this](QObject *s, Qt::KeyboardModifiers m, int x, int y) {
        ShowControlHint(s, m, x, y);
    });
    SetCloseHint(sbClose->toolTip());
    setWindowTitle(labTitle->text());
    prepareLanguagePage();
    LanguageChanged = UnitSchemeChanged = UnitListChanged = false;
    connect(lvLanguage, &QTreeWidget::itemSelectionChanged, this,
            [this] { lvLanguageSelectItem(); });
    connect(BitBtnClose, &QPushButton::clicked, this, [this] { BitBtnCloseClick(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

TFrmAllSetting::~TFrmAllSetting() = default;

const QStringList &TFrmAllSetting::languageRows()
{
    static const QStringList rows = {
        QStringLiteral("Japanese"), QStringLiteral("Chinese"),  QStringLiteral("Korean"),
        QStringLiteral("English"),  QStringLiteral("Spanish"),  QStringLiteral("French"),
        QStringLiteral("German"),   QStringLiteral("Italian"),  QStringLiteral("Portuguese"),
        QStringLiteral("Russian"),  QStringLiteral("ChineseTraditional")};
    return rows;
}

int TFrmAllSetting::areaCodeOf(int itemCount, int itemIndex)
{
    if (itemCount == 1)
        return 1;
    if (itemCount == 3)
        return itemIndex == 2 ? 3 : itemIndex;
    return itemIndex;
}

void TFrmAllSetting::buildClient()
{
    labTitle = new QLabel(QStringLiteral("Settings"), panClient);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->hide();
    auto *languageHead =
        sectionLabel(panClient, QStringLiteral("languageHead"), QStringLiteral("Language"));
    lvLanguage = new QTreeWidget(panClient);
    lvLanguage->setObjectName(QStringLiteral("lvLanguage"));
    lvLanguage->setColumnCount(2);
    lvLanguage->setRootIsDecorated(false);
    lvLanguage->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLanguage->setColumnWidth(0, 80);
    lvLanguage->header()->setStretchLastSection(true);
    cbDefault = new QCheckBox(QStringLiteral("Use as the default language at start"), panClient);
    cbDefault->setObjectName(QStringLiteral("cbDefault"));
    LabAreaProduct = new QLabel(QStringLiteral("Sales area"), panClient);
    LabAreaProduct->setObjectName(QStringLiteral("LabAreaProduct"));
    cboAreaProduct = new QComboBox(panClient);
    cboAreaProduct->setObjectName(QStringLiteral("cboAreaProduct"));
    auto *unitHead = sectionLabel(panClient, QStringLiteral("unitHead"), QStringLiteral("Units"));
    unitSchemeLabel = new QLabel(QStringLiteral("Unit scheme"), panClient);
    unitSchemeLabel->setObjectName(QStringLiteral("unitSchemeLabel"));
    unitSchemeBox = new QComboBox(panClient);
    unitSchemeBox->setObjectName(QStringLiteral("unitSchemeBox"));
    unitFreedomBox = new QCheckBox(QStringLiteral("Unit buttons may switch units"), panClient);
    unitFreedomBox->setObjectName(QStringLiteral("unitFreedomBox"));
    BitBtnClose = new QPushButton(QStringLiteral("OK"), panClient);
    BitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
    BitBtnClose->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), panClient);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    LabHint = new QLabel(panClient);
    LabHint->setObjectName(QStringLiteral("LabHint"));
    placeStatusLabel(LabHint);
    sbClose = new QLabel(panClient);
    sbClose->setObjectName(QStringLiteral("sbClose"));
    sbClose->hide();

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(20, 14, 20, 14);
    column->setSpacing(8);
    column->addWidget(languageHead);
    column->addWidget(lvLanguage, 1);
    column->addWidget(cbDefault);
    auto *form = new QFormLayout;
    form->setHorizontalSpacing(14);
    form->addRow(LabAreaProduct, cboAreaProduct);
    column->addLayout(form);
    column->addSpacing(6);
    column->addWidget(unitHead);
    // One label column for both forms, so that the two lists line up.
    const int labelWidth = std::max(LabAreaProduct->sizeHint().width(),
                                    unitSchemeLabel->sizeHint().width()) + 40;
    LabAreaProduct->setMinimumWidth(labelWidth);
    unitSchemeLabel->setMinimumWidth(labelWidth);
    auto *unitForm = new QFormLayout;
    unitForm->setHorizontalSpacing(14);
    unitForm->addRow(unitSchemeLabel, unitSchemeBox);
    column->addLayout(unitForm);
    column->addWidget(unitFreedomBox);
    column->addSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnClose);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);

    for (QWidget *w : std::initializer_list<QWidget *>{
             labTitle, languageHead, lvLanguage, cbDefault, LabAreaProduct, cboAreaProduct,
             unitHead, unitSchemeLabel, unitSchemeBox, unitFreedomBox, BitBtnClose,
             cancelButton, LabHint, sbClose})
        components().add(w);
}

void TFrmAllSetting::fillLanguages()
{
    // A short code stands where the original showed a flag.
    static const QStringList codes = {"JA", "ZH", "KO", "EN", "ES", "FR",
                                      "DE", "IT", "PT", "RU", "ZH-TW"};
    for (int row = 0; row < languageRows().size(); ++row) {
        const QString &language = languageRows().at(row);
        auto *item = new QTreeWidgetItem(lvLanguage, {codes.at(row), language});
        if (!languageUsable(language)) {
            item->setFlags(Qt::NoItemFlags);
            item->setForeground(1, QColor(0xc8, 0xd0, 0xd4));
            item->setForeground(0, QColor(0xc8, 0xd0, 0xd4));
        }
    }
}

void TFrmAllSetting::fillSchemes()
{
    ResultSet rows;
    TDM *dm = BaseClass ? BaseClass->dataModule() : DM;
    if (!dm || !dm->GetData(QStringLiteral("SELECT SchemeID, SchemeName FROM UnitSchemeMaster "
                                           "ORDER BY SchemeID"),
                            rows))
        return;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        m_schemeIds << rows.AsInteger(QStringLiteral("SchemeID"));
        unitSchemeBox->addItem(rows.FieldByName(QStringLiteral("SchemeName")).toString());
    }
}

void TFrmAllSetting::prepareLanguagePage()
{
    if (!BaseClass)
        return;
    int area = BaseClass->AreaProduct;
    if (area < 0 || area > cboAreaProduct->count() - 1)
        area = 0;
    cboAreaProduct->setCurrentIndex(area);
    selectLanguage(BaseClass->Language);
    lvLanguageSelectItem();
    const int scheme = m_schemeIds.indexOf(BaseClass->DefaultSchemeID);
    unitSchemeBox->setCurrentIndex(scheme >= 0 ? scheme : 0);
    unitFreedomBox->setChecked(BaseClass->UnitFreedom);
}

bool TFrmAllSetting::selectLanguage(const QString &language)
{
    const int row = languageRows().indexOf(language);
    QTreeWidgetItem *item = row >= 0 ? lvLanguage->topLevelItem(row) : nullptr;
    if (!item || !(item->flags() & Qt::ItemIsSelectable))
        return false;
    lvLanguage->setCurrentItem(item);
    item->setSelected(true);
    return true;
}

QString TFrmAllSetting::selectedLanguage() const
{
    const QList<QTreeWidgetItem *> selected = lvLanguage->selectedItems();
    if (selected.isEmpty())
        return {};
    return languageRows().value(lvLanguage->indexOfTopLevelItem(selected.first()));
}

void TFrmAllSetting::lvLanguageSelectItem()
{
    const QString language = selectedLanguage();
    const bool chosen = !language.isEmpty();
    cboAreaProduct->setEnabled(chosen);
    cbDefault->setEnabled(chosen && BaseClass && BaseClass->DefaultLanguage != language);
    cbDefault->setChecked(chosen && BaseClass && BaseClass->DefaultLanguage == language);
}

void TFrmAllSetting::BitBtnCloseClick()
{
    const int answer = ShowMessageBox(ui::messageText(QStringLiteral("MSG0035")),
                                      ui::messageText(QStringLiteral("MSG001")),
                                      MsgDlgType::Warning, MsgButtons::Yes | MsgButtons::No,
                                      ui::msgButtonCaptions(), 5, true);
    if (answer == ModalResult::Yes && BaseClass) {
        UnitListChanged = true;
        BaseClass->AreaProduct =
            areaCodeOf(cboAreaProduct->count(), cboAreaProduct->currentIndex());
        const QString language = selectedLanguage();
        if (!language.isEmpty())
            BaseClass->Language = language;
        LanguageChanged = true;
        if (unitSchemeBox->currentIndex() >= 0)
            BaseClass->DefaultSchemeID = m_schemeIds.value(unitSchemeBox->currentIndex());
        BaseClass->UnitFreedom = unitFreedomBox->isChecked();
        UnitSchemeChanged = true;
        SaveGeneralSettings();
    }
    close();
}

void TFrmAllSetting::SaveGeneralSettings()
{
    core::IniFile ini(core::systemIniPath());
    bool ok = true;
    if (cbDefault->isChecked()) {
        BaseClass->DefaultLanguage = BaseClass->Language;
        ok = ini.writeString(kSystem, QStringLiteral("DefaultLanguage"), BaseClass->Language);
    }
    ok = ini.writeInteger(kSystem, QStringLiteral("AreaProduct"), cboAreaProduct->currentIndex())
         && ok;
    if (!ok)
        ShowMessageBox(ui::messageText(QStringLiteral("SAVEFILEFAIL")),
                       ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                       MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
    if (!IniFileTime.isEmpty())
        RestoreFileTime(core::systemIniPath(), IniFileTime);
}

void TFrmAllSetting::ShowControlHint(QObject *Sender, Qt::KeyboardModifiers, int, int)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        LabHint->setText(ui::displayText(w->toolTip()));
}

void TFrmAllSetting::CloseButtonMouseMove(QObject *, Qt::KeyboardModifiers, int, int)
{
    LabHint->setText(ui::displayText(sbClose->toolTip()));
}

namespace settings {

ui::SettingsChanges showSettingsDialog(QWidget *owner)
{
    if (!FrmAllSetting)
        FrmAllSetting = new TFrmAllSetting(owner);
    struct Free
    {
        ~Free()
        {
            delete FrmAllSetting.data();
            FrmAllSetting = nullptr;
        }
    } free;
    FrmAllSetting->exec();
    return {FrmAllSetting->LanguageChanged, FrmAllSetting->UnitSchemeChanged,
            FrmAllSetting->UnitListChanged};
}

} // namespace settings
