/*
 * Runs the judges for rod load, flagged horizontal speed, duty-dependent acceleration, Lx and the
 * 5000 mass class, together with the functions that supply their limits. The limit functions get a
 * ResultSet built in memory or plain numbers; the judges work on rows and curves placed in an
 * ActuatorFixture. A judge is run in two ways: searchOver hands it several candidates and the test
 * checks which IDs stay in QueryData, while computeOn hands it one model and the test reads the
 * Allow fields. Rows and curves go into the fixture first, then the search is created, its
 * InputValue is set and the judge is called.
 */
#include "ActuatorFixture.h"
#include "RodGuideJudges.h"
#include "TestRegistry.h"

#include "MessageService.h"
#include "TraceSink.h"

#include <QTest>

#include <cmath>

using actuator::ActuatorSearch;

// Qt Test runs the private slots as tests and calls a slot's _data partner first, then repeats the
// test once per row. A new test therefore has to be declared here, and a renamed one needs its
// _data slot renamed with it, or QFETCH finds no data.
class TstRodGuideJudges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tipLoadLimit_data();
    void tipLoadLimit();
    void rodLoadJudge_data();
    void rodLoadJudge();
    void horizontalSpeedLimit_data();
    void horizontalSpeedLimit();
    void speedWithComputedLimit_data();
    void speedWithComputedLimit();
    void speedTraceListsTheSurvivors();
    void interpolateByDuty_data();
    void interpolateByDuty();
    void accelCurveKeys_data();
    void accelCurveKeys();
    void dutyAccelJudges_data();
    void dutyAccelJudges();
    void dutyAccelComputeTrace();
    void lxInput_data();
    void lxInput();
    void mass5000_data();
    void mass5000();
    void massCurve14Keys_data();
    void massCurve14Keys();
    void failedCurveReadStopsTheSearch_data();
    void failedCurveReadStopsTheSearch();
};

// The stroke picks the support length, and a boundary value still belongs to the shorter one.
// Without a size choice, and for sizes 25 and 32, the change from L1 to L2 lies at 100; for size
// 63 the changes lie at 200 and 500. The pairs 100 / 100.1 and 500 / 500.1 would expose a <=
// turned into <.
void TstRodGuideJudges::tipLoadLimit_data()
{
    QTest::addColumn<bool>("bySize");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<double>("support"); // the support length used; -1: no value defined

    QTest::newRow("stroke 100 uses L1") << false << "16" << 100.0 << 50.0;
    QTest::newRow("stroke 100.1 uses L2") << false << "16" << 100.1 << 60.0;
    QTest::newRow("size 25, stroke 100: L1") << true << "25" << 100.0 << 50.0;
    QTest::newRow("size 32, stroke 100.1: L2") << true << "32" << 100.1 << 60.0;
    QTest::newRow("size 63, stroke 200: L1") << true << "63" << 200.0 << 50.0;
    QTest::newRow("size 63, stroke 500: L2") << true << "63" << 500.0 << 60.0;
    QTest::newRow("size 63, stroke 500.1: L3") << true << "63" << 500.1 << 70.0;
    QTest::newRow("size 40 has no rod table") << true << "40" << 50.0 << -1.0;
}

void TstRodGuideJudges::tipLoadLimit()
{
    QFETCH(bool, bySize);
    QFETCH(QString, size);
    QFETCH(double, stroke);
    QFETCH(double, support);

    // The three support lengths differ, so picking the wrong one changes the result. Size_DB is in
    // the row for both functions, but the function without BySize has to follow the stroke alone.
    ResultSet row({"F", "D", "k", "L1", "L2", "L3", "Size_DB"},
                  {{1000.0, 10.0, 0.01, 50.0, 60.0, 70.0, size}});
    TInputValue in;
    in.Stroke_in = stroke;
    in.L_in = 5.0;
    const std::optional<double> value
        = bySize ? actuator::CalcTipLoadLimitBySize(row, in) : actuator::CalcTipLoadLimit(row, in);
    // A size without a rod table must give an empty optional, not a limit of zero or -1. The test
    // ends here because there is no value to dereference.
    if (support < 0.0) {
        QVERIFY(!value);
        return;
    }
    QVERIFY(value);
    // Worked for stroke 100 and support 50: the lever is 10 + 100 + 5 = 115, the first term is 0.1
    // x 1000 x 50 / 165 = 30.303, and 0.01 x 115 = 1.15 is taken off, leaving about 29.153. Both
    // terms depend on the lever, so D, stroke and L_in each have to enter it once.
    const double lever = 10.0 + stroke + 5.0;
    QCOMPARE(*value, 0.1 * 1000.0 * support / (lever + support) - 0.01 * lever);
}

