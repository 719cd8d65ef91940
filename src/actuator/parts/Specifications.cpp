/*
 * Formats the technical data of one catalogue row as display texts. resultSpecifications fills a
 * SpecificationTexts from the current row, sending power values through powerText and other
 * numbers through twoDecimals. Both end in the same two-decimal format, with a dash for what
 * cannot be read as a number.
 */
#include "Specifications.h"

#include "CatalogueFields.h"
#include "NumberFormat.h"

namespace actuator {

namespace {

const QString Dash = QStringLiteral("-");

QString fixed2(const QString &text)
{
    double value = 0.0;
    if (!core::NumberFormat::strToFloat(text, &value))
        return Dash;
    return core::NumberFormat::formatFixed(value, 2);
}

} // namespace

QString powerText(const QString &stored, int Ms_in)
{
    // "20/30" gives "20.00" for mounting 0 or 2 and "30.00" for any other. A text without a slash
    // holds for every mounting.
    QString text = stored.trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const bool horizontalOrWall = Ms_in == 0 || Ms_in == 2;
        text = horizontalOrWall ? text.left(slash) : text.mid(slash + 1);
    }
    // Catalogue numbers carry a point whatever the screen separator is.
    return fixed2(text);
}

QString twoDecimals(const ResultSet &row, const QString &column)
{
    const QVariant value = row.FieldByName(column);
    if (!value.isValid() || value.isNull())
        return Dash;
    // A column already stored as a double is formatted directly; other types go through their text
    // and give a dash if that does not parse.
    if (value.typeId() == QMetaType::Double)
        return core::NumberFormat::formatFixed(value.toDouble(), 2);
    return fixed2(value.toString());
}

SpecificationTexts resultSpecifications(const ResultSet &model, int Ms_in,
                                        const QString &language, const QString &joiner)
{
    SpecificationTexts texts;
    texts.powerRated = powerText(model.AsString(QStringLiteral("Power_rated")), Ms_in);
    texts.powerStandBy = powerText(model.AsString(QStringLiteral("Power_stand_by")), Ms_in);
    const double instantaneous = model.AsFloat(QStringLiteral("Power_instantaneous"));
    // A stored 0 means that there is no value to show, so it becomes a dash rather than "0.00".
    texts.powerInstantaneous = instantaneous == 0.0
                                  ? Dash
                                  : core::NumberFormat::formatFixed(instantaneous, 2);
    texts.guideId = model.AsInteger(QStringLiteral("Guide_ID"));
    texts.driveId = model.AsInteger(QStringLiteral("Drive_ID"));
    // The prefixes are joined with the ids by guideKey and driveKey: Guide_ID 3 gives "Guide3".
    texts.guidePrefix = QStringLiteral("Guide");
    texts.drivePrefix = QStringLiteral("Drive");
    texts.feedScrewLead = twoDecimals(model, QStringLiteral("Feed_screw_lead"));
    texts.repeatability = fieldText(model, QStringLiteral("Repeatability"));
    texts.temperature = fieldText(model, QStringLiteral("TemperatureMin")) + joiner
                       + fieldText(model, QStringLiteral("TemperatureMax"));
    // The language name becomes part of the column name, so it is checked first. If it is not
    // accepted, humidity stays an empty text, not a dash.
    if (isLanguageName(language))
        texts.humidity = fieldText(model, QStringLiteral("Humidity_") + language);
    texts.mainBodyMass = twoDecimals(model, QStringLiteral("m_Main_body"));
    return texts;
}

} // namespace actuator
