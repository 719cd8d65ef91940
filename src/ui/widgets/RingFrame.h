#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QPainter;
class QStyle;
class QStyleOptionFrame;
class QWidget;

// The frame of a grid or a memo drawn cheaply where the style draws it as a plain ring.
//
// The style draws a styled panel as a one-pixel ring with a pen that the raster engine strokes
// pixel by pixel: the two frames of the candidate page cost more than all the texts of its
// grid. Once for each size, palette, state and style, the style's frame is drawn into an
// image and compared with a ring of one colour; only where they are the same pixels is the
// frame filled as four one-pixel rectangles. Any other frame is left to the style.
class RingFrame
{
public:
    // Paints the frame of widget (its own paint event) and returns true, or returns false
    // and paints nothing when the style's frame is not a plain ring. drawByStyle draws the
    // frame as the widget would, onto the painter given.
    bool paint(QWidget *widget, const QStyleOptionFrame &option,
               const std::function<void(QPainter *)> &drawByStyle);

    // The outermost pixels of rect in colour, as a one-pixel pen's rectangle covers them.
    static void fillRing(QPainter &painter, const QRect &rect, const QColor &colour);

private:
    struct Key
    {
        const QStyle *style = nullptr;
        QSize size;
        QRect rect;
        int state = 0;
        int direction = 0;
        qint64 palette = 0;
        int shape = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        bool operator==(const Key &other) const = default;
    };

    static Key keyOf(const QWidget *widget, const QStyleOptionFrame &option);
    static std::optional<QColor> probe(const QWidget *widget, const QRect &rect,
                                       const std::function<void(QPainter *)> &drawByStyle);

    std::optional<Key> m_key;
    std::optional<QColor> m_colour; // the ring's colour; none when the style draws more
};
