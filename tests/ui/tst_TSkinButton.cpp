/*
 * Checks the skin button's clicks, style toggling, faces and caption. Widget tests mostly put a
 * button into a shown Host window, drive it with synthetic mouse events, render it onto white and
 * compare pixels with bitmaps from ui::drawSkinBitmap, widened by ui::composeWideFace for the wide
 * style. Expected faces go through onWhite, so that both sides of a comparison are blended alike.
 * Caption placement and face widening are also tested as plain functions, without a widget.
 */
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "skin/SkinArt.h"
#include "skin/SkinButtonLayout.h"
#include "skin/TSkinButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <utility>

class TstTSkinButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickAndToggle_data();
    void clickAndToggle();
    void hotLookEndsOnLeave();
    void glyphFaceByState_data();
    void glyphFaceByState();
    void settingStyleSizes_data();
    void settingStyleSizes();
    void captionPlacement_data();
    void captionPlacement();
    void wideFaceKeepsLeftCap_data();
    void wideFaceKeepsLeftCap();
    void wideFacePlainAcross_data();
    void wideFacePlainAcross();
    void disabledCaptionIsGrey();
    void captionFollowsChanges_data();
    void captionFollowsChanges();
    void downInShowsPressedFace();
    void facesOnAStyledPanel();
    void facesFollowTheStyle_data();
    void facesFollowTheStyle();
};

namespace {

// A shown window holding one button, so mouse events and focus behave as on screen.
struct Host
{
    // The button is a child of window and is deleted with it, so a Host must outlive each use of
    // its button pointer.
    QWidget window;
    TSkinButton *button = nullptr;

    explicit Host(TSkinButtonStyle style, QSize size = QSize())
    {
        window.resize(320, 80);
        button = new TSkinButton(&window);
        // The style goes first: changing to a title key style sets the glyph size and would undo
        // an earlier resize.
        button->setSkinButtonStyle(style);
        // A default QSize is -1 x -1 and so invalid; the button then keeps the size its style gave
        // it.
        if (size.isValid())
            button->resize(size);
        button->move(20, 20);
        window.show();
    }
};

// Paints the widget without DrawWindowBackground, so the transparent parts of a face show the
// white fill instead of the window colour. That makes the result comparable with onWhite.
QImage render(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Flattens a face that may have transparent pixels in the same way as render does, in the same
// image format, so the two can be compared exactly.
QImage onWhite(const QImage &face)
{
    QImage img(face.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, face);
    return img;
}

// Tells dark caption text from grey by the lowest red value found. QRect's bottom and right are
// inclusive, so a height of 18 from row 8 scans rows 8 to 25. The area must lie inside the image;
// an empty one gives 255.
int darkestRed(const QImage &img, const QRect &area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = qMin(darkest, qRed(img.pixel(x, y)));
    }
    return darkest;
}

} // namespace

void TstTSkinButton::clickAndToggle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    // The style read from inside the clicked handler; -1 means the handler never ran.
    QTest::addColumn<int>("styleSeenByClick");
    QTest::addColumn<int>("styleAfter");

    QTest::newRow("close key clicks") << int(sbsClose) << true << true << 1 << int(sbsClose) << int(sbsClose);
    // The two style columns differ here on purpose: a handler must still see sbsMax to know what
    // was asked for, and the glyph turns to sbsNormal afterwards.
    QTest::newRow("maximise clicks, then shows restore") << int(sbsMax) << true << true << 1 << int(sbsMax) << int(sbsNormal);
    QTest::newRow("restore clicks, then shows maximise") << int(sbsNormal) << true << true << 1 << int(sbsNormal) << int(sbsMax);
    QTest::newRow("minimise keeps its glyph") << int(sbsMin) << true << true << 1 << int(sbsMin) << int(sbsMin);
    // The toggle hangs on the release, not on the click: letting go outside gives no signal, yet
    // the glyph changes.
    QTest::newRow("dragged off: no click, glyph still toggles") << int(sbsMax) << false << true << 0 << -1 << int(sbsNormal);
    QTest::newRow("wide button dragged off: no click") << int(sbsBtn) << false << true << 0 << -1 << int(sbsBtn);
    QTest::newRow("disabled: no click, no toggle") << int(sbsMax) << true << false << 0 << -1 << int(sbsMax);
}

