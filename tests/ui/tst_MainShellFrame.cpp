/*
 * Checks the arithmetic behind a window frame drawn from pictures: which command a press on a
 * picture starts, which cursor a point shows, and which window edges a command moves. It also
 * covers the title's double click, the size of the notebook and the places of the title buttons.
 * The ui functions get plain values such as a point, a size and a state, so no window is created
 * here. The larger tables live in the _data slots, whose rows Qt Test feeds one by one to the slot
 * of the same name, while the short cases are compared directly.
 */
#include "TestRegistry.h"
#include "mainwindow/MainShellFrame.h"

#include <QTest>

// Data columns store and fetch their values through Qt's metatype system, so these types are
// declared to it before addColumn and QFETCH use them. The macro has to stand at global scope.
Q_DECLARE_METATYPE(ui::FrameImage)
Q_DECLARE_METATYPE(ui::FrameWindowState)
Q_DECLARE_METATYPE(Qt::CursorShape)

using ui::FrameImage;
using ui::FrameWindowState;
namespace cmd = ui::SysCommand;

class TstMainShellFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressCommand_data();
    void pressCommand();
    void cursor_data();
    void cursor();
    void commandEdges();
    void doubleClick();
    void notebookSize_data();
    void notebookSize();
    void titleButtons();
};

namespace {
// The frame pictures' sizes on a window of the design size.
const QSize kSide(6, 669);
// The heights add up to the design window: 47 for the top, 669 for the side and 22 for the bottom
// make 738.
const QSize kDownL(6, 22);
const QSize kDownC(985, 22);
const QSize kDownR(15, 22);
// The three top pictures span the design width together: 125 + 669 + 230 = 1024.
const QSize kTopL(125, 47);
const QSize kTopC(669, 47);
const QSize kTopR(230, 47);
constexpr int kTopRightWidth = 230;
} // namespace

void TstMainShellFrame::pressCommand_data()
{
    // Each row must stream its values in the order of these columns and with exactly their types.
    // That is why the commands are cast to int.
    QTest::addColumn<FrameImage>("image");
    QTest::addColumn<FrameWindowState>("state");
    QTest::addColumn<bool>("maxGlyph");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("command");

    const auto normal = FrameWindowState::Normal;
    const auto maximised = FrameWindowState::Maximized;
    QTest::newRow("left edge") << FrameImage::Left << normal << true << QPoint(2, 300) << kSide
                               << int(cmd::SizeLeft);
    // A maximised window has no edge to drag, so the point that sized it in the row above now
    // gives no command.
    QTest::newRow("left edge, maximised") << FrameImage::Left << maximised << false
                                          << QPoint(2, 300) << kSide << int(cmd::None);
    QTest::newRow("right edge") << FrameImage::Right << normal << true << QPoint(2, 10) << kSide
                                << int(cmd::SizeRight);
    QTest::newRow("bottom-right corner") << FrameImage::DownR << normal << true << QPoint(1, 1)
                                         << kDownR << int(cmd::SizeBottomRight);
    // The glyph flag is true here as in the normal rows, so a minimised state alone must be enough
    // to refuse sizing.
    QTest::newRow("bottom-right, minimised") << FrameImage::DownR << FrameWindowState::Minimized
                                             << true << QPoint(1, 1) << kDownR << int(cmd::None);
    // The lower 7 of the picture's 22 rows are the sizing band: 22 - 7 = 15 is its first row, and
    // 14 in the next case is already status bar.
    QTest::newRow("bottom band") << FrameImage::DownC << normal << true << QPoint(400, 15) << kDownC
                                 << int(cmd::SizeBottom);
    QTest::newRow("status bar above the band") << FrameImage::DownC << normal << true
                                               << QPoint(400, 14) << kDownC << int(cmd::None);
    QTest::newRow("bottom-left corner") << FrameImage::DownL << normal << true << QPoint(7, 20)
                                        << kDownL << int(cmd::SizeBottomLeft);
    QTest::newRow("bottom-left, too high") << FrameImage::DownL << normal << true << QPoint(3, 10)
                                           << kDownL << int(cmd::None);
    // The corner is the right picture's: far along the middle picture it is still the top edge.
    QTest::newRow("top edge of the middle") << FrameImage::TopC << normal << true << QPoint(300, 7)
                                            << kTopC << int(cmd::SizeTop);
    // The top edge is 8 rows deep, 0 to 7. Row 7 sizes in the case above, and row 8 is the first
    // that drags the window.
    QTest::newRow("title moves") << FrameImage::TopC << normal << true << QPoint(300, 8) << kTopC
                                 << int(cmd::Move);
    // The corner mark lies 8 pixels before the right end, at 230 - 8 = 222. An x of 223 is past it
    // and sizes both edges.
    QTest::newRow("top-right corner") << FrameImage::TopR << normal << true << QPoint(223, 2)
                                      << kTopR << int(cmd::SizeTopRight);
    QTest::newRow("top edge left of the corner") << FrameImage::TopR << normal << true
                                                 << QPoint(221, 2) << kTopR << int(cmd::SizeTop);
    // The mark itself belongs to neither side: 221 sizes the top, 223 sizes the corner, and 222
    // falls through to moving the window. A change of either comparison to include the mark breaks
    // this row.
    QTest::newRow("exactly at the corner mark") << FrameImage::TopR << normal << true
                                                << QPoint(222, 2) << kTopR << int(cmd::Move);
    QTest::newRow("top edge, left picture") << FrameImage::TopL << normal << true << QPoint(3, 3)
                                            << kTopL << int(cmd::SizeTop);
    // The title stays draggable when maximised, so its top edge falls back to Move, whereas the
    // side edge falls back to None.
    QTest::newRow("top edge while maximised moves") << FrameImage::TopC << maximised << false
                                                    << QPoint(300, 2) << kTopC << int(cmd::Move);
}

