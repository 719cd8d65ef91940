/*
 * Checks how text is measured in units and how it is broken into lines at a limit of 50 of them.
 * The units rows go straight into textUnits, while the wrap rows pass through toCrLf first, so the
 * expected strings hold CR LF breaks whatever break the input used. Each data function fills the
 * table that the test of the same name reads, one run per row.
 */
#include "TestRegistry.h"
#include "TextUnits.h"

#include <QTest>

class TstTextUnits : public QObject
{
    Q_OBJECT

private slots:
    void units_data();
    void units();
    void wrap_data();
    void wrap();
};

namespace {
const QString kWide = QString(QChar(0x65E5));                  // a CJK ideograph
// One character stored as two QChars; a cut between them would leave a lone surrogate on either
// line.
const QString kPair = QString::fromUcs4(U"\U00020BB7");         // outside the basic plane
QString a(int n) { return QString(n, QLatin1Char('a')); }
const QString crlf = QStringLiteral("\r\n");
} // namespace

void TstTextUnits::units_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::newRow("ascii") << QStringLiteral("abc") << 3;
    QTest::newRow("accented latin counts 1") << QStringLiteral("\u00e9t\u00e9") << 3;
    QTest::newRow("ideographs count 2") << (kWide + kWide) << 4;
    QTest::newRow("fullwidth letter counts 2") << QString(QChar(0xFF21)) << 2;
    QTest::newRow("halfwidth katakana counts 1") << QString(QChar(0xFF76)) << 1;
    QTest::newRow("surrogate pair is one 2-unit character") << kPair << 2;
    QTest::newRow("line break counts 2") << crlf << 2;
}

void TstTextUnits::units()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QCOMPARE(report::textUnits(text), units);
}

void TstTextUnits::wrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wrapped");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << QStringLiteral("short text") << QStringLiteral("short text");
    QTest::newRow("exactly 50 stays one line") << a(50) << a(50);
    QTest::newRow("51 cuts after 50") << a(51) << a(50) + crlf + a(1);
    QTest::newRow("100 gives two lines") << a(100) << a(50) + crlf + a(50);
    QTest::newRow("own break early in the line is kept")
        << QStringLiteral("abc") + crlf + a(60) << QStringLiteral("abc") + crlf + a(50) + crlf + a(10);
    // 49 letters and the CR make 50 units. The LF goes with its CR although it is past the limit,
    // so no second break is added.
    QTest::newRow("own break whose CR is unit 50 ends the line")
        << a(49) + crlf + a(10) << a(49) + crlf + a(10);
    QTest::newRow("own break whose CR is unit 50, long rest")
        << a(49) + crlf + a(60) << a(49) + crlf + a(50) + crlf + a(10);
    // The first line is full at 50 letters and gets a break of its own before the text's break is
    // reached, which then ends an empty second line.
    QTest::newRow("own break at unit 51 does not count for the first line")
        << a(50) + crlf + a(10) << a(50) + crlf + crlf + a(10);
    // 49 + 2 = 51 units: the character moves down whole and the first line ends one unit short.
    QTest::newRow("wide character straddling 50 starts the next line")
        << a(49) + kWide + a(5) << a(49) + crlf + kWide + a(5);
    QTest::newRow("wide character ending at 50 stays")
        << a(48) + kWide + a(5) << a(48) + kWide + crlf + a(5);
    QTest::newRow("surrogate pair is never split")
        << a(49) + kPair + a(5) << a(49) + crlf + kPair + a(5);
    QTest::newRow("memo line breaks count as CR LF")
        << QStringLiteral("abc\n") + a(60) << QStringLiteral("abc") + crlf + a(50) + crlf + a(10);
}

void TstTextUnits::wrap()
{
    QFETCH(QString, text);
    QFETCH(QString, wrapped);
    QCOMPARE(report::wrapByUnits(report::toCrLf(text), 50), wrapped);
}

KOVA_REGISTER_TEST(TstTextUnits);
#include "tst_TextUnits.moc"