void TstRodGuideJudges::rodLoadJudge_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("allowable");

    // F 1960, D 10, k 0, L1 50, stroke 40, L 0: 0.1 x 1960 x 50 / 100 = 98 N, i.e. 10 kg.
    const QVariantMap rod{{"F", 1960.0}, {"D", 10.0}, {"k", 0.0}, {"L1", 50.0}};
    QVariantMap empty = rod;
    // A typed null reaches the table as an empty cell, which is different from 0. The row below
    // pairs it with mass 0 to show that a missing constant drops the model even when there is no
    // load, and that the stored limit becomes -1.
    empty.insert(QStringLiteral("F"), QVariant(QMetaType::fromType<double>()));
    QTest::newRow("below the allowable") << rod << 9.0 << true << 98.0;
    QTest::newRow("exactly the allowable") << rod << 10.0 << true << 98.0;
    QTest::newRow("above the allowable") << rod << 10.1 << false << 98.0;
    QTest::newRow("empty rod constant") << empty << 0.0 << false << -1.0;
}

void TstRodGuideJudges::rodLoadJudge()
{
    QFETCH(QVariantMap, row);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(double, allowable);

    ActuatorFixture fx;
    const int id = fx.addRow(row);
    // A second row that passes keeps the candidate list from running empty. Without it, excluding
    // the tested row would make the judge return false, and the QVERIFY on its result would fail
    // before the IDs are compared.
    const int other = fx.addRow();
    TInputValue in = permissiveInput();
    in.Stroke_in = 40.0;
    in.m_in = mass;

    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    QVERIFY(actuator::JudgeRodLoad(*search, 1, mass));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);

    // The same row and input go through the judge again in compute mode. Here the result is true
    // for 10.1 kg as well, because the judge stores 98 as the limit and does not reject the model.
    auto model = fx.computeOn(id);
    model->InputValue = in;
    QVERIFY(actuator::JudgeRodLoad(*model, 1, mass));
    QCOMPARE(model->AllowSideLoadMax, allowable);
    QCOMPARE(model->AllowSideLoadMin, 0.0);
}

// Flag 0 takes the column as it stands, whatever the mass. Flag -1 ignores the 700 in the column
// and gives 400 without load or 200 with one; 0.1 is enough to count as a load, so the step lies
// at zero and is not a gradual curve.
void TstRodGuideJudges::horizontalSpeedLimit_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("expected");
    QTest::newRow("catalogue limit") << 0 << 3.0 << 700.0;
    QTest::newRow("computed, no load") << -1 << 0.0 << 400.0;
    QTest::newRow("computed, with load") << -1 << 0.1 << 200.0;
}

void TstRodGuideJudges::horizontalSpeedLimit()
{
    QFETCH(int, flag);
    QFETCH(double, mass);
    QFETCH(double, expected);
    ResultSet row({"V_Max_horizontal", "V_Max_horizontal_CalFlag"}, {{700.0, flag}});
    QCOMPARE(actuator::CalcHorizontalSpeedLimit(row, mass), expected);
}

void TstRodGuideJudges::speedWithComputedLimit_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");

    const QVariantMap limit500{{"V_Max_horizontal", 500.0}, {"V_Min", 10.0}};
    // The 9999 is a decoy: if the judge read the column in spite of the flag, speed 201 with mass
    // 0.5 would pass. It has to fail against the computed 200.
    const QVariantMap computed{{"V_Max_horizontal_CalFlag", -1}, {"V_Max_horizontal", 9999.0}};
    QTest::newRow("at the limit") << limit500 << 500.0 << 1.0 << true;
    // 1e-10 above 500 is inside the tolerance of 500 x 1e-12 = 5e-10.
    QTest::newRow("within tolerance above") << limit500 << 500.0000000001 << 1.0 << true;
    QTest::newRow("above the limit") << limit500 << 500.01 << 1.0 << false;
    QTest::newRow("at V_Min") << limit500 << 10.0 << 1.0 << true;
    QTest::newRow("below V_Min") << limit500 << 9.99 << 1.0 << false;
    QTest::newRow("computed 400 without load") << computed << 400.0 << 0.0 << true;
    QTest::newRow("computed 200 with load") << computed << 201.0 << 0.5 << false;
}

