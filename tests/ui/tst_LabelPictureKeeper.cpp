/*
 * Paints the same label twice through one series of changes, once plain and once with
 * LabelPictureKeeper attached, and demands identical pixels. For each setup in the table,
 * paintSteps builds a window, applies the setup and collects three pictures a step; the test then
 * compares both runs index by index. The plain run is the reference, so no stored images are
 * needed. A last count makes sure that the changes were visible, since two runs that never change
 * would agree as well.
 */
#include "widgets/LabelPictureKeeper.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTest>

// A label whose picture is kept and copied back shows, in the window itself and in a grab,
// the same pixels as the label drawing itself at every paint: as it comes, painted again,
// and after each change it is drawn from.
class TstLabelPictureKeeper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheLabel_data();
    void sameAsTheLabel();
};

namespace {

// Each value is one starting state. A new one needs a case in setUp and a row in
// sameAsTheLabel_data, or it is not tested.
enum class LabelSetup
{
    Plain,
    Wrapped,
    Right,
    Centred,
    Bottom,
    Disabled,
    Japanese,
    StyleSheet,
    Framed,
};

void setUp(QLabel &label, LabelSetup setup)
{
    // Text and alignment are set first as the common start; the cases below override just what
    // they vary.
    label.setText(QStringLiteral("Rod type - DC24V - Standard"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    switch (setup) {
    case LabelSetup::Plain:
        break;
    case LabelSetup::Wrapped:
        label.setWordWrap(true);
        label.setText(QStringLiteral("Searching the catalogue for models that meet the"
                                     " conditions entered on the page before..."));
        break;
    case LabelSetup::Right:
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case LabelSetup::Centred:
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignCenter);
        break;
    case LabelSetup::Bottom:
        label.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        break;
    case LabelSetup::Disabled:
        label.setEnabled(false);
        break;
    case LabelSetup::Japanese:
        label.setText(QStringLiteral("ロッドタイプ・DC24V・標準　条件を満たす機種"));
        break;
    case LabelSetup::StyleSheet:
        label.setStyleSheet(QStringLiteral("color: #ffffff; font-weight: bold;"
                                           " background: #30506a;"));
        break;
    case LabelSetup::Framed:
        // The frame takes room from the contents and is drawn by the label too, so a kept picture
        // has to include it.
        label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label.setLineWidth(2);
        break;
    }
}

struct LabelPaintings
{
    // Runs parallel to steps: the same index gives a picture and its name.
    QList<QImage> shots; // three at each step
    QStringList steps;
};

LabelPaintings paintSteps(LabelSetup setup, bool kept)
{
    QWidget window;
    window.resize(300, 120);
    // Declared after the window, so it is destroyed first and leaves its parent. In the other
    // order the window would delete a label that lives on the stack.
    QLabel label(&window);
    label.setGeometry(10, 10, 220, 60);
    setUp(label, setup);
    // Attached before the window is shown, so that the first paint already goes through the
    // keeper.
    if (kept)
        LabelPictureKeeper::attach(&label);
    window.show();
    // Without an exposed window there is nothing to grab. The empty result then fails the checks
    // in sameAsTheLabel instead of passing as equal.
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    LabelPaintings p;
    const auto onScreen = [&] {
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    // Each step: the label alone at once, on what lay under it before the step; a grab of
    // the label; the whole window, with the label painted twice (kept, then copied).
    const auto take = [&](const QString &step) {
        // repaint() paints at once, where update() would wait for the event loop. The first
        // picture therefore shows the label before the rest of the window has caught up.
        label.repaint();
        p.shots << onScreen() << label.grab().toImage();
        // Delivers the paint events still pending from the change, so that the third picture shows
        // the whole window up to date.
        QCoreApplication::processEvents();
        label.repaint();
        label.repaint();
        p.shots << onScreen();
        p.steps << step + QStringLiteral(" (label at once)") << step + QStringLiteral(" (grab)")
                << step + QStringLiteral(" (window)");
    };
    take(QStringLiteral("shown"));
    // Nothing changes between these two steps, so this one tests a picture that is merely reused.
    take(QStringLiteral("again"));
    label.setText(label.text() + QStringLiteral(" 2"));
    take(QStringLiteral("another text"));
    // Toggles instead of disabling, so the setup that starts disabled gets a change here as well.
    label.setEnabled(!label.isEnabled());
    take(QStringLiteral("enabled or disabled"));
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(20, 40, 160));
    label.setPalette(colours);
    take(QStringLiteral("recoloured"));
    // From 220x60 to 180x70: both sides change, which moves aligned text and can break wrapped
    // lines elsewhere.
    label.resize(180, 70);
    take(QStringLiteral("narrower"));
    QFont font = label.font();
    font.setPointSizeF(font.pointSizeF() + 2);
    label.setFont(font);
    take(QStringLiteral("a larger font"));
    // The window's background changes, the label's palette does not.
    window.setAutoFillBackground(true);
    window.setBackgroundRole(QPalette::Highlight);
    take(QStringLiteral("another colour under the label"));
    return p;
}

} // namespace

void TstLabelPictureKeeper::sameAsTheLabel_data()
{
    QTest::addColumn<LabelSetup>("setup");
    QTest::newRow("plain") << LabelSetup::Plain;
    QTest::newRow("wrapped") << LabelSetup::Wrapped;
    QTest::newRow("right aligned") << LabelSetup::Right;
    QTest::newRow("wrapped and centred") << LabelSetup::Centred;
    QTest::newRow("bottom aligned") << LabelSetup::Bottom;
    QTest::newRow("disabled") << LabelSetup::Disabled;
    QTest::newRow("Japanese") << LabelSetup::Japanese;
    QTest::newRow("style sheet") << LabelSetup::StyleSheet;
    QTest::newRow("framed") << LabelSetup::Framed;
}

void TstLabelPictureKeeper::sameAsTheLabel()
{
    QFETCH(LabelSetup, setup);
    const LabelPaintings drawn = paintSteps(setup, false);
    const LabelPaintings kept = paintSteps(setup, true);
    // Checked first, because two empty runs would have equal sizes and skip the loop.
    QVERIFY(!drawn.shots.isEmpty());
    QCOMPARE(kept.shots.size(), drawn.shots.size());
    for (qsizetype i = 0; i < drawn.shots.size(); ++i) {
        QVERIFY2(!drawn.shots.at(i).isNull(), qPrintable(drawn.steps.at(i)));
        QVERIFY2(kept.shots.at(i) == drawn.shots.at(i), qPrintable(drawn.steps.at(i)));
    }
    // The changes show: most steps look unlike the one before.
    int changed = 0;
    // Index 8 is the window picture of "another text", the third step, and 5 that of "again".
    // Going on by threes compares window pictures alone: 8, 11, 14, 17, 20 and 23 for the eight
    // steps, six comparisons in all.
    for (qsizetype i = 8; i < drawn.shots.size(); i += 3)
        changed += drawn.shots.at(i) != drawn.shots.at(i - 3) ? 1 : 0;
    // Four of six is enough because a setup can hide a change: a colour set by a style sheet, for
    // example, takes precedence over the palette's.
    QVERIFY(changed >= 4);
}

KOVA_REGISTER_TEST(TstLabelPictureKeeper);
#include "tst_LabelPictureKeeper.moc"
