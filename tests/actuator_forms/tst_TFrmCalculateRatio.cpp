/*
 * Checks the duty ratio first as a bare function of two times and then through the dialog that
 * asks for them. In the dialog, A and B are editable boxes whose limits live in the shared unit
 * table and depend on each other: entering one field narrows its limit from the other's value, and
 * leaving it checks the value. Calculate fills the ratio and turns OK on, and OK passes the ratio
 * to the condition page. Since the limits are shared and outlast a dialog, several tests read them
 * straight from UnitManage. Messages are recorded by the fixture and compared by key and caption.
 */
#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "../ui/UnitSchemeWalk.h"
#include "TestRegistry.h"

#include "ActuatorTexts.h"
#include "ConditionPage.h"
#include "DutyRatio.h"
#include "TFrmActuator.h"
#include "TFrmCalculateRatio.h"

#include "TBaseClass.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "widgets/PictureBox.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using actuator::forms::ConditionInput;

// The duty-ratio dialog: the ratio and its rounding, the limits A <= B, a cycle time of 0, and
// the hand-over to the condition page.
class TstTFrmCalculateRatio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ratioText_data();
    void ratioText();
    void calculate_data();
    void calculate();
    void changeAfterCalculateDisablesOk();
    void limits();
    void zeroCycleRefused();
    void reopenedAfterNarrowing_data();
    void reopenedAfterNarrowing();
    void leavingForCancelChecksNothing();
    void limitsFollowFocus();
    void pictureAndCaption_data();
    void pictureAndCaption();
    void handsRatioToConditions_data();
    void handsRatioToConditions();
    void timesFollowTheScheme_data();
    void timesFollowTheScheme();

private:
    // Rebuilt for each test and data row, so narrowed limits and recorded messages start afresh.
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

void TstTFrmCalculateRatio::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstTFrmCalculateRatio::cleanup()
{
    m_fixture.reset();
}

// The ratio is A / B in percent, rounded to a whole number: 1 of 8 is 12.5 and becomes 13, while
// 12.49 of 100 stays at 12. A cycle time of 0 or less has no ratio.
void TstTFrmCalculateRatio::ratioText_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("60 of 100") << 60.0 << 100.0 << "60";
    QTest::newRow("1 of 3 rounds down") << 1.0 << 3.0 << "33";
    QTest::newRow("2 of 3 rounds up") << 2.0 << 3.0 << "67";
    QTest::newRow("a half rounds away from zero") << 1.0 << 8.0 << "13";
    QTest::newRow("just under a half") << 12.49 << 100.0 << "12";
    QTest::newRow("whole cycle") << 5.0 << 5.0 << "100";
    QTest::newRow("no cycle time") << 1.0 << 0.0 << "";
    QTest::newRow("negative cycle time") << 1.0 << -2.0 << "";
}

void TstTFrmCalculateRatio::ratioText()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, ratio);
    // The function returns no value when there is no ratio; that is mapped to an empty text so one
    // column can hold both outcomes.
    QCOMPARE(actuator::forms::dutyRatioText(a, b).value_or(QString()), ratio);
}

void TstTFrmCalculateRatio::calculate_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("60 of 100") << "60" << "100" << "60";
    QTest::newRow("1 of 8") << "1" << "8" << "13";
    QTest::newRow("2 of 3") << "2" << "3" << "67";
}

void TstTFrmCalculateRatio::calculate()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ratio);
    TFrmCalculateRatio dialog(1);
    dialog.show();
    // OK must be off until a ratio has been calculated, even though both fields already hold
    // usable start values.
    QVERIFY(!dialog.BtnOk->isEnabled());
    QCOMPARE(dialog.SBA->CurNum, 60.0); // the second common value of A
    QCOMPARE(dialog.SBB->CurNum, 100.0);
    // Both shown alike, as an entered value is shown: not "33.000" beside "100".
    QCOMPARE(dialog.CBA->currentText(), QStringLiteral("60.000"));
    QCOMPARE(dialog.CBB->currentText(), QStringLiteral("100.000"));
    // Setting the text moves no focus, so the checks tied to entering and leaving a field are not
    // part of this test.
    dialog.CBB->setEditText(b);
    dialog.CBA->setEditText(a);
    dialog.BtnCalculate->click();
    QCOMPARE(dialog.EdtRatio->text(), ratio);
    QVERIFY(dialog.BtnOk->isEnabled());
    QVERIFY(m_fixture->messages().requests.isEmpty());
    kovatest::grabForm(&dialog, QStringLiteral("actuator_duty_ratio"));
}

