#include "RotarySearch.h"

#include "MissingLimits.h"
#include "RotaryResultTexts.h"
#include "RotaryRows.h"
#include "TestRegistry.h"
#include "data/TDM.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace rotarytest;
using rotary::ExceedsCurve;

// The shipped rotary catalogue as a user meets it (issue 22): ordinary selections across the
// input ranges end in a model, or in the message of a limit the last model of the series
// really misses; none ends in the curve data error.
class TstRotaryCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectionGrid_data();
    void selectionGrid();
    void calculationGrid_data();
    void calculationGrid();
    void sizesGrowTogether();
    void calculationAgreesWithSearch_data();
    void calculationAgreesWithSearch();

private:
    static QList<TRotaryCondition> grid(bool continuous);
};

namespace {

const QStringList kSeries = {"R001", "R002", "R003", "R004"};

// Does the row really fail the check a message names?
bool missesLimit(const rotary::RotaryModel &m, const TRotaryCondition &c, const QString &key)
{
    TRotaryResult r;
    const QHash<QString, std::function<bool()>> misses = {
        {"Rotary_MSG01", [&] { return !CheckRotaryTemperature(m, c.Temperature); }},
        {"Rotary_MSG02", [&] { return !CheckRotaryAngle(m, c.SwingAngle); }},
        {"Rotary_MSG03", [&] { return !CheckRotaryAccel(m, c.Accel, r); }},
        {"Rotary_MSG04", [&] { return !CheckRotaryDecel(m, c.Decel, r); }},
        {"Rotary_MSG05", [&] { return !CheckRotarySpeed(m, c.Speed, r); }},
        {"Rotary_MSG06",
         [&] { return CheckRotaryInertia(m, c.Accel, c.Decel, c.Inertia, r) == ExceedsCurve; }},
        {"Rotary_MSG07", [&] { return CheckRotaryTorque(m, c, r) == ExceedsCurve; }},
        {"Rotary_MSG08", [&] { return !CheckRotaryLoad(m, c, r); }},
    };
    return misses.contains(key) && misses.value(key)();
}

QString describe(const TRotaryCondition &c)
{
    return QStringLiteral("load %1, %2 degC, %3 deg, mount %4, friction %5, offset %6, "
                          "%7 kg.m2, %8 kg, %9 deg/s, %10 deg/s2, clamp %11 N")
        .arg(c.LoadType)
        .arg(c.Temperature)
        .arg(c.SwingAngle)
        .arg(c.MountAngle)
        .arg(c.Friction)
        .arg(c.Offset)
        .arg(c.Inertia)
        .arg(c.Mass)
        .arg(c.Speed)
        .arg(c.Accel)
        .arg(c.ClampForce);
}

} // namespace

