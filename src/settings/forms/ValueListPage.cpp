/*
 * Lets the user browse and edit the value lists kept for each module, parameter and unit. A choice
 * runs downwards: cboModelChange loads the parameters, SgUnitSelectCell takes one, LoadParaUnits
 * fills the units and cboUnitListChange opens the list for the resulting key. Edits, additions and
 * deletions go to m_list, which accepts or refuses them, and showList redraws the grid from its
 * rows. While code fills the controls, signals are blocked or a flag is set, so the handlers do
 * not mistake it for the user's work.
 */
#include "ValueListPage.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "MessageService.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "language/DisplayText.h"
#include "widgets/StringGrid.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Looks a unit text up by the category id and unit id written one after the other: category 3 and
// unit 12 give the key 312. The prefix picks the kind of text. Without a language object the
// result is empty.
QString groupText(const QString &prefix, const QString &category, const QString &unit)
{
    if (!BaseClass || !BaseClass->Lan)
        return {};
    return BaseClass->Lan->GetGroupValue(QStringLiteral("UnitCategory"), category + unit, prefix);
}

QLabel *colouredLabel(QWidget *parent, const QString &name, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

} // namespace

ValueListPage::ValueListPage(const settings::SettingsData &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_list(data)
{
    build();
}

// Creates the controls, lays them out in two columns and connects them last, so none of the setup
// above the connections can call a handler.
void ValueListPage::build()
{
    LabModel = new QLabel(QStringLiteral("Module"), this);
    LabModel->setObjectName(QStringLiteral("LabModel"));
    cboModel = new QComboBox(this);
    cboModel->setObjectName(QStringLiteral("cboModel"));
    SgUnit = new StringGrid(3, 2, this);
    SgUnit->setObjectName(QStringLiteral("SgUnit"));
    SgUnit->setFixedCols(0);
    SgUnit->setSelectionBehavior(QAbstractItemView::SelectRows);
    SgUnit->setColumnWidth(0, 40);
    SgUnit->setColumnWidth(1, 300);
    // Column 0 holds the parameter id and column 1 its name; column 2 is kept out of sight.
    SgUnit->setColumnHidden(2, true);
    SgUnit->horizontalHeader()->setStretchLastSection(true);
    SgUnit->verticalHeader()->setDefaultSectionSize(20);

    labDrop = colouredLabel(this, QStringLiteral("labDrop"), "#1f4e8c");
    QFont bold = labDrop->font();
    bold.setBold(true);
    labDrop->setFont(bold);
    labDrop->setWordWrap(true);
    LabUnitList = new QLabel(QStringLiteral("Unit"), this);
    LabUnitList->setObjectName(QStringLiteral("LabUnitList"));
    cboUnitList = new QComboBox(this);
    cboUnitList->setObjectName(QStringLiteral("cboUnitList"));
    labUnitItem = colouredLabel(this, QStringLiteral("labUnitItem"), "#b22222");
    LabInput = new QLabel(QStringLiteral("Input range"), this);
    LabInput->setObjectName(QStringLiteral("LabInput"));
    labInputRange = colouredLabel(this, QStringLiteral("labInputRange"), "#b22222");

    m_model = new QStandardItemModel(0, 2, this);
    dbgUnitItem = new QTableView(this);
    dbgUnitItem->setObjectName(QStringLiteral("dbgUnitItem"));
    dbgUnitItem->setModel(m_model);
    dbgUnitItem->setColumnWidth(0, 120);
    dbgUnitItem->setColumnWidth(1, 120);
    dbgUnitItem->horizontalHeader()->setStretchLastSection(true);
    dbgUnitItem->verticalHeader()->setDefaultSectionSize(20);
    dbgUnitItem->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgUnitItem->setSelectionMode(QAbstractItemView::SingleSelection);
    sbAdd = new QToolButton(this);
    sbAdd->setObjectName(QStringLiteral("sbAdd"));
    sbAdd->setText(QStringLiteral("+"));
    sbDelete = new QToolButton(this);
    sbDelete->setObjectName(QStringLiteral("sbDelete"));
    sbDelete->setText(QStringLiteral("-"));
    for (QToolButton *b : {sbAdd, sbDelete}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(96, 26);
    }

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 6);
    grid->setHorizontalSpacing(14);
    auto *modelRow = new QHBoxLayout;
    modelRow->addWidget(LabModel);
    modelRow->addWidget(cboModel, 1);
    grid->addLayout(modelRow, 0, 0);
    // The grid spans rows 1 and 2 of the left column, while the right column spans all three rows
    // beside it.
    grid->addWidget(SgUnit, 1, 0, 2, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(labDrop);
    auto *unitRow = new QHBoxLayout;
    unitRow->setSpacing(10);
    unitRow->addWidget(LabUnitList);
    unitRow->addWidget(cboUnitList, 1);
    right->addLayout(unitRow);
    right->addWidget(labUnitItem);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(10);
    rangeRow->addWidget(LabInput);
    rangeRow->addWidget(labInputRange, 1);
    right->addLayout(rangeRow);
    right->addWidget(dbgUnitItem, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbAdd);
    buttons->addWidget(sbDelete);
    right->addLayout(buttons);
    grid->addLayout(right, 0, 1, 3, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    // The three connections from here lead down the chain module, parameter, unit. Each handler
    // reloads everything below its own level.
    connect(cboModel, &QComboBox::currentIndexChanged, this, [this] { cboModelChange(); });
    connect(SgUnit, &QTableWidget::currentCellChanged, this,
            [this](int row) { SgUnitSelectCell(row); });
    connect(cboUnitList, &QComboBox::currentIndexChanged, this, [this] { cboUnitListChange(); });
    connect(sbAdd, &QToolButton::clicked, this, [this] { sbAddClick(); });
    connect(sbDelete, &QToolButton::clicked, this, [this] { sbDeleteClick(); });
    // Fires for changes made by code as well as by the user; onItemChanged tells them apart by
    // m_filling.
    connect(m_model, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem *item) { onItemChanged(item->row()); });
    // The grid's delete key takes the same path as the delete button, with its rules.
    dbgUnitItem->installEventFilter(this);
}

bool ValueListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dbgUnitItem && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Delete)) {
        sbDeleteClick();
        // Returning true keeps the key from the table itself. An open cell editor receives its
        // keys directly, so Delete inside it edits text and removes no row.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ValueListPage::addComponents(ComponentList &list)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             LabModel, cboModel, SgUnit, labDrop, LabUnitList, cboUnitList, labUnitItem,
             LabInput, labInputRange, dbgUnitItem, sbAdd, sbDelete})
        list.add(w);
}

