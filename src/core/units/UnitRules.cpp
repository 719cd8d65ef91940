/*
 * Holds the rules for showing, reading and checking a parameter's value, as free functions without
 * state. C and D are positions in para.Pops: a value is kept in unit D and shown in unit C.
 * showValue and showRule lead from D to C, readRule leads back, and checkInput judges a typed text
 * against one unit's limits. A rounded text no longer holds the exact value, so textShowsValue and
 * exactListValues tie such texts to the unrounded number.
 */
#include "UnitRules.h"

#include "FloatCompare.h"
#include "NumberFormat.h"
#include "TUnitManage.h"

#include <algorithm>
#include <cmath>

namespace core::units {

namespace NF = core::NumberFormat;

// The -1 for a parameter without a default unit can be passed on as D: validUnit rejects it and
// the rules below then leave the number unconverted.
int defaultUnitIndex(const TSinglePara &para)
{
    for (int i = 0; i < para.Pops.size(); ++i) {
        if (para.Pops.at(i).IsDefaultUnit == 1)
            return i;
    }
    return -1;
}

bool validUnit(const TSinglePara &para, int index)
{
    return index >= 0 && index < para.Pops.size();
}

std::optional<double> readNumber(const QString &text)
{
    // An empty field and a lone minus sign count as zero, not as an error. Blanks are not removed
    // here; checkInput trims first.
    if (text.isEmpty() || text == QLatin1String("-"))
        return 0.0;
    double value = 0.0;
    if (!NF::strToFloat(text, &value))
        return std::nullopt;
    return value;
}

double readRule(const TSinglePara &para, int C, int D, double V)
{
    if (!validUnit(para, C) || !validUnit(para, D))
        return V;
    // Pop 0 is the base unit, so ToBase is the whole conversion. With C also 0, the value stays
    // the same as long as the base unit has factor 1 and no offset.
    if (D == 0)
        return TUnitManage::ToBase(para.Pops.at(C), V);
    if (C == D)
        return V;
    return TUnitManage::ConvertUnit(para.Pops.at(C), para.Pops.at(D), V);
}

double showValue(const TSinglePara &para, int C, int D, double X)
{
    if (!validUnit(para, C) || !validUnit(para, D) || C == D)
        return X;
    if (C == 0)
        return TUnitManage::ToBase(para.Pops.at(D), X);
    return TUnitManage::ConvertUnit(para.Pops.at(D), para.Pops.at(C), X);
}

QString showRule(const TSinglePara &para, int C, int D, double X)
{
    if (!validUnit(para, C) || !validUnit(para, D))
        return NF::floatToStr(X);
    return NF::formatFixed(showValue(para, C, D, X), para.Pops.at(C).Avail_DecPoint);
}

namespace {

// The step of a number text's last digit: 0.01 for "1.50" or "1,50", 1 for "150", 0.001 for
// "1.235E-1"; 0 for a text that is no plain decimal number.
double lastDigitStep(const QString &text)
{
    QStringView t = QStringView(text).trimmed();
    int exponent = 0;
    const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        bool ok = false;
        exponent = t.mid(e + 1).toInt(&ok);
        if (!ok)
            return 0.0;
        t = t.left(e);
    }
    qsizetype separator = t.indexOf(QLatin1Char('.'));
    if (separator < 0)
        separator = t.indexOf(QLatin1Char(','));
    const qsizetype decimals = separator < 0 ? 0 : t.size() - separator - 1;
    // For 1.235E-1 the exponent is -1 and there are 3 decimals, so the step is 10^-4 = 0.0001.
    return std::pow(10.0, double(exponent) - double(decimals));
}

} // namespace

// Tells whether the text is X rounded to the digits the text has. With D the base unit and factor
// 25.4 in C, X = 50 is 1.9685; "1.97" is 0.0015 away, under half its step of 0.01, but "1.98" is
// not.
bool textShowsValue(const QString &text, const TSinglePara &para, int C, int D, double X)
{
    if (text.trimmed().isEmpty())
        return false;
    double typed = 0.0;
    if (!NF::strToFloat(text.trimmed(), &typed))
        return false;
    const double step = lastDigitStep(text);
    const double shown = showValue(para, C, D, X);
    // The margin takes the binary error of both numbers, never a digit.
    const double margin = 1e-9 * std::max({step, std::fabs(typed), std::fabs(shown)});
    return step > 0.0 && std::fabs(typed - shown) <= step / 2.0 + margin;
}

