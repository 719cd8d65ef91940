/*
 * Builds a throwaway SQLite catalogue for tests and hands out searches wired to it. The
 * constructor creates the tables or copies the product database, addRow() and setCurve() fill in
 * data, and makeSearch() gives a search whose callbacks read the fixture's curves and texts and
 * log its queries, curve requests and re-runs in the fixture. searchOver() and computeOn() build
 * on makeSearch() and put the search in the state a judge expects, after which runJudgeByName()
 * can run a single judge on it. The logs belong to the fixture and keep growing over all its
 * searches, and the fixture must outlive each search it made.
 */
#include "ActuatorFixture.h"

#include "ExpCurve.h"

#include "TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using actuator::ActuatorSearch;

namespace {

// Columns the constructor declares as REAL; the text and integer ones are written out in its
// CREATE TABLE. A column named in defaults() must exist in one of the two places, or the INSERT in
// addRow() fails for every row.
const char *const RealColumns[] = {
    "Stroke",
    "Feed_screw_lead",
    "TemperatureMin",
    "TemperatureMax",
    "a_Max",
    "V_Min",
    "V_Max_vertical",
    "V_Max_horizontal",
    "m_Max_horizontal",
    "m_Max_vertical",
    "m_Max_horizontal_2000",
    "m_Max_horizontal_3000",
    "m_Max_horizontal_5000",
    "m_Max_wall_5000",
    "st_Max",
    "V_Pressing_Min",
    "V_Pressing_Max",
    "F_Max_1",
    "F_Max_2",
    "F_Max_3",
    "F_Max_4",
    "F_Min_1",
    "F_Min_2",
    "F_Min_3",
    "F",
    "D",
    "k",
    "L1",
    "L2",
    "L3",
    "L",
    "Lz_st_Max",
    "Ly_st_Max",
    "Lz_sh_Max",
    "Ly_sh_Max",
    "Lx_sh_Max",
    "Lz_kb_Max",
    "Ly_kb_Max",
    "Lx_kb_Max",
};

// Model_No and stroke_selection carry the id, so rows stay distinct: id 7 gives "M7" and "F7". The
// limits lie well around the values of permissiveInput(), for example -10 to 50 for a temperature
// of 20, so a change on either side has to keep that distance. Guide_ID has no default and is NULL
// unless the test sets it.
QVariantMap defaults(int id)
{
    return {
        {QStringLiteral("TypeID"), 1},
        {QStringLiteral("Model_No"), QStringLiteral("M%1").arg(id)},
        {QStringLiteral("stroke_selection"), QStringLiteral("F%1").arg(id)},
        {QStringLiteral("Stroke"), 100.0},
        {QStringLiteral("MountingID"), 0},
        {QStringLiteral("Power_supply_voltage"), QStringLiteral("DC24V")},
        {QStringLiteral("Size_DB"), QStringLiteral("16")},
        {QStringLiteral("Feed_screw_lead"), 10.0},
        {QStringLiteral("Motor_type_ID"), 0},
        {QStringLiteral("V_Max_horizontal_CalFlag"), 0},
        {QStringLiteral("TemperatureMin"), -10.0},
        {QStringLiteral("TemperatureMax"), 50.0},
        {QStringLiteral("a_Max"), 5000.0},
        {QStringLiteral("V_Min"), 1.0},
        {QStringLiteral("V_Max_vertical"), 1000.0},
        {QStringLiteral("V_Max_horizontal"), 1000.0},
        {QStringLiteral("m_Max_horizontal"), 100.0},
        {QStringLiteral("m_Max_vertical"), 100.0},
        {QStringLiteral("m_Max_horizontal_2000"), 100.0},
        {QStringLiteral("m_Max_horizontal_3000"), 100.0},
        {QStringLiteral("m_Max_horizontal_5000"), 100.0},
        {QStringLiteral("m_Max_wall_5000"), 100.0},
        {QStringLiteral("st_Max"), 10000.0},
        {QStringLiteral("V_Pressing_Min"), 1.0},
        {QStringLiteral("V_Pressing_Max"), 100.0},
        {QStringLiteral("F_Max_1"), 1000.0},
        {QStringLiteral("F_Max_2"), 1000.0},
        {QStringLiteral("F_Max_3"), 1000.0},
        {QStringLiteral("F_Max_4"), 1000.0},
        {QStringLiteral("F_Min_1"), 0.0},
        {QStringLiteral("F_Min_2"), 0.0},
        {QStringLiteral("F_Min_3"), 0.0},
        {QStringLiteral("F"), 1.0e7},
        {QStringLiteral("D"), 10.0},
        {QStringLiteral("k"), 0.0},
        {QStringLiteral("L1"), 50.0},
        {QStringLiteral("L2"), 60.0},
        {QStringLiteral("L3"), 70.0},
        {QStringLiteral("L"), 0.0},
        {QStringLiteral("Lz_st_Max"), 1000.0},
        {QStringLiteral("Ly_st_Max"), 1000.0},
        {QStringLiteral("Lz_sh_Max"), 1000.0},
        {QStringLiteral("Ly_sh_Max"), 1000.0},
        {QStringLiteral("Lx_sh_Max"), 1000.0},
        {QStringLiteral("Lz_kb_Max"), 1000.0},
        {QStringLiteral("Ly_kb_Max"), 1000.0},
        {QStringLiteral("Lx_kb_Max"), 1000.0},
    };
}

// Key under which setCurve() stores a curve and a search's curveValue looks it up. The series is
// put in upper case, so "rux" and "RUX" meet: series "rux", picture 2, curve 3 gives "RUX/2/3".
QString curveId(const QString &series, int picture, int curve)
{
    return series.toUpper() + QLatin1Char('/') + QString::number(picture) + QLatin1Char('/')
           + QString::number(curve);
}

} // namespace

