/*
 * Checks how units, parameters and scheme rows load from a database, how values convert, how typed
 * text is rounded and tested against limits, and which texts and messages come out. Tests that
 * need a catalogue build a Fixture, which fills an in-memory database and then opens a TUnitManage
 * on it; parameters found there go into the core::units rules. The input checks work on hand-built
 * pops instead. The last test runs over the generated product database and compares it with a
 * table of independent values. The decimal separator is shared state, fixed to a point before the
 * first test.
 */
#include "TUnitManage.h"
#include "MessageService.h"
#include "TXMLLan.h"
#include "NumberFormat.h"
#include "TDM.h"
#include "TestRegistry.h"
#include "UnitRules.h"
#include "UnitTexts.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A small catalogue: speeds (1), lengths (3), masses (4) and temperatures (6) with
// Fahrenheit, Kelvin (offset) and Rankine (multiplier and offset); names "F" and "degf"
// carry factors 1/0 so that the by-name Fahrenheit rule shows in the results.
const char *const FixtureSql[] = {
    "CREATE TABLE UnitCategory (UnitCategoryID INTEGER NOT NULL, SubUnitCategoryID INTEGER "
    "NOT NULL, UnitName TEXT NOT NULL, MultiPlier REAL NOT NULL, AddNum REAL NOT NULL, "
    "UnitNameExt TEXT)",
    "CREATE TABLE ParaInfo (SeriesID INTEGER NOT NULL, ParaID INTEGER NOT NULL, ParaType "
    "INTEGER NOT NULL, UnitCategoryID INTEGER NOT NULL, SubUnitCategoryID INTEGER NOT NULL, "
    "IsDefaultUnit INTEGER NOT NULL, Avail_DecPoint INTEGER NOT NULL, InputMin REAL NOT NULL, "
    "InputMax REAL NOT NULL, Confine INTEGER NOT NULL, DefNum REAL, LanId INTEGER NOT NULL)",
    "CREATE TABLE CommonValue (RecNumber INTEGER PRIMARY KEY, SeriesID INTEGER NOT NULL, "
    "ParaID INTEGER NOT NULL, UnitCategoryID INTEGER NOT NULL, SubUnitCategoryID INTEGER NOT "
    "NULL, LanID INTEGER NOT NULL, SortNo INTEGER NOT NULL, NumPopData REAL NOT NULL, "
    "ParaDisName TEXT)",
    "CREATE TABLE UnitSchemeDetail (SchemeID INTEGER NOT NULL, SeriesID INTEGER NOT NULL, "
    "ItemID INTEGER NOT NULL, UnitCategoryID INTEGER NOT NULL, SubUnitCategoryID INTEGER NOT "
    "NULL)",
    "INSERT INTO UnitCategory (UnitCategoryID, SubUnitCategoryID, UnitName, MultiPlier, AddNum)"
    " VALUES (1,1,'mm/s',1,0), (1,2,'m/min',1000.0/60,0), (3,1,'mm',1,0), (3,2,'inch',25.4,0),"
    " (3,3,'cm',10,0), (4,1,'kg',1,0), (4,2,'g',0.001,0), (4,3,'lb',0.45359237,0),"
    " (6,1,'degC',1,0), (6,2,'degF',5.0/9,160.0/9), (6,3,'K',1,273.15),"
    " (6,4,'degR',5.0/9,273.15), (6,5,'degf',1,0), (6,6,'F',1,0)",
    // Common parameters: 40 shadows series 1's 40; 950 is in another language and never read.
    "INSERT INTO ParaInfo VALUES (0,40,1,1,1,1,1,0,2000,3,100,1033),"
    " (0,40,1,1,2,0,2,0,120,3,6,1033), (0,900,1,3,1,1,2,0,1000,3,0,1033),"
    " (0,900,1,3,2,0,3,0,40,3,0,1033),"
    " (0,950,1,3,1,1,2,0,1000,3,0,1041)",
    // Series 1: 10 is the loaded marker (mm default and first, inch); 20 temperature;
    // 40 shadowed; 70 without common values; 110 with a duplicate value;
    // 230 with its default unit (m/min) second.
    "INSERT INTO ParaInfo VALUES (1,10,0,3,1,1,1,0,1000,1,100,1033),"
    " (1,10,0,3,2,0,3,0,40,1,4,1033), (1,20,0,6,1,1,0,-10,40,3,20,1033),"
    " (1,20,0,6,2,0,0,14,104,3,68,1033), (1,40,0,1,1,1,1,0,500,3,100,1033),"
    " (1,70,0,3,1,1,1,0,100,3,0,1033), (1,110,0,3,1,1,2,0,500,3,10,1033),"
    " (1,110,0,3,2,0,3,0,20,3,0.4,1033), (1,230,0,1,1,0,0,0,1000,3,100,1033),"
    " (1,230,0,1,2,1,2,0,60,3,6,1033), (2,10,0,3,1,1,1,0,100,3,10,1033),"
    " (2,50,0,4,1,1,2,0,10,3,1,1033)",
    "INSERT INTO CommonValue (SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, LanID, "
    "SortNo, NumPopData) VALUES (1,10,3,1,1033,1,100), (1,10,3,1,1033,2,50),"
    " (1,10,3,1,1033,3,200), (1,10,3,1,1041,4,999), (1,10,3,2,1033,1,2), (1,10,3,2,1033,2,4),"
    " (1,10,3,2,1033,3,8), (1,20,6,1,1033,1,0), (1,20,6,1,1033,2,20), (1,20,6,1,1033,3,25),"
    " (1,20,6,1,1033,4,40), (1,20,6,2,1033,1,32), (1,20,6,2,1033,2,68), (1,20,6,2,1033,3,77),"
    " (1,20,6,2,1033,4,104), (1,40,1,1,1033,1,100), (1,110,3,1,1033,1,50),"
    " (1,110,3,1,1033,2,10), (1,110,3,1,1033,3,20), (1,110,3,1,1033,4,20),"
    " (1,110,3,2,1033,1,2), (1,110,3,2,1033,2,0.4), (1,110,3,2,1033,3,0.8),"
    " (1,110,3,2,1033,4,0.8), (1,230,1,1,1033,1,100), (1,230,1,1,1033,2,500),"
    " (1,230,1,2,1033,1,6), (1,230,1,2,1033,2,30), (2,10,3,1,1033,1,10), (2,50,4,1,1033,1,1),"
    " (2,50,4,1,1033,2,2)",
    "INSERT INTO UnitSchemeDetail VALUES (1,1,2,6,2), (1,1,11,3,2), (2,1,2,6,1)",
};

// A test that changes ranges, closes a table or adds rows builds its own Fixture, so nothing it
// does reaches the next data row. The price is a full set of statements per row, which is why the
// catalogue is kept small.
struct Fixture
{
    // Declared before the manager on purpose: members are destroyed in reverse order, so the
    // manager goes first and its pointer to this object never dangles.
    std::unique_ptr<TDM> dm = std::make_unique<TDM>();
    // Stays empty until the end of the constructor, because the manager has to find the tables
    // already filled.
    std::unique_ptr<TUnitManage> units;

    Fixture()
    {
        // The name ":memory:" gives a private SQLite database that vanishes with its connection.
        // qFatal is used because QVERIFY merely returns from the function it stands in, and a
        // constructor left that way would hand the test a half-built fixture.
        if (!dm->ConnectTo(QStringLiteral(":memory:")))
            qFatal("cannot open the in-memory database");
        // The statements run in array order, so a table must be created before rows go into it.
        // One statement spans several adjacent literals that the compiler joins; a comma in the
        // wrong place splits it, and a missing one glues two statements together.
        for (const char *sql : FixtureSql) {
            if (!dm->Execute(QLatin1String(sql)))
                qFatal("fixture statement failed: %s", sql);
        }
        // Must follow the statements: tests look up units, common parameters and scheme rows with
        // no further load call. The language 1041 differs from the 1033 of the parameter rows on
        // purpose, to show that the manager's language does not choose the rows.
        units = std::make_unique<TUnitManage>(dm.get(), 1041);
    }
    TUnitManage &um() { return *units; }
    // Stops the run when the parameter is missing, so callers can use a reference without a check.
    // The lookup prefers common parameters: asking for series 1, id 40 gives the one of series 0.
    // Series parameters need LoadSeries first.
    const TSinglePara &para(int series, int paraId)
    {
        const TSinglePara *p = units->FindPara(series, paraId);
        if (!p)
            qFatal("fixture parameter %d/%d missing", series, paraId);
        return *p;
    }
};

