/*
 * Takes the gripper form from typed conditions to its result page under a chosen unit scheme, then
 * checks units and values there. One test does this for the selection and the calculation tool.
 * The other saves the result, closes the form, switches schemes and opens the file in a new form.
 * Both choose the scheme before opening a form, and both feed inputs in base units, so the same
 * gripper problem is posed whatever unit is on screen.
 */
#include "GripperFormFixture.h"
#include "GripperConditionPage.h"
#include "GripperResultPage.h"
#include "ScreenGrab.h"
#include "TFrmGurippaSelect.h"
#include "TestRegistry.h"
#include "UnitSchemeWalk.h"

#include "HistoryFiles.h"
#include "history/ScriptedFileDialogs.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using Form = TFrmGurippaSelect;

// The gripper tool under every shipped unit scheme: each value with a unit button shows the
// scheme's unit and its base value converted, on the result page and after a history file
// saved under another scheme is opened.
class TstGripperUnitSchemes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyUnitButtonFollowsTheScheme_data();
    void everyUnitButtonFollowsTheScheme();
    void historyOpensInTheSchemeOfNow_data();
    void historyOpensInTheSchemeOfNow();

private:
    // The result page of a selection of series RUVM with a pitch moment, the conditions
    // given in base units whatever the scheme shows.
    std::unique_ptr<Form> resultForm(quint8 toolType = 2);
    static void give(Form &form, QComboBox *combo, double base);
    static QMap<QString, double> values(Form &form);

    // Made anew for each data row. The forms are locals of the tests, so they are gone before
    // cleanup() drops the fixture.
    std::unique_ptr<GripperFormFixture> m_fx;
    // Shared by all rows, so file names in it must differ; they carry the scheme the file was
    // saved under.
    QTemporaryDir m_dir;
};

void TstGripperUnitSchemes::init()
{
    m_fx = std::make_unique<GripperFormFixture>();
    QVERIFY(m_fx->ok());
}

void TstGripperUnitSchemes::cleanup()
{
    // Keeps one row's history settings from reaching the next; a missing file is no error here.
    QFile::remove(core::history::historyIniPath());
    m_fx.reset();
}

void TstGripperUnitSchemes::give(Form &form, QComboBox *combo, double base)
{
    TSpeedButtonEx *button = UnitBinding::ButtonOf(combo, form.components());
    // A failed check returns from give() alone: the failure is recorded, but resultForm() carries
    // on with its next input.
    QVERIFY(button);
    // What the program writes reads back as the value behind it, as typed digits would.
    form.units().ShowValue(button, base);
    form.units().ReadInput(combo, form.components());
}

// Maps button names to CurNum, the number held behind the display, so results compare across
// schemes. A repeated name would overwrite the earlier entry.
QMap<QString, double> TstGripperUnitSchemes::values(Form &form)
{
    QMap<QString, double> kept;
    for (QObject *component : form.components().all()) {
        if (auto *button = qobject_cast<TSpeedButtonEx *>(component); button && button->IsBound())
            kept.insert(button->objectName(), button->CurNum);
    }
    return kept;
}

// Tool type 2 selects a model, 5 calculates a given one. The form may come back on an earlier page
// if an input is refused, so callers check the page first.
std::unique_ptr<Form> TstGripperUnitSchemes::resultForm(quint8 toolType)
{
    auto form = m_fx->openForm(toolType);
    auto &c = *form->cond;
    c.CBSeries->setCurrentIndex(0);
    // Setting an index that is already current emits no change signal; the direct call runs the
    // series set-up either way.
    form->CBSeriesSelect();
    if (toolType == 5)
        c.CBModel->setCurrentIndex(0);
    give(*form, c.CBStroke, 10);
    give(*form, c.CBMass, 0.2);
    give(*form, c.CBFriction, 0.1);
    give(*form, c.CBGraspPoint, 10);
    give(*form, c.CBOverhang, 5);
    form->SkbNextClick();
    // Skipped when Next did not lead to the load page.
    if (form->currentPage() == Form::PgExtCondition) {
        auto &l = *form->loads;
        l.KBMoment_Pitch->setChecked(true);
        give(*form, l.RetMP_F, 5);
        give(*form, l.RetMP_L, 10);
        form->SkbNext2Click();
    }
    return form;
}

