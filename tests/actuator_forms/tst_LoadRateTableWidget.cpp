/*
 * Tests the load rate table: every case fills a LoadRateInput, passes it to ShowLoadRates and
 * reads the result back from the row widgets as text, colour, enabled state and visibility. A
 * row's verdict sits in its SBShuoming button, which is enabled for NG and disabled for OK, and
 * the overall panels sum these verdicts up. The message and translation environment lives for the
 * whole class, while host form and table are built anew for each data row. ShowLoadRates has to
 * come before any check or click, since marks, unit changes and explanations work on the rows it
 * filled.
 */
#include "LoadRateTableWidget.h"

#include "MessageService.h"
#include "ResultTestEnvironment.h"
#include "../ui/ScreenGrab.h"
#include "units/TSpeedButtonEx.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using actuator::LoadRateInput;

// QTest columns and QFETCH carry their values as meta types, so the struct has to be declared here
// before a data function can use it as a column. The macro must stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(LoadRateInput)

namespace {

const QString kJoiner = QStringLiteral(" ~ ");

// Type 1, positioning with an external guide, mounted vertically: rows 1 to 4, all within
// their limits.
LoadRateInput verticalRodType()
{
    // The base values sit well inside their limits, so a case can push one row out and leave the
    // others OK. Acceleration gives 1000 of 5000, speed 100 of 500 and mass 2 of 10, each 20 %.
    LoadRateInput in;
    in.TypeID = 1;
    in.Use_in = 0;
    in.Guide_in = 0;
    in.Ms_in = 3;
    in.a1_in = 1000;
    in.a2_in = 1000;
    in.V_in = 100;
    in.m_in = 2;
    in.AllowAccelMax = 5000;
    in.AllowAccelMin = 0;
    in.AllowDecelMax = 5000;
    in.AllowDecelMin = 0;
    in.AllowSpeedMax = 500;
    in.AllowSpeedMin = 1;
    in.AllowMassMax = 10;
    in.AllowMassMin = 0;
    return in;
}

// Type 1 pushing with a guide, vertical: rows 1, 2, 3, 6, 7, 10, all within their limits.
LoadRateInput pushingRodType()
{
    // Builds on the vertical case, so rows 1 to 3 keep their 20 %. The added values pass too:
    // force 50 within 10 to 100, jig mass 1 within 0 to 5 and pushing speed 10 within 1 to 30.
    LoadRateInput in = verticalRodType();
    in.Use_in = 1;
    in.F_in = 50;
    in.AllowPushForceMax = 100;
    in.AllowPushForceMin = 10;
    in.m_jig_in = 1;
    in.AllowJigMassMax = 5;
    in.AllowJigMassMin = 0;
    in.yadangsudu_in = 10;
    in.AllowPushSpeedMax = 30;
    in.AllowPushSpeedMin = 1;
    return in;
}

// Type 11 as a stopper (transfer use): rows 1, 2, 3, 7, 11, 12, all within their limits.
LoadRateInput stopperType()
{
    // Rows 1 to 3 again come from the vertical case. Transfer speed is 20 of 30 and transferred
    // mass 5 of 10, so a case fails one of these rows by raising a single value.
    LoadRateInput in = verticalRodType();
    in.TypeID = 11;
    in.Use_in = 2;
    in.m_jig_in = 1;
    in.AllowJigMassMax = 5;
    in.AllowJigMassMin = 0;
    in.bansongsudu_in = 20;
    in.AllowTransferSpeedMax = 30;
    in.AllowTransferSpeedMin = 0;
    in.bansongwuzhiliang_in = 5;
    in.AllowTransferredMassMax = 10;
    in.AllowTransferredMassMin = 0;
    return in;
}

// The rows and panels of the table that are shown, top to bottom, without the heading.
QList<QWidget *> shownInOrder(const LoadRateTableWidget &table)
{
    QList<QWidget *> shown;
    // The order returned is that of the layout's items, not of positions on screen, so it can be
    // read while the host form has never been shown.
    QLayout *grid = table.panResGrid->layout();
    for (int i = 0; i < grid->count(); ++i) {
        // An item that holds a spacer or a nested layout has no widget and yields null here.
        QWidget *w = grid->itemAt(i)->widget();
        // isHidden() reports a widget's own hidden state. isVisible() would be false for all rows
        // as long as the host is not shown, and the list would come out empty.
        if (w && !w->isHidden() && w != table.Panel119 && w != table.PnlNG && w != table.PnlOk)
            shown << w;
    }
    return shown;
}

} // namespace

