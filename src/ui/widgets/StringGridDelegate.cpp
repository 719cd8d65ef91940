#include "widgets/StringGridDelegate.h"

#include "widgets/StringGrid.h"

#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

// Kept layouts of one grid: a grid shows a few hundred distinct texts at most.
constexpr int kMostPlaced = 4096;

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

struct StringGridDelegate::Placed
{
    bool drawn = false;     // false: the style draws this text
    QList<QGlyphRun> runs;  // the laid-out line's glyphs, each run in one font
    QPointF offset;         // of the layout from the cell's top left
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
