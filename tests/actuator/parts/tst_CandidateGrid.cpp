// The candidate grid filters and orders the rows a search holds instead of asking the database
// again: for every filter it must list the rows, in the order, the grid's query gives.
#include "CandidateGrid.h"
#include "ControllerVariants.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QTest>

class TstCandidateGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyTypeAndFilterAsTheQuery();
    void edgeRowsAsTheQuery();
    void textWhereANumberBelongsAsksTheDatabase();
};

namespace {

// Reduces rows to their IDs in the order given, so one list comparison checks both which rows were
// chosen and how they were sorted.
QList<qint64> idsOf(const QList<QVariantList> &rows, int idColumn)
{
    QList<qint64> ids;
    for (const QVariantList &row : rows)
        ids << row.at(idColumn).toLongLong();
    return ids;
}

// The candidates as the search holds them (its ID list, in ID order), then every motor and
// guide filter, each against the grid's own query over the same ID list.
void compareFilters(TDM &db, const QString &table, const QStringList &ids, QStringList *faults)
{
    // The IDs 2 and 5 give "WHERE (ID=2 OR ID=5)". Without the parentheses, a later AND would bind
    // to the last ID alone.
    const QString base = QStringLiteral("SELECT * FROM %1 WHERE (ID=").arg(table)
                         + ids.join(QStringLiteral(" OR ID=")) + QLatin1Char(')');
    ResultSet held;
    // A failing QVERIFY leaves just this helper; Qt Test still marks the running test as failed,
    // but the caller goes on.
    QVERIFY(db.GetData(base + QStringLiteral(" ORDER BY ID ASC"), held));
    QSet<qint64> motors;
    for (held.First(); !held.Eof(); held.Next())
        motors << held.FieldByName(QStringLiteral("Motor_type_ID")).toLongLong();
    // The empty optional means "no motor filter". Motor types 0, 1 and 2 thus give four motor
    // choices, and with three guide choices twelve comparisons.
    QList<std::optional<qint64>> motorFilters{std::nullopt};
    for (qint64 m : std::as_const(motors))
        motorFilters << m;
    const int idColumn = held.columnIndex(QStringLiteral("ID"));
    for (const std::optional<qint64> &motor : std::as_const(motorFilters)) {
        for (const std::optional<qint64> guide : {std::optional<qint64>(), std::optional<qint64>(3),
                                                  std::optional<qint64>(4)}) {
            QString sql = base;
            if (motor)
                sql += QStringLiteral(" AND Motor_type_ID= %1").arg(*motor);
            if (guide)
                sql += QStringLiteral(" AND Guide_ID=%1 ").arg(*guide);
            ResultSet expected;
            // The database sorts here, while the held rows came in ID order, so candidateGridRows
            // has to do its own sorting to agree.
            QVERIFY(db.GetData(sql + QLatin1Char(' ') + actuator::CandidateOrder, expected));
            const auto rows = actuator::candidateGridRows(held, motor, guide);
            // An empty optional means the held rows could not answer; that is a failure here,
            // whereas an empty list is a valid answer.
            QVERIFY2(rows, qPrintable(sql));
            // Both results come from SELECT * on the same table, so one column index serves both.
            // Differences are collected, which lets a single run report each failing query.
            if (idsOf(*rows, idColumn) != idsOf(expected.rows(), idColumn))
                *faults << sql;
        }
    }
}

} // namespace

void TstCandidateGrid::everyTypeAndFilterAsTheQuery()
{
    TDM db;
    QVERIFY(db.ConnectTo(kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db")));
    ResultSet types;
    QVERIFY(db.GetData(QStringLiteral("SELECT DISTINCT TypeID FROM Actuator ORDER BY TypeID"),
                       types));
    // Without this check an empty table would skip the loop and pass with nothing compared.
    QVERIFY(types.RecordCount() > 0);
    QStringList faults;
    for (types.First(); !types.Eof(); types.Next()) {
        ResultSet rows;
        QVERIFY(db.GetData(QStringLiteral("SELECT ID FROM Actuator WHERE TypeID=? ORDER BY ID"),
                           {types.AsInteger(QStringLiteral("TypeID"))}, rows));
        QStringList ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.AsString(QStringLiteral("ID"));
        compareFilters(db, QStringLiteral("Actuator"), ids, &faults);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Sizes equal but for case, leads without a value, rows without a guide, and equal keys.
void TstCandidateGrid::edgeRowsAsTheQuery()
{
    TDM db;
    QVERIFY(db.ConnectTo(QStringLiteral(":memory:")));
    // NOCASE makes "rux32" and "RUX32" equal, so lead and motor type decide between them. It folds
    // capitals to lower case, which puts "_rux" before "RUX25": "_" is 95 and "r" is 114, while a
    // capital "R" would be 82.
    QVERIFY(db.Execute(QStringLiteral(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, Size_DB TEXT COLLATE NOCASE NOT NULL, "
        "Feed_screw_lead REAL, Motor_type_ID INTEGER NOT NULL, Guide_ID INTEGER)")));
    // IDs 3 and 7 differ just in the case of the size and so tie on size, lead and motor type. ID
    // 2 has no lead, and SQLite sorts null first. ID 5 has no guide and must drop out under either
    // guide filter. As text, "RUX100" comes before "RUX25".
    const QList<QVariantList> rows{
        {7, "rux32", 10.0, 1, 3}, {2, "RUX32", QVariant(), 1, 4}, {5, "RUX25", 6.0, 2, QVariant()},
        {3, "RUX32", 10.0, 1, 3}, {9, "Rux32", 10.0, 0, 4}, {4, "RUX100", 2.5, 1, 3},
        {8, "RUX32", 6, 1, 3},    {6, "_rux", 1.0, 1, 3},
    };
    QStringList ids;
    for (const QVariantList &r : rows) {
        QVERIFY(db.Execute(QStringLiteral("INSERT INTO T VALUES (?,?,?,?,?)"), r));
        ids << r.at(0).toString();
    }
    QStringList faults;
    compareFilters(db, QStringLiteral("T"), ids, &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstCandidateGrid::textWhereANumberBelongsAsksTheDatabase()
{
    // The lead "ten" has no numeric value to sort by, while the other cells are well formed, so
    // the lead alone must cause the empty result.
    const ResultSet held({QStringLiteral("ID"), QStringLiteral("Size_DB"),
                          QStringLiteral("Feed_screw_lead"), QStringLiteral("Motor_type_ID"),
                          QStringLiteral("Guide_ID")},
                         {{qint64(1), QStringLiteral("RUX32"), QStringLiteral("ten"), qint64(1),
                           qint64(3)}});
    QVERIFY(!actuator::candidateGridRows(held, std::nullopt, std::nullopt));
}

KOVA_REGISTER_TEST(TstCandidateGrid);
#include "tst_CandidateGrid.moc"
