/*
 * Checks how part numbers are put together from a catalogue row: the set, actuator and controller
 * numbers, the controllers offered for a supply voltage, and the picture and PDF names. Two rows
 * are written to a fixture database once, in initTestCase, and modelRow reads them back for the
 * tests that need a row. Where a test is table-driven, the function ending in _data fills named
 * columns and its partner fetches them by the same name and type. Several stored texts carry
 * blanks that the expected numbers lack, so trimming is tested along the way.
 */
#include "ActuatorLookups.h"
#include "PartNumbers.h"
#include "PartsFixture.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using actuator::PartNumbers;
using actuator::PickedController;
using actuator::TControllerDataRecord;

namespace {

// A model whose controllers carry the model number, and one whose controllers carry the
// voltage code; the second offers two controllers of the second supply voltage.
QVariantMap modelKindRow()
{
    // Slots 1 and 3 are filled and slot 2 is left out, so controllerChange can ask for a missing
    // one. The blanks have to vanish from the result: " RUBO6-[M] " becomes RUBO6-RX25-100.
    return {{"TypeID", 1},
            {"Model_No", "RX25-100"},
            {"Combination", " RX25-100 "},
            {"Component1", "RX25-100-RUBO6"},
            {"Combination1", "RX25-100-RUBO6"},
            {"Controller_1_No", " RUBO6-[M] "},
            {"Controller_1_Photo", "RUBO6.jpg"},
            {"Controller_1_Name_Japanese", "RUBO6"},
            {"Component3", "RX25-100-RUBK1"},
            {"Combination3", "RX25-100-RUBK1"},
            {"Controller_3_No", "RUBK1-[M]"},
            {"Controller_3_Photo", "RUBK1.jpg"},
            {"Controller_3_Name_Japanese", "RUBK1"}};
}

QVariantMap voltageKindRow()
{
    // Slots 2 to 4 have no Component entry and so no set number. For the second voltage,
    // RUBNO[V]-25 becomes RUBNO2-25, and the long placeholder in Component1 is replaced as a
    // whole, giving RW25-50-RUBNO-2.
    return {{"TypeID", 5},
            {"Model_No", "RW25-50"},
            {"Combination", "RW25-50"},
            {"Power_supply_voltage_Model", "V"},
            {"Component1", "RW25-50-RUBNO-[Power_supply_voltage_Model]"},
            {"Controller_1_No", "RUBNO[V]-25"},
            {"Controller_1_Photo", "RUBNO.jpg"},
            {"Controller_1_Name_Japanese", "RUBNO"},
            {"Controller_2_No", "RUBXD[V]-25"},
            {"Controller_2_Photo", "RUBXD.jpg"},
            {"Controller_2_Name_Japanese", "RUBXD"},
            {"Controller_3_No", "RUBXY[V]-25"},
            {"Controller_3_Photo", "RUBXY.jpg"},
            {"Controller_3_Name_Japanese", "RUBXY"},
            // A controller without photo and without a name row.
            {"Controller_4_No", "RUBZZ[V]-25"},
            {"Controller_4_Name_Japanese", "RUBZZ"}};
}

} // namespace

// Qt Test calls initTestCase before the other slots and skips them if it fails, so they may rely
// on the ids and name rows set up there.
class TstPartNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void buildControllerPartNo_data();
    void buildControllerPartNo();
    void setTemplate_data();
    void setTemplate();
    void firstDisplay_data();
    void firstDisplay();
    void emptyResultKeepsPage();
    void controllerChange();
    void pickedControllerFound_data();
    void pickedControllerFound();
    void offeredControllers_data();
    void offeredControllers();
    void controllerPicture();
    void pdfFileName_data();
    void pdfFileName();

private:
    PartsFixture m_db;
    // Row ids returned by addActuator; 0 stands for not inserted yet.
    int m_modelKind = 0;
    int m_voltageKind = 0;
    ResultSet modelRow(int id, const QString &modelNo, int type);
    // The fixture's model of the voltage kind (type 5), or of the model kind (type 1).
    ResultSet kindRow(bool voltageKind);
};

