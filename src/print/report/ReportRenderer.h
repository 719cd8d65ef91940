#pragma once

#include "ReportPage.h"

#include <QImage>
#include <QList>

class QPainter;
class QPicture;
class QPagedPaintDevice;

namespace report {

// Draws a page as ReportPage::layout resolved it (a page not laid out is laid out on a copy)
// with painter onto paperRect, the rect of the
// whole sheet in the painter's device coordinates. The painter's window is set to the design
// page, and fonts are sized by the device's dpi, so the page looks the same on a 96-dpi
// image, the preview and a 1200-dpi printer. The painter's state is restored afterwards.
void paintPage(QPainter &painter, const ReportPage &page, const QRectF &paperRect);

// The page as an image of scale x the design size (white background); dpi follows the scale,
// like a printer's.
QImage renderPage(const ReportPage &page, qreal scale = 1.0);

// Plays a drawing recorded in design px (its bounding rect is its box) into target, in the
// painter's coordinates, scaled to fill it.
void paintDrawing(QPainter &painter, const QPicture &drawing, const QRectF &target);

// Paints the pages one per sheet onto a device whose painter covers the whole sheet (a
// QPrinter with full page set, a QPdfWriter without margins). False when the painter cannot
// begin on the device (no printer, unwritable file): nothing was output then.
bool paintPages(QPagedPaintDevice &device, const QList<const ReportPage *> &pages);
// The same on a painter already begun on device (the preview hands one over).
void paintPages(QPainter &painter, QPagedPaintDevice &device,
                const QList<const ReportPage *> &pages);

} // namespace report
