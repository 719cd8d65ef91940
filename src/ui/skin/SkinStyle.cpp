/*
 * Returns two Qt style sheets as constant text, one for ordinary dialog controls and one for a
 * gauge on a dark ground. The colours are written out in the text, so a change in SkinPalette.h
 * does not reach them.
 */
#include "SkinStyle.h"

namespace ui {

// Among rules of equal weight the later one wins: pressed follows hover because a pressed button
// is usually hovered too, and disabled comes last so that a disabled default button gets the grey
// border.
QString dialogStyleSheet()
{
    // For buttons min-height counts the content alone: 18 plus twice 4 of padding and twice 1 of
    // border gives at least 28 px.
    return QStringLiteral(
        "QPushButton, QToolButton {"
        "  color: #1b232c; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        "  stop:0 #ffffff, stop:1 #e4e9ef); border: 1px solid #9daab8; border-radius: 4px;"
        "  padding: 4px 16px; min-height: 18px; }"
        "QPushButton:hover, QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0,"
        "  y2:1, stop:0 #eef4fb, stop:1 #dce8f5); border-color: #5a93cc; }"
        "QPushButton:pressed, QToolButton:pressed { background: #c4d8ee; border-color: #3c78b4; }"
        "QPushButton:default { border-color: #3c78b4; }"
        "QPushButton:disabled, QToolButton:disabled { color: #808080; background: #eceff3;"
        "  border-color: #c4cdd7; }"
        "QLineEdit { background: #ffffff; border: 1px solid #b0bac6; border-radius: 3px;"
        "  padding: 3px 5px; selection-background-color: #3c78b4; }"
        "QLineEdit:focus { border-color: #3c78b4; }"
        "QLineEdit:read-only { background: #eef1f5; color: #33404e; }"
        "QTreeView, QPlainTextEdit { background: #ffffff; border: 1px solid #b0bac6;"
        "  selection-background-color: #3c78b4; selection-color: #ffffff; }"
        "QProgressBar { background: #ffffff; border: 1px solid #b0bac6; border-radius: 3px; }"
        "QProgressBar::chunk { background: #3c78b4; border-radius: 2px; }");
}

// The chunk's margin keeps a dark line between fill and border.
QString darkGaugeStyleSheet()
{
    return QStringLiteral(
        "QProgressBar { background: #1b232c; border: 1px solid #4a5868; border-radius: 4px; }"
        "QProgressBar::chunk { border-radius: 3px; background: qlineargradient(x1:0, y1:0,"
        "  x2:0, y2:1, stop:0 #8db6e0, stop:1 #3c78b4); margin: 1px; }");
}

} // namespace ui
