/*
 * Computes the laid fields of an element, from which the outputs draw. For text, layoutText splits
 * the string into paragraphs, wraps them where asked, shrinks or drops what does not fit, and then
 * places the remaining lines. All measuring uses deviceFont at the design dpi together with
 * layoutDevice, so the result does not depend on the output. Only laid fields are written, so an
 * element can be laid out again after a change.
 */
#include "ReportLayout.h"

#include "ReportFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {

// A 10 pt font stays 10 pt at 96 dpi and becomes 0.8 pt at 1200 dpi. A dpi of 0 or less counts as
// the design dpi.
QFont deviceFont(const ReportFont &font, qreal deviceDpi)
{
    QFont f;
    f.setFamilies(reportFamilies(font.family));
    f.setPointSizeF(font.pointSize * kDesignDpi / (deviceDpi > 0 ? deviceDpi : kDesignDpi));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The image is made at the first call and lives until the program ends; callers must not delete
// it. Nothing here paints on it: it only supplies the resolution for measuring.
QPaintDevice *layoutDevice()
{
    // 96 dpi = 3779.53 dots per metre; 3780 rounds back to 96.
    static QImage device = [] {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

QStringList splitLines(const QString &text)
{
    // "\r\n" comes first so that the pair counts as one break: "a\r\nb" gives two lines, not
    // three. Empty parts are kept, so "a\n\nb" has a blank middle line and an empty text gives one
    // empty string.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

namespace {

// Breaks one paragraph into lines no wider than width (a word longer than the width is cut).
QStringList wrapParagraph(const QString &paragraph, const QFont &font, qreal width)
{
    // An empty paragraph is a blank line in the text and must keep its place.
    if (paragraph.isEmpty())
        return {QString()};
    QTextLayout layout(paragraph, font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Setting the width decides how many characters the line takes, so it has to come before
        // textStart and textLength are read.
        line.setLineWidth(std::max<qreal>(width, 1.0));
        QString piece = paragraph.mid(line.textStart(), line.textLength());
        // Spaces at the end of a line would count in its width and push right-aligned or centred
        // text off its edge.
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines.append(piece);
    }
    layout.endLayout();
    return lines;
}

// With a text 60 wide, a right-aligned rect ending at 700 gives 640, and a centred rect from 100
// to 300 gives 170.
qreal anchoredLeft(const Element &e, qreal width)
{
    if (e.alignment & Qt::AlignRight)
        return e.rect.right() - width;
    if (e.alignment & Qt::AlignHCenter)
        return e.rect.center().x() - width / 2.0;
    return e.rect.left();
}

// A fixed-width one-line text keeps to its rect: smaller font when allowed, then clipped.
void fitToWidth(Element &e, const QStringList &lines, const QFontMetricsF &metrics)
{
    if (e.kind != ElementKind::Text || e.autoSize || e.wordWrap || e.rect.width() <= 0.0)
        return;
    qreal widest = 0.0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= e.rect.width())
        return;
    qreal scale = 1.0;
    // In a rect 100 wide, a text of 120 gets the scale 0.79, so 10 pt becomes about 7.9 pt and
    // fits. A text of 200 would need 0.475, stops at 0.6, and is still 120 wide, so it is marked
    // as cut.
    if (e.fitWidth) {
        constexpr qreal smallest = 0.6;
        // 5 % to spare: glyphs at another device's resolution come out a little wider or
        // narrower; the clip below only trims what rounding still puts over the edge.
        scale = std::max(smallest, e.rect.width() / widest * 0.95);
        e.laidPointSize = e.font.pointSize * scale;
    }
    e.laidClipped = true;
    e.laidCut = widest * scale > e.rect.width();
}

// The lines that fit whole into height; when some are dropped, the last one kept ends with an
// ellipsis, so a reader sees that the text goes on.
QStringList keepFittingLines(const QStringList &lines, qreal height, qreal width,
                             const QFontMetricsF &metrics)
{
    // The small addend keeps a line that fits exactly when the division lands just below a whole
    // number. A height of 50 with lines of 15 gives 3, and a negative height gives 0.
    const int fitting = std::max(int(std::floor(height / metrics.lineSpacing() + 1e-6)), 0);
    if (lines.size() <= fitting)
        return lines;
    QStringList kept = lines.mid(0, fitting);
    // With no line left there is nothing to carry an ellipsis, and last() must not be called on an
    // empty list.
    if (kept.isEmpty())
        return kept;
    const QString ellipsis(QChar(0x2026));
    QString last = kept.last();
    // Characters go one at a time until the ellipsis fits too. If even the ellipsis alone is too
    // wide, it is still kept as the whole line.
    while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width)
        last.chop(1);
    while (!last.isEmpty() && last.back().isSpace())
        last.chop(1);
    kept.last() = last + ellipsis;
    return kept;
}

void layoutText(Element &e)
{
    const QFont font = deviceFont(e.font, kDesignDpi);
    const QFontMetricsF metrics(font, layoutDevice());
    const qreal lineHeight = metrics.lineSpacing();
    // Reset on each run, since fitToWidth writes these only when the text is too wide and would
    // otherwise leave values from an earlier layout.
    e.laidPointSize = e.font.pointSize;
    e.laidClipped = false;
    e.laidCut = false;

    QStringList lines;
    const QStringList paragraphs = splitLines(e.text);
    // autoSize wins over wrapping, for a Memo too: its width comes from the text, so there is no
    // width to wrap at.
    const bool wrap = (e.kind == ElementKind::Memo || e.wordWrap) && !e.autoSize;
    for (const QString &paragraph : paragraphs) {
        if (wrap)
            lines += wrapParagraph(paragraph, font, e.rect.width());
        else
            lines.append(paragraph);
    }
    // An empty text arrives as one empty line. A Memo then has no lines at all, while a Text keeps
    // the line and its height.
    if (e.kind == ElementKind::Memo && lines.size() == 1 && lines.first().isEmpty())
        lines.clear();

    fitToWidth(e, lines, metrics);
    QRectF rect = e.rect;
    if (e.autoSize) {
        qreal width = 0.0;
        for (const QString &line : std::as_const(lines))
            width = std::max(width, metrics.horizontalAdvance(line));
        // Rounded up so that the fraction of a pixel in the measured width still lies inside the
        // rect.
        width = std::ceil(width);
        rect = QRectF(anchoredLeft(e, width), e.rect.top(), width, lines.size() * lineHeight);
    } else if (e.kind == ElementKind::Memo || (e.wordWrap && e.elide)) {
        // The box keeps its height: lines that do not fit whole are not drawn.
        lines = keepFittingLines(lines, rect.height(), rect.width(), metrics);
    } else {
        // The height only grows: a box of 20 with three lines of 15 becomes 45, one of 60 stays.
        rect.setHeight(std::max(rect.height(), lines.size() * lineHeight));
    }

    // Runs once the lines and the rect are final, so only the lines kept are counted. One line of
    // 15 centred in a height of 40 starts 12.5 below the top.
    qreal top = rect.top();
    const qreal textHeight = lines.size() * lineHeight;
    if (e.alignment & Qt::AlignVCenter)
        top += (rect.height() - textHeight) / 2.0;
    else if (e.alignment & Qt::AlignBottom)
        top += rect.height() - textHeight;

    e.laidRect = rect;
    e.laidLines = lines;
    e.laidLineRects.clear();
    // Each line rect spans the full width; horizontal alignment inside it is left to the output.
    for (int i = 0; i < lines.size(); ++i)
        e.laidLineRects.append(QRectF(rect.left(), top + i * lineHeight, rect.width(), lineHeight));
}

} // namespace

void layoutElement(Element &e)
{
    switch (e.kind) {
    case ElementKind::Text:
    case ElementKind::Memo:
        layoutText(e);
        break;
    case ElementKind::Line:
        // Taken from line rather than rect, so an end point changed after adding counts.
        // Normalizing keeps the size positive whichever way the line runs.
        e.laidRect = QRectF(e.line.p1(), e.line.p2()).normalized();
        e.laidLines.clear();
        e.laidLineRects.clear();
        break;
    case ElementKind::Image:
    case ElementKind::Frame:
        e.laidRect = e.rect;
        e.laidLines.clear();
        e.laidLineRects.clear();
        break;
    }
}

} // namespace report
