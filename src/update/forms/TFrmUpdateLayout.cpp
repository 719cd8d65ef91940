/*
 * Builds the widgets of the update wizard and connects their clicks to the handlers. buildPages
 * creates a stack of pages and fills those that the steps show; buildButtons then sets that stack
 * above a separator and the row of Back, Next and Cancel. Page numbers are the link to the step
 * logic: the table in ShowStep's file refers to pages by the index they get here, so adding or
 * moving a page means changing both. Texts set here are starting values, since the constructor
 * applies the form texts afterwards and the run writes status, folder and log texts later.
 */
#include "TFrmUpdate.h"

#include "skin/SkinPalette.h"
#include "widgets/StringGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

// The wizard's pages and buttons; the pages the wizard never shows stay empty.

namespace {

// The step table goes up to page 9, so at least 10 pages are needed.
constexpr int kPageCount = 10;

template<typename W>
W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel *titleLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = named<QLabel>(parent, name);
    label->setText(text);
    // font() hands out the label's current font, so the changes are made on a copy and take effect
    // through setFont().
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(16);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ui::palette::steel700().name()));
    return label;
}

// A text block that looks like part of the page: it takes no focus, so Tab passes over it, and it
// shows no scroll bars, so its text should fit the space it gets.
QPlainTextEdit *memo(QWidget *parent, const char *name)
{
    auto *edit = named<QPlainTextEdit>(parent, name);
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setFocusPolicy(Qt::NoFocus);
    // The text area is painted by the viewport, a widget of its own, so its background is switched
    // off separately.
    edit->viewport()->setAutoFillBackground(false);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; }"));
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

