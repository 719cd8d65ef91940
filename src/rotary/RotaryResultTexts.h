#pragma once

#include "RotaryChecks.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ResultSet;

// The texts of the rotary result page, from the model's row and the checked values.
namespace rotary {

struct ResultRowTexts
{
    QString value;
    QString allowable;
    QString ratio;
    bool applies = true; // false: the row shows "-" and its unit button is disabled
};

// How one row writes its figures: converted from the base unit into the unit its button
// shows, with that unit's decimals. Without a conversion the row keeps the catalogue's unit
// and its own format ("0.000" inertia and torque, "0" acceleration and speed, "0.00" loads).
struct RowUnit
{
    std::function<double(double)> convert;
    int decimals = 0;
};

// The nine rows (inertia, torque, acceleration, deceleration, speed, radial, thrust a, thrust b,
// moment). The static load fills only the torque row. An allowable of 0 gives the ratio "-";
// the ratio is taken in base units.
std::array<ResultRowTexts, 9> resultRowTexts(const TRotaryResult &r, bool inertialLoad,
                                             const std::array<RowUnit, 9> &units = {});

struct SpecificationText
{
    QString value;
    QString unit;
};

// The 13 specification rows of the model on the current row, for a language name ("English").
std::array<SpecificationText, 13> specificationTexts(const ResultSet &row, const QString &language);

// Model sets offered by the model: 4 for the oscillating tables, 1 for continuous rotation.
int modelSetCount(int selType);
struct ModelSetColumns
{
    QString controller;     // Cntl_Name<k>
    QString controllerName; // Cntl_Name<k>_<language>
    QString modelSet;       // MODEL_SET<k>
};
ModelSetColumns modelSetColumns(const ResultSet &row, int setIndex, const QString &language);

// Which catalogue page the web button opens for a language.
enum class WebPage { ProductPage, OwnCatalogue, EnglishCatalogue, None };
WebPage webPageFor(const QString &language);
// Key of section ProductPage of System.ini that holds the address the web button opens for a
// language ("Rotary_Japanese", "Rotary_English"); empty when the language has none.
QString webAddressKey(const QString &language);

// Picture and caption key of the loads explanation for friction (RbFR2) and position (RbPos2)
// and the mounting list index (0: -90, 1: 0, 2: 90): "Rotary_JiaoDu_21_F90.jpg".
QString angleDrawingName(bool friction, bool offAxis, int mountIndex);
// "Rotary_GuanXingFuHe.jpg" without friction, "Rotary_DiGangFuHe.jpg" with it.
QString loadDrawingName(bool friction);

} // namespace rotary

namespace rotary {

struct ControllerPicture
{
    QString file; // picture file in img/, empty when the code is unusable
    QString key;  // description key suffix ("RUBK6")
};
// The photo and description of a controller from its code text: its first five characters
// (all of a shorter text); "RUBKD" stands for "RUBKDG". A code with a path separator or ".."
// gives no file.
ControllerPicture controllerPicture(const QString &controllerText);

} // namespace rotary