void TstTSkinButton::clickAndToggle()
{
    QFETCH(int, style);
    QFETCH(bool, releaseInside);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QFETCH(int, styleSeenByClick);
    QFETCH(int, styleAfter);

    // Title keys are enlarged to 120 x 34 as well, so that one pair of points serves all styles.
    Host host(TSkinButtonStyle(style), QSize(120, 34));
    TSkinButton *b = host.button;
    b->setEnabled(enabled);
    int seen = -1;
    // Reads the style during the signal, which the spy cannot do; it would catch a toggle moved
    // ahead of the emit.
    connect(b, &TSkinButton::clicked, b, [&seen, b] { seen = b->SkinButtonStyle(); });
    QSignalSpy spy(b, &TSkinButton::clicked);

    const QPoint inside(5, 5);
    QTest::mousePress(b, Qt::LeftButton, {}, inside);
    // A disabled button must not even enter the pressed state, so the expected value is the
    // enabled flag itself.
    QCOMPARE(b->Pressed(), enabled);
    // For the width of 120 the outer point is x = 150, clear of the right edge.
    const QPoint release = releaseInside ? inside : QPoint(b->width() + 30, 5);
    QTest::mouseRelease(b, Qt::LeftButton, {}, release);

    QCOMPARE(spy.count(), clicks);
    QCOMPARE(seen, styleSeenByClick);
    QCOMPARE(int(b->SkinButtonStyle()), styleAfter);
    QVERIFY(!b->Pressed());
}

void TstTSkinButton::hotLookEndsOnLeave()
{
    Host host(sbsHelp);
    TSkinButton *b = host.button;
    int moves = 0;
    QObject *sender = nullptr;
    b->setOnMouseMove([&](QObject *s, Qt::KeyboardModifiers, int, int) {
        ++moves;
        sender = s;
    });
    QTest::mouseMove(b, QPoint(6, 6));
    // The move arrives through the event loop, so the hot state is polled.
    QTRY_VERIFY(b->Hot());
    QVERIFY(moves >= 1);
    QCOMPARE(sender, b);

    // Sent straight to the button, so the result does not depend on where the real pointer is.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(b, &leave);
    QVERIFY(!b->Hot());
}

void TstTSkinButton::glyphFaceByState_data()
{
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QStringList>("layers"); // bitmaps painted one over the other

    QTest::newRow("at rest") << false << false << QStringList{"fbMin"};
    QTest::newRow("under the mouse") << true << false << QStringList{"fbMinMove"};
    // The pressed glyph is painted over the hot one, so where it is transparent the hot face shows
    // through; the expected image has to be built in that order.
    QTest::newRow("held under the mouse") << true << true << QStringList{"fbMinMove", "fbMinDown"};
    // While the button is held but the mouse is elsewhere, it looks exactly as at rest.
    QTest::newRow("held, mouse moved off") << false << true << QStringList{"fbMin"};
}

void TstTSkinButton::glyphFaceByState()
{
    QFETCH(bool, hot);
    QFETCH(bool, pressed);
    QFETCH(QStringList, layers);

    Host host(sbsMin);
    TSkinButton *b = host.button;
    // The press comes before the move, so that the off-key row tests a button already held when
    // the mouse leaves it.
    if (pressed)
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(6, 6));
    // A minimise key is 13 x 13, so (6, 6) is its middle and (40, 40) lies well outside.
    QTest::mouseMove(b, hot ? QPoint(6, 6) : QPoint(40, 40));
    QCOMPARE(b->Hot(), hot);
    QImage expected(b->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter p(&expected);
    for (const QString &layer : layers)
        p.drawImage(0, 0, ui::drawSkinBitmap(layer));
    p.end();
    QCOMPARE(render(b), expected);
    // Ends the press off the key, so no mouse button stays down for the next data row.
    if (pressed)
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 40));
}