// Leaves m_ok false on each early return, so a test has to ask ok() before it uses the fixture.
// m_dir is declared before m_dm, which means the database object is destroyed before the folder is
// removed.
ActuatorFixture::ActuatorFixture(Source source)
{
    const QString file = m_dir.filePath(QStringLiteral("catalogue.db"));
    if (source == Source::ProductCatalogue) {
        const QString product
            = kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db");
        // The order matters: the copy needs the folder and the connection needs the copy. Working
        // on a copy keeps a test's writes out of the generated database.
        m_ok = m_dir.isValid() && QFile::copy(product, file) && m_dm.ConnectTo(file);
        for (int picture = 1; picture <= 4; ++picture) {
            for (int curve = 1; curve <= 3; ++curve) {
                // The numbers are captured by value because the stored function is called long
                // after the loop variables are gone.
                setCurve(QStringLiteral("RUX"), picture, curve,
                         [picture, curve](double v) { return ruxMass(picture, curve, v); });
            }
        }
        return;
    }
    // SQLite takes a file of zero length as an empty database, so this is enough to connect to
    // before the tables are created.
    QFile empty(file);
    if (!m_dir.isValid() || !empty.open(QIODevice::WriteOnly))
        return;
    empty.close();
    if (!m_dm.ConnectTo(file))
        return;
    // Test files need no durability; without it every insert waits for the disk.
    m_dm.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    QString ddl = QStringLiteral(
        "CREATE TABLE Actuator (ID INTEGER PRIMARY KEY, TypeID INTEGER NOT NULL, "
        "Model_No TEXT COLLATE NOCASE NOT NULL, stroke_selection TEXT COLLATE NOCASE NOT NULL, "
        "MountingID INTEGER NOT NULL, Power_supply_voltage TEXT COLLATE NOCASE NOT NULL, "
        "Size_DB TEXT COLLATE NOCASE NOT NULL, Motor_type_ID INTEGER NOT NULL, Guide_ID INTEGER, "
        "V_Max_horizontal_CalFlag INTEGER");
    // The text above ends without a comma, so each column brings its own in front and the closing
    // bracket can follow the last one directly.
    for (const char *column : RealColumns)
        ddl += QStringLiteral(", ") + QLatin1String(column) + QStringLiteral(" REAL");
    ddl += QLatin1Char(')');
    m_ok = m_dm.Execute(ddl)
           && m_dm.Execute(QStringLiteral(
               "CREATE TABLE temp (Model_No TEXT COLLATE NOCASE, m1_Max REAL, a1_Max REAL, "
               "Lz_Max REAL, Ly_Max REAL, Lx_Max REAL)"));
}

