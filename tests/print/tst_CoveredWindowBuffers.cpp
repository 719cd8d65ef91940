/*
 * Checks that report::CoveredWindowBuffers gives up the drawing buffers of windows lying wholly
 * under a cover window, and that these windows get their picture back in time. Each test shows an
 * ordinary window, then a cover filling the screen's available area, and only then builds the
 * object, since a window has a buffer to lose only once it is exposed. The tests judge the result
 * by the released() list, the backing store's size, the update flags and pixels grabbed from the
 * screen. The object's lifetime is the switch: while it lives the buffers may be gone, and its end
 * restores them.
 */
#include "CoveredWindowBuffers.h"

#include "TestRegistry.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// A window whose picture shows if it is not drawn again: a coloured page with a text on it.
std::unique_ptr<QWidget> paintedWindow(const QRect &geometry)
{
    auto window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(40, 120, 200));
    window->setPalette(palette);
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("Cycle time 1.25 s"), window.get()));
    window->setGeometry(geometry);
    return window;
}

// Waits for the expose, not just for show(), because the buffer sizes read afterwards mean nothing
// before it. False on a timeout.
bool shown(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// What the window system shows of the window: its buffer as it stands.
QImage onScreen(QWidget &window)
{
    // QWidget::grab() would paint the widget afresh and hide a stale or lost buffer; grabbing by
    // window id does not.
    return window.screen()->grabWindow(window.winId()).toImage();
}

// An empty size stands for a window that has no backing store.
QSize bufferSize(QWidget &window)
{
    return window.backingStore() ? window.backingStore()->size() : QSize();
}

} // namespace

class TstCoveredWindowBuffers : public QObject
{
    Q_OBJECT

private slots:
    void onlyWindowsWhollyCovered_data();
    void onlyWindowsWhollyCovered();
    void drawnAgainWhenTheCoverGoes();
    void drawnAgainWhenItComesIntoSight();
    void pagesKeepTheirOwnUpdateState();
    void windowClosedMeanwhile();

private:
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

void TstCoveredWindowBuffers::onlyWindowsWhollyCovered_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("staticContents");
    QTest::addColumn<bool>("released");

    QTest::newRow("inside the area") << QRect(100, 100, 400, 300) << false << true;
    QTest::newRow("partly beyond the area") << QRect(-50, 100, 400, 300) << false << false;
    // Same rectangle as the first row, so the attribute alone decides the outcome.
    QTest::newRow("keeps its own picture") << QRect(100, 100, 400, 300) << true << false;
}

void TstCoveredWindowBuffers::onlyWindowsWhollyCovered()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, staticContents);
    QFETCH(bool, released);

    const std::unique_ptr<QWidget> window = paintedWindow(geometry);
    // The attribute goes on the child label, not the window: one such child is enough to keep the
    // whole window's buffer.
    if (staticContents)
        window->findChild<QLabel *>()->setAttribute(Qt::WA_StaticContents);
    // Lies inside the area but is never shown, so only its being hidden keeps it off the list.
    const std::unique_ptr<QWidget> hidden = paintedWindow(QRect(100, 100, 200, 100));
    const std::unique_ptr<QWidget> cover = paintedWindow(area());
    QVERIFY(shown(*window));
    QVERIFY(shown(*cover));
    const QSize full = bufferSize(*window);
    QVERIFY(!full.isEmpty());

    report::CoveredWindowBuffers covered(cover.get(), area());
    QCOMPARE(covered.released().contains(window.get()), released);
    // Covers both outcomes: a released window's buffer must have changed size, any other must
    // still have exactly the size it had before.
    QCOMPARE(bufferSize(*window) == full, !released);
    // The cover fits the area as well, so it has to be left out explicitly.
    QVERIFY(!covered.released().contains(cover.get()));
    QVERIFY(!covered.released().contains(hidden.get()));
    QVERIFY(!bufferSize(*cover).isEmpty());
}

