/*
 * Holds TDM's reading of SQLite to the results of Qt's own driver, and checks failures, row
 * counts, reused statements and content stamps. The tests on rows, bad statements and counts share
 * m_db, an in-memory database with three rows in table t, which no test after initTestCase
 * changes. The others build files in temporary directories, where a Qt connection named after the
 * file's path acts as a second writer beside a local TDM. Such a connection must be closed and its
 * name removed before the test ends, and queries on it must be gone by then.
 */
#include "TDM.h"
#include "TestRegistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// The data module reads query rows straight from SQLite; every caller was written against
// the values the Qt SQLite driver gives, so the rows must be those, type by type.
class TstTDM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rowsAsTheQtDriverGivesThem_data();
    void rowsAsTheQtDriverGivesThem();
    void badStatementsFail_data();
    void badStatementsFail();
    void countWithoutReading_data();
    void countWithoutReading();
    void keptStatementsReadTheCurrentData();
    void contentStampFollowsEveryChange_data();
    void contentStampFollowsEveryChange();
    void noContentStampWhereItCannotTell();

private:
    TDM m_db;
};

namespace {

// The same statement read through QSqlQuery: the reference.
bool readThroughQt(TDM &db, const QString &sql, const QVariantList &params, QStringList &columns,
                   QList<QVariantList> &rows)
{
    // The reference runs on TDM's own connection, because an in-memory database is visible through
    // no other.
    QSqlQuery query(db.database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &p : params)
        query.addBindValue(p);
    if (!query.exec())
        return false;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row << query.value(i);
        rows << row;
    }
    return true;
}

} // namespace

void TstTDM::initTestCase()
{
    QVERIFY(m_db.ConnectTo(QStringLiteral(":memory:")));
    QVERIFY(m_db.Execute(QStringLiteral(
        "CREATE TABLE t (ID INTEGER PRIMARY KEY, n INTEGER, r REAL, s TEXT COLLATE NOCASE,"
        " b BLOB, x)")));
    // The IDs are assigned as 1, 2 and 3, and later conditions such as ID < 3 rely on that. The
    // values cover the awkward cases: an integer beyond 32 bits, an empty text and an empty blob
    // beside NULL, and column x, which has no declared type and holds an integer, a text and a
    // real.
    QVERIFY(m_db.Execute(QStringLiteral("INSERT INTO t (n, r, s, b, x) VALUES"
                                        " (7, 2.5, 'RUX25-6', x'00ff', 3),"
                                        " (-9000000000, 100.0, '', NULL, 'text'),"
                                        " (NULL, NULL, 'K\u00e4lte \u65e5\u672c', x'', 1.5)")));
}

void TstTDM::rowsAsTheQtDriverGivesThem_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::newRow("every storage class") << "SELECT * FROM t ORDER BY ID" << QVariantList{};
    QTest::newRow("quoted and computed names")
        << "SELECT n AS \"quoted\", r * 2, s || '!' AS [bracketed] FROM t" << QVariantList{};
    QTest::newRow("no rows keeps the columns") << "SELECT ID, s FROM t WHERE ID < 0"
                                               << QVariantList{};
    // Each value finds a different row: 7 the first, 100.0 the second and the text the third,
    // whose capital K matches through NOCASE. A value bound to the wrong place would lose its row.
    QTest::newRow("bound int, double, text")
        << "SELECT ID FROM t WHERE n = ? OR r = ? OR s = ?"
        << QVariantList{7, 100.0, QStringLiteral("k\u00e4lte \u65e5\u672c")};
    // The two nulls differ on the Qt side, one an invalid variant and the other a null of type
    // int; both have to be bound as NULL.
    QTest::newRow("bound long, bool, null")
        << "SELECT ? AS l, ? AS b, ? AS n, ? AS i FROM t WHERE ID = 1"
        << QVariantList{qlonglong(-9000000000), true, QVariant(), QVariant(QMetaType::fromType<int>())};
    QTest::newRow("bound bytes") << "SELECT ID FROM t WHERE b = ?"
                                 << QVariantList{QByteArray::fromHex("00ff")};
}

