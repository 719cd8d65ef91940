/*
 * Turns mouse events into clicks: a press records in m_pressed whether it was the left button, and
 * a left release inside the picture emits clicked only with that record set.
 */
#include "PictureButton.h"

#include <QMouseEvent>

PictureButton::PictureButton(QWidget *parent) : PictureBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release that ends a double click must not emit a second clicked.
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}
