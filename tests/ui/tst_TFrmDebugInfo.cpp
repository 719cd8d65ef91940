/*
 * Checks how trace lines reach the memo of the trace window and how that window behaves as a form.
 * Lines sent through core::traceLine arrive in Memo1 once a form listens, either one at a time or
 * held in a TraceBatch until a flush or the end of the outermost batch. The listener is shared
 * state behind free functions, so each test that attaches a form creates a ScopedTraceRecorder
 * first. The other tests cover the OK button, the design size and the placement inside a main
 * window.
 */
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "TraceSink.h"
#include "forms/TFrmDebugInfo.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

class TstTFrmDebugInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void traceLinesLandInMemo();
    void startupWiring_data();
    void startupWiring();
    void batchLandsAsLineByLine();
    void okCloses();
    void fitsInsideMainWindow_data();
    void fitsInsideMainWindow();
};

void TstTFrmDebugInfo::traceLinesLandInMemo()
{
    // Declared before the form and so destroyed after it, as locals go in reverse order.
    core::ScopedTraceRecorder restoreAfterwards;
    {
        // The inner block ends the form's life while the test still runs, so the last trace line
        // meets a listener that is gone.
        TFrmDebugInfo form;
        form.attachTraceSink();
        core::traceLine(QStringLiteral("--------Input Value--------"));
        core::traceLine(QStringLiteral("ID=12,Model_No=KA-25-100"));
        QCOMPARE(form.Memo1->toPlainText(),
                 QStringLiteral("--------Input Value--------\nID=12,Model_No=KA-25-100"));
        QVERIFY(form.Memo1->isReadOnly());
    }
    core::traceLine(QStringLiteral("after the window is gone")); // must not crash
}

void TstTFrmDebugInfo::startupWiring_data()
{
    QTest::addColumn<bool>("shownAfterSearches");
    QTest::newRow("TESTDATAVISIBLE=0: shown, takes every line") << true;
    QTest::newRow("TESTDATAVISIBLE=1: never shown, nobody listens") << false;
}

// A window that is never shown takes no lines, so the judges build none; one that is shown
// holds the exact lines of the last search.
void TstTFrmDebugInfo::startupWiring()
{
    QFETCH(bool, shownAfterSearches);
    core::ScopedTraceRecorder restoreAfterwards;
    TFrmDebugInfo form;
    // The old text tells the cases apart: the clear below empties the memo of a listening form and
    // leaves the other one as it was.
    form.Memo1->setPlainText(QStringLiteral("an earlier search"));
    form.listenToTrace(shownAfterSearches);
    // The recorder alone does not switch tracing on: in the second row it must stay off.
    QCOMPARE(core::traceEnabled(), shownAfterSearches);
    core::traceClear();
    core::traceLine(QStringLiteral("--------Input Value--------"));
    core::traceLine(QStringLiteral("ID=12,Model_No=KA-25-100"));
    QCOMPARE(form.Memo1->toPlainText(),
             shownAfterSearches
                 ? QStringLiteral("--------Input Value--------\nID=12,Model_No=KA-25-100")
                 : QStringLiteral("an earlier search"));
}

// A search hands its lines over in one batch: the window shows the very text that line by
// line appends give; a clear inside the batch drops what it held, a message flushes it.
void TstTFrmDebugInfo::batchLandsAsLineByLine()
{
    core::ScopedTraceRecorder restoreAfterwards;
    // The empty line and the non-ASCII text are there because joining lines into a batch could
    // lose the one or garble the other.
    const QStringList lines{QStringLiteral("--------Input Value--------"), QString(),
                            QStringLiteral("ID=12,Model_No=KA-25-100,Lz_Max=-"),
                            QStringLiteral("K\u00e4lte \u65e5\u672c")};
    TFrmDebugInfo lineByLine;
    for (const QString &line : lines)
        lineByLine.addLine(line);

    TFrmDebugInfo form;
    form.listenToTrace(true);
    form.Memo1->setPlainText(QStringLiteral("an earlier search"));
    {
        const core::TraceBatch outer;
        core::traceLine(QStringLiteral("dropped by the clear"));
        core::traceClear();
        {
            const core::TraceBatch inner;
            core::traceLine(lines.at(0));
            core::traceLine(lines.at(1));
        }
        QVERIFY(form.Memo1->toPlainText().isEmpty()); // held until the outer batch ends
        // A flush hands over the held lines but leaves the batch open, so the last two lines
        // arrive when the outer batch ends.
        core::traceFlush();
        QCOMPARE(form.Memo1->toPlainText(), lines.mid(0, 2).join(QLatin1Char('\n')));
        core::traceLine(lines.at(2));
        core::traceLine(lines.at(3));
    }
    QCOMPARE(form.Memo1->toPlainText(), lineByLine.Memo1->toPlainText());
    // Four lines make four text blocks, the empty one included; a stray line break at the flush
    // would make five.
    QCOMPARE(form.Memo1->document()->blockCount(), lines.size());
}

void TstTFrmDebugInfo::okCloses()
{
    TFrmDebugInfo form;
    QCOMPARE(form.size(), QSize(986, 490));
    QCOMPARE(form.Memo1->size(), QSize(982, 426));
    QCOMPARE(form.Button1->text(), QStringLiteral("Ok"));
    for (int i = 1; i <= 30; ++i)
        form.addLine(QStringLiteral("ID=%1,Model_No=KA-25-%2,Stroke=%3").arg(i).arg(i * 50).arg(i * 50));
    form.show();
    kovatest::grabForm(&form, QStringLiteral("FrmDebugInfo"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

void TstTFrmDebugInfo::fitsInsideMainWindow_data()
{
    QTest::addColumn<QRect>("mainWindow");
    QTest::newRow("design size at the origin") << QRect(0, 0, 1024, 738);
    QTest::newRow("moved away from the origin") << QRect(200, 100, 1024, 738);
    // 700 x 400 is less than the design size of 986 x 490 both ways, so the form has to shrink to
    // fit.
    QTest::newRow("smaller than the trace window") << QRect(30, 40, 700, 400);
}

// Issue 10: the trace window opened wider than the main window it reports on.
void TstTFrmDebugInfo::fitsInsideMainWindow()
{
    QFETCH(QRect, mainWindow);
    QWidget main;
    main.setGeometry(mainWindow);
    main.show();
    TFrmDebugInfo form;
    form.showInside(&main);
    QVERIFY(main.frameGeometry().contains(form.frameGeometry()));
    QVERIFY(form.rect().contains(form.Memo1->geometry()));
    QVERIFY(form.rect().contains(form.Button1->geometry()));
    // The two checks above would also pass if memo and button overlapped after shrinking.
    QVERIFY(form.Memo1->geometry().bottom() < form.Button1->geometry().top());
}

KOVA_REGISTER_TEST(TstTFrmDebugInfo);
#include "tst_TFrmDebugInfo.moc"
