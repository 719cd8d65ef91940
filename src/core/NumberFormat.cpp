/*
 * Turns doubles into text by way of their decimal digits, and text back into doubles. For output,
 * std::to_chars supplies the digits, roundDigits shortens them as text, and a layout step places
 * the separator or exponent. Input tries a fast path for plain decimals before the slower locale
 * parser. The screen separator is the one piece of shared state, and SQL text does not use it.
 */
#include "NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <optional>
#include <cmath>
#include <string>

namespace core::NumberFormat {

namespace {

constexpr int kMaxDigits = 15; // significant digits a double holds reliably

QChar &separatorRef()
{
    // The system locale is asked once, on first use; after that only setDecimalSeparator changes
    // the separator.
    static QChar separator = QLocale::system().decimalPoint().isEmpty()
                                 ? QLatin1Char('.')
                                 : QLocale::system().decimalPoint().at(0);
    return separator;
}

// A value as 0.d1d2d3... x 10^exponent; digits carry no trailing zeros, empty means zero.
struct Decimal
{
    // 12.5 is digits "125" with exponent 2, and 0.05 is "5" with exponent -1.
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void stripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Gives zero a single form, whatever exponent it was reached from.
    if (d.digits.empty())
        d.exponent = 0;
}

// Parses the "d.ddde+XX" text of std::to_chars into a Decimal.
Decimal fromScientific(const char *first, const char *last, bool negative)
{
    Decimal d;
    d.negative = negative;
    const char *p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    int exp10 = 0;
    // std::from_chars takes a minus but no plus, so a plus is stepped over.
    if (p != last)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exp10);
    // Moving the point before the first digit adds one: "1.25e+01" becomes 0.125 x 10^2.
    d.exponent = exp10 + 1;
    stripTrailingZeros(d);
    return d;
}

// The value's decimal digits, correctly rounded to 15 significant digits.
Decimal decimalOf(double value)
{
    // Negative zero also returns here, so it loses its sign.
    if (value == 0.0)
        return {};
    char buf[64];
    // The precision counts digits after the point, so 14 gives 15 in all. 1.005 comes out as
    // 1.00500000000000, which hides its binary error from the later rounding.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, kMaxDigits - 1);
    return fromScientific(buf, r.ptr, value < 0);
}

// The shortest digits that read back to exactly this double.
Decimal shortestDecimalOf(double value)
{
    if (value == 0.0)
        return {};
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific);
    return fromScientific(buf, r.ptr, value < 0);
}

// Keeps count digits, rounding half away from zero on the decimal digits.
void roundDigits(Decimal &d, int count)
{
    if (d.digits.empty() || count >= int(d.digits.size()))
        return;
    // The rounding place lies more than one position left of the first digit, so the value is
    // below half a unit: 0.0004 at 2 decimals has count -1 and becomes zero. Count 0 can still
    // round up: 0.005 at 2 decimals becomes 0.01.
    if (count < 0) {
        d.digits.clear();
        stripTrailingZeros(d);
        return;
    }
    const bool up = d.digits[size_t(count)] >= '5';
    d.digits.resize(size_t(count));
    if (up) {
        // The carry runs left through the nines. If it passes the first digit, a 1 goes in front
        // and the exponent grows: "995" cut to 2 digits becomes "1" with the exponent one higher,
        // so 9.95 turns into 10.
        int i = count - 1;
        for (; i >= 0; --i) {
            if (d.digits[size_t(i)] != '9') {
                ++d.digits[size_t(i)];
                break;
            }
            d.digits[size_t(i)] = '0';
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.resize(size_t(std::max(count, 1)));
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Digit i (0-based) of the digit string, '0' beyond its end.
char digitAt(const Decimal &d, int i)
{
    return i >= 0 && i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
}

QString layoutGeneral(const Decimal &d, int precision, QChar separator)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    QString text = d.negative ? QStringLiteral("-") : QString();
    const int n = int(d.digits.size());
    // At precision 15, 1e15 has exponent 16 and is written "1E15"; 0.0001 has exponent -3 and
    // stays plain, while 0.00001 has -4 and becomes "1E-5".
    if (d.exponent > precision || d.exponent < -3) {
        text += QLatin1Char(d.digits[0]);
        if (n > 1) {
            text += separator;
            text += QString::fromLatin1(d.digits.data() + 1, n - 1);
        }
        text += QLatin1Char('E') + QString::number(d.exponent - 1);
        return text;
    }
    if (d.exponent <= 0) {
        text += QLatin1Char('0') + QString(separator) + QString(-d.exponent, QLatin1Char('0'));
        text += QString::fromLatin1(d.digits.data(), n);
        return text;
    }
    // digitAt supplies the zeros stripped earlier: 1200 is "12" with exponent 4.
    for (int i = 0; i < d.exponent; ++i)
        text += QLatin1Char(digitAt(d, i));
    if (n > d.exponent) {
        text += separator;
        text += QString::fromLatin1(d.digits.data() + d.exponent, n - d.exponent);
    }
    return text;
}

} // namespace

QChar decimalSeparator()
{
    return separatorRef();
}

void setDecimalSeparator(QChar separator)
{
    separatorRef() = separator;
}

QString floatToStr(double value)
{
    return formatGeneral(value, kMaxDigits);
}

QString formatGeneral(double value, int precision)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = decimalOf(value);
    // Rounded before the layout is chosen, since a carry can change the form: 999.6 at precision 3
    // becomes "1E3".
    roundDigits(d, precision);
    return layoutGeneral(d, precision, separatorRef());
}

