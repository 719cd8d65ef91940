// Checks the generated product database against the rules the core and the tools rely on:
// the statements they run, the unit tables the unit buttons are built from, and the keys of
// the catalogue rows. A failing row names the offending catalogue rows.
#include "ExpCurve.h"
#include "FloatCompare.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QSet>
#include <QTest>

#include <cmath>

// Qt Test calls the private slots in the order declared and runs a slot once for each row its
// _data partner adds. All of them share the one connection m_db, opened in initTestCase and closed
// in cleanupTestCase; the statements in this class only read, so no test depends on what another
// left behind.
class TstCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void coreStatementsRun_data();
    void coreStatementsRun();
    void catalogueRulesHold_data();
    void catalogueRulesHold();
    void everyEnglishTextHasItsJapanese();
    void seriesLoadsEveryParameter_data();
    void seriesLoadsEveryParameter();
    void fahrenheitConvertsBothWays();
    void listsReachTheirDefaultEntry_data();
    void listsReachTheirDefaultEntry();
    void commonValuesLieInsideTheirRange();
    void curvesShowEveryFunctionType();
    void sampleCurveFamilies_data();
    void sampleCurveFamilies();

private:
    QStringList rowsAsText(const QString &sql);
    TDM m_db;
};

// Turns each row into one line of "Column=value" cells. An empty list means that the query ran and
// found nothing. A query that fails returns one line naming it, so a rule with broken SQL counts
// as broken instead of passing as a rule without offenders.
QStringList TstCatalogue::rowsAsText(const QString &sql)
{
    ResultSet rs;
    if (!m_db.GetData(sql, rs))
        return {QStringLiteral("query failed: ") + sql};
    QStringList out;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        QStringList cells;
        for (const QString &c : rs.columns())
            cells << c + QLatin1Char('=') + rs.FieldByName(c).toString();
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}

