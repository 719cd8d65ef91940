/*
 * Shows a notice page in place of a tool: a white card with a title, two texts and a Close button
 * on a plain ground. The constructor builds the widgets first and then applies the texts, since
 * the title and the card's height both depend on the final wording. Showing the form notes whether
 * a history was handed to it and lets that history go. Closing goes through the main window, which
 * owns the page switch and the freeing.
 */
#include "ToolStandInForm.h"

#include "forms/FormTexts.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "TFrmMainShell.h"
#include "skin/SkinPalette.h"
#include "skin/TSkinButton.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

namespace pal = ui::palette;

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

ToolStandInForm::ToolStandInForm(const QString &formName, bool calculation, QWidget *parent)
    : QWidget(parent), m_formName(formName), m_calculation(calculation)
{
    setObjectName(formName);
    setAttribute(Qt::WA_StyledBackground, false);
    buildPage();
    applyTexts();
}

ToolStandInForm::~ToolStandInForm() = default;

void ToolStandInForm::buildPage()
{
    // These two labels are never seen: they only hold the title of each mode, and applyTexts()
    // copies one of them into titleLabel.
    selectTitle = makeLabel(this, QStringLiteral("selectTitle"), QStringLiteral("Selection"));
    calculateTitle =
        makeLabel(this, QStringLiteral("calculateTitle"), QStringLiteral("Calculation"));
    selectTitle->hide();
    calculateTitle->hide();

    m_card = new QWidget(this);
    QWidget *card = m_card;
    // With side margins of 36 the fixed width leaves 560 - 72 = 488 pixels in which the texts
    // wrap.
    card->setFixedWidth(560);
    titleLabel = makeLabel(card, QStringLiteral("titleLabel"), QString());
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(pal::ink().name()));
    noticeLabel = makeLabel(card, QStringLiteral("noticeLabel"),
                            QStringLiteral("This tool is not available in this version."));
    QFont noticeFont = noticeLabel->font();
    noticeFont.setPixelSize(15);
    noticeFont.setBold(true);
    noticeLabel->setFont(noticeFont);
    noticeLabel->setStyleSheet(QStringLiteral("color: %1;").arg(pal::steel700().name()));
    detailLabel = makeLabel(card, QStringLiteral("detailLabel"), QString());
    detailLabel->setStyleSheet(QStringLiteral("color: %1;").arg(pal::slate700().name()));
    closeButton = new TSkinButton(card);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setSkinButtonStyle(sbsBtn);
    closeButton->setCaption(QStringLiteral("Close"));
    closeButton->setFixedSize(200, 34);
    connect(closeButton, &TSkinButton::clicked, this, [this] { closeButtonClick(); });

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(36, 30, 36, 30);
    cardLayout->setSpacing(12);
    cardLayout->addWidget(titleLabel);
    cardLayout->addWidget(noticeLabel);
    cardLayout->addWidget(detailLabel);
    cardLayout->addSpacing(10);
    cardLayout->addWidget(closeButton, 0, Qt::AlignLeft);

    auto *outer = new QVBoxLayout(this);
    // The spare height is shared 2 to 3, so the card sits a little above the middle: of 100 spare
    // pixels, 40 go above it and 60 below.
    outer->addStretch(2);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(3);

    for (QWidget *w : std::initializer_list<QWidget *>{selectTitle, calculateTitle, titleLabel,
                                                       noticeLabel, detailLabel, closeButton})
        m_components.add(w);
}

void ToolStandInForm::applyTexts()
{
    ui::applyFormTexts(this, ui::mainHintHandler());
    // The title is copied only after the texts are applied, otherwise it would keep the built-in
    // wording of the hidden label.
    titleLabel->setText(m_calculation ? calculateTitle->text() : selectTitle->text());
    // The card is centred, so its layout cannot ask for the wrapped texts' height itself.
    m_card->setFixedHeight(m_card->layout()->totalHeightForWidth(m_card->width()));
}

void ToolStandInForm::showEvent(QShowEvent *event)
{
    // The flag must be set before the history is released. It is set again at each show, so it
    // tells about the latest one only.
    m_historyFound = openedHistory() != nullptr;
    releaseOpenedHistory();
    QWidget::showEvent(event);
}

void ToolStandInForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), pal::paper());
    // The half-pixel inset puts the one-pixel outline on whole pixels, which keeps it sharp.
    const QRectF box = QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(pal::slate200(), 1.0));
    p.setBrush(pal::white());
    p.drawRoundedRect(box, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel500());
    // The accent bar stands in the card's left margin, 16 of its 36 pixels in, and starts 30 down,
    // where the layout's top margin ends and the title begins.
    p.drawRoundedRect(QRectF(box.left() + 16, box.top() + 30, 5, 30), 2, 2);
}

void ToolStandInForm::closeButtonClick()
{
    // Back to the start page; the main window then frees this form (it is one of its tools).
    if (FrmMainShell) {
        FrmMainShell->nbMainShell->setCurrentIndex(0);
        FrmMainShell->CloseToolForms();
    }
}
