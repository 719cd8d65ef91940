/*
 * Links three choices, the scheme row, the module and the unit of an item, to the stored data. The
 * scheme row gives SchemeId and the module gives ModuleSeriesId; together they decide which units
 * LoadSchemeUnits puts in the detail grid, where CmbCheck is laid over a cell to change one.
 * Modules must be set before schemes are loaded, since selecting a scheme at once loads units for
 * the current module. Loading flags and signal blockers keep the filling of the grids from being
 * taken for a user's choice. StringGrid's cell and setCell take column then row, whereas Qt's own
 * setCurrentCell and item take row then column.
 */
#include "SchemePage.h"

#include "ComponentList.h"
#include "MessageService.h"
#include "SettingsRules.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "language/DisplayText.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QColor kEnabledColour(0xff, 0xff, 0xff);
const QColor kDisabledColour(0xd4, 0xd0, 0xc8); // the platform's 0xC8D0D4 (BGR)

// Gives ids a form that always has text: " 3 " becomes "3" and a blank becomes "0", so a missing
// selection reads as id 0.
QString idText(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
}

// The shipped user schemes carry their English name and memo in the catalogue; while they
// keep them, the language file gives the text to show (form "UnitSchemeNames", the stored
// text as its parameter id). A name or memo the user typed shows as typed.
QString shownSchemeText(const QString &stored)
{
    if (!BaseClass || !BaseClass->Lan || stored.isEmpty())
        return stored;
    const QString text = BaseClass->Lan->GetParaValue(QStringLiteral("UnitSchemeNames"), stored);
    return text.isEmpty() ? stored : ui::displayText(text);
}

} // namespace

