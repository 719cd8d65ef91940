// The main window's icons as the build drew them into img/, read at start instead of drawn.
#include "MainShellIcons.h"

#include "Globals.h"
#include "skin/SkinArt.h"

namespace ui {

namespace {

QImage shippedIcon(const QString &name)
{
    if (!mainShellIconNames().contains(name))
        return QImage();
    const std::optional<ShippedPicture> shipped =
        readShippedPicture(ProgramPath, mainShellIconFileName(name));
    if (!shipped)
        return QImage();
    if (shipped->image.isNull()
        || shipped->image.size() != QSize(kButtonIconSize, kButtonIconSize)) {
        qWarning("%s is not an icon picture; the icon is drawn instead",
                 qPrintable(shipped->path));
        return QImage();
    }
    return shipped->image;
}

} // namespace

QPixmap mainShellIcon(const QString &name)
{
    const QImage shipped = shippedIcon(name);
    return QPixmap::fromImage(shipped.isNull() ? drawMainShellIcon(name) : shipped);
}

} // namespace ui