int ActuatorFixture::addRow(const QVariantMap &values)
{
    // The number is used up even if the insert fails, so IDs run 1, 2, 3 and so on, with a gap
    // after a failure.
    const int id = m_nextId++;
    QVariantMap row = defaults(id);
    // Overrides replace defaults by key. The map is case-sensitive, so a key must be spelled as in
    // defaults(); otherwise the default stays in the row beside it.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    // Put in last, so an "ID" among the caller's values cannot make the row differ from the
    // returned number.
    row.insert(QStringLiteral("ID"), id);
    QStringList names;
    QStringList marks;
    QVariantList params;
    // One pass fills all three lists, which keeps the n-th name, mark and value together. The
    // map's alphabetical order does not matter, since the statement names its columns.
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    const QString sql = QStringLiteral("INSERT INTO Actuator (") + names.join(QLatin1Char(','))
                        + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(','))
                        + QLatin1Char(')');
    if (!m_dm.Execute(sql, params))
        return -1;
    return id;
}

bool ActuatorFixture::execute(const QString &sql)
{
    return m_dm.Execute(sql);
}

// A second call for the same series, picture and curve replaces the earlier function.
void ActuatorFixture::setCurve(const QString &series, int picture, int curve,
                               std::function<double(double)> y)
{
    m_curves.insert(curveId(series, picture, curve), std::move(y));
}

// The context holds a pointer to m_dm and callbacks that capture this fixture, so the search must
// not be used after the fixture is gone.
std::unique_ptr<ActuatorSearch> ActuatorFixture::makeSearch(quint8 toolType)
{
    actuator::JudgeContext context;
    context.dm = &m_dm;
    context.toolType = toolType;
    context.curveValue = [this](const TExpressKey &key) {
        // Logged before the outcome is known, so curveRequests also holds the requests that fail
        // or find no curve.
        curveRequests << key;
        if (curvesFail) {
            // Failed is what separates a read error from a missing curve; both return the value
            // 0.0 with 1 as the second member, while a curve that is found returns 0 there.
            TExpressResult failed{0.0, 1};
            failed.Failed = true;
            return failed;
        }
        const auto it
            = m_curves.constFind(curveId(key.SeriesName, key.PictureNumber, int(key.CurveNumber)));
        if (it == m_curves.constEnd())
            return TExpressResult{0.0, 1};
        return TExpressResult{(*it)(key.X), 0};
    };
    context.controlText = [this](const QString &name) { return texts.value(name, name); };
    context.queryObserver = [this](const QString &sql) { queries << sql; };
    // The IDs are copied at the moment of the re-run, so later changes to the result set do not
    // alter the log that rowsAfterEachRerun() checks.
    context.rerunObserver = [this](const QString &sql, const ResultSet &rows) {
        reruns << Rerun{sql, idsOf(rows)};
    };
    return std::make_unique<ActuatorSearch>(context);
}

// Runs the logged SQL again on the database as it is now, so rows must not be added or changed
// between the search and this call.
QList<QList<int>> ActuatorFixture::rowsAfterEachRerun()
{
    const auto idsLeftBy = [this](const QString &sql) {
        ResultSet rows;
        // A failed query gives -1, an ID addRow() never assigns, so it cannot pass for an empty
        // result.
        return dm().GetData(sql, rows) ? idsOf(rows) : QList<int>{-1};
    };
    QList<QList<int>> left;
    for (const QString &sql : std::as_const(queries)) {
        // The opening bracket before ID matches the text searchOver() builds but not the one of
        // computeOn(). The first match is taken and the loop stops, so later queries that begin
        // the same way are not added.
        if (sql.startsWith(QLatin1String("SELECT * FROM Actuator WHERE (ID="))) {
            left << idsLeftBy(sql + QStringLiteral(" ORDER BY ID ASC"));
            break;
        }
    }
    for (const Rerun &rerun : std::as_const(reruns)) {
        // The IDs are compared in order, so a re-run must also leave its rows by ascending ID. The
        // ORDER BY is appended as text, which works only while the logged SQL has no ORDER BY of
        // its own.
        const QList<int> expected = idsLeftBy(rerun.sql + QStringLiteral(" ORDER BY ID ASC"));
        // Calls qCompare directly because the QCOMPARE macro returns without a value, which does
        // not compile in a function that returns a list.
        if (!QTest::qCompare(rerun.ids, expected, "rerun.ids", "the database's rows", __FILE__,
                             __LINE__))
            return {};
        left << rerun.ids;
    }
    return left;
}

