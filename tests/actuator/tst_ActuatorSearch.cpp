/*
 * Runs the actuator search on a catalogue opened by ActuatorFixture and checks the SQL it sends,
 * the candidates it keeps, the messages it raises and when it reads the catalogue again. A
 * selection search finds the families with a long enough stroke, takes the shortest fitting row of
 * each, and lets the type's judge chain add conditions and exclusions that a re-run applies. A
 * calculation, tool type 3, starts from a typed model number instead. The fixture records each
 * statement in fx.queries, so comparing its size before and after a step shows whether rows
 * already held were enough. Row IDs count up from 1 in the order of addRow, and expected values
 * rely on that.
 */
#include "ActuatorFixture.h"
#include "JudgeChains.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TraceSink.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <functional>

using actuator::ActuatorSearch;
using actuator::FilterTest;

// Needed because FilterTest is a column type in the table of filterTests.
Q_DECLARE_METATYPE(actuator::FilterTest)

namespace {

// What happens to the catalogue between two checks of a model.
enum class BetweenChecks {
    Nothing,
    // The catalogue itself is untouched in this case; only QueryData is overwritten by another
    // statement, and the model row has to come back without being asked for.
    JudgesReadOtherRows,
    OtherConnectionChangesTheRow,
    OtherConnectionDeletesTheRow,
    ThisConnectionChangesTheRow,
    AnotherModelChosen,
    DatabaseReplaced,
};

// A statement on the catalogue file through a connection of its own, as a second copy of the
// program or the settings would write it.
bool writeThroughOtherConnection(const QString &file, const QString &sql)
{
    const QString name = QStringLiteral("other writer");
    bool ok = false;
    {
        // The inner braces end the lives of the database handle and the query before
        // removeDatabase is called. Qt warns that the connection is still in use if either of them
        // is alive at that moment.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery query(db);
        ok = db.open() && query.exec(sql);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The update's swap: a new file, written with sql, takes the old one's place while the
// connection is released, and the connection opens it again.
bool replaceDatabase(ActuatorFixture &fx, const QString &file, const QString &sql)
{
    const QString next = file + QStringLiteral(".new");
    // The copy is changed under its own name while the old file stays in place, so a failure up to
    // this point leaves the catalogue as it was. QFile::copy does not overwrite, so an existing
    // file of that name also ends here with false.
    if (!QFile::copy(file, next) || !writeThroughOtherConnection(next, sql))
        return false;
    // The connection has to let go before the file is removed. Some systems refuse to delete an
    // open file, and on others the connection would go on reading the old one.
    fx.dm().Disconnect();
    // QFile::rename does not replace an existing file, so the old one must be removed first. The
    // steps are joined by &&, and a failed one keeps the later ones from running.
    return QFile::remove(file) && QFile::rename(next, file) && fx.dm().ConnectTo(file);
}

// Restores the screen's decimal separator when a test changed it.
struct SeparatorGuard
{
    // The separator is held for the whole program and not per search. A failed QVERIFY returns
    // from the test at once, so only a destructor is sure to put the old value back before the
    // next test runs.
    QChar saved = core::NumberFormat::decimalSeparator();
    ~SeparatorGuard() { core::NumberFormat::setDecimalSeparator(saved); }
};

} // namespace

// Stands outside the unnamed namespace because the macro specializes a template of Qt's and has to
// be used at global scope.
Q_DECLARE_METATYPE(BetweenChecks)

// What happens between two selection searches.
enum class BetweenSearches {
    Nothing,
    StrokeChanged,
    OtherConnectionChangesARow,
    ThisConnectionChangesARow,
    DatabaseReplaced,
};
Q_DECLARE_METATYPE(BetweenSearches)

class TstActuatorSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void candidateQuery_data();
    void candidateQuery();
    void familyConditions_data();
    void familyConditions();
    void transferUseTakesOnlyMarkedRows();
    void familyNamesCompareAsTheCatalogueDoes();
    void voltagePattern_data();
    void voltagePattern();
    void decimalCommaStaysOutOfSql();
    void quotesCannotBreakTheSql();
    void hostileModelNumberFindsNothing_data();
    void hostileModelNumberFindsNothing();
    void strokeAboveEveryStrokeStops();
    void typeWithoutChainPasses_data();
    void typeWithoutChainPasses();
    void dispatchTable_data();
    void dispatchTable();
    void calculationMode_data();
    void calculationMode();
    void computePassOfTheChosenModel();
    void modelRowFollowsTheCatalogue_data();
    void modelRowFollowsTheCatalogue();
    void stoppedChainKeepsFirstPass();
    void traceInputValue();
    void failedQueryStopsTheSearch_data();
    void failedQueryStopsTheSearch();
    void filterTests_data();
    void filterTests();
    void rerunGivesWhatAFullReadGives_data();
    void rerunGivesWhatAFullReadGives();
    void rerunAfterTheCandidateQuery();
    void exclusionsAloneAreDroppedWithoutAQuery();
    void heldRowsFilteredAsTheDatabaseFilters_data();
    void heldRowsFilteredAsTheDatabaseFilters();
    void textInANumberColumnGoesToTheDatabase();
    void candidateFamiliesFollowTheCatalogue_data();
    void candidateFamiliesFollowTheCatalogue();
    void eachCurvePointReadOncePerRun();
};

void TstActuatorSearch::candidateQuery_data()
{
    QTest::addColumn<double>("stroke");
    QTest::addColumn<QString>("expected");

    // Families (stroke_selection, rows with ID:stroke): c 1:150; a 2:50 3:100 4:200;
    // b 5:300 6:100; d 7:100 (AC100V) 8:150 (DC24V).
    QTest::newRow("each family's shortest stroke not below 100")
        << 100.0 << "SELECT * FROM Actuator WHERE (ID=3 OR ID=6 OR ID=1 OR ID=7)";
    // For 120 the 100 mm rows are too short: family a moves on to ID 4 with 200, b to ID 5 with
    // 300, d to ID 8 with 150, and c keeps ID 1. The IDs come in the order of the family names,
    // which is why they are not ascending.
    QTest::newRow("between strokes")
        << 120.0 << "SELECT * FROM Actuator WHERE (ID=4 OR ID=5 OR ID=1 OR ID=8)";
    // Family b alone reaches 250, with its 300 mm row.
    QTest::newRow("only the longest family") << 250.0 << "SELECT * FROM Actuator WHERE (ID=5)";
    // An empty text means the query worked and found no family. A failed query would give an empty
    // optional, which the test checks for separately.
    QTest::newRow("above every stroke") << 301.0 << "";
}

// Family d is found through its DC24V row, but the shortest stroke of the whole family
// counts, whatever its voltage.
void TstActuatorSearch::candidateQuery()
{
    QFETCH(double, stroke);
    QFETCH(QString, expected);

    ActuatorFixture fx;
    fx.addRow({{"stroke_selection", "c"}, {"Stroke", 150.0}});
    fx.addRow({{"stroke_selection", "a"}, {"Stroke", 50.0}});
    fx.addRow({{"stroke_selection", "a"}, {"Stroke", 100.0}});
    fx.addRow({{"stroke_selection", "a"}, {"Stroke", 200.0}});
    fx.addRow({{"stroke_selection", "b"}, {"Stroke", 300.0}});
    fx.addRow({{"stroke_selection", "b"}, {"Stroke", 100.0}});
    fx.addRow({{"stroke_selection", "d"}, {"Stroke", 100.0}, {"Power_supply_voltage", "AC100V"}});
    fx.addRow({{"stroke_selection", "d"}, {"Stroke", 150.0}});
    // This row belongs to type 4, so its stroke of 500 must not turn up for type 1, not even when
    // 301 is asked for and nothing else fits.
    fx.addRow({{"stroke_selection", "e"}, {"Stroke", 500.0}, {"TypeID", 4}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.Stroke_in = stroke;

    const std::optional<QString> sql = search->BuildCandidateQuery();
    QVERIFY(sql);
    QCOMPARE(*sql, expected);
}

void TstActuatorSearch::familyConditions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("condition");

    // The mounting column holds codes: 0 horizontal, 2 wall, 3 vertical up and 4 vertical down.
    QTest::newRow("type 2 vertical up") << 2 << 0 << 3 << " AND MountingID<>-1";
    QTest::newRow("type 24 vertical down") << 24 << 0 << 4 << " AND MountingID<>-1";
    QTest::newRow("type 10 vertical") << 10 << 0 << 3 << " AND MountingID<>-1";
    QTest::newRow("type 2 horizontal") << 2 << 0 << 0 << "";
    QTest::newRow("type 11 transfer") << 11 << 2 << 0 << " AND MountingID=-1";
    // The use decides here: the vertical mounting that is still set does not turn the condition
    // into its opposite.
    QTest::newRow("type 19 transfer") << 19 << 2 << 3 << " AND MountingID=-1";
    QTest::newRow("type 18 pushing") << 18 << 1 << 0 << "";
    QTest::newRow("type 15 wall") << 15 << 0 << 2 << " AND MountingID<>-1";
    QTest::newRow("type 15 horizontal") << 15 << 0 << 0 << "";
    QTest::newRow("type 1 vertical") << 1 << 0 << 3 << "";
}

void TstActuatorSearch::familyConditions()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(QString, condition);

    ActuatorFixture fx;
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = quint8(type);
    search->InputValue.Use_in = use;
    search->InputValue.Ms_in = quint8(mounting);
    // The catalogue has no rows, so the search ends after the family query with an empty text.
    // That is enough, since only the first recorded statement is of interest.
    QCOMPARE(search->BuildCandidateQuery(), std::optional<QString>(QString()));
    // The condition stands between stroke and voltage and brings its own leading space. The
    // voltage itself appears only as a placeholder.
    QCOMPARE(
        fx.queries.value(0),
        QStringLiteral(
            "SELECT distinct stroke_selection FROM Actuator WHERE TypeID=%1 AND Stroke>=50")
                .arg(type)
            + condition
            + QStringLiteral(" AND Power_supply_voltage LIKE ? ORDER BY stroke_selection"));
}

void TstActuatorSearch::transferUseTakesOnlyMarkedRows()
{
    ActuatorFixture fx;
    // Both rows have the right type and differ only in family and in the -1 mark, so the mark
    // alone decides which one is taken.
    fx.addRow({{"TypeID", 11}, {"stroke_selection", "plain"}});
    const int marked
        = fx.addRow({{"TypeID", 11}, {"stroke_selection", "transfer"}, {"MountingID", -1}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 11;
    search->InputValue.Use_in = 2;
    const std::optional<QString> sql = search->BuildCandidateQuery();
    QVERIFY(sql);
    QCOMPARE(*sql, QStringLiteral("SELECT * FROM Actuator WHERE (ID=%1)").arg(marked));
}

// The catalogue compares family names without regard to ASCII case only: "Fam" and "fAM"
// are one family with its shortest row, the two spellings of "\u00e4x" are two.
void TstActuatorSearch::familyNamesCompareAsTheCatalogueDoes()
{
    ActuatorFixture fx;
    fx.addRow({{"stroke_selection", "Fam"}, {"Stroke", 100.0}});
    const int shortest = fx.addRow({{"stroke_selection", "fAM"}, {"Stroke", 50.0}});
    // Folding these two names into one would keep only this row, since 60 is the shorter stroke,
    // and the third ID of the expected text would be lost.
    const int upper = fx.addRow({{"stroke_selection", QStringLiteral("\u00c4x")}, {"Stroke", 60.0}});
    const int lower = fx.addRow({{"stroke_selection", QStringLiteral("\u00e4x")}, {"Stroke", 70.0}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    const std::optional<QString> sql = search->BuildCandidateQuery();
    QVERIFY(sql);
    QCOMPARE(*sql, QStringLiteral("SELECT * FROM Actuator WHERE (ID=%1 OR ID=%2 OR ID=%3)")
                       .arg(shortest)
                       .arg(upper)
                       .arg(lower));
}

void TstActuatorSearch::voltagePattern_data()
{
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("found");
    QTest::newRow("four characters") << "24 V"
                                     << "%24 V%" << true;
    // Only the first five characters are used: "AC200V" is cut to "AC200", and the wildcards let
    // it match inside a cell that lists several voltages, such as "AC100V;AC200V".
    QTest::newRow("first five characters") << "AC200V"
                                           << "%AC200%" << true;
    QTest::newRow("first of two voltages") << "AC100V"
                                           << "%AC100%" << true;
    QTest::newRow("not offered") << "DC48V"
                                 << "%DC48V%" << false;
    // Issue 29: the voltage is bound, so a quote is only a character of the pattern.
    QTest::newRow("quote") << "O'24V"
                           << "%O'24V%" << false;
    // The cut applies to this text too: a quote, a space, OR and a space are the first five
    // characters.
    QTest::newRow("quote that would end the literal") << "' OR 1=1 --"
                                                      << "%' OR %" << false;
}

void TstActuatorSearch::voltagePattern()
{
    QFETCH(QString, voltage);
    QFETCH(QString, pattern);
    QFETCH(bool, found);

    ActuatorFixture fx;
    fx.addRow({{"Power_supply_voltage", "AC100V;AC200V"}});
    fx.addRow({{"Power_supply_voltage", "24 V"}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.Voltage_in = voltage;
    const std::optional<QString> sql = search->BuildCandidateQuery();
    QVERIFY(sql);
    // The placeholder has to be in the statement's text; the pattern bound to it is compared on
    // its own in the next check.
    QVERIFY2(fx.queries.value(0).contains(QStringLiteral(" LIKE ? ORDER")),
             qPrintable(fx.queries.value(0)));
    QCOMPARE(actuator::voltagePattern(search->InputValue), pattern);
    QCOMPARE(!sql->isEmpty(), found);
}

void TstActuatorSearch::decimalCommaStaysOutOfSql()
{
    SeparatorGuard guard;
    core::NumberFormat::setDecimalSeparator(QLatin1Char(','));
    ActuatorFixture fx;
    // The stroke equals the one asked for, so this row also shows that the limit itself is
    // included. The 10 mm row below falls short of it.
    const int id = fx.addRow({{"Stroke", 12.5}});
    fx.addRow({{"Stroke", 10.0}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.Stroke_in = 12.5;

    core::ScopedTraceRecorder trace;
    ScopedMessageRecorder messages;
    QVERIFY(search->Search());
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    // Both statements that carry the stroke, the one for the families and the one for the rows,
    // must use the dot. With the screen's comma, "12,5" would be read as two items.
    QVERIFY(fx.queries.value(0).contains(QStringLiteral("Stroke>=12.5 ")));
    QVERIFY(fx.queries.value(1).contains(QStringLiteral("Stroke>=12.5 ")));
    // The trace is for the engineer's eyes and uses the screen's separator.
    QVERIFY(trace.lines.contains(QStringLiteral("LblStroke=12,5(mm)")));
}

void TstActuatorSearch::quotesCannotBreakTheSql()
{
    ActuatorFixture fx;
    // The quotes come from the catalogue's own cells here, a family name and a model number, and
    // not from what a user types.
    const int id = fx.addRow({{"stroke_selection", "it's"}, {"Model_No", "A'1"}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    QVERIFY(search->Search());
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});

    // Tool type 3 is the calculation. It needs the row's ID beforehand as well as the typed
    // number, because the row is looked up by both.
    auto calculation = fx.makeSearch(3);
    calculation->InputValue = permissiveInput();
    calculation->ResultModelID = id;
    QVERIFY(calculation->Search(QStringLiteral("A'1")));
    // The model number was looked up bound; the candidate text names the row it found.
    QVERIFY(calculation->CandidateSQL.startsWith(
        QStringLiteral("SELECT * FROM Actuator WHERE TypeID=1 AND ID=1 AND ")));
    QCOMPARE(idsOf(calculation->QueryData), QList<int>{id});
}

void TstActuatorSearch::hostileModelNumberFindsNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("quote") << QStringLiteral("M1' OR '1'='1");
    // Issue 29: the lone surrogate ate the doubled quote on its way to SQLite, and the rest
    // of the text became SQL.
    QTest::newRow("lone surrogate before a quote")
        << QString(QChar(0xD800)) + QStringLiteral("' OR 1=1 --");
    QTest::newRow("lone surrogate and a statement")
        << QString(QChar(0xDBFF)) + QStringLiteral("'; DELETE FROM Actuator; --");
    // If the text ended at the NUL, what is left would be "M1", the number of the very row named
    // by ResultModelID, and the search would find it. The whole text has to be compared.
    QTest::newRow("NUL") << QStringLiteral("M1") + QChar(0) + QStringLiteral("' OR 1=1 --");
}

// A typed model number is a value: however it is made, it finds no row and changes nothing.
void TstActuatorSearch::hostileModelNumberFindsNothing()
{
    QFETCH(QString, typed);
    ActuatorFixture fx;
    const int first = fx.addRow({{"Model_No", "M1"}});
    fx.addRow({{"Model_No", "M2"}});
    auto search = fx.makeSearch(3);
    search->InputValue = permissiveInput();
    // The ID belongs to an existing row, so only the typed number can keep the lookup from
    // succeeding.
    search->ResultModelID = first;
    ScopedMessageRecorder messages;
    QVERIFY(!search->Search(typed));
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, QStringLiteral("MSGEMPTYNO"));
    QVERIFY(search->QueryData.IsEmpty());
    // The same text is tried a second way, set directly as the chosen model and looked up by
    // OpenModelRow, as the result page does.
    search->ResultModelNo = typed;
    QVERIFY(search->OpenModelRow() == false);
    ResultSet rows;
    QVERIFY(fx.dm().GetData(QStringLiteral("SELECT Model_No FROM Actuator ORDER BY ID"), rows));
    // Both rows are still there, so none of the typed texts was run as a statement.
    QCOMPARE(rows.RecordCount(), 2);
    // The typed text may travel only as a bound value, so no recorded statement contains a piece
    // of it.
    for (const QString &query : std::as_const(fx.queries))
        QVERIFY2(!query.contains(QStringLiteral("OR 1=1")), qPrintable(query));
}

void TstActuatorSearch::strokeAboveEveryStrokeStops()
{
    ActuatorFixture fx;
    fx.addRow({{"Stroke", 100.0}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    // Just half a millimetre above the longest stroke, which is enough to leave no family.
    search->InputValue.Stroke_in = 100.5;
    ScopedMessageRecorder messages;
    QVERIFY(!search->Search());
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, QStringLiteral("MSGJUDGE25"));
    QCOMPARE(messages->requests.first().caption, QStringLiteral("LblTemperature"));
    // The search stops before any candidate text is built, so nothing can be re-run afterwards.
    QVERIFY(search->CandidateSQL.isEmpty());
}

void TstActuatorSearch::typeWithoutChainPasses_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("no chain at all") << 30;
}

void TstActuatorSearch::typeWithoutChainPasses()
{
    QFETCH(int, type);
    ActuatorFixture fx;
    // A temperature limit of -50 would drop this row in a chain that judges temperature. It
    // survives because type 30 has no chain.
    const int id = fx.addRow({{"TypeID", type}, {"TemperatureMax", -50.0}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = quint8(type);
    // A notice of an earlier search of another type does not carry over.
    search->NoticeItem = QStringLiteral("LblNotice_1.Caption");
    core::ScopedTraceRecorder trace;
    QVERIFY(search->Search());
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
    QVERIFY(search->NoticeItem.isEmpty());
    QCOMPARE(trace.lines.first(),
             QStringLiteral(
                 "--------------------------------Input Value--------------------------------"));
    // The input block alone has 24 lines, the dashed heading included, so no judge has written
    // anything.
    QCOMPARE(trace.lines.size(), 24);
    // A search that gets through ends the first pass. Together with a chosen model, this is what
    // puts later chain runs into compute mode.
    QVERIFY(!search->FirstPass);
}

void TstActuatorSearch::dispatchTable_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("chain");
    // The rows of this table name each type from 1 to 29 exactly once. A type moved to another
    // chain has to leave its old row here.
    QTest::newRow("1, 4") << QList<int>{1, 4} << "JudgeChain1_4";
    QTest::newRow("2, 10, 24") << QList<int>{2, 10, 24} << "JudgeChain2_10_24";
    QTest::newRow("3, 8, 9") << QList<int>{3, 8, 9} << "JudgeChain3_8_9";
    QTest::newRow("5, 6") << QList<int>{5, 6} << "JudgeChain5_6";
    QTest::newRow("7, 23, 25") << QList<int>{7, 23, 25} << "JudgeChain7_23_25";
    QTest::newRow("11, 12") << QList<int>{11, 12} << "JudgeChain11_12";
    QTest::newRow("13") << QList<int>{13} << "JudgeChain13";
    QTest::newRow("14") << QList<int>{14} << "JudgeChain14";
    QTest::newRow("15") << QList<int>{15} << "JudgeChain15";
    QTest::newRow("16, 17") << QList<int>{16, 17} << "JudgeChain16_17";
    QTest::newRow("18, 19") << QList<int>{18, 19} << "JudgeChain18_19";
    QTest::newRow("20 to 22") << QList<int>{20, 21, 22} << "JudgeChain20_22";
    QTest::newRow("26") << QList<int>{26} << "JudgeChain26";
    QTest::newRow("27") << QList<int>{27} << "JudgeChain27";
    QTest::newRow("28, 29") << QList<int>{28, 29} << "JudgeChain28_29";
    // 0 and 30 lie just outside the types that have a chain, and 255 is the largest value the
    // type's quint8 can hold.
    QTest::newRow("none") << QList<int>{0, 30, 255} << "";
}

void TstActuatorSearch::dispatchTable()
{
    QFETCH(QList<int>, types);
    QFETCH(QString, chain);
    // A named chain is one that runs: the table names no chain that is missing.
    for (int type : types) {
        QCOMPARE(actuator::judgeChainName(type), chain);
        // Name and function come from two calls, and both must agree: a type without a name has no
        // chain to run either.
        QCOMPARE(bool(actuator::judgeChainFor(type)), !chain.isEmpty());
    }
}

void TstActuatorSearch::calculationMode_data()
{
    QTest::addColumn<QVariantMap>("row");
    // Blanks around the number are dropped before the lookup: " M1 " finds the row and gets as far
    // as the temperature, while two blanks alone count as no number.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("title");

    // Vertical positioning with a guide runs temperature, deceleration, acceleration, speed
    // and mass; only the temperature stops a calculation.
    QTest::newRow("outside the temperature range")
        << QVariantMap{{"TemperatureMax", 10.0}} << " M1 " << 3 << "MSGCALJUDGE1"
        << "LblTemperature";
    // A selection search would drop this row for its limit. A calculation goes on, so that the
    // result can be shown next to the limit it breaks.
    QTest::newRow("outside the acceleration limit")
        << QVariantMap{{"a_Max", 500.0}} << "M1" << 3 << ""
        << "";
    QTest::newRow("too heavy") << QVariantMap{{"m_Max_vertical", 0.1}} << "M1" << 3 << ""
                               << "";
    // The stroke alone, 50, is already above the limit of 40, so the check of stroke plus L stops
    // the calculation. It is the only row with horizontal mounting.
    QTest::newRow("stroke plus L too long")
        << QVariantMap{{"st_Max", 40.0}} << "M1" << 0 << "MSGCALJUDGE2"
        << "LblL";
    QTest::newRow("no model number") << QVariantMap{} << "  " << 3 << "MSGEMPTYNO"
                                     << "LblModel_No";
    QTest::newRow("unknown model") << QVariantMap{} << "X9" << 3 << "MSGEMPTYNO"
                                   << "LblModel_No";
}

void TstActuatorSearch::calculationMode()
{
    QFETCH(QVariantMap, row);
    QFETCH(QString, typed);
    QFETCH(int, mounting);
    QFETCH(QString, stop);
    QFETCH(QString, title);

    ActuatorFixture fx;
    const int id = fx.addRow(row);
    auto search = fx.makeSearch(3);
    search->InputValue = permissiveInput();
    search->InputValue.Ms_in = quint8(mounting);
    // Guide_in is 1 for no guide. The L check applies only without a guide, so the horizontal row
    // gets 1 and the vertical ones 0.
    search->InputValue.Guide_in = mounting == 0 ? 1 : 0;
    search->ResultModelID = id;

    ScopedMessageRecorder messages;
    // An empty stop key in the table means the search has to succeed, so one comparison covers
    // both outcomes.
    QCOMPARE(search->Search(typed), stop.isEmpty());
    if (stop.isEmpty()) {
        QVERIFY(messages->requests.isEmpty());
        QCOMPARE(idsOf(search->QueryData), QList<int>{id});
        QCOMPARE(search->ResultModelNo, QStringLiteral("M1"));
        return;
    }
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, stop);
    QCOMPARE(messages->requests.first().caption, title);
}

// The result page reads the chosen row again and runs the chain in compute mode.
void TstActuatorSearch::computePassOfTheChosenModel()
{
    ActuatorFixture fx;
    // The first row has other limits than the chosen one, so values taken from the wrong row would
    // show up in the comparisons below.
    fx.addRow({{"a_Max", 2500.0}});
    const int chosen = fx.addRow(
        {{"a_Max", 4000.0}, {"V_Max_vertical", 450.0}, {"V_Min", 3.0}, {"m_Max_vertical", 9.0}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.Ms_in = 3;
    QVERIFY(search->Search());
    QCOMPARE(search->QueryData.RecordCount(), 2);

    search->ResultModelNo = QStringLiteral("M2");
    search->ResultModelID = chosen;
    // The candidate text is kept aside because the compute pass must leave it alone; the candidate
    // list still depends on it.
    const QString candidates = search->CandidateSQL;
    QVERIFY(search->OpenModelRow());
    QCOMPARE(fx.queries.last(), QStringLiteral("SELECT * FROM Actuator WHERE MODEL_NO=? AND ID=?"));
    // 5000 is above the row's limit of 4000. When filtering, the row would be dropped; in compute
    // mode the chain runs through and reports the limit instead.
    search->InputValue.a1_in = 5000.0;
    QVERIFY(search->RunJudgeChain());
    QCOMPARE(search->CandidateSQL, candidates);
    QCOMPARE(search->AllowAccelMax, 4000.0);
    QCOMPARE(search->AllowDecelMax, 4000.0);
    // With vertical mounting, code 3, the speed and mass limits come from the columns ending in
    // _vertical.
    QCOMPARE(search->AllowSpeedMax, 450.0);
    QCOMPARE(search->AllowSpeedMin, 3.0);
    QCOMPARE(search->AllowMassMax, 9.0);
    QCOMPARE(search->AllowMassMin, 0.0);
}

// A model checked again is not read again while the catalogue is unchanged; any change of
// the file or of the connection makes the next check read the row the catalogue holds now.
void TstActuatorSearch::modelRowFollowsTheCatalogue_data()
{
    QTest::addColumn<BetweenChecks>("between");
    QTest::addColumn<bool>("readAgain");
    QTest::addColumn<double>("accelMax"); // -1: the model is gone
    QTest::newRow("nothing") << BetweenChecks::Nothing << false << 4000.0;
    QTest::newRow("the judges read other rows")
        << BetweenChecks::JudgesReadOtherRows << false << 4000.0;
    QTest::newRow("another connection changes the row")
        << BetweenChecks::OtherConnectionChangesTheRow << true << 3000.0;
    QTest::newRow("another connection deletes the row")
        << BetweenChecks::OtherConnectionDeletesTheRow << true << -1.0;
    QTest::newRow("this connection changes the row")
        << BetweenChecks::ThisConnectionChangesTheRow << true << 3000.0;
    QTest::newRow("another model chosen") << BetweenChecks::AnotherModelChosen << true << 2500.0;
    QTest::newRow("the database replaced and reopened")
        << BetweenChecks::DatabaseReplaced << true << 3000.0;
}

void TstActuatorSearch::modelRowFollowsTheCatalogue()
{
    QFETCH(BetweenChecks, between);
    QFETCH(bool, readAgain);
    QFETCH(double, accelMax);

    ActuatorFixture fx;
    fx.addRow({{"a_Max", 2500.0}});
    const int chosen = fx.addRow({{"a_Max", 4000.0}});
    // The path is taken while the connection is open, because two of the cases below work on the
    // file itself.
    const QString file = fx.dm().database().databaseName();
    auto search = fx.makeSearch(3);
    search->InputValue = permissiveInput();
    search->ResultModelNo = QStringLiteral("M2");
    search->ResultModelID = chosen;
    QVERIFY(search->OpenModelRow());
    QCOMPARE(search->QueryData.AsFloat(QStringLiteral("a_Max")), 4000.0);

    // One change serves three of the cases: a_Max goes from 4000 to 3000, so the value read
    // afterwards tells whether the row is old or new.
    const QString change = QStringLiteral("UPDATE Actuator SET a_Max=3000 WHERE ID=%1").arg(chosen);
    switch (between) {
    case BetweenChecks::Nothing:
        break;
    case BetweenChecks::JudgesReadOtherRows:
        // This leaves row 1 in QueryData, with a_Max 2500. The next check has to show 4000 again,
        // although it may not ask the database.
        QVERIFY(search->OpenQuery(QStringLiteral("SELECT * FROM Actuator WHERE ID=1"), {}));
        break;
    case BetweenChecks::OtherConnectionChangesTheRow:
        QVERIFY(writeThroughOtherConnection(file, change));
        break;
    case BetweenChecks::OtherConnectionDeletesTheRow:
        QVERIFY(writeThroughOtherConnection(
            file, QStringLiteral("DELETE FROM Actuator WHERE ID=%1").arg(chosen)));
        break;
    case BetweenChecks::ThisConnectionChangesTheRow:
        QVERIFY(fx.execute(change));
        break;
    case BetweenChecks::AnotherModelChosen:
        // The first row, which has a_Max 2500. The row held belongs to M2 and must not answer for
        // M1.
        search->ResultModelNo = QStringLiteral("M1");
        search->ResultModelID = 1;
        break;
    case BetweenChecks::DatabaseReplaced:
        QVERIFY(replaceDatabase(fx, file, change));
        break;
    }

    // Counted after the change, so statements sent by the change itself do not look like a second
    // reading.
    const qsizetype queriesBefore = fx.queries.size();
    ScopedMessageRecorder messages;
    QCOMPARE(search->OpenModelRow(), accelMax >= 0.0);
    // Only whether anything was asked matters, not how often, since finding out that the catalogue
    // changed may take more than one statement.
    QCOMPARE(fx.queries.size() > queriesBefore, readAgain);
    if (accelMax < 0.0) {
        // The row is gone, so the check ends as it does for a model number that never existed. An
        // old copy must not be shown in its place.
        QCOMPARE(search->LastMessage.key, QStringLiteral("MSGEMPTYNO"));
        return;
    }
    QCOMPARE(search->QueryData.RecordCount(), 1);
    QCOMPARE(search->QueryData.AsFloat(QStringLiteral("a_Max")), accelMax);
}

void TstActuatorSearch::stoppedChainKeepsFirstPass()
{
    ActuatorFixture fx;
    // The only candidate has a limit of 10, below the temperature of the permissive input, so the
    // first judge empties the list and the chain stops.
    fx.addRow({{"TemperatureMax", 10.0}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    ScopedMessageRecorder messages;
    QVERIFY(!search->Search());
    // The first pass has not been completed, so the next run of the chain still counts as one.
    QVERIFY(search->FirstPass);
    QCOMPARE(search->LastMessage.key, QStringLiteral("MSGJUDGE1"));
    QVERIFY(search->QueryData.IsEmpty());
}

void TstActuatorSearch::traceInputValue()
{
    ActuatorFixture fx;
    // Only these keys have a text. For the others the trace shows the key itself, which is why
    // lines such as "LblF=0(N)" are expected further down.
    fx.texts = {{"LblUse", "Use"},      {"RdoUse2", "Pushing"}, {"LblGuide", "Guide"},
                {"RdoNo", "None"},      {"LblMs", "Mounting"},  {"CmbMs", "Vertical up"},
                {"LblStroke", "Stroke"}};
    auto search = fx.makeSearch();
    TInputValue &in = search->InputValue;
    in.TypeID = 4;
    // The value counts from 0 and the text keys from 1, so use 1 is written with the text of
    // RdoUse2.
    in.Use_in = 1;
    in.Guide_in = 1;
    in.Stroke_in = 150.0;
    in.Temperature_in = 22.5;
    in.m_jig_in = 0.8;
    in.bansongsudu_in = 12.0;
    in.Lx_in = -30.0;
    in.a1_in = 2500.0;
    in.Voltage_in = QStringLiteral("DC24V");

    core::ScopedTraceRecorder trace;
    // A new run empties the trace: nothing of an earlier search stays above its input block.
    core::traceLine(QStringLiteral("ID=7,Model_No=left from an earlier search"));
    search->TraceInputValue();
    // Fields that were not set are written as 0 and not left out, so the block has the same lines
    // in the same order for every type. Negative values such as -30 keep their sign.
    const QStringList expected{
        QStringLiteral(
            "--------------------------------Input Value--------------------------------"),
        QStringLiteral("TypeId=4"),
        QStringLiteral("Use=Pushing"),
        QStringLiteral("Guide=None"),
        QStringLiteral("Mounting=Vertical up"),
        QStringLiteral("Stroke=150(mm)"),
        QStringLiteral("LblTemperature=22.5(degC)"),
        QStringLiteral("LblF=0(N)"),
        QStringLiteral("Lblyadangsudu=0(mm/s)"),
        QStringLiteral("Lblm_jig=0.8(kg)"),
        QStringLiteral("LblTime_Ratio=0(%)"),
        QStringLiteral("Lblm=0(kg)"),
        QStringLiteral("Lblbansongsudu=12(m/min)"),
        QStringLiteral("Lblpianxinjuli=0(mm)"),
        QStringLiteral("LblL1=0(mm)"),
        QStringLiteral("Lblbansongwuzhiliang=0(kg)"),
        QStringLiteral("LblL=0(mm)"),
        QStringLiteral("LblV=0(mm/s)"),
        QStringLiteral("LblLx=-30(mm)"),
        QStringLiteral("LblLy=0(mm)"),
        QStringLiteral("LblLz=0(mm)"),
        QStringLiteral("Lbla1=2500(mm/s2)"),
        QStringLiteral("Lbla2=0(mm/s2)"),
        QStringLiteral("LblVoltage=DC24V(V)"),
    };
    QCOMPARE(trace.lines, expected);
}

void TstActuatorSearch::failedQueryStopsTheSearch_data()
{
    QTest::addColumn<int>("toolType");
    QTest::newRow("selection") << 0;
    QTest::newRow("calculation") << 3;
}

void TstActuatorSearch::failedQueryStopsTheSearch()
{
    QFETCH(int, toolType);
    ActuatorFixture fx;
    // With the table gone, the first statement on it fails, which stands for a damaged or wrong
    // database file.
    QVERIFY(fx.execute(QStringLiteral("DROP TABLE Actuator")));
    auto search = fx.makeSearch(quint8(toolType));
    search->InputValue = permissiveInput();
    ScopedMessageRecorder messages;
    // Each call covers one warning, and Qt Test fails the test if an announced warning does not
    // come. Two lines therefore mean that exactly two are expected in both modes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!search->Search(QStringLiteral("M1")));
    // Two warnings go to the log, but the user gets a single message.
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, QString::fromLatin1(actuator::DatabaseErrorKey));
    QCOMPARE(messages->requests.first().caption, QStringLiteral("MSG001"));
}

void TstActuatorSearch::filterTests_data()
{
    QTest::addColumn<FilterTest>("test");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("toolType");
    QTest::addColumn<bool>("firstPass");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("filtering");

    // The first test filters only while no model is chosen. Neither the tool type nor the flag
    // plays a part.
    QTest::newRow("1: selection search") << FilterTest::NoModel << "" << 0 << true << true << true;
    QTest::newRow("1: calculation, first pass")
        << FilterTest::NoModel << "M1" << 3 << true << true << false;
    QTest::newRow("1: compute pass") << FilterTest::NoModel << "M1" << 0 << false << true << false;
    QTest::newRow("2: selection search")
        << FilterTest::NoModelOrFirstCalculation << "" << 0 << true << true << true;
    // The second test also filters for a chosen model, provided that it is a calculation, tool
    // type 3, in its first pass. The two rows below each take away one of these conditions.
    QTest::newRow("2: calculation, first pass")
        << FilterTest::NoModelOrFirstCalculation << "M1" << 3 << true << true << true;
    QTest::newRow("2: calculation, compute pass")
        << FilterTest::NoModelOrFirstCalculation << "M1" << 3 << false << true << false;
    QTest::newRow("2: selection, compute pass")
        << FilterTest::NoModelOrFirstCalculation << "M1" << 0 << true << true << false;
    QTest::newRow("3: selection, flag set")
        << FilterTest::NoModelAndFlag << "" << 0 << true << true << true;
    // The third test needs the flag in addition to an empty model number, so a clear flag turns
    // filtering off even in a selection search.
    QTest::newRow("3: selection, flag clear")
        << FilterTest::NoModelAndFlag << "" << 0 << true << false << false;
    QTest::newRow("3: calculation, first pass")
        << FilterTest::NoModelAndFlag << "M1" << 3 << true << true << false;
}

void TstActuatorSearch::filterTests()
{
    QFETCH(FilterTest, test);
    QFETCH(QString, model);
    QFETCH(int, toolType);
    QFETCH(bool, firstPass);
    QFETCH(bool, flag);
    QFETCH(bool, filtering);

    ActuatorFixture fx;
    auto search = fx.makeSearch(quint8(toolType));
    // The state is set by hand, without a search, so each row checks the decision alone.
    search->ResultModelNo = model;
    search->FirstPass = firstPass;
    QCOMPARE(search->filtering(test, flag), filtering);
}

void TstActuatorSearch::rerunGivesWhatAFullReadGives_data()
{
    QTest::addColumn<QList<int>>("readBefore");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QList<int>>("expected");
    // The IDs 1 to 4 have a_Max 1000 to 4000. The condition leaves 2, 3 and 4, and the exclusion
    // takes away 4.
    QTest::newRow("conditions and exclusions")
        << QList<int>{1, 2, 3, 4} << " AND a_Max>=2000 And ID <> 4" << QList<int>{2, 3};
    QTest::newRow("no row left") << QList<int>{1, 2, 3, 4} << " AND a_Max>=9000" << QList<int>{};
    // Rows that were never read must still come back, read whole.
    QTest::newRow("rows not read before")
        << QList<int>{3} << " AND a_Max>=2000" << QList<int>{2, 3, 4};
}

// The re-run keeps the rows it has already read; the rows, their order and their columns
// must be exactly those of reading the candidate SQL again.
void TstActuatorSearch::rerunGivesWhatAFullReadGives()
{
    QFETCH(QList<int>, readBefore);
    QFETCH(QString, conditions);
    QFETCH(QList<int>, expected);

    ActuatorFixture fx;
    fx.addRow({{"a_Max", 1000.0}});
    fx.addRow({{"a_Max", 2000.0}, {"Model_No", "second"}});
    // A typed NULL, so that a cell without a value is compared as well: rows that are kept must
    // give back the same empty value as rows read anew.
    fx.addRow({{"a_Max", 3000.0}, {"F_Max_2", QVariant(QMetaType::fromType<double>())}});
    fx.addRow({{"a_Max", 4000.0}});
    auto search = fx.searchOver(readBefore);
    // The IDs are listed backwards on purpose. The result has to follow the ID and not the order
    // of the text.
    search->CandidateSQL
        = QStringLiteral("SELECT * FROM Actuator WHERE (ID=4 OR ID=3 OR ID=2 OR ID=1)")
          + conditions;
    QCOMPARE(search->rerunCandidates("test"),
             expected.isEmpty() ? actuator::Rerun::Empty : actuator::Rerun::Rows);

    ResultSet full;
    QVERIFY(fx.dm().GetData(search->CandidateSQL + QStringLiteral(" ORDER BY ID ASC"), full));
    QCOMPARE(idsOf(search->QueryData), expected);
    QCOMPARE(search->QueryData.columns(), full.columns());
    QCOMPARE(search->QueryData.rows(), full.rows());
    // RecNo counts from 1, and 0 means there is no current row.
    QCOMPARE(search->QueryData.RecNo(), expected.isEmpty() ? 0 : 1);
}

// After a candidate query the re-run asks with IN lists; it must still answer exactly what
// the accumulated text answers.
void TstActuatorSearch::rerunAfterTheCandidateQuery()
{
    ActuatorFixture fx;
    // Type 30 has no judge chain, so the search keeps all five rows and the conditions below are
    // the only ones in play.
    for (double a : {1000.0, 2000.0, 3000.0, 4000.0, 5000.0})
        fx.addRow({{"TypeID", 30}, {"a_Max", a}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 30;
    QVERIFY(search->Search());
    QCOMPARE(search->QueryData.RecordCount(), 5);

    search->appendCondition(QStringLiteral("a_Max"), QStringLiteral(">="), 2000.0);
    // excludeCurrentRow takes the row the cursor stands on, so the row has to be located first.
    QVERIFY(search->QueryData.Locate(QStringLiteral("ID"), 4));
    search->excludeCurrentRow();
    search->appendCondition(QStringLiteral("a_Max"), QStringLiteral("<="), 4500.0);
    // Conditions and exclusions are added in the order of the calls. From a_Max 1000 to 5000, the
    // first leaves IDs 2 to 5, the exclusion drops 4 and the last drops 5, so 2 and 3 remain.
    QCOMPARE(search->CandidateSQL,
             QStringLiteral("SELECT * FROM Actuator WHERE (ID=1 OR ID=2 OR ID=3 OR ID=4 OR ID=5)"
                            " AND a_Max>=2000 And ID <> 4 AND a_Max<=4500"));
    // The rows the candidate query read are filtered without asking the database again.
    const qsizetype asked = fx.queries.size();
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    QCOMPARE(fx.queries.size(), asked);
    ResultSet full;
    QVERIFY(fx.dm().GetData(search->CandidateSQL + QStringLiteral(" ORDER BY ID ASC"), full));
    QCOMPARE(idsOf(search->QueryData), (QList<int>{2, 3}));
    QCOMPARE(search->QueryData.rows(), full.rows());

    // Text added by hand leaves the parts behind: the text itself is run then.
    search->CandidateSQL += QStringLiteral(" AND ID<>3");
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    // The hand-written part is not among the stored conditions, so the text is wrapped as a whole
    // and asked for its IDs.
    QVERIFY(fx.queries.last().startsWith(QStringLiteral("SELECT ID FROM (SELECT * FROM Actuator")));
    QCOMPARE(idsOf(search->QueryData), QList<int>{2});
}

void TstActuatorSearch::candidateFamiliesFollowTheCatalogue_data()
{
    QTest::addColumn<BetweenSearches>("between");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("askedAgain");
    QTest::addColumn<QString>("expected");
    const QString same = QStringLiteral("SELECT * FROM Actuator WHERE (ID=1 OR ID=3)");
    const QString moved = QStringLiteral("SELECT * FROM Actuator WHERE (ID=2 OR ID=3)");
    // Moves family a's shortest row; the other leaves the families and changes a candidate.
    const QString stroke = QStringLiteral("UPDATE Actuator SET Stroke=300 WHERE ID=1");
    const QString cell = QStringLiteral("UPDATE Actuator SET a_Max=123.5, Model_No='new'"
                                        " WHERE ID=3");
    // The change is named but not made in this case and in the next, which differ from the others
    // only in what the test does between the searches.
    QTest::newRow("nothing") << BetweenSearches::Nothing << stroke << false << same;
    // With 120 the 100 mm row no longer fits, so family a moves to ID 2 with 200, while b stays
    // with its 150.
    QTest::newRow("another stroke") << BetweenSearches::StrokeChanged << stroke << true << moved;
    // The change makes ID 1 300 long, so ID 2 with 200 becomes the shortest row of family a.
    QTest::newRow("another connection changes a row")
        << BetweenSearches::OtherConnectionChangesARow << stroke << true << moved;
    QTest::newRow("this connection changes a row")
        << BetweenSearches::ThisConnectionChangesARow << stroke << true << moved;
    QTest::newRow("the database replaced and reopened")
        << BetweenSearches::DatabaseReplaced << stroke << true << moved;
    // The candidate text stays the same here, so it can't reveal an old row. Only the comparison
    // of the cells at the end of the test does.
    QTest::newRow("another connection changes a candidate's cells")
        << BetweenSearches::OtherConnectionChangesARow << cell << true << same;
    QTest::newRow("this connection changes a candidate's cells")
        << BetweenSearches::ThisConnectionChangesARow << cell << true << same;
    QTest::newRow("the database replaced with a candidate's cells changed")
        << BetweenSearches::DatabaseReplaced << cell << true << same;
}

void TstActuatorSearch::heldRowsFilteredAsTheDatabaseFilters_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<double>("value");
    // Rows 1..6 hold a_Max: NULL, 2000, 27.24, 27.240000000000002, 1e-300, -5.
    QTest::newRow(">= a whole number") << ">=" << 2000.0;
    QTest::newRow("<= a whole number") << "<=" << 2000.0;
    // The statement carries the number as it is printed. Row 3 with 27.24 has to meet this
    // condition and the next one alike, even if the last bits of the sum differ from it.
    QTest::newRow(">= a sum that prints as the catalogue's value") << ">=" << 2.24 + 25.0;
    QTest::newRow("<= the same sum") << "<=" << 2.24 + 25.0;
    QTest::newRow(">= the catalogue's value") << ">=" << 27.24;
    // Only row 6 with -5 meets this. A NULL read as the number 0 would let row 1 through as well.
    QTest::newRow("<= zero") << "<=" << 0.0;
    QTest::newRow(">= a tiny number") << ">=" << 1e-300;
    // Equal to the value of row 6, so the limit itself has to count as met.
    QTest::newRow("<= a negative number") << "<=" << -5.0;
}

// A condition on rows already held is met as the database meets it: a NULL meets nothing, the
// number compared is the one the statement's text gives.
void TstActuatorSearch::heldRowsFilteredAsTheDatabaseFilters()
{
    QFETCH(QString, op);
    QFETCH(double, value);

    ActuatorFixture fx;
    // The first value is an empty variant, which is stored as NULL.
    for (const QVariant &a : {QVariant(), QVariant(2000.0), QVariant(27.24),
                              QVariant(27.240000000000002), QVariant(1e-300), QVariant(-5.0)})
        fx.addRow({{"TypeID", 30}, {"a_Max", a}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 30;
    QVERIFY(search->Search());
    const qsizetype asked = fx.queries.size();
    search->appendCondition(QStringLiteral("a_Max"), op, value);
    const actuator::Rerun rerun = search->rerunCandidates("test");
    // The rows already held have to be enough; comparing with the database is left to the full
    // read below.
    QCOMPARE(fx.queries.size(), asked);
    ResultSet full;
    QVERIFY(fx.dm().GetData(search->CandidateSQL + QStringLiteral(" ORDER BY ID ASC"), full));
    QCOMPARE(rerun, full.IsEmpty() ? actuator::Rerun::Empty : actuator::Rerun::Rows);
    QCOMPARE(search->QueryData.rows(), full.rows());
}

// A text in a number column is ordered by the database, as before.
void TstActuatorSearch::textInANumberColumnGoesToTheDatabase()
{
    ActuatorFixture fx;
    fx.addRow({{"TypeID", 30}, {"a_Max", 1000.0}});
    // SQLite lets a text stand in a number column and orders it above every number, so this row
    // meets a_Max>=500. Turned into a number it would be 0 and be lost.
    fx.addRow({{"TypeID", 30}, {"a_Max", QStringLiteral("none")}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 30;
    QVERIFY(search->Search());
    const qsizetype asked = fx.queries.size();
    search->appendCondition(QStringLiteral("a_Max"), QStringLiteral(">="), 500.0);
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    // Exactly one more statement: a single text among the held values is enough to leave the whole
    // question to the database.
    QCOMPARE(fx.queries.size(), asked + 1);
    ResultSet full;
    QVERIFY(fx.dm().GetData(search->CandidateSQL + QStringLiteral(" ORDER BY ID ASC"), full));
    QCOMPARE(search->QueryData.rows(), full.rows());
}

// A second search with the same conditions takes the family IDs and the candidates' rows of
// the first only while the catalogue is the one they were read from.
void TstActuatorSearch::candidateFamiliesFollowTheCatalogue()
{
    QFETCH(BetweenSearches, between);
    QFETCH(QString, change);
    QFETCH(bool, askedAgain);
    QFETCH(QString, expected);

    ActuatorFixture fx;
    fx.addRow({{"TypeID", 30}, {"stroke_selection", "a"}, {"Stroke", 100.0}});
    fx.addRow({{"TypeID", 30}, {"stroke_selection", "a"}, {"Stroke", 200.0}});
    // Family b has one row, which stays a candidate in every case, so changes to its cells can be
    // followed while the family query gives the same IDs.
    fx.addRow({{"TypeID", 30}, {"stroke_selection", "b"}, {"Stroke", 150.0}, {"a_Max", 7.25}});
    const QString file = fx.dm().database().databaseName();
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 30;
    search->InputValue.Stroke_in = 100.0;
    QVERIFY(search->Search());
    QCOMPARE(search->CandidateSQL, QStringLiteral("SELECT * FROM Actuator WHERE (ID=1 OR ID=3)"));
    // What the first search left must not be what the second one shows.
    search->QueryData.Close();

    switch (between) {
    case BetweenSearches::Nothing:
        break;
    case BetweenSearches::StrokeChanged:
        search->InputValue.Stroke_in = 120.0;
        break;
    case BetweenSearches::OtherConnectionChangesARow:
        QVERIFY(writeThroughOtherConnection(file, change));
        break;
    case BetweenSearches::ThisConnectionChangesARow:
        QVERIFY(fx.execute(change));
        break;
    case BetweenSearches::DatabaseReplaced:
        QVERIFY(replaceDatabase(fx, file, change));
        break;
    }

    // Taken after the change, so the list from here on holds the statements of the second search.
    const qsizetype queriesBefore = fx.queries.size();
    QVERIFY(search->Search());
    // Looks only at statements from the second search. The first one has sent the same texts, and
    // searching the whole list would always find them.
    const auto asked = [&](const std::function<bool(const QString &)> &query) {
        return std::any_of(fx.queries.begin() + queriesBefore, fx.queries.end(), query);
    };
    QCOMPARE(asked([](const QString &sql) {
                 return sql.startsWith(QStringLiteral("SELECT distinct stroke_selection"));
             }),
             askedAgain);
    // The rows of the candidates are held under the same rule as the family IDs: both are asked
    // for again or neither is.
    QCOMPARE(asked([&](const QString &sql) { return sql == expected; }), askedAgain);
    QCOMPARE(search->CandidateSQL, expected);
    ResultSet full;
    QVERIFY(fx.dm().GetData(expected, full));
    QCOMPARE(search->QueryData.columns(), full.columns());
    QCOMPARE(search->QueryData.rows(), full.rows());
    // The cursor has to stand on the first row, whether the rows were read or taken from those
    // held.
    QCOMPARE(search->QueryData.RecNo(), 1);
}

// A judge that only excludes rows since the last re-run is answered from the rows that re-run
// left; anything else since (a condition, rows read anew) goes back to the database.
void TstActuatorSearch::exclusionsAloneAreDroppedWithoutAQuery()
{
    ActuatorFixture fx;
    for (double a : {1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0})
        fx.addRow({{"TypeID", 30}, {"a_Max", a}});
    auto search = fx.makeSearch();
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 30;
    QVERIFY(search->Search());
    // A failed query gives -1, which is no ID, so it can't be taken for an empty result.
    const auto databaseIds = [&] {
        ResultSet full;
        return fx.dm().GetData(search->CandidateSQL + QStringLiteral(" ORDER BY ID ASC"), full)
                   ? idsOf(full)
                   : QList<int>{-1};
    };
    // QVERIFY returns only from the lambda, so a row that can't be located is recorded as a
    // failure while the test goes on with its next step.
    const auto exclude = [&](int id) {
        QVERIFY(search->QueryData.Locate(QStringLiteral("ID"), id));
        search->excludeCurrentRow();
    };

    search->appendCondition(QStringLiteral("a_Max"), QStringLiteral(">="), 2000.0);
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    // The condition drops ID 1 with its 1000. The re-run also sets the starting point for the
    // exclusions that follow.
    QCOMPARE(idsOf(search->QueryData), (QList<int>{2, 3, 4, 5, 6}));

    qsizetype asked = fx.queries.size();
    exclude(3);
    exclude(5);
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    QCOMPARE(fx.queries.size(), asked);
    QCOMPARE(idsOf(search->QueryData), databaseIds());
    // 3 and 5 are taken out of 2 to 6. The same list is compared with the database one line above,
    // so held rows and text are known to agree.
    QCOMPARE(idsOf(search->QueryData), (QList<int>{2, 4, 6}));
    QCOMPARE(search->QueryData.RecNo(), 1);
    ResultSet full;
    QVERIFY(fx.dm().GetData(search->CandidateSQL + QStringLiteral(" ORDER BY ID ASC"), full));
    QCOMPARE(search->QueryData.rows(), full.rows());

    // A condition between: the rows held are filtered by it as well.
    exclude(2);
    // ID 6 with 6000 is above this limit and 2 has just been excluded, so only 4 is left of 2, 4
    // and 6.
    search->appendCondition(QStringLiteral("a_Max"), QStringLiteral("<="), 5000.0);
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    QCOMPARE(fx.queries.size(), asked);
    QCOMPARE(idsOf(search->QueryData), (QList<int>{4}));
    QCOMPARE(idsOf(search->QueryData), databaseIds());

    // Rows read anew in between are not the rows the re-run left.
    asked = fx.queries.size();
    // Puts rows 1 and 4 into QueryData, though 1 was dropped long ago by the first condition. That
    // makes it possible to exclude 1 and shows that the re-run no longer trusts the rows at hand.
    QVERIFY(search->OpenQuery(QStringLiteral("SELECT * FROM Actuator WHERE ID IN (1, 4)"),
                              QString()));
    exclude(1);
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Rows);
    // One statement is the OpenQuery above, the other the re-run itself.
    QCOMPARE(fx.queries.size(), asked + 2);
    // The candidates are given as one list, the conditions follow in the order they were added,
    // and the exclusions are gathered at the end in the order they were made: 3, 5, 2 and now 1.
    QCOMPARE(fx.queries.last(),
             QStringLiteral("SELECT ID FROM Actuator WHERE ID IN (1,2,3,4,5,6) AND a_Max>=2000"
                            " AND a_Max<=5000 AND ID NOT IN (3,5,2,1) ORDER BY ID ASC"));
    QCOMPARE(idsOf(search->QueryData), (QList<int>{4}));

    // Every row excluded: nothing is left, as the database says.
    exclude(4);
    QCOMPARE(search->rerunCandidates("test"), actuator::Rerun::Empty);
    QCOMPARE(idsOf(search->QueryData), databaseIds());
}

// The rows of a chain run share their charts: each point of a curve is read from the
// catalogue once per run, and read again by the next run, which may see another catalogue.
void TstActuatorSearch::eachCurvePointReadOncePerRun()
{
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    // The charts come from the product catalogue and not from rows made by the test, so nothing
    // below makes sense unless it could be opened.
    QVERIFY(fx.ok());
    QHash<QString, int> reads;
    actuator::JudgeContext context;
    context.dm = &fx.dm();
    // The function counts the reading and then calculates the real value, so the judges decide as
    // they would without it. It holds references to the counter and the fixture, which are
    // declared before the search and outlive it.
    context.curveValue = [&](const TExpressKey &key) {
        // Series, page, picture, curve and X together name one point. Leaving one out would make
        // different points look like repeated readings.
        ++reads[QStringLiteral("%1/%2/%3/%4/%5")
                    .arg(key.SeriesName)
                    .arg(key.PageNumber)
                    .arg(key.PictureNumber)
                    .arg(key.CurveNumber)
                    .arg(key.X)];
        return CalcExpValue(fx.dm(), key);
    };
    ActuatorSearch search(context);
    search.InputValue = permissiveInput();
    search.InputValue.TypeID = 28; // mass and overhang charts for every row
    // No reading at all counts as a failure too, since otherwise a chain that never touched a
    // chart would pass.
    const auto readOnce = [&reads] {
        for (auto it = reads.cbegin(); it != reads.cend(); ++it) {
            if (it.value() != 1)
                return false;
        }
        return !reads.isEmpty();
    };

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(search.Search());
    // With a single candidate there would be nothing to share, and each point would be read once
    // in any case.
    QVERIFY(search.QueryData.RecordCount() > 1);
    QVERIFY(readOnce());

    // Two checks of the first candidate: each reads its points once, the second again.
    search.QueryData.First();
    search.ResultModelNo = search.QueryData.AsString(QStringLiteral("Model_No"));
    search.ResultModelID = search.QueryData.AsInteger(QStringLiteral("ID"));
    // Choosing a model and opening its row has to come before the chain, which works on the row in
    // QueryData.
    QVERIFY(search.OpenModelRow());
    reads.clear();
    QVERIFY(search.RunJudgeChain());
    QVERIFY(readOnce());
    // The points of the first check are kept, because the counter is emptied before the second.
    const QList<QString> points = reads.keys();
    reads.clear();
    QVERIFY(search.RunJudgeChain());
    QVERIFY(readOnce());
    // The second check has to ask for exactly the same points, which shows that nothing was
    // carried over from the first. Sets are compared because the order of a hash is not fixed.
    QCOMPARE(QSet<QString>(reads.keyBegin(), reads.keyEnd()),
             QSet<QString>(points.cbegin(), points.cend()));
}

KOVA_REGISTER_TEST(TstActuatorSearch);
#include "tst_ActuatorSearch.moc"
