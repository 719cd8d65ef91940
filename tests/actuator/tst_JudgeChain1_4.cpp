/*
 * Checks the judge chain of actuator types 1 and 4: which judges run and in which order, which
 * rows they remove, and which limits they compute for a named model. Small tables test single
 * rules, and the sample catalogue tests whole searches. The judges work in two modes: when
 * filtering they narrow the candidates by SQL and stop once none is left, when computing they
 * write the model's allowables. judgeCases() feeds two tests, one that compares the rows removed
 * at each step and one that checks that the cases together cover the branches of the chain.
 */
#include "ActuatorFixture.h"
#include "JudgeChain1_4.h"
#include "TestRegistry.h"

#include "ExpCurve.h"
#include "MessageService.h"
#include "TraceSink.h"

#include <QHash>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using actuator::ActuatorSearch;

namespace {

// Names the judges of a chain run from their trace headers and first lines.
QStringList judgeSequence(const QStringList &lines)
{
    // Several mass judges share the label Lblm or Lblm_jig, so the row line after the header tells
    // them apart and the label goes into the name, as in ROD(Lblm_jig). Case matters in the
    // search: m_Max_Vertical with a capital V marks the curve judge, whereas V_Max_vertical
    // belongs to the speed judge.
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
        else if (label == QLatin1String("Lblyadangsudu"))
            return QStringLiteral("PSPD");
        else if (label == QLatin1String("LblName6"))
            return QStringLiteral("PF");
        else if (next.contains(QLatin1String("m_Max_Vertical")))
            return QStringLiteral("MVC(%1)").arg(label);
        else if (next.contains(QLatin1String("LblName5")))
            return QStringLiteral("ROD(%1)").arg(label);
        else if (next.contains(QLatin1String("m_Max_horizontal_2000")))
            return QStringLiteral("MH2000(%1)").arg(label);
        else if (next.contains(QLatin1String("m_Max_horizontal_3000")))
            return QStringLiteral("MH3000(%1)").arg(label);
        else
            return {};
    });
}

// Model numbers of the sample catalogue's stroke-50 rows.
const QString F1 = QStringLiteral("RUX16R-L10-M0-050");
// The F names are rows of type 1 and the G names rows of type 4. The size-32 family of type 4 has
// no constant, as it runs on AC only and the judge cases stay on DC24V. These strings are built at
// start-up, before a test first calls judgeCases(), whose static list copies them.
const QString F2 = QStringLiteral("RUX25R-L12-M1-050");
const QString F3 = QStringLiteral("RUX32R-L16-M0-050");
const QString F4 = QStringLiteral("RUX40R-L8-M3-050");
const QString F5 = QStringLiteral("RUX16R-L6-M4-050");
const QString G1 = QStringLiteral("RUX16S-L5-M0-050");
const QString G2 = QStringLiteral("RUX25S-L6-M1-050");
const QString G4 = QStringLiteral("RUX40S-L16-M0-050");
const QString G5 = QStringLiteral("RUX25S-L5-M4-050");

// "JUDGE" or "JUDGE model model": a judge of a chain run and the rows it removed.
QString step(const QString &judge, const QStringList &removed = {})
{
    // Neither the judge names nor the model numbers contain a space, so
    // judgeCasesCoverEveryBranch() can take the first word as the judge and a space as the sign of
    // a removal. Judge PF with F4 gives "PF RUX40R-L8-M3-050".
    return (QStringList{judge} + removed).join(QLatin1Char(' '));
}

// One search of the sample catalogue and, in the order the chain ran its judges, the
// stroke-50 rows each judge removed. Every other input stays as in productCatalogue().
struct JudgeCase
{
    // Kept as a plain C string because QTest::newRow() takes one; it becomes the data tag under
    // which a failure is reported.
    const char *name;
    int type;
    int use;
    // 0 is with a guide and 1 without. The mounting that follows is 0 for horizontal and 3 or 4
    // for vertical.
    int guide;
    int mounting;
    QVariantMap inputs;
    // In run order, with the removed models in the order of the candidate list. Whole strings are
    // compared, so the right models in another order would fail.
    QStringList steps;
};

