/*
 * Runs table-driven checks on two SQL text helpers: one turns decimal commas into points, the
 * other wraps a value as a quoted literal. Each _data slot fills rows that Qt Test feeds one at a
 * time to the slot of the same name, where QFETCH reads the columns by name. The quoting slot also
 * passes its result through the comma helper, so the two are checked together.
 */
#include "SqlText.h"
#include "TestRegistry.h"

#include <QTest>

class TstSqlText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixDecimalPoint_data();
    void fixDecimalPoint();
    void quoteSqlText_data();
    void quoteSqlText();
};

void TstSqlText::fixDecimalPoint_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decimal comma in a condition")
        << "SELECT * FROM Actuator WHERE Stroke>=12,5" << "SELECT * FROM Actuator WHERE Stroke>=12.5";
    QTest::newRow("several numbers")
        << "a>=0,8 AND b<=1,25" << "a>=0.8 AND b<=1.25";
    QTest::newRow("comma inside a quoted model number stays")
        << "Model_No='RU,25-100' AND Stroke>=12,5" << "Model_No='RU,25-100' AND Stroke>=12.5";
    QTest::newRow("doubled quote does not end the literal")
        << "Model_No='O''Neil,5' AND x=1,5" << "Model_No='O''Neil,5' AND x=1.5";
    // Of the three closing quotes, the first two are one escaped quote and the third ends the
    // literal. So the comma after x stays, while b,1 becomes b.1 even though no digit stands
    // before that comma.
    QTest::newRow("literal ending in a doubled quote")
        << "a='x,'''+b,1" << "a='x,'''+b.1";
    QTest::newRow("double-quoted text stays") << "a=\"1,5\" AND b=1,5" << "a=\"1,5\" AND b=1.5";
    QTest::newRow("bracketed name stays") << "[Size,DB]=2,5" << "[Size,DB]=2.5";
    QTest::newRow("unterminated literal is left alone") << "a='1,5" << "a='1,5";
    QTest::newRow("nothing to change") << "TypeID=1" << "TypeID=1";
}

void TstSqlText::fixDecimalPoint()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(core::fixDecimalPoint(sql), expected);
}

void TstSqlText::quoteSqlText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "RUKX6Z-50" << "'RUKX6Z-50'";
    QTest::newRow("quote doubled") << "O'Neil" << "'O''Neil'";
    QTest::newRow("injection attempt stays a literal")
        << "x' OR '1'='1" << "'x'' OR ''1''=''1'";
    // An empty value must still give a complete literal of two quotes.
    QTest::newRow("empty") << "" << "''";
}

void TstSqlText::quoteSqlText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(core::quoteSqlText(text), expected);
    // The comma rule must leave a quoted value untouched.
    QCOMPARE(core::fixDecimalPoint(core::quoteSqlText(text + QStringLiteral(",5"))),
             core::quoteSqlText(text + QStringLiteral(",5")));
}

KOVA_REGISTER_TEST(TstSqlText);
#include "tst_SqlText.moc"
