/*
 * Lists the models of one actuator type, lets filters narrow them, and reports through its modal
 * result whether a row was accepted. TypeID and CandidateSQL steer all of it and must be set
 * before the dialog is shown. Opening runs the query into m_opened, which supplies the first rows
 * and the motor type and size lists; a later filter change queries again with the choices gathered
 * by filter(). Every result goes through showRows, which keeps m_rows in step with the grid so
 * that the current grid row leads back to its picker row.
 */
#include "TFrmElectricActuator.h"

#include "ActuatorTexts.h"
#include "ControllerMemo.h"

#include "TBaseClass.h"
#include "TXMLLan.h"
#include "language/FormTextApplier.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TFrmElectricActuator> FrmElectricActuator;

using namespace actuator::forms;

TFrmElectricActuator::TFrmElectricActuator(QWidget *parent) : TFrmShell(parent)
{
    setObjectName(formName());
    // The title and status heights are added on top, so the area between them keeps its 447
    // pixels.
    setFixedSize(934, 447 + kTitleHeight + kStatusHeight);
    buildClient();
    ApplyForm(*BaseClass->Lan, this, [this](QObject *sender) { HintMouseMove(sender); });
    // The title is shown in the frame's title bar.
    labTitle->hide();
    setWindowTitle(labTitle->text());
}

TFrmElectricActuator::~TFrmElectricActuator() = default;