void TstTDM::rowsAsTheQtDriverGivesThem()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QStringList columns;
    QList<QVariantList> rows;
    QVERIFY(readThroughQt(m_db, sql, params, columns, rows));

    ResultSet data;
    QVERIFY(m_db.GetData(sql, params, data));
    QCOMPARE(data.columns(), columns);
    QCOMPARE(data.RecordCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant &got = data.rows().at(r).at(c);
            const QVariant &want = rows.at(r).at(c);
            const QByteArray where = QByteArray::number(r) + '/' + columns.at(c).toUtf8();
            // Type and null state are checked apart from the value, since QVariant's equality
            // converts between numeric types: an integer 3 equals 3.0. The label where names row
            // and column, for instance 1/n for column n of the second row.
            QVERIFY2(got.metaType() == want.metaType(), where.constData());
            QVERIFY2(got.isNull() == want.isNull(), where.constData());
            QVERIFY2(got == want, where.constData());
        }
    }
}

void TstTDM::badStatementsFail_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::newRow("syntax") << "SELEC * FROM t" << QVariantList{};
    QTest::newRow("no such table") << "SELECT * FROM missing" << QVariantList{};
    QTest::newRow("two statements") << "SELECT 1; SELECT 2" << QVariantList{};
    QTest::newRow("no statement") << "  " << QVariantList{};
    // SQLite itself would read the unbound placeholder as NULL; the read is expected to fail
    // instead, so the number of values must equal the number of placeholders.
    QTest::newRow("a value short") << "SELECT ? + ?" << QVariantList{1};
    QTest::newRow("a value too many") << "SELECT ?" << QVariantList{1, 2};
    // Prepares, then fails while its rows are read: an integer overflow.
    QTest::newRow("fails when run") << "SELECT abs(-9223372036854775807 - 1)" << QVariantList{};
    // Rows 1 and 2 give 1, and only row 3 overflows, so the error comes after good rows were
    // already read. GetData and CountRows must still fail as a whole, while FirstValue stops early
    // enough to succeed.
    QTest::newRow("fails after rows")
        << "SELECT abs(CASE WHEN ID < 3 THEN 1 ELSE -9223372036854775807 - 1 END) FROM t"
        << QVariantList{};
}

void TstTDM::badStatementsFail()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    // Starting with an old column and row shows that a failed read empties the result instead of
    // leaving the previous one.
    ResultSet data({QStringLiteral("old")}, {{1}});
    QVERIFY(!m_db.GetData(sql, params, data));
    QVERIFY(data.IsEmpty());
    QVERIFY(data.columns().isEmpty());
    if (params.isEmpty())
        QCOMPARE(m_db.CountRows(sql), std::nullopt);
    // The first value is there before the failing row.
    QCOMPARE(m_db.FirstValue(sql, params).has_value(),
             QByteArray(QTest::currentDataTag()) == "fails after rows");
    // A failed statement leaves the connection able to read.
    QVERIFY(m_db.GetData(QStringLiteral("SELECT * FROM t"), data));
    QCOMPARE(data.RecordCount(), 3);
}

void TstTDM::countWithoutReading_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("rows");
    QTest::newRow("all") << "SELECT * FROM t" << 3;
    QTest::newRow("some") << "SELECT * FROM t WHERE r IS NOT NULL" << 2;
    QTest::newRow("none") << "SELECT * FROM t WHERE ID < 0" << 0;
}

void TstTDM::countWithoutReading()
{
    QFETCH(QString, sql);
    QFETCH(int, rows);
    ResultSet data;
    QVERIFY(m_db.GetData(sql, data));
    QCOMPARE(data.RecordCount(), rows);
    // Zero rows is an optional holding 0; an empty optional is kept for failure.
    QCOMPARE(m_db.CountRows(sql), std::optional<int>(rows));
}

