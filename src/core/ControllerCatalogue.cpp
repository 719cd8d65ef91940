/*
 * Turns a controller's photo value into a picture path and answers lookups in the chooser's
 * records and in a fixed list of controllers. controllerPictureFile gets its file name from
 * controllerCode, while memoPictureCode reads its code straight from controllerList.
 */
#include "ControllerCatalogue.h"

#include <QDir>
#include <QFileInfo>

namespace core {

QString controllerCode(const QString &photo)
{
    const QString trimmed = photo.trimmed();
    const qsizetype dot = trimmed.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    return trimmed.left(dot).trimmed();
}

QString controllerPictureFile(const QString &programPath, const QString &photo)
{
    const QString code = controllerCode(photo);
    // A code names a file of the img folder, never a path out of it.
    if (code.isEmpty() || code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')))
        return {};
    const QString wanted = code + QStringLiteral(".jpg");
    // The folder name is appended without a separator, so programPath must end with one.
    const QDir img(programPath + QStringLiteral("img"));
    // The exact name is tried first; the folder is listed only when that fails.
    const QFileInfo exact(img.filePath(wanted));
    if (exact.isFile())
        return exact.filePath();
    // Picture names in the catalogue and on disk differ in case now and then.
    const QStringList files = img.entryList(QDir::Files);
    for (const QString &name : files) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return img.filePath(name);
    }
    return {};
}

int chooserRowOf(const QList<TControllerDataRecord> &records, const QString &controllerPartNo)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).PartNo == controllerPartNo)
            return i;
    }
    return -1;
}

const std::array<ControllerListEntry, 5> &controllerList()
{
    static const std::array<ControllerListEntry, 5> list{{
        {"RUBK6", 9},
        {"RUBK1", 5},
        {"RUBKDG", 8},
        {"RUBKO", 7},
        {"RUBO6", 3},
    }};
    return list;
}

QString memoPictureCode(int row)
{
    // Rows count from 0: row 0 gives "RUBK6", row 4 "RUBO6", and row 5 an empty text.
    if (row < 0 || row >= int(controllerList().size()))
        return {};
    return QLatin1String(controllerList().at(row).code);
}

} // namespace core
