#include "ResultSet.h"
#include "TestRegistry.h"

#include <QTest>

class TstResultSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walkAndRead();
    void locateIgnoresCase();
};

void TstResultSet::walkAndRead()
{
    ResultSet rs({QStringLiteral("ID"), QStringLiteral("Model_No"), QStringLiteral("Stroke")},
                 {{1, QStringLiteral("A-1"), 50.0}, {2, QStringLiteral("B-2"), QVariant()}});
    QCOMPARE(rs.RecordCount(), 2);
    QVERIFY(!rs.Eof());
    QCOMPARE(rs.AsString(QStringLiteral("model_no")), QStringLiteral("A-1"));
    QCOMPARE(rs.AsFloat(QStringLiteral("STROKE")), 50.0);
    rs.Next();
    QVERIFY(rs.isNull(QStringLiteral("Stroke")));
    QCOMPARE(rs.AsFloat(QStringLiteral("Stroke")), 0.0);
    rs.Next();
    QVERIFY(rs.Eof());
    QVERIFY(!rs.FieldByName(QStringLiteral("ID")).isValid());
}

void TstResultSet::locateIgnoresCase()
{
    ResultSet rs({QStringLiteral("Model_No")}, {{QStringLiteral("abc")}, {QStringLiteral("XYZ")}});
    QVERIFY(rs.Locate(QStringLiteral("Model_No"), QStringLiteral("xyz")));
    QCOMPARE(rs.RecNo(), 2);
    QVERIFY(!rs.Locate(QStringLiteral("Model_No"), QStringLiteral("none")));
    QCOMPARE(rs.RecNo(), 2);
}

KOVA_REGISTER_TEST(TstResultSet);
#include "tst_ResultSet.moc"
