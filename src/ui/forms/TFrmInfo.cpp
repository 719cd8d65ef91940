/*
 * Builds and runs a small confirmation whose answer is left in IsOK. The constructor creates the
 * widgets with English texts, connects the two buttons and then applies the form texts. Each
 * showing starts with IsOK false, and only the OK button makes it true before closing, so any
 * other way of closing counts as a refusal. The caller therefore reads IsOK after the dialog has
 * closed and before it is shown again.
 */
#include "TFrmInfo.h"
#include "FormTexts.h"
#include "skin/SkinPalette.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TFrmInfo> FrmInfo;

namespace {

// Wraps and starts at the top left, so that a longer text grows downwards within the fixed width
// of the dialog.
QLabel *makeInfoLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QToolButton *makeButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A minimum, not a fixed width: short captions such as OK get 96 pixels, while a longer one
    // can still widen its button.
    button->setMinimumWidth(96);
    return button;
}

} // namespace

TFrmInfo::TFrmInfo(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(487, 285);
    // Comes first, since the connections and applyTexts() below work on the widgets it creates.
    buildClient();
    connect(BtnOk, &QToolButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnReturn, &QToolButton::clicked, this, [this] { BtnReturnClick(); });
    applyTexts();
    IsOK = false;
}

TFrmInfo::~TFrmInfo() = default;

void TFrmInfo::buildClient()
{
    LblTitle = makeInfoLabel(panClient, QStringLiteral("LblTitle"),
                             QStringLiteral("Leave the inertia calculator?"));
    QFont titleFont = LblTitle->font();
    titleFont.setBold(true);
    // The fractional size is used because a quarter more is seldom a whole number: 9 points become
    // 11.25.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    LblTitle->setFont(titleFont);
    LblTitle->setStyleSheet(QStringLiteral("color: %1;").arg(ui::palette::steel700().name()));
    Lblinfo1 = makeInfoLabel(panClient, QStringLiteral("Lblinfo1"),
                             QStringLiteral("The loads entered in the list are not taken over."));
    Lblinfo2 = makeInfoLabel(panClient, QStringLiteral("Lblinfo2"),
                             QStringLiteral("Choose OK to close the calculator without its result."));
    Lblinfo3 = makeInfoLabel(panClient, QStringLiteral("Lblinfo3"),
                             QStringLiteral("Choose Return to go back and go on editing."));
    BtnOk = makeButton(panClient, QStringLiteral("BtnOk"), QStringLiteral("OK"));
    BtnReturn = makeButton(panClient, QStringLiteral("BtnReturn"), QStringLiteral("Return"));

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(22, 18, 22, 16);
    column->setSpacing(10);
    column->addWidget(LblTitle);
    column->addSpacing(4);
    for (QLabel *info : {Lblinfo1, Lblinfo2, Lblinfo3})
        column->addWidget(info);
    // Takes up the spare height, which keeps the buttons at the bottom whatever number of lines
    // the texts above need.
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addSpacing(8);
    buttons->addWidget(BtnReturn);
    column->addLayout(buttons);

    for (QWidget *w : std::initializer_list<QWidget *>{LblTitle, Lblinfo1, Lblinfo2, Lblinfo3,
                                                       BtnOk, BtnReturn})
        components().add(w);
}

void TFrmInfo::applyTexts()
{
    ui::applyFormTexts(this, ui::mainHintHandler());
}

void TFrmInfo::showEvent(QShowEvent *event)
{
    // The one dialog is kept and reused: an answer from an earlier showing must not count
    // when this one is closed by its close button.
    IsOK = false;
    TFrmShell::showEvent(event);
}

void TFrmInfo::BtnOkClick()
{
    // The answer is set before close(), so it already holds when the caller continues.
    IsOK = true;
    close();
}

void TFrmInfo::BtnReturnClick()
{
    // Gives the same answer as the close button, where IsOK keeps the false set on showing.
    IsOK = false;
    close();
}