void TstRodGuideJudges::speedWithComputedLimit()
{
    QFETCH(QVariantMap, row);
    QFETCH(double, speed);
    QFETCH(double, mass);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    const int id = fx.addRow(row);
    const int other = fx.addRow();
    auto search = fx.searchOver({id, other});
    search->InputValue = permissiveInput();
    search->InputValue.V_in = speed;
    QVERIFY(actuator::JudgeSpeedHorizontalFlag(*search, mass));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
}

// This judge writes its lines after the re-run, for the rows that stayed.
void TstRodGuideJudges::speedTraceListsTheSurvivors()
{
    ActuatorFixture fx;
    // At speed 150 with mass 2, the first row passes against 300, the second passes against its
    // computed 200, and the third fails against 100. The expected ID and Model_No values follow
    // the order in which the rows are added, so a row inserted before these shifts the texts
    // below.
    const int a = fx.addRow({{"V_Max_horizontal", 300.0}});
    const int b = fx.addRow({{"V_Max_horizontal_CalFlag", -1}, {"V_Min", 2.5}});
    const int c = fx.addRow({{"V_Max_horizontal", 100.0}});
    auto search = fx.searchOver({a, b, c});
    search->InputValue = permissiveInput();
    search->InputValue.V_in = 150.0;

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeSpeedHorizontalFlag(*search, 2.0));
    // The second row is traced with 200, the limit that was applied, not with the content of its
    // V_Max_horizontal column. The third row has no line since it was excluded before the trace
    // was written.
    const QStringList expected{
        QStringLiteral("------------------------------LblV-------------------------------"),
        QStringLiteral("ID=1,Model_No=M1,V_Min=1,V_Max_horizontal=300"),
        QStringLiteral("ID=2,Model_No=M2,V_Min=2.5,V_Max_horizontal=200"),
    };
    QCOMPARE(trace.lines, expected);
    QVERIFY(search->CandidateSQL.endsWith(QStringLiteral(" And ID <> 3")));
}

// Between two curves the limit is linear in the duty. For 60 % the interval runs from 50 % (6000)
// to 75 % (4000), so 6000 - 0.4 x 2000 = 5200. Below 25 % the value stays flat at curve 4, and a
// duty outside 0 to 100 % has no limit, shown as -1.
void TstRodGuideJudges::interpolateByDuty_data()
{
    QTest::addColumn<double>("curve2");
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("expected");
    // Curves 4, 3, 2, 1 = 8000, 6000, curve2, 2000 for 25, 50, 75, 100 %.
    QTest::newRow("0 %") << 4000.0 << 0.0 << 8000.0;
    QTest::newRow("25 % is curve 4") << 4000.0 << 25.0 << 8000.0;
    QTest::newRow("37.5 %") << 4000.0 << 37.5 << 7000.0;
    QTest::newRow("60 %") << 4000.0 << 60.0 << 5200.0;
    QTest::newRow("100 % is curve 1") << 4000.0 << 100.0 << 2000.0;
    // A curve given as -1 matters just where it is an end of the interval in use. At 60 % curve 2
    // is needed and the result is -1; at 30 % curves 4 and 3 suffice, giving 8000 - 0.2 x 2000 =
    // 7600. Interpolating with the -1 would yield a plausible but wrong number.
    QTest::newRow("missing curve inside the interval") << -1.0 << 60.0 << -1.0;
    QTest::newRow("missing curve outside the interval") << -1.0 << 30.0 << 7600.0;
    QTest::newRow("above 100 %") << 4000.0 << 120.0 << -1.0;
    QTest::newRow("below 0 %") << 4000.0 << -5.0 << -1.0;
}