void TstPartNumbers::initTestCase()
{
    QVERIFY(m_db.ok());
    m_modelKind = m_db.addActuator(modelKindRow());
    m_voltageKind = m_db.addActuator(voltageKindRow());
    QVERIFY(m_modelKind > 0 && m_voltageKind > 0);
    // Names are tied to slots by the Japanese name: RUBNO matches Controller_1_Name_Japanese of
    // the voltage row. RUBXY gets a null name and RUBZZ no row at all, and offeredControllers
    // expects an empty name for both.
    QVERIFY(m_db.addControllerName(1, QStringLiteral("RUBO6"), QStringLiteral("Step driver")));
    QVERIFY(m_db.addControllerName(2, QStringLiteral("RUBNO"), QStringLiteral("Servo controller")));
    QVERIFY(m_db.addControllerName(3, QStringLiteral("RUBXD"), QStringLiteral("Servo driver")));
    QVERIFY(m_db.addControllerName(4, QStringLiteral("RUBXY"), QVariant()));
}

ResultSet TstPartNumbers::kindRow(bool voltageKind)
{
    // The model numbers and types repeat what the inserted rows hold, so a change to Model_No or
    // TypeID there has to be made here too.
    return voltageKind ? modelRow(m_voltageKind, QStringLiteral("RW25-50"), 5)
                       : modelRow(m_modelKind, QStringLiteral("RX25-100"), 1);
}

ResultSet TstPartNumbers::modelRow(int id, const QString &modelNo, int type)
{
    ResultSet row;
    // QVERIFY returns without a value and so does not fit a function with a result. A failed
    // lookup therefore just warns, and the row goes back as it is, which emptyResultKeepsPage
    // relies on.
    if (!actuator::openModelRowForChange(m_db.dm(), id, modelNo, type, row))
        qWarning("model row %d not found", id);
    return row;
}

void TstPartNumbers::buildControllerPartNo_data()
{
    QTest::addColumn<QString>("template_");
    QTest::addColumn<QString>("modelNo");
    QTest::addColumn<bool>("voltageModel");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("expected");

    // Text before the bracket, voltage code and text after the bracket are joined: K2, 2 and -3.
    // The model number plays no part.
    QTest::newRow("voltage code in brackets") << "K2[V]-3" << "A25-100" << true << "2" << "K22-3";
    // The template is cut at the first -[ and the model number follows after a dash: K1, then
    // -A25-100. The voltage is ignored.
    QTest::newRow("model number after dash") << "K1-[M]" << "A25-100" << false << "2"
                                             << "K1-A25-100";
    QTest::newRow("model kind: only the first -[ counts") << "K1-[M]-[X]" << "A" << false << "1"
                                                           << "K1-A";
    QTest::newRow("model kind without -[ gives the model") << "K1[M]" << "A25" << false << "1"
                                                           << "A25";
    // Without [ the front part is empty, so K2V is lost and the result starts with the voltage
    // code.
    QTest::newRow("voltage kind without [") << "K2V]-3" << "A" << true << "1" << "1-3";
    // Without ] the whole template counts as the text after the bracket: K2, then 1, then K2[V-3.
    QTest::newRow("voltage kind without ]") << "K2[V-3" << "A" << true << "1" << "K21K2[V-3";
    // The code 0 is what voltageIndexText gives for item -1, as setTemplate_data shows.
    QTest::newRow("no voltage chosen") << "K2[V]-3" << "A" << true << "0" << "K20-3";
}

void TstPartNumbers::buildControllerPartNo()
{
    QFETCH(QString, template_);
    QFETCH(QString, modelNo);
    QFETCH(bool, voltageModel);
    QFETCH(QString, voltage);
    QFETCH(QString, expected);
    QCOMPARE(actuator::BuildControllerPartNo(template_, modelNo, voltageModel, voltage), expected);
}

