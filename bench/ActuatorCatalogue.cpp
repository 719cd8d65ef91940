/*
 * Creates an SQLite file with the tables Actuator and Exp and fills them in one transaction. One
 * column list is the shared source: the table definition, the filler inserts and the scaling copy
 * are all generated from it, so a column added there reaches all three. The order of the stages
 * matters: the sample statements go in first, then the generated rows, then copies of whatever
 * those two stages left in Actuator. The helpers work on one shared query object and report
 * failure as false, which ends the chain in the build.
 */
#include "ActuatorCatalogue.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// These words end the names of the Humidity_ columns, for instance Humidity_ChineseTraditional, so
// changing one renames a column of the table.
const char *const Languages[]
    = {"Japanese", "English",    "German",  "Spanish",           "French", "Italian", "Chinese",
       "Korean",   "Portuguese", "Russian", "ChineseTraditional"};

// One column as SQL text. Both parts are pasted into statements unquoted, so a name must be a
// plain SQL identifier.
struct Column
{
    QString name;
    // The SQLite type followed by its constraints. addOtherTypes chooses a value by how this text
    // starts, so the type word must stay in front.
    QString type;
};

// The full width of table Actuator, as the catalogue reference lists it: the search reads
// whole rows, so a narrow table would flatter the figures.
QList<Column> actuatorColumns()
{
    // A NOT NULL column without a default needs a value in every insert, while the others may be
    // left out. NOCASE ignores the case of ASCII letters, so on Model_No the UNIQUE rule also
    // rejects two numbers that differ in case alone.
    QList<Column> columns{
        {"ID", "INTEGER PRIMARY KEY"},
        {"TypeID", "INTEGER NOT NULL"},
        {"Model_No", "TEXT COLLATE NOCASE NOT NULL UNIQUE"},
        {"stroke_selection", "TEXT COLLATE NOCASE NOT NULL"},
        {"Stroke", "REAL NOT NULL"},
        {"MountingID", "INTEGER NOT NULL"},
        {"Power_supply_voltage", "TEXT COLLATE NOCASE NOT NULL"},
        {"Size_DB", "TEXT COLLATE NOCASE NOT NULL"},
        {"Feed_screw_lead", "REAL"},
        {"Motor_type_ID", "INTEGER NOT NULL"},
        {"Guide_ID", "INTEGER"},
        {"Drive_ID", "INTEGER"},
        {"V_Max_horizontal_CalFlag", "INTEGER"},
        {"regeneration_option", "TEXT"},
        {"Resting_time", "REAL"},
        {"Combination", "TEXT"},
        {"Power_supply_voltage_Model", "TEXT"},
        {"Power_rated", "TEXT"},
        {"Power_stand_by", "TEXT"},
        {"Power_instantaneous", "REAL"},
        {"Repeatability", "TEXT"},
        {"m_Main_body", "REAL"},
        {"PDF_Name_Japanese", "TEXT"},
    };
    const char *const reals[] = {"TemperatureMin",
                                 "TemperatureMax",
                                 "a_Max",
                                 "V_Min",
                                 "V_Max_vertical",
                                 "V_Max_horizontal",
                                 "m_Max_horizontal_2000",
                                 "m_Max_horizontal_3000",
                                 "m_Max_horizontal",
                                 "m_Max_vertical",
                                 "m_Max_horizontal_5000",
                                 "m_Max_wall_5000",
                                 "m_Max_horizontal_10000",
                                 "m_Max_horizontal_15000",
                                 "m_Max_horizontal_20000",
                                 "m_Max_wall_10000",
                                 "m_Max_wall_15000",
                                 "m_Max_wall_20000",
                                 "st_Max",
                                 "V_Pressing_Min",
                                 "V_Pressing_Max",
                                 "V_TransferredObject",
                                 "F_Max_1",
                                 "F_Max_2",
                                 "F_Max_3",
                                 "F_Max_4",
                                 "F_Min",
                                 "F_Min_1",
                                 "F_Min_2",
                                 "F_Min_3",
                                 "w_Table",
                                 "Lz_st_Max",
                                 "Ly_st_Max",
                                 "Lz_sh_Max",
                                 "Ly_sh_Max",
                                 "Lx_sh_Max",
                                 "Lz_kb_Max",
                                 "Ly_kb_Max",
                                 "Lx_kb_Max",
                                 "F",
                                 "D",
                                 "k",
                                 "L1",
                                 "L2",
                                 "L3",
                                 "L",
                                 "Moment_yaw_Max",
                                 "A",
                                 "B",
                                 "C",
                                 "r",
                                 "small_m1",
                                 "small_m2",
                                 "r1",
                                 "r2",
                                 "M1",
                                 "M2",
                                 "M3",
                                 "FA",
                                 "FB",
                                 "FAB",
                                 "Eo",
                                 "AL",
                                 "m_1"};
    for (const char *name : reals)
        columns.append({QLatin1String(name), QStringLiteral("REAL")});
    // Seven numbered groups of five columns, 35 in all: k = 1 gives Combination1, Component1,
    // Controller_1_No, Controller_1_Photo and Controller_1_Name_Japanese.
    for (int k = 1; k <= 7; ++k) {
        columns.append({QStringLiteral("Combination%1").arg(k), QStringLiteral("TEXT")});
        columns.append({QStringLiteral("Component%1").arg(k), QStringLiteral("TEXT")});
        columns.append({QStringLiteral("Controller_%1_No").arg(k), QStringLiteral("TEXT")});
        columns.append({QStringLiteral("Controller_%1_Photo").arg(k), QStringLiteral("TEXT")});
        columns.append({QStringLiteral("Controller_%1_Name_Japanese").arg(k),
                        QStringLiteral("TEXT COLLATE NOCASE")});
    }
    for (const char *language : Languages)
        columns.append(
            {QStringLiteral("Humidity_") + QLatin1String(language), QStringLiteral("TEXT")});
    return columns;
}

