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
#include "TXMLLan.h"
#include "ValueListPage.h"
#include "forms/FormTexts.h"
#include "language/DisplayText.h"
#include "language/HintHook.h"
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
                                ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Confirmation,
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
