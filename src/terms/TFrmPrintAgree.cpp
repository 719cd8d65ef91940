/*
 * Turns the terms picture into a report of one or more pages. The constructor puts an empty image
 * on the first page; SetPicture cuts the picture with terms::pageSlices, fills that image and adds
 * a page for each further slice. Each slice is first painted on a white canvas at least as large
 * as the page's image, so a short last slice keeps its proportions.
 */
#include "TFrmPrintAgree.h"

#include "TermsPages.h"

#include <QPainter>

namespace {

// The band starts inside the 10 mm margin; the images sit 75 px into it.
constexpr qreal kMargin = 38.0;
constexpr qreal kImageLeft = kMargin + 75.0;
constexpr int kImageWidth = 598;
constexpr int kFirstImageHeight = 1044;
constexpr int kNextImageHeight = 1013;
// Printing takes the leftmost 500 pixels of each row.
constexpr int kPrintedWidth = 500;

QImage sliceImage(const QImage &picture, const terms::PageSlice &slice, int imageHeight)
{
    // A slice of 900 rows on the first page leaves rows 900 to 1043 white. A slice taller than the
    // page's image makes the canvas taller, so no row is lost.
    QImage image(kImageWidth, std::max(imageHeight, slice.rowCount), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(QPoint(0, 0), picture,
                QRect(0, slice.firstRow, std::min(kPrintedWidth, picture.width()), slice.rowCount));
    p.end();
    return image;
}

} // namespace

TFrmPrintAgree::TFrmPrintAgree(QWidget *parent)
    : ReportForm(QStringLiteral("FrmPrintAgree"), parent)
{
    setObjectName(QStringLiteral("FrmPrintAgree"));
    page().addImage(QStringLiteral("QRImage1"),
                    QRectF(kImageLeft, kMargin, kImageWidth, kFirstImageHeight), {},
                    report::ImageFit::Stretch);
}

TFrmPrintAgree::~TFrmPrintAgree() = default;

int TFrmPrintAgree::SetPicture(const QImage &picture)
{
    // A second call would add its pages behind those of the first.
    Q_ASSERT(pageCount() == 1); // one print form per print
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(kPrintedWidth, rgb.width());
    const auto isBlank = [&rgb, width](int row) {
        // Guards constScanLine against rows outside the picture; such a row does not count as
        // blank.
        if (row < 0 || row >= rgb.height())
            return false;
        const auto *px = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        for (int x = 0; x < width; ++x) {
            if ((px[x] & 0xFFFFFF) != 0xFFFFFF)
                return false;
        }
        return true;
    };
    const QList<terms::PageSlice> slices = terms::pageSlices(rgb.height(), isBlank);
    if (slices.isEmpty())
        return 0;
    page().setImage(QStringLiteral("QRImage1"), sliceImage(rgb, slices.first(), kFirstImageHeight));
    for (int i = 1; i < slices.size(); ++i) {
        report::ReportPage &next = addPage();
        next.addImage(QStringLiteral("QRImage%1").arg(i + 1),
                      QRectF(kImageLeft, kMargin, kImageWidth, kNextImageHeight),
                      sliceImage(rgb, slices.at(i), kNextImageHeight), report::ImageFit::Stretch);
    }
    // If the second slice begins at row 1030, the answer is 1030.
    return slices.size() > 1 ? slices.at(1).firstRow : rgb.height();
}
