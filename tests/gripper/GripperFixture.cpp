/*
 * Builds a throwaway gripper database for one test and hands out the inputs to run a search on it.
 * The constructor copies the generated product database into a temporary directory, connects to
 * the copy and records success in m_ok, so a test checks ok() before anything else. After that,
 * addRow adds rows, conditions or conditionsWith supplies matching input, and search returns a
 * GripperSearch on the same connection whose SQL texts collect in queries.
 */
#include "GripperFixture.h"

#include "TestRegistry.h"

#include <QFile>

// The && chain stops at the first failure, so nothing is copied into an invalid directory and no
// connection is tried on a missing copy. QFile::copy carries the source's permissions over, so the
// owner's write permission is set before connecting; a read-only source would otherwise make the
// deletes and inserts fail.
GripperFixture::GripperFixture(Source source)
{
    const QString file = m_dir.filePath(QStringLiteral("catalogue.db"));
    const QString product = kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db");
    m_ok = m_dir.isValid() && QFile::copy(product, file)
           && QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner)
           && m_dm.ConnectTo(file);
    if (m_ok && source == Source::Fixture) {
        // This trades durability for speed, which costs nothing on a copy that goes away with
        // m_dir. The result does not count towards m_ok.
        m_dm.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        m_ok = m_dm.Execute(QStringLiteral("DELETE FROM Gurippa"))
               && m_dm.Execute(QStringLiteral("DELETE FROM Gurippa_2"));
    }
    // The sample rows keep their IDs, so new rows start one above the highest. In the emptied
    // tables m_nextId stays at 1.
    if (m_ok && source == Source::ProductCatalogue) {
        ResultSet r;
        m_dm.GetData(QStringLiteral("SELECT MAX(ID) AS M FROM Gurippa"), r);
        m_nextId = r.AsInteger(QStringLiteral("M")) + 1;
    }
}

TGurippaCondition GripperFixture::conditions()
{
    TGurippaCondition c;
    c.Series = QStringLiteral("TST");
    c.Stroke = 5.0;
    c.FrictionGrip = true;
    c.Mass = 0.5;
    c.Mu = 0.1;
    c.GripForce = 20.0;
    c.GripPointL = 10.0;
    c.OverhangH = 5.0;
    c.PushSpeed = 10.0;
    c.Positioning = true;
    return c;
}

// An unknown field name ends the run through qFatal, so a misspelled key cannot leave a test
// running on the unchanged defaults. Numbers and flags go through QVariant's conversions.
TGurippaCondition GripperFixture::conditionsWith(const QVariantMap &changes)
{
    TGurippaCondition c = conditions();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString k = it.key();
        const QVariant v = it.value();
        if (k == "Series") c.Series = v.toString();
        else if (k == "Stroke") c.Stroke = v.toDouble();
        else if (k == "FrictionGrip") c.FrictionGrip = v.toBool();
        else if (k == "Mass") c.Mass = v.toDouble();
        else if (k == "Mu") c.Mu = v.toDouble();
        else if (k == "GripForce") c.GripForce = v.toDouble();
        else if (k == "GripPointL") c.GripPointL = v.toDouble();
        else if (k == "OverhangH") c.OverhangH = v.toDouble();
        else if (k == "Fv") c.Fv = v.toDouble();
        else if (k == "PitchF") c.PitchF = v.toDouble();
        else if (k == "PitchL") c.PitchL = v.toDouble();
        else if (k == "YawF") c.YawF = v.toDouble();
        else if (k == "YawH") c.YawH = v.toDouble();
        else if (k == "RollF") c.RollF = v.toDouble();
        else if (k == "RollL") c.RollL = v.toDouble();
        else if (k == "PushSpeed") c.PushSpeed = v.toDouble();
        else if (k == "Positioning") c.Positioning = v.toBool();
        else qFatal("unknown condition %s", qPrintable(k));
    }
    return c;
}

