/*
 * Runs the selection search and the model calculation over a fixed grid of cases and turns each
 * outcome into lines of text. sameAsStored calls recordCatalogue for the plain catalogue and then
 * for the degraded one; each case there gets its input from conditionsFor and goes through
 * recordSearch, which appends to one shared list. The joined list is compared with the stored
 * file, or written to it. Since the comparison is by bytes, the order of the loops, of the
 * condition sets and of the lines in recordSearch is part of the stored format: changing it calls
 * for a new stored file.
 */
#include "ActuatorFixture.h"
#include "ResultNotice.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QFile>
#include <QTest>

#include <functional>

// A record of what every judge chain does over the product catalogue: for each actuator type,
// use, mounting, guide and a set of operating conditions, the verdict of a selection search,
// its stop message, notice, candidates and every trace line; and for each catalogue model
// the same with the allowables a calculation leaves. The chains are also run on a copy of the
// catalogue whose limits read -1 or are empty, so the "no allowable" paths are recorded too.
// The record is compared byte for byte with the stored one: any change in what a chain
// decides or says shows as the first differing line. KOVA_WRITE_JUDGE_RECORD=1 writes the
// stored file anew from the code as it stands.

using actuator::ActuatorSearch;

namespace {

// One named set of operating conditions, laid over the permissive input in conditionsFor.
struct Conditions
{
    // Ends the title line of a case, so renaming a set changes the record even when no verdict
    // does.
    const char *name;
    // Keys are the input field names handed to setInputField. Fields left out keep their
    // permissive value, so the empty map of "base" runs the permissive input as it is.
    QVariantMap fields;
};

const QList<Conditions> &conditionSets()
{
    // Static, so the returned reference stays valid and the list is built once.
    static const QList<Conditions> sets{
        {"base", {}},
        {"light",
         {{"m_in", 0.2}, {"V_in", 50.0}, {"a1_in", 300.0}, {"a2_in", 300.0}, {"F_in", 5.0},
          {"m_jig_in", 0.1}, {"yadangsudu_in", 5.0}, {"Time_Ratio_in", 10.0}}},
        {"heavy",
         {{"m_in", 6.0}, {"m_jig_in", 6.0}, {"V_in", 400.0}, {"a1_in", 3000.0},
          {"a2_in", 5000.0}, {"F_in", 120.0}, {"Time_Ratio_in", 100.0},
          {"yadangsudu_in", 30.0}}},
        {"overhang",
         {{"L_in", 150.0}, {"Lx_in", -100.0}, {"Ly_in", 80.0}, {"Lz_in", 120.0},
          {"pianxinjuli_in", 50.0}, {"L1_in", 60.0}, {"m_in", 2.0}, {"F_in", 60.0}}},
        {"transfer", {{"bansongwuzhiliang_in", 30.0}, {"bansongsudu_in", 20.0}}},
        {"cold long", {{"Temperature_in", 2.0}, {"Stroke_in", 300.0}, {"V_in", 250.0}}},
    };
    return sets;
}

// Every numeric column of the catalogue that may be empty becomes empty in every third
// model and -1 in the next; the others keep their values.
bool degradeLimits(ActuatorFixture &fx)
{
    // The columns are taken from the table's schema, so a numeric column added to Actuator is
    // degraded without a change here.
    ResultSet columns;
    if (!fx.dm().GetData(QStringLiteral("PRAGMA table_info(Actuator)"), columns))
        return false;
    QStringList empty;
    QStringList minusOne;
    // These columns must keep their values: ID picks the rows in both updates and orders the
    // models later, and TypeID is read back to build the input of a calculation.
    const QStringList kept{"ID", "TypeID", "Stroke", "MountingID", "Motor_type_ID"};
    for (const QVariantList &row : columns.rows()) {
        const QString name = row.value(columns.columnIndex(QStringLiteral("name"))).toString();
        const QString type = row.value(columns.columnIndex(QStringLiteral("type"))).toString();
        const bool notNull = row.value(columns.columnIndex(QStringLiteral("notnull"))).toInt();
        // The declared type is compared exactly, so a column declared as anything but REAL or
        // INTEGER is left alone.
        if (kept.contains(name) || (type != "REAL" && type != "INTEGER"))
            continue;
        // A NOT NULL column can still take -1, but it stays out of the NULL update, which would
        // otherwise fail on it.
        minusOne << name + QStringLiteral("=-1");
        if (!notNull)
            empty << name + QStringLiteral("=NULL");
    }
    // IDs 1, 4, 7 get -1, IDs 2, 5, 8 get NULL, and IDs 3, 6, 9 stay whole, so normal and missing
    // limits meet in one search. The second update is skipped when no column may be NULL, as a SET
    // without assignments is a syntax error.
    return fx.execute(QStringLiteral("UPDATE Actuator SET ") + minusOne.join(',')
                      + QStringLiteral(" WHERE ID % 3 = 1"))
           && (empty.isEmpty()
               || fx.execute(QStringLiteral("UPDATE Actuator SET ") + empty.join(',')
                             + QStringLiteral(" WHERE ID % 3 = 2")));
}

QString number(double value)
{
    // 17 significant digits tell any two different finite doubles apart, so even a change in the
    // last bit shows: 0.1 is written as 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

QString allowables(const AllowableValues &a)
{
    // The values are written without names, so their position is their meaning; a new one shifts
    // those after it in the line.
    const QList<double> values{
        a.AllowAccelMax, a.AllowAccelMin, a.AllowDecelMax, a.AllowDecelMin,
        a.AllowSpeedMax, a.AllowSpeedMin, a.AllowMassMax, a.AllowMassMin,
        a.MomentMass, a.TableMassVertical, a.TableMassHorizontal, a.AllowJigMassMax,
        a.AllowJigMassMin, a.AllowSideLoadMax, a.AllowSideLoadMin, a.AllowPushSpeedMax,
        a.AllowPushSpeedMin, a.AllowPushForceMax, a.AllowPushForceMin, a.AllowThrustMax,
        a.AllowThrustMin, a.RequiredThrust, a.AllowTransferSpeedMax, a.AllowTransferSpeedMin,
        a.AllowTransferredMassMax, a.AllowTransferredMassMin, a.AllowLzMax, a.AllowLyMax,
        a.AllowLxMax};
    QStringList texts;
    for (double v : values)
        texts << number(v);
    return texts.join(',');
}

// What one search decided and said, as lines of the record.
void recordSearch(QStringList &out, const QString &title, ActuatorSearch &search,
                  const std::function<bool()> &run)
{
    // Both recorders must exist before run() is called, or the messages and trace lines of the
    // search would be missed.
    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    const bool passed = run();
    out << title;
    QStringList shown;
    for (const MessageRequest &request : messages->requests)
        shown << request.msg + QLatin1Char('@') + request.caption;
    out << QStringLiteral("verdict=%1 stop=%2/%3 shown=%4 notice=%5 regeneration=%6")
               .arg(passed)
               .arg(search.LastMessage.key, search.LastMessage.titleLabel, shown.join('|'),
                    search.NoticeItem,
                    search.NoticeRegeneration ? *search.NoticeRegeneration
                                              : QStringLiteral("<none>"));
    out << QStringLiteral("result notice=")
               + actuator::resultNotice(search, [](const QString &item) {
                     // A marker naming the item stands in for the regeneration text, so the record
                     // shows which item was asked for.
                     return QStringLiteral("<%1 regeneration_option>").arg(item);
                 });
    out << QStringLiteral("models=") + ActuatorFixture::modelsOf(search.QueryData).join(',');
    out << QStringLiteral("allowables=") + allowables(search);
    // The indent keeps a trace line that starts with "## " from being read as a case title in
    // sameAsStored.
    for (const QString &line : trace.lines)
        out << QStringLiteral("  ") + line;
}

TInputValue conditionsFor(int type, int use, int mounting, int guide, const Conditions &set)
{
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Use_in = use;
    in.Ms_in = quint8(mounting);
    in.Guide_in = guide;
    for (auto it = set.fields.cbegin(); it != set.fields.cend(); ++it)
        setInputField(in, it.key(), it.value().toDouble());
    // Derived after the overrides, since a set may change either acceleration: "heavy" has 3000
    // and 5000, which gives 5000.
    in.aMax_in = qMax(in.a1_in, in.a2_in);
    return in;
}

QStringList recordCatalogue(bool degraded)
{
    QStringList out;
    const QString catalogue = degraded ? QStringLiteral("degraded") : QStringLiteral("catalogue");
    CatalogueSearch selection(0);
    CatalogueSearch calculation(3);
    // The two searches have a fixture each, so both need degrading. On failure this single line
    // replaces the whole record of the catalogue and turns up as a difference in the comparison.
    if (!selection.fx.ok() || !calculation.fx.ok()
        || (degraded && (!degradeLimits(selection.fx) || !degradeLimits(calculation.fx))))
        return {QStringLiteral("catalogue not opened")};
    ResultSet models;
    // ORDER BY fixes the order of the calculations; without it the database could return the rows
    // in another order and the record would differ.
    calculation.fx.dm().GetData(
        QStringLiteral("SELECT ID, TypeID, Model_No FROM Actuator ORDER BY ID"), models);

    // 29 types, 3 uses, 4 mountings, 2 guide values and 6 condition sets make 4176 selection
    // searches per catalogue.
    for (int type = 1; type <= 29; ++type) {
        for (int use = 0; use <= 2; ++use) {
            for (int mounting : {0, 2, 3, 4}) {
                for (int guide = 0; guide <= 1; ++guide) {
                    for (const Conditions &set : conditionSets()) {
                        // A search of its own each time: nothing kept from another case.
                        auto search = selection.fx.makeSearch(0);
                        search->InputValue = conditionsFor(type, use, mounting, guide, set);
                        // The title holds the full case, so a difference can be traced to its
                        // input; the first is "## select catalogue type=1 use=0 mounting=0 guide=0
                        // base".
                        const QString title = QStringLiteral("## select %1 type=%2 use=%3 "
                                                             "mounting=%4 guide=%5 %6")
                                                  .arg(catalogue)
                                                  .arg(type)
                                                  .arg(use)
                                                  .arg(mounting)
                                                  .arg(guide)
                                                  .arg(QLatin1String(set.name));
                        recordSearch(out, title, *search, [&] { return search->Search(); });
                    }
                }
            }
        }
    }

    const QList<QVariantList> rows = models.rows();
    for (const QVariantList &row : rows) {
        const int id = row.value(0).toInt();
        const int type = row.value(1).toInt();
        const QString modelNo = row.value(2).toString();
        // Each model runs through the same 144 combinations as a type does above, with its own
        // type in the input.
        for (int use = 0; use <= 2; ++use) {
            for (int mounting : {0, 2, 3, 4}) {
                for (int guide = 0; guide <= 1; ++guide) {
                    for (const Conditions &set : conditionSets()) {
                        auto search = calculation.fx.makeSearch(3);
                        search->InputValue = conditionsFor(type, use, mounting, guide, set);
                        search->ResultModelID = id;
                        const QString title = QStringLiteral("## calculate %1 %2 use=%3 "
                                                             "mounting=%4 guide=%5 %6")
                                                  .arg(catalogue, modelNo)
                                                  .arg(use)
                                                  .arg(mounting)
                                                  .arg(guide)
                                                  .arg(QLatin1String(set.name));
                        recordSearch(out, title, *search,
                                     [&] { return search->Search(modelNo); });
                    }
                }
            }
        }
    }
    return out;
}

} // namespace

class TstJudgeRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsStored();
};

