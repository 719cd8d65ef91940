/*
 * Builds search input in memory: rows as maps from column name to value, and a load condition to
 * search with. A test takes a row from passingRow, overrides the columns it is about, and hands
 * its list to rowsOf, which turns the maps into the single column list and the value lists that
 * ResultSet takes.
 */
#include "RotaryRows.h"

#include "TestRegistry.h"

namespace rotarytest {

QVariantMap passingRow(const QString &name)
{
    QVariantMap row{{"Name", name},      {"T_MIN", 0},       {"T_MAX", 40},
                    {"ANG_MIN", 1},      {"ANG_MAX", 320},   {"Wad_Min", 100},
                    {"Wad_Max", 10000},  {"W_MIN", 1},       {"W_MAX", 420},
                    {"I_wa_No", "2"},    {"wa1", "0"},       {"wa2", "10000"},
                    {"I1", "0.01"},      {"I2", "0.004"},    {"Tr_w_No", "2"},
                    {"w1", "0"},         {"w2", "420"},      {"Tr1", "1.2"},
                    {"Tr2", "0.4"},      {"Ra", 4},          {"Tha", 4},
                    {"Thb", 4},          {"Mom", 0.4},       {"Push_w", 20}};
    return row;
}

ResultSet rowsOf(const QList<QVariantMap> &rows)
{
    // The columns are the union over the rows in the order first met. A QVariantMap iterates by
    // key, so one row gives its columns sorted, not in the order written.
    QStringList columns;
    for (const QVariantMap &row : rows) {
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (!columns.contains(it.key()))
                columns << it.key();
        }
    }
    QList<QVariantList> data;
    for (const QVariantMap &row : rows) {
        QVariantList values;
        for (const QString &c : columns)
            values << row.value(c);
        data << values;
    }
    return ResultSet(columns, data);
}

TRotaryCondition rotaryDefaults()
{
    TRotaryCondition c;
    c.LoadType = 1;
    c.Temperature = 20;
    c.SwingAngle = 180;
    c.MountAngle = 90;
    c.Inertia = 0.001;
    c.Mass = 0.1;
    c.Speed = 100;
    c.Accel = 3000;
    c.Decel = 3000;
    c.La = c.Lb = c.ClampDistance = c.FrictionDistance = 100;
    c.FrictionMass = 3;
    c.FrictionCoef = 0.1;
    c.ClampForce = 10;
    return c;
}

QString sampleDatabase()
{
    return kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db");
}

} // namespace rotarytest
