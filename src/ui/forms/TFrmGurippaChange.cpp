/*
 * Runs one reusable dialog in two ways, as a chooser for a controller or slot and as a read-only
 * memo view. An opener calls one of the fill methods, which sets the mode, the Cancel button, the
 * columns and the rows, and ends by showing the current row. From then on the grid's row-change
 * signal leads to ShowController, which turns a row into a name and uses it for both the picture
 * and the text. MemoMode decides where that name comes from and whether hints appear, so filling
 * comes before showing. The answer stays in IsOK and the grid's current row.
 */
#include "TFrmGurippaChange.h"

#include "language/HintHook.h"

#include "CommonGui.h"
#include "Globals.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "forms/PictureDecode.h"
#include "language/DisplayText.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ui::LazyForm<TFrmGurippaChange> FrmGurippaChange;

namespace {

constexpr int kRowHeight = 18;
// Serves both as the fixed width of Image3 and as the limit the picture is scaled to, so the two
// stay equal.
constexpr int kPictureWidth = 240;
// Column widths of the uses: part number and name, the slot column hidden.
constexpr int kChoiceWidths[] = {180, 700, 0};
// The grid has no horizontal scroll bar, so the visible columns have to fit: the widest set takes
// 180 + 700 = 880 of the at most 940 - 2 * 14 = 912 pixels inside the margins.
constexpr int kMemoWidths[] = {180, 450, 0};
constexpr int kSlotWidths[] = {180, 450, 0};

} // namespace

TFrmGurippaChange::TFrmGurippaChange(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(940, 560);
    buildClient();
    // The dialog closes only through its two buttons.
    CloseButton->hide();
    // Connected after buildClient(), because the buttons and the grid are null until it has run.
    connect(BtnOk, &QPushButton::clicked, this, &TFrmGurippaChange::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmGurippaChange::BtnCancelClick);
    connect(SGModel, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // The row is -1 when the grid loses its current cell, and then there is no controller to
        // show.
        if (row >= 0)
            ShowController(row);
    });
}

TFrmGurippaChange::~TFrmGurippaChange() = default;

void TFrmGurippaChange::buildClient()
{
    LblModleChange = new QLabel(panClient);
    LblModleChange->setObjectName(QStringLiteral("LblModleChange"));
    QFont title = LblModleChange->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 1);
    LblModleChange->setFont(title);

    SGModel = new StringGrid(3, 0, panClient);
    SGModel->setObjectName(QStringLiteral("SGModel"));
    SGModel->setFixedRows(0);
    SGModel->setFixedCols(0);
    SGModel->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGModel->setSelectionMode(QAbstractItemView::SingleSelection);
    SGModel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGModel->horizontalHeader()->hide();
    SGModel->verticalHeader()->hide();
    // Set while the grid has no rows, so the rows setRows creates later come out 18 + 4 = 22
    // pixels high.
    SGModel->verticalHeader()->setDefaultSectionSize(kRowHeight + 4);
    SGModel->setShowGrid(true);
    SGModel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The current row stands out black, the others stay white.
    SGModel->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; gridline-color: #c8c8c8; }"
                       " QTableWidget::item:selected { background: black; color: white; }"));

    Panel7 = new QFrame(panClient);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFrameShape(QFrame::StyledPanel);
    Image3 = new PictureBox(Panel7);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFixedWidth(kPictureWidth);
    Image3->setMinimumHeight(180);
    Image3->setAlignment(Qt::AlignCenter);
    // ShowController scales the picture itself and keeps its proportions; scaling by the label
    // would stretch it to the box.
    Image3->setScaledContents(false);
    MemContrlText = new QPlainTextEdit(Panel7);
    MemContrlText->setObjectName(QStringLiteral("MemContrlText"));
    MemContrlText->setReadOnly(true);
    MemContrlText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemContrlText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemContrlText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *panelRow = new QHBoxLayout(Panel7);
    panelRow->setContentsMargins(6, 6, 6, 6);
    panelRow->addWidget(Image3);
    panelRow->addWidget(MemContrlText, 1);

    BtnOk = new QPushButton(QStringLiteral("OK"), panClient);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), panClient);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    for (QPushButton *b : {BtnOk, BtnCancel})
        b->setMinimumWidth(90);
    labHint = new QLabel(panClient);
    labHint->setObjectName(QStringLiteral("labHint"));
    placeStatusLabel(labHint);

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(8);
    column->addWidget(LblModleChange);
    column->addWidget(SGModel, 3);
    column->addWidget(Panel7, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);

    // The list type is spelled out because the widgets have different classes, from which the
    // compiler could not deduce a common pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{LblModleChange, SGModel, Panel7, Image3,
                                                       MemContrlText, BtnOk, BtnCancel, labHint})
        components().add(w);
}

