#include "GripperFixture.h"
#include "TestRegistry.h"

#include "TraceSink.h"

#include <QTest>

using gripper::GripperSearch;

// Selections on the sample catalogue, each worked out by hand from its rows.
class TstGripperCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selection_data();
    void selection();
};

void TstGripperCatalogue::selection_data()
{
    QTest::addColumn<QVariantMap>("conditions");
    QTest::addColumn<int>("code");      // JudgeGurippa
    QTest::addColumn<int>("loadCode");  // JudgeExterForce, when code is 0
    QTest::addColumn<QString>("model"); // the pick, when both are 0

    // Friction, Mu 0.1, TN 2: 0.2 kg needs 39.2 N. Size 16 has 60 N at L 10 (45 N on the
    // HAND_MAX 45 row), size 25 120 N. Size 16, HAND_MIN 12: two strokes tie, lower ID wins.
    const QVariantMap ruvm = {{"Series", "RUVM"}, {"Stroke", 10.0}, {"Mass", 0.2}};
    auto with = [](QVariantMap m, const QVariantMap &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    QTest::newRow("RUVM friction") << ruvm << 0 << 0 << "RUVM16-10L";
    // 0.25 kg needs 49 N: above the HAND_MAX 45 row, the tie partner stays.
    QTest::newRow("RUVM friction, low HAND_MAX row out") << with(ruvm, {{"Mass", 0.25}}) << 0 << 0
                                                         << "RUVM16-20L";
    QTest::newRow("RUVM stroke above every row") << with(ruvm, {{"Stroke", 25.0}}) << 1 << 0
                                                 << "";
    // 2 kg needs 392 N: no row.
    QTest::newRow("RUVM mass too large") << with(ruvm, {{"Mass", 2.0}}) << 1 << 0 << "";
    // L 20 + H 30 at 65 % of 60 N allows 53 mm on size 16 and 90 mm on size 25.
    QTest::newRow("RUVM overhang only on size 25")
        << with(ruvm, {{"GripPointL", 20.0}, {"OverhangH", 55.0}}) << 0 << 0 << "RUVM25-20";
    QTest::newRow("RUVM overhang on no row")
        << with(ruvm, {{"GripPointL", 20.0}, {"OverhangH", 80.0}}) << 2 << 0 << "";

    // Direct force 30 N, pushing. Size 16 at speed 10: 60 x 0.3 = 18 N <= 30 N.
    const QVariantMap push = with(ruvm, {{"FrictionGrip", false}, {"GripForce", 30.0},
                                         {"Positioning", false}, {"PushSpeed", 10.0}});
    QTest::newRow("RUVM pushing at 10") << push << 0 << 0 << "RUVM16-10L";
    // 11 to 20: only the 45 N row keeps 45 x 0.6 = 27 N below 30 N.
    QTest::newRow("RUVM pushing at 15") << with(push, {{"PushSpeed", 15.0}}) << 0 << 0
                                        << "RUVM16-10L";
    QTest::newRow("RUVM pushing at 25, every band factor too high")
        << with(push, {{"PushSpeed", 25.0}}) << 5 << 0 << "";
    QTest::newRow("RUVM pushing speed above every range") << with(push, {{"PushSpeed", 55.0}})
                                                          << 4 << 0 << "";
    // 15 N is below the HAND_MIN 20 row's 40 % force, above the HAND_MIN 12 rows'.
    QTest::newRow("RUVM direct force 15") << with(push, {{"GripForce", 15.0}}) << 0 << 0
                                          << "RUVM16-10L";
    QTest::newRow("RUVM direct force 10, below every 40 % force")
        << with(push, {{"GripForce", 10.0}}) << 3 << 0 << "";

    // Fv 80 N only size 16 takes, pitch 50 N x 40 mm = 2 N·m only size 25.
    QTest::newRow("RUVM Fv alone") << with(ruvm, {{"Fv", 80.0}}) << 0 << 0 << "RUVM16-10L";
    QTest::newRow("RUVM pitch alone") << with(ruvm, {{"PitchF", 50.0}, {"PitchL", 40.0}}) << 0
                                      << 0 << "RUVM25-20";
    QTest::newRow("RUVM Fv and pitch, friction: no row takes both")
        << with(ruvm, {{"Fv", 80.0}, {"PitchF", 50.0}, {"PitchL", 40.0}}) << 0 << 16 << "";
    QTest::newRow("RUVM Fv and pitch, direct force")
        << with(push, {{"Fv", 80.0}, {"PitchF", 50.0}, {"PitchL", 40.0}}) << 0 << 16 << "";
    QTest::newRow("RUVM roll too large") << with(ruvm, {{"RollF", 100.0}, {"RollL", 40.0}}) << 0
                                         << 8 << "";

    // RUVMG: 0.4 kg needs 78.4 N; size 25 has 72 N capped: no row. 0.15 kg: 29.4 N.
    const QVariantMap ruvmg = {{"Series", "RUVMG"}, {"Stroke", 10.0}, {"Mass", 0.15}};
    QTest::newRow("RUVMG friction") << ruvmg << 0 << 0 << "RUVMG16-10";
    QTest::newRow("RUVMG small pitch on the smallest")
        << with(ruvmg, {{"PitchF", 10.0}, {"PitchL", 10.0}}) << 0 << 0 << "RUVMG16-10";
    QTest::newRow("RUVMG 0.4 kg") << with(ruvmg, {{"Mass", 0.4}}) << 1 << 0 << "";
    // Direct force 40 N: above size 16's HAND_MAX 36; size 25 has 72 N at L 10 (P 55.6 %,
    // 77 mm of overhang) and 40 % forces capped at HAND_MIN 15 and 18: the lower one.
    QTest::newRow("RUVMG direct force 40")
        << with(ruvmg, {{"FrictionGrip", false}, {"GripForce", 40.0}}) << 0 << 0
        << "RUVMG25-10";

    // RUVT: 0.3 kg needs 58.8 N (117.6 N on the TN 1 row, above its HAND_MAX 78).
    const QVariantMap ruvt = {{"Series", "RUVT"}, {"Stroke", 16.0}, {"Mass", 0.3}};
    QTest::newRow("RUVT friction") << ruvt << 0 << 0 << "RUVT20-16";
    // L 85: beyond OVH_ALL_40 of size 20 (80); size 32 allows 100.
    QTest::newRow("RUVT far gripping point")
        << with(ruvt, {{"GripPointL", 85.0}, {"OverhangH", 0.0}, {"Mass", 0.1}}) << 0 << 0
        << "RUVT32-30";

    // Direct force 12 N: the 40 % forces are capped at HAND_MIN 15, 35 and 40, all above it,
    // except on the TN 1 row (HAND_MIN 10), which friction grip leaves out.
    QTest::newRow("RUVT direct force 12")
        << with(ruvt, {{"FrictionGrip", false}, {"GripForce", 12.0}}) << 0 << 0
        << "RUVT20-16L";

    // RUVN: 0.05 kg needs 9.8 N; size 10, HAND_MIN 4 on two strokes: the lower ID.
    const QVariantMap ruvn = {{"Series", "RUVN"}, {"Stroke", 4.0}, {"Mass", 0.05},
                              {"OverhangH", 0.0}};
    QTest::newRow("RUVN friction") << ruvn << 0 << 0 << "RUVN10-4L";
    QTest::newRow("RUVN longer stroke") << with(ruvn, {{"Stroke", 8.0}}) << 0 << 0
                                        << "RUVN10-10L";
    // Direct force 40 N on stroke 8: above size 10's HAND_MAX 30; size 16 has 54 N at L 10
    // (P 74 %, 47.3 mm of L) and a 40 % force capped at HAND_MIN 12.
    QTest::newRow("RUVN direct force 40")
        << with(ruvn, {{"Stroke", 8.0}, {"FrictionGrip", false}, {"GripForce", 40.0}}) << 0 << 0
        << "RUVN16-10";
}

void TstGripperCatalogue::selection()
{
    QFETCH(QVariantMap, conditions);
    QFETCH(int, code);
    QFETCH(int, loadCode);
    QFETCH(QString, model);

    GripperFixture f(GripperFixture::Source::ProductCatalogue);
    QVERIFY(f.ok());
    GripperSearch s = f.search();
    core::ScopedTraceRecorder trace;
    const TGurippaCondition c = GripperFixture::conditionsWith(conditions);
    QCOMPARE(s.JudgeGurippa(c), code);
    if (code != 0)
        return;
    QCOMPARE(s.JudgeExterForce(c), loadCode);
    if (loadCode != 0)
        return;
    QString picked;
    QVERIFY(s.SelectGurippaModel(picked));
    QCOMPARE(picked, model);
}

KOVA_REGISTER_TEST(TstGripperCatalogue);
#include "tst_GripperCatalogue.moc"
