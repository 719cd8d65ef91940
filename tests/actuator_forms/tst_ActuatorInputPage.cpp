/*
 * Runs Qt Test cases against a live actuator form, with a fresh fixture for each data row. A case
 * opens the form, takes it to the condition page of one actuator type, works the buttons and
 * fields there and compares the page with the set-up tables, the catalogue database or fixed
 * expectations. The value behind a field is read from CurNum of its unit button, while typed
 * values reach the search conditions of InputValue() through FillInputValue(). Messages land in
 * the fixture's record, so a case can demand silence or an exact list of message keys.
 */
#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "../ui/UserInput.h"
#include "TestRegistry.h"

#include "ActuatorTexts.h"
#include "ActuatorTypeTable.h"
#include "ConditionPage.h"
#include "InputPageModel.h"
#include "widgets/PictureButton.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "TFrmActuator.h"

#include "MessageService.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "units/TSpeedButtonEx.h"

#include <QCheckBox>
#include "TDM.h"
#include "skin/TSkinButton.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>

using actuator::ActuatorUse;
using actuator::InputRow;
using actuator::forms::ConditionInput;

// layouts_data() keeps row lists in a column of its test table, and addColumn() and QFETCH need
// the column's type known to Qt's meta type system.
Q_DECLARE_METATYPE(QList<InputRow>)

// The condition page for every actuator type: its rows in their order, mountings, uses and the
// catalogue's stroke and voltage lists; the inputs' defaults, the event rules and the range
// messages.
class TstActuatorInputPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: it runs init() and cleanup() around each data row, and a
    // slot ending in _data fills the table for the slot it is named after.
    void init();
    void cleanup();
    void everyType_data();
    void everyType();
    void layouts_data();
    void layouts();
    void strokeFollowsMounting();
    void typeDescriptionBar_data();
    void typeDescriptionBar();
    void failedListQuery_data();
    void failedListQuery();
    void defaultsReachUnitButtons();
    void badInput_data();
    void badInput();
    void outOfRangeValueDoesNotTrapThePage_data();
    void outOfRangeValueDoesNotTrapThePage();
    void minusOnlyInOverhangs();
    void accelerationBox();
    void unitButtonsCycle_data();
    void unitButtonsCycle();
    void fillInputValue();
    void everyField_data();
    void everyField();
    void resultUseButtons_data();
    void resultUseButtons();

private:
    // Held for one data row only. The forms are locals of the test functions, so they are gone
    // before cleanup() drops the fixture they came from.
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

namespace {

// Keeps the order of the list, so a comparison with the result checks the sequence of the entries
// as well as their texts.
QStringList texts(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Gives one number per picture slot, with 0 for a hidden one, so that position counts too: type 15
// gives 39, 40, 0, 0. isVisible() is also false for a child of a hidden window, so the form has to
// be on screen.
QList<int> shownPictures(const TFrmActuator &form)
{
    QList<int> numbers;
    for (const PictureButton *p : form.inputPage->mountingPictures)
        numbers << (p->isVisible() ? p->property("pictureNumber").toInt() : 0);
    return numbers;
}

} // namespace

void TstActuatorInputPage::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    // A failure here makes Qt Test skip the test function for this row, so the tests can use the
    // fixture without checking it again.
    QVERIFY(m_fixture->ok());
}

void TstActuatorInputPage::cleanup()
{
    // Runs after a failed test as well, so neither messages nor settings held by the fixture
    // object carry over into the next row.
    m_fixture.reset();
}

void TstActuatorInputPage::everyType_data()
{
    QTest::addColumn<int>("typeId");
    // Both ends are included, which gives 29 rows named "type 1" to "type 29"; a new type needs
    // the upper bound raised to be covered.
    for (int type = 1; type <= 29; ++type)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
}