// Per use, guide and mounting the chain branches on, the cases together make every judge
// the branch runs (both acceleration classes on horizontal mountings) remove a row, and
// each case keeps at least one. Worked out by hand from data/catalogue/40_actuator_1_4.sql:
// 45 degC leaves only the sizes 32 and 40 of type 1 and size 40 of type 4; motor type 3
// has no pushing force above 24.9 degC; a_Max is 3000, 4000 or 5000; at 100 mm/s the
// curves give 28.5 kg (RUX40R-L8) and 19 kg (RUX40S-L16); stroke 50 and L 0 give rod loads
// of 88.8 N (RUX16R-L10), 67.6 N (RUX40R-L8) and 84.5 N (RUX40S-L16).
const QList<JudgeCase> &judgeCases()
{
    // A row leaves at the first judge it fails, so a later judge shows its effect only on rows
    // that got past the earlier ones; hence several cases per branch. In the first case 45 degC
    // remove F1, F2 and F5, the accelerations remove nothing, 900 mm/s remove F3, and F4 is left.
    // Inputs lie between the limits of two rows: 8.5 kg weigh 83.3 N, above the 67.6 N of F4 but
    // below the 88.8 N of F1, so the rod judge takes F4 and leaves F1 to the 2000 class.
    static const QList<JudgeCase> cases = {
        {"1 pos guide V: temperature, speed", 1, 0, 0, 3,
         {{"Temperature_in", 45.0}, {"V_in", 900.0}},
         {step("TEMP", {F1, F2, F5}), step("DEC"), step("ACC"), step("SPV", {F3}),
          step("MVC(Lblm)")}},
        {"1 pos guide V: decel, accel, mass curve", 1, 0, 0, 3,
         {{"a2_in", 3500.0}, {"a1_in", 4500.0}, {"m_in", 15.0}},
         {step("TEMP"), step("DEC", {F1, F2}), step("ACC", {F5}), step("SPV"),
          step("MVC(Lblm)", {F3})}},
        {"1 pos no guide V: temperature, speed", 1, 0, 1, 4,
         {{"Temperature_in", 45.0}, {"V_in", 900.0}},
         {step("TEMP", {F1, F2, F5}), step("ACC"), step("DEC"), step("SPV", {F3}),
          step("MVC(Lblm)")}},
        {"1 pos no guide V: accel, decel, mass curve", 1, 0, 1, 4,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}, {"m_in", 15.0}},
         {step("TEMP"), step("ACC", {F1, F2}), step("DEC", {F5}), step("SPV"),
          step("MVC(Lblm)", {F3})}},
        {"1 pos guide H: temperature, speed", 1, 0, 0, 0,
         {{"Temperature_in", 45.0}, {"V_in", 1100.0}},
         {step("TEMP", {F1, F2, F5}), step("SPH", {F3}), step("MH2000(Lblm)")}},
        {"1 pos guide H: 2000 class", 1, 0, 0, 0,
         {{"m_in", 9.0}},
         {step("TEMP"), step("SPH"), step("MH2000(Lblm)", {F1, F4})}},
        {"1 pos guide H: accel, decel, 3000 class", 1, 0, 0, 0,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}, {"m_in", 10.0}},
         {step("TEMP"), step("SPH"), step("ACC", {F1, F2}), step("DEC", {F5}),
          step("MH3000(Lblm)", {F4})}},
        {"1 pos no guide H: temperature, rod", 1, 0, 1, 0,
         {{"Temperature_in", 45.0}, {"m_in", 7.0}},
         {step("TEMP", {F1, F2, F5}), step("STK"), step("ROD(Lblm)", {F4}), step("SPH"),
          step("MH2000(Lblm)")}},
        {"1 pos no guide H: stroke, rod, speed", 1, 0, 1, 0,
         {{"L_in", 350.0}, {"V_in", 700.0}},
         {step("TEMP"), step("STK", {F1}), step("ROD(Lblm)", {F4}), step("SPH", {F5}),
          step("MH2000(Lblm)")}},
        {"1 pos no guide H: rod, 2000 class", 1, 0, 1, 0,
         {{"m_in", 8.5}},
         {step("TEMP"), step("STK"), step("ROD(Lblm)", {F4}), step("SPH"),
          step("MH2000(Lblm)", {F1})}},
        {"1 pos no guide H: accel, decel, 3000 class", 1, 0, 1, 0,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}, {"m_in", 5.0}},
         {step("TEMP"), step("STK"), step("ROD(Lblm)"), step("SPH"), step("ACC", {F1, F2}),
          step("DEC", {F5}), step("MH3000(Lblm)", {F4})}},
        {"1 push guide V: temperature, force", 1, 1, 0, 3,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {F1, F2, F5}), step("PSPD"), step("PF", {F4}), step("SPV"), step("ACC"),
          step("DEC"), step("MVC(Lblm_jig)")}},
        {"1 push no guide V: push speed, accel, decel, mass curve", 1, 1, 1, 4,
         {{"yadangsudu_in", 22.0}, {"F_in", 60.0}, {"a1_in", 3500.0}, {"a2_in", 4500.0},
          {"m_jig_in", 15.0}},
         {step("TEMP"), step("PSPD", {F1}), step("PF"), step("SPV"), step("ACC", {F2}),
          step("DEC", {F5}), step("MVC(Lblm_jig)", {F3})}},
        {"1 push guide V: speed", 1, 1, 0, 3,
         {{"V_in", 700.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("SPV", {F1, F2, F5}), step("ACC"),
          step("DEC"), step("MVC(Lblm_jig)")}},
        {"1 push guide H: temperature, force", 1, 1, 0, 0,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {F1, F2, F5}), step("PSPD"), step("PF", {F4}), step("SPH"),
          step("MH2000(Lblm_jig)")}},
        {"1 push guide H: push speed, speed, 2000 class", 1, 1, 0, 0,
         {{"yadangsudu_in", 22.0}, {"V_in", 700.0}, {"m_jig_in", 10.0}},
         {step("TEMP"), step("PSPD", {F1}), step("PF"), step("SPH", {F5}),
          step("MH2000(Lblm_jig)", {F4})}},
        {"1 push guide H: accel, decel, 3000 class", 1, 1, 0, 0,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}, {"m_jig_in", 10.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("SPH"), step("ACC", {F1, F2}),
          step("DEC", {F5}), step("MH3000(Lblm_jig)", {F4})}},
        {"1 push no guide H: temperature, force", 1, 1, 1, 0,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {F1, F2, F5}), step("PSPD"), step("PF", {F4}), step("STK"),
          step("ROD(Lblm_jig)"), step("SPH"), step("MH2000(Lblm_jig)")}},
        {"1 push no guide H: push speed, stroke, rod, speed", 1, 1, 1, 0,
         {{"yadangsudu_in", 22.0}, {"F_in", 60.0}, {"L_in", 380.0}, {"V_in", 900.0}},
         {step("TEMP"), step("PSPD", {F1}), step("PF"), step("STK", {F5}),
          step("ROD(Lblm_jig)", {F4}), step("SPH", {F2}), step("MH2000(Lblm_jig)")}},
        {"1 push no guide H: rod, 2000 class", 1, 1, 1, 0,
         {{"m_jig_in", 8.5}},
         {step("TEMP"), step("PSPD"), step("PF"), step("STK"), step("ROD(Lblm_jig)", {F4}),
          step("SPH"), step("MH2000(Lblm_jig)", {F1})}},
        {"1 push no guide H: accel, decel, 3000 class", 1, 1, 1, 0,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}, {"m_jig_in", 5.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("STK"), step("ROD(Lblm_jig)"), step("SPH"),
          step("ACC", {F1, F2}), step("DEC", {F5}), step("MH3000(Lblm_jig)", {F4})}},
        {"4 pos guide V: temperature", 4, 0, 0, 3,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("DEC"), step("ACC"), step("SPV"), step("MVC(Lblm)")}},
        {"4 pos guide V: decel, accel", 4, 0, 0, 3,
         {{"a2_in", 3500.0}, {"a1_in", 4500.0}},
         {step("TEMP"), step("DEC", {G1, G5}), step("ACC", {G2}), step("SPV"), step("MVC(Lblm)")}},
        {"4 pos guide V: speed, mass curve", 4, 0, 0, 3,
         {{"V_in", 400.0}},
         {step("TEMP"), step("DEC"), step("ACC"), step("SPV", {G1}), step("MVC(Lblm)", {G5})}},
        {"4 pos no guide V: temperature", 4, 0, 1, 4,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("ACC"), step("DEC"), step("SPV"), step("MVC(Lblm)")}},
        {"4 pos no guide V: accel, decel", 4, 0, 1, 4,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}},
         {step("TEMP"), step("ACC", {G1, G5}), step("DEC", {G2}), step("SPV"), step("MVC(Lblm)")}},
        {"4 pos no guide V: speed, mass curve", 4, 0, 1, 4,
         {{"V_in", 400.0}},
         {step("TEMP"), step("ACC"), step("DEC"), step("SPV", {G1}), step("MVC(Lblm)", {G5})}},
        {"4 pos guide H: temperature", 4, 0, 0, 0,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("SPH"), step("MH2000(Lblm)")}},
        {"4 pos guide H: speed, 2000 class", 4, 0, 0, 0,
         {{"V_in", 500.0}, {"m_in", 8.0}},
         {step("TEMP"), step("SPH", {G1}), step("MH2000(Lblm)", {G4})}},
        {"4 pos guide H: accel, 3000 class", 4, 0, 0, 0,
         {{"a1_in", 3500.0}, {"m_in", 5.0}},
         {step("TEMP"), step("SPH"), step("ACC", {G1, G5}), step("DEC"),
          step("MH3000(Lblm)", {G4})}},
        {"4 pos guide H: decel", 4, 0, 0, 0,
         {{"a2_in", 4500.0}},
         {step("TEMP"), step("SPH"), step("ACC"), step("DEC", {G1, G2, G5}),
          step("MH3000(Lblm)")}},
        {"4 pos no guide H: temperature", 4, 0, 1, 0,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("STK"), step("ROD(Lblm)"), step("SPH"),
          step("MH2000(Lblm)")}},
        {"4 pos no guide H: stroke, rod, speed", 4, 0, 1, 0,
         {{"L_in", 300.0}, {"V_in", 650.0}},
         {step("TEMP"), step("STK", {G1}), step("ROD(Lblm)", {G4}), step("SPH", {G5}),
          step("MH2000(Lblm)")}},
        {"4 pos no guide H: rod, 2000 class", 4, 0, 1, 0,
         {{"m_in", 11.0}},
         {step("TEMP"), step("STK"), step("ROD(Lblm)", {G4}), step("SPH"),
          step("MH2000(Lblm)", {G1})}},
        {"4 pos no guide H: accel, 3000 class", 4, 0, 1, 0,
         {{"a1_in", 3500.0}, {"m_in", 5.0}},
         {step("TEMP"), step("STK"), step("ROD(Lblm)"), step("SPH"), step("ACC", {G1, G5}),
          step("DEC"), step("MH3000(Lblm)", {G4})}},
        {"4 pos no guide H: decel", 4, 0, 1, 0,
         {{"a2_in", 4500.0}},
         {step("TEMP"), step("STK"), step("ROD(Lblm)"), step("SPH"), step("ACC"),
          step("DEC", {G1, G2, G5}), step("MH3000(Lblm)")}},
        {"4 push guide V: temperature", 4, 1, 0, 3,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("PSPD"), step("PF"), step("SPV"), step("ACC"),
          step("DEC"), step("MVC(Lblm_jig)")}},
        {"4 push no guide V: push speed, force, accel", 4, 1, 1, 4,
         {{"yadangsudu_in", 22.0}, {"F_in", 150.0}, {"a1_in", 4500.0}},
         {step("TEMP"), step("PSPD", {G1}), step("PF", {G5}), step("SPV"), step("ACC", {G2}),
          step("DEC"), step("MVC(Lblm_jig)")}},
        {"4 push guide V: speed, decel, mass curve", 4, 1, 0, 3,
         {{"V_in", 400.0}, {"a2_in", 3500.0}, {"m_jig_in", 10.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("SPV", {G1}), step("ACC"),
          step("DEC", {G5}), step("MVC(Lblm_jig)", {G2})}},
        {"4 push guide H: temperature", 4, 1, 0, 0,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("PSPD"), step("PF"), step("SPH"),
          step("MH2000(Lblm_jig)")}},
        {"4 push guide H: push speed, force, 2000 class", 4, 1, 0, 0,
         {{"yadangsudu_in", 22.0}, {"F_in", 150.0}, {"m_jig_in", 8.0}},
         {step("TEMP"), step("PSPD", {G1}), step("PF", {G5}), step("SPH"),
          step("MH2000(Lblm_jig)", {G4})}},
        {"4 push guide H: speed, 3000 class", 4, 1, 0, 0,
         {{"V_in", 650.0}, {"a1_in", 3500.0}, {"m_jig_in", 5.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("SPH", {G1, G5}), step("ACC"), step("DEC"),
          step("MH3000(Lblm_jig)", {G4})}},
        {"4 push guide H: accel, decel", 4, 1, 0, 0,
         {{"a1_in", 3500.0}, {"a2_in", 4500.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("SPH"), step("ACC", {G1, G5}),
          step("DEC", {G2}), step("MH3000(Lblm_jig)")}},
        {"4 push no guide H: temperature", 4, 1, 1, 0,
         {{"Temperature_in", 45.0}},
         {step("TEMP", {G1, G2, G5}), step("PSPD"), step("PF"), step("STK"), step("ROD(Lblm_jig)"),
          step("SPH"), step("MH2000(Lblm_jig)")}},
        {"4 push no guide H: push speed, force, rod", 4, 1, 1, 0,
         {{"yadangsudu_in", 22.0}, {"F_in", 150.0}, {"m_jig_in", 9.0}},
         {step("TEMP"), step("PSPD", {G1}), step("PF", {G5}), step("STK"),
          step("ROD(Lblm_jig)", {G4}), step("SPH"), step("MH2000(Lblm_jig)")}},
        {"4 push no guide H: stroke, rod, speed", 4, 1, 1, 0,
         {{"L_in", 300.0}, {"V_in", 650.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("STK", {G1}), step("ROD(Lblm_jig)", {G4}),
          step("SPH", {G5}), step("MH2000(Lblm_jig)")}},
        {"4 push no guide H: rod, 2000 class", 4, 1, 1, 0,
         {{"m_jig_in", 11.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("STK"), step("ROD(Lblm_jig)", {G4}),
          step("SPH"), step("MH2000(Lblm_jig)", {G1})}},
        {"4 push no guide H: accel, 3000 class", 4, 1, 1, 0,
         {{"a1_in", 3500.0}, {"m_jig_in", 5.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("STK"), step("ROD(Lblm_jig)"), step("SPH"),
          step("ACC", {G1, G5}), step("DEC"), step("MH3000(Lblm_jig)", {G4})}},
        {"4 push no guide H: decel", 4, 1, 1, 0,
         {{"a2_in", 4500.0}},
         {step("TEMP"), step("PSPD"), step("PF"), step("STK"), step("ROD(Lblm_jig)"), step("SPH"),
          step("ACC"), step("DEC", {G1, G2, G5}), step("MH3000(Lblm_jig)")}},
    };
    return cases;
}

void applyInputs(TInputValue &in, const QVariantMap &inputs)
{
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        if (it.key() == QLatin1String("Voltage_in"))
            in.Voltage_in = it.value().toString();
        else
            setInputField(in, it.key(), it.value().toDouble());
    }
}

// The conditions of a case on the sample catalogue: permissive, then the case's own values.
TInputValue catalogueInput(int type, int use, int guide, int mounting, const QVariantMap &inputs)
{
    TInputValue in = permissiveInput();
    in.TypeID = quint8(type);
    in.Use_in = use;
    in.Guide_in = guide;
    in.Ms_in = quint8(mounting);
    // The expected lists were worked out with L 0 and 50 N. Both are set before applyInputs(), so
    // a case that names L_in or F_in still replaces them; set afterwards, they would overwrite its
    // values.
    in.L_in = 0.0;
    in.F_in = 50.0;
    applyInputs(in, inputs);
    return in;
}

} // namespace

// Slots that need a table build their own fixture, so a data row starts from a fresh one and does
// not see what an earlier search did. The two tests on judgeCases() depend on each other in
// meaning: one proves that the steps are right, the other that they are enough.
class TstJudgeChain1_4 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verticalMassCurveKey_data();
    void verticalMassCurveKey();
    void judgeOrder_data();
    void judgeOrder();
    void accelerationClass_data();
    void accelerationClass();
    void accelerationClassAbove2000Filters();
    void verticalMassFallback_data();
    void verticalMassFallback();
    void notice_data();
    void notice();
    void productCatalogue_data();
    void productCatalogue();
    void judgesOnTheCatalogue_data();
    void judgesOnTheCatalogue();
    void judgeCasesCoverEveryBranch();
    void productCatalogueCurvesExist();
    void catalogueCurvesDecideVerticalMass_data();
    void catalogueCurvesDecideVerticalMass();
    void calculationOnTheCatalogue_data();
    void calculationOnTheCatalogue();
};

