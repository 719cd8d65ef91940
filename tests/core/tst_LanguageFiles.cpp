/*
 * Compares the structure of each generated language file with English.xml, in both directions. The
 * data function lists the folder and makes one row per file other than English. For each row the
 * test reduces both XML trees to sets of path strings and subtracts one set from the other. The
 * texts themselves are not compared.
 */
#include "TestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTest>

// Every shipped language file holds every key of the English file: a key the program looks up
// and a language lacks shows an empty box in that language.
class TstLanguageFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyKeyOfEnglish_data();
    void everyKeyOfEnglish();
};

namespace {

// One key per text: form items by item name or parameter id, other elements by their path,
// with the number of lines a message or block holds.
void collectKeys(const QDomElement &element, const QString &path, QSet<QString> &keys)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The path starts empty at the root, so an Item with ItemName "a" and ParaId "1" under
        // F/Frm becomes "/F/Frm/Item[a|1]". An absent attribute leaves its side of the bar empty.
        if (child.tagName() == QLatin1String("Item")) {
            keys.insert(path + QStringLiteral("/Item[") + child.attribute(QStringLiteral("ItemName"))
                        + QLatin1Char('|') + child.attribute(QStringLiteral("ParaId"))
                        + QLatin1Char(']'));
            continue;
        }
        if (child.tagName() == QLatin1String("L") || child.tagName() == QLatin1String("Line"))
            continue;
        // Counts descendants at any depth, so a line lost in a nested element also changes the
        // keys of the elements around it.
        const int lines = child.elementsByTagName(QStringLiteral("L")).size()
                          + child.elementsByTagName(QStringLiteral("Line")).size();
        const QString childPath = path + QLatin1Char('/') + child.tagName();
        // A block M with two lines gives "/M#2"; with three it gives "/M#3", which no longer
        // matches. Siblings with equal tag and count share one key in the set.
        keys.insert(childPath + QStringLiteral("#%1").arg(lines));
        collectKeys(child, childPath, keys);
    }
}

bool readKeys(const QString &file, QSet<QString> &keys, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    QDomDocument doc;
    if (!doc.setContent(&f, error))
        return false;
    collectKeys(doc.documentElement(), QString(), keys);
    return true;
}

QString languageDir()
{
    return kovatest::generatedProgramDir() + QStringLiteral("/Language");
}

} // namespace

void TstLanguageFiles::everyKeyOfEnglish_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(languageDir()).entryList({QStringLiteral("*.xml")}, QDir::Files);
    QVERIFY(files.contains(QStringLiteral("English.xml")));
    QVERIFY2(files.size() > 1, "a second language is shipped");
    for (const QString &file : files) {
        if (file != QLatin1String("English.xml"))
            QTest::newRow(qPrintable(file)) << languageDir() + QLatin1Char('/') + file;
    }
}

void TstLanguageFiles::everyKeyOfEnglish()
{
    QFETCH(QString, file);
    QSet<QString> english;
    QSet<QString> other;
    QString error;
    QVERIFY2(readKeys(languageDir() + QStringLiteral("/English.xml"), english, &error),
             qPrintable(error));
    QVERIFY2(readKeys(file, other, &error), qPrintable(error));
    // A set has no fixed order; sorting keeps the failure message stable.
    QStringList missing = (english - other).values();
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(u", ")));
    // Reached only when nothing is missing, since QVERIFY2 returns on failure.
    QStringList extra = (other - english).values();
    extra.sort();
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("not in English: ") + extra.join(u", ")));
}

KOVA_REGISTER_TEST(TstLanguageFiles);
#include "tst_LanguageFiles.moc"
