#pragma once

#include <QFont>
#include <QImage>
#include <QHash>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <memory>
#include <optional>

class QPainter;
class QStyle;
class StringGrid;

// Draws the cells of a StringGrid, the fixed cells like titles whatever item they hold.
//
// The style lays a cell's text out up to five times each time it paints the cell, which made
// painting a page of candidates cost more than finding them. Here the text of a plain cell
// (one line that fits, not focused, no picture or check box, no underlined or struck font) is
// laid out once, where the style places it, and its glyphs are drawn with the style's pen on
// the style's background: the same pixels. Every other cell, and every cell under a style
// sheet or another style than the one whose placing is mirrored, is drawn by the style alone.
class StringGridDelegate : public QStyledItemDelegate
{
public:
    enum class Drawing
    {
        LaidOutOnce, // plain cells from their kept layouts
        StyleOnly,   // every cell by the style, as a plain item delegate draws it
    };

    explicit StringGridDelegate(StringGrid *grid, Drawing drawing = Drawing::LaidOutOnce);
    ~StringGridDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    struct Key
    {
        QString text;
        QSize size;
        int alignment = 0;
        int direction = 0;
        bool wrap = false;
        bool operator==(const Key &other) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.size.width(), key.size.height(),
                              key.alignment, key.direction, key.wrap);
        }
    };
    struct Placed; // a laid-out text's glyphs and where they go in the cell, or none
    struct Look;

    bool drawsPlainly(const QStyleOptionViewItem &option, const QStyle *style) const;
    const Placed &placed(const QStyleOptionViewItem &option, const QStyle *style) const;
    static std::shared_ptr<const Placed> place(const QStyleOptionViewItem &option,
                                               const QStyle *style, const QWidget *widget);
    std::optional<Look> lookOf(const QStyleOptionViewItem &option, QRgb under,
                               QImage::Format format) const;
    static void copyCell(QPainter *painter, const QRect &rect, const QImage &pixels);
    void dropShots() const;

    StringGrid *m_grid;
    Drawing m_drawing;
    // Laid-out texts of the font, style and screen they were made with; dropped when one of
    // them changes.
    mutable QHash<Key, std::shared_ptr<const Placed>> m_placed;
    mutable QFont m_font;
    mutable const QStyle *m_style = nullptr;
    mutable int m_dpi = 0;
    mutable qreal m_ratio = 0;
    // Bytes of the kept cell pixels, and the grid palette they were drawn with.
    mutable qsizetype m_shotBytes = 0;
    mutable qint64 m_paletteKey = 0;
};