QString listEntryText(const TSinglePara &para, int C, int D, double X)
{
    if (!validUnit(para, C) || !validUnit(para, D) || C == D)
        return NF::floatToStr(X);
    // Going back to a number lets floatToStr write the entry in the form popListTexts uses, so
    // exactListValues can compare the texts.
    double rounded = 0.0;
    const QString fixed = NF::formatFixed(showValue(para, C, D, X), para.Pops.at(C).Avail_DecPoint);
    if (!NF::strToFloat(fixed, &rounded))
        return fixed;
    return NF::floatToStr(rounded);
}

QList<double> exactListValues(const TSinglePara &para, int C, int D)
{
    QList<double> exact;
    if (!validUnit(para, C))
        return exact;
    const QList<double> &shown = para.Pops.at(C).NumPopData;
    const bool paired = validUnit(para, D) && para.Pops.at(D).NumPopData.size() == shown.size();
    for (int k = 0; k < shown.size(); ++k) {
        const QString entry = NF::floatToStr(shown.at(k));
        // The list of another unit is the default unit's list converted and rounded: an entry
        // that is the rounded twin of the default unit's entry stands for that exact value.
        if (paired && C != D) {
            const double twin = para.Pops.at(D).NumPopData.at(k);
            // With factor 25.4, the entry 1.97 for 50 yields 50 here, where converting 1.97 back
            // would give 50.038.
            if (listEntryText(para, C, D, twin) == entry) {
                exact << twin;
                continue;
            }
        }
        exact << readRule(para, C, D, shown.at(k));
    }
    return exact;
}

QString unitChangeRule(const TSinglePara &para, int C, int D, double curNum)
{
    if (!validUnit(para, C) || !validUnit(para, D))
        return NF::floatToStr(curNum);
    if (D == 0)
        return TUnitManage::FormatFromBase(para.Pops.at(C), curNum);
    // Reached only for D above 0. The kept number is written with general precision 4 instead of
    // the unit's decimals, unlike the case where both are 0.
    if (C == D)
        return NF::formatGeneral(curNum, 4);
    return TUnitManage::FormatFromBase(para.Pops.at(C),
                                       TUnitManage::ToBase(para.Pops.at(D), curNum));
}

namespace {
// Adds one to the last digit of a digit string; false when the carry leaves the string.
bool incrementDigits(QString &digits)
{
    // 199 becomes 200 and returns true; 99 becomes 00 and returns false, leaving the caller to
    // prepend the 1. An empty string also returns false.
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        if (digits.at(i) != QLatin1Char('9')) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return true;
        }
        digits[i] = QLatin1Char('0');
    }
    return false;
}
} // namespace

// With precision 8 and two decimals, 1.005 gives 1.01 although its binary value lies slightly
// below 1.005, because the first rounding restores the digits 1005.
QString fixedText(double value, int decimals, int precision)
{
    decimals = qBound(0, decimals, 30);
    if (!std::isfinite(value))
        return NF::formatFixed(value, decimals);
    // The general text carries the value rounded to `precision` significant digits; the
    // second rounding works on those decimal digits, not on the binary value again.
    QString general = NF::formatGeneral(value, qBound(1, precision, 20));
    general.replace(NF::decimalSeparator(), QLatin1Char('.'));
    bool negative = general.startsWith(QLatin1Char('-'));
    if (negative)
        general.remove(0, 1);
    int exponent = 0;
    const int e = int(general.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive));
    if (e >= 0) {
        exponent = general.mid(e + 1).toInt();
        general.truncate(e);
    }
    const int dot = int(general.indexOf(QLatin1Char('.')));
    QString digits = general;
    digits.remove(QLatin1Char('.'));
    // The value is 0.<digits> x 10^intLen.
    int intLen = (dot < 0 ? int(general.size()) : dot) + exponent;
    // 0.0456 arrives as 00456 with intLen 1 and leaves as 456 with intLen -1. One digit stays, so
    // zero keeps a digit.
    while (digits.size() > 1 && digits.at(0) == QLatin1Char('0')) {
        digits.remove(0, 1);
        --intLen;
    }
    // Count of digits that survive: 0.0456 with two decimals keeps the 4, which the 5 behind it
    // rounds up to give 0.05. A negative count means less than a tenth of the last place, hence
    // zero.
    const int keep = intLen + decimals;
    if (keep < 0) {
        digits = QStringLiteral("0");
        intLen = 1;
    } else if (keep < digits.size()) {
        const bool up = digits.at(keep) >= QLatin1Char('5');
        digits.truncate(keep);
        // A carry out of the string adds a place: 9.996 goes from 999 to 000 to 1000 with intLen
        // 2, so 10.00. With keep 0 the empty string does the same, turning 0.006 into 0.01.
        if (up && !incrementDigits(digits)) {
            digits.prepend(QLatin1Char('1'));
            ++intLen;
        }
    }
    if (intLen <= 0) {
        digits.prepend(QString(-intLen, QLatin1Char('0')));
        intLen = 0;
    }
    const int wanted = intLen + decimals;
    if (digits.size() < wanted)
        digits.append(QString(wanted - digits.size(), QLatin1Char('0')));
    digits.truncate(wanted);
    if (std::all_of(digits.cbegin(), digits.cend(),
                    [](QChar c) { return c == QLatin1Char('0'); }))
        negative = false; // no "-0.00"
    QString text = negative ? QStringLiteral("-") : QString();
    text += intLen > 0 ? digits.left(intLen) : QStringLiteral("0");
    if (decimals > 0)
        text += NF::decimalSeparator() + digits.mid(intLen, decimals);
    return text;
}