// Only a reference to data is kept, so the SettingsData object must outlive the page.
SchemePage::SchemePage(const settings::SettingsData &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
{
    build();
}

void SchemePage::build()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    LabScheme = new QLabel(QStringLiteral("Current scheme:"), GroupBox1);
    LabScheme->setObjectName(QStringLiteral("LabScheme"));
    LabNewUnit = new QLabel(GroupBox1);
    LabNewUnit->setObjectName(QStringLiteral("LabNewUnit"));
    LabNewUnit->setStyleSheet(QStringLiteral("color: #1f4e8c; font-weight: bold;"));
    auto *groupRow = new QHBoxLayout(GroupBox1);
    groupRow->addWidget(LabScheme);
    groupRow->addWidget(LabNewUnit, 1);

    // Four columns: name, memo, scheme id and hint. The three starting rows are the heading row 0
    // and the two built-in schemes, so user schemes begin at row 3.
    SgUnitGroup = new StringGrid(4, 3, this);
    SgUnitGroup->setObjectName(QStringLiteral("SgUnitGroup"));
    SgUnitGroup->setFixedCols(0);
    SgUnitGroup->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int groupWidths[] = {124, 376, 64, 64};
    for (int c = 0; c < 4; ++c)
        SgUnitGroup->setColumnWidth(c, groupWidths[c]);
    // The hint column feeds the hint line; it is not for reading in the grid.
    SgUnitGroup->setColumnHidden(3, true);
    // The memo takes the room the name and the short id leave, so it reads whole; the name
    // grows with the longest name, the id stays narrow.
    QHeaderView *groupHeader = SgUnitGroup->horizontalHeader();
    groupHeader->setStretchLastSection(false);
    groupHeader->setMinimumSectionSize(40);
    // A long name is elided within the memo's design width rather than pushing the memo and
    // the id out of view.
    groupHeader->setMaximumSectionSize(groupWidths[1]);
    SgUnitGroup->setTextElideMode(Qt::ElideRight);
    groupHeader->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    groupHeader->setSectionResizeMode(1, QHeaderView::Stretch);
    // Fixed mode keeps the id column at the 48 px set next, in place of the 64 px from the width
    // table.
    groupHeader->setSectionResizeMode(2, QHeaderView::Fixed);
    SgUnitGroup->setColumnWidth(2, 48);
    SgUnitGroup->setWordWrap(false);
    SgUnitGroup->verticalHeader()->setDefaultSectionSize(18);
    // Tracking brings mouse moves without a pressed button. They arrive at the viewport rather
    // than the grid, so the filter has to sit there.
    SgUnitGroup->setMouseTracking(true);
    SgUnitGroup->viewport()->installEventFilter(this);

    LabModule = new QLabel(QStringLiteral("Module"), this);
    LabModule->setObjectName(QStringLiteral("LabModule"));
    CmbModule = new QComboBox(this);
    CmbModule->setObjectName(QStringLiteral("CmbModule"));

    PanUnitGroupDetail = new QWidget(this);
    PanUnitGroupDetail->setObjectName(QStringLiteral("PanUnitGroupDetail"));
    // Columns 0 and 1 show the item and its unit. The hidden columns 2 to 4 hold category id, unit
    // id and item id, which the chooser reads back when it is filled and when it saves.
    SgUnitGroupDetail = new StringGrid(5, 2, PanUnitGroupDetail);
    SgUnitGroupDetail->setObjectName(QStringLiteral("SgUnitGroupDetail"));
    SgUnitGroupDetail->setFixedCols(0);
    SgUnitGroupDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Two columns of 140 px; the unit chooser's width rule counts on this grid width.
    SgUnitGroupDetail->setColumnWidth(0, 140);
    SgUnitGroupDetail->setColumnWidth(1, 140);
    for (int c = 2; c < 5; ++c)
        SgUnitGroupDetail->setColumnHidden(c, true);
    SgUnitGroupDetail->horizontalHeader()->setStretchLastSection(true);
    SgUnitGroupDetail->setFixedWidth(301);
    SgUnitGroupDetail->verticalHeader()->setDefaultSectionSize(20);
    auto *detailBox = new QVBoxLayout(PanUnitGroupDetail);
    detailBox->setContentsMargins(0, 0, 0, 0);
    detailBox->addWidget(SgUnitGroupDetail);
    // As a child of the viewport the chooser shares its coordinates, so a cell's visualRect can be
    // used for its position unchanged.
    CmbCheck = new QComboBox(SgUnitGroupDetail->viewport());
    CmbCheck->setObjectName(QStringLiteral("CmbCheck"));
    CmbCheck->hide();
    CmbCheck->installEventFilter(this);

    BitBtnAdd = new QPushButton(QStringLiteral("Add"), this);
    BitBtnAdd->setObjectName(QStringLiteral("BitBtnAdd"));
    BitBtnMod = new QPushButton(QStringLiteral("Rename"), this);
    BitBtnMod->setObjectName(QStringLiteral("BitBtnMod"));
    BitBtnDel = new QPushButton(QStringLiteral("Delete"), this);
    BitBtnDel->setObjectName(QStringLiteral("BitBtnDel"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 6);
    grid->setHorizontalSpacing(12);
    grid->addWidget(SgUnitGroup, 0, 0, 1, 3);
    grid->addWidget(GroupBox1, 1, 0, 1, 3);
    auto *moduleRow = new QHBoxLayout;
    moduleRow->addWidget(LabModule);
    moduleRow->addWidget(CmbModule, 1);
    grid->addLayout(moduleRow, 2, 0);
    grid->addWidget(PanUnitGroupDetail, 3, 0, 4, 1);
    grid->addWidget(BitBtnAdd, 3, 1);
    grid->addWidget(BitBtnMod, 4, 1);
    grid->addWidget(BitBtnDel, 5, 1);
    grid->setRowStretch(6, 1);
    grid->setRowStretch(0, 0);
    grid->setColumnStretch(2, 1);
    // Six rows of 18 px plus 22 px make 130 px; a longer list scrolls. The 18 repeats the row
    // height set above and has to change with it.
    SgUnitGroup->setFixedHeight(6 * 18 + 22);

    connect(SgUnitGroup, &QTableWidget::currentCellChanged, this,
            [this](int row) { SgUnitGroupSelectCell(row); });
    connect(CmbModule, &QComboBox::currentIndexChanged, this, [this] { CmbModuleChange(); });
    connect(SgUnitGroupDetail, &QTableWidget::currentCellChanged, this,
            [this](int row) { SgUnitGroupDetailSelectCell(row); });
    // activated comes only from a user's choice, not from setCurrentIndex, so filling the chooser
    // saves nothing.
    connect(CmbCheck, &QComboBox::activated, this, [this] { CmbCheckExit(); });
    connect(BitBtnAdd, &QPushButton::clicked, this, [this] { BitBtnAddClick(); });
    connect(BitBtnMod, &QPushButton::clicked, this, [this] { BitBtnModClick(); });
    connect(BitBtnDel, &QPushButton::clicked, this, [this] { BitBtnDelClick(); });
}

void SchemePage::addComponents(ComponentList &list)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             GroupBox1, LabScheme, LabNewUnit, SgUnitGroup, LabModule, CmbModule,
             PanUnitGroupDetail, SgUnitGroupDetail, CmbCheck, BitBtnAdd, BitBtnMod, BitBtnDel})
        list.add(w);
}

