/*
 * Holds the state the program's screens share: settings, the current language and its texts, the
 * query result, and the hooks for curves, help and debug output. Create runs first: it loads the
 * settings, settles the language, opens its text file and then checks the database connection.
 * LoadCommonTexts needs those texts open, because without them the captions and motor names come
 * out empty. Help pages follow Language, which can change while the settings load, either through
 * the installer's language file or when English has to stand in for a damaged text file. Curve
 * values, help and debug output go through functions installed from outside, and each caller copes
 * with none being set.
 */
#include "TBaseClass.h"

#include "FileUtils.h"
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "SqlText.h"
#include "SystemIni.h"
#include "TDM.h"
#include "TXMLLan.h"


TBaseClass *BaseClass = nullptr;

// Both values hold until readModuli runs and match the defaults it falls back to.
double StartPointModulus = 0.8;
double StartSelectModulus = 0.6;
std::array<QString, 6> MotorTypeNames;
QString MsgButtonCaptions;

// The position in this list is the index into LanEnabled, and each name is also the settings key
// of its language and the name of its text file. A changed spelling or order affects all three
// uses.
const std::array<QString, core::kLanguageCount> core::languageNames = {
    QStringLiteral("Chinese"),    QStringLiteral("English"), QStringLiteral("German"),
    QStringLiteral("Italian"),    QStringLiteral("Japanese"), QStringLiteral("Korean"),
    QStringLiteral("French"),     QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
    QStringLiteral("Russian"),    QStringLiteral("ChineseTraditional"),
};

