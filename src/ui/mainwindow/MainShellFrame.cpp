/*
 * Turns a mouse position on one of the frame pictures into a window command or a cursor shape, and
 * works out the notebook's size and the title buttons' places. The functions keep no state and
 * touch no widget; position, window state and sizes come from the caller. framePressCommand and
 * frameCursor measure their bands separately, so a band changed in one has to be looked at in the
 * other too.
 */
#include "MainShellFrame.h"

namespace ui {

namespace {

// The comparison is strict: in a picture 20 pixels high with a grip of 8 the band is y 13 to 19,
// and y 12 lies outside it.
bool inBottomBand(QPoint pos, QSize size)
{
    return pos.y() > size.height() - kFrameGrip;
}

// The corner mark A is measured on the right title picture only: on the other two a press on
// the top band sizes the top edge, as their cursor shows.
int titlePressCommand(FrameImage image, bool maxButtonShowsMax, QPoint pos, int topRightWidth)
{
    if (!maxButtonShowsMax || pos.y() >= kFrameGrip)
        return SysCommand::Move;
    if (image != FrameImage::TopR)
        return SysCommand::SizeTop;
    // With a width of 100, a is 92: x 93 to 99 sizes the corner, x 0 to 91 the top edge, and
    // column 92 itself moves the window, where frameCursor shows the plain arrow.
    const int a = topRightWidth - kFrameGrip;
    if (pos.x() > a)
        return SysCommand::SizeTopRight;
    if (pos.x() < a)
        return SysCommand::SizeTop;
    return SysCommand::Move;
}

} // namespace

int framePressCommand(FrameImage image, FrameWindowState state, bool maxButtonShowsMax,
                      QPoint pos, QSize imageSize, int topRightWidth)
{
    // The side and bottom pictures go by the window state, the title pictures by the glyph of the
    // maximise button.
    const bool normal = state == FrameWindowState::Normal;
    switch (image) {
    case FrameImage::Left:
        return normal ? SysCommand::SizeLeft : SysCommand::None;
    case FrameImage::Right:
        return normal ? SysCommand::SizeRight : SysCommand::None;
    case FrameImage::DownR:
        return normal ? SysCommand::SizeBottomRight : SysCommand::None;
    case FrameImage::DownC:
        return normal && inBottomBand(pos, imageSize) ? SysCommand::SizeBottom
                                                      : SysCommand::None;
    case FrameImage::DownL:
        return normal && pos.x() < kFrameGrip && inBottomBand(pos, imageSize)
                   ? SysCommand::SizeBottomLeft
                   : SysCommand::None;
    case FrameImage::TopL:
    case FrameImage::TopC:
    case FrameImage::TopR:
        return titlePressCommand(image, maxButtonShowsMax, pos, topRightWidth);
    }
    return SysCommand::None;
}

Qt::Edges edgesOfCommand(int command)
{
    switch (command) {
    case SysCommand::SizeLeft: return Qt::LeftEdge;
    case SysCommand::SizeRight: return Qt::RightEdge;
    case SysCommand::SizeTop: return Qt::TopEdge;
    case SysCommand::SizeTopRight: return Qt::TopEdge | Qt::RightEdge;
    case SysCommand::SizeBottom: return Qt::BottomEdge;
    case SysCommand::SizeBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case SysCommand::SizeBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

Qt::CursorShape frameCursor(FrameImage image, FrameWindowState state, QPoint pos,
                            QSize imageSize)
{
    if (state != FrameWindowState::Normal)
        return Qt::ArrowCursor;
    const int x = pos.x();
    const int y = pos.y();
    switch (image) {
    case FrameImage::Left:
    case FrameImage::Right:
        return Qt::SizeHorCursor;
    case FrameImage::DownR:
        return Qt::SizeFDiagCursor;
    case FrameImage::DownC:
        return inBottomBand(pos, imageSize) ? Qt::SizeVerCursor : Qt::ArrowCursor;
    case FrameImage::DownL:
        return x < kFrameGrip && inBottomBand(pos, imageSize) ? Qt::SizeBDiagCursor
                                                              : Qt::ArrowCursor;
    case FrameImage::TopL:
        return x < kFrameGrip && y < kFrameGrip ? Qt::SizeFDiagCursor : Qt::ArrowCursor;
    case FrameImage::TopC:
        return y < kFrameGrip ? Qt::SizeVerCursor : Qt::ArrowCursor;
    case FrameImage::TopR: {
        // The width comes from the picture here, but titlePressCommand gets it as topRightWidth;
        // both must be the same for cursor and press to agree.
        const int a = imageSize.width() - kFrameGrip;
        if (x > a && y < kFrameGrip)
            return Qt::SizeBDiagCursor;
        if (x < a && y < kFrameGrip)
            return Qt::SizeVerCursor;
        return Qt::ArrowCursor;
    }
    }
    return Qt::ArrowCursor;
}

int titleDoubleClickCommand(FrameWindowState state)
{
    switch (state) {
    case FrameWindowState::Normal: return SysCommand::Maximize;
    case FrameWindowState::Maximized: return SysCommand::Restore;
    case FrameWindowState::Minimized: break;
    }
    return SysCommand::None;
}

QSize notebookSize(QSize windowSize, QSize scrollBoxSize, int leftWidth, int rightWidth,
                   int topHeight, int bottomHeight)
{
    // Each direction is decided alone. A window of 1200 x 700 with a scroll box of 1180 x 600 and
    // 90 and 10 pixels of frame above and below gives 1180 x 638: the width follows the box, while
    // the height overhangs it by 38 and scrolls.
    const int width = windowSize.width() > kDesignSize.width()
                          ? scrollBoxSize.width()
                          : kDesignSize.width() - leftWidth - rightWidth;
    const int height = windowSize.height() > kDesignSize.height()
                           ? scrollBoxSize.height()
                           : kDesignSize.height() - topHeight - bottomHeight;
    return {width, height};
}

int titleButtonLeft(TitleButton button, int titleWidth)
{
    // On a bar 1024 wide the buttons start at 949 (Help), 966 (Min), 983 (Max) and 1000 (Close), a
    // step of 17 pixels, so moving one means moving its neighbours.
    switch (button) {
    case TitleButton::Close: return titleWidth - 24;
    case TitleButton::Min: return titleWidth - 58;
    case TitleButton::Max: return titleWidth - 41;
    case TitleButton::Help: return titleWidth - 75;
    }
    return titleWidth;
}

} // namespace ui
