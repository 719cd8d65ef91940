#pragma once

#include <QString>
#include <QtGlobal>

// The engineer's operating conditions, in base units (mm, mm/s, mm/s2, kg, N, degC, %).
// The form copies its inputs into one of these before every search; the judges read it
// and never change it.
struct TInputValue
{
    quint8 TypeID = 0;           // actuator type 1..29
    qint32 Use_in = 0;           // 0 positioning, 1 pushing, 2 transfer
    qint32 Guide_in = 0;         // 0 with external guide, 1 without
    quint8 Ms_in = 0;            // mounting: 0 horizontal, 2 wall, 3 vertical up, 4 vertical down
    double Stroke_in = 0.0;      // mm
    double Temperature_in = 0.0; // degC
    double a1_in = 0.0;          // acceleration, mm/s2
    double a2_in = 0.0;          // deceleration, mm/s2
    QString Voltage_in;          // supply voltage text as listed
    double m_in = 0.0;           // transfer mass, kg
    double V_in = 0.0;           // speed, mm/s
    double L_in = 0.0;           // centre-of-gravity distance, mm
    double F_in = 0.0;           // pushing force, N
    double yadangsudu_in = 0.0;  // pushing speed, mm/s
    double m_jig_in = 0.0;       // jig mass, kg
    double Time_Ratio_in = 0.0;  // duty ratio, %
    double pianxinjuli_in = 0.0; // eccentric distance, mm
    double L1_in = 0.0;          // distance L1, mm
    double bansongwuzhiliang_in = 0.0; // mass of the transferred object, kg
    double bansongsudu_in = 0.0;       // transfer speed, default unit of its parameter (m/min)
    double Lx_in = 0.0;                // overhangs, mm, signed
    double Ly_in = 0.0;
    double Lz_in = 0.0;
    double aMax_in = 0.0; // larger of a1_in and a2_in, for overhang curve keys
};
