/*
 * Pins down the lookups that depend on the chosen gripper series, result code or language: page
 * order, message keys, parameter bindings, picture names, help topic and web address key. Each
 * function is called with plain values and its result compared directly, so the tests share no
 * state and can run in any order. Three of them read their cases from a _data table;
 * seriesBindings makes single spot checks instead.
 */
#include "GripperSeries.h"
#include "TestRegistry.h"

#include <QTest>

using namespace gripper;

class TstGripperSeries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageWalk_data();
    void pageWalk();
    void messageKeys_data();
    void messageKeys();
    void seriesBindings();
    void webAddressKey_data();
    void webAddressKey();
};

void TstGripperSeries::pageWalk_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");

    // The walk stops at both ends: going back from page 0 gives 0, and going forward from page 2
    // gives 2.
    QTest::newRow("RUVM 0") << "RUVM" << 0 << 1 << 0;
    QTest::newRow("RUVM 1") << "RUVM" << 1 << 2 << 0;
    QTest::newRow("RUVM 2") << "RUVM" << 2 << 2 << 1;
    QTest::newRow("RUVN skips the load page forward") << "RUVN" << 0 << 2 << 0;
    QTest::newRow("RUVN skips the load page back") << "RUVN" << 2 << 2 << 0;
}

void TstGripperSeries::pageWalk()
{
    QFETCH(QString, series);
    QFETCH(int, page);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(NextPage(page, series), next);
    QCOMPARE(PrevPage(page, series), previous);
}

void TstGripperSeries::messageKeys_data()
{
    QTest::addColumn<bool>("exterLoad");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("FL") << false << 1 << "RUVM" << QStringList{"MSGJUDGEFL"};
    QTest::newRow("LH") << false << 2 << "RUVT" << QStringList{"MSGJUDGELH"};
    // The series matters for this code: RUVN has its own LH message, while RUVT above gets the
    // general one.
    QTest::newRow("LH of RUVN") << false << 2 << "RUVN" << QStringList{"MSGJUDGELHB"};
    QTest::newRow("FB") << false << 5 << "RUVM" << QStringList{"MSGJUDGEFB"};
    // A code without a message gives one empty key, which the test wraps into a list of one
    // element, not an empty list.
    QTest::newRow("no message for 0") << false << 0 << "RUVM" << QStringList{QString()};
    // Load codes are sums of bits, and each set bit adds a key, lowest first: 5 = 1 + 4 gives FV
    // and MY, 10 = 2 + 8 gives MP and MR.
    QTest::newRow("loads 5") << true << 5 << "" << QStringList{"MSGJUDGEFV", "MSGJUDGEMY"};
    QTest::newRow("loads 10") << true << 10 << "" << QStringList{"MSGJUDGEMP", "MSGJUDGEMR"};
    QTest::newRow("loads 16 alone") << true << 16 << "" << QStringList{"MSGJUDGEFD"};
}

void TstGripperSeries::messageKeys()
{
    QFETCH(bool, exterLoad);
    QFETCH(int, code);
    QFETCH(QString, series);
    QFETCH(QStringList, keys);
    if (exterLoad)
        QCOMPARE(exterLoadMessageKeys(code), keys);
    else
        QCOMPARE(QStringList{judgeMessageKey(code, series)}, keys);
}

void TstGripperSeries::seriesBindings()
{
    // The second form binds like the first, whatever was chosen before it.
    QCOMPARE(seriesParameters(1).mass, seriesParameters(0).mass);
    // Comparing with a filled optional also fails when the series has no binding at all.
    QCOMPARE(seriesParameters(1).fv, std::optional<int>(70));
    QVERIFY(seriesParameters(1).dropLastTwoStrokes);
    QCOMPARE(seriesParameters(2).gripPoint, std::optional<int>(51));
    QVERIFY(!seriesParameters(3).overhang);
    QCOMPARE(selectModeLimits(1).mass.high, 0.409);
    QCOMPARE(seriesPictureNames("RUVN").size(), 3);
    QCOMPARE(seriesPictureNames("RUVT").last(), QStringLiteral("RUVT_4"));
    QCOMPARE(helpTopic(true, 2), QStringLiteral("5-2-3.htm"));
}

void TstGripperSeries::webAddressKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::newRow("Japanese product page") << "Japanese" << "RUV_Japanese";
    QTest::newRow("German catalogue") << "German" << "RUV_German";
    QTest::newRow("Korean reads the English catalogue") << "Korean" << "RUV_English";
    // Only a known language gets a key; an unknown one gives an empty string and does not fall
    // back to English as Korean does.
    QTest::newRow("unknown language") << "Dutch" << "";
}

// Issue 10: the web button opened a placeholder address; it opens the one set up in System.ini.
void TstGripperSeries::webAddressKey()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    // The namespace must be written out: inside this class the plain name finds the test slot,
    // which takes no arguments, and the call would not compile.
    QCOMPARE(gripper::webAddressKey(language), key);
}

KOVA_REGISTER_TEST(TstGripperSeries);
#include "tst_GripperSeries.moc"
