#pragma once

#include "RotaryChecks.h"
#include "data/ResultSet.h"

#include <QVariantMap>

// Rotary rows for the search tests, built in memory: each row passes the default conditions of
// rotaryDefaults() unless the test overrides a column.
namespace rotarytest {

QVariantMap passingRow(const QString &name);
ResultSet rowsOf(const QList<QVariantMap> &rows);
TRotaryCondition rotaryDefaults();
// A copy of the generated product database's folder, or empty.
QString sampleDatabase();

} // namespace rotarytest