int GripperFixture::addRow(const QVariantMap &values)
{
    // The ID is drawn first because the default model, actuator and controller numbers are built
    // from it: ID 1 gives M1, A1, AC1-1 and C1-1.
    const int id = m_nextId++;
    // Flat curves: 100 % gives 80 N, 70 % 56 N, 40 % 32 N at every L; HAND_MAX 100 caps none.
    QVariantMap row = {
        {"SERIES_ID", "TST"}, {"Model_No", QStringLiteral("M%1").arg(id)},
        {"STR_ALL", 10.0}, {"STR_MAX", 10.0}, {"SIZE_CM", 20.0}, {"TN", 2.0},
        {"HAND_MAX", 100.0}, {"HAND_MIN", 30.0},
        {"YMAX_100A", 80.0}, {"SLOPE_100A", 0.0}, {"YMAX_100B", 80.0}, {"SLOPE_100B", 0.0},
        {"YMAX_100C", 80.0}, {"SLOPE_100C", 0.0},
        {"YMAX_70A", 56.0}, {"SLOPE_70A", 0.0}, {"YMAX_70B", 56.0}, {"SLOPE_70B", 0.0},
        {"YMAX_70C", 56.0}, {"SLOPE_70C", 0.0},
        {"YMAX_40A", 32.0}, {"SLOPE_40A", 0.0}, {"YMAX_40B", 32.0}, {"SLOPE_40B", 0.0},
        {"YMAX_40C", 32.0}, {"SLOPE_40C", 0.0},
        {"OVH_ALL_100", 30.0}, {"OVH_ALL_70", 50.0}, {"OVH_ALL_40", 70.0},
        {"OYMAX_100_70", 30.0}, {"OSLOPE_100_70", 20.0}, {"OYMAX_70_40", 50.0},
        {"OSLOPE_70_40", 20.0},
        {"OA_SP_MIN_ALL", 5.0}, {"OA_SP_MAX_ALL", 50.0},
        {"OA_SP_5to10", 0.1}, {"OA_SP_11to20", 0.1}, {"OA_SP_21to30", 0.1},
        {"OA_SP_31to40", 0.1}, {"OA_SP_41to50", 0.1},
        {"FV_ALL", 100.0}, {"MP_ALL", 10.0}, {"MY_ALL", 10.0}, {"MR_ALL", 10.0},
        {"HD_MIN", 5.0}, {"HD_MAX", 100.0}, {"OC_SP_MAX", 100.0}, {"st_yoyuu", 0.5},
        {"Actuator_No", QStringLiteral("A%1").arg(id)},
        {"Actuator_Controller_1_No", QStringLiteral("AC%1-1").arg(id)},
        {"Controller_1_No", QStringLiteral("C%1-1").arg(id)},
        {"Controller_1_Photo", "RUBK6.jpg"},
    };
    // insert replaces the value of an existing key, so an override wins over its default, and a
    // column without a default is added.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    // Set after the overrides, so an "ID" in values cannot make the stored row differ from the
    // returned ID.
    row.insert(QStringLiteral("ID"), id);
    QStringList names, marks;
    QVariantList params;
    // One loop fills all three lists, which keeps each value at the position of its column name
    // and question mark.
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    m_dm.Execute(QStringLiteral("INSERT INTO Gurippa (%1) VALUES (%2)")
                     .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 params);
    return id;
}

// The search gets the address of m_dm and a callback that captures this, so the fixture must
// outlive it. queries is not cleared here: several searches on one fixture append to the same
// list.
gripper::GripperSearch GripperFixture::search()
{
    return gripper::GripperSearch({&m_dm, [this](const QString &sql) { queries << sql; }});
}

// Keeps the order of the rows, so a test can check sorting as well as content. The cursor moves on
// a copy because rows is const.
QStringList GripperFixture::modelsOf(const ResultSet &rows)
{
    QStringList models;
    ResultSet copy = rows;
    for (copy.First(); !copy.Eof(); copy.Next())
        models << copy.AsString(QStringLiteral("Model_No"));
    return models;
}