// The three lists run in parallel, and a position in CmbModule indexes both ModuleSeriesIds and
// ModuleSeriesNames later. A name missing from a shorter list becomes an empty entry.
void SchemePage::setModules(const QList<settings::SeriesEntry> &series, const QStringList &names,
                            const QStringList &seriesNames)
{
    // Without the blocker, the first added item would run CmbModuleChange before its id is in
    // ModuleSeriesIds. The units are therefore not loaded here; the caller does that afterwards.
    const QSignalBlocker blocker(CmbModule);
    CmbModule->clear();
    ModuleSeriesIds.clear();
    ModuleSeriesNames = seriesNames;
    for (int i = 0; i < series.size(); ++i) {
        CmbModule->addItem(names.value(i));
        ModuleSeriesIds << QString::number(series.at(i).seriesId);
    }
    CmbModule->setCurrentIndex(CmbModule->count() > 0 ? 0 : -1);
}

QString SchemePage::itemName(const QString &tag) const
{
    return BaseClass && BaseClass->Lan
               ? ui::displayText(BaseClass->Lan->GetParaValue(QStringLiteral("SeriesItems"), tag))
               : tag;
}

// Returns an empty name without a language file, and SgUnitGroupDetailSelectCell then offers no
// chooser for that row.
QString SchemePage::unitName(int categoryId, int unitId) const
{
    if (!BaseClass || !BaseClass->Lan)
        return {};
    // The key is the two numbers written one after the other: category 3 and unit 12 look up
    // "312".
    return BaseClass->Lan->GetGroupValue(QStringLiteral("UnitCategory"),
                                         QString::number(categoryId) + QString::number(unitId),
                                         QStringLiteral("UnitName"));
}

int SchemePage::currentSchemeRow() const
{
    return SgUnitGroup->currentRow();
}

