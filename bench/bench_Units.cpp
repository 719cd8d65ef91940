#include "NumberFormat.h"
#include "TUnitManage.h"
#include "UnitRules.h"

#include <benchmark/benchmark.h>

namespace {

// A manager shaped like the catalogue's: a length parameter (mm default, inch, cm) and a
// temperature parameter (degC default, degF) behind about 150 other parameters.
TUnitManage &units()
{
    static TUnitManage um(nullptr);
    static bool built = false;
    if (!built) {
        const TUnitItem mm{1, "mm", 1, 0}, inch{2, "inch", 25.4, 0}, cm{3, "cm", 10, 0};
        const TUnitItem degC{1, "degC", 1, 0}, degF{2, "degF", 5.0 / 9, 160.0 / 9};
        um.Units = {TSingleUnit{3, {mm, inch, cm}}, TSingleUnit{6, {degC, degF}}};
        auto pop = [](TUnitItem u, int cat, bool def, int dec) {
            TSinglePop p;
            p.UnitItem = u;
            p.CategoryID = cat;
            p.SubCategoryID = u.SubCategoryID;
            p.IsDefaultUnit = def ? 1 : 0;
            p.Avail_DecPoint = dec;
            p.InputMin = 0;
            p.InputMax = 1000;
            p.Confine = 3;
            p.NumPopData = {10, 20, 50, 100};
            return p;
        };
        for (int id = 10; id < 1500; id += 10)
            um.Paras.append(TSinglePara{1033, 1, id, 3,
                                        {pop(mm, 3, true, 1), pop(inch, 3, false, 3),
                                         pop(cm, 3, false, 2)}});
        um.Paras.append(
            TSinglePara{1033, 1, 2000, 6, {pop(degC, 6, true, 0), pop(degF, 6, false, 1)}});
        built = true;
    }
    return um;
}

// Typed text in inch -> value kept in mm -> shown in cm, as a unit button does it.
void BM_UnitRoundTripLength(benchmark::State &state)
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    const TSinglePara &para = *units().FindPara(1, 760);
    const QString typed = QStringLiteral("12.5");
    for (auto _ : state) {
        const double value = core::units::readNumber(typed).value_or(0.0);
        const double kept = core::units::readRule(para, 1, 0, value);
        benchmark::DoNotOptimize(core::units::unitChangeRule(para, 2, 0, kept));
    }
}
BENCHMARK(BM_UnitRoundTripLength);

// The same through Fahrenheit, the by-name rule on the way out.
void BM_UnitRoundTripFahrenheit(benchmark::State &state)
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    const TSinglePara &para = *units().FindPara(1, 2000);
    const QString typed = QStringLiteral("25");
    for (auto _ : state) {
        const double value = core::units::readNumber(typed).value_or(0.0);
        const double kept = core::units::readRule(para, 0, 0, value);
        benchmark::DoNotOptimize(core::units::showRule(para, 1, 0, kept));
    }
}
BENCHMARK(BM_UnitRoundTripFahrenheit);

// The exit check: round to the unit's decimals at 8 digits, then the range test.
void BM_CheckInput(benchmark::State &state)
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    const TSinglePop &pop = units().FindPara(1, 760)->Pops.at(0);
    const QString typed = QStringLiteral("99.96");
    for (auto _ : state)
        benchmark::DoNotOptimize(core::units::checkInput(typed, pop));
}
BENCHMARK(BM_CheckInput);

// Finding the last parameter: every unit operation looks its parameter up again.
void BM_FindParaLast(benchmark::State &state)
{
    TUnitManage &um = units();
    for (auto _ : state)
        benchmark::DoNotOptimize(um.FindPara(1, 2000));
}
BENCHMARK(BM_FindParaLast);

} // namespace
