/*
 * Checks how TBaseClass loads its settings, chooses a language file, takes over the language left
 * by an installer and reacts to a missing database connection. A temporary program folder with two
 * small language files is built once; before each slot and each data row the program path is set
 * to it and System.ini is deleted, so a row sees only the settings it writes itself. Results are
 * read from the object, from globals such as StartPointModulus and MsgButtonCaptions, and from
 * System.ini. The last slot uses the generated program folder instead.
 */
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TXMLLan.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
using kovatest::writeAll;

// A small language file of our own: the texts these tests look up.
const QByteArray kEnglish =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Language>\n"
    "<Forms><Font FontName=\"DejaVu Sans\" CharSet=\"0\"/></Forms>\n"
    "<Messages><CONNDATABASE>No database</CONNDATABASE><INFORMATION>Info</INFORMATION>"
    "<MSGYES>Yes</MSGYES><MSGNO>No</MSGNO><MSGOK>OK</MSGOK><MSGCANCEL>Cancel</MSGCANCEL>"
    "<MSGSAVE>Save</MSGSAVE><MSGNOSAVE>Don't save</MSGNOSAVE></Messages>\n"
    "<Groups><Actuator><MotorType0>Stepper</MotorType0><MotorType1>Servo</MotorType1>"
    "<MotorType2>All</MotorType2><MotorType3>AC servo</MotorType3>"
    "<MotorType4>Battery-less stepper</MotorType4><MotorType5>Battery-less servo</MotorType5>"
    "</Actuator></Groups>\n"
    "</Language>\n";
} // namespace

class TstTBaseClass : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { ProgramPath = m_savedProgramPath; }

    void loadSettings_data();
    void loadSettings();
    void languageFileLookup_data();
    void languageFileLookup();
    void getLanguageID_data();
    void getLanguageID();
    void checkInstallLanguage_data();
    void checkInstallLanguage();
    void createWithoutDatabase();
    void loadCommonTexts();
    void shippedProgramFolder();

private:
    void writeIni(const QByteArray &systemSection);

    // Language files, System.ini and the installer file all live under this folder, whose name
    // contains blanks on purpose. It is deleted with the test object.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/kova base XXXXXX")};
    QString m_program;
    QString m_savedProgramPath;
    QChar m_savedSeparator;
};

void TstTBaseClass::initTestCase()
{
    m_savedProgramPath = ProgramPath;
    // The closing slash matters: file names are appended to this path directly, here and in the
    // language lookup.
    m_program = m_root.path() + QStringLiteral("/program folder/");
    QVERIFY(writeAll(m_program + QStringLiteral("Language/English.xml"), kEnglish));
    // The odd letter case is deliberate. The settings name the language "German", so the lookup
    // must find this file even where file names are case-sensitive.
    QVERIFY(writeAll(m_program + QStringLiteral("Language/german.XML"), kEnglish));
}

