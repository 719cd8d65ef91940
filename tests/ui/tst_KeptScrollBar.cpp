#include "widgets/KeptScrollBar.h"

#include "widgets/StringGrid.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>

// A grid's scroll bar that copies its kept picture back shows, in the window itself and in a
// grab, the same pixels as a scroll bar drawn anew at every paint: when nothing changed, and
// after each change the picture is drawn from.
class TstKeptScrollBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsDrawnAnew();
};

namespace {

struct BarPaintings
{
    QList<QImage> shots; // three at each step
    QStringList steps;
};

// A grid taller than its window's rows, its bar kept or a plain one, painted at each step.
BarPaintings paintSteps(bool kept)
{
    QWidget window;
    window.resize(260, 300);
    StringGrid grid(&window);
    if (!kept)
        grid.setVerticalScrollBar(new QScrollBar(Qt::Vertical, &grid));
    grid.setColumnCount(2);
    grid.setRowCount(60);
    for (int r = 0; r < grid.rowCount(); ++r)
        grid.setCell(1, r, QString::number(r));
    grid.setGeometry(10, 10, 240, 280);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    BarPaintings p;
    QScrollBar *bar = grid.verticalScrollBar();
    const auto onScreen = [&] {
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    // Each step: the bar alone at once, on what lay under it before the step; a grab of the
    // grid; the whole window, with the bar painted twice (kept, then copied).
    const auto take = [&](const QString &step) {
        bar->repaint();
        p.shots << onScreen() << grid.grab().toImage();
        QCoreApplication::processEvents();
        bar->repaint();
        bar->repaint();
        p.shots << onScreen();
        p.steps << step + QStringLiteral(" (bar at once)") << step + QStringLiteral(" (grab)")
                << step + QStringLiteral(" (window)");
    };
    take(QStringLiteral("shown"));
    take(QStringLiteral("again"));
    bar->setValue(bar->maximum() / 2);
    take(QStringLiteral("scrolled"));
    bar->setValue(bar->maximum());
    take(QStringLiteral("at the end"));
    grid.setRowCount(90);
    take(QStringLiteral("more rows"));
    grid.resize(240, 200);
    take(QStringLiteral("shorter"));
    QWidget *holder = bar->parentWidget();
    holder->setAutoFillBackground(true);
    holder->setBackgroundRole(QPalette::Highlight);
    take(QStringLiteral("another colour under the bar"));
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Button, QColor(200, 220, 160));
    colours.setColor(QPalette::Window, QColor(120, 140, 200));
    bar->setPalette(colours);
    take(QStringLiteral("recoloured"));
    window.setStyleSheet(QStringLiteral("QWidget#under { background: #d0a0a0; }"));
    take(QStringLiteral("a style sheet on the window"));
    grid.setEnabled(false);
    take(QStringLiteral("disabled"));
    return p;
}

} // namespace

void TstKeptScrollBar::sameAsDrawnAnew()
{
    QVERIFY(dynamic_cast<KeptScrollBar *>(StringGrid().verticalScrollBar()));
    const BarPaintings drawn = paintSteps(false);
    const BarPaintings kept = paintSteps(true);
    QVERIFY(!drawn.shots.isEmpty());
    QCOMPARE(kept.shots.size(), drawn.shots.size());
    for (qsizetype i = 0; i < drawn.shots.size(); ++i) {
        QVERIFY2(!drawn.shots.at(i).isNull(), qPrintable(drawn.steps.at(i)));
        QVERIFY2(kept.shots.at(i) == drawn.shots.at(i), qPrintable(drawn.steps.at(i)));
    }
    // Each change shows: the steps do not all look alike.
    QVERIFY(drawn.shots.at(2) != drawn.shots.at(8));
    QVERIFY(drawn.shots.at(8) != drawn.shots.at(14));
}

KOVA_REGISTER_TEST(TstKeptScrollBar);
#include "tst_KeptScrollBar.moc"
