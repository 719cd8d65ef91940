/*
 * Fetches the tool's texts through the global BaseClass object and its language component. While
 * these do not exist, texts and line blocks come back empty and the language name is English; the
 * motor-type names are copied from MotorTypeNames without that check.
 */
#include "ActuatorTexts.h"

#include "TBaseClass.h"
#include "TXMLLan.h"

namespace actuator::forms {

QString itemText(const QString &item, const QString &form)
{
    if (!BaseClass || !BaseClass->Lan)
        return QString();
    return BaseClass->Lan->GetItemValue(form, item);
}

QString messageText(const QString &key)
{
    return BaseClass ? BaseClass->message(key) : QString();
}

QStringList itemLines(const QString &prefix, const QString &key, const QString &form)
{
    QStringList lines;
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->GetItemLines(form, key, lines, prefix);
    return lines;
}

QString languageName()
{
    return BaseClass ? BaseClass->Language : QStringLiteral("English");
}

QStringList motorTypeNameList()
{
    return QStringList(MotorTypeNames.begin(), MotorTypeNames.end());
}

} // namespace actuator::forms