// Qt Test runs this before each data row, not just once per slot, so no row inherits the
// System.ini of the one before.
void TstTBaseClass::init()
{
    core::setProgramPath(m_program);
    QFile::remove(core::systemIniPath());
    // The separator is shared by the whole process and loadSettings changes it row by row, so the
    // value found here is put back in cleanup.
    m_savedSeparator = core::NumberFormat::decimalSeparator();
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstTBaseClass::cleanup()
{
    core::NumberFormat::setDecimalSeparator(m_savedSeparator);
    // LoadSettings writes its results into these two globals. They go back to 0.8 and 0.6, the
    // values that a load without the keys gives.
    StartPointModulus = 0.8;
    StartSelectModulus = 0.6;
    MsgButtonCaptions.clear();
}

// Adds the section header itself, so callers pass only key lines, each with its own line end. The
// file is replaced as a whole; nothing from an earlier call stays.
void TstTBaseClass::writeIni(const QByteArray &systemSection)
{
    QVERIFY(writeAll(core::systemIniPath(), "[System]\n" + systemSection));
}

void TstTBaseClass::loadSettings_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("ini"); // null: no System.ini at all
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("testDataVisible");
    QTest::addColumn<bool>("unitFreedom");
    QTest::addColumn<int>("scheme");
    // One digit for each entry of LanEnabled in array order, eleven in all. In the default
    // 11111111101 the only 0, in tenth place, is Russian.
    QTest::addColumn<QString>("flags"); // Chinese ... ChineseTraditional
    QTest::addColumn<double>("startPoint");
    QTest::addColumn<double>("startSelect");

    const QChar p('.');
    const QChar c(',');
    QTest::newRow("no System.ini: defaults")
        << p << QByteArray() << 0 << "English" << "" << 0 << true << 0 << "11111111101" << 0.8 << 0.6;
    QTest::newRow("values read")
        << p << QByteArray("AreaProduct=3\nDefaultLanguage=German\nVersion=2.1\nTESTDATAVISIBLE=1\n"
                           "UnitFreedom=1\nDefaultSchemeID=4\n")
        << 3 << "German" << "2.1" << 1 << true << 4 << "11111111101" << 0.8 << 0.6;
    QTest::newRow("comma modulus on a point system")
        << p << QByteArray("StartPointModulus=0,75\nStartSelectModulus=0,5\n")
        << 0 << "English" << "" << 0 << true << 0 << "11111111101" << 0.75 << 0.5;
    // The two keys use different marks, 0.75 and 0,5, in one file. Both must be read whatever the
    // system's separator is.
    QTest::newRow("point modulus on a comma system")
        << c << QByteArray("StartPointModulus=0.75\nStartSelectModulus=0,5\n")
        << 0 << "English" << "" << 0 << true << 0 << "11111111101" << 0.75 << 0.5;
    QTest::newRow("modulus that is no number falls back to the default")
        << p << QByteArray("StartPointModulus=abc\nStartSelectModulus=\n")
        << 0 << "English" << "" << 0 << true << 0 << "11111111101" << 0.8 << 0.6;
    // Chinese=2 and ChineseTraditional=-1 count as off just like English=0, while Russian=1
    // switches on. That gives 00111111110: the first two and the last are off, and the keys not
    // named keep their default.
    QTest::newRow("only exactly 1 enables a language")
        << p << QByteArray("Chinese=2\nEnglish=0\nRussian=1\nChineseTraditional=-1\n")
        << 0 << "English" << "" << 0 << true << 0 << "00111111110" << 0.8 << 0.6;
    // A missing key gives true, but a present value other than 1 gives false, so 2 is not treated
    // as damaged.
    QTest::newRow("unit freedom only when exactly 1")
        << p << QByteArray("UnitFreedom=2\n")
        << 0 << "English" << "" << 0 << false << 0 << "11111111101" << 0.8 << 0.6;
    // 1.5 is not cut to 1: text that is not a whole number counts as damaged and gives the
    // default, here 0. Russian=yes likewise leaves Russian off.
    QTest::newRow("damaged integers give defaults")
        << p << QByteArray("AreaProduct=x\nTESTDATAVISIBLE=?\nDefaultSchemeID=1.5\nRussian=yes\n")
        << 0 << "English" << "" << 0 << true << 0 << "11111111101" << 0.8 << 0.6;
}

void TstTBaseClass::loadSettings()
{
    QFETCH(QChar, separator);
    QFETCH(QByteArray, ini);
    QFETCH(int, area);
    QFETCH(QString, language);
    QFETCH(QString, version);
    QFETCH(int, testDataVisible);
    QFETCH(bool, unitFreedom);
    QFETCH(int, scheme);
    QFETCH(QString, flags);
    QFETCH(double, startPoint);
    QFETCH(double, startSelect);

    core::NumberFormat::setDecimalSeparator(separator);
    // Null means that no file is written at all, which init has already ensured by deleting the
    // old one.
    if (!ini.isNull())
        writeIni(ini);
    TBaseClass base;
    base.LoadSettings();
    QCOMPARE(base.AreaProduct, area);
    QCOMPARE(base.DefaultLanguage, language);
    QCOMPARE(base.Language, language);
    QCOMPARE(base.Version, version);
    QCOMPARE(int(base.TestDataVisible), testDataVisible);
    QCOMPARE(base.UnitFreedom, unitFreedom);
    QCOMPARE(base.DefaultSchemeID, scheme);
    QString actualFlags;
    for (bool f : base.LanEnabled)
        actualFlags += f ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(actualFlags, flags);
    // QCOMPARE compares doubles with a small tolerance, so tiny rounding differences from parsing
    // do not matter.
    QCOMPARE(StartPointModulus, startPoint);
    QCOMPARE(StartSelectModulus, startSelect);
    QVERIFY(base.Lan);
}

void TstTBaseClass::languageFileLookup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "English" << "Language/English.xml";
    QTest::newRow("file name in other case") << "German" << "Language/german.XML";
    QTest::newRow("missing file falls back to English") << "Korean" << "Language/English.xml";
}

void TstTBaseClass::languageFileLookup()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    writeIni("DefaultLanguage=" + language.toUtf8() + "\n");
    TBaseClass base;
    base.LoadSettings();
    // Language keeps the name that was asked for even if its file is missing: with Korean it stays
    // "Korean" while the texts come from English.xml.
    QCOMPARE(base.Language, language);
    // The path must carry the name as it is on disk, german.XML, not one built from the language
    // name.
    QCOMPARE(base.Lan->fileName(), m_program + file);
}

