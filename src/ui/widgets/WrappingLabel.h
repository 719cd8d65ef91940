#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <array>

// A label that wraps its words and remembers the heights it gave for a width. A layout asks
// a wrapped label for its height at a width many times in one pass (minimum and preferred
// size, each box and grid level), and each answer lays the whole text out anew; this one
// lays it out once per width until its text, font or spacing change.
class WrappingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;

private:
    // What the height depends on besides the width.
    struct Shape
    {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        bool wrap = true;

        bool operator==(const Shape &other) const;
    };
    Shape shape() const;

    static constexpr int kWidths = 8;
    mutable Shape m_shape;
    mutable std::array<std::pair<int, int>, kWidths> m_heights{}; // width -> height
    mutable int m_count = 0;
    mutable int m_next = 0; // the entry a new width replaces once all are taken
};
