/*
 * Checks the model picker from the candidate query to the chosen model. initTestCase stores rows
 * of types 13, 2 and 11 and keeps one query text for each group; the later slots hand these to
 * openPicker or refreshPicker. The opened rows supply the size and motor type lists, while the
 * refreshed rows pass through the filters and become grid cells and finally a picked model. Column
 * counts and the position of the hidden ID depend on the product type, so they are checked for
 * each layout.
 */
#include "ModelPicker.h"
#include "PartsFixture.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::PickerFilter;
using actuator::PickerRow;

class TstModelPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void layoutPerType_data();
    void layoutPerType();
    void filters_data();
    void filters();
    void sizeListOfTypes13And14();
    void motorTypeList();
    void controllerVariantsAndPick();
    void noCandidate();

private:
    PartsFixture m_db;
    // The three texts hold complete SELECT statements, not type numbers; they stay empty until
    // initTestCase has inserted the rows.
    QString m_type13;
    QString m_type2;
    QString m_type11;
};

namespace {

// IDs 1 and 2 give "WHERE (ID=1 OR ID=2)"; the parentheses keep the list together when a filter is
// added. At least one ID is required, since empty parentheses are not valid SQL.
QString idList(const QList<int> &ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QStringLiteral("ID=%1").arg(id);
    return QStringLiteral("SELECT * FROM Actuator WHERE (%1)")
        .arg(parts.join(QStringLiteral(" OR ")));
}

QStringList modelsOf(const QList<PickerRow> &rows)
{
    QStringList models;
    for (const PickerRow &r : rows)
        models << r.Model_No;
    return models;
}

} // namespace

void TstModelPicker::initTestCase()
{
    QVERIFY(m_db.ok());
    QList<int> t13;
    // The sizes go in as 6, 10L, 10 and 1'2, which differs from their sorted order, so the tests
    // can see whether the picker sorts.
    t13 << m_db.addActuator({{"TypeID", 13}, {"Model_No", "RK6-25"}, {"Size_DB", "6"},
                             {"Feed_screw_lead", 4.0}, {"Motor_type_ID", 0}})
        << m_db.addActuator({{"TypeID", 13}, {"Model_No", "RK10L-25"}, {"Size_DB", "10L"},
                             {"Feed_screw_lead", 5.0}, {"Motor_type_ID", 1}})
        << m_db.addActuator({{"TypeID", 13}, {"Model_No", "RK10-25"}, {"Size_DB", "10"},
                             {"Feed_screw_lead", 5.0}, {"Motor_type_ID", 0}})
        << m_db.addActuator({{"TypeID", 13}, {"Model_No", "RK'Q-25"}, {"Size_DB", "1'2"},
                             {"Feed_screw_lead", 5.0}, {"Motor_type_ID", 4}});
    m_type13 = idList(t13);
    // RUBKDG sits in slot 2 behind RUBKO, so a controller filter has to skip the first slot and
    // still find it.
    m_type2 = idList({m_db.addActuator({{"TypeID", 2}, {"Model_No", "RT16-50"}, {"Size_DB", "16"},
                                        {"Feed_screw_lead", 10.0}, {"Motor_type_ID", 0},
                                        {"Controller_1_Photo", "RUBKO.jpg"},
                                        {"Controller_1_No", "RUBKO-[M]"},
                                        {"Component1", "RT16-50-RUBKO"},
                                        {"Controller_2_Photo", "RUBKDG.jpg"},
                                        {"Controller_2_No", "RUBKDG-[M]"},
                                        {"Component2", "RT16-50-RUBKDG"}})});
    // The two rows have the same size and motor type and differ in the guide, which leaves the
    // guide filter alone to separate them.
    m_type11 = idList({m_db.addActuator({{"TypeID", 11},
                                         {"Model_No", "RQ25-50"},
                                         {"Size_DB", "25"},
                                         {"Guide_ID", 3},
                                         {"Motor_type_ID", 0}}),
                       m_db.addActuator({{"TypeID", 11},
                                         {"Model_No", "RQ25G-50"},
                                         {"Size_DB", "25"},
                                         {"Guide_ID", 4},
                                         {"Motor_type_ID", 0}})});
}

