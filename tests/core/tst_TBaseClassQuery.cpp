/*
 * Exercises OpenQuery of TBaseClass against a SQLite file of four Actuator rows. initTestCase
 * writes the rows through a connection of its own, closes it and then connects m_dm, so it has to
 * succeed before the tests that read through m_dm. A test builds its own TBaseClass on a TDM,
 * opens a query as SQL text plus suffix, and inspects the result in QueryData. The expected IDs
 * and counts rest on those four rows, so a changed row means rechecking them.
 */
#include "SqlText.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// OpenQuery against a small catalogue file built by the test.
class TstTBaseClassQuery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void openQuery_data();
    void openQuery();
    void failedQueryLeavesNoRows();
    void boundParameters();
    void withoutConnection();

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/kova query XXXXXX")};
    TDM m_dm;
};

void TstTBaseClassQuery::initTestCase()
{
    const QString file = m_dir.filePath(QStringLiteral("VLK Data.db"));
    {
        // The inner block destroys db and q before removeDatabase, which would otherwise warn that
        // the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("query-fixture"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "CREATE TABLE Actuator (ID INTEGER PRIMARY KEY, Model_No TEXT COLLATE NOCASE, "
            "Stroke REAL, Size_DB TEXT, Feed_screw_lead REAL)")));
        QVERIFY(q.exec(QStringLiteral(
            "INSERT INTO Actuator VALUES (1,'RU16-50',50,'16',5),(2,'RU25-100',100,'25',10),"
            "(3,'O''Neil,5',12.5,'16',10),(4,'RU16-12',12.5,'16',5)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("query-fixture"));
    QVERIFY(m_dm.ConnectTo(file));
}

void TstTBaseClassQuery::openQuery_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QList<int>>("ids");

    const QString all = QStringLiteral("SELECT * FROM Actuator WHERE ");
    QTest::newRow("decimal comma in a condition")
        << all + "Stroke>=12,5 AND Stroke<=12,5" << " ORDER BY ID ASC" << QList<int>{3, 4};
    // Size '16' sorts before '25'; inside it lead 10 puts row 3 first, and rows 1 and 4, both with
    // lead 5, fall back to ID. Were the suffix's commas turned into points, as in 12,5, the column
    // list would break.
    QTest::newRow("suffix over several columns keeps its commas")
        << all + "Stroke>=12,5" << " ORDER BY Size_DB,Feed_screw_lead DESC,ID"
        << QList<int>{3, 1, 4, 2};
    QTest::newRow("quoted model number with quote and comma")
        << all + "Model_No=" + core::quoteSqlText(QStringLiteral("O'Neil,5")) << ""
        << QList<int>{3};
    // Pasted in unescaped, this text would make the condition true for all four rows; as one
    // literal it matches none.
    QTest::newRow("model number cannot inject SQL")
        << all + "Model_No=" + core::quoteSqlText(QStringLiteral("x' OR '1'='1")) << ""
        << QList<int>{};
    QTest::newRow("text compared without case")
        << all + "Model_No='ru16-50'" << "" << QList<int>{1};
}

void TstTBaseClassQuery::openQuery()
{
    QFETCH(QString, sql);
    QFETCH(QString, suffix);
    QFETCH(QList<int>, ids);

    TBaseClass base(&m_dm);
    QVERIFY(base.OpenQuery(sql, suffix));
    QList<int> actual;
    // The column was created as ID, so reading it as id also needs a lookup that ignores case.
    for (base.QueryData.First(); !base.QueryData.Eof(); base.QueryData.Next())
        actual << base.QueryData.AsInteger(QStringLiteral("id"));
    QCOMPARE(actual, ids);
    QCOMPARE(base.QueryData.RecordCount(), int(ids.size()));
}

void TstTBaseClassQuery::failedQueryLeavesNoRows()
{
    TBaseClass base(&m_dm);
    QVERIFY(base.OpenQuery(QStringLiteral("SELECT * FROM Actuator"), QString()));
    QCOMPARE(base.QueryData.RecordCount(), 4);
    // Expected warnings must be announced before the call that logs them; QtTest fails the test if
    // one never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TDM: ")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^OpenQuery failed: SELECT \\* FROM Nowhere")));
    QVERIFY(!base.OpenQuery(QStringLiteral("SELECT * FROM Nowhere"), QString()));
    QVERIFY(!base.QueryData.Active());
    QCOMPARE(base.QueryData.RecordCount(), 0);
    // The table is still there: nothing before ran as a second statement.
    QVERIFY(base.OpenQuery(QStringLiteral("SELECT count(*) AS n FROM Actuator"), QString()));
    QCOMPARE(base.QueryData.AsInteger(QStringLiteral("n")), 4);
}

void TstTBaseClassQuery::boundParameters()
{
    TBaseClass base(&m_dm);
    // Bound values go in unquoted and in order: the text fits row 3 alone, and its stroke of 12.5
    // meets the second condition.
    QVERIFY(base.OpenQuery(QStringLiteral("SELECT ID FROM Actuator WHERE Model_No=? AND Stroke>=?"),
                           QStringLiteral(" ORDER BY ID"),
                           {QStringLiteral("O'Neil,5"), 12.5}));
    QCOMPARE(base.QueryData.RecordCount(), 1);
    QCOMPARE(base.QueryData.AsInteger(QStringLiteral("ID")), 3);
}

void TstTBaseClassQuery::withoutConnection()
{
    TDM closed;
    TBaseClass base(&closed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^OpenQuery failed")));
    QVERIFY(!base.OpenQuery(QStringLiteral("SELECT 1"), QString()));
    QVERIFY(!base.QueryData.Active());
}

KOVA_REGISTER_TEST(TstTBaseClassQuery);
#include "tst_TBaseClassQuery.moc"