void TstJudgeChain1_4::verticalMassCurveKey_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("lead");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("curve"); // 0: no key
    // The size picks the picture (16, 25, 32 and 40 give 1 to 4) and the lead picks the curve, but
    // the curves are not numbered the same way for each size: for size 16 lead 10 is curve 1 and
    // 2.5 is curve 3, while for size 40 lead 4 is curve 1 and 16 is curve 3. A rule on the lead
    // alone would mix them up.
    QTest::newRow("16 lead 10") << "16" << 10.0 << 1 << 1;
    QTest::newRow("16 lead 2.5") << "16" << 2.5 << 1 << 3;
    QTest::newRow("25 lead 6") << "25" << 6.0 << 2 << 2;
    // A lead of 3.4 selects the curve of lead 3, so the lookup does not need an exact whole
    // number.
    QTest::newRow("25 lead 3.4 read as 3") << "25" << 3.4 << 2 << 3;
    QTest::newRow("32 lead 4") << "32" << 4.0 << 3 << 3;
    QTest::newRow("40 lead 4 is curve 1") << "40" << 4.0 << 4 << 1;
    QTest::newRow("40 lead 16 is curve 3") << "40" << 16.0 << 4 << 3;
    // An unknown size and a known size with an unlisted lead both give no key. The mass judge then
    // has no vertical limit and drops the row, as verticalMassFallback() shows.
    QTest::newRow("16 lead 6: no chart") << "16" << 6.0 << 0 << 0;
    QTest::newRow("size 63: no chart") << "63" << 8.0 << 0 << 0;
}