void TstGripperUnitSchemes::everyUnitButtonFollowsTheScheme_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<quint8>("toolType");
    // Indexed by scheme number, so 1 gives "imperial". A further shipped scheme needs its name
    // added here.
    const char *schemes[] = {"catalogue", "imperial", "workshop", "site"};
    for (int scheme : kovatest::shippedSchemes()) {
        // The cast matters: QTest demands that streamed data have exactly the column's type.
        QTest::addRow("%s, selection", schemes[scheme]) << scheme << quint8(2);
        QTest::addRow("%s, calculation", schemes[scheme]) << scheme << quint8(5);
    }
}

void TstGripperUnitSchemes::everyUnitButtonFollowsTheScheme()
{
    QFETCH(int, scheme);
    QFETCH(quint8, toolType);
    kovatest::chooseScheme(scheme);
    auto form = resultForm(toolType);
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    // The table shows the pitch moment and the pushing speed with their allowables.
    QVERIFY(!form->result->rows[3].value->text().isEmpty());
    const QStringList found = kovatest::unitsNotFollowing(form->components(), form->units(), scheme);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    kovatest::grabForm(form.get(),
                       QStringLiteral("gripper_result_tool%1_scheme%2").arg(toolType).arg(scheme));
}

void TstGripperUnitSchemes::historyOpensInTheSchemeOfNow_data()
{
    QTest::addColumn<int>("savedUnder");
    QTest::addColumn<int>("openedUnder");
    QTest::addColumn<int>("shownIn");
    QTest::newRow("catalogue file, imperial now") << 0 << 1 << 1;
    QTest::newRow("imperial file, workshop now") << 1 << 2 << 2;
    // With the catalogue's free units the buttons keep the units they were saved with.
    QTest::newRow("site file, free units now") << 3 << 0 << 3;
}

void TstGripperUnitSchemes::historyOpensInTheSchemeOfNow()
{
    QFETCH(int, savedUnder);
    QFETCH(int, openedUnder);
    QFETCH(int, shownIn);
    QVERIFY(m_dir.isValid());
    kovatest::chooseScheme(savedUnder);
    auto form = resultForm();
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    const QMap<QString, double> saved = values(*form);
    const QString model = form->result->Edtpinfan2->text();
    ui::ScopedFileDialogs dialogs;
    const QString path = m_dir.filePath(QStringLiteral("scheme%1.SEG").arg(savedUnder));
    // Queued before Save, which takes its file name from this answer.
    dialogs->answers << path;
    form->SkbSaveClick();
    // The first form goes before the scheme changes, so the reopened one has only the file's text
    // to work from.
    form.reset();

    kovatest::chooseScheme(openedUnder);
    const std::optional<QByteArray> text = core::history::readStoredHistory(path);
    QVERIFY(text);
    // No Next click follows: the stored history alone must bring the form to the result page.
    auto reopened = m_fx->openForm(2, *text);
    QCOMPARE(reopened->currentPage(), int(Form::PgSelecteResult));
    QCOMPARE(reopened->result->Edtpinfan2->text(), model);
    const QStringList found =
        kovatest::unitsNotFollowing(reopened->components(), reopened->units(), shownIn);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    const QMap<QString, double> now = values(*reopened);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        // A button missing from the reopened form yields 0, which fails unless the saved value was
        // practically 0 too.
        const double got = now.value(it.key());
        // Relative tolerance above 1, absolute below: a saved 10 may differ by 1e-8, a saved 0.2
        // by 1e-9.
        QVERIFY2(qAbs(got - it.value()) <= 1e-9 * qMax(1.0, qAbs(it.value())),
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(it.key())
                                .arg(got, 0, 'g', 17)
                                .arg(it.value(), 0, 'g', 17)));
    }
    kovatest::grabForm(reopened.get(),
                       QStringLiteral("gripper_history_scheme%1_in%2").arg(savedUnder).arg(openedUnder));
}

KOVA_REGISTER_TEST(TstGripperUnitSchemes);
#include "tst_GripperUnitSchemes.moc"
