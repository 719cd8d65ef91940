/*
 * Makes a picture act as a button: a left release inside it while enabled emits clicked, after the
 * base class's own handling.
 */
#include "ClickablePicture.h"

#include <QMouseEvent>

ClickablePicture::ClickablePicture(QWidget *parent)
    : PictureBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    PictureBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
