/*
 * Checks how catalogue rows are expanded into one list entry per fitted controller, and how those
 * entries are shown. variantRow builds rows with a fixed set of codes in slots 1 to 7,
 * initTestCase stores two of them, and m_candidates keeps the query that selects them.
 * FillControllerList receives that query with a motor type and a controller filter, and codesOf
 * flattens its result to short texts for comparison. The large-list test uses a database of its
 * own, so its rows do not reach the other slots.
 */
#include "ControllerVariants.h"
#include "PartsFixture.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::ControllerVariant;

namespace {

// Index n-1 belongs to slot n: the empty text leaves slot 3 unset, and the last entry fills slot
// 7.
const QStringList kCodes{"RUBO6", "RUBK6", "", "RUBK1", "RUBKDG", "RUBKO", "RUBK1-X"};

// One catalogue row with controllers in slots 1..7; an empty code leaves the slot empty,
// "RUBK1-X" is a photo value without ".".
QVariantMap variantRow(int type, const QString &model, const QString &size, int motor)
{
    QVariantMap row{{"TypeID", type}, {"Model_No", model}, {"Size_DB", size},
                    {"Feed_screw_lead", 10.0}, {"Motor_type_ID", motor}};
    for (int n = 1; n <= kCodes.size(); ++n) {
        const QString code = kCodes.at(n - 1);
        if (code.isEmpty())
            continue;
        const bool noDot = code.endsWith(QLatin1String("-X"));
        // The blanks around the file name are deliberate; expansion() checks that they are gone
        // from the variant.
        row.insert(QStringLiteral("Controller_%1_Photo").arg(n),
                   noDot ? code : QStringLiteral(" %1.jpg ").arg(code));
        row.insert(QStringLiteral("Controller_%1_No").arg(n), code + QStringLiteral("-[M]"));
        row.insert(QStringLiteral("Component%1").arg(n), model + QLatin1Char('-') + code);
    }
    return row;
}

// Writes each variant as model:code:counter, for example "RT16-50:RUBK6:1", so a mismatch in
// content or order is readable.
QStringList codesOf(const QList<ControllerVariant> &variants)
{
    QStringList codes;
    for (const ControllerVariant &v : variants)
        codes << QStringLiteral("%1:%2:%3").arg(v.Model_No, v.code).arg(v.variantCounter);
    return codes;
}

} // namespace

class TstControllerVariants : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void filterCodes();
    void expansion_data();
    void expansion();
    void moreThan255Rows();
    void failedQueryLeavesNoRow();
    void gridCells();
    void memoRows();

private:
    PartsFixture m_db;
    QString m_candidates;
};

void TstControllerVariants::initTestCase()
{
    QVERIFY(m_db.ok());
    // Size 25 is inserted before size 16, so the expected order cannot come from insertion order.
    // The motor types 1 and 0 let a motor filter separate the rows.
    const int a
        = m_db.addActuator(variantRow(2, QStringLiteral("RT25-50"), QStringLiteral("25"), 1));
    const int b
        = m_db.addActuator(variantRow(2, QStringLiteral("RT16-50"), QStringLiteral("16"), 0));
    QVERIFY(a > 0 && b > 0);
    // The parentheses let FillControllerList append an AND condition that applies to both IDs.
    m_candidates = QStringLiteral("SELECT * FROM Actuator WHERE (ID=%1 OR ID=%2)").arg(a).arg(b);
}

void TstControllerVariants::filterCodes()
{
    // Position 0 stands for all controllers and 6 is past the five codes; both give empty text, as
    // does -1.
    const QStringList expected{"", "RUBK6", "RUBK1", "RUBKDG", "RUBKO", "RUBO6", ""};
    for (int item = 0; item <= 6; ++item)
        QCOMPARE(actuator::controllerFilterCode(item), expected.at(item));
    QCOMPARE(actuator::controllerFilterCode(-1), QString());
    // The list counts from 0 while the filter counts from 1: RUBKDG is filter position 3 but list
    // index 2, with ID 8.
    const int ids[] = {9, 5, 8, 7, 3};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(actuator::controllerList().at(i).ControllerID, ids[i]);
}

