/*
 * Evaluates one catalogue curve at one X, and supplies the bracket and line arithmetic that the
 * reader's family estimate is built on. An evaluation looks for the curve's first row, finds the
 * segment serving X, computes its function, limits the result to the stored Y range and finally
 * applies a fixed cap. The reader's failure mark is sticky and its reads then answer -1, so values
 * count only after failed() has been checked.
 */
#include "ExpCurve.h"

#include "ExpCurveReader.h"

#include <algorithm>
#include <cmath>

namespace {

using core::ExpCurveReader;

// Series "RUT", pictures 45 to 49: segment 2 never gives more than 1500, whatever its
// stored bounds and function.
constexpr int capPictureFirst = 45;
constexpr int capPictureLast = 49;
constexpr int capSegment = 2;
constexpr double capY = 1500.0;

TExpressResult failedResult()
{
    TExpressResult result;
    result.Y = 0.0;
    result.NoCurve = 1;
    result.Failed = true;
    return result;
}

// Raw value of the segment's function at x; false for a function type the catalogue does
// not define (the value then stays 0 and is not limited).
bool segmentFunctionValue(ExpCurveReader &reader, double c, int s, double x, double *y)
{
    using Tail = ExpCurveReader::Tail;
    // A failed read gives -1 and lands in the default branch too, so the caller must ask the
    // reader which of the two happened.
    const int type = reader.readInteger("FunctionType", Tail::CurveSegment, c, s);
    switch (type) {
    case 1: {
        const double a0 = reader.readFloat("a0", Tail::CurveSegment, c, s);
        const double a1 = reader.readFloat("a1", Tail::CurveSegment, c, s);
        const double a2 = reader.readFloat("a2", Tail::CurveSegment, c, s);
        const double a3 = reader.readFloat("a3", Tail::CurveSegment, c, s);
        const double a4 = reader.readFloat("a4", Tail::CurveSegment, c, s);
        const double x2 = x * x;
        *y = a4 * x2 * x2 + a3 * x2 * x + a2 * x2 + a1 * x + a0;
        return true;
    }
    case 2: {
        const double a0 = reader.readFloat("a0", Tail::CurveSegment, c, s);
        const double a1 = reader.readFloat("a1", Tail::CurveSegment, c, s);
        *y = a0 * std::pow(x, a1); // pow(x, 0) is 1 for every x, pow(0, a1 > 0) is 0
        return true;
    }
    case 3: {
        const double a0 = reader.readFloat("a0", Tail::CurveSegment, c, s);
        const double a1 = reader.readFloat("a1", Tail::CurveSegment, c, s);
        *y = a0 * std::exp(a1 * x);
        return true;
    }
    case 4: {
        const double a0 = reader.readFloat("a0", Tail::CurveSegment, c, s);
        // Here a0 is the factor and a1 the offset. An x of 0 or less gives no finite logarithm,
        // which the caller's finite check turns into a failure.
        const double a1 = reader.readFloat("a1", Tail::CurveSegment, c, s);
        *y = a0 * std::log(x) + a1;
        return true;
    }
    default:
        return false;
    }
}

bool cappedSegment(const TExpressKey &key, int segment)
{
    return key.PictureNumber >= capPictureFirst && key.PictureNumber <= capPictureLast
           && segment == capSegment && key.SeriesName.left(20) == QLatin1String("RUT");
}

} // namespace

TExpressResult CalcExpValue(TDM &dm, const TExpressKey &key)
{
    TExpressResult result;
    const double c = key.CurveNumber;
    const double x = key.X;
    if (!std::isfinite(c) || !std::isfinite(x)) {
        qWarning("Exp: curve number or X is not a finite number");
        return failedResult();
    }
    ExpCurveReader reader(dm, key);

    const int firstSegment =
        reader.readInteger("SegMentNumber", ExpCurveReader::Tail::Curve, c);
    if (reader.failed())
        return failedResult();
    // A missing row reads as -1, while segment 0 is a valid first segment, hence the test for
    // below zero.
    if (firstSegment < 0) {
        result.Y = reader.FamilyEstimate();
        result.NoCurve = 1;
        // The estimate makes further reads of its own, so failure is checked again.
        return reader.failed() ? failedResult() : result;
    }

    const int s = reader.FindSegment(x);
    if (reader.failed())
        return failedResult();
    if (s == -1) {
        result.NoCurve = 1;
        return result;
    }

    double y = 0.0;
    if (!segmentFunctionValue(reader, c, s, x, &y))
        return reader.failed() ? failedResult() : result;
    // After this the range reads both answer -1, equal bounds leave y alone, and the check below
    // returns the failure.
    if (!std::isfinite(y))
        reader.fail("the segment function has no value at this X");
    y = reader.ClampToYRange(s, y);
    if (reader.failed())
        return failedResult();
    // Comes after the stored range, which may reach higher: 1720 in segment 2 of picture 47
    // becomes 1500.
    if (cappedSegment(key, s) && y > capY)
        y = capY;
    result.Y = y;
    return result;
}

core::CurveBracket BracketCurves(double v, int curveCount)
{
    // In double until the bounds are applied, so a huge or odd v cannot overflow an int.
    const double whole = std::isnan(v) ? 0.0 : std::trunc(v);
    // The upper bound is applied last, so a curveCount of 0 gives 0. With 5 curves, 2.7 gives 2
    // and 3, 0.4 gives 1 and 1, and 7.2 gives 5 and 5.
    const auto bound = [curveCount](double n) {
        return int(std::min(std::max(n, 1.0), double(curveCount)));
    };
    return {bound(whole), bound(whole + 1.0)};
}

core::CurveLine LineThrough(double x1, double y1, double x2, double y2)
{
    // Equal X values would divide by zero below. For (0, 10) and (20, 50) the slope is -40 / -20 =
    // 2 and the intercept 10.
    if (x1 == x2)
        return {};
    const double slope = (y1 - y2) / (x1 - x2);
    return {y1 - slope * x1, slope};
}