// The page of each type as a new form shows it: the rows, pictures and uses of the set-up
// tables (with guide, positioning, first mounting) and the catalogue's lists.
void TstActuatorInputPage::everyType()
{
    QFETCH(int, typeId);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, typeId);
    // Makes sure the walk arrived at the wanted type, since everything below compares the page
    // with tables looked up by typeId.
    QCOMPARE(int(form->InputValue().TypeID), typeId);
    // The expected rows come from the same set-up function with the state of a new form: guide on,
    // positioning, mounting index 0.
    const actuator::InputPageModel expected =
        actuator::inputPageAfter(typeId, true, ActuatorUse::Positioning, 0);
    QCOMPARE(form->inputPage->shownRows(), expected.rows().visibleRows());
    QStringList mountings;
    const std::optional<QList<actuator::MountingItem>> items = actuator::mountingItems(typeId);
    // The table answers with an optional; it must hold a value before the loop below dereferences
    // it.
    QVERIFY(items);
    for (const actuator::MountingItem &item : *items)
        mountings << actuator::forms::itemText(item.itemKey);
    QCOMPARE(texts(form->inputPage->CmbMs), mountings);
    QCOMPARE(form->inputPage->CmbMs->currentIndex(), 0);
    const actuator::MountingSlots pictures =
        actuator::mountingPictures(typeId, ActuatorUse::Positioning, true);
    QCOMPARE(shownPictures(*form), QList<int>(pictures.begin(), pictures.end()));
    // The framed picture is named by its position counted from 1, so the name ending in _1 belongs
    // to list index 0 checked above.
    QCOMPARE(form->Image_Actuator_MSName, QStringLiteral("Image_Actuator_MS_1"));
    const QList<ActuatorUse> uses = actuator::offeredUses(typeId);
    // The two optional uses are treated differently: a type without transfer hides that button,
    // while a type without pushing keeps the button and disables it.
    QCOMPARE(form->inputPage->RdoUse3->isVisible(), uses.contains(ActuatorUse::Transfer));
    QCOMPARE(form->inputPage->RdoUse2->isEnabled(), uses.contains(ActuatorUse::Pushing));
    QVERIFY(form->inputPage->RdoUse1->isChecked());
    const QStringList strokes = ActuatorFormFixture::catalogueStrokes(typeId);
    QVERIFY(!strokes.isEmpty());
    QCOMPARE(texts(form->inputPage->combo(ConditionInput::Stroke)), strokes);
    // The stroke shown before stays when the type has it.
    const QString shown = strokes.contains(QStringLiteral("50")) ? QStringLiteral("50")
                                                                 : strokes.first();
    QCOMPARE(form->inputPage->combo(ConditionInput::Stroke)->currentText(), shown);
    const TSinglePara *para =
        form->units().ParaOf(form->inputPage->unitButton(ConditionInput::Stroke));
    QVERIFY(para);
    // The upper limit of the stroke's range is the last catalogue stroke, so it moves with the
    // type. This relies on catalogueStrokes() listing the longest stroke last.
    QCOMPARE(para->Pops.at(0).InputMax, strokes.last().toDouble());
    QStringList voltages = texts(form->inputPage->CBVoltage);
    // With exactly two voltages the second is preselected, otherwise the first. The index has to
    // be checked before the sort below, which changes only the copied texts but loses the order
    // the index refers to.
    QCOMPARE(form->inputPage->CBVoltage->currentIndex(), voltages.size() == 2 ? 1 : 0);
    voltages.sort();
    // Both sides are compared in sorted order, so this proves which voltages are listed but not
    // how the page orders them.
    QCOMPARE(voltages, ActuatorFormFixture::catalogueVoltages(typeId));
    QVERIFY(!form->inputPage->MemTypeDescription->toPlainText().isEmpty());
    // Requests and plain messages are recorded separately, so both lists must be empty to show
    // that opening the page said nothing.
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QVERIFY(m_fixture->messages().plainMessages.isEmpty());
}

void TstActuatorInputPage::layouts_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<bool>("withGuide");
    // The column "use" counts from 0: positioning, pushing, transfer. It serves both as index into
    // the buttons in layouts() and as the expected Use_in.
    QTest::addColumn<int>("use");
    QTest::addColumn<QList<InputRow>>("rows");
    QTest::addColumn<QList<int>>("pictures");
    // The name of the picture to save; an empty one means that no picture is taken for the row.
    QTest::addColumn<QString>("shot");
    using R = InputRow;
    // Every layout begins with these two rows and ends with the three of the tail, so the table
    // entries spell out only what lies between.
    const QList<InputRow> head = {R::UseHeading, R::Use};
    const QList<InputRow> tail = {R::OtherHeading, R::Acceleration, R::Voltage};
    QTest::newRow("type 1 positioning without guide shows L below V")
        << 1 << false << 0
        << head + QList<InputRow>{R::Guide, R::Mounting, R::Stroke, R::LoadHeading, R::M, R::V, R::L}
               + tail
        << QList<int>{4, 5, 6, 0} << QString();
    // V stays where positioning placed it (below the hidden m row): placements hold for
    // later set-ups.
    QTest::newRow("type 1 pushing with guide")
        << 1 << true << 1
        << head + QList<InputRow>{R::Guide, R::Mounting, R::Stroke, R::LoadHeading, R::V, R::F,
                                  R::PushSpeed, R::Jig, R::Duty}
               + tail
        << QList<int>{7, 8, 9, 0} << QStringLiteral("actuator_input_type1_pushing");
    // Transfer drops the guide and mounting rows, and its single picture sits in the fourth slot
    // while the first three stay empty.
    QTest::newRow("type 12 transfer")
        << 12 << true << 2
        << head + QList<InputRow>{R::Stroke, R::LoadHeading, R::Jig, R::V, R::Eccentric, R::L1,
                                  R::ObjectMass, R::TransferSpeed}
               + tail
        << QList<int>{0, 0, 0, 28} << QStringLiteral("actuator_input_type12_transfer");
    // The guide flag is true although this type shows no guide row; layouts() clicks the guide
    // button all the same, and the row must not appear because of it.
    QTest::newRow("type 2 positioning only, four mountings")
        << 2 << true << 0
        << head + QList<InputRow>{R::Mounting, R::Stroke, R::LoadHeading, R::M, R::V, R::Lxyz} + tail
        << QList<int>{29, 30, 31, 41} << QStringLiteral("actuator_input_type2");
    QTest::newRow("type 15 two mountings side by side")
        << 15 << true << 0
        << head + QList<InputRow>{R::Mounting, R::Stroke, R::LoadHeading, R::M, R::V, R::Lxyz} + tail
        << QList<int>{39, 40, 0, 0} << QString();
    // Differs from types 2 and 15 above only in the guide row, which guards against treating all
    // types with the Lxyz row alike.
    QTest::newRow("type 26 keeps the guide row")
        << 26 << true << 0
        << head + QList<InputRow>{R::Guide, R::Mounting, R::Stroke, R::LoadHeading, R::M, R::V,
                                  R::Lxyz}
               + tail
        << QList<int>{29, 30, 0, 0} << QString();
}