void TstTBaseClass::getLanguageID_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("English") << "English" << 1033;
    // Names are compared with their letter case, and 0 is the answer for an unknown name.
    QTest::newRow("other letter case is unknown") << "english" << 0;
    QTest::newRow("Portuguese keeps its table value") << "Portuguese" << 1044;
    QTest::newRow("Chinese") << "Chinese" << 2052;
    QTest::newRow("ChineseTraditional") << "ChineseTraditional" << 1028;
    QTest::newRow("Russian") << "Russian" << 1049;
    QTest::newRow("empty") << "" << 0;
}

void TstTBaseClass::getLanguageID()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(TBaseClass::GetLanguageID(name), id);
    // Checks the way back from number to name. Unknown names are left out because "english" and
    // the empty text both give 0, which cannot lead back to either.
    if (id != 0)
        QCOMPARE(TBaseClass::languageNameOf(id), name);
}

void TstTBaseClass::checkInstallLanguage_data()
{
    QTest::addColumn<QByteArray>("installerFile"); // null: none
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("backslashes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("iniLanguage");
    QTest::addColumn<int>("startNum");
    QTest::addColumn<bool>("consumed"); // the installer file is deleted

    // The installer's choice is not enabled, so English is taken and the earlier German is not
    // kept. English is also written to System.ini, StartNum becomes 1 and the installer file is
    // deleted.
    QTest::newRow("1049 with Russian disabled gives English")
        << QByteArray("1049\r\nsetup\r\n") << QByteArray("DefaultLanguage=German\nRussian=0\n") << false
        << "English" << "English" << 1 << true;
    QTest::newRow("1049 with Russian enabled")
        << QByteArray("1049\nsetup\n") << QByteArray("Russian=1\n") << false
        << "Russian" << "Russian" << 1 << true;
    QTest::newRow("enabled language taken")
        << QByteArray("1031\n") << QByteArray() << false << "German" << "German" << 1 << true;
    QTest::newRow("disabled language gives English")
        << QByteArray("1031\n") << QByteArray("DefaultLanguage=Korean\nGerman=0\n") << false
        << "English" << "English" << 1 << true;
    // English needs no enabling: 1033 is taken even with English=0, so there is always a language
    // to fall back on.
    QTest::newRow("1033 always English")
        << QByteArray("1033\n") << QByteArray("DefaultLanguage=German\nEnglish=0\n") << false
        << "English" << "English" << 1 << true;
    // The number leads to no language, so German stays. The takeover still counts as done:
    // StartNum becomes 1 and the file is deleted.
    QTest::newRow("unknown identifier keeps the language")
        << QByteArray("9999\n") << QByteArray("DefaultLanguage=German\n") << false
        << "German" << "German" << 1 << true;
    // StartNum=1 says that an earlier start did the takeover, so 1031 is ignored and the language
    // stays English instead of turning German.
    QTest::newRow("already taken over: file only deleted")
        << QByteArray("1031\n") << QByteArray("StartNum=1\n") << false << "English" << "English" << 1 << true;
    // The path could name some unrelated file. Without a number in its first line the file is
    // neither used nor deleted, and StartNum stays 0.
    QTest::newRow("first line not a number: nothing changes, another file stays")
        << QByteArray("German\n") << QByteArray() << false << "English" << "English" << 0 << false;
    QTest::newRow("no installer file")
        << QByteArray() << QByteArray("DefaultLanguage=German\n") << false << "German" << "German" << 0 << false;
    // The stored path uses backslashes, while the file was written with slashes; it must be found
    // and deleted all the same.
    QTest::newRow("installer path written with backslashes")
        << QByteArray("1041\n") << QByteArray() << true << "Japanese" << "Japanese" << 1 << true;
}

void TstTBaseClass::checkInstallLanguage()
{
    QFETCH(QByteArray, installerFile);
    QFETCH(QByteArray, ini);
    QFETCH(bool, backslashes);
    QFETCH(QString, language);
    QFETCH(QString, iniLanguage);
    QFETCH(int, startNum);
    QFETCH(bool, consumed);

    const QString installer = m_root.path() + QStringLiteral("/setup files/lan.txt");
    // init clears only System.ini, so an installer file left by the row before has to be removed
    // here.
    QFile::remove(installer);
    if (!installerFile.isNull())
        QVERIFY(writeAll(installer, installerFile));
    QString stored = installer;
    if (backslashes)
        stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The path line is appended to the row's settings, so these must be empty or end with a line
    // end, or two keys would run together.
    writeIni(ini + "InstallLanPath=" + stored.toUtf8() + "\n");

    TBaseClass base;
    base.LoadSettings();
    QCOMPARE(base.DefaultLanguage, language);
    QCOMPARE(base.Language, language);
    QCOMPARE(base.StartNum, startNum);
    // Reads the file back to show that the choice was stored for the next start and not merely set
    // in the object.
    const core::IniFile file(core::systemIniPath());
    QCOMPARE(file.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                             QStringLiteral("English")),
             iniLanguage);
    QCOMPARE(file.readInteger(QStringLiteral("System"), QStringLiteral("StartNum"), 0), startNum);
    // The second condition is for the row without an installer file: nothing is consumed there,
    // yet no file may exist either.
    QCOMPARE(QFileInfo::exists(installer), !consumed && !installerFile.isNull());
}

