#pragma once

#include "history/HistoryWriter.h"

#include <QString>

// The keys the rotary tool adds to its section of a history file.
namespace rotary {

struct RotaryHistoryState
{
    int SGModelRow = 0;
    QString ResultModelNo;
    int SelType = 1;
    int CbpinfanIndex = -1;
    QString momentListXml; // the inertia list as XML, any length
};

// The list XML on one line: line breaks become CR LF, and each CR LF becomes "$1".
QString encodeListValue(const QString &xml);
// "$1" back to CR LF.
QString decodeListValue(const QString &value);

// "SGModelRow", "ResultModelNo", "SelType", "CbpinfanIndex", "ADOQUERY1" in that order.
core::history::HistoryKeys rotaryHistoryKeys(const RotaryHistoryState &state);

// A stored index clamped to a list of count entries (-1 when the list is empty).
int clampIndex(int index, int count);

} // namespace rotary