void TstRodGuideJudges::interpolateByDuty()
{
    QFETCH(double, curve2);
    QFETCH(double, duty);
    QFETCH(double, expected);
    const double value = actuator::InterpolateByDuty(8000.0, 6000.0, curve2, 2000.0, duty);
    // (d/100 - 0.25) / 0.25 carries a few ulps.
    QVERIFY2(std::fabs(value - expected) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
}

// The chart picture follows from type, mounting, size and the letter between the size and the dash
// in Model_No, such as B in RUT32B-100. Type 23 also changes its series: RUTI-OB when horizontal,
// RUTN-OB when vertical. An unknown letter, or a model number without a dash, must lead to no
// chart at all.
void TstRodGuideJudges::accelCurveKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture"); // 0: no curve is read

    QTest::newRow("type 7 vertical 32 B") << 7 << 3 << "32"
                                          << "RUT32B-100"
                                          << "RUTN-OB" << 10;
    QTest::newRow("type 7 horizontal 40 H") << 7 << 0 << "40"
                                            << "RUT40H-100"
                                            << "RUTN-OB" << 17;
    QTest::newRow("type 25 wall 25 A") << 25 << 2 << "25"
                                       << "RUT25A-100"
                                       << "RUTN-OB" << 1;
    QTest::newRow("type 23 horizontal 32") << 23 << 0 << "32"
                                           << "RUT32B-100"
                                           << "RUTI-OB" << 2;
    QTest::newRow("type 23 vertical 40 H") << 23 << 4 << "40"
                                           << "RUT40H-100"
                                           << "RUTN-OB" << 18;
    QTest::newRow("unknown lead letter") << 7 << 0 << "25"
                                         << "RUT25Q-100"
                                         << "" << 0;
    QTest::newRow("no dash in the model number") << 7 << 0 << "25"
                                                 << "RUT25A"
                                                 << "" << 0;
}

void TstRodGuideJudges::accelCurveKeys()
{
    QFETCH(int, type);
    QFETCH(int, mounting);
    QFETCH(QString, size);
    QFETCH(QString, model);
    QFETCH(QString, series);
    QFETCH(int, picture);

    ActuatorFixture fx;
    const int id = fx.addRow({{"Size_DB", size}, {"Model_No", model}});
    auto search = fx.computeOn(id);
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = quint8(type);
    search->InputValue.Ms_in = quint8(mounting);
    search->InputValue.m_in = 3.5;
    QVERIFY(actuator::JudgeAccelB(*search));
    // Without a key no request may reach the database, and the limit is stored as -1. The judge
    // still returned true above, since a model without a chart is a result in compute mode and not
    // an error.
    if (picture == 0) {
        QVERIFY(fx.curveRequests.isEmpty());
        QCOMPARE(search->AllowAccelMax, -1.0);
        return;
    }
    // Each of the four duty curves is asked for once, in the order 1 to 4, on the same page and
    // picture. The mass is the X value of the request; the duty comes in later, when the four
    // readings are interpolated.
    QCOMPARE(fx.curveRequests.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const TExpressKey &key = fx.curveRequests.at(i);
        QCOMPARE(key.SeriesName, series);
        QCOMPARE(key.PageNumber, 1);
        QCOMPARE(key.PictureNumber, picture);
        QCOMPARE(key.CurveNumber, double(i + 1));
        QCOMPARE(key.X, 3.5);
    }
}

void TstRodGuideJudges::dutyAccelJudges_data()
{
    QTest::addColumn<bool>("deceleration");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("curves");
    QTest::addColumn<bool>("kept");

    // At 25 % duty the limit is curve 4: 8000, or 20000 where the chart reads 25000.
    QTest::newRow("accel at the limit") << false << 8000.0 << true << true;
    // The excess of 1e-9 is inside a relative tolerance of 1e-12, which at 8000 allows 8e-9. The
    // next row is over by 0.5 and must be dropped.
    QTest::newRow("accel within tolerance") << false << 8000.000000001 << true << true;
    QTest::newRow("accel above the limit") << false << 8000.5 << true << false;
    QTest::newRow("decel above the limit") << true << 8001.0 << true << false;
    // The value 100 is far below any limit used here, so this row can be dropped just because its
    // curves are missing.
    QTest::newRow("missing curve") << false << 100.0 << false << false;
}

