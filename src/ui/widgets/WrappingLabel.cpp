/*
 * Answers a wrapped label's height from a small table of earlier answers, so repeated layout
 * passes need not lay the text out again. heightForWidth() compares a fresh shape() with the kept
 * one and empties the table when they differ. A width the table lacks goes to QLabel, and event()
 * empties the table for changes that the comparison can miss.
 */
#include "WrappingLabel.h"

#include <QEvent>

WrappingLabel::WrappingLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

bool WrappingLabel::Shape::operator==(const Shape &other) const
{
    return text == other.text && font == other.font && contents == other.contents
           && margin == other.margin && indent == other.indent && alignment == other.alignment
           && format == other.format && wrap == other.wrap;
}

WrappingLabel::Shape WrappingLabel::shape() const
{
    return {text(), font(), contentsMargins(), margin(), indent(), alignment(), textFormat(),
            wordWrap()};
}

int WrappingLabel::heightForWidth(int width) const
{
    const Shape now = shape();
    if (!(now == m_shape)) {
        m_shape = now;
        m_count = 0;
        m_next = 0;
    }
    for (int i = 0; i < m_count; ++i) {
        if (m_heights[i].first == width)
            return m_heights[i].second;
    }
    const int height = QLabel::heightForWidth(width);
    // Once the table is full, entries are replaced in turn: the ninth width overwrites entry 0,
    // the tenth entry 1.
    if (m_count < kWidths) {
        m_heights[m_count++] = {width, height};
    } else {
        m_heights[m_next] = {width, height};
        m_next = (m_next + 1) % kWidths;
    }
    return height;
}

bool WrappingLabel::event(QEvent *event)
{
    // A new style or screen can change the text's metrics without changing the font.
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::LayoutDirectionChange:
        m_count = 0;
        m_next = 0;
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
