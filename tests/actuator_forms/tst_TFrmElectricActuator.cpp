/*
 * Tests the model picker through the condition page that opens it. Apart from okNeedsAModel, which
 * builds a picker by itself, each test opens an actuator form, walks it to a type and calls
 * SBModel_NoClick. Where the picker opens, that call blocks until it closes, so a zero timer
 * queued beforehand works the dialog through the global FrmElectricActuator, and the checks on the
 * form follow once the call returns.
 */
#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "TestRegistry.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"

#include "TDM.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using actuator::forms::ConditionInput;

// The model-number picker of calculation mode, opened from the condition page.
class TstTFrmElectricActuator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void picksModel_data();
    void picksModel();
    void cancelKeepsModel();
    void strokeOutOfRangeOpensNothing();
    void okNeedsAModel();
    void guideFilter_data();
    void guideFilter();

private:
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

void TstTFrmElectricActuator::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstTFrmElectricActuator::cleanup()
{
    m_fixture.reset();
}

void TstTFrmElectricActuator::picksModel_data()
{
    QTest::addColumn<int>("typeId");
    // The grid column that holds the record ID depends on the type: 4 for type 1 and 9 for type 2.
    QTest::addColumn<int>("idColumn");
    QTest::addColumn<bool>("controllerShown");
    QTest::newRow("type 1") << 1 << 4 << false;
    QTest::newRow("type 2 picks a controller variant") << 2 << 9 << true;
}

void TstTFrmElectricActuator::picksModel()
{
    QFETCH(int, typeId);
    QFETCH(int, idColumn);
    QFETCH(bool, controllerShown);
    auto form = m_fixture->openForm(3);
    m_fixture->walkToType(*form, typeId);
    QString model;
    QString id;
    // Starts at the value that fails the later check, so the controller row cannot pass on two
    // equal gaps of -1 if the timer never ran.
    bool guideShown = true;
    int gapAfterMotorType = -1;
    int gapAfterSize = -1;
    // Queued before the blocking call below, because code placed after that call would run only
    // when the picker is already closed.
    QTimer::singleShot(0, form.get(), [&] {
        QVERIFY(FrmElectricActuator);
        StringGrid *grid = FrmElectricActuator->SGSeries;
        QVERIFY(grid->rowCount() >= 2);
        QCOMPARE(FrmElectricActuator->CBController_2_24->isVisible(), controllerShown);
        const TFrmElectricActuator &p = *FrmElectricActuator;
        guideShown = p.CmbGuide->isVisible();
        // Both gaps are measured from geometry().bottom(), which Qt defines as top + height - 1.
        // Each is therefore one pixel too large, which cancels out when they are compared.
        gapAfterMotorType = p.LblSize->y() - p.CBMotortype->geometry().bottom();
        gapAfterSize = p.LblController_2_24->y() - p.CBSize->geometry().bottom();
        // Row 0 is the header, hence the check for two rows above. The last row is the pick.
        // setCurrentCell takes row then column, while cell takes column then row.
        grid->setCurrentCell(grid->rowCount() - 1, 0);
        model = grid->cell(0, grid->currentRow());
        id = grid->cell(idColumn, grid->currentRow());
        kovatest::grabForm(FrmElectricActuator, QStringLiteral("actuator_model_picker_type%1").arg(typeId));
        FrmElectricActuator->BtnOk->click();
    });
    form->SBModel_NoClick();
    QVERIFY(!FrmElectricActuator);
    QVERIFY(!model.isEmpty());
    QCOMPARE(form->inputPage->REModel_No->text(), model);
    QCOMPARE(form->search().ResultModelID, id.toInt());
    QCOMPARE(form->PickedControllerNo.isEmpty(), !controllerShown);
    if (controllerShown) {
        // The controller filter takes the place of the hidden guide filter: it follows the
        // size as the size follows the motor type.
        QVERIFY(!guideShown);
        QCOMPARE(gapAfterSize, gapAfterMotorType);
    }
    // The picked model passes as a named model.
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
}