// IDs 3 and 7 give "WHERE (ID=3 OR ID=7)"; the brackets hold the OR together when further
// conditions are added with AND. ids must not be empty, since "()" is no valid condition. The temp
// buffer is a member of m_dm, so refilling it here affects every search of this fixture.
std::unique_ptr<ActuatorSearch> ActuatorFixture::searchOver(const QList<int> &ids, quint8 toolType)
{
    auto search = makeSearch(toolType);
    QStringList terms;
    for (int id : ids)
        terms << QStringLiteral("ID=%1").arg(id);
    search->CandidateSQL = QStringLiteral("SELECT * FROM Actuator WHERE (")
                           + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    search->OpenQuery(search->CandidateSQL, QString());
    // A search starts with an empty temp buffer.
    m_dm.GetData(QStringLiteral("SELECT * FROM temp"), m_dm.CaclValDataSet);
    search->FirstPass = true;
    return search;
}

std::unique_ptr<ActuatorSearch> ActuatorFixture::computeOn(int id, quint8 toolType)
{
    auto search = makeSearch(toolType);
    search->OpenQuery(QStringLiteral("SELECT * FROM Actuator WHERE ID=%1").arg(id), QString());
    // Read from the row just opened, so the query has to come first and the id has to exist.
    search->ResultModelNo = search->QueryData.AsString(QStringLiteral("Model_No"));
    search->ResultModelID = id;
    // Not an SQL text, so a test can see whether a judge has replaced the candidate query.
    search->CandidateSQL = QStringLiteral("unchanged");
    search->FirstPass = false;
    return search;
}

// value() gives an empty variant for an index outside the row, so a missing ID column reads as 0
// for each row instead of stopping the test.
QList<int> idsOf(const ResultSet &rows)
{
    QList<int> ids;
    const int column = rows.columnIndex(QStringLiteral("ID"));
    for (const QVariantList &row : rows.rows())
        ids << row.value(column).toInt();
    return ids;
}

// Each value is chosen to fit the limits in defaults(): a stroke of 50 against 100, accelerations
// of 1000 against 5000. Fields not named here keep what TInputValue starts with.
TInputValue permissiveInput()
{
    TInputValue in;
    in.TypeID = 1;
    in.Use_in = 0;
    in.Guide_in = 0;
    in.Ms_in = 0;
    in.Stroke_in = 50.0;
    in.Temperature_in = 20.0;
    in.a1_in = 1000.0;
    in.a2_in = 1000.0;
    in.Voltage_in = QStringLiteral("DC24V");
    in.m_in = 1.0;
    in.V_in = 100.0;
    in.F_in = 10.0;
    in.yadangsudu_in = 10.0;
    in.m_jig_in = 1.0;
    in.Time_Ratio_in = 50.0;
    return in;
}