// Runs one statement. On failure the message is the driver's text and the first 200 characters of
// the SQL, since an insert here names well over a hundred columns. error may be null and is left
// untouched on success.
bool exec(QSqlQuery &query, const QString &sql, QString *error)
{
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError().text() + QStringLiteral(": ") + sql.left(200);
    return false;
}

// Rows of the other actuator types, so the sample has its reference size (about 390 rows).
bool addOtherTypes(QSqlQuery &query, const QList<Column> &columns, QString *error)
{
    // 27 types with 4 families of 3 strokes give 324 rows. Types 1 and 4 are absent because the
    // sample statements supply them.
    const int types[] = {2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    // The insert pairs names and values by position, so this loop and the one that fills values
    // must walk the columns in the same order and both skip ID. SQLite numbers the rows itself
    // when an INTEGER PRIMARY KEY is left out.
    QStringList names;
    for (const Column &c : columns) {
        if (c.name != QLatin1String("ID"))
            names << c.name;
    }
    for (int type : types) {
        for (int family = 0; family < 4; ++family) {
            for (int stroke : {50, 100, 200}) {
                QStringList values;
                for (const Column &c : columns) {
                    if (c.name == QLatin1String("ID"))
                        continue;
                    // Type 2, family 1, stroke 50 gives Model_No T2F1-50 and stroke_selection
                    // T2F1: the three strokes of a family share the second, while the first stays
                    // unique.
                    const QString model = QStringLiteral("T%1F%2").arg(type).arg(family);
                    // The named columns are tested before the type tests, because TypeID is also
                    // INTEGER and Stroke is also REAL and would otherwise get the generic numbers.
                    // For family 2 and stroke 50 those are 2 % 2 = 0 for an INTEGER and 100 + 20 +
                    // 5 = 125 for a REAL.
                    if (c.name == QLatin1String("TypeID"))
                        values << QString::number(type);
                    else if (c.name == QLatin1String("Model_No"))
                        values << QStringLiteral("'%1-%2'").arg(model).arg(stroke);
                    else if (c.name == QLatin1String("stroke_selection"))
                        values << QLatin1Char('\'') + model + QLatin1Char('\'');
                    else if (c.name == QLatin1String("Stroke"))
                        values << QString::number(stroke);
                    else if (c.name == QLatin1String("Power_supply_voltage"))
                        values << QStringLiteral("'DC24V'");
                    else if (c.name == QLatin1String("Size_DB"))
                        values << QStringLiteral("'%1'").arg(16 + 8 * family);
                    else if (c.type.startsWith(QLatin1String("INTEGER")))
                        values << QString::number(family % 2);
                    else if (c.type.startsWith(QLatin1String("REAL")))
                        values << QString::number(100 + family * 10 + stroke / 10);
                    else
                        values << QStringLiteral("'%1-%2-text'").arg(model, c.name.left(8));
                }
                // The literals are made of numbers, fixed words and column names, none of which
                // holds a quote character, so they are joined without escaping.
                if (!exec(query,
                          QStringLiteral("INSERT INTO Actuator (") + names.join(QLatin1Char(','))
                              + QStringLiteral(") VALUES (") + values.join(QLatin1Char(','))
                              + QLatin1Char(')'),
                          error))
                    return false;
            }
        }
    }
    return true;
}

// The sample rows of types 1 and 4 and their curves, statement by statement.
bool addSampleRows(QSqlQuery &query, const QString &sqlFile, QString *error)
{
    QFile file(sqlFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read ") + sqlFile;
        return false;
    }
    QString statement;
    // Lines are gathered until one ends with a semicolon, which is taken as the end of the
    // statement. A statement in the file must therefore close at a line end, and a text value must
    // not break its line right after a semicolon.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // The marker counts only at the very start of a line. Such a line is dropped even in the
        // middle of a statement.
        if (line.startsWith(QLatin1String("--")))
            continue;
        // readLine keeps the newline, so the last word of one line and the first of the next stay
        // apart when joined.
        statement += line;
        if (!line.trimmed().endsWith(QLatin1Char(';')))
            continue;
        // Statements other than INSERT are skipped, so a CREATE TABLE in the file does not clash
        // with the tables that build has already made. chopped(1) takes off the closing semicolon.
        if (statement.trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive)
            && !exec(query, statement.trimmed().chopped(1), error))
            return false;
        // Reached for skipped statements too; otherwise their text would stand in front of the
        // next INSERT and hide it from the test above.
        statement.clear();
    }
    return true;
}