QString formatFixed(double value, int decimals)
{
    return formatFixed(value, decimals, kMaxDigits);
}

QString formatFixed(double value, int decimals, int precision)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::clamp(decimals, 0, 18);
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = decimalOf(value);
    if (d.exponent > precision)
        return formatGeneral(value, precision);
    // exponent + decimals is the number of digits down to the last decimal shown. For 123456.789
    // at 3 decimals and precision 8 that is min(8, 9) = 8, which leaves "12345679"; the missing
    // ninth digit is shown as 0.
    roundDigits(d, std::min(precision, d.exponent + decimals));

    // A value rounded to zero drops its sign: -0.001 at 2 decimals gives "0.00".
    QString text = d.digits.empty() || !d.negative ? QString() : QStringLiteral("-");
    if (d.exponent <= 0 || d.digits.empty()) {
        text += QLatin1Char('0');
    } else {
        for (int i = 0; i < d.exponent; ++i)
            text += QLatin1Char(digitAt(d, i));
    }
    if (decimals > 0) {
        text += separatorRef();
        // The index is negative for zeros right after the separator, and digitAt answers '0'
        // there: 0.05 has exponent -1, so its two decimals are digits -1 and 0.
        for (int i = 0; i < decimals; ++i)
            text += QLatin1Char(d.digits.empty() ? '0' : digitAt(d, d.exponent + i));
    }
    return text;
}

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // Negative decimals round left of the point: 1250 at -2 is scaled to 12.5, goes to the even 12
    // and returns 1200.
    const long double scale = std::pow(10.0L, decimals);
    return double(std::nearbyintl(static_cast<long double>(value) * scale) / scale);
}

namespace {

// A plain decimal ("0.0024", "-3", "100000", "12,5"): one optional minus, digits without a
// leading zero, at most one separator with digits after it. Read without the locale's
// machinery, which takes far longer and gives the same correctly rounded double; anything
// else is left to it.
std::optional<double> plainDecimal(QStringView t, QChar separator)
{
    constexpr qsizetype kLongest = 40;
    if (t.isEmpty() || t.size() > kLongest)
        return std::nullopt;
    // Each input character adds at most one byte, so the length check above also bounds the
    // buffer.
    char buffer[kLongest];
    qsizetype n = 0;
    qsizetype at = 0;
    if (t.front() == QLatin1Char('-')) {
        buffer[n++] = '-';
        ++at;
    }
    const qsizetype first = at;
    bool point = false;
    qsizetype before = 0;
    qsizetype after = 0;
    for (; at < t.size(); ++at) {
        const char16_t ch = t.at(at).unicode();
        if (ch >= u'0' && ch <= u'9') {
            buffer[n++] = char(ch);
            ++(point ? after : before);
        } else if (!point && (ch == u'.' || ch == u',' || ch == separator.unicode())) {
            buffer[n++] = '.';
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Texts such as ".5", "5." and "007" are passed on to the slower parser, not refused here.
    if (before == 0 || (point && after == 0) || (before > 1 && t.at(first) == QLatin1Char('0')))
        return std::nullopt;
    double v = 0.0;
    const auto [end, error] = std::from_chars(buffer, buffer + n, v);
    if (error != std::errc() || end != buffer + n || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

bool strToFloat(const QString &text, double *value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (const std::optional<double> plain = plainDecimal(t, separatorRef())) {
        if (value)
            *value = *plain;
        return true;
    }
    // A comma is a decimal separator and never groups thousands: "1,234" reads as 1.234, and
    // "1,234.5" fails because it ends up with two points.
    t.replace(separatorRef(), QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    for (const QChar c : std::as_const(t)) {
        // Only plain number characters: QLocale would also take "inf", "nan" and blanks.
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('+')
            && c != QLatin1Char('-') && c != QLatin1Char('e') && c != QLatin1Char('E'))
            return false;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

QString sqlNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("NULL");
    const Decimal d = shortestDecimalOf(value);
    // The shortest form can need 17 digits. Raising the precision to match keeps a whole number
    // such as 9007199254740991 out of exponent form.
    return layoutGeneral(d, std::max(kMaxDigits, int(d.digits.size())), QLatin1Char('.'));
}

} // namespace core::NumberFormat
