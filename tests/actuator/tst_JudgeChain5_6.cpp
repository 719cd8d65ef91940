/*
 * Tests the chain for actuator types 5 and 6: which judges run for a use, guide and mounting, in
 * what order, and which limits, stop messages and notices they leave in the ActuatorSearch. The
 * order is recovered from the trace, and the push force rule is tested alone as well as inside the
 * chain. Notices are followed from the chain, which stores an item name and a regeneration option,
 * to the text that resultNotice() builds from them. Stale notices are planted in several tests
 * because a chain has to clear what an earlier check left. Whole catalogue searches and one
 * calculation close the file.
 */
#include "ActuatorFixture.h"
#include "JudgeChain5_6.h"
#include "JudgeChains.h"
#include "ResultNotice.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>

using actuator::ActuatorSearch;

namespace {

// Names the judges a chain ran from their trace headers and the line after each.
QStringList judgeSequence(const QStringList &lines)
{
    // The header label alone does not identify a judge: Lblm and Lblm_jig head the rod's side load
    // judge as well as the mass judges, and LblV serves both directions. Those cases are told
    // apart by the column or label named in the line after the header.
    return judgeSequenceOf(lines, [](const QString &label, const QString &next) -> QString {
        if (label == QLatin1String("LblTemperature"))
            return QStringLiteral("TEMP");
        else if (label == QLatin1String("Lbla1"))
            return QStringLiteral("ACC");
        else if (label == QLatin1String("Lbla2"))
            return QStringLiteral("DEC");
        else if (label == QLatin1String("LblV"))
            return (next.contains(QLatin1String("V_Max_vertical")) ? QStringLiteral("SPV")
                                                                      : QStringLiteral("SPH"));
        else if (label == QLatin1String("LblL"))
            return QStringLiteral("STK");
        else if (label == QLatin1String("LblName6"))
            return QStringLiteral("PF");
        else if (next.contains(QLatin1String("LblName5")))
            return QStringLiteral("ROD(%1)").arg(label);
        else if (next.contains(QLatin1String("m_Max_vertical")))
            return QStringLiteral("MV(%1)").arg(label);
        else if (next.contains(QLatin1String("m_Max_horizontal")))
            return QStringLiteral("MH(%1)").arg(label);
        else
            return {};
    });
}

// The fixture's table lacks the two columns only this chain reads.
bool addChainColumns(ActuatorFixture &fx)
{
    // This has to run before addRodRow(), whose rows fill both of these columns.
    const QString add = QStringLiteral("ALTER TABLE Actuator ADD COLUMN ");
    return fx.execute(add + QStringLiteral("F_Min REAL"))
           && fx.execute(add + QStringLiteral("regeneration_option TEXT"));
}

// A size-25 row that passes every judge of the chain under permissiveInput(): 300 N up to
// 60 % duty, 250 N at 100 %, at least 40 N.
int addRodRow(ActuatorFixture &fx, const QVariantMap &values = {})
{
    // Defaults come first and the caller's values are inserted over them, since insert() replaces
    // the value of an existing key. Passing a null QVariant blanks a cell.
    QVariantMap row{{"TypeID", 5},
                    {"Power_supply_voltage", "AC100V;AC200V"},
                    {"Size_DB", "25"},
                    {"F_Max_1", 300.0},
                    {"F_Max_2", 250.0},
                    {"F_Min", 40.0},
                    {"regeneration_option", "RUREG-7"}};
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return fx.addRow(row);
}

// Builds the input for one branch of the chain. Use 0 is positioning, 1 pushing and 2 transfer;
// guide 0 means with a guide and 1 without; mounting 0 is horizontal, 2 the wall, 3 vertical up
// and 4 vertical down.
TInputValue chainInput(int use, int guide, int mounting)
{
    TInputValue in = permissiveInput();
    in.TypeID = 5;
    in.Use_in = use;
    in.Guide_in = guide;
    in.Ms_in = quint8(mounting);
    // 100 N lies inside the 40..300 N that the default rod row allows at 50 % duty, so the push
    // force judge keeps that row unless a test changes one of them.
    in.F_in = 100.0;
    return in;
}

// Model numbers of the sample catalogue's rows that stroke 50 picks.
const QString A5 = QStringLiteral("RUW25L6-50");
// For size 63 a stroke of 50 picks the model ending in 100, so the name does not repeat the stroke
// that was asked for.
const QString B5 = QStringLiteral("RUW63L12-100");
const QString A6 = QStringLiteral("RUWR25L6-50");
const QString B6 = QStringLiteral("RUWR63L12-100");

} // namespace