// Replaces the modules; names runs parallel to series, and a missing name gives an empty item.
// Signals are blocked, so the parameters are not loaded from here: cboModelChange has to be called
// afterwards. With no series the index is -1.
void ValueListPage::setSeries(const QList<settings::SeriesEntry> &series, const QStringList &names)
{
    const QSignalBlocker blocker(cboModel);
    cboModel->clear();
    ListSeriesIds.clear();
    for (int i = 0; i < series.size(); ++i) {
        cboModel->addItem(names.value(i));
        ListSeriesIds << QString::number(series.at(i).seriesId);
    }
    cboModel->setCurrentIndex(cboModel->count() > 0 ? 0 : -1);
}

void ValueListPage::cboModelChange()
{
    LoadingParas = true;
    // Item i of the combo box has its id at index i of ListSeriesIds. With nothing selected, index
    // -1 falls back to the id 0.
    ListSeriesId = ListSeriesIds.value(cboModel->currentIndex(), QStringLiteral("0"));
    QList<settings::ParameterEntry> parameters;
    const bool loaded = m_data.loadParameters(ListSeriesId.toInt(), parameters);
    {
        // Changing the row count and the current cell would otherwise emit currentCellChanged and
        // load units for a half-filled grid.
        const QSignalBlocker blocker(SgUnit);
        SgUnit->setRowCount(2);
        SgUnit->setCell(0, 1, QString());
        SgUnit->setCell(1, 1, QString());
        // Parameter i goes to row i + 1, as row 0 is not used for data. When the load fails the
        // loop does not run at all.
        for (int i = 0; loaded && i < parameters.size(); ++i) {
            SgUnit->setCell(0, i + 1, QString::number(parameters.at(i).paraId));
            // Without a language object the item's tag is shown in place of its name.
            const QString name = BaseClass && BaseClass->Lan
                                     ? BaseClass->Lan->GetParaValue(QStringLiteral("SeriesItems"),
                                                                    parameters.at(i).itemTag)
                                     : parameters.at(i).itemTag;
            SgUnit->setCell(1, i + 1, ui::displayText(name));
        }
        // Three parameters need four rows. With none, the two rows set above stay, and row 1 is
        // blank.
        if (!parameters.isEmpty())
            SgUnit->setRowCount(int(parameters.size()) + 1);
        SgUnit->setCurrentCell(1, 0);
    }
    labDrop->setText(SgUnit->cell(1, SgUnit->currentRow()));
    LoadingParas = false;
    // Forgetting the last row forces the reload. If row 1 was current before and after the module
    // changed, SgUnitSelectCell would otherwise see the same row and return, leaving the old
    // module's units on show.
    ParaRow = -1;
    SgUnitSelectCell(SgUnit->currentRow());
}