void TstCatalogue::initTestCase()
{
    // The database is opened in the generated folder itself, not in a copy from buildProgramDir.
    // When this check fails, Qt Test runs none of the test functions, so they may take an open
    // connection for granted.
    QVERIFY(m_db.ConnectTo(kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db")));
}

void TstCatalogue::cleanupTestCase()
{
    m_db.Disconnect();
}

void TstCatalogue::coreStatementsRun_data()
{
    QTest::addColumn<QString>("sql");
    // A minimum of 0 asks only that the statement runs, which proves its tables, columns and
    // syntax. A higher minimum also demands data.
    QTest::addColumn<int>("minRows");

    // The texts as the unit manager sends them (spacing included).
    QTest::newRow("unit categories")
        << "select UnitCategoryId,SubUnitCategoryId,UnitName,MultiPlier,AddNum from UnitCategory "
           "order by UnitCategoryId,SubUnitCategoryId"
        << 30;
    QTest::newRow("common parameters")
        << "select ParaId,UnitCategoryID,SubUnitCategoryID,IsDefaultUnit,Avail_DecPoint,InputMin,"
           "InputMax,LanId,DefNum, Confine from ParaInfo where ParaType=1 and LanId=1033 order by "
           "ParaId,UnitCategoryID,SubUnitCategoryID"
        << 1;
    // The join gives one row for each list value of each parameter unit, hence the high minimum.
    // seriesLoadsEveryParameter sends the same text; change both together, or the two tests check
    // different statements.
    const QString series = QStringLiteral(
        "select A.SeriesID,A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,A.IsDefaultUnit,"
        "A.Avail_DecPoint,A.InputMin,A.InputMax,A.Confine,A.LanId,A.DefNum,B.NumPopData from "
        "ParaInfo as A,CommonValue as B where ParaType=0 and A.ParaId=B.ParaId and "
        "A.UnitCategoryID=B.UnitCategoryID and A.SubUnitCategoryID=B.SubUnitCategoryID and "
        "A.LanId=B.LanId and A.SeriesID=B.SeriesID and A.LanId=1033 and A.SeriesID=%1 order by "
        "A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,B.NumPopData");
    QTest::newRow("series 1 parameters") << series.arg(1) << 100;
    QTest::newRow("series 2 parameters") << series.arg(2) << 100;
    QTest::newRow("series 3 parameters") << series.arg(3) << 100;
    QTest::newRow("scheme details") << "Select * from UnitSchemeDetail" << 200;

    // Curve statements run whether or not the key has rows.
    const QString exp = QStringLiteral("Select %1 from Exp where SeriesName= 'RUT' and "
                                       "PageNumber= 1 and PictureNumber= 45");
    // The column list goes into %1 and the appended text narrows the fixed key. The + binds
    // tighter than <<, so each row streams one finished statement and then its minimum.
    QTest::newRow("curve first segment")
        << exp.arg(QStringLiteral("Xmin")) + " and CurveNumber=1 and SegMentNumber= 0" << 0;
    QTest::newRow("curve highest segment")
        << exp.arg(QStringLiteral("SegMentNumber"))
               + " and CurveNumber= 1 order by SegMentNumber desc"
        << 0;
    QTest::newRow("curve segment range")
        << exp.arg(QStringLiteral("Xmin,Xmax")) + " and SegmentNumber=1 and CurveNumber= 1" << 0;
    QTest::newRow("curve segment function")
        << exp.arg(QStringLiteral("FunctionType,a0,a1,a2,a3,a4,Ymin,Ymax"))
               + " and CurveNumber= 1 and SegMentNumber=1"
        << 0;
    // No curve number is given: segment 1 of every curve in the picture is asked for at once.
    QTest::newRow("curve family")
        << exp.arg(QStringLiteral("a0,Xmax")) + " and SegmentNumber= 1" << 0;

    // Tool statements whose spelling differs from the declared column names.
    QTest::newRow("motor type of a model")
        << "SELECT Motor_type_ID FROM Actuator WHERE Model_NO='x' AND TypeID=1 AND ID=1" << 0;
    QTest::newRow("picker order")
        << "SELECT * FROM Actuator WHERE TypeID=1 ORDER BY Size_DB,Feed_screw_lead,"
           "Motor_Type_ID ASC"
        << 0;
    QTest::newRow("judge re-run") << "SELECT * FROM Actuator WHERE TypeID=1 And ID <> 3 ORDER BY ID ASC"
                                  << 0;
    QTest::newRow("stroke list")
        << "SELECT DISTINCT(Stroke) FROM Actuator WHERE TypeID=1 ORDER BY Stroke ASC" << 0;
    QTest::newRow("voltage list")
        << "SELECT DISTINCT(Power_supply_voltage) FROM Actuator WHERE TypeID=1 ORDER BY "
           "Power_supply_voltage"
        << 0;
    QTest::newRow("stroke families")
        << "SELECT distinct stroke_selection FROM Actuator WHERE TypeID=1 AND "
           "Power_supply_voltage LIKE '%DC24V%' ORDER BY stroke_selection"
        << 0;
    QTest::newRow("literal stroke limit") << "SELECT ID FROM Actuator WHERE 100<=st_Max" << 0;
    // The closing quote ends the text literal, so SQLite reads the AND that touches it as a
    // keyword of its own.
    QTest::newRow("model then id without blank")
        << "SELECT * FROM Actuator WHERE MODEL_NO='x'AND ID=1" << 0;
    // Controllers are joined by their Japanese name, not by an id. The rule "controller names
    // join" below checks that the names on both sides agree.
    QTest::newRow("controller name join")
        << "Select b.Controller_Name_English From Actuator a,Controller_Name b where "
           "b.Controller_Name_Japanese=a.Controller_1_Name_Japanese and a.ID=1"
        << 0;
    // This and the next row need only the table to exist, since a result without rows still has
    // its columns. The rule "layout tables stay empty" checks that both hold no rows.
    QTest::newRow("transfer buffer layout") << "SELECT * FROM temp" << 0;
    QTest::newRow("inertia list layout") << "SELECT * FROM Moment WHERE 1=0" << 0;
    QTest::newRow("gripper re-run")
        << "Select * From Gurippa Where  SERIES_ID = 'RUVM' And STR_ALL >=10 And ID <> 7" << 0;
    QTest::newRow("rotary order")
        << "SELECT * FROM Rotary WHERE SeriesID='R001' ORDER BY OrderNum,Tr_Max,T_A" << 0;
    QTest::newRow("module list")
        << "SELECT distinct SeriesID, SeriesTag FROM SeriesItems ORDER BY SeriesID, SeriesTag"
        << 3;
    QTest::newRow("module area") << "SELECT EUROPE FROM Series where SeriesName= 'rotary table'"
                                 << 1;
    // An item appears only when both tables hold it for the same series, so missing item names
    // would also pull the count below the minimum.
    QTest::newRow("scheme grid")
        << "SELECT a.SchemeID, a.SeriesID, a.ItemID, a.UnitCategoryID, a.SubUnitCategoryID, "
           "b.ItemName AS ItemName , b.ItemTag FROM UnitSchemeDetail AS a, SeriesDetail AS b "
           "WHERE (a.ItemID=b.ItemID) AND (a.SchemeID=1) AND (b.SeriesID=a.SeriesID) and "
           "(b.SeriesID=1) ORDER BY a.SchemeID, a.SeriesID, a.ItemID"
        << 20;
    QTest::newRow("settings lists")
        << "SELECT SeriesID, ParaID, ItemTag FROM SeriesItems WHERE SeriesID =3 order by ParaID"
        << 20;
    QTest::newRow("database version") << "SELECT VersionID FROM DBVersion" << 1;
}

void TstCatalogue::coreStatementsRun()
{
    QFETCH(QString, sql);
    QFETCH(int, minRows);
    ResultSet rs;
    // A statement that does not run is reported with its text, one with too few rows with the
    // count it found.
    QVERIFY2(m_db.GetData(sql, rs), qPrintable(sql));
    QVERIFY2(rs.RecordCount() >= minRows, qPrintable(QString::number(rs.RecordCount())));
}

void TstCatalogue::catalogueRulesHold_data()
{
    // Each statement lists the rows that break one rule; the rule holds when it lists none.
    QTest::addColumn<QString>("sql");

    // Category and sub id are compared as a pair: a sub id that exists only in another category
    // does not count.
    QTest::newRow("every parameter unit exists in UnitCategory")
        << "SELECT p.SeriesID, p.ParaID, p.UnitCategoryID, p.SubUnitCategoryID FROM ParaInfo p "
           "WHERE NOT EXISTS (SELECT 1 FROM UnitCategory u WHERE "
           "u.UnitCategoryID=p.UnitCategoryID AND u.SubUnitCategoryID=p.SubUnitCategoryID)";
    // This rule and the next check the same link from both sides: no series parameter unit without
    // a list, and no list value without such a unit. The second accepts only ParaType 0, so a list
    // value belonging to a common parameter is reported as well.
    QTest::newRow("every series parameter unit has common values")
        << "SELECT p.SeriesID, p.ParaID, p.SubUnitCategoryID FROM ParaInfo p WHERE "
           "p.ParaType=0 AND NOT EXISTS (SELECT 1 FROM CommonValue c WHERE "
           "c.SeriesID=p.SeriesID AND c.ParaID=p.ParaID AND c.UnitCategoryID=p.UnitCategoryID "
           "AND c.SubUnitCategoryID=p.SubUnitCategoryID AND c.LanID=p.LanId)";
    QTest::newRow("no common value without its parameter unit")
        << "SELECT c.RecNumber FROM CommonValue c WHERE NOT EXISTS (SELECT 1 FROM ParaInfo p "
           "WHERE p.ParaType=0 AND c.SeriesID=p.SeriesID AND c.ParaID=p.ParaID AND "
           "c.UnitCategoryID=p.UnitCategoryID AND c.SubUnitCategoryID=p.SubUnitCategoryID AND "
           "c.LanID=p.LanId)";
    // seriesLoadsEveryParameter expects 10 among each series' own parameters. A common parameter
    // with that number would look like the mark of a loaded series before one was loaded.
    QTest::newRow("no common parameter 10 (it marks a loaded series)")
        << "SELECT SeriesID, ParaID FROM ParaInfo WHERE ParaType=1 AND ParaID=10";
    // The last condition is needed for types other than 0 and 1, which neither of the first two
    // would catch.
    QTest::newRow("common parameters have series 0 and series parameters not")
        << "SELECT SeriesID, ParaID, ParaType FROM ParaInfo WHERE (ParaType=1 AND SeriesID<>0) "
           "OR (ParaType=0 AND SeriesID NOT IN (1, 2, 3)) OR ParaType NOT IN (0, 1)";
    // ParaInfo is paired with itself by parameter number alone, so a common number may not be used
    // in any series.
    QTest::newRow("no common parameter shadows a series parameter")
        << "SELECT DISTINCT c.ParaID FROM ParaInfo c, ParaInfo s WHERE c.ParaType=1 AND "
           "s.ParaType=0 AND c.ParaID=s.ParaID";
    // COUNT(DISTINCT) skips NULL, so a parameter whose rows all lack a category counts 0 and is
    // reported too.
    QTest::newRow("one category per parameter")
        << "SELECT SeriesID, ParaID FROM ParaInfo GROUP BY SeriesID, ParaID "
           "HAVING COUNT(DISTINCT UnitCategoryID) <> 1";
    // In SQLite a comparison yields 0 or 1, so the sum counts the default units. Flags 0, 1, 0
    // give 1 and pass; 0, 0, 0 gives 0 and 1, 1, 0 gives 2, and both are reported.
    // listsReachTheirDefaultEntry depends on this, since a second default would mix two lists into
    // one.
    QTest::newRow("exactly one default unit per parameter")
        << "SELECT SeriesID, ParaID FROM ParaInfo GROUP BY SeriesID, ParaID "
           "HAVING SUM(IsDefaultUnit=1) <> 1";
    // The tools keep values in base units; only the transfer speed is kept in m/min.
    QTest::newRow("default unit is the base unit")
        << "SELECT SeriesID, ParaID, SubUnitCategoryID FROM ParaInfo WHERE IsDefaultUnit=1 AND "
           "SubUnitCategoryID<>0 AND NOT (SeriesID=1 AND ParaID=230 AND SubUnitCategoryID=1)";
    // The loading statements filter on language 1033, so a row with another language would be in
    // the database but never loaded.
    QTest::newRow("every row is read with language 1033")
        << "SELECT SeriesID, ParaID FROM ParaInfo WHERE LanId<>1033 UNION ALL "
           "SELECT SeriesID, ParaID FROM CommonValue WHERE LanID<>1033";
    // commonValuesLieInsideTheirRange shows how the modes read: 0 excludes both bounds, 1 includes
    // the lower, 2 the upper and 3 both. Equal bounds pass this rule.
    QTest::newRow("range modes are 0..3")
        << "SELECT SeriesID, ParaID FROM ParaInfo WHERE Confine NOT BETWEEN 0 AND 3 OR "
           "InputMin > InputMax";
    // The calculator takes a unit's position as its sub id.
    QTest::newRow("unit sub ids run 0..n-1 below 10")
        << "SELECT UnitCategoryID FROM UnitCategory GROUP BY UnitCategoryID HAVING "
           "MIN(SubUnitCategoryID)<>0 OR MAX(SubUnitCategoryID)<>COUNT(*)-1 OR COUNT(*)>10";
    QTest::newRow("sub id 0 is the base unit")
        << "SELECT UnitCategoryID FROM UnitCategory WHERE SubUnitCategoryID=0 AND "
           "(MultiPlier<>1 OR AddNum<>0)";
    // The inner select picks the calculator's parameters, the join lists every unit of their
    // category, and NOT EXISTS keeps the units a parameter lacks. A missing unit would shift the
    // ones after it: with units 0 and 2 only, position 1 shows unit 2 but is taken as sub id 1.
    QTest::newRow("calculator parameters offer every unit of their category")
        << "SELECT u.UnitCategoryID, u.SubUnitCategoryID, p.ParaID FROM UnitCategory u, "
           "(SELECT DISTINCT SeriesID, ParaID, UnitCategoryID FROM ParaInfo WHERE "
           "(SeriesID=3 AND ParaID BETWEEN 100 AND 109) OR ParaID IN (3110, 3111)) p WHERE "
           "u.UnitCategoryID=p.UnitCategoryID AND NOT EXISTS (SELECT 1 FROM ParaInfo q WHERE "
           "q.SeriesID=p.SeriesID AND q.ParaID=p.ParaID AND "
           "q.SubUnitCategoryID=u.SubUnitCategoryID)";
    // The values are joined into one text and compared as text. The ".0" appears only for numbers
    // stored as REAL, so whole numbers stored as INTEGER are reported. A second unit would add its
    // values to the same text and be reported too.
    QTest::newRow("mounting angle list is exactly -90, 0, 90 in one unit")
        << "SELECT group_concat(NumPopData) AS v FROM (SELECT NumPopData FROM CommonValue "
           "WHERE SeriesID=3 AND ParaID=3 ORDER BY NumPopData) HAVING v<>'-90.0,0.0,90.0'";
    // A list is one parameter in one unit; the same sort number may occur again in another unit of
    // that parameter.
    QTest::newRow("sort numbers unique per list")
        << "SELECT SeriesID, ParaID, SubUnitCategoryID, SortNo FROM CommonValue GROUP BY "
           "SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, SortNo HAVING COUNT(*)>1";
    // The record numbers are spelled out because a deleted row cannot be found by looking at the
    // rows that remain. column1 is the name SQLite gives to the column of a VALUES list.
    QTest::newRow("protected list rows exist")
        << "SELECT column1 FROM (VALUES (104), (105), (106), (107), (108), (109), (652), (653), "
           "(654), (655), (656), (657)) WHERE column1 NOT IN (SELECT RecNumber FROM CommonValue)";
    // Every series item is paired with both scheme numbers, and the pairs without a detail row are
    // listed. The next rule looks the other way, from the detail rows to the items.
    QTest::newRow("schemes 0 and 1 cover every series item")
        << "SELECT s.SchemeID, d.SeriesID, d.ItemID FROM SeriesDetail d, (SELECT 0 AS SchemeID "
           "UNION SELECT 1) s WHERE NOT EXISTS (SELECT 1 FROM UnitSchemeDetail u WHERE "
           "u.SchemeID=s.SchemeID AND u.SeriesID=d.SeriesID AND u.ItemID=d.ItemID)";
    // The LEFT JOIN keeps scheme rows whose item is unknown. They need the IS NULL test, because
    // comparing their missing category would give NULL, which does not count as true.
    QTest::newRow("scheme rows keep the item category and name a unit")
        << "SELECT u.SchemeID, u.SeriesID, u.ItemID FROM UnitSchemeDetail u LEFT JOIN "
           "SeriesDetail d ON d.SeriesID=u.SeriesID AND d.ItemID=u.ItemID WHERE d.ItemID IS NULL "
           "OR d.DefUnitCategoryID<>u.UnitCategoryID OR NOT EXISTS (SELECT 1 FROM UnitCategory c "
           "WHERE c.UnitCategoryID=u.UnitCategoryID AND c.SubUnitCategoryID=u.SubUnitCategoryID)";
    // A SELECT without FROM yields one row when its WHERE holds. That turns a wrong count into an
    // offending row, which a missing record could not be by itself.
    QTest::newRow("built-in schemes 0 and 1 exist")
        << "SELECT 'missing' WHERE (SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeID IN "
           "(0, 1)) <> 2";
    // The columns of a UNION take their names from its first SELECT, so in a failure text
    // "SeriesID=" can also stand before a parameter number from the second half.
    QTest::newRow("one module tag per series and a list per series parameter")
        << "SELECT SeriesID FROM SeriesItems GROUP BY SeriesID HAVING COUNT(DISTINCT "
           "SeriesTag)<>1 UNION ALL SELECT DISTINCT p.ParaID FROM ParaInfo p WHERE p.ParaType=0 "
           "AND NOT EXISTS (SELECT 1 FROM SeriesItems i WHERE i.SeriesID=p.SeriesID AND "
           "i.ParaID=p.ParaID)";
    // Yes is stored as -1 and no as 0. The second half reports a catalogue in which every module
    // is sold in every area, so one case of an unavailable module has to remain.
    QTest::newRow("areas are yes/no and one module is not sold somewhere")
        << "SELECT SeriesName FROM Series WHERE ALLAREA NOT IN (-1, 0) OR ASIA NOT IN (-1, 0) OR "
           "EUROPE NOT IN (-1, 0) OR NORTHAMERICA NOT IN (-1, 0) UNION ALL SELECT 'all sold' "
           "WHERE NOT EXISTS (SELECT 1 FROM Series WHERE ALLAREA=0 OR ASIA=0 OR EUROPE=0 OR "
           "NORTHAMERICA=0)";
    // Issue 10: the sample rows read right to an engineer.
    QTest::newRow("an AC-supplied actuator lists no 24 V DC motor")
        << "SELECT Model_No FROM Actuator WHERE Power_supply_voltage LIKE 'AC%' AND "
           "Motor_type_ID IN (0, 1, 4)";
    QTest::newRow("a DC-supplied actuator lists no AC servo motor")
        << "SELECT Model_No FROM Actuator WHERE Power_supply_voltage LIKE 'DC%' AND "
           "Motor_type_ID=3";
    QTest::newRow("a lead above 40 mm per revolution is a toothed belt's")
        << "SELECT Model_No FROM Actuator WHERE Feed_screw_lead>40 AND Drive_ID<>1";
    // A list of two supplies defaults to the second: a DC type would default to 48 V.
    QTest::newRow("no 24 V DC type defaults to another supply")
        << "SELECT TypeID FROM Actuator GROUP BY TypeID HAVING "
           "SUM(Power_supply_voltage LIKE '%DC48V%')>0 AND SUM(Power_supply_voltage LIKE 'AC%')=0";
    QTest::newRow("one database version") << "SELECT 'rows' WHERE (SELECT COUNT(*) FROM DBVersion)<>1";
    // The five OR-ed pairs must find five rows, so one changed id or name lowers the count to 4
    // and breaks the rule. The total of 13 has to be raised here when a controller is added.
    QTest::newRow("controllers with their fixed ids")
        << "SELECT 'fixed ids' WHERE (SELECT COUNT(*) FROM Controller_Name WHERE "
           "(ControllerID=9 AND Controller_Name_Japanese='RUBK6') OR (ControllerID=5 AND "
           "Controller_Name_Japanese='RUBK1') OR (ControllerID=8 AND "
           "Controller_Name_Japanese='RUBKDG') OR (ControllerID=7 AND "
           "Controller_Name_Japanese='RUBKO') OR (ControllerID=3 AND "
           "Controller_Name_Japanese='RUBO6'))<>5 OR (SELECT COUNT(*) FROM Controller_Name)<>13";
    QTest::newRow("controllers have English names")
        << "SELECT ControllerID FROM Controller_Name WHERE trim(ifnull(Controller_Name_English, "
           "''))=''";
    QTest::newRow("layout tables stay empty")
        << "SELECT 'temp' FROM temp UNION ALL SELECT 'Moment' FROM Moment";

    // Rules on whatever Actuator rows the catalogue holds.
    QTest::newRow("motor type is an index 0..5 and never the all-types entry 2")
        << "SELECT ID, Model_No, Motor_type_ID FROM Actuator WHERE Motor_type_ID NOT IN "
           "(0, 1, 3, 4, 5)";
    // NOCASE folds the ASCII letters only, so 'ab-1' and 'AB-1' fall into one group and are
    // reported.
    QTest::newRow("model numbers unique without regard to case")
        << "SELECT Model_No FROM Actuator GROUP BY Model_No COLLATE NOCASE HAVING COUNT(*)>1";
    // The doubled quote inside the literal is one apostrophe, so the bracket set holds a comma and
    // an apostrophe. The voltage set adds % and _, because that text is put into a LIKE pattern
    // (see "stroke families" above), where both would act as wildcards. GLOB itself takes them
    // literally.
    QTest::newRow("no quote, comma or wildcard in texts put into SQL")
        << "SELECT ID FROM Actuator WHERE Model_No GLOB '*[,'']*' OR stroke_selection GLOB "
           "'*[,'']*' OR Power_supply_voltage GLOB '*[,''%_]*'";
    QTest::newRow("types are 1..29") << "SELECT ID FROM Actuator WHERE TypeID NOT BETWEEN 1 AND 29";
    // A row may leave the controller blank; a name that is given has to match exactly, capitals
    // included.
    QTest::newRow("controller names join")
        << "SELECT a.ID, a.Controller_1_Name_Japanese FROM Actuator a WHERE "
           "trim(ifnull(a.Controller_1_Name_Japanese, ''))<>'' AND NOT EXISTS (SELECT 1 FROM "
           "Controller_Name b WHERE b.Controller_Name_Japanese=a.Controller_1_Name_Japanese)";
    QTest::newRow("controller photos name a known controller")
        << "SELECT ID, Controller_1_Photo FROM Actuator WHERE trim(ifnull(Controller_1_Photo, "
           "''))<>'' AND Controller_1_Photo NOT IN (SELECT Controller_Name_Japanese || '.jpg' "
           "FROM Controller_Name)";
    // Within a family each of these columns may hold only one value. COUNT(DISTINCT) ignores NULL,
    // so a family with leads 10 and NULL would count 1 and pass; replacing NULL by -9 makes it
    // count 2 and be reported.
    QTest::newRow("rows of a family differ only in stroke and part numbers")
        << "SELECT TypeID, stroke_selection FROM Actuator GROUP BY TypeID, stroke_selection "
           "HAVING COUNT(DISTINCT Size_DB)>1 OR COUNT(DISTINCT Power_supply_voltage)>1 OR "
           "COUNT(DISTINCT MountingID)>1 OR COUNT(DISTINCT ifnull(Feed_screw_lead, -9))>1 OR "
           "COUNT(DISTINCT Motor_type_ID)>1 OR COUNT(DISTINCT a_Max)>1 OR "
           "COUNT(DISTINCT m_Max_horizontal)>1 OR COUNT(DISTINCT m_Max_vertical)>1 OR "
           "COUNT(DISTINCT TemperatureMin)>1 OR COUNT(DISTINCT V_Max_horizontal)>1";
    // The empty text sorts before any other, so MIN finds a blank voltage even when only one row
    // of the type has it.
    QTest::newRow("every type offers strokes and a voltage")
        << "SELECT TypeID FROM Actuator GROUP BY TypeID HAVING COUNT(DISTINCT Stroke)<2 OR "
           "MIN(trim(Power_supply_voltage))=''";
    // These controllers serve the second supply voltage only.
    QTest::newRow("second-voltage controllers only on two-voltage rows")
        << "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM k WHERE n<7) "
           "SELECT a.ID, k.n FROM Actuator a, k WHERE instr(a.Power_supply_voltage, ';')=0 AND "
           "CASE k.n WHEN 1 THEN a.Controller_1_Photo WHEN 2 THEN a.Controller_2_Photo "
           "WHEN 3 THEN a.Controller_3_Photo WHEN 4 THEN a.Controller_4_Photo "
           "WHEN 5 THEN a.Controller_5_Photo WHEN 6 THEN a.Controller_6_Photo "
           "ELSE a.Controller_7_Photo END IN ('RUBXD.jpg', 'RUBXY.jpg', 'RUBNN2-F.jpg')";
    // The pattern '0*' takes every text that starts with a zero, so a size of '0.5' or a lone '0'
    // is reported as well.
    QTest::newRow("size texts without blanks or leading zeros")
        << "SELECT ID, Size_DB FROM Actuator WHERE Size_DB<>trim(Size_DB) OR Size_DB GLOB '0*'";
}

void TstCatalogue::catalogueRulesHold()
{
    QFETCH(QString, sql);
    const QStringList offending = rowsAsText(sql);
    // At most ten rows are printed, so a rule broken by a whole table still gives a readable
    // message.
    QVERIFY2(offending.isEmpty(), qPrintable(offending.mid(0, 10).join(QStringLiteral("; "))));
}

// A catalogue text shown in the interface language (columns ending in the language's name)
// given in English is given in Japanese too: the Japanese rotary result page showed its drive
// and motor empty, its controller chooser nameless.
void TstCatalogue::everyEnglishTextHasItsJapanese()
{
    ResultSet tables;
    // The tables are read from the database's own list, so a new table is covered without a change
    // here.
    QVERIFY(m_db.GetData(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"),
                         tables));
    QStringList missing;
    int pairs = 0;
    for (tables.First(); !tables.Eof(); tables.Next()) {
        const QString table = tables.AsString(QStringLiteral("name"));
        ResultSet columns;
        QVERIFY(m_db.GetData(QStringLiteral("PRAGMA table_info('%1')").arg(table), columns));
        QStringList names;
        for (columns.First(); !columns.Eof(); columns.Next())
            names << columns.AsString(QStringLiteral("name"));
        for (const QString &english : std::as_const(names)) {
            if (!english.endsWith(QLatin1String("_English")))
                continue;
            QString japanese = english;
            // Seven is the length of "English", so the underscore stays: Controller_Name_English
            // becomes Controller_Name_Japanese.
            japanese.replace(japanese.size() - 7, 7, QStringLiteral("Japanese"));
            // A table without the partner column is passed over; the rule binds only where both
            // languages have a place.
            if (!names.contains(japanese))
                continue;
            ++pairs;
            // ifnull makes NULL and the empty text count alike. If the statement itself fails,
            // rowsAsText returns one line, so the pair is reported rather than passed.
            const QStringList rows = rowsAsText(
                QStringLiteral("SELECT * FROM %1 WHERE ifnull(%2, '')<>'' AND ifnull(%3, '')=''")
                    .arg(table, english, japanese));
            if (!rows.isEmpty())
                missing << QStringLiteral("%1.%2: %3 rows").arg(table, japanese).arg(rows.size());
        }
    }
    // Without this, a change in how the columns are named would leave no pair to check, and the
    // test would pass on nothing.
    QVERIFY(pairs > 10);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void TstCatalogue::seriesLoadsEveryParameter_data()
{
    QTest::addColumn<int>("series");
    QTest::newRow("actuator") << 1;
    QTest::newRow("gripper") << 2;
    QTest::newRow("rotary") << 3;
}

void TstCatalogue::seriesLoadsEveryParameter()
{
    // The series statement joins the lists, so a unit without a list would not be loaded; and
    // parameter 10 must be among what it loads, or the series is loaded again every time.
    QFETCH(int, series);
    ResultSet loaded;
    QVERIFY(m_db.GetData(
        QStringLiteral(
            "select A.SeriesID,A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,A.IsDefaultUnit,"
            "A.Avail_DecPoint,A.InputMin,A.InputMax,A.Confine,A.LanId,A.DefNum,B.NumPopData from "
            "ParaInfo as A,CommonValue as B where ParaType=0 and A.ParaId=B.ParaId and "
            "A.UnitCategoryID=B.UnitCategoryID and A.SubUnitCategoryID=B.SubUnitCategoryID and "
            "A.LanId=B.LanId and A.SeriesID=B.SeriesID and A.LanId=1033 and A.SeriesID=%1 order by "
            "A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,B.NumPopData")
            .arg(series),
        loaded));
    // The join repeats a unit for each of its list values; the set reduces them to one entry such
    // as "10/0" for parameter 10 in unit 0.
    QSet<QString> loadedUnits;
    bool hasMarker = false;
    for (loaded.First(); !loaded.Eof(); loaded.Next()) {
        loadedUnits.insert(QStringLiteral("%1/%2").arg(loaded.AsInteger(QStringLiteral("ParaId")))
                               .arg(loaded.AsInteger(QStringLiteral("SubUnitCategoryID"))));
        hasMarker = hasMarker || loaded.AsInteger(QStringLiteral("ParaId")) == 10;
    }
    QVERIFY(hasMarker);

    ResultSet declared;
    // Read from ParaInfo alone, without the lists and without the language filter, so units lost
    // through either one show up as a difference between the two sets.
    QVERIFY(m_db.GetData(QStringLiteral("SELECT ParaID, SubUnitCategoryID FROM ParaInfo WHERE "
                                        "ParaType=0 AND SeriesID=?"),
                         {series}, declared));
    QSet<QString> declaredUnits;
    for (declared.First(); !declared.Eof(); declared.Next())
        declaredUnits.insert(QStringLiteral("%1/%2").arg(declared.AsInteger(QStringLiteral("ParaID")))
                                 .arg(declared.AsInteger(QStringLiteral("SubUnitCategoryID"))));
    QVERIFY(!declaredUnits.isEmpty());
    QCOMPARE(loadedUnits, declaredUnits);
}

void TstCatalogue::fahrenheitConvertsBothWays()
{
    ResultSet rs;
    QVERIFY(m_db.GetData(QStringLiteral("SELECT SubUnitCategoryID, UnitName, MultiPlier, AddNum "
                                        "FROM UnitCategory WHERE UnitCategoryID=6 ORDER BY "
                                        "SubUnitCategoryID"),
                         rs));
    // The first name is read without First(), so the test relies on GetData leaving the first row
    // current. With exactly two rows, ordered by sub id, one Next() reaches Fahrenheit.
    QCOMPARE(rs.RecordCount(), 2);
    QCOMPARE(rs.AsString(QStringLiteral("UnitName")), QStringLiteral("degC"));
    rs.Next();
    // The display rule (x 1.8 + 32) keys on this exact name; the way back uses the factors.
    QCOMPARE(rs.AsString(QStringLiteral("UnitName")), QStringLiteral("degF"));
    // The way back to the base unit is value * MultiPlier - AddNum: the offset is subtracted, and
    // 17.78 is 32 * 5/9. For 212 degF this gives 117.78 - 17.78 = 100 degC.
    const double m = rs.AsFloat(QStringLiteral("MultiPlier"));
    const double a = rs.AsFloat(QStringLiteral("AddNum"));
    // QCOMPARE allows doubles a small relative difference; the conversions below check the factors
    // against an absolute limit.
    QCOMPARE(m, 0.5555555555555556);
    QCOMPARE(a, 17.77777777777778);
    // Stored to 16 digits, the factors are exact within a few units of the last place.
    QVERIFY(std::fabs(212.0 * m - a - 100.0) < 1e-12);
    QVERIFY(std::fabs(32.0 * m - a) < 1e-12);
    // The two scales meet at -40: -22.22 - 17.78 + 40 = 0. With the wrong sign on the offset the
    // result would be far from 0.
    QVERIFY(std::fabs(-40.0 * m - a + 40.0) < 1e-12);
}

void TstCatalogue::listsReachTheirDefaultEntry_data()
{
    // The forms select a fixed entry of some lists (counted from 0, default unit); a shorter
    // list leaves the input without a value. value: the entry's value where the form expects one.
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("para");
    QTest::addColumn<int>("entry");
    QTest::addColumn<double>("value");
    // NaN marks rows where only the length of the list matters. It has to be tested with isnan,
    // since NaN compares unequal even to itself.
    const double any = std::nan("");

    QTest::newRow("actuator temperature") << 1 << 20 << 1 << any;
    QTest::newRow("actuator speed") << 1 << 40 << 1 << any;
    QTest::newRow("actuator acceleration") << 1 << 50 << 2 << any;
    QTest::newRow("actuator deceleration") << 1 << 60 << 2 << any;
    QTest::newRow("actuator pushing force") << 1 << 70 << 4 << any;
    QTest::newRow("actuator jig mass") << 1 << 90 << 2 << any;
    QTest::newRow("actuator L1") << 1 << 110 << 4 << any;
    QTest::newRow("actuator duty time A") << 1 << 150 << 1 << any;
    QTest::newRow("actuator transfer speed") << 1 << 230 << 3 << any;
    QTest::newRow("actuator transferred mass") << 1 << 250 << 3 << any;
    QTest::newRow("gripper stroke (two entries deleted)") << 2 << 10 << 2 << any;
    QTest::newRow("gripper gripping point") << 2 << 50 << 3 << any;
    QTest::newRow("gripper gripping point RUVT") << 2 << 51 << 3 << any;
    QTest::newRow("gripper gripping point RUVN") << 2 << 52 << 3 << any;
    QTest::newRow("gripper overhang") << 2 << 60 << 3 << any;
    QTest::newRow("gripper overhang RUVT") << 2 << 61 << 3 << any;
    // Entries count upwards by value, so entry 0 is the smallest. A speed below 100 added to this
    // list would take its place and fail the row.
    QTest::newRow("gripper speed") << 2 << 140 << 0 << 100.0;
    QTest::newRow("gripper acceleration") << 2 << 150 << 3 << 2000.0;
    QTest::newRow("gripper deceleration") << 2 << 160 << 3 << 2000.0;
    QTest::newRow("rotary temperature") << 3 << 1 << 3 << 20.0;
    // This row and the next use the same list, which therefore needs at least nine entries, with
    // 180 sixth and 360 ninth.
    QTest::newRow("rotary swing angle within 320") << 3 << 2 << 5 << 180.0;
    QTest::newRow("rotary swing angle beyond 320") << 3 << 2 << 8 << 360.0;
    QTest::newRow("rotary clamp force") << 3 << 4 << 3 << 10.0;
    QTest::newRow("rotary clamp distance") << 3 << 5 << 9 << 100.0;
    QTest::newRow("rotary inertia") << 3 << 6 << 3 << 0.001;
    QTest::newRow("rotary load mass") << 3 << 7 << 3 << 0.1;
    QTest::newRow("rotary angular speed") << 3 << 8 << 2 << 100.0;
    QTest::newRow("rotary acceleration") << 3 << 9 << 0 << 3000.0;
    QTest::newRow("rotary deceleration") << 3 << 10 << 0 << 3000.0;
    QTest::newRow("rotary Lb") << 3 << 11 << 9 << 100.0;
    QTest::newRow("rotary La") << 3 << 12 << 9 << 100.0;
    QTest::newRow("rotary friction distance") << 3 << 13 << 9 << 100.0;
    QTest::newRow("rotary friction-load mass") << 3 << 14 << 5 << 3.0;
    QTest::newRow("rotary friction coefficient") << 3 << 21 << 3 << 0.1;
    QTest::newRow("calculator l") << 3 << 100 << 5 << any;
    QTest::newRow("calculator d1") << 3 << 101 << 4 << any;
    QTest::newRow("calculator d2") << 3 << 102 << 1 << any;
    QTest::newRow("calculator a") << 3 << 103 << 1 << any;
    QTest::newRow("calculator b") << 3 << 104 << 2 << any;
    QTest::newRow("calculator h") << 3 << 105 << 4 << any;
    QTest::newRow("calculator m2") << 3 << 107 << 3 << any;
    QTest::newRow("calculator Ib") << 3 << 109 << 4 << any;
}

void TstCatalogue::listsReachTheirDefaultEntry()
{
    QFETCH(int, series);
    QFETCH(int, para);
    QFETCH(int, entry);
    QFETCH(double, value);
    ResultSet rs;
    // Sorting by value gives the order in which the entries are counted. Category and language are
    // left out of the join; the rules "one category per parameter" and "every row is read with
    // language 1033" make that enough.
    QVERIFY(m_db.GetData(QStringLiteral("SELECT c.NumPopData FROM CommonValue c, ParaInfo p "
                                        "WHERE p.SeriesID=? AND p.ParaID=? AND p.IsDefaultUnit=1 "
                                        "AND c.SeriesID=p.SeriesID AND c.ParaID=p.ParaID AND "
                                        "c.SubUnitCategoryID=p.SubUnitCategoryID ORDER BY "
                                        "c.NumPopData"),
                         {series, para}, rs));
    // Entries count from 0, so entry 3 needs at least four rows.
    QVERIFY2(rs.RecordCount() > entry, qPrintable(QString::number(rs.RecordCount())));
    // Record numbers count from 1: entry 3 is record 4.
    rs.setRecNo(entry + 1);
    if (!std::isnan(value))
        QVERIFY(core::sameValue(rs.AsFloat(QStringLiteral("NumPopData")), value));
}

void TstCatalogue::commonValuesLieInsideTheirRange()
{
    // The settings page refuses to store a value outside its unit's range, and the exit check
    // of an input would complain about a default taken from the list.
    ResultSet rs;
    QVERIFY(m_db.GetData(QStringLiteral("SELECT c.RecNumber, c.NumPopData, p.InputMin, p.InputMax, "
                                        "p.Confine FROM CommonValue c, ParaInfo p WHERE "
                                        "c.SeriesID=p.SeriesID AND c.ParaID=p.ParaID AND "
                                        "c.UnitCategoryID=p.UnitCategoryID AND "
                                        "c.SubUnitCategoryID=p.SubUnitCategoryID AND "
                                        "c.LanID=p.LanId"),
                         rs));
    // A join that matched nothing would leave no value outside its range, so a minimum number of
    // rows is demanded first.
    QVERIFY(rs.RecordCount() > 1000);
    QStringList outside;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const double v = rs.AsFloat(QStringLiteral("NumPopData"));
        const double lo = rs.AsFloat(QStringLiteral("InputMin"));
        const double hi = rs.AsFloat(QStringLiteral("InputMax"));
        const int confine = rs.AsInteger(QStringLiteral("Confine"));
        // With a range of 0 to 100 and mode 2, the value 0 is outside because the lower bound is
        // excluded, while 100 is inside.
        const bool aboveMin = (confine == 1 || confine == 3) ? v >= lo : v > lo;
        const bool belowMax = (confine == 2 || confine == 3) ? v <= hi : v < hi;
        if (!aboveMin || !belowMax)
            outside << rs.AsString(QStringLiteral("RecNumber"));
    }
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("RecNumber ") + outside.join(QLatin1Char(','))));
}