void TstTSkinButton::settingStyleSizes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QSize>("expected");

    // Setting the style a button already has must not touch its size, or a layout's size would be
    // lost.
    QTest::newRow("same style keeps a changed size") << int(sbsClose) << int(sbsClose) << QSize(40, 30);
    QTest::newRow("title key takes the glyph size") << int(sbsClose) << int(sbsMin) << QSize(13, 13);
    QTest::newRow("wide button keeps its size") << int(sbsClose) << int(sbsBtn) << QSize(40, 30);
}

void TstTSkinButton::settingStyleSizes()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QSize, expected);

    TSkinButton b;
    QCOMPARE(b.SkinButtonStyle(), sbsClose); // a new button is a close key of 13 x 13
    QCOMPARE(b.size(), QSize(13, 13));
    b.setSkinButtonStyle(TSkinButtonStyle(from));
    // 40 x 30 matches no glyph, so it shows whether the next style change resized the button.
    b.resize(40, 30);
    b.setSkinButtonStyle(TSkinButtonStyle(to));
    QCOMPARE(b.size(), expected);
}

void TstTSkinButton::captionPlacement_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("tw");
    QTest::addColumn<int>("th");
    // Picture width; 0 means no picture, and then the picture column is not compared.
    QTest::addColumn<int>("pw");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QPoint>("text");
    QTest::addColumn<QPoint>("picture");

    // Halves round to the even neighbour: 29.5 -> 30, 28.5 -> 28, 9.5 -> 10, 8.5 -> 8.
    QTest::newRow("centred, half rounds up to even") << 100 << 34 << 41 << 15 << 0 << false << QPoint(30, 10) << QPoint();
    QTest::newRow("centred, half rounds down to even") << 100 << 34 << 43 << 17 << 0 << false << QPoint(28, 8) << QPoint();
    QTest::newRow("centred, exact") << 265 << 34 << 65 << 14 << 0 << false << QPoint(100, 10) << QPoint();
    QTest::newRow("left aligned starts at 25") << 265 << 34 << 65 << 15 << 0 << true << QPoint(25, 10) << QPoint();
    // A negative start is allowed: (60 - 81) / 2 = -10.5 rounds to the even -10, so the text runs
    // past both edges instead of being pushed right.
    QTest::newRow("caption wider than the button") << 60 << 34 << 81 << 16 << 0 << false << QPoint(-10, 9) << QPoint();
    // Picture, a gap of 10 and caption are centred as one group: 24 + 10 + 60 = 94, (265 - 94) / 2
    // = 85.5, rounded to 86. The caption then starts 34 further on, at 120.
    QTest::newRow("picture, half rounds up to even") << 265 << 34 << 60 << 15 << 24 << false << QPoint(120, 10) << QPoint(86, 4);
    QTest::newRow("picture, half rounds down to even") << 200 << 34 << 53 << 15 << 24 << false << QPoint(90, 10) << QPoint(56, 4);
    QTest::newRow("picture ignores left alignment") << 200 << 34 << 51 << 15 << 24 << true << QPoint(92, 10) << QPoint(58, 4);
}

void TstTSkinButton::captionPlacement()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, tw);
    QFETCH(int, th);
    QFETCH(int, pw);
    QFETCH(bool, left);
    QFETCH(QPoint, text);
    QFETCH(QPoint, picture);

    // The width doubles as the flag that says whether there is a picture.
    const ui::CaptionPlacement at = ui::placeCaption(w, h, tw, th, pw > 0, pw, 24, left);
    QCOMPARE(at.text, text);
    if (pw > 0)
        QCOMPARE(at.picture, picture);
}

void TstTSkinButton::wideFaceKeepsLeftCap_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrower than the face") << 100;
    QTest::newRow("as wide as the face") << 265;
    QTest::newRow("wider than the face") << 420;
}

