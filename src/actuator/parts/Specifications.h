#pragma once

#include "ResultSet.h"

#include <QString>

// The technical-data rows of the actuator result, as texts, from the model's catalogue row.
namespace actuator {

// Language group of the guide and drive names ("Guide<Guide_ID>", "Drive<Drive_ID>").
inline const QString SpecificationGroup = QStringLiteral("Actuator");

struct SpecificationTexts
{
    QString powerRated;         // W, 2 decimals
    QString powerStandBy;       // W, 2 decimals
    QString powerInstantaneous; // W, 2 decimals; "-" when the catalogue gives 0
    int guideId = 0;
    int driveId = 0;
    QString guidePrefix;        // "Guide": the name is group value prefix + id
    QString drivePrefix;        // "Drive"
    QString feedScrewLead;      // mm, 2 decimals
    QString repeatability;      // mm, as stored
    QString temperature;        // degC, minimum + joiner + maximum
    QString humidity;           // %, the text of the current language
    QString mainBodyMass;       // kg, 2 decimals; "-" when the catalogue gives none

    QString guideKey() const { return guidePrefix + QString::number(guideId); }
    QString driveKey() const { return drivePrefix + QString::number(driveId); }
};

// Power text of the catalogue ("25" or "20/30": horizontal-or-wall / vertical) for a mounting
// (0 horizontal, 2 wall, 3 and 4 vertical), with 2 decimals; "-" when it holds no number.
QString powerText(const QString &stored, int Ms_in);

// Fixed text with 2 decimals of a column; "-" when the column is empty or not a number.
QString twoDecimals(const ResultSet &row, const QString &column);

// The technical-data rows of the current row of model. joiner is the language text between
// the two ends of a range; language the current language name (column suffix).
SpecificationTexts resultSpecifications(const ResultSet &model, int Ms_in,
                                        const QString &language, const QString &joiner);

} // namespace actuator
