// Every model of the generated catalogue shows a full result: part numbers without a
// placeholder left, a named controller for each one offered, and the technical-data rows.
#include "ActuatorLookups.h"
#include "PartNumbers.h"
#include "Specifications.h"
#include "TDM.h"
#include "TestRegistry.h"

#include <QTest>

// Both tests walk the same result set, m_models, and each rewinds it with First, so neither
// depends on where the other left the cursor. Faults are collected as texts over the whole
// catalogue and checked once at the end, so one bad model does not hide the next.
class TstPartsCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyModelShowsItsPartNumbers();
    void everyModelShowsItsSpecifications();

private:
    TDM m_db;
    ResultSet m_models;
};

namespace {

// An unfilled or half-filled template fails here: "K1-[M]" and "K2[V-3" both still hold a bracket.
// An empty number counts as incomplete too.
bool complete(const QString &partNo)
{
    return !partNo.isEmpty() && !partNo.contains(QLatin1Char('['))
           && !partNo.contains(QLatin1Char(']'));
}

} // namespace

void TstPartsCatalogue::initTestCase()
{
    QVERIFY(m_db.ConnectTo(kovatest::generatedProgramDir() + QStringLiteral("/data/VLKData.db")));
    QVERIFY(m_db.GetData(QStringLiteral("SELECT * FROM Actuator ORDER BY ID"), m_models));
    // With no rows the loops below would run zero times and both tests would pass without checking
    // a model.
    QVERIFY(m_models.RecordCount() > 0);
}

void TstPartsCatalogue::everyModelShowsItsPartNumbers()
{
    QStringList faults;
    for (m_models.First(); !m_models.Eof(); m_models.Next()) {
        const QString model = m_models.AsString(QStringLiteral("Model_No"));
        const int type = m_models.AsInteger(QStringLiteral("TypeID"));
        const int id = m_models.AsInteger(QStringLiteral("ID"));
        // A semicolon in the voltage text marks a model with two supply voltages. Such a model is
        // tried with items 0 and 1, others with item 0 alone.
        const bool twoVoltages = m_models.AsString(QStringLiteral("Power_supply_voltage"))
                                     .contains(QLatin1Char(';'));
        // Types 2 and 24 start from the variant picked in the grid; take slot 1.
        const actuator::PickedController picked{
            m_models.AsString(QStringLiteral("Controller_1_No")),
            m_models.AsString(QStringLiteral("Component1")),
            m_models.AsString(QStringLiteral("Controller_1_Photo"))};
        for (int voltage = 0; voltage <= (twoVoltages ? 1 : 0); ++voltage) {
            // The first display for this voltage; its actuator number is the reference for each
            // controller change tried below.
            const auto first = actuator::resultPartNumbers(m_models, type, picked, voltage);
            if (!first || !complete(first->setPartNo) || !complete(first->actuatorPartNo)
                || !complete(first->controllerPartNo) || first->ControllerPhoto.isEmpty())
                faults << model + QStringLiteral(": first display");
            // The id, model and type have to come from the row the cursor stands on, since k is a
            // slot of that same model.
            const auto name = [&](int k) {
                return actuator::GetControllerName(m_db, QStringLiteral("English"), id, model,
                                                   type, k);
            };
            const QList<actuator::TControllerDataRecord> offered =
                actuator::offeredControllers(m_models, voltage, name);
            if (offered.isEmpty())
                faults << model + QStringLiteral(": no controller offered");
            for (const actuator::TControllerDataRecord &c : offered) {
                const auto change = actuator::controllerPartNumbers(m_models, c.Index.toInt(),
                                                                    voltage);
                // The number listed in the chooser must equal the one shown after choosing that
                // slot. The test for a missing change comes before the fields are read, as reading
                // an empty optional is undefined.
                if (c.Name.isEmpty() || !change || !complete(change->setPartNo)
                    || !complete(change->actuatorPartNo) || change->controllerPartNo != c.PartNo
                    || !complete(c.PartNo) || change->ControllerPhoto.isEmpty())
                    faults << model + QStringLiteral(": controller ") + c.Index;
                // Issue 10: after a change the actuator field showed the set's number. The
                // actuator alone keeps its number whatever controller it is sold with.
                const QString code = change ? change->ControllerPhoto.section(QLatin1Char('.'), 0, 0)
                                            : QString();
                // The controller code is the photo name up to its first dot, so RUBK1.jpg gives
                // RUBK1 and an actuator number ending in -RUBK1 is a fault. Either optional may be
                // empty, which was recorded above, so both are tested before use.
                if (change && first
                    && (change->actuatorPartNo != first->actuatorPartNo
                        || change->actuatorPartNo.endsWith(QLatin1Char('-') + code.trimmed())))
                    faults << model + QStringLiteral(": actuator number with controller ")
                                  + c.Index + QStringLiteral(" is ") + change->actuatorPartNo;
            }
        }
    }
    // At most the first ten faults go into the message.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QStringLiteral("; "))));
}

void TstPartsCatalogue::everyModelShowsItsSpecifications()
{
    const QString dash = QStringLiteral("-");
    QStringList faults;
    for (m_models.First(); !m_models.Eof(); m_models.Next()) {
        // The texts are built once for each mounting value, so a faulty model can be listed twice.
        for (int mounting : {0, 3}) {
            const actuator::SpecificationTexts texts =
                actuator::resultSpecifications(m_models, mounting, QStringLiteral("English"),
                                               QStringLiteral("~"));
            // A lone dash counts as a missing value for the powers and the lead, so it is refused
            // like an empty text. At least three temperature entries and ids above 0 are required.
            if (texts.powerRated == dash || texts.powerStandBy == dash || texts.repeatability.isEmpty()
                || texts.humidity.isEmpty() || texts.temperature.size() < 3 || texts.guideId <= 0
                || texts.driveId <= 0 || texts.feedScrewLead == dash)
                faults << m_models.AsString(QStringLiteral("Model_No"));
            // The page writes the unit beside the humidity range, so the text holds none.
            if (texts.humidity.contains(QLatin1Char('%')))
                faults << m_models.AsString(QStringLiteral("Model_No")) + QStringLiteral(": humidity");
        }
        // These columns are read straight from the row and do not depend on the mounting, so they
        // are checked once per model.
        if (m_models.isNull(QStringLiteral("m_Main_body"))
            || m_models.AsFloat(QStringLiteral("Power_instantaneous")) <= 0)
            faults << m_models.AsString(QStringLiteral("Model_No")) + QStringLiteral(": mass, power");
        // The stored name is the Japanese one; the name derived from it for English must not come
        // out empty.
        if (actuator::pdfFileName(m_models.AsString(QStringLiteral("PDF_Name_Japanese")),
                                  QStringLiteral("English"))
                .isEmpty())
            faults << m_models.AsString(QStringLiteral("Model_No")) + QStringLiteral(": PDF");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QStringLiteral("; "))));
}

KOVA_REGISTER_TEST(TstPartsCatalogue);
#include "tst_PartsCatalogue.moc"
