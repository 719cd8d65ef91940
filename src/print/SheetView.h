#pragma once

#include "ReportPage.h"

#include <QAbstractScrollArea>
#include <QList>

namespace report {

// The prepared pages one sheet under the other on a grey backdrop, at a zoom. Each paint draws
// the sheets straight from their elements (report::paintPage); no picture of a sheet is kept,
// so a sheet costs the same memory at any zoom.
class SheetView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr qreal kMinZoom = 0.1;
    static constexpr qreal kMaxZoom = 4.0;

    SheetView(const QList<const ReportPage *> &pages, QWidget *parent);

    int pageCount() const { return int(m_pages.size()); }
    // 1.0 shows a sheet at its real size on the screen (the screen's logical dpi).
    qreal zoom() const { return m_zoom; }
    // Clamped to kMinZoom..kMaxZoom; the point of the sheets at the middle of the view stays.
    void setZoom(qreal zoom);
    // The zoom at which a sheet fills the width of the view.
    qreal fitWidthZoom() const;

    // The page the reader is on: the one shown over most of the view's height, or the one
    // last turned to (two short sheets can both be in view).
    int currentPage() const { return m_current; }
    // Scrolls the top of the sheet to the top of the view (as far as the view scrolls).
    void showPage(int index);
    // A sheet in viewport coordinates.
    QRect sheetRect(int index) const;

signals:
    void zoomChanged(qreal zoom);
    void currentPageChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal pixelsPerDesignPx(qreal zoom) const;
    QSize sheetSize(qreal zoom) const;
    QSize contentSize(qreal zoom) const;
    void updateScrollBars();
    void setCurrent(int index);
    int pageMostInView() const;

    QList<const ReportPage *> m_pages;
    QSizeF m_designSize;
    qreal m_zoom = 1.0;
    int m_current = 0;
};

} // namespace report
