/*
 * Tests the controller chooser together with the result panel that opens it. The panel fills the
 * chooser from the model record, a grid row is made current, and after OK the panel takes the
 * chosen slot and rewrites its part numbers and photo. The picture and text beside the grid follow
 * the current row. The same dialog also serves as a memo view without a Cancel button, and some
 * tests switch one instance between both modes. The database environment lives for the whole
 * class, while the record, host, panel and chooser are made anew for each test.
 */
#include "forms/TFrmGurippaChange.h"

#include "../ui/ScreenGrab.h"
#include "ActuatorLookups.h"
#include "ControllerVariants.h"
#include "ResultPartsPanel.h"
#include "ResultTestEnvironment.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"
#include "language/HintHook.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Model 15 of the catalogue: a rod type sold for two supply voltages, five controllers.
constexpr int kModelId = 15;
// Zero-based index of the supply voltage. Index 1 appears as voltage code 2 in the part numbers,
// as in RUBK62-16.
constexpr int kSecondVoltage = 1;

} // namespace

class TstTFrmGurippaChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void chooserSelectionFillsPartNumbers_data();
    void chooserSelectionFillsPartNumbers();
    void cancelKeepsPartNumbers();
    void missingPhotoClearsPicture();
    void modalChange();
    void openerTextsSurviveShowing();
    void pictureFollowsCurrentRow();
    void changeAfterMemoViewHasSelectionHints();
    void memoViewShowsTranslatedController();

private:
    QString controllerName(int k);
    QString memoLines(const QString &code) const;
    void verifyShownMatchesCurrentRow();

    ResultTestEnvironment m_env;
    // Read again before each test row, because missingPhotoClearsPicture overwrites one of its
    // fields.
    ResultSet m_model;
    std::unique_ptr<ResultHostForm> m_host;
    // Not owned here: the panel is built on the host form and is usable only between init and
    // cleanup.
    ResultPartsPanel *m_parts = nullptr;
    std::unique_ptr<TFrmGurippaChange> m_chooser;
};

void TstTFrmGurippaChange::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TstTFrmGurippaChange::cleanupTestCase()
{
    m_env.tearDown();
}

void TstTFrmGurippaChange::init()
{
    QVERIFY(m_env.dm.GetData(QStringLiteral("SELECT * FROM Actuator WHERE ID=?"), {kModelId},
                             m_model));
    QCOMPARE(m_model.RecordCount(), 1);
    m_host = std::make_unique<ResultHostForm>();
    m_parts = new ResultPartsPanel(m_host.get());
    m_host->place(m_parts);
    m_parts->registerComponents(m_host->components());
    // The result starts with controller 1, so the chooser opens on row 0 and picking any other row
    // is a real change.
    const auto first = actuator::resultPartNumbers(m_model, 1, {}, kSecondVoltage);
    QVERIFY(first.has_value());
    m_parts->showPartNumbers(*first);
    m_chooser = std::make_unique<TFrmGurippaChange>();
}

void TstTFrmGurippaChange::cleanup()
{
    // Torn down in the reverse order of creation, so the chooser is gone before the panel that
    // prepared it.
    m_chooser.reset();
    m_host.reset();
}

// The slot k counts from 1 while grid rows count from 0, so row 1 of the chooser is compared with
// controllerName(2).
QString TstTFrmGurippaChange::controllerName(int k)
{
    return actuator::GetControllerName(m_env.dm, QStringLiteral("English"), kModelId,
                                       m_model.AsString(QStringLiteral("Model_No")), 1, k);
}

// Gives the expected memo text for a controller code from the language data, joined with line
// feeds because toPlainText separates lines that way.
QString TstTFrmGurippaChange::memoLines(const QString &code) const
{
    QStringList lines;
    m_env.base.Lan->GetItemLines(QStringLiteral("FrmGurippaChange"), code, lines,
                                 QStringLiteral("MemContrlText"));
    return lines.join(QLatin1Char('\n'));
}

void TstTFrmGurippaChange::chooserSelectionFillsPartNumbers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("setPartNo");
    QTest::addColumn<QString>("controllerPartNo");

    // The voltage code (2) replaces the placeholders of the set and of the controller.
    QTest::newRow("controller 2 (point table)") << 1 << "RUBK6" << "RUX16R-L6-M4-050-RUBK6-2"
                                                << "RUBK62-16";
    // Row 4 is slot 5. Voltage code 2 ends the set number, RUX16R-L6-M4-050-RUBKDG-2, and follows
    // the code in the controller number, RUBKDG2-16. The photo name keeps the bare code,
    // RUBKDG.jpg.
    QTest::newRow("controller 5 (compact driver)") << 4 << "RUBKDG" << "RUX16R-L6-M4-050-RUBKDG-2"
                                                   << "RUBKDG2-16";
}

