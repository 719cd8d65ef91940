#include "TFrmAllSetting.h"

#include "CommonGui.h"
#include "GuiMessageService.h"
#include "LanguagePage.h"
#include "MessageService.h"
#include "SchemePage.h"
#include "SettingsRules.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TFrmUnitAdd.h"
#include "TXMLLan.h"
#include "ValueListPage.h"
#include "forms/FormTexts.h"
#include "language/DisplayText.h"
#include "language/HintHook.h"
#include "skin/SkinPalette.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QPointer<TFrmAllSetting> FrmAllSetting;

namespace {

TDM *currentDm()
{
    return BaseClass ? BaseClass->dataModule() : DM;
}

QString moduleName(const QString &tag)
{
    if (!BaseClass || !BaseClass->Lan)
        return tag;
    return ui::displayText(BaseClass->Lan->GetParaValue(QStringLiteral("SeriesItems"), tag));
}

// The name the catalogue's Series table knows the module by, the same in every language; a
// language file without it compares the shown name, which then has to equal it.
QString seriesName(const QString &tag)
{
    if (!BaseClass || !BaseClass->Lan)
        return tag;
    const QString name = BaseClass->Lan->GetParaValue(QStringLiteral("SeriesItems"),
                                                      tag + QStringLiteral("Series"));
    return name.isEmpty() ? moduleName(tag) : name;
}

bool askSchemeName(QWidget *owner, QString &name, QString &memo)
{
    TFrmUnitAdd dialog(owner);
    dialog.EdiSchemeName->setText(name);
    dialog.EdiMemo->setText(memo);
    dialog.exec();
    if (!dialog.Accepted)
        return false;
    name = dialog.EdiSchemeName->text();
    memo = dialog.EdiMemo->text();
    return true;
}

} // namespace

TFrmAllSetting::TFrmAllSetting(QWidget *parent)
    : TFrmShell(parent)
    , m_transaction(currentDm())
{
    setObjectName(formName());
    setFixedSize(860, 600);
    if (TDM *dm = currentDm())
        m_data = std::make_unique<settings::SettingsData>(*dm);
    if (BaseClass)
        m_unitFreedomAtStart = BaseClass->UnitFreedom;
    buildClient();
    ui::applyFormTexts(this, [this](QObject *s, Qt::KeyboardModifiers m, int x, int y) {
        ShowControlHint(s, m, x, y);
    });
    SetCloseHint(sbClose->toolTip());
    pageUnitScheme->SchemeUnitsLocked = false;
    m_transaction.begin();
    loadPages();
    LanguageChanged = UnitSchemeChanged = false;
    LanguagePageFresh = true;
    LblVersion->setText(QStringLiteral("Version: ") + (BaseClass ? BaseClass->Version : QString()));
    // The legal notice wraps; its lines are counted in the language's font.
    Label1->setMinimumHeight(Label1->heightForWidth(Label1->width()));
    BaseTitle = labTitle->text();
    setPage(0);
    connect(BitBtnClose, &QPushButton::clicked, this, [this] { BitBtnCloseClick(); });
}

TFrmAllSetting::~TFrmAllSetting()
{
    endWithoutSaving();
}

const QStringList &TFrmAllSetting::languageRows()
{
    return LanguagePage::languageRows();
}

int TFrmAllSetting::areaCodeOf(int itemCount, int itemIndex)
{
    return settings::areaCodeOf(itemCount, itemIndex);
}