// Rebuilds the user rows and then selects the default scheme, whichever row was current before.
// Callers that want another row must select it afterwards.
void SchemePage::LoadSchemes()
{
    LoadingSchemes = true;
    // Default 1 gives row 2, for example. Default 7 starts at row 1 and moves to the row of scheme
    // 7 only if the loop below meets that id.
    const int defaultId = BaseClass ? BaseClass->DefaultSchemeID : 0;
    // Schemes 0 and 1 sit in rows 1 and 2; a user scheme that no longer exists falls back to
    // scheme 0, never to whichever scheme now follows it.
    int rowToSelect = defaultId == 0 || defaultId == 1 ? defaultId + 1 : 1;
    SgUnitGroup->setCell(2, 1, QStringLiteral("0"));
    SgUnitGroup->setCell(2, 2, QStringLiteral("1"));
    QList<settings::SchemeEntry> schemes;
    // On failure the old user rows stay. The flag has to be cleared on this path too, or
    // SgUnitGroupSelectCell would ignore every later click.
    if (!m_data.loadSchemes(schemes)) {
        LoadingSchemes = false;
        return;
    }
    {
        const QSignalBlocker blocker(SgUnitGroup);
        // Five user schemes give 8 rows, with the schemes in rows 3 to 7.
        SgUnitGroup->setRowCount(3 + int(schemes.size()));
        for (int i = 0; i < schemes.size(); ++i) {
            const int row = 3 + i;
            SgUnitGroup->setCell(0, row, shownSchemeText(schemes.at(i).name));
            SgUnitGroup->setCell(1, row, shownSchemeText(schemes.at(i).memo));
            SgUnitGroup->setCell(2, row, QString::number(schemes.at(i).schemeId));
            SgUnitGroup->setCell(3, row, QString());
            if (schemes.at(i).schemeId == defaultId)
                rowToSelect = row;
        }
    }
    // Cleared before the selection below, because SgUnitGroupSelectCell returns at once while it
    // is set.
    LoadingSchemes = false;
    if (rowToSelect < SgUnitGroup->rowCount()) {
        {
            const QSignalBlocker blocker(SgUnitGroup);
            SgUnitGroup->setCurrentCell(rowToSelect, 0);
        }
        // Forgetting the old row forces a full reload, even when the same row number is selected
        // again after its contents have changed.
        SchemeRow = -1;
        SgUnitGroupSelectCell(rowToSelect);
    }
    LabNewUnit->setText(SgUnitGroup->cell(0, SgUnitGroup->currentRow()));
}

// Works from SchemeId and ModuleSeriesId, so both must be up to date before the call; it does not
// read the scheme grid or the module box itself.
void SchemePage::LoadSchemeUnits()
{
    LoadingSchemeUnits = true;
    CmbCheck->hide();
    // No row is being edited now. This also lets the same row number open the chooser again once
    // the new units are in.
    UnitRow = -1;
    QList<settings::SchemeUnitEntry> units;
    if (!m_data.loadSchemeUnits(idText(SchemeId).toInt(), idText(ModuleSeriesId).toInt(), units)) {
        LoadingSchemeUnits = false;
        return;
    }
    const QSignalBlocker blocker(SgUnitGroupDetail);
    // An empty result leaves the heading and one blank row. Its empty category in column 2 is what
    // keeps the chooser from opening there.
    if (units.isEmpty()) {
        SgUnitGroupDetail->setRowCount(2);
        for (int c = 0; c < 3; ++c)
            SgUnitGroupDetail->setCell(c, 1, QString());
    } else {
        SgUnitGroupDetail->setRowCount(int(units.size()) + 1);
        for (int i = 0; i < units.size(); ++i) {
            const settings::SchemeUnitEntry &u = units.at(i);
            SgUnitGroupDetail->setCell(0, i + 1, itemName(u.itemTag));
            SgUnitGroupDetail->item(i + 1, 0)->setToolTip(itemName(u.itemTag));
            SgUnitGroupDetail->setCell(1, i + 1, unitName(u.categoryId, u.unitId));
            SgUnitGroupDetail->setCell(2, i + 1, QString::number(u.categoryId));
            SgUnitGroupDetail->setCell(3, i + 1, QString::number(u.unitId));
            SgUnitGroupDetail->setCell(4, i + 1, QString::number(u.itemId));
        }
    }
    // With no current cell, a click on any row counts as a change and reaches the handler. The
    // blocker, still in force, keeps this reset itself silent.
    SgUnitGroupDetail->setCurrentCell(-1, -1);
    LoadingSchemeUnits = false;
}

