#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "../ui/UserInput.h"
#include "../ui/UnitSchemeWalk.h"
#include "TestRegistry.h"

#include "ConditionInputs.h"
#include "ConditionPage.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "widgets/StringGrid.h"
#include "CandidatePage.h"
#include "TFrmActuator.h"

#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using actuator::forms::ConditionInput;
using actuator::forms::conditionInputs;

// The condition page under the unit schemes besides the catalogue's (1 imperial, 2 workshop):
// every input, list and default in the scheme's units, the same values behind them as under
// the catalogue's scheme, and the same search.
class TstActuatorUnitSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void defaultsKeepTheirExactValues_data();
    void defaultsKeepTheirExactValues();
    void strokeListInTheSchemeUnit_data();
    void strokeListInTheSchemeUnit();
    void leavingUntouchedFieldsSaysNothing_data();
    void leavingUntouchedFieldsSaysNothing();
    void typedValuesConvertFromWhatWasTyped_data();
    void typedValuesConvertFromWhatWasTyped();
    void searchFindsTheSameCandidates_data();
    void searchFindsTheSameCandidates();
    void resultInputsInTheSchemeUnit();
    void everyUnitButtonFollowsTheScheme_data();
    void everyUnitButtonFollowsTheScheme();

private:
    std::unique_ptr<TFrmActuator> openTypeOne(int scheme);
    std::unique_ptr<TFrmActuator> openType(int type, int scheme);
    static QMap<int, double> values(const TFrmActuator &form);
    static QStringList candidates(const TFrmActuator &form);
    static void leave(QComboBox *combo);

    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

namespace {

void addSchemes()
{
    QTest::addColumn<int>("scheme");
    QTest::newRow("imperial") << 1;
    QTest::newRow("workshop") << 2;
}

} // namespace

void TstActuatorUnitSchemes::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstActuatorUnitSchemes::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<TFrmActuator> TstActuatorUnitSchemes::openTypeOne(int scheme)
{
    return openType(1, scheme);
}

std::unique_ptr<TFrmActuator> TstActuatorUnitSchemes::openType(int type, int scheme)
{
    BaseClass->UnitManage->DefaultSchemeID = scheme;
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, type);
    form->inputPage->CBVoltage->setCurrentIndex(
        form->inputPage->CBVoltage->findText(QStringLiteral("DC24V")));
    return form;
}

QMap<int, double> TstActuatorUnitSchemes::values(const TFrmActuator &form)
{
    QMap<int, double> kept;
    for (const auto &info : conditionInputs())
        kept.insert(int(info.input), form.inputPage->unitButton(info.input)->CurNum);
    return kept;
}

QStringList TstActuatorUnitSchemes::candidates(const TFrmActuator &form)
{
    QStringList models;
    StringGrid *grid = form.candidatePage->SGSeries;
    for (int r = 1; r < grid->rowCount(); ++r)
        models << grid->cell(3, r);
    return models;
}

void TstActuatorUnitSchemes::leave(QComboBox *combo)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
}

void TstActuatorUnitSchemes::defaultsKeepTheirExactValues_data()
{
    addSchemes();
}

// Issue 10: the defaults were read back from their rounded display (1 kg as 1.00017 kg, the
// stroke as 199.898 mm). The values behind them must be the catalogue scheme's, to the bit.
void TstActuatorUnitSchemes::defaultsKeepTheirExactValues()
{
    QFETCH(int, scheme);
    QMap<int, double> catalogue;
    {
        auto form = openTypeOne(0);
        catalogue = values(*form);
    }
    auto form = openTypeOne(scheme);
    const QMap<int, double> shown = values(*form);
    for (const auto &info : conditionInputs()) {
        const double expected = catalogue.value(int(info.input));
        const double got = shown.value(int(info.input));
        QVERIFY2(got == expected, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                 .arg(info.combo)
                                                 .arg(got, 0, 'g', 17)
                                                 .arg(expected, 0, 'g', 17)));
    }
    // The stroke the form then carries into the search is the catalogue's own stroke.
    form->FillInputValue();
    QCOMPARE(form->InputValue().Stroke_in,
             ActuatorFormFixture::catalogueStrokes(1).first().toDouble());
}

void TstActuatorUnitSchemes::strokeListInTheSchemeUnit_data()
{
    addSchemes();
}