// A pop of one unit of the fixture's unit table, for the conversion tables.
TSinglePop popOf(const TUnitManage &um, int category, int sub, int decimals)
{
    // Limits and value list keep their defaults, since conversion needs just the unit, its ids and
    // the decimals. The unit must exist in the catalogue: Q_ASSERT does nothing in a build with
    // QT_NO_DEBUG, and the next line dereferences the pointer.
    TSinglePop pop;
    const TUnitItem *item = um.FindUnitItem(category, sub);
    Q_ASSERT(item);
    pop.UnitItem = *item;
    pop.CategoryID = category;
    pop.SubCategoryID = sub;
    pop.Avail_DecPoint = decimals;
    return pop;
}

// Packs series and id into one number, so a whole load compares in one line: series 1, id 110
// gives 1110, while common parameters of series 0 keep their bare id, such as 900. The codes are
// unique as long as ids stay below 1000. The order of Paras is kept, so comparisons check the load
// order too.
QList<int> paraIds(const TUnitManage &um)
{
    QList<int> ids;
    for (const TSinglePara &p : um.Paras)
        ids << p.SeriesID * 1000 + p.ParaID;
    return ids;
}

// One unit's value in its category's base unit, known apart from the catalogue: a wrong
// factor or offset in the product database shows against these. zeroInBase is 0 of the unit.
struct KnownUnit
{
    const char *name;
    double inUnit;
    double inBase;
    // The default fits units that differ from the base by a factor alone. An offset unit must
    // state it: 0 degF is -160/9, about -17.78 degC.
    double zeroInBase = 0.0;
};

const double Pi = 3.14159265358979323846;

// Names must match the product database letter for letter. The values come from the definitions of
// the units, not from the catalogue: 6 m/min is 6 x 1000 / 60 = 100 mm/s, 0.5 G is 4903.325 mm/s2,
// and 60 rpm is 360 deg/s. Copying a factor over from the database would make the comparison
// worthless.
const KnownUnit KnownUnits[] = {
    {"mm/s", 12.5, 12.5},          {"m/min", 6, 100},           {"inch/s", 2, 50.8},
    {"mm/s2", 500, 500},           {"m/s2", 2, 2000},           {"G", 0.5, 4903.325},
    {"mm", 42, 42},                {"cm", 3, 30},               {"m", 0.25, 250},
    {"inch", 2, 50.8},             {"kg", 1.5, 1.5},            {"g", 250, 0.25},
    {"lb", 10, 4.5359237},         {"N", 20, 20},               {"kgf", 2, 19.6133},
    {"lbf", 10, 44.482216152605},  {"degC", 25, 25},            {"degF", 212, 100, -160.0 / 9},
    {"s", 1.5, 1.5},               {"ms", 250, 0.25},           {"%", 60, 60},
    {"N.m", 3, 3},                 {"kgf.m", 2, 19.6133},       {"N.cm", 150, 1.5},
    {"lbf.in", 10, 1.129848290276167},
    {"deg", 90, 90},               {"rad", Pi / 2, 90},         {"deg/s", 180, 180},
    {"rpm", 60, 360},              {"rad/s", Pi, 180},          {"deg/s2", 1000, 1000},
    {"rad/s2", 2 * Pi, 360},       {"kg.m2", 0.001, 0.001},     {"kg.cm2", 50, 0.005},
    {"g.cm2", 20000, 0.002},       {"g/cm3", 7.85, 7.85},       {"kg/m3", 7850, 7.85},
    {"-", 0.3, 0.3},
};

// Compares names exactly, with case. Null means the table has no such unit, which
// everyCatalogueUnit turns into a failure that tells what to add.
const KnownUnit *knownUnit(const QString &name)
{
    for (const KnownUnit &unit : KnownUnits) {
        if (name == QLatin1String(unit.name))
            return &unit;
    }
    return nullptr;
}

// Conversions go through 5/9, 1000/60 and 25.4: a few ulps of the result.
bool near(double a, double b)
{
    // The tolerance is relative above 1 and absolute below it: 4903.325 may be off by about
    // 4.9e-6, while 0.002 may be off by 1e-9. Without the floor of 1, an expected 0 would demand
    // an exact 0. The scale comes from the second argument, so the expected value belongs there.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot named with the
// suffix _data first to get the rows for its test.
class TstTUnitManage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test knows these two by name: the first runs once before all other slots, the second once
    // after them.
    void initTestCase();
    void cleanupTestCase();

    void loadUnits();
    void loadParasAndSeries();
    void findPara_data();
    void findPara();
    void schemeUnit_data();
    void schemeUnit();

    void toBaseAndBack_data();
    void toBaseAndBack();
    void convertUnit_data();
    void convertUnit();

    void readRule_data();
    void readRule();
    void showRule_data();
    void showRule();
    void unitChangeRule_data();
    void unitChangeRule();
    void textShowsValue_data();
    void textShowsValue();

    void fixedText_data();
    void fixedText();
    void limitText_data();
    // The pairing of rows and test goes by name and not by place, so limitText still gets its rows
    // although another pair stands between.
    void exactListValues_data();
    void exactListValues();
    void limitText();
    void checkInput_data();
    void checkInput();
    void checkInputAtShownLimits_data();
    void checkInputAtShownLimits();
    void messageAndFieldAgree_data();
    void messageAndFieldAgree();
    void checkInputNotANumber_data();
    void checkInputNotANumber();
    void rangeMessage_data();
    void rangeMessage();
    void showRangeMessageBox();

    void setParaRange_data();
    void setParaRange();
    void chooseUnits_data();
    void chooseUnits();
    void itemNumsAndDefNum();
    void everyCatalogueUnit_data();
    void everyCatalogueUnit();

private:
    // The separator in force before the first test, kept so that cleanupTestCase can put it back.
    QChar m_separator;
};

void TstTUnitManage::initTestCase()
{
    // Read before it is overwritten. Expected texts such as "12.5" are written with a point, and
    // on a system with a decimal comma they would fail without the fixed separator.
    m_separator = core::NumberFormat::decimalSeparator();
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstTUnitManage::cleanupTestCase()
{
    // The setting is static and would outlive this class, so other tests in the same process would
    // otherwise run with the point.
    core::NumberFormat::setDecimalSeparator(m_separator);
}

// Reads the catalogue right after construction, with no load call in between, and looks up one
// unit that exists and two that do not.
void TstTUnitManage::loadUnits()
{
    Fixture f;
    QVERIFY(f.um().Loaded());
    QCOMPARE(f.um().LanguageID, 1041);
    QCOMPARE(f.um().Units.size(), 4);
    // Category and unit count share one number: 66 is category 6 with six units, 12 is category 1
    // with two. This works while a category has fewer than ten units.
    QList<int> categories;
    for (const TSingleUnit &u : f.um().Units)
        categories << u.CategoryID * 10 + u.Count();
    QCOMPARE(categories, (QList<int>{12, 33, 43, 66}));
    const TUnitItem *degF = f.um().FindUnitItem(6, 2);
    QVERIFY(degF);
    QCOMPARE(degF->UnitName, QStringLiteral("degF"));
    // The offset is stored in the base unit and subtracted after the multiplication: 212 x 5/9 -
    // 160/9 = 100.
    QVERIFY(near(degF->AddNum, 160.0 / 9));
    // Both kinds of miss give null: a category that does not exist, and a missing unit within a
    // category that does.
    QVERIFY(!f.um().FindCategory(5));
    QVERIFY(!f.um().FindUnitItem(3, 9));
}

// Follows one manager through loading, loading again, reloading and switching series. The steps
// build on each other, so their order matters.
void TstTUnitManage::loadParasAndSeries()
{
    Fixture f;
    TUnitManage &um = f.um();
    // Only LanId 1033 rows are read, whatever the manager's language.
    QCOMPARE(paraIds(um), (QList<int>{40, 900}));

    // Adds series 1 behind the common parameters. Its parameter 40 is loaded as well, as 1040;
    // shadowing by the common 40 happens in the lookup, not here. The common parameters have no
    // common values either, yet they load, so that condition applies to series parameters.
    QVERIFY(um.LoadSeries(1));
    // Parameter 70 has no common values and is not loaded at all.
    const QList<int> withSeries1{40, 900, 1010, 1020, 1040, 1110, 1230};
    QCOMPARE(paraIds(um), withSeries1);
    QVERIFY(um.LoadSeries(1)); // parameter 10 marks series 1 as loaded
    // The list is unchanged: a second load must not append the same parameters again.
    QCOMPARE(paraIds(um), withSeries1);

    const TSinglePara &list = f.para(1, 110);
    // The values come out ascending, not by SortNo, which would give 50, 10, 20, 20. The duplicate
    // 20 stays in the list; itemNums drops it later for display.
    QCOMPARE(list.Pops.at(0).NumPopData, (QList<double>{10, 20, 20, 50}));
    QCOMPARE(list.Pops.at(1).NumPopData, (QList<double>{0.4, 0.8, 0.8, 2}));
    // The row with 999 belongs to language 1041 and must not appear here.
    QCOMPARE(f.para(1, 10).Pops.at(0).NumPopData, (QList<double>{50, 100, 200}));
    QCOMPARE(f.para(1, 20).Pops.at(1).UnitItem.UnitName, QStringLiteral("degF"));
    QCOMPARE(f.para(1, 20).Pops.at(1).CategoryID, 6);

    // Reloading drops the series parameters and leaves the common ones, so series 1 has to be
    // loaded again afterwards and must not be taken as still loaded.
    QVERIFY(um.ReloadParas());
    QCOMPARE(paraIds(um), (QList<int>{40, 900}));
    QVERIFY(um.LoadSeries(1));
    QCOMPARE(paraIds(um), withSeries1);

    // Replaces the loaded series rather than adding to it: the parameters of series 1 are gone and
    // those of series 2 follow the common ones.
    QVERIFY(um.ResetSeries(2));
    QCOMPARE(paraIds(um), (QList<int>{40, 900, 2010, 2050}));

    // A unit the unit table lacks is skipped (and reported), the others stay.
    QVERIFY(f.dm->Execute(QStringLiteral(
        "INSERT INTO ParaInfo VALUES (0,900,1,3,9,0,3,0,40,3,0,1033)")));
    // Has to stand before the call that warns. Qt Test also fails the test when an announced
    // message does not arrive, so this checks that the skipped unit is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unit 3/9")));
    QVERIFY(um.ReloadParas());
    // Millimetre and inch remain; the row naming unit 3/9 adds no pop.
    QCOMPARE(f.para(0, 900).Pops.size(), 2);
}

// The rows assume that series 1 alone is loaded. So 2/20 finds nothing, while 900 is found for
// series 3, which the fixture does not even contain, because common parameters answer for any
// series.
void TstTUnitManage::findPara_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("foundSeries"); // -1: none

    QTest::newRow("common parameter shadows the series one") << 1 << 40 << 0;
    QTest::newRow("series parameter") << 1 << 20 << 1;
    QTest::newRow("series parameter without common values") << 1 << 70 << -1;
    QTest::newRow("parameter of another series") << 2 << 20 << -1;
    QTest::newRow("common parameter from any series") << 3 << 900 << 0;
}

