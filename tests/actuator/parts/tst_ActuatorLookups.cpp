/*
 * Checks the lookups that find a model's motor type, drive, controller names and catalogue file in
 * a small temporary database. Qt Test runs initTestCase first; it inserts two catalogue rows and
 * two controller names and keeps the row IDs in members that later slots use to pick their row.
 * Each slot with a _data partner runs once per table line and fetches its inputs and expected
 * values by column name. The cases keep two outcomes apart: a lookup that finds nothing, which is
 * still a success with 0 or empty text, and a lookup that could not run.
 */
#include "ActuatorLookups.h"
#include "PartsFixture.h"
#include "TestRegistry.h"

#include <QTest>

class TstActuatorLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void motorType_data();
    void motorType();
    void motorTypeFailedQuery();
    void motorTypeName_data();
    void motorTypeName();
    void controllerName_data();
    void controllerName();
    void controllerNameByID_data();
    void controllerNameByID();
    void pdfFile_data();
    void pdfFile();

private:
    PartsFixture m_db;
    // ID of the row whose model number holds an apostrophe; 0 until initTestCase has inserted it.
    int m_quoted = 0;
    // ID of the row whose motor type and file name lie outside what the lookups can turn into a
    // name or path.
    int m_outOfRange = 0;
};

void TstActuatorLookups::initTestCase()
{
    QVERIFY(m_db.ok());
    // The lower-case "rubk6" must still match RUBK6 in the name table. Slot 3 holds a name that
    // table lacks, and slot 4 stays unset.
    m_quoted = m_db.addActuator({{"TypeID", 2}, {"Model_No", "RT'16-50"}, {"Motor_type_ID", 4},
                                 {"Drive_ID", 1}, {"Controller_1_Name_Japanese", "rubk6"},
                                 {"Controller_2_Name_Japanese", "RUBK1"},
                                 {"Controller_3_Name_Japanese", "UNKNOWN"},
                                 {"PDF_Name_Japanese", "RUT_Japanese.pdf"}});
    // Drive_ID is left out on purpose, since the tests expect an unset drive to read as 0.
    m_outOfRange = m_db.addActuator({{"TypeID", 2}, {"Model_No", "RT16-99"}, {"Motor_type_ID", 7},
                                     {"PDF_Name_Japanese", "../VLKData_japanese.db"}});
    QVERIFY(m_quoted > 0 && m_outOfRange > 0);
    QVERIFY(m_db.addControllerName(9, QStringLiteral("RUBK6"),
                                   QStringLiteral("Point-table controller")));
    // The null English name lets a found controller without a translation be told from an unknown
    // one.
    QVERIFY(m_db.addControllerName(5, QStringLiteral("RUBK1"), QVariant()));
}

void TstActuatorLookups::motorType_data()
{
    QTest::addColumn<QString>("modelNo");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("quotedRow");
    QTest::addColumn<int>("motor");
    QTest::addColumn<int>("drive");

    QTest::newRow("quote in the model number") << "RT'16-50" << 2 << true << 4 << 1;
    QTest::newRow("model number without case") << "rt'16-50" << 2 << true << 4 << 1;
    // Pasted between quotes in a statement, this text would add a condition that is true for each
    // row. The expected zeros require it to be compared as plain text.
    QTest::newRow("injection text finds nothing") << "x' OR '1'='1" << 2 << true << 0 << 0;
    QTest::newRow("other type finds nothing") << "RT'16-50" << 24 << true << 0 << 0;
    // Type 7 lies past the last name index, 5, yet the number itself comes back unchanged; turning
    // it into an empty name is left to motorTypeName.
    QTest::newRow("value outside the names is returned") << "RT16-99" << 2 << false << 7 << 0;
}

void TstActuatorLookups::motorType()
{
    QFETCH(QString, modelNo);
    QFETCH(int, type);
    QFETCH(bool, quotedRow);
    QFETCH(int, motor);
    QFETCH(int, drive);

    const int id = quotedRow ? m_quoted : m_outOfRange;
    QCOMPARE(actuator::GetModelMotorType(m_db.dm(), modelNo, type, id), std::optional<int>(motor));
    QCOMPARE(actuator::GetDriveID(m_db.dm(), modelNo, type, id), std::optional<int>(drive));
    // From the row a model check reads (by model number and ID only), the same values.
    ResultSet row;
    // TypeID is not part of this query, so the case with type 24 still receives the type 2 row.
    // The two row functions must therefore compare the type themselves to reach the expected 0.
    QVERIFY(m_db.dm().GetData(QStringLiteral("SELECT * FROM Actuator WHERE MODEL_NO=? AND ID=?"),
                              {modelNo, id}, row));
    QCOMPARE(actuator::motorTypeOfRow(row, type), motor);
    QCOMPARE(actuator::driveIdOfRow(row, type), drive);
}

