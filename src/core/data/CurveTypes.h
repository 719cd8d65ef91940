#pragma once

#include <QString>

// Request of a catalogue-curve value (table Exp).
struct TExpressKey
{
    QString SeriesName; // up to 20 characters
    int PageNumber = 1;
    int PictureNumber = 0;
    double CurveNumber = 0.0;
    double X = 0.0;
};

// Answer of a catalogue-curve evaluation. NoCurve is 1 when the curve has no rows (Y is
// then the family estimate) or no segment serves X (Y is then 0). A caller that must know
// whether a curve exists tests NoCurve, never the value.
struct TExpressResult
{
    double Y = 0.0;
    int NoCurve = 0;
    // True when the curve could not be read (database error, a stored value that is not a
    // number, a function that has no value at X); Y is then 0 and NoCurve 1. A search must
    // stop on it rather than take the missing value as "no limit".
    bool Failed = false;
};
