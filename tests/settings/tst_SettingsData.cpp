/*
 * Runs the settings dialog's database statements against a real catalogue file and checks what
 * they leave in the tables. Qt Test calls init() before each test function and data row and
 * cleanup() after it, so scheme ids and row counts begin from the same data and no test depends on
 * another. Scheme and area tests go through SettingsData, while the list tests put a
 * CommonValueList on top of it. Results are then read back through the same classes or by plain
 * SQL in count(), which bypasses the code under test.
 */
#include "CommonValueList.h"
#include "DialogTransaction.h"
#include "ResultSet.h"
#include "SettingsData.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <memory>

// The statements of the settings dialog on a copy of the sample catalogue.
class TstSettingsData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void schemeChanges_data();
    void schemeChanges();
    void typedTextIsStoredAsTyped();
    void newSchemeHasEveryItemInItsDefaultUnit();
    void failedStepLeavesNothing();
    void seriesInArea_data();
    void seriesInArea();
    void emptyListStartsAtOne();
    void listDeleteRules();
    void listStoreChecks();

private:
    // SHA-256 of the whole database file, or an empty array when the file cannot be opened.
    QByteArray fileHash() const;
    // Runs a query and returns the first column of its first row as a number, or -1 when the query
    // fails or yields no row.
    int count(const QString &sql);

    QString m_file;
    std::unique_ptr<TDM> m_dm;
    // Constructed from *m_dm, so it is declared after m_dm and released before it.
    std::unique_ptr<settings::SettingsData> m_data;
};

namespace {
// The fields are series, parameter, unit category and unit. Despite its name this list has rows in
// the catalogue; emptyListStartsAtOne() deletes them first.
const settings::ListKey kEmptyList{3, 109, 15, 2};
const settings::ListKey kMountingAngle{3, 3, 10, 0}; // rows 104..106
// Has exactly two rows, which lets a test reach the last-row rule after a single delete.
const settings::ListKey kTwoRows{3, 17, 10, 0};
} // namespace

// A failing QVERIFY leaves init() early, and Qt Test then skips the test function, so the tests
// may use m_dm and m_data without null checks.
void TstSettingsData::init()
{
    const QString dir = kovatest::buildProgramDir();
    QVERIFY(!dir.isEmpty());
    // The relative path is appended without a separator, so dir has to end in one.
    m_file = dir + QStringLiteral("data/VLKData.db");
    m_dm = std::make_unique<TDM>();
    QVERIFY(m_dm->ConnectTo(m_file));
    m_data = std::make_unique<settings::SettingsData>(*m_dm);
}

void TstSettingsData::cleanup()
{
    // The order matters: m_data works on the connection and has to go before it. Both resets are
    // harmless when init() stopped before creating the objects.
    m_data.reset();
    m_dm.reset();
}

QByteArray TstSettingsData::fileHash() const
{
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int TstSettingsData::count(const QString &sql)
{
    ResultSet rows;
    if (!m_dm->GetData(sql, rows) || rows.IsEmpty())
        return -1;
    // Taking the first column by position means the queries need no alias for COUNT(*). The -1
    // above can never equal a real row count, so a failed query does not pass as an empty table.
    rows.First();
    return rows.FieldByName(rows.columns().first()).toInt();
}

void TstSettingsData::schemeChanges_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("Yes commits") << true;
    QTest::newRow("anything else rolls back") << false;
}

// Both data rows make the same edits, and only the end of the transaction differs. The rollback
// row compares the file's bytes, the commit row reads the tables again.
void TstSettingsData::schemeChanges()
{
    QFETCH(bool, commit);
    // Taken before begin(), so it describes the file without any trace of the transaction.
    const QByteArray before = fileHash();
    {
        // The inner block sets the lifetime: the transaction must have ended before the file is
        // disconnected and hashed below.
        settings::DialogTransaction transaction(m_dm.get());
        QVERIFY(transaction.begin());
        const std::optional<int> id = m_data->addScheme(QStringLiteral("Mine"), QStringLiteral("m"));
        QVERIFY(id);
        // The new scheme takes the next id after 3, and the queries further down rely on that 4.
        QCOMPARE(*id, 4);
        QVERIFY(m_data->renameScheme(2, QStringLiteral("Shop"), QStringLiteral("renamed")));
        QVERIFY(m_data->deleteScheme(3));
        // The refused delete must not spoil the open transaction, since the next statement and the
        // commit still have to succeed.
        QVERIFY(!m_data->deleteScheme(1)); // built in
        // Series 1, item 1 gets unit 2; the last query of this test looks for that 2 in
        // SubUnitCategoryID.
        QVERIFY(m_data->setSchemeUnit(*id, 1, 1, 2));
        if (commit)
            QVERIFY(transaction.commit());
        // Otherwise the transaction goes out of scope still open and rolls back.
    }
    // Disconnecting first means the checks see what reached the file, not what the connection
    // still holds.
    m_dm->Disconnect();
    if (!commit) {
        QCOMPARE(fileHash(), before); // byte for byte
        return;
    }
    // The same TDM object is connected again, so m_data stays usable without being rebuilt.
    QVERIFY(m_dm->ConnectTo(m_file));
    QList<settings::SchemeEntry> schemes;
    QVERIFY(m_data->loadSchemes(schemes));
    // Scheme 3 is deleted and 4 added, which leaves 2 and 4. The built-in scheme 1 still exists
    // but is not part of this list.
    QCOMPARE(schemes.size(), 2);
    QCOMPARE(schemes.at(0).name, QStringLiteral("Shop"));
    QCOMPARE(schemes.at(1).schemeId, 4);
    // Deleting a scheme has to remove its unit rows as well, or they would be left without a
    // master row.
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeDetail WHERE SchemeID=3"), 0);
    QCOMPARE(count("SELECT SubUnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=4 AND "
                   "SeriesID=1 AND ItemID=1"),
             2);
}

