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
    if (programFolder.isEmpty() || !skinBitmapNames().contains(name))
        return QImage();
    const QString path =
        findFileNoCase(programFolder + QStringLiteral("img"), skinPictureFileName(name));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QImage();
    const QImage picture = skinPictureFromBytes(file.readAll());
    if (picture.isNull())
        qWarning("%s is not a skin picture; the bitmap is drawn instead", qPrintable(path));
    return picture;
}

} // namespace

QImage loadSkinBitmap(const QString &programFolder, const QString &name)
{
    const QImage shipped = shippedPicture(programFolder, name);
    return shipped.isNull() ? drawSkinBitmap(name) : shipped;
}

QPixmap skinBitmap(const QString &name)
{
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QPixmap::fromImage(loadSkinBitmap(ProgramPath, name)));
    return it.value();
}

} // namespace ui