void TstJudgeChain1_4::verticalMassCurveKey()
{
    QFETCH(QString, size);
    QFETCH(double, lead);
    QFETCH(int, picture);
    QFETCH(int, curve);
    ResultSet row({"Size_DB", "Feed_screw_lead"}, {{size, lead}});
    TInputValue in;
    in.V_in = 250.0;
    const std::optional<TExpressKey> key = actuator::verticalMassCurveKey(row, in);
    // Curve 0 in the table stands for "no key", so the optional has to be empty exactly then; the
    // picture is not looked at in that case. The early return keeps the lines below from
    // dereferencing an empty optional.
    QCOMPARE(bool(key), curve != 0);
    if (!key)
        return;
    QCOMPARE(key->SeriesName, QStringLiteral("RUX"));
    QCOMPARE(key->PageNumber, 1);
    QCOMPARE(key->PictureNumber, picture);
    QCOMPARE(key->CurveNumber, double(curve));
    // X is where the curve is read, here the speed from V_in. It does not come from the row,
    // unlike the picture and the curve.
    QCOMPARE(key->X, 250.0);
}

void TstJudgeChain1_4::judgeOrder_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("a2");
    QTest::addColumn<QStringList>("judges");

    // In vertical positioning the guide swaps the two acceleration judges: deceleration comes
    // first with a guide, acceleration first without. The order is part of the result, because a
    // search reports the message of the judge that removes the last row.
    QTest::newRow("positioning, guide, vertical up")
        << 0 << 0 << 3 << 1000.0 << QStringList{"TEMP", "DEC", "ACC", "SPV", "MVC(Lblm)"};
    QTest::newRow("positioning, guide, horizontal")
        << 0 << 0 << 0 << 1000.0 << QStringList{"TEMP", "SPH", "MH2000(Lblm)"};
    QTest::newRow("positioning, no guide, vertical down")
        << 0 << 1 << 4 << 1000.0 << QStringList{"TEMP", "ACC", "DEC", "SPV", "MVC(Lblm)"};
    QTest::newRow("positioning, no guide, horizontal")
        << 0 << 1 << 0 << 1000.0 << QStringList{"TEMP", "STK", "ROD(Lblm)", "SPH", "MH2000(Lblm)"};
    // Above 2000 mm/s2 a horizontal chain also judges both accelerations and then reads the 3000
    // column instead of the 2000 one. Here the deceleration alone crosses the line, at 2000.5.
    QTest::newRow("positioning, horizontal, above 2000")
        << 0 << 0 << 0 << 2000.5 << QStringList{"TEMP", "SPH", "ACC", "DEC", "MH3000(Lblm)"};
    QTest::newRow("pushing, guide, vertical")
        << 1 << 0 << 3 << 1000.0
        << QStringList{"TEMP", "PSPD", "PF", "SPV", "ACC", "DEC", "MVC(Lblm_jig)"};
    QTest::newRow("pushing, no guide, vertical")
        << 1 << 1 << 4 << 1000.0
        << QStringList{"TEMP", "PSPD", "PF", "SPV", "ACC", "DEC", "MVC(Lblm_jig)"};
    QTest::newRow("pushing, guide, horizontal")
        << 1 << 0 << 0 << 1000.0 << QStringList{"TEMP", "PSPD", "PF", "SPH", "MH2000(Lblm_jig)"};
    // STK and ROD belong to the horizontal chains without a guide. In pushing they come after push
    // speed and force, and in both uses before the travel speed.
    QTest::newRow("pushing, no guide, horizontal")
        << 1 << 1 << 0 << 1000.0
        << QStringList{"TEMP", "PSPD", "PF", "STK", "ROD(Lblm_jig)", "SPH", "MH2000(Lblm_jig)"};
    QTest::newRow("pushing, no guide, horizontal, above 2000")
        << 1 << 1 << 0 << 2500.0 << QStringList{"TEMP", "PSPD",          "PF",
                                                "STK",  "ROD(Lblm_jig)", "SPH",
                                                "ACC",  "DEC",           "MH3000(Lblm_jig)"};
    // In these two rows the chain returns true and leaves the candidates as they were, so a
    // mounting or use without a judge list is not treated as a failure.
    QTest::newRow("wall mounting runs nothing") << 0 << 0 << 2 << 1000.0 << QStringList{};
    QTest::newRow("transfer use runs nothing") << 2 << 0 << 0 << 1000.0 << QStringList{};
}

void TstJudgeChain1_4::judgeOrder()
{
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(double, a2);
    QFETCH(QStringList, judges);

    ActuatorFixture fx;
    // The default row has to pass each judge under the permissive input: a judge that leaves no
    // row ends the chain, and the rest of the sequence would be missing from the trace.
    const int id = fx.addRow();
    auto search = fx.searchOver({id});
    search->InputValue = permissiveInput();
    search->InputValue.Use_in = use;
    search->InputValue.Guide_in = guide;
    search->InputValue.Ms_in = quint8(mounting);
    search->InputValue.a2_in = a2;

    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeChain1_4(*search));
    QCOMPARE(judgeSequence(trace.lines), judges);
    QCOMPARE(idsOf(search->QueryData), QList<int>{id});
}

void TstJudgeChain1_4::accelerationClass_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("accel");
    QTest::addColumn<double>("massLimit");

    // Columns: a_Max 2800, 2000 class 20 kg, 3000 class 12 kg.
    QTest::newRow("2000 and 1500, load the 3000 class carries")
        << 0 << 2000.0 << 1500.0 << 10.0 << 3000.0 << 12.0;
    // With both accelerations at 2000 or less the load chooses the class: up to 12 kg the 3000
    // class is reported with its 12 kg, and for 14 kg the 2000 class with 20. With a deceleration
    // of 2500 the 3000 class applies even to 14 kg, so the computed limit may lie below the load;
    // the pass reports it and does not stop.
    QTest::newRow("load exactly the 3000 class") << 0 << 2000.0 << 1500.0 << 12.0 << 3000.0 << 12.0;
    QTest::newRow("heavier load: 2000 class") << 0 << 2000.0 << 1500.0 << 14.0 << 2000.0 << 20.0;
    QTest::newRow("deceleration above 2000") << 0 << 1000.0 << 2500.0 << 14.0 << 3000.0 << 12.0;
    QTest::newRow("pushing, heavier jig") << 1 << 1000.0 << 1000.0 << 14.0 << 2000.0 << 20.0;
}

// The compute pass of a named model: the class decides the rated acceleration and mass.
void TstJudgeChain1_4::accelerationClass()
{
    QFETCH(int, use);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, mass);
    QFETCH(double, accel);
    QFETCH(double, massLimit);

    ActuatorFixture fx;
    const int id = fx.addRow(
        {{"a_Max", 2800.0}, {"m_Max_horizontal_2000", 20.0}, {"m_Max_horizontal_3000", 12.0}});
    auto search = fx.computeOn(id);
    search->InputValue = permissiveInput();
    search->InputValue.Use_in = use;
    search->InputValue.a1_in = a1;
    search->InputValue.a2_in = a2;
    (use == 1 ? search->InputValue.m_jig_in : search->InputValue.m_in) = mass;
    // No column holds -5, so the comparison further down fails if the chain leaves the field
    // unwritten.
    search->AllowMassMax = -5.0;
    search->AllowJigMassMax = -5.0;

    QVERIFY(actuator::JudgeChain1_4(*search));
    // The rated value of the class, 2000 or 3000, is reported in both directions and replaces the
    // row's a_Max of 2800.
    QCOMPARE(search->AllowAccelMax, accel);
    QCOMPARE(search->AllowDecelMax, accel);
    QCOMPARE(use == 1 ? search->AllowJigMassMax : search->AllowMassMax, massLimit);
    // The SQL still holds the text it had before the pass, which shows that computing a named
    // model adds no filter condition.
    QCOMPARE(search->CandidateSQL, QStringLiteral("unchanged"));
}