void TstCatalogue::curvesShowEveryFunctionType()
{
    ResultSet rs;
    QVERIFY(m_db.GetData(QStringLiteral("SELECT DISTINCT FunctionType FROM Exp ORDER BY "
                                        "FunctionType"),
                         rs));
    QList<int> types;
    for (rs.First(); !rs.Eof(); rs.Next())
        types << rs.AsInteger(QStringLiteral("FunctionType"));
    // The list must match exactly: a type without a sample curve fails, and so does a fifth type.
    QCOMPARE(types, (QList<int>{1, 2, 3, 4}));
}

void TstCatalogue::sampleCurveFamilies_data()
{
    // The invented series KVS-FAMILY: pictures 1..4 are polynomials, powers, exponentials and
    // logarithms; curves 1, 2, 3 start at 10, 6 and 3 kg. Expected values worked out by hand.
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("curve");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The expected flag is 1 in the three rows where no stored curve covers the request: X past
    // the end, and curve numbers 2.5 and 4. Y is checked there too. For curve 2.5 at X = 500 the
    // start lies halfway between 6 and 3, at 4.5, and half of the way down to 0 at X = 1000 leaves
    // 2.25.
    QTest::addColumn<int>("noCurve");

    // 2.5e-5 * 200 * 200 = 1, so 9 remain of the 10 at the start.
    QTest::newRow("parabola: 10 - 2.5e-5 X^2") << 1 << 1.0 << 200.0 << 9.0 << 0;
    // X = 1000 still belongs to the curve; the row for 1000.5 below asks just past its end and
    // expects 0 with the flag set.
    QTest::newRow("falling line after the parabola") << 1 << 1.0 << 1000.0 << 4.25 << 0;
    // The expected value is 0.3 times the parabola of curve 1, as 3 kg is to 10: 10 - 2.5e-5 * 350
    // * 350 = 6.9375, and 0.3 of it is 2.08125.
    QTest::newRow("gap served by the parabola") << 1 << 3.0 << 350.0 << 2.08125 << 0;
    // The parabola would give 9.9975 at X = -10, so 10.1 shows that the line was used.
    QTest::newRow("summary line below X = 0") << 1 << 1.0 << -10.0 << 10.1 << 0;
    QTest::newRow("beyond the last segment") << 1 << 1.0 << 1000.5 << 0.0 << 1;
    // Curves 2 and 3 start at 6 and 3 and end at 1000; the last segment's first Ymax is 0.
    QTest::newRow("estimate between curves 2 and 3") << 1 << 2.5 << 500.0 << 2.25 << 1;
    // The power would give about 14.1 at X = 50 and comes down to 10 only at X = 100, so 10 shows
    // that the flat part answered.
    QTest::newRow("flat before the power") << 2 << 1.0 << 50.0 << 10.0 << 0;
    QTest::newRow("power 100 X^-0.5") << 2 << 1.0 << 400.0 << 5.0 << 0;
    QTest::newRow("power held at its falling bound") << 2 << 2.0 << 900.0 << 2.4 << 0;
    // The exponent is -0.002 * 500 = -1, so about 3.68 is expected.
    QTest::newRow("exponential 10 e^(-0.002 X)") << 3 << 1.0 << 500.0 << 10.0 * std::exp(-1.0)
                                                 << 0;
    // t = 1/2: from 10 - (10 - 3)/2 = 6.5 at X = 0 down to 0 at X = 500.
    QTest::newRow("estimate above the last curve") << 3 << 4.0 << 100.0 << 5.2 << 1;
    // X is e^5, about 148.4, which makes ln X equal to 5 and the result -10 + 18 = 8.
    QTest::newRow("logarithm -2 ln X + 18") << 4 << 1.0 << std::exp(5.0) << 8.0 << 0;
    // Unbounded, the logarithm would give about 10.16 at X = 50.5; the bound holds it at 10.
    QTest::newRow("logarithm held at its upper bound") << 4 << 1.0 << 50.5 << 10.0 << 0;
    QTest::newRow("logarithm held at its lower bound") << 4 << 2.0 << 1000.0 << 2.7 << 0;
}