void TstControllerVariants::expansion_data()
{
    QTest::addColumn<int>("motorType");
    QTest::addColumn<int>("controllerItem");
    QTest::addColumn<QStringList>("expected");

    // Sorted by size as text: "16" before "25". An empty slot is skipped and the counter
    // runs on; a photo value without "." is listed only when every controller is shown.
    QTest::newRow("every controller, every motor type")
        << 2 << 0
        << QStringList{"RT16-50:RUBO6:0", "RT16-50:RUBK6:1", "RT16-50:RUBK1:2",
                       "RT16-50:RUBKDG:3", "RT16-50:RUBKO:4", "RT16-50::5",
                       "RT25-50:RUBO6:0", "RT25-50:RUBK6:1", "RT25-50:RUBK1:2",
                       "RT25-50:RUBKDG:3", "RT25-50:RUBKO:4", "RT25-50::5"};
    // The counter is 0 although RUBK1 is in slot 4, because it numbers the listed variants and not
    // the slots. "RUBK1-X" in slot 7 must not count as RUBK1.
    QTest::newRow("position 2 takes RUBK1 only")
        << 2 << 2 << QStringList{"RT16-50:RUBK1:0", "RT25-50:RUBK1:0"};
    // The size 25 row alone has motor type 1.
    QTest::newRow("position 3 with motor type 1")
        << 1 << 3 << QStringList{"RT25-50:RUBKDG:0"};
    QTest::newRow("position 5 takes RUBO6 of slot 1")
        << 2 << 5 << QStringList{"RT16-50:RUBO6:0", "RT25-50:RUBO6:0"};
}

void TstControllerVariants::expansion()
{
    QFETCH(int, motorType);
    QFETCH(int, controllerItem);
    QFETCH(QStringList, expected);

    QList<ControllerVariant> variants;
    QVERIFY(actuator::FillControllerList(m_db.dm(), m_candidates, motorType, controllerItem,
                                         variants));
    QCOMPARE(codesOf(variants), expected);
    for (const ControllerVariant &v : variants) {
        // A variant with an empty code still carries the controller number of its own slot, here
        // "RUBK1-X-[M]".
        QCOMPARE(
            v.ControllerNo,
            QStringLiteral("%1-[M]").arg(v.code.isEmpty() ? QStringLiteral("RUBK1-X") : v.code));
        QVERIFY(v.Photo == v.Photo.trimmed());
    }
}

void TstControllerVariants::moreThan255Rows()
{
    PartsFixture db;
    QVERIFY(db.ok());
    QStringList ids;
    // One transaction around the inserts spares SQLite a commit per row.
    QVERIFY(db.dm().Execute(QStringLiteral("BEGIN")));
    // 300 rows go past 255, the largest value of an 8-bit counter; a narrower row index would wrap
    // and lose or repeat entries.
    for (int i = 0; i < 300; ++i) {
        const int id
            = db.addActuator({{"TypeID", 24},
                              {"Model_No", QStringLiteral("RS%1").arg(i, 3, 10, QLatin1Char('0'))},
                              {"Size_DB", "25"},
                              {"Feed_screw_lead", 8.0},
                              {"Motor_type_ID", 1},
                              {"Controller_1_Photo", "RUBK6.jpg"},
                              {"Controller_1_No", "RUBK6-[M]"}});
        ids << QStringLiteral("ID=%1").arg(id);
    }
    QVERIFY(db.dm().Execute(QStringLiteral("COMMIT")));
    const QString sql = QStringLiteral("SELECT * FROM Actuator WHERE (%1)").arg(ids.join(" OR "));
    QList<ControllerVariant> variants;
    QVERIFY(actuator::FillControllerList(db.dm(), sql, 2, 1, variants));
    QCOMPARE(variants.size(), 300);
    QCOMPARE(variants.first().Model_No, QStringLiteral("RS000"));
    QCOMPARE(variants.at(255).Model_No, QStringLiteral("RS255"));
    QCOMPARE(variants.last().Model_No, QStringLiteral("RS299"));
}

