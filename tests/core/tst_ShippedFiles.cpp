// What the program folder ships against what the code and the catalogue ask for: every message
// key and form item the sources name exists, with a text, in every language; every picture the
// catalogue or the code names is in img/. The sources are scanned, so keys and pictures that
// later code adds are checked without touching this test.
#include "TestRegistry.h"

#include "FileUtils.h"
#include "TXMLLan.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The build passes KOVA_SOURCE_DIR as a string literal; this and programDir() end in a slash so
// that callers can append relative paths directly.
QString sourceDir()
{
    return QStringLiteral(KOVA_SOURCE_DIR) + QLatin1Char('/');
}

QString programDir()
{
    return kovatest::generatedProgramDir() + QLatin1Char('/');
}

struct SourceText
{
    QString path; // relative to the source folder
    QString text;
};

// Reads the .cpp and .h files under src, subfolders included. A file that cannot be opened is left
// out silently, so the file count in scannerFindsKnownKeys() is what catches a scan that finds too
// little.
QList<SourceText> programSources()
{
    QList<SourceText> sources;
    QDirIterator it(sourceDir() + QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            sources.append({QDir(sourceDir()).relativeFilePath(file.fileName()),
                            QString::fromUtf8(file.readAll())});
    }
    return sources;
}

// Each string literal of the sources, with the file that names it.
QMultiHash<QString, QString> literals(const QList<SourceText> &sources)
{
    // Inside the quotes the pattern takes either a plain character or a backslash with the one
    // after it, so an escaped quote does not end the literal. The captured text keeps its escapes
    // as written in the source, and quoted words in comments are matched as well.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QMultiHash<QString, QString> found;
    for (const SourceText &source : sources) {
        for (auto it = literal.globalMatch(source.text); it.hasNext();) {
            const QString value = it.next().captured(1);
            // One entry per value and file, so values() later lists each file once.
            if (!found.contains(value, source.path))
                found.insert(value, source.path);
        }
    }
    return found;
}

// Message keys: every literal shaped like one ("MSG" in its name, as the catalogue of keys
// spells them), and every literal handed to a message look-up whatever its shape.
QMultiHash<QString, QString> messageKeys(const QList<SourceText> &sources)
{
    // Anchored at both ends, so a sentence that merely contains MSG is not taken for a key, while
    // MSGJUDGE5 is.
    static const QRegularExpression shaped(QStringLiteral("^[A-Za-z0-9_]*MSG[A-Za-z0-9_]*$"));
    // Matches a call such as msg(QStringLiteral("SAVEFILEFAIL")) and captures SAVEFILEFAIL. The
    // key must run up to the closing quote, so a literal with blanks or other signs is passed
    // over, and a key computed at run time is not seen.
    static const QRegularExpression lookup(QStringLiteral(
        "\\b(?:GetMessage|msg|messageText|tell|message)\\s*\\(\\s*(?:QStringLiteral|QLatin1String|QString)?\\s*\\(?\\s*\"([A-Za-z][A-Za-z0-9_]*)\""));
    QMultiHash<QString, QString> keys;
    const QMultiHash<QString, QString> all = literals(sources);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (shaped.match(it.key()).hasMatch())
            keys.insert(it.key(), it.value());
    }
    for (const SourceText &source : sources) {
        for (auto it = lookup.globalMatch(source.text); it.hasNext();) {
            const QString key = it.next().captured(1);
            if (!keys.contains(key, source.path))
                keys.insert(key, source.path);
        }
    }
    return keys;
}

// Form items the code looks up by name: "Component.Caption" and "Component.Hint".
QMultiHash<QString, QString> formItems(const QList<SourceText> &sources)
{
    static const QRegularExpression shaped(QStringLiteral("^[A-Za-z][A-Za-z0-9_\\-]*\\.(Caption|Hint)$"));
    QMultiHash<QString, QString> items;
    const QMultiHash<QString, QString> all = literals(sources);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (shaped.match(it.key()).hasMatch())
            items.insert(it.key(), it.value());
    }
    return items;
}

// One language file as the program reads it: form items by form, and the message texts.
struct LanguageFile
{
    QString name;
    QString path;
    QHash<QString, QHash<QString, QString>> forms; // form -> item -> value
    QHash<QString, QString> groupValues;           // group/child -> text
};