// Pages a user reaches by clicking the guide and use buttons, against the set-up tables.
void TstActuatorInputPage::layouts()
{
    QFETCH(int, typeId);
    QFETCH(bool, withGuide);
    QFETCH(int, use);
    QFETCH(QList<InputRow>, rows);
    QFETCH(QList<int>, pictures);
    QFETCH(QString, shot);
    auto form = m_fixture->openForm(0);
    // The walk shows the page in its positioning state first. The pushing layout of type 1 depends
    // on that, because the V row keeps the place it was given there.
    m_fixture->walkToType(*form, typeId);
    (withGuide ? form->inputPage->RdoIn : form->inputPage->RdoNo)->click();
    // The order must match the numbers of the "use" column, because the column is used directly as
    // the index.
    QRadioButton *const uses[] = {form->inputPage->RdoUse1, form->inputPage->RdoUse2,
                                  form->inputPage->RdoUse3};
    // click() emits clicked() just as a user's click does, so the page's handlers run;
    // setChecked() would emit only the toggle signals.
    uses[use]->click();
    QCOMPARE(form->inputPage->shownRows(), rows);
    QCOMPARE(shownPictures(*form), pictures);
    // Use_in follows the button at once; no FillInputValue() is needed in between, unlike for
    // typed values.
    QCOMPARE(form->InputValue().Use_in, use);
    if (!shot.isEmpty())
        kovatest::grabForm(form.get(), shot);
    // Another type afterwards starts from positioning with the mounting row back.
    m_fixture->walkToType(*form, 3);
    // After a transfer row this shows that the use is reset and does not leak from one type into
    // the next.
    QVERIFY(form->inputPage->RdoUse1->isChecked());
    QVERIFY(form->inputPage->shownRows().contains(InputRow::Mounting));
}

void TstActuatorInputPage::strokeFollowsMounting()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 11);
    QComboBox *stroke = form->inputPage->combo(ConditionInput::Stroke);
    const QStringList all = texts(stroke);
    // The longest stroke is the one a shorter list is most likely to lack, so typing it first puts
    // the fallback below to the test.
    kovatest::typeInto(stroke, all.last());
    form->inputPage->RdoUse3->click();
    ResultSet rows;
    // Strokes for transfer are stored under MountingID -1. Reading them straight from the
    // catalogue gives an expectation that does not depend on the page's own query.
    DM->GetData(QStringLiteral("SELECT DISTINCT Stroke FROM Actuator WHERE TypeID=11 AND "
                               "MountingID=-1 ORDER BY Stroke"),
                rows);
    QStringList transfer;
    for (rows.First(); !rows.Eof(); rows.Next())
        transfer << rows.AsString(QStringLiteral("Stroke"));
    QCOMPARE(texts(stroke), transfer);
    // A stroke the new list lacks gives way to the smallest one; a listed one stays.
    QCOMPARE(stroke->currentText(), transfer.contains(all.last()) ? all.last() : transfer.first());
    form->inputPage->RdoUse1->click();
    // Going back to positioning must restore the full list, not leave the one narrowed for
    // transfer.
    QCOMPARE(texts(stroke), all);
    // Choosing a mounting in the list frames its picture.
    form->inputPage->CmbMs->setCurrentIndex(2);
    // The list index 2 is the third entry, hence the name ending in _3.
    QCOMPARE(form->Image_Actuator_MSName, QStringLiteral("Image_Actuator_MS_3"));
    // The condition stores 4 for the third entry, so Ms_in is neither the list index 2 nor the
    // position 3 and must not be computed from them.
    QCOMPARE(form->InputValue().Ms_in, quint8(4));
}

