// The settings dialog opened from the main window: a language or a unit scheme chosen there
// is what the main window and the actuator tool show afterwards.
#include "RunningProgram.h"
#include "ScreenGrab.h"
#include "SchemePage.h"
#include "TBaseClass.h"
#include "TFrmAllSetting.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"
#include "widgets/SelectionFrame.h"
#include "widgets/SpeedChartView.h"
#include "widgets/StringGrid.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ResultPage.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"
#include "TypeSelectionPages.h"

#include "GripperConditionPage.h"
#include "GripperResultPage.h"
#include "TFrmGurippaSelect.h"
#include "TFrmMoment.h"
#include "TFrmRotary.h"
#include "TFrmRotaryChange.h"

#include "widgets/PictureButton.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

// Drives the running program through its settings dialog, then opens the tools and checks what
// they show. init() starts the program for each test, runSettings() works the dialog, and the
// outcome is read from the shared BaseClass and from the widgets of the main window and the tools.
// badLabels() and untranslatedChartTitles() return lists of complaints, so that one failure prints
// every text they object to. Tools are opened after the settings step, and the message recorder of
// m_program must be empty where the input is expected to be accepted.
class TstSettingsEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void japaneseFromTheDialog();
    void userSchemeInTheActuatorTool();
    void rotaryAndGripperPagesInEachLanguage_data();
    void rotaryAndGripperPagesInEachLanguage();

private:
    // Runs the settings button of the main window with steps driving the dialog, then Yes.
    void runSettings(const std::function<void(TFrmAllSetting &)> &steps);

    RunningProgram m_program;
    // Copied from m_program.shell once the start has succeeded, and reset in cleanup() after the
    // program has stopped, so it is usable only between the two.
    TFrmMainShell *m_shell = nullptr;
};

namespace {

using kovatest::click;
using kovatest::typeCondition;
using kovatest::settle;

// Visible labels whose text is a raw key or does not fit their width.
QStringList badLabels(QWidget *root)
{
    // Anchored at both ends: "Label12.Caption" as the whole text is a raw key, a sentence that
    // merely contains it is not.
    static const QRegularExpression rawKey(QStringLiteral("^[A-Za-z_]+[0-9]*\\.(Caption|Hint)$"));
    QStringList bad;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        // isVisibleTo() asks whether the label would show if root were shown, so labels on the
        // hidden pages of a form are passed over.
        if (!label->isVisibleTo(root) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // A text equal to the label's object name counts as raw too, since it is an identifier and
        // not a wording for the user.
        if (rawKey.match(label->text()).hasMatch() || label->text() == label->objectName())
            bad << label->objectName() + QStringLiteral(": raw ") + label->text();
        // The width measured below is that of a single plain line, which says nothing about
        // wrapped, rich or multi-line text. The raw key check above has already covered these
        // labels.
        if (label->wordWrap() || label->textFormat() == Qt::RichText
            || label->text().contains(QLatin1Char('\n')))
            continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        // One pixel of tolerance: in a contents width of 100, a text of 101 passes and one of 102
        // is reported.
        if (need > label->contentsRect().width() + 1)
            bad << label->objectName() + QStringLiteral(": clipped ") + label->text();
    }
    return bad;
}

// Axis titles of a tool's speed chart that are not in the interface language: empty, or the
// chart's own English design titles under another language.
QStringList untranslatedChartTitles(const SpeedChartView *chart)
{
    // These must match the chart's design titles letter for letter: after a change there, a title
    // left in English would no longer be recognised here.
    const QStringList design{QStringLiteral("Speed (mm/s)"), QStringLiteral("Position (mm)"),
                             QStringLiteral("Time (s)")};
    QStringList bad;
    for (const QValueAxis *axis : {chart->LeftAxis, chart->RightAxis, chart->BottomAxis}) {
        const QString title = axis->titleText();
        // "Time (s)" is accepted under English and reported under Japanese, while an empty title
        // is reported under both.
        if (title.isEmpty()
            || (BaseClass->Language != QLatin1String("English") && design.contains(title)))
            bad << QStringLiteral("axis title \"%1\"").arg(title);
    }
    return bad;
}

} // namespace

void TstSettingsEndToEnd::init()
{
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstSettingsEndToEnd::cleanup()
{
    m_program.stop();
    m_shell = nullptr;
}

void TstSettingsEndToEnd::runSettings(const std::function<void(TFrmAllSetting &)> &steps)
{
    // A failed QCOMPARE leaves this helper only, and the calling test goes on. The callers' own
    // checks of BaseClass afterwards show whether the settings took effect.
    QCOMPARE(m_program.runSettings(steps), 1); // the save question only
}

// The rotary table and gripper tools at the main window's design size, in English and in
// Japanese: their condition and result pages show no raw key and no text cut off, and the
// rotary result page fits its width (its chart and time names were cut off).
void TstSettingsEndToEnd::rotaryAndGripperPagesInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("Japanese") << QStringLiteral("Japanese");
}

