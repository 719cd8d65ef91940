/*
 * Checks which rows FillPrintData makes from a page snapshot, in which order, and which control
 * each cell is read from. The page helper gives the controls their own names as text, so an
 * expected string tells its source. Dashed texts, hidden marks and a disabled button then switch
 * single cells or rows off. inputRows runs over a table of modes and compares the whole list of
 * input names, while panelAndLoadRows compares a positioning page with a pushing page.
 */
#include "GripperPrintData.h"
#include "TestRegistry.h"

#include <QTest>

using namespace gripper;

namespace {

// A result page as a user would see it: every field shows its own name, units "mm"/"kg"/"N".
PageSnapshot page(bool calculate, bool friction, bool overhang, bool loads, bool positioning)
{
    PageSnapshot p;
    p.calculateMode = calculate;
    p.positioning = positioning;
    // This loop assigns whole entries, so it must run before the dashes, mark visibility and
    // disabled button below, which would otherwise be overwritten.
    for (const QString &name : printedControlNames())
        p.controls[name] = {name, true, true};
    // Only the text becomes a dash; the control stays visible and enabled. A row that disappears
    // from Inputs therefore does so because of its text.
    auto dash = [&](const QString &field) { p.controls[field].text = QStringLiteral(" - "); };
    if (friction)
        dash("RetHAND_in");
    else {
        dash("RetWEIGHT_in");
        dash("RetFRI_PRAR_in");
    }
    if (!overhang)
        dash("RetHAND_STR_in");
    // Only the force fields are dashed. The expected list without loads has no lever lengths or
    // moment headings either, so those rows must follow their force.
    if (!loads)
        for (const char *f : {"RetFV_in", "RetMP_F_in", "RetMY_F_in", "RetMR_F_in"})
            dash(QLatin1String(f));
    // Mark buttons are shown in calculation mode only.
    for (int i = 1; i <= 6; ++i)
        p.controls[QStringLiteral("SBShuoming%1").arg(i)].visible = calculate;
    // One button is switched off so that the load row at index 3 differs from its neighbours.
    p.controls["SBUnit4"].enabled = false;
    return p;
}

QStringList names(const QList<TInPutNameValue> &rows)
{
    QStringList n;
    for (const TInPutNameValue &r : rows)
        n << r.Name;
    return n;
}

} // namespace

class TstGripperPrintData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void inputRows_data();
    void inputRows();
    void panelAndLoadRows();
};

void TstGripperPrintData::inputRows_data()
{
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<bool>("friction");
    QTest::addColumn<bool>("overhangAndLoads");
    QTest::addColumn<QStringList>("expected");

    QStringList fourth = {"LblSTR_in", "LblWEIGHT_in", "LblFRI_PRAR_in", "LblHAND_LEN_in"};
    // Select mode yields 17 rows, one fewer than calculation mode, which starts with LblModel_in.
    // Here 4 names are followed by 13 empty ones.
    while (fourth.size() < 17)
        fourth << QString();
    QTest::newRow("select, friction, no overhang or loads") << false << true << false << fourth;

    const QStringList loads = {"LblHAND_LEN_in", "LblHAND_STR_in", "LblVertical_Load_in",
                               "LblFV_in", "LblMoment_Pitch_in", "LblMP_F_in", "LblMP_L_in",
                               "LblMoment_Yaw_in", "LblMY_F_in", "LblMY_H_in",
                               "LblMoment_Role_in", "LblMR_F_in", "LblMR_L_in"};
    // 4 leading names, 13 load names and 1 empty row make 18.
    QTest::newRow("calculate, friction, every load")
        << true << true << true
        << (QStringList{"LblModel_in", "LblSTR_in", "LblWEIGHT_in", "LblFRI_PRAR_in"} + loads
            + QStringList{QString()});
    // LblHAND_in replaces the weight and friction rows, so 3 + 13 names need 2 empty rows to reach
    // the same 18.
    QTest::newRow("calculate, direct force, every load")
        << true << false << true
        << (QStringList{"LblModel_in", "LblSTR_in", "LblHAND_in"} + loads
            + QStringList{QString(), QString()});
}

void TstGripperPrintData::inputRows()
{
    QFETCH(bool, calculate);
    QFETCH(bool, friction);
    QFETCH(bool, overhangAndLoads);
    QFETCH(QStringList, expected);

    const TPrintPara p = FillPrintData(page(calculate, friction, overhangAndLoads,
                                            overhangAndLoads, true));
    QCOMPARE(names(p.Inputs), expected);
    // Value = trimmed text + unit caption; the friction coefficient has no unit; headings no value.
    const int stroke = calculate ? 1 : 0;
    // In calculation mode the model row takes index 0 and moves the stroke to 1. Value and unit
    // caption are joined with no separator.
    QCOMPARE(p.Inputs[stroke].Value, QStringLiteral("RetSTR_inSBSTR_in"));
    if (friction)
        QCOMPARE(p.Inputs[stroke + 2].Value, QStringLiteral("RetFRI_PRAR_in"));
    if (overhangAndLoads)
        QCOMPARE(p.Inputs[expected.indexOf("LblVertical_Load_in")].Value, QString());
}

void TstGripperPrintData::panelAndLoadRows()
{
    const TPrintPara positioning = FillPrintData(page(false, true, true, true, true));
    QCOMPARE(positioning.Properties.size(), 4);
    QCOMPARE(positioning.CycleTimes.size(), 5);
    // The list keeps five rows in both uses: in positioning LblT is at index 3 and the last row is
    // blank, while in pushing LblT5 takes index 3 and the RetT value moves to index 4.
    QCOMPARE(positioning.CycleTimes[3].Name, QStringLiteral("LblT"));
    QCOMPARE(positioning.CycleTimes[4].Name, QString());
    QCOMPARE(positioning.Specs.size(), 13);
    QCOMPARE(positioning.Specs[5].SubName, QStringLiteral("LblGB_NS2"));
    QCOMPARE(positioning.LoadRows.size(), 6);
    QCOMPARE(positioning.LoadRows[3].Unit, QStringLiteral("-")); // disabled unit button
    QCOMPARE(positioning.LoadRows[2].Unit, QStringLiteral("SBUnit3"));
    QCOMPARE(positioning.LoadRows[0].Judge, QString()); // marks hidden in select mode
    QCOMPARE(positioning.Device.ModelNo, QStringLiteral("Edtpinfan2"));
    QCOMPARE(positioning.Device.Controller, QStringLiteral("Edtpinfan3"));

    // Calculation mode makes the marks visible, and positioning is off, which brings two more
    // property rows than the 4 above.
    const TPrintPara pushing = FillPrintData(page(true, true, true, true, false));
    QCOMPARE(pushing.Properties.size(), 6);
    QCOMPARE(pushing.Properties[5].SubName, QStringLiteral("LblOABegin2"));
    QCOMPARE(pushing.CycleTimes[3].Name, QStringLiteral("LblT5"));
    QCOMPARE(pushing.CycleTimes[4].Value, QStringLiteral("RetT"));
    QCOMPARE(pushing.LoadRows[0].Judge, QStringLiteral("SBShuoming1"));
}

KOVA_REGISTER_TEST(TstGripperPrintData);
#include "tst_GripperPrintData.moc"
