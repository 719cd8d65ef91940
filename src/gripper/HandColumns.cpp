/*
 * Turns column names into positions in the constructor and then assembles curve and row records by
 * position. The band number ties everything together: 0, 1 and 2 stand for 100, 70 and 40 in the
 * constructor's list, in the CurveBand values and in m_overhang, so all three must keep the same
 * order. The larger records build on curve, which reads the seven figures of one band.
 */
#include "HandColumns.h"

#include "ResultSet.h"

#include <QString>

namespace gripper {

HandColumns::HandColumns(const ResultSet &rows)
    : m_tn(rows.columnIndex(QStringLiteral("TN")))
    , m_handMax(rows.columnIndex(QStringLiteral("HAND_MAX")))
    , m_handMin(rows.columnIndex(QStringLiteral("HAND_MIN")))
{
    const char *const pcts[] = {"100", "70", "40"};
    for (int b = 0; b < 3; ++b) {
        const QString pct = QLatin1String(pcts[b]);
        m_overhang[b] = rows.columnIndex(QStringLiteral("OVH_ALL_") + pct);
        // The index runs on through the segments, so a band's slots hold YMAX then SLOPE for A, B
        // and C. With b = 1, slot 2 is YMAX_70B. The reader curve relies on this order, because it
        // fills THandCurve by position.
        int i = 0;
        for (const char *segment : {"A", "B", "C"}) {
            const QString end = pct + QLatin1String(segment);
            m_curves[b][i++] = rows.columnIndex(QStringLiteral("YMAX_") + end);
            m_curves[b][i++] = rows.columnIndex(QStringLiteral("SLOPE_") + end);
        }
    }
}

double HandColumns::tn(const ResultSet &row) const
{
    return row.AsFloatAt(m_tn);
}

double HandColumns::handMax(const ResultSet &row) const
{
    return row.AsFloatAt(m_handMax);
}

THandCurve HandColumns::curve(const ResultSet &row, CurveBand band) const
{
    const std::array<int, 6> &c = m_curves[int(band)];
    return {row.AsFloatAt(m_tn),   row.AsFloatAt(c[0]), row.AsFloatAt(c[1]), row.AsFloatAt(c[2]),
            row.AsFloatAt(c[3]), row.AsFloatAt(c[4]), row.AsFloatAt(c[5])};
}

THandCurve40 HandColumns::curve40(const ResultSet &row) const
{
    const THandCurve c = curve(row, CurveBand::Band40);
    return {row.AsFloatAt(m_handMin), c.TN, c.YMAX_A, c.SLOPE_A, c.YMAX_B, c.SLOPE_B, c.YMAX_C,
            c.SLOPE_C};
}

THandData HandColumns::handData(const ResultSet &row) const
{
    THandData d;
    d.OVH_ALL_100 = row.AsFloatAt(m_overhang[0]);
    d.OVH_ALL_70 = row.AsFloatAt(m_overhang[1]);
    d.OVH_ALL_40 = row.AsFloatAt(m_overhang[2]);
    d.HAND_MAX = row.AsFloatAt(m_handMax);
    d.HAND_MIN = row.AsFloatAt(m_handMin);
    d.TN = row.AsFloatAt(m_tn);
    d.curve100 = curve(row, CurveBand::Band100);
    d.curve70 = curve(row, CurveBand::Band70);
    d.curve40 = curve(row, CurveBand::Band40);
    return d;
}

} // namespace gripper