void TstTSkinButton::wideFaceKeepsLeftCap()
{
    QFETCH(int, width);
    // A face whose every column has its own colour shows which column went where.
    QImage face(265, 34, QImage::Format_ARGB32_Premultiplied);
    // Red rises by 1 and green by 7 per column, both wrapping at 256; blue encodes the row and
    // stays below 256, since 33 * 7 = 231.
    for (int x = 0; x < face.width(); ++x) {
        for (int y = 0; y < face.height(); ++y)
            face.setPixel(x, y, qRgb(x % 256, (x * 7) % 256, y * 7));
    }
    const QImage out = ui::composeWideFace(face, QSize(width, 34));
    QCOMPARE(out.size(), QSize(width, 34));
    // The first ten columns form the cap and must be copied unscaled at all widths. Top, middle
    // and bottom rows are sampled.
    for (int x = 0; x < 10; ++x) {
        for (int y : {0, 17, 33})
            QCOMPARE(out.pixel(x, y), face.pixel(x, y));
    }
    // With nothing to stretch or shrink, the whole face must come out unchanged.
    if (width == face.width())
        QCOMPARE(out.convertToFormat(face.format()), face);
    // The right edge shows the face's right edge, stretched there rather than cut off; the
    // tolerance covers the smoothing of the stretch (neighbouring columns differ by 7).
    const QRgb edge = out.pixel(width - 1, 17);
    // The face's last column, 264, has red 8 and green 56. A face cut off at width 100 would end
    // in column 99 instead, with red 99 and green 181, far outside the tolerance.
    const QRgb faceEdge = face.pixel(face.width() - 1, 17);
    QVERIFY(qAbs(qRed(edge) - qRed(faceEdge)) <= 16);
    QVERIFY(qAbs(qGreen(edge) - qGreen(faceEdge)) <= 16);
}

void TstTSkinButton::wideFacePlainAcross_data()
{
    QTest::addColumn<QString>("bitmap");
    QTest::addColumn<int>("width");
    QTest::newRow("at rest, as wide as Calculate") << "btnUp" << 120;
    QTest::newRow("hot") << "btnMove" << 120;
    QTest::newRow("pressed") << "btnDown" << 120;
    QTest::newRow("at rest, wider than the face") << "btnUp" << 420;
}

// Inside its edge a wide button is the same colour in every column of a row: no bar or seam
// where the unscaled left cap meets the stretched rest.
void TstTSkinButton::wideFacePlainAcross()
{
    QFETCH(QString, bitmap);
    QFETCH(int, width);
    // A height of 28 forces the 34 high face to be scaled vertically too, which is where cap and
    // rest could come apart.
    const QImage face = onWhite(ui::composeWideFace(ui::drawSkinBitmap(bitmap), QSize(width, 28)));
    // The cap and the rest are shrunk to the height by two smoothing paths, which may round
    // a channel one level apart; a bar differs by tens of levels.
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2
               && qAbs(qBlue(a) - qBlue(b)) <= 2;
    };
    // Three rows away from the top and bottom edges. Within a row the middle pixel is the
    // reference, and two columns at either end are left out as the button's edge.
    for (int y : {8, 14, 20}) {
        const QRgb middle = face.pixel(width / 2, y);
        for (int x = 2; x < width - 2; ++x)
            QVERIFY2(near(face.pixel(x, y), middle), qPrintable(QStringLiteral("column %1, row %2")
                                                                    .arg(x).arg(y)));
    }
}

void TstTSkinButton::disabledCaptionIsGrey()
{
    Host host(sbsBtn, QSize(200, 34));
    TSkinButton *b = host.button;
    b->setCaption(QStringLiteral("New selection"));
    // Covers columns 40 to 159 and rows 8 to 25, inside the 200 x 34 button and away from its
    // darker border.
    const QRect textArea(40, 8, 120, 18);
    QVERIFY(darkestRed(render(b), textArea) < 60);
    b->setEnabled(false);
    // 0x70 is 112, far above the 60 that black text stays under, so font smoothing cannot blur the
    // two cases.
    QVERIFY(darkestRed(render(b), textArea) >= 0x70);
}

