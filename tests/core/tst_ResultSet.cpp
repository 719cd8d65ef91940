#include "ResultSet.h"
#include "TestRegistry.h"

#include <QTest>

class TstResultSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walkAndRead();
    void locateIgnoresCase();
    void locateFollowsBufferWrites();
    void blankCells_data();
    void blankCells();
    void numberOrMissing_data();
    void numberOrMissing();
    void integerReads_data();
    void integerReads();
    void columnNames_data();
    void columnNames();
    void columnsFollowEveryNewRead();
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

// A buffer is located by model many times while rows are appended and written: every
// look-up answers by the rows as they are now, the first of equal texts winning.
void TstResultSet::locateFollowsBufferWrites()
{
    const QString model = QStringLiteral("Model_No");
    ResultSet rs({QStringLiteral("ID"), model},
                 {{1, QStringLiteral("A-1")}, {2, QStringLiteral("B-2")}, {3, QStringLiteral("a-1")}});
    QVERIFY(rs.Locate(model, QStringLiteral("A-1")));
    QCOMPARE(rs.RecNo(), 1);
    // Renaming the first row leaves its twin as the first match.
    rs.setField(model, QStringLiteral("C-3"));
    QVERIFY(rs.Locate(model, QStringLiteral("A-1")));
    QCOMPARE(rs.RecNo(), 3);
    QVERIFY(rs.Locate(model, QStringLiteral("c-3")));
    QCOMPARE(rs.RecNo(), 1);
    // An appended row is found once it is written, and its empty cell reads as empty text.
    rs.Append();
    QVERIFY(rs.Locate(model, QString()));
    QCOMPARE(rs.RecNo(), 4);
    rs.setField(model, QStringLiteral("D-4"));
    QVERIFY(rs.Locate(model, QStringLiteral("d-4")));
    QCOMPARE(rs.RecNo(), 4);
    // Writing another column keeps every model where it was.
    rs.setField(QStringLiteral("ID"), 9);
    QVERIFY(rs.Locate(model, QStringLiteral("B-2")));
    QCOMPARE(rs.RecNo(), 2);
    // A number is compared as a number, a text looks through numbers as text.
    QVERIFY(rs.Locate(QStringLiteral("ID"), 9));
    QCOMPARE(rs.RecNo(), 4);
    QVERIFY(rs.Locate(QStringLiteral("ID"), QStringLiteral("2")));
    QCOMPARE(rs.RecNo(), 2);
    // New rows replace the old ones.
    rs.setData({QStringLiteral("ID"), model}, {{5, QStringLiteral("B-2")}});
    QVERIFY(!rs.Locate(model, QStringLiteral("D-4")));
    QVERIFY(rs.Locate(model, QStringLiteral("b-2")));
    QCOMPARE(rs.RecNo(), 1);
}

void TstResultSet::blankCells_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("blank");
    QTest::newRow("NULL") << QVariant() << "F" << true;
    QTest::newRow("empty text") << QVariant(QString()) << "F" << true;
    QTest::newRow("white space") << QVariant(QStringLiteral(" \t ")) << "F" << true;
    QTest::newRow("text zero") << QVariant(QStringLiteral(" 0 ")) << "F" << false;
    QTest::newRow("real zero") << QVariant(0.0) << "F" << false;
    QTest::newRow("integer zero") << QVariant(qint64(0)) << "F" << false;
    QTest::newRow("missing column") << QVariant(1.0) << "G" << true;
}

// A cell gives no value when it is NULL, missing or only white space, as its printed text
// shows; a number of any kind always gives one.
void TstResultSet::blankCells()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, column);
    QFETCH(bool, blank);
    ResultSet rs({QStringLiteral("F")}, {{cell}});
    QCOMPARE(rs.isBlank(column), blank);
    QCOMPARE(rs.isBlank(column), rs.AsString(column).trimmed().isEmpty());
    rs.Next();
    QVERIFY(rs.isBlank(QStringLiteral("F"))); // past the last row
}

void TstResultSet::numberOrMissing_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("value");
    QTest::newRow("real") << QVariant(2.5) << "F" << 2.5;
    QTest::newRow("integer") << QVariant(qint64(-3)) << "F" << -3.0;
    QTest::newRow("number text") << QVariant(QStringLiteral("12.5")) << "F" << 12.5;
    QTest::newRow("other text reads 0") << QVariant(QStringLiteral("60/80")) << "F" << 0.0;
    QTest::newRow("white space reads 0") << QVariant(QStringLiteral(" ")) << "F" << 0.0;
    QTest::newRow("NULL") << QVariant(QMetaType::fromType<QString>()) << "F" << -1.0;
    QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << "F" << -1.0;
    QTest::newRow("missing column") << QVariant(1.0) << "G" << -1.0;
}