void TstTUnitManage::findPara()
{
    QFETCH(int, series);
    QFETCH(int, paraId);
    QFETCH(int, foundSeries);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara *p = f.um().FindPara(series, paraId);
    // Null is mapped to -1, so a missing parameter and a wrong series are told apart in one
    // comparison.
    QCOMPARE(p ? p->SeriesID : -1, foundSeries);
    if (p)
        QCOMPARE(p->ParaID, paraId);
}

// The return value and the found flag mean different things. A table that can be searched but has
// no row gives true with found false; a closed table gives false for both. In either miss both ids
// come back as -1.
void TstTUnitManage::schemeUnit_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("tableOpen");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("sub");

    QTest::newRow("scheme names degF") << 1 << 2 << true << true << true << 6 << 2;
    QTest::newRow("other scheme, same item") << 2 << 2 << true << true << true << 6 << 1;
    QTest::newRow("no row for the item") << 1 << 3 << true << true << false << -1 << -1;
    QTest::newRow("scheme table not loaded") << 1 << 2 << false << false << false << -1 << -1;
}

void TstTUnitManage::schemeUnit()
{
    QFETCH(int, scheme);
    QFETCH(int, item);
    QFETCH(bool, tableOpen);
    QFETCH(bool, result);
    QFETCH(bool, found);
    QFETCH(int, category);
    QFETCH(int, sub);
    Fixture f;
    // Closing the table is how a row stands in for scheme data that was not loaded.
    if (!tableOpen)
        f.um().SchemeDetail.Close();
    // The start values 99 and true match no expected miss, so a miss passes only if GetSchemeUnit
    // really writes -1, -1 and false and does not leave its outputs alone.
    int cat = 99;
    int subId = 99;
    bool hit = true;
    QCOMPARE(f.um().GetSchemeUnit(scheme, 1, item, cat, subId, &hit), result);
    QCOMPARE(hit, found);
    QCOMPARE(cat, category);
    QCOMPARE(subId, sub);
}

// Expected values follow base = value x MultiPlier - AddNum. For Rankine, 671.67 x 5/9 = 373.15,
// less 273.15 gives 100 degC; Kelvin has the factor 1 and uses the offset alone. The value -40 is
// the same in both temperature scales, which catches a wrong sign of the offset.
void TstTUnitManage::toBaseAndBack_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("shown");

    QTest::newRow("mm/s is the base") << 1 << 1 << 1 << 12.5 << 12.5 << "12.5";
    QTest::newRow("m/min") << 1 << 2 << 2 << 6.0 << 100.0 << "6.00";
    QTest::newRow("inch") << 3 << 2 << 3 << 2.0 << 50.8 << "2.000";
    QTest::newRow("pound") << 4 << 3 << 4 << 1.0 << 0.45359237 << "1.0000";
    QTest::newRow("degF boiling point") << 6 << 2 << 1 << 212.0 << 100.0 << "212.0";
    QTest::newRow("degF freezing point") << 6 << 2 << 1 << 32.0 << 0.0 << "32.0";
    QTest::newRow("degF below zero") << 6 << 2 << 0 << -40.0 << -40.0 << "-40";
    QTest::newRow("kelvin, offset only") << 6 << 3 << 2 << 373.15 << 100.0 << "373.15";
    QTest::newRow("rankine, multiplier and offset") << 6 << 4 << 2 << 671.67 << 100.0
                                                    << "671.67";
}

void TstTUnitManage::toBaseAndBack()
{
    QFETCH(int, category);
    QFETCH(int, sub);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(double, base);
    QFETCH(QString, shown);
    Fixture f;
    // The decimals come from the row and not from a parameter; they affect the formatted text and
    // not the two conversions.
    const TSinglePop pop = popOf(f.um(), category, sub, decimals);
    const double b = TUnitManage::ToBase(pop, value);
    QVERIFY2(near(b, base), qPrintable(QString::number(b, 'g', 17)));
    // Starts from the expected base value and not from the computed one, so an error in ToBase
    // cannot cancel out against the same error in FromBase.
    QVERIFY(near(TUnitManage::FromBase(pop, base), value));
    QCOMPARE(TUnitManage::FormatFromBase(pop, base), shown);
}

// The target names "degF" and "F" select the Fahrenheit rule, value x 1.8 + 32, whatever their
// factors are: "F" has the factors 1 and 0 and still gives 212 for 100 degC. The comparison is
// case-sensitive, so "degf" goes by its factors and gives 100. Other units pass through the base:
// 1 inch is 25.4 mm, which is 2.54 cm.
void TstTUnitManage::convertUnit_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("fromSub");
    QTest::addColumn<int>("toSub");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("degC to degF by name") << 6 << 1 << 2 << 100.0 << 212.0;
    QTest::newRow("degC to F by name, factors ignored") << 6 << 1 << 6 << 100.0 << 212.0;
    QTest::newRow("degf: other case uses the factors") << 6 << 1 << 5 << 100.0 << 100.0;
    QTest::newRow("degF to kelvin") << 6 << 2 << 3 << 212.0 << 373.15;
    QTest::newRow("kelvin to degF") << 6 << 3 << 2 << 373.15 << 212.0;
    QTest::newRow("rankine to degC") << 6 << 4 << 1 << 491.67 << 0.0;
    QTest::newRow("inch to cm") << 3 << 2 << 3 << 1.0 << 2.54;
    QTest::newRow("m/min to mm/s") << 1 << 2 << 1 << 1.2 << 20.0;
    QTest::newRow("gram to pound") << 4 << 2 << 3 << 453.59237 << 1.0;
}

void TstTUnitManage::convertUnit()
{
    QFETCH(int, category);
    QFETCH(int, fromSub);
    QFETCH(int, toSub);
    QFETCH(double, value);
    QFETCH(double, expected);
    Fixture f;
    // The formatted decimals of the pops play no part, as the result is an unrounded number.
    const double result = TUnitManage::ConvertUnit(popOf(f.um(), category, fromSub, 2),
                                                   popOf(f.um(), category, toSub, 2), value);
    QVERIFY2(std::fabs(result - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)),
             qPrintable(QString::number(result, 'g', 17)));
}

