/*
 * Checks the start-up splash: how its gauge advances, how it is laid out and how it is painted.
 * TFrmSplash::StepProgress() is static and finds the splash through the global FrmSplash, so the
 * tests that step the gauge point FrmSplash at a local splash first and clear it at the end. The
 * pictures are looked up under the global program path, which has to be set before a splash is
 * built and is put back after each test.
 */
#include "Globals.h"
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "forms/TFrmSplash.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

class TstTFrmSplash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The program folder of the tests after this one is theirs: the built folder set here
    // for its pictures must not be where they write.
    void init() { m_programPath = ProgramPath; }
    void cleanup() { ProgramPath = m_programPath; }
    void nextPosition_data();
    void nextPosition();
    void startUpStepsReachExactly100();
    void stepWithoutSplashDoesNothing();
    void stepPaintsTheGaugeAtOnce();
    void layoutAndVersion();
    void looksAsDesigned_data();
    void looksAsDesigned();

private:
    // Qt Test calls init() before and cleanup() after each test function, and for each row of a
    // table, also when the test has failed; the saved path is therefore restored in either case.
    QString m_programPath;
};

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Paints are counted but not swallowed: the base class returns false, so the widget still
        // receives the event and draws itself.
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TstTFrmSplash::nextPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("expected");

    QTest::newRow("first step") << 0 << 15 << 15;
    QTest::newRow("last step lands on 100") << 85 << 15 << 100;
    // 90 + 35 = 125 is cut to 100.
    QTest::newRow("overshoot stops at 100") << 90 << 35 << 100;
    QTest::newRow("already full") << 100 << 15 << 100;
    // 10 - 20 = -10 is raised to 0.
    QTest::newRow("negative step stops at 0") << 10 << -20 << 0;
}

void TstTFrmSplash::nextPosition()
{
    QFETCH(int, position);
    QFETCH(int, amount);
    QFETCH(int, expected);
    QCOMPARE(TFrmSplash::nextPosition(position, amount), expected);
}

void TstTFrmSplash::startUpStepsReachExactly100()
{
    TFrmSplash splash(QStringLiteral("1.0"));
    FrmSplash = &splash;
    // The main window's creation steps, then the gripper report form's.
    for (int step : {15, 15, 35, 20}) {
        TFrmSplash::StepProgress(step);
        QVERIFY(splash.gueLogin->value() < 100);
    }
    // 15 + 15 + 35 + 20 = 85, which leaves exactly one step of 15. If a start-up step changes its
    // amount, the others must make up for it or the gauge will miss 100 or fill too early.
    QCOMPARE(splash.gueLogin->value(), 85);
    TFrmSplash::StepProgress(15);
    QCOMPARE(splash.gueLogin->value(), 100);
    // A step beyond the end must leave the gauge full.
    TFrmSplash::StepProgress(15);
    QCOMPARE(splash.gueLogin->value(), 100);
    FrmSplash = nullptr;
}

void TstTFrmSplash::stepWithoutSplashDoesNothing()
{
    FrmSplash = nullptr;
    TFrmSplash::StepProgress(15);
    {
        // Made on the heap so that it can be deleted while FrmSplash still points to it. The
        // pointer must then turn null by itself, and the step after that must do nothing.
        auto *gone = new TFrmSplash(QStringLiteral("0"));
        FrmSplash = gone;
        delete gone;
    }
    QVERIFY(FrmSplash.isNull());
    TFrmSplash::StepProgress(15);
}

void TstTFrmSplash::stepPaintsTheGaugeAtOnce()
{
    // Start-up runs without an event loop while the splash shows: each step must reach the
    // screen before the next piece of work, and once is enough.
    TFrmSplash splash(QStringLiteral("1.0"));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Lets the paints caused by showing the window finish before counting starts; a leftover one
    // would spoil the exact counts below.
    QCoreApplication::processEvents();
    FrmSplash = &splash;
    PaintCounter counter;
    splash.gueLogin->installEventFilter(&counter);
    // Four steps of 15 end at 60, so each one really changes the value. No events are processed in
    // between, so a paint that was merely queued would not be counted in time.
    for (int step = 1; step <= 4; ++step) {
        TFrmSplash::StepProgress(15);
        QCOMPARE(counter.paints, step);
    }
    splash.gueLogin->removeEventFilter(&counter);
    FrmSplash = nullptr;
}

