#pragma once

#include <QString>
#include <QStringList>

// Language texts of the actuator tool, read through the application object's language
// component. Missing texts are empty, as the language file's rules say.
namespace actuator::forms {

inline constexpr char actuatorFormName[] = "FrmActuator";

// Item of a form element ("FrmActuator" unless given).
QString itemText(const QString &item, const QString &form = QLatin1String(actuatorFormName));
// Text of a message key; empty when missing.
QString messageText(const QString &key);
// Line block prefix + key of the form element; empty when missing.
QStringList itemLines(const QString &prefix, const QString &key,
                      const QString &form = QLatin1String(actuatorFormName));
// Current language name (column and picture suffix).
QString languageName();
// The motor-type names of the current language, as a list.
QStringList motorTypeNameList();

} // namespace actuator::forms