// What is kept is in the default unit, wherever that stands in the list. Typing 100 mm/s into
// parameter 230 keeps 100 / (1000/60) = 6 m/min; typing 2 inch into parameter 10 keeps 50.8 mm.
void TstTUnitManage::readRule_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("kept");

    // Parameter 10: default = first unit (mm), inch second. 230: mm/s first, default m/min.
    QTest::newRow("default is first, typed in it") << 10 << 0 << 12.5 << 12.5;
    QTest::newRow("default is first, typed in inch") << 10 << 1 << 2.0 << 50.8;
    QTest::newRow("default not first, typed in it") << 230 << 1 << 6.0 << 6.0;
    QTest::newRow("default not first, typed in first") << 230 << 0 << 100.0 << 6.0;
}

void TstTUnitManage::readRule()
{
    QFETCH(int, paraId);
    QFETCH(int, current);
    QFETCH(double, typed);
    QFETCH(double, kept);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara &p = f.para(1, paraId);
    // Taken from the parameter's own default flag: 0 for parameter 10 and 1 for parameter 230.
    // Both positions are tested because the conversion starts from the default unit, which need
    // not be the first one.
    const int def = core::units::defaultUnitIndex(p);
    QVERIFY(near(core::units::readRule(p, current, def, typed), kept));
}

// The way back from readRule: a kept value in the default unit becomes text with the decimals of
// the unit on show. So 50.8 mm reads "2.000" in inch with three decimals, and 6 m/min reads "100"
// in mm/s with none.
void TstTUnitManage::showRule_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("shown");

    QTest::newRow("in the default unit, its decimals") << 10 << 0 << 12.345 << "12.3";
    QTest::newRow("default first, shown in inch") << 10 << 1 << 50.8 << "2.000";
    QTest::newRow("default not first, shown in it") << 230 << 1 << 6.0 << "6.00";
    QTest::newRow("default not first, shown in first") << 230 << 0 << 6.0 << "100";
}

void TstTUnitManage::showRule()
{
    QFETCH(int, paraId);
    QFETCH(int, current);
    QFETCH(double, kept);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara &p = f.para(1, paraId);
    QCOMPARE(core::units::showRule(p, current, core::units::defaultUnitIndex(p), kept), shown);
}

// Differs from showRule in one case: going back to a default unit that is not the first gives up
// to four significant digits without trailing zeros. There 6 reads "6" where showRule writes
// "6.00", and 6.123456 reads "6.123" where two decimals would give "6.12".
void TstTUnitManage::unitChangeRule_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("shown");

    QTest::newRow("default first, to inch") << 10 << 1 << 50.8 << "2.000";
    QTest::newRow("default first, back to it: fixed") << 10 << 0 << 12.0 << "12.0";
    QTest::newRow("default not first, back to it: 4 digits") << 230 << 1 << 6.123456 << "6.123";
    QTest::newRow("default not first, back to it: no zeros") << 230 << 1 << 6.0 << "6";
    QTest::newRow("default not first, to first") << 230 << 0 << 6.0 << "100";
}

void TstTUnitManage::unitChangeRule()
{
    QFETCH(int, paraId);
    QFETCH(int, current);
    QFETCH(double, kept);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara &p = f.para(1, paraId);
    QCOMPARE(core::units::unitChangeRule(p, current, core::units::defaultUnitIndex(p), kept),
             shown);
}

// The expected answers fit a tolerance of half a step of the text's last digit. "12.3" against
// 12.345 is 0.045 off, within 0.05, while "12.4" is 0.055 off. With an exponent the step moves
// along: "1.235E1" is good to 0.005, but "1.3E1" just to 0.5 and lies 0.655 away.
void TstTUnitManage::textShowsValue_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kept");
    QTest::addColumn<bool>("shows");

    // Parameter 10: mm (1 decimal, the default) and inch (3 decimals); 230: m/min (2
    // decimals, the default, second) after mm/s.
    QTest::newRow("the program's text") << 10 << 0 << "12.3" << 12.345 << true;
    QTest::newRow("written with a comma") << 10 << 0 << "12,3" << 12.345 << true;
    QTest::newRow("more digits than the unit shows") << 10 << 0 << "12.345" << 12.345 << true;
    QTest::newRow("another value") << 10 << 0 << "1,5" << 0.1 << false;
    QTest::newRow("another value with a comma, in range") << 10 << 0 << "0,5" << 0.1 << false;
    QTest::newRow("one step of its last digit off") << 10 << 0 << "12.4" << 12.345 << false;
    QTest::newRow("a whole number is exact to its units") << 10 << 0 << "100" << 140.0 << false;
    // 50 mm is 1.968504 inch. "1.969" is 0.000496 away and "1.968" is 0.000504 away, so these two
    // rows sit close on either side of the half step of 0.0005.
    QTest::newRow("converted and rounded") << 10 << 1 << "1.969" << 50.0 << true;
    QTest::newRow("converted, a step off") << 10 << 1 << "1.968" << 50.0 << false;
    QTest::newRow("four digits after a unit change") << 230 << 1 << "6.123" << 6.123456 << true;
    QTest::newRow("with an exponent") << 10 << 0 << "1.235E1" << 12.3456 << true;
    QTest::newRow("with an exponent, another value") << 10 << 0 << "1.3E1" << 12.345 << false;
    // An empty text does not stand for a kept 0 here, although checkInput reads an empty field as
    // 0.
    QTest::newRow("empty") << 10 << 0 << "" << 0.0 << false;
    QTest::newRow("not a number") << 10 << 0 << "abc" << 0.0 << false;
}

// Whether a field's text stands for the value a history file keeps behind it: a text the
// program wrote does, a text edited by hand to another value does not.
void TstTUnitManage::textShowsValue()
{
    QFETCH(int, paraId);
    QFETCH(int, current);
    QFETCH(QString, text);
    QFETCH(double, kept);
    QFETCH(bool, shows);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara &p = f.para(1, paraId);
    QCOMPARE(core::units::textShowsValue(text, p, current, core::units::defaultUnitIndex(p), kept),
             shows);
}

// Rounding takes two steps: first to eight significant digits, then to the decimals, with halves
// going away from zero. The first step alone turns 123456789 into 123456790, and the second turns
// -0.004 into a plain zero whose sign is dropped.
void TstTUnitManage::fixedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("padded with zeros") << 12.3 << 3 << "12.300";
    QTest::newRow("carry into a new digit") << 9.995 << 2 << "10.00";
    QTest::newRow("half rounds away from zero") << 0.5 << 0 << "1";
    QTest::newRow("negative half away from zero") << -2.5 << 0 << "-3";
    QTest::newRow("no negative zero") << -0.004 << 2 << "0.00";
    QTest::newRow("tiny value") << 1e-7 << 2 << "0.00";
    QTest::newRow("beyond 8 digits: rounded there first") << 123456789.0 << 2 << "123456790.00";
    QTest::newRow("negative decimals count as none") << 7.6 << -1 << "8";
}

void TstTUnitManage::fixedText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The 8 is the number of significant digits for the first rounding step.
    QCOMPARE(core::units::fixedText(value, decimals, 8), text);
}

using Outcome = core::units::InputCheck::Outcome;

