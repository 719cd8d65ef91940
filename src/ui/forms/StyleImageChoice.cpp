/*
 * Picks a page by tool type and builds a picture name from a controller code plus the language.
 * Types 2 and 5 read the code from a photo file name, types 1 and 4 from a controller name; other
 * types leave the defaults.
 */
#include "StyleImageChoice.h"

namespace ui {

namespace {

QString gripperPicture(const QString &photo)
{
    // The code ends at the first dot: "RUBK6.jpg" gives "RUBK6", and a name without a dot matches
    // nothing.
    const int dot = photo.indexOf(QLatin1Char('.'));
    const QString code = dot < 0 ? QString() : photo.left(dot);
    if (code == QLatin1String("RUBK6") || code == QLatin1String("RUBK1"))
        return QStringLiteral("RUV-RUBK6-RUBK1_");
    if (code == QLatin1String("RUBKO"))
        return QStringLiteral("RUV-RUBKO_");
    if (code == QLatin1String("RUBKDG"))
        return QStringLiteral("RU-RUBKDG_");
    return QString();
}

QString rotaryPicture(const QString &controllerName)
{
    const QString code = controllerName.left(5);
    if (code == QLatin1String("RUBK6") || code == QLatin1String("RUBK1"))
        return QStringLiteral("RUL-RUBK6-RUBK1_");
    if (code == QLatin1String("RUBKO"))
        return QStringLiteral("RUL-RUBKO_");
    // Five characters cannot tell the DG controller's name apart from longer ones.
    if (code == QLatin1String("RUBKD"))
        return QStringLiteral("RU-RUBKDG_");
    return QString();
}

} // namespace

StyleImageChoice chooseStyleImage(int toolType, const QString &gripperControllerPhoto,
                                  const QString &rotaryControllerName, const QString &language)
{
    StyleImageChoice choice;
    QString stem;
    if (toolType == 2 || toolType == 5) {
        choice.page = 0;
        stem = gripperPicture(gripperControllerPhoto);
    } else if (toolType == 1 || toolType == 4) {
        choice.page = 1;
        stem = rotaryPicture(rotaryControllerName);
    }
    // An unknown controller still selects its page but loads no picture. Type 2 with "RUBK6.jpg"
    // and "English" gives "RUV-RUBK6-RUBK1_English".
    if (!stem.isEmpty())
        choice.pictureName = stem + language;
    return choice;
}

} // namespace ui