QList<TRotaryCondition> TstRotaryCatalogue::grid(bool continuous)
{
    QList<TRotaryCondition> cases;
    const TRotaryCondition base = rotaryDefaults();
    for (double temperature : {-5.0, 0.0, 20.0, 40.0, 50.0}) {
        for (double force : {5.0, 20.0, 100.0}) {
            TRotaryCondition c = base;
            c.LoadType = 0;
            c.Speed = 0;
            c.Temperature = temperature;
            c.ClampForce = force;
            cases << c;
        }
        for (double angle : continuous ? QList<double>{360, -720} : QList<double>{10, 180, 320}) {
            for (double speed : {30.0, 180.0, 420.0, 600.0}) {
                for (double accel : {3000.0, 10000.0, 20000.0}) {
                    for (double inertia : {0.0005, 0.005, 0.05}) {
                        for (double mass : {0.1, 1.0, 5.0}) {
                            for (double mount : {90.0, 0.0, -90.0}) {
                                for (int friction : {0, 1}) {
                                    TRotaryCondition c = base;
                                    c.Temperature = temperature;
                                    c.SwingAngle = angle;
                                    c.Speed = speed;
                                    c.Accel = c.Decel = accel;
                                    c.Inertia = inertia;
                                    c.Mass = mass;
                                    c.MountAngle = mount;
                                    c.Friction = friction;
                                    c.Offset = friction; // off the axis with friction
                                    cases << c;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return cases;
}

void TstRotaryCatalogue::selectionGrid_data()
{
    QTest::addColumn<QString>("series");
    for (const QString &series : kSeries)
        QTest::newRow(qPrintable(series)) << series;
}

void TstRotaryCatalogue::selectionGrid()
{
    QFETCH(QString, series);
    TDM dm;
    QVERIFY(dm.ConnectTo(sampleDatabase()));
    ResultSet rows;
    QVERIFY(rotary::openQuery(dm, rotary::selectionSql(), {series}, rows));
    QVERIFY(rows.RecordCount() >= 3);
    int found = 0;
    QSet<QString> messages;
    for (const TRotaryCondition &c : grid(series == "R003" || series == "R004")) {
        TRotaryResult result;
        const rotary::CheckOutcome out = rotary::SearchModel(rows, c, result);
        QVERIFY2(out.plainMessage.isEmpty(), qPrintable(describe(c)));
        if (out.found) {
            ++found;
            continue;
        }
        // The walk ended on the last row, whose own failure is the message.
        QCOMPARE(rows.RecNo(), rows.RecordCount());
        QVERIFY2(missesLimit(rotary::RotaryModel::fromRow(rows), c, out.messageKey),
                 qPrintable(out.messageKey + QStringLiteral(": ") + describe(c)));
        messages << out.messageKey;
    }
    // Ordinary conditions find a model more often than not, and the refusals are of more
    // than one kind (not every failure is the same limit of one odd row).
    QVERIFY2(found > 0, qPrintable(series));
    QVERIFY2(messages.size() >= 3, qPrintable(QStringList(messages.values()).join(',')));
}

void TstRotaryCatalogue::calculationGrid_data()
{
    selectionGrid_data();
}

// Every model of the series, named: the check and the result page's re-check with motion
// values up to the inputs' limits show a result or a message, never the data error.
void TstRotaryCatalogue::calculationGrid()
{
    QFETCH(QString, series);
    TDM dm;
    QVERIFY(dm.ConnectTo(sampleDatabase()));
    ResultSet names;
    QVERIFY(rotary::openQuery(dm, rotary::modelListSql(), {series}, names));
    for (names.First(); !names.Eof(); names.Next()) {
        ResultSet rows;
        QVERIFY(rotary::openQuery(dm, rotary::namedModelSql(),
                                  {names.AsString("Name"), series}, rows));
        const rotary::RotaryModel model = rotary::RotaryModel::fromRow(rows);
        for (TRotaryCondition c : grid(series == "R003" || series == "R004")) {
            TRotaryResult result;
            const rotary::CheckOutcome out = rotary::CheckNamedModel(rows, c, result);
            QVERIFY2(out.plainMessage.isEmpty(), qPrintable(describe(c)));
            if (!out.found || c.LoadType == 0)
                continue;
            for (const double speed : {c.Speed, 2000.0}) {
                c.Speed = speed;
                c.Accel = c.Decel = 100000.0;
                TRotaryResult again;
                const rotary::CheckOutcome recheck =
                    rotary::RecheckMotion(model, c, true, again);
                QVERIFY2(recheck.plainMessage.isEmpty(), qPrintable(describe(c)));
            }
        }
    }
}

// Along a series every figure a check compares grows (or stays) with the size, so a larger
// table never refuses what a smaller one accepts.
void TstRotaryCatalogue::sizesGrowTogether()
{
    TDM dm;
    QVERIFY(dm.ConnectTo(sampleDatabase()));
    for (const QString &series : kSeries) {
        ResultSet rows;
        QVERIFY(rotary::openQuery(dm, rotary::selectionSql(), {series}, rows));
        QVariantMap previous;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QVariantMap row;
            for (const char *column : {"Tr_Max", "Ra", "Tha", "Thb", "Mom", "W_MAX", "Wad_Max",
                                       "T_MAX", "ANG_MAX", "Tr1", "I1", "I5"})
                row[column] = rows.AsFloat(QLatin1String(column));
            for (auto it = previous.begin(); it != previous.end(); ++it) {
                QVERIFY2(row[it.key()].toDouble() >= it.value().toDouble(),
                         qPrintable(series + " " + rows.AsString("Name") + " " + it.key()));
            }
            QVERIFY2(rows.AsString("Cntl_Name1").size() >= 5, qPrintable(rows.AsString("Name")));
            previous = row;
        }
    }
}

void TstRotaryCatalogue::calculationAgreesWithSearch_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("missing"); // limit columns the copy lacks
    QTest::addColumn<int>("kind");            // kovatest::MissingLimit, when any
    // The limits of the rows the calculation rates against a number; with the temperature,
    // angle or speed range missing every model stops alike in both.
    const QStringList limits{"Wad_Min", "Wad_Max", "Ra", "Tha", "Thb", "Mom"};
    for (const QString &series : kSeries) {
        QTest::newRow(qPrintable(series)) << series << QStringList() << 0;
        for (kovatest::MissingLimit kind :
             {kovatest::MissingLimit::MinusOne, kovatest::MissingLimit::Empty}) {
            QTest::addRow("%s, limits %s", qPrintable(series), kovatest::missingLimitName(kind))
                << series << limits << int(kind);
        }
    }
}

// Calculation mode on every model of the series over the grid: each row's mark is the verdict
// of the search's own check for it, and the model passes the calculation (no stop, no NG)
// exactly when the search, walking that one model, takes it.
void TstRotaryCatalogue::calculationAgreesWithSearch()
{
    QFETCH(QString, series);
    QFETCH(QStringList, missing);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("catalogue.db"));
    QVERIFY(dir.isValid() && QFile::copy(sampleDatabase(), copy));
    TDM dm;
    QVERIFY(dm.ConnectTo(copy));
    if (!missing.isEmpty()) {
        QVERIFY(kovatest::clearLimits(dm, QStringLiteral("Rotary"), missing,
                                      kovatest::MissingLimit(kind)));
    }
    ResultSet names;
    QVERIFY(rotary::openQuery(dm, rotary::modelListSql(), {series}, names));
    int ng = 0, ok = 0;
    for (names.First(); !names.Eof(); names.Next()) {
        ResultSet rows;
        QVERIFY(rotary::openQuery(dm, rotary::namedModelSql(),
                                  {names.AsString("Name"), series}, rows));
        const rotary::RotaryModel m = rotary::RotaryModel::fromRow(rows);
        for (const TRotaryCondition &c : grid(series == "R003" || series == "R004")) {
            const QString where = names.AsString("Name") + QStringLiteral(": ") + describe(c);
            TRotaryResult calculated, searched, r;
            const rotary::CheckOutcome calc = rotary::CheckNamedModel(rows, c, calculated);
            const rotary::CheckOutcome search = rotary::SearchModel(rows, c, searched);
            QCOMPARE(calc.plainMessage.isEmpty(), search.plainMessage.isEmpty());
            if (!calc.plainMessage.isEmpty())
                continue;
            const auto isNg = [&calc](int row) { return calc.marks[row] == rotary::Mark::Ng; };
            bool anyNg = false;
            for (int row = 0; row < 9; ++row)
                anyNg = anyNg || isNg(row);
            const bool calcPasses = calc.found && calc.messageKey.isEmpty() && !anyNg;
            QVERIFY2(calcPasses == search.found,
                     qPrintable(QStringLiteral("verdict (%1 / %2), ")
                                    .arg(calc.messageKey, search.messageKey)
                                + where));
            if (!calc.found)
                continue;
            ++(anyNg ? ng : ok);
            // No limit is shown as a number below zero, nor a ratio formed with one.
            for (const rotary::ResultRowTexts &texts : rotary::resultRowTexts(calculated,
                                                                              c.LoadType == 1)) {
                const bool negative = texts.allowable.contains(QLatin1String("--"))
                                      || texts.allowable.startsWith(QLatin1String("-1"))
                                      || (texts.ratio.startsWith(QLatin1Char('-'))
                                          && texts.ratio.size() > 1);
                QVERIFY2(!negative, qPrintable(texts.allowable + QLatin1Char(' ') + texts.ratio
                                               + QStringLiteral(", ") + where));
            }
            QVERIFY2(isNg(1) == (CheckRotaryTorque(m, c, r) == ExceedsCurve),
                     qPrintable(QStringLiteral("torque, ") + where));
            if (c.LoadType != 1)
                continue;
            QVERIFY2(isNg(2) == !CheckRotaryAccel(m, c.Accel, r),
                     qPrintable(QStringLiteral("acceleration, ") + where));
            QVERIFY2(isNg(3) == !CheckRotaryDecel(m, c.Decel, r),
                     qPrintable(QStringLiteral("deceleration, ") + where));
            QVERIFY2(isNg(0) == (CheckRotaryInertia(m, c.Accel, c.Decel, c.Inertia, r)
                                 == ExceedsCurve),
                     qPrintable(QStringLiteral("inertia, ") + where));
            QVERIFY2((isNg(5) || isNg(6) || isNg(7) || isNg(8)) == !CheckRotaryLoad(m, c, r),
                     qPrintable(QStringLiteral("loads, ") + where));
        }
    }
    // Both verdicts occur, so the agreement is not one of all-OK tables.
    QVERIFY2(ng > 0 && (ok > 0 || !missing.isEmpty()),
             qPrintable(QStringLiteral("%1 NG, %2 OK").arg(ng).arg(ok)));
}

KOVA_REGISTER_TEST(TstRotaryCatalogue);
#include "tst_RotaryCatalogue.moc"