// QTest pairs a slot with the slot of the same name plus _data and runs it once per data row, with
// init() and cleanup() around each run. Renaming one of a pair breaks that link without a compile
// error.
class TstLoadRateTableWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowRules_data();
    void rowRules();
    void rowsShownInOrder();
    void pushingNoticeBetweenRows_data();
    void pushingNoticeBetweenRows();
    void verdictCoversEveryRow_data();
    void verdictCoversEveryRow();
    void marksHiddenInSelectionMode();
    void marksShownLaterKeepTheirVerdict();
    void emptiedRowsShowNoMark();
    void markExplainsRow_data();
    void markExplainsRow();
    void jigRowNamesTheMomentLimit();
    void unitClickConvertsRange();
    void unitClickRebuildsRange_data();
    void unitClickRebuildsRange();
    void loadFactorUnitHasNoClick();

private:
    // Declared before the host so that it is destroyed after it, because the table is bound to
    // units taken from this environment.
    ResultTestEnvironment m_env;
    std::unique_ptr<ResultHostForm> m_host;
    // Not an owner: the table is created with the host form as its parent and goes when m_host is
    // reset.
    LoadRateTableWidget *m_table = nullptr;
};

void TstLoadRateTableWidget::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TstLoadRateTableWidget::cleanupTestCase()
{
    m_env.tearDown();
}

void TstLoadRateTableWidget::init()
{
    m_host = std::make_unique<ResultHostForm>();
    m_table = new LoadRateTableWidget(m_host.get());
    m_host->place(m_table);
    // The table enters its widgets into the host's component collection first, as bindUnits is
    // given the same collection on the next line. The texts come last, when the widgets exist and
    // are placed.
    m_table->registerComponents(m_host->components());
    m_table->bindUnits(m_env.binding(), m_host->components());
    ui::applyFormTexts(m_host.get(), {});
}

void TstLoadRateTableWidget::cleanup()
{
    // Deletes the form together with the table. The pointer is cleared after it so that no later
    // case can reach the deleted table.
    m_host.reset();
    m_table = nullptr;
}

void TstLoadRateTableWidget::rowRules_data()
{
    QTest::addColumn<LoadRateInput>("input");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("ng");
    QTest::addColumn<bool>("unitEnabled");

    // Streaming into a data row copies the struct, so the same object can be altered for the next
    // row. Changes add up until it is refilled: the three mass cases share it, and the
    // acceleration case starts again from the base values.
    LoadRateInput in = verticalRodType();
    in.AllowMassMax = -1;
    QTest::newRow("no mass limit (-1): dashes, OK") << in << 4 << "-" << "-" << false << false;
    // A limit of 0 is a real limit, unlike -1, so the range and the unit button stay in use. The
    // rate shows a dash because there is nothing to divide by, and the verdict rests on the mass
    // alone: 0 passes, 1 fails.
    in.AllowMassMax = 0;
    in.m_in = 0;
    QTest::newRow("zero mass limit, no mass: OK") << in << 4 << "0 ~ 0.000" << "-" << false << true;
    in.m_in = 1;
    QTest::newRow("zero mass limit with a mass: NG") << in << 4 << "0 ~ 0.000" << "-" << true << true;
    in = verticalRodType();
    // The upper end belongs to the allowed range: 2000 of 2000 is 100.0 % and passes, while 3000
    // of 2000 is 150.0 % and fails.
    in.a1_in = 2000;
    in.AllowAccelMax = 2000;
    QTest::newRow("acceleration at its limit: OK") << in << 1 << "0 ~ 2000" << "100.0%" << false
                                                    << true;
    in.a1_in = 3000;
    QTest::newRow("acceleration above its limit: NG") << in << 1 << "0 ~ 2000" << "150.0%" << true
                                                       << true;
    in = verticalRodType();
    // The base deceleration of 1000 stays in place, so a zero limit fails the row although no rate
    // can be worked out.
    in.AllowDecelMax = 0;
    QTest::newRow("zero deceleration limit: NG") << in << 2 << "0 ~ 0" << "-" << true << true;
    in = verticalRodType();
    // The rate relates to the upper end alone: 50 of 500 is 10.0 %. The verdict must also look at
    // the lower end of 100, which a test of the rate against 100 % would miss.
    in.V_in = 50;
    in.AllowSpeedMin = 100;
    QTest::newRow("speed below the lower end: NG although 10 %")
        << in << 3 << "100.0 ~ 500.0" << "10.0%" << true << true;
    in = pushingRodType();
    // A lower end of 150 above the upper end of 100 leaves no value that could pass, so the row is
    // NG for a force of 50 too. Its unit button stays enabled, unlike in the row without a limit.
    in.AllowPushForceMin = 150;
    QTest::newRow("pushing force range inverted: NG") << in << 6 << "-" << "-" << true << true;
}