void TstTBaseClass::createWithoutDatabase()
{
    // Collects the message requests while it is in scope, so that the test can inspect them.
    ScopedMessageRecorder recorder;
    TDM disconnected;
    TBaseClass base(&disconnected);
    QVERIFY(!base.Create());
    QCOMPARE(recorder->requests.size(), 1);
    const MessageRequest &r = recorder->requests.first();
    QCOMPARE(r.dlgType, int(MsgDlgType::Warning));
    QCOMPARE(r.buttons, int(MsgButtons::OK));
    QCOMPARE(r.captionList, QString()); // the captions are not loaded yet
    QCOMPARE(r.yesIndex, 1);
    QCOMPARE(r.showBorderIcons, true);
    QVERIFY(!r.msg.isEmpty());
    QVERIFY(!r.caption.isEmpty());
    // The exact texts are compared only when the language file is in use. Otherwise the message
    // and caption just have to be non-empty, as checked above.
    if (base.Lan->active()) {
        QCOMPARE(r.msg, QStringLiteral("No database"));
        QCOMPARE(r.caption, QStringLiteral("Info"));
    }

    TDM connected;
    // An empty in-memory database is enough, because Create asks for a connection here and not for
    // particular tables.
    QVERIFY(connected.ConnectTo(QStringLiteral(":memory:")));
    TBaseClass good(&connected);
    QVERIFY(good.Create());
    // Still the one request from the failed call: a successful Create reports nothing.
    QCOMPARE(recorder->requests.size(), 1);
}

void TstTBaseClass::loadCommonTexts()
{
    TBaseClass base;
    // Has to run before LoadCommonTexts, because it sets up Lan, from which the texts are taken.
    base.LoadSettings();
    base.LoadCommonTexts();
    // Six captions are joined by five semicolons. The count is checked even if the language file
    // is not in use, since each caption is found by its place.
    QCOMPARE(MsgButtonCaptions.count(QLatin1Char(';')), 5);
    if (base.Lan->active()) {
        QCOMPARE(MsgButtonCaptions, QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"));
        // The index matches the number in the tag: MotorType0 fills entry 0 and MotorType5 fills
        // entry 5.
        QCOMPARE(MotorTypeNames[0], QStringLiteral("Stepper"));
        QCOMPARE(MotorTypeNames[5], QStringLiteral("Battery-less servo"));
    }
}

void TstTBaseClass::shippedProgramFolder()
{
    // The generated program folder, copied to a path with blanks, starts cleanly.
    const QString program = kovatest::buildProgramDir();
    QVERIFY(program.contains(QLatin1Char(' ')));
    // Replaces the small test folder set by init, so from here on the generated System.ini,
    // language file and database are used.
    core::setProgramPath(program);
    ScopedMessageRecorder recorder;
    TDM dm;
    QVERIFY(dm.Connect());
    TBaseClass base(&dm);
    QVERIFY(base.Create());
    QVERIFY(recorder->requests.isEmpty());
    QCOMPARE(base.Language, QStringLiteral("English"));
    QCOMPARE(base.Lan->fileName(), program + QStringLiteral("Language/English.xml"));

    // Every message the core shows or passes on is in the shipped English file.
    QFile file(base.Lan->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    // Messages is found by position, as the second element under the root. The order of the groups
    // in the shipped file therefore matters to this test.
    const QDomElement messages = doc.documentElement().firstChildElement().nextSiblingElement();
    for (const char *key : {"CONNDATABASE", "INFORMATION", "MSG001", "MSGYES", "MSGNO", "MSGOK",
                            "MSGCANCEL", "MSGSAVE", "MSGNOSAVE", "INFOCHOOSE", "INFOCALCULATE",
                            "MSG0075"}) {
        // A missing element reads as empty text in QDomElement, so a key that is absent fails just
        // like one that holds only blanks. The key itself is the failure message.
        QVERIFY2(!messages.firstChildElement(QLatin1String(key)).text().trimmed().isEmpty(), key);
    }
    base.LoadCommonTexts();
    if (base.Lan->active())
        QCOMPARE(MsgButtonCaptions, QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"));
}

KOVA_REGISTER_TEST(TstTBaseClass);
#include "tst_TBaseClass.moc"