// Copies every row scale - 1 times as new families with their own model numbers.
bool scaleUp(QSqlQuery &query, const QList<Column> &columns, int scale, QString *error)
{
    QStringList names;
    QStringList selected;
    for (const Column &c : columns) {
        if (c.name == QLatin1String("ID"))
            continue;
        names << c.name;
        // Model_No needs the suffix to stay unique, stroke_selection to make the copy a family of
        // its own instead of more rows in the old one. In round 2, T2F1-50 becomes T2F1-50-C2 and
        // T2F1 becomes T2F1-C2.
        if (c.name == QLatin1String("Model_No") || c.name == QLatin1String("stroke_selection"))
            selected << c.name + QStringLiteral(" || '-C%1'");
        else
            selected << c.name;
    }
    // The %1 marks inside the joined column list stay open here and are filled in each round:
    // arg(k) replaces both of them, and the next arg() then fills %2.
    const QString copy = QStringLiteral("INSERT INTO Actuator (") + names.join(QLatin1Char(','))
                         + QStringLiteral(") SELECT ") + selected.join(QLatin1Char(','))
                         + QStringLiteral(" FROM Actuator WHERE ID <= %2 ORDER BY ID");
    if (!exec(query, QStringLiteral("SELECT max(ID) FROM Actuator"), error) || !query.next())
        return false;
    // The highest ID before any copying limits each round to the original rows. Without it the
    // second round would also copy the first round's copies. With IDs 1 to 390 and scale 3, two
    // rounds add 780 rows for a total of 1170.
    const int sampleRows = query.value(0).toInt();
    // A scale of 1 or less runs no round and leaves the table as it is.
    for (int k = 1; k < scale; ++k) {
        if (!exec(query, copy.arg(k).arg(sampleRows), error))
            return false;
    }
    return true;
}

} // namespace

bool ActuatorCatalogue::build(const QString &databaseFile, const QString &sampleSqlFile, int scale,
                              bool withTypeIndex, QString *error)
{
    // A file left by an earlier build would make CREATE TABLE fail. That there is no such file is
    // not an error.
    QFile::remove(databaseFile);
    // A named connection leaves the application's default one alone. The name is fixed, so two
    // builds must not run at the same time.
    const QString connection = QStringLiteral("kova-bench-catalogue");
    bool ok = false;
    {
        // The enclosing block ends the life of db and query before removeDatabase is called, which
        // Qt requires: a connection must not be removed while handles to it are still open.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery query(db);
            const QList<Column> columns = actuatorColumns();
            QStringList ddl;
            for (const Column &c : columns)
                ddl << c.name + QLatin1Char(' ') + c.type;
            // The first step that fails stops the chain. The tables are created before the
            // transaction; the inserts share one because SQLite would otherwise commit each of
            // them to disk separately. If an insert fails, commit is not reached and closing the
            // connection rolls the rows back, leaving the tables empty.
            ok = exec(query,
                      QStringLiteral("CREATE TABLE Actuator (") + ddl.join(QStringLiteral(", "))
                          + QLatin1Char(')'),
                      error)
                 && exec(query,
                         QStringLiteral("CREATE TABLE Exp (ID INTEGER PRIMARY KEY, SeriesName TEXT "
                                        "COLLATE NOCASE NOT NULL, "
                                        "PageNumber INTEGER NOT NULL, PictureNumber INTEGER NOT "
                                        "NULL, CurveNumber REAL NOT NULL, "
                                        "SegmentNumber INTEGER NOT NULL, Xmin REAL NOT NULL, Xmax "
                                        "REAL NOT NULL, Ymin REAL NOT NULL, "
                                        "Ymax REAL NOT NULL, FunctionType INTEGER NOT NULL, a0 "
                                        "REAL NOT NULL DEFAULT 0, "
                                        "a1 REAL NOT NULL DEFAULT 0, a2 REAL NOT NULL DEFAULT 0, "
                                        "a3 REAL NOT NULL DEFAULT 0, "
                                        "a4 REAL NOT NULL DEFAULT 0)"),
                         error)
                 && db.transaction() && addSampleRows(query, sampleSqlFile, error)
                 && addOtherTypes(query, columns, error) && scaleUp(query, columns, scale, error)
                 && db.commit();
            // Made after the commit, so the index is built once over the finished rows instead of
            // being updated by each insert. TypeID leads for the search by equality, and
            // stroke_selection then keeps the rows of one family together.
            if (ok && withTypeIndex)
                ok = exec(query,
                          QStringLiteral(
                              "CREATE INDEX ActuatorType ON Actuator (TypeID, stroke_selection)"),
                          error);
        } else if (error) {
            *error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