// A ratio belongs to the two times it was calculated from. Changing a time must clear it and turn
// OK off, otherwise 60 could be handed over for times that now give 30.
void TstTFrmCalculateRatio::changeAfterCalculateDisablesOk()
{
    TFrmCalculateRatio dialog(1);
    dialog.show();
    dialog.BtnCalculate->click();
    QCOMPARE(dialog.EdtRatio->text(), QStringLiteral("60"));
    dialog.CBA->setEditText(QStringLiteral("30"));
    QVERIFY(dialog.EdtRatio->text().isEmpty());
    QVERIFY(!dialog.BtnOk->isEnabled());
}

// Entering A caps it at the current B; entering B keeps it at or above the current A.
void TstTFrmCalculateRatio::limits()
{
    TFrmCalculateRatio dialog(1);
    dialog.show();
    dialog.CBB->setEditText(QStringLiteral("50"));
    // The handler is called directly, so this test does not depend on window focus. It must come
    // after B is set, because it copies B's value of 50 into A's upper limit.
    dialog.CBAEnter();
    // Parameter 150 of series 1 is time A and 160 is time B. The limits are read from the first
    // entry of Pops.
    const TSinglePara *a = BaseClass->UnitManage->FindPara(1, 150);
    QVERIFY(a);
    QCOMPARE(a->Pops.at(0).InputMax, 50.0);
    dialog.CBA->setEditText(QStringLiteral("70"));
    dialog.CBAExit();
    // 70 is above the limit of 50, so leaving A gives one range message under A's label.
    QCOMPARE(m_fixture->messageKeys({"MSG0017"}), QStringList{"MSG0017"});
    QCOMPARE(m_fixture->messages().requests.first().caption, dialog.LblA->text());
    // The messages pile up in the fixture; without clearing, the check on B below would find A's
    // message first.
    m_fixture->messages().requests.clear();
    dialog.CBA->setEditText(QStringLiteral("20"));
    dialog.CBBEnter();
    const TSinglePara *b = BaseClass->UnitManage->FindPara(1, 160);
    // Now the other direction: A is 20, so B may not go below 20, and the 10 entered next is
    // refused under B's label.
    QCOMPARE(b->Pops.at(0).InputMin, 20.0);
    dialog.CBB->setEditText(QStringLiteral("10"));
    dialog.CBBExit();
    QCOMPARE(m_fixture->messageKeys({"MSG0017"}), QStringList{"MSG0017"});
    QCOMPARE(m_fixture->messages().requests.first().caption, dialog.LblB->text());
}

// The limits are set when the engineer enters a field, and the range is checked on leaving.
void TstTFrmCalculateRatio::limitsFollowFocus()
{
    TFrmCalculateRatio dialog(1);
    dialog.show();
    // Focus events reach the fields only in an active window, so the test waits for that before it
    // moves the focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.CBB->setEditText(QStringLiteral("40"));
    dialog.CBA->setFocus();
    // Focus changes can arrive late, so this retries for a while instead of checking once. The
    // limit is read after that, when entering A has set it to B's 40.
    QTRY_VERIFY(dialog.CBA->hasFocus());
    QCOMPARE(BaseClass->UnitManage->FindPara(1, 150)->Pops.at(0).InputMax, 40.0);
    dialog.CBA->setEditText(QStringLiteral("45"));
    m_fixture->messages().requests.clear();
    dialog.CBB->setFocus();
    QTRY_COMPARE(m_fixture->messageKeys({"MSG0017"}), QStringList{"MSG0017"});
    QCOMPARE(m_fixture->messages().requests.first().caption, dialog.LblA->text());
    // The range message puts the focus back on A; a value within B may leave.
    QTRY_VERIFY(dialog.CBA->hasFocus());
    dialog.CBA->setEditText(QStringLiteral("30"));
    dialog.CBB->setFocus();
    QTRY_VERIFY(dialog.CBB->hasFocus());
    // The accepted 30 in A has become the lower limit of B, which shows that entering B ran its
    // handler after A was left.
    QCOMPARE(BaseClass->UnitManage->FindPara(1, 160)->Pops.at(0).InputMin, 30.0);
}