void TstActuatorInputPage::typeDescriptionBar_data()
{
    // Lines added to the text that the walk put into the box; 0 leaves that text untouched.
    QTest::addColumn<int>("extraLines");
    QTest::addColumn<bool>("bar");

    QTest::newRow("the catalogue's text fits") << 0 << false;
    QTest::newRow("a longer text scrolls") << 12 << true;
}

// The description box shows a scroll bar only for a text it cannot show whole.
void TstActuatorInputPage::typeDescriptionBar()
{
    QFETCH(int, extraLines);
    QFETCH(bool, bar);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 12);
    QPlainTextEdit *memo = form->inputPage->MemTypeDescription;
    if (extraLines > 0) {
        QStringList lines(extraLines, QStringLiteral("One more line of the description."));
        // The longer text goes through showTypeDescription() and not straight into the box, so the
        // page's own handling of the text is part of the test.
        form->inputPage->showTypeDescription(memo->toPlainText() + QLatin1Char('\n')
                                             + lines.join(QLatin1Char('\n')));
    }
    QVERIFY(!memo->toPlainText().isEmpty());
    QVERIFY(memo->isVisible());
    // The scroll bar's visibility depends on the laid-out text and on the box being on screen,
    // which is why the box itself is checked first.
    QCOMPARE(memo->verticalScrollBar()->isVisible(), bar);
}

void TstActuatorInputPage::failedListQuery_data()
{
    // True shadows the table before the condition page is entered, false only after it is open, so
    // the two rows hit different list queries.
    QTest::addColumn<bool>("enterPage");
    QTest::addColumn<int>("messageCount");

    // Issue 16: the start-up message ("the program will end") came once per list.
    QTest::newRow("voltage list of a new page stops the page change") << true << 1;
    QTest::newRow("stroke list after another use") << false << 1;
}

// A list whose query fails says so: an empty list would tell the engineer that the catalogue
// has no stroke or voltage for the type.
void TstActuatorInputPage::failedListQuery()
{
    QFETCH(bool, enterPage);
    QFETCH(int, messageCount);
    auto form = m_fixture->openForm(0);
    // The walk is done by hand here, since walkToType() would go through to the condition page and
    // leave no point at which to break the catalogue before the last Next.
    const actuator::TypePicture *type = actuator::typePictureOf(11);
    QVERIFY(type);
    form->ImageType1Click(type->group);
    form->BtnSelType1_NextClick();
    form->ImageType1_1Click(type->group, type->tag);
    // For the stroke case the page is entered while the catalogue still works, so its lists are
    // filled and only the later change of use meets the failing query.
    if (!enterPage)
        form->BtnSelType2_NextClick();
    // Drops what the walk may have reported, so that the count below covers the failing query
    // alone.
    m_fixture->messages().requests.clear();
    // A temporary table shadows the catalogue's for this connection only, so the database
    // file stays as it is.
    QSqlQuery shadow(DM->database());
    // The table has a single unrelated column, so a query that names Stroke or TypeID fails
    // outright; with the right columns but no rows it would succeed with an empty list, which is a
    // different case.
    QVERIFY(shadow.exec(QStringLiteral("CREATE TEMP TABLE Actuator (Gone INTEGER)")));
    const int pageBefore = form->currentPage();
    const int strokesBefore = form->inputPage->combo(ConditionInput::Stroke)->count();
    if (enterPage) {
        // Must be announced before the click that causes the warning. Qt Test also fails the test
        // if the warning never comes, so this is a check and not just silencing.
        QTest::ignoreMessage(QtWarningMsg,
                             "actuator form: the voltage list of type 11 cannot be read");
        form->BtnSelType2_NextClick();
        QCOMPARE(form->currentPage(), pageBefore);
    } else {
        QTest::ignoreMessage(QtWarningMsg, "actuator form: the stroke list cannot be read");
        form->inputPage->RdoUse3->click();
    }
    // The temp. prefix makes sure that only the shadowing table is dropped and never the
    // catalogue's own.
    QVERIFY(shadow.exec(QStringLiteral("DROP TABLE temp.Actuator")));

    const QList<MessageRequest> &requests = m_fixture->messages().requests;
    // Exactly one request is expected: none would hide the failure from the user, and more would
    // repeat it for every list.
    QCOMPARE(requests.size(), messageCount);
    for (const MessageRequest &request : requests)
        QCOMPARE(request.msg, ActuatorFormFixture::text(QStringLiteral("MSGQUERYFAILED")));
    // The stopped page change reads no stroke list; the refused one is empty.
    QCOMPARE(form->inputPage->combo(ConditionInput::Stroke)->count(),
             enterPage ? strokesBefore : 0);
    // The voltage list is emptied even though the page change was stopped, so no voltages of an
    // earlier type remain in it.
    if (enterPage)
        QCOMPARE(form->inputPage->CBVoltage->count(), 0);
}

