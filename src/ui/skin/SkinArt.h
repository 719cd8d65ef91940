#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The program's skin bitmaps, drawn in code the first time they are asked for and kept for
// the rest of the run. Names are those the skinned controls load by:
//   title glyphs (13 x 13): fbMin, fbMax, fbNormal, fbClose, fbHelp, each with the suffixes
//     "" (normal), "Move" (hot) and "Down" (pressed);
//   wide button faces (265 x 34): btnUp, btnMove, btnDown;
//   dialog frame pieces: dlgTopL (9 x 35), dlgTopC, dlgTopR (52 x 35), dlgBottomL (6 x 22),
//     dlgBottomC, dlgBottomR (15 x 22), dlgLeft, dlgRight (6 wide);
//   main window frame pieces: mainTopL (125 x 47), mainTopC, mainTopR (230 x 47),
//     mainDownL (6 x 22), mainDownC, mainDownR (15 x 22), mainLeft, mainRight (6 wide).
// Pieces called C, Left or Right are meant to be stretched.
namespace ui {

QStringList skinBitmapNames();
// The bitmap of that name; a null image for an unknown name.
QImage drawSkinBitmap(const QString &name);
// Cached pixmap of drawSkinBitmap(name); needs a QGuiApplication.
QPixmap skinBitmap(const QString &name);

} // namespace ui