void TFrmAllSetting::buildClient()
{
    labTitle = new QLabel(QStringLiteral("Settings"), panClient);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->hide();
    panTitle = buildTitleStrip();

    nbMain = new QStackedWidget(panClient);
    nbMain->setObjectName(QStringLiteral("nbMain"));
    const settings::SettingsData *data = m_data.get();
    // Without a database the pages still show; their loads find nothing.
    static TDM emptyDm;
    if (!data) {
        m_data = std::make_unique<settings::SettingsData>(emptyDm);
        data = m_data.get();
    }
    pageGeneralMaster = new ValueListPage(*data, nbMain);
    pageGeneralMaster->setObjectName(QStringLiteral("GeneralMaster"));
    pageUnitScheme = new SchemePage(*data, nbMain);
    pageUnitScheme->setObjectName(QStringLiteral("UnitScheme"));
    pageUnitScheme->askSchemeName = [this](QString &name, QString &memo) {
        return askSchemeName(this, name, memo);
    };
    pageUnitScheme->showHint = [this](const QString &hint) { LabHint->setText(hint); };
    nbMain->addWidget(pageGeneralMaster);
    pageLanguage = new LanguagePage(nbMain);
    lvLanguage = pageLanguage->lvLanguage;
    cbDefault = pageLanguage->cbDefault;
    LabAreaProduct = pageLanguage->LabAreaProduct;
    cboAreaProduct = pageLanguage->cboAreaProduct;
    nbMain->addWidget(pageLanguage);
    nbMain->addWidget(pageUnitScheme);
    nbMain->addWidget(buildAboutPage());

    BitBtnClose = new QPushButton(QStringLiteral("OK"), panClient);
    BitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
    BitBtnClose->setDefault(true);
    BitBtnClose->setMinimumWidth(110);
    LabHint = new QLabel(panClient);
    LabHint->setObjectName(QStringLiteral("LabHint"));
    placeStatusLabel(LabHint);
    sbClose = new QLabel(panClient);
    sbClose->setObjectName(QStringLiteral("sbClose"));
    sbClose->hide();
    HelpAct = new QAction(this);
    HelpAct->setObjectName(QStringLiteral("HelpAct"));
    HelpAct->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(HelpAct);
    connect(HelpAct, &QAction::triggered, this, [this] { HelpActExecute(); });

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(6);
    column->addWidget(panTitle);
    column->addWidget(nbMain, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnClose);
    column->addLayout(buttons);

    ComponentList &list = components();
    for (QWidget *w : std::initializer_list<QWidget *>{labTitle, panTitle, BitBtnGenaral,
                                                       BitBtnLanguage, BitBtnUnit, BitBtnAbout,
                                                       static_cast<QWidget *>(nbMain)})
        list.add(w);
    pageGeneralMaster->addComponents(list);
    pageLanguage->addComponents(list);
    pageUnitScheme->addComponents(list);
    for (QWidget *w : std::initializer_list<QWidget *>{PnlClient, ImaAbout, LblVersion, Label1,
                                                       BitBtnClose, LabHint, sbClose})
        list.add(w);
    // Lists and grids show their hint in the hint line too, like the labels and buttons.
    for (QWidget *w : std::initializer_list<QWidget *>{
             pageGeneralMaster->cboModel, pageGeneralMaster->cboUnitList, pageGeneralMaster->SgUnit,
             pageGeneralMaster->dbgUnitItem, pageUnitScheme->CmbModule, pageUnitScheme->CmbCheck,
             pageUnitScheme->SgUnitGroupDetail, lvLanguage, cboAreaProduct})
        w->installEventFilter(this);
}

QWidget *TFrmAllSetting::buildTitleStrip()
{
    auto *strip = new QWidget(panClient);
    strip->setObjectName(QStringLiteral("panTitle"));
    strip->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 4);
    row->setSpacing(4);
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    const char *names[] = {"BitBtnGenaral", "BitBtnLanguage", "BitBtnUnit", "BitBtnAbout"};
    const char *captions[] = {"Common values", "Language", "Unit schemes", "About"};
    QToolButton *buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QToolButton(strip);
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setText(QLatin1String(captions[i]));
        buttons[i]->setCheckable(true);
        buttons[i]->setAutoRaise(false);
        buttons[i]->setMinimumSize(150, 30);
        buttons[i]->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 3px; padding: 4px "
                           "12px; background: %2; } QToolButton:checked { background: %3; "
                           "color: white; font-weight: bold; }")
                .arg(ui::palette::slate200().name(), QStringLiteral("#f4f6f8"),
                     ui::palette::steel700().name()));
        m_pageButtons->addButton(buttons[i], i);
        row->addWidget(buttons[i]);
    }
    row->addStretch(1);
    BitBtnGenaral = buttons[0];
    BitBtnLanguage = buttons[1];
    BitBtnUnit = buttons[2];
    BitBtnAbout = buttons[3];
    BitBtnGenaral->setChecked(true);
    connect(BitBtnGenaral, &QToolButton::clicked, this, [this] { BitBtnGenaralClick(); });
    connect(BitBtnLanguage, &QToolButton::clicked, this, [this] { BitBtnLanguageClick(); });
    connect(BitBtnUnit, &QToolButton::clicked, this, [this] { BitBtnUnitClick(); });
    connect(BitBtnAbout, &QToolButton::clicked, this, [this] { BitBtnAboutClick(); });
    return strip;
}

