#include "SelectionFrame.h"

#include <QFrame>

namespace ui {

void markPicture(QPointer<QFrame> &frame, QWidget *picture)
{
    QWidget *parent = picture ? picture->parentWidget() : nullptr;
    // The frame is moved, not made anew: deleting a frame lays its parent out again, which
    // moves the picture and frames it through this function in the middle of the change, and
    // a second frame stayed where the picture had been.
    if (frame && frame->parentWidget() != parent) {
        QFrame *old = frame.data();
        frame = nullptr;
        delete old;
    }
    if (!parent)
        return;
    if (!frame) {
        auto *shape = new QFrame(parent);
        shape->setObjectName(QLatin1String(selectionFrameName));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Colour value 0xFF0000 of the original is blue in its byte order.
        shape->setStyleSheet(QStringLiteral("QFrame { border: 4px solid rgb(0, 0, 255); "
                                            "background: transparent; }"));
        frame = shape;
    }
    QFrame *shape = frame.data();
    shape->setGeometry(picture->geometry().adjusted(-4, -4, 4, 4));
    shape->stackUnder(picture);
    shape->setVisible(picture->isVisibleTo(parent));
}

} // namespace ui