void TstTFrmSplash::layoutAndVersion()
{
    core::setProgramPath(kovatest::generatedProgramDir());
    TFrmSplash splash(QStringLiteral("2.4.1"));
    QCOMPARE(splash.size(), QSize(496, 320));
    QCOMPARE(splash.gueLogin->geometry(), QRect(223, 225, 216, 21));
    QCOMPARE(splash.gueLogin->minimum(), 0);
    QCOMPARE(splash.gueLogin->maximum(), 100);
    QCOMPARE(splash.gueLogin->value(), 0);
    QVERIFY(!splash.gueLogin->isTextVisible());
    QCOMPARE(splash.LblVersion->text(), QStringLiteral("Version: 2.4.1"));
    // The alignment is a set of flags, so this tests the right-aligned bit and leaves the vertical
    // alignment open.
    QVERIFY(splash.LblVersion->alignment() & Qt::AlignRight);
    QVERIFY(!splash.imgSplash->pixmap().isNull());
    QStringList names;
    for (QObject *c : splash.components().all())
        names << c->objectName();
    QCOMPARE(names, QStringList({"imgSplash", "gueLogin", "LblVersion"}));

    FrmSplash = &splash;
    TFrmSplash::StepProgress(65);
    splash.show();
    kovatest::grabForm(&splash, QStringLiteral("FrmSplash"));
    FrmSplash = nullptr;
}

void TstTFrmSplash::looksAsDesigned_data()
{
    QTest::addColumn<bool>("picture");
    QTest::newRow("with its picture") << true;
    QTest::newRow("picture missing: the ground shows") << false;
}

// The splash's ground and version line are drawn from the palette; they look as the design's
// style rules draw them.
void TstTFrmSplash::looksAsDesigned()
{
    QFETCH(bool, picture);
    QTemporaryDir empty;
    // QTemporaryDir gives its path without a closing slash, so one is added. The folder is empty,
    // so no picture can be found in it.
    core::setProgramPath(picture ? kovatest::generatedProgramDir() : empty.path() + '/');
    TFrmSplash splash(QStringLiteral("2.4.1"));
    // The reference copy: the same splash with the design's colours forced on by style sheets, to
    // be compared with the palette-drawn one pixel by pixel.
    TFrmSplash designed(QStringLiteral("2.4.1"));
    designed.imgSplash->setStyleSheet(QStringLiteral("background: #1b232c;"));
    designed.LblVersion->setStyleSheet(
        QStringLiteral("color: #c4cdd7; background: transparent;"));
    QCOMPARE(splash.imgSplash->pixmap().isNull(), !picture);
    // Both gauges get the same value, so that a difference between the images can come from the
    // drawing alone.
    for (TFrmSplash *form : {&splash, &designed})
        form->gueLogin->setValue(65);
    const auto render = [](QWidget &w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. Filling it first gives both images the same value
        // wherever the widget paints nothing.
        image.fill(Qt::magenta);
        w.render(&image);
        return image;
    };
    const QImage expected = render(designed);
    QCOMPARE(render(splash), expected);
    if (picture)
        return;
    // Without the picture both the ground and the version's lettering are there to compare.
    const QRgb ground = qRgb(0x1b, 0x23, 0x2c);
    QCOMPARE(expected.pixel(10, 10), ground);
    // Two splashes that both failed to draw the version would still compare equal, so the area
    // from (223, 252) to (438, 269) is searched for a pixel that differs from the ground. The
    // search stops at the first one.
    bool lettered = false;
    for (int y = 252; y < 270 && !lettered; ++y) {
        for (int x = 223; x < 439 && !lettered; ++x)
            lettered = expected.pixel(x, y) != ground;
    }
    QVERIFY(lettered);
}

KOVA_REGISTER_TEST(TstTFrmSplash);
#include "tst_TFrmSplash.moc"