void TstCoveredWindowBuffers::drawnAgainWhenTheCoverGoes()
{
    const std::unique_ptr<QWidget> window = paintedWindow(QRect(100, 100, 400, 300));
    QVERIFY(shown(*window));
    // A change not yet drawn when the cover comes is on screen when it goes.
    window->findChild<QLabel *>()->setText(QStringLiteral("Cycle time 2.50 s"));
    // Both images are brought to one format, as QImage's comparison treats differing formats as
    // unequal.
    const QImage before = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        // Declared before the buffers object, the cover is destroyed after it.
        const std::unique_ptr<QWidget> cover = paintedWindow(area());
        QVERIFY(shown(*cover));
        report::CoveredWindowBuffers covered(cover.get(), area());
        QCOMPARE(covered.released(), QList<QWidget *>{window.get()});
        QCOMPARE(bufferSize(*window), QSize(1, 1));
        // Nothing drawn meanwhile brings the buffer back.
        window->findChild<QLabel *>()->update();
        // Lets the event loop handle the update just requested; without the wait the next check
        // would prove nothing.
        QTest::qWait(30);
        QCOMPARE(bufferSize(*window), QSize(1, 1));
    }
    QVERIFY(window->updatesEnabled());
    // The redraw comes through the event loop, so the size is polled: from 1 x 1 back to 400 x
    // 300.
    QTRY_COMPARE(bufferSize(*window), window->size());
    QCOMPARE(onScreen(*window).convertToFormat(QImage::Format_RGB32), before);
}

void TstCoveredWindowBuffers::drawnAgainWhenItComesIntoSight()
{
    const std::unique_ptr<QWidget> window = paintedWindow(QRect(100, 100, 400, 300));
    QVERIFY(shown(*window));
    const std::unique_ptr<QWidget> cover = paintedWindow(area());
    QVERIFY(shown(*cover));
    report::CoveredWindowBuffers covered(cover.get(), area());
    QCOMPARE(covered.released(), QList<QWidget *>{window.get()});
    // The cover is made small and the window grows: the window system asks for the window's
    // picture (a desk's at the first, the offscreen one at the second), and it is drawn whole
    // while the cover still stands.
    cover->setGeometry(QRect(area().topLeft(), QSize(60, 40)));
    // Growing from 400 x 300 to 440 x 320 also tells a new buffer from the old one by its size.
    window->resize(440, 320);
    QTRY_COMPARE(bufferSize(*window), QSize(440, 320));
    // The window leaves the list by itself, with the object still alive.
    QVERIFY(covered.released().isEmpty());
    QVERIFY(window->updatesEnabled());
    QTRY_COMPARE(onScreen(*window).convertToFormat(QImage::Format_RGB32),
                 window->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TstCoveredWindowBuffers::pagesKeepTheirOwnUpdateState()
{
    const std::unique_ptr<QWidget> window = paintedWindow(QRect(100, 100, 400, 300));
    auto *quiet = new QWidget(window.get());
    auto *live = new QWidget(window.get());
    quiet->setUpdatesEnabled(false); // a page out of sight keeps its updates off
    QVERIFY(shown(*window));
    const std::unique_ptr<QWidget> cover = paintedWindow(area());
    QVERIFY(shown(*cover));
    {
        report::CoveredWindowBuffers covered(cover.get(), area());
        QVERIFY(!live->updatesEnabled());
    }
    // Restoring must not simply enable everything: the live page comes back on, the quiet one
    // stays off as it was before.
    QVERIFY(live->updatesEnabled());
    QVERIFY(!quiet->updatesEnabled());
}

void TstCoveredWindowBuffers::windowClosedMeanwhile()
{
    auto window = paintedWindow(QRect(100, 100, 400, 300));
    QVERIFY(shown(*window));
    const std::unique_ptr<QWidget> cover = paintedWindow(area());
    QVERIFY(shown(*cover));
    report::CoveredWindowBuffers covered(cover.get(), area());
    QCOMPARE(covered.released().size(), 1);
    // The window dies before the buffers object, whose list must drop the pointer, or its own end
    // would meet a deleted widget.
    window.reset();
    QVERIFY(covered.released().isEmpty());
}

KOVA_REGISTER_TEST(TstCoveredWindowBuffers);
#include "tst_CoveredWindowBuffers.moc"
