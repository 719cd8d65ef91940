/*
 * Defines the program folder and tool number shared across the program; the folder starts empty
 * until it is set.
 */
#include "Globals.h"

#include <QDir>

QString ProgramPath;
quint8 ToolType = 0;

namespace core {

void setProgramPath(const QString &folder)
{
    QString path = QDir::fromNativeSeparators(folder);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    ProgramPath = path;
}

} // namespace core
