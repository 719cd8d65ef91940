/*
 * Checks which panels the condition summary lists and in what order. pageCase builds a
 * SummaryCase, summarySequence turns it into an ordered panel list, and names converts that to
 * strings for comparison. The sequence table covers how type, use, guide, mounting and the buttons
 * of the condition page choose the order; shownPanels then takes one such sequence and checks that
 * shownSummaryPanels drops the panels whose input row was not shown without reordering the rest.
 */
#include "ConditionSummary.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::InputRow;
using actuator::SummaryCase;
using actuator::SummaryPanel;

// Lets QTest::addColumn and QFETCH carry a SummaryCase in a data table.
Q_DECLARE_METATYPE(actuator::SummaryCase)

namespace {

// Panel names instead of enum values make a failed comparison readable.
QStringList names(const QList<SummaryPanel> &panels)
{
    QStringList out;
    for (SummaryPanel p : panels)
        out << actuator::summaryPanelName(p);
    return out;
}

// A case of the condition page: the use checked there, guide (1 = without) and mounting
// code; the guide row is shown.
SummaryCase pageCase(int type, int use, int guide, int mounting)
{
    SummaryCase c;
    c.TypeID = type;
    c.Use_in = use;
    c.Guide_in = guide;
    c.Ms_in = mounting;
    c.guideRowShown = true;
    // The buttons start in agreement with Use_in. Rows that need the page and the result to differ
    // change the flags afterwards.
    c.positioningChecked = use == 0;
    c.pushingChecked = use == 1;
    c.transferChecked = use == 2;
    c.withoutGuideChecked = guide == 1;
    // There are just two items: code 0 gives item 0, while codes 2 and 3 both give item 1.
    c.mountingItem = mounting == 0 ? 0 : 1;
    return c;
}

// Panels that open and close most of the sequences below. A case without the guide row has to
// spell out its beginning, and a case that stops after the stroke uses head alone.
const QStringList head{"PlUse_in", "PlGuide_in", "PlMounting_in", "PlStroke_in"};
const QStringList tail{"Pla1_a2_in", "PlVoltage_in", "PnlOtherCondition4"};

} // namespace

class TstConditionSummary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sequence_data();
    void sequence();
    void shownPanels_data();
    void shownPanels();
};

void TstConditionSummary::sequence_data()
{
    QTest::addColumn<SummaryCase>("c");
    QTest::addColumn<QStringList>("panels");

    // Guide 1 with mounting 0 is the side-load case, which is what brings PlL_in into the list.
    QTest::newRow("type 1 pushing, side load")
        << pageCase(1, 1, 1, 0)
        << head + QStringList{"PlF_in", "Plyadangsudu_in", "Pl_jig_in", "Plratio_in", "PlL_in",
                              "PlV_in"} + tail;
    QTest::newRow("type 4 positioning, guided: no L")
        << pageCase(4, 0, 0, 0) << head + QStringList{"Plm_in", "PlV_in"} + tail;
    QTest::newRow("type 1 positioning, side load: L before the speed")
        << pageCase(1, 0, 1, 0) << head + QStringList{"Plm_in", "PlL_in", "PlV_in"} + tail;
    QTest::newRow("type 2, any use") << pageCase(2, 1, 0, 3)
                                     << head + QStringList{"Plm_in", "PlV_in", "PlLxlylz_in"} + tail;
    QTest::newRow("type 7 with duty ratio")
        << pageCase(7, 0, 0, 0)
        << head + QStringList{"Plm_in", "PlV_in", "Plratio_in", "PlLxlylz_in"} + tail;
    QTest::newRow("type 5 pushing, side load: L after the speed")
        << pageCase(5, 1, 1, 0)
        << head + QStringList{"PlF_in", "Pl_jig_in", "Plratio_in", "PlV_in", "PlL_in"} + tail;
    QTest::newRow("type 3 pushing")
        << pageCase(3, 1, 0, 0)
        << head + QStringList{"PlF_in", "Pl_jig_in", "Plratio_in", "PlV_in"} + tail;
    QTest::newRow("type 29 positioning")
        << pageCase(29, 0, 0, 0) << head + QStringList{"Plm_in", "PlV_in", "PlLxlylz_in"} + tail;

    SummaryCase transfer = pageCase(11, 2, 0, 0);
    transfer.guideRowShown = false;
    QTest::newRow("type 11 transfer, no guide row")
        << transfer
        << QStringList{"PlUse_in", "PlMounting_in", "PlStroke_in", "Pl_jig_in", "PlV_in",
                       "Plpianxinjuli_in", "PlL1_in", "Plbansongwuzhiliang_in",
                       "Plbansongsudu_in"} + tail;
    // Types 11, 12, 18, 19 follow the condition page's buttons, not the checked use.
    SummaryCase pushing18 = pageCase(18, 0, 0, 0);
    // Use_in stays 0 here, so the PlF_in expected below can only come from the button.
    pushing18.positioningChecked = false;
    pushing18.pushingChecked = true;
    QTest::newRow("type 18 reads the page's pushing button")
        << pushing18
        << head + QStringList{"PlF_in", "Plyadangsudu_in", "Pl_jig_in", "PlV_in",
                              "Plpianxinjuli_in"} + tail;
    // Type 13: positioning on the result page after pushing on the condition page names both
    // sequences; each panel stands once, where it was named first.
    SummaryCase both13 = pageCase(13, 0, 1, 0);
    both13.positioningChecked = false;
    both13.pushingChecked = true;
    // The positioning sequence is written out whole, tail included. The pushing sequence then adds
    // only names not yet present, so PlF_in, Pl_jig_in and Plratio_in land behind the tail.
    QTest::newRow("type 13 positioning after pushing on the page")
        << both13
        << head + QStringList{"Plm_in", "PlV_in", "PlL_in"} + tail
               + QStringList{"PlF_in", "Pl_jig_in", "Plratio_in"};
    SummaryCase wall13 = pageCase(13, 0, 1, 2);
    QTest::newRow("type 13 on the wall: no L") << wall13
                                               << head + QStringList{"Plm_in", "PlV_in"} + tail;
    // Use 2 has no panels of its own for type 5, so neither a middle part nor the tail follows.
    QTest::newRow("type 5 in transfer use ends after the stroke") << pageCase(5, 2, 0, 0) << head;
    QTest::newRow("unknown type ends after the stroke") << pageCase(30, 0, 0, 0) << head;
}

