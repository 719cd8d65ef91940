#pragma once

// The floor of a selection's search, shared by bench_actuator and bench_clicks: the one
// statement that returns the search's candidates. Per family of the type with a stroke long
// enough: its shortest such row (first in catalogue order among equals), kept when any such
// row of the family is offered for the mounting, use and voltage (the search's own
// conditions). The window runs over the narrow columns; the whole rows are read by rowid.
// The statement's one parameter, the voltage pattern, is bound from candidateValues.
#include "ActuatorSearch.h"

#include <QString>
#include <QVariantList>

namespace benchfloor {

inline QString candidateQuery(const TInputValue &in)
{
    return QStringLiteral(
               "SELECT * FROM Actuator WHERE ID IN (SELECT ID FROM ("
               "SELECT ID, ROW_NUMBER() OVER family AS pick, MAX(%1) OVER whole AS offered"
               " FROM Actuator WHERE TypeID=%2 AND Stroke>=%3"
               " WINDOW family AS (PARTITION BY stroke_selection ORDER BY Stroke, ID),"
               " whole AS (PARTITION BY stroke_selection))"
               " WHERE pick=1 AND offered) ORDER BY ID")
        // One pass: the voltage pattern holds '%' signs.
        .arg(QStringLiteral("1") + actuator::familyConditions(in), QString::number(in.TypeID),
             QString::number(in.Stroke_in, 'g', 15));
}

inline QVariantList candidateValues(const TInputValue &in)
{
    return {actuator::voltagePattern(in)};
}

} // namespace benchfloor