// Statements stay prepared between reads; what they read must still be what the file holds
// now: other bound values, a changed table, another writer, another file behind the same text.
void TstTDM::keptStatementsReadTheCurrentData()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.db"));
    const QString second = dir.filePath(QStringLiteral("second.db"));
    // The path serves as connection name too. These connections stay open so that the test can
    // write from outside TDM, and are removed at the end before the files are deleted.
    for (const QString &file : {first, second}) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery make(db);
        QVERIFY(make.exec(QStringLiteral("CREATE TABLE k (ID INTEGER PRIMARY KEY, v TEXT)")));
        QVERIFY(make.exec(QStringLiteral("INSERT INTO k (v) VALUES ('%1-a'), ('%1-b')")
                              .arg(file == first ? QLatin1String("one") : QLatin1String("two"))));
    }
    // A failed read returns the word failed, which keeps it apart from an empty list of rows.
    const auto values = [](TDM &dm, const QString &sql, const QVariantList &params = {}) {
        ResultSet data;
        QStringList got;
        if (!dm.GetData(sql, params, data))
            return QStringList{QStringLiteral("failed")};
        for (data.First(); !data.Eof(); data.Next())
            got << data.AsString(QStringLiteral("v"));
        return got;
    };
    const QString byId = QStringLiteral("SELECT * FROM k WHERE ID = ?");
    const QString all = QStringLiteral("SELECT * FROM k ORDER BY ID");

    TDM dm;
    QVERIFY(dm.ConnectTo(first));
    QCOMPARE(values(dm, byId, {1}), QStringList{"one-a"});
    QCOMPARE(values(dm, byId, {2}), QStringList{"one-b"});
    QCOMPARE(values(dm, byId, {3}), QStringList{});

    // A writer on another connection is not blocked by a statement kept after its read.
    QCOMPARE(values(dm, all), (QStringList{"one-a", "one-b"}));
    {
        // A kept statement that was not reset would still hold its read lock, and SQLite would
        // refuse this insert as locked.
        QSqlQuery write(QSqlDatabase::database(first));
        QVERIFY2(write.exec(QStringLiteral("INSERT INTO k (v) VALUES ('one-c')")),
                 qPrintable(write.lastError().text()));
    }
    QCOMPARE(values(dm, all), (QStringList{"one-a", "one-b", "one-c"}));

    // A changed table: the columns of "*" follow it.
    QVERIFY(dm.Execute(QStringLiteral("ALTER TABLE k ADD COLUMN w INTEGER DEFAULT 5")));
    ResultSet data;
    QVERIFY(dm.GetData(all, data));
    QCOMPARE(data.columns(), (QStringList{"ID", "v", "w"}));
    QCOMPARE(data.AsInteger(QStringLiteral("w")), 5);

    // More texts than are kept, then the first again.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(dm.CountRows(QStringLiteral("SELECT * FROM k WHERE ID > %1").arg(i)),
                 std::optional<int>(std::max(0, 3 - i)));
    QCOMPARE(values(dm, byId, {2}), QStringList{"one-b"});

    // Statements handed back are prepared again by the next read of their text.
    dm.ReleaseStatements();
    QCOMPARE(values(dm, byId, {2}), QStringList{"one-b"});
    QCOMPARE(values(dm, all), (QStringList{"one-a", "one-b", "one-c"}));
    // The second call finds nothing kept and must do no harm; the count after it prepares its
    // statement anew.
    dm.ReleaseStatements();
    dm.ReleaseStatements();
    QCOMPARE(dm.CountRows(all), std::optional<int>(3));

    // The same text on another file after a reconnection reads that file; the first file
    // is no longer held open.
    QVERIFY(dm.ConnectTo(second));
    QCOMPARE(values(dm, all), (QStringList{"two-a", "two-b"}));
    // With dm on the second file, only the test's own connection still holds the first. Deleting
    // an open file fails on some systems, so that connection is closed and removed before the
    // delete.
    QSqlDatabase::database(first).close();
    QSqlDatabase::removeDatabase(first);
    QVERIFY(QFile::remove(first));
    dm.Disconnect();
    dm.ReleaseStatements(); // nothing kept on a closed connection
    QSqlDatabase::database(second).close();
    QSqlDatabase::removeDatabase(second);
    QVERIFY(QFile::remove(second));
}