// Reads both ids again from the widgets. Methods that write call it first, so that they act on
// what is selected at that moment; with no module chosen its id becomes "0".
void SchemePage::UpdateCurrentIds()
{
    ModuleSeriesId = idText(ModuleSeriesIds.value(CmbModule->currentIndex()));
    SchemeId = idText(SgUnitGroup->cell(2, SgUnitGroup->currentRow()));
}

void SchemePage::SetControlEnabled(QWidget *control, bool enabled)
{
    if (auto *grid = qobject_cast<StringGrid *>(control)) {
        // A grid stays scrollable; it only turns grey and stops taking unit changes.
        grid->setStyleSheet(QStringLiteral("QTableWidget { background: %1; }")
                                .arg((enabled ? kEnabledColour : kDisabledColour).name()));
        // The lock takes the place of disabling the grid: the detail handlers and CmbCheckExit
        // test it before they open the chooser or write a unit.
        SchemeUnitsLocked = !enabled;
        if (!enabled)
            CmbCheck->hide();
        return;
    }
    control->setEnabled(enabled);
}

// Brings everything that depends on the scheme in line with the row. It ignores the heading, a
// cleared selection and the row already shown; a caller that needs a reload of the same row sets
// SchemeRow to -1 first.
void SchemePage::SgUnitGroupSelectCell(int row)
{
    if (LoadingSchemes || row == SchemeRow || row < 1)
        return;
    SchemeRow = row;
    ModuleSeriesId = idText(ModuleSeriesIds.value(CmbModule->currentIndex()));
    // Takes effect as soon as a row is selected: row 1 switches unit freedom on, any other row
    // switches it off. The dialog puts the starting value back when it ends without saving.
    if (BaseClass)
        BaseClass->UnitFreedom = row == 1;
    // Rows 1 and 2 are built in, so renaming, deleting and unit changes begin at row 3.
    const bool userRow = row > 2;
    SetControlEnabled(SgUnitGroupDetail, userRow);
    SetControlEnabled(BitBtnMod, userRow);
    SetControlEnabled(BitBtnDel, userRow);
    // Must be set before LoadSchemeUnits, which would otherwise load the units of the previous
    // scheme.
    SchemeId = idText(SgUnitGroup->cell(2, row));
    LabNewUnit->setText(SgUnitGroup->cell(0, row));
    LoadSchemeUnits();
    // A module not sold in the area stays read-only on a user scheme too.
    if (userRow && !IsSeriesInArea(currentSeriesName()))
        SetControlEnabled(SgUnitGroupDetail, false);
}

void SchemePage::SgUnitGroupMouseMove(int y)
{
    // The row is worked out from the pixel height and the common row height. A result of 0 or less
    // clears the hint line, so no old hint stays behind.
    const int row = settings::schemeHintRow(y, SgUnitGroup->verticalHeader()->defaultSectionSize());
    if (showHint)
        showHint(row > 0 ? SgUnitGroup->cell(3, row) : QString());
}

void SchemePage::CmbModuleChange()
{
    UpdateCurrentIds();
    LoadSchemeUnits();
    // The lock is part of the test so that changing the module cannot open the units of a built-in
    // scheme, even if the new module is sold in the area.
    const bool editable = IsSeriesInArea(currentSeriesName()) && !SchemeUnitsLocked;
    SetControlEnabled(SgUnitGroupDetail, editable);
}

QString SchemePage::currentSeriesName() const
{
    // If no catalogue name is held for this position, the shown text is compared instead.
    return ModuleSeriesNames.value(CmbModule->currentIndex(), CmbModule->currentText());
}

bool SchemePage::IsSeriesInArea(const QString &name) const
{
    return m_data.isSeriesInArea(name, BaseClass ? BaseClass->AreaProduct : 0);
}