// Issue 10: the catalogue's millimetre strokes were listed as they are under inch and cm.
void TstActuatorUnitSchemes::strokeListInTheSchemeUnit()
{
    QFETCH(int, scheme);
    auto form = openTypeOne(scheme);
    TSpeedButtonEx *unit = form->inputPage->unitButton(ConditionInput::Stroke);
    QComboBox *combo = form->inputPage->combo(ConditionInput::Stroke);
    const double unitMm = scheme == 1 ? 25.4 : 10.0;
    QCOMPARE(unit->text(), scheme == 1 ? QStringLiteral("inch") : QStringLiteral("cm"));
    const QStringList strokes = ActuatorFormFixture::catalogueStrokes(1);
    QCOMPARE(combo->count(), strokes.size());
    for (int i = 0; i < strokes.size(); ++i) {
        double listed = 0.0;
        QVERIFY(core::NumberFormat::strToFloat(combo->itemText(i), &listed));
        // Rounded to the unit's decimals (3 for inch, 2 for cm).
        QVERIFY2(qAbs(listed * unitMm - strokes.at(i).toDouble()) <= unitMm * 0.0005 + 1e-9,
                 qPrintable(combo->itemText(i)));
    }
    kovatest::grabForm(form.get(), QStringLiteral("actuator_conditions_scheme%1").arg(scheme));
    // Choosing an entry gives the catalogue's stroke exactly.
    combo->setCurrentIndex(strokes.size() - 1);
    QCOMPARE(unit->CurNum, strokes.last().toDouble());
    // After another unit change the list follows the unit it shows.
    unit->click();
    double first = 0.0;
    QVERIFY(core::NumberFormat::strToFloat(combo->itemText(0), &first));
    QVERIFY(first != 0.0);
    QCOMPARE(unit->CurNum, strokes.last().toDouble());
    QVERIFY(m_fixture->messages().requests.isEmpty());
}

void TstActuatorUnitSchemes::leavingUntouchedFieldsSaysNothing_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("type");
    QTest::newRow("imperial") << 1 << 1;
    QTest::newRow("workshop") << 2 << 1;
    // Types 13 and 14 open at their longest stroke, 50 mm: 1.969 inch as shown is above
    // the range's own 1.9685 inch, and only the exact value behind the text lies within it.
    QTest::newRow("imperial, stroke at the top of its range") << 1 << 14;
    QTest::newRow("workshop, stroke at the top of its range") << 2 << 14;
}

// Issue 10: a range message popped up before anything was typed; on the result page the
// same untouched stroke then stopped Calculate.
void TstActuatorUnitSchemes::leavingUntouchedFieldsSaysNothing()
{
    QFETCH(int, scheme);
    QFETCH(int, type);
    auto form = openType(type, scheme);
    form->inputPage->CBka1->setChecked(true);
    form->inputPage->CBKa2->setChecked(true);
    const QMap<int, double> before = values(*form);
    for (const auto &info : conditionInputs())
        leave(form->inputPage->combo(info.input));
    QStringList said;
    for (const MessageRequest &request : m_fixture->messages().requests)
        said << request.caption + QStringLiteral(": ") + request.msg;
    QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    QCOMPARE(values(*form), before);

    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    ResultInputsPanel &inputs = *form->resultPage->inputs;
    leave(inputs.CBStroke_ResultIn);
    // Another speed, calculated with the stroke as it stands.
    kovatest::typeInto(inputs.CBV_ResultIn, QStringLiteral("5"));
    Q_EMIT inputs.SBCalculate->clicked();
    for (const MessageRequest &request : m_fixture->messages().requests)
        said << request.caption + QStringLiteral(": ") + request.msg;
    QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    QVERIFY(!inputs.RetT4->text().isEmpty());
    QCOMPARE(inputs.SBStroke_ResultIn->CurNum, before.value(int(ConditionInput::Stroke)));
}

void TstActuatorUnitSchemes::typedValuesConvertFromWhatWasTyped_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept");
    QTest::newRow("stroke in inch") << 1 << int(ConditionInput::Stroke) << "4" << 101.6;
    QTest::newRow("mass in lb") << 1 << int(ConditionInput::M) << "2.5" << 2.5 * 0.45359237;
    QTest::newRow("temperature in degF") << 1 << int(ConditionInput::Temperature) << "77" << 25.0;
    QTest::newRow("stroke in cm") << 2 << int(ConditionInput::Stroke) << "10" << 100.0;
    QTest::newRow("mass in g") << 2 << int(ConditionInput::M) << "1500" << 1.5;
}