void ValueListPage::SgUnitSelectCell(int row)
{
    // currentCellChanged also fires when only the column changes; comparing the rows avoids
    // loading the same units again.
    if (LoadingParas || row == ParaRow)
        return;
    ParaRow = row;
    labDrop->setText(SgUnit->cell(1, row));
    // A blank id cell, as in a module without parameters, counts as the id 0.
    ListParaId = SgUnit->cell(0, row).trimmed().isEmpty() ? QStringLiteral("0")
                                                          : SgUnit->cell(0, row).trimmed();
    LoadParaUnits();
}

// Rebuilds the unit combo box and the five lists that go with it. Entry i of each list describes
// item i of the combo box, so they must be cleared and filled together.
void ValueListPage::LoadParaUnits()
{
    for (QStringList *l : {&UnitCategoryIds, &SubUnitCategoryIds, &InputMins, &InputMaxs,
                           &UnitNameExts})
        l->clear();
    {
        // Blocked because clearing changes the current index, and cboUnitListChange would run
        // while the lists are already empty.
        const QSignalBlocker blocker(cboUnitList);
        cboUnitList->clear();
    }
    QList<settings::ParaUnitEntry> units;
    // A failed load is treated like a parameter that has no units.
    if (!m_data.loadParaUnits(ListSeriesId.toInt(), ListParaId.toInt(), units))
        units.clear();
    {
        const QSignalBlocker blocker(cboUnitList);
        for (const settings::ParaUnitEntry &u : units) {
            const QString category = QString::number(u.categoryId);
            const QString unit = QString::number(u.unitId);
            UnitCategoryIds << category;
            SubUnitCategoryIds << unit;
            InputMins << u.inputMin;
            InputMaxs << u.inputMax;
            UnitNameExts << groupText(QStringLiteral("UnitNameExt"), category, unit);
            cboUnitList->addItem(groupText(QStringLiteral("UnitName"), category, unit));
        }
    }
    // Null when the window is not a ComponentOwner.
    auto *owner = dynamic_cast<ComponentOwner *>(window());
    if (!units.isEmpty()) {
        {
            const QSignalBlocker blocker(cboUnitList);
            cboUnitList->setCurrentIndex(0);
        }
        // Called directly because the selection above was made with signals blocked. This way the
        // list is opened exactly once, after all five lists are complete.
        cboUnitListChange();
        SetInputEnabled(cboUnitList, true, false, owner);
    } else {
        SetInputEnabled(cboUnitList, false, true, owner);
        labUnitItem->clear();
        labInputRange->clear();
        // Closing the list makes sbAddClick do nothing, and showList then clears the rows of the
        // previous parameter from the grid.
        m_list.close();
        showList();
    }
}

void ValueListPage::cboUnitListChange()
{
    const int i = cboUnitList->currentIndex();
    if (i < 0)
        return;
    labUnitItem->setText(UnitNameExts.value(i));
    labInputRange->setText(settings::inputRangeText(InputMins.value(i), InputMaxs.value(i)));
    // Turns a missing or empty id into 0, so the key always has four numbers.
    const auto id = [](const QString &text) { return text.isEmpty() ? 0 : text.toInt(); };
    const settings::ListKey key{ListSeriesId.toInt(), ListParaId.toInt(),
                                id(UnitCategoryIds.value(i)), id(SubUnitCategoryIds.value(i))};
    // The key says which list is opened; the unit's two limits go along with it as the texts they
    // were loaded as.
    m_list.open(key, InputMins.value(i), InputMaxs.value(i));
    RowMessageShown = false;
    showList();
}

// Rebuilds the grid from m_list, so grid row i is always m_list row i. The edit and delete code
// relies on this when it passes row numbers on.
void ValueListPage::showList()
{
    m_filling = true;
    m_model->removeRows(0, m_model->rowCount());
    for (const settings::ListEntry &row : m_list.rows()) {
        auto *sortNo = new QStandardItem(QString::number(row.sortNo));
        auto *value = new QStandardItem(row.value);
        m_model->appendRow({sortNo, value});
    }
    m_filling = false;
}