void TstControllerVariants::failedQueryLeavesNoRow()
{
    QList<ControllerVariant> variants;
    // The list is filled first, so the later check for an empty list proves that a failing call
    // clears old variants.
    QVERIFY(actuator::FillControllerList(m_db.dm(), m_candidates, 2, 0, variants));
    QVERIFY(!variants.isEmpty());
    QVERIFY(!actuator::FillControllerList(m_db.dm(), QStringLiteral("SELECT * FROM Nothing"), 2, 0,
                                          variants));
    QVERIFY(variants.isEmpty());
    QVERIFY(!actuator::FillControllerList(m_db.dm(), QString(), 2, 0, variants));
    // The text is compared exactly, blanks included: a motor type other than 2 adds its condition
    // before the sort order.
    QCOMPARE(actuator::controllerListSql(QStringLiteral("SELECT * FROM Actuator WHERE (ID=1)"), 4),
             QStringLiteral("SELECT * FROM Actuator WHERE (ID=1) AND Motor_type_ID= 4 "
                            "ORDER BY Size_DB,Feed_screw_lead,Motor_Type_ID ASC"));
}

void TstControllerVariants::gridCells()
{
    ControllerVariant v;
    v.Size_DB = QStringLiteral("25");
    v.Feed_screw_lead = QStringLiteral("10");
    // Type 9 has no entry among the six names, so the name cell must be empty while the raw number
    // still appears in cell 5.
    v.Motor_Type_ID = 9;
    v.code = QStringLiteral("RUBKDG");
    v.Model_No = QStringLiteral("RT25-50");
    v.ControllerNo = QStringLiteral("RUBKDG-[M]");
    v.variantCounter = 3;
    v.Component = QStringLiteral("RT25-50-RUBKDG");
    v.Photo = QStringLiteral("RUBKDG.jpg");
    v.ID = 12;
    const QStringList names{"Stepper", "Servo", "All", "AC", "B", "C"};
    // For RUBKDG the given caption replaces the code in cell 3; the controller number and photo
    // keep the real code. The row ID goes last.
    QCOMPARE(actuator::candidateGridCells(v, names, QStringLiteral("Compact driver")),
             (QStringList{"25", "10", "", "Compact driver", "RT25-50", "9", "RUBKDG-[M]", "3",
                          "RT25-50-RUBKDG", "RUBKDG.jpg", "12"}));
    // Any code other than RUBKDG would show the caption "x" if the replacement were not tied to
    // that code; RUBK6 must appear as it is.
    v.code = QStringLiteral("RUBK6");
    v.Motor_Type_ID = 1;
    const QStringList cells = actuator::candidateGridCells(v, names, QStringLiteral("x"));
    QCOMPARE(cells.at(2), QStringLiteral("Servo"));
    QCOMPARE(cells.at(3), QStringLiteral("RUBK6"));
}

void TstControllerVariants::memoRows()
{
    QVERIFY(m_db.addControllerName(9, QStringLiteral("RUBK6"), QStringLiteral("Point table")));
    QVERIFY(m_db.addControllerName(8, QStringLiteral("RUBKDG"), QStringLiteral("Compact")));
    const QList<QStringList> rows = actuator::controllerMemoRows(
        m_db.dm(), QStringLiteral("English"), QStringLiteral("Driver DG"));
    // Five rows come back although two names are stored: the fixed controller list sets the rows,
    // and a missing name leaves its cell empty.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0), (QStringList{"RUBK6", "Point table"}));
    QCOMPARE(rows.at(1), (QStringList{"RUBK1", ""}));
    QCOMPARE(rows.at(2), (QStringList{"Driver DG", "Compact"}));
    // The memo shows the caption for this row, but its picture is still looked up by the code.
    QCOMPARE(actuator::memoPictureCode(2), QStringLiteral("RUBKDG"));
}

KOVA_REGISTER_TEST(TstControllerVariants);
#include "tst_ControllerVariants.moc"