void TstRodGuideJudges::dutyAccelJudges()
{
    QFETCH(bool, deceleration);
    QFETCH(double, value);
    QFETCH(bool, curves);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    // The letters A and B send the two rows to different pictures, 1 and 7. That lets the tested
    // row lose its curves while the other row keeps its own and survives.
    const int id = fx.addRow({{"Size_DB", "25"}, {"Model_No", "RUT25A-50"}});
    const int other = fx.addRow({{"Size_DB", "25"}, {"Model_No", "RUT25B-50"}});
    if (curves) {
        for (int curve = 1; curve <= 4; ++curve)
            fx.setCurve(QStringLiteral("RUTN-OB"), 1, curve,
                        [curve](double) { return 2000.0 * curve; });
    }
    for (int curve = 1; curve <= 4; ++curve)
        fx.setCurve(QStringLiteral("RUTN-OB"), 7, curve, [](double) { return 25000.0; });
    auto search = fx.searchOver({id, other});
    // The duty of 25 % falls exactly on curve 4, so no interpolation enters the expected 8000.
    // TypeID has to be set as well, because it takes part in choosing the picture.
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 7;
    search->InputValue.Time_Ratio_in = 25.0;
    (deceleration ? search->InputValue.a2_in : search->InputValue.a1_in) = value;

    QVERIFY(deceleration ? actuator::JudgeDecelB(*search) : actuator::JudgeAccelB(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
    QVERIFY(idsOf(search->QueryData).contains(other));
    // The field keeps the limit of the last row judged: the capped 20000.
    QCOMPARE(deceleration ? search->AllowDecelMax : search->AllowAccelMax, 20000.0);
}

// No curve is set, so neither judge finds a limit. An acceleration of 99999 still returns true, as
// compute mode does not filter.
void TstRodGuideJudges::dutyAccelComputeTrace()
{
    ActuatorFixture fx;
    const int id = fx.addRow({{"Size_DB", "25"}, {"Model_No", "RUT25A-50"}});
    auto search = fx.computeOn(id);
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 7;
    search->InputValue.a1_in = 99999.0;

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeAccelB(*search));
    QVERIFY(actuator::JudgeDecelB(*search));
    // Each judge writes a heading and then a row line, so the rows are at index 1 and 3. The two
    // texts differ by a blank before the dash, and that difference is part of the expected output.
    // The value() call returns an empty string for a short list, which fails the comparison
    // instead of asserting.
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=RUT25A-50,a_Max=-"));
    QCOMPARE(trace.lines.value(3), QStringLiteral("ID=1,Model_No=RUT25A-50,a_Max= -"));
    QCOMPARE(search->AllowAccelMax, -1.0);
    QCOMPARE(search->AllowDecelMin, 0.0);
}

// Unlike the other limits, L is a lower bound: 20 passes against 20 and 19.9 does not. An empty L
// drops the row even for an input of 50, so it is not read as a bound of 0.
void TstRodGuideJudges::lxInput_data()
{
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<double>("lx");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Lx equal to L") << QVariant(20.0) << 20.0 << true;
    QTest::newRow("Lx below L") << QVariant(20.0) << 19.9 << false;
    QTest::newRow("empty L") << QVariant(QMetaType::fromType<double>()) << 50.0 << false;
}

void TstRodGuideJudges::lxInput()
{
    QFETCH(QVariant, minimum);
    QFETCH(double, lx);
    QFETCH(bool, kept);

    ActuatorFixture fx;
    const int id = fx.addRow({{"L", minimum}});
    const int other = fx.addRow();
    auto search = fx.searchOver({id, other});
    search->InputValue = permissiveInput();
    search->InputValue.Lx_in = lx;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeLxInput(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);
    QCOMPARE(
        trace.lines.first(),
        QStringLiteral(
            "----------------------------------Lx_in>=L---------------------------------------"));
}

// The limit is the smaller of the 5000 column and the general horizontal limit. When the latter is
// -1 the chart stands in for it, and without a chart the 5000 column decides alone. If nothing is
// left the limit is -1, which even mass 0 fails.
void TstRodGuideJudges::mass5000_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("traced"); // the end of the result pass's row line

    const QVariantMap plain{
        {"m_Max_horizontal", 50.0}, {"m_Max_horizontal_5000", 30.0}, {"m_Max_wall_5000", 10.0}};
    const QVariantMap curve{{"m_Max_horizontal", -1.0},
                            {"m_Max_horizontal_5000", 30.0},
                            {"Size_DB", "6"},
                            {"Feed_screw_lead", 4.0}};
    // Lead 6 has no chart for size 6, whereas lead 4 in the row above has one. The two rows are
    // otherwise equal, so the expected change from 20 to 30 comes from the chart lookup.
    const QVariantMap noCurve{{"m_Max_horizontal", -1.0},
                              {"m_Max_horizontal_5000", 30.0},
                              {"Size_DB", "6"},
                              {"Feed_screw_lead", 6.0}};
    const QVariantMap nothing{{"m_Max_horizontal", -1.0},
                              {"m_Max_horizontal_5000", -1.0},
                              {"Size_DB", "6"},
                              {"Feed_screw_lead", 6.0}};
    const QString both = QStringLiteral(",M_Max_horizontal_5000=30,m_Max_Horizontal=50");
    QTest::newRow("smaller column, at it") << plain << 0 << 0 << 30.0 << true << 30.0 << both;
    QTest::newRow("smaller column, above it") << plain << 0 << 0 << 30.5 << false << 30.0 << both;
    // Mounting 2 takes the wall column, giving min(10, 50) = 10. The trace label keeps the word
    // horizontal although the printed 10 is the wall value.
    QTest::newRow("wall column") << plain << 0 << 2 << 10.5 << false << 10.0
                                 << ",M_Max_horizontal_5000=10,m_Max_Horizontal=50";
    QTest::newRow("pushing judges the jig mass") << plain << 1 << 0 << 30.5 << false << 30.0
                                                 << both;
    QTest::newRow("curve instead of -1") << curve << 0 << 0 << 20.5 << false << 20.0
                                         << ",M_Max_horizontal_5000=30,m_Max_Horizontal=20";
    // The trace names the limit the table uses, not "-".
    QTest::newRow("no curve: the 5000 column alone")
        << noCurve << 0 << 0 << 25.0 << true << 30.0
        << ",M_Max_horizontal_5000=30,m_Max_Horizontal=30";
    QTest::newRow("no curve, no column: no limit")
        << nothing << 0 << 0 << 0.0 << false << -1.0
        << ",M_Max_horizontal_5000=-1,m_Max_Horizontal= -";
}