// Quotes, semicolons and comment marks must arrive in the columns as plain text and must not end
// or alter the statement.
void TstSettingsData::typedTextIsStoredAsTyped()
{
    const QString name = QStringLiteral("O'Neil's; DROP TABLE UnitSchemeMaster; --");
    const QString memo = QStringLiteral("it's \"quoted\"; and ; more");
    // Counted beforehand so that the later comparisons show exactly one new scheme and no other
    // change in the table sizes.
    const int schemes = count("SELECT COUNT(*) FROM UnitSchemeMaster");
    const int details = count("SELECT COUNT(*) FROM UnitSchemeDetail");
    const std::optional<int> id = m_data->addScheme(name, memo);
    QVERIFY(id);
    std::optional<settings::SchemeEntry> read = m_data->readScheme(*id);
    QVERIFY(read);
    QCOMPARE(read->name, name);
    QCOMPARE(read->memo, memo);
    // Name and memo are swapped, so both strings pass through both columns, once by insert and
    // once by update.
    QVERIFY(m_data->renameScheme(*id, memo, name));
    read = m_data->readScheme(*id);
    QCOMPARE(read->name, memo);
    QCOMPARE(read->memo, name);
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster"), schemes + 1);
    // A new scheme brings one unit row for each row of SeriesDetail.
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeDetail"),
             details + count("SELECT COUNT(*) FROM SeriesDetail"));
    // The rename must touch only its own row, so scheme 2 keeps its catalogue name.
    QCOMPARE(m_data->readScheme(2)->name, QStringLiteral("Workshop units"));
}

void TstSettingsData::newSchemeHasEveryItemInItsDefaultUnit()
{
    const std::optional<int> id = m_data->addScheme(QStringLiteral("New"), QStringLiteral("n"));
    QVERIFY(id);
    // The join counts only rows whose category and unit both equal the item's defaults. If an item
    // were missing or had another unit, the count would fall below the size of SeriesDetail.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UnitSchemeDetail u JOIN SeriesDetail d "
                                  "ON d.SeriesID=u.SeriesID AND d.ItemID=u.ItemID WHERE "
                                  "u.SchemeID=%1 AND u.UnitCategoryID=d.DefUnitCategoryID AND "
                                  "u.SubUnitCategoryID=d.DefSubUnitCategoryID")
                       .arg(*id)),
             count("SELECT COUNT(*) FROM SeriesDetail"));
    QList<settings::SchemeUnitEntry> units;
    QVERIFY(m_data->loadSchemeUnits(*id, 1, units));
    // Reading the units of series 1 must not drop an item either.
    QCOMPARE(units.size(), count("SELECT COUNT(*) FROM SeriesDetail WHERE SeriesID=1"));
}

// The first insert succeeds and the second fails on a table that does not exist. The lambda then
// returns false, and runInSavepoint() has to undo the first insert and report the failure.
void TstSettingsData::failedStepLeavesNothing()
{
    const int schemes = count("SELECT COUNT(*) FROM UnitSchemeMaster");
    QVERIFY(!settings::runInSavepoint(*m_dm, QStringLiteral("probe"), [this] {
        return m_dm->Execute(QStringLiteral("INSERT INTO UnitSchemeMaster(SchemeName, Memol) "
                                            "VALUES ('half', 'done')"))
               && m_dm->Execute(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
    }));
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster"), schemes);
    // The connection is usable afterwards, outside any savepoint.
    QVERIFY(m_data->addScheme(QStringLiteral("after"), QStringLiteral("ok")));
}

void TstSettingsData::seriesInArea_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("sold");
    QTest::newRow("actuator everywhere") << "Electric actuator" << 3 << true;
    QTest::newRow("gripper not in North America") << "Electric gripper" << 3 << false;
    QTest::newRow("gripper in Europe") << "Electric gripper" << 2 << true;
    QTest::newRow("rotary not in Europe, any case") << "rotary TABLE" << 2 << false;
    QTest::newRow("rotary in Asia") << "Rotary table" << 1 << true;
    // An unknown module or area gives a plain false, the same answer as a known module that is not
    // sold there.
    QTest::newRow("unknown module") << "Hydraulic press" << 0 << false;
    QTest::newRow("unknown area") << "Electric actuator" << 7 << false;
    // Pasted into the SQL text, this name would turn the condition into one that matches other
    // rows. Compared as a single value it matches none.
    QTest::newRow("quote in the name") << "Electric' OR '1'='1" << 0 << false;
}