void TstLoadRateTableWidget::rowRules()
{
    QFETCH(LoadRateInput, input);
    QFETCH(int, row);
    QFETCH(QString, range);
    QFETCH(QString, rate);
    QFETCH(bool, ng);
    QFETCH(bool, unitEnabled);

    m_table->ShowLoadRates(input, kJoiner);
    const LoadRateTableWidget::Row &r = m_table->row(row);
    // Hidden rows keep their widgets and texts, so visibility is checked before the contents are
    // compared.
    QVERIFY(!r.PnlRow->isHidden());
    QCOMPARE(r.RetMax->text(), range);
    QCOMPARE(r.RetRate->text(), rate);
    QCOMPARE(r.SBShuoming->text(), ng ? QStringLiteral("NG") : QStringLiteral("OK"));
    // The mark is a button that explains a failure, hence enabled for NG and disabled for OK. The
    // other cases read the verdict from this state.
    QCOMPARE(r.SBShuoming->isEnabled(), ng);
    QCOMPARE(r.SBUnit->isEnabled(), unitEnabled);
    // NG paints the row red, OK black.
    const QColor expected = ng ? QColor(Qt::red) : QColor(Qt::black);
    QCOMPARE(r.LblName->palette().color(QPalette::WindowText), expected);
    QCOMPARE(r.RetValue->palette().color(QPalette::Text), expected);
}

void TstLoadRateTableWidget::rowsShownInOrder()
{
    LoadRateInput in = verticalRodType();
    // Row 5 needs both settings changed from the base case: the guide value and the mounting. Its
    // value follows from the mass of 2 kg: 2 x 9.8 = 19.6, within the side load limit of 50.
    in.Guide_in = 1;
    in.Ms_in = 0;
    in.AllowSideLoadMax = 50;
    in.AllowSideLoadMin = 0;
    m_table->ShowLoadRates(in, kJoiner);
    m_table->showNotice(QStringLiteral("Notice of the model"));
    const QList<QWidget *> shown = shownInOrder(*m_table);
    const QList<QWidget *> expected{m_table->row(1).PnlRow, m_table->row(2).PnlRow,
                                    m_table->row(3).PnlRow, m_table->row(4).PnlRow,
                                    m_table->row(5).PnlRow, m_table->PlNotice};
    QCOMPARE(shown, expected);
    // 9.8 N per kg of load at the rod end, horizontal mounting.
    QCOMPARE(m_table->row(5).RetValue->text(), QStringLiteral("19.6"));

    // The same table is filled a second time, so this also checks that a row shown by the previous
    // input is hidden again when the new one has no use for it.
    in.Guide_in = 0;
    m_table->ShowLoadRates(in, kJoiner);
    QVERIFY(m_table->row(5).PnlRow->isHidden());
}

void TstLoadRateTableWidget::pushingNoticeBetweenRows_data()
{
    QTest::addColumn<QString>("notice");
    QTest::newRow("no notice: row 7 follows row 10 without a gap") << QString();
    QTest::newRow("the notice between rows 10 and 7") << QStringLiteral("Notice of the model");
}