void TstRodGuideJudges::mass5000()
{
    QFETCH(QVariantMap, row);
    QFETCH(int, use);
    QFETCH(int, mounting);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(double, limit);
    QFETCH(QString, traced);

    ActuatorFixture fx;
    // Picture 29, curve 1 is the chart for size 6, lead 4, horizontal. It is set for every data
    // row but takes effect just where m_Max_horizontal is -1 and the lead is 4.
    fx.setCurve(QStringLiteral("RUKN"), 29, 1, [](double) { return 20.0; });
    const int id = fx.addRow(row);
    // Both 5000 columns are set to 1000 so that this row outlasts the tested one for horizontal
    // and wall mounting alike.
    const int other = fx.addRow({{"m_Max_horizontal_5000", 1000.0}, {"m_Max_wall_5000", 1000.0}});
    TInputValue in = permissiveInput();
    in.Use_in = use;
    in.Ms_in = quint8(mounting);
    // The other mass is far off, so only the right one can decide.
    (use == 1 ? in.m_jig_in : in.m_in) = mass;
    (use == 1 ? in.m_in : in.m_jig_in) = 0.0;

    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    QVERIFY(actuator::JudgeMassHorizontal5000(*search));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);

    auto model = fx.computeOn(id);
    model->InputValue = in;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeMassHorizontal5000(*model));
    // One limit is stored for both masses, whichever of them was judged, so the pushing row
    // expects 30 in the transfer field too.
    QCOMPARE(model->AllowMassMax, limit);
    QCOMPARE(model->AllowJigMassMax, limit);
    QVERIFY2(trace.lines.value(1).endsWith(traced), qPrintable(trace.lines.value(1)));
}

// The picture combines size and mounting: 29 and 30 for sizes 6 and 10 when not vertical, 31 and
// 32 when vertical, with 10L treated like 10. The curve number follows the lead, 1 for the smaller
// and 2 for the larger. Lead 5 belongs to size 10, so size 6 with lead 5 has no key.
void TstRodGuideJudges::massCurve14Keys_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("lead");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("curve"); // 0: no key
    QTest::newRow("6, lead 4, horizontal") << "6" << 4.0 << 0 << 29 << 1;
    QTest::newRow("6, lead 8, vertical") << "6" << 8.0 << 3 << 31 << 2;
    QTest::newRow("10, lead 5, wall") << "10" << 5.0 << 2 << 30 << 1;
    QTest::newRow("10L, lead 10, vertical") << "10L" << 10.0 << 4 << 32 << 2;
    QTest::newRow("6, lead 5") << "6" << 5.0 << 0 << 0 << 0;
    QTest::newRow("size 16") << "16" << 5.0 << 0 << 0 << 0;
}

