/*
 * Pins down how NumberFormat turns doubles into text and back, for the screen and for SQL.
 * Functions ending in _data fill a table, and Qt Test runs the function of the same base name once
 * per row, fetching the columns by name. The decimal separator is static state, so a test that
 * depends on it sets it before calling, and the fixture puts the previous one back. Display texts
 * round to a limited number of digits, while SQL texts must read back as the same double.
 */
#include "NumberFormat.h"
#include "TestRegistry.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace core;

class TstNumberFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not just around each function, so a
    // separator set by one row cannot leak into the next, even when that row fails and returns
    // early.
    void init() { m_saved = NumberFormat::decimalSeparator(); }
    void cleanup() { NumberFormat::setDecimalSeparator(m_saved); }

    void floatToStr_data();
    void floatToStr();
    void formatFixed_data();
    void formatFixed();
    void formatGeneral_data();
    void formatGeneral();
    void roundTo_data();
    void roundTo();
    void strToFloat_data();
    void strToFloat();
    void strToFloatReadsAsTheLocale();
    void sqlNumber_data();
    void sqlNumber();
    void sqlNumberReadsBackExactly_data();
    void sqlNumberReadsBackExactly();

private:
    QChar m_saved;
};

// Fixed notation covers nonzero magnitudes from 1e-4 to below 1e15, judged after rounding; outside
// that range the text takes an exponent written as E without a plus sign or leading zeros.
void TstNumberFormat::floatToStr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    const QChar p('.');
    const QChar c(',');
    QTest::newRow("zero") << 0.0 << p << "0";
    QTest::newRow("negative zero") << -0.0 << p << "0";
    QTest::newRow("one tenth") << 0.1 << p << "0.1";
    // The sum is stored as about 0.30000000000000004. At 15 significant digits it becomes
    // 0.300000000000000, and dropping the trailing zeros leaves 0.3.
    QTest::newRow("sum with binary noise") << 0.1 + 0.2 << p << "0.3";
    QTest::newRow("plain decimal") << 12.5 << p << "12.5";
    QTest::newRow("whole number") << 100.0 << p << "100";
    QTest::newRow("negative") << -7.25 << p << "-7.25";
    QTest::newRow("one third, 15 digits") << 1.0 / 3.0 << p << "0.333333333333333";
    QTest::newRow("two thirds rounds up") << 2.0 / 3.0 << p << "0.666666666666667";
    QTest::newRow("smallest fixed magnitude") << 1e-4 << p << "0.0001";
    QTest::newRow("below 1e-4 takes exponent") << 1.5e-5 << p << "1.5E-5";
    QTest::newRow("1e-5") << 1e-5 << p << "1E-5";
    QTest::newRow("15 integer digits stay fixed") << 123456789012345.0 << p << "123456789012345";
    QTest::newRow("1e15 takes exponent") << 1e15 << p << "1E15";
    // The value has 15 integer digits, but rounding to 15 significant digits gives
    // 1000000000000000, which has 16. The choice between fixed and exponent form therefore has to
    // follow the rounding, not precede it.
    QTest::newRow("rounding carries into exponent") << 999999999999999.9 << p << "1E15";
    QTest::newRow("large value") << 1234567890123456789.0 << p << "1.23456789012346E18";
    QTest::newRow("comma locale") << 12.5 << c << "12,5";
    QTest::newRow("comma locale exponent") << -1.5e-7 << c << "-1,5E-7";
    QTest::newRow("not a number") << std::nan("") << p << "NAN";
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << p << "-INF";
}

void TstNumberFormat::floatToStr()
{
    QFETCH(double, value);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    NumberFormat::setDecimalSeparator(separator);
    QCOMPARE(NumberFormat::floatToStr(value), expected);
}