// Tests that need a database open a fixture of their own, so rows do not carry over and the IDs
// start again at 1, which the expected trace lines rely on.
class TstJudgeChain5_6 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pushForceMax_data();
    void pushForceMax();
    void pushForceJudge_data();
    void pushForceJudge();
    void pushForceStops();
    void judgeOrder_data();
    void judgeOrder();
    void notice_data();
    void notice();
    void regenerationNotice_data();
    void regenerationNotice();
    void resultNotice_data();
    void resultNotice();
    void otherChainsDropTheRegenerationNotice();
    void productCatalogue_data();
    void productCatalogue();
    void calculationOnTheCatalogue();
};

// Size 63 has four points, F_Max_1 up to 20 % and then F_Max_2 to F_Max_4 at 30, 60 and 100 %,
// joined by straight lines. Sizes 25 and 32 have two: F_Max_1 up to 60 % and F_Max_2 at 100 %. At
// 80 % size 32 therefore gives (400 + 200) / 2 = 300.
void TstJudgeChain5_6::pushForceMax_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QVariantList>("forces"); // F_Max_1 .. F_Max_4; null or "" is empty
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("limit");

    const QVariantList f63{1000.0, 800.0, 500.0, 300.0};
    const QVariantList f32{400.0, 200.0, QVariant(), QVariant()};
    QTest::newRow("63 at 0 %") << "63" << f63 << 0.0 << 1000.0;
    QTest::newRow("63 at 20 %") << "63" << f63 << 20.0 << 1000.0;
    // 1000 + (800 - 1000) x 5 / 10 = 900, halfway between the points at 20 % and 30 %.
    QTest::newRow("63 at 25 %") << "63" << f63 << 25.0 << 900.0;
    QTest::newRow("63 at 30 %") << "63" << f63 << 30.0 << 800.0;
    QTest::newRow("63 at 45 %") << "63" << f63 << 45.0 << 650.0;
    QTest::newRow("63 at 60 %") << "63" << f63 << 60.0 << 500.0;
    // 500 + (300 - 500) x 20 / 40 = 400; the last section runs from 60 % to 100 %.
    QTest::newRow("63 at 80 %") << "63" << f63 << 80.0 << 400.0;
    QTest::newRow("63 at 100 %") << "63" << f63 << 100.0 << 300.0;
    QTest::newRow("32 at 60 %") << "32" << f32 << 60.0 << 400.0;
    QTest::newRow("32 at 80 %") << "32" << f32 << 80.0 << 300.0;
    QTest::newRow("25 at 100 %") << "25" << f32 << 100.0 << 200.0;
    // An empty cell matters when the duty needs it. Up to 60 % F_Max_1 decides alone, while the
    // same row at 80 % has no limit.
    QTest::newRow("25 at 10 %, empty F_Max_2 not needed")
        << "25" << QVariantList{400.0, QVariant(), QVariant(), QVariant()} << 10.0 << 400.0;
    // No defined force: -1, which no force passes.
    QTest::newRow("size 40") << "40" << f63 << 50.0 << -1.0;
    QTest::newRow("duty above 100 %") << "25" << f32 << 100.5 << -1.0;
    QTest::newRow("negative duty") << "63" << f63 << -1.0 << -1.0;
    QTest::newRow("25 at 80 %, empty F_Max_2")
        << "25" << QVariantList{400.0, QVariant(), QVariant(), QVariant()} << 80.0 << -1.0;
    // A cell holding a space counts as empty and not as 0. Read as 0 it would give 400 N at 45 %,
    // halfway between 800 and 0.
    QTest::newRow("63 at 45 %, blank F_Max_3")
        << "63" << QVariantList{1000.0, 800.0, QString(" "), 300.0} << 45.0 << -1.0;
    QTest::newRow("63 at 10 %, empty F_Max_1")
        << "63" << QVariantList{QVariant(), 800.0, 500.0, 300.0} << 10.0 << -1.0;
}

void TstJudgeChain5_6::pushForceMax()
{
    // The row is built by hand, so no database is needed. Putting the size in front of the forces
    // makes five values for the five columns, which means that the data rows must supply four
    // forces even where some are empty.
    QFETCH(QString, size);
    QFETCH(QVariantList, forces);
    QFETCH(double, duty);
    QFETCH(double, limit);
    const ResultSet row({"Size_DB", "F_Max_1", "F_Max_2", "F_Max_3", "F_Max_4"},
                        {QVariantList{size} + forces});
    TInputValue in;
    in.Time_Ratio_in = duty;
    QCOMPARE(actuator::GetPushForceMax5_6(row, in), limit);
}

