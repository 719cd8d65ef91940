// The main window's icons as the build drew them into img/, read at start instead of drawn.
#include "MainShellIcons.h"

#include "Globals.h"
#include "forms/PictureFiles.h"
#include "skin/SkinArt.h"

#include <QFile>

namespace ui {

namespace {

QImage shippedIcon(const QString &name)
{
    if (ProgramPath.isEmpty() || !mainShellIconNames().contains(name))
        return QImage();
    const QString path =
        findFileNoCase(ProgramPath + QStringLiteral("img"), mainShellIconFileName(name));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QImage();
    const QImage icon = skinPictureFromBytes(file.readAll());
    if (icon.isNull() || icon.size() != QSize(kButtonIconSize, kButtonIconSize)) {
        qWarning("%s is not an icon picture; the icon is drawn instead", qPrintable(path));
        return QImage();
    }
    return icon;
}

} // namespace

QPixmap mainShellIcon(const QString &name)
{
    const QImage shipped = shippedIcon(name);
    return QPixmap::fromImage(shipped.isNull() ? drawMainShellIcon(name) : shipped);
}

} // namespace ui
