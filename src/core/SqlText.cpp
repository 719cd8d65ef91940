#include "SqlText.h"

namespace core {

QString quoteSqlText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QByteArray nocaseKey(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &c : bytes) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return bytes;
}

QString fixDecimalPoint(const QString &sql)
{
    QString result = sql;
    QChar closing; // the character that ends the literal we are in; null outside
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (!closing.isNull()) {
            // A doubled quote inside a literal is an escaped quote, not its end.
            if (c == closing) {
                if (closing != QLatin1Char(']') && i + 1 < result.size()
                    && result.at(i + 1) == closing)
                    ++i;
                else
                    closing = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            closing = c;
        else if (c == QLatin1Char('['))
            closing = QLatin1Char(']');
        else if (c == QLatin1Char(','))
            result[i] = QLatin1Char('.');
    }
    return result;
}

} // namespace core
