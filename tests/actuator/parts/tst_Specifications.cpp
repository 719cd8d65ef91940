/*
 * Checks the texts built for an actuator's specification list. powerText passes stored power
 * strings straight to the formatter, while rows writes a model into a fresh PartsFixture database,
 * opens its row and compares eight texts and two lookup keys with the expected ones. The number
 * texts depend on a decimal separator shared by the whole process, so init and cleanup set and
 * restore it around the test functions.
 */
#include "ActuatorLookups.h"
#include "NumberFormat.h"
#include "PartsFixture.h"
#include "Specifications.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::SpecificationTexts;

class TstSpecifications : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void powerText_data();
    void powerText();
    void rows_data();
    void rows();

private:
    QChar m_separator;
};

// Qt Test runs this before each data row, not just once per function, so a row that switches to a
// comma cannot change what the next one expects.
void TstSpecifications::init()
{
    m_separator = core::NumberFormat::decimalSeparator();
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

// Runs after a failed row as well, so the separator found at the start is put back for whatever
// comes next in this process.
void TstSpecifications::cleanup()
{
    core::NumberFormat::setDecimalSeparator(m_separator);
}

void TstSpecifications::powerText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    // With two figures around a slash, mountings 0 and 2 take the first and 3 and 4 the second;
    // the result gets two decimals, so 30 reads "30.00".
    QTest::newRow("h/v horizontal") << "20/30" << 0 << QChar('.') << "20.00";
    QTest::newRow("h/v wall") << "20/30" << 2 << QChar('.') << "20.00";
    QTest::newRow("h/v vertical up") << "20/30" << 3 << QChar('.') << "30.00";
    QTest::newRow("h/v vertical down") << "20/30" << 4 << QChar('.') << "30.00";
    QTest::newRow("one figure, vertical") << "25" << 3 << QChar('.') << "25.00";
    QTest::newRow("blanks around the parts") << " 12.5 / 7 " << 0 << QChar('.') << "12.50";
    // The stored text is read with a point although the screen uses a comma: mounting 4 picks
    // 7.25, which is shown as "7,25".
    QTest::newRow("catalogue point, screen comma") << "12.5/7.25" << 4 << QChar(',') << "7,25";
    QTest::newRow("not a number") << "n/a" << 0 << QChar('.') << "-";
    QTest::newRow("empty") << "" << 0 << QChar('.') << "-";
}

void TstSpecifications::powerText()
{
    QFETCH(QString, stored);
    QFETCH(int, mounting);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    core::NumberFormat::setDecimalSeparator(separator);
    QCOMPARE(actuator::powerText(stored, mounting), expected);
}

void TstSpecifications::rows_data()
{
    QTest::addColumn<QVariantMap>("columns");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected"); // rated, stand-by, instantaneous, lead,
                                               // repeatability, temperature, humidity, mass

    const QVariantMap full{{"Power_rated", "20/30"}, {"Power_stand_by", "6"},
                           {"Power_instantaneous", 60.5}, {"Feed_screw_lead", 12.0},
                           {"Repeatability", "0.02"}, {"TemperatureMin", 0.0},
                           {"TemperatureMax", 40.0}, {"Humidity_English", "35-85"},
                           {"Humidity_German", "35 bis 85"}, {"m_Main_body", 1.256},
                           {"Guide_ID", 3}, {"Drive_ID", 1}};
    QTest::newRow("all given, vertical")
        << full << 3 << "English"
        << QStringList{"30.00", "6.00", "60.50", "12.00", "0.02", "0~40", "35-85", "1.26"};
    QTest::newRow("humidity of the language")
        << full << 0 << "German"
        << QStringList{"20.00", "6.00", "60.50", "12.00", "0.02", "0~40", "35 bis 85", "1.26"};
    // No humidity column matches this language, so that text is empty rather than "-", and the
    // other seven are unaffected.
    QTest::newRow("language that is no column name")
        << full << 0 << "English FROM x"
        << QStringList{"20.00", "6.00", "60.50", "12.00", "0.02", "0~40", "", "1.26"};

    QVariantMap gaps = full;
    // A power of 0 counts as not given, just like the two null columns; a temperature below zero
    // is a real value and keeps its decimal.
    gaps[QStringLiteral("Power_instantaneous")] = 0.0;
    gaps[QStringLiteral("m_Main_body")] = QVariant();
    gaps[QStringLiteral("Feed_screw_lead")] = QVariant();
    gaps[QStringLiteral("TemperatureMin")] = -10.5;
    QTest::newRow("zero power, no mass, no lead")
        << gaps << 2 << "English"
        << QStringList{"20.00", "6.00", "-", "-", "0.02", "-10.5~40", "35-85", "-"};
}

void TstSpecifications::rows()
{
    QFETCH(QVariantMap, columns);
    QFETCH(int, mounting);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    PartsFixture db;
    QVERIFY(db.ok());
    // These must agree with the model number and type passed to openModelRowForChange below.
    // QFETCH made a copy, so adding keys leaves the data row alone.
    columns[QStringLiteral("TypeID")] = 1;
    columns[QStringLiteral("Model_No")] = QStringLiteral("RX16-50");
    const int id = db.addActuator(columns);
    ResultSet row;
    QVERIFY(actuator::openModelRowForChange(db.dm(), id, QStringLiteral("RX16-50"), 1, row));

    const SpecificationTexts texts = actuator::resultSpecifications(row, mounting, language,
                                                                   QStringLiteral("~"));
    const QStringList got{texts.powerRated, texts.powerStandBy, texts.powerInstantaneous,
                          texts.feedScrewLead, texts.repeatability, texts.temperature,
                          texts.humidity, texts.mainBodyMass};
    QCOMPARE(got, expected);
    // Guide_ID 3 and Drive_ID 1 come from the shared map, so the same keys hold for all the data
    // rows.
    QCOMPARE(texts.guideKey(), QStringLiteral("Guide3"));
    QCOMPARE(texts.driveKey(), QStringLiteral("Drive1"));
}

KOVA_REGISTER_TEST(TstSpecifications);
#include "tst_Specifications.moc"
