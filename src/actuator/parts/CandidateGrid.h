#pragma once

#include "ResultSet.h"

#include <QList>
#include <QVariantList>

#include <optional>

namespace actuator {

// The rows of the candidate grid taken from the candidates a search holds (in ID order), as
// the grid's query would give them: those of the motor type and guide asked for (a NULL never
// matches), ordered by size (as text without case), lead (NULL first) and motor type, equal
// keys in ID order. nullopt when a cell is of a kind the database orders otherwise (a text
// where a number belongs, say): the grid then asks the database.
std::optional<QList<QVariantList>> candidateGridRows(const ResultSet &candidates,
                                                     std::optional<qint64> motorType,
                                                     std::optional<qint64> guide);

} // namespace actuator
