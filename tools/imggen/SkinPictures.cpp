// The program's skin bitmaps and the main window's icons, drawn by the program's own code: the
// program reads them from img/ instead of drawing them at start (and loading a font for each one
// with lettering).
#include "MainShellIcons.h"
#include "PictureRegistry.h"
#include "SkinArt.h"

#include <QFile>
#include <QImage>

namespace skinpictures {

namespace {

bool writePicture(const QDir &out, const QString &fileName, const QImage &picture)
{
    QFile file(out.filePath(fileName));
    const QByteArray bytes = ui::skinPictureBytes(picture);
    return !picture.isNull() && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

} // namespace

bool drawSkins(const QDir &out)
{
    for (const QString &name : ui::skinBitmapNames()) {
        if (!writePicture(out, ui::skinPictureFileName(name), ui::drawSkinBitmap(name)))
            return false;
    }
    for (const QString &name : ui::mainShellIconNames()) {
        if (!writePicture(out, ui::mainShellIconFileName(name), ui::drawMainShellIcon(name)))
            return false;
    }
    return true;
}

KOVA_PICTURE_FAMILY(skinpictures, drawSkins);

} // namespace skinpictures