// Pushing with types 1 and 4 places row 10 under row 6 and the notice under row 10, so the
// jig mass (row 7) comes last; an empty notice takes no room.
void TstLoadRateTableWidget::pushingNoticeBetweenRows()
{
    QFETCH(QString, notice);
    // A notice is set before the table is filled so that an old text is there to be replaced. The
    // case with an empty notice would otherwise pass even if showNotice left the panel as it was.
    m_table->showNotice(QStringLiteral("Notice of an earlier check"));
    m_table->ShowLoadRates(pushingRodType(), kJoiner);
    m_table->showNotice(notice);
    QList<QWidget *> expected{m_table->row(1).PnlRow, m_table->row(2).PnlRow,
                              m_table->row(3).PnlRow, m_table->row(6).PnlRow,
                              m_table->row(10).PnlRow};
    if (!notice.isEmpty())
        expected << m_table->PlNotice;
    expected << m_table->row(7).PnlRow;
    QCOMPARE(shownInOrder(*m_table), expected);
    QCOMPARE(m_table->LblNotice->text(), notice);
}

void TstLoadRateTableWidget::verdictCoversEveryRow_data()
{
    QTest::addColumn<LoadRateInput>("input");
    QTest::addColumn<int>("ngRow"); // 0: every row passes

    QTest::newRow("pushing, every row OK") << pushingRodType() << 0;
    // Each failing case lifts one value above its limit and leaves the rest passing: pushing speed
    // 50 over 30, transfer speed 50 over 30 and transferred mass 20 over 10. An overall verdict
    // that skipped one of these rows would show OK.
    LoadRateInput in = pushingRodType();
    in.yadangsudu_in = 50;
    QTest::newRow("only the pushing speed (row 10) NG") << in << 10;
    in = stopperType();
    QTest::newRow("stopper, every row OK") << in << 0;
    in.bansongsudu_in = 50;
    QTest::newRow("only the transfer speed (row 11) NG") << in << 11;
    in = stopperType();
    in.bansongwuzhiliang_in = 20;
    QTest::newRow("only the transferred mass (row 12) NG") << in << 12;
}

void TstLoadRateTableWidget::verdictCoversEveryRow()
{
    QFETCH(LoadRateInput, input);
    QFETCH(int, ngRow);

    m_table->ShowLoadRates(input, kJoiner);
    m_table->setMarksVisible(true);
    m_table->ShowOverallMark(true);
    // Rows count from 1, so an ngRow of 0 matches none and demands a disabled mark everywhere. The
    // loop also takes in the rows this input does not show, which must not keep a failure of their
    // own.
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const LoadRateTableWidget::Row &r = m_table->row(n);
        QCOMPARE(r.SBShuoming->isEnabled(), n == ngRow);
    }
    QCOMPARE(m_table->AnyRowNG(), ngRow != 0);
    QCOMPARE(m_table->PnlNG->isHidden(), ngRow == 0);
    QCOMPARE(m_table->PnlOk->isHidden(), ngRow != 0);
    // One picture is enough, and this case shows both a failed row and the overall NG panel.
    // Resizing and showing come after the checks, so these run on a form that was never shown.
    if (ngRow == 12) {
        m_host->resize(720, 520);
        m_host->show();
        kovatest::grabForm(m_host.get(), QStringLiteral("ActuatorResult_LoadRates_NG"));
    }
}

void TstLoadRateTableWidget::marksHiddenInSelectionMode()
{
    LoadRateInput in = verticalRodType();
    // 9000 against the limit of 5000 fails row 1, so there is a verdict to hide.
    in.a1_in = 9000;
    m_table->ShowLoadRates(in, kJoiner);
    m_table->setMarksVisible(false);
    m_table->ShowOverallMark(false);
    QVERIFY(m_table->PnlNG->isHidden());
    QVERIFY(m_table->PnlOk->isHidden());
    // The failed row still shows in red.
    QCOMPARE(m_table->row(1).RetRate->palette().color(QPalette::Text), QColor(Qt::red));

    // The input is not passed again: the overall panel has to come from the verdicts stored when
    // the table was filled with its marks off.
    m_table->setMarksVisible(true);
    m_table->ShowOverallMark(true);
    QVERIFY(!m_table->PnlNG->isHidden());
    m_host->resize(720, 420);
    m_host->show();
    kovatest::grabForm(m_host.get(), QStringLiteral("ActuatorResult_LoadRates_calculation"));
}