void TstTSkinButton::captionFollowsChanges_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("fromParent"); // the font comes from the window, not the button

    QTest::newRow("longer caption") << "Electric actuators" << 13 << false << false;
    QTest::newRow("shorter caption") << "Help" << 13 << false << false;
    QTest::newRow("no caption") << "" << 13 << false << false;
    QTest::newRow("larger font") << "New selection" << 17 << false << false;
    QTest::newRow("bold font") << "New selection" << 13 << true << false;
    QTest::newRow("font from the window") << "New selection" << 16 << true << true;
    QTest::newRow("caption and font") << "Grippers" << 15 << true << false;
}

// A button that has painted one caption and is then given another caption or font draws
// exactly as a button made with them: centred, so a caption measured in its old text or
// font would sit elsewhere.
void TstTSkinButton::captionFollowsChanges()
{
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, fromParent);

    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);

    Host changed(sbsBtn, QSize(200, 34));
    changed.button->setCaption(QStringLiteral("New selection"));
    // Fixes the starting font at 13 pixels, so the rows that also use 13 change the caption alone.
    QFont first = QApplication::font();
    first.setPixelSize(13);
    changed.button->setFont(first);
    // This paint matters beyond its image: it makes the button measure the old caption, so any
    // measurement kept too long would show up in the last comparison.
    const QImage before = render(changed.button);
    changed.button->setCaption(caption);
    if (fromParent) {
        // A default QFont drops the button's own font. Without this step the button's font would
        // win over the one set on the window.
        changed.button->setFont(QFont());
        changed.window.setFont(font);
    } else {
        changed.button->setFont(font);
    }

    Host fresh(sbsBtn, QSize(200, 34));
    // Font and caption are set in the opposite order from the changed button, so the picture must
    // not depend on the order.
    fresh.button->setFont(font);
    fresh.button->setCaption(caption);
    const QImage expected = render(fresh.button);
    // Guards the test itself: if the change were not visible, the comparison below would pass
    // without proving anything.
    QVERIFY(expected != before);
    QCOMPARE(render(changed.button), expected);
}

void TstTSkinButton::downInShowsPressedFace()
{
    Host host(sbsBtn, QSize(200, 34));
    TSkinButton *b = host.button;
    const QImage pressed = onWhite(ui::composeWideFace(ui::drawSkinBitmap("btnDown"), b->size()));
    const QImage atRest = onWhite(ui::composeWideFace(ui::drawSkinBitmap("btnUp"), b->size()));
    const QPoint probe(150, 20); // face only, no caption there
    QCOMPARE(render(b).pixel(probe), atRest.pixel(probe));
    // The pressed look comes from the property here, with no mouse event at all.
    b->setDownIn(true);
    QCOMPARE(render(b).pixel(probe), pressed.pixel(probe));
    // The two faces must differ at the probe, or the checks above could not tell them apart.
    QVERIFY(pressed.pixel(probe) != atRest.pixel(probe));
}

