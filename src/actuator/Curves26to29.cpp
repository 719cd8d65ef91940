/*
 * Builds a chart key with a cap for a design case, then reads the catalogue curve and holds the
 * result to that cap. The key builders depend only on their arguments; the readers below them take
 * the conditions from the search input and the size from its current row, so the search must
 * already stand on the row to be rated. A case without a chart leaves the builders as nullopt. The
 * mass reader passes that on as NoCurve 1, while acceleration and overhangs turn it into 0.
 */
#include "Curves26to29.h"

#include <algorithm>

namespace actuator {

namespace {

// Cap in mm/s2 for every acceleration key built here. accelBand spells out the same figure as its
// upper end, so a change here does not move that check.
constexpr double AccelCap = 20000.0;

// 0 for size "25", 1 for "32", -1 for any other.
int sizeIndex(const QString &size)
{
    // Blanks around the stored size do not matter: " 25 " counts as "25".
    const QString s = size.trimmed();
    if (s == QLatin1String("25"))
        return 0;
    if (s == QLatin1String("32"))
        return 1;
    return -1;
}

// Page and curve are 1 for every key, so within a series the picture number alone selects the
// chart. x is the speed for the mass charts and the load mass for the others.
CappedCurveKey keyOf(const char *series, int picture, double x, double cap)
{
    CappedCurveKey k;
    k.key.SeriesName = QLatin1String(series);
    k.key.PageNumber = 1;
    k.key.PictureNumber = picture;
    k.key.CurveNumber = 1;
    k.key.X = x;
    k.cap = cap;
    return k;
}

// Stroke band S1..S4 as 0..3 (up to 1000, 1200, 1500, 2000 mm); -1 beyond.
int strokeBand(double stroke)
{
    // Each upper bound belongs to its band: 1000 mm gives band 0 and 1000.5 mm gives band 1. There
    // is no lower bound, so a stroke of 0 also lands in band 0.
    if (stroke <= 1000.0)
        return 0;
    if (stroke <= 1200.0)
        return 1;
    if (stroke <= 1500.0)
        return 2;
    if (stroke <= 2000.0)
        return 3;
    return -1;
}

// Acceleration band k of the larger of a1 and a2; -1 outside (0, 20000] mm/s2.
int accelBand(double a1, double a2)
{
    const double a = std::max(a1, a2);
    // The negated test also refuses a NaN that comes out of max. With a1 = 3000 and a2 = 6000 the
    // larger one counts, which gives band 2.
    if (!(a > 0.0) || a > 20000.0)
        return -1;
    if (a <= 2500.0)
        return 0;
    if (a <= 5000.0)
        return 1;
    return a <= 10000.0 ? 2 : 3;
}

// Speed band of the type-26 overhang charts; -1 above 1000 mm/s.
int speedBand(double speed)
{
    // Only the upper end is checked: a speed of 0 falls into band 0.
    if (speed <= 300.0)
        return 0;
    if (speed <= 500.0)
        return 1;
    if (speed <= 800.0)
        return 2;
    return speed <= 1000.0 ? 3 : -1;
}

// Caps of the type-26 overhangs by speed band and acceleration band: the first group
// holds for Lz horizontal and Ly on the wall, the second for Ly horizontal and Lz on the wall.
constexpr double Caps26First[4][4] = {
    {500, 500, 500, 500}, {500, 500, 500, 365}, {500, 500, 312.9, 156.8}, {500, 351, 175.5, 76}};
constexpr double Caps26Second[4][4] = {
    {300, 300, 300, 275}, {269, 246, 210, 164}, {115.5, 105, 90.3, 70.7}, {66, 60, 51, 40}};
// The Lx cap follows the speed band alone, like its picture: at 900 mm/s it is 60 whatever the
// acceleration, while the two tables above give 175.5 and 51 at 6000 mm/s2.
constexpr double Caps26Lx[4] = {300, 248, 107.1, 60};

// Caps of types 27 to 29 for size "25" by acceleration band; size "32" has one cap.
struct Caps
{
    // Indexed by the result of accelBand, so callers must have ruled out -1 first.
    double size25[4];
    double size32;
};

struct TypeCaps
{
    // The member order must match the order of the groups in the table below, which is filled by
    // position. Swapping two names would compile and exchange their caps.
    Caps lz, ly, lx;
};

// [type 27, 28, 29][horizontal, wall]: Lz, Ly, Lx.
constexpr TypeCaps Caps27to29[3][2] = {
    {{{{1000, 1000, 1000, 1000}, 1000},
      {{500, 500, 500, 401}, 500},
      {{887, 887, 887, 887}, 1000}},
     {{{659, 618, 555, 453}, 1000},
      {{1000, 1000, 1000, 902}, 1000},
      {{614, 614, 614, 614}, 1000}}},
    {{{{1000, 1000, 1000, 1000}, 1000},
      {{500, 500, 500, 500}, 500},
      {{1000, 1000, 1000, 1000}, 1000}},
     {{{975, 920, 813, 667}, 1000},
      {{1000, 1000, 1000, 1000}, 1000},
      {{500, 500, 500, 500}, 1000}}},
    {{{{2000, 2000, 2000, 2000}, 2000},
      {{1000, 1000, 1000, 1000}, 1000},
      {{2000, 2000, 2000, 2000}, 2000}},
     {{{2000, 2000, 2000, 2000}, 2000},
      {{2000, 2000, 2000, 2000}, 2000},
      {{2000, 2000, 2000, 2000}, 2000}}},
};

double capOf(const Caps &caps, int size, int k)
{
    // Only size index 0 looks at the band. For type 27 on the wall with k = 2, the Lz cap is 555
    // for size "25" and 1000 for "32".
    return size == 0 ? caps.size25[k] : caps.size32;
}

// A missing key and a missing curve both give 0, so the caller cannot tell them from a curve that
// really reads 0. The cap works upwards only; a negative reading passes through unchanged.
double cappedValue(const ActuatorSearch &search, const std::optional<CappedCurveKey> &key)
{
    if (!key)
        return 0.0;
    const TExpressResult value = search.curve(key->key);
    if (value.NoCurve != 0)
        return 0.0;
    return std::min(value.Y, key->cap);
}

QString sizeOf(const ActuatorSearch &search)
{
    return search.QueryData.AsString(QStringLiteral("Size_DB"));
}

} // namespace

std::optional<CappedCurveKey> MassCurveKey26to29(int type, int guide, const QString &size,
                                                 double speed)
{
    const int s = sizeIndex(size);
    if (s < 0)
        return std::nullopt;
    if (type == 26) {
        // Guide 1 takes the odd pictures with the lower caps, and any other guide value takes the
        // even ones.
        if (guide == 1)
            return s == 0 ? keyOf("RUDI-D", 1, speed, 6) : keyOf("RUDI-D", 3, speed, 11);
        return s == 0 ? keyOf("RUDI-D", 2, speed, 10) : keyOf("RUDI-D", 4, speed, 20);
    }
    // Both types share these two charts, and the guide plays no part.
    if (type == 28 || type == 29)
        return s == 0 ? keyOf("RUDV-D", 1, speed, 10) : keyOf("RUDV-D", 2, speed, 20);
    return std::nullopt;
}

std::optional<CappedCurveKey> AccelCurveKey26to29(int type, int guide, const QString &size,
                                                  double stroke, double mass)
{
    const int s = sizeIndex(size);
    const int band = strokeBand(stroke);
    if (s < 0 || band < 0)
        return std::nullopt;
    // Pictures of S1 falling by one for each longer band.
    if (type == 26 || type == 27) {
        // Picture of the shortest stroke band. Type 26, guide 2, size "32" and a stroke of 1300 mm
        // start at 8 + 8 = 16, and band 2 leads to picture 14.
        int first = s == 0 ? 4 : 8;
        if (type == 26 && guide != 1)
            first += 8;
        return keyOf(type == 26 ? "RUDI-O" : "RUDB-O", first - band, mass, AccelCap);
    }
    if (type == 28 || type == 29) {
        // Size "25" is charted up to 1000 mm and "32" up to 1500 mm. Without the check, size "32"
        // at 1800 mm would reach picture 4 - 3 = 1, which belongs to size "25".
        const int bands = s == 0 ? 1 : 3;
        if (band >= bands)
            return std::nullopt;
        return keyOf("RUDV-O", (s == 0 ? 1 : 4) - band, mass, AccelCap);
    }
    return std::nullopt;
}

std::array<std::optional<CappedCurveKey>, 3>
MomentCurveKeys26to29(const TInputValue &input, const QString &size)
{
    std::array<std::optional<CappedCurveKey>, 3> keys;
    const int type = input.TypeID;
    const int s = sizeIndex(size);
    const int k = accelBand(input.a1_in, input.a2_in);
    const bool wall = input.Ms_in == 2;
    // The three keys are refused together here: one condition outside the charts leaves all of
    // them empty.
    if (k < 0 || s < 0 || (input.Ms_in != 0 && !wall) || type < 26 || type > 29)
        return keys;
    const double m = input.m_in;
    if (type == 26) {
        const int band = speedBand(input.V_in);
        if (band < 0)
            return keys;
        // Each speed band owns 18 pictures: Lx, four for Lz and four for Ly when horizontal, then
        // the same count for the wall. At 400 mm/s p0 is 19, so horizontal mounting with k = 2
        // reads Lz from picture 22, Ly from 26 and Lx from 19.
        const int p0 = 1 + 18 * band;
        const double first = Caps26First[band][k];
        const double second = Caps26Second[band][k];
        const double lx = Caps26Lx[band];
        if (wall) {
            // On the wall Lz and Ly exchange their cap tables and Ly's pictures come first, but
            // the array still holds Lz, Ly, Lx. For the same 400 mm/s and k = 2, Lz is picture 35
            // capped at 210 and Ly picture 31 capped at 500.
            keys = {keyOf("RUDI-R", p0 + 14 + k, m, second), keyOf("RUDI-R", p0 + 10 + k, m, first),
                    keyOf("RUDI-R", p0 + 9, m, lx)};
        } else {
            keys = {keyOf("RUDI-R", p0 + 1 + k, m, first), keyOf("RUDI-R", p0 + 5 + k, m, second),
                    keyOf("RUDI-R", p0, m, lx)};
        }
        return keys;
    }
    const char *series = type == 27 ? "RUDB-R" : type == 28 ? "RUDV-R" : "RUDVF-R";
    const TypeCaps &caps = Caps27to29[type - 27][wall ? 1 : 0];
    // Here the size picks the block of 18 pictures and the speed is not used. Size "32" on the
    // wall with k = 1 reads Lz from 19 + 14 + 1 = 34.
    const int p0 = s == 0 ? 1 : 19;
    if (wall) {
        keys = {keyOf(series, p0 + 14 + k, m, capOf(caps.lz, s, k)),
                keyOf(series, p0 + 10 + k, m, capOf(caps.ly, s, k)),
                keyOf(series, p0 + 9, m, capOf(caps.lx, s, k))};
    } else {
        keys = {keyOf(series, p0 + 1 + k, m, capOf(caps.lz, s, k)),
                keyOf(series, p0 + 5 + k, m, capOf(caps.ly, s, k)),
                keyOf(series, p0, m, capOf(caps.lx, s, k))};
    }
    return keys;
}

TExpressResult MassCurve26to29(const ActuatorSearch &search)
{
    const TInputValue &in = search.input();
    const std::optional<CappedCurveKey> key
        = MassCurveKey26to29(in.TypeID, in.Guide_in, sizeOf(search), in.V_in);
    if (!key)
        return TExpressResult{0.0, 1};
    TExpressResult value = search.curve(key->key);
    // Y is capped only when a curve was read; otherwise the result goes back as it came, so the
    // caller must test NoCurve before using Y.
    if (value.NoCurve == 0)
        value.Y = std::min(value.Y, key->cap);
    return value;
}

double AccelCurve26to29(const ActuatorSearch &search)
{
    // The stroke band comes from the stroke asked for, not from the stroke of the row.
    const TInputValue &in = search.input();
    return cappedValue(search, AccelCurveKey26to29(in.TypeID, in.Guide_in, sizeOf(search),
                                                   in.Stroke_in, in.m_in));
}

OverhangLimits MomentCurves26to29(const ActuatorSearch &search)
{
    // Read in the catalogue's order: Lz, Ly, Lx.
    const auto keys = MomentCurveKeys26to29(search.input(), sizeOf(search));
    OverhangLimits limits;
    limits.lz = cappedValue(search, keys[0]);
    limits.ly = cappedValue(search, keys[1]);
    limits.lx = cappedValue(search, keys[2]);
    return limits;
}

} // namespace actuator
