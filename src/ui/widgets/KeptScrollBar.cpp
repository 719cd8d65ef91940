/*
 * Paints a scroll bar through a kept picture. On each paint, lookNow gathers the values the style
 * draws from, and m_kept receives them with a callback that runs the ordinary QScrollBar painting.
 * While the pointer is over the bar, its slider is held or a mouse button is down, the picture is
 * dropped and the bar paints itself.
 */
#include "widgets/KeptScrollBar.h"

#include <QGuiApplication>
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
    // The cache key stands for the whole palette, so comparing it takes one integer.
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
        m_kept.drop();
        QScrollBar::paintEvent(event);
        return;
    }
    m_kept.paint(this, lookNow(), [&] { QScrollBar::paintEvent(event); });
}
