#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

// The main window has no system frame: its frame pictures size and move it. These are the
// decisions behind them, kept apart from the widgets so that they can be checked one by one.
namespace ui {

enum class FrameImage { Left, Right, DownL, DownC, DownR, TopL, TopC, TopR };
enum class FrameWindowState { Normal, Maximized, Minimized };

// The system commands of the window frame, by their classic numbers.
namespace SysCommand {
enum : int {
    None = 0,
    SizeLeft = 61441,
    SizeRight = 61442,
    SizeTop = 61443,
    SizeTopRight = 61445,
    SizeBottom = 61446,
    SizeBottomLeft = 61447,
    SizeBottomRight = 61448,
    Move = 61458,
    Maximize = 61488,
    Restore = 61728,
};
}

// Width of the band along an outer edge that sizes the window, in pixels.
inline constexpr int kFrameGrip = 8;

// The command a left press on a frame picture starts. pos is in the picture's coordinates,
// imageSize its size; topRightWidth the width of the right title picture, whose last 8 columns
// size the top-right corner. maxButtonShowsMax: the maximise button shows the maximise glyph
// (the window is normal).
int framePressCommand(FrameImage image, FrameWindowState state, bool maxButtonShowsMax,
                      QPoint pos, QSize imageSize, int topRightWidth);

// The window edges a sizing command moves; none for other commands.
Qt::Edges edgesOfCommand(int command);

// The mouse cursor over a frame picture: sizing arrows only while the window is normal.
Qt::CursorShape frameCursor(FrameImage image, FrameWindowState state, QPoint pos,
                            QSize imageSize);

// A double click on a title picture maximises a normal window and restores a maximised one;
// a minimised window ignores it.
int titleDoubleClickCommand(FrameWindowState state);

// The size of the notebook: the scroll box's size where the window is larger than the design
// size 1024 x 738, otherwise the design size less the frame, so that the scroll box scrolls.
QSize notebookSize(QSize windowSize, QSize scrollBoxSize, int leftWidth, int rightWidth,
                   int topHeight, int bottomHeight);

inline constexpr QSize kDesignSize{1024, 738};
// Smallest window: not narrower than it is high (738), not lower than the design height.
inline constexpr QSize kMinimumWindowSize{738, 738};

enum class TitleButton { Close, Min, Max, Help };
// Left of a title button on a title bar of that width; all sit 9 pixels from the top.
int titleButtonLeft(TitleButton button, int titleWidth);
inline constexpr int kTitleButtonTop = 9;

} // namespace ui
