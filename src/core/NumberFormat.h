#pragma once

#include <QChar>
#include <QString>

// The one place that turns numbers into text and back. Screen texts use the decimal
// separator set here (the locale's by default); SQL texts always use sqlNumber().
//
// Texts are built from the value's decimal digits at 15 significant digits (all a double
// holds reliably), and fixed decimals are rounded on those digits, half away from zero.
// So 1.005 at 2 decimals gives "1.01", as an engineer expects, and not the "1.00" that
// rounding the binary value would give.
namespace core::NumberFormat {

// Decimal separator used on screen and in history files; defaults to the system locale's.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

// General text of a value at 15 significant digits, trailing zeros removed: "12.5",
// "0.1", "100". Exponent form ("1E15", "1.5E-5") only when the value is 1e15 or more, or
// below 1e-4. NaN and infinities give "NAN", "INF", "-INF".
QString floatToStr(double value);

// Fixed notation with the given number of decimals (0..18), ties away from zero
// ("1.25" -> "1.3" at 1). At most precision (1..15) significant digits are kept; the
// rest are shown as zeros ("123456.790" for 123456.789 at 3 decimals, precision 8).
// A value with more integer digits than precision is written in general form.
QString formatFixed(double value, int decimals);
QString formatFixed(double value, int decimals, int precision);

// General format with the given significant digits (1..15), trailing zeros removed; the
// exponent form is used when the value has more integer digits than that, or is below 1e-4.
QString formatGeneral(double value, int precision);

// Rounds to the given decimals, ties to even on the scaled binary value (the platform's
// Round): roundTo(2.5, 0) == 2, roundTo(3.5, 0) == 4.
double roundTo(double value, int decimals);

// Reads a number typed by a user or stored in a file: accepts the screen separator, the
// point and the comma, an optional sign and exponent. Leading and trailing blanks are
// ignored; false (value untouched) when the text is not a finite number.
bool strToFloat(const QString &text, double *value);

// C-locale text of a number for SQL: never a comma; the shortest digits that read back to
// exactly the same double, laid out like floatToStr. Non-finite values give "NULL".
QString sqlNumber(double value);

} // namespace core::NumberFormat
