#include "ReportLogo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace report {

QImage reportLogo()
{
    constexpr int scale = 4;
    QImage logo(130 * scale, 42 * scale, QImage::Format_ARGB32_Premultiplied);
    logo.setDotsPerMeterX(3780 * scale);
    logo.setDotsPerMeterY(3780 * scale);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // A dark badge with the program's name, then a thin accent line.
    QPainterPath badge;
    badge.addRoundedRect(QRectF(2, 5, 72, 32), 5, 5);
    p.fillPath(badge, QColor(0x1f, 0x3a, 0x5f));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 5, 72, 32), Qt::AlignCenter, QStringLiteral("KOVA"));
    p.fillRect(QRectF(80, 20, 46, 3), QColor(0xd0, 0x60, 0x20));
    p.end();
    // Opaque: as RGB32 the preview and the screen draw it as it is, where an image with an
    // alpha channel but none used is first copied into the opaque format.
    return logo.convertToFormat(QImage::Format_RGB32);
}

} // namespace report
