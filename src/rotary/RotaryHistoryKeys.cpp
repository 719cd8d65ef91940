/*
 * Packs the rotary tool's state into named text values, with the list's line breaks coded as $1,
 * and holds indexes to a valid range.
 */
#include "RotaryHistoryKeys.h"

#include <QRegularExpression>

namespace rotary {

QString encodeListValue(const QString &xml)
{
    QString text = xml;
    // The pair must go first; otherwise one \r\n would turn into two breaks and come out as $1$1.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("$1"));
    return text;
}

QString decodeListValue(const QString &value)
{
    QString text = value;
    text.replace(QStringLiteral("$1"), QStringLiteral("\r\n"));
    return text;
}

core::history::HistoryKeys rotaryHistoryKeys(const RotaryHistoryState &s)
{
    return {
        {QStringLiteral("SGModelRow"), QString::number(s.SGModelRow)},
        {QStringLiteral("ResultModelNo"), s.ResultModelNo},
        {QStringLiteral("SelType"), QString::number(s.SelType)},
        {QStringLiteral("CbpinfanIndex"), QString::number(s.CbpinfanIndex)},
        {QStringLiteral("ADOQUERY1"), encodeListValue(s.momentListXml)},
    };
}

// With 5 entries, 7 becomes 4 and -1 becomes 0; an empty list gives -1, no position.
int clampIndex(int index, int count)
{
    if (count <= 0)
        return -1;
    if (index < 0)
        return 0;
    return index >= count ? count - 1 : index;
}

} // namespace rotary