void TstJudgeChain5_6::pushForceJudge_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("force");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("line"); // the compute-mode trace line after "ID=1,Model_No=M1"

    // 50 % duty: 300 N up, 40 N down.
    const QVariantMap plain;
    QTest::newRow("below F_Min") << plain << 39.9 << false << ",min=40,max=300";
    QTest::newRow("at F_Min") << plain << 40.0 << true << ",min=40,max=300";
    QTest::newRow("at the upper limit") << plain << 300.0 << true << ",min=40,max=300";
    QTest::newRow("above the upper limit") << plain << 300.1 << false << ",min=40,max=300";
    // A missing limit is traced as "-". 100 N would suit the limit that remains, but the row is
    // still dropped, here for want of a lower limit and in the next row for want of an upper one.
    QTest::newRow("empty F_Min") << QVariantMap{{"F_Min", QVariant()}} << 100.0 << false
                                 << ",min=-,max=300";
    QTest::newRow("size without a rule") << QVariantMap{{"Size_DB", "40"}} << 100.0 << false
                                         << ",min=40,max=-";
}

// Filter mode keeps or drops the row beside one that always passes; compute mode stores
// both limits and traces them.
void TstJudgeChain5_6::pushForceJudge()
{
    QFETCH(QVariantMap, row);
    QFETCH(double, force);
    QFETCH(bool, kept);
    QFETCH(QString, line);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // This row has to be added first, because the expected trace line names ID=1 and M1.
    const int id = addRodRow(fx, row);
    // At 50 % duty this row takes 0..1000 N, which covers the forces in the data. A candidate
    // therefore remains, and the judge returns true even when the row under test is dropped.
    const int other = addRodRow(fx, {{"F_Max_1", 1000.0}, {"F_Min", 0.0}});
    TInputValue in = chainInput(1, 0, 0);
    in.F_in = force;

    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    QVERIFY(actuator::JudgePushForce5_6(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
    QVERIFY(idsOf(search->QueryData).contains(other));

    // The same row and force go through a compute pass, which has to return true even for a force
    // that the filter has just rejected.
    auto model = fx.computeOn(id);
    model->InputValue = in;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgePushForce5_6(*model));
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=M1") + line);
    // The row map doubles as the expectation: the case that names F_Min blanks it, and the case
    // that names Size_DB gives a size without a rule. The limit concerned is then stored as -1.
    QCOMPARE(model->AllowPushForceMin, row.contains("F_Min") ? -1.0 : 40.0);
    QCOMPARE(model->AllowPushForceMax, row.contains("Size_DB") ? -1.0 : 300.0);
    // A compute pass describes one chosen model and must leave the candidate query alone.
    QCOMPARE(model->CandidateSQL, QStringLiteral("unchanged"));
}

void TstJudgeChain5_6::pushForceStops()
{
    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // At 50 % duty both rows allow 300 N, so 350 N drops both; their different lower limits play
    // no part.
    auto search = fx.searchOver({addRodRow(fx), addRodRow(fx, {{"F_Min", 200.0}})});
    search->InputValue = chainInput(1, 1, 0);
    search->InputValue.F_in = 350.0;
    // Old values are planted so that the checks at the end can tell a cleared notice from one that
    // was not touched.
    search->NoticeItem = QStringLiteral("stale");
    search->NoticeRegeneration = QStringLiteral("stale");

    ScopedMessageRecorder messages;
    QVERIFY(!actuator::JudgeChain5_6(*search));
    QCOMPARE(search->LastMessage.key, QStringLiteral("MSG_Actuator_yadangtuili"));
    // The message is titled LblF, whereas the judge's trace header, as judgeSequence() reads it,
    // is LblName6.
    QCOMPARE(search->LastMessage.titleLabel, QStringLiteral("LblF"));
    QVERIFY(search->NoticeItem.isEmpty());
    QVERIFY(!search->NoticeRegeneration);
}

// The guide changes the sequence for horizontal mounting alone: without one, the stroke and the
// rod's side load are judged before the acceleration. Pushing adds PF right after the temperature
// and judges the jig mass where positioning judges the transfer mass.
void TstJudgeChain5_6::judgeOrder_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QStringList>("judges");

    const QStringList positioningV{"TEMP", "ACC", "DEC", "SPV", "MV(Lblm)"};
    const QStringList pushingV{"TEMP", "PF", "ACC", "DEC", "SPV", "MV(Lblm_jig)"};
    QTest::newRow("positioning, guide, vertical up") << 0 << 0 << 3 << positioningV;
    QTest::newRow("positioning, no guide, vertical down") << 0 << 1 << 4 << positioningV;
    QTest::newRow("positioning, guide, horizontal")
        << 0 << 0 << 0 << QStringList{"TEMP", "ACC", "DEC", "SPH", "MH(Lblm)"};
    QTest::newRow("positioning, no guide, horizontal")
        << 0 << 1 << 0
        << QStringList{"TEMP", "STK", "ROD(Lblm)", "ACC", "DEC", "SPH", "MH(Lblm)"};
    QTest::newRow("pushing, guide, vertical down") << 1 << 0 << 4 << pushingV;
    QTest::newRow("pushing, no guide, vertical up") << 1 << 1 << 3 << pushingV;
    QTest::newRow("pushing, guide, horizontal")
        << 1 << 0 << 0 << QStringList{"TEMP", "PF", "ACC", "DEC", "SPH", "MH(Lblm_jig)"};
    QTest::newRow("pushing, no guide, horizontal")
        << 1 << 1 << 0
        << QStringList{"TEMP", "PF",  "STK", "ROD(Lblm_jig)",
                       "ACC",  "DEC", "SPH", "MH(Lblm_jig)"};
    // With no branch for the condition the chain still returns true and keeps the candidate, as
    // the test checks for these rows too.
    QTest::newRow("wall mounting runs nothing") << 0 << 1 << 2 << QStringList{};
    QTest::newRow("transfer use runs nothing") << 2 << 0 << 0 << QStringList{};
}