void TstMainShellFrame::pressCommand()
{
    QFETCH(FrameImage, image);
    QFETCH(FrameWindowState, state);
    QFETCH(bool, maxGlyph);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(int, command);

    // The width of the right picture is passed beside the size of the pressed one, because the
    // corner mark is measured from it.
    QCOMPARE(ui::framePressCommand(image, state, maxGlyph, pos, size, kTopRightWidth), command);
}

void TstMainShellFrame::cursor_data()
{
    QTest::addColumn<FrameImage>("image");
    QTest::addColumn<FrameWindowState>("state");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Qt::CursorShape>("shape");

    const auto normal = FrameWindowState::Normal;
    QTest::newRow("side") << FrameImage::Right << normal << QPoint(1, 5) << kSide
                          << Qt::SizeHorCursor;
    // The cursor must not promise a sizing that a press would refuse, so the maximised side shows
    // the plain arrow.
    QTest::newRow("side, maximised") << FrameImage::Left << FrameWindowState::Maximized
                                     << QPoint(1, 5) << kSide << Qt::ArrowCursor;
    QTest::newRow("bottom-right") << FrameImage::DownR << normal << QPoint(1, 1) << kDownR
                                  << Qt::SizeFDiagCursor;
    QTest::newRow("bottom band") << FrameImage::DownC << normal << QPoint(9, 15) << kDownC
                                 << Qt::SizeVerCursor;
    QTest::newRow("status text") << FrameImage::DownC << normal << QPoint(9, 10) << kDownC
                                 << Qt::ArrowCursor;
    QTest::newRow("bottom-left") << FrameImage::DownL << normal << QPoint(7, 15) << kDownL
                                 << Qt::SizeBDiagCursor;
    // The corner takes in x and y of 7. One row lower, at (7, 8), the next case expects the arrow.
    QTest::newRow("top-left corner") << FrameImage::TopL << normal << QPoint(7, 7) << kTopL
                                     << Qt::SizeFDiagCursor;
    QTest::newRow("left picture below the corner") << FrameImage::TopL << normal << QPoint(7, 8)
                                                   << kTopL << Qt::ArrowCursor;
    QTest::newRow("top edge") << FrameImage::TopC << normal << QPoint(50, 7) << kTopC
                              << Qt::SizeVerCursor;
    QTest::newRow("top-right corner") << FrameImage::TopR << normal << QPoint(229, 0) << kTopR
                                      << Qt::SizeBDiagCursor;
    QTest::newRow("top edge of the right picture") << FrameImage::TopR << normal << QPoint(100, 7)
                                                   << kTopR << Qt::SizeVerCursor;
    QTest::newRow("title bar") << FrameImage::TopR << normal << QPoint(100, 20) << kTopR
                               << Qt::ArrowCursor;
}