// No mark without its value: an emptied table shows neither "OK" nor "NG" nor red, and the
// next table shows its marks again.
void TstLoadRateTableWidget::emptiedRowsShowNoMark()
{
    LoadRateInput in = verticalRodType();
    in.a1_in = 9000;
    m_table->ShowLoadRates(in, kJoiner);
    m_table->setMarksVisible(true);
    m_table->ShowOverallMark(true);
    QCOMPARE(m_table->row(1).SBShuoming->text(), QStringLiteral("NG"));
    QCOMPARE(m_table->row(2).SBShuoming->text(), QStringLiteral("OK"));

    // The marks stay switched on here, so empty marks and black text must come from clearing the
    // rows and not from hiding them.
    m_table->ClearResult();
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const LoadRateTableWidget::Row &r = m_table->row(n);
        QVERIFY2(r.RetValue->text().isEmpty(), qPrintable(QString::number(n)));
        QVERIFY2(r.SBShuoming->text().isEmpty(), qPrintable(QString::number(n)));
        QVERIFY(!r.SBShuoming->isEnabled());
        QCOMPARE(r.RetRate->palette().color(QPalette::Text), QColor(Qt::black));
    }
    QVERIFY(!m_table->AnyRowNG());
    QVERIFY(m_table->PnlNG->isHidden() && m_table->PnlOk->isHidden());

    // No second call of setMarksVisible: the setting has to outlive ClearResult, and row 1 must
    // turn red again.
    m_table->ShowLoadRates(in, kJoiner);
    QCOMPARE(m_table->row(1).SBShuoming->text(), QStringLiteral("NG"));
    QCOMPARE(m_table->row(2).SBShuoming->text(), QStringLiteral("OK"));
    QCOMPARE(m_table->row(1).RetRate->palette().color(QPalette::Text), QColor(Qt::red));
}

// The marks get their look only when calculation mode first shows them: an NG mark is then
// drawn in red and an OK mark in black, as marks shown from the start are.
void TstLoadRateTableWidget::marksShownLaterKeepTheirVerdict()
{
    LoadRateInput in = verticalRodType();
    in.a1_in = 9000;
    m_table->ShowLoadRates(in, kJoiner);
    m_table->setMarksVisible(false);
    m_table->ShowOverallMark(false);
    // The form is shown while the marks are still hidden, and the test waits for the window. The
    // marks therefore become visible for the first time on a form already on screen, which is the
    // order this case is about.
    m_host->resize(720, 420);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_table->setMarksVisible(true);
    m_table->ShowOverallMark(true);
    // Delivers events still queued by the change of visibility, such as style and layout requests,
    // so that the grabs below see the final look.
    QCoreApplication::sendPostedEvents();

    TSpeedButtonEx *ng = m_table->row(1).SBShuoming;
    // This mark is a disabled button, which widget styles commonly draw in grey. The check of its
    // painted colour below makes sure that it comes out black all the same.
    TSpeedButtonEx *ok = m_table->row(2).SBShuoming;
    QCOMPARE(ng->text(), QStringLiteral("NG"));
    QVERIFY(ng->isEnabled());
    QVERIFY(!ok->isEnabled());
    QVERIFY(!m_table->PnlNG->isHidden());
    // The colours of the text as painted: the most frequent non-background colour.
    const auto inkOf = [](QWidget *w) {
        const QImage image = w->grab().toImage();
        QHash<QRgb, int> count;
        // A point at mid-width just below the top edge stands for the background, as the centred
        // text does not reach that far up.
        const QRgb background = image.pixel(image.width() / 2, 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Saturated red or near black: the text, not the frame or the fill.
                if (image.pixel(x, y) != background
                    && ((c.red() > 200 && c.green() < 60 && c.blue() < 60)
                        || (c.red() < 60 && c.green() < 60 && c.blue() < 60)))
                    ++count[image.pixel(x, y) & 0xffffff];
            }
        }
        QRgb most = 0;
        int seen = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            if (it.value() > seen) {
                most = it.key();
                seen = it.value();
            }
        }
        return QColor(most);
    };
    // The palette can be right while a style sheet paints something else, so the grabbed pixels
    // are tested as well. Bounds are used instead of exact colours because smoothed glyph edges
    // mix with the background.
    const QColor ngInk = inkOf(ng);
    QVERIFY2(ngInk.red() > 200 && ngInk.green() < 60, qPrintable(ngInk.name()));
    const QColor okInk = inkOf(ok);
    QVERIFY2(okInk.red() < 60 && okInk.green() < 60, qPrintable(okInk.name()));
    QCOMPARE(ng->palette().color(QPalette::ButtonText), QColor(Qt::red));
}

