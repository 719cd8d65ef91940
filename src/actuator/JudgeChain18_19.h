#pragma once

#include "ActuatorSearch.h"

// The judge chain of actuator types 18 and 19 (guided slide actuators with guide 3, slide
// bearing, or 4; positioning, pushing and transfer): the catalogue mass by mounting, the
// masses the guide's moment allows, the slide bearing's limit on speed and eccentric
// distance, a pushing force over the duty ratio and the transfer judges. Kind 1 judges the
// transfer mass, kind 2 the jig mass.
namespace actuator {

bool JudgeChain18_19(ActuatorSearch &search);

// m_Max_vertical (off the horizontal, and in transfer use) or m_Max_Horizontal as it stands;
// an empty cell or -1 gives no allowable and excludes the row.
bool JudgeMassByMounting(ActuatorSearch &search, quint8 kind, double mass);
// Moment_yaw_Max over the eccentric distance (1 when it is 0); -1 (no limit) where the
// column holds -1. MomentMass gets it.
bool JudgeVerticalM1(ActuatorSearch &search, quint8 kind, double mass);
bool JudgeHorizontalM1(ActuatorSearch &search, quint8 kind, double mass);
// The slide bearing (guide 3) takes no eccentric distance above 100 mm at 200 mm/s and more.
bool JudgeEccentricGuide(ActuatorSearch &search);
bool JudgeTransferSpeed(ActuatorSearch &search);
bool JudgeTransferredMass(ActuatorSearch &search);
bool JudgePushForceB(ActuatorSearch &search);

// Guide constants of a row; an empty cell is no value (0), never another row's.
struct GuideConstants18_19
{
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double r1 = 0.0;
    double r2 = 0.0;
    double small_m1 = 0.0;
    double small_m2 = 0.0;
    double rowStroke = 0.0; // the row's own Stroke, mm
};

// Horizontal moment mass in kg, never negative. 0 where no formula applies (slide bearing
// above 200 mm/s with more than 100 mm eccentric distance, where the guide is not allowed),
// where the lengths add up to zero or a power has no real value.
double CalcHorizontalMomentMass18_19(const GuideConstants18_19 &g, int guideId,
                                     const TInputValue &in);

// Pushing-force limits in N: F_Max_1 up to 60 % duty, then linear to F_Max_2 at 100 %; -1
// outside 0..100 % or for an empty column. The minimum is F_Min_1.
double GetPushForceMaxB(const ResultSet &row, const TInputValue &input);
double GetPushForceMinB(const ResultSet &row);

} // namespace actuator