void TstJudgeChain5_6::judgeOrder()
{
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QStringList, judges);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // The single row passes the judges of each branch tried here. One that emptied the list would
    // stop the chain and cut the sequence short.
    const int id = addRodRow(fx);
    auto search = fx.searchOver({id});
    search->InputValue = chainInput(use, guide, mounting);

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeChain5_6(*search));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
}

// Pushing gives item 1 when vertical, item 2 when horizontal with a guide and none when horizontal
// without one; positioning gives no item. The regeneration option is named for positioning even at
// mounting 2, where no judge runs, but not for pushing at that mounting.
void TstJudgeChain5_6::notice_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("mass"); // transfer and jig mass; 50 kg fails the side load
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("regeneration");

    QTest::newRow("positioning vertical") << 0 << 0 << 3 << 1.0 << "" << true;
    QTest::newRow("positioning, no guide, horizontal") << 0 << 1 << 0 << 1.0 << "" << true;
    QTest::newRow("positioning, other mounting") << 0 << 0 << 2 << 1.0 << "" << true;
    QTest::newRow("pushing vertical") << 1 << 1 << 4 << 1.0 << "LblNotice_1.Caption" << true;
    QTest::newRow("pushing, guide, horizontal")
        << 1 << 0 << 0 << 1.0 << "LblNotice_2.Caption" << true;
    QTest::newRow("pushing, no guide, horizontal") << 1 << 1 << 0 << 1.0 << "" << true;
    QTest::newRow("pushing, other mounting") << 1 << 0 << 2 << 1.0 << "" << false;
    QTest::newRow("transfer use") << 2 << 0 << 0 << 1.0 << "" << false;
    // Both stopped rows use the horizontal branch without a guide, as that is where the side load
    // is judged.
    QTest::newRow("positioning stopped by the side load") << 0 << 1 << 0 << 50.0 << "" << false;
    QTest::newRow("pushing stopped by the side load") << 1 << 1 << 0 << 50.0 << "" << false;
}

// The notice names the option of the first candidate left; a stopped chain leaves none.
void TstJudgeChain5_6::notice()
{
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(double, mass);
    QFETCH(QString, item);
    QFETCH(bool, regeneration);

    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // Side load: 0.1 x 2000 x 50 / (10 + 50 + 50) = 90.9 N; 50 kg x 9.8 N is more.
    const int first = addRodRow(fx, {{"F", 2000.0}, {"regeneration_option", "RUREG-1"}});
    const int second = addRodRow(fx, {{"F", 2000.0}, {"regeneration_option", "RUREG-2"}});
    // The IDs are passed in reverse, yet the notice has to name RUREG-1. The first candidate is
    // thus the first row of the result and not the first ID in this list.
    auto search = fx.searchOver({second, first});
    search->InputValue = chainInput(use, guide, mounting);
    // Positioning judges m_in and pushing m_jig_in. Setting both lets one data column serve the
    // two uses.
    search->InputValue.m_in = mass;
    search->InputValue.m_jig_in = mass;
    search->NoticeItem = QStringLiteral("stale");
    search->NoticeRegeneration = QStringLiteral("stale");

    ScopedMessageRecorder messages;
    // The data hold two masses: 1 kg, which is 9.8 N, and 50 kg, which is 490 N, against a side
    // load of 90.9 N. The 10.0 merely separates them; the limit itself is near 9.3 kg.
    QCOMPARE(actuator::JudgeChain5_6(*search), mass < 10.0);
    QCOMPARE(search->NoticeItem, item);
    // "No option" is an empty optional and not an empty string; resultNotice() treats the two
    // differently.
    QCOMPARE(search->NoticeRegeneration,
             regeneration ? std::optional<QString>(QStringLiteral("RUREG-1")) : std::nullopt);
}

