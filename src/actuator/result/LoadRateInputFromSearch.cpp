/*
 * Copies what the load-rate table and the explanations of its marks need out of a search into two
 * plain structs. Conditions come from the search's InputValue, allowable values and flags from the
 * search itself. Nothing is converted or checked on the way, so a limit of -1 reaches the table
 * unchanged.
 */
#include "LoadRateInputFromSearch.h"

namespace actuator {

LoadRateInput loadRateInputOf(const ActuatorSearch &search)
{
    const TInputValue &in = search.InputValue;
    LoadRateInput r;
    r.TypeID = in.TypeID;
    r.Use_in = in.Use_in;
    r.Guide_in = in.Guide_in;
    r.Ms_in = in.Ms_in;
    r.a1_in = in.a1_in;
    r.a2_in = in.a2_in;
    r.V_in = in.V_in;
    r.m_in = in.m_in;
    r.F_in = in.F_in;
    r.m_jig_in = in.m_jig_in;
    r.yadangsudu_in = in.yadangsudu_in;
    r.bansongsudu_in = in.bansongsudu_in;
    r.bansongwuzhiliang_in = in.bansongwuzhiliang_in;
    r.Lx_in = in.Lx_in;
    r.Ly_in = in.Ly_in;
    r.Lz_in = in.Lz_in;
    // A limit left out here would keep its default of -1, which the table reads as not given: a
    // row such as 3 would then show "-" and pass.
    r.AllowAccelMax = search.AllowAccelMax;
    r.AllowAccelMin = search.AllowAccelMin;
    r.AllowDecelMax = search.AllowDecelMax;
    r.AllowDecelMin = search.AllowDecelMin;
    r.AllowSpeedMax = search.AllowSpeedMax;
    r.AllowSpeedMin = search.AllowSpeedMin;
    r.AllowMassMax = search.AllowMassMax;
    r.AllowMassMin = search.AllowMassMin;
    r.AllowJigMassMax = search.AllowJigMassMax;
    r.AllowJigMassMin = search.AllowJigMassMin;
    r.AllowSideLoadMax = search.AllowSideLoadMax;
    r.AllowSideLoadMin = search.AllowSideLoadMin;
    r.AllowPushSpeedMax = search.AllowPushSpeedMax;
    r.AllowPushSpeedMin = search.AllowPushSpeedMin;
    r.AllowPushForceMax = search.AllowPushForceMax;
    r.AllowPushForceMin = search.AllowPushForceMin;
    r.AllowThrustMax = search.AllowThrustMax;
    r.AllowThrustMin = search.AllowThrustMin;
    r.RequiredThrust = search.RequiredThrust;
    r.AllowTransferSpeedMax = search.AllowTransferSpeedMax;
    r.AllowTransferSpeedMin = search.AllowTransferSpeedMin;
    r.AllowTransferredMassMax = search.AllowTransferredMassMax;
    r.AllowTransferredMassMin = search.AllowTransferredMassMin;
    r.AllowLzMax = search.AllowLzMax;
    r.AllowLyMax = search.AllowLyMax;
    r.AllowLxMax = search.AllowLxMax;
    // These two turn a missing limit from a pass into a fail: the flag for rows 4 and 7, the bits
    // for row n at 1u << n.
    r.MassLimitUnrated = search.MassLimitUnrated;
    r.UnratedRows = search.UnratedRows;
    // For type 15 in horizontal mounting, 0 or less leaves the Ly term out of the load factor.
    r.StMaxCount = search.StMaxCount;
    return r;
}

ExplanationInput explanationInputOf(const ActuatorSearch &search)
{
    const TInputValue &in = search.InputValue;
    ExplanationInput e;
    e.TypeID = in.TypeID;
    e.Use_in = in.Use_in;
    e.Ms_in = in.Ms_in;
    e.m_in = in.m_in;
    e.m_jig_in = in.m_jig_in;
    e.TableMassVertical = search.TableMassVertical;
    e.TableMassHorizontal = search.TableMassHorizontal;
    e.MomentMass = search.MomentMass;
    // The same pair as row 6 of the table.
    e.AllowPushForceMax = search.AllowPushForceMax;
    e.AllowPushForceMin = search.AllowPushForceMin;
    return e;
}

} // namespace actuator