void setInputField(TInputValue &input, const QString &field, double value)
{
    // Maps names to pointers to members of type double, so fields of another type, such as
    // Voltage_in, cannot be set this way. The table is built once, at the first call.
    static const QHash<QString, double TInputValue::*> fields = {
        {QStringLiteral("Stroke_in"), &TInputValue::Stroke_in},
        {QStringLiteral("Temperature_in"), &TInputValue::Temperature_in},
        {QStringLiteral("a1_in"), &TInputValue::a1_in},
        {QStringLiteral("a2_in"), &TInputValue::a2_in},
        {QStringLiteral("m_in"), &TInputValue::m_in},
        {QStringLiteral("V_in"), &TInputValue::V_in},
        {QStringLiteral("L_in"), &TInputValue::L_in},
        {QStringLiteral("F_in"), &TInputValue::F_in},
        {QStringLiteral("yadangsudu_in"), &TInputValue::yadangsudu_in},
        {QStringLiteral("m_jig_in"), &TInputValue::m_jig_in},
        {QStringLiteral("Time_Ratio_in"), &TInputValue::Time_Ratio_in},
        {QStringLiteral("Lx_in"), &TInputValue::Lx_in},
        {QStringLiteral("Ly_in"), &TInputValue::Ly_in},
        {QStringLiteral("Lz_in"), &TInputValue::Lz_in},
        {QStringLiteral("pianxinjuli_in"), &TInputValue::pianxinjuli_in},
        {QStringLiteral("L1_in"), &TInputValue::L1_in},
        {QStringLiteral("bansongsudu_in"), &TInputValue::bansongsudu_in},
        {QStringLiteral("bansongwuzhiliang_in"), &TInputValue::bansongwuzhiliang_in},
    };
    const auto it = fields.constFind(field);
    // The name must be in the table; the assertion checks this in debug builds only.
    Q_ASSERT(it != fields.constEnd());
    input.*(*it) = value;
}

#include "JudgeChain1_4.h"
#include "RodGuideJudges.h"
#include "SharedJudges.h"

bool runJudgeByName(const QString &name, ActuatorSearch &search)
{
    using namespace actuator;
    // Only the ending "(2)" selects kind 2 with m_jig_in; "(1)" or no ending means kind 1 with
    // m_in. The section() below then cuts the name at the bracket, so "JudgeMassHorizontal2000(2)"
    // looks up "JudgeMassHorizontal2000".
    const quint8 kind = name.endsWith(QLatin1String("(2)")) ? 2 : 1;
    const double mass = kind == 2 ? search.InputValue.m_jig_in : search.InputValue.m_in;
    const QString base = name.section(QLatin1Char('('), 0, 0);
    // Gives judges with different parameters one signature; each lambda passes on just what its
    // judge takes. A new judge needs an entry here before a test can name it.
    static const QHash<QString, std::function<bool(ActuatorSearch &, quint8, double)>> judges = {
        {QStringLiteral("JudgeTemperature"),
         [](ActuatorSearch &s, quint8, double) { return JudgeTemperature(s); }},
        {QStringLiteral("JudgeAccel"),
         [](ActuatorSearch &s, quint8, double) { return JudgeAccel(s); }},
        {QStringLiteral("JudgeDecel"),
         [](ActuatorSearch &s, quint8, double) { return JudgeDecel(s); }},
        {QStringLiteral("JudgeSpeedVertical"),
         [](ActuatorSearch &s, quint8, double) { return JudgeSpeedVertical(s); }},
        {QStringLiteral("JudgeSpeedHorizontal"),
         [](ActuatorSearch &s, quint8, double) { return JudgeSpeedHorizontal(s); }},
        {QStringLiteral("JudgeMassHorizontal2000"),
         [](ActuatorSearch &s, quint8 k, double m) { return JudgeMassHorizontal2000(s, k, m); }},
        {QStringLiteral("JudgeMassHorizontal3000"),
         [](ActuatorSearch &s, quint8 k, double m) {
             return JudgeMassHorizontal3000(s, k, true, m);
         }},
        {QStringLiteral("JudgeMassHorizontal"),
         [](ActuatorSearch &s, quint8 k, double m) { return JudgeMassHorizontal(s, k, true, m); }},
        {QStringLiteral("JudgeMassVertical"),
         [](ActuatorSearch &s, quint8 k, double m) { return JudgeMassVertical(s, k, true, m); }},
        {QStringLiteral("JudgeStrokeMax"),
         [](ActuatorSearch &s, quint8, double) { return JudgeStrokeMax(s); }},
        {QStringLiteral("JudgePushSpeed"),
         [](ActuatorSearch &s, quint8, double) { return JudgePushSpeed(s); }},
        {QStringLiteral("JudgePushForce"),
         [](ActuatorSearch &s, quint8, double) { return JudgePushForce(s); }},
        {QStringLiteral("JudgeOverhang"),
         [](ActuatorSearch &s, quint8, double) { return JudgeOverhang(s); }},
        {QStringLiteral("JudgeMassHorizontal5000"),
         [](ActuatorSearch &s, quint8, double) { return JudgeMassHorizontal5000(s); }},
        {QStringLiteral("JudgeLxInput"),
         [](ActuatorSearch &s, quint8, double) { return JudgeLxInput(s); }},
        {QStringLiteral("JudgeRodLoad"),
         [](ActuatorSearch &s, quint8 k, double m) { return JudgeRodLoad(s, k, m); }},
        {QStringLiteral("JudgeRodLoadB"),
         [](ActuatorSearch &s, quint8 k, double m) { return JudgeRodLoadB(s, k, m); }},
        {QStringLiteral("JudgeSpeedHorizontalFlag"),
         [](ActuatorSearch &s, quint8, double m) { return JudgeSpeedHorizontalFlag(s, m); }},
        {QStringLiteral("JudgeAccelB"),
         [](ActuatorSearch &s, quint8, double) { return JudgeAccelB(s); }},
        {QStringLiteral("JudgeDecelB"),
         [](ActuatorSearch &s, quint8, double) { return JudgeDecelB(s); }},
        {QStringLiteral("JudgeMassVerticalCurve"),
         [](ActuatorSearch &s, quint8 k, double m) { return JudgeMassVerticalCurve(s, k, m); }},
    };
    const auto it = judges.constFind(base);
    Q_ASSERT(it != judges.constEnd());
    return (*it)(search, kind, mass);
}

