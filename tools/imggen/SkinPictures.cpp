// The program's skin bitmaps, drawn by the program's own skin code: the program reads them from
// img/ instead of drawing them at start (and loading a font for each one with lettering).
#include "PictureRegistry.h"
#include "SkinArt.h"

#include <QFile>
#include <QImage>

namespace skinpictures {

bool drawSkins(const QDir &out)
{
    for (const QString &name : ui::skinBitmapNames()) {
        const QImage picture = ui::drawSkinBitmap(name);
        QFile file(out.filePath(ui::skinPictureFileName(name)));
        const QByteArray bytes = ui::skinPictureBytes(picture);
        if (picture.isNull() || !file.open(QIODevice::WriteOnly)
            || file.write(bytes) != bytes.size()) {
            return false;
        }
    }
    return true;
}

KOVA_PICTURE_FAMILY(skinpictures, drawSkins);

} // namespace skinpictures