void TstActuatorInputPage::defaultsReachUnitButtons()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 1);
    const struct
    {
        ConditionInput input;
        double value;
    } defaults[] = {{ConditionInput::Temperature, 20}, {ConditionInput::M, 1},
                    {ConditionInput::V, 100},          {ConditionInput::A1, 3000},
                    {ConditionInput::F, 100},          {ConditionInput::Jig, 1},
                    {ConditionInput::Duty, 60},        {ConditionInput::L1, 50},
                    {ConditionInput::TransferSpeed, 40}, {ConditionInput::ObjectMass, 10},
                    {ConditionInput::A2, 3000},        {ConditionInput::PushSpeed, 5},
                    {ConditionInput::L, 0},            {ConditionInput::Eccentric, 0},
                    {ConditionInput::Lx, 50},          {ConditionInput::Ly, 50},
                    {ConditionInput::Lz, 50}};
    // CurNum is the value behind the field, free of the display's rounding, so this checks the
    // defaults themselves and not how they are shown.
    for (const auto &d : defaults)
        QCOMPARE(form->inputPage->unitButton(d.input)->CurNum, d.value);
    QCOMPARE(form->inputPage->combo(ConditionInput::Duty)->currentText(), QStringLiteral("60"));
    // The stroke list of the type replaces the common values; its smallest stroke is taken.
    QCOMPARE(form->inputPage->unitButton(ConditionInput::Stroke)->CurNum,
             ActuatorFormFixture::catalogueStrokes(1).first().toDouble());
}

void TstActuatorInputPage::badInput_data()
{
    // The enum is passed as a plain int and cast back in badInput(), which spares the enum a meta
    // type declaration.
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("text");
    // One entry per message in the order they came, so the same key twice means that the message
    // appeared twice.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("titledByLabel");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value"); // the unit button's value afterwards
    const int stroke = int(ConditionInput::Stroke);
    const int mass = int(ConditionInput::M);
    // An empty field is not read; on leaving it counts as 0, which the stroke's range (1 up to
    // the longest stroke) refuses.
    QTest::newRow("empty stroke") << stroke << "" << QStringList{"MSG0017"} << true << "" << 50.0;
    // Text that is no number is reported and counts as 0, which the mass range allows.
    QTest::newRow("not a number") << mass << "abc"
                                  << QStringList{"MSGConvertError", "MSGConvertError"} << false
                                  << "0.000" << 0.0;
    // An out-of-range number is kept as typed and also reaches the unit button, unlike the empty
    // stroke above, where the button keeps its 50.
    QTest::newRow("above the range") << mass << "600" << QStringList{"MSG0017"} << true << "600"
                                     << 600.0;
    // The text reaches the mass field here although minusOnlyInOverhangs() shows that the minus
    // key is refused there, so the range check has to cover negative values as well.
    QTest::newRow("below the range") << mass << "-2" << QStringList{"MSG0017"} << true << "-2"
                                     << -2.0;
    QTest::newRow("stroke above the longest") << stroke << "5000" << QStringList{"MSG0017"} << true
                                              << "5000" << 5000.0;
}

// A bad value is reported (the range message titled by the input's label), the focus goes
// back and a value out of range stays for correction; the conditions of the search change
// only with the next search.
void TstActuatorInputPage::badInput()
{
    QFETCH(int, input);
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(bool, titledByLabel);
    QFETCH(QString, shown);
    QFETCH(double, value);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 1);
    const auto which = ConditionInput(input);
    QComboBox *combo = form->inputPage->combo(which);
    // Brings the conditions up to date with the page first. Without this the comparison at the end
    // could differ for reasons that have nothing to do with the bad value.
    form->FillInputValue();
    const TInputValue conditions = form->InputValue();
    kovatest::typeInto(combo, text);
    QCOMPARE(m_fixture->messageKeys({"MSGConvertError", "MSG0017"}), keys);
    // The keys compared above already prove that there is at least one request, so last() has an
    // element to return.
    if (titledByLabel)
        QCOMPARE(m_fixture->messages().requests.last().caption,
                 form->inputPage->label(which)->text());
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(form->inputPage->unitButton(which)->CurNum, value);
    // No FillInputValue() follows the typing, so the conditions must still equal the copy taken
    // before, even though CurNum has changed.
    QCOMPARE(form->InputValue().m_in, conditions.m_in);
    QCOMPARE(form->InputValue().Stroke_in, conditions.Stroke_in);
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
}

