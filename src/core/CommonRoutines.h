#pragma once

#include <QString>

// Small text routines of the common unit.

// The Index-th item (from 1) of Text split at Separator, after the blanks and control
// characters at both ends of Text are removed. Empty items count (";;" holds one); an
// Index below 1 or beyond the last item gives an empty text.
QString GetToken(const QString &Text, const QString &Separator, int Index);

// Column name of a sales area: 0 "ALLAREA", 1 "ASIA", 2 "EUROPE", 3 "NORTHAMERICA". Any
// other Area leaves Name unchanged.
void GetAreaName(int Area, QString &Name);
// The same as a value; empty for an unknown area.
QString GetAreaName(int Area);

namespace core {

// Removes characters up to the blank (code 32) at both ends, as the platform's Trim does.
QString trimControl(const QString &text);

} // namespace core
