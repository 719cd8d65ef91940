#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "ReportFonts.h"

// One element of a report page. Every position is in design pixels: 96 per inch, origin at the
// top-left corner of the sheet, so an A4 portrait page is 794 x 1123 and its 10 mm margins
// (38 px) are part of the coordinates.
namespace report {

enum class ElementKind {
    Text,  // one label: a caption on one line, or wrapped when wordWrap is set
    Memo,  // several lines: the text's own line breaks, then wrapped to the width
    Image, // a picture or a recorded drawing drawn into its rect
    Frame, // a rectangle: border of penWidth, optionally filled
    Line,  // a rule from line.p1() to line.p2()
};

// Font of a text or memo element, in typographic points at the design page's 96 dpi. The
// family is always one the program ships (ReportFonts.h), never a name the machine resolves.
struct ReportFont
{
    QString family = kLatinFamily;
    qreal pointSize = 10.0;
    bool bold = false;
    bool italic = false;
};

enum class ImageFit {
    Centre,  // scaled to fit the rect with its aspect kept, centred; never enlarged
    Stretch, // scaled to the rect
};

struct Element
{
    ElementKind kind = ElementKind::Text;
    QString name; // unique within its page when not empty; rules and boxes may stay unnamed
    QRectF rect;  // design px; for a Line, the bounding box of line
    bool visible = true;

    // Text and Memo.
    QString text; // line breaks may be "\n", "\r\n" or "\r"
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    // The width follows the text; a right-aligned element keeps its right edge, a centred one
    // its centre, any other its left edge. The height follows the number of lines.
    bool autoSize = false;
    bool wordWrap = false; // Text only: wrap at the rect's width (a Memo always wraps)
    // Text with wordWrap: the rect keeps its height, as a Memo's does; the lines that do not
    // fit whole are dropped and the last one kept ends with an ellipsis (a Memo always so).
    bool elide = false;
    // Text only, neither auto-sized nor wrapped: a text wider than the rect is drawn in a
    // smaller font, down to 60 % of its size, and what still overflows is clipped. Without it
    // such a text is clipped at the rect's edges (an element of width 0 is never clipped).
    bool fitWidth = false;
    QColor color = Qt::black;

    // Image.
    // Both may be null: nothing is drawn and an HTML export writes no picture file.
    QImage image;
    // A drawing recorded in design px (its bounding rect is its natural box), drawn in place of
    // image when not null: vectors stay sharp on every device, and an output that needs pixels
    // rasterises it when it writes them.
    QPicture drawing;
    ImageFit fit = ImageFit::Centre;
    bool hasPicture() const { return !image.isNull() || !drawing.isNull(); }

    // Frame and Line. A pen width of 0 is a hairline: one device pixel on every device.
    qreal penWidth = 1.0;
    bool filled = false;
    QColor fillColor = Qt::white;
    QLineF line;

    // Written by the layout step (ReportPage::layout), read by every output.
    QRectF laidRect;          // the element's final rect
    QStringList laidLines;    // Text and Memo: the lines as they are drawn
    QList<QRectF> laidLineRects; // one rect per line, in design px
    qreal laidPointSize = 0.0;   // the font size drawn (font.pointSize unless fitted)
    bool laidClipped = false;    // drawing is clipped to laidRect
    bool laidCut = false;        // even at the fitted size the text is wider: part is not drawn
};

} // namespace report