void TstConditionSummary::sequence()
{
    QFETCH(SummaryCase, c);
    QFETCH(QStringList, panels);
    QCOMPARE(names(actuator::summarySequence(c)), panels);
}

void TstConditionSummary::shownPanels_data()
{
    QTest::addColumn<QList<int>>("rowsShown"); // InputRow values the condition page shows
    QTest::addColumn<QStringList>("panels");

    // The eight input rows behind the type 1 pushing sequence. Its other five panels, the use, the
    // stroke and the three of tail, do not depend on a row.
    const QList<int> typeOnePushing{int(InputRow::Guide), int(InputRow::Mounting),
                                    int(InputRow::F),     int(InputRow::PushSpeed),
                                    int(InputRow::Jig),   int(InputRow::Duty),
                                    int(InputRow::L),     int(InputRow::V)};
    // The expectation is the unfiltered sequence itself: with all its rows shown the filter must
    // change nothing.
    QTest::newRow("every row asked for") << typeOnePushing
                                         << names(actuator::summarySequence(pageCase(1, 1, 1, 0)));
    QList<int> noDuty = typeOnePushing;
    noDuty.removeAll(int(InputRow::Duty));
    noDuty.removeAll(int(InputRow::Guide));
    QTest::newRow("rows not asked for take no place")
        << noDuty
        << QStringList{"PlUse_in", "PlMounting_in", "PlStroke_in", "PlF_in", "Plyadangsudu_in",
                       "Pl_jig_in", "PlL_in", "PlV_in"} + tail;
    QTest::newRow("no rows: the panels that are always there") << QList<int>{}
        << QStringList{"PlUse_in", "PlStroke_in"} + tail;
}

void TstConditionSummary::shownPanels()
{
    QFETCH(QList<int>, rowsShown);
    QFETCH(QStringList, panels);
    // The sequence is the same for all data rows; only the answer of the callback changes. The
    // list holds plain ints, hence the cast.
    const auto shown = actuator::shownSummaryPanels(
        actuator::summarySequence(pageCase(1, 1, 1, 0)),
        [&rowsShown](InputRow row) { return rowsShown.contains(int(row)); });
    QCOMPARE(names(shown), panels);
}

KOVA_REGISTER_TEST(TstConditionSummary);
#include "tst_ConditionSummary.moc"
