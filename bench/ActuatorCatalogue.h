#pragma once

#include <QString>

// Builds benchmark catalogues: table Actuator at its full width with the sample rows of
// types 1 and 4 (read from their SQL file), filler rows of the other types up to the
// reference size of about 390 rows, and the whole scaled by copying every row as new
// families. withTypeIndex adds an index on (TypeID, stroke_selection).
class ActuatorCatalogue
{
public:
    static bool build(const QString &databaseFile, const QString &sampleSqlFile, int scale,
                      bool withTypeIndex, QString *error);
};
