#include "ReportFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QSet>

namespace report {

namespace {

QSet<QString> &registeredFiles()
{
    static QSet<QString> files;
    return files;
}

QSet<QString> &shippedFamilies()
{
    static QSet<QString> families;
    return families;
}

// Font files by suffix, whatever its case, as QDir's name filters matched them.
bool isFontFile(const QString &file)
{
    for (const QLatin1String suffix : {QLatin1String(".ttf"), QLatin1String(".otf"),
                                       QLatin1String(".ttc")}) {
        if (file.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString fontFolder(const QString &programPath)
{
    QString folder = programPath;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("fonts/");
}

QStringList registerReportFonts(const QString &programPath)
{
    const QDir dir(fontFolder(programPath));
    if (!dir.exists()) {
        qWarning("report fonts: no folder %s", qPrintable(dir.path()));
    } else {
        // Suffixes compared here rather than as name filters, which QDir turns into regular
        // expressions: start-up would load and compile the expression engine for three
        // suffixes.
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (!isFontFile(file))
                continue;
            // Registered once by name: every program folder of a run ships the same fonts.
            if (registeredFiles().contains(file))
                continue;
            const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
            if (id < 0) {
                qWarning("report fonts: %s could not be registered",
                         qPrintable(dir.filePath(file)));
                continue;
            }
            registeredFiles().insert(file);
            for (const QString &family : QFontDatabase::applicationFontFamilies(id))
                shippedFamilies().insert(family);
        }
    }
    QStringList families = shippedFamilies().values();
    families.sort();
    return families;
}

bool isShippedFamily(const QString &family)
{
    return shippedFamilies().contains(family);
}

QStringList reportFamilies(const QString &family)
{
    QStringList families{family};
    for (const QString &shipped : {kLatinFamily, kJapaneseFamily}) {
        if (!families.contains(shipped))
            families.append(shipped);
    }
    return families;
}

} // namespace report
