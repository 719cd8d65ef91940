/*
 * Compares ui::makeEditable with the plain Qt way of getting an editable combo box without
 * completion. Two boxes in one window get the same contents and geometry, one is built each way,
 * and the test then compares their line edits, sizes, typing behaviour and opened lists. The
 * window is shown only for the last part, so the earlier checks cover boxes that have not been
 * opened yet.
 */
#include "widgets/EditableCombo.h"

#include "TestRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// makeEditable must leave a list exactly as the forms had it before: setEditable(true), then
// the completer taken off by the language texts.
class TstEditableCombo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsEditableWithoutCompletion_data();
    void sameAsEditableWithoutCompletion();
};

namespace {

// Contents of one data row. The lists are added before and after the box becomes editable, as both
// orders must give the same box.
struct Setup
{
    QStringList itemsBefore;
    QStringList itemsAfter;
    QRect geometry; // empty: the combo box sizes itself
};

// Only the step that makes the box editable depends on reference. The other steps and their order
// are the same, so a difference found later comes from makeEditable.
void build(QComboBox &combo, const Setup &setup, bool reference)
{
    if (!setup.geometry.isEmpty())
        combo.setGeometry(setup.geometry);
    combo.addItems(setup.itemsBefore);
    if (reference) {
        combo.setEditable(true);
        // setEditable installs a completer by itself, which is taken off here.
        combo.setCompleter(nullptr);
    } else {
        ui::makeEditable(&combo);
    }
    // By default Return adds an unknown text to the list; NoInsert prevents that.
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.addItems(setup.itemsAfter);
}

} // namespace

void TstEditableCombo::sameAsEditableWithoutCompletion_data()
{
    QTest::addColumn<QStringList>("itemsBefore");
    QTest::addColumn<QStringList>("itemsAfter");
    QTest::addColumn<QRect>("geometry");

    const QStringList numbers{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")};
    const QStringList wide{QStringLiteral("a list entry wider than its box"), QStringLiteral("2")};
    // A null QRect counts as empty, so build leaves the geometry alone.
    QTest::newRow("filled after, sized by itself") << QStringList() << numbers << QRect();
    QTest::newRow("filled before, sized by itself") << numbers << QStringList() << QRect();
    // At 80 pixels the box is narrower than its first entry, which puts the size of the opened
    // list to the test.
    QTest::newRow("placed, wide entries") << QStringList() << wide << QRect(4, 4, 80, 21);
    QTest::newRow("empty") << QStringList() << QStringList() << QRect();
}

void TstEditableCombo::sameAsEditableWithoutCompletion()
{
    QFETCH(QStringList, itemsBefore);
    QFETCH(QStringList, itemsAfter);
    QFETCH(QRect, geometry);
    const Setup setup{itemsBefore, itemsAfter, geometry};

    QWidget window;
    window.resize(400, 200);
    QComboBox made(&window);
    QComboBox reference(&window);
    build(made, setup, false);
    build(reference, setup, true);

    QVERIFY(made.isEditable());
    QVERIFY(!made.completer());
    QVERIFY(!made.lineEdit()->completer());
    QCOMPARE(made.lineEdit()->hasFrame(), reference.lineEdit()->hasFrame());
    QCOMPARE(made.lineEdit()->parentWidget(), &made);
    QCOMPARE(made.focusPolicy(), reference.focusPolicy());
    QCOMPARE(made.testAttribute(Qt::WA_InputMethodEnabled),
             reference.testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(made.size(), reference.size());
    QCOMPARE(made.sizeHint(), reference.sizeHint());
    QCOMPARE(made.minimumSizeHint(), reference.minimumSizeHint());
    QCOMPARE(made.currentText(), reference.currentText());
    // The next list made editable ends without completion too, and leaves this one without.
    QComboBox next(&window);
    ui::makeEditable(&next);
    QVERIFY(!next.completer());
    QVERIFY(!next.lineEdit()->completer());
    QVERIFY(!made.lineEdit()->completer());

    // Typing the start of an entry completes nothing and adds nothing.
    for (QComboBox *combo : {&made, &reference}) {
        combo->lineEdit()->clear();
        // With completion, 2 would grow to 20 in the cases holding 10, 20 and 30; here the text
        // must stay 2.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("2"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(made.currentText(), QStringLiteral("2"));
    QCOMPARE(made.count(), reference.count());

    // The drop-down list, built when it opens, is the one setEditable builds with the form.
    window.show();
    // The lists open relative to the window, so it must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    made.showPopup();
    reference.showPopup();
    QCOMPARE(made.view()->verticalScrollBarPolicy(), reference.view()->verticalScrollBarPolicy());
    QCOMPARE(made.view()->horizontalScrollBarPolicy(),
             reference.view()->horizontalScrollBarPolicy());
    // The delegates are separate objects, so their class names are compared and not the pointers.
    QCOMPARE(made.view()->itemDelegate()->metaObject()->className(),
             reference.view()->itemDelegate()->metaObject()->className());
    // A popup is a window of its own, so view()->window() is the frame around the list and not the
    // form.
    QCOMPARE(made.view()->window()->size(), reference.view()->window()->size());
    made.hidePopup();
    reference.hidePopup();
}

KOVA_REGISTER_TEST(TstEditableCombo);

#include "tst_EditableCombo.moc"
