#pragma once

#include "CurveTypes.h"

class TDM;

// Value of one digitised catalogue curve (table Exp) at the key's X. Y comes from the
// segment that serves X (NoCurve 0); a curve number without rows gives the family
// estimate and NoCurve 1; no serving segment gives Y 0 and NoCurve 1. A read that fails
// sets Failed (Y 0, NoCurve 1) and logs the detail; it never throws.
TExpressResult CalcExpValue(TDM &dm, const TExpressKey &key);

namespace core {

// The two stored curves on either side of curve number v, both within 1..curveCount.
struct CurveBracket
{
    int lo = 1;
    int hi = 1;
};

// A straight line Y = intercept + slope * X.
struct CurveLine
{
    double intercept = 0.0;
    double slope = 0.0;

    double at(double x) const { return intercept + slope * x; }
};

} // namespace core

// lo = trunc(v) and hi = trunc(v) + 1, each raised to at least 1 and then lowered to at
// most curveCount (a curveCount below 1 wins over the lower bound).
core::CurveBracket BracketCurves(double v, int curveCount);

// The line through two points; (0, 0) when both have the same X.
core::CurveLine LineThrough(double x1, double y1, double x2, double y2);