// Confine 0 excludes both limits, 1 includes the minimum, 2 the maximum and 3 both; other numbers
// switch the range test off. The rewrite column tells whether the field gets the rounded text,
// which happens for an accepted value under one of the four modes.
void TstTUnitManage::checkInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("confine");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<double>("checked");
    QTest::addColumn<bool>("rewrite");
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<double>("exact"); // behind a text the program wrote; NaN: typed

    const int ok = int(Outcome::Accepted);
    const int out = int(Outcome::OutOfRange);
    // The rounded value is checked, not the typed one.
    QTest::newRow("rounds onto max, Confine 0 rejects")
        << "99.96" << 1 << 0.0 << 100.0 << 0 << out << 100.0 << false << "100.0" << qQNaN();
    // The same text and range as the row before, with the limits now included: 99.96 becomes 100.0
    // at one decimal, and that sits on the maximum.
    QTest::newRow("rounds onto max, Confine 3 accepts")
        << "99.96" << 1 << 0.0 << 100.0 << 3 << ok << 100.0 << true << "100.0" << qQNaN();
    QTest::newRow("no decimals, 99.6 is 100 under Confine 0")
        << "99.6" << 0 << 0.0 << 100.0 << 0 << out << 100.0 << false << "100" << qQNaN();
    QTest::newRow("ties away from zero") << "12.345" << 2 << 0.0 << 100.0 << 3 << ok << 12.35
                                         << true << "12.35" << qQNaN();
    // In binary, 1.005 is slightly below 1.005 and would round straight to 1.00. Rounding to eight
    // digits first restores the tie, which then goes up.
    QTest::newRow("8 digits first: 1.005 is 1.01")
        << "1.005" << 2 << 0.0 << 100.0 << 3 << ok << 1.01 << true << "1.01" << qQNaN();
    QTest::newRow("Confine 0 rejects min") << "1" << 0 << 1.0 << 500.0 << 0 << out << 1.0
                                           << false << "1" << qQNaN();
    QTest::newRow("Confine 0 accepts inside") << "250" << 0 << 1.0 << 500.0 << 0 << ok << 250.0
                                              << true << "250" << qQNaN();
    QTest::newRow("Confine 1 accepts min") << "1" << 0 << 1.0 << 500.0 << 1 << ok << 1.0
                                           << true << "1" << qQNaN();
    QTest::newRow("Confine 1 rejects max") << "500" << 0 << 1.0 << 500.0 << 1 << out << 500.0
                                           << false << "500" << qQNaN();
    QTest::newRow("Confine 2 rejects min") << "1" << 0 << 1.0 << 500.0 << 2 << out << 1.0
                                           << false << "1" << qQNaN();
    QTest::newRow("Confine 2 accepts max") << "500" << 0 << 1.0 << 500.0 << 2 << ok << 500.0
                                           << true << "500" << qQNaN();
    QTest::newRow("Confine 3 accepts min") << "1" << 0 << 1.0 << 500.0 << 3 << ok << 1.0
                                           << true << "1" << qQNaN();
    QTest::newRow("Confine 3 accepts max") << "500" << 0 << 1.0 << 500.0 << 3 << ok << 500.0
                                           << true << "500" << qQNaN();
    QTest::newRow("Confine 3 rejects above") << "500.4" << 1 << 1.0 << 500.0 << 3 << out
                                             << 500.4 << false << "500.4" << qQNaN();
    // Confine 7 is no range mode, so 9999.999 passes a maximum of 500. The rounded value and text
    // are still worked out, but rewrite is false and the field keeps what was typed.
    QTest::newRow("no range mode: accepted as typed")
        << "9999.999" << 1 << 1.0 << 500.0 << 7 << ok << 10000.0 << false << "10000.0" << qQNaN();
    QTest::newRow("converted limit is reachable")
        << "0.3" << 1 << 0.0 << 0.1 + 0.2 << 3 << ok << 0.3 << true << "0.3" << qQNaN();
    // 0.1 + 0.2 is 0.30000000000000004 in binary, so 0.3 is strictly below it. The refusal shows
    // that a value within rounding error of a limit counts as lying on it.
    QTest::newRow("converted limit excluded under Confine 0")
        << "0.3" << 1 << 0.0 << 0.1 + 0.2 << 0 << out << 0.3 << false << "0.3" << qQNaN();
    // An empty field counts as the number 0 and not as an error, and so does a lone dash in the
    // next row.
    QTest::newRow("empty text reads 0") << "" << 1 << 0.0 << 100.0 << 3 << ok << 0.0 << true
                                        << "0.0" << qQNaN();
    QTest::newRow("dash after blanks reads 0") << " - " << 1 << 0.0 << 100.0 << 3 << ok << 0.0
                                               << true << "0.0" << qQNaN();
    // The result is 0.0 without a minus sign, in the text as well.
    QTest::newRow("small negative rounds to 0") << "-0.01" << 1 << -5.0 << 5.0 << 3 << ok << 0.0
                                                << true << "0.0" << qQNaN();
    QTest::newRow("decimal comma") << "12,5" << 1 << 0.0 << 100.0 << 3 << ok << 12.5 << true
                                   << "12.5" << qQNaN();
    QTest::newRow("blanks around a number") << " 12.5 " << 1 << 0.0 << 100.0 << 3 << ok << 12.5
                                            << true << "12.5" << qQNaN();
    // 50 mm written as 1.969 inch against the limit of 50 mm converted, 1.9685 inch: the
    // value behind the digits decides, not the digits rounded up past the limit.
    QTest::newRow("program's text rounded past a converted limit")
        << "1.969" << 3 << 0.0 << 50.0 / 25.4 << 2 << ok << 1.969 << true << "1.969"
        << 50.0 / 25.4;
}

using Stands = core::units::InputCheck::Stands;

// A limit converted from another unit has more digits than the field shows: the message gives
// it rounded outwards, and a value typed at that rounded limit stands for the limit itself
// where the limit is included.
void TstTUnitManage::checkInputAtShownLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("confine");
    QTest::addColumn<double>("exact"); // behind a text the program wrote; NaN: typed
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("stands");
    // 0.1 mm is 0.003937 inch and shows as 0.003, rounded down; 50 mm is 1.968504 inch and shows
    // as 1.969, rounded up. Both shown limits therefore lie just outside the real range, which is
    // what these rows probe.
    const double max = 50.0 / 25.4; // the range is 0.1 mm to 50 mm in inch, three decimals
    const int ok = int(Outcome::Accepted);
    const int out = int(Outcome::OutOfRange);
    const int shown = int(Stands::Shown);
    const int upper = int(Stands::UpperLimit);
    const int lower = int(Stands::LowerLimit);
    QTest::newRow("1.969 under <=: the upper limit") << "1.969" << 2 << qQNaN() << ok << upper;
    // The typed text is rounded to three decimals before it is compared with the shown limit, so
    // 1.9688 counts as 1.969 and stands for 50 mm.
    QTest::newRow("1.9688 rounds to 1.969: the upper limit")
        << "1.9688" << 3 << qQNaN() << ok << upper;
    QTest::newRow("1.970 past the shown limit") << "1.970" << 3 << qQNaN() << out << shown;
    QTest::newRow("9 far past") << "9" << 2 << qQNaN() << out << shown;
    QTest::newRow("1.969 under <: refused, as the message says")
        << "1.969" << 0 << qQNaN() << out << shown;
    QTest::newRow("1.968 under <: inside") << "1.968" << 0 << qQNaN() << ok << shown;
    // The mirror case at the low end: 0.003 is below the real minimum of 0.003937 but equals the
    // shown one, so it stands for that limit.
    QTest::newRow("0.003 under >=: the lower limit") << "0.003" << 1 << qQNaN() << ok << lower;
    QTest::newRow("0.003 under >: refused, as the message says")
        << "0.003" << 0 << qQNaN() << out << shown;
    QTest::newRow("0.004 under >: inside") << "0.004" << 2 << qQNaN() << ok << shown;
    QTest::newRow("0.002 past the shown lower limit") << "0.002" << 3 << qQNaN() << out << shown;
    // The program wrote 1.969 for 50 mm: exactly the limit.
    QTest::newRow("program's 1.969, exact at the limit")
        << "1.969" << 2 << max << ok << int(Stands::Exact);
    // The program wrote 1.969 for 50.01 mm against a limit of 50 mm: the limit shown is 1.969
    // too, so the field stands for the limit.
    QTest::newRow("program's 1.969, exact past the limit")
        << "1.969" << 3 << 50.01 / 25.4 << ok << upper;
    // The program wrote 1.968 for 50.001 mm under a limit of 50 mm excluded: the digits shown
    // are inside and are kept.
    QTest::newRow("program's 1.968, exact past an excluded limit")
        << "1.968" << 0 << 50.001 / 25.4 << ok << shown;
}

// Unlike checkInput, this also checks what an accepted text stands for: its own digits, the exact
// value behind it, or one of the limits.
void TstTUnitManage::checkInputAtShownLimits()
{
    QFETCH(QString, text);
    QFETCH(int, confine);
    QFETCH(double, exact);
    QFETCH(int, outcome);
    QFETCH(int, stands);
    TSinglePop pop;
    pop.Avail_DecPoint = 3;
    pop.InputMin = 0.1 / 25.4;
    pop.InputMax = 50.0 / 25.4;
    pop.Confine = confine;
    // A double column cannot be empty, so NaN marks a typed text without an exact value and
    // becomes nullopt here.
    const core::units::InputCheck r = core::units::checkInput(
        text, pop, qIsNaN(exact) ? std::nullopt : std::optional<double>(exact));
    QCOMPARE(int(r.outcome), outcome);
    if (r.outcome == Outcome::Accepted) {
        QCOMPARE(int(r.stands), stands);
        QVERIFY(r.rewrite);
    } else {
        // A refusal names the limits rounded outwards, the same ones that decided about the text.
        QCOMPARE(r.minText, QStringLiteral("0.003"));
        QCOMPARE(r.maxText, QStringLiteral("1.969"));
    }
}

