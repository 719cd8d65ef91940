#include "widgets/StringGridDelegate.h"

#include "widgets/DevicePixels.h"
#include "widgets/StringGrid.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <optional>

namespace {

// Kept layouts of one grid: a grid shows a few hundred distinct texts at most.
constexpr int kMostPlaced = 4096;
// Kept cell pixels of one grid: about two pages of cells of a wide grid.
constexpr qsizetype kMostShotBytes = qsizetype(3) << 20;

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

// What a plain cell's pixels depend on besides its text, size and placing and the grid's
// palette, font and style: what lies under it and how the option asks for it to be drawn.
struct StringGridDelegate::Look
{
    QRgb under = 0;
    int state = 0;
    int features = 0;
    bool decorationSelected = false;
    bool gridEnabled = false;
    QRgb background = 0;
    int backgroundStyle = 0;
    QImage::Format format = QImage::Format_Invalid;
    bool operator==(const Look &other) const = default;
};

struct StringGridDelegate::Placed
{
    bool drawn = false;     // false: the style draws this text
    QList<QGlyphRun> runs;  // the laid-out line's glyphs, each run in one font
    QPointF offset;         // of the layout from the cell's top left
    // The cell as drawn, for each look it was drawn in. A page shown again (a grid filled
    // anew with the same candidates, another page hiding it) is copied, not drawn glyph by
    // glyph.
    mutable QList<std::pair<Look, QImage>> shots;
};

StringGridDelegate::StringGridDelegate(StringGrid *grid, Drawing drawing)
    : QStyledItemDelegate(grid), m_grid(grid), m_drawing(drawing)
{
}

StringGridDelegate::~StringGridDelegate() = default;

void StringGridDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_grid->isFixed(index.column(), index.row())) {
        option->backgroundBrush = m_grid->palette().button();
        option->palette.setColor(QPalette::Text, m_grid->palette().color(QPalette::ButtonText));
        option->state &= ~QStyle::State_Selected;
    }
}

void StringGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : m_grid->style();
    const Placed *text = m_drawing == Drawing::LaidOutOnce && drawsPlainly(opt, style)
                             ? &placed(opt, style)
                             : nullptr;
    if (!text || !text->drawn) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // A cell on a background of one colour looks the same wherever it is drawn on it.
    std::optional<devicepixels::Area> cell = devicepixels::areaOf(*painter, opt.rect);
    if (cell && !devicepixels::isOneOpaqueColour(*cell))
        cell.reset();
    std::optional<Look> look;
    if (cell) {
        const QRgb under = reinterpret_cast<const QRgb *>(
            cell->image->constScanLine(cell->rect.top()))[cell->rect.left()];
        look = lookOf(opt, under, cell->image->format());
    }
    if (look) {
        for (const auto &[drawnLook, pixels] : text->shots) {
            if (drawnLook == *look) {
                copyCell(painter, opt.rect, pixels);
                return;
            }
        }
    }
    // The style's background of the cell, then its text, both inside the cell.
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(
        opt.palette.color(colorGroupOf(opt), selected ? QPalette::HighlightedText : QPalette::Text));
    const QPointF origin = QPointF(opt.rect.topLeft()) + text->offset;
    for (const QGlyphRun &run : text->runs)
        painter->drawGlyphRun(origin, run);
    painter->restore();
    if (look && m_shotBytes < kMostShotBytes) {
        if (std::optional<QImage> pixels = devicepixels::drawnWhole(*painter, *cell)) {
            m_shotBytes += pixels->sizeInBytes();
            text->shots.append({*look, *std::move(pixels)});
        }
    }
}

