#pragma once

#include "widgets/DevicePixels.h"

#include <QPalette>
#include <QScrollBar>

#include <optional>

class QStyle;

// A scroll bar that keeps the picture of its last painting, with the pixels it was drawn on,
// and copies it back while neither it nor what lies under it has changed. The raster engine
// splits each fill of 96 lines or more into segments for the global thread pool and waits
// for them; a grid's scroll bar is that tall, and on a busy or single core the hand-overs
// cost more than the drawing. While the mouse is on it or a button is down, it is drawn as
// it comes.
class KeptScrollBar : public QScrollBar
{
public:
    explicit KeptScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the style draws the bar from.
    struct Look
    {
        QStyle *style = nullptr;
        qint64 palette = 0;
        QRect rect;
        int state = 0;
        int direction = 0;
        int subControls = 0;
        int activeSubControls = 0;
        int orientation = 0;
        int minimum = 0;
        int maximum = 0;
        int sliderPosition = 0;
        int sliderValue = 0;
        int singleStep = 0;
        int pageStep = 0;
        bool upsideDown = false;
        bool operator==(const Look &other) const = default;
    };
    Look lookNow() const;

    devicepixels::KeptPicture<Look> m_kept;
};