void TstTFrmElectricActuator::cancelKeepsModel()
{
    auto form = m_fixture->openForm(3);
    m_fixture->walkToType(*form, 1);
    // Text and ID are set by hand as if a model had been named earlier. Cancel has to leave both,
    // since the ID belongs to the text.
    form->inputPage->REModel_No->setText(QStringLiteral("RUX32R-L16-M0-100"));
    form->search().ResultModelID = 8;
    QTimer::singleShot(0, form.get(), [] { FrmElectricActuator->BtnCancel->click(); });
    form->SBModel_NoClick();
    QCOMPARE(form->inputPage->REModel_No->text(), QStringLiteral("RUX32R-L16-M0-100"));
    QCOMPARE(form->search().ResultModelID, 8);
    // Another supply voltage drops the named model.
    QVERIFY(form->inputPage->CBVoltage->count() == 2);
    // QComboBox emits no change signal for the index that is already current, so the clearing
    // relies on the box standing at index 1 before this.
    form->inputPage->CBVoltage->setCurrentIndex(0);
    QVERIFY(form->inputPage->REModel_No->text().isEmpty());
}

void TstTFrmElectricActuator::strokeOutOfRangeOpensNothing()
{
    auto form = m_fixture->openForm(3);
    m_fixture->walkToType(*form, 1);
    // No timer is needed here: the stroke is refused before a picker exists, and the message
    // carries the label of the offending input as its caption.
    form->inputPage->combo(ConditionInput::Stroke)->setEditText(QStringLiteral("5000"));
    form->SBModel_NoClick();
    QVERIFY(!FrmElectricActuator);
    QCOMPARE(m_fixture->messageKeys({"MSG0017"}), QStringList{"MSG0017"});
    QCOMPARE(m_fixture->messages().requests.first().caption,
             form->inputPage->label(ConditionInput::Stroke)->text());
}

void TstTFrmElectricActuator::okNeedsAModel()
{
    TFrmElectricActuator picker;
    picker.TypeID = 1;
    // With no candidate query the grid has no model, so the first row below the header reads as an
    // empty string.
    picker.CandidateSQL.clear();
    picker.show();
    QCOMPARE(picker.SGSeries->cell(0, 1), QString());
    picker.BtnOk->click();
    // The visibility check is the decisive one: a result of 0 is also QDialog::Rejected, so a
    // dialog that had closed as rejected would pass the next line.
    QVERIFY(picker.isVisible());
    QCOMPARE(picker.result(), 0);
}

void TstTFrmElectricActuator::guideFilter_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("guideId");
    QTest::newRow("sliding bearings") << 1 << 3;
    QTest::newRow("ball bushings") << 2 << 4;
}

// Types with two guides narrow the list by the guide, named as the candidate page names it.
void TstTFrmElectricActuator::guideFilter()
{
    QFETCH(int, item);
    QFETCH(int, guideId);
    auto form = m_fixture->openForm(3);
    m_fixture->walkToType(*form, 15);
    // The combo box items under test start at 1, so item 1 pairs with guides[0] and item 2 with
    // guides[1].
    const QRadioButton *const guides[] = {form->candidatePage->RbGuide0,
                                          form->candidatePage->RbGuide1};
    QStringList guidesOfRows;
    QString itemText;
    QTimer::singleShot(0, form.get(), [&] {
        QVERIFY(FrmElectricActuator->CmbGuide->isVisible());
        FrmElectricActuator->CmbGuide->setCurrentIndex(item);
        itemText = FrmElectricActuator->CmbGuide->currentText();
        StringGrid *grid = FrmElectricActuator->SGSeries;
        // Each listed ID is looked up in the Actuator table, so the filter is checked against the
        // stored guide and not against what the grid displays.
        for (int r = 1; r < grid->rowCount(); ++r) {
            ResultSet row;
            DM->GetData(QStringLiteral("SELECT Guide_ID FROM Actuator WHERE ID=?"),
                        {grid->cell(4, r).toInt()}, row);
            guidesOfRows << row.AsString(QStringLiteral("Guide_ID"));
        }
        FrmElectricActuator->BtnCancel->click();
    });
    form->SBModel_NoClick();
    // An empty list would equal the zero-length list built below, so a filter that removed every
    // row has to be caught first.
    QVERIFY(!guidesOfRows.isEmpty());
    QCOMPARE(guidesOfRows, QStringList(guidesOfRows.size(), QString::number(guideId)));
    QCOMPARE(itemText, guides[item - 1]->text());
}

KOVA_REGISTER_TEST(TstTFrmElectricActuator);
#include "tst_TFrmElectricActuator.moc"