void TstModelPicker::layoutPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("idColumn");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("controller");

    // The ID takes the last column, behind the visible ones: four visible cells and the ID at
    // index 4 make five columns.
    QTest::newRow("type 1") << 1 << 5 << 4 << 4 << false << false;
    // Types 2 and 24 list controllers, which adds one visible column and several hidden ones; the
    // ID moves to index 9.
    QTest::newRow("type 2") << 2 << 10 << 5 << 9 << false << true;
    QTest::newRow("type 10") << 10 << 5 << 4 << 4 << false << false;
    QTest::newRow("type 11") << 11 << 5 << 4 << 4 << true << false;
    QTest::newRow("type 12") << 12 << 5 << 4 << 4 << true << false;
    QTest::newRow("type 15") << 15 << 5 << 4 << 4 << true << false;
    QTest::newRow("type 18") << 18 << 5 << 4 << 4 << true << false;
    QTest::newRow("type 19") << 19 << 5 << 4 << 4 << true << false;
    QTest::newRow("type 24") << 24 << 10 << 5 << 9 << false << true;
    QTest::newRow("type 26") << 26 << 5 << 4 << 4 << false << false;
}

void TstModelPicker::layoutPerType()
{
    QFETCH(int, type);
    QFETCH(int, columns);
    QFETCH(int, visible);
    QFETCH(int, idColumn);
    QFETCH(bool, guide);
    QFETCH(bool, controller);

    QCOMPARE(actuator::pickerColumnCount(type), columns);
    QCOMPARE(actuator::pickerVisibleColumns(type), visible);
    QCOMPARE(actuator::pickerIdColumn(type), idColumn);
    QCOMPARE(actuator::pickerShowsGuide(type), guide);
    QCOMPARE(actuator::pickerShowsController(type), controller);

    PickerRow row;
    row.Model_No = QStringLiteral("M");
    row.ID = 42;
    row.variant = controller;
    // Empty name list and caption: the cell count must still match the layout, since the grid
    // reads the ID by its position.
    const QStringList cells = actuator::pickerCells(row, type, {}, {});
    QCOMPARE(cells.size(), columns);
    QCOMPARE(cells.at(idColumn), QStringLiteral("42"));
    QCOMPARE(cells.at(0), QStringLiteral("M"));
}

void TstModelPicker::filters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QStringList>("expected");

    // Motor type 2 means no motor filter. Sizes sort as text: "1'2" comes before "10" because the
    // apostrophe has a lower code than "0", and "6" comes last.
    QTest::newRow("type 13, all") << 13 << 2 << "" << 0
                                  << QStringList{"RK'Q-25", "RK10-25", "RK10L-25", "RK6-25"};
    QTest::newRow("type 13, motor type 0") << 13 << 0 << "" << 0
                                           << QStringList{"RK10-25", "RK6-25"};
    QTest::newRow("type 13, size 10L") << 13 << 2 << "10L" << 0 << QStringList{"RK10L-25"};
    QTest::newRow("size with a quote is bound") << 13 << 2 << "1'2" << 0 << QStringList{"RK'Q-25"};
    // The guide item is a list position, not an ID: 0 means no filter, 1 becomes Guide_ID 3 and 2
    // becomes Guide_ID 4.
    QTest::newRow("guide item 1 is Guide_ID 3") << 11 << 2 << "" << 1 << QStringList{"RQ25-50"};
    QTest::newRow("guide item 2 is Guide_ID 4") << 11 << 2 << "" << 2 << QStringList{"RQ25G-50"};
    // The type 13 rows have no Guide_ID, so applying guide item 1 to them would leave the list
    // empty.
    QTest::newRow("guide ignored for type 13") << 13 << 2 << "6" << 1 << QStringList{"RK6-25"};
}

void TstModelPicker::filters()
{
    QFETCH(int, type);
    QFETCH(int, motor);
    QFETCH(QString, size);
    QFETCH(int, guide);
    QFETCH(QStringList, expected);

    PickerFilter filter;
    filter.motorTypeId = motor;
    filter.size = size;
    filter.guideItem = guide;
    QList<PickerRow> rows;
    QVERIFY(
        actuator::refreshPicker(m_db.dm(), type == 11 ? m_type11 : m_type13, type, filter, rows));
    QCOMPARE(modelsOf(rows), expected);
}