void TstActuatorInputPage::outOfRangeValueDoesNotTrapThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");   // the page shown afterwards
    QTest::addColumn<bool>("shown"); // the tool still shown
    QTest::newRow("Back") << "BtnInputValue_Return" << int(TFrmActuator::SelType2) << true;
    QTest::newRow("Cancel") << "BtnInputValue_Cancel" << int(TFrmActuator::InputValuePage)
                            << false;
    // Any other click leaves the field and is held by its check.
    QTest::newRow("Next") << "BtnInputValue_Next" << int(TFrmActuator::InputValuePage) << true;
}

// 50 inch is beyond every stroke of the type. Back and Cancel leave the page without a range
// message and without the value: the field gets back the value it held.
void TstActuatorInputPage::outOfRangeValueDoesNotTrapThePage()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(bool, shown);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 1);
    form->show();
    form->activateWindow();
    // Focus moves only in an active window, and the range check under test hangs on the field
    // losing focus, so the test waits for the activation.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QComboBox *stroke = form->inputPage->combo(ConditionInput::Stroke);
    TSpeedButtonEx *unit = form->inputPage->unitButton(ConditionInput::Stroke);
    // Clicks through the units until inch comes up. The limit of four ends the loop if inch is
    // never offered, and the comparison below then fails with the unit actually shown.
    for (int i = 0; i < 4 && unit->text() != QLatin1String("inch"); ++i)
        QTest::mouseClick(unit, Qt::LeftButton);
    QCOMPARE(unit->text(), QStringLiteral("inch"));
    const double value = unit->CurNum;
    stroke->setFocus();
    QVERIFY(stroke->hasFocus());
    const QString before = stroke->currentText();
    // In millimetres 50 would be an ordinary stroke; in inches it means 50 x 25.4 = 1270 mm. The
    // click further down has to be what takes the focus away, so the field must still have it
    // after the typing.
    kovatest::typeInto(stroke, QStringLiteral("50"), false);
    // Cleared between typing and clicking, so only messages caused by the button are counted.
    m_fixture->messages().requests.clear();
    kovatest::grabForm(form.get(), QStringLiteral("ActuatorInput_StrokeOutOfRange"));

    QTest::mouseClick(form->findChild<TSkinButton *>(button), Qt::LeftButton);
    // Back and Cancel must act in spite of the bad value, while Next is stopped: focus and text
    // stay with the field and the test ends there.
    const bool held = button == QLatin1String("BtnInputValue_Next");
    QCOMPARE(m_fixture->messageKeys({"MSG0017"}), held ? QStringList{"MSG0017"} : QStringList{});
    QCOMPARE(form->currentPage(), page);
    QCOMPARE(form->isVisible(), shown);
    if (held) {
        QVERIFY(stroke->hasFocus());
        QCOMPARE(stroke->currentText(), QStringLiteral("50"));
        return;
    }
    // Both the text and the value behind it must be the old ones; checking only the text would
    // miss a rejected 50 inch left in CurNum.
    QCOMPARE(stroke->currentText(), before);
    QCOMPARE(unit->CurNum, value);
}

void TstActuatorInputPage::minusOnlyInOverhangs()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 3);
    for (const auto &[input, accepted] : {std::pair{ConditionInput::Lx, true},
                                          std::pair{ConditionInput::M, false}}) {
        QComboBox *combo = form->inputPage->combo(input);
        combo->setFocus();
        combo->clearEditText();
        // The keys arrive one at a time, so a field can refuse the minus alone and still take the
        // digit: the mass ends up with "5", not empty.
        QTest::keyClicks(combo, QStringLiteral("-5"));
        QCOMPARE(combo->currentText(), accepted ? QStringLiteral("-5") : QStringLiteral("5"));
    }
}

void TstActuatorInputPage::accelerationBox()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 1);
    QComboBox *a1 = form->inputPage->combo(ConditionInput::A1);
    QVERIFY(!a1->isEnabled());
    form->inputPage->CBka1->setChecked(true);
    QVERIFY(a1->isEnabled());
    QVERIFY(form->inputPage->unitButton(ConditionInput::A1)->isEnabled());
    // 5000 differs from the default of 3000, so the final check can tell a kept value from one put
    // back when the box is unchecked.
    a1->setEditText(QStringLiteral("5000"));
    form->inputPage->CBka1->setChecked(false);
    QVERIFY(!a1->isEnabled());
    // The value stays and the search uses it.
    form->FillInputValue();
    QCOMPARE(form->InputValue().a1_in, 5000.0);
}

void TstActuatorInputPage::unitButtonsCycle_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("cycles");
    QTest::newRow("transfer mass") << int(ConditionInput::M) << true;
    QTest::newRow("duty ratio is always in percent") << int(ConditionInput::Duty) << false;
}

