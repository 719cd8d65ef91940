#pragma once

#include "ActuatorSearch.h"

#include <functional>
#include <optional>

// The judge chain of actuator types 11 and 12 (guided rod actuators, positioning, pushing
// and transfer use). Besides the catalogue masses it limits the load by the guide's moment.
// Kind 1 judges the transfer mass, kind 2 the jig mass.
namespace actuator {

bool JudgeChain11_12(ActuatorSearch &search);

// Vertical mass: m_Max_vertical, or the "RUXQ" curve over the speed where it holds -1.
bool JudgeMassVertical11_12(ActuatorSearch &search, quint8 kind, double mass);
// Curve key of the vertical mass of the current row; nullopt for a size or lead without one.
std::optional<TExpressKey> GetMassCurve11_12(const ResultSet &row, const TInputValue &input);

// Mass allowed by the guide's moment, vertical and horizontal mounting; MomentMass gets it.
bool JudgeVerticalM1_11_12(ActuatorSearch &search, quint8 kind, double mass);
bool JudgeHorizontalM1_11_12(ActuatorSearch &search, quint8 kind, double mass);
bool JudgePushForce11_12(ActuatorSearch &search);
bool JudgeTransferSpeed11_12(ActuatorSearch &search);
bool JudgeTransferredMass11_12(ActuatorSearch &search);

// Guide constants of a row; an empty cell keeps the previous row's value.
struct GuideConstants
{
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double r = 0.0;
    double small_m1 = 0.0;
    double small_m2 = 0.0;
};

struct TransferConstants
{
    double M1 = 0.0;
    double M2 = 0.0;
    double M3 = 0.0;
    double FA = 0.0;
    double FB = 0.0;
    double FAB = 0.0;
    double Eo = 0.0;
    double AL = 0.0;
    double m_1 = 0.0;
};

// The row judge of the mass a guide's moment allows (types 11, 12, 18 and 19): the current
// row's limit goes to MomentMass and is traced as ",<tracePart>=<limit>".
struct MomentMassJudge
{
    const char *name = "";
    QString key;
    QString titleLabel;
    quint8 kind = 1;              // the header names the transfer (1) or the jig mass (2)
    const char *tracePart = "";
    bool noLimitPasses = false;   // true: a limit of -1 (none given) lets the mass pass
    std::function<double()> limitOfRow;
    // Whether the row lacks what limitOfRow is computed from; none: it never does.
    std::function<bool()> limitMissing;
};
bool judgeMomentMass(ActuatorSearch &search, const MomentMassJudge &judge, double mass);
// The judge of the vertical (Moment_yaw_Max, no limit passes) or the horizontal moment mass of
// kind's mass, with its messages and title; limitOfRow is left to the chain.
MomentMassJudge momentMassJudge(const char *name, quint8 kind, bool vertical);

// The transfer constants of a row; an empty cell is no value (0).
TransferConstants transferConstantsOf(const ResultSet &row);
// The transferred-object mass against the limit of the row's transfer constants; the trace
// parts of a row come from traceOf.
using TransferredMassTrace = std::function<QString(const TransferConstants &t, double limit)>;
bool judgeTransferredMass(ActuatorSearch &search, const char *name,
                          const TransferredMassTrace &traceOf);

double CalcVerticalMomentMass(double momentYawMax, double eccentric);
// Never negative; 0 where the lengths add up to zero.
double CalcHorizontalMomentMass(const GuideConstants &g, int guideId, const TInputValue &in);
// 0 where a length sum or the transfer speed is zero: nothing can be carried safely.
double CalcTransferredMassLimit(const TransferConstants &t, const TInputValue &in);

} // namespace actuator
