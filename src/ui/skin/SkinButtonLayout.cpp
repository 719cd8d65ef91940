/*
 * Works out where a wide button's picture and caption go, and composes its face for a given size.
 * Neither step keeps state; the caller paints the face first and then the picture and caption at
 * the points it got.
 */
#include "SkinButtonLayout.h"

#include "NumberFormat.h"

#include <QPainter>

namespace ui {

namespace {
constexpr int kCapWidth = 10;    // unscaled columns at the left of a wide face
constexpr int kPictureGap = 10;  // between picture and caption
constexpr int kPictureTop = 4;
constexpr int kLeftCaptionX = 25;
} // namespace

int roundHalfEven(double value)
{
    return int(core::NumberFormat::roundTo(value, 0));
}

CaptionPlacement placeCaption(int w, int h, int tw, int th, bool havePicture, int pw, int ph,
                              bool alignLeft)
{
    Q_UNUSED(ph);
    CaptionPlacement placement;
    // With h 34 and th 17 the half is 8.5, which goes to the even 8.
    const int textY = roundHalfEven((h - th) / 2.0);
    if (havePicture) {
        // Picture, gap and caption are centred as one block: w 265, tw 60 and pw 16 leave 179,
        // half of it 89.5 rounds to 90, and the text starts at 90 + 16 + 10 = 116.
        const int x0 = roundHalfEven((w - tw - pw - kPictureGap) / 2.0);
        placement.picture = QPoint(x0, kPictureTop);
        placement.text = QPoint(x0 + pw + kPictureGap, textY);
    } else if (alignLeft) {
        placement.text = QPoint(kLeftCaptionX, textY);
    } else {
        placement.text = QPoint(roundHalfEven((w - tw) / 2.0), textY);
    }
    return placement;
}

QImage composeWideFace(const QImage &face, const QSize &size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; filled before the return below, it is transparent for a
    // null face.
    out.fill(Qt::transparent);
    if (face.isNull() || size.isEmpty())
        return out;
    const int w = size.width();
    const int h = size.height();
    const QImage work = face.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(0, 0, kCapWidth, h), face, QRect(0, 0, kCapWidth, face.height()));
    // At w 20 or less the two caps leave no middle to draw.
    if (w > 2 * kCapWidth) {
        p.drawImage(QRect(kCapWidth, 0, w - 2 * kCapWidth, h), work,
                    QRect(kCapWidth, 0, w - 2 * kCapWidth, h));
    }
    p.drawImage(QRect(w - kCapWidth, 0, kCapWidth, h), work, QRect(w - kCapWidth, 0, kCapWidth, h));
    return out;
}

} // namespace ui