// Buttons laid out on a panel with a style sheet, as the forms place them: each title key
// paints its own glyph and each wide button its face and caption, not the panel's background.
void TstTSkinButton::facesOnAStyledPanel()
{
    QWidget panel;
    // A style sheet without a selector also applies to the child widgets, so the buttons inherit
    // the background and have to paint over it.
    panel.setStyleSheet(QStringLiteral("background: #e0e0e0;"));
    auto *row = new QHBoxLayout(&panel);
    const std::pair<TSkinButtonStyle, const char *> glyphs[] = {
        {sbsHelp, "fbHelp"}, {sbsMin, "fbMin"}, {sbsMax, "fbMax"}, {sbsNormal, "fbNormal"},
        {sbsClose, "fbClose"}};
    QList<TSkinButton *> keys;
    for (const auto &glyph : glyphs) {
        auto *b = new TSkinButton(&panel);
        b->setSkinButtonStyle(glyph.first);
        b->setFixedSize(13, 13);
        row->addWidget(b);
        keys << b;
    }
    const char *captions[] = {"New selection", "Rotary table", "Disabled"};
    QList<TSkinButton *> wide;
    for (int i = 0; i < 3; ++i) {
        auto *b = new TSkinButton(&panel);
        b->setSkinButtonStyle(sbsBtn);
        b->setFixedSize(180, 34);
        b->setCaption(QLatin1String(captions[i]));
        // The second button is held down and the third disabled; the first stays plain for
        // comparison.
        b->setDownIn(i == 1);
        b->setEnabled(i != 2);
        row->addWidget(b);
        wide << b;
    }
    panel.show();
    // The layout places the buttons when the panel is shown, so rendering waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(render(keys[i]), onWhite(ui::drawSkinBitmap(QLatin1String(glyphs[i].second))));
    const QPoint probe(165, 20); // face only, right of every caption
    // The disabled button uses the resting face; being disabled shows in its caption alone.
    const QStringList faces{"btnUp", "btnDown", "btnUp"};
    for (int i = 0; i < wide.size(); ++i) {
        const QImage face = onWhite(ui::composeWideFace(ui::drawSkinBitmap(faces[i]), wide[i]->size()));
        QCOMPARE(render(wide[i]).pixel(probe), face.pixel(probe));
    }
    const QRect captionArea(40, 8, 100, 18);
    QVERIFY(darkestRed(render(wide[0]), captionArea) < 60);
    QVERIFY(darkestRed(render(wide[2]), captionArea) >= 0x70);
    kovatest::grabForm(&panel, QStringLiteral("SkinButtons"));
}

void TstTSkinButton::facesFollowTheStyle_data()
{
    QTest::addColumn<int>("style");
    // Stem of the bitmap names. Title keys use the bare stem for the resting face, the wide style
    // adds Up; Move and Down are added for both.
    QTest::addColumn<QString>("face");
    QTest::newRow("minimise") << int(sbsMin) << QStringLiteral("fbMin");
    QTest::newRow("maximise") << int(sbsMax) << QStringLiteral("fbMax");
    QTest::newRow("restore") << int(sbsNormal) << QStringLiteral("fbNormal");
    QTest::newRow("close") << int(sbsClose) << QStringLiteral("fbClose");
    QTest::newRow("help") << int(sbsHelp) << QStringLiteral("fbHelp");
    QTest::newRow("wide") << int(sbsBtn) << QStringLiteral("btn");
}

void TstTSkinButton::facesFollowTheStyle()
{
    // The hot and pressed faces are fetched when first wanted: after a change of style they
    // are the new style's, and all three faces have the size the button takes.
    QFETCH(int, style);
    QFETCH(QString, face);
    TSkinButton b;
    // The starting style must differ from the one under test, or setting it would change nothing;
    // hence the other start for the help row.
    b.setSkinButtonStyle(style == sbsHelp ? sbsMin : sbsHelp);
    // Asking for both faces makes the button fetch them for the old style, so faces kept across
    // the change would be caught below.
    QVERIFY(!b.MoveBitmap().isNull() && !b.DownBitmap().isNull());
    b.setSkinButtonStyle(TSkinButtonStyle(style));
    const bool wide = style == sbsBtn;
    const QString up = face + (wide ? QStringLiteral("Up") : QString());
    // Equal cache keys mean the same shared pixmap, not merely equal pixels, so this also requires
    // skinBitmap to hand out one pixmap per name.
    QCOMPARE(b.UpBitmap().cacheKey(), ui::skinBitmap(up).cacheKey());
    QCOMPARE(b.MoveBitmap().cacheKey(), ui::skinBitmap(face + QStringLiteral("Move")).cacheKey());
    QCOMPARE(b.DownBitmap().cacheKey(), ui::skinBitmap(face + QStringLiteral("Down")).cacheKey());
    QCOMPARE(b.MoveBitmap().size(), b.UpBitmap().size());
    QCOMPARE(b.DownBitmap().size(), b.UpBitmap().size());
    // A wide button does not take its size from the bitmap, so it is left out.
    if (!wide)
        QCOMPARE(b.size(), b.UpBitmap().size());
}

KOVA_REGISTER_TEST(TstTSkinButton);
#include "tst_TSkinButton.moc"
