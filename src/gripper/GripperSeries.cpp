/*
 * Holds the rules that vary with the gripper series, as functions that keep no state between
 * calls. Some take the series name and others its index, and both must follow the order of
 * seriesNames. The name matters only through isSeriesWithoutLoads, which steers the page walk, one
 * message key and the picture list alike.
 */
#include "GripperSeries.h"

namespace gripper {

// Compares the whole name in any letter case; any other text, even an empty one, counts as a
// series with loads.
bool isSeriesWithoutLoads(const QString &series)
{
    return series.compare(QLatin1String("RUVN"), Qt::CaseInsensitive) == 0;
}

// Page 2 and unknown pages return unchanged, so a step past the end stays where it is.
int NextPage(int page, const QString &series)
{
    if (page == 0)
        return isSeriesWithoutLoads(series) ? 2 : 1;
    if (page == 1)
        return 2;
    return page;
}

int PrevPage(int page, const QString &series)
{
    if (page == 2)
        return isSeriesWithoutLoads(series) ? 0 : 1;
    if (page == 1)
        return 0;
    return page;
}

SeriesParameters seriesParameters(int index)
{
    // Index 1 is the second form of index 0's product: bound like index 0, so its lists never
    // depend on the series chosen before it.
    switch (index) {
    case 0:
    case 1: {
        SeriesParameters p{10, 20, 50, 60, 70, false};
        p.dropLastTwoStrokes = index == 1;
        return p;
    }
    case 2:
        return {11, 21, 51, 61, 71, false};
    case 3:
        return {12, 20, 52, std::nullopt, std::nullopt, false};
    // Any other index, such as -1 for no selection, binds the stroke alone and leaves the other
    // inputs as they were.
    default:
        return {10, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false};
    }
}

SeriesLimits selectModeLimits(int index)
{
    static const SeriesLimits limits[] = {
        {{0.001, 2.143}, {5, 50}, {0, 490}},
        {{0.001, 0.409}, {5, 50}, {0, 255}},
        {{0.001, 1.837}, {5, 30}, {0, 294}},
        {{0.001, 1.99}, {5, 50}, {0, 490}},
    };
    // An index out of range takes the nearest row: -1 reads row 0 and 7 reads row 3. The bound
    // must grow with the table.
    return limits[qBound(0, index, 3)];
}

SeriesLimits calculateModeLimits()
{
    return {{0.001, 10}, {1, 100}, {0, 1000}};
}

QString judgeMessageKey(int code, const QString &series)
{
    switch (code) {
    case 1:
        return QStringLiteral("MSGJUDGEFL");
    case 2:
        return isSeriesWithoutLoads(series) ? QStringLiteral("MSGJUDGELHB")
                                            : QStringLiteral("MSGJUDGELH");
    case 3:
        return QStringLiteral("MSGJUDGEFA");
    case 4:
        return QStringLiteral("MSGJUDGESP");
    case 5:
        return QStringLiteral("MSGJUDGEFB");
    default:
        return {};
    }
}

// The code is a sum of bits, so several keys can come back: 10 is 2 + 8 and gives MSGJUDGEMP, then
// MSGJUDGEMR. Code 0 gives an empty list.
QStringList exterLoadMessageKeys(int code)
{
    if (code == 16)
        return {QStringLiteral("MSGJUDGEFD")};
    QStringList keys;
    if (code & 1)
        keys << QStringLiteral("MSGJUDGEFV");
    if (code & 2)
        keys << QStringLiteral("MSGJUDGEMP");
    if (code & 4)
        keys << QStringLiteral("MSGJUDGEMY");
    if (code & 8)
        keys << QStringLiteral("MSGJUDGEMR");
    if (code & 16)
        keys << QStringLiteral("MSGJUDGEFD");
    return keys;
}

QStringList seriesPictureNames(const QString &series)
{
    QStringList names = {series + QStringLiteral("_2"), series + QStringLiteral("_3_External"),
                         series + QStringLiteral("_3_Internal")};
    if (!isSeriesWithoutLoads(series))
        names << series + QStringLiteral("_4");
    return names;
}

// Pages count from 0 and topics from 1, so page 2 in calculation mode gives "5-2-3.htm"; pages
// outside 0 to 2 are clamped first.
QString helpTopic(bool calculateMode, int page)
{
    return QStringLiteral("%1-2-%2.htm").arg(calculateMode ? 5 : 4).arg(qBound(0, page, 2) + 1);
}

} // namespace gripper

namespace gripper {

QString webAddressKey(const QString &language)
{
    const QString family = QStringLiteral("RUV_");
    static const QStringList own = {"Japanese", "German", "Spanish", "French", "Italian"};
    // The match is exact, including letter case: "German" gives "RUV_German", while "german" falls
    // through to the empty key.
    if (own.contains(language))
        return family + language;
    static const QStringList english = {"English", "Chinese", "Korean", "Portuguese", "Russian",
                                        "ChineseTraditional"};
    if (english.contains(language))
        return family + QStringLiteral("English");
    return {};
}

} // namespace gripper
