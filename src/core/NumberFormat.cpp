#include "NumberFormat.h"

#include <QLocale>

#include <cmath>

namespace core::NumberFormat {

namespace {
QChar &separatorRef()
{
    static QChar separator = QLocale::system().decimalPoint().isEmpty()
                                 ? QLatin1Char('.')
                                 : QLocale::system().decimalPoint().at(0);
    return separator;
}

QString withSeparator(QString text)
{
    if (separatorRef() != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separatorRef());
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
    return withSeparator(sqlNumber(value));
}

QString formatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale; // ties away from zero
    return withSeparator(QString::number(rounded, 'f', decimals));
}

QString formatGeneral(double value, int precision)
{
    return withSeparator(QString::number(value, 'g', precision));
}

double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

bool strToFloat(const QString &text, double *value)
{
    QString t = text.trimmed();
    t.replace(separatorRef(), QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

QString sqlNumber(double value)
{
    QString text = QString::number(value, 'g', 15);
    return text;
}

} // namespace core::NumberFormat