// The word regeneration_option is replaced wherever it occurs, with the letter case respected.
void TstJudgeChain5_6::regenerationNotice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("notice");

    QTest::newRow("every occurrence")
        << "Use regeneration_option; regeneration_option is sold apart." << "RUREG-1"
        << "Use RUREG-1; RUREG-1 is sold apart.";
    // Only the word goes; the space before it and the full stop after it stay.
    QTest::newRow("empty option removes the word") << "Unit: regeneration_option." << ""
                                                   << "Unit: .";
    QTest::newRow("text without the word") << "No unit needed." << "RUREG-1"
                                           << "No unit needed.";
    QTest::newRow("other letter case stays") << "Regeneration_Option and REGENERATION_OPTION"
                                             << "RUREG-1"
                                             << "Regeneration_Option and REGENERATION_OPTION";
}

// A plain text function, so neither a fixture nor a search is needed.
void TstJudgeChain5_6::regenerationNotice()
{
    QFETCH(QString, text);
    QFETCH(QString, option);
    QFETCH(QString, notice);
    QCOMPARE(actuator::regenerationNotice(text, option), notice);
}

// The item's text comes first and the option's text follows without a space, so any gap between
// them has to be part of the captions themselves.
void TstJudgeChain5_6::resultNotice_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("option"); // "-": the chain named none
    QTest::addColumn<QString>("notice");

    QTest::newRow("item and option, no separator") << "LblNotice_1.Caption" << "RUREG-1"
                                                   << "N1.Fit RUREG-1.";
    QTest::newRow("option alone") << "" << "RUREG-3" << "Fit RUREG-3.";
    QTest::newRow("item alone") << "LblNotice_2.Caption" << "-" << "N2.";
    // An option that is set but empty still brings its sentence, with the word removed. The "-" in
    // the next row leaves the option unset, and then the sentence is left out.
    QTest::newRow("empty option") << "" << "" << "Fit .";
    QTest::newRow("nothing") << "" << "-" << "";
}

void TstJudgeChain5_6::resultNotice()
{
    QFETCH(QString, item);
    QFETCH(QString, option);
    QFETCH(QString, notice);

    // The search does not name LblNotice_3.Caption; resultNotice() has to ask for it by itself
    // once an option is set. A name missing from this table gives an empty string.
    const QHash<QString, QString> texts{{"LblNotice_1.Caption", "N1."},
                                        {"LblNotice_2.Caption", "N2."},
                                        {"LblNotice_3.Caption", "Fit regeneration_option."}};
    // A search always has its database (issue 16: one without it broke an assertion).
    TDM dm;
    actuator::JudgeContext context;
    context.dm = &dm;
    // The context hands over the address of dm, so dm is declared before the search and is
    // destroyed after it.
    ActuatorSearch search{context};
    search.NoticeItem = item;
    if (option != QLatin1String("-"))
        search.NoticeRegeneration = option;
    QCOMPARE(actuator::resultNotice(search, [&texts](const QString &name) {
                 return texts.value(name);
             }),
             notice);
}

// A chain that never names an option leaves no regeneration notice of an earlier check.
void TstJudgeChain5_6::otherChainsDropTheRegenerationNotice()
{
    ActuatorFixture fx;
    QVERIFY(fx.ok() && addChainColumns(fx));
    // Type 1's chain, a type without a chain (every catalogue type has one now, so the first
    // number past them), and this chain in a branch without notice.
    int unbuilt = 2;
    // Type numbers are tried upward from 2 until one has no chain. The bound ends the loop at 31
    // even if the numbers below it all have one.
    while (unbuilt < 31 && actuator::judgeChainFor(unbuilt))
        ++unbuilt;
    for (const int type : {1, unbuilt, 5}) {
        auto search = fx.searchOver({addRodRow(fx, {{"TypeID", type}})});
        // Pushing at the wall is the branch in which type 5 names no option, as notice_data()
        // shows, so a leftover value cannot be hidden by a new one.
        search->InputValue = chainInput(1, 0, 2);
        // chainInput() sets type 5, so the type under test has to be written after it.
        search->InputValue.TypeID = quint8(type);
        search->NoticeRegeneration = QStringLiteral("stale");
        // For a type without a chain no chain can clear the old notice, so RunJudgeChain() has to
        // do it itself, and it still has to report success.
        QVERIFY(search->RunJudgeChain());
        QVERIFY2(!search->NoticeRegeneration, qPrintable(QString::number(type)));
    }
}

