#pragma once

#include "ControllerCatalogue.h"
#include "ResultSet.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Part numbers of the actuator result: the set (actuator with controller), the actuator alone
// and the controller alone, built from the catalogue texts of the model's row, in which a
// bracketed placeholder stands for the supply-voltage code or the actuator's model number.
namespace actuator {

// Placeholder of the voltage code in set part numbers (Component<k>).
inline const QString VoltagePlaceholder = QStringLiteral("[Power_supply_voltage_Model]");

// Number of controller columns of an Actuator row (Controller_1_No .. Controller_7_No).
inline constexpr int ControllerSlots = 7;

// Voltage code: the 1-based position of the chosen supply voltage in the condition page's
// voltage list, as text; "0" when none is chosen (item index -1).
QString voltageIndexText(int voltageItemIndex);

// The set template with every voltage placeholder replaced by the voltage code.
QString replaceVoltagePlaceholder(const QString &templateText, const QString &voltageIndex);

// Part number of a controller from its catalogue template ControllerNo. With a voltage model
// (the row's Power_supply_voltage_Model is not empty) the bracketed part becomes the voltage
// code: "K2[V]-3" with code "2" gives "K22-3". Otherwise everything after the "-" of the
// first "-[" becomes the model number: "K1-[M]" with "A25-100" gives "K1-A25-100".
// Without "-[" the result is ModelNo alone; without "[" nothing precedes the code; without
// "]" the whole template follows it.
QString BuildControllerPartNo(const QString &ControllerNo, const QString &ModelNo,
                              bool voltageModel, const QString &voltageIndex);

// Shared with the other tools' controller changes.
using core::chooserRowOf;
using core::controllerCode;
using core::controllerPictureFile;
using ::TControllerDataRecord;

// Types whose candidates list one row per controller variant (the controller is chosen in
// the candidate grid or the model-number picker, not taken from controller 1).
bool choosesControllerVariant(int TypeID);

// The controller variant chosen in the candidate grid (selection mode: hidden columns 6, 8
// and 9) or in the model-number picker (calculation mode: PickedControllerNo,
// PickedComponent, PickedControllerPhoto). Used for types 2 and 24 only.
struct PickedController
{
    QString ControllerNo; // Controller_<n>_No
    QString Component;    // Component<n>
    QString Photo;        // Controller_<n>_Photo
};

struct PartNumbers
{
    QString setPartNo;        // Edtpinfan1
    QString actuatorPartNo;   // Edtpinfan2
    QString controllerPartNo; // Edtpinfan3
    QString ControllerPhoto;  // photo file name of the controller, e.g. "RUBK6.jpg"
};

// Part numbers of the first display after a model check, from the current row of model (the
// checked model's row). Controller 1 for most types; for types 2 and 24 the picked variant.
// nullopt when model holds no row: the page then keeps what it showed.
std::optional<PartNumbers> resultPartNumbers(const ResultSet &model, int TypeID,
                                             const PickedController &picked,
                                             int voltageItemIndex);

// Part numbers after a change to controller k (1..7) of the same model row; nullopt when the
// row is missing or k is out of range.
std::optional<PartNumbers> controllerPartNumbers(const ResultSet &model, int k,
                                                 int voltageItemIndex);

// The controller variant of the model row whose set and controller part numbers are the ones
// given (as the result page shows them for voltage item voltageItemIndex): the variant a
// picker or a grid row chose, found again from the part numbers a history file keeps.
// nullopt when no slot with a controller photo gives both.
std::optional<PickedController> pickedControllerOf(const ResultSet &model,
                                                   const QString &setPartNo,
                                                   const QString &controllerPartNo,
                                                   int voltageItemIndex);

// True for the controllers sold only for the second supply voltage.
bool secondVoltageOnly(const QString &photo);

// The controllers of the model row that the change offers, in slot order: every k with a
// controller number, except that a second-voltage-only controller needs voltage item 1.
// controllerName gives the display name of slot k (empty when it has none).
QList<TControllerDataRecord> offeredControllers(
    const ResultSet& model, int voltageItemIndex,
    const std::function<QString(int k)>& controllerName);

// Photo value of controller slot k (1..7) of the model row ("" when there is none).
QString controllerPhoto(const ResultSet &model, int k);

// File name of the model's catalogue PDF in the img folder: PDF_Name_Japanese in lower case,
// with every "japanese" turned into "English" for any language but Japanese.
QString pdfFileName(const QString &PDF_Name_Japanese, const QString &language);

} // namespace actuator