// With unit freedom on, a unit button switches its input to the next unit; the duty ratio's
// button has no such handler, so its text stays as typed.
void TstActuatorInputPage::unitButtonsCycle()
{
    QFETCH(int, input);
    QFETCH(bool, cycles);
    const auto which = ConditionInput(input);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 7);
    // Without unit freedom the mass button might not switch at all; with it on, the duty ratio's
    // button stays put only because it has no handler.
    BaseClass->UnitManage->UnitFreedom = true;
    TSpeedButtonEx *button = form->inputPage->unitButton(which);
    QComboBox *combo = form->inputPage->combo(which);
    const QString text = combo->currentText();
    const int unit = button->ItemIndex;
    const double value = button->CurNum;
    button->click();
    // Compares "has changed" with the expectation, so the same line demands a change for the mass
    // and none for the duty ratio.
    QCOMPARE(button->ItemIndex != unit, cycles);
    QCOMPARE(combo->currentText() != text, cycles);
    // Holds for both rows: a change of unit rewrites the text but must not touch the value behind
    // it.
    QCOMPARE(button->CurNum, value);
}

void TstActuatorInputPage::fillInputValue()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 12);
    // Transfer brings up the row with the object mass, which positioning does not show.
    form->inputPage->RdoUse3->click();
    kovatest::typeInto(form->inputPage->combo(ConditionInput::ObjectMass), QStringLiteral("7.5"));
    form->FillInputValue();
    const TInputValue &in = form->InputValue();
    QCOMPARE(in.TypeID, quint8(12));
    QCOMPARE(in.Use_in, 2);
    QCOMPARE(in.bansongwuzhiliang_in, 7.5);
    QCOMPARE(in.Voltage_in, form->inputPage->CBVoltage->currentText());
    // The shown text can be compared directly because the stroke is displayed in the catalogue's
    // unit here; in another unit it would need converting.
    QCOMPARE(in.Stroke_in, form->inputPage->combo(ConditionInput::Stroke)->currentText().toDouble());
}

namespace {

using InputField = double TInputValue::*;

// Turns a name from the test table into a pointer to the TInputValue member, so one test body can
// serve all fields. The table is built once, on the first call.
InputField fieldNamed(const QString &name)
{
    static const QHash<QString, InputField> fields = {
        {"Stroke_in", &TInputValue::Stroke_in},
        {"Temperature_in", &TInputValue::Temperature_in},
        {"m_in", &TInputValue::m_in},
        {"V_in", &TInputValue::V_in},
        {"a1_in", &TInputValue::a1_in},
        {"a2_in", &TInputValue::a2_in},
        {"F_in", &TInputValue::F_in},
        {"yadangsudu_in", &TInputValue::yadangsudu_in},
        {"m_jig_in", &TInputValue::m_jig_in},
        {"Time_Ratio_in", &TInputValue::Time_Ratio_in},
        {"L_in", &TInputValue::L_in},
        {"L1_in", &TInputValue::L1_in},
        {"pianxinjuli_in", &TInputValue::pianxinjuli_in},
        {"Lx_in", &TInputValue::Lx_in},
        {"Ly_in", &TInputValue::Ly_in},
        {"Lz_in", &TInputValue::Lz_in},
        {"bansongsudu_in", &TInputValue::bansongsudu_in},
        {"bansongwuzhiliang_in", &TInputValue::bansongwuzhiliang_in},
    };
    // An unknown name gives a null member pointer, which must not be dereferenced; everyField()
    // checks its target for that reason.
    return fields.value(name);
}

} // namespace

void TstActuatorInputPage::everyField_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("unitClicks"); // clicks on the unit button before typing
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value"); // in the catalogue's unit
    // Shortens the table entries. The clicks come last among the parameters, so that they can
    // default to 0, but go into the second column.
    const auto row = [](const char *name, ConditionInput input, const char *text,
                        const char *field, double value, int clicks = 0) {
        QTest::newRow(name) << int(input) << clicks << text << field << value;
    };
    // Each expected value differs from the default in defaultsReachUnitButtons(), so a field that
    // ignored the typed text could not pass by chance.
    row("stroke", ConditionInput::Stroke, "75", "Stroke_in", 75);
    row("temperature", ConditionInput::Temperature, "31", "Temperature_in", 31);
    row("transfer mass", ConditionInput::M, "3.5", "m_in", 3.5);
    // One click takes the mass from kg to g, so the typed 500 must arrive as 0.5 in the
    // catalogue's unit.
    row("transfer mass in grams", ConditionInput::M, "500", "m_in", 0.5, 1);
    row("speed", ConditionInput::V, "123", "V_in", 123);
    row("acceleration", ConditionInput::A1, "2500", "a1_in", 2500);
    row("deceleration", ConditionInput::A2, "1500", "a2_in", 1500);
    row("pushing force", ConditionInput::F, "45", "F_in", 45);
    row("pushing speed", ConditionInput::PushSpeed, "7", "yadangsudu_in", 7);
    row("jig mass", ConditionInput::Jig, "0.7", "m_jig_in", 0.7);
    row("duty ratio", ConditionInput::Duty, "35", "Time_Ratio_in", 35);
    row("L", ConditionInput::L, "66", "L_in", 66);
    row("L1", ConditionInput::L1, "44", "L1_in", 44);
    row("eccentric distance", ConditionInput::Eccentric, "12", "pianxinjuli_in", 12);
    row("Lx", ConditionInput::Lx, "-30", "Lx_in", -30);
    row("Ly", ConditionInput::Ly, "21", "Ly_in", 21);
    row("Lz", ConditionInput::Lz, "22", "Lz_in", 22);
    row("transfer speed", ConditionInput::TransferSpeed, "33", "bansongsudu_in", 33);
    row("transferred-object mass", ConditionInput::ObjectMass, "8", "bansongwuzhiliang_in", 8);
}