void TstPartNumbers::setTemplate_data()
{
    QTest::addColumn<QString>("template_");
    QTest::addColumn<int>("voltageItem");
    QTest::addColumn<QString>("expected");

    // Items count from 0 and voltage codes from 1, so item 2 puts a 3 in both places.
    QTest::newRow("every placeholder, third voltage")
        << "XY-[Power_supply_voltage_Model]-[Power_supply_voltage_Model]" << 2 << "XY-3-3";
    QTest::newRow("first voltage") << "XY-[Power_supply_voltage_Model]" << 0 << "XY-1";
    QTest::newRow("no voltage chosen") << "XY-[Power_supply_voltage_Model]" << -1 << "XY-0";
    QTest::newRow("no placeholder") << "XY-RUBK6" << 1 << "XY-RUBK6";
}

void TstPartNumbers::setTemplate()
{
    QFETCH(QString, template_);
    QFETCH(int, voltageItem);
    QFETCH(QString, expected);
    QCOMPARE(
        actuator::replaceVoltagePlaceholder(template_, actuator::voltageIndexText(voltageItem)),
        expected);
}

void TstPartNumbers::firstDisplay_data()
{
    QTest::addColumn<bool>("voltageKind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("voltageItem");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("actuator");
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QString>("photo");

    QTest::newRow("model number in the controller")
        << false << 1 << 0 << "RX25-100-RUBO6" << "RX25-100" << "RUBO6-RX25-100" << "RUBO6.jpg";
    QTest::newRow("voltage code, second voltage")
        << true << 5 << 1 << "RW25-50-RUBNO-2" << "RW25-50" << "RUBNO2-25" << "RUBNO.jpg";
    // Types 2 and 24 take the variant chosen in the grid or picker, not controller 1.
    QTest::newRow("picked variant of type 2")
        << false << 2 << 0 << "RX25-100-RUBKDG" << "RX25-100" << "RUBKDG-RX25-100"
        << "RUBKDG.jpg";
}

void TstPartNumbers::firstDisplay()
{
    QFETCH(bool, voltageKind);
    QFETCH(int, type);
    QFETCH(int, voltageItem);
    QFETCH(QString, set);
    QFETCH(QString, actuator);
    QFETCH(QString, controller);
    QFETCH(QString, photo);

    // The row is opened by its stored kind while the type is passed on separately, which lets the
    // third case try type 2 on a row stored as type 1.
    const ResultSet row = kindRow(voltageKind);
    // Handed over in every case, but types 1 and 5 must ignore it: their expected numbers name
    // RUBO6 and RUBNO.
    const PickedController picked{QStringLiteral(" RUBKDG-[M]"), QStringLiteral("RX25-100-RUBKDG "),
                                  QStringLiteral(" RUBKDG.jpg")};
    const std::optional<PartNumbers> parts = actuator::resultPartNumbers(row, type, picked,
                                                                         voltageItem);
    QVERIFY(parts);
    QCOMPARE(parts->setPartNo, set);
    QCOMPARE(parts->actuatorPartNo, actuator);
    QCOMPARE(parts->controllerPartNo, controller);
    QCOMPARE(parts->ControllerPhoto, photo);
}

void TstPartNumbers::emptyResultKeepsPage()
{
    // No inserted row has this id and model, so modelRow warns and returns a row without data. The
    // callers must then get no value or an empty list, not numbers made of empty texts.
    const ResultSet none = modelRow(999, QStringLiteral("none"), 1);
    QVERIFY(!actuator::resultPartNumbers(none, 1, {}, 0));
    QVERIFY(!actuator::controllerPartNumbers(none, 1, 0));
    QVERIFY(actuator::offeredControllers(none, 0, {}).isEmpty());
}

void TstPartNumbers::controllerChange()
{
    // The lower-case model number has to find the row stored as RX25-100, and the results keep the
    // stored spelling.
    const ResultSet row = modelRow(m_modelKind, QStringLiteral("rx25-100"), 1);
    const std::optional<PartNumbers> parts = actuator::controllerPartNumbers(row, 3, 0);
    QVERIFY(parts);
    QCOMPARE(parts->setPartNo, QStringLiteral("RX25-100-RUBK1"));
    // Component3 and Combination3 hold the same text in this row, so the set and actuator numbers
    // come out alike. The first display shows RX25-100 here instead.
    QCOMPARE(parts->actuatorPartNo, QStringLiteral("RX25-100-RUBK1"));
    QCOMPARE(parts->controllerPartNo, QStringLiteral("RUBK1-RX25-100"));
    QCOMPARE(parts->ControllerPhoto, QStringLiteral("RUBK1.jpg"));
    QCOMPARE(actuator::controllerPhoto(row, 3), QStringLiteral("RUBK1.jpg"));
    // The row has neither slot 2 nor slot 8. The photo lookup answers with an empty text, the
    // part-number lookup with no value.
    QVERIFY(actuator::controllerPhoto(row, 2).isEmpty());
    QVERIFY(!actuator::controllerPartNumbers(row, 8, 0));
}

void TstPartNumbers::pickedControllerFound_data()
{
    QTest::addColumn<bool>("voltageKind");
    QTest::addColumn<int>("voltageItem");
    QTest::addColumn<QString>("setPartNo");
    QTest::addColumn<QString>("controllerPartNo");
    QTest::addColumn<QString>("controllerNo"); // empty: none found

    // The match is made on finished numbers, but the controllerNo handed back is the raw column
    // text with its blanks and placeholder.
    QTest::newRow("first slot, as the catalogue writes it")
        << false << 0 << "RX25-100-RUBO6" << "RUBO6-RX25-100" << " RUBO6-[M] ";
    QTest::newRow("third slot") << false << 0 << "RX25-100-RUBK1" << "RUBK1-RX25-100"
                                << "RUBK1-[M]";
    // Each number is valid alone, yet both have to belong to the same slot.
    QTest::newRow("set of one slot, controller of another")
        << false << 0 << "RX25-100-RUBO6" << "RUBK1-RX25-100" << "";
    QTest::newRow("empty part numbers") << false << 0 << "" << "" << "";
    QTest::newRow("voltage code of the saved supply")
        << true << 1 << "RW25-50-RUBNO-2" << "RUBNO2-25" << "RUBNO[V]-25";
    // Item 0 turns the slot's numbers into RW25-50-RUBNO-1 and RUBNO1-25, so numbers with code 2
    // match nothing.
    QTest::newRow("another supply than the part numbers name")
        << true << 0 << "RW25-50-RUBNO-2" << "RUBNO2-25" << "";
    // Slot 4 has no photo: the pickers never list it.
    QTest::newRow("slot without photo") << true << 0 << "" << "RUBZZ1-25" << "";
}

// A picked controller found again from the part numbers the result page showed for it.
void TstPartNumbers::pickedControllerFound()
{
    QFETCH(bool, voltageKind);
    QFETCH(int, voltageItem);
    QFETCH(QString, setPartNo);
    QFETCH(QString, controllerPartNo);
    QFETCH(QString, controllerNo);
    const ResultSet row = kindRow(voltageKind);
    const std::optional<PickedController> picked =
        actuator::pickedControllerOf(row, setPartNo, controllerPartNo, voltageItem);
    QCOMPARE(picked.has_value(), !controllerNo.isEmpty());
    if (!picked)
        return;
    QCOMPARE(picked->ControllerNo, controllerNo);
    // Shown again through the first display, the picked variant gives the same numbers.
    const std::optional<PartNumbers> shown =
        actuator::resultPartNumbers(row, 2, *picked, voltageItem);
    // Type 2 is passed for both kinds of row, and the voltage row must still get its voltage code.
    // The choice between model number and voltage code therefore cannot hang on the type argument.
    QVERIFY(shown);
    QCOMPARE(shown->setPartNo, setPartNo);
    QCOMPARE(shown->controllerPartNo, controllerPartNo);
}

void TstPartNumbers::offeredControllers_data()
{
    QTest::addColumn<int>("voltageItem");
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<QStringList>("partNos");
    QTest::addColumn<QStringList>("names");

    // Slots 2 and 3 drop out while slot 4 keeps index 4, so Index is the slot number and not the
    // position in the list.
    QTest::newRow("first voltage hides second-voltage controllers")
        << 0 << QStringList{"1", "4"} << QStringList{"RUBNO1-25", "RUBZZ1-25"}
        << QStringList{"Servo controller", ""};
    QTest::newRow("second voltage offers them")
        << 1 << QStringList{"1", "2", "3", "4"}
        << QStringList{"RUBNO2-25", "RUBXD2-25", "RUBXY2-25", "RUBZZ2-25"}
        << QStringList{"Servo controller", "Servo driver", "", ""};
}

void TstPartNumbers::offeredControllers()
{
    QFETCH(int, voltageItem);
    QFETCH(QStringList, indexes);
    QFETCH(QStringList, partNos);
    QFETCH(QStringList, names);

    const ResultSet row = modelRow(m_voltageKind, QStringLiteral("RW25-50"), 5);
    const auto name = [this](int k) {
        return actuator::GetControllerName(m_db.dm(), QStringLiteral("English"), m_voltageKind,
                                           QStringLiteral("RW25-50"), 5, k);
    };
    const QList<TControllerDataRecord> records = actuator::offeredControllers(row, voltageItem,
                                                                              name);
    QStringList gotIndexes, gotPartNos, gotNames;
    for (const TControllerDataRecord &r : records) {
        gotIndexes << r.Index;
        gotPartNos << r.PartNo;
        gotNames << r.Name;
    }
    QCOMPARE(gotIndexes, indexes);
    QCOMPARE(gotPartNos, partNos);
    QCOMPARE(gotNames, names);
    // The chooser row counts from 0 within the offered list: slot 4 is at row 1 for the first
    // voltage and at row 3 for the second.
    QCOMPARE(actuator::chooserRowOf(records, partNos.last()), int(partNos.size()) - 1);
    QCOMPARE(actuator::chooserRowOf(records, QStringLiteral("nothing")), -1);
}

void TstPartNumbers::controllerPicture()
{
    QVERIFY(QDir(m_db.folder()).mkpath(QStringLiteral("img")));
    // The folder text is joined directly, so it has to end with a separator. QFile creates no
    // directories, hence the mkpath before it.
    QFile picture(m_db.folder() + QStringLiteral("img/RUBK6.JPG"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();

    const QString found
        = actuator::controllerPictureFile(m_db.folder(), QStringLiteral("RUBK6.jpg"));
    // Asked for as .jpg, the file must be reported under its name on disk, .JPG.
    QCOMPARE(QFileInfo(found).fileName(), QStringLiteral("RUBK6.JPG"));
    QVERIFY(actuator::controllerPictureFile(m_db.folder(), QStringLiteral("RUBK1.jpg")).isEmpty());
    QVERIFY(actuator::controllerPictureFile(m_db.folder(), QString()).isEmpty());
    // The ending is not guessed, although RUBK6.JPG exists; a path leading out of the picture
    // folder finds nothing either.
    QVERIFY(actuator::controllerPictureFile(m_db.folder(), QStringLiteral("RUBK6")).isEmpty());
    QVERIFY(
        actuator::controllerPictureFile(m_db.folder(), QStringLiteral("../parts.db")).isEmpty());
}

void TstPartNumbers::pdfFileName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    // The name stays Japanese but is still lower-cased, ending included.
    QTest::newRow("japanese keeps the name") << "RUX_Japanese.PDF"
                                             << "Japanese"
                                             << "rux_japanese.pdf";
    // German gets the English edition too. The capital E survives because lower-casing comes
    // before the replacement; the other order would give abc_english.pdf.
    QTest::newRow("english edition") << "abc_japanese.pdf" << "German" << "abc_English.pdf";
    QTest::newRow("every occurrence") << "japanese_JAPANESE.pdf" << "English"
                                      << "English_English.pdf";
}

void TstPartNumbers::pdfFileName()
{
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QCOMPARE(actuator::pdfFileName(stored, language), expected);
}

// A Q_OBJECT class defined in a .cpp file needs its generated .moc file included after the class
// definition.
KOVA_REGISTER_TEST(TstPartNumbers);
#include "tst_PartNumbers.moc"