void TstJudgeRecord::sameAsStored()
{
    QStringList lines = recordCatalogue(false);
    lines += recordCatalogue(true);
    const QByteArray record = lines.join('\n').toUtf8() + '\n';

    QFile stored(QStringLiteral(KOVA_JUDGE_RECORD));
    // Writing replaces the comparison: the test returns without judging the record. An unset
    // variable reads as 0 and so leads to the comparison.
    if (qEnvironmentVariableIntValue("KOVA_WRITE_JUDGE_RECORD") == 1) {
        QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write(qCompress(record, 9));
        return;
    }
    QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
    // Damaged data uncompresses to an empty array, so the difference is then reported at the first
    // line.
    const QByteArray expected = qUncompress(stored.readAll());
    if (record == expected)
        return;
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = record.split('\n');
    QByteArray title;
    // Runs to the longer of the two; value(i) gives an empty line past the end of the shorter one.
    for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
        const QByteArray w = want.value(i);
        const QByteArray g = got.value(i);
        // Titles come from the stored record and are taken before the lines are compared, so a
        // title that itself changed is reported under its stored wording.
        if (w.startsWith("## "))
            title = w;
        if (w != g) {
            // QFAIL returns from the test, so one difference is reported per run, with lines
            // counted from 1.
            QFAIL(qPrintable(QStringLiteral("line %1 in %2\n stored: %3\n now:    %4")
                                 .arg(i + 1)
                                 .arg(QString::fromUtf8(title), QString::fromUtf8(w),
                                      QString::fromUtf8(g))));
        }
    }
}

KOVA_REGISTER_TEST(TstJudgeRecord);

#include "tst_JudgeRecord.moc"
