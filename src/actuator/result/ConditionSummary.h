#pragma once

#include "InputRowSetup.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The condition summary of the result page: which panels repeat the engineer's conditions,
// in which order, for an actuator type and use. The printed report lists the same panels in
// the same order, so the sequence lives here, apart from the widgets.
namespace actuator {

enum class SummaryPanel {
    Use,           // PlUse_in
    Guide,         // PlGuide_in
    Mounting,      // PlMounting_in
    Stroke,        // PlStroke_in: stroke and ambient temperature
    M,             // Plm_in: transfer mass
    V,             // PlV_in
    A1A2,          // Pla1_a2_in: acceleration and deceleration
    F,             // PlF_in: pushing force
    PushSpeed,     // Plyadangsudu_in
    Jig,           // Pl_jig_in
    Ratio,         // Plratio_in: duty ratio
    L,             // PlL_in
    Lxyz,          // PlLxlylz_in: overhangs Lx, Ly, Lz
    Eccentric,     // Plpianxinjuli_in
    L1,            // PlL1_in
    ObjectMass,    // Plbansongwuzhiliang_in
    TransferSpeed, // Plbansongsudu_in
    Voltage,       // PlVoltage_in
    Motor,         // PnlOtherCondition4: motor type of the model
};
inline constexpr int summaryPanelCount = 19;

// Component name of a panel.
QString summaryPanelName(SummaryPanel panel);
// The row of the condition page that asks for the panel's value; nullopt for the panels that
// are always there (use, stroke, acceleration, voltage, motor type).
std::optional<InputRow> summaryConditionRow(SummaryPanel panel);
// Height of a shown panel in design pixels (20 a line; 40 for two values, 60 for three).
int summaryPanelHeight(SummaryPanel panel);

// What decides the sequence: the checked conditions and the use buttons of the condition
// page (types 11, 12, 18, 19 and 13 read these buttons rather than the checked use).
struct SummaryCase
{
    int TypeID = 0;
    int Use_in = 0;      // use of the last model check: 0 positioning, 1 pushing, 2 transfer
    int Guide_in = 0;    // 1: without external guide
    int Ms_in = 0;       // 0: horizontal mounting
    bool guideRowShown = false; // the condition page shows its guide row
    bool positioningChecked = false; // RdoUse1 of the condition page
    bool pushingChecked = false;     // RdoUse2
    bool transferChecked = false;    // RdoUse3
    bool withoutGuideChecked = false; // RdoNo
    int mountingItem = -1;            // item index of the mounting list
};

// The panels of the summary, top to bottom: use, guide (when its row is shown), mounting,
// stroke, then the panels of the type and use. A type or use without its own panels ends
// after the stroke.
QList<SummaryPanel> summarySequence(const SummaryCase &c);

// The panels of the sequence the page shows: the ones the condition page asked for (its row
// shown) and the ones always there. Panels the condition page did not ask for take no space.
QList<SummaryPanel> shownSummaryPanels(const QList<SummaryPanel> &sequence,
                                       const std::function<bool(InputRow)> &rowShown);

} // namespace actuator
