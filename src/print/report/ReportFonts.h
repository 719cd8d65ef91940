#pragma once

#include <QString>
#include <QStringList>

// The fonts the reports are laid out with. They ship in the program folder's "fonts" folder
// and are registered with the application at start, so a report measures and draws the same
// glyphs on every machine, whatever the machine offers under a name such as "Arial".
namespace report {

// Metric-compatible with the Arial the report layouts were designed for.
inline const QString kLatinFamily = QStringLiteral("Liberation Sans");
// The Japanese report font; also the fallback for Japanese text in an English report.
inline const QString kJapaneseFamily = QStringLiteral("IPAGothic");

// The program folder's font folder ("<programPath>fonts/").
QString fontFolder(const QString &programPath);

// Registers every font file of the program folder's font folder with the application, once
// per process and file. Returns the families the shipped fonts provide so far; a missing
// folder or an unreadable file is logged with qWarning and registers nothing.
QStringList registerReportFonts(const QString &programPath);

// True when family is one of the shipped fonts registered by registerReportFonts.
bool isShippedFamily(const QString &family);

// The families a report text asks for, in order: its own, then the shipped fonts, so a glyph
// missing from the first (a Japanese title in an English report) comes from a shipped font
// too and never from whatever the machine substitutes.
QStringList reportFamilies(const QString &family);

} // namespace report
