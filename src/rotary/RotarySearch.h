#pragma once

#include "RotaryChecks.h"

#include <QString>

#include <array>

class ResultSet;
class TDM;

// Finding a rotary table model for the conditions (selection) and checking one named model
// (calculation), plus the re-check after the engineer changed the motion on the result page.
namespace rotary {

// Series of table Rotary for a motion type (1 oscillating, 2 continuous) and a table type
// (0 basic, 1 high precision); empty for anything else.
QString seriesId(int selType, int tableTypeIndex);

// Model names of a series for the model list, by name.
QString modelListSql();
// Rows of a series in search order; ID last, so that rows equal in the three keys keep
// catalogue order.
QString selectionSql();
// The rows of selectionSql in its order with only ID and the columns the checks read: the
// search walks these, then reads the row it stops on whole (modelRowSql).
QString searchSql();
// One row of table Rotary by ID.
QString modelRowSql();
// The named model within the current series.
QString namedModelSql();

// Mark of a result row: unchanged, OK or NG.
enum class Mark { Unchanged, Ok, Ng };

struct CheckOutcome
{
    bool found = false;
    QString messageKey;   // keyed message to show, or empty
    QString plainMessage; // platform message to show as it stands, or empty
    bool clearResults = false; // the result page must be cleared (re-check failures)
    std::array<Mark, 9> marks{}; // rows 1..9 of the result table
};

// The text shown when a value lies outside a model's curve (kept exactly as the catalogue
// program always showed it).
QString curveDataErrorText();

// Walks the rows from the first in their order and stops on the first that passes every check
// of its load type; the rows stay on that row. Only the last row's failure is reported.
CheckOutcome SearchModel(ResultSet &rows, const TRotaryCondition &c, TRotaryResult &result);

// Checks the model on the first row and marks each result row. A temperature, swing angle or
// speed out of range stops with its message; no row stops without a result.
CheckOutcome CheckNamedModel(ResultSet &rows, const TRotaryCondition &c, TRotaryResult &result);

// The checks after a change of the motion on the result page, on the current row: acceleration,
// deceleration and speed first, then inertia and torque. calculationMode marks rows NG where
// selection mode stops with a message and clears the results.
CheckOutcome RecheckMotion(const RotaryModel &row, const TRotaryCondition &c,
                           bool calculationMode, TRotaryResult &result);

// Runs a query with bound values into rows; false (logged) when it fails.
bool openQuery(TDM &dm, const QString &sql, const QVariantList &params, ResultSet &rows);

} // namespace rotary