// Fills the form items and group values of out from one XML file and returns false if it cannot be
// opened or parsed. Name and path are left to the caller.
bool readLanguage(const QString &path, LanguageFile &out)
{
    QFile file(path);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return false;
    // The parts are found by position, not by tag name: the first child element of the root holds
    // the forms and the third holds the groups. If one is absent, QDom hands back null elements,
    // so the loops simply do not run and the result is still true.
    const QDomElement root = doc.documentElement();
    const QDomElement forms = root.firstChildElement();
    const QDomElement groups = forms.nextSiblingElement().nextSiblingElement();
    for (QDomElement form = forms.firstChildElement(); !form.isNull();
         form = form.nextSiblingElement()) {
        auto &items = out.forms[form.tagName()];
        for (QDomElement item = form.firstChildElement(QStringLiteral("Item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("Item"))) {
            const QString name = item.attribute(QStringLiteral("ItemName"));
            // For a repeated item name the first value stays and a later one is ignored; group
            // values follow the same rule.
            if (!items.contains(name))
                items.insert(name, item.attribute(QStringLiteral("value")));
        }
    }
    for (QDomElement group = groups.firstChildElement(); !group.isNull();
         group = group.nextSiblingElement()) {
        for (QDomElement child = group.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            // The group's tag is part of the key, so children of the same name in different groups
            // stay apart.
            const QString key = group.tagName() + QLatin1Char('/') + child.tagName();
            if (!out.groupValues.contains(key))
                out.groupValues.insert(key, child.text());
        }
    }
    return true;
}

// The languages the sources hold (one folder each under data/language), as built into the
// program folder.
QList<LanguageFile> shippedLanguages(QStringList *problems)
{
    // Names come from the source folders and files from the program folder, so a language the
    // build left out is reported rather than passed over. Problems are appended for the caller,
    // and the returned list holds only the files that were read.
    QList<LanguageFile> files;
    const QDir folder(sourceDir() + QStringLiteral("data/language"));
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        LanguageFile file;
        file.name = name;
        file.path = programDir() + QStringLiteral("Language/") + name
                    + QStringLiteral(".xml");
        if (readLanguage(file.path, file))
            files.append(file);
        else
            problems->append(QStringLiteral("%1: not built into Language/ or not readable").arg(name));
    }
    return files;
}

// The list is taken by value, so sorting and removing duplicates leave the caller's list alone.
// Sorting also keeps the output the same between runs, since many problems come from walks over
// hashes with no fixed order.
QString report(QStringList problems)
{
    problems.sort();
    problems.removeDuplicates();
    // The test's own message is cut short; the whole list goes to the log.
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    return problems.join(QLatin1Char('\n'));
}

} // namespace

class TstShippedFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scannerFindsKnownKeys();
    void everyMessageTheCodeNamesHasATextInEveryLanguage();
    void everyFormItemTheCodeNamesHasATextInEveryLanguage();
    void languagesHoldTheSameTexts();
    void everyCataloguePictureIsShipped();
    void everyPictureTheCodeNamesIsShipped();
    void everyHelpTopicTheCodeOpensIsShipped();
};