// Places the chooser over the unit cell of the row. A locked grid, a load in progress or a row
// without data hides it.
void SchemePage::SgUnitGroupDetailSelectCell(int row)
{
    if (LoadingSchemeUnits || SchemeUnitsLocked || row < 1) {
        CmbCheck->hide();
        return;
    }
    // Moving between columns of one row also reports a new current cell; the chooser is already in
    // place then and is not filled again.
    if (row == UnitRow)
        return;
    const QRect cell = SgUnitGroupDetail->visualRect(SgUnitGroupDetail->model()->index(row, 1));
    CmbCheck->setGeometry(cell.left() + 1, cell.top() + 1,
                          settings::chooserWidth(SgUnitGroupDetail->width(),
                                                 SgUnitGroupDetail->rowCount()),
                          cell.height());
    // Must be set before FillUnitChoices, which takes its category and unit from this row.
    UnitRow = row;
    if (!SgUnitGroupDetail->cell(2, row).isEmpty() && !SgUnitGroupDetail->cell(1, row).isEmpty()) {
        FillUnitChoices();
        CmbCheck->show();
        CmbCheck->raise();
    } else {
        CmbCheck->hide();
    }
}

void SchemePage::FillUnitChoices()
{
    const QString category = SgUnitGroupDetail->cell(2, UnitRow);
    if (category.isEmpty())
        return;
    // The hidden ids and the shown name of the row describe the present unit, and the function
    // passed along turns category and unit ids into names in the current language.
    const QList<settings::UnitChoice> choices = settings::unitChoices(
        BaseClass ? BaseClass->UnitManage : nullptr, category, SgUnitGroupDetail->cell(3, UnitRow),
        SgUnitGroupDetail->cell(1, UnitRow), [this](int c, int u) { return unitName(c, u); });
    const QSignalBlocker blocker(CmbCheck);
    CmbCheck->clear();
    UnitChoiceIds.clear();
    // Items and ids are added in step, so the index chosen in CmbCheck finds its unit id in
    // UnitChoiceIds.
    for (const settings::UnitChoice &choice : choices) {
        CmbCheck->addItem(choice.text);
        UnitChoiceIds << choice.unitId;
    }
    CmbCheck->setCurrentIndex(settings::choiceIndexOf(choices, SgUnitGroupDetail->cell(1, UnitRow)));
}

