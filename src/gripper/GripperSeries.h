#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The gripper's four series and everything that depends on the series index: page walk,
// parameter ids, input limits and the message keys of failed judges.
namespace gripper {

inline const QStringList &seriesNames()
{
    static const QStringList names = {QStringLiteral("RUVM"), QStringLiteral("RUVMG"),
                                      QStringLiteral("RUVT"), QStringLiteral("RUVN")};
    return names;
}

// The series without overhang and external loads (its external-load page is skipped).
bool isSeriesWithoutLoads(const QString &series);

// Pages 0 conditions, 1 external loads, 2 result.
int NextPage(int page, const QString &series);
int PrevPage(int page, const QString &series);

// Parameter ids (series 2 of the unit tables) of the inputs that change with the series;
// empty where the input keeps the binding it had.
struct SeriesParameters
{
    int stroke = 0;
    std::optional<int> mass;
    std::optional<int> gripPoint;
    std::optional<int> overhang;
    std::optional<int> fv;
    bool dropLastTwoStrokes = false;
};
SeriesParameters seriesParameters(int index);

struct Range
{
    double low = 0.0;
    double high = 0.0;
};

// Select-mode limits of mass, pushing speed and Fv per series index.
struct SeriesLimits
{
    Range mass;
    Range pushSpeed;
    Range fv;
};
SeriesLimits selectModeLimits(int index);
SeriesLimits calculateModeLimits();

// Key of a failed JudgeGurippa code, empty for other codes.
QString judgeMessageKey(int code, const QString &series);
// Keys of a JudgeExterForce result in the order they are shown.
QStringList exterLoadMessageKeys(int code);

// Picture names of the series set-up.
QStringList seriesPictureNames(const QString &series);

// Help topic of a page: tool type 2 uses "4-2-n.htm", type 5 "5-2-n.htm".
QString helpTopic(bool calculateMode, int page);

} // namespace gripper

namespace gripper {

// Settings key of the web button's address by interface language: the product page for
// Japanese ("RUV_Japanese"), the catalogue document in German, Spanish, French or Italian
// ("RUV_German"), the English catalogue for the other known languages ("RUV_English"); empty
// for an unknown language. The addresses themselves are set up in System.ini.
QString webAddressKey(const QString &language);

} // namespace gripper