// Every value a field of three decimals can show near the limits, under each Confine: the
// check accepts it exactly when the range message's limits and signs allow it, and what it
// keeps (the value shown, or the limit it stands for) lies inside the real range.
void TstTUnitManage::messageAndFieldAgree_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("confine");
    // The four range modes. Each runs over a converted range, a range that needs no rounding and
    // one with a negative minimum, where rounding outwards moves away from zero.
    for (int confine = 0; confine <= 3; ++confine) {
        QTest::addRow("0.1 to 50 mm in inch, Confine %d", confine)
            << 0.1 / 25.4 << 50.0 / 25.4 << confine;
        QTest::addRow("table limits 1 to 2, Confine %d", confine) << 1.0 << 2.0 << confine;
        QTest::addRow("-10 to 800 mm in inch, Confine %d", confine)
            << -10.0 / 25.4 << 800.0 / 25.4 << confine;
    }
}

// Works out from the limit texts alone what a reader of the message would expect, then compares
// that with the answer of checkInput for nine neighbouring values around either limit.
void TstTUnitManage::messageAndFieldAgree()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, confine);
    TSinglePop pop;
    pop.Avail_DecPoint = 3;
    pop.InputMin = min;
    pop.InputMax = max;
    pop.Confine = confine;
    // Parsed back from the message texts, so the expectation rests on the digits a user sees and
    // not on the real limits. For 50 mm in inch that is 1.969 and not 1.968504.
    double shownMin = 0.0, shownMax = 0.0;
    QVERIFY(core::NumberFormat::strToFloat(core::units::limitText(min, 3, false), &shownMin));
    QVERIFY(core::NumberFormat::strToFloat(core::units::limitText(max, 3, true), &shownMax));
    // Confine taken apart into its two sides: 1 and 3 include the minimum, 2 and 3 the maximum.
    const bool minIncluded = confine == 1 || confine == 3;
    const bool maxIncluded = confine == 2 || confine == 3;
    QStringList faults;
    for (const double limit : {min, max}) {
        // The nearest thousandth to the limit, as a whole number, so the loop steps without
        // summing up rounding errors. For 1.968504 the centre is 1969, and the texts run from
        // 1.965 to 1.973.
        const qint64 centre = qRound64(limit * 1000);
        for (qint64 k = centre - 4; k <= centre + 4; ++k) {
            const QString text = core::NumberFormat::formatFixed(k / 1000.0, 3);
            const double v = k / 1000.0;
            // The slack of 1e-9 absorbs binary noise between two ways of getting the same decimal.
            // It is far below the step of 0.001, so it cannot let a neighbouring value through.
            const bool allowed = (minIncluded ? v >= shownMin - 1e-9 : v > shownMin + 1e-9)
                                 && (maxIncluded ? v <= shownMax + 1e-9 : v < shownMax - 1e-9);
            const core::units::InputCheck r = core::units::checkInput(text, pop);
            const bool accepted = r.outcome == Outcome::Accepted;
            if (accepted != allowed)
                faults << QStringLiteral("%1 %2").arg(text, accepted ? "accepted" : "refused");
            if (!accepted)
                continue;
            // A text that stands for a limit is kept as the limit itself. 1.969 keeps 1.968504,
            // because the digits shown would lie outside the real range.
            const double kept = r.stands == Stands::UpperLimit   ? max
                                : r.stands == Stands::LowerLimit ? min
                                                                 : r.value;
            if (!core::units::inRange(kept, min, max, confine))
                faults << QStringLiteral("%1 keeps %2").arg(text).arg(kept, 0, 'g', 17);
        }
    }
    // Faults are gathered first and reported together, so one failing row shows the whole pattern
    // around a limit and not just its first value.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TstTUnitManage::checkInputNotANumber_data()
{
    QTest::addColumn<int>("confine");
    QTest::addColumn<double>("min");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("rewrite");

    // The text that is not a number is checked as 0; the caller fails the check anyway.
    QTest::newRow("0 inside: the field shows 0 with the decimals")
        << 3 << 0.0 << int(Outcome::Accepted) << true;
    QTest::newRow("0 below the limit: range message too")
        << 3 << 1.0 << int(Outcome::OutOfRange) << false;
    QTest::newRow("0 on an excluded limit") << 0 << 0.0 << int(Outcome::OutOfRange) << false;
    QTest::newRow("no range mode: the text stays") << 9 << 1.0 << int(Outcome::Accepted) << false;
}

// Uses a text that starts with digits, to show that "12a" is refused as a number as a whole and is
// not read as 12.
void TstTUnitManage::checkInputNotANumber()
{
    QFETCH(int, confine);
    QFETCH(double, min);
    QFETCH(int, outcome);
    QFETCH(bool, rewrite);
    TSinglePop pop;
    pop.Avail_DecPoint = 2;
    pop.InputMin = min;
    pop.InputMax = 100.0;
    pop.Confine = confine;
    // No exact value is passed, so the text is treated as typed.
    const core::units::InputCheck r = core::units::checkInput(QStringLiteral(" 12a "), pop);
    QVERIFY(!r.number);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.value, 0.0);
    QCOMPARE(r.rewrite, rewrite);
    // The rounded text is the 0 with the unit's decimals even in rows where the field is not
    // rewritten.
    QCOMPARE(r.roundedText, QStringLiteral("0.00"));
    // A lone dash counts as a number with the value 0, in contrast to the letters above.
    QVERIFY(core::units::checkInput(QStringLiteral("-"), pop).number);
}

// Covers texts that read as numbers, which is why r.number must hold in every row;
// checkInputNotANumber takes the others.
void TstTUnitManage::checkInput()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, confine);
    QFETCH(int, outcome);
    QFETCH(double, checked);
    QFETCH(bool, rewrite);
    QFETCH(QString, rounded);
    QFETCH(double, exact);
    TSinglePop pop;
    pop.Avail_DecPoint = decimals;
    pop.InputMin = min;
    pop.InputMax = max;
    pop.Confine = confine;
    const core::units::InputCheck r = core::units::checkInput(
        text, pop, qIsNaN(exact) ? std::nullopt : std::optional<double>(exact));
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.value, checked); // read back from the rounded text: exact
    QCOMPARE(r.rewrite, rewrite);
    QCOMPARE(r.roundedText, rounded);
    QVERIFY(r.number);
    if (r.outcome == Outcome::OutOfRange) {
        // Turns Confine 0 to 3 into modes 1 to 4 of rangeMessageText, where mode 0 is the span
        // form. Confine 2 gives mode 3, which prints "<" before and "<=" behind the name.
        QCOMPARE(r.rangeMode, confine + 1);
        // The plain number text suffices here because the limits of the refused rows already fit
        // their decimals. Limits with more digits are covered by checkInputAtShownLimits.
        QCOMPARE(r.minText, core::NumberFormat::floatToStr(min));
        QCOMPARE(r.maxText, core::NumberFormat::floatToStr(max));
    }
}

// Both lists have to be equally long for an entry to be paired with its millimetre value by
// position. Expected values are in millimetres, the default unit.
void TstTUnitManage::exactListValues_data()
{
    QTest::addColumn<QList<double>>("inchList");
    QTest::addColumn<QList<double>>("exact");
    // The inch list is the millimetre list converted and rounded: each entry stands for the
    // millimetre value it came from, not for its rounded digits (issue 10).
    QTest::newRow("twins of the default list") << QList<double>{1.969, 3.937}
                                               << QList<double>{50.0, 100.0};
    // 2.0 is not what 50 mm rounds to in inch, so the entry no longer has a twin and is converted
    // itself: 2 x 25.4 = 50.8. The untouched second entry still gives 100.
    QTest::newRow("an entry edited in inch") << QList<double>{2.0, 3.937}
                                             << QList<double>{50.8, 100.0};
    // With a different length there is no pairing, and 1.969 x 25.4 = 50.0126 is used although 50
    // would round to the same digits.
    QTest::newRow("lists of other lengths") << QList<double>{1.969}
                                            << QList<double>{1.969 * 25.4};
}