// Whole searches on the sample catalogue, candidates worked out by hand from
// data/catalogue/make_actuators.py. Stroke 50 picks RUW25L6-50 and RUW63L12-100 (type 6:
// RUWR..., the same limits):
//   size 25: 5..40 degC, a_Max 3000, V 1..250 vertical and ..400 horizontal, 1.5 kg
//     vertical and 4 kg horizontal, st_Max 300, 300 N up to 60 % duty and 250 N at 100 %,
//     F_Min 40, option RUREG-1; side load at stroke 50, L 0: 0.1 x 400 x 60 / 140 -
//     0.05 x 80 = 13.1 N (1.34 kg).
//   size 63: 0..40 degC, a_Max 7500, V 2..625 vertical and ..1000 horizontal, 3.75 kg
//     vertical and 10 kg horizontal, st_Max 700, 750/625/500/375 N at 20/30/60/100 % duty
//     (541.7 N at 50 %), F_Min 100, option RUREG-3; side load 0.1 x 1000 x 150 / 275 -
//     0.02 x 125 = 52.0 N (5.3 kg).
// Every other input: 20 degC, 100 mm/s, 1000 mm/s2 both ways, 1 kg transfer and jig mass,
// 150 N at 50 % duty, L 0, AC100V.
void TstJudgeChain5_6::productCatalogue_data()
{
    // The option follows the first model left. Size 25 is listed first, so the option is RUREG-1
    // while it is kept and RUREG-3 when size 63 stands alone. A stopped search expects an empty
    // item and "-".
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("option"); // the regeneration option named; "-": no notice

    using L = QStringList;
    using M = QVariantMap;
    // Positioning, vertical (either guide).
    QTest::newRow("5 pos V: both") << 5 << 0 << 0 << 3 << M{} << L{A5, B5} << "" << ""
                                   << "RUREG-1";
    QTest::newRow("5 pos V: too cold for size 25")
        << 5 << 0 << 1 << 4 << M{{"Temperature_in", 2.0}} << L{B5} << "" << "" << "RUREG-3";
    QTest::newRow("5 pos V: accel") << 5 << 0 << 0 << 3 << M{{"a1_in", 4000.0}} << L{B5} << ""
                                    << "" << "RUREG-3";
    QTest::newRow("5 pos V: decel") << 5 << 0 << 1 << 3 << M{{"a2_in", 4000.0}} << L{B5} << ""
                                    << "" << "RUREG-3";
    QTest::newRow("5 pos V: fast") << 5 << 0 << 0 << 4 << M{{"V_in", 300.0}} << L{B5} << ""
                                   << "" << "RUREG-3";
    // The speed has a lower bound too: 1.5 mm/s is under size 63's 2 but above size 25's 1, so
    // here the larger model is the one dropped.
    QTest::newRow("5 pos V: below size 63's V_Min")
        << 5 << 0 << 0 << 3 << M{{"V_in", 1.5}} << L{A5} << "" << "" << "RUREG-1";
    QTest::newRow("5 pos V: mass") << 5 << 0 << 1 << 3 << M{{"m_in", 2.0}} << L{B5} << "" << ""
                                   << "RUREG-3";
    // 4 kg is above 1.5 and 3.75 kg. Vertical mounting stops with MSGJUDGE6 in this chain, and
    // with MSGJUDGE13 for the jig mass; the chain for types 3, 8 and 9 uses those two keys for
    // horizontal mounting.
    QTest::newRow("5 pos V: too heavy") << 5 << 0 << 0 << 3 << M{{"m_in", 4.0}} << L{}
                                        << "MSGJUDGE6" << "" << "-";
    // Positioning with guide, horizontal.
    QTest::newRow("5 pos guide H: fast") << 5 << 0 << 0 << 0 << M{{"V_in", 500.0}} << L{B5}
                                         << "" << "" << "RUREG-3";
    QTest::newRow("5 pos guide H: mass") << 5 << 0 << 0 << 0 << M{{"m_in", 5.0}} << L{B5} << ""
                                         << "" << "RUREG-3";
    QTest::newRow("5 pos guide H: too cold for size 25")
        << 5 << 0 << 0 << 0 << M{{"Temperature_in", 2.0}} << L{B5} << "" << "" << "RUREG-3";
    QTest::newRow("5 pos guide H: accel") << 5 << 0 << 0 << 0 << M{{"a1_in", 3500.0}} << L{B5}
                                          << "" << "" << "RUREG-3";
    // 8000 is above 3000 and 7500, and a1_in keeps its 1000, so the stop has to come from the
    // deceleration judge.
    QTest::newRow("5 pos guide H: decel above every a_Max")
        << 5 << 0 << 0 << 0 << M{{"a2_in", 8000.0}} << L{} << "MSGJUDGE3" << "" << "-";
    // Positioning without guide, horizontal.
    QTest::newRow("5 pos no guide H: L beyond size 25's stroke")
        << 5 << 0 << 1 << 0 << M{{"L_in", 260.0}} << L{B5} << "" << "" << "RUREG-3";
    // 2 kg is 19.6 N, above size 25's 13.1 N and below size 63's 52.0 N. The mass limit of 4 kg
    // would have kept size 25, so it is the side load that drops it.
    QTest::newRow("5 pos no guide H: side load") << 5 << 0 << 1 << 0 << M{{"m_in", 2.0}}
                                                 << L{B5} << "" << "" << "RUREG-3";
    QTest::newRow("5 pos no guide H: long stroke reads L2")
        << 5 << 0 << 1 << 0 << M{{"Stroke_in", 150.0}} << L{"RUW63L12-300"} << "" << ""
        << "RUREG-3";
    QTest::newRow("5 pos no guide H: decel") << 5 << 0 << 1 << 0 << M{{"a2_in", 3500.0}}
                                             << L{B5} << "" << "" << "RUREG-3";
    QTest::newRow("5 pos no guide H: fast") << 5 << 0 << 1 << 0 << M{{"V_in", 450.0}} << L{B5}
                                            << "" << "" << "RUREG-3";
    // 6 kg is 58.8 N, above the 52.0 N of size 63. Its horizontal mass limit of 10 kg is not
    // reached, so the message has to be that of the side load.
    QTest::newRow("5 pos no guide H: side load on both") << 5 << 0 << 1 << 0 << M{{"m_in", 6.0}}
                                                         << L{} << "MSGJUDGE8" << "" << "-";
    // Pushing, vertical (either guide).
    QTest::newRow("5 push V: above size 25's force")
        << 5 << 1 << 0 << 3 << M{{"F_in", 350.0}} << L{B5} << "" << "LblNotice_1.Caption"
        << "RUREG-3";
    // 50 N suits size 25, which starts at 40 N, but not size 63, which starts at 100 N.
    QTest::newRow("5 push V: below size 63's F_Min")
        << 5 << 1 << 1 << 4 << M{{"F_in", 50.0}} << L{A5} << "" << "LblNotice_1.Caption"
        << "RUREG-1";
    // 250 N is exactly what size 25 allows at 100 % duty, and size 63 allows 375 N there, so both
    // stay. One newton more, in the next row, drops size 25.
    QTest::newRow("5 push V: full duty, at size 25's F_Max_2")
        << 5 << 1 << 0 << 3 << M{{"Time_Ratio_in", 100.0}, {"F_in", 250.0}} << L{A5, B5} << ""
        << "LblNotice_1.Caption" << "RUREG-1";
    QTest::newRow("5 push V: full duty, above it")
        << 5 << 1 << 0 << 3 << M{{"Time_Ratio_in", 100.0}, {"F_in", 251.0}} << L{B5} << ""
        << "LblNotice_1.Caption" << "RUREG-3";
    QTest::newRow("5 push V: jig mass") << 5 << 1 << 1 << 3 << M{{"m_jig_in", 2.0}} << L{B5}
                                        << "" << "LblNotice_1.Caption" << "RUREG-3";
    QTest::newRow("5 push V: jig too heavy") << 5 << 1 << 0 << 3 << M{{"m_jig_in", 4.0}} << L{}
                                             << "MSGJUDGE13" << "" << "-";
    // Pushing with guide, horizontal.
    QTest::newRow("5 push guide H: force") << 5 << 1 << 0 << 0 << M{{"F_in", 350.0}} << L{B5}
                                           << "" << "LblNotice_2.Caption" << "RUREG-3";
    QTest::newRow("5 push guide H: accel") << 5 << 1 << 0 << 0 << M{{"a1_in", 3500.0}} << L{B5}
                                           << "" << "LblNotice_2.Caption" << "RUREG-3";
    QTest::newRow("5 push guide H: jig mass") << 5 << 1 << 0 << 0 << M{{"m_jig_in", 5.0}}
                                              << L{B5} << "" << "LblNotice_2.Caption"
                                              << "RUREG-3";
    // At 50 % duty size 63 allows 625 + (500 - 625) x 20 / 30 = 541.7 N and size 25 allows 300 N,
    // so 600 N is too much for both.
    QTest::newRow("5 push guide H: above every force")
        << 5 << 1 << 0 << 0 << M{{"F_in", 600.0}} << L{} << "MSG_Actuator_yadangtuili" << ""
        << "-";
    // Pushing without guide, horizontal.
    QTest::newRow("5 push no guide H: side load") << 5 << 1 << 1 << 0 << M{{"m_jig_in", 2.0}}
                                                  << L{B5} << "" << "" << "RUREG-3";
    // Two judges share the work. 50 N is below size 63's minimum, which leaves size 25; there L
    // 260 plus the stroke of 50 makes 310, beyond its st_Max of 300. The message is that of the
    // judge that removed the last row.
    QTest::newRow("5 push no guide H: force and L")
        << 5 << 1 << 1 << 0 << M{{"F_in", 50.0}, {"L_in", 260.0}} << L{}
        << "MSGJUDGE7" << "" << "-";
    // Size 25 also has to pass the side load here: the 1 kg jig is 9.8 N against 13.1 N.
    QTest::newRow("5 push no guide H: small force") << 5 << 1 << 1 << 0 << M{{"F_in", 50.0}}
                                                    << L{A5} << "" << "" << "RUREG-1";
    QTest::newRow("5 push no guide H: accel") << 5 << 1 << 1 << 0 << M{{"a1_in", 3500.0}}
                                              << L{B5} << "" << "" << "RUREG-3";
    QTest::newRow("5 push no guide H: fast") << 5 << 1 << 1 << 0 << M{{"V_in", 450.0}}
                                             << L{B5} << "" << "" << "RUREG-3";
    // 45 degC is above the 40 degC limit of both sizes. The temperature is judged first, so this
    // search ends at the start of the chain.
    QTest::newRow("5 push no guide H: too warm")
        << 5 << 1 << 1 << 0 << M{{"Temperature_in", 45.0}} << L{} << "MSGJUDGE1" << "" << "-";
    // Type 6 runs the same chain.
    QTest::newRow("6 pos no guide H: side load") << 6 << 0 << 1 << 0 << M{{"m_in", 2.0}}
                                                 << L{B6} << "" << "" << "RUREG-3";
    QTest::newRow("6 push V: small force") << 6 << 1 << 0 << 4 << M{{"F_in", 50.0}} << L{A6}
                                           << "" << "LblNotice_1.Caption" << "RUREG-1";
}