// A cycle time of 0 gives no ratio: the range message of B, and OK stays off.
void TstTFrmCalculateRatio::zeroCycleRefused()
{
    TFrmCalculateRatio dialog(1);
    dialog.show();
    // A keeps its start value of 60, so B alone is at fault and the message must carry B's label.
    dialog.CBB->setEditText(QStringLiteral("0"));
    dialog.BtnCalculate->click();
    QCOMPARE(m_fixture->messageKeys({"MSG0017"}), QStringList{"MSG0017"});
    QCOMPARE(m_fixture->messages().requests.first().caption, dialog.LblB->text());
    QVERIFY(dialog.EdtRatio->text().isEmpty());
    QVERIFY(!dialog.BtnOk->isEnabled());
}

void TstTFrmCalculateRatio::reopenedAfterNarrowing_data()
{
    QTest::addColumn<bool>("sameDialog");
    QTest::newRow("the same dialog shown again") << true;
    QTest::newRow("a new dialog, as the condition page opens it") << false;
}

// B 200, A 150, back into B (its minimum becomes 150), then closed: the next opening starts
// from the unit table's limits, shows both values formatted and says nothing.
void TstTFrmCalculateRatio::reopenedAfterNarrowing()
{
    QFETCH(bool, sameDialog);
    // Reads the four limits from the unit table at the time of the call, in the order A minimum, A
    // maximum, B minimum, B maximum, so that two readings can be compared as a whole.
    const auto limits = [] {
        const TSinglePara *a = BaseClass->UnitManage->FindPara(1, 150);
        const TSinglePara *b = BaseClass->UnitManage->FindPara(1, 160);
        return QList<double>{a->Pops.at(0).InputMin, a->Pops.at(0).InputMax,
                             b->Pops.at(0).InputMin, b->Pops.at(0).InputMax};
    };
    auto dialog = std::make_unique<TFrmCalculateRatio>(1);
    const QList<double> own = limits(); // the dialog loads the series of A and B
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    dialog->CBB->setFocus();
    QTRY_VERIFY(dialog->CBB->hasFocus());
    // B has to go up first. Entering A then caps it at 200 and 150 is accepted; with B still at
    // 100 the 150 would be refused and the focus would return to A.
    dialog->CBB->setEditText(QStringLiteral("200"));
    dialog->CBA->setFocus();
    QTRY_VERIFY(dialog->CBA->hasFocus());
    dialog->CBA->setEditText(QStringLiteral("150"));
    dialog->CBB->setFocus();
    QTRY_VERIFY(dialog->CBB->hasFocus());
    QCOMPARE(BaseClass->UnitManage->FindPara(1, 160)->Pops.at(0).InputMin, 150.0);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    dialog->BtnCancel->click();
    QVERIFY(!dialog->isVisible());
    // Closing has to put the table's own limits back, because the table outlives the dialog.
    QCOMPARE(limits(), own);
    // The new dialog is built before the old one is deleted, so both exist for a moment and the
    // old one's end comes after the new one has loaded its values.
    if (!sameDialog)
        dialog = std::make_unique<TFrmCalculateRatio>(1);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QCOMPARE(limits(), own);
    // With the minimum of 150 still in place, B's start value of 100 would be out of range on
    // opening and give a message.
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(dialog->CBA->currentText(), QStringLiteral("60.000"));
    QCOMPARE(dialog->CBB->currentText(), QStringLiteral("100.000"));
    QCOMPARE(dialog->SBB->CurNum, 100.0);
    dialog->BtnCalculate->click();
    QCOMPARE(dialog->EdtRatio->text(), QStringLiteral("60"));
}