void TstTUnitManage::exactListValues()
{
    QFETCH(QList<double>, inchList);
    QFETCH(QList<double>, exact);
    TSinglePara para;
    TSinglePop mm;
    mm.IsDefaultUnit = 1;
    mm.Avail_DecPoint = 1;
    mm.NumPopData = {50.0, 100.0};
    TSinglePop inch;
    inch.Avail_DecPoint = 3;
    inch.UnitItem.MultiPlier = 25.4;
    inch.NumPopData = inchList;
    para.Pops = {mm, inch};
    // The arguments after the parameter are the index of the list's unit, inch, and that of the
    // default unit, millimetre.
    const QList<double> got = core::units::exactListValues(para, 1, 0);
    QCOMPARE(got.size(), exact.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got.at(i) - exact.at(i)) < 1e-9, qPrintable(QString::number(got.at(i))));
    // The way from a kept value to its list text: 50 mm is rounded to the three decimals of the
    // inch unit.
    QCOMPARE(core::units::listEntryText(para, 1, 0, 50.0), QStringLiteral("1.969"));
    // In the default unit the entry is written without padding: "50" and not "50.0", although the
    // unit has one decimal.
    QCOMPARE(core::units::listEntryText(para, 0, 0, 50.0), QStringLiteral("50"));
}

// An upper limit is rounded up and a lower one down, and trailing zeros are dropped, so 500 with
// one decimal stays "500".
void TstTUnitManage::limitText_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("text");
    QTest::newRow("table limit kept") << 500.0 << 1 << true << "500";
    QTest::newRow("table limit with its decimals") << 0.25 << 2 << false << "0.25";
    // A stroke range converted to inch read 0.0393700787401575<value<=31.496...: to the
    // unit's digits, outwards, so no value the field shows lies outside the message.
    QTest::newRow("converted upper limit, up") << 800.0 / 25.4 << 3 << true << "31.497";
    QTest::newRow("converted lower limit, down") << 1.0 / 25.4 << 3 << false << "0.039";
    QTest::newRow("50 mm in inch, up") << 50.0 / 25.4 << 3 << true << "1.969";
    QTest::newRow("0.1 mm in inch, down") << 0.1 / 25.4 << 3 << false << "0.003";
    // Rounding up can carry into the whole number: 1.9996 becomes 2.000 and is written as "2".
    QTest::newRow("upper limit just below a whole") << 1.9996 << 3 << true << "2";
    // Down means towards minus infinity and not towards zero: -0.3937 becomes -0.40 and is written
    // as "-0.4".
    QTest::newRow("negative lower limit, down") << -10.0 / 25.4 << 2 << false << "-0.4";
    // A strict round-up of 0.30000000000000004 would give 0.4. A difference of the size of a
    // rounding error must not push the limit a whole step outwards.
    QTest::newRow("limit a rounding error off its digits") << 0.1 + 0.2 << 1 << true << "0.3";
}

void TstTUnitManage::limitText()
{
    QFETCH(double, limit);
    QFETCH(int, decimals);
    QFETCH(bool, upper);
    QFETCH(QString, text);
    QCOMPARE(core::units::limitText(limit, decimals, upper), text);
}

// Modes 1 to 4 are Confine plus 1, as checkInput returns them. An unknown mode gives an empty text
// and no half-built sentence.
void TstTUnitManage::rangeMessage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");

    QTest::newRow("mode 1, both excluded") << 1 << "mm" << "[M17]1<[M15]<500mm[M14]";
    QTest::newRow("mode 2, min included") << 2 << "mm" << "[M17]1<=[M15]<500mm[M14]";
    QTest::newRow("mode 3, max included") << 3 << "mm" << "[M17]1<[M15]<=500mm[M14]";
    QTest::newRow("mode 4, both included") << 4 << "mm" << "[M17]1<=[M15]<=500mm[M14]";
    QTest::newRow("mode 0, span form") << 0 << "mm" << "[M17](1~500)mm[M14]";
    QTest::newRow("no such mode") << 5 << "mm" << "";
    // A plain number (a friction coefficient) has the unit "-": it is not printed.
    QTest::newRow("plain number, mode 3") << 3 << "-" << "[M17]1<[M15]<=500[M14]";
    QTest::newRow("plain number, span form") << 0 << "-" << "[M17](1~500)[M14]";
    QTest::newRow("no unit") << 3 << "" << "[M17]1<[M15]<=500[M14]";
}

void TstTUnitManage::rangeMessage()
{
    QFETCH(int, mode);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    // The maximum comes before the minimum in the argument list although the message prints them
    // the other way round. Swapping the two would still compile, since both are strings.
    QCOMPARE(core::units::rangeMessageText(mode, QStringLiteral("[M17]"),
                                           QStringLiteral("[M15]"), QStringLiteral("[M14]"),
                                           unit, QStringLiteral("500"),
                                           QStringLiteral("1")),
             message);
}

// Checks the finished message requests without a window: texts, caption, type and buttons.
void TstTUnitManage::showRangeMessageBox()
{
    UnitTexts texts;
    // Returns the key in brackets in place of a translated text, so the result shows which key
    // went where and does not depend on a language file.
    texts.message = [](const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
    // Has to exist before the two calls, because it collects the message requests that the
    // assertions below read.
    ScopedMessageRecorder recorder;
    TUnitManage::ShowRangeMessage(QStringLiteral("Stroke"), QStringLiteral("mm"),
                                  QStringLiteral("500"), QStringLiteral("1"), 4, texts);
    TUnitManage::ShowConvertError(QStringLiteral(" 12a "), texts);
    // Checked before the entries are read by index; a QCOMPARE that fails leaves the function and
    // so prevents an access past the end.
    QCOMPARE(recorder->requests.size(), 2);
    const MessageRequest &range = recorder->requests.at(0);
    QCOMPARE(range.msg, QStringLiteral("[MSG0017]1<=[MSG0015]<=500mm[MSG0014]"));
    QCOMPARE(range.caption, QStringLiteral("Stroke"));
    QCOMPARE(range.dlgType, int(MsgDlgType::Warning));
    QCOMPARE(range.buttons, int(MsgButtons::OK));
    // The list carries the captions for yes, no and OK although the box asks for the OK button
    // alone.
    QCOMPARE(range.captionList, QStringLiteral("[MSGYES];[MSGNO];[MSGOK]"));
    const MessageRequest &convert = recorder->requests.at(1);
    // The blanks around the typed text are gone: " 12a " appears as "12a" in front of the message.
    QCOMPARE(convert.msg, QStringLiteral("12a[MSGConvertError]"));
    QCOMPARE(convert.caption, QStringLiteral("[MSG001]"));
}

// New limits are given in the default unit and converted for each pop. A Confine of -1 leaves the
// modes as loaded, and a limit whose flag is false keeps its old value even though a number is
// passed for it.
void TstTUnitManage::setParaRange_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("confine");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("setMin");
    QTest::addColumn<bool>("setMax");
    QTest::addColumn<QList<double>>("mins");
    QTest::addColumn<QList<double>>("maxs");
    QTest::addColumn<QList<int>>("confines");

    // Parameter 10 as loaded: mm 0..1000, inch 0..40, Confine 1; 230: mm/s 0..1000,
    // m/min (default) 0..60, Confine 3.
    QTest::newRow("only the upper limit, modes kept")
        << 10 << -1 << 5.0 << 254.0 << false << true << QList<double>{0, 0}
        << QList<double>{254, 10} << QList<int>{1, 1};
    // 25.4 mm and 254 mm arrive as 1 and 10 inch, and the new mode goes to both units.
    QTest::newRow("both limits, mode 3 everywhere")
        << 10 << 3 << 25.4 << 254.0 << true << true << QList<double>{25.4, 1}
        << QList<double>{254, 10} << QList<int>{3, 3};
    // Into degF by the display rule (x 1.8 + 32), not by the table's factors.
    QTest::newRow("temperature: degF limits by the display rule")
        << 20 << -1 << 0.0 << 50.0 << true << true << QList<double>{0, 32}
        << QList<double>{50, 122} << QList<int>{3, 3};
    // The limits are in m/min, the second unit: 1.2 x 1000 / 60 = 20 mm/s and 30 x 1000 / 60 = 500
    // mm/s for the first one.
    QTest::newRow("default not first: first unit via ToBase")
        << 230 << 0 << 1.2 << 30.0 << true << true << QList<double>{20, 1.2}
        << QList<double>{500, 30} << QList<int>{0, 0};
}

void TstTUnitManage::setParaRange()
{
    QFETCH(int, paraId);
    QFETCH(int, confine);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, setMin);
    QFETCH(bool, setMax);
    QFETCH(QList<double>, mins);
    QFETCH(QList<double>, maxs);
    QFETCH(QList<int>, confines);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    // The non-const lookup gives a pointer into the manager's own data, so SetParaRange changes
    // the loaded parameter in place. The row's private Fixture keeps that change from the other
    // rows.
    TSinglePara *p = f.um().FindPara(1, paraId);
    QVERIFY(TUnitManage::SetParaRange(p, confine, min, max, setMin, setMax));
    QCOMPARE(p->Pops.size(), mins.size());
    for (int i = 0; i < p->Pops.size(); ++i) {
        QVERIFY2(near(p->Pops.at(i).InputMin, mins.at(i)), qPrintable(QString::number(i)));
        QVERIFY2(near(p->Pops.at(i).InputMax, maxs.at(i)), qPrintable(QString::number(i)));
        QCOMPARE(p->Pops.at(i).Confine, confines.at(i));
    }
    // A null parameter is refused with false, so callers may pass on the result of a failed
    // lookup.
    QVERIFY(!TUnitManage::SetParaRange(nullptr, 3, 0, 1, true, true));
}

