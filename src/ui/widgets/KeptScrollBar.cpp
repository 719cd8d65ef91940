#include "widgets/KeptScrollBar.h"

#include "widgets/DevicePixels.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionSlider>

KeptScrollBar::KeptScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

KeptScrollBar::Look KeptScrollBar::lookNow() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look look;
    look.style = style();
    look.palette = palette().cacheKey();
    look.rect = option.rect;
    look.state = int(option.state);
    look.direction = int(option.direction);
    look.subControls = int(option.subControls);
    look.activeSubControls = int(option.activeSubControls);
    look.orientation = int(option.orientation);
    look.minimum = option.minimum;
    look.maximum = option.maximum;
    look.sliderPosition = option.sliderPosition;
    look.sliderValue = option.sliderValue;
    look.singleStep = option.singleStep;
    look.pageStep = option.pageStep;
    look.upsideDown = option.upsideDown;
    return look;
}

void KeptScrollBar::paintEvent(QPaintEvent *event)
{
    // The bar's pressed and hovered parts are not in its style option.
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_look.reset();
        QScrollBar::paintEvent(event);
        return;
    }
    const Look look = lookNow();
    QImage under;
    {
        QPainter painter(this);
        const std::optional<devicepixels::Area> area = devicepixels::areaOf(painter, rect());
        // A clip of several rectangles would copy the picture span by span, which the
        // engine hands to its threads again.
        const bool oneRectangle = painter.paintEngine()->systemClip().rectCount() <= 1;
        if (area && oneRectangle && m_look == look && devicepixels::holds(*area, m_under)) {
            painter.drawImage(0, 0, m_drawn);
            return;
        }
        if (area)
            under = devicepixels::copyOf(*area);
    }
    m_look.reset();
    QScrollBar::paintEvent(event);
    if (under.isNull())
        return;
    QPainter painter(this);
    const std::optional<devicepixels::Area> area = devicepixels::areaOf(painter, rect());
    if (!area)
        return;
    if (std::optional<QImage> drawn = devicepixels::drawnWhole(painter, *area)) {
        m_look = look;
        m_under = std::move(under);
        m_drawn = *std::move(drawn);
    }
}
