#include "TFrmRotaryChange.h"

#include "forms/FormTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFrmRotaryChange> FrmRotaryChange;

TFrmRotaryChange::TFrmRotaryChange(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(420, 240);
    LblTitle = new QLabel(QStringLiteral("Model sets"), panClient);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    LblTitle->setWordWrap(true);
    BtnOk = new QPushButton(QStringLiteral("OK"), panClient);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), panClient);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(20, 18, 20, 16);
    column->addWidget(LblTitle);
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);
    for (QWidget *w : std::initializer_list<QWidget *>{LblTitle, BtnOk, BtnCancel})
        components().add(w);
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        IsOK = true;
        close();
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        IsOK = false;
        close();
    });
}

TFrmRotaryChange::~TFrmRotaryChange() = default;

void TFrmRotaryChange::showEvent(QShowEvent *event)
{
    IsOK = false;
    ui::applyFormTexts(this, ui::mainHintHandler());
    setWindowTitle(LblTitle->text());
    TFrmShell::showEvent(event);
}
