#include "ReportLogo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace report {

QPicture reportLogo()
{
    const QRectF box(0, 0, 130, 42);
    const QRectF badgeRect(2, 5, 72, 32);
    QPicture logo;
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(box, Qt::white);
        // A dark badge with the program's name, then a thin accent line.
        QPainterPath badge;
        badge.addRoundedRect(badgeRect, 5, 5);
        p.fillPath(badge, QColor(0x1f, 0x3a, 0x5f));
        // The name as outlines: a drawing replays its texts in the font the target device
        // resolves, the outlines are the same on a screen and a 1200-dpi printer.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QString name = QStringLiteral("KOVA");
        const QFontMetricsF metrics(font);
        const QPointF baseline(
            badgeRect.center().x() - metrics.horizontalAdvance(name) / 2.0,
            badgeRect.center().y() + (metrics.ascent() - metrics.descent()) / 2.0);
        QPainterPath text;
        text.addText(baseline, font, name);
        p.fillPath(text, Qt::white);
        p.fillRect(QRectF(80, 20, 46, 3), QColor(0xd0, 0x60, 0x20));
    }
    logo.setBoundingRect(box.toAlignedRect());
    return logo;
}

} // namespace report