void TstJudgeChain1_4::accelerationClassAbove2000Filters()
{
    ActuatorFixture fx;
    // The two weak rows fail at different judges: an a_Max of 2400 is below the requested 2500,
    // and the second row carries 50 kg in the 2000 column but 4 kg in the 3000 one, against a load
    // of 5. If the chain read the 2000 column here, the second row would stay.
    const int weakAccel = fx.addRow({{"a_Max", 2400.0}});
    const int weak3000
        = fx.addRow({{"m_Max_horizontal_3000", 4.0}, {"m_Max_horizontal_2000", 50.0}});
    const int strong = fx.addRow();
    auto search = fx.searchOver({weakAccel, weak3000, strong});
    search->InputValue = permissiveInput();
    search->InputValue.a1_in = 2500.0;
    search->InputValue.m_in = 5.0;
    QVERIFY(actuator::JudgeChain1_4(*search));
    QCOMPARE(idsOf(search->QueryData), QList<int>{strong});
    // The judges append their conditions in the order they run, so the text proves the sequence as
    // well. a_Max appears twice because both directions are checked against the same column, the
    // second time with the permissive deceleration of 1000.
    QVERIFY(search->CandidateSQL.endsWith(QStringLiteral(" AND a_Max>=2500 AND a_Max>=1000"
                                                         " AND m_Max_horizontal_3000>=5")));
}

void TstJudgeChain1_4::verticalMassFallback_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("computeItem");

    // Curve RUX 4/3 (size 40, lead 16) gives 20 - 0.01 V: 18 kg at 200 mm/s.
    const QVariantMap column{{"m_Max_vertical", 8.0}};
    const QVariantMap curve{{"m_Max_vertical", -1.0}, {"Size_DB", "40"}, {"Feed_screw_lead", 16.0}};
    const QVariantMap noChart{
        {"m_Max_vertical", -1.0}, {"Size_DB", "40"}, {"Feed_screw_lead", 10.0}};
    // A column value such as 8 is used as it stands, and the limit itself still passes. With -1 in
    // the column the judge reads the curve for the size and lead. Without a chart the limit stays
    // -1 and the row is dropped even for a load of 0 kg.
    QTest::newRow("column, at the limit") << column << 8.0 << true << 8.0 << ",m_Max_Vertical=8";
    QTest::newRow("column, above the limit")
        << column << 8.5 << false << 8.0 << ",m_Max_Vertical=8";
    QTest::newRow("curve, below it") << curve << 17.0 << true << 18.0 << ",m_Max_Vertical=18";
    QTest::newRow("curve, above it") << curve << 18.5 << false << 18.0 << ",m_Max_Vertical=18";
    // When computing, the missing limit is printed as a dash although the allowables hold -1. When
    // filtering, a row without a chart is traced as -1, which catalogueCurvesDecideVerticalMass()
    // checks.
    QTest::newRow("no chart: never kept")
        << noChart << 0.0 << false << -1.0 << ",m_Max_Vertical= -";
}

void TstJudgeChain1_4::verticalMassFallback()
{
    QFETCH(QVariantMap, row);
    QFETCH(double, mass);
    QFETCH(bool, kept);
    QFETCH(double, limit);
    QFETCH(QString, computeItem);

    ActuatorFixture fx;
    fx.setCurve(QStringLiteral("RUX"), 4, 3, [](double v) { return 20.0 - 0.01 * v; });
    const int id = fx.addRow(row);
    // The second row keeps the filter from running empty: without it, a removed row would mean no
    // candidates and a false return, and the QVERIFY on the judge would fail. It is added after
    // the row under test because the trace check expects ID=1 and Model_No=M1 there.
    const int other = fx.addRow();
    TInputValue in = permissiveInput();
    in.V_in = 200.0;
    in.Ms_in = 3;

    auto search = fx.searchOver({id, other});
    search->InputValue = in;
    QVERIFY(actuator::JudgeMassVerticalCurve(*search, 1, mass));
    QCOMPARE(idsOf(search->QueryData).contains(id), kept);

    // The row filtered above now goes through the compute pass, with kind 2 instead of 1. The
    // limit must not depend on the mode or the kind, and it ends up in both allowable fields. The
    // trace recorder starts after the filter run, so entry 1 belongs to this judge.
    auto model = fx.computeOn(id);
    model->InputValue = in;
    core::ScopedTraceRecorder trace;
    QVERIFY(actuator::JudgeMassVerticalCurve(*model, 2, mass));
    QCOMPARE(model->AllowMassMax, limit);
    QCOMPARE(model->AllowJigMassMax, limit);
    QCOMPARE(trace.lines.value(1), QStringLiteral("ID=1,Model_No=M1") + computeItem);
}

void TstJudgeChain1_4::notice_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<double>("jig");
    QTest::addColumn<QString>("notice");
    // The notice follows from use, mounting and guide: vertical pushing gives notice 1, horizontal
    // pushing with a guide notice 2, and the other passing rows none. In the last row a jig of 500
    // kg stops the chain, and a stopped chain leaves no notice even in vertical pushing.
    QTest::newRow("pushing vertical") << 1 << 1 << 3 << 1.0 << "LblNotice_1.Caption";
    QTest::newRow("pushing with guide, horizontal") << 1 << 0 << 0 << 1.0 << "LblNotice_2.Caption";
    QTest::newRow("pushing without guide, horizontal") << 1 << 1 << 0 << 1.0 << "";
    QTest::newRow("positioning vertical") << 0 << 0 << 3 << 1.0 << "";
    QTest::newRow("pushing vertical, stopped") << 1 << 0 << 4 << 500.0 << "";
}

void TstJudgeChain1_4::notice()
{
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(double, jig);
    QFETCH(QString, notice);

    ActuatorFixture fx;
    auto search = fx.searchOver({fx.addRow()});
    search->InputValue = permissiveInput();
    search->InputValue.Use_in = use;
    search->InputValue.Guide_in = guide;
    search->InputValue.Ms_in = quint8(mounting);
    search->InputValue.m_jig_in = jig;
    // Set to a text that no row expects, so an empty result shows that the chain clears the old
    // notice even when it then stops.
    search->NoticeItem = QStringLiteral("stale");
    ScopedMessageRecorder messages;
    // The jig mass is 1 or 500 kg in this table; 100 merely separates the passing rows from the
    // one that stops.
    QCOMPARE(actuator::JudgeChain1_4(*search), jig < 100.0);
    QCOMPARE(search->NoticeItem, notice);
}

