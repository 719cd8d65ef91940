#pragma once

#include <QChar>
#include <QString>

// The one place that turns numbers into text and back. Screen texts use the decimal
// separator set here (the locale's by default); SQL texts always use sqlNumber().
namespace core::NumberFormat {

// Decimal separator used on screen and in history files; defaults to the system locale's.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

// Shortest text that reads back to the value, at most 15 significant digits, no exponent
// for ordinary magnitudes ("12.5", "0.8", "100"), with the screen separator.
QString floatToStr(double value);

// Fixed notation with the given number of decimals, ties away from zero ("1.25" -> "1.3" at 1).
QString formatFixed(double value, int decimals);

// General format with the given significant digits (trailing zeros removed).
QString formatGeneral(double value, int precision);

// Rounds to the given decimals, ties to even (the platform's Round on a scaled value).
double roundTo(double value, int decimals);

// Reads a number typed by a user or stored in a file: accepts the screen separator and
// the point (and the comma). Leading and trailing blanks are ignored; false when not a number.
bool strToFloat(const QString &text, double *value);

// C-locale text of a number for SQL: never a comma, shortest round-trip form.
QString sqlNumber(double value);

} // namespace core::NumberFormat
