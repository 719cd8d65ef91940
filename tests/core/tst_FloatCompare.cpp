/*
 * Runs the tolerant comparisons of doubles over a table of pairs, each with its expected verdict
 * on equality and on order. The test function puts a row through both argument orders, so one row
 * covers sameValue, greaterOrSame and lessOrSame together.
 */
#include "FloatCompare.h"
#include "TestRegistry.h"

#include <QTest>

#include <limits>

using namespace core;

class TstFloatCompare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameValue_data();
    void sameValue();
};

void TstFloatCompare::sameValue_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("greaterOrSame");

    QTest::newRow("equal") << 3000.0 << 3000.0 << true << true;
    // A limit converted from another unit lands a few ulps off the typed value.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << 0.3 << true << true;
    QTest::newRow("converted limit") << 25.4 * (100.0 / 25.4) << 100.0 << true << true;
    // The values differ by 5e-7, far more than the floor of about 1e-12 that holds near zero, so
    // this passes only if the tolerance grows with the value. At 5e-6, in the next row, it must
    // fail.
    QTest::newRow("relative tolerance of large values")
        << 1.0e6 * (1.0 + 0.5e-12) << 1.0e6 << true << true;
    QTest::newRow("beyond the relative tolerance") << 1.0e6 * (1.0 + 5e-12) << 1.0e6 << false
                                                   << true;
    QTest::newRow("below, beyond the tolerance") << 1.0e6 << 1.0e6 * (1.0 + 5e-12) << false
                                                 << false;
    QTest::newRow("absolute floor near zero") << 0.0 << 0.9e-12 << true << true;
    QTest::newRow("beyond the absolute floor") << 0.0 << 2e-12 << false << false;
    // The smaller magnitude sets the scale: a tiny value never borrows a large one's tolerance.
    QTest::newRow("scale of the smaller value") << 1.0 << 1.0 + 1e-9 << false << false;
    QTest::newRow("opposite signs") << -1e-13 << 1e-13 << true << true;
    QTest::newRow("missing limit is no value near 0") << -1.0 << 0.0 << false << false;
    // The difference is itself infinite and must not count as equal; the order still holds.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0e308 << false
                              << true;
}

void TstFloatCompare::sameValue()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, same);
    QFETCH(bool, greaterOrSame);

    QCOMPARE(core::sameValue(a, b), same);
    QCOMPARE(core::sameValue(b, a), same);
    QCOMPARE(core::greaterOrSame(a, b), greaterOrSame);
    // Swapped arguments: a >= b and b <= a must give one answer.
    QCOMPARE(core::lessOrSame(b, a), greaterOrSame);
}

KOVA_REGISTER_TEST(TstFloatCompare);
#include "tst_FloatCompare.moc"
