/*
 * Opens message boxes and checks their text, buttons, frame and answers. show() does not return
 * until its box is closed, so the tests queue a zero timer first. It fires inside the box's event
 * loop, finds the box as the active modal widget, records it or sends keys, and sees to it that it
 * closes. The order matters: a timer queued after show() would come too late, and the test would
 * hang.
 */
#include "GuiMessageService.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// What the timer noted while the box was open, for the checks made after show() has returned.
struct Seen
{
    QStringList captions; // of the dialog's buttons, in their order
    QList<int> widths;    // of the same buttons
    // Pixels that the longest caption takes in the box's font, plus 5;
    // longCaptionWidensEveryButton uses it as the lower limit.
    int neededForLongest = 0;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowFlags flags;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Once the dialog is shown, notes what it shows and presses the button captioned press.
void answerWhenShown(const QString &press, Seen *seen)
{
    // press is copied into the lambda, but seen is kept as a pointer, so the struct must outlive
    // the show() call.
    QTimer::singleShot(0, qApp, [press, seen] {
        // If no message box is open, seen keeps its defaults and the caller's comparisons fail.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->text = box->text();
        seen->format = box->textFormat();
        seen->flags = box->windowFlags();
        seen->icon = box->icon();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            seen->captions << b->text();
            seen->widths << b->width();
            seen->neededForLongest = std::max(seen->neededForLongest,
                                              box->fontMetrics().horizontalAdvance(b->text()) + 5);
            if (b->text() == press)
                target = b;
        }
        // An unknown caption must not leave the box open, as show() would then wait for ever;
        // rejecting the box lets it return.
        if (target)
            target->click();
        else
            box->reject();
    });
}

} // namespace

class TstGuiMessageService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttons_data();
    void buttons();
    void textAndFrame();
    void plainMessageIsAWarning();
    void longCaptionWidensEveryButton();
    void strayKeys_data();
    void strayKeys();
};

// The caption list is counted from 1. Yes takes the item at yesIndex and No the one after it:
// index 5 gives Save and Don't save, index 1 gives Yes and No. The answer stays 6 or 7 whatever
// the captions say.
void TstGuiMessageService::buttons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("captionList");
    QTest::addColumn<int>("yesIndex");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("result");

    const QString list = QStringLiteral("Yes;No;OK;Cancel;Save;Don't save");
    const int yesNo = MsgButtons::Yes | MsgButtons::No;
    QTest::newRow("yes index 5 gives save and do-not-save, no answers 7")
        << yesNo << list << 5 << "Don't save" << QStringList{"Save", "Don't save"} << 7;
    QTest::newRow("yes answers 6") << yesNo << list << 1 << "Yes" << QStringList{"Yes", "No"}
                                   << 6;
    // The value must have exactly the type of its column, so the enum value is turned into an int.
    // OK takes item 3, Gut, although yesIndex is 1.
    QTest::newRow("OK takes item 3")
        << int(MsgButtons::OK) << QStringLiteral("Ja;Nein;Gut;Abbrechen;Sichern;Verwerfen") << 1
        << "Gut" << QStringList{"Gut"} << 1;
}

void TstGuiMessageService::buttons()
{
    QFETCH(int, buttons);
    QFETCH(QString, captionList);
    QFETCH(int, yesIndex);
    QFETCH(QString, press);
    QFETCH(QStringList, captions);
    QFETCH(int, result);

    GuiMessageService service;
    Seen seen;
    answerWhenShown(press, &seen);
    const int answer = service.show({QStringLiteral("Save the changes?"), QStringLiteral("KOVA"),
                                     MsgDlgType::Confirmation, buttons, captionList, yesIndex,
                                     true});
    // Qt arranges buttons by the habits of the platform, so both lists are sorted and the order
    // does not count.
    QStringList shown = seen.captions;
    std::sort(shown.begin(), shown.end());
    std::sort(captions.begin(), captions.end());
    QCOMPARE(shown, captions);
    QCOMPARE(answer, result);
}