// Whole searches on the sample catalogue, candidates worked out by hand from
// data/catalogue/40_actuator_1_4.sql. Every other input stays at: 20 degC, 100 mm/s,
// 1000 mm/s2 both ways, 1 kg transfer and jig mass, 50 N at 10 mm/s and 50 % duty, L 0,
// stroke 50, DC24V.
void TstJudgeChain1_4::productCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop"); // the stop message key; empty: the search passed
    QTest::addColumn<QString>("notice");

    using L = QStringList;
    using M = QVariantMap;
    // Type 1, positioning.
    QTest::newRow("1 pos guide V: decel and curve")
        << 1 << 0 << 0 << 3 << M{{"a2_in", 3500.0}, {"m_in", 5.0}} << L{F3, F4} << ""
        << "";
    // F5 is missing even with the base inputs, so the other vertical cases of type 1 do not list
    // it either. F1 to F4 are the set to compare them with.
    QTest::newRow("1 pos guide V: baseline") << 1 << 0 << 0 << 3 << M{} << L{F1, F2, F3, F4} << ""
                                             << "";
    QTest::newRow("1 pos guide V: temperature")
        << 1 << 0 << 0 << 3 << M{{"Temperature_in", 45.0}} << L{F3, F4} << ""
        << "";
    QTest::newRow("1 pos guide V: speed")
        << 1 << 0 << 0 << 4 << M{{"V_in", 700.0}} << L{F3, F4} << ""
        << "";
    QTest::newRow("1 pos guide V: mass on the curve")
        << 1 << 0 << 0 << 3 << M{{"m_in", 20.0}} << L{F4} << ""
        << "";
    QTest::newRow("1 pos guide V: too heavy")
        << 1 << 0 << 0 << 3 << M{{"m_in", 30.0}} << L{} << "MSGJUDGE5"
        << "";
    QTest::newRow("1 pos no guide V: accel")
        << 1 << 0 << 1 << 4 << M{{"a1_in", 3500.0}} << L{F3, F4} << ""
        << "";
    QTest::newRow("1 pos guide H: speed")
        << 1 << 0 << 0 << 0 << M{{"V_in", 900.0}} << L{F3, F4} << ""
        << "";
    QTest::newRow("1 pos guide H: 2000 class")
        << 1 << 0 << 0 << 0 << M{{"m_in", 9.0}} << L{F2, F3, F5} << ""
        << "";
    QTest::newRow("1 pos guide H: 3000 class")
        << 1 << 0 << 0 << 0 << M{{"a1_in", 2500.0}, {"m_in", 6.0}} << L{F2, F3, F5} << ""
        << "";
    // a_Max itself does the sorting here: 3500 removes F1 and F2, which are rated at 3000. In the
    // case before, with 2500, both pass the acceleration judge, and it is the 6 kg load in the
    // 3000 column that removes F1, together with F4.
    QTest::newRow("1 pos guide H: accel above 3000")
        << 1 << 0 << 0 << 0 << M{{"a1_in", 3500.0}} << L{F3, F4, F5} << ""
        << "";
    QTest::newRow("1 pos guide H: warm, accel, 3000 class")
        << 1 << 0 << 0 << 0 << M{{"Temperature_in", 45.0}, {"a1_in", 2500.0}, {"m_in", 3.5}}
        << L{F3} << ""
        << "";
    QTest::newRow("1 pos no guide H: stroke")
        << 1 << 0 << 1 << 0 << M{{"L_in", 400.0}} << L{F2, F3} << ""
        << "";
    // 10 kg weigh 98 N, more than the rod loads of F1 (88.8 N) and F4 (67.6 N) at stroke 50 and L
    // 0, so both drop out before the mass column is read.
    QTest::newRow("1 pos no guide H: rod")
        << 1 << 0 << 1 << 0 << M{{"m_in", 10.0}} << L{F2, F3, F5} << ""
        << "";
    // The expected numbers end in 200 although 150 mm are asked for: the candidates are the rows
    // of stroke 200, as they are in catalogueCurvesDecideVerticalMass().
    QTest::newRow("1 pos no guide H: long stroke and L")
        << 1 << 0 << 1 << 0 << M{{"Stroke_in", 150.0}, {"L_in", 120.0}, {"m_in", 4.0}}
        << L{"RUX25R-L12-M1-200", "RUX32R-L16-M0-200", "RUX16R-L6-M4-200"} << ""
        << "";
    // Type 1, pushing.
    QTest::newRow("1 push guide H")
        << 1 << 1 << 0 << 0
        << M{{"Temperature_in", 30.0}, {"yadangsudu_in", 22.0}, {"F_in", 100.0}, {"m_jig_in", 3.0}}
        << L{F2, F3} << ""
        << "LblNotice_2.Caption";
    QTest::newRow("1 push V: jig mass")
        << 1 << 1 << 1 << 3 << M{{"F_in", 55.0}, {"m_jig_in", 10.0}} << L{F3, F4} << ""
        << "LblNotice_1.Caption";
    QTest::newRow("1 push V: push speed")
        << 1 << 1 << 0 << 4 << M{{"yadangsudu_in", 22.0}} << L{F2, F3, F4} << ""
        << "LblNotice_1.Caption";
    // The force limit depends on the temperature. At 20 degC a demand of 100 N is too much for F1,
    // while F4 can still deliver it; in the next case 30 degC remove F4 at the base 50 N, because
    // its motor type has no pushing force above 24.9 degC.
    QTest::newRow("1 push V: force, cold")
        << 1 << 1 << 0 << 3 << M{{"F_in", 100.0}} << L{F2, F3, F4} << ""
        << "LblNotice_1.Caption";
    QTest::newRow("1 push V: force, warm")
        << 1 << 1 << 0 << 3 << M{{"Temperature_in", 30.0}} << L{F1, F2, F3} << ""
        << "LblNotice_1.Caption";
    QTest::newRow("1 push V: jig too heavy")
        << 1 << 1 << 0 << 3 << M{{"m_jig_in", 40.0}} << L{} << "MSG_Actuator_Zhijuzhiliang"
        << "";
    QTest::newRow("1 push guide H: warm")
        << 1 << 1 << 0 << 0 << M{{"Temperature_in", 45.0}} << L{F3} << ""
        << "LblNotice_2.Caption";
    QTest::newRow("1 push no guide H")
        << 1 << 1 << 1 << 0 << M{{"F_in", 100.0}, {"m_jig_in", 10.0}} << L{F2, F3, F5} << ""
        << "";
    QTest::newRow("1 push no guide H: push speed")
        << 1 << 1 << 1 << 0 << M{{"yadangsudu_in", 22.0}} << L{F2, F3, F4, F5} << ""
        << "";
    // Type 4.
    QTest::newRow("4 pos no guide V")
        << 4 << 0 << 1 << 4 << M{{"m_in", 10.0}, {"V_in", 250.0}, {"a1_in", 3500.0}} << L{G4} << ""
        << "";
    QTest::newRow("4 pos guide H")
        << 4 << 0 << 0 << 0 << M{{"V_in", 500.0}, {"m_in", 8.0}, {"a1_in", 1500.0}}
        << L{G2, "RUX25S-L5-M4-050"} << ""
        << "";
    // This case and the next differ in the force and show where G1 falls out. With 121 N it fails
    // the force judge. With 100 N it passes and reaches its curve, which allows 5 - 0.0025 x 100 =
    // 4.75 kg and so carries the 2 kg jig.
    QTest::newRow("4 push V") << 4 << 1 << 0 << 3
                              << M{{"Temperature_in", 30.0},
                                   {"Time_Ratio_in", 100.0},
                                   {"yadangsudu_in", 5.0},
                                   {"F_in", 121.0},
                                   {"m_jig_in", 2.0}}
                              << L{G2, G4} << ""
                              << "LblNotice_1.Caption";
    QTest::newRow("4 push V: curve keeps the light jig") << 4 << 1 << 0 << 3
                                                         << M{{"Temperature_in", 30.0},
                                                              {"Time_Ratio_in", 100.0},
                                                              {"yadangsudu_in", 5.0},
                                                              {"F_in", 100.0},
                                                              {"m_jig_in", 2.0}}
                                                         << L{G1, G2, G4} << ""
                                                         << "LblNotice_1.Caption";
    QTest::newRow("4 push V: push speed too low")
        << 4 << 1 << 0 << 3 << M{{"yadangsudu_in", 3.0}} << L{} << "MSG_Actuator_Yadangsudu"
        << "";
    // With AC100V the family that DC24V excludes becomes available and is the one that is left.
    // The 250 mm asked for lead to its row of stroke 300.
    QTest::newRow("4 push no guide H, AC") << 4 << 1 << 1 << 0
                                           << M{{"Voltage_in", "AC100V"},
                                                {"Stroke_in", 250.0},
                                                {"F_in", 300.0},
                                                {"m_jig_in", 20.0},
                                                {"a1_in", 2500.0}}
                                           << L{"RUX32S-L8-M5-300"} << ""
                                           << "";
}

void TstJudgeChain1_4::productCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);
    QFETCH(QString, notice);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    auto search = fx.makeSearch();
    search->InputValue = catalogueInput(type, use, guide, mounting, inputs);

    ScopedMessageRecorder messages;
    const bool passed = search->Search();
    QCOMPARE(passed, stop.isEmpty());
    QCOMPARE(search->LastMessage.key, stop);
    // After a stop the candidates are not compared, since the message key already tells which
    // judge emptied the list. The notice is compared in both outcomes, because a stopped search
    // has to leave it empty.
    if (passed)
        QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), models);
    QCOMPARE(search->NoticeItem, notice);
}