void TstCatalogue::sampleCurveFamilies()
{
    QFETCH(int, picture);
    QFETCH(double, curve);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, noCurve);
    TExpressKey key;
    key.SeriesName = QStringLiteral("KVS-FAMILY");
    key.PageNumber = 1;
    key.PictureNumber = picture;
    // The curve number is a double, so that a value between two stored curves, such as 2.5, can be
    // asked for.
    key.CurveNumber = curve;
    key.X = x;
    const TExpressResult result = CalcExpValue(m_db, key);
    QVERIFY(!result.Failed);
    // The flag is compared before Y, so a wrong kind of answer is named as such. The limit for Y
    // is relative above 1 and absolute below it; a purely relative one would leave no room at an
    // expected 0.
    QCOMPARE(result.NoCurve, noCurve);
    // Coefficients are stored with 12 digits at most; the functions add a few ulps.
    QVERIFY2(std::fabs(result.Y - y) <= 1e-9 * std::max(1.0, std::fabs(y)),
             qPrintable(QString::number(result.Y, 'g', 17)));
}

// Registration runs at static initialisation, before main looks the classes up by name. The moc
// file is included below because a Q_OBJECT class declared in a source file needs its generated
// code in the same file.
KOVA_REGISTER_TEST(TstCatalogue);
#include "tst_Catalogue.moc"