// Each input reaches its own field of the conditions, in the catalogue's unit, and no other.
void TstActuatorInputPage::everyField()
{
    QFETCH(int, input);
    QFETCH(int, unitClicks);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(double, value);
    const InputField target = fieldNamed(field);
    QVERIFY(target);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 12);
    BaseClass->UnitManage->UnitFreedom = true;
    form->FillInputValue();
    // A copy, not a reference: the second FillInputValue() changes the conditions, and the fields
    // that should stay alone are compared with this state.
    const TInputValue before = form->InputValue();
    const auto which = ConditionInput(input);
    // The unit has to change before the typing; clicking afterwards would convert the typed value
    // instead of reading it in the new unit.
    for (int i = 0; i < unitClicks; ++i)
        form->inputPage->unitButton(which)->click();
    kovatest::typeInto(form->inputPage->combo(which), text, false);
    form->FillInputValue();
    const TInputValue &after = form->InputValue();
    // Within the 15 digits the unit conversion keeps.
    QVERIFY2(qAbs(after.*target - value) <= 1e-12 * qMax(1.0, qAbs(value)),
             qPrintable(QString::number(after.*target)));
    // These names must stay in step with the table in fieldNamed(), since a name missing there
    // would yield a null member pointer that is used unchecked below.
    for (const char *other : {"Stroke_in", "Temperature_in", "m_in", "V_in", "a1_in", "a2_in",
                              "F_in", "yadangsudu_in", "m_jig_in", "Time_Ratio_in", "L_in",
                              "L1_in", "pianxinjuli_in", "Lx_in", "Ly_in", "Lz_in",
                              "bansongsudu_in", "bansongwuzhiliang_in"}) {
        // Guards against crossed wiring: typing L1, for instance, must leave L_in and every other
        // field in this list as it was.
        if (field != QLatin1String(other))
            QCOMPARE(after.*fieldNamed(QLatin1String(other)), before.*fieldNamed(QLatin1String(other)));
    }
    QVERIFY(m_fixture->messages().requests.isEmpty());
}

void TstActuatorInputPage::resultUseButtons_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<bool>("positioningChecked");
    QTest::addColumn<bool>("pushingChecked");
    QTest::addColumn<bool>("pushingEnabled");
    QTest::newRow("positioning") << 0 << true << false << true;
    QTest::newRow("pushing") << 1 << false << true << true;
    // On the result page transfer counts as positioning: the first button is checked and the
    // second one cannot be chosen.
    QTest::newRow("transfer") << 2 << true << false << false;
}

// The use buttons of the result page follow the condition page; transfer has no pushing.
void TstActuatorInputPage::resultUseButtons()
{
    QFETCH(int, use);
    QFETCH(bool, positioningChecked);
    QFETCH(bool, pushingChecked);
    QFETCH(bool, pushingEnabled);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 12);
    QRadioButton *const uses[] = {form->inputPage->RdoUse1, form->inputPage->RdoUse2,
                                  form->inputPage->RdoUse3};
    // From the other end, so the buttons must change.
    uses[use == 0 ? 1 : 0]->click();
    // Carries the opposite use over first, so the second call has a real change to make and a
    // result page that never updates is caught.
    form->FillInputValue();
    uses[use]->click();
    form->FillInputValue();
    QCOMPARE(form->InputValue().Use_in, use);
    // The panel is read without going to the result page, so its buttons must be kept current even
    // while that page is not the current one.
    const ResultInputsPanel &result = *form->resultPage->inputs;
    QCOMPARE(result.RdoUse1_Result->isChecked(), positioningChecked);
    QCOMPARE(result.RdoUse2_Result->isChecked(), pushingChecked);
    QCOMPARE(result.RdoUse2_Result->isEnabled(), pushingEnabled);
}

// The class with Q_OBJECT lives in this source file, so the moc output is included after it, where
// the full declaration is known.
KOVA_REGISTER_TEST(TstActuatorInputPage);
#include "tst_ActuatorInputPage.moc"
