#pragma once

#include "ResultSet.h"

#include <QString>
#include <QStringList>

#include <optional>

class TDM;

// The catalogue lists of the condition page: the strokes and the supply voltages of an
// actuator type. GUI-free; the form puts the entries into its combo boxes.
namespace actuator::forms {

struct StrokeList
{
    QStringList entries;     // stroke texts in ascending order
    QList<double> valuesMm;  // the same strokes as numbers, mm
    double largestMm = 0.0;  // the last stroke; 0 without rows
    int selected = 0;        // item to select: 0, or the entry equal to the previous text
};

// Strokes of a query result (column Stroke); previousText keeps its entry selected when the
// list holds it.
StrokeList strokeList(const ResultSet &rows, const QString &previousText);

// Voltage entries of the texts of column Power_supply_voltage: a text holding ";" gives the
// parts before and after its first ";"; equal texts are listed once.
QStringList voltageEntries(const QStringList &texts);
// Item a new voltage list selects: the second of exactly two, else the first.
int defaultVoltageIndex(int count);

// The voltage texts of a type, in text order (the original database returned DISTINCT rows
// sorted); nullopt when the query fails.
std::optional<QStringList> readVoltages(TDM &dm, int typeId);

} // namespace actuator::forms
