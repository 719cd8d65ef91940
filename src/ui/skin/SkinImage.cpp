/*
 * Builds one piece of a window frame as a scaled picture whose size policy follows from the two
 * size arguments: zero or more is held, a negative one is left to the layout.
 */
#include "SkinImage.h"
#include "SkinArt.h"
#include "widgets/PictureBox.h"

namespace ui {

PictureBox *makeSkinImage(QWidget *parent, const QString &objectName, const QString &skinName,
                          int fixedWidth, int fixedHeight)
{
    auto *image = new PictureBox(parent);
    image->setObjectName(objectName);
    image->setPixmap(skinBitmap(skinName));
    image->setScaledContents(true);
    image->setMinimumSize(1, 1);
    if (fixedWidth >= 0)
        image->setFixedWidth(fixedWidth);
    if (fixedHeight >= 0)
        image->setFixedHeight(fixedHeight);
    // Ignored makes the layout disregard the bitmap's own size.
    image->setSizePolicy(fixedWidth >= 0 ? QSizePolicy::Fixed : QSizePolicy::Ignored,
                         fixedHeight >= 0 ? QSizePolicy::Fixed : QSizePolicy::Ignored);
    return image;
}

} // namespace ui