// Rows round half away from zero on the decimal digits left after limiting the value to precision
// significant digits; zeros then pad the text to the requested decimals.
void TstNumberFormat::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    // The double nearest 1.005 lies slightly below it. Limited to 15 significant digits it reads
    // 1.00500000000000, a tie that goes up to 1.01; rounding the stored value directly would give
    // 1.00.
    QTest::newRow("1.005 rounds up (not the binary 1.00499...)") << 1.005 << 2 << 15 << "1.01";
    QTest::newRow("2.675 rounds up") << 2.675 << 2 << 15 << "2.68";
    QTest::newRow("tie away from zero") << 1.25 << 1 << 15 << "1.3";
    QTest::newRow("negative tie away from zero") << -1.25 << 1 << 15 << "-1.3";
    QTest::newRow("tie at zero decimals, even") << 2.5 << 0 << 15 << "3";
    QTest::newRow("tie at zero decimals, odd") << 0.5 << 0 << 15 << "1";
    QTest::newRow("negative tie at zero decimals") << -2.5 << 0 << 15 << "-3";
    QTest::newRow("carry into a new digit") << 99.96 << 1 << 15 << "100.0";
    QTest::newRow("below half of last decimal") << 0.0049 << 2 << 15 << "0.00";
    // The sign has to be decided after rounding, otherwise this would read -0.00.
    QTest::newRow("negative rounds to zero without sign") << -0.004 << 2 << 15 << "0.00";
    QTest::newRow("small negative rounds away") << -0.05 << 1 << 15 << "-0.1";
    QTest::newRow("zero") << 0.0 << 3 << 15 << "0.000";
    QTest::newRow("whole number, no decimals") << 12.0 << 0 << 15 << "12";
    QTest::newRow("padding zeros") << 1234.5 << 2 << 15 << "1234.50";
    QTest::newRow("leading fraction zeros") << 0.000123 << 5 << 15 << "0.00012";
    // Eight significant digits leave 123456.79, and a zero fills the third decimal, so the cap
    // limits the digits but not the width.
    QTest::newRow("precision caps significant digits") << 123456.789 << 3 << 8 << "123456.790";
    QTest::newRow("precision caps a fraction") << 0.123456789 << 10 << 8 << "0.1234567900";
    QTest::newRow("more integer digits than precision") << 1e20 << 2 << 15 << "1E20";
}

void TstNumberFormat::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    QCOMPARE(NumberFormat::formatFixed(value, decimals, precision), expected);
    // For these rows the call without a precision must agree, which ties the default argument to
    // 15.
    if (precision == 15)
        QCOMPARE(NumberFormat::formatFixed(value, decimals), expected);
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(NumberFormat::formatFixed(value, decimals, precision),
             QString(expected).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TstNumberFormat::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rounds to precision") << 3.14159 << 3 << "3.14";
    // Both this tie and the next go away from zero: 1234.5 becomes 1235 and 12345 becomes 1.235E4,
    // where rounding to even would give 1234 and 1.234E4.
    QTest::newRow("integer digits equal precision") << 1234.5 << 4 << "1235";
    QTest::newRow("integer digits beyond precision") << 12345.0 << 4 << "1.235E4";
    QTest::newRow("small value stays fixed") << 0.000123456 << 3 << "0.000123";
    QTest::newRow("very small value takes exponent") << 0.00001234 << 3 << "1.23E-5";
    QTest::newRow("trailing zeros removed") << 2.5 << 4 << "2.5";
}

void TstNumberFormat::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    QCOMPARE(NumberFormat::formatGeneral(value, precision), expected);
}

// Unlike formatFixed, ties here go to the even neighbour and the result is a number: 2.5 gives 2
// where formatFixed gives 3.
void TstNumberFormat::roundTo_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    QTest::newRow("tie to even, down") << 2.5 << 0 << 2.0;
    QTest::newRow("tie to even, up") << 3.5 << 0 << 4.0;
    QTest::newRow("negative tie to even") << -2.5 << 0 << -2.0;
    // 0.125 and 0.375 are exact in binary, so scaled by 100 they are the true ties 12.5 and 37.5,
    // which go to the even 12 and 38.
    QTest::newRow("exact binary tie at 2 decimals") << 0.125 << 2 << 0.12;
    QTest::newRow("exact binary tie, up to even") << 0.375 << 2 << 0.38;
    QTest::newRow("ordinary rounding") << 12.34 << 1 << 12.3;
    QTest::newRow("binary value below the tie") << 1.2345 << 3 << 1.234;
}

void TstNumberFormat::roundTo()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // QCOMPARE on doubles is a fuzzy comparison, so a difference in the last bits of a value such
    // as 12.3 passes, while a tie rounded the wrong way still fails.
    QCOMPARE(NumberFormat::roundTo(value, decimals), expected);
}