void TstSettingsEndToEnd::rotaryAndGripperPagesInEachLanguage()
{
    QFETCH(QString, language);
    // The dialog is run only for a change of language; a row whose language is already in force
    // goes straight to the tools.
    if (language != BaseClass->Language) {
        runSettings([&language](TFrmAllSetting &dialog) {
            // The QVERIFY in these steps returns from the lambda, not from the test, so a language
            // that could not be selected is caught again by the comparison after runSettings().
            dialog.BitBtnLanguageClick();
            QVERIFY(dialog.selectLanguage(language));
        });
    }
    QCOMPARE(BaseClass->Language, language);
    // "English" gives "_en" and "Japanese" gives "_ja", which keeps the pictures of the two rows
    // apart.
    const QString suffix = QLatin1Char('_') + language.left(2).toLower();

    click(m_shell->toolButton(1));
    click(m_shell->skbNew);
    TFrmRotary *rotary = FrmRotary.data();
    QVERIFY(rotary);
    settle();
    QStringList bad = badLabels(rotary);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_rotary_type") + suffix);
    // One frame, around the chosen motion: a second one stayed where the picture had been
    // before the page was laid out.
    QList<QWidget *> frames;
    for (QWidget *f : rotary->findChildren<QWidget *>(QLatin1String(ui::selectionFrameName))) {
        // Only frames that share the picture's parent count. The geometry comparison below relies
        // on this too, because geometry() is relative to the parent.
        if (f->isVisibleTo(rotary) && f->parentWidget() == rotary->ImageType1->parentWidget())
            frames << f;
    }
    QCOMPARE(frames.size(), 1);
    QVERIFY(frames.first()->geometry().contains(rotary->ImageType1->geometry()));
    click(rotary->ImageType1);
    click(rotary->BtnSelType1_Next);
    QCOMPARE(rotary->currentPage(), int(TFrmRotary::PgCondition));
    settle();
    bad = badLabels(rotary);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_rotary_input") + suffix);
    click(rotary->BtnNext);
    QCOMPARE(rotary->currentPage(), int(TFrmRotary::PgResult));
    // value(0) instead of first(): the message may be built even when the check passes, and
    // value() yields a default entry for an empty list.
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    settle();
    bad = badLabels(rotary) + untranslatedChartTitles(rotary->ChartTime);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_rotary_result") + suffix);
    // At the design size the two columns fit the page's width; only the height scrolls.
    auto *scroll = rotary->findChild<QScrollArea *>(QStringLiteral("ScrResult"));
    QVERIFY(scroll);
    // Grabs the widget inside the scroll area, so the picture also holds the part that is scrolled
    // out of view.
    kovatest::grabForm(scroll->widget(), QStringLiteral("e2e_rotary_result_whole") + suffix);
    // The model-set chooser names every controller in the interface language.
    QStringList chooser;
    // Queued before the click on Btnbiangeng, so that it runs while the chooser is open, and it
    // presses Cancel itself to let that click return. Findings are collected in the list and
    // checked afterwards, because a failing QVERIFY in here would leave the lambda before Cancel.
    QTimer::singleShot(0, FrmRotaryChange, [&chooser, suffix] {
        const StringGrid *grid = FrmRotaryChange->SGModel;
        // Row 0 holds the headings, so the models start at row 1.
        for (int row = 1; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                // cell() takes the column first and the row second, the reverse of
                // setCurrentCell().
                if (!grid->isColumnHidden(column) && grid->cell(column, row).trimmed().isEmpty())
                    chooser << QStringLiteral("row %1 column %2 empty").arg(row).arg(column);
            }
        }
        kovatest::grabForm(FrmRotaryChange, QStringLiteral("e2e_rotary_chooser") + suffix);
        Q_EMIT FrmRotaryChange->BtnCancel->clicked();
    });
    click(rotary->Btnbiangeng);
    QVERIFY2(chooser.isEmpty(), qPrintable(chooser.join(u"; ")));
    // The content must not need more width than the viewport offers, or the page would have to
    // scroll sideways.
    QVERIFY2(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(scroll->widget()->minimumSizeHint().width())
                            .arg(scroll->viewport()->width())));
    click(rotary->BtnCancel2);
    // Deleting a null pointer does nothing, so this holds whether or not the form exists.
    delete FrmMoment.data();

    // Calculation: a named model with its OK/NG marks beside the ratios.
    click(m_shell->toolButton(4));
    click(m_shell->skbNew);
    // Read again from FrmRotary, because the pointer taken earlier belongs to the run that was
    // cancelled above.
    rotary = FrmRotary.data();
    QVERIFY(rotary);
    click(rotary->ImageType1);
    click(rotary->BtnSelType1_Next);
    rotary->Cbpinfan->setCurrentIndex(rotary->Cbpinfan->findText(QStringLiteral("RTA30")));
    // An acceleration beyond the model's 10000 deg/s2: row 3 is NG.
    typeCondition(rotary->wa.combo, QStringLiteral("15000"));
    settle();
    bad = badLabels(rotary);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_rotary_calc_input") + suffix);
    click(rotary->BtnNext);
    QCOMPARE(rotary->currentPage(), int(TFrmRotary::PgResult));
    settle();
    bad = badLabels(rotary);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    // The array counts from zero, so rows[2] is row 3, the one the acceleration of 15000 exceeds.
    QCOMPARE(rotary->rows[2].mark->text(), QStringLiteral("NG"));
    scroll = rotary->findChild<QScrollArea *>(QStringLiteral("ScrResult"));
    QVERIFY(scroll);
    QVERIFY(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width());
    kovatest::grabForm(scroll->widget(), QStringLiteral("e2e_rotary_calc_result_whole") + suffix);
    click(rotary->BtnCancel2);
    delete FrmMoment.data();

    click(m_shell->toolButton(2));
    click(m_shell->skbNew);
    TFrmGurippaSelect *gripper = FrmGurippaSelect.data();
    QVERIFY(gripper);
    settle();
    bad = badLabels(gripper);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_gripper_input") + suffix);
    auto &c = *gripper->cond;
    typeCondition(c.CBStroke, QStringLiteral("10"));
    typeCondition(c.CBMass, QStringLiteral("0.2"));
    typeCondition(c.CBFriction, QStringLiteral("0.1"));
    typeCondition(c.CBGraspPoint, QStringLiteral("10"));
    typeCondition(c.CBOverhang, QStringLiteral("5"));
    click(c.SkbNext);
    QCOMPARE(gripper->currentPage(), int(TFrmGurippaSelect::PgExtCondition));
    settle();
    bad = badLabels(gripper);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_gripper_loads") + suffix);
    // Nothing is typed on the loads page: its initial values have to be enough to reach a result
    // without a message.
    click(gripper->loads->SkbNext2);
    QCOMPARE(gripper->currentPage(), int(TFrmGurippaSelect::PgSelecteResult));
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    settle();
    bad = badLabels(gripper) + untranslatedChartTitles(gripper->result->ChartTime);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_gripper_result") + suffix);
    for (QScrollArea *area : gripper->findChildren<QScrollArea *>()) {
        if (area->isVisibleTo(gripper))
            kovatest::grabForm(area->widget(), QStringLiteral("e2e_gripper_result_whole") + suffix);
    }
}