void TstSettingsData::seriesInArea()
{
    QFETCH(QString, name);
    QFETCH(int, area);
    QFETCH(bool, sold);
    QCOMPARE(m_data->isSeriesInArea(name, area), sold);
}

void TstSettingsData::emptyListStartsAtOne()
{
    // Every unit of the catalogue has a list; one is emptied here.
    QVERIFY(m_dm->Execute(QStringLiteral("DELETE FROM CommonValue WHERE SeriesID=? AND ParaID=? "
                                         "AND UnitCategoryID=? AND SubUnitCategoryID=?"),
                          {kEmptyList.seriesId, kEmptyList.paraId, kEmptyList.categoryId,
                           kEmptyList.unitId}));
    settings::CommonValueList list(*m_data);
    // The two texts are the lower and upper limit of the unit. The lower one becomes the value of
    // an appended row, here 0.5.
    QVERIFY(list.open(kEmptyList, QStringLiteral("0.5"), QStringLiteral("100")));
    QVERIFY(list.rows().isEmpty());
    QVERIFY(list.append().ok());
    QCOMPARE(list.rows().size(), 1);
    QCOMPARE(list.rows().first().sortNo, 1);
    QCOMPARE(list.rows().first().value, QStringLiteral("0.5"));
    // append() writes to the database at once, with language 1033 and an empty display name.
    QCOMPARE(count("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=3 AND ParaID=109 AND "
                   "UnitCategoryID=15 AND SubUnitCategoryID=2 AND LanID=1033 AND ParaDisName=''"),
             1);
    QVERIFY(list.append().ok());
    QCOMPARE(list.rows().last().sortNo, 2);
}

void TstSettingsData::listDeleteRules()
{
    settings::CommonValueList list(*m_data);
    QVERIFY(list.open(kMountingAngle, QStringLiteral("-90"), QStringLiteral("90")));
    QCOMPARE(list.rows().size(), 3);
    // The first row lies in the protected band 104 to 109, so the delete is refused and the three
    // rows stay.
    QCOMPARE(list.remove(0), settings::DeleteVerdict::Protected);
    QCOMPARE(list.rows().size(), 3);

    // Opening another key on the same object replaces the rows of the previous list.
    QVERIFY(list.open(kTwoRows, QStringLiteral("0"), QStringLiteral("36000")));
    QCOMPARE(list.rows().size(), 2);
    QCOMPARE(list.remove(0), settings::DeleteVerdict::Delete);
    QCOMPARE(list.rows().size(), 1);
    // One of the two rows is gone by now, so the same call meets the last-row rule and a list
    // never becomes empty this way.
    QCOMPARE(list.remove(0), settings::DeleteVerdict::LastRow);
    QCOMPARE(count("SELECT COUNT(*) FROM CommonValue WHERE SeriesID=3 AND ParaID=17 AND "
                   "UnitCategoryID=10 AND SubUnitCategoryID=0"),
             1);
}

void TstSettingsData::listStoreChecks()
{
    settings::CommonValueList list(*m_data);
    QVERIFY(list.open(kTwoRows, QStringLiteral("0"), QStringLiteral("36000")));
    // Sort numbers are read from the list, so the test does not depend on how the catalogue
    // numbers its rows.
    const int first = list.rows().at(0).sortNo;
    const int second = list.rows().at(1).sortNo;
    // Moving the first row onto the second's number is refused and changes nothing.
    settings::RowCheck check = list.post(0, QString::number(second), QStringLiteral("5"));
    QCOMPARE(check.messageKey, QStringLiteral("MSG0019"));
    QCOMPARE(list.rows().at(0).sortNo, first);
    // A new value under its own number is stored.
    QVERIFY(list.post(0, QString::number(first), QStringLiteral("45")).ok());
    QCOMPARE(list.rows().at(0).value, QStringLiteral("45"));
    // 36000.5 lies just above the upper limit of 36000. The value is checked before duplicates, so
    // it makes no difference whether SortNo 3 is in use.
    check = list.post(1, QStringLiteral("3"), QStringLiteral("36000.5"));
    QCOMPARE(check.messageKey, QStringLiteral("MSG0017"));
    QCOMPARE(check.suffix, QStringLiteral("0 - 36000"));
}

// The class is declared in a source file, so the .moc include below has to stay for Q_OBJECT to
// link.
KOVA_REGISTER_TEST(TstSettingsData);
#include "tst_SettingsData.moc"
