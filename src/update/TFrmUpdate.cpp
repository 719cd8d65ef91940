/*
 * Builds a fixed-size dialog in its constructor: a title, a wrapped notice and a Close button in
 * one column on panClient. The button closes the dialog.
 */
#include "TFrmUpdate.h"

#include "forms/FormTexts.h"
#include "skin/SkinPalette.h"
#include "skin/TSkinButton.h"

#include <QLabel>
#include <QVBoxLayout>

// The QPointer turns null by itself when the form is deleted, so test it before use.
QPointer<TFrmUpdate> FrmUpdate;
bool UpdatePending = false;

TFrmUpdate::TFrmUpdate(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(460, 250);
    labTitle = new QLabel(QStringLiteral("Online update"), panClient);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    QFont font = labTitle->font();
    font.setBold(true);
    font.setPixelSize(16);
    labTitle->setFont(font);
    labTitle->setStyleSheet(QStringLiteral("color: %1;").arg(ui::palette::steel700().name()));
    LblNotice = new QLabel(QStringLiteral("The online update is not available in this version."),
                           panClient);
    LblNotice->setObjectName(QStringLiteral("LblNotice"));
    LblNotice->setWordWrap(true);
    skbClose = new TSkinButton(panClient);
    skbClose->setObjectName(QStringLiteral("skbClose"));
    skbClose->setSkinButtonStyle(sbsBtn);
    skbClose->setCaption(QStringLiteral("Close"));
    skbClose->setFixedSize(160, 34);
    connect(skbClose, &TSkinButton::clicked, this, &QDialog::close);

    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(24, 20, 24, 18);
    column->setSpacing(10);
    column->addWidget(labTitle);
    column->addWidget(LblNotice);
    // Takes up the spare height, which keeps the button at the bottom.
    column->addStretch(1);
    column->addWidget(skbClose, 0, Qt::AlignRight);
    // The element type is spelled out because the pointers are of two classes.
    for (QWidget *w : std::initializer_list<QWidget *>{labTitle, LblNotice, skbClose})
        components().add(w);
    ui::applyFormTexts(this, ui::mainHintHandler());
    // Set after applyFormTexts, so the window title follows the text the label has by then.
    setWindowTitle(labTitle->text());
}

TFrmUpdate::~TFrmUpdate() = default;
