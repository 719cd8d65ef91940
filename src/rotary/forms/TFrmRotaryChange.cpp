/*
 * Builds the model set chooser and keeps its photo and description in step with the selected grid
 * row. The constructor lays out the widgets and wires both buttons and the grid; each change of
 * the current cell then runs SGModelSelectCell, which looks up the picture and text by the code in
 * column 0. Each showing starts with IsOK false, and the two buttons set it before closing, so it
 * is meaningful once the modal call has returned.
 */
#include "TFrmRotaryChange.h"

#include "RotaryResultTexts.h"

#include "Globals.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "forms/PictureDecode.h"
#include "forms/PictureFiles.h"
#include "widgets/StringGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

ui::LazyForm<TFrmRotaryChange> FrmRotaryChange;

namespace {

// The selected cell black with white text, the others white; text 5 px right, 3 px down.
class ModelCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole cell itself without calling the base class, so the style's own highlight and
    // focus frame do not appear. The save and restore pair keeps this cell's pen and clip from
    // leaking into the next one.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? Qt::black : Qt::white);
        painter->setPen(selected ? Qt::white : Qt::black);
        painter->setClipRect(option.rect);
        // Moves the left and top edges alone, so the text area still ends at the cell's right and
        // bottom edges.
        painter->drawText(option.rect.adjusted(5, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString());
        painter->restore();
    }
};

} // namespace

TFrmRotaryChange::TFrmRotaryChange(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    // 661 is the height left for the content; the shell's title and status bars are added on top
    // of it.
    setFixedSize(596, 661 + kTitleHeight + kStatusHeight);
    LblModleChange = registerNamed(new QLabel(panClient), QStringLiteral("LblModleChange"), components());
    LblModleChange->setWordWrap(true);
    SGModel = registerNamed(new StringGrid(2, 4, panClient), QStringLiteral("SGModel"), components());
    SGModel->setFixedRows(0);
    SGModel->setFixedCols(0);
    SGModel->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGModel->setSelectionMode(QAbstractItemView::SingleSelection);
    SGModel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGModel->horizontalHeader()->hide();
    SGModel->verticalHeader()->hide();
    SGModel->verticalHeader()->setDefaultSectionSize(20);
    SGModel->horizontalHeader()->setDefaultSectionSize(220);
    SGModel->setItemDelegate(new ModelCellDelegate(SGModel));
    auto *panel5 = registerNamed(new QFrame(panClient), QStringLiteral("Panel5"), components());
    auto *detail = new QHBoxLayout(panel5);
    Image1 = registerNamed(new QLabel(panel5), QStringLiteral("Image1"), components());
    Image1->setFixedSize(240, 240);
    Image1->setScaledContents(true);
    MemContrlText = registerNamed(new QPlainTextEdit(panel5), QStringLiteral("MemContrlText"), components());
    MemContrlText->setReadOnly(true);
    detail->addWidget(Image1);
    detail->addWidget(MemContrlText, 1);
    BtnOk = registerNamed(new QPushButton(panClient), QStringLiteral("BtnOk"), components());
    BtnCancel = registerNamed(new QPushButton(panClient), QStringLiteral("BtnCancel"), components());
    for (QPushButton *b : {BtnOk, BtnCancel})
        b->setMinimumWidth(90);
    labHint = registerNamed(new QLabel(panClient), QStringLiteral("labHint"), components());
    // The photo panel gets twice the grid's share of the spare height, by the stretch factors 2
    // and 1.
    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(LblModleChange);
    column->addWidget(SGModel, 1);
    column->addWidget(panel5, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(labHint, 1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);
    // IsOK is set before close() so that the answer is in place when the caller's modal call
    // returns.
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        IsOK = true;
        close();
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        IsOK = false;
        close();
    });
    // The signal carries four numbers and the lambda takes the first, the new row. It fires on a
    // change of cell, so selecting the row that is already current does not refresh the details.
    connect(SGModel, &QTableWidget::currentCellChanged, this,
            [this](int row) { SGModelSelectCell(row); });
}

TFrmRotaryChange::~TFrmRotaryChange() = default;

// Column 0 of the row gives the controller code, which yields both a picture file and a text key.
// A code without a file skips the disk search and ends in the same branch as a file that cannot be
// loaded.
void TFrmRotaryChange::SGModelSelectCell(int Row)
{
    const rotary::ControllerPicture picture = rotary::controllerPicture(SGModel->cell(0, Row));
    const QString path = picture.file.isEmpty()
                             ? QString()
                             : ui::findFileNoCase(ProgramPath + QStringLiteral("img"), picture.file);
    QPixmap pixmap;
    if (path.isEmpty() || !ui::loadPixmap(pixmap, path))
        Image1->clear(); // a missing photo never leaves the previous controller's photo
    else
        Image1->setPixmap(pixmap);
    QStringList lines;
    // The texts are looked up under FrmGurippaChange, not under this form's own name. Without a
    // language object the list stays empty and the description is blanked instead of keeping the
    // previous one.
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->GetItemLines(QStringLiteral("FrmGurippaChange"), picture.key, lines,
                                     QStringLiteral("MemContrlText"));
    MemContrlText->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFrmRotaryChange::showEvent(QShowEvent *event)
{
    // Only an OK of this showing hands the choice back.
    IsOK = false;
    ui::applyFormTexts(this, ui::mainHintHandler());
    // Follows applyFormTexts, so that the window title takes the label's text after the texts have
    // been applied.
    setWindowTitle(LblModleChange->text());
    TFrmShell::showEvent(event);
}
