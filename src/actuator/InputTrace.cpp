/*
 * Writes the search conditions to the trace as one block of label=value lines, replacing what the
 * trace held before. Labels pass through the caller's text function, while numbers come straight
 * from the input with fixed unit suffixes.
 */
#include "InputTrace.h"

#include "NumberFormat.h"
#include "TraceSink.h"

namespace actuator {

using core::NumberFormat::floatToStr;

void traceInputValue(const TInputValue &in, const std::function<QString(const QString &)> &text)
{
    // Clearing comes before the check, so with tracing off no block of an earlier run stays
    // behind.
    core::traceClear();
    if (!core::traceEnabled())
        return;
    core::traceLine(QStringLiteral(
        "--------------------------------Input Value--------------------------------"));
    core::traceLine(QStringLiteral("TypeId=") + QString::number(in.TypeID));
    static const char *const useButtons[] = {"RdoUse1", "RdoUse2", "RdoUse3"};
    // A use outside 0 to 2 writes no line, as it would index past the button names.
    if (in.Use_in >= 0 && in.Use_in <= 2)
        core::traceLine(text(QStringLiteral("LblUse")) + QLatin1Char('=')
                        + text(QLatin1String(useButtons[in.Use_in])));
    // Any guide value other than 0 is shown as RdoNo.
    core::traceLine(text(QStringLiteral("LblGuide")) + QLatin1Char('=')
                    + text(in.Guide_in != 0 ? QStringLiteral("RdoNo") : QStringLiteral("RdoIn")));
    // The mounting is shown as text gives it for CmbMs; Ms_in is not read here.
    core::traceLine(text(QStringLiteral("LblMs")) + QLatin1Char('=')
                    + text(QStringLiteral("CmbMs")));

    struct ValueLine
    {
        const char *label;
        double value;
        const char *unit;
    };
    // The transfer speed is held in the default unit of its parameter, m/min.
    const ValueLine lines[] = {
        {"LblStroke", in.Stroke_in, "(mm)"},
        {"LblTemperature", in.Temperature_in, "(degC)"},
        {"LblF", in.F_in, "(N)"},
        {"Lblyadangsudu", in.yadangsudu_in, "(mm/s)"},
        {"Lblm_jig", in.m_jig_in, "(kg)"},
        {"LblTime_Ratio", in.Time_Ratio_in, "(%)"},
        {"Lblm", in.m_in, "(kg)"},
        {"Lblbansongsudu", in.bansongsudu_in, "(m/min)"},
        {"Lblpianxinjuli", in.pianxinjuli_in, "(mm)"},
        {"LblL1", in.L1_in, "(mm)"},
        {"Lblbansongwuzhiliang", in.bansongwuzhiliang_in, "(kg)"},
        {"LblL", in.L_in, "(mm)"},
        {"LblV", in.V_in, "(mm/s)"},
        {"LblLx", in.Lx_in, "(mm)"},
        {"LblLy", in.Ly_in, "(mm)"},
        {"LblLz", in.Lz_in, "(mm)"},
        {"Lbla1", in.a1_in, "(mm/s2)"},
        {"Lbla2", in.a2_in, "(mm/s2)"},
    };
    // The table order is the order of the lines in the trace.
    for (const ValueLine &line : lines) {
        core::traceLine(text(QLatin1String(line.label)) + QLatin1Char('=') + floatToStr(line.value)
                        + QLatin1String(line.unit));
    }
    // The voltage is held as text, so it cannot join the table of doubles and is printed
    // unchanged.
    core::traceLine(text(QStringLiteral("LblVoltage")) + QLatin1Char('=') + in.Voltage_in
                    + QStringLiteral("(V)"));
}

} // namespace actuator