void TstTFrmGurippaChange::chooserSelectionFillsPartNumbers()
{
    QFETCH(int, row);
    QFETCH(QString, code);
    QFETCH(QString, setPartNo);
    QFETCH(QString, controllerPartNo);

    // Fills the chooser without showing it, so the selection can be driven and checked step by
    // step with no event loop.
    m_parts->prepareControllerChange(*m_chooser, m_model, kSecondVoltage,
                                     [this](int k) { return controllerName(k); });
    // One row for each of the five controllers and no header row, so row 0 is already a
    // controller.
    QCOMPARE(m_chooser->SGModel->rowCount(), 5);
    QVERIFY(!m_chooser->MemoMode);
    // isHidden is used because the dialog is not shown yet: isVisible would be false for every
    // child, while isHidden tells whether the button itself was hidden.
    QVERIFY(!m_chooser->BtnCancel->isHidden());
    QCOMPARE(m_chooser->LblModleChange->text(), m_parts->Lblpinfan3->text());
    // The controller of the result is current and shown.
    QCOMPARE(m_chooser->SGModel->currentRow(), 0);
    QCOMPARE(m_chooser->SGModel->cell(0, 0), m_parts->Edtpinfan3->text());
    QVERIFY(!m_chooser->Image3->pixmap().isNull());
    QCOMPARE(m_chooser->MemContrlText->toPlainText(), memoLines(QStringLiteral("RUBO6")));

    // Changing the current cell is enough to refresh the picture and text; OK is not needed for
    // that.
    m_chooser->SGModel->setCurrentCell(row, 0);
    QCOMPARE(m_chooser->MemContrlText->toPlainText(), memoLines(code));
    QVERIFY(!m_chooser->MemContrlText->toPlainText().isEmpty());
    QCOMPARE(m_chooser->SGModel->cell(1, row), controllerName(row + 1));
    m_chooser->BtnOk->click();
    QVERIFY(m_chooser->IsOK);
    // The slot is one-based: row 1 gives slot 2, which also selects the Combination2 field
    // compared below.
    QCOMPARE(m_chooser->chosenSlot(), row + 1);

    QVERIFY(m_parts->takeChosenController(*m_chooser, m_model, kSecondVoltage));
    QCOMPARE(m_parts->Edtpinfan1->text(), setPartNo);
    QCOMPARE(m_parts->Edtpinfan3->text(), controllerPartNo);
    QCOMPARE(m_parts->Edtpinfan2->text(),
             m_model.AsString(QStringLiteral("Combination") + QString::number(row + 1)).trimmed());
    QCOMPARE(m_parts->ControllerPhoto(), code + QStringLiteral(".jpg"));
    QVERIFY(!m_parts->controllerPicture->pixmap().isNull());
}

void TstTFrmGurippaChange::cancelKeepsPartNumbers()
{
    // Copied before the chooser is prepared, so a change made by the preparation itself would show
    // up as well.
    const actuator::PartNumbers before = m_parts->partNumbers();
    m_parts->prepareControllerChange(*m_chooser, m_model, kSecondVoltage,
                                     [this](int k) { return controllerName(k); });
    // Moves off the original row first. Without that, a cancelled choice that was wrongly taken
    // over would give the same part numbers and go unnoticed.
    m_chooser->SGModel->setCurrentCell(3, 0);
    m_chooser->BtnCancel->click();
    QVERIFY(!m_chooser->IsOK);
    QVERIFY(!m_parts->takeChosenController(*m_chooser, m_model, kSecondVoltage));
    QCOMPARE(m_parts->Edtpinfan1->text(), before.setPartNo);
    QCOMPARE(m_parts->Edtpinfan3->text(), before.controllerPartNo);
    QCOMPARE(m_parts->ControllerPhoto(), before.ControllerPhoto);
}

