/*
 * Looks up the table of tool types by number and compares what comes back with the expected
 * button, form, extension and label names, then checks the two history filter strings made for the
 * same number. rows_data() supplies the known types and rows() runs once for each of its rows.
 * outsideTheTable() covers numbers with no entry, where the lookup gives null and both filters are
 * empty.
 */
#include "TestRegistry.h"
#include "mainwindow/ToolTypeTable.h"

#include <QTest>

// QFETCH and addColumn carry the kind in a QVariant, which needs the type registered. The macro
// has to stand at global scope, ahead of the code that uses the type.
Q_DECLARE_METATYPE(ui::ToolKind)

class TstToolTypeTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void outsideTheTable();
};

void TstToolTypeTable::rows_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("button");
    QTest::addColumn<ui::ToolKind>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("hintLabel");

    // Types 0 to 2 are the select tools and 3 to 5 the calculate tools, with the kinds in the same
    // order. So type n and type n + 3 share kind and form, as 0 and 3 share FrmActuator, while
    // button, extension, group and hint differ.
    QTest::newRow("actuator select") << 0 << "skbActuatorSelect" << ui::ToolKind::Actuator
                                     << "FrmActuator" << "SEA" << "LblSelect"
                                     << "ActuatorSelectNewHint";
    QTest::newRow("rotary select") << 1 << "skbRotarySelect" << ui::ToolKind::Rotary
                                   << "FrmRotary" << "SER" << "LblSelect" << "RotarySelectNewHint";
    QTest::newRow("gripper select") << 2 << "skbGurippaSelect" << ui::ToolKind::Gripper
                                    << "FrmGurippaSelect" << "SEG" << "LblSelect"
                                    << "GurippaSelectNewHint";
    QTest::newRow("actuator calculate") << 3 << "skbActuatorCalculat" << ui::ToolKind::Actuator
                                        << "FrmActuator" << "CEA" << "LblCalculat"
                                        << "ActuatorCalculatNewHint";
    QTest::newRow("rotary calculate") << 4 << "skbRotaryCalculat" << ui::ToolKind::Rotary
                                      << "FrmRotary" << "CER" << "LblCalculat"
                                      << "RotaryCalculatNewHint";
    QTest::newRow("gripper calculate") << 5 << "skbGurippaCalculat" << ui::ToolKind::Gripper
                                       << "FrmGurippaSelect" << "CEG" << "LblCalculat"
                                       << "GurippaCalculatNewHint";
}

void TstToolTypeTable::rows()
{
    QFETCH(int, toolType);
    QFETCH(QString, button);
    QFETCH(ui::ToolKind, kind);
    QFETCH(QString, form);
    QFETCH(QString, extension);
    QFETCH(QString, group);
    QFETCH(QString, hintLabel);

    const ui::ToolTypeRow *row = ui::toolTypeRow(toolType);
    // Ends the test on null, since the lines below read through the pointer.
    QVERIFY(row);
    QCOMPARE(row->toolType, toolType);
    QCOMPARE(QLatin1String(row->toolButton), button);
    QCOMPARE(row->kind, kind);
    QCOMPARE(QLatin1String(row->formName), form);
    QCOMPARE(QLatin1String(row->historyExtension), extension);
    QCOMPARE(QLatin1String(row->groupLabel), group);
    QCOMPARE(QLatin1String(row->newHintLabel), hintLabel);
    // The extension appears twice, on both sides of the bar: type 0 gives "*.SEA|*.SEA" here and
    // "SEA(*.SEA *.sea)" for the dialog.
    QCOMPARE(ui::historyOpenFilter(toolType), "*." + extension + "|*." + extension);
    // Names on this system compare with case: the dialog offers both spellings.
    QCOMPARE(ui::historyDialogFilter(toolType),
             extension + "(*." + extension + " *." + extension.toLower() + ")");
}

void TstToolTypeTable::outsideTheTable()
{
    // -1 and 6 are the direct neighbours of the valid range 0 to 5, so a bound that is off by one
    // shows up here.
    for (int toolType : {-1, 6, 255}) {
        QVERIFY(!ui::toolTypeRow(toolType));
        QVERIFY(ui::historyOpenFilter(toolType).isEmpty());
        QVERIFY(ui::historyDialogFilter(toolType).isEmpty());
    }
}

KOVA_REGISTER_TEST(TstToolTypeTable);
#include "tst_ToolTypeTable.moc"
