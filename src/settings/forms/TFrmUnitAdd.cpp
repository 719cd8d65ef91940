/*
 * Builds the small dialog for a scheme's name and memo and decides when it may be accepted. The
 * caller fills the two edits, runs the dialog, then looks at Accepted before reading the edits
 * back. BitBtnOKClick sets that flag only when both fields hold text; otherwise it warns and the
 * dialog stays open.
 */
#include "TFrmUnitAdd.h"

#include "MessageService.h"
#include "forms/FormTexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmUnitAdd::TFrmUnitAdd(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(420, 184);
    labTitle = new QLabel(QStringLiteral("Unit scheme"), panClient);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    // Never shown: the label only carries the text that becomes the window title below.
    labTitle->hide();
    LabSchemeName = new QLabel(QStringLiteral("Name"), panClient);
    LabSchemeName->setObjectName(QStringLiteral("LabSchemeName"));
    EdiSchemeName = new QLineEdit(panClient);
    EdiSchemeName->setObjectName(QStringLiteral("EdiSchemeName"));
    LabMemo = new QLabel(QStringLiteral("Memo"), panClient);
    LabMemo->setObjectName(QStringLiteral("LabMemo"));
    EdiMemo = new QLineEdit(panClient);
    EdiMemo->setObjectName(QStringLiteral("EdiMemo"));
    BitBtnOK = new QPushButton(QStringLiteral("OK"), panClient);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setDefault(true);
    BitBtnCancel = new QPushButton(QStringLiteral("Cancel"), panClient);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(20, 16, 20, 14);
    auto *form = new QFormLayout;
    form->setHorizontalSpacing(14);
    form->addRow(LabSchemeName, EdiSchemeName);
    form->addRow(LabMemo, EdiMemo);
    column->addLayout(form);
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnCancel);
    column->addLayout(buttons);
    for (QWidget *w : std::initializer_list<QWidget *>{labTitle, LabSchemeName, EdiSchemeName,
                                                       LabMemo, EdiMemo, BitBtnOK, BitBtnCancel})
        components().add(w);

    // The title is copied from labTitle after this call, so that a text applied to the label
    // reaches the window title as well.
    ui::applyFormTexts(this, {});
    setWindowTitle(labTitle->text());
    Accepted = false;
    connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
}

TFrmUnitAdd::~TFrmUnitAdd() = default;

void TFrmUnitAdd::BitBtnOKClick()
{
    // Blanks alone do not count as text. The trimming serves the check only; the edits keep what
    // was typed.
    const bool nameGiven = !EdiSchemeName->text().trimmed().isEmpty();
    if (nameGiven && !EdiMemo->text().trimmed().isEmpty()) {
        // Set before accept ends the dialog, because the caller tests the flag as soon as exec
        // returns.
        Accepted = true;
        accept();
        return;
    }
    ShowMessageBox(ui::messageText(QStringLiteral("MSG0020")),
                   ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning, MsgButtons::OK,
                   ui::msgButtonCaptions(), 1, true);
    (nameGiven ? EdiMemo : EdiSchemeName)->setFocus();
}

void TFrmUnitAdd::BitBtnCancelClick()
{
    Accepted = false;
    reject();
}
