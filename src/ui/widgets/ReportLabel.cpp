/*
 * Draws one caption in the widget's font; a new caption renews layout and painting, a new
 * alignment only the painting.
 */
#include "widgets/ReportLabel.h"

#include <QPainter>

ReportLabel::ReportLabel(QWidget *parent) : QWidget(parent) {}

void ReportLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    updateGeometry();
    update();
}

void ReportLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize ReportLabel::sizeHint() const
{
    // A space stands in for an empty caption, so the hint keeps the height of a line.
    return fontMetrics().size(0, m_caption.isEmpty() ? QStringLiteral(" ") : m_caption);
}

void ReportLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), int(m_alignment), m_caption);
}
