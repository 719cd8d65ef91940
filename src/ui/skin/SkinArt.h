#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

// The program's skin bitmaps, drawn in code. The build draws them into img/ and the program
// reads them from there the first time they are asked for, and keeps them for the rest of the
// run (see skinPictureFileName). Names are those the skinned controls load by:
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
// The file in the program folder's img/ that the build draws a bitmap into, with
// drawSkinBitmap's pixels. Read, it costs the start a small part of drawing it: the bitmaps
// with lettering (the program's name, the help key's "?") would each load a font of its own
// before the main window shows.
QString skinPictureFileName(const QString &name);
// A skin picture file holds the bitmap's premultiplied pixels as they are, so it reads back
// without an image decoder (Qt's readers load their plugins on first use, which costs more
// at start than the lettering itself): a mark, width and height, then the rows.
QByteArray skinPictureBytes(const QImage &bitmap);
// The bitmap of such bytes; null when they are not a whole skin picture.
QImage skinPictureFromBytes(const QByteArray &bytes);
// A picture file the build drew into a program folder's img/, as read back.
struct ShippedPicture
{
    QString path;
    QImage image; // null when the file is not a whole skin picture
};
// The file fileName in programFolder's img/; none when there is no program folder or the file
// is missing or cannot be read.
std::optional<ShippedPicture> readShippedPicture(const QString &programFolder,
                                                 const QString &fileName);
// The bitmap of that name; a null image for an unknown name.
QImage drawSkinBitmap(const QString &name);
// The bitmap as the program shows it: the picture in programFolder's img/ when that is a whole
// skin picture; else drawSkinBitmap(name).
QImage loadSkinBitmap(const QString &programFolder, const QString &name);
// Cached pixmap of loadSkinBitmap(ProgramPath, name); needs a QGuiApplication.
QPixmap skinBitmap(const QString &name);

} // namespace ui