void TstActuatorLookups::motorTypeFailedQuery()
{
    // This TDM was never connected, so the query cannot run. The result must be an empty optional,
    // not the 0 that means "no such row".
    TDM closed;
    QVERIFY(!actuator::GetModelMotorType(closed, QStringLiteral("RT16-99"), 2, m_outOfRange));
    QVERIFY(!actuator::GetDriveID(closed, QStringLiteral("RT16-99"), 2, m_outOfRange));
}

void TstActuatorLookups::motorTypeName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << 0 << "Stepper";
    QTest::newRow("last") << 5 << "Servo B";
    QTest::newRow("above the list") << 7 << "";
    QTest::newRow("negative") << -1 << "";
}

void TstActuatorLookups::motorTypeName()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    // Six names give the valid indexes 0 to 5; 7 and -1 must yield empty text, not read outside
    // the list.
    const QStringList names{"Stepper", "Servo", "All", "Servo AC", "Stepper B", "Servo B"};
    QCOMPARE(actuator::motorTypeName(names, id), expected);
}

void TstActuatorLookups::controllerName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    QTest::newRow("join key without case") << 1 << "English" << true << "Point-table controller";
    QTest::newRow("no name in the language") << 2 << "English" << true << "";
    QTest::newRow("controller not in the name table") << 3 << "English" << true << "";
    QTest::newRow("empty controller slot") << 4 << "English" << true << "";
    QTest::newRow("slot outside 1..7") << 8 << "English" << false << "";
    // The language selects a column, and a column name cannot be bound as a value. Text with a
    // comma would extend the select list, so it has to be refused as a failure.
    QTest::newRow("language that is no column name") << 1 << "English,b.ControllerID" << false
                                                      << "";
    QTest::newRow("language without column") << 1 << "Klingon" << false << "";
}

void TstActuatorLookups::controllerName()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    // Starting from the opposite of the expected flag makes the test fail if the function never
    // writes it.
    bool gotOk = !ok;
    const QString name = actuator::GetControllerName(m_db.dm(), language, m_quoted,
                                                     QStringLiteral("RT'16-50"), 2, index, &gotOk);
    QCOMPARE(gotOk, ok);
    QCOMPARE(name, expected);
}

void TstActuatorLookups::controllerNameByID_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fixed id of RUBK6") << 9 << "English" << true << "Point-table controller";
    QTest::newRow("missing id") << 99 << "English" << true << "";
    QTest::newRow("bad language") << 9 << "Eng'lish" << false << "";
}

void TstActuatorLookups::controllerNameByID()
{
    QFETCH(int, id);
    QFETCH(QString, language);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    bool gotOk = !ok;
    QCOMPARE(actuator::GetControllerNameByID(m_db.dm(), language, id, &gotOk), expected);
    QCOMPARE(gotOk, ok);
}

void TstActuatorLookups::pdfFile_data()
{
    QTest::addColumn<QString>("modelNo");
    QTest::addColumn<bool>("quotedRow");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("japanese edition") << "RT'16-50" << true << "Japanese"
                                      << "/p/img/rut_japanese.pdf";
    // The row stores RUT_Japanese.pdf; for French the expected path carries "English" in place of
    // the Japanese part, with the rest in lower case.
    QTest::newRow("english edition") << "RT'16-50" << true << "French" << "/p/img/rut_English.pdf";
    // The ID exists but belongs to RT'16-50, so model number and ID must both match.
    QTest::newRow("model not found") << "RT16-50" << true << "English" << "";
    QTest::newRow("name that leaves the img folder") << "RT16-99" << false << "English" << "";
}

void TstActuatorLookups::pdfFile()
{
    QFETCH(QString, modelNo);
    QFETCH(bool, quotedRow);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QCOMPARE(actuator::ModelPdfFile(m_db.dm(), QStringLiteral("/p/"), modelNo,
                                    quotedRow ? m_quoted : m_outOfRange, language),
             expected);
}

KOVA_REGISTER_TEST(TstActuatorLookups);
#include "tst_ActuatorLookups.moc"
