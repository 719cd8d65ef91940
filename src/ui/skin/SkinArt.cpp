/*
 * Paints the pieces of the window frames and buttons by name, and converts a picture to bytes and
 * back. A table binds each name to a function that paints the piece when drawSkinBitmap() asks for
 * it, so no finished image is kept here. Each piece starts as a transparent image and is painted
 * in layers: ground first, then edges, then marks on top. The byte form is a short head followed
 * by bare pixels; the reader answers anything that does not fit it exactly with a null image.
 */
#include "SkinArt.h"
#include "SkinPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <functional>
#include <map>

namespace ui {

namespace {

namespace pal = ui::palette;

enum class State { Normal, Hot, Pressed };

using Painter = std::function<QImage()>;

QImage blank(int w, int h)
{
    // A new QImage holds undefined pixels, so it must be cleared before a painter leaves parts of
    // it uncovered, such as the outside of rounded corners.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Rounded key of a title glyph; the close key turns red when active.
void drawGlyphKey(QPainter &p, State state, bool isClose)
{
    // The normal colours are the same for all keys; only the hot and pressed states set the close
    // key apart. The edge is then derived from the fill, lighter when hot and darker when pressed.
    QColor fill = pal::slate700();
    QColor edge = pal::slate600();
    if (state == State::Hot) {
        fill = isClose ? pal::alert() : pal::steel500();
        edge = fill.lighter(125);
    } else if (state == State::Pressed) {
        fill = isClose ? pal::alertDark() : pal::steel700();
        edge = fill.darker(120);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    // The outline runs along pixel centres, from 0.5 to 12.5, and so fills the 13 by 13 image
    // without being cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 12.0, 12.0), 2.5, 2.5);
    // The glyphs made of filled rectangles are drawn without smoothing; the close and help glyphs
    // switch it on again for themselves.
    p.setRenderHint(QPainter::Antialiasing, false);
}

QColor glyphInk(State state)
{
    return state == State::Normal ? QColor(0xdc, 0xe3, 0xea) : pal::white();
}

void drawMinGlyph(QPainter &p, const QColor &ink)
{
    p.fillRect(QRect(3, 8, 7, 2), ink);
}

void drawMaxGlyph(QPainter &p, const QColor &ink)
{
    // The frame covers columns and rows 3 to 9. Its top bar is two pixels thick to look like a
    // title band.
    p.fillRect(QRect(3, 3, 7, 2), ink);
    p.fillRect(QRect(3, 5, 1, 5), ink);
    p.fillRect(QRect(9, 5, 1, 5), ink);
    p.fillRect(QRect(3, 9, 7, 1), ink);
}

void drawNormalGlyph(QPainter &p, const QColor &ink)
{
    // The window behind, then the window in front with its title band.
    p.fillRect(QRect(5, 2, 6, 1), ink);
    // Of the window behind, only the top and right edges are drawn. The window in front covers
    // columns 2 to 7 and rows 5 to 10, and nothing is erased under it, so further edges would show
    // through.
    p.fillRect(QRect(10, 2, 1, 5), ink);
    p.fillRect(QRect(2, 5, 6, 2), ink);
    p.fillRect(QRect(2, 7, 1, 4), ink);
    p.fillRect(QRect(7, 7, 1, 4), ink);
    p.fillRect(QRect(2, 10, 6, 1), ink);
}

void drawCloseGlyph(QPainter &p, const QColor &ink)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.8, 3.8), QPointF(9.2, 9.2));
    p.drawLine(QPointF(9.2, 3.8), QPointF(3.8, 9.2));
}

void drawHelpGlyph(QPainter &p, const QColor &ink)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

// The key must be painted before the glyph, which would otherwise be covered by it. The glyph
// function receives only the painter and the ink, so one function serves all three states.
QImage titleGlyph(void (*glyph)(QPainter &, const QColor &), State state, bool isClose = false)
{
    QImage img = blank(13, 13);
    QPainter p(&img);
    drawGlyphKey(p, state, isClose);
    glyph(p, glyphInk(state));
    return img;
}

// Wide button face: a rounded key with a vertical gradient, plain from edge to edge, so the
// left 10 columns (drawn unscaled in width) and the stretched rest join without a seam. The
// states differ in the gradient and the edge colour.
QImage wideFace(State state)
{
    QImage img = blank(265, 34);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 34);
    QColor edge = QColor(0x9d, 0xaa, 0xb8);
    if (state == State::Normal) {
        g.setColorAt(0, pal::white());
        g.setColorAt(1, QColor(0xe4, 0xe9, 0xef));
    } else if (state == State::Hot) {
        g.setColorAt(0, pal::steel050());
        g.setColorAt(1, pal::steel100());
        edge = pal::steel400();
    } else {
        g.setColorAt(0, QColor(0xc4, 0xd8, 0xee));
        g.setColorAt(1, pal::steel100());
        edge = pal::steel500();
    }
    p.setPen(QPen(edge, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 264.0, 33.0), 4.0, 4.0);
    // A pale line under the top edge makes the key look raised; a pressed key goes without it. It
    // stops 4 pixels from each side, where the rounded corners begin.
    if (state != State::Pressed) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
        p.drawLine(QPointF(4, 1.5), QPointF(261, 1.5));
    }
    return img;
}

