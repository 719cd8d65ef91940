/*
 * Builds a fixed-size chooser from a model grid beside a picture and a read-only text, with OK and
 * Cancel below. The constructor creates the widgets and then connects the buttons, which leave the
 * answer in IsOK and close the window. Texts are applied at each showing, and the window title is
 * taken from them. Filling the grid and reading the answer are left to the caller.
 */
#include "TFrmGurippaChange.h"

#include "forms/FormTexts.h"
#include "language/DisplayText.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFrmGurippaChange> FrmGurippaChange;

TFrmGurippaChange::TFrmGurippaChange(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(640, 460);
    // BtnOk and BtnCancel are null until buildClient has run, so the connections below must stay
    // after it.
    buildClient();
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        // Set before close(), so the answer is in place when a modal caller gets control back.
        IsOK = true;
        close();
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        IsOK = false;
        close();
    });
}

TFrmGurippaChange::~TFrmGurippaChange() = default;

void TFrmGurippaChange::buildClient()
{
    LblModleChange = new QLabel(panClient);
    LblModleChange->setObjectName(QStringLiteral("LblModleChange"));
    SGModel = new StringGrid(3, 2, panClient);
    SGModel->setObjectName(QStringLiteral("SGModel"));
    // No fixed columns: column 0 holds data like the other two.
    SGModel->setFixedCols(0);
    Panel7 = new QFrame(panClient);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Image3 = new PictureBox(Panel7);
    Image3->setObjectName(QStringLiteral("Image3"));
    MemContrlText = new QPlainTextEdit(Panel7);
    MemContrlText->setObjectName(QStringLiteral("MemContrlText"));
    MemContrlText->setReadOnly(true);
    auto *panelColumn = new QVBoxLayout(Panel7);
    panelColumn->setContentsMargins(0, 0, 0, 0);
    panelColumn->addWidget(Image3, 1);
    panelColumn->addWidget(MemContrlText, 1);
    BtnOk = new QPushButton(QStringLiteral("OK"), panClient);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), panClient);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    labHint = new QLabel(panClient);
    labHint->setObjectName(QStringLiteral("labHint"));
    placeStatusLabel(labHint);

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(LblModleChange);
    auto *row = new QHBoxLayout;
    row->addWidget(SGModel, 1);
    row->addWidget(Panel7, 1);
    column->addLayout(row, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);

    // The list type is spelled out because the pointers are of different classes, and a bare
    // braced list would not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{LblModleChange, SGModel, Panel7, Image3,
                                                       MemContrlText, BtnOk, BtnCancel, labHint})
        components().add(w);
}

void TFrmGurippaChange::showEvent(QShowEvent *event)
{
    // The handler copies the sender's tooltip to labHint unless MemoMode is set. The flag is read
    // at each call, so it may change while the dialog is open.
    ui::applyFormTexts(this, [this](QObject *sender, Qt::KeyboardModifiers, int, int) {
        if (!MemoMode)
            if (auto *w = qobject_cast<QWidget *>(sender))
                labHint->setText(ui::displayText(w->toolTip()));
    });
    // Must follow applyFormTexts, since the title is copied from the label's text.
    setWindowTitle(LblModleChange->text());
    TFrmShell::showEvent(event);
}
