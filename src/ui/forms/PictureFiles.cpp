/*
 * Turns a picture name into a file of the img folder and puts that file on a label, either at once
 * or through OnDemandPicture. Both loaders take their path from pictureFile.
 */
#include "PictureFiles.h"

#include "PictureDecode.h"
#include "widgets/OnDemandPicture.h"

#include "Globals.h"
#include "MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace ui {

QString findFileNoCase(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    // The exact spelling wins over names that differ in case, and finding it saves listing the
    // folder.
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString pictureFile(const QString &name)
{
    const QString folder = ProgramPath + QStringLiteral("img");
    const QString bmp = findFileNoCase(folder, name + QStringLiteral(".bmp"));
    if (!bmp.isEmpty())
        return bmp;
    const QString jpg = findFileNoCase(folder, name + QStringLiteral(".JPG"));
    // A missing picture still gets a path, so the error message can name the file.
    return jpg.isEmpty() ? folder + QLatin1Char('/') + name + QStringLiteral(".JPG") : jpg;
}

bool loadPicture(QLabel *image, const QString &name, bool showError)
{
    const QString path = pictureFile(name);
    QPixmap picture;
    // The label is touched only after decoding succeeded.
    if (QFileInfo::exists(path) && loadPixmap(picture, path)) {
        image->setPixmap(picture);
        return true;
    }
    if (showError)
        ShowPlainMessage(QStringLiteral("Load Image Error!(") + path + QLatin1Char(')'));
    return false;
}

bool loadPictureOnDemand(QLabel *image, const QString &name, bool showError)
{
    return OnDemandPicture::loadFile(image, pictureFile(name), showError);
}

} // namespace ui