void TFrmElectricActuator::buildClient()
{
    ComponentList &list = components();
    labTitle = registerNamed(new QLabel(QStringLiteral("Model number"), panTop), QStringLiteral("labTitle"),
                     list);
    labTitle->setGeometry(14, 8, 400, 20);
    labTitle->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    labHint = registerNamed(new QLabel(this), QStringLiteral("labHint"), list);
    placeStatusLabel(labHint);
    LblMotortype = registerNamed(new QLabel(QStringLiteral("Motor type"), panClient),
                         QStringLiteral("LblMotortype"), list);
    CBMotortype = registerNamed(new QComboBox(panClient), QStringLiteral("CBMotortype"), list);
    LblSize = registerNamed(new QLabel(QStringLiteral("Size"), panClient), QStringLiteral("LblSize"), list);
    CBSize = registerNamed(new QComboBox(panClient), QStringLiteral("CBSize"), list);
    // FillSizes takes the text of item 0 as its wording for all sizes, so this entry has to be
    // there before the first showing.
    CBSize->addItem(QStringLiteral("All sizes"));
    LblGuide = registerNamed(new QLabel(QStringLiteral("Guide"), panClient), QStringLiteral("LblGuide"), list);
    CmbGuide = registerNamed(new QComboBox(panClient), QStringLiteral("CmbGuide"), list);
    // The order matters: filter() passes on the position in this list, not the text, and 0 is the
    // entry for all guides.
    CmbGuide->addItems({QStringLiteral("All guides"), QStringLiteral("Sliding bearings"),
                        QStringLiteral("Ball bushings")});
    LblController_2_24 = registerNamed(new QLabel(QStringLiteral("Controller"), panClient),
                               QStringLiteral("LblController_2_24"), list);
    CBController_2_24 = registerNamed(new QComboBox(panClient), QStringLiteral("CBController_2_24"), list);
    btnControllerMemo = registerNamed(new QToolButton(panClient), QStringLiteral("btnControllerMemo"), list);
    LblType13_14_AddText = registerNamed(new QLabel(QStringLiteral(" (long)"), panClient),
                                 QStringLiteral("LblType13_14_AddText"), list);
    // Stays hidden and only carries a text: FillSizes hands it to pickerSizes for the size
    // entries.
    LblType13_14_AddText->hide();
    SGSeries = registerNamed(new StringGrid(4, 2, panClient), QStringLiteral("SGSeries"), list);
    SGSeries->setFixedCols(0);
    SGSeries->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGSeries->setSelectionMode(QAbstractItemView::SingleSelection);
    SGSeries->verticalHeader()->setDefaultSectionSize(18);
    SGSeries->horizontalHeader()->setStretchLastSection(true);
    BtnOk = registerNamed(new QPushButton(QStringLiteral("OK"), panClient), QStringLiteral("BtnOk"), list);
    BtnCancel = registerNamed(new QPushButton(QStringLiteral("Cancel"), panClient),
                      QStringLiteral("BtnCancel"), list);
    auto *grid = new QGridLayout(panClient);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // The filters stand in a column of their own: a hidden one (the guide for most types)
    // takes no room, so the controller filter of types 2 and 24 moves up into its place.
    auto *filters = new QVBoxLayout;
    filters->setSpacing(6);
    for (QWidget *w : {static_cast<QWidget *>(LblMotortype), static_cast<QWidget *>(CBMotortype),
                       static_cast<QWidget *>(LblSize), static_cast<QWidget *>(CBSize),
                       static_cast<QWidget *>(LblGuide), static_cast<QWidget *>(CmbGuide),
                       static_cast<QWidget *>(LblController_2_24),
                       static_cast<QWidget *>(CBController_2_24),
                       static_cast<QWidget *>(btnControllerMemo)})
        filters->addWidget(w);
    // Takes up the spare height, so the visible filters stay together at the top.
    filters->addStretch(1);
    grid->addLayout(filters, 0, 0);
    grid->addWidget(SGSeries, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnStretch(1, 1);
    // These signals also fire when code changes an index, and each one runs a query. That is why
    // the fill methods and FormShow block them while they set up a list.
    connect(CBMotortype, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(CBSize, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(CmbGuide, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // Needs no detour through refresh(), because this combo is shown only for types that have the
    // controller filter.
    connect(CBController_2_24, &QComboBox::currentIndexChanged, this,
            [this] { RefreshControllerModels(); });
    connect(btnControllerMemo, &QToolButton::clicked, this, [this] { btnControllerMemoClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TFrmElectricActuator::showEvent(QShowEvent *event)
{
    TFrmShell::showEvent(event);
    // Everything is queried and filled anew at each showing, so a changed TypeID or CandidateSQL
    // takes effect without building another dialog.
    FormShow();
}

void TFrmElectricActuator::FormShow()
{
    TDM &dm = *BaseClass->dataModule();
    // Emptied first, so that rows of an earlier showing cannot fill the lists if the query brings
    // none.
    m_opened = ResultSet();
    actuator::openPicker(dm, CandidateSQL, m_opened);
    // The rows just opened are shown directly, without a second query. For types with the
    // controller filter this listing is replaced at the end of the method.
    showRows(actuator::pickerRows(m_opened));
    FillMotorTypes();
    FillSizes();
    const bool guide = actuator::pickerShowsGuide(TypeID);
    {
        // Going back to item 0 would otherwise call refresh() while the other filters are still
        // being set up.
        const QSignalBlocker block(CmbGuide);
        CmbGuide->setCurrentIndex(0);
    }
    LblGuide->setVisible(guide);
    CmbGuide->setVisible(guide);
    const bool controller = actuator::pickerShowsController(TypeID);
    LblController_2_24->setVisible(controller);
    CBController_2_24->setVisible(controller);
    btnControllerMemo->setVisible(controller);
    // The filters were shown or hidden while the dialog opens: place them now, so its first
    // picture has no gap where a hidden filter was.
    panClient->layout()->activate();
    // For the other types the rows listed above are already the final ones.
    if (!controller)
        return;
    {
        const QSignalBlocker block(CBController_2_24);
        CBController_2_24->clear();
        // Item 0 stands for all controllers and borrows its text from the motor type names. The
        // entries of controllerList() follow in their own order, so position 1 is its first entry;
        // filter() passes that position on.
        CBController_2_24->addItem(MotorTypeNames[actuator::AllMotorTypes]);
        const QString rubkdg = itemText(QStringLiteral("LblRUBKDG_Name.Caption"));
        for (const auto &entry : actuator::controllerList())
            CBController_2_24->addItem(
                actuator::controllerDisplayText(QLatin1String(entry.code), rubkdg));
        CBController_2_24->setCurrentIndex(0);
    }
    // Called by hand, since the blocked signals did not start it.
    RefreshControllerModels();
}

void TFrmElectricActuator::FillMotorTypes()
{
    const QSignalBlocker block(CBMotortype);
    CBMotortype->clear();
    const QStringList names = motorTypeNameList();
    // The id travels as item data and filter() reads it from there, so the position and wording of
    // an entry do not matter.
    for (int id : actuator::pickerMotorTypes(m_opened))
        CBMotortype->addItem(actuator::motorTypeName(names, id), id);
    // On an empty list the index stays -1, which filter() turns into AllMotorTypes.
    CBMotortype->setCurrentIndex(0);
}

void TFrmElectricActuator::FillSizes()
{
    const QSignalBlocker block(CBSize);
    // Must be read before clear() removes it. The new list is then built around this wording,
    // which is how it lasts from one showing to the next.
    const QString all = CBSize->count() > 0 ? CBSize->itemText(0) : QString();
    m_sizes = actuator::pickerSizes(m_opened, TypeID, all, LblType13_14_AddText->text());
    CBSize->clear();
    // Combo and m_sizes run in parallel: position i of one is position i of the other. filter()
    // relies on that to get from the displayed text, which may differ from the size, back to the
    // size itself.
    for (const actuator::PickerSizeItem &item : m_sizes)
        CBSize->addItem(item.text);
    CBSize->setCurrentIndex(0);
}

actuator::PickerFilter TFrmElectricActuator::filter() const
{
    actuator::PickerFilter f;
    f.motorTypeId = CBMotortype->currentIndex() >= 0 ? CBMotortype->currentData().toInt()
                                                     : actuator::AllMotorTypes;
    const int size = CBSize->currentIndex();
    // Position 2 gives m_sizes.at(2).size; -1 or a position past the end gives an empty size
    // instead of a read outside the list.
    f.size = size >= 0 && size < m_sizes.size() ? m_sizes.at(size).size : QString();
    // A type without the guide filter gets 0 whatever the hidden combo holds. qMax likewise turns
    // the -1 of a combo without a selection into the first entry.
    f.guideItem = actuator::pickerShowsGuide(TypeID) ? qMax(0, CmbGuide->currentIndex()) : 0;
    f.controllerItem = qMax(0, CBController_2_24->currentIndex());
    return f;
}

// Both ways run the same query; the controller one also sets the heading of its extra column.
void TFrmElectricActuator::refresh()
{
    if (actuator::pickerShowsController(TypeID))
        RefreshControllerModels();
    else
        RefreshModels();
}

void TFrmElectricActuator::RefreshModels()
{
    QList<actuator::PickerRow> rows;
    actuator::refreshPicker(*BaseClass->dataModule(), CandidateSQL, TypeID, filter(), rows);
    showRows(rows);
}

void TFrmElectricActuator::RefreshControllerModels()
{
    QList<actuator::PickerRow> rows;
    actuator::refreshPicker(*BaseClass->dataModule(), CandidateSQL, TypeID, filter(), rows);
    showRows(rows);
    // Has to follow showRows, which sets the number of columns. Row 0 holds the headings, and
    // showRows does not write to it.
    SGSeries->setCell(4, 0, itemText(QStringLiteral("LblController.Caption")));
}

void TFrmElectricActuator::showRows(const QList<actuator::PickerRow> &rows)
{
    // Grid row r shows m_rows at r - 1, because row 0 is the heading. Code that changes one
    // without the other would make OK act on the wrong model.
    m_rows = rows;
    const int columns = actuator::pickerColumnCount(TypeID);
    const int visible = actuator::pickerVisibleColumns(TypeID);
    SGSeries->setColumnCount(columns);
    // Five models need 6 rows. With no models the result is 2, the heading and one blank row.
    SGSeries->setRowCount(qMax(2, int(rows.size()) + 1));
    // All cells are blanked first, since the loop below writes just the cells it is given and old
    // text would remain in the rest.
    for (int r = 1; r < SGSeries->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c)
            SGSeries->setCell(c, r, QString());
    }
    const QStringList names = motorTypeNameList();
    const QString rubkdg = itemText(QStringLiteral("LblRUBKDG_Name.Caption"));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = actuator::pickerCells(rows.at(r), TypeID, names, rubkdg);
        // Stops at the shorter of the two, so a row with too few or too many cells stays within
        // the grid.
        for (int c = 0; c < cells.size() && c < columns; ++c)
            SGSeries->setCell(c, r + 1, cells.at(c));
    }
    const int widths[] = {140, 77, 71, 191, 130};
    for (int c = 0; c < columns; ++c) {
        // Hidden columns are filled like the others: with 6 columns and 4 visible, columns 4 and 5
        // hold their values out of sight.
        SGSeries->setColumnHidden(c, c >= visible);
        // There are five widths; columns from index 5 on keep the width they have.
        if (c < 5)
            SGSeries->setColumnWidth(c, widths[c]);
    }
    // The first model is current at once, so OK works without a click. On an empty list this is
    // the blank row, for which currentRow() returns null.
    SGSeries->setCurrentCell(1, 0);
}

// Grid row 3 leads to m_rows at 2; the heading, the blank row of an empty list and no current row
// at all give null. The pointer goes into m_rows and is valid only until the next showRows.
const actuator::PickerRow *TFrmElectricActuator::currentRow() const
{
    const int row = SGSeries->currentRow() - 1;
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

void TFrmElectricActuator::BtnOkClick()
{
    // pickerAccepts may be handed null here. If it declines, the dialog simply stays open.
    if (actuator::pickerAccepts(currentRow()))
        done(1);
}

void TFrmElectricActuator::btnControllerMemoClick()
{
    showControllerMemo();
}

void TFrmElectricActuator::HintMouseMove(QObject *Sender)
{
    // The hint line shows the tool tip of the widget reported and goes blank for one that has
    // none.
    if (auto *widget = qobject_cast<QWidget *>(Sender))
        labHint->setText(widget->toolTip());
}