void TstJudgeChain1_4::judgesOnTheCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("steps");
    // Turning each case into a data row of its own lets the run continue after a failure, so one
    // wrong case does not hide the results of the others.
    for (const JudgeCase &c : judgeCases()) {
        QTest::newRow(c.name) << c.type << c.use << c.guide << c.mounting << c.inputs
                              << c.steps;
    }
}

// Which judge removed which rows: each judge in filter mode ends with one re-run of the
// candidates, and the rows each re-run left (each the database's answer to its SQL) are the
// rows after every judge.
void TstJudgeChain1_4::judgesOnTheCatalogue()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, steps);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    auto search = fx.makeSearch();
    search->InputValue = catalogueInput(type, use, guide, mounting, inputs);

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QVERIFY(search->Search());
    // A case has to leave at least one row. The chain ends at the judge that empties the list, and
    // the judges after it would then be missing from the steps.
    QVERIFY(!search->QueryData.IsEmpty());

    // left[0]: the candidates; left[i]: the rows after the i-th judge.
    const QList<QList<int>> left = fx.rowsAfterEachRerun();
    QVERIFY(!left.isEmpty());
    // The search traces its input first, under a header of its own.
    QStringList judges = judgeSequence(trace.lines);
    // judgeSequence() has no name for this header, yet the entry still appears in the list. It has
    // to be taken off before the names can be matched one to one with the re-runs.
    QVERIFY(judges.value(0).contains(QLatin1String("Input Value")));
    judges.removeFirst();
    // One list more than there are judges: the candidates, then one result per judge. The check
    // also protects left.at(i + 1) further down, which would be out of range if a judge did not
    // re-run the query.
    QCOMPARE(left.size(), judges.size() + 1);

    // The re-runs hold IDs, while the cases name models. The names are read from the whole table
    // because a removed row is no longer part of the search's own result.
    ResultSet all;
    QVERIFY(fx.dm().GetData(QStringLiteral("SELECT ID, Model_No FROM Actuator"), all));
    QHash<int, QString> models;
    for (all.First(); !all.Eof(); all.Next()) {
        models.insert(all.AsInteger(QStringLiteral("ID")),
                      all.AsString(QStringLiteral("Model_No")));
    }
    QStringList actual;
    for (int i = 0; i < judges.size(); ++i) {
        QStringList removed;
        // A row counts as removed by judge i when it is in list i but not in list i + 1. From the
        // lists 1, 2, 3 and 1, 3 the model with ID 2 is reported; a judge that removes nothing
        // yields its bare name.
        for (int id : std::as_const(left.at(i))) {
            if (!left.at(i + 1).contains(id))
                removed << models.value(id);
        }
        actual << step(judges.at(i), removed);
    }
    QCOMPARE(actual, steps);
    // The last re-run has to match the final result, so no row can disappear after the last judge
    // without being listed in a step.
    QCOMPARE(idsOf(search->QueryData), left.last());
}

// The table stays complete: within each branch of the chain every judge that runs removes
// rows in some case, and the horizontal branches run both acceleration classes.
void TstJudgeChain1_4::judgeCasesCoverEveryBranch()
{
    // Maps a branch to its judges, and a judge to whether a case saw it remove a row. operator[]
    // inserts false for a new judge, so one that runs without ever removing a row stays in the map
    // and is caught below.
    QMap<QString, QMap<QString, bool>> branches;
    for (const JudgeCase &c : judgeCases()) {
        const bool vertical = c.mounting == 3 || c.mounting == 4;
        // Pushing in vertical mounting runs one list whatever the guide.
        const int guide = c.use == 1 && vertical ? -1 : c.guide;
        const QString branch = QStringLiteral("type %1 use %2 guide %3 %4")
                                   .arg(c.type)
                                   .arg(c.use)
                                   .arg(guide)
                                   .arg(vertical ? "vertical" : "horizontal");
        for (const QString &entry : c.steps) {
            // The flag is a reference into the map and is never set back: "SPV RUX32R-L16-M0-050"
            // sets SPV to true, and a plain "SPV" in another case of the branch leaves it so.
            bool &removes = branches[branch][entry.section(QLatin1Char(' '), 0, 0)];
            removes = removes || entry.contains(QLatin1Char(' '));
        }
    }
    // Each type has four branches in positioning (with and without guide, vertical and horizontal)
    // and three in pushing, where vertical counts once: 7 x 2 = 14. The number catches a branch
    // that has lost all its cases, which the loop below could not notice.
    QCOMPARE(branches.size(), 14);
    for (auto it = branches.cbegin(); it != branches.cend(); ++it) {
        for (auto judge = it->cbegin(); judge != it->cend(); ++judge) {
            QVERIFY2(judge.value(), qPrintable(it.key() + QStringLiteral(": ") + judge.key()
                                               + QStringLiteral(" never removes a row")));
        }
        // A judge that never ran is not in the map, so the loop above cannot miss it. Horizontal
        // branches switch between two mass columns depending on the acceleration, and both names
        // are therefore asked for explicitly.
        if (it.key().endsWith(QLatin1String("horizontal"))) {
            const QString judges = it->keys().join(QLatin1Char(' '));
            QVERIFY2(judges.contains(QLatin1String("MH2000"))
                         && judges.contains(QLatin1String("MH3000")),
                     qPrintable(it.key()));
        }
    }
}

// The -1 vertical masses of the sample rows read charts that the catalogue holds.
void TstJudgeChain1_4::productCatalogueCurvesExist()
{
    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    ResultSet rows;
    QVERIFY(fx.dm().GetData(QStringLiteral("SELECT * FROM Actuator WHERE TypeID IN (1, 4)"
                                           " AND m_Max_vertical=-1"),
                            rows));
    QStringList charted;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Picture and curve follow from the row's size and lead, so an empty input is enough; the
        // speed would affect only X, which this test does not read.
        const std::optional<TExpressKey> key = actuator::verticalMassCurveKey(rows, TInputValue{});
        // A family without a chart is skipped and does not count as a failure. RUX25S-L5-M4, whose
        // lead of 5 has no chart, is one of these.
        if (!key)
            continue;
        ResultSet segments;
        QVERIFY(fx.dm().GetData(
            QStringLiteral("SELECT a0 FROM Exp WHERE SeriesName=? AND PageNumber=1"
                           " AND PictureNumber=? AND CurveNumber=? AND SegmentNumber=1"),
            {key->SeriesName, key->PictureNumber, key->CurveNumber}, segments));
        // No segment would mean a key that points at nothing, two an ambiguous curve. The value a0
        // has to equal the fixture's line at speed 0, for example 5 for picture 1 curve 2 and 20
        // for picture 4 curve 3.
        QCOMPARE(segments.RecordCount(), 1);
        QCOMPARE(segments.AsFloat(QStringLiteral("a0")),
                 ActuatorFixture::ruxMass(key->PictureNumber, int(key->CurveNumber), 0.0));
        charted << rows.AsString(QStringLiteral("stroke_selection"));
    }
    // A family can have rows for several strokes, so its name may be collected more than once.
    // removeDuplicates() keeps the first occurrence, which leaves the families in the order the
    // query returned them, and the expected list relies on that order.
    charted.removeDuplicates();
    QCOMPARE(charted, (QStringList{"RUX40R-L8-M3", "RUX16S-L5-M0", "RUX40S-L16-M0"}));
}