void TstTFrmGurippaChange::missingPhotoClearsPicture()
{
    // Changes only the record in memory. Slot 2 is shown in row 1, and since the memo text is
    // looked up by the code from the photo name, an unknown photo empties the text too.
    m_model.setField(QStringLiteral("Controller_2_Photo"), QStringLiteral("RUBZZ9.jpg"));
    m_parts->prepareControllerChange(*m_chooser, m_model, kSecondVoltage,
                                     [this](int k) { return controllerName(k); });
    QVERIFY(!m_chooser->Image3->pixmap().isNull());
    m_chooser->SGModel->setCurrentCell(1, 0);
    // Nothing of the controller shown before may stay beside another controller's name.
    QVERIFY(m_chooser->Image3->pixmap().isNull());
    QVERIFY(m_chooser->MemContrlText->toPlainText().isEmpty());
    // Moving on to a controller with a photo must bring the picture back, so the empty state does
    // not stick.
    m_chooser->SGModel->setCurrentCell(2, 0);
    QVERIFY(!m_chooser->Image3->pixmap().isNull());
}

void TstTFrmGurippaChange::modalChange()
{
    bool shown = false;
    // Runs inside the dialog's own event loop, once changeController has opened it. The visibility
    // is stored because the dialog is closed again by the time it is checked.
    QTimer::singleShot(0, m_chooser.get(), [this, &shown] {
        shown = m_chooser->isVisible();
        m_chooser->SGModel->setCurrentCell(2, 0);
        // Lets pending paint and layout events run, so the grab shows the newly selected row.
        QCoreApplication::processEvents();
        kovatest::grabForm(m_chooser.get(), QStringLiteral("FrmGurippaChange_change"));
        m_chooser->BtnOk->click();
    });
    QVERIFY(m_parts->changeController(*m_chooser, m_model, kSecondVoltage,
                                      [this](int k) { return controllerName(k); }));
    QVERIFY(shown);
    // Row 2 is slot 3, whose photo is RUBK1.jpg.
    QCOMPARE(m_parts->ControllerPhoto(), QStringLiteral("RUBK1.jpg"));
    // The chooser outlives the call, so the source it got for this change must be released when
    // the call returns.
    QVERIFY(!m_chooser->PhotoSource);
}

void TstTFrmGurippaChange::openerTextsSurviveShowing()
{
    // Before any opener, the dialog shows its own title.
    m_chooser->show();
    QCOMPARE(m_chooser->LblModleChange->text(),
             m_env.base.Lan->GetItemValue(QStringLiteral("FrmGurippaChange"),
                                          QStringLiteral("LblModleChange.Caption")));
    m_chooser->hide();

    // A type that names its controller a driver says so in the chooser too.
    const QString driverHint = m_env.base.Lan->GetItemValue(QStringLiteral("FrmGurippaChange"),
                                                            QStringLiteral("SGModel2.Hint"));
    QVERIFY(!driverHint.isEmpty());
    // The chooser takes its title from this label of the panel, so changing the label stands for a
    // type with another name for its controller.
    m_parts->Lblpinfan3->setText(QStringLiteral("Driver"));
    m_parts->setChooserGridHint(driverHint);
    QString title;
    QString hint;
    QTimer::singleShot(0, m_chooser.get(), [this, &title, &hint] {
        // Read while the dialog is open, because showing it is the step that could put the
        // dialog's own captions back over the opener's texts.
        title = m_chooser->LblModleChange->text();
        hint = m_chooser->SGModel->toolTip();
        m_chooser->BtnCancel->click();
    });
    QVERIFY(!m_parts->changeController(*m_chooser, m_model, kSecondVoltage,
                                       [this](int k) { return controllerName(k); }));
    QCOMPARE(title, QStringLiteral("Driver"));
    QCOMPARE(hint, driverHint);
}

// The picture and text beside the list belong to the highlighted row, or are empty.
void TstTFrmGurippaChange::verifyShownMatchesCurrentRow()
{
    // Read from the grid each time, so the helper holds whichever row the last refill left
    // current.
    const int row = m_chooser->SGModel->currentRow();
    if (row < 0) {
        QVERIFY(m_chooser->Image3->pixmap().isNull());
        QVERIFY(m_chooser->MemContrlText->toPlainText().isEmpty());
        return;
    }
    // The two modes find the code differently. The memo view goes by row position. A change reads
    // the slot number from column 2 and takes the code from that photo field: slot 2 reads
    // Controller_2_Photo, and RUBK6.jpg gives RUBK6.
    const QString code = m_chooser->MemoMode
                             ? actuator::memoPictureCode(row)
                             : actuator::controllerCode(m_model.AsString(
                                 QStringLiteral("Controller_%1_Photo")
                                     .arg(m_chooser->SGModel->cell(2, row))));
    QCOMPARE(m_chooser->MemContrlText->toPlainText(), memoLines(code));
    QVERIFY(!m_chooser->Image3->pixmap().isNull());
}