// Runs both when a unit is picked and when the chooser loses the focus. After a successful save
// the cell already shows the picked text, so the second run stops at the comparison and writes
// nothing.
void SchemePage::CmbCheckExit()
{
    if (UnitRow < 1 || CmbCheck->currentIndex() < 0 || SchemeUnitsLocked)
        return;
    if (CmbCheck->currentText() == SgUnitGroupDetail->cell(1, UnitRow))
        return;
    const int unitId = UnitChoiceIds.value(CmbCheck->currentIndex());
    UpdateCurrentIds();
    // The data is written before the grid, so after a failed write the row still shows the unit
    // that is stored.
    if (!m_data.setSchemeUnit(SchemeId.toInt(), ModuleSeriesId.toInt(),
                              SgUnitGroupDetail->cell(4, UnitRow).toInt(), unitId)) {
        ShowMessageBox(ui::messageText(QStringLiteral("SAVEFILEFAIL")),
                       ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                       MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
        return;
    }
    SgUnitGroupDetail->setCell(1, UnitRow, CmbCheck->currentText());
    // The hidden id must follow the shown name, because the next FillUnitChoices for this row
    // reads it.
    SgUnitGroupDetail->setCell(3, UnitRow, QString::number(unitId));
}

// Without user schemes the grid has 3 rows, so the last one is row 2, the built-in scheme with id
// 1.
void SchemePage::selectLastSchemeRow()
{
    const int last = SgUnitGroup->rowCount() - 1;
    SchemeRow = -1;
    {
        // The signal is held back and the handler called directly below. That gives exactly one
        // load, also when the last row was current already and Qt would report no change.
        const QSignalBlocker blocker(SgUnitGroup);
        SgUnitGroup->setCurrentCell(last, 0);
    }
    SgUnitGroupSelectCell(last);
}

void SchemePage::BitBtnAddClick()
{
    UpdateCurrentIds();
    QString name;
    QString memo;
    // With no askSchemeName set, or when the question is not accepted, nothing is written.
    if (!askSchemeName || !askSchemeName(name, memo))
        return;
    if (const std::optional<int> id = m_data.addScheme(name, memo))
        SchemeId = QString::number(*id);
    // LoadSchemes selects the default scheme, so the move to the last row has to come after it.
    LoadSchemes();
    selectLastSchemeRow();
}

void SchemePage::BitBtnModClick()
{
    UpdateCurrentIds();
    const std::optional<settings::SchemeEntry> scheme = m_data.readScheme(SchemeId.toInt());
    // Ids 0 and 1 are the built-in schemes, which are never renamed, whatever the state of the
    // button.
    if (!scheme || SchemeId.toInt() <= 1)
        return;
    // The dialog offers the texts as the grid shows them; what is left as offered stays
    // stored as it was, so a shipped scheme keeps its texts in every language.
    const QString shownName = shownSchemeText(scheme->name);
    const QString shownMemo = shownSchemeText(scheme->memo);
    QString name = shownName;
    QString memo = shownMemo;
    if (!askSchemeName || !askSchemeName(name, memo))
        return;
    if (name == shownName && memo == shownMemo)
        return;
    // Each text is judged alone: if only the memo was changed, the stored name goes back in place
    // of its translation.
    if (name == shownName)
        name = scheme->name;
    if (memo == shownMemo)
        memo = scheme->memo;
    // Remembered before the reload, which moves the selection to the default scheme; the renamed
    // scheme is then selected again by this row number.
    const int row = SgUnitGroup->currentRow();
    if (!m_data.renameScheme(scheme->schemeId, name, memo))
        return;
    LoadSchemes();
    {
        const QSignalBlocker blocker(SgUnitGroup);
        SgUnitGroup->setCurrentCell(row, 0);
    }
    SchemeRow = -1;
    SgUnitGroupSelectCell(row);
}

void SchemePage::BitBtnDelClick()
{
    const int answer = ShowMessageBox(ui::messageText(QStringLiteral("MSG0018")),
                                      ui::messageText(QStringLiteral("MSG001")),
                                      MsgDlgType::Confirmation, MsgButtons::Yes | MsgButtons::No,
                                      ui::msgButtonCaptions(), 1, true);
    // Only a clear Yes deletes; closing the question keeps the scheme.
    if (answer != ModalResult::Yes)
        return;
    // The id is read from the selected row just before it is used, so the scheme deleted is the
    // one highlighted.
    UpdateCurrentIds();
    m_data.deleteScheme(SchemeId.toInt());
    LoadSchemes();
    UpdateCurrentIds();
    // The deleted row cannot be kept, so the last remaining one is selected: with user rows 3 to
    // 7, deleting one ends on row 6; deleting the only one ends on row 2.
    selectLastSchemeRow();
}

void SchemePage::EnsureSchemeId()
{
    // A nonzero default is kept as it is, without reloading the grid.
    if (!BaseClass || BaseClass->DefaultSchemeID != 0)
        return;
    LoadSchemes();
    UpdateCurrentIds();
    BaseClass->DefaultSchemeID = SchemeId.toInt();
}

// Both events are only observed and still go on to their widgets, so the grid keeps its own mouse
// handling and the chooser its focus handling.
bool SchemePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SgUnitGroup->viewport() && event->type() == QEvent::MouseMove)
        SgUnitGroupMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint().y()
                            );
    // Leaving the chooser counts as confirming it, so a unit changed without an activated signal
    // is saved as well.
    if (watched == CmbCheck && event->type() == QEvent::FocusOut)
        CmbCheckExit();
    return QWidget::eventFilter(watched, event);
}
