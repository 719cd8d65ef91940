/*
 * Checks the window frame that TFrmShell gives its dialogs: the close button, the rounded outline,
 * the order of the frame's components and the texts taken from a language file. A small subclass
 * plays the part of a real form, so the frame is tested with nothing added to it. Placement is
 * tested in two stages: ui::centredInside() as plain arithmetic on a fixed screen rectangle, then
 * three real dialogs over a window, whose positions must match what that same function returns.
 */
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "TXMLLan.h"
#include "language/FormTextApplier.h"
#include "skin/TFrmShell.h"
#include "CommonGui.h"
#include "forms/TFrmGurippaChange.h"
#include "forms/TFrmInfo.h"
#include "forms/TfrmSetSavePath.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once for each row.
class TstTFrmShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closeButtonPosition_data();
    void closeButtonPosition();
    void baseComponentsComeFirst();
    void closeButtonCloses();
    void closeButtonMoveReachesOverride();
    void roundedOutline();
    void frameTakesLanguageTexts();
    void otherEventsPassTheTitle();
    void centredInside_data();
    void centredInside();
    void dialogsOpenOverTheirWindow_data();
    void dialogsOpenOverTheirWindow();
};

namespace {

// The form name ties this dialog to the FrmProbe element of FrameLanguage, so changing one without
// the other would leave the frame without its texts. The override records its sender, which shows
// that the frame's mouse handling reaches a subclass.
class ProbeDialog : public TFrmShell
{
public:
    QString formName() const override { return QStringLiteral("FrmProbe"); }
    void CloseButtonMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int) override
    {
        lastSender = Sender;
    }
    // Stays null until the override has run, so a test can wait for it to change.
    QObject *lastSender = nullptr;
};

// Items a frame picture or panel must not take (a picture's caption, a panel's hint) sit next
// to those it must.
const char *const FrameLanguage = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language>
<Forms>
<Font FontName="Kova Frame Face" CharSet="0"/>
<FrmProbe>
<Item ItemName="imaTopL.Caption" ParaId="0" value="never shown"/>
<Item ItemName="imaTopC.Hint" ParaId="0" value="Drag to move the window"/>
<Item ItemName="Image6.Caption" ParaId="0" value="never shown"/>
<Item ItemName="Panel2.Caption" ParaId="0" value="Status"/>
<Item ItemName="panClient.Hint" ParaId="0" value="never shown"/>
</FrmProbe>
</Forms>
<Messages/>
<Groups/>
</Language>
)";

} // namespace

void TstTFrmShell::closeButtonPosition_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resizedTo");

    // A default QSize is invalid, which tells the test to skip the resize step.
    QTest::newRow("save-location dialog") << QSize(332, 363) << QSize();
    QTest::newRow("confirmation dialog") << QSize(487, 285) << QSize();
    QTest::newRow("follows a wider window") << QSize(400, 300) << QSize(560, 300);
}

void TstTFrmShell::closeButtonPosition()
{
    QFETCH(QSize, size);
    QFETCH(QSize, resizedTo);

    ProbeDialog dialog;
    dialog.resize(size);
    dialog.show();
    QCOMPARE(dialog.panTop->width(), size.width());
    QCOMPARE(dialog.CloseButton->parentWidget(), dialog.panTop);
    // The button keeps a fixed distance from the right edge: at a width of 332 its left side is at
    // 332 - 28 = 304.
    QCOMPARE(dialog.CloseButton->pos(), QPoint(size.width() - 28, 15));
    QCOMPARE(dialog.CloseButton->SkinButtonStyle(), sbsClose);
    if (resizedTo.isValid()) {
        dialog.resize(resizedTo);
        // Retried because the button may follow the resize after resize() has returned; at the new
        // width of 560 it belongs at 532.
        QTRY_COMPARE(dialog.CloseButton->pos(), QPoint(resizedTo.width() - 28, 15));
    }
}

void TstTFrmShell::baseComponentsComeFirst()
{
    ProbeDialog dialog;
    QStringList names;
    for (QObject *c : dialog.components().all())
        names << c->objectName();
    // The lists are compared position by position, so this is the required order of the
    // components, with Image6 ahead of Image5.
    const QStringList expected = {"panTop", "imaTopL", "imaTopC", "imaTopR", "Panel2", "Image4",
                                  "Image6", "Image5", "Panel3", "Image7", "Image8", "panClient"};
    QCOMPARE(names, expected);
    QCOMPARE(dialog.panTop->height(), 35);
    QCOMPARE(dialog.Panel2->height(), 22);
}