void TstLoadRateTableWidget::markExplainsRow_data()
{
    QTest::addColumn<int>("TypeID");
    QTest::addColumn<QString>("key");
    QTest::newRow("rod type: general acceleration text") << 1 << "MSGExplaintion1";
    QTest::newRow("type 7: acceleration by duty ratio") << 7 << "MSGExplaintion30";
}

void TstLoadRateTableWidget::markExplainsRow()
{
    QFETCH(int, TypeID);
    QFETCH(QString, key);

    // The table itself is always filled as type 1, with row 1 failing. The type that picks the
    // text is handed over separately through setExplanationInput, so only the explanation differs
    // between the two cases.
    LoadRateInput in = verticalRodType();
    in.a1_in = 9000;
    m_table->ShowLoadRates(in, kJoiner);
    m_table->setMarksVisible(true);
    actuator::ExplanationInput explanation;
    explanation.TypeID = TypeID;
    m_table->setExplanationInput(explanation);
    // Spy and recorder see only what happens after they are created, so both must exist before the
    // click.
    QSignalSpy shown(m_table, &LoadRateTableWidget::explanationShown);
    ScopedMessageRecorder recorder;
    QTest::mouseClick(m_table->row(1).SBShuoming, Qt::LeftButton);
    QCOMPARE(recorder->requests.size(), 1);
    const MessageRequest &box = recorder->requests.first();
    QCOMPARE(box.caption, m_table->row(1).LblName->text());
    QCOMPARE(box.msg, m_env.message(key));
    QVERIFY(!box.msg.isEmpty());
    QCOMPARE(box.buttons, int(MsgButtons::OK));
    QCOMPARE(shown.size(), 1);
    // The second argument of the signal carries the message key, which ties the signal to the same
    // text as the box.
    QCOMPARE(shown.first().at(1).toString(), key);
}

// Pushing a type-11 model vertically with the jig within the vertical mass: row 7 is NG only
// through the guide's moment limit, and its explanation says so instead of blaming the mass.
void TstLoadRateTableWidget::jigRowNamesTheMomentLimit()
{
    LoadRateInput in = pushingRodType();
    in.TypeID = 11;
    // The row sees a single limit, 3 against 2, and fails. The explanation input below gets both
    // limits, 5 for the vertical mass and 2 for the moment, and can tell which one was exceeded: 3
    // is within 5 but above 2.
    in.m_jig_in = 3;
    in.AllowJigMassMax = 2; // the moment limit, below the vertical mass of 5
    m_table->ShowLoadRates(in, kJoiner);
    m_table->setMarksVisible(true);
    actuator::ExplanationInput explanation;
    explanation.TypeID = 11;
    explanation.Use_in = 1;
    explanation.Ms_in = 3;
    explanation.m_jig_in = 3;
    explanation.TableMassVertical = 5;
    explanation.MomentMass = 2;
    m_table->setExplanationInput(explanation);
    ScopedMessageRecorder recorder;
    QTest::mouseClick(m_table->row(7).SBShuoming, Qt::LeftButton);
    QCOMPARE(recorder->requests.size(), 1);
    const QString text = recorder->requests.first().msg;
    QCOMPARE(text, m_env.message(QStringLiteral("MSGExplaintion21")));
    QVERIFY2(text.contains(QStringLiteral("within the allowable vertical mass"))
                 && text.contains(QStringLiteral("moment")),
             qPrintable(text));
}

void TstLoadRateTableWidget::unitClickConvertsRange()
{
    LoadRateInput in = verticalRodType();
    // The figures convert without rounding at three decimals: 120 mm/s x 60 / 1000 is 7.2 m/min,
    // and the ends 60 and 600 become 3.6 and 36. The rate, 120 of 600, is a ratio and must not
    // change with the unit.
    in.V_in = 120;
    in.AllowSpeedMin = 60;
    in.AllowSpeedMax = 600;
    m_table->ShowLoadRates(in, kJoiner);
    const LoadRateTableWidget::Row &r = m_table->row(3);
    QCOMPARE(r.RetMax->text(), QStringLiteral("60.0 ~ 600.0"));
    const QString rate = r.RetRate->text();
    QTest::mouseClick(r.SBUnit, Qt::LeftButton);
    // mm/s to m/min: the value and both range ends, the rate as it was.
    QCOMPARE(r.RetValue->text(), QStringLiteral("7.200"));
    QCOMPARE(r.RetMax->text(), QStringLiteral("3.600 ~ 36.000"));
    QCOMPARE(r.SBUnit->text(), r.SBUnitMax->text());
    QCOMPARE(r.SBUnitMin->text(), r.SBUnitMax->text());
    QCOMPARE(r.RetRate->text(), rate);
}