void TstMainShellFrame::cursor()
{
    QFETCH(FrameImage, image);
    QFETCH(FrameWindowState, state);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(Qt::CursorShape, shape);

    // Unlike the press command, the cursor is worked out without the glyph flag and without a
    // separate width for the right picture.
    QCOMPARE(ui::frameCursor(image, state, pos, size), shape);
}

void TstMainShellFrame::commandEdges()
{
    // One edge is a plain Qt::Edge, and QCOMPARE wants both sides of one type, so it is wrapped.
    // Edges joined with | are Qt::Edges already.
    QCOMPARE(ui::edgesOfCommand(cmd::SizeLeft), Qt::Edges(Qt::LeftEdge));
    QCOMPARE(ui::edgesOfCommand(cmd::SizeTopRight), Qt::TopEdge | Qt::RightEdge);
    QCOMPARE(ui::edgesOfCommand(cmd::SizeBottomLeft), Qt::BottomEdge | Qt::LeftEdge);
    QCOMPARE(ui::edgesOfCommand(cmd::SizeBottomRight), Qt::BottomEdge | Qt::RightEdge);
    // Commands that size nothing must give an empty set of edges.
    QCOMPARE(ui::edgesOfCommand(cmd::Move), Qt::Edges());
    QCOMPARE(ui::edgesOfCommand(cmd::None), Qt::Edges());
}

void TstMainShellFrame::doubleClick()
{
    QCOMPARE(ui::titleDoubleClickCommand(FrameWindowState::Normal), int(cmd::Maximize));
    QCOMPARE(ui::titleDoubleClickCommand(FrameWindowState::Maximized), int(cmd::Restore));
    // A minimised window has no double-click action, so it gives neither Maximize nor Restore.
    QCOMPARE(ui::titleDoubleClickCommand(FrameWindowState::Minimized), int(cmd::None));
}

void TstMainShellFrame::notebookSize_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("scrollBox");
    QTest::addColumn<QSize>("expected");

    // The scroll box is the window less its frame: 1024 - 6 - 6 = 1012 wide and 738 - 47 - 22 =
    // 669 high.
    QTest::newRow("design size") << QSize(1024, 738) << QSize(1012, 669) << QSize(1012, 669);
    QTest::newRow("larger follows the scroll box") << QSize(1280, 900) << QSize(1268, 831)
                                                   << QSize(1268, 831);
    // Width and height are held at the design size separately: the box is 788 wide, so 1012 is
    // kept, and the notebook is then wider than the box that shows it.
    QTest::newRow("narrower keeps the design width") << QSize(800, 738) << QSize(788, 669)
                                                     << QSize(1012, 669);
    QTest::newRow("wider but not higher") << QSize(1100, 738) << QSize(1088, 669)
                                          << QSize(1088, 669);
    QTest::newRow("smallest window scrolls both ways") << QSize(738, 738) << QSize(726, 669)
                                                       << QSize(1012, 669);
}

void TstMainShellFrame::notebookSize()
{
    QFETCH(QSize, window);
    QFETCH(QSize, scrollBox);
    QFETCH(QSize, expected);

    // The four numbers are the frame's left, right, top and bottom thicknesses, matching the
    // picture sizes above.
    QCOMPARE(ui::notebookSize(window, scrollBox, 6, 6, 47, 22), expected);
}

void TstMainShellFrame::titleButtons()
{
    // Close starts 24 pixels before the right edge, 1024 - 24 = 1000, and the others follow
    // leftwards in steps of 17: 983, 966, 949.
    QCOMPARE(ui::titleButtonLeft(ui::TitleButton::Close, 1024), 1000);
    QCOMPARE(ui::titleButtonLeft(ui::TitleButton::Max, 1024), 983);
    QCOMPARE(ui::titleButtonLeft(ui::TitleButton::Min, 1024), 966);
    QCOMPARE(ui::titleButtonLeft(ui::TitleButton::Help, 1024), 949);
}

KOVA_REGISTER_TEST(TstMainShellFrame);
#include "tst_MainShellFrame.moc"
