/*
 * Draws a raised frame and over it a word-wrapped caption, in the palette's text colour for the
 * enabled or disabled state. The setters store their value and schedule the repaint that reads it.
 */
#include "widgets/CaptionPanel.h"

#include <QPainter>

CaptionPanel::CaptionPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void CaptionPanel::setCaption(const QString &caption)
{
    // Setting the same text again costs no repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void CaptionPanel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CaptionPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    painter.drawText(contentsRect(), int(m_alignment) | Qt::TextWordWrap, m_caption);
}