// Warns about a refused row and leaves RowMessageShown set, which is how postPendingRow learns
// that the post failed.
void ValueListPage::showRowMessage(const settings::RowCheck &check)
{
    RowMessageShown = true;
    // A refused value, as the tools' range messages: a warning.
    ShowMessageBox(ui::messageText(check.messageKey) + check.suffix,
                   ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                   MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

// Offers one row's texts to m_list and returns whether they were stored. The grid is brought back
// in line with m_list either way: rebuilt on success, only this row reset on refusal.
bool ValueListPage::postRow(int row, const QString &sortNo, const QString &value)
{
    RowMessageShown = false;
    const settings::RowCheck check = m_list.post(row, sortNo, value);
    if (!check.ok()) {
        showRowMessage(check);
        // Nothing was stored: the row shows its stored texts again. Set in place, so a cell
        // editor still handing its text over keeps its row.
        if (row >= 0 && row < m_list.rows().size() && row < m_model->rowCount()) {
            // setText emits itemChanged; without the flag onItemChanged would post the row again
            // in the middle of restoring it, with one cell old and one new.
            m_filling = true;
            m_model->item(row, 0)->setText(QString::number(m_list.rows().at(row).sortNo));
            m_model->item(row, 1)->setText(m_list.rows().at(row).value);
            m_filling = false;
        }
        return false;
    }
    UnitListChanged = true;
    showList();
    return true;
}

void ValueListPage::onItemChanged(int row)
{
    if (m_filling)
        return;
    // A cell without an item is passed on as an empty text, and m_list judges it like any other
    // input.
    const QString sortNo = m_model->item(row, 0) ? m_model->item(row, 0)->text() : QString();
    const QString value = m_model->item(row, 1) ? m_model->item(row, 1)->text() : QString();
    postRow(row, sortNo, value);
}

bool ValueListPage::isEditing() const
{
    // An open cell editor holds the focus; a click elsewhere has already handed its text over.
    QWidget *focus = QApplication::focusWidget();
    // isAncestorOf is false for the viewport itself, so a grid that has the focus but no open
    // editor does not count as editing.
    return focus && dbgUnitItem->viewport()->isAncestorOf(focus);
}

// Finishes an edit still open in the grid, for use before an action that needs it stored. Returns
// true when nothing was being edited or the row was accepted, and false when a message was shown
// for it.
bool ValueListPage::postPendingRow()
{
    if (!isEditing())
        return true;
    RowMessageShown = false;
    // The editor hands its text to the model, which posts the row, and closes.
    QWidget *editor = QApplication::focusWidget();
    QAbstractItemDelegate *delegate = dbgUnitItem->itemDelegate();
    // The table answers this at once: it writes the text to the model, itemChanged leads to
    // onItemChanged and postRow, and a refusal sets RowMessageShown before the last line reads it.
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !RowMessageShown;
}

void ValueListPage::sbAddClick()
{
    // No list is open when the parameter has no units, so there is nothing to add to.
    if (!m_list.isOpen())
        return;
    RowMessageShown = false;
    const settings::RowCheck check = m_list.append();
    if (!check.ok()) {
        UnitListChanged = false;
        showRowMessage(check);
        return;
    }
    UnitListChanged = true;
    showList();
    // The new row is the last one: with six rows after adding, row 5 is selected.
    dbgUnitItem->selectRow(m_model->rowCount() - 1);
}

void ValueListPage::sbDeleteClick()
{
    // The current index is invalid when the grid is empty or no cell has been chosen yet.
    const int row = dbgUnitItem->currentIndex().isValid() ? dbgUnitItem->currentIndex().row()
                                                           : -1;
    if (row < 0)
        return;
    // The verdict comes from m_list, and the grid is redrawn only for Delete. A protected row is
    // left alone without a message, while an attempt on the last remaining row gets a warning.
    switch (m_list.remove(row)) {
    case settings::DeleteVerdict::Protected:
        return;
    case settings::DeleteVerdict::LastRow:
        ShowMessageBox(ui::messageText(QStringLiteral("MSG0068")),
                       ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                       MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
        return;
    case settings::DeleteVerdict::Delete:
        UnitListChanged = true;
        showList();
        // Selects the row that moved up into the gap, or the new last one. Deleting row 4 of five
        // leaves rows 0 to 3, and min(4, 3) selects 3; deleting row 1 selects row 1 again.
        dbgUnitItem->selectRow(std::min(row, m_model->rowCount() - 1));
        return;
    }
}
