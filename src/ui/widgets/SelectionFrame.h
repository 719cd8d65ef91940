#pragma once

#include <QPointer>

class QFrame;
class QWidget;

namespace ui {

// Puts the field's blue frame, 4 pixels wide, around picture: on the picture's parent, 4 pixels
// outside the picture on every side and behind it; the field's frame is moved when it has one.
// At most one frame per field; none without a picture.
void markPicture(QPointer<QFrame> &frame, QWidget *picture);

// Name of every selection frame, so that tests can count them.
inline constexpr char selectionFrameName[] = "SelectionFrame";

} // namespace ui
