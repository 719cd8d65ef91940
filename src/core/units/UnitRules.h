#pragma once

#include "UnitRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of the unit buttons as plain functions of the unit tables: how a typed value
// becomes the value kept in the default unit, how that value is shown in the current
// unit, how input is rounded and range-checked, and the texts that go with them.
//
// Unit indexes are pop numbers of the parameter: C the current unit (the button's
// ItemIndex), D the default unit (DefaultItemIndex), F the first unit, pop 0.
namespace core::units {

// Pop number of the parameter's default unit (IsDefaultUnit = 1); -1 when it has none.
int defaultUnitIndex(const TSinglePara &para);
bool validUnit(const TSinglePara &para, int index);

// A field's text as a number: empty or exactly "-" is 0; otherwise the number, blanks
// around it allowed, the screen separator or the point; nothing when it is not a number.
std::optional<double> readNumber(const QString &text);

// Read rule: typed value V of unit C to the value kept in D.
double readRule(const TSinglePara &para, int C, int D, double V);
// Show rule: value X kept in D as text of unit C, fixed with C's decimals.
QString showRule(const TSinglePara &para, int C, int D, double X);
// The number behind the show rule, unrounded.
double showValue(const TSinglePara &para, int C, int D, double X);
// Whether a field's text shows X (kept in D) in unit C: it reads as a number that lies within
// half a step of its own last digit from X shown in C, as every text the program writes for X
// does (rounded to the unit's decimals, or to significant digits after a unit change). An
// empty text or one that is no number shows no value.
bool textShowsValue(const QString &text, const TSinglePara &para, int C, int D, double X);
// Value X kept in D as a list entry of unit C: rounded to C's decimals, plain value text
// (in D itself the plain text of X).
QString listEntryText(const TSinglePara &para, int C, int D, double X);
// The exact value in D that each common value of unit C stands for: the default unit's own
// entry where C's entry is that entry converted and rounded, else C's entry read by the read
// rule.
QList<double> exactListValues(const TSinglePara &para, int C, int D);
// Unit-change rule: the kept value after the button moved to unit C. When D is the first
// unit, fixed with C's decimals; when C is D (and not first), 4 significant digits.
QString unitChangeRule(const TSinglePara &para, int C, int D, double curNum);

// Fixed notation with the given decimals after rounding to `precision` significant
// digits, both roundings on the decimal digits, ties away from zero ("1.005" at 8
// digits and 2 decimals is "1.01"). Screen separator.
QString fixedText(double value, int decimals, int precision);

// Range test of one unit: Confine 0 Min<V<Max, 1 Min<=V<Max, 2 Min<V<=Max, 3 Min<=V<=Max;
// any other mode accepts every value. A value within the shared tolerance of a limit
// counts as equal to it, so a limit converted from another unit is reachable by typing it.
bool inRange(double value, double min, double max, int confine);

// Outcome of the exit check of a typed text in one unit.
struct InputCheck
{
    enum class Outcome { Accepted, OutOfRange };
    // What an accepted field stands for: the exact value behind a text the program wrote, the
    // value it shows (rounded to the unit's decimals), or a limit of the range, where the
    // value shown lies past an included limit by less than the limit's rounding on screen
    // (1.969 inch for a limit of 50 mm, 1.9685 inch): the value kept is the limit itself.
    enum class Stands { Exact, Shown, LowerLimit, UpperLimit };
    Outcome outcome = Outcome::Accepted;
    Stands stands = Stands::Shown;
    bool number = true;   // false: the text was not a number and 0 was checked in its place
    double value = 0.0;   // the rounded value that was checked
    bool rewrite = false; // accepted and the field should show roundedText
    QString roundedText;  // value fixed with the unit's decimals
    int rangeMode = 0;    // Confine + 1, for the range message
    QString minText;      // limits as the field shows values, for the range message
    QString maxText;
};

// Trims the text (empty or "-" reads 0), rounds to the unit's decimals at 8 significant
// digits and checks the value against the unit's limits by its Confine, as the range
// message gives them: a field never shows a value outside the limits of its message, and
// the value it keeps never leaves the real range. A text that is not a number is checked
// as 0 (number false): the caller reports it and fails the check even when 0 is accepted,
// and the field then shows 0 with the unit's decimals. Exact: the value in this unit behind
// a text the program wrote (a converted default, a list entry); the range takes it in place
// of its rounded digits, so a limit shown in another unit is not missed by the rounding (50
// mm shown as 1.969 inch against a limit of 1.9685 inch). An exact value past a limit whose
// rounded digits lie inside gives way to them (Stands::Shown).
InputCheck checkInput(const QString &text, const TSinglePop &pop,
                      std::optional<double> exact = std::nullopt);

// A limit of a unit as the range message shows it: plain value text; a limit with more
// decimals than the unit shows (one converted from another unit) is rounded to them
// outwards (up for the upper limit, down for the lower one), so every value the field can
// show inside the range lies inside the limits the message gives.
QString limitText(double limit, int decimals, bool upper);
// The same limit as a number.
double shownLimit(double limit, int decimals, bool upper);

// The range message: mode 1..4 is m17 + min + "<" or "<=" + m15 + "<" or "<=" + max +
// unit + m14 (mode = Confine + 1); mode 0 is m17 + "(" + min + "~" + max + ")" + unit + m14.
// Empty for any other mode. The unit "-" of a plain number is left out.
QString rangeMessageText(int mode, const QString &m17, const QString &m15, const QString &m14,
                         const QString &unitText, const QString &maxText,
                         const QString &minText);

// Common values of a unit as list entries (plain value text, 15 significant digits).
QStringList popListTexts(const TSinglePop &pop);
// Distinct common values of the default unit D as text, first occurrence kept.
QStringList itemNums(const TSinglePara &para, int D);

// Next unit after itemIndex, back to 0 after the last (0 with a single unit).
int nextUnitIndex(int itemIndex, int unitCount);

struct UnitChoice
{
    int ItemIndex = 0;
    int DefaultItemIndex = 0;
};

// Units a button takes when bound. The scheme unit (when a scheme applies and names a
// unit of this parameter's category) becomes current; without a scheme the default unit
// does. A scheme without a matching unit leaves itemIndex as it was (0 when it is no
// unit of this parameter).
UnitChoice chooseUnits(const TSinglePara &para, int itemIndex, int defaultItemIndex,
                       bool schemeApplies, int schemeCategory, int schemeSub);

// DefNum after a read: the first common value of D not below curNum; previous when none.
double defNumAfterRead(const TSinglePara &para, int D, double curNum, double previous);

} // namespace core::units
