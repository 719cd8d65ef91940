#pragma once

#include <QString>

// Lengths of printed texts in units of the old multi-byte code pages, in which the reports'
// line rules were made: a double-width (East Asian wide or fullwidth) character counts 2, a
// character outside the basic plane (a surrogate pair) counts 2, every other character 1.
namespace report {

int charUnits(char32_t codePoint);
int textUnits(const QString &text);

// Turns "\n" and a lone "\r" into CR LF, as typed line breaks of a memo must be counted.
QString toCrLf(const QString &text);

// Breaks text into lines of at most maxUnits units. While more than maxUnits units remain: a
// CR LF whose CR lies at unit position 1..maxUnits ends the line there (kept, with the LF);
// otherwise the longest run of whole characters within maxUnits is cut and CR LF appended,
// so a double-width character that would straddle the limit starts the next line. The rest
// (maxUnits or fewer) is appended as it is.
QString wrapByUnits(const QString &text, int maxUnits);

} // namespace report