// The scan itself must see the shapes the sources use, or the checks below prove nothing.
void TstShippedFiles::scannerFindsKnownKeys()
{
    const QList<SourceText> sources = programSources();
    // A wrong source path would give an empty scan, and a check over no keys finds no problems.
    QVERIFY(sources.size() > 50);
    const QMultiHash<QString, QString> keys = messageKeys(sources);
    // The names with MSG are found by their shape; the last three lack it and can come only from
    // the look-up pattern, so both ways are exercised.
    for (const char *key : {"MSGJUDGE5", "MSG_Actuator_bansongwuzhiangliang", "MSGConvertError",
                            "UnitButtonHint", "SAVEFILEFAIL", "CONNDATABASE"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    const QMultiHash<QString, QString> items = formItems(sources);
    QVERIFY(items.contains(QStringLiteral("BtnPDF.Hint")));
}

void TstShippedFiles::everyMessageTheCodeNamesHasATextInEveryLanguage()
{
    QStringList problems;
    const QList<LanguageFile> languages = shippedLanguages(&problems);
    QVERIFY(!languages.isEmpty());
    const QMultiHash<QString, QString> keys = messageKeys(programSources());
    for (const LanguageFile &language : languages) {
        // The text is asked of TXMLLan itself rather than of the LanguageFile maps, so the check
        // goes through that class's own look-up.
        const TXMLLan lan(language.path);
        QVERIFY2(lan.active(), qPrintable(language.path));
        for (const QString &key : keys.uniqueKeys()) {
            bool ok = false;
            const QString text = lan.GetMessage(key, &ok);
            if (!ok || text.trimmed().isEmpty())
                problems << QStringLiteral("%1: message %2 (named in %3) %4")
                                .arg(language.name, key, keys.values(key).join(QStringLiteral(", ")),
                                     ok ? QStringLiteral("is empty") : QStringLiteral("is missing"));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Items are looked up under a form name the code often computes; an item must have a text in
// some form of every language.
void TstShippedFiles::everyFormItemTheCodeNamesHasATextInEveryLanguage()
{
    QStringList problems;
    const QList<LanguageFile> languages = shippedLanguages(&problems);
    const QMultiHash<QString, QString> items = formItems(programSources());
    for (const LanguageFile &language : languages) {
        for (const QString &item : items.uniqueKeys()) {
            bool found = false;
            // A missing item reads as an empty string, so absence and blank text need no separate
            // tests.
            for (const auto &form : language.forms)
                found = found || !form.value(item).trimmed().isEmpty();
            if (!found)
                problems << QStringLiteral("%1: item %2 (named in %3) has no text")
                                .arg(language.name, item, items.values(item).join(QStringLiteral(", ")));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// A text one language gives must be given by every other: forms, items, groups and messages.
// An item left empty in every language is a deliberate blank.
void TstShippedFiles::languagesHoldTheSameTexts()
{
    QStringList problems;
    const QList<LanguageFile> languages = shippedLanguages(&problems);
    for (const LanguageFile &from : languages) {
        const TXMLLan fromLan(from.path);
        // Each ordered pair of languages is visited, so a gap is found whichever side it is on.
        for (const LanguageFile &to : languages) {
            if (&from == &to)
                continue;
            const TXMLLan toLan(to.path);
            for (auto form = from.forms.cbegin(); form != from.forms.cend(); ++form) {
                for (auto item = form->cbegin(); item != form->cend(); ++item) {
                    // A blank in from demands nothing of to. If the item is blank in one language
                    // but filled in another, the reverse pair reports it; if it is blank in all,
                    // no pair does.
                    if (item->trimmed().isEmpty())
                        continue;
                    // value() returns an empty result for an unknown form or item, so a missing
                    // form, a missing item and a blank text all end here.
                    if (to.forms.value(form.key()).value(item.key()).trimmed().isEmpty())
                        problems << QStringLiteral("%1 lacks %2/%3 that %4 gives")
                                        .arg(to.name, form.key(), item.key(), from.name);
                }
            }
            for (auto group = from.groupValues.cbegin(); group != from.groupValues.cend(); ++group) {
                if (!group->trimmed().isEmpty() && to.groupValues.value(group.key()).trimmed().isEmpty())
                    problems << QStringLiteral("%1 lacks group value %2 that %3 gives")
                                    .arg(to.name, group.key(), from.name);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Collects the distinct picture names from the columns ending in _Photo in the catalogue's tables
// and looks each one up in img, ignoring case. New tables or columns with that ending are included
// without a change here.
void TstShippedFiles::everyCataloguePictureIsShipped()
{
    const QString img = programDir() + QStringLiteral("img");
    QStringList problems;
    int named = 0;
    {
        // The inner block ends the life of db and the queries before removeDatabase() is called;
        // Qt requires that no handle to the connection is still in use then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("shipped-pictures"));
        db.setDatabaseName(programDir() + QStringLiteral("data/VLKData.db"));
        // Read-only, so the test cannot alter the shipped catalogue, and a missing file fails to
        // open instead of being created empty.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        for (const QString &table : db.tables()) {
            const QSqlRecord record = db.record(table);
            for (int c = 0; c < record.count(); ++c) {
                const QString column = record.fieldName(c);
                if (!column.endsWith(QLatin1String("_Photo"), Qt::CaseInsensitive))
                    continue;
                QSqlQuery query(db);
                QVERIFY(query.exec(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column, table)));
                while (query.next()) {
                    const QString name = query.value(0).toString().trimmed();
                    if (name.isEmpty())
                        continue;
                    ++named;
                    if (core::findFileNoCase(img, name).isEmpty())
                        problems << QStringLiteral("%1.%2 names %3").arg(table, column, name);
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shipped-pictures"));
    QVERIFY(named > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Picture files named as literals ("x.jpg") and pictures loaded by a literal name, with the
// language name appended where the code appends it (every shipped language).
void TstShippedFiles::everyPictureTheCodeNamesIsShipped()
{
    const QString img = programDir() + QStringLiteral("img");
    QStringList problems;
    QStringList languages;
    // Called only for the problems it records about languages that were not built; the returned
    // files are not needed here.
    shippedLanguages(&problems);
    for (const QString &name : QDir(sourceDir() + QStringLiteral("data/language"))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        languages << name;
    const QList<SourceText> sources = programSources();
    static const QRegularExpression file(QStringLiteral("^[A-Za-z0-9_\\-]+\\.(jpg|bmp|png)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QMultiHash<QString, QString> all = literals(sources);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (file.match(it.key()).hasMatch() && core::findFileNoCase(img, it.key()).isEmpty())
            problems << QStringLiteral("%1 names %2").arg(it.value(), it.key());
    }
    // Captures the name and, as a second group, a following + with an expression ending in
    // language. The first argument may hold no comma or semicolon, which keeps a match from
    // running into the next statement.
    static const QRegularExpression loaded(QStringLiteral(
        "(?:LoadImage|loadPicture)\\s*\\([^,;]+,\\s*QStringLiteral\\(\"([A-Za-z0-9_\\-]+)\"\\)\\s*(\\+\\s*[A-Za-z_:>.\\-]*[Ll]anguage)?"));
    int checked = 0;
    for (const SourceText &source : sources) {
        for (auto it = loaded.globalMatch(source.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // With a language suffix, replacing the empty match at the start of each name puts the
            // stem in front: stem pic and languages A and B give picA and picB. The list is copied
            // first because replaceInStrings() changes it in place.
            const QStringList stems = m.captured(2).isEmpty()
                                          ? QStringList{m.captured(1)}
                                          : QStringList(languages).replaceInStrings(
                                                QRegularExpression(QStringLiteral("^")), m.captured(1));
            for (const QString &stem : stems) {
                ++checked;
                // The extension is not in the call, so a .bmp or a .jpg of that name will do.
                if (core::findFileNoCase(img, stem + QStringLiteral(".bmp")).isEmpty()
                    && core::findFileNoCase(img, stem + QStringLiteral(".jpg")).isEmpty())
                    problems << QStringLiteral("%1 loads %2").arg(source.path, stem);
            }
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Help topics the code opens ("6-2.htm"; a topic built from a pattern such as "%1-2-%2.htm" by
// every file of that shape) exist in every language's HELP folder, and the languages ship the
// same topics, so F1 never opens a missing page in one language only.
void TstShippedFiles::everyHelpTopicTheCodeOpensIsShipped()
{
    QStringList problems;
    const QStringList languages = QDir(sourceDir() + QStringLiteral("data/language"))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!languages.isEmpty());
    const QString help = programDir() + QStringLiteral("HELP/");
    QMap<QString, QStringList> topicsOf;
    for (const QString &language : languages) {
        QStringList topics = QDir(help + language).entryList({QStringLiteral("*.htm")}, QDir::Files);
        for (QString &topic : topics)
            topic = topic.toLower();
        // Sorted after lowercasing, since the change of case can alter the order; the lists can
        // then be compared directly.
        topics.sort();
        topicsOf.insert(language, topics);
        if (topics != topicsOf.first())
            problems << QStringLiteral("%1 ships other topics than %2: %3 / %4")
                            .arg(language, languages.first(), topics.join(u' '),
                                 topicsOf.first().join(u' '));
    }
    static const QRegularExpression topic(QStringLiteral("^[0-9][0-9%\\-]*\\.htm$"));
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    const QMultiHash<QString, QString> all = literals(programSources());
    int checked = 0;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (!topic.match(it.key()).hasMatch())
            continue;
        ++checked;
        // Each placeholder becomes one or more digits and the rest is escaped to match literally.
        // 6-%1.htm splits into 6- and .htm and then accepts 6-2.htm and 6-12.htm; a name without
        // placeholders stays one piece and matches only itself, ignoring case.
        QStringList pieces = it.key().split(placeholder);
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString shape = pieces.join(QStringLiteral("[0-9]+"));
        const QRegularExpression matches(QLatin1Char('^') + shape + QLatin1Char('$'),
                                         QRegularExpression::CaseInsensitiveOption);
        for (const QString &language : languages) {
            // One topic of the shape is enough; which numbers the code will fill in cannot be
            // known from the literal.
            if (topicsOf.value(language).filter(matches).isEmpty())
                problems << QStringLiteral("%1 opens %2, missing in HELP/%3")
                                .arg(it.value(), it.key(), language);
        }
    }
    // The lower bound guards against a pattern that no longer matches the sources.
    QVERIFY(checked >= 5);
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

KOVA_REGISTER_TEST(TstShippedFiles);
#include "tst_ShippedFiles.moc"
