#pragma once

#include <QLabel>
#include <QString>

// A picture of the window frame, drawn from a skin bitmap: fixed-width pieces keep their
// width, stretched pieces fill whatever room their layout gives them.
namespace ui {

// fixedWidth < 0: the piece stretches; fixedHeight < 0: the height follows the layout.
QLabel *makeSkinImage(QWidget *parent, const QString &objectName, const QString &skinName,
                      int fixedWidth, int fixedHeight = -1);

} // namespace ui