// Starts without rows; FillLog adds them. The column count 5 also stands in the widths array and
// the loop and must be changed in all three. The widths add up to 300 pixels.
StringGrid *logGrid(QWidget *parent, const char *name)
{
    auto *grid = new StringGrid(5, 0, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    const std::array<int, 5> widths{9, 89, 60, 10, 132};
    for (int c = 0; c < 5; ++c)
        grid->setColumnWidth(c, widths[size_t(c)]);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setShowGrid(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

} // namespace

// QStackedWidget gives a null pointer for an index that does not exist, and a widget created with
// that as parent would become a window of its own.
QWidget *TFrmUpdate::page(int index)
{
    return nbMain->widget(index);
}

void TFrmUpdate::buildPages()
{
    nbMain = named<QStackedWidget>(panClient, "nbMain");
    // addWidget appends, so page i gets index i. Empty pages are needed as well, because leaving
    // one out would shift the later numbers.
    for (int i = 0; i < kPageCount; ++i)
        nbMain->addWidget(new QWidget(nbMain));

    lbl2Title = titleLabel(page(2), "lbl2Title", QStringLiteral("Welcome"));
    mem2Welcome = memo(page(2), "mem2Welcome");
    auto *welcome = new QVBoxLayout(page(2));
    welcome->addWidget(lbl2Title);
    // The stretch of 1 gives the memo all height left under the title.
    welcome->addWidget(mem2Welcome, 1);

    lbl4Title = titleLabel(page(4), "lbl4Title", QStringLiteral("Folder to update"));
    lbl4Install = named<QLabel>(page(4), "lbl4Install");
    lbl4InstallFolder = named<QLabel>(page(4), "lbl4InstallFolder");
    // Wrapping keeps a long path inside the fixed-size window, and the text can be selected for
    // copying.
    lbl4InstallFolder->setWordWrap(true);
    lbl4InstallFolder->setFrameShape(QFrame::StyledPanel);
    lbl4InstallFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnChangeFolder = named<QPushButton>(page(4), "btnChangeFolder");
    connect(btnChangeFolder, &QPushButton::clicked, this, [this] { btnChangeFolderClick(); });
    auto *path = new QVBoxLayout(page(4));
    path->addWidget(lbl4Title);
    path->addSpacing(8);
    path->addWidget(lbl4Install);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(lbl4InstallFolder, 1);
    folderRow->addWidget(btnChangeFolder);
    path->addLayout(folderRow);
    path->addStretch(1);

    lbl5Title = titleLabel(page(5), "lbl5Title", QStringLiteral("Ready"));
    mem5Install = memo(page(5), "mem5Install");
    auto *before = new QVBoxLayout(page(5));
    before->addWidget(lbl5Title);
    before->addWidget(mem5Install, 1);

    lbl7Title = titleLabel(page(7), "lbl7Title", QStringLiteral("Updating"));
    mem8Install = named<QLabel>(page(7), "mem8Install");
    pbarMain = named<QProgressBar>(page(7), "pbarMain");
    pbarSecondary = named<QProgressBar>(page(7), "pbarSecondary");
    // The bars keep Qt's default range of 0 to 100 until filesPlanned and bytesPlanned set the
    // real one.
    for (QProgressBar *bar : {pbarMain, pbarSecondary}) {
        bar->setAlignment(Qt::AlignCenter);
        bar->setFixedHeight(20);
        bar->setValue(0);
    }
    btnDetailed1 = named<QPushButton>(page(7), "btnDetailed1");
    btnDetailed2 = named<QPushButton>(page(7), "btnDetailed2");
    // Matches CopyLogShown being false at the start: the log is hidden and only the button that
    // opens it is visible. The two click handlers swap the pair.
    btnDetailed2->hide();
    sgCopyLog = logGrid(page(7), "sgCopyLog");
    sgCopyLog->hide();
    connect(btnDetailed1, &QPushButton::clicked, this, [this] { btnDetailed1Click(); });
    connect(btnDetailed2, &QPushButton::clicked, this, [this] { btnDetailed2Click(); });
    auto *copy = new QVBoxLayout(page(7));
    copy->addWidget(lbl7Title);
    copy->addWidget(mem8Install);
    copy->addWidget(pbarMain);
    copy->addWidget(pbarSecondary);
    auto *detailRow = new QHBoxLayout;
    detailRow->addStretch(1);
    detailRow->addWidget(btnDetailed1);
    detailRow->addWidget(btnDetailed2);
    copy->addLayout(detailRow);
    copy->addWidget(sgCopyLog, 1);
    // Takes up the free height while the log is hidden, keeping the bars at the top. Its stretch
    // of 0 yields to the grid's 1 once the log is shown.
    copy->addStretch(0);

    lbl8Title = titleLabel(page(8), "lbl8Title", QStringLiteral("Finished"));
    mem7Ok = memo(page(8), "mem7Ok");
    // The height limit leaves the rest of the page to the list of installed files.
    mem7Ok->setMaximumHeight(40);
    lblLog = named<QLabel>(page(8), "lblLog");
    sgLog = logGrid(page(8), "sgLog");
    auto *finish = new QVBoxLayout(page(8));
    finish->addWidget(lbl8Title);
    finish->addWidget(mem7Ok);
    finish->addWidget(lblLog);
    finish->addWidget(sgLog, 1);

    lbl9Title = titleLabel(page(9), "lbl9Title", QStringLiteral("Cancelled"));
    mem7Cancel = memo(page(9), "mem7Cancel");
    auto *cancel = new QVBoxLayout(page(9));
    cancel->addWidget(lbl9Title);
    cancel->addWidget(mem7Cancel, 1);
}

void TFrmUpdate::buildButtons()
{
    btnBack = named<QPushButton>(panClient, "btnBack");
    btnNext = named<QPushButton>(panClient, "btnNext");
    btnCancel = named<QPushButton>(panClient, "btnCancel");
    // Enter presses Next, also on the end pages, where it closes the window.
    btnNext->setDefault(true);
    // Keeps the buttons from becoming narrower than 96 pixels when ShowStep gives Next a shorter
    // caption.
    for (QPushButton *b : {btnBack, btnNext, btnCancel})
        b->setMinimumWidth(96);
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    LabHint = named<QLabel>(this, "LabHint");
    placeStatusLabel(LabHint);

    auto *line = named<QFrame>(panClient, "Bevel1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(16, 10, 16, 10);
    // Only the page stack has a stretch here, so it takes the spare height and the button row
    // stays at the bottom.
    column->addWidget(nbMain, 1);
    column->addWidget(line);
    auto *row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge; the extra gap before Cancel sets
    // it apart from Next.
    row->addStretch(1);
    row->addWidget(btnBack);
    row->addWidget(btnNext);
    row->addSpacing(12);
    row->addWidget(btnCancel);
    column->addLayout(row);
}