// The dark title band of a frame, with the steel-blue rule along its lower edge.
void paintTitleBand(QPainter &p, int w, int h)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, pal::slate700());
    g.setColorAt(1, pal::slate900());
    p.fillRect(QRect(0, 0, w, h), g);
    p.fillRect(QRect(0, 0, w, 1), pal::slate600());
    // The rule takes the two lowest rows, 45 and 46 in a band 47 high.
    p.fillRect(QRect(0, h - 2, w, 2), pal::steel500());
}

// Edge lines are drawn only on the sides asked for, so a middle piece has none and joins its
// neighbours without a seam. They stop two rows short of the bottom, so that the rule of the band
// runs through to the frame's outer edge. Pieces meant to join need the same height, because the
// gradient is spread over it.
QImage titlePiece(int w, int h, bool leftEdge, bool rightEdge)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    paintTitleBand(p, w, h);
    if (leftEdge)
        p.fillRect(QRect(0, 0, 1, h - 2), pal::slate900());
    if (rightEdge)
        p.fillRect(QRect(w - 1, 0, 1, h - 2), pal::slate900());
    return img;
}

void paintGrip(QPainter &p, int w, int h)
{
    // Six dots form a triangle in the lower right corner, one more on each diagonal. In a piece of
    // 15 by 22 the first is at (10, 17), the next two at (10, 14) and (7, 17), and the last three
    // run from (10, 11) to (4, 17).
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= i; ++j) {
            const QPoint dot(w - 5 - 3 * j, h - 5 - 3 * (i - j));
            p.fillRect(QRect(dot, QSize(2, 2)), pal::slate400());
        }
    }
}

// Unlike those of the title band, the side lines here run the full height, since the bottom row
// has the same colour and closes the frame with them.
QImage statusPiece(int w, int h, bool leftEdge, bool rightEdge, bool grip)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xea, 0xee, 0xf2));
    g.setColorAt(1, QColor(0xd9, 0xdf, 0xe6));
    p.fillRect(QRect(0, 0, w, h), g);
    p.fillRect(QRect(0, 0, w, 1), pal::slate200());
    p.fillRect(QRect(0, h - 1, w, 1), pal::slate600());
    if (leftEdge)
        p.fillRect(QRect(0, 0, 1, h), pal::slate600());
    if (rightEdge)
        p.fillRect(QRect(w - 1, 0, 1, h), pal::slate600());
    if (grip)
        paintGrip(p, w, h);
    return img;
}

QImage sidePiece(int h, bool left)
{
    QImage img = blank(6, h);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 6, h), QColor(0xe9, 0xed, 0xf2));
    // The dark line is on the outer side, column 0 on the left piece and 5 on the right; the pale
    // line faces the window's content.
    p.fillRect(QRect(left ? 0 : 5, 0, 1, h), pal::slate600());
    p.fillRect(QRect(left ? 5 : 0, 0, 1, h), pal::slate200());
    return img;
}