bool inRange(double value, double min, double max, int confine)
{
    // A value that sameValue takes for a limit counts as on it, even from slightly inside, so
    // modes that exclude the limit refuse it.
    const bool atMin = core::sameValue(value, min);
    const bool atMax = core::sameValue(value, max);
    const bool aboveMin = value > min && !atMin;
    const bool belowMax = value < max && !atMax;
    switch (confine) {
    case 0:
        return aboveMin && belowMax;
    case 1:
        return (aboveMin || atMin) && belowMax;
    case 2:
        return aboveMin && (belowMax || atMax);
    case 3:
        return (aboveMin || atMin) && (belowMax || atMax);
    default:
        return true;
    }
}

InputCheck checkInput(const QString &text, const TSinglePop &pop, std::optional<double> exact)
{
    InputCheck check;
    // Unreadable text goes on as 0 and is told apart only by check.number, so callers have to look
    // at that as well.
    const std::optional<double> typed = readNumber(text.trimmed());
    check.number = typed.has_value();
    check.roundedText = fixedText(typed.value_or(0.0), pop.Avail_DecPoint, 8);
    double rounded = 0.0;
    NF::strToFloat(check.roundedText, &rounded);
    check.value = rounded;
    if (pop.Confine < 0 || pop.Confine > 3)
        return check; // no range mode: accepted, the text stays as typed
    const double min = pop.InputMin;
    const double max = pop.InputMax;
    const int confine = pop.Confine;
    const auto accept = [&check](InputCheck::Stands stands) {
        check.stands = stands;
        check.rewrite = true;
        return check;
    };
    // The unrounded number is tried before the rounded one: a kept value just inside a limit can
    // round to a text just outside it and must still be accepted.
    if (exact && inRange(*exact, min, max, confine))
        return accept(InputCheck::Stands::Exact);
    if (inRange(rounded, min, max, confine))
        return accept(InputCheck::Stands::Shown);
    // The message shows an included limit rounded outwards: a value between it and the real
    // limit is one the message allows, and stands for the limit. An excluded limit needs no
    // such care: on the unit's digits "below the limit rounded up" is "below the limit".
    const int decimals = pop.Avail_DecPoint;
    const auto upTo = [](double value, double limit) {
        return value < limit || core::sameValue(value, limit);
    };
    const bool maxIncluded = confine == 2 || confine == 3;
    const bool minIncluded = confine == 1 || confine == 3;
    // With max 1.9685, two decimals and Confine 3, a typed 1.97 stands for 1.9685. The last
    // condition refuses this when max is itself out of range, for example below min.
    if (maxIncluded && rounded > max && upTo(rounded, shownLimit(max, decimals, true))
        && inRange(max, min, max, confine))
        return accept(InputCheck::Stands::UpperLimit);
    if (minIncluded && rounded < min && upTo(shownLimit(min, decimals, false), rounded)
        && inRange(min, min, max, confine))
        return accept(InputCheck::Stands::LowerLimit);
    check.outcome = InputCheck::Outcome::OutOfRange;
    // rangeMessageText numbers these modes from 1 because its 0 is the bracket form, so Confine 3
    // becomes mode 4.
    check.rangeMode = confine + 1;
    check.minText = limitText(min, decimals, false);
    check.maxText = limitText(max, decimals, true);
    return check;
}

