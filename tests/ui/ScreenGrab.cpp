/*
 * Renders a form into an image, cuts it to the window's mask if there is one, and writes it as a
 * PNG, with a failed write giving only a warning.
 */
#include "ScreenGrab.h"

#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace kovatest {

void grabForm(QWidget *form, const QString &name)
{
    const QString dir = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !form)
        return;
    QDir().mkpath(dir);
    // A form that was never shown may still have a pending layout; activating it puts the children
    // in place before the picture is taken.
    if (form->layout())
        form->layout()->activate();
    QImage shot = form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // A window with a shaped outline shows only what its mask lets through.
    if (!form->mask().isEmpty()) {
        QImage clipped(shot.size(), QImage::Format_ARGB32);
        clipped.fill(Qt::transparent);
        QPainter p(&clipped);
        p.setClipRegion(form->mask());
        p.drawImage(0, 0, shot);
        p.end();
        shot = clipped;
    }
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!shot.save(file))
        qWarning("grabForm: cannot write %s", qPrintable(file));
}

} // namespace kovatest