// The program's mark (a turning arrow round a drive's axis on a steel-blue key) and name,
// as the start-up picture shows them.
QImage mainTopLeft()
{
    QImage img = titlePiece(125, 47, true, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF key(12, 11, 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steel500());
    p.drawRoundedRect(key, 5, 5);
    // The inset leaves a circle 14 pixels wide, centred at (24.5, 23.5).
    const QRectF ring = key.adjusted(5.5, 5.5, -5.5, -5.5);
    p.setPen(QPen(pal::white(), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from 100 to 380 degrees, which leaves a gap of 80 at the upper right.
    p.drawArc(ring, 100 * 16, 280 * 16);
    // This is the arc's starting point: with a radius of 7, the cosine of 100 degrees gives about
    // -1.2. A change of the start angle or the ring's size must be followed here, or the arrowhead
    // comes off the arc.
    const QPointF tip(ring.center().x() - 1.2, ring.top());
    p.drawLine(tip, tip + QPointF(3.5, -2.5));
    p.drawLine(tip, tip + QPointF(3.0, 3.0));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::amber());
    p.drawEllipse(ring.center(), 2.3, 2.3);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    p.setFont(font);
    p.setPen(pal::white());
    p.drawText(QRectF(45, 10, 80, 27), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KOVA"));
    return img;
}

// Built once, at the first call, and not changed afterwards. It holds functions, so listing the
// names paints nothing.
const std::map<QString, Painter> &painters()
{
    static const std::map<QString, Painter> table = [] {
        std::map<QString, Painter> t;
        struct Glyph { const char *name; void (*fn)(QPainter &, const QColor &); bool close; };
        const Glyph glyphs[] = {{"fbMin", drawMinGlyph, false}, {"fbMax", drawMaxGlyph, false},
                                {"fbNormal", drawNormalGlyph, false},
                                {"fbClose", drawCloseGlyph, true}, {"fbHelp", drawHelpGlyph, false}};
        for (const Glyph &g : glyphs) {
            const QString base = QLatin1String(g.name);
            // The entry is captured by value because the glyphs array is gone once the table is
            // built. Each glyph gives three names, such as fbMin, fbMinMove and fbMinDown.
            t[base] = [g] { return titleGlyph(g.fn, State::Normal, g.close); };
            t[base + QStringLiteral("Move")] = [g] { return titleGlyph(g.fn, State::Hot, g.close); };
            t[base + QStringLiteral("Down")] = [g] { return titleGlyph(g.fn, State::Pressed, g.close); };
        }
        t[QStringLiteral("btnUp")] = [] { return wideFace(State::Normal); };
        t[QStringLiteral("btnMove")] = [] { return wideFace(State::Hot); };
        t[QStringLiteral("btnDown")] = [] { return wideFace(State::Pressed); };
        t[QStringLiteral("dlgTopL")] = [] { return titlePiece(9, 35, true, false); };
        t[QStringLiteral("dlgTopC")] = [] { return titlePiece(16, 35, false, false); };
        t[QStringLiteral("dlgTopR")] = [] { return titlePiece(52, 35, false, true); };
        t[QStringLiteral("dlgBottomL")] = [] { return statusPiece(6, 22, true, false, false); };
        t[QStringLiteral("dlgBottomC")] = [] { return statusPiece(16, 22, false, false, false); };
        t[QStringLiteral("dlgBottomR")] = [] { return statusPiece(15, 22, false, true, false); };
        t[QStringLiteral("dlgLeft")] = [] { return sidePiece(16, true); };
        t[QStringLiteral("dlgRight")] = [] { return sidePiece(16, false); };
        t[QStringLiteral("mainTopL")] = [] { return mainTopLeft(); };
        t[QStringLiteral("mainTopC")] = [] { return titlePiece(16, 47, false, false); };
        t[QStringLiteral("mainTopR")] = [] { return titlePiece(230, 47, false, true); };
        t[QStringLiteral("mainDownL")] = [] { return statusPiece(6, 22, true, false, false); };
        t[QStringLiteral("mainDownC")] = [] { return statusPiece(16, 22, false, false, false); };
        t[QStringLiteral("mainDownR")] = [] { return statusPiece(15, 22, false, true, true); };
        t[QStringLiteral("mainLeft")] = [] { return sidePiece(16, true); };
        t[QStringLiteral("mainRight")] = [] { return sidePiece(16, false); };
        return t;
    }();
    return table;
}

} // namespace

QStringList skinBitmapNames()
{
    QStringList names;
    // The map is ordered by key, so the names come out sorted and not in the order they were
    // entered.
    for (const auto &entry : painters())
        names << entry.first;
    return names;
}

QImage drawSkinBitmap(const QString &name)
{
    const auto it = painters().find(name);
    // An unknown name gives a null image. A known one is painted afresh at each call, so a caller
    // that needs it often should keep the result.
    return it == painters().end() ? QImage() : it->second();
}

QString skinPictureFileName(const QString &name)
{
    return QStringLiteral("Skin_") + name + QStringLiteral(".argb");
}

namespace {

constexpr char kSkinPictureMark[8] = {'K', 'O', 'V', 'A', 'S', 'K', 'I', 'N'};
// The head is 16 bytes: the mark of 8, then width and height of 4 each.
constexpr qsizetype kSkinPictureHead = sizeof kSkinPictureMark + 8;
// Larger than any skin piece; a bigger size is a damaged file, not a picture.
constexpr quint32 kSkinPictureMaxSide = 4096;

} // namespace

// Writes the head and then the pixels row by row, all numbers in little-endian order so that the
// bytes are the same on every machine. A 13 by 13 glyph takes 16 + 13 * 13 * 4 = 692 bytes. A null
// image gives a head with size 0, which skinPictureFromBytes() refuses.
QByteArray skinPictureBytes(const QImage &bitmap)
{
    const QImage pixels = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(kSkinPictureMark, sizeof kSkinPictureMark);
    const quint32 size[2] = {qToLittleEndian(quint32(pixels.width())),
                             qToLittleEndian(quint32(pixels.height()))};
    bytes.append(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y) {
        const quint32 *row = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const quint32 pixel = qToLittleEndian(row[x]);
            bytes.append(reinterpret_cast<const char *>(&pixel), sizeof pixel);
        }
    }
    return bytes;
}

QImage skinPictureFromBytes(const QByteArray &bytes)
{
    // The length is checked first, because the width and height are read straight from the head
    // below.
    if (bytes.size() < kSkinPictureHead
        || !bytes.startsWith(QByteArrayView(kSkinPictureMark, sizeof kSkinPictureMark))) {
        return QImage();
    }
    const uchar *head = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 width = qFromLittleEndian<quint32>(head + sizeof kSkinPictureMark);
    const quint32 height = qFromLittleEndian<quint32>(head + sizeof kSkinPictureMark + 4);
    // The side limits are tested before the product is formed: at most 4096 * 4096 * 4 bytes,
    // which cannot overflow. The length must then match exactly, so both a cut-off file and one
    // with extra bytes are refused.
    if (width == 0 || height == 0 || width > kSkinPictureMaxSide || height > kSkinPictureMaxSide
        || bytes.size() != kSkinPictureHead + qsizetype(width) * height * 4) {
        return QImage();
    }
    QImage bitmap(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const uchar *pixels = head + kSkinPictureHead;
    for (int y = 0; y < int(height); ++y) {
        // The target row is fetched anew each time, while the source pointer simply runs on,
        // because the stored rows follow each other without padding.
        quint32 *row = reinterpret_cast<quint32 *>(bitmap.scanLine(y));
        for (int x = 0; x < int(width); ++x, pixels += 4)
            row[x] = qFromLittleEndian<quint32>(pixels);
    }
    return bitmap;
}

} // namespace ui
