#include "SelectionFrame.h"

#include <QFrame>

namespace ui {

void markPicture(QPointer<QFrame> &frame, QWidget *picture)
{
    delete frame.data();
    frame = nullptr;
    if (!picture || !picture->parentWidget())
        return;
    auto *shape = new QFrame(picture->parentWidget());
    shape->setObjectName(QLatin1String(selectionFrameName));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Colour value 0xFF0000 of the original is blue in its byte order.
    shape->setStyleSheet(QStringLiteral("QFrame { border: 4px solid rgb(0, 0, 255); "
                                        "background: transparent; }"));
    shape->setGeometry(picture->geometry().adjusted(-4, -4, 4, 4));
    shape->stackUnder(picture);
    shape->setVisible(picture->isVisibleTo(picture->parentWidget()));
    frame = shape;
}

} // namespace ui
