#pragma once

#include "ResultSet.h"

#include <QString>

// Reading catalogue columns the way the result page shows them.
namespace actuator {

// Text of a column of the current row as the screen shows it: a REAL value in its shortest
// form with the screen separator ("5", "0.02"), a text as stored, NULL or a missing column "".
QString fieldText(const ResultSet &row, const QString &column);

// True when the column of the current row holds no value (NULL, missing or blank text).
bool fieldEmpty(const ResultSet &row, const QString &column);

// A language name is also the suffix of catalogue column names ("Humidity_English"), so it
// goes into SQL as part of an identifier: only ASCII letters are accepted.
bool isLanguageName(const QString &language);

} // namespace actuator
