#pragma once

#include <QString>

class PictureBox;
class QWidget;

// A picture of the window frame, drawn from a skin bitmap: fixed-width pieces keep their
// width, stretched pieces fill whatever room their layout gives them. Being pictures, they
// take only a hint from the language file, never a caption or the hint handler.
namespace ui {

// fixedWidth < 0: the piece stretches; fixedHeight < 0: the height follows the layout.
PictureBox *makeSkinImage(QWidget *parent, const QString &objectName, const QString &skinName,
                          int fixedWidth, int fixedHeight = -1);

} // namespace ui