QWidget *TFrmAllSetting::buildAboutPage()
{
    PnlClient = new QWidget(nbMain);
    PnlClient->setObjectName(QStringLiteral("PnlClient"));
    ImaAbout = new QLabel(PnlClient);
    ImaAbout->setObjectName(QStringLiteral("ImaAbout"));
    ImaAbout->setFixedSize(496, 320);
    LoadImage(ImaAbout, QStringLiteral("SettingAbout"), false);
    LblVersion = new QLabel(PnlClient);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    Label1 = new QLabel(PnlClient);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    for (QLabel *l : {LblVersion, Label1}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: #808080;"));
        l->setFixedWidth(496);
    }
    auto *column = new QVBoxLayout(PnlClient);
    column->addStretch(1);
    column->addWidget(ImaAbout, 0, Qt::AlignHCenter);
    column->addWidget(LblVersion, 0, Qt::AlignHCenter);
    column->addWidget(Label1, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return PnlClient;
}

void TFrmAllSetting::loadPages()
{
    QList<settings::SeriesEntry> series;
    QStringList names;
    QStringList seriesNames;
    if (m_data->loadSeries(series)) {
        for (const settings::SeriesEntry &s : series) {
            names << moduleName(s.seriesTag);
            seriesNames << seriesName(s.seriesTag);
        }
        pageUnitScheme->setModules(series, names, seriesNames);
        pageGeneralMaster->setSeries(series, names);
    }
    pageUnitScheme->LoadSchemes();
    pageUnitScheme->UpdateCurrentIds();
    pageUnitScheme->LoadSchemeUnits();
    pageGeneralMaster->cboModelChange();
}

bool TFrmAllSetting::UnitListChanged() const
{
    return pageGeneralMaster->UnitListChanged;
}

int TFrmAllSetting::activePage() const
{
    return nbMain->currentIndex();
}

void TFrmAllSetting::setPage(int page)
{
    if (QAbstractButton *button = m_pageButtons->button(page))
        button->setChecked(true);
    nbMain->setCurrentIndex(page);
    UpdateTitle();
}

void TFrmAllSetting::UpdateTitle()
{
    const QAbstractButton *button = m_pageButtons->button(nbMain->currentIndex());
    labTitle->setText(settings::dialogTitle(BaseTitle, button ? button->text() : QString()));
    setWindowTitle(labTitle->text());
}

void TFrmAllSetting::SetHelpTopic()
{
    if (BaseClass)
        BaseClass->HelpTopic = settings::helpTopicOf(m_pageButtons->checkedId());
}

void TFrmAllSetting::HelpActExecute()
{
    SetHelpTopic();
    if (BaseClass)
        ui::showHelpOrTell(BaseClass->HelpTopic);
}

void TFrmAllSetting::BitBtnGenaralClick()
{
    setPage(0);
}

void TFrmAllSetting::BitBtnLanguageClick()
{
    setPage(1);
    if (LanguagePageFresh)
        prepareLanguagePage();
    lvLanguage->setFocus();
}

void TFrmAllSetting::BitBtnUnitClick()
{
    setPage(2);
}

void TFrmAllSetting::BitBtnAboutClick()
{
    setPage(3);
}

void TFrmAllSetting::prepareLanguagePage()
{
    pageLanguage->prepare();
    LanguagePageFresh = false;
}

bool TFrmAllSetting::selectLanguage(const QString &language)
{
    return pageLanguage->selectLanguage(language);
}

QString TFrmAllSetting::selectedLanguage() const
{
    return pageLanguage->selectedLanguage();
}

void TFrmAllSetting::ApplyAreaChoice()
{
    BaseClass->AreaProduct = areaCodeOf(cboAreaProduct->count(), cboAreaProduct->currentIndex());
}

void TFrmAllSetting::BitBtnCloseClick()
{
    // A value still being typed belongs to what is saved: it is posted inside the transaction,
    // before the question. One the checks refuse keeps the dialog open after its message,
    // the list showing what it holds, so nothing is saved that the user did not see.
    if (!pageGeneralMaster->postPendingRow())
        return;
    int answer = ModalResult::None;
    {
        // Both answers are final (save everything, or throw it all away): no stray key gives one.
        const DeliberateAnswers deliberate;
        answer = ShowMessageBox(ui::messageText(QStringLiteral("MSG0035")),
                                ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                                MsgButtons::Yes | MsgButtons::No, ui::msgButtonCaptions(), 5,
                                true);
    }
    if (answer == ModalResult::Yes && BaseClass) {
        // A transaction that never opened wrote directly: there is nothing left to commit.
        if (m_transaction.isOpen() && !m_transaction.commit()) {
            // The commit undid the dialog's changes; settings that point at them (a new
            // scheme's id) must not be handed back either, so the whole save is refused.
            ShowMessageBox(ui::messageText(QStringLiteral("SAVEFILEFAIL")),
                           ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                           MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
            endWithoutSaving();
            close();
            return;
        }
        m_saved = true;
        pageGeneralMaster->UnitListChanged = true;
        if (LanguagePageFresh)
            prepareLanguagePage();
        ApplyAreaChoice();
        const QString language = selectedLanguage();
        if (!language.isEmpty())
            BaseClass->Language = language;
        LanguageChanged = true;
        pageUnitScheme->UpdateCurrentIds();
        BaseClass->DefaultSchemeID = pageUnitScheme->SchemeId.toInt();
        if (pageUnitScheme->currentSchemeRow() == 1) {
            BaseClass->UnitFreedom = true;
        } else {
            BaseClass->UnitFreedom = false;
            pageUnitScheme->EnsureSchemeId();
        }
        UnitSchemeChanged = true;
        SaveGeneralSettings();
    } else {
        endWithoutSaving();
    }
    close();
}

void TFrmAllSetting::endWithoutSaving()
{
    if (m_saved)
        return;
    m_transaction.rollback();
    // Choosing scheme rows switched unit freedom at once; a dialog not saved leaves it as it was.
    if (BaseClass)
        BaseClass->UnitFreedom = m_unitFreedomAtStart;
}

void TFrmAllSetting::closeEvent(QCloseEvent *event)
{
    endWithoutSaving();
    TFrmShell::closeEvent(event);
}

void TFrmAllSetting::keyPressEvent(QKeyEvent *event)
{
    // Enter in a cell being typed in ends the typing (the cell's editor has handed it on); it
    // does not press OK, whose question would follow the user's next key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && pageGeneralMaster->isEditing()) {
        event->accept();
        return;
    }
    TFrmShell::keyPressEvent(event);
}

void TFrmAllSetting::SaveGeneralSettings()
{
    std::optional<QString> defaultLanguage;
    if (cbDefault->isChecked()) {
        BaseClass->DefaultLanguage = BaseClass->Language;
        defaultLanguage = BaseClass->Language;
    }
    const bool ok = settings::saveGeneralSettings(core::systemIniPath(), defaultLanguage,
                                                  BaseClass->AreaProduct);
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

bool TFrmAllSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (auto *w = qobject_cast<QWidget *>(watched))
            LabHint->setText(ui::displayText(w->toolTip()));
    }
    return TFrmShell::eventFilter(watched, event);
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
            FrmAllSetting->UnitListChanged()};
}

} // namespace settings