namespace {

// What happens to the file or the connection between the two stamps that
// contentStampFollowsEveryChange compares.
enum class StampChange {
    None,
    Read,
    OtherConnectionCommits,
    OwnWrite,
    OwnUncommittedWrite,
    Reconnect,
    FileReplacedAndReopened,
};

// A small catalogue file with one row, written through its own connection named after it.
bool makeCatalogueFile(const QString &file, const QString &value)
{
    // The connection is left open under the file's path for the caller to write through, and
    // dropConnection has to end it later.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file);
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    QSqlQuery make(db);
    return make.exec(QStringLiteral("CREATE TABLE k (ID INTEGER PRIMARY KEY, v TEXT)"))
           && make.exec(QStringLiteral("INSERT INTO k (v) VALUES ('%1')").arg(value));
}

void dropConnection(const QString &name)
{
    // Passing false keeps database from reopening a closed connection just to close it. A name
    // already removed does no harm: the replaced-file case drops other early and again at the end.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

} // namespace

Q_DECLARE_METATYPE(StampChange)

// What a caller keeps between reads is current only while the stamp stays: every way the
// file's content or the connection can change must change it, and a mere read must not.
void TstTDM::contentStampFollowsEveryChange_data()
{
    QTest::addColumn<StampChange>("change");
    QTest::addColumn<bool>("changed");
    QTest::newRow("nothing") << StampChange::None << false;
    QTest::newRow("a read") << StampChange::Read << false;
    QTest::newRow("a commit by another connection") << StampChange::OtherConnectionCommits << true;
    QTest::newRow("a write of this connection") << StampChange::OwnWrite << true;
    QTest::newRow("an uncommitted write of this connection")
        << StampChange::OwnUncommittedWrite << true;
    // Nothing in the file differs here, yet the stamp must, so it cannot rest on the file's
    // content alone.
    QTest::newRow("the same file reopened") << StampChange::Reconnect << true;
    QTest::newRow("the file replaced and reopened") << StampChange::FileReplacedAndReopened << true;
}

void TstTDM::contentStampFollowsEveryChange()
{
    QFETCH(StampChange, change);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("catalogue.db"));
    const QString other = dir.filePath(QStringLiteral("other.db"));
    QVERIFY(makeCatalogueFile(file, QStringLiteral("a")));
    // Both files go through the same two statements and so have equally many commits; a stamp
    // built on a commit counter alone could not tell one from the other.
    QVERIFY(makeCatalogueFile(other, QStringLiteral("b")));
    {
        TDM dm;
        QVERIFY(dm.ConnectTo(file));
        ResultSet data;
        QVERIFY(dm.GetData(QStringLiteral("SELECT * FROM k"), data));
        const std::optional<TDM::ContentStamp> before = dm.contentStamp();
        QVERIFY(before);
        QSqlQuery own(dm.database());
        switch (change) {
        case StampChange::None:
            break;
        case StampChange::Read:
            QVERIFY(dm.GetData(QStringLiteral("SELECT * FROM k WHERE ID = ?"), {1}, data));
            break;
        case StampChange::OtherConnectionCommits: {
            QSqlQuery write(QSqlDatabase::database(file));
            QVERIFY(write.exec(QStringLiteral("UPDATE k SET v = 'changed'")));
            break;
        }
        case StampChange::OwnWrite:
            QVERIFY(dm.Execute(QStringLiteral("UPDATE k SET v = 'changed'")));
            break;
        case StampChange::OwnUncommittedWrite:
            // Until a commit the file's counter stays as it was, so the stamp has to take in this
            // connection's own writes as well.
            QVERIFY(own.exec(QStringLiteral("BEGIN")));
            QVERIFY(own.exec(QStringLiteral("UPDATE k SET v = 'changed'")));
            break;
        case StampChange::Reconnect:
            QVERIFY(dm.ConnectTo(file));
            break;
        case StampChange::FileReplacedAndReopened:
            // QFile::rename does not overwrite an existing file, so the old one is removed first;
            // dm then finds other content under the same path.
            dropConnection(other);
            dm.Disconnect();
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::rename(other, file));
            QVERIFY(dm.ConnectTo(file));
            break;
        }
        const std::optional<TDM::ContentStamp> after = dm.contentStamp();
        QVERIFY(after);
        QCOMPARE(*after != *before, changed);
        if (change == StampChange::OwnUncommittedWrite)
            QVERIFY(own.exec(QStringLiteral("ROLLBACK")));
    }
    dropConnection(file);
    dropConnection(other);
}

// Where the header cannot vouch for the content, nobody may keep a read.
void TstTDM::noContentStampWhereItCannotTell()
{
    TDM closed;
    QVERIFY(!closed.contentStamp());
    // m_db is an in-memory database: no file holds its counter.
    QVERIFY(!m_db.contentStamp());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("logged.db"));
    QVERIFY(makeCatalogueFile(file, QStringLiteral("a")));
    {
        TDM dm;
        QVERIFY(dm.ConnectTo(file));
        // A stamp is available before the switch, so its loss below comes from the journal mode
        // alone.
        QVERIFY(dm.contentStamp());
        // A write-ahead log's commits leave the header's counter as it was.
        QSqlQuery wal(QSqlDatabase::database(file));
        QVERIFY(wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        QVERIFY(wal.next());
        QCOMPARE(wal.value(0).toString(), QStringLiteral("wal"));
        wal.finish();
        QVERIFY(dm.CountRows(QStringLiteral("SELECT * FROM k")));
        QVERIFY(!dm.contentStamp());
        dm.Disconnect();
    }
    dropConnection(file);
}

KOVA_REGISTER_TEST(TstTDM);
#include "tst_TDM.moc"