// Point and comma are each accepted whatever the current separator is, but only one separator may
// appear, and blanks are tolerated only at the ends.
void TstNumberFormat::strToFloat_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    const QChar p('.');
    const QChar c(',');
    QTest::newRow("point on point locale") << p << "12.5" << true << 12.5;
    QTest::newRow("comma on point locale") << p << "0,75" << true << 0.75;
    QTest::newRow("point on comma locale") << c << "0.75" << true << 0.75;
    QTest::newRow("comma on comma locale") << c << "0,75" << true << 0.75;
    QTest::newRow("blanks around") << p << "  -3 " << true << -3.0;
    QTest::newRow("exponent") << p << "1E-2" << true << 0.01;
    QTest::newRow("empty") << p << "" << false << 0.0;
    QTest::newRow("letters") << p << "abc" << false << 0.0;
    QTest::newRow("two separators") << p << "1.2.3" << false << 0.0;
    QTest::newRow("mixed separators") << p << "12,5.1" << false << 0.0;
    QTest::newRow("blank inside") << p << "1 000" << false << 0.0;
    QTest::newRow("infinity text") << p << "inf" << false << 0.0;
    QTest::newRow("nan text") << p << "nan" << false << 0.0;
    QTest::newRow("small point text") << p << "0.0024" << true << 0.0024;
    QTest::newRow("negative fraction") << p << "-0.5" << true << -0.5;
    QTest::newRow("whole") << p << "100000" << true << 100000.0;
    QTest::newRow("small exponent") << p << "8e-05" << true << 8e-05;
    QTest::newRow("leading zeros") << p << "007.5" << true << 7.5;
    QTest::newRow("separator last") << p << "1." << true << 1.0;
    QTest::newRow("separator first") << p << ".5" << true << 0.5;
    QTest::newRow("minus alone") << p << "-" << false << 0.0;
    QTest::newRow("two minus") << p << "--1" << false << 0.0;
}

void TstNumberFormat::strToFloat()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    NumberFormat::setDecimalSeparator(separator);
    // -99 is a marker no row expects: after a failed parse it must still be there, so strToFloat
    // may write its output only on success.
    double value = -99.0;
    QCOMPARE(NumberFormat::strToFloat(text, &value), ok);
    QCOMPARE(value, ok ? expected : -99.0);
}

// Plain decimals are read apart from the locale's reader: every double they give must be the
// one that reader gives, to the last bit, at both separators.
void TstNumberFormat::strToFloatReadsAsTheLocale()
{
    // The texts include hard cases for a digit-by-digit reader: 9007199254740993 is 2^53 + 1,
    // halfway between two doubles, some have more digits than a 64-bit integer holds, and -0 must
    // keep its sign.
    const QString texts[] = {
        "0.1", "0.2", "0.3", "1.005", "2.675", "0.0016", "0.00016", "123456789.123456789",
        "9007199254740993", "0.30000000000000004", "-273.15", "4.35", "1000000000000000000000",
        "0.000000000000000000000123", "3.14159", "0", "-0", "99999999999999999999.5"};
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        NumberFormat::setDecimalSeparator(separator);
        for (const QString &text : texts) {
            bool ok = false;
            const double locale = QLocale::c().toDouble(text, &ok);
            QVERIFY(ok);
            double value = 0.0;
            QVERIFY2(NumberFormat::strToFloat(QString(text).replace(u'.', separator), &value),
                     qPrintable(text));
            // Comparing bytes is stricter than ==, which would accept 0 for -0.
            QVERIFY2(std::memcmp(&value, &locale, sizeof value) == 0, qPrintable(text));
        }
    }
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstNumberFormat::sqlNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain decimal") << 12.5 << "12.5";
    QTest::newRow("one tenth") << 0.1 << "0.1";
    // Here the noise that floatToStr hides must survive: 0.3 would be a different double.
    QTest::newRow("binary noise is kept exactly") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("a million without exponent") << 1e6 << "1000000";
    QTest::newRow("small value") << 1e-5 << "1E-5";
    QTest::newRow("negative whole") << -2.0 << "-2";
    QTest::newRow("not a number is NULL") << std::nan("") << "NULL";
}

void TstNumberFormat::sqlNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The screen separator never reaches SQL.
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(NumberFormat::sqlNumber(value), expected);
}

void TstNumberFormat::sqlNumberReadsBackExactly_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("large") << 6.02214076e23;
    QTest::newRow("tiny") << 1.602176634e-19;
    QTest::newRow("catalogue value") << 0.5555555555555556;
}

void TstNumberFormat::sqlNumberReadsBackExactly()
{
    QFETCH(double, value);
    bool ok = false;
    const double readBack = NumberFormat::sqlNumber(value).toDouble(&ok);
    QVERIFY(ok);
    QVERIFY2(readBack == value, qPrintable(NumberFormat::sqlNumber(value)));
}

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp file
// rather than in a header.
KOVA_REGISTER_TEST(TstNumberFormat);
#include "tst_NumberFormat.moc"
