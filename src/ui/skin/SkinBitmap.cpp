/*
 * Gets a skin bitmap by name, first from the program folder's img/ and otherwise by drawing it,
 * and keeps the resulting pixmap. On a cache miss skinBitmap asks loadSkinBitmap, which tries
 * shippedPicture and turns to drawSkinBitmap when that gives a null image.
 */
#include "SkinArt.h"

#include "Globals.h"
#include "forms/PictureFiles.h"

#include <QFile>
#include <QHash>

namespace ui {

namespace {

// A bitmap as the build drew it into img/; null when the program folder lacks it or it cannot
// be read, and then it is drawn here.
QImage shippedPicture(const QString &programFolder, const QString &name)
{
    // An unknown name stops here, before a file is looked for; drawSkinBitmap then answers it with
    // a null image.
    if (!skinBitmapNames().contains(name))
        return QImage();
    const std::optional<ShippedPicture> shipped =
        readShippedPicture(programFolder, skinPictureFileName(name));
    if (!shipped)
        return QImage();
    if (shipped->image.isNull())
        qWarning("%s is not a skin picture; the bitmap is drawn instead",
                 qPrintable(shipped->path));
    return shipped->image;
}

} // namespace

std::optional<ShippedPicture> readShippedPicture(const QString &programFolder,
                                                 const QString &fileName)
{
    if (programFolder.isEmpty())
        return std::nullopt;
    // The folder and "img" are joined without a separator, so programFolder has to end in one.
    const QString path = findFileNoCase(programFolder + QStringLiteral("img"), fileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ShippedPicture{path, skinPictureFromBytes(file.readAll())};
}

QImage loadSkinBitmap(const QString &programFolder, const QString &name)
{
    const QImage shipped = shippedPicture(programFolder, name);
    return shipped.isNull() ? drawSkinBitmap(name) : shipped;
}

QPixmap skinBitmap(const QString &name)
{
    // No lock guards the cache, so calls belong on the GUI thread, as pixmaps do.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QPixmap::fromImage(loadSkinBitmap(ProgramPath, name)));
    return it.value();
}

} // namespace ui
