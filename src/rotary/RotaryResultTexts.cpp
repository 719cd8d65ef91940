/*
 * Turns checked rotary figures and a model's catalogue row into the texts of the result page.
 * resultRowTexts hands each value with its limits to one of two formatters, which share the
 * helpers for conversion, decimals and ratio. The specification and model set functions read named
 * columns of the row the result set stands on. The rest map a language, a load setup or a
 * controller text to a settings key or a picture name. Nothing but constant tables is kept between
 * calls, so the functions need no order.
 */
#include "RotaryResultTexts.h"

#include "NoLimit.h"
#include "NumberFormat.h"
#include "data/ResultSet.h"

#include <cmath>

namespace rotary {

namespace {

using core::NumberFormat::floatToStr;
using core::NumberFormat::formatFixed;

// Both arguments come in base units, so the percentage stays the same whichever unit the row
// shows: 5 of an allowable 8 gives "62.5%". A zero allowable cannot be divided by and gives "-".
QString ratioText(double value, double allowable)
{
    if (allowable == 0.0)
        return QStringLiteral("-");
    return formatFixed(value / allowable * 100.0, 1) + QLatin1Char('%');
}

// catalogueDecimals counts only while the row has no conversion. With one, unit.decimals decides,
// so a caller that wants other decimals must change the unit too, as upToAllowable does.
QString shown(double value, int catalogueDecimals, const RowUnit &unit)
{
    if (!unit.convert)
        return formatFixed(value, catalogueDecimals);
    return formatFixed(unit.convert(value), unit.decimals);
}

// Decimals that show a small allowable with two significant digits, so the ratio beside it
// can be read from the figures; never fewer than the row's own, never more than six.
int readableDecimals(double allowable, int decimals)
{
    // An allowable of 0.0012 in a row with 3 decimals gives 1.2 at d = 3 and 12 at d = 4, so 4
    // decimals are used; 0.012 already gives 12 and keeps 3. Zero would never reach 10, so it
    // keeps the row's own decimals.
    const double a = std::fabs(allowable);
    if (a == 0.0 || !std::isfinite(a))
        return decimals;
    int d = decimals;
    // The small tolerance keeps a product that rounding leaves just under 10 from costing one more
    // decimal.
    while (d < 6 && a * std::pow(10.0, d) < 10.0 - 1e-9)
        ++d;
    return d;
}

// A limit of -1 is none given by the catalogue: its row shows "-" for the limit and the ratio,
// never the number; the mark is the check's, which fails such a row as the search does.
ResultRowTexts notGiven(double value, int decimals, const RowUnit &unit)
{
    // applies stays true because the row still has a value to show and convert.
    return {shown(value, decimals, unit), QStringLiteral("-"), QStringLiteral("-"), true};
}

ResultRowTexts upToAllowable(double value, double allowable, int decimals, const RowUnit &unit)
{
    // Tested on the base-unit figure: once converted, the mark for no limit could no longer be
    // recognised.
    if (core::isNoLimit(allowable))
        return notGiven(value, decimals, unit);
    const int own = unit.convert ? unit.decimals : decimals;
    // The decimals follow from the limit as it is displayed, then serve both value and limit so
    // that the two can be compared. They are set in the copied unit as well as passed on, because
    // shown reads one or the other depending on the conversion.
    RowUnit shownUnit = unit;
    const int d = readableDecimals(unit.convert ? unit.convert(allowable) : allowable, own);
    shownUnit.decimals = d;
    return {shown(value, d, shownUnit), QStringLiteral("0-") + shown(allowable, d, shownUnit),
            ratioText(value, allowable), true};
}

// One missing end drops the whole range. The ratio is taken against the upper end only: 500 in a
// range of 100 to 1000 shows "100-1000" and "50.0%".
ResultRowTexts withinRange(double value, double low, double high, const RowUnit &unit)
{
    if (core::isNoLimit(high) || core::isNoLimit(low))
        return notGiven(value, 0, unit);
    return {shown(value, 0, unit), shown(low, 0, unit) + QLatin1Char('-') + shown(high, 0, unit),
            ratioText(value, high), true};
}

QString columnText(const ResultSet &row, const QString &column)
{
    // Integer and floating columns both go through floatToStr, so a whole number reads the same
    // whichever type the database delivers. NULL becomes an empty text.
    const QVariant v = row.FieldByName(column);
    if (v.isNull() || !v.isValid())
        return QString();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int
        || v.typeId() == QMetaType::LongLong)
        return floatToStr(v.toDouble());
    return v.toString();
}

} // namespace

// The row index is shared with units and with CheckOutcome::marks, which the checks fill by the
// same numbers. A row moved here must move there too.
std::array<ResultRowTexts, 9> resultRowTexts(const TRotaryResult &r, bool inertialLoad,
                                             const std::array<RowUnit, 9> &units)
{
    std::array<ResultRowTexts, 9> rows;
    // Filled before the load type is looked at, since torque is the one row both load types have.
    rows[1] = upToAllowable(r.Torque, r.TorqueAllow, 3, units[1]);
    if (!inertialLoad) {
        const ResultRowTexts none{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                  false};
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8})
            rows[i] = none;
        return rows;
    }
    rows[0] = upToAllowable(r.Inertia, r.InertiaAllow, 3, units[0]);
    rows[2] = withinRange(r.Accel, r.AccelMin, r.AccelMax, units[2]);
    // Deceleration has no limits of its own in the result and is held against the acceleration
    // range.
    rows[3] = withinRange(r.Decel, r.AccelMin, r.AccelMax, units[3]);
    rows[4] = withinRange(r.Speed, r.SpeedMin, r.SpeedMax, units[4]);
    rows[5] = upToAllowable(r.RadialLoad, r.RadialAllow, 2, units[5]);
    rows[6] = upToAllowable(r.ThrustLoadA, r.ThrustAllowA, 2, units[6]);
    rows[7] = upToAllowable(r.ThrustLoadB, r.ThrustAllowB, 2, units[7]);
    rows[8] = upToAllowable(r.MomentLoad, r.MomentAllow, 2, units[8]);
    return rows;
}

