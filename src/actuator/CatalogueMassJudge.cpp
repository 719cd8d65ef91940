#include "CatalogueMassJudge.h"

#include "JudgeFramework.h"

#include "FloatCompare.h"
#include "NoLimit.h"
#include "NumberFormat.h"

namespace actuator {

bool judgeCatalogueMass(ActuatorSearch &search, const CatalogueMassJudge &judge, double mass,
                        double &limit)
{
    limit = core::NoLimit;
    RowJudge row;
    row.name = judge.name;
    row.key = judge.key;
    row.titleLabel = judge.titleLabel;
    row.header = headerLine(search, Dashes::D34_39, judge.titleLabel);
    row.judgeRow = [&](bool compute) {
        double v = search.limitValue(judge.column);
        if (core::isNoLimit(v) && !search.QueryData.isNull(judge.column)) {
            const TExpressResult value = judge.curve();
            if (value.NoCurve == 0)
                v = value.Y;
        }
        limit = v;
        // The filter drops such a row below; the calculation's table must fail it too.
        search.MassLimitUnrated = core::isNoLimit(v);
        const QString parts = traceParts(search, [&]() -> QString {
            return compute ? valuePart(judge.traceItem, v, judge.missing)
                           : QLatin1Char(',') + judge.traceItem + QLatin1Char('=')
                                 + core::NumberFormat::floatToStr(v);
        });
        // No limit and no curve: nothing says the model may carry the load.
        const bool within = judge.tolerant ? core::lessOrSame(mass, v) : !(v < mass);
        RowVerdict verdict{!core::isNoLimit(v) && within, parts};
        // A chart read past its end can give a limit below zero: no allowable either.
        verdict.missingLimit = v < 0.0;
        return verdict;
    };
    return runRowJudge(search, row);
}

bool judgeCatalogueMassStored(ActuatorSearch &search, const CatalogueMassJudge &judge,
                              double mass)
{
    double limit = core::NoLimit;
    const bool passed = judgeCatalogueMass(search, judge, mass, limit);
    search.storeMassLimit(limit);
    return passed;
}

} // namespace actuator