// A limit read in one look-up is what isNull and AsFloat give together: the stand-in where
// the cell is NULL, empty or missing, else the number (0 for a text that is none).
void TstResultSet::numberOrMissing()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, column);
    QFETCH(double, value);
    ResultSet rs({QStringLiteral("F")}, {{cell}});
    QCOMPARE(rs.AsFloatOr(column, -1.0), value);
    QCOMPARE(rs.AsFloatOr(column, -1.0), rs.isNull(column) ? -1.0 : rs.AsFloat(column));
    // A walk's read by a column looked up once converts as the read by name.
    QCOMPARE(rs.AsFloatAt(rs.columnIndex(column)), rs.AsFloat(column));
    QCOMPARE(rs.AsStringAt(rs.columnIndex(column)), rs.AsString(column));
    rs.Next();
    QCOMPARE(rs.AsFloatOr(QStringLiteral("F"), -1.0), -1.0); // past the last row
    QCOMPARE(rs.AsFloatAt(0), 0.0);
    QCOMPARE(rs.AsStringAt(0), QString());
}

void TstResultSet::integerReads_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("value");
    QTest::newRow("integer") << QVariant(qint64(-3)) << "F" << -3;
    QTest::newRow("integer text") << QVariant(QStringLiteral("42")) << "F" << 42;
    QTest::newRow("number text drops its fraction") << QVariant(QStringLiteral("12.5")) << "F" << 12;
    QTest::newRow("other text reads 0") << QVariant(QStringLiteral("60/80")) << "F" << 0;
    QTest::newRow("NULL reads 0") << QVariant(QMetaType::fromType<QString>()) << "F" << 0;
    QTest::newRow("missing column reads 0") << QVariant(7) << "G" << 0;
}

// An integer read by a column looked up once, as a walk reads it, and by name give the same.
void TstResultSet::integerReads()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, column);
    QFETCH(int, value);
    ResultSet rs({QStringLiteral("E"), QStringLiteral("F")}, {{QVariant(5), cell}});
    QCOMPARE(rs.AsInteger(column), value);
    QCOMPARE(rs.AsIntegerAt(rs.columnIndex(column)), value);
    QCOMPARE(rs.AsIntegerAt(0), 5);
    QCOMPARE(rs.AsIntegerAt(2), 0); // past the last column
    rs.Next();
    QCOMPARE(rs.AsIntegerAt(1), 0); // past the last row
}

void TstResultSet::columnNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("as stored") << "Model_No" << 1;
    QTest::newRow("other case") << "MODEL_no" << 1;
    QTest::newRow("equal names: the first") << "stroke" << 2;
    QTest::newRow("non-ASCII letters fold too") << QStringLiteral("\u00c4RA") << 4;
    QTest::newRow("a prefix is not the name") << "Model" << -1;
    QTest::newRow("longer than the name") << "Model_No2" << -1;
    QTest::newRow("empty") << "" << -1;
}

// Names are looked up without regard to case, the first of equal names wins, and only a
// whole name matches.
void TstResultSet::columnNames()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const ResultSet rs({QStringLiteral("ID"), QStringLiteral("Model_No"), QStringLiteral("Stroke"),
                        QStringLiteral("STROKE"), QStringLiteral("\u00e4ra")},
                       {{1, QStringLiteral("A-1"), 50.0, 75.0, 3}});
    QCOMPARE(rs.columnIndex(name), index);
    QCOMPARE(rs.hasField(name), index >= 0);
    if (index >= 0)
        QCOMPARE(rs.FieldByName(name), rs.rows().at(0).at(index));
}

// A set read again with other columns answers by its new columns; a closed set has none.
void TstResultSet::columnsFollowEveryNewRead()
{
    ResultSet rs({QStringLiteral("ID"), QStringLiteral("a_Max")}, {{1, 1000.0}});
    ResultSet copy = rs;
    rs.setData({QStringLiteral("a_Max"), QStringLiteral("V_Min")}, {{2000.0, 3.0}});
    QCOMPARE(rs.columnIndex(QStringLiteral("A_MAX")), 0);
    QCOMPARE(rs.AsFloat(QStringLiteral("v_min")), 3.0);
    QCOMPARE(rs.columnIndex(QStringLiteral("ID")), -1);
    // The copy keeps the columns it was made with.
    QCOMPARE(copy.AsFloat(QStringLiteral("a_max")), 1000.0);
    rs.setData(rs.columns(), {{4000.0, 5.0}});
    QCOMPARE(rs.AsFloat(QStringLiteral("A_max")), 4000.0);
    rs.Close();
    QCOMPARE(rs.columnIndex(QStringLiteral("a_Max")), -1);
    rs.setData({QStringLiteral("ID")}, {});
    QCOMPARE(rs.columnIndex(QStringLiteral("id")), 0);
}

KOVA_REGISTER_TEST(TstResultSet);
#include "tst_ResultSet.moc"
