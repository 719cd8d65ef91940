/*
 * Provides the small frameless window shown while a search runs, and draws its title strip and
 * border itself. The labels and the panel are placed so that they leave the painted parts visible.
 * Its texts are applied once at construction, and followLanguage renews them only after a change
 * of language. Each showing centres the window again, since its owner may have moved.
 */
#include "TFrmWaitForm.h"
#include "FormTexts.h"
#include "skin/SkinPalette.h"
#include "widgets/LabelPictureKeeper.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/RingFrame.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

QPointer<TFrmWaitForm> FrmWaitForm;

namespace {
// Shared by the layout and paintEvent: the title label covers the strip that is painted behind it.
constexpr int kTitleStrip = 26;
}

TFrmWaitForm::TFrmWaitForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(formName());
    setFixedSize(353, 102);

    LblTitle = new QLabel(QStringLiteral("Please wait"), this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    LblTitle->setGeometry(12, 0, width() - 24, kTitleStrip);
    LblTitle->setStyleSheet(QStringLiteral("color: #ffffff; font-weight: bold;"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Leaves one pixel free at the left, right and bottom for the painted ring: 351 wide and 102 -
    // 26 - 1 = 75 high.
    Panel1->setGeometry(1, kTitleStrip, width() - 2, height() - kTitleStrip - 1);
    LblInfo = new QLabel(QStringLiteral("Searching the catalogue for models that meet the conditions..."),
                         Panel1);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    LblInfo->setWordWrap(true);
    LblInfo->setAlignment(Qt::AlignCenter);
    resultkit::setTextColour(LblInfo, QColor(0x1b, 0x23, 0x2c));
    // Shown at every search: the texts are copied, not laid out, at each showing.
    LabelPictureKeeper::attach(LblTitle);
    LabelPictureKeeper::attach(LblInfo);
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(18, 8, 18, 10);
    row->addWidget(LblInfo);

    m_components.add(LblTitle);
    m_components.add(Panel1);
    m_components.add(LblInfo);
    applyTexts();
}

TFrmWaitForm::~TFrmWaitForm() = default;

void TFrmWaitForm::applyTexts()
{
    ui::applyFormTexts(this, ui::mainHintHandler());
    // Remembered so that followLanguage can tell whether the texts still match.
    m_textsLanguage = ui::currentLanguage();
}

void TFrmWaitForm::followLanguage()
{
    if (ui::currentLanguage() != m_textsLanguage)
        applyTexts();
}

void TFrmWaitForm::showEvent(QShowEvent *event)
{
    // Centred on the main form when there is one, else on the screen.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area = owner ? owner->frameGeometry() : QRect();
    if (!owner) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }
    // On a free screen area of 1920 by 1040 the centre is (959, 519) and the window's own is (176,
    // 50), so it goes to (783, 469).
    move(area.center() - rect().center());
    QWidget::showEvent(event);
}

void TFrmWaitForm::paintEvent(QPaintEvent *)
{
    namespace pal = ui::palette;
    QPainter p(this);
    // The order counts, as each step paints over the one before: ground, strip, the line in the
    // strip's last two rows (24 and 25), and the ring last so that nothing covers it.
    p.fillRect(rect(), pal::paper());
    p.fillRect(QRect(0, 0, width(), kTitleStrip), pal::slate900());
    p.fillRect(QRect(0, kTitleStrip - 2, width(), 2), pal::steel500());
    RingFrame::fillRing(p, rect(), pal::slate600());
}
