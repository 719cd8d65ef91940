#include "LoadFactors.h"

#include "GripperSearch.h"
#include "HandForce.h"

#include "NoLimit.h"
#include "NumberFormat.h"

namespace gripper {

namespace {

using core::NumberFormat::formatFixed;

QString percent(double rate) { return formatFixed(rate, 1) + QLatin1Char('%'); }

// The allowable of an external load; nullopt when the catalogue gives none (-1 or an empty
// cell), which the search's load judges fail whatever the load.
std::optional<double> externalAllowable(const ResultSet &row, const QString &column)
{
    if (row.isNull(column))
        return std::nullopt;
    const double allowable = row.AsFloat(column);
    if (core::isNoLimit(allowable))
        return std::nullopt;
    return allowable;
}

// Rows 3 to 6: allowable A against value V. A zero allowable under a real load fails the row
// instead of hiding it; with no load either, the row does not apply. A missing allowable
// shows "-" and fails, switched on or not: the search drops such a model.
void externalRow(LoadRow &row, double value, std::optional<double> allowable, bool switchedOn)
{
    row.valueButtonEnabled = switchedOn;
    if (!allowable) {
        if (switchedOn) {
            row.value = value;
            row.valueText = formatFixed(value, 2);
        } else {
            row.valueText = QStringLiteral("-");
        }
        row.allowableText = row.rate = QStringLiteral("-");
        row.mark = Mark::Ng;
        return;
    }
    if (!switchedOn) {
        row.valueText = row.allowableText = row.rate = QStringLiteral("-");
        return;
    }
    if (*allowable != 0.0) {
        row.value = value;
        row.allowable = *allowable;
        row.valueText = formatFixed(value, 2);
        row.allowableText = formatFixed(*allowable, 2);
        const double rate = value / *allowable * 100.0;
        row.rate = percent(rate);
        row.mark = rate > 100.0 ? Mark::Ng : Mark::Ok;
    } else if (value > 0.0) {
        row.value = value;
        row.allowable = 0.0;
        row.valueText = formatFixed(value, 2);
        row.allowableText = formatFixed(0.0, 2);
        row.rate = QStringLiteral("-");
        row.mark = Mark::Ng;
    } else {
        row.valueText = row.allowableText = row.rate = QStringLiteral("-");
    }
}

} // namespace

bool LoadFactorTable::anyNg() const
{
    for (const LoadRow &r : rows)
        if (r.mark == Mark::Ng)
            return true;
    return false;
}

LoadFactorTable computeLoadFactors(GripperSearch &search, const TGurippaCondition &cond,
                                   bool calculateMode, const LoadSwitches &loads)
{
    LoadFactorTable t;
    const ResultSet &row = search.QueryData;
    const THandInput in = handInputOf(cond);
    const THandData d = handDataOf(row);
    t.Freq = CalcHandForce(cond.FrictionGrip, cond.GripForce, cond.Mass, d.TN, cond.Mu);
    t.F100 = GetHandForce100(in, d.curve100, d.HAND_MAX);
    t.Fjud = GetHandJud(cond.FrictionGrip, in, d, &search.Hand);
    t.P = t.Freq ? CalcLoadRate(*t.Freq, t.F100) : std::nullopt;
    t.LH = sumLH(cond.GripPointL, cond.OverhangH);
    t.OVH = t.P ? GetAllowOverhang(*t.P, d.OVH_ALL_100, row.AsFloat(QStringLiteral("OYMAX_100_70")),
                                   row.AsFloat(QStringLiteral("OSLOPE_100_70")), d.OVH_ALL_70,
                                   row.AsFloat(QStringLiteral("OYMAX_70_40")),
                                   row.AsFloat(QStringLiteral("OSLOPE_70_40")), d.OVH_ALL_40)
                : core::NoLimit;

    // Row 2: gripping point and overhang. Outside the load rates the chart covers there is
    // no allowable overhang: the row shows "-" and fails, as the search fails such a model
    // (the "-" says the value lies past the chart, not that the model gives no limit).
    LoadRow &r2 = t.rows[RowOverhang];
    r2.value = t.LH;
    const bool noLimit = core::isNoLimit(t.OVH);
    const bool showOvh = calculateMode ? (t.P && *t.P >= 0.0 && *t.P <= 100.0) : !noLimit;
    if (showOvh && !noLimit) {
        r2.allowable = t.OVH;
        r2.allowableButtonEnabled = true;
    } else {
        r2.allowableText = QStringLiteral("-");
    }
    r2.mark = noLimit || t.LH > t.OVH ? Mark::Ng : Mark::Ok;

    // Row 7 follows the use the judges follow: the conditions record.
    LoadRow &r7 = t.rows[RowSpeed];
    if (!cond.Positioning) {
        const double lo = row.AsFloat(QStringLiteral("OA_SP_MIN_ALL"));
        const double hi = row.AsFloat(QStringLiteral("OA_SP_MAX_ALL"));
        r7.value = cond.PushSpeed;
        // A top speed of -1 is none given: "-", and the range check below fails the row.
        const bool noTop = core::isNoLimit(hi);
        if (noTop) {
            r7.allowableText = QStringLiteral("-");
        } else {
            r7.allowable = hi;
            r7.allowableButtonEnabled = true;
        }
        const auto rate = noTop ? std::nullopt : CalcLoadRate(cond.PushSpeed, hi);
        r7.rate = rate ? percent(*rate) : QStringLiteral("-");
        t.SpeedPassed = lo <= cond.PushSpeed && cond.PushSpeed <= hi;
        r7.mark = t.SpeedPassed ? Mark::Ok : Mark::Ng;
    } else {
        r7.valueButtonEnabled = false;
        r7.valueText = r7.allowableText = QStringLiteral("-");
        r7.mark = Mark::Ok;
    }

    externalRow(t.rows[RowFv], cond.Fv, externalAllowable(row, QStringLiteral("FV_ALL")), loads.vertical);
    externalRow(t.rows[RowPitch], CalcExterMoment(cond.PitchF, cond.PitchL),
                externalAllowable(row, QStringLiteral("MP_ALL")), loads.pitch);
    externalRow(t.rows[RowYaw], CalcExterMoment(cond.YawF, cond.YawH),
                externalAllowable(row, QStringLiteral("MY_ALL")), loads.yaw);
    externalRow(t.rows[RowRoll], CalcExterMoment(cond.RollF, cond.RollL),
                externalAllowable(row, QStringLiteral("MR_ALL")), loads.roll);

    // Row 1: required force against the allowable force at L.
    LoadRow &r1 = t.rows[RowForce];
    if (t.Freq)
        r1.value = *t.Freq;
    else
        r1.valueText = QStringLiteral("-");
    if (t.Fjud > 0.0) {
        r1.allowable = t.Fjud;
        r1.allowableButtonEnabled = true;
    } else {
        r1.allowableText = QStringLiteral("-");
    }
    if (r1.allowable && t.P) {
        r1.rate = percent(*t.P);
        t.FLPassed = search.JudgeFL(cond, false);
        t.FAPassed = search.JudgeFA(cond, false);
        t.FBPassed = search.JudgeFB(cond, false);
        r1.mark = *t.P > 100.0 || !t.FLPassed || !t.FAPassed || !t.FBPassed ? Mark::Ng : Mark::Ok;
    } else {
        r1.rate = QStringLiteral("-");
        r1.mark = Mark::Ng;
    }
    return t;
}

PanelLimits panelLimits(const ResultSet &row, bool pushing, double distanceS, double pushStartSp)
{
    PanelLimits l;
    l.speedMax = row.AsFloat(QStringLiteral("OC_SP_MAX"));
    l.distanceMin = pushing ? pushStartSp + 0.5 : 0.5;
    l.distanceMax = row.AsFloat(QStringLiteral("STR_ALL"));
    l.pushSpeedMin = row.AsFloat(QStringLiteral("OA_SP_MIN_ALL"));
    l.pushSpeedMax = row.AsFloat(QStringLiteral("OA_SP_MAX_ALL"));
    l.pushStartMax = distanceS - 0.5;
    return l;
}

} // namespace gripper
