/*
 * Turns one catalogue row into the part numbers of a set, its actuator and its controller, and
 * reads the photo and document names that go with them. The voltage item index first becomes a
 * text code; the trimmed templates then pass through replaceVoltagePlaceholder for the set and
 * BuildControllerPartNo for the controller. pickedControllerOf goes the other way: it builds the
 * numbers slot by slot and compares them with the given ones. No state is kept between calls, so
 * each result depends on the row the ResultSet stands on.
 */
#include "PartNumbers.h"

#include <QDir>
#include <QFileInfo>

namespace actuator {

namespace {

// The pattern must hold %1, which takes the slot number: "Controller_%1_No" with 3 gives
// "Controller_3_No".
QString slotColumn(const char *pattern, int k)
{
    return QString::fromLatin1(pattern).arg(k);
}

QString trimmedField(const ResultSet &row, const QString &column)
{
    return row.AsString(column).trimmed();
}

// A value of blanks only counts as empty, so such a row takes the model-number form of the
// controller part number.
bool hasVoltageModel(const ResultSet &row)
{
    return !trimmedField(row, QStringLiteral("Power_supply_voltage_Model")).isEmpty();
}

} // namespace

QString voltageIndexText(int voltageItemIndex)
{
    // Item 0 gives "1" and item 1 gives "2"; any negative index gives "0", so a part number can
    // still be built before a voltage is chosen.
    return QString::number(voltageItemIndex < 0 ? 0 : voltageItemIndex + 1);
}

QString replaceVoltagePlaceholder(const QString &templateText, const QString &voltageIndex)
{
    // QString::replace changes the string it is called on, hence the copy of the const template.
    QString text = templateText;
    return text.replace(VoltagePlaceholder, voltageIndex);
}

// The two forms look for different marks: the voltage form replaces whatever stands in the
// brackets, the other looks for "-[" and drops all text from the bracket on.
QString BuildControllerPartNo(const QString &ControllerNo, const QString &ModelNo,
                              bool voltageModel, const QString &voltageIndex)
{
    if (voltageModel) {
        const qsizetype open = ControllerNo.indexOf(QLatin1Char('['));
        const qsizetype close = ControllerNo.indexOf(QLatin1Char(']'));
        // A missing bracket leaves the text around it as the catalogue's string routines did:
        // nothing before the code without "[", the whole template after it without "]".
        const QString before = open < 0 ? QString() : ControllerNo.left(open);
        const QString after = close < 0 ? ControllerNo : ControllerNo.mid(close + 1);
        return before + voltageIndex + after;
    }
    const qsizetype dash = ControllerNo.indexOf(QLatin1String("-["));
    // dash + 1 keeps the "-" itself: in "K1-[M]" dash is 2, so left(3) gives "K1-".
    const QString before = dash < 0 ? QString() : ControllerNo.left(dash + 1);
    return before + ModelNo;
}

bool choosesControllerVariant(int TypeID)
{
    return TypeID == 2 || TypeID == 24;
}

// For types 2 and 24 the set template, controller number and photo come from picked; the actuator
// number, Model_No and the voltage model are still read from the row.
std::optional<PartNumbers> resultPartNumbers(const ResultSet &model, int TypeID,
                                             const PickedController &picked,
                                             int voltageItemIndex)
{
    if (model.Eof())
        return std::nullopt;
    const QString voltage = voltageIndexText(voltageItemIndex);
    const bool variant = choosesControllerVariant(TypeID);
    const QString setTemplate = variant ? picked.Component.trimmed()
                                        : trimmedField(model, QStringLiteral("Component1"));
    const QString controllerNo = variant ? picked.ControllerNo.trimmed()
                                         : trimmedField(model, QStringLiteral("Controller_1_No"));

    PartNumbers parts;
    parts.actuatorPartNo = trimmedField(model, QStringLiteral("Combination"));
    parts.ControllerPhoto = variant ? picked.Photo.trimmed()
                                    : model.AsString(QStringLiteral("Controller_1_Photo"));
    parts.setPartNo = replaceVoltagePlaceholder(setTemplate, voltage);
    parts.controllerPartNo = BuildControllerPartNo(controllerNo,
                                                   trimmedField(model, QStringLiteral("Model_No")),
                                                   hasVoltageModel(model), voltage);
    return parts;
}

std::optional<PartNumbers> controllerPartNumbers(const ResultSet &model, int k,
                                                 int voltageItemIndex)
{
    // The range check comes before any column name is formed, so only columns of slots 1 to 7 are
    // asked for.
    if (model.Eof() || k < 1 || k > ControllerSlots)
        return std::nullopt;
    const QString voltage = voltageIndexText(voltageItemIndex);
    PartNumbers parts;
    parts.setPartNo = replaceVoltagePlaceholder(trimmedField(model, slotColumn("Component%1", k)),
                                                voltage);
    parts.actuatorPartNo = trimmedField(model, slotColumn("Combination%1", k));
    parts.controllerPartNo = BuildControllerPartNo(
        trimmedField(model, slotColumn("Controller_%1_No", k)),
        trimmedField(model, QStringLiteral("Model_No")), hasVoltageModel(model), voltage);
    parts.ControllerPhoto = model.AsString(slotColumn("Controller_%1_Photo", k));
    return parts;
}

// voltageItemIndex must be the one the given numbers were built with, because the voltage code is
// part of the compared texts. If two slots give the same pair, the lower one wins.
std::optional<PickedController> pickedControllerOf(const ResultSet &model,
                                                   const QString &setPartNo,
                                                   const QString &controllerPartNo,
                                                   int voltageItemIndex)
{
    for (int k = 1; k <= ControllerSlots; ++k) {
        // The pickers list a slot only when it has a photo (see expandControllerVariants).
        const QString photo = model.AsString(slotColumn("Controller_%1_Photo", k)).trimmed();
        if (photo.isEmpty())
            continue;
        const std::optional<PartNumbers> slot = controllerPartNumbers(model, k, voltageItemIndex);
        // The returned number and component are the catalogue templates, not the built part
        // numbers, so resultPartNumbers can fill them in again, for another voltage too.
        if (slot && slot->setPartNo == setPartNo && slot->controllerPartNo == controllerPartNo)
            return PickedController{model.AsString(slotColumn("Controller_%1_No", k)),
                                    model.AsString(slotColumn("Component%1", k)), photo};
    }
    return std::nullopt;
}

bool secondVoltageOnly(const QString &photo)
{
    // The catalogue names these photos exactly; the comparison is deliberately exact.
    return photo == QLatin1String("RUBXD.jpg") || photo == QLatin1String("RUBXY.jpg")
           || photo == QLatin1String("RUBNN2-F.jpg");
}

QList<TControllerDataRecord> offeredControllers(const ResultSet &model, int voltageItemIndex,
                                                const std::function<QString(int k)> &controllerName)
{
    QList<TControllerDataRecord> records;
    if (model.Eof())
        return records;
    const QString modelNo = trimmedField(model, QStringLiteral("Model_No"));
    const bool voltageModel = hasVoltageModel(model);
    const QString voltage = voltageIndexText(voltageItemIndex);
    for (int k = 1; k <= ControllerSlots; ++k) {
        const QString number = model.AsString(slotColumn("Controller_%1_No", k));
        if (number.isEmpty())
            continue;
        // Item 1 is the second entry of the voltage list. With any other item, including -1 for
        // none chosen, these controllers are left out.
        if (secondVoltageOnly(model.AsString(slotColumn("Controller_%1_Photo", k)))
            && voltageItemIndex != 1)
            continue;
        TControllerDataRecord record;
        // Index is the catalogue slot, not the position in the list: with slots 1 and 3 filled the
        // records carry "1" and "3". That number fits the k of controllerPartNumbers and
        // controllerPhoto.
        record.Index = QString::number(k);
        record.PartNo = BuildControllerPartNo(number.trimmed(), modelNo, voltageModel, voltage);
        // Calling an empty std::function throws, so without a name source the name stays empty.
        record.Name = controllerName ? controllerName(k) : QString();
        records << record;
    }
    return records;
}

QString controllerPhoto(const ResultSet &model, int k)
{
    if (k < 1 || k > ControllerSlots)
        return {};
    return model.AsString(slotColumn("Controller_%1_Photo", k));
}

QString pdfFileName(const QString &PDF_Name_Japanese, const QString &language)
{
    // Lower case comes first so that the case-sensitive replace finds the word however it is
    // stored: "Rux_Japanese.PDF" becomes "rux_japanese.pdf", then "rux_English.pdf".
    QString name = PDF_Name_Japanese.toLower();
    if (language != QLatin1String("Japanese"))
        name.replace(QLatin1String("japanese"), QLatin1String("English"));
    return name;
}

} // namespace actuator