void TstLoadRateTableWidget::unitClickRebuildsRange_data()
{
    QTest::addColumn<LoadRateInput>("input");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("converts");

    // Rows without a lower-end field start their range at 0 after a unit change, whatever
    // lower end the model gave.
    LoadRateInput accel = verticalRodType();
    // A lower end other than 0 makes the case tell: the rebuilt range must begin with 0 and not
    // with a converted 500.
    accel.AllowAccelMin = 500;
    QTest::newRow("acceleration") << accel << 1 << true;
    QTest::newRow("transfer mass") << verticalRodType() << 4 << true;
    QTest::newRow("jig mass") << pushingRodType() << 7 << true;
    QTest::newRow("pushing speed keeps its lower end") << pushingRodType() << 10 << true;
    QTest::newRow("transfer speed") << stopperType() << 11 << true;
    QTest::newRow("transferred mass") << stopperType() << 12 << true;
    LoadRateInput inverted = pushingRodType();
    inverted.AllowPushForceMin = 150;
    QTest::newRow("a range shown as - stays -") << inverted << 6 << false;
}

void TstLoadRateTableWidget::unitClickRebuildsRange()
{
    QFETCH(LoadRateInput, input);
    QFETCH(int, row);
    QFETCH(bool, converts);

    m_table->ShowLoadRates(input, kJoiner);
    const LoadRateTableWidget::Row &r = m_table->row(row);
    const QString value = r.RetValue->text();
    const QString range = r.RetMax->text();
    const QString rate = r.RetRate->text();
    const QString unit = r.SBUnit->text();
    QVERIFY(r.SBUnit->isEnabled());
    QTest::mouseClick(r.SBUnit, Qt::LeftButton);

    // The value is converted even where the range cannot be, so unit and value are checked before
    // the two kinds of row part.
    QVERIFY(r.SBUnit->text() != unit);
    QVERIFY(r.RetValue->text() != value);
    QCOMPARE(r.RetRate->text(), rate);
    if (!converts) {
        QCOMPARE(r.RetMax->text(), range);
        return;
    }
    // The hidden range ends follow the visible button, and the range is built from them.
    QCOMPARE(r.SBUnitMax->text(), r.SBUnit->text());
    // SBUnitMin is null in rows without a lower-end field, so it has to be tested before it or the
    // field is used.
    const QString low = r.SBUnitMin ? r.RetMaxMin->text() : QStringLiteral("0");
    if (r.SBUnitMin)
        QCOMPARE(r.SBUnitMin->text(), r.SBUnit->text());
    QCOMPARE(r.RetMax->text(), low + kJoiner + r.RetMaxMax->text());
    // Guards against a range that was put together again from ends nobody converted, which would
    // still pass the comparison above.
    QVERIFY(r.RetMax->text() != range);
}

void TstLoadRateTableWidget::loadFactorUnitHasNoClick()
{
    LoadRateInput in = verticalRodType();
    // Type 2 with these lengths and limits brings up row 8. Its value has no unit, so the button
    // reads "-" and a click has nothing to switch to: unit, value and range must all stay.
    in.TypeID = 2;
    in.Lz_in = 100;
    in.Ly_in = 50;
    in.AllowLzMax = 200;
    in.AllowLyMax = 100;
    m_table->ShowLoadRates(in, kJoiner);
    const LoadRateTableWidget::Row &r = m_table->row(8);
    QVERIFY(!r.PnlRow->isHidden());
    QCOMPARE(r.SBUnit->text(), QStringLiteral("-"));
    const QString value = r.RetValue->text();
    const QString range = r.RetMax->text();
    QTest::mouseClick(r.SBUnit, Qt::LeftButton);
    QCOMPARE(r.SBUnit->text(), QStringLiteral("-"));
    QCOMPARE(r.RetValue->text(), value);
    QCOMPARE(r.RetMax->text(), range);
}

KOVA_REGISTER_TEST(TstLoadRateTableWidget);
#include "tst_LoadRateTableWidget.moc"