namespace {

struct LanguageId
{
    const char *name;
    int id;
};

// Portuguese is 1044 in the installer's table, not 2070 or 1046; kept for its files.
constexpr LanguageId kLanguageIds[] = {
    {"Japanese", 1041}, {"Chinese", 2052}, {"Korean", 1042},     {"English", 1033},
    {"Spanish", 1034},  {"French", 1036},  {"German", 1031},     {"Italian", 1040},
    {"Portuguese", 1044}, {"Russian", 1049}, {"ChineseTraditional", 1028},
};

// Shown when the language file cannot give the start-up message texts, so a broken
// installation still explains why the program ends.
const QString kFallbackConnText =
    QStringLiteral("The product database cannot be opened. The program will end.");
const QString kFallbackInformation = QStringLiteral("Information");

const QString kSystemSection = QStringLiteral("System");

const QChar kBackspace(8);
const QChar kEnter(13);
const QChar kEscape(27);

// Decides on one key at a time and knows nothing of the text typed so far: the caller says whether
// a separator is already there and whether a minus may come now. With signedInput a minus passes
// whatever allowMinus says.
TBaseClass::KeyPressResult filterKey(QChar key, bool hasSeparator, bool allowMinus,
                                     bool signedInput)
{
    const QChar comma(QLatin1Char(','));
    const QChar point(QLatin1Char('.'));
    const QChar minus(QLatin1Char('-'));
    // Once the field has a separator, neither character may add a second one.
    if (hasSeparator && (key == comma || key == point))
        return {};
    // The locale's separator is typed as it is; on any locale but a comma one, the point.
    const QChar separator =
        core::NumberFormat::decimalSeparator() == comma ? comma : point;
    // On a comma locale "," passes and "." is refused; on any other it is the reverse. Backspace,
    // Enter and Escape must be let through, or the field could not be edited or left.
    bool accepted = key == kBackspace || key == kEnter || key == kEscape
                    || (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == separator
                    || (signedInput && key == minus) || (allowMinus && key == minus);
    if (!accepted)
        return {};
    // Enter is reported by the flag alone, with a null character, so it does not end up in the
    // text.
    if (key == kEnter)
        return {QChar(), true};
    return {key, false};
}

} // namespace

TBaseClass::TBaseClass(TDM *dm)
    : m_dm(dm)
{
    LanEnabled.fill(true);
    // The index is used unchecked, so "Russian" must stay in core::languageNames; a result of -1
    // would turn into a huge index.
    LanEnabled[size_t(languageIndexOf(QStringLiteral("Russian")))] = false;
}

TBaseClass::~TBaseClass() = default;

TDM *TBaseClass::dataModule() const
{
    // Looked up at each call, so a DM that is set after construction is still found.
    return m_dm ? m_dm : DM;
}

bool TBaseClass::Create()
{
    // Comes before the connection check, because the message shown on failure needs the language
    // texts.
    LoadSettings();
    const TDM *dm = dataModule();
    if (dm && dm->Connected())
        return true;
    bool textOk = false;
    bool titleOk = false;
    QString text = message(QStringLiteral("CONNDATABASE"), &textOk);
    QString title = message(QStringLiteral("INFORMATION"), &titleOk);
    // A text that was found but is empty is replaced too, so the box is not blank.
    if (!textOk || text.isEmpty())
        text = kFallbackConnText;
    if (!titleOk || title.isEmpty())
        title = kFallbackInformation;
    ShowMessageBox(text, title, MsgDlgType::Warning, MsgButtons::OK, MsgButtonCaptions, 1, true);
    return false;
}

// The order matters. Language and the LanEnabled flags must be set before CheckInstallLanguage,
// which compares with the one and consults the other. The texts are opened last, as that check may
// still change Language.
void TBaseClass::LoadSettings()
{
    // One read of the file serves the keys read here; the install-language check below writes
    // only keys of its own.
    const core::IniFile ini = core::IniFile(core::systemIniPath()).snapshot();
    AreaProduct = ini.readInteger(kSystemSection, QStringLiteral("AreaProduct"), 0);
    DefaultLanguage = ini.readString(kSystemSection, QStringLiteral("DefaultLanguage"),
                                     QStringLiteral("English"));
    Version = ini.readString(kSystemSection, QStringLiteral("Version"), QString());
    // The sense is reversed: 0, also the value for a missing key, lets ShowDebugInfo show its
    // lines, and any other value hides them.
    TestDataVisible = quint8(ini.readInteger(kSystemSection, QStringLiteral("TESTDATAVISIBLE"), 0));
    Language = DefaultLanguage;
    readModuli(ini);
    for (int i = 0; i < core::kLanguageCount; ++i) {
        const QString &name = core::languageNames[size_t(i)];
        const int defaultFlag = name == QLatin1String("Russian") ? 0 : 1;
        // Only exactly 1 enables a language.
        LanEnabled[size_t(i)] = ini.readInteger(kSystemSection, name, defaultFlag) == 1;
    }
    UnitFreedom = ini.readInteger(kSystemSection, QStringLiteral("UnitFreedom"), 1) == 1;
    CheckInstallLanguage();
    DefaultSchemeID = ini.readInteger(kSystemSection, QStringLiteral("DefaultSchemeID"), 0);
    openLanguageTexts();
}

void TBaseClass::readModuli(const core::IniFile &ini)
{
    struct Modulus
    {
        const char *key;
        double *value;
        double defaultValue;
    };
    const Modulus moduli[] = {{"StartPointModulus", &StartPointModulus, 0.8},
                              {"StartSelectModulus", &StartSelectModulus, 0.6}};
    for (const Modulus &m : moduli) {
        // A missing key yields the default as text, which then takes the same way through the
        // parser as a value from the file.
        const QString text = ini.readString(kSystemSection, QLatin1String(m.key),
                                            core::NumberFormat::floatToStr(m.defaultValue));
        // Either separator is accepted; a text that is not a number must not stop the
        // program from starting, so it falls back to the default.
        if (!core::NumberFormat::strToFloat(text, m.value)) {
            qWarning("System.ini: %s=\"%s\" is not a number; %g is used", m.key,
                     qPrintable(text), m.defaultValue);
            *m.value = m.defaultValue;
        }
    }
}

// Applies the installer's language choice once, with StartNum as the mark that this has been done.
// For a first line of 1031 the name is German; if that language is enabled it becomes
// DefaultLanguage and Language, is written to System.ini, and StartNum becomes 1.
void TBaseClass::CheckInstallLanguage()
{
    core::IniFile ini(core::systemIniPath());
    InstallLanPath = ini.readString(kSystemSection, QStringLiteral("InstallLanPath"), QString());
    StartNum = ini.readInteger(kSystemSection, QStringLiteral("StartNum"), 0);
    // Runs before StartNum is tested, so an installer file that turns up after the first start is
    // still removed, though its language is not used.
    const std::optional<QString> firstLine = core::takeInstallerLanguageLine(InstallLanPath);
    if (!firstLine)
        return;
    if (StartNum != 0)
        return;

    int id = 0;
    if (!core::IniFile::parseInteger(*firstLine, &id)) {
        qWarning("CheckInstallLanguage: \"%s\" is not a language identifier",
                 qPrintable(*firstLine));
        // StartNum stays 0 here, so a proper installer file can still be taken at a later start.
        return;
    }
    const QString name = languageNameOf(id);
    if (!name.isEmpty()) {
        const int index = languageIndexOf(name);
        // A language that is switched off gives way to English: 1049 is Russian, whose flag is 0
        // by default. An identifier not in the table never gets here and leaves DefaultLanguage as
        // it was, yet StartNum is still set below.
        const bool enabled = id == 1033 || (index >= 0 && LanEnabled[size_t(index)]);
        DefaultLanguage = enabled ? name : QStringLiteral("English");
    }
    if (DefaultLanguage != Language) {
        ini.writeString(kSystemSection, QStringLiteral("DefaultLanguage"), DefaultLanguage);
        Language = DefaultLanguage;
    }
    // The global follows only a successful write, so it does not claim a mark the file lacks.
    if (ini.writeInteger(kSystemSection, QStringLiteral("StartNum"), 1))
        StartNum = 1;
}

// Ends in one of three states: Opened, EnglishInstead when the chosen file is damaged but the
// English one works, or Missing when neither can be used. Lan is set in each of them, so in the
// Missing state it exists but is not active.
void TBaseClass::openLanguageTexts()
{
    m_languageTexts = LanguageTexts::Opened;
    m_failedLanguageFile.clear();
    const QString english = QStringLiteral("Language/English.xml");
    QString file = languageFileOf(Language);
    if (file.isEmpty()) {
        // Without its file every text of the language would be empty; English is shipped.
        qWarning("no language file for %s; the English texts are used", qPrintable(Language));
        file = core::findProgramFile(english);
    }
    // With no file found at all, the expected path is still built, so that m_failedLanguageFile
    // can name what is missing.
    if (file.isEmpty())
        file = ProgramPath + QStringLiteral("Language/") + Language + QStringLiteral(".xml");
    Lan = std::make_unique<TXMLLan>(file);
    if (Lan->active())
        return;
    // A damaged file would leave every box and button blank.
    m_failedLanguageFile = file;
    const QString englishFile = core::findProgramFile(english);
    // Without the second test a damaged English file would be opened again as its own replacement.
    if (!englishFile.isEmpty() && englishFile != file) {
        // Opened on the side, so Lan and Language change together and only once the English texts
        // are known to work.
        auto fallback = std::make_unique<TXMLLan>(englishFile);
        if (fallback->active()) {
            // Pictures, help pages and unit names follow the texts that are shown.
            Lan = std::move(fallback);
            Language = QStringLiteral("English");
            m_languageTexts = LanguageTexts::EnglishInstead;
            return;
        }
    }
    m_languageTexts = LanguageTexts::Missing;
}

QString TBaseClass::languageFileOf(const QString &Language)
{
    return core::findProgramFile(QStringLiteral("Language/") + Language + QStringLiteral(".xml"));
}

int TBaseClass::GetLanguageID(const QString &Language)
{
    for (const LanguageId &entry : kLanguageIds) {
        if (Language == QLatin1String(entry.name))
            return entry.id;
    }
    // No entry in the table has identifier 0, so it can stand for an unknown name. The comparison
    // is case-sensitive.
    return 0;
}

QString TBaseClass::languageNameOf(int id)
{
    for (const LanguageId &entry : kLanguageIds) {
        if (entry.id == id)
            return QLatin1String(entry.name);
    }
    return {};
}

int TBaseClass::languageIndexOf(const QString &Language)
{
    for (int i = 0; i < core::kLanguageCount; ++i) {
        if (core::languageNames[size_t(i)] == Language)
            return i;
    }
    return -1;
}

TBaseClass::KeyPressResult TBaseClass::NumKeyPress(QChar Key, bool HasSeparator,
                                                   bool AllowMinus)
{
    return filterKey(Key, HasSeparator, AllowMinus, false);
}

TBaseClass::KeyPressResult TBaseClass::SignedNumKeyPress(QChar Key, bool HasSeparator,
                                                         bool AllowMinus)
{
    return filterKey(Key, HasSeparator, AllowMinus, true);
}

QString TBaseClass::FixDecimalPoint(const QString &Text)
{
    return core::fixDecimalPoint(Text);
}

bool TBaseClass::OpenQuery(const QString &SQL, const QString &Suffix)
{
    return OpenQuery(SQL, Suffix, {});
}

bool TBaseClass::OpenQuery(const QString &SQL, const QString &Suffix, const QVariantList &Params)
{
    // The suffix (an ORDER BY over several columns) is appended after the comma rule.
    const QString text = FixDecimalPoint(SQL) + Suffix;
    // QueryData is shared by all callers, so each query ends the previous result. It is closed
    // again on failure, which keeps a partly opened result from being read.
    QueryData.Close();
    TDM *dm = dataModule();
    if (!dm || !dm->GetData(text, Params, QueryData)) {
        qWarning("OpenQuery failed: %s", qPrintable(text));
        QueryData.Close();
        return false;
    }
    return true;
}

QString TBaseClass::message(const QString &key, bool *ok) const
{
    if (!Lan) {
        if (ok)
            *ok = false;
        return {};
    }
    return Lan->GetMessage(key, ok);
}

void TBaseClass::LoadCommonTexts()
{
    // The index doubles as the key in the language file, from "0" to "5".
    for (size_t i = 0; i < MotorTypeNames.size(); ++i) {
        MotorTypeNames[i] = Lan ? Lan->GetGroupValue(QStringLiteral("Actuator"),
                                                     QString::number(i),
                                                     QStringLiteral("MotorType"))
                                : QString();
    }
    // Captions are told apart by their place in the joined text, so this order must stay. A
    // missing text leaves an empty place, as in "Yes;;OK", and the later ones do not move up.
    static const char *const keys[] = {"MSGYES", "MSGNO", "MSGOK",
                                       "MSGCANCEL", "MSGSAVE", "MSGNOSAVE"};
    QStringList captions;
    for (const char *key : keys)
        captions << message(QLatin1String(key));
    MsgButtonCaptions = captions.join(QLatin1Char(';'));
}

void TBaseClass::GetCurveValue(const TExpressKey &Key, TExpressResult &Result) const
{
    if (!m_curveEvaluator) {
        qWarning("GetCurveValue: no curve evaluator installed");
        // Nothing was read: a judge must stop rather than take this as "no limit".
        Result = TExpressResult{0.0, 1, true};
        return;
    }
    const TExpressKey copy = Key;
    Result = m_curveEvaluator(copy);
}

void TBaseClass::setCurveEvaluator(CurveEvaluator evaluator)
{
    // An empty function takes the evaluator away again, and GetCurveValue then gives its fixed
    // failure result.
    m_curveEvaluator = std::move(evaluator);
}

TBaseClass::ImageFile TBaseClass::imagePathFor(const QString &Name)
{
    const QString bmp = core::findProgramFile(QStringLiteral("img/") + Name + QStringLiteral(".bmp"));
    if (!bmp.isEmpty())
        return {bmp, true};
    const QString jpg = core::findProgramFile(QStringLiteral("img/") + Name + QStringLiteral(".JPG"));
    if (!jpg.isEmpty())
        return {jpg, true};
    // The flag false marks a path where nothing was found; the caller still gets a name it can
    // report.
    return {ProgramPath + QStringLiteral("img/") + Name + QStringLiteral(".JPG"), false};
}

QString TBaseClass::helpFileFor(const QString &Topic) const
{
    // Without this test the path would end at the language folder and name no page.
    if (Topic.isEmpty())
        return {};
    const QString page =
        core::findProgramFile(QStringLiteral("HELP/") + Language + QLatin1Char('/') + Topic);
    if (!page.isEmpty())
        return page;
    // A page missing in the current language is looked for in English before the search gives up
    // with an empty path.
    return core::findProgramFile(QStringLiteral("HELP/English/") + Topic);
}

bool TBaseClass::ShowHelp(const QString &Topic) const
{
    const QString page = helpFileFor(Topic);
    if (page.isEmpty()) {
        qWarning("ShowHelp: no help page %s for %s", qPrintable(Topic), qPrintable(Language));
        return false;
    }
    // True only when a viewer is installed and itself reports success.
    return m_helpViewer && m_helpViewer(page);
}

bool TBaseClass::ShowCurrentHelp() const
{
    return ShowHelp(HelpTopic);
}

void TBaseClass::setHelpViewer(HelpViewer viewer)
{
    m_helpViewer = std::move(viewer);
}

void TBaseClass::ShowDebugInfo(const QStringList &Lines) const
{
    if (TestDataVisible != 0 || !m_debugInfoViewer)
        return;
    m_debugInfoViewer(Lines);
}

void TBaseClass::setDebugInfoViewer(DebugInfoViewer viewer)
{
    m_debugInfoViewer = std::move(viewer);
}