void TstTFrmShell::closeButtonCloses()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(dialog.isVisible());
    // The click is delivered before mouseClick() returns, so the dialog must be hidden by the next
    // line without any waiting.
    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstTFrmShell::closeButtonMoveReachesOverride()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.SetCloseHint(QStringLiteral("Close"));
    QCOMPARE(dialog.CloseButton->toolTip(), QStringLiteral("Close"));
    dialog.show();
    QTest::mouseMove(dialog.CloseButton, QPoint(5, 5));
    QTRY_COMPARE(dialog.lastSender, dialog.CloseButton);
    kovatest::grabForm(&dialog, QStringLiteral("FrmShell"));
}

// Issue 16: every event of a title picture was cast to a mouse event (found by the
// undefined-behaviour sanitizer, whose build fails this test without the type check).
void TstTFrmShell::otherEventsPassTheTitle()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    const QPoint before = dialog.pos();
    for (const QEvent::Type type : {QEvent::Leave, QEvent::FocusAboutToChange, QEvent::Hide}) {
        // A bare QEvent has no position or buttons to read. sendEvent() delivers it at once and
        // takes no ownership, so it can live on the stack and the window position can be compared
        // straight after the loop.
        QEvent event(type);
        QCoreApplication::sendEvent(dialog.imaTopC, &event);
    }
    QCOMPARE(dialog.pos(), before);
}

void TstTFrmShell::roundedOutline()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    const QRegion outline = dialog.mask();
    // The middle must belong to the mask, which also rules out an empty one. The point six pixels
    // along the top row must belong to it too, so the rounding has to end before that.
    QVERIFY(outline.contains(QPoint(150, 100)));
    QVERIFY(outline.contains(QPoint(6, 0)));
    // The window is 300 by 200, so its last column is 299 and its last row 199.
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199)})
        QVERIFY2(!outline.contains(corner), "corner pixels are cut off");
}

// The frame pictures are pictures and the frame's panels are panels to the language file: a
// picture keeps its bitmap and takes only a hint; a panel takes its caption, the font and the
// hint handler, so the mouse over the empty client area clears the hint line, while the
// mouse over the frame leaves it alone.
void TstTFrmShell::frameTakesLanguageTexts()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("English.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(FrameLanguage);
    // Closing flushes the text to disk, so it is complete when TXMLLan opens the file by name.
    file.close();
    TXMLLan lan(file.fileName());
    ProbeDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QObject *> senders;
    // The handler records which object it was called for; the mouse moves at the end of the test
    // are judged by this list.
    QVERIFY(ApplyForm(lan, &dialog, [&senders](QObject *sender) { senders << sender; }));

    for (QLabel *image : {dialog.imaTopL, dialog.imaTopC, dialog.imaTopR, dialog.Image4,
                          dialog.Image6, dialog.Image5, dialog.Image7, dialog.Image8}) {
        // The members are reached as QLabel pointers, so the cast checks the class of the object
        // actually created.
        QVERIFY2(qobject_cast<PictureBox *>(image), qPrintable(image->objectName()));
        QVERIFY2(!image->pixmap().isNull(), qPrintable(image->objectName()));
        // A QLabel holds either a text or a picture, so applying the caption items for imaTopL and
        // Image6 would have cost them their bitmaps.
        QVERIFY2(image->text().isEmpty(), qPrintable(image->objectName()));
        QVERIFY2(!ui::hasHintHandler(image), qPrintable(image->objectName()));
    }
    QCOMPARE(dialog.imaTopC->toolTip(), QStringLiteral("Drag to move the window"));
    for (QFrame *panel : {dialog.panTop, dialog.Panel2, dialog.Panel3, dialog.panClient}) {
        QVERIFY2(qobject_cast<CaptionPanel *>(panel), qPrintable(panel->objectName()));
        QVERIFY2(ui::hasHintHandler(panel), qPrintable(panel->objectName()));
        QCOMPARE(panel->font().family(), QStringLiteral("Kova Frame Face"));
        QCOMPARE(panel->frameShape(), QFrame::NoFrame);
    }
    QCOMPARE(qobject_cast<CaptionPanel *>(dialog.Panel2)->caption(), QStringLiteral("Status"));
    // The language file does hold a hint for panClient, but a panel must not take it.
    QVERIFY(dialog.panClient->toolTip().isEmpty());

    QTest::mouseMove(dialog.Image7, QPoint(3, 40));
    QTest::mouseMove(dialog.imaTopC, QPoint(60, 20));
    QTest::mouseMove(dialog.Image6, QPoint(60, 10));
    // Moves over the frame pictures must leave the list empty. One reported late would still be
    // caught by the final loop, which accepts no sender but panClient.
    QCOMPARE(senders, QList<QObject *>());
    QTest::mouseMove(dialog.panClient, QPoint(40, 40));
    QTRY_VERIFY(!senders.isEmpty());
    for (QObject *sender : senders)
        QCOMPARE(sender, dialog.panClient);
}

