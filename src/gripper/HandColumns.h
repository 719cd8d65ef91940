#pragma once

#include "HandForce.h"

#include <array>

class ResultSet;

namespace gripper {

// The three force curves of a gripper row: 100 %, 70 % and 40 % of the gripping force.
enum class CurveBand { Band100, Band70, Band40 };

// The columns of table Gurippa that the force judges read, looked up once for a set of rows:
// a judge reads them from every row it walks. The readers take the current row of a set with
// the same columns as the one this was made for.
class HandColumns
{
public:
    explicit HandColumns(const ResultSet &rows);

    double tn(const ResultSet &row) const;
    double handMax(const ResultSet &row) const;
    THandCurve curve(const ResultSet &row, CurveBand band) const;
    // The 40 % curve with HAND_MIN and TN, as curve40Of gives it from the whole row's data.
    THandCurve40 curve40(const ResultSet &row) const;
    THandData handData(const ResultSet &row) const;

private:
    int m_tn = -1;
    int m_handMax = -1;
    int m_handMin = -1;
    std::array<int, 3> m_overhang{}; // OVH_ALL_100, _70, _40
    // YMAX_ and SLOPE_ of segments A, B, C, per band.
    std::array<std::array<int, 6>, 3> m_curves{};
};

} // namespace gripper
