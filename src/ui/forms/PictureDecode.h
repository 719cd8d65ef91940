#pragma once

#include <QImage>
#include <QString>

class QPixmap;

namespace ui {

// The picture of a file, as QImage(path) reads it. An uncompressed 24-bit BMP, the kind the
// program folder's large pictures are, is decoded here by copying its rows: Qt's reader
// converts it pixel by pixel through its colour masks, which took several milliseconds for
// the main window's picture at start. Every other file goes to Qt's readers. Null when the
// file cannot be read.
QImage readPicture(const QString &path);

// The picture of a file as a pixmap; false, and picture null, when the file cannot be read.
// Unlike QPixmap::load it keeps no copy of a large picture (over 512 KiB decoded) in a cache:
// one lives as long as a widget shows it, so a closed form or a hidden page gives it back.
// The last small ones are kept, up to 1.5 MiB, as they come back whenever a page turns.
bool loadPixmap(QPixmap &picture, const QString &path);
// Lets the last small pictures go, for a time when no form can turn a page (a modal window
// over all of them): each comes back from its file when it shows next.
void releaseKeptPictures();

} // namespace ui