void TstRodGuideJudges::massCurve14Keys()
{
    QFETCH(QString, size);
    QFETCH(double, lead);
    QFETCH(int, mounting);
    QFETCH(int, picture);
    QFETCH(int, curve);
    ResultSet row({"Size_DB", "Feed_screw_lead"}, {{size, lead}});
    TInputValue in;
    in.Ms_in = quint8(mounting);
    // The chart is read by speed, so this value must come back as X. The acceleration charts above
    // take the mass instead.
    in.V_in = 120.0;
    const std::optional<TExpressKey> key = actuator::GetMassCurve14(row, in);
    QCOMPARE(bool(key), curve != 0);
    if (!key)
        return;
    QCOMPARE(key->SeriesName, QStringLiteral("RUKN"));
    QCOMPARE(key->PictureNumber, picture);
    QCOMPARE(key->CurveNumber, double(curve));
    QCOMPARE(key->X, 120.0);
}

// A curve the database could not read is an error that stops the search, in filter and in
// compute mode; taken as "no curve" it let the 5000 column alone pass a row.
void TstRodGuideJudges::failedCurveReadStopsTheSearch_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<bool>("compute");

    // Each row is built so that its judge has to consult a chart: the limit column is -1 for the
    // mass judges, and JudgeAccelB takes its limit from curves. Mass 5 lies below the 30 in the
    // 5000 column, so swallowing the read error would let this model through.
    const QVariantMap size6{{"m_Max_horizontal", -1.0},
                            {"m_Max_horizontal_5000", 30.0},
                            {"Size_DB", "6"},
                            {"Feed_screw_lead", 4.0}};
    const QVariantMap rux{{"m_Max_vertical", -1.0}, {"Size_DB", "16"}, {"Feed_screw_lead", 10.0}};
    const QVariantMap rutn{{"Size_DB", "25"}, {"Model_No", "RUT25A-50"}};
    QTest::newRow("5000 mass, filter") << "JudgeMassHorizontal5000" << size6 << false;
    QTest::newRow("5000 mass, compute") << "JudgeMassHorizontal5000" << size6 << true;
    QTest::newRow("vertical mass curve, filter") << "JudgeMassVerticalCurve" << rux << false;
    QTest::newRow("vertical mass curve, compute") << "JudgeMassVerticalCurve" << rux << true;
    QTest::newRow("duty acceleration, filter") << "JudgeAccelB" << rutn << false;
}

void TstRodGuideJudges::failedCurveReadStopsTheSearch()
{
    QFETCH(QString, judge);
    QFETCH(QVariantMap, row);
    QFETCH(bool, compute);

    ActuatorFixture fx;
    fx.curvesFail = true;
    const int id = fx.addRow(row);
    const int other = fx.addRow();
    auto search = compute ? fx.computeOn(id) : fx.searchOver({id, other});
    search->InputValue = permissiveInput();
    search->InputValue.TypeID = 7;
    // The vertical judge is run with a vertical mounting and the others with a horizontal one, so
    // that each asks for a chart of its own kind.
    search->InputValue.Ms_in = judge == QLatin1String("JudgeMassVerticalCurve") ? 3 : 0;
    search->InputValue.m_in = 5.0;

    ScopedMessageRecorder messages;
    QVERIFY(!runJudgeByName(judge, *search));
    // This proves that the judge got as far as reading a chart. Without it, a false returned for
    // some other reason could look like the expected stop.
    QVERIFY(!fx.curveRequests.isEmpty());
    QCOMPARE(search->LastMessage.key, QLatin1String(actuator::DatabaseErrorKey));
    // One failed read gives one message, even though two candidates are waiting in filter mode.
    QCOMPARE(messages->requests.size(), 1);
}

// The class has Q_OBJECT and is defined in a .cpp, so the moc output has to be included at the
// end, after the class. Without it the meta-object would be undefined at link time.
KOVA_REGISTER_TEST(TstRodGuideJudges);
#include "tst_RodGuideJudges.moc"
