// The settings dialog's controls: the page buttons of the title strip, the four pages and the
// OK button, listed in the form's component order.
#include "TFrmAllSetting.h"

#include "CommonGui.h"
#include "LanguagePage.h"
#include "SchemePage.h"
#include "TDM.h"
#include "TFrmUnitAdd.h"
#include "ValueListPage.h"
#include "skin/SkinPalette.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Asks for a new scheme's name and memo, filled in with those given; false when cancelled.
bool askSchemeName(QWidget *owner, QString &name, QString &memo)
{
    // The fields are read after exec returns, while the dialog object still exists on the stack,
    // so no copy of the texts is needed.
    TFrmUnitAdd dialog(owner);
    dialog.EdiSchemeName->setText(name);
    dialog.EdiMemo->setText(memo);
    dialog.exec();
    // Accepted is set only by the OK button, so closing the window in any other way also ends
    // here, and the caller's name and memo keep the values they came in with.
    if (!dialog.Accepted)
        return false;
    name = dialog.EdiSchemeName->text();
    memo = dialog.EdiMemo->text();
    return true;
}

} // namespace

// Makes the controls first, then the layout, and registers the components last. The order matters
// because the members handed to the list are plain pointers read at that moment: one registered
// before its control exists would go in as null.
void TFrmAllSetting::buildClient()
{
    labTitle = new QLabel(QStringLiteral("Settings"), panClient);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->hide();
    // Also sets m_pageButtons and the four BitBtn members, which the component list below needs.
    panTitle = buildTitleStrip();

    nbMain = new QStackedWidget(panClient);
    nbMain->setObjectName(QStringLiteral("nbMain"));
    const settings::SettingsData *data = m_data.get();
    // Without a database the pages still show; their loads find nothing.
    static TDM emptyDm;
    // The pages are built from a reference to the data object, so one must exist before they are
    // made. emptyDm is static because the SettingsData made from it stays in m_data after this
    // function returns.
    if (!data) {
        m_data = std::make_unique<settings::SettingsData>(emptyDm);
        data = m_data.get();
    }
    pageGeneralMaster = new ValueListPage(*data, nbMain);
    pageGeneralMaster->setObjectName(QStringLiteral("GeneralMaster"));
    pageUnitScheme = new SchemePage(*data, nbMain);
    pageUnitScheme->setObjectName(QStringLiteral("UnitScheme"));
    // The page asks through this callback, so it needs no knowledge of TFrmUnitAdd. The name
    // called inside is the function at the top of this file, and name and memo are changed only
    // when it returns true.
    pageUnitScheme->askSchemeName = [this](QString &name, QString &memo) {
        return askSchemeName(this, name, memo);
    };
    // LabHint is created further down. The lambda reads the member when it is called, so the page
    // must not send a hint before buildClient has made the label.
    pageUnitScheme->showHint = [this](const QString &hint) { LabHint->setText(hint); };
    // The order of the addWidget calls fixes the page indexes: common values 0, language 1, unit
    // schemes 2, About 3. They match the button ids given in buildTitleStrip, so a page moved here
    // has to be moved there too.
    nbMain->addWidget(pageGeneralMaster);
    pageLanguage = new LanguagePage(nbMain);
    // These members are shortcuts to controls that belong to the language page; the dialog does
    // not own them separately.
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
    // The action sits in no menu or toolbar, so it has to be added to the dialog itself for F1 to
    // reach it.
    addAction(HelpAct);
    connect(HelpAct, &QAction::triggered, this, [this] { HelpActExecute(); });

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(6);
    column->addWidget(panTitle);
    // The stretch of 1 gives the notebook all the spare height; the title strip and the button row
    // keep their own.
    column->addWidget(nbMain, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnClose);
    column->addLayout(buttons);

    ComponentList &list = components();
    // These come from buildTitleStrip, the pages add their own controls after them, and the About
    // page's controls follow, which keeps the form's component order.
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

// Builds the row of page buttons and returns it for buildClient to place in its layout. The group
// is exclusive, so checking one button unchecks the one before it.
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
    // The names, captions and buttons arrays run in parallel: index i is one button, and also its
    // id in the group.
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QToolButton(strip);
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setText(QLatin1String(captions[i]));
        buttons[i]->setCheckable(true);
        buttons[i]->setAutoRaise(false);
        buttons[i]->setMinimumSize(150, 30);
        // In the style text %1 is the border, %2 the background of an unchecked button and %3 that
        // of the checked one.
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
    // Matches the page the notebook shows first, index 0. setChecked does not emit clicked, so
    // BitBtnGenaralClick does not run from here.
    BitBtnGenaral->setChecked(true);
    // clicked is used rather than toggled, which would also fire for the button losing its check
    // and whenever code checks a button.
    connect(BitBtnGenaral, &QToolButton::clicked, this, [this] { BitBtnGenaralClick(); });
    connect(BitBtnLanguage, &QToolButton::clicked, this, [this] { BitBtnLanguageClick(); });
    connect(BitBtnUnit, &QToolButton::clicked, this, [this] { BitBtnUnitClick(); });
    connect(BitBtnAbout, &QToolButton::clicked, this, [this] { BitBtnAboutClick(); });
    return strip;
}

// Fills the members PnlClient, ImaAbout, LblVersion and Label1 and returns the page. The two text
// labels get their look here but no text.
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
    // Both labels are as wide as the picture, 496, and aligned right, so their text ends at the
    // picture's right edge.
    for (QLabel *l : {LblVersion, Label1}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: #808080;"));
        l->setFixedWidth(496);
    }
    auto *column = new QVBoxLayout(PnlClient);
    // Equal stretches above and below keep the block centred vertically.
    column->addStretch(1);
    column->addWidget(ImaAbout, 0, Qt::AlignHCenter);
    column->addWidget(LblVersion, 0, Qt::AlignHCenter);
    column->addWidget(Label1, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return PnlClient;
}