void TstTFrmShell::centredInside_data()
{
    QTest::addColumn<QRect>("parent");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");
    // Half the spare room goes on each side: x = 100 + (600 - 200) / 2 = 300 and y = 100 + (400 -
    // 100) / 2 = 250.
    QTest::newRow("centred on the parent") << QRect(100, 100, 600, 400) << QSize(200, 100)
                                           << QPoint(300, 250);
    // Centring gives x = 1000 + (400 - 600) / 2 = 900, where the right side would reach 1500; it
    // is moved back to 1280 - 600 = 680.
    QTest::newRow("parent at the right edge: kept inside")
        << QRect(1000, 100, 400, 300) << QSize(600, 200) << QPoint(680, 150);
    // Centring gives y = -300 + (300 - 200) / 2 = -250, which is raised to 0.
    QTest::newRow("parent above the top") << QRect(100, -300, 400, 300) << QSize(200, 200)
                                          << QPoint(200, 0);
    // Centring gives -60 and -38. The size is never reduced, so the top-left corner wins and the
    // rest runs off the screen.
    QTest::newRow("larger than the screen: top-left on it")
        << QRect(0, 0, 1280, 1024) << QSize(1400, 1100) << QPoint(0, 0);
}

void TstTFrmShell::centredInside()
{
    QFETCH(QRect, parent);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    const QRect placed = ui::centredInside(parent, size, QRect(0, 0, 1280, 1024));
    QCOMPARE(placed.topLeft(), topLeft);
    QCOMPARE(placed.size(), size);
}

// The dialogs users found at the screen's corner or past the main window's edge open centred on
// the window they belong to, inside the screen, even when that window stands at the edge.
void TstTFrmShell::dialogsOpenOverTheirWindow_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QPoint>("windowAt");
    // These names are matched again in the test to pick the dialog class; a name it does not know
    // would open TFrmInfo.
    for (const char *name : {"controller chooser", "save location", "information"}) {
        QTest::addRow("%s, window in the middle", name)
            << QString::fromLatin1(name) << QPoint(200, 150);
        QTest::addRow("%s, window at the right edge", name)
            << QString::fromLatin1(name) << QPoint(900, 600);
    }
}

void TstTFrmShell::dialogsOpenOverTheirWindow()
{
    QFETCH(QString, dialog);
    QFETCH(QPoint, windowAt);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QRect(windowAt, QSize(500, 400)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Declared after the window so that it is destroyed first. The dialog is given the window as
    // its parent, and a parent still holding it would delete it a second time.
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("controller chooser"))
        shown = std::make_unique<TFrmGurippaChange>(&window);
    else if (dialog == QLatin1String("save location"))
        shown = std::make_unique<TfrmSetSavePath>(&window);
    else
        shown = std::make_unique<TFrmInfo>(&window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QRect screen = window.screen()->availableGeometry();
    const QRect placed = shown->frameGeometry();
    // A dialog larger than the screen (the test screen is small) keeps its corner on it.
    const bool fits = placed.width() <= screen.width() && placed.height() <= screen.height();
    QVERIFY2(fits ? screen.contains(placed) : screen.contains(placed.topLeft()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(placed.x()).arg(placed.y())
                                                     .arg(placed.width()).arg(placed.height())));
    // The expected place is worked out from the dialog's real size, so a change of layout does not
    // break the test. With room to spare, a 300 by 200 dialog over the window at (200, 150) would
    // belong at (300, 250).
    QCOMPARE(placed, ui::centredInside(window.frameGeometry(), placed.size(), screen));
    shown->close();
}

// The include below brings in the moc output, which a Q_OBJECT class declared in a .cpp file needs
// in order to link.
KOVA_REGISTER_TEST(TstTFrmShell);
#include "tst_TFrmShell.moc"
