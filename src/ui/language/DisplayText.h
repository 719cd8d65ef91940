#pragma once

#include <QString>

namespace ui {

// Language texts separate lines with a carriage return alone, which Qt widgets do not break
// on; every text shown in a widget goes through here.
inline QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace ui