void TFrmGurippaChange::setRows(const QList<QStringList> &rows)
{
    // Without the blocker, changing the row count could move the current cell and call
    // ShowController while the rows are only partly filled. The fill methods show the current row
    // themselves afterwards.
    const QSignalBlocker blocker(SGModel);
    SGModel->clearContents();
    SGModel->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // value() gives an empty string past the end, so a row with only two texts gets an empty
        // slot column.
        for (int c = 0; c < 3; ++c)
            SGModel->setCell(c, r, rows.at(r).value(c));
    }
}

void TFrmGurippaChange::fillControllerChoice(const QList<TControllerDataRecord> &records,
                                             const QString &currentPartNo)
{
    // Set before showCurrentController() at the end, since ShowController reads the mode to decide
    // how the row is turned into a picture name.
    MemoMode = false;
    BtnCancel->show();
    for (int c = 0; c < 3; ++c)
        SGModel->setColumnWidth(c, kChoiceWidths[c]);
    // Hidden but still filled: chosenSlot and ShowController read the slot from this column.
    SGModel->setColumnHidden(2, true);
    QList<QStringList> rows;
    for (const TControllerDataRecord &record : records)
        rows << QStringList{record.PartNo, record.Name, record.Index};
    setRows(rows);
    const int current = core::chooserRowOf(records, currentPartNo);
    if (current >= 0) {
        // Blocked so that the row is shown once, by the call below. That call is needed in any
        // case, because the grid sends no signal when the new row has the same number as the old
        // one.
        const QSignalBlocker blocker(SGModel);
        SGModel->setCurrentCell(current, 0);
    }
    showCurrentController();
}

void TFrmGurippaChange::fillSlotChoice(const QList<QStringList> &rows, int currentRow)
{
    MemoMode = false;
    BtnCancel->show();
    for (int c = 0; c < 3; ++c)
        SGModel->setColumnWidth(c, kSlotWidths[c]);
    SGModel->setColumnHidden(2, true);
    setRows(rows);
    // Only a row inside the list is made current; with 5 rows that is 0 to 4, and -1 or 5 is
    // passed over.
    if (currentRow >= 0 && currentRow < SGModel->rowCount()) {
        const QSignalBlocker blocker(SGModel);
        SGModel->setCurrentCell(currentRow, 0);
    }
    showCurrentController();
}

void TFrmGurippaChange::fillMemoView(const QList<QStringList> &rows)
{
    BtnCancel->hide();
    for (int c = 0; c < 3; ++c)
        SGModel->setColumnWidth(c, kMemoWidths[c]);
    SGModel->setColumnHidden(2, true);
    setRows(rows);
    // Has to be set before the next call, or the row would be looked up through the photo columns
    // of a query instead of the memo's own codes.
    MemoMode = true;
    showCurrentController();
}

// The dialog is reused: the picture and text shown must be those of the row now current, never
// those of a controller another opener showed.
void TFrmGurippaChange::showCurrentController()
{
    const int row = SGModel->currentRow();
    if (row >= 0 && row < SGModel->rowCount()) {
        ShowController(row);
    } else {
        Image3->clear();
        MemContrlText->clear();
    }
}

int TFrmGurippaChange::chosenSlot() const
{
    const int row = SGModel->currentRow();
    // Text that is not a number also gives 0, so 0 covers both no current row and no usable slot.
    return row < 0 ? 0 : SGModel->cell(2, row).trimmed().toInt();
}

