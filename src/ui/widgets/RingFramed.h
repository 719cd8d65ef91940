#pragma once

#include "widgets/RingFrame.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QStyleOptionFrame>

#include <type_traits>

// A scroll area (a memo, a grid) whose own frame is painted by RingFrame where the style
// draws a plain ring; its contents paint in its viewport as before. Only a scroll area: its
// own paint event draws nothing but the frame and the corner between the bars.
template<class Frame>
class RingFramed : public Frame
{
    static_assert(std::is_base_of_v<QAbstractScrollArea, Frame>);

public:
    using Frame::Frame;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // An item view lays out what changed before it paints, which may show a bar.
            if constexpr (std::is_base_of_v<QAbstractItemView, Frame>)
                this->executeDelayedItemsLayout();
            QStyleOptionFrame option;
            this->initStyleOption(&option);
            if (m_ring.paint(this, option, [this](QPainter *p) { this->drawFrame(p); }))
                return true;
        }
        return Frame::event(event);
    }

private:
    RingFrame m_ring;
};
