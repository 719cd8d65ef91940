#pragma once

#include <array>

// Names of the result page's table rows. The page builds its controls under these names and
// the print record reads the page's texts by them, so the two are one list: a row renamed
// or added on the page is one the report follows.
namespace gripper {

// One specification row: name label, second line of a two-line name (or nullptr), value
// field and unit caption.
struct SpecRowNames
{
    const char *name;
    const char *subName;
    const char *field;
    const char *unit;
};

inline constexpr std::array<SpecRowNames, 13> specRowNames{{
    {"LblSTR_ALL", nullptr, "RetSTR_ALL", "SBSTR_ALL"},
    {"LblHAND_SHOW", nullptr, "RetHAND_SHOW", "SBHAND_SHOW"},
    {"LblOC_SP", nullptr, "RetOC_SP", "SBOC_SP"},
    {"LblOA_SP", nullptr, "RetOA_SP", "SBOA_SP"},
    {"LblGB_S", nullptr, "RetGB_S", "SBGB_S"},
    {"LblGB_NS1", "LblGB_NS2", "RetGB_NS", "SBGB_NS"},
    {"LblSHOCK1", "LblSHOCK2", "RetSHOCK", "SBSHOCK"},
    {"LblOND_H", nullptr, "RetOND_H", "SBOND_H"},
    {"LblSTD_H", nullptr, "RetSTD_H", "SBSTD_H"},
    {"LblWEIGHT_H", nullptr, "RetWEIGHT_H", "SBWEIGHT_H"},
    {"LblPOWER", nullptr, "RetPOWER", "SBPOWER"},
    {"LblPOWER_MIN1", "LblPOWER_MIN2", "RetPOWER_MIN", "SBPOWER_MIN"},
    {"LblPOWER_MAX1", "LblPOWER_MAX2", "RetPOWER_MAX", "SBPOWER_MAX"},
}};

// One row of the load-factor table: name, value, allowable, rate, the two unit buttons and
// the explanation button that carries the OK/NG mark.
struct LoadRowNames
{
    const char *name;
    const char *value;
    const char *max;
    const char *rate;
    const char *unit;
    const char *unitMax;
    const char *mark;
};

inline constexpr std::array<LoadRowNames, 7> loadRowNames{{
    {"LblContent1", "RetValue1", "RetMax1", "RetRate1", "SBUnit1", "SBUnitMax1", "SBShuoming1"},
    {"LblContent2", "RetValue2", "RetMax2", "RetRate2", "SBUnit2", "SBUnitMax2", "SBShuoming2"},
    {"LblMoment1", "RetCalValue1", "RetCalMax1", "RetCalRate1", "SBUnit3", "SBUnitMax3",
     "SBShuoming3"},
    {"LblMoment2", "RetCalValue2", "RetCalMax2", "RetCalRate2", "SBUnit4", "SBUnitMax4",
     "SBShuoming4"},
    {"LblMoment3", "RetCalValue3", "RetCalMax3", "RetCalRate3", "SBUnit5", "SBUnitMax5",
     "SBShuoming5"},
    {"LblMoment4", "RetCalValue4", "RetCalMax4", "RetCalRate4", "SBUnit6", "SBUnitMax6",
     "SBShuoming6"},
    {"LblContent7", "RetValue7", "RetMax7", "RetRate7", "SBUnit7", "SBUnitMax7", "SBShuoming7"},
}};

// The report's load table ends before the pushing-speed row, the seventh.
inline constexpr int printedLoadRows = 6;

// One "label | field | unit" row of the characteristics panel.
struct PanelRowNames
{
    const char *name;
    const char *field;
    const char *unit;
};

// The motion's inputs: speed, acceleration, deceleration, distance, then the pushing speed
// and where pushing begins.
inline constexpr std::array<PanelRowNames, 6> propertyRowNames{{
    {"LblSP", "CBSP", "SBSP"},
    {"LblACC", "CBACC", "SBACC"},
    {"LblDEC", "CBDEC", "SBDEC"},
    {"LblSTR_CAL", "CBSTR_CAL", "SBSTR_CAL"},
    {"LblOASP", "CBOASP", "SBOASP"},
    {"LblOABegin1", "CBOABegin", "SBOABegin"},
}};

// The cycle times: acceleration, constant speed, deceleration, pushing and the whole cycle.
inline constexpr std::array<PanelRowNames, 5> timeRowNames{{
    {"LblT1", "RetT1", "SBT1"},
    {"LblT2", "RetT2", "SBT2"},
    {"LblT3", "RetT3", "SBT3"},
    {"LblT5", "RetT5", "SBT5"},
    {"LblT", "RetT", "SBT"},
}};

} // namespace gripper