QString TFrmGurippaChange::photoOf(const QString &column) const
{
    // A source set by the opener takes precedence over both query results, and neither of them is
    // then consulted.
    if (PhotoSource)
        return PhotoSource(column);
    // The actuator tool loads the model's row into TemQuery before it opens the chooser.
    const ResultSet *rows = nullptr;
    if (ToolType == 0 || ToolType == 3)
        rows = DM ? &DM->TemQuery : nullptr;
    else
        rows = BaseClass ? &BaseClass->QueryData : nullptr;
    // No owner object or no record gives an empty photo value.
    if (!rows || rows->IsEmpty())
        return {};
    return rows->FieldByName(column).toString();
}

// Finds the name for the row first, then the picture file, then the text. The text is looked up
// only once the picture has loaded.
void TFrmGurippaChange::ShowController(int Row)
{
    QString name;
    if (MemoMode) {
        // The row number itself selects the code here, so the memo rows have to be in the order
        // memoPictureCode expects. Where it has no code, the text in column 0 serves as the name.
        name = core::memoPictureCode(Row);
        if (name.isEmpty())
            name = SGModel->cell(0, Row).trimmed();
    } else {
        // The slot becomes part of a column name: slot 2 reads Controller_2_Photo, and
        // controllerCode takes the controller's name from that value.
        const QString slot = SGModel->cell(2, Row).trimmed();
        name = core::controllerCode(
            photoOf(QStringLiteral("Controller_") + slot + QStringLiteral("_Photo")));
    }
    const QString file
        = core::controllerPictureFile(ProgramPath, name + QStringLiteral(".jpg"));
    QPixmap picture;
    if (file.isEmpty() || !ui::loadPixmap(picture, file)) {
        Image3->clear();
        MemContrlText->clear();
        return;
    }
    // Fits the picture inside the box without distortion: in a box of 240 by 180, a picture of 400
    // by 400 becomes 180 by 180. The 180 stands in while the box has no height yet.
    Image3->setPixmap(picture.scaled(kPictureWidth, Image3->height() > 0 ? Image3->height() : 180,
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QStringList lines;
    // The same name that found the picture is the key of the explanation. Without a language
    // object the lines stay empty, which also removes the previous text.
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->GetItemLines(formName(), name, lines, QStringLiteral("MemContrlText"));
    MemContrlText->setPlainText(ui::displayText(lines.join(QLatin1Char('\n'))));
}

void TFrmGurippaChange::showEvent(QShowEvent *event)
{
    const auto showHint = [this](QObject *sender) {
        if (auto *w = qobject_cast<QWidget *>(sender))
            labHint->setText(ui::displayText(w->toolTip()));
    };
    // The opener names what is chosen (a controller or a driver) in the title and the grid's
    // hint; the form's own texts only fill them when no opener has.
    const QString title = LblModleChange->text();
    // Both texts are saved before applyFormTexts can overwrite them and are put back after it; the
    // order of these steps matters.
    const QString gridHint = SGModel->toolTip();
    ui::applyFormTexts(
        this, [showHint](QObject *sender, Qt::KeyboardModifiers, int, int) { showHint(sender); });
    if (!title.isEmpty())
        LblModleChange->setText(title);
    if (!gridHint.isEmpty())
        SGModel->setToolTip(gridHint);
    // Done at each showing, because the mode may have changed since the last one. Memo mode gets
    // an empty handler, which replaces the one applyFormTexts was given above.
    for (QWidget *w :
         std::initializer_list<QWidget *>{BtnOk, BtnCancel, SGModel, Panel7, MemContrlText, Image3})
        ui::setHintHandler(w, MemoMode ? ::HintHandler() : ::HintHandler(showHint));
    ui::setShowHint(BtnOk, !MemoMode);
    // Removes a hint left over from an earlier showing.
    labHint->clear();
    TFrmShell::showEvent(event);
}

void TFrmGurippaChange::BtnOkClick()
{
    // Stored before close(), so the answer is in place when the opener goes on.
    IsOK = true;
    close();
}

void TFrmGurippaChange::BtnCancelClick()
{
    IsOK = false;
    close();
}