QStringList ActuatorFixture::modelsOf(const ResultSet &rows)
{
    QStringList models;
    const int column = rows.columnIndex(QStringLiteral("Model_No"));
    for (const QVariantList &row : rows.rows())
        models << row.value(column).toString();
    return models;
}

double ActuatorFixture::ruxMass(int picture, int curve, double speed)
{
    // Base masses of data/catalogue/40_actuator_1_4.sql; the curves fall to 0.85 of them at
    // 300 mm/s and then with a third of that slope.
    static const double base[4][3] = {{2.5, 5, 8}, {6, 12, 18}, {12, 20, 30}, {40, 30, 20}};
    // Picture (1 to 4) and curve (1 to 3) count from 1, the array from 0; other numbers would read
    // outside it.
    const double b = base[picture - 1][curve - 1];
    // Both branches give 0.85 at 300, so the curve has no jump there; above it the loss per mm/s
    // is 1/3000 of the base instead of 1/2000. Picture 1, curve 2 has base 5: 4.25 at 300 and 3.75
    // at 600.
    return speed <= 300.0 ? b * (1.0 - speed / 2000.0) : b * (0.95 - speed / 3000.0);
}

// Sets no observers and reads curves through CalcExpValue(), so the fixture's logs stay empty and
// its "RUX" functions are not used. The callback captures this object, which therefore must stay
// in place while the search is in use.
CatalogueSearch::CatalogueSearch(quint8 toolType)
{
    actuator::JudgeContext context;
    context.dm = &fx.dm();
    context.toolType = toolType;
    context.curveValue = [this](const TExpressKey &key) { return CalcExpValue(fx.dm(), key); };
    search = std::make_unique<actuator::ActuatorSearch>(context);
}

QStringList judgeSequenceOf(const QStringList &lines, const JudgeNamer &name)
{
    QStringList judges;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith(QLatin1Char('-')))
            continue;
        // For "---Temp---" this is 3, and the text from there up to the next hyphen is "Temp". A
        // label that itself contains a hyphen is cut at it.
        const int dashes = int(line.indexOf(QRegularExpression(QStringLiteral("[^-]"))));
        const QString label = line.mid(dashes).section(QLatin1Char('-'), 0, 0);
        // value() gives an empty string when the header is the last line, so the namer needs no
        // special case for it.
        const QString judge = name(label, lines.value(i + 1));
        judges << (judge.isEmpty() ? QStringLiteral("?") + line : judge);
    }
    return judges;
}
