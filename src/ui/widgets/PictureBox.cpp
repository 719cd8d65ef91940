/*
 * Centres the picture and accepts mouse moves, which ends their propagation.
 */
#include "widgets/PictureBox.h"

#include <QMouseEvent>

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}
