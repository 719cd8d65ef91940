#pragma once

#include <QString>
#include <QStringList>

// Which system-configuration picture the actuator result shows: chosen by the actuator type
// and the photo file name of the result's controller. GUI-free.
namespace actuator::forms {

// Picture name before the language name ("RUX-RUBKO_"), or empty when the type and photo have
// no picture. The photo is compared exactly, case and extension included ("RUBK6.jpg").
QString systemPictureStem(int typeId, const QString &controllerPhoto);

// Every picture name systemPictureStem can give, each once.
QStringList systemPictureStems();

} // namespace actuator::forms
