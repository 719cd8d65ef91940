#include "TSkinButton.h"
#include "SkinArt.h"
#include "SkinButtonLayout.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <map>
#include <tuple>

namespace {

struct StyleBitmaps
{
    const char *up;
    const char *move;
    const char *down;
};

// The wide faces composed so far, by picture and size: the buttons of a row share one, and a
// hover repaints without scaling the picture again.
const QImage &composedWideFace(const QPixmap &face, const QSize &size)
{
    static std::map<std::tuple<qint64, int, int>, QImage> faces;
    const auto key = std::make_tuple(face.cacheKey(), size.width(), size.height());
    auto at = faces.find(key);
    if (at == faces.end()) {
        if (faces.size() >= 64)
            faces.clear();
        at = faces.emplace(key, ui::composeWideFace(face.toImage(), size)).first;
    }
    return at->second;
}

StyleBitmaps bitmapsOf(TSkinButtonStyle style)
{
    switch (style) {
    case sbsMin: return {"fbMin", "fbMinMove", "fbMinDown"};
    case sbsMax: return {"fbMax", "fbMaxMove", "fbMaxDown"};
    case sbsNormal: return {"fbNormal", "fbNormalMove", "fbNormalDown"};
    case sbsClose: return {"fbClose", "fbCloseMove", "fbCloseDown"};
    case sbsHelp: return {"fbHelp", "fbHelpMove", "fbHelpDown"};
    case sbsBtn: break;
    }
    return {"btnUp", "btnMove", "btnDown"};
}

// Caption colours: black when enabled, grey when disabled.
const QColor kCaptionEnabled(0, 0, 0);
const QColor kCaptionDisabled(0x80, 0x80, 0x80);

} // namespace

TSkinButton::TSkinButton(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // A press gives the button the focus before the button sees it. Without a focus of its
    // own, the press would first hand the focus to the nearest area that takes one (a scroll
    // area holding the page), and an input left that way could not tell that its focus goes
    // to Cancel or Back.
    setFocusPolicy(Qt::ClickFocus);
    setSkinButtonStyle(sbsClose);
}

TSkinButton::~TSkinButton() = default;

void TSkinButton::setSkinButtonStyle(TSkinButtonStyle style)
{
    if (style == m_style && !m_up.isNull())
        return;
    m_style = style;
    loadBitmaps();
    if (m_style != sbsBtn)
        resize(m_up.size());
    update();
}

// Only the face a button shows at rest is drawn now: most buttons of a window are never
// hovered or pressed, and drawing each face is the larger part of a first paint. The three
// faces of a style have one size.
void TSkinButton::loadBitmaps()
{
    m_up = ui::skinBitmap(QLatin1String(bitmapsOf(m_style).up));
    m_move = QPixmap();
    m_down = QPixmap();
}

const QPixmap &TSkinButton::MoveBitmap() const
{
    if (m_move.isNull())
        m_move = ui::skinBitmap(QLatin1String(bitmapsOf(m_style).move));
    return m_move;
}

const QPixmap &TSkinButton::DownBitmap() const
{
    if (m_down.isNull())
        m_down = ui::skinBitmap(QLatin1String(bitmapsOf(m_style).down));
    return m_down;
}

void TSkinButton::setDownIn(bool downIn)
{
    if (downIn == m_downIn)
        return;
    m_downIn = downIn;
    update();
}

void TSkinButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    if (!m_picture.isNull())
        m_picture.setMask(m_picture.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    update();
}

void TSkinButton::setHavePicture(bool havePicture)
{
    if (havePicture == m_havePicture)
        return;
    m_havePicture = havePicture;
    update();
}

void TSkinButton::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TSkinButton::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_captionExtent = QSize();
    update();
}

QSize TSkinButton::sizeHint() const
{
    return m_style == sbsBtn ? QSize(265, 34) : m_up.size();
}

void TSkinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintButton(painter);
}

void TSkinButton::PaintButton(QPainter &painter)
{
    if (m_style == sbsBtn)
        paintWide(painter);
    else
        paintGlyph(painter);
}

void TSkinButton::paintGlyph(QPainter &painter)
{
    const QRect r(QPoint(0, 0), m_up.size());
    painter.drawPixmap(r, m_hot ? MoveBitmap() : m_up, r);
    if (m_pressed && m_hot)
        painter.drawPixmap(r, DownBitmap(), r);
}

void TSkinButton::paintWide(QPainter &painter)
{
    const QPixmap &face = m_hot ? MoveBitmap() : m_up;
    painter.drawImage(0, 0, composedWideFace(face, size()));
    if ((m_pressed && m_hot) || m_downIn)
        painter.drawImage(0, 0, composedWideFace(DownBitmap(), size()));
    paintCaption(painter);
}

QSize TSkinButton::captionExtent() const
{
    // Measuring lays the caption out once more than drawing it does; a button repaints its
    // caption on every hover, so the measure is kept until the caption or the font changes.
    if (!m_captionExtent.isValid() || m_captionExtentFont != font()) {
        const QFontMetrics fm(font());
        m_captionExtent = QSize(fm.horizontalAdvance(m_caption), fm.height());
        m_captionExtentFont = font();
    }
    return m_captionExtent;
}

void TSkinButton::paintCaption(QPainter &painter)
{
    const QSize extent = captionExtent();
    const int tw = extent.width();
    const int th = extent.height();
    const bool withPicture = m_havePicture && !m_picture.isNull();
    const QSize ps = withPicture ? m_picture.size() : QSize();
    const ui::CaptionPlacement at =
        ui::placeCaption(width(), height(), tw, th, withPicture, ps.width(), ps.height(),
                         m_alignment.testFlag(Qt::AlignLeft));
    if (withPicture)
        painter.drawPixmap(QRect(at.picture, ps), m_picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    painter.setPen(isEnabled() ? kCaptionEnabled : kCaptionDisabled);
    painter.drawText(QRect(at.text, QSize(tw + 1, th)), Qt::AlignLeft | Qt::AlignTop, m_caption);
}

void TSkinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press from the window system has given the button the focus already; one sent by
    // code asks for it here. An input that refuses to give up the focus (its check failed)
    // keeps it, and the click is cancelled: asking again on release would check it twice.
    if (!event->spontaneous())
        setFocus(Qt::MouseFocusReason);
    if (window()->focusWidget() != this)
        return;
    m_pressed = true;
    update();
}

void TSkinButton::mouseMoveEvent(QMouseEvent *event)
{
    // While the button is held the mouse is captured: off the button it is no longer hot.
    const QPoint pos = event->position().toPoint();
    m_hot = rect().contains(pos);
    update();
    if (m_onMouseMove)
        m_onMouseMove(this, event->modifiers(), pos.x(), pos.y());
}

void TSkinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    QPointer<TSkinButton> self(this);
    // A click whose focus was taken away meanwhile is cancelled too.
    if (rect().contains(event->position().toPoint()) && window()->focusWidget() == this)
        Q_EMIT clicked();
    if (!self)
        return;
    m_pressed = false;
    toggleMaxNormal();
    update();
}

void TSkinButton::toggleMaxNormal()
{
    if (m_style == sbsMax)
        setSkinButtonStyle(sbsNormal);
    else if (m_style == sbsNormal)
        setSkinButtonStyle(sbsMax);
}

void TSkinButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hot) {
        m_hot = false;
        update();
    }
}