std::array<SpecificationText, 13> specificationTexts(const ResultSet &row, const QString &language)
{
    // Units are fixed texts; only the values come from the row. The language is the suffix of a
    // column name, so it must be spelled as the table spells it. A range with both ends NULL shows
    // just "-".
    const auto col = [&](const char *name) { return columnText(row, QLatin1String(name)); };
    return {{
        {col("Push_w"), QStringLiteral("deg/s")},
        {col("Back"), QStringLiteral("deg")},
        {col("Rep"), QStringLiteral("deg")},
        {columnText(row, QStringLiteral("Act_Type_") + language), QString()},
        // Written as the actuator's specifications and every temperature input write it.
        {col("T_Min") + QLatin1Char('-') + col("T_Max"), QStringLiteral("°C")},
        {col("Dew_Min") + QLatin1Char('-') + col("Dew_Max"), QStringLiteral("%")},
        {col("Feq_Max"), QStringLiteral("c.p.m")},
        {col("Mass"), QStringLiteral("kg")},
        {columnText(row, QStringLiteral("Motor_Type_") + language), QString()},
        {col("Power"), QStringLiteral("V")},
        {col("Coms_W"), QStringLiteral("W")},
        {col("Wait_W"), QStringLiteral("W")},
        {col("Instance_W"), QStringLiteral("W")},
    }};
}

int modelSetCount(int selType)
{
    return selType == 1 ? 4 : 1;
}

ModelSetColumns modelSetColumns(const ResultSet &row, int setIndex, const QString &language)
{
    // Indexes count from 0, columns from 1: index 0 with "English" reads Cntl_Name1,
    // Cntl_Name1_English and MODEL_SET1.
    const QString k = QString::number(setIndex + 1);
    return {row.AsString(QStringLiteral("Cntl_Name") + k),
            row.AsString(QStringLiteral("Cntl_Name") + k + QLatin1Char('_') + language),
            row.AsString(QStringLiteral("MODEL_SET") + k)};
}

WebPage webPageFor(const QString &language)
{
    // Names are compared exactly, including case; one found in neither list ends as None and so
    // has no address key.
    static const QStringList own = {QStringLiteral("English"), QStringLiteral("German"),
                                    QStringLiteral("Spanish"), QStringLiteral("French"),
                                    QStringLiteral("Italian")};
    static const QStringList english = {QStringLiteral("Chinese"), QStringLiteral("Korean"),
                                        QStringLiteral("Portuguese"), QStringLiteral("Russian"),
                                        QStringLiteral("ChineseTraditional")};
    if (language == QStringLiteral("Japanese"))
        return WebPage::ProductPage;
    if (own.contains(language))
        return WebPage::OwnCatalogue;
    if (english.contains(language))
        return WebPage::EnglishCatalogue;
    return WebPage::None;
}

QString webAddressKey(const QString &language)
{
    // The addresses are the settings' to give: the program names the page, not where it is.
    switch (webPageFor(language)) {
    // Both kinds have a key per language, so German gives "Rotary_German", while Korean shares
    // "Rotary_English" below.
    case WebPage::ProductPage:
    case WebPage::OwnCatalogue:
        return QStringLiteral("Rotary_") + language;
    case WebPage::EnglishCatalogue:
        return QStringLiteral("Rotary_English");
    case WebPage::None:
        break;
    }
    return QString();
}

QString angleDrawingName(bool friction, bool offAxis, int mountIndex)
{
    static const char *const angleCodes[] = {"F90", "0", "90"};
    // An index outside the list, such as -1, is drawn as the last entry, "90".
    const int index = mountIndex < 0 || mountIndex > 2 ? 2 : mountIndex;
    return QStringLiteral("Rotary_JiaoDu_%1%2_%3.jpg")
        .arg(friction ? 2 : 1)
        .arg(offAxis ? 2 : 1)
        .arg(QLatin1String(angleCodes[index]));
}

QString loadDrawingName(bool friction)
{
    return friction ? QStringLiteral("Rotary_DiGangFuHe.jpg")
                    : QStringLiteral("Rotary_GuanXingFuHe.jpg");
}

} // namespace rotary

namespace rotary {

ControllerPicture controllerPicture(const QString &controllerText)
{
    QString code = controllerText.left(5);
    ControllerPicture picture;
    picture.file = code + QStringLiteral(".jpg");
    // The key ends at the first dot of the file name, so a dot within the code shortens the key
    // but not the file: "AB.CD" gives "AB.CD.jpg" and "AB".
    picture.key = picture.file.left(picture.file.indexOf(QLatin1Char('.')));
    if (code == QStringLiteral("RUBKD")) {
        picture.file = QStringLiteral("RUBKDG.jpg");
        picture.key = QStringLiteral("RUBKDG");
    }
    // The name is meant for a file directly in img/; a separator or ".." would lead elsewhere, and
    // a blank code names no picture. Only the file is cleared, the key stays.
    if (code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\'))
        || code.contains(QStringLiteral("..")) || code.trimmed().isEmpty())
        picture.file.clear();
    return picture;
}

} // namespace rotary