void TstJudgeChain5_6::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);
    QFETCH(QString, item);
    QFETCH(QString, option);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    auto search = fx.makeSearch();
    // The reference writes straight into the search's input. chainInput() replaces the whole
    // struct, so it has to come before the single fields.
    TInputValue &in = search->InputValue;
    in = chainInput(use, guide, mounting);
    in.TypeID = quint8(type);
    // From here on the values are those the expected results were worked out with. The row's own
    // inputs are applied last, so a row can still replace the force or L set here.
    in.L_in = 0.0;
    in.F_in = 150.0;
    in.Voltage_in = QStringLiteral("AC100V");
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        setInputField(in, it.key(), it.value().toDouble());

    ScopedMessageRecorder messages;
    const bool passed = search->Search();
    QCOMPARE(search->LastMessage.key, stop);
    QCOMPARE(passed, stop.isEmpty());
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), models);
    // The notices are compared for stopped searches as well, where a value left behind would be
    // wrong.
    QCOMPARE(search->NoticeItem, item);
    QCOMPARE(search->NoticeRegeneration.value_or(QStringLiteral("-")), option);
}

// Calculation mode, pushing with guide, horizontal, on RUW63L12-300 at 45 % duty: the upper
// limit lies between 625 N at 30 % and 500 N at 60 %. A force above it does not stop a
// check; the load-rate table shows it against the stored limits.
void TstJudgeChain5_6::calculationOnTheCatalogue()
{
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    ResultSet model;
    QVERIFY(fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUW63L12-300'"), model));
    auto search = fx.makeSearch(3);
    // The model is given by its looked-up row ID, and by its name in the call to Search() below,
    // so the test does not rely on the catalogue's numbering.
    search->ResultModelID = model.AsInteger(QStringLiteral("ID"));
    TInputValue &in = search->InputValue;
    in = chainInput(1, 0, 0);
    in.Stroke_in = 300.0;
    in.Voltage_in = QStringLiteral("AC200V");
    in.Time_Ratio_in = 45.0;
    // Above the 562.5 N allowed at this duty. In a search over candidates this force would drop
    // the model.
    in.F_in = 600.0;

    ScopedMessageRecorder messages;
    QVERIFY(search->Search(QStringLiteral("RUW63L12-300")));
    QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), QStringList{"RUW63L12-300"});
    // 625 + (500 - 625) x 15 / 30 = 562.5, since 45 % lies halfway between 30 % and 60 %.
    QCOMPARE(search->AllowPushForceMax, 562.5);
    QCOMPARE(search->AllowPushForceMin, 100.0);
    // A calculation sets the same notices as a search: the item for pushing with a guide and the
    // option of the model being checked.
    QCOMPARE(search->NoticeItem, QStringLiteral("LblNotice_2.Caption"));
    QCOMPARE(search->NoticeRegeneration, std::optional<QString>(QStringLiteral("RUREG-3")));
}

// The .moc file is included after the class because the code in it refers to the class's
// definition.
KOVA_REGISTER_TEST(TstJudgeChain5_6);
#include "tst_JudgeChain5_6.moc"
