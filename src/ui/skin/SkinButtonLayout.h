#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// Arithmetic of the skinned button's face, apart from any widget so that tests can check it.
namespace ui {

// Rounds to the nearest integer, halves to even (the rounding the caption layout uses).
int roundHalfEven(double value);

struct CaptionPlacement
{
    QPoint picture; // top-left of the picture (meaningful only with a picture)
    QPoint text;    // top-left of the caption text
};

// Where a caption of tw x th and, when havePicture, a picture of pw x ph go on a wide
// button of w x h. alignLeft puts a caption without picture at x 25; centre and right
// alignment both centre it.
CaptionPlacement placeCaption(int w, int h, int tw, int th, bool havePicture, int pw, int ph,
                              bool alignLeft);

// The face of a wide button of the given size: the face's first 10 columns, stretched only in
// height, at the left edge; the face stretched to the whole size everywhere else.
QImage composeWideFace(const QImage &face, const QSize &size);

} // namespace ui
