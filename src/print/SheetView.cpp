/*
 * Draws report pages as white sheets one below another on a backdrop and handles their zoom and
 * scrolling. Positions are not stored: sheetRect works each one out from the zoom, the view's size
 * and the scroll bars, and painting and the search for the current page both use it. Sizes all
 * come from the first page, so the sheets share one size. A change of zoom or view size must be
 * followed by updateScrollBars before scroll positions are set. Signals tell the owner of a new
 * zoom or current page.
 */
#include "SheetView.h"

#include "ReportLayout.h"
#include "ReportRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr int kMargin = 24; // backdrop around the sheets, px
constexpr int kGap = 24;    // backdrop between two sheets
constexpr int kShadow = 4;  // offset of a sheet's shadow
const QColor kBackdrop(0x8a, 0x8d, 0x91);
const QColor kShadowColour(0x4a, 0x4c, 0x50);
const QColor kEdge(0x60, 0x62, 0x66);

} // namespace

SheetView::SheetView(const QList<const ReportPage *> &pages, QWidget *parent)
    : QAbstractScrollArea(parent),
      m_pages(pages),
      m_designSize(pages.isEmpty() ? ReportPage::kDesignSize : pages.first()->size())
{
    setFrameShape(QFrame::NoFrame);
    // Only the backdrop and the sheets are drawn, each paint over all of its area.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    updateScrollBars();
}

qreal SheetView::pixelsPerDesignPx(qreal zoom) const
{
    // Uses the vertical resolution for both axes, so a sheet keeps its proportions.
    return zoom * logicalDpiY() / kDesignDpi;
}

QSize SheetView::sheetSize(qreal zoom) const
{
    const qreal scale = pixelsPerDesignPx(zoom);
    return QSize(int(std::lround(m_designSize.width() * scale)),
                 int(std::lround(m_designSize.height() * scale)));
}

QSize SheetView::contentSize(qreal zoom) const
{
    const QSize sheet = sheetSize(zoom);
    // An empty list still counts as one sheet. For two sheets of 794 x 1123 px the content is 842
    // x 2318 px: 794 + 48 by 2 * 1123 + 24 + 48.
    const int count = std::max(1, pageCount());
    return QSize(sheet.width() + 2 * kMargin,
                 count * sheet.height() + (count - 1) * kGap + 2 * kMargin);
}

QRect SheetView::sheetRect(int index) const
{
    const QSize sheet = sheetSize(m_zoom);
    const QSize content = contentSize(m_zoom);
    const int viewWidth = viewport()->width();
    // A sheet narrower than the view stands in its middle.
    const int left = content.width() <= viewWidth ? (viewWidth - sheet.width()) / 2
                                                  : kMargin - horizontalScrollBar()->value();
    const int top = kMargin + index * (sheet.height() + kGap) - verticalScrollBar()->value();
    return QRect(QPoint(left, top), sheet);
}

void SheetView::updateScrollBars()
{
    const QSize content = contentSize(m_zoom);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(std::max(1, view.width() / 20));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(std::max(1, view.height() / 20));
}

void SheetView::setZoom(qreal zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    const QSize before = contentSize(m_zoom);
    const QSize view = viewport()->size();
    // The point in the middle of the view is kept as a fraction of the content. With content 1171
    // px high, a view of 600 and a scroll value of 285 it is 585 / 1171, about 0.4996; content
    // 2294 px high then gives 1146 - 300 = 846.
    const qreal middleX = (horizontalScrollBar()->value() + view.width() / 2.0) / before.width();
    const qreal middleY = (verticalScrollBar()->value() + view.height() / 2.0) / before.height();
    m_zoom = zoom;
    // The ranges must grow first, or the new values would be cut to the old ones.
    updateScrollBars();
    const QSize after = contentSize(m_zoom);
    // The view may have gained or lost a scroll bar: take its size again.
    const QSize now = viewport()->size();
    horizontalScrollBar()->setValue(int(std::lround(middleX * after.width() - now.width() / 2.0)));
    verticalScrollBar()->setValue(int(std::lround(middleY * after.height() - now.height() / 2.0)));
    viewport()->update();
    emit zoomChanged(m_zoom);
}

qreal SheetView::fitWidthZoom() const
{
    const QSize room = maximumViewportSize();
    const auto fitting = [this](int width) {
        return (width - 2 * kMargin) / pixelsPerDesignPx(1.0) / m_designSize.width();
    };
    qreal zoom = fitting(room.width());
    // Sheets taller than the view bring the vertical scroll bar, which takes its width.
    if (contentSize(zoom).height() > room.height())
        zoom = fitting(room.width() - verticalScrollBar()->sizeHint().width());
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

void SheetView::showPage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    const int top = kMargin + index * (sheetSize(m_zoom).height() + kGap);
    // The first sheet shows the backdrop above it, the others half the gap.
    verticalScrollBar()->setValue(index == 0 ? 0 : top - kGap / 2);
    // Set outright, because the last sheet may not scroll far enough to be the one most in view,
    // and an unchanged scroll value causes no scroll at all.
    setCurrent(index);
}

int SheetView::pageMostInView() const
{
    const QRect view = viewport()->rect();
    // With no sheet in view the current one stays. Equal heights go to the earlier sheet, since a
    // later one must show more.
    int best = m_current;
    int bestHeight = 0;
    for (int i = 0; i < pageCount(); ++i) {
        const int height = sheetRect(i).intersected(view).height();
        if (height > bestHeight) {
            best = i;
            bestHeight = height;
        }
    }
    return best;
}

void SheetView::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    emit currentPageChanged(index);
}

void SheetView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kBackdrop);
    for (int i = 0; i < pageCount(); ++i) {
        const QRect sheet = sheetRect(i);
        if (!sheet.adjusted(-1, -1, kShadow, kShadow).intersects(event->rect()))
            continue;
        painter.fillRect(sheet.translated(kShadow, kShadow), kShadowColour);
        painter.setPen(kEdge);
        painter.setBrush(Qt::NoBrush);
        // With its one-pixel pen the outline falls just outside the sheet, so the white fill
        // leaves it visible.
        painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet, Qt::IntersectClip);
        paintPage(painter, *m_pages.at(i), QRectF(sheet));
        painter.restore();
    }
}

void SheetView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void SheetView::scrollContentsBy(int dx, int dy)
{
    // Moves the pixels already drawn and repaints the uncovered strip; sheetRect reads the new
    // scroll values by then.
    viewport()->scroll(dx, dy);
    setCurrent(pageMostInView());
}

} // namespace report