void TstSettingsEndToEnd::japaneseFromTheDialog()
{
    runSettings([](TFrmAllSetting &dialog) {
        dialog.BitBtnLanguageClick();
        QVERIFY(dialog.selectLanguage(QStringLiteral("Japanese")));
    });
    QCOMPARE(BaseClass->Language, QStringLiteral("Japanese"));
    // The main window was open before the dialog, so this shows that it is translated in place and
    // not only when it is built.
    QCOMPARE(m_shell->skbNew->Caption(), QStringLiteral("新規選定"));
    QStringList bad = badLabels(m_shell);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_main_ja"));

    TFrmActuator *form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    actuator::forms::ConditionPage &input = *form->inputPage;
    typeCondition(input.combo(actuator::forms::ConditionInput::Stroke), QStringLiteral("100"));
    typeCondition(input.combo(actuator::forms::ConditionInput::M), QStringLiteral("2"));
    typeCondition(input.combo(actuator::forms::ConditionInput::V), QStringLiteral("200"));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_actuator_input_ja"));
    bad = badLabels(form);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    click(input.BtnInputValue_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    settle();
    bad = badLabels(form);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_actuator_candidates_ja"));
    StringGrid *grid = form->candidatePage->SGSeries;
    // setCurrentCell() takes the row first; this picks the last candidate in the list.
    grid->setCurrentCell(grid->rowCount() - 1, 0);
    click(form->candidatePage->BtnSelActuator_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    settle();
    bad = badLabels(form) + untranslatedChartTitles(form->resultPage->ChartTime);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_actuator_result_ja"));
    if (auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("ScrResult")))
        kovatest::grabForm(scroll->widget(), QStringLiteral("e2e_actuator_result_ja_whole"));
}

void TstSettingsEndToEnd::userSchemeInTheActuatorTool()
{
    runSettings([](TFrmAllSetting &dialog) {
        SchemePage *page = dialog.pageUnitScheme;
        // Replaces the question for a name with a fixed answer, where true means accepted. It has
        // to be set before BitBtnAddClick(), which asks for the name.
        page->askSchemeName = [](QString &name, QString &memo) {
            name = QStringLiteral("Inch strokes");
            memo = QStringLiteral("stroke in inches, the rest as in the catalogue");
            return true;
        };
        page->BitBtnAddClick();
        QCOMPARE(page->SgUnitGroup->cell(0, page->currentSchemeRow()),
                 QStringLiteral("Inch strokes"));
        // The stroke in inches and the load in pounds; the detail grid's column 4 is the item.
        const auto setUnit = [page](int itemId, const QString &unit) {
            // Looks the row up by its item number, so the test does not depend on the order of the
            // rows. Selecting the row must bring up CmbCheck, and CmbCheckExit() then carries the
            // chosen unit into column 1.
            for (int row = 1; row < page->SgUnitGroupDetail->rowCount(); ++row) {
                if (page->SgUnitGroupDetail->cell(4, row).toInt() != itemId)
                    continue;
                page->SgUnitGroupDetail->setCurrentCell(row, 0);
                QVERIFY(!page->CmbCheck->isHidden());
                page->CmbCheck->setCurrentIndex(page->CmbCheck->findText(unit));
                page->CmbCheckExit();
                QCOMPARE(page->SgUnitGroupDetail->cell(1, row), unit);
                return;
            }
            // Reached only when no row carries the item, since a match returns from inside the
            // loop.
            QFAIL("no such item in the scheme");
        };
        setUnit(1, QStringLiteral("inch"));
        setUnit(3, QStringLiteral("lb"));
    });
    QCOMPARE(BaseClass->DefaultSchemeID, 4);
    QVERIFY(!BaseClass->UnitFreedom);

    TFrmActuator *form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    actuator::forms::ConditionPage &input = *form->inputPage;
    QCOMPARE(input.unitButton(actuator::forms::ConditionInput::Stroke)->text(),
             QStringLiteral("inch"));
    QCOMPARE(input.unitButton(actuator::forms::ConditionInput::M)->text(), QStringLiteral("lb"));
    // The speed was not changed in the scheme, so it keeps its unit beside the two that were.
    QCOMPARE(input.unitButton(actuator::forms::ConditionInput::V)->text(), QStringLiteral("mm/s"));
    // 4 inches are 101.6 mm, the value the search works with.
    typeCondition(input.combo(actuator::forms::ConditionInput::Stroke), QStringLiteral("4"));
    QCOMPARE(input.unitButton(actuator::forms::ConditionInput::Stroke)->CurNum, 101.6);
    // The load offers the common values of its list in pounds.
    QComboBox *load = input.combo(actuator::forms::ConditionInput::M);
    QStringList offered;
    for (int i = 0; i < load->count(); ++i)
        offered << load->itemText(i);
    // The ends of the list are converted values: 1 kg is 2.205 lb and 50 kg are 110.231 lb.
    QCOMPARE(offered.size(), 9);
    QCOMPARE(offered.first(), QStringLiteral("2.205"));
    QCOMPARE(offered.last(), QStringLiteral("110.231"));
    // Its range is the range in pounds: 500 kg are 1102.312 lb.
    typeCondition(load, QStringLiteral("1200"));
    QCOMPARE(m_program.messages->recorder().requests.size(), 1);
    const QString message = m_program.messages->recorder().requests.first().msg;
    QVERIFY2(message.contains(QStringLiteral("1102.312")) && message.contains(QStringLiteral("lb")),
             qPrintable(message));
    // Emptied so that the next check sees only what the second entry causes: 1100 lb are about
    // 498.95 kg, just inside the range.
    m_program.messages->recorder().requests.clear();
    typeCondition(load, QStringLiteral("1100"));
    QVERIFY(m_program.messages->recorder().requests.isEmpty());
    // Both sides are rounded to a thousandth of a kilogram, here 498952, so that tiny differences
    // in the conversion do not matter.
    QCOMPARE(qRound(input.unitButton(actuator::forms::ConditionInput::M)->CurNum * 1000),
             qRound(1100 * 0.45359237 * 1000));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_actuator_input_user_scheme"));
}

KOVA_REGISTER_TEST(TstSettingsEndToEnd);
#include "tst_SettingsEndToEnd.moc"