void TstActuatorUnitSchemes::typedValuesConvertFromWhatWasTyped()
{
    QFETCH(int, scheme);
    QFETCH(int, input);
    QFETCH(QString, typed);
    QFETCH(double, kept);
    auto form = openTypeOne(scheme);
    QComboBox *combo = form->inputPage->combo(ConditionInput(input));
    kovatest::typeInto(combo, typed);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    // Conversion factors of the unit table; one rounding step of tolerance.
    QVERIFY(qAbs(form->inputPage->unitButton(ConditionInput(input))->CurNum - kept) < 1e-9);
}

void TstActuatorUnitSchemes::searchFindsTheSameCandidates_data()
{
    addSchemes();
}

// Issue 10: under the imperial scheme Next searched 50 inch and found nothing.
void TstActuatorUnitSchemes::searchFindsTheSameCandidates()
{
    QFETCH(int, scheme);
    QStringList expected;
    {
        auto form = openTypeOne(0);
        form->BtnInputValue_NextClick();
        QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
        expected = candidates(*form);
    }
    auto form = openTypeOne(scheme);
    form->BtnInputValue_NextClick();
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QCOMPARE(candidates(*form), expected);
}

// The result page's inputs show the conditions in the scheme's units and keep their values.
void TstActuatorUnitSchemes::resultInputsInTheSchemeUnit()
{
    auto form = openTypeOne(1);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    ResultInputsPanel &inputs = *form->resultPage->inputs;
    QCOMPARE(inputs.SBStroke_ResultIn->text(), QStringLiteral("inch"));
    kovatest::grabForm(form.get(), QStringLiteral("actuator_result_scheme1"));
    QCOMPARE(inputs.SBStroke_ResultIn->CurNum, form->InputValue().Stroke_in);
    double shown = 0.0;
    QVERIFY(core::NumberFormat::strToFloat(inputs.CBStroke_ResultIn->currentText(), &shown));
    QVERIFY(qAbs(shown * 25.4 - form->InputValue().Stroke_in) <= 25.4 * 0.0005 + 1e-9);
    QVERIFY(core::NumberFormat::strToFloat(inputs.CBStartPoint_ResultIn->currentText(), &shown));
    QVERIFY(qAbs(shown * 25.4 - inputs.SBStartPoint_ResultIn->CurNum) <= 25.4 * 0.0005 + 1e-9);
    QVERIFY(m_fixture->messages().requests.isEmpty());
}

void TstActuatorUnitSchemes::everyUnitButtonFollowsTheScheme_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use"); // 0 positioning, 1 pushing, 2 transfer
    const char *schemes[] = {"catalogue", "imperial", "workshop", "site"};
    for (int scheme : kovatest::shippedSchemes()) {
        QTest::addRow("%s, type 1 pushing", schemes[scheme]) << scheme << 1 << 1;
        QTest::addRow("%s, type 11 transfer", schemes[scheme]) << scheme << 11 << 2;
        QTest::addRow("%s, type 15 positioning", schemes[scheme]) << scheme << 15 << 0;
    }
}

// Every value with a unit button, on the condition page and on the result page, in the unit
// the scheme gives it and equal to its base value.
void TstActuatorUnitSchemes::everyUnitButtonFollowsTheScheme()
{
    QFETCH(int, scheme);
    QFETCH(int, type);
    QFETCH(int, use);
    kovatest::chooseScheme(scheme);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, type);
    actuator::forms::ConditionPage &input = *form->inputPage;
    const int dc24 = input.CBVoltage->findText(QStringLiteral("DC24V"));
    if (type == 1 && dc24 >= 0)
        input.CBVoltage->setCurrentIndex(dc24);
    if (use == 1)
        input.RdoUse2->click();
    if (use == 2)
        input.RdoUse3->click();
    // The load factor of row 8 is a pure ratio: its button carries "-" by design.
    const QStringList fixed{QStringLiteral("SBUnit8")};
    QStringList found =
        kovatest::unitsNotFollowing(form->components(), form->units(), scheme, fixed);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->candidatePage->SGSeries->setCurrentCell(1, 0);
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    found << kovatest::unitsNotFollowing(form->components(), form->units(), scheme, fixed);
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    kovatest::grabForm(form.get(),
                       QStringLiteral("actuator_result_type%1_use%2_scheme%3").arg(type).arg(use).arg(scheme));
}

KOVA_REGISTER_TEST(TstActuatorUnitSchemes);
#include "tst_ActuatorUnitSchemes.moc"