// Cancel takes no value along: leaving a refused A for it gives no message.
void TstTFrmCalculateRatio::leavingForCancelChecksNothing()
{
    TFrmCalculateRatio dialog(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.CBA->setFocus();
    QTRY_VERIFY(dialog.CBA->hasFocus());
    dialog.CBA->setEditText(QStringLiteral("500"));
    // The 500 is well above B's 100 and would be refused on leaving A, so the silence here comes
    // from where the focus goes and not from the value.
    dialog.BtnCancel->setFocus();
    QTRY_VERIFY(dialog.BtnCancel->hasFocus());
    QVERIFY(m_fixture->messages().requests.isEmpty());
    // Leaving it for another field is checked.
    dialog.CBA->setFocus();
    QTRY_VERIFY(dialog.CBA->hasFocus());
    dialog.CBA->setEditText(QStringLiteral("500"));
    dialog.CBB->setFocus();
    QTRY_COMPARE(m_fixture->messageKeys({"MSG0017"}), QStringList{"MSG0017"});
}

// The type number given to the dialog decides the caption of A. Types 16 and 23 take a text of
// their own, and a picture must be loaded in all three cases.
void TstTFrmCalculateRatio::pictureAndCaption_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("captionItem");
    QTest::newRow("type 1") << 1 << "LblA.Caption";
    QTest::newRow("type 16 counts the running time") << 16 << "LblA2.Caption";
    QTest::newRow("type 23 counts the running time") << 23 << "LblA2.Caption";
}

void TstTFrmCalculateRatio::pictureAndCaption()
{
    QFETCH(int, typeId);
    QFETCH(QString, captionItem);
    TFrmCalculateRatio dialog(typeId);
    QCOMPARE(dialog.LblA->text(),
             actuator::forms::itemText(captionItem, QStringLiteral("FrmCalculateRatio")));
    QVERIFY(!dialog.LblA->text().isEmpty());
    QVERIFY(!dialog.ImgDuty->pixmap().isNull());
    QVERIFY(m_fixture->messages().plainMessages.isEmpty());
}

void TstTFrmCalculateRatio::handsRatioToConditions_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("duty");
    QTest::newRow("OK hands the ratio over") << true << "13";
    QTest::newRow("Cancel keeps the duty ratio") << false << "60";
}

void TstTFrmCalculateRatio::handsRatioToConditions()
{
    QFETCH(bool, ok);
    QFETCH(QString, duty);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 1);
    // SBTime_RatioClick does not return until the dialog is closed, so the work inside it is
    // queued beforehand and runs from the dialog's event loop. FrmCalculateRatio points to the
    // dialog while it is open and must be null again afterwards.
    QTimer::singleShot(0, form.get(), [ok] {
        QVERIFY(FrmCalculateRatio);
        FrmCalculateRatio->CBA->setEditText(QStringLiteral("1"));
        FrmCalculateRatio->CBB->setEditText(QStringLiteral("8"));
        FrmCalculateRatio->BtnCalculate->click();
        (ok ? FrmCalculateRatio->BtnOk : FrmCalculateRatio->BtnCancel)->click();
    });
    form->SBTime_RatioClick();
    QVERIFY(!FrmCalculateRatio);
    // Times 1 and 8 give 13, which OK must carry over; after Cancel the condition page keeps its
    // 60. The shown text and the number behind the unit button are separate and must agree.
    QCOMPARE(form->inputPage->combo(ConditionInput::Duty)->currentText(), duty);
    QCOMPARE(form->inputPage->unitButton(ConditionInput::Duty)->CurNum, duty.toDouble());
}

void TstTFrmCalculateRatio::timesFollowTheScheme_data()
{
    kovatest::addShippedSchemes();
}

// The two times of the dialog show the unit each shipped scheme gives them.
void TstTFrmCalculateRatio::timesFollowTheScheme()
{
    QFETCH(int, scheme);
    // The scheme has to be chosen before the dialog is built, so that the dialog takes its units
    // from it when it is created.
    kovatest::chooseScheme(scheme);
    TFrmCalculateRatio dialog(1);
    dialog.show();
    const UnitBinding units(*BaseClass->UnitManage, UnitTexts::fromLan(*BaseClass->Lan));
    // Collects a line for each component whose unit does not match the scheme. An empty list is
    // the pass, and otherwise the lines become the failure message.
    const QStringList found = kovatest::unitsNotFollowing(dialog.components(), units, scheme);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

KOVA_REGISTER_TEST(TstTFrmCalculateRatio);
#include "tst_TFrmCalculateRatio.moc"