// Type 4, positioning, guide, vertical, stroke 150, 250 mm/s, through the catalogue's own
// Exp rows. The families at stroke 200: RUX16S-L5-M0 (-1: picture 1 curve 2, 5 - 0.0025 x
// 250 = 4.375 kg), RUX25S-L6-M1 (column 8 kg), RUX40S-L16-M0 (-1: picture 4 curve 3, 20 -
// 0.01 x 250 = 17.5 kg), RUX25S-L5-M4 (-1, lead 5 has no chart: never kept); RUX32S-L8-M5
// runs on AC only.
void TstJudgeChain1_4::catalogueCurvesDecideVerticalMass_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("stop");

    // The loads climb past one limit after another: 4.375 kg still passes on the size-16 curve,
    // 4.5 removes that row, 8.5 exceeds the 8 kg column of RUX25S-L6-M1, and 18 exceeds the last
    // curve at 17.5.
    QTest::newRow("4 kg: the size-16 curve carries it")
        << 4.0 << QStringList{"RUX16S-L5-M0-200", "RUX25S-L6-M1-200", "RUX40S-L16-M0-200"} << "";
    QTest::newRow("at the size-16 curve")
        << 4.375 << QStringList{"RUX16S-L5-M0-200", "RUX25S-L6-M1-200", "RUX40S-L16-M0-200"}
        << "";
    QTest::newRow("above the size-16 curve")
        << 4.5 << QStringList{"RUX25S-L6-M1-200", "RUX40S-L16-M0-200"} << "";
    QTest::newRow("above the column") << 8.5 << QStringList{"RUX40S-L16-M0-200"} << "";
    QTest::newRow("above every curve") << 18.0 << QStringList{} << "MSGJUDGE5";
}

void TstJudgeChain1_4::catalogueCurvesDecideVerticalMass()
{
    QFETCH(double, mass);
    QFETCH(QStringList, models);
    QFETCH(QString, stop);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    actuator::JudgeContext context;
    context.dm = &fx.dm();
    // The curve values are computed from the Exp rows in the fixture's database, so the stored
    // coefficients and their evaluation are tested together. The lambda keeps a reference to fx,
    // which is declared before the search and therefore outlives it.
    context.curveValue = [&fx](const TExpressKey &key) { return CalcExpValue(fx.dm(), key); };
    ActuatorSearch search(context);
    TInputValue &in = search.InputValue;
    in = permissiveInput();
    in.TypeID = 4;
    in.Guide_in = 0;
    in.Ms_in = 3;
    in.Stroke_in = 150.0;
    in.V_in = 250.0;
    in.m_in = mass;

    ScopedMessageRecorder messages;
    core::ScopedTraceRecorder trace;
    QCOMPARE(search.Search(), stop.isEmpty());
    QCOMPARE(search.LastMessage.key, stop);
    if (stop.isEmpty())
        QCOMPARE(ActuatorFixture::modelsOf(search.QueryData), models);
    // Looks for a row line by its end, which leaves the ID open, as the catalogue assigns it. Both
    // lines are expected for each load, also when the search stops: the judge has to compute the
    // limit of the size-16 row and meet the row without a chart, whatever the load is.
    const auto traced = [&trace](const char *tail) {
        return std::any_of(trace.lines.cbegin(), trace.lines.cend(), [tail](const QString &l) {
            return l.startsWith(QLatin1String("ID=")) && l.endsWith(QLatin1String(tail));
        });
    };
    QVERIFY(traced(",Model_No=RUX16S-L5-M0-200,m_Max_Vertical=4.375"));
    QVERIFY(traced(",Model_No=RUX25S-L5-M4-200,m_Max_Vertical=-1"));
}

// Calculation mode on the catalogue: type 4, positioning, no guide, horizontal, model
// RUX25S-L6-M1-100 (F 7000, D 25, k 0.08, L1 80, a_Max 4000, V 1..700, 2000/3000 columns
// 25/18, st_Max 450, 0..40 degC), stroke 100, 650 mm/s, a1 2500, 20 kg. Only temperature
// and st_Max can stop it; every other judge computes the model's allowables, and the 3000
// class overrides a_Max.
void TstJudgeChain1_4::calculationOnTheCatalogue_data()
{
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("distanceL");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("title");

    // L and stroke are added: 300 + 100 = 400 and 350 + 100 = 450 stay within st_Max 450, while
    // 351 + 100 = 451 does not. In the first two rows the 20 kg load exceeds both the rod load and
    // the 18 kg of the 3000 column, and the search still has to pass.
    QTest::newRow("checked, NG limits do not stop it") << 20.0 << 300.0 << "" << "";
    QTest::newRow("st_Max reached exactly") << 20.0 << 350.0 << "" << "";
    QTest::newRow("L plus stroke above st_Max") << 20.0 << 351.0 << "MSGCALJUDGE2" << "LblL";
    QTest::newRow("too warm") << 41.0 << 300.0 << "MSGCALJUDGE1" << "LblTemperature";
}

void TstJudgeChain1_4::calculationOnTheCatalogue()
{
    QFETCH(double, temperature);
    QFETCH(double, distanceL);
    QFETCH(QString, stop);
    QFETCH(QString, title);

    ActuatorFixture fx(ActuatorFixture::Source::ProductCatalogue);
    QVERIFY(fx.ok());
    ResultSet model;
    QVERIFY(fx.dm().GetData(
        QStringLiteral("SELECT ID FROM Actuator WHERE Model_No='RUX25S-L6-M1-100'"), model));
    auto search = fx.makeSearch(3);
    search->ResultModelID = model.AsInteger(QStringLiteral("ID"));
    TInputValue &in = search->InputValue;
    in = permissiveInput();
    in.TypeID = 4;
    in.Guide_in = 1;
    in.Ms_in = 0;
    in.Stroke_in = 100.0;
    in.Temperature_in = temperature;
    in.L_in = distanceL;
    in.V_in = 650.0;
    in.a1_in = 2500.0;
    in.m_in = 20.0;

    ScopedMessageRecorder messages;
    // The model number is passed with a blank on either side and still has to find the model.
    QCOMPARE(search->Search(QStringLiteral(" RUX25S-L6-M1-100 ")), stop.isEmpty());
    QCOMPARE(search->LastMessage.key, stop);
    QCOMPARE(search->LastMessage.titleLabel, title);
    if (!stop.isEmpty()) {
        // FirstPass is still true after a stop and false after a search that went through. The
        // allowables are not compared after a stop, because the chain may have ended before the
        // judges that write them.
        QVERIFY(search->FirstPass);
        return;
    }
    QVERIFY(!search->FirstPass);
    QCOMPARE(ActuatorFixture::modelsOf(search->QueryData), QStringList{"RUX25S-L6-M1-100"});
    // 0.1 x 7000 x 80 / (25 + 80 + 100 + L) - 0.08 x (25 + 100 + L); 20 kg x 9.8 exceeds it.
    const double lever = 25.0 + 100.0 + distanceL;
    // With L 300 the lever is 425 and the rod load 56000 / 505 - 34 = 76.9 N, against 196 N from
    // 20 kg. With L 350 the lever is 475 and the load 62.9 N, so the expected value has to follow
    // the data row.
    QVERIFY(std::fabs(search->AllowSideLoadMax - (56000.0 / (lever + 80.0) - 0.08 * lever))
            < 1e-9);
    QCOMPARE(search->AllowSideLoadMin, 0.0);
    QCOMPARE(search->AllowSpeedMax, 700.0);
    QCOMPARE(search->AllowSpeedMin, 1.0);
    // An a1 of 2500 is enough to select the 3000 class, although a2 stays at the permissive 1000;
    // both directions then report 3000 instead of the 4000 in a_Max.
    QCOMPARE(search->AllowAccelMax, 3000.0);
    QCOMPARE(search->AllowDecelMax, 3000.0);
    QCOMPARE(search->AllowMassMax, 18.0);
    // The 3000 column does not carry 20 kg, so the mass judge left the 2000 column here.
    QCOMPARE(search->AllowJigMassMax, 25.0);
}

KOVA_REGISTER_TEST(TstJudgeChain1_4);
#include "tst_JudgeChain1_4.moc"