void TstModelPicker::sizeListOfTypes13And14()
{
    ResultSet rows;
    QVERIFY(actuator::openPicker(m_db.dm(), m_type13, rows));
    QCOMPARE(rows.RecordCount(), 4);
    // The sizes sort as text, so "10L" is not the last entry; the extra text still goes to it.
    QList<actuator::PickerSizeItem> sizes = actuator::pickerSizes(rows, 13, QStringLiteral("All"),
                                                                  QStringLiteral(" (long)"));
    QStringList texts, values;
    for (const actuator::PickerSizeItem &item : sizes) {
        texts << item.text;
        values << item.size;
    }
    QCOMPARE(texts, (QStringList{"All", "1'2", "10", "10L (long)", "6"}));
    // The value behind an entry stays without the extra text, because it is what the filter
    // compares with Size_DB; "10L (long)" would match no row.
    QCOMPARE(values, (QStringList{"", "1'2", "10", "10L", "6"}));

    // The same rows opened for type 12 show the plain size, so the extra text depends on the type
    // and not on the "L" alone.
    sizes = actuator::pickerSizes(rows, 12, QStringLiteral("All"), QStringLiteral(" (long)"));
    QCOMPARE(sizes.at(3).text, QStringLiteral("10L"));
    // A result without rows still offers the entry for all sizes.
    QCOMPARE(actuator::pickerSizes(ResultSet(), 13, QStringLiteral("All"), {}).size(), 1);
}

void TstModelPicker::motorTypeList()
{
    ResultSet rows;
    QVERIFY(actuator::openPicker(m_db.dm(), m_type13, rows));
    // 2, the choice for all motor types, comes first. The others follow in the order of the sorted
    // rows, 4, 0, 1 and 0, with the second 0 dropped.
    QCOMPARE(actuator::pickerMotorTypes(rows), (QList<int>{2, 4, 0, 1}));
    QCOMPARE(actuator::pickerMotorTypes(ResultSet()), QList<int>{2});
}

void TstModelPicker::controllerVariantsAndPick()
{
    PickerFilter filter;
    filter.controllerItem = 3; // RUBKDG
    QList<PickerRow> rows;
    QVERIFY(actuator::refreshPicker(m_db.dm(), m_type2, 2, filter, rows));
    QCOMPARE(rows.size(), 1);
    // The list has a single name because the row's motor type is 0.
    const QStringList cells = actuator::pickerCells(rows.first(), 2, {"Stepper"},
                                                    QStringLiteral("Compact driver"));
    // The ID depends on the insertion, so cell 9 is taken from the result here and compared with
    // the picked ID further down. The counter cell is "0" although the controller sits in slot 2.
    QCOMPARE(cells, (QStringList{"RT16-50", "16", "10", "Stepper", "Compact driver", "RUBKDG-[M]",
                                 "0", "RT16-50-RUBKDG", "RUBKDG.jpg", cells.at(9)}));

    QVERIFY(actuator::pickerAccepts(&rows.first()));
    const actuator::PickedModel picked = actuator::pickedModel(rows.first());
    QCOMPARE(picked.Model_No, QStringLiteral("RT16-50"));
    QCOMPARE(QString::number(picked.ID), cells.at(9));
    QCOMPARE(picked.controller.ControllerNo, QStringLiteral("RUBKDG-[M]"));
    QCOMPARE(picked.controller.Component, QStringLiteral("RT16-50-RUBKDG"));
    QCOMPARE(picked.controller.Photo, QStringLiteral("RUBKDG.jpg"));

    filter.controllerItem = 0;
    // The same list is passed again; the size of 2 also shows that the earlier row was replaced
    // and not added to.
    QVERIFY(actuator::refreshPicker(m_db.dm(), m_type2, 2, filter, rows));
    QCOMPARE(rows.size(), 2);
}

void TstModelPicker::noCandidate()
{
    ResultSet rows;
    QVERIFY(!actuator::openPicker(m_db.dm(), QString(), rows));
    QCOMPARE(rows.RecordCount(), 0);
    QList<PickerRow> list;
    // An empty candidate query is a failure, not a request for the whole table.
    QVERIFY(!actuator::refreshPicker(m_db.dm(), QString(), 1, {}, list));
    QVERIFY(list.isEmpty());
    QVERIFY(!actuator::pickerAccepts(nullptr));
    // A default row stands for no selection and must be refused just like a null pointer.
    PickerRow empty;
    QVERIFY(!actuator::pickerAccepts(&empty));
    // The missing blank before ORDER BY is part of the expected text; the closing parenthesis
    // already separates the two for SQL.
    QCOMPARE(actuator::pickerOpeningSql(QStringLiteral("SELECT * FROM Actuator WHERE (ID=1)")),
             QStringLiteral("SELECT * FROM Actuator WHERE (ID=1)ORDER BY Size_DB,Feed_screw_lead,"
                            "Motor_Type_ID ASC"));
}

KOVA_REGISTER_TEST(TstModelPicker);
#include "tst_ModelPicker.moc"
