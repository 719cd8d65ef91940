/*
 * Decides which condition panels the result summary shows and in what order. summarySequence
 * starts with the panels common to all types and adds those typePanels picks from the type, use
 * and buttons; shownSummaryPanels then drops the ones whose condition row is hidden. A fixed table
 * ties each panel to its component name, condition row and height. Nothing here touches a widget:
 * the page's state comes in through SummaryCase and the rowShown callback.
 */
#include "ConditionSummary.h"

#include <algorithm>
#include <initializer_list>

namespace actuator {

namespace {

using P = SummaryPanel;

struct PanelInfo
{
    SummaryPanel panel;
    const char *name;
    std::optional<InputRow> row;
    int height;
};

// Design order of the panels, their condition-page rows and heights.
const PanelInfo &info(SummaryPanel panel)
{
    // The table is indexed by the enumerator's value, and the panel field is not compared. Its
    // lines must therefore stay in the order of SummaryPanel, and summaryPanelCount must grow with
    // the enum: P::M has the value 4 and so picks the fifth line, "Plm_in".
    static const PanelInfo table[summaryPanelCount] = {
        {P::Use, "PlUse_in", std::nullopt, 20},
        {P::Guide, "PlGuide_in", InputRow::Guide, 20},
        {P::Mounting, "PlMounting_in", InputRow::Mounting, 20},
        {P::Stroke, "PlStroke_in", std::nullopt, 40},
        {P::M, "Plm_in", InputRow::M, 20},
        {P::V, "PlV_in", InputRow::V, 20},
        {P::A1A2, "Pla1_a2_in", std::nullopt, 40},
        {P::F, "PlF_in", InputRow::F, 20},
        {P::PushSpeed, "Plyadangsudu_in", InputRow::PushSpeed, 20},
        {P::Jig, "Pl_jig_in", InputRow::Jig, 20},
        {P::Ratio, "Plratio_in", InputRow::Duty, 20},
        {P::L, "PlL_in", InputRow::L, 20},
        {P::Lxyz, "PlLxlylz_in", InputRow::Lxyz, 60},
        {P::Eccentric, "Plpianxinjuli_in", InputRow::Eccentric, 20},
        {P::L1, "PlL1_in", InputRow::L1, 20},
        {P::ObjectMass, "Plbansongwuzhiliang_in", InputRow::ObjectMass, 20},
        {P::TransferSpeed, "Plbansongsudu_in", InputRow::TransferSpeed, 20},
        {P::Voltage, "PlVoltage_in", std::nullopt, 20},
        {P::Motor, "PnlOtherCondition4", std::nullopt, 20},
    };
    return table[int(panel)];
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void append(QList<SummaryPanel> &to, std::initializer_list<SummaryPanel> panels)
{
    for (SummaryPanel p : panels)
        to << p;
}

// The panels after the stroke, as the type reads its use.
QList<SummaryPanel> typePanels(const SummaryCase &c)
{
    // Used by types 1, 4, 5 and 6; type 13 decides on its L panel from the page's button and
    // mounting list instead.
    const bool sideLoad = c.Guide_in == 1 && c.Ms_in == 0;
    QList<SummaryPanel> seq;
    // Adds to seq at the moment of the call, so where withL stands among the appends fixes the
    // place of the L panel.
    const auto withL = [&seq](bool shown) {
        if (shown)
            seq << P::L;
    };
    const int t = c.TypeID;
    if (isOneOf(t, {1, 4})) {
        // For types 1 and 4 any use other than 1 gets the mass layout, whereas types 5 and 6 add
        // nothing for a use other than 0 or 1.
        if (c.Use_in == 1) {
            append(seq, {P::F, P::PushSpeed, P::Jig, P::Ratio});
            withL(sideLoad);
        } else {
            seq << P::M;
            withL(sideLoad);
        }
        append(seq, {P::V, P::A1A2, P::Voltage, P::Motor});
    } else if (isOneOf(t, {2, 10, 15, 24})) {
        append(seq, {P::M, P::V, P::Lxyz, P::A1A2, P::Voltage, P::Motor});
    } else if (isOneOf(t, {7, 16, 17, 23, 25})) {
        append(seq, {P::M, P::V, P::Ratio, P::Lxyz, P::A1A2, P::Voltage, P::Motor});
    } else if (isOneOf(t, {5, 6})) {
        if (c.Use_in == 0) {
            append(seq, {P::M, P::V});
            withL(sideLoad);
            append(seq, {P::A1A2, P::Voltage, P::Motor});
        } else if (c.Use_in == 1) {
            append(seq, {P::F, P::Jig, P::Ratio, P::V});
            withL(sideLoad);
            append(seq, {P::A1A2, P::Voltage, P::Motor});
        }
    } else if (isOneOf(t, {11, 12, 18, 19})) {
        // These types read the use buttons of the condition page, one after the other.
        if (c.positioningChecked)
            append(seq, {P::M, P::V, P::Eccentric, P::A1A2, P::Voltage, P::Motor});
        // The three tests are independent, not an else chain: each button that is set adds its
        // full list, and summarySequence removes the repeats.
        if (c.pushingChecked)
            append(seq, {P::F, P::PushSpeed, P::Jig, P::V, P::Eccentric, P::A1A2, P::Voltage,
                         P::Motor});
        if (c.transferChecked)
            append(seq, {P::Jig, P::V, P::Eccentric, P::L1, P::ObjectMass, P::TransferSpeed,
                         P::A1A2, P::Voltage, P::Motor});
    } else if (t == 13) {
        // Positioning follows the checked use, pushing the condition page's button.
        const bool lShown = c.withoutGuideChecked && c.mountingItem == 0;
        if (c.Use_in == 0) {
            append(seq, {P::M, P::V});
            withL(lShown);
            append(seq, {P::A1A2, P::Voltage, P::Motor});
        }
        // Both blocks can run. With Use_in 0, the pushing button set and no L panel, the list is
        // M, V, A1A2, Voltage, Motor, then F, Jig, Ratio, V, A1A2, Voltage, Motor. Once repeats
        // are dropped, F, Jig and Ratio stand after Motor.
        if (c.pushingChecked) {
            append(seq, {P::F, P::Jig, P::Ratio, P::V});
            withL(lShown);
            append(seq, {P::A1A2, P::Voltage, P::Motor});
        }
    } else if (isOneOf(t, {3, 8, 9, 14, 20, 21, 22, 26, 27, 28, 29})) {
        // Transfer (use 2) has no list for these types, so their summary ends after the stroke.
        if (c.Use_in == 0)
            append(seq, {P::M, P::V, P::Lxyz, P::A1A2, P::Voltage, P::Motor});
        else if (c.Use_in == 1)
            append(seq, {P::F, P::Jig, P::Ratio, P::V, P::A1A2, P::Voltage, P::Motor});
    }
    // Still empty for a type in none of the groups, such as 0 or 30.
    return seq;
}

} // namespace

QString summaryPanelName(SummaryPanel panel)
{
    return QLatin1String(info(panel).name);
}

std::optional<InputRow> summaryConditionRow(SummaryPanel panel)
{
    return info(panel).row;
}

int summaryPanelHeight(SummaryPanel panel)
{
    return info(panel).height;
}

QList<SummaryPanel> summarySequence(const SummaryCase &c)
{
    QList<SummaryPanel> seq{P::Use};
    if (c.guideRowShown)
        seq << P::Guide;
    append(seq, {P::Mounting, P::Stroke});
    // Type 13 can name a panel twice (positioning checked on the result page after pushing on
    // the condition page); a panel stands once, where it was first named.
    for (SummaryPanel p : typePanels(c)) {
        // Keeping the first place matters: the order of the appends in typePanels is the order on
        // the page.
        if (!seq.contains(p))
            seq << p;
    }
    return seq;
}

QList<SummaryPanel> shownSummaryPanels(const QList<SummaryPanel> &sequence,
                                       const std::function<bool(InputRow)> &rowShown)
{
    QList<SummaryPanel> shown;
    for (SummaryPanel p : sequence) {
        const std::optional<InputRow> row = summaryConditionRow(p);
        // A panel without a condition row is always kept. If rowShown is empty, every panel that
        // has a row is dropped, which leaves type 2 with Use, Stroke, A1A2, Voltage and Motor.
        if (!row || (rowShown && rowShown(*row)))
            shown << p;
    }
    return shown;
}

} // namespace actuator