// Without a scheme the default unit is chosen and the previous index is ignored. A scheme that
// names one of the parameter's units selects it; otherwise the previous unit stays. The default
// index does not follow the scheme and remains that of the parameter.
void TstTUnitManage::chooseUnits_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("schemeId");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("defaultIndex");

    QTest::newRow("no scheme: the default unit") << 20 << 0 << 0 << 0 << 0;
    QTest::newRow("scheme changes the unit to degF") << 20 << 0 << 1 << 1 << 0;
    QTest::newRow("scheme back to degC") << 20 << 1 << 2 << 0 << 0;
    QTest::newRow("scheme without the item keeps the unit") << 10 << 1 << 1 << 1 << 0;
    QTest::newRow("scheme of another category keeps the unit") << 230 << 0 << 1 << 0 << 1;
    QTest::newRow("no scheme, default second") << 230 << 0 << 0 << 1 << 1;
}

void TstTUnitManage::chooseUnits()
{
    QFETCH(int, paraId);
    QFETCH(int, previous);
    QFETCH(int, schemeId);
    QFETCH(int, itemIndex);
    QFETCH(int, defaultIndex);
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara &p = f.para(1, paraId);
    // With scheme 0 the lookup is skipped by the short circuit, and both ids stay at -1. With a
    // scheme that lacks the item, GetSchemeUnit still returns true but delivers -1 for both, which
    // matches no unit. Parameter 20 asks for item 2, for which scheme 1 names 6/2, degF.
    int category = -1;
    int sub = -1;
    // Items of the scheme table are parameter ids divided by 10.
    const bool applies =
        schemeId != 0 && f.um().GetSchemeUnit(schemeId, 1, paraId / 10, category, sub);
    const core::units::UnitChoice choice =
        core::units::chooseUnits(p, previous, 0, applies, category, sub);
    QCOMPARE(choice.ItemIndex, itemIndex);
    QCOMPARE(choice.DefaultItemIndex, defaultIndex);
}

void TstTUnitManage::itemNumsAndDefNum()
{
    Fixture f;
    QVERIFY(f.um().LoadSeries(1));
    const TSinglePara &p = f.para(1, 110);
    // The drop-down list shows the duplicate 20 once, while popListTexts in the next check keeps
    // both entries of 0.8.
    QCOMPARE(core::units::itemNums(p, 0), (QStringList{"10", "20", "50"}));
    QCOMPARE(core::units::popListTexts(p.Pops.at(1)), (QStringList{"0.4", "0.8", "0.8", "2"}));
    // A value between two entries moves up to the next one, 15 to 20, and a value that is itself
    // in the list stays.
    QCOMPARE(core::units::defNumAfterRead(p, 0, 15.0, -1.0), 20.0);
    QCOMPARE(core::units::defNumAfterRead(p, 0, 20.0, -1.0), 20.0);
    // Above the largest entry, 50, there is nothing to move up to, and the last argument comes
    // back unchanged.
    QCOMPARE(core::units::defNumAfterRead(p, 0, 60.0, -1.0), -1.0);
    QCOMPARE(core::units::nextUnitIndex(0, 3), 1);
    // The arguments are index and count: behind the last of three units it starts over at 0, and
    // with a single unit it stays there.
    QCOMPARE(core::units::nextUnitIndex(2, 3), 0);
    QCOMPARE(core::units::nextUnitIndex(0, 1), 0);
}

void TstTUnitManage::everyCatalogueUnit_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("sub");

    // One row per unit of the generated product database, so a unit added there is
    // checked without touching this test.
    TDM dm;
    QVERIFY(dm.ConnectTo(kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db")));
    // Declared after the data module it points to, so it is destroyed first.
    TUnitManage um(&dm);
    QVERIFY(um.Loaded());
    // A lower bound, so that a database with hardly any units cannot pass simply by producing few
    // rows.
    QVERIFY(um.Units.size() >= 15);
    for (const TSingleUnit &category : std::as_const(um.Units)) {
        for (const TUnitItem &unit : category.Items) {
            const QByteArray name = QStringLiteral("%1/%2 %3")
                                        .arg(category.CategoryID)
                                        .arg(unit.SubCategoryID)
                                        .arg(unit.UnitName)
                                        .toUtf8();
            // The tag holds the ids and the name, such as "6/2 degF", so a failure tells which
            // catalogue row to look at.
            QTest::newRow(name.constData()) << category.CategoryID << unit.SubCategoryID;
        }
    }
}

// Opens the database again for each row, since the manager from the data function is gone by now
// and the row carries just the two ids.
void TstTUnitManage::everyCatalogueUnit()
{
    QFETCH(int, category);
    QFETCH(int, sub);
    const QString folder = kovatest::generatedProgramDir();
    TDM dm;
    QVERIFY(dm.ConnectTo(folder + QStringLiteral("/data/VLKData.db")));
    TUnitManage um(&dm);
    const TSingleUnit *units = um.FindCategory(category);
    // Guards the first() call below, which must not be used on an empty list.
    QVERIFY(units && !units->Items.isEmpty());
    const TSinglePop unit = popOf(um, category, sub, 6);
    // The first unit of a category is taken as its base unit, so the catalogue has to list the
    // unit with factor 1 and offset 0 first.
    const TSinglePop base = popOf(um, category, units->Items.first().SubCategoryID, 6);
    // A null result fails in the next check, so a unit new to the catalogue cannot slip through
    // without an independent value.
    const KnownUnit *known = knownUnit(unit.UnitItem.UnitName);
    QVERIFY2(known, "no independent value for this unit: add it to KnownUnits");

    // Into the base unit by the table's factors, out of it by the display rule.
    QVERIFY2(near(TUnitManage::ToBase(unit, known->inUnit), known->inBase),
             qPrintable(QString::number(TUnitManage::ToBase(unit, known->inUnit), 'g', 17)));
    // At 0 the multiplier drops out and the offset stands alone. Together with the first check
    // this pins down both, where a single point could be met by two errors that cancel out.
    QVERIFY(near(TUnitManage::ToBase(unit, 0.0), known->zeroInBase));
    QVERIFY2(near(TUnitManage::FromBase(unit, known->inBase), known->inUnit),
             qPrintable(QString::number(TUnitManage::FromBase(unit, known->inBase), 'g', 17)));
    QVERIFY(near(TUnitManage::ConvertUnit(unit, base, known->inUnit), known->inBase));
    QVERIFY(near(TUnitManage::ConvertUnit(base, unit, known->inBase), known->inUnit));
    // Round trip through every other unit of the category.
    for (const TUnitItem &other : units->Items) {
        // The unit itself is among them, so a conversion to the same unit is covered too.
        const TSinglePop to = popOf(um, category, other.SubCategoryID, 6);
        const double there = TUnitManage::ConvertUnit(unit, to, known->inUnit);
        // Compares with the starting value after going there and back, which catches a pair of
        // rules that do not undo each other, such as a name-based rule one way and table factors
        // the other.
        QVERIFY2(near(TUnitManage::ConvertUnit(to, unit, there), known->inUnit),
                 qPrintable(other.UnitName));
    }
    // Six decimals as given to popOf, so both sides are rounded alike and the texts can be
    // compared exactly.
    QCOMPARE(TUnitManage::FormatFromBase(unit, known->inBase),
             core::NumberFormat::formatFixed(known->inUnit, 6));

    // The button shows a text for it in the English language file.
    const TXMLLan lan(folder + QStringLiteral("/Language/English.xml"));
    // The key is category and unit id written one after the other: 6 and 2 look up "62". An empty
    // result means that the language file has no name for the unit.
    QVERIFY(!lan.GetGroupValue(QStringLiteral("UnitCategory"),
                               QString::number(category) + QString::number(sub),
                               QStringLiteral("UnitName"))
                 .isEmpty());
}

// The moc file included below must come after the class: Q_OBJECT in a source file needs its
// generated code in the same translation unit, or the link fails.
KOVA_REGISTER_TEST(TstTUnitManage);
#include "tst_TUnitManage.moc"