// The look of a cell on its background; none when a brush of the cell is more than a colour.
std::optional<StringGridDelegate::Look>
StringGridDelegate::lookOf(const QStyleOptionViewItem &option, QRgb under,
                           QImage::Format format) const
{
    const Qt::BrushStyle background = option.backgroundBrush.style();
    if ((background != Qt::NoBrush && background != Qt::SolidPattern)
        || option.palette.brush(QPalette::Highlight).style() != Qt::SolidPattern)
        return std::nullopt;
    if (m_grid->palette().cacheKey() != m_paletteKey) {
        dropShots();
        m_paletteKey = m_grid->palette().cacheKey();
    }
    Look look;
    look.under = under;
    look.state = int(option.state);
    look.features = int(option.features);
    look.decorationSelected = option.showDecorationSelected;
    look.gridEnabled = m_grid->isEnabled();
    look.background = option.backgroundBrush.color().rgba();
    look.backgroundStyle = int(background);
    look.format = format;
    return look;
}

void StringGridDelegate::copyCell(QPainter *painter, const QRect &rect, const QImage &pixels)
{
    // Drawn, the cell replaces any clip by its own rectangle; copied, it covers just that.
    if (!painter->hasClipping()) {
        painter->drawImage(rect.topLeft(), pixels);
        return;
    }
    painter->save();
    painter->setClipRect(rect);
    painter->drawImage(rect.topLeft(), pixels);
    painter->restore();
}

void StringGridDelegate::dropShots() const
{
    for (const std::shared_ptr<const Placed> &placed : std::as_const(m_placed))
        placed->shots.clear();
    m_shotBytes = 0;
}

bool StringGridDelegate::drawsPlainly(const QStyleOptionViewItem &option,
                                      const QStyle *style) const
{
    constexpr QStyle::State ownLook = QStyle::State_HasFocus | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures ownParts =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    return !option.text.isEmpty() && !(option.state & ownLook) && !(option.features & ownParts)
           && option.widget == m_grid && !m_grid->testAttribute(Qt::WA_StyleSheet)
           && style->name() == QLatin1String("fusion") && option.font == m_grid->font()
           && !option.font.underline() && !option.font.strikeOut() && !option.font.overline();
}

const StringGridDelegate::Placed &StringGridDelegate::placed(const QStyleOptionViewItem &option,
                                                             const QStyle *style) const
{
    // The screen's resolution goes into the glyphs too: a grid moved to another screen lays
    // its texts out anew.
    const int dpi = m_grid->logicalDpiY();
    const qreal ratio = m_grid->devicePixelRatioF();
    if (m_style != style || m_font != m_grid->font() || m_dpi != dpi || m_ratio != ratio
        || m_placed.size() >= kMostPlaced) {
        m_placed.clear();
        m_shotBytes = 0;
        m_style = style;
        m_font = m_grid->font();
        m_dpi = dpi;
        m_ratio = ratio;
    }
    const bool wrap = option.features & QStyleOptionViewItem::WrapText;
    const Key key{option.text, option.rect.size(), int(option.displayAlignment),
                  int(option.direction), wrap};
    auto it = m_placed.constFind(key);
    if (it != m_placed.constEnd())
        return **it;
    return **m_placed.insert(key, place(option, style, m_grid));
}

// Where the style puts the text: its text rectangle less the focus margin, the line aligned
// in it, vertically as the displayed alignment says.
std::shared_ptr<const StringGridDelegate::Placed>
StringGridDelegate::place(const QStyleOptionViewItem &option, const QStyle *style,
                          const QWidget *widget)
{
    auto made = std::make_shared<Placed>();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget)
                               .adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText
                               ? QTextOption::WordWrap
                               : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    bool oneLine = line.isValid();
    if (oneLine) {
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
        oneLine = !layout.createLine().isValid();
    }
    layout.endLayout();
    // A text to shorten or to wrap, of several lines or taller than its cell: the style's
    // drawing.
    if (oneLine && line.naturalTextWidth() <= textRect.width()
        && line.height() <= textRect.height()) {
        const QRect lineRect = QStyle::alignedRect(Qt::LayoutDirectionAuto,
                                                   option.displayAlignment,
                                                   layout.boundingRect().size().toSize(),
                                                   textRect);
        made->offset = QPointF(textRect.x(), lineRect.top()) - QPointF(option.rect.topLeft());
        made->runs = layout.glyphRuns();
        made->drawn = true;
    }
    return made;
}