double shownLimit(double limit, int decimals, bool upper)
{
    const double scale = std::pow(10.0, qBound(0, decimals, 15));
    // 0.07 * 100 comes out slightly above 7; the tolerance below keeps ceil from raising it to
    // 0.08.
    const double scaled = limit * scale;
    // Already a number of the unit's decimals (every limit of the unit tables): as it is.
    if (qAbs(scaled - std::round(scaled)) <= 1e-6 * qMax(1.0, qAbs(scaled)))
        return limit;
    // A limit converted from another unit: to the unit's decimals, outwards.
    const double outward = (upper ? std::ceil(scaled) : std::floor(scaled)) / scale;
    // 1.9685 with two decimals becomes 1.97 as an upper and 1.96 as a lower limit.
    double shown = 0.0;
    NF::strToFloat(NF::formatFixed(outward, decimals), &shown);
    return shown;
}

QString limitText(double limit, int decimals, bool upper)
{
    return NF::floatToStr(shownLimit(limit, decimals, upper));
}

QString rangeMessageText(int mode, const QString &m17, const QString &m15, const QString &m14,
                         const QString &unitText, const QString &maxText,
                         const QString &minText)
{
    // A plain number's unit is written "-": the message gives no unit for it.
    const QString unit = unitText.trimmed() == QLatin1String("-") ? QString() : unitText;
    if (mode == 0)
        return m17 + QLatin1Char('(') + minText + QLatin1Char('~') + maxText + QLatin1Char(')')
               + unit + m14;
    if (mode < 1 || mode > 4)
        return QString();
    // Mode 2 with the limits 1 and 5 reads 1<=, then m15, then <5.
    const bool minIncluded = mode == 2 || mode == 4;
    const bool maxIncluded = mode == 3 || mode == 4;
    const QString lt = QStringLiteral("<");
    const QString le = QStringLiteral("<=");
    return m17 + minText + (minIncluded ? le : lt) + m15 + (maxIncluded ? le : lt) + maxText
           + unit + m14;
}

QStringList popListTexts(const TSinglePop &pop)
{
    QStringList texts;
    texts.reserve(pop.NumPopData.size());
    for (double value : pop.NumPopData)
        texts << NF::floatToStr(value);
    return texts;
}

QStringList itemNums(const TSinglePara &para, int D)
{
    QStringList nums;
    if (!validUnit(para, D))
        return nums;
    // Duplicates are dropped and the first one kept, so positions in this list may not fit
    // NumPopData or exactListValues.
    for (const QString &text : popListTexts(para.Pops.at(D))) {
        if (!nums.contains(text))
            nums << text;
    }
    return nums;
}

int nextUnitIndex(int itemIndex, int unitCount)
{
    // Wraps round: with 3 units, 2 leads to 0. A count of 0 or an index below -1 also gives 0.
    const int next = itemIndex + 1;
    return (next >= unitCount || next < 0) ? 0 : next;
}

UnitChoice chooseUnits(const TSinglePara &para, int itemIndex, int defaultItemIndex,
                       bool schemeApplies, int schemeCategory, int schemeSub)
{
    UnitChoice choice{itemIndex, defaultItemIndex};
    for (int i = 0; i < para.Pops.size(); ++i) {
        const TSinglePop &pop = para.Pops.at(i);
        // When a scheme applies but no unit matches, the ItemIndex passed in stays, since the
        // default unit sets it only without a scheme.
        if (schemeApplies && para.CategoryID == schemeCategory && pop.SubCategoryID == schemeSub)
            choice.ItemIndex = i;
        if (pop.IsDefaultUnit == 1) {
            choice.DefaultItemIndex = i;
            if (!schemeApplies)
                choice.ItemIndex = i;
        }
    }
    // Falls back to the base unit. For a parameter without units even 0 is no valid position, so
    // users of the result still need validUnit.
    if (!validUnit(para, choice.ItemIndex))
        choice.ItemIndex = 0;
    if (!validUnit(para, choice.DefaultItemIndex))
        choice.DefaultItemIndex = 0;
    return choice;
}

double defNumAfterRead(const TSinglePara &para, int D, double curNum, double previous)
{
    if (!validUnit(para, D))
        return previous;
    // NumPopData is ascending, so the first hit is the smallest value not below curNum: from 10,
    // 20, 50 a curNum of 12 gives 20, and 60 gives previous.
    for (double value : para.Pops.at(D).NumPopData) {
        if (core::greaterOrSame(value, curNum))
            return value;
    }
    return previous;
}

} // namespace core::units
