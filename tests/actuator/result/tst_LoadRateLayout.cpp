/*
 * Checks which load rate rows are shown for a type, use, guide and mounting, and in which order
 * from top to bottom. loadRateLayout returns one list that holds row numbers and, at its place
 * among them, the notice panel; isVisible must agree with that list.
 */
#include "LoadRateLayout.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
constexpr int N = actuator::kNoticePanel;
}

class TstLoadRateLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsAndOrder_data();
    void rowsAndOrder();
};

void TstLoadRateLayout::rowsAndOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QList<int>>("order"); // shown rows and the notice (0), top to bottom

    // Guide 1 is "without external guide"; mounting 0 horizontal, 2 wall, 3 vertical.
    QTest::newRow("type 1 positioning, side load") << 1 << 0 << 1 << 0
        << QList<int>{1, 2, 3, 4, 5, N};
    QTest::newRow("type 1 positioning, guided") << 1 << 0 << 0 << 0 << QList<int>{1, 2, 3, 4, N};
    QTest::newRow("type 1 positioning, vertical") << 1 << 0 << 1 << 3 << QList<int>{1, 2, 3, 4, N};
    // Row 5 needs guide 1 together with mounting 0: here it is present, on the wall in the next
    // entry it is gone. Row 7 stands below the notice.
    QTest::newRow("type 4 pushing, side load")
        << 4 << 1 << 1 << 0 << QList<int>{1, 2, 3, 5, 6, 10, N, 7};
    QTest::newRow("type 4 pushing, wall") << 4 << 1 << 1 << 2 << QList<int>{1, 2, 3, 6, 10, N, 7};
    QTest::newRow("type 1 transfer shows nothing") << 1 << 2 << 0 << 0 << QList<int>{N};
    QTest::newRow("type 5 pushing, side load") << 5 << 1 << 1 << 0
        << QList<int>{1, 2, 3, 5, 6, N, 7};
    QTest::newRow("type 13 positioning, side load")
        << 13 << 0 << 1 << 0 << QList<int>{1, 2, 3, 4, 5, N};
    // Types 13 and 11 get the same inputs in this pair of entries, but of the two only type 13 has
    // row 5.
    QTest::newRow("type 11 positioning, no side-load row")
        << 11 << 0 << 1 << 0 << QList<int>{1, 2, 3, 4, N};
    QTest::newRow("type 12 pushing") << 12 << 1 << 0 << 0 << QList<int>{1, 2, 3, 6, 10, N, 7};
    QTest::newRow("type 11 transfer") << 11 << 2 << 0 << 0 << QList<int>{1, 2, 3, 7, 11, 12, N};
    QTest::newRow("type 19 transfer") << 19 << 2 << 1 << 0 << QList<int>{1, 2, 3, 7, 11, 12, N};
    QTest::newRow("type 3 positioning") << 3 << 0 << 0 << 0 << QList<int>{1, 2, 3, 4, 8, N};
    QTest::newRow("type 22 pushing") << 22 << 1 << 0 << 0 << QList<int>{1, 2, 3, 7, 8, N, 9};
    QTest::newRow("type 14 positioning") << 14 << 0 << 0 << 0 << QList<int>{1, 2, 3, 4, 8, N};
    QTest::newRow("type 14 pushing: row 8 below row 9")
        << 14 << 1 << 0 << 0 << QList<int>{1, 2, 3, 7, 9, 8, N};
    QTest::newRow("type 14 transfer shows nothing") << 14 << 2 << 0 << 0 << QList<int>{N};
    QTest::newRow("type 24 any use") << 24 << 1 << 0 << 3 << QList<int>{1, 2, 3, 4, 8, N};
    QTest::newRow("type 16") << 16 << 0 << 1 << 0 << QList<int>{1, 2, 3, 4, 8, N};
    // For type 26 row 8 depends on the guide, and guide 1 is the setting that shows it.
    QTest::newRow("type 26 without guide") << 26 << 0 << 1 << 0 << QList<int>{1, 2, 3, 4, 8, N};
    QTest::newRow("type 26 with guide") << 26 << 0 << 0 << 0 << QList<int>{1, 2, 3, 4, N};
    // An unknown type, or an unknown use in the next entry, leaves the notice alone in the list.
    QTest::newRow("unknown type") << 30 << 0 << 0 << 0 << QList<int>{N};
    QTest::newRow("unknown use") << 11 << 5 << 0 << 0 << QList<int>{N};
}

void TstLoadRateLayout::rowsAndOrder()
{
    QFETCH(int, type);
    QFETCH(int, use);
    QFETCH(int, guide);
    QFETCH(int, mounting);
    QFETCH(QList<int>, order);

    const actuator::LoadRateLayout layout = actuator::loadRateLayout(type, use, guide, mounting);
    QCOMPARE(layout.order, order);
    // Starts at 1 because 0 is the notice, not a row. Going through all the rows also catches one
    // that is marked visible but missing from the order.
    for (int row = 1; row <= actuator::kLoadRateRows; ++row)
        QCOMPARE(layout.isVisible(row), order.contains(row));
}

KOVA_REGISTER_TEST(TstLoadRateLayout);
#include "tst_LoadRateLayout.moc"