void TstGuiMessageService::textAndFrame()
{
    GuiMessageService service;
    Seen seen;
    answerWhenShown(QStringLiteral("OK"), &seen);
    // A range text holds "<" and ">" that must not be read as markup; lines are joined with a
    // carriage return in the language file.
    service.show({QStringLiteral("Enter 1<b>2 mm\rfor the stroke"), QStringLiteral("KOVA"),
                  MsgDlgType::Warning, MsgButtons::OK, QStringLiteral("Yes;No;OK;Cancel;S;N"), 1,
                  false});
    // The carriage return must come out as a line feed, while the angle brackets stay as they
    // were.
    QCOMPARE(seen.text, QStringLiteral("Enter 1<b>2 mm\nfor the stroke"));
    QCOMPARE(seen.format, Qt::PlainText);
    // CustomizeWindowHint turns off the default title bar hints, which is what allows the close
    // button and the system menu to be left out.
    QVERIFY(!seen.flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!seen.flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(seen.flags.testFlag(Qt::CustomizeWindowHint));
}

void TstGuiMessageService::plainMessageIsAWarning()
{
    // Every plain message tells of a failure (a file that cannot be read, a start that ended).
    GuiMessageService service;
    Seen seen;
    answerWhenShown(QStringLiteral("OK"), &seen);
    service.showPlain(QStringLiteral("The settings file System.ini is damaged."));
    QCOMPARE(seen.text, QStringLiteral("The settings file System.ini is damaged."));
    // showPlain takes only a text, so the icon is chosen inside the service and has to be checked
    // here.
    QCOMPARE(seen.icon, QMessageBox::Warning);
}

void TstGuiMessageService::longCaptionWidensEveryButton()
{
    GuiMessageService service;
    Seen seen;
    const QString longYes = QStringLiteral("Save the selection under a new name");
    answerWhenShown(longYes, &seen);
    service.show({QStringLiteral("Save?"), QStringLiteral("KOVA"), MsgDlgType::Confirmation,
                  MsgButtons::Yes | MsgButtons::No,
                  longYes + QStringLiteral(";No;OK;Cancel;Save;Don't save"), 1, true});
    // The long button and No must have the same width, and that width must hold the long caption.
    QCOMPARE(seen.widths.size(), 2);
    QCOMPARE(seen.widths.at(0), seen.widths.at(1));
    QVERIFY(seen.widths.at(0) >= seen.neededForLongest);
}

void TstGuiMessageService::strayKeys_data()
{
    QTest::addColumn<bool>("deliberate");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer"); // 0: the box is still open after the key
    const int yes = ModalResult::Yes;
    QTest::newRow("Enter answers an ordinary question") << false << int(Qt::Key_Return) << yes;
    // Return and Enter are separate key codes, for the main keyboard and the keypad, so both are
    // tried.
    QTest::newRow("Return, deliberate") << true << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter, deliberate") << true << int(Qt::Key_Enter) << 0;
    QTest::newRow("Escape, deliberate") << true << int(Qt::Key_Escape) << 0;
    QTest::newRow("Space on the first button, deliberate") << true << int(Qt::Key_Space) << 0;
}

// A question that wants a deliberate answer takes none from the keys that answer a box by
// themselves; a click, or Space on a button reached with Tab, still answers it.
void TstGuiMessageService::strayKeys()
{
    QFETCH(bool, deliberate);
    QFETCH(int, key);
    QFETCH(int, answer);
    GuiMessageService service;
    // Creating the object is what asks for deliberate answers. The optional lets the data row
    // decide, and keeps the object alive until after show() has returned.
    std::optional<DeliberateAnswers> guard;
    if (deliberate)
        guard.emplace();
    bool openAfterKey = false;
    QString tabbedTo;
    // The locals are captured by reference, which works because show() blocks and the timer runs
    // before it returns.
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The key goes to the widget that has the focus, as from a real keyboard, or to the box if
        // none has it.
        QWidget *target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key));
        QCoreApplication::processEvents();
        // Read before the second way of answering is tried, so it tells what the stray key alone
        // did.
        openAfterKey = box->isVisible();
        if (!openAfterKey)
            return;
        // The deliberate way: Tab to the other button, then Space.
        QAbstractButton *other = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b != target)
                other = b;
        }
        // Space is refused on the button that has the focus from the start, as the last data row
        // shows, but must work on one reached with Tab.
        other->setFocus(Qt::TabFocusReason);
        tabbedTo = other->text();
        QTest::keyClick(other, Qt::Key_Space);
        QCoreApplication::processEvents();
        // Keeps show() from waiting for ever if Space is refused here too.
        if (box->isVisible())
            box->reject();
    });
    const int result = service.show({QStringLiteral("Save the changes?"), QStringLiteral("KOVA"),
                                      MsgDlgType::Warning, MsgButtons::Yes | MsgButtons::No,
                                      QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"), 5,
                                      true});
    if (answer != 0) {
        QVERIFY(!openAfterKey);
        QCOMPARE(result, answer);
        return;
    }
    QVERIFY(openAfterKey);
    QVERIFY(!tabbedTo.isEmpty());
    // Which button is the other one depends on the platform's order, so the expected answer
    // follows from its caption. yesIndex 5 makes Save the Yes button.
    QCOMPARE(result, tabbedTo == QLatin1String("Save") ? int(ModalResult::Yes)
                                                       : int(ModalResult::No));
}

KOVA_REGISTER_TEST(TstGuiMessageService);
#include "tst_GuiMessageService.moc"
