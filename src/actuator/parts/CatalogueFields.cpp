/*
 * Turns catalogue cells into screen text, tells blank cells from filled ones, and checks language
 * names before they become part of a column name.
 */
#include "CatalogueFields.h"

#include "NumberFormat.h"

namespace actuator {

QString fieldText(const ResultSet &row, const QString &column)
{
    const QVariant value = row.FieldByName(column);
    // Tested before the type, since a NULL of type double would otherwise be shown as 0.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return core::NumberFormat::floatToStr(value.toDouble());
    return value.toString();
}

bool fieldEmpty(const ResultSet &row, const QString &column)
{
    const QVariant value = row.FieldByName(column);
    // The test is on the trimmed text, so a cell of blanks counts as empty while a stored number 0
    // gives "0" and counts as a value.
    return !value.isValid() || value.isNull() || value.toString().trimmed().isEmpty();
}

bool isLanguageName(const QString &language)
{
    if (language.isEmpty() || language.size() > 40)
        return false;
    // The ranges are compared directly because a general letter test would also accept letters
    // outside ASCII. "English" passes; a digit, blank, quote or underscore anywhere refuses the
    // whole name.
    for (const QChar c : language) {
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    }
    return true;
}

} // namespace actuator
