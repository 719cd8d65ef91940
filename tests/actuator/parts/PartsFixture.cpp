/*
 * Sets up a temporary SQLite database with an actuator table and a controller name table, and
 * inserts rows for tests. The constructor creates both tables and records in m_ok whether that
 * worked; addActuator() and addControllerName() then write through the same connection. Columns a
 * test does not name stay NULL, so it lists just those it is about.
 */
#include "PartsFixture.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringList>

namespace {

QString actuatorTable()
{
    QStringList columns{QStringLiteral("ID INTEGER PRIMARY KEY"),
                        QStringLiteral("TypeID INTEGER"),
                        QStringLiteral("Model_No TEXT COLLATE NOCASE"),
                        QStringLiteral("Size_DB TEXT COLLATE NOCASE"),
                        QStringLiteral("Feed_screw_lead REAL"),
                        QStringLiteral("Motor_type_ID INTEGER"),
                        QStringLiteral("Guide_ID INTEGER"),
                        QStringLiteral("Drive_ID INTEGER"),
                        QStringLiteral("TemperatureMin REAL"),
                        QStringLiteral("TemperatureMax REAL"),
                        QStringLiteral("Combination TEXT"),
                        QStringLiteral("Power_supply_voltage_Model TEXT"),
                        QStringLiteral("Power_rated TEXT"),
                        QStringLiteral("Power_stand_by TEXT"),
                        QStringLiteral("Power_instantaneous REAL"),
                        QStringLiteral("Repeatability TEXT"),
                        QStringLiteral("m_Main_body REAL"),
                        QStringLiteral("PDF_Name_Japanese TEXT"),
                        QStringLiteral("Humidity_English TEXT"),
                        QStringLiteral("Humidity_German TEXT")};
    // Adds seven numbered groups of five columns; k = 3 gives Combination3, Component3,
    // Controller_3_No, Controller_3_Photo and Controller_3_Name_Japanese.
    for (int k = 1; k <= 7; ++k) {
        columns << QStringLiteral("Combination%1 TEXT").arg(k)
                << QStringLiteral("Component%1 TEXT").arg(k)
                << QStringLiteral("Controller_%1_No TEXT").arg(k)
                << QStringLiteral("Controller_%1_Photo TEXT").arg(k)
                << QStringLiteral("Controller_%1_Name_Japanese TEXT COLLATE NOCASE").arg(k);
    }
    return QStringLiteral("CREATE TABLE Actuator (%1)").arg(columns.join(QStringLiteral(", ")));
}

} // namespace

PartsFixture::PartsFixture()
{
    if (!m_dir.isValid())
        return;
    const QString file = m_dir.filePath(QStringLiteral("parts.db"));
    QFile empty(file);
    if (!empty.open(QIODevice::WriteOnly))
        return;
    empty.close();
    // Each step runs only if the one before it succeeded, and an early return above leaves m_ok as
    // it was.
    m_ok = m_dm.ConnectTo(file) && m_dm.Execute(actuatorTable())
           && m_dm.Execute(QStringLiteral(
               "CREATE TABLE Controller_Name (ControllerID INTEGER PRIMARY KEY, "
               "Controller_Name_Japanese TEXT COLLATE NOCASE NOT NULL UNIQUE, "
               "Controller_Name_English TEXT, Controller_Name_German TEXT)"));
}

// Returns the new row's ID, or 0 on failure. The map must name at least one column, since an empty
// list is no valid INSERT. keys() and values() come in the same order, so each mark gets its own
// column's value.
int PartsFixture::addActuator(const QVariantMap &columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO Actuator (%1) VALUES (%2)")
                            .arg(columns.keys().join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    if (!m_dm.Execute(sql, columns.values()))
        return 0;
    // SQLite keeps the last row number per connection, so it has to be asked on the one that did
    // the insert. ID is an INTEGER PRIMARY KEY and therefore is that number.
    QSqlQuery last(m_dm.database());
    return last.exec(QStringLiteral("SELECT last_insert_rowid()")) && last.next()
               ? last.value(0).toInt()
               : 0;
}

// An empty variant for the English name is stored as NULL. The Japanese name is unique without
// regard to ASCII case, so a second "abc" after "ABC" is refused.
bool PartsFixture::addControllerName(int id, const QString &japanese, const QVariant &english)
{
    return m_dm.Execute(QStringLiteral("INSERT INTO Controller_Name (ControllerID, "
                                       "Controller_Name_Japanese, Controller_Name_English) "
                                       "VALUES (?, ?, ?)"),
                        {id, japanese, english});
}
