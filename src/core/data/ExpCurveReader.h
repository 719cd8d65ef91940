#pragma once

#include "CurveTypes.h"
#include "ExpCurve.h"

#include <QString>

class TDM;

namespace core {

// Reads the rows of one chart of table Exp (the key's series, page and picture) for one
// curve evaluation. Every value comes from its own single-value statement, exactly as the
// curve rules are written, so that "the first row" of a selection always means the same
// row. The data module keeps the statements prepared between evaluations; only their bound
// values change.
//
// A database error or a stored value that cannot be read as a number marks the reader
// failed: the error is logged once, later reads answer "-1" without touching the database,
// and the caller turns the evaluation into a failed result.
class ExpCurveReader
{
public:
    // Conditions that follow series, page and picture in a statement.
    enum class Tail {
        Curve,               // one curve; its first stored row
        CurveHighestSegment, // one curve; its row with the highest segment number
        CurveSegment,        // one segment of one curve
        Segment,             // one segment number across the chart; its first stored row
    };

    ExpCurveReader(TDM &dm, const TExpressKey &key);
    ~ExpCurveReader();
    ExpCurveReader(const ExpCurveReader &) = delete;
    ExpCurveReader &operator=(const ExpCurveReader &) = delete;

    // Text of column in the row the tail selects; "-1" when no row matches, so a stored -1
    // reads the same as a missing row.
    QString ExpQueryValue(const char *column, Tail tail, double curve = 0.0, int segment = 0);
    int readInteger(const char *column, Tail tail, double curve = 0.0, int segment = 0);
    double readFloat(const char *column, Tail tail, double curve = 0.0, int segment = 0);

    // -1 below the segment (or no segment row), 1 above it, 0 inside: segment 1 includes
    // both ends, later segments exclude Xmin; segments <= 0 take any X.
    int TestSegment(int segment, double x);
    // Segment of the key's curve that serves x; a gap uses the segment below it; -1 when
    // none does.
    int FindSegment(double x);
    // y limited to the segment's Ymin..Ymax in either order; equal bounds leave y as it is.
    double ClampToYRange(int segment, double y);
    // Highest curve number reached through consecutive curves 1, 2, ... with a segment 0.
    int CountCurves();
    // Line that estimates the key's curve number from its neighbours in the family;
    // (0, 0) where the estimate is not defined (curve number exactly 1 or the count).
    CurveLine FamilyLine();
    double FamilyEstimate();

    bool failed() const { return m_failed; }
    void fail(const char *why);

private:
    TDM &m_dm;
    const TExpressKey &m_key;
    QString m_series;
    bool m_failed = false;
    bool m_ownTransaction = false;
};

} // namespace core