void TstTFrmGurippaChange::pictureFollowsCurrentRow()
{
    const auto name = [this](int k) { return controllerName(k); };
    m_parts->prepareControllerChange(*m_chooser, m_model, kSecondVoltage, name);
    // Row 2 is RUBK1 in a change but RUBKDG in the memo view, so a picture or text left over from
    // the other mode does not match the row.
    m_chooser->SGModel->setCurrentCell(2, 0);
    verifyShownMatchesCurrentRow();

    // The memo view reuses the dialog right after a change.
    m_chooser->fillMemoView(actuator::controllerMemoRows(m_env.dm, QStringLiteral("English"),
                                                         QStringLiteral("Compact driver")));
    verifyShownMatchesCurrentRow();

    // A change whose shown controller is not in the list keeps the grid's row.
    m_parts->Edtpinfan3->setText(QStringLiteral("no such controller"));
    m_parts->prepareControllerChange(*m_chooser, m_model, kSecondVoltage, name);
    verifyShownMatchesCurrentRow();
}

// The dialog is reused: a change opened after the memo view gets back its Cancel button and
// the hint line of its controls.
void TstTFrmGurippaChange::changeAfterMemoViewHasSelectionHints()
{
    // These controls must all have a hint handler during a change and none in the memo view.
    const QList<QWidget *> hinted{m_chooser->BtnOk, m_chooser->BtnCancel, m_chooser->SGModel,
                                  m_chooser->Panel7, m_chooser->MemContrlText, m_chooser->Image3};
    m_chooser->fillMemoView(actuator::controllerMemoRows(m_env.dm, QStringLiteral("English"),
                                                         QStringLiteral("Compact driver")));
    m_chooser->show();
    for (QWidget *w : hinted)
        QVERIFY2(!ui::hasHintHandler(w), qPrintable(w->objectName()));
    m_chooser->hide();

    // Second use of the same instance: the preparation has to undo what the memo view switched
    // off, not rely on a new dialog.
    m_parts->prepareControllerChange(*m_chooser, m_model, kSecondVoltage,
                                     [this](int k) { return controllerName(k); });
    m_chooser->show();
    QVERIFY(!m_chooser->MemoMode);
    QVERIFY(!m_chooser->BtnCancel->isHidden());
    for (QWidget *w : hinted)
        QVERIFY2(ui::hasHintHandler(w), qPrintable(w->objectName()));
    // Calls the handler directly in place of moving the pointer over the button. The check for
    // text that is not empty matters, as two empty strings would also compare equal.
    ui::hintHandlerOf(m_chooser->BtnOk)(m_chooser->BtnOk);
    QCOMPARE(m_chooser->labHint->text(), m_chooser->BtnOk->toolTip());
    QVERIFY(!m_chooser->labHint->text().isEmpty());
    m_chooser->hide();
}

void TstTFrmGurippaChange::memoViewShowsTranslatedController()
{
    // Passed in as the translated name and expected back unchanged in column 0 of row 2, the row
    // of RUBKDG.
    const QString rubkdgText = QStringLiteral("Compact driver");
    m_chooser->fillMemoView(actuator::controllerMemoRows(m_env.dm, QStringLiteral("English"),
                                                         rubkdgText));
    QVERIFY(m_chooser->MemoMode);
    QVERIFY(m_chooser->BtnCancel->isHidden());
    QCOMPARE(m_chooser->SGModel->rowCount(), 5);
    m_chooser->SGModel->setCurrentCell(2, 0);
    QCOMPARE(m_chooser->SGModel->cell(0, 2), rubkdgText);
    QCOMPARE(m_chooser->MemContrlText->toPlainText(), memoLines(QStringLiteral("RUBKDG")));
    QVERIFY(!m_chooser->Image3->pixmap().isNull());
    // Shown only for the screenshot; the checks above work on the hidden dialog.
    m_chooser->show();
    kovatest::grabForm(m_chooser.get(), QStringLiteral("FrmGurippaChange_memo"));
    m_chooser->hide();
}

KOVA_REGISTER_TEST(TstTFrmGurippaChange);
#include "tst_TFrmGurippaChange.moc"
