#pragma once

#include "CommonRecords.h"
#include "CurveTypes.h"
#include "ResultSet.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>

class TDM;
class TUnitManage;
class TXMLLan;

// Factors of the pushing start point and of a list entry relative to the stroke
// (System.ini StartPointModulus, StartSelectModulus).
extern double StartPointModulus;
extern double StartSelectModulus;
// Motor-type names 0..5 of the current language (group "Actuator", prefix "MotorType").
extern std::array<QString, 6> MotorTypeNames;
// Button captions Yes;No;OK;Cancel;Save;Do-not-save of the current language, the caption
// list of every keyed message box. Empty until LoadCommonTexts has run.
extern QString MsgButtonCaptions;

namespace core {
class IniFile;
// Number of interface languages and their names, in the order of TBaseClass::LanEnabled.
inline constexpr int kLanguageCount = 11;
extern const std::array<QString, kLanguageCount> languageNames;
} // namespace core

// The application object: the settings of System.ini, the current language and its texts,
// the result table of the tools' queries, and the small services every screen uses. One
// instance, BaseClass, created by the main window after the data module. The parts that
// need widgets (pictures, OK/NG marks, input enabling, the help viewer, the debug window)
// live in ui/CommonGui and reach this object through the hooks below.
class TBaseClass
{
public:
    // What a numeric key filter made of a key: the key to pass on (null: swallowed) and
    // whether the focus moves to the next control (Enter).
    struct KeyPressResult
    {
        QChar key;
        bool moveFocus = false;
    };

    // Where a picture of the img folder is looked for; exists is false when neither file
    // is there (path is then the ".JPG" path, for the error message).
    struct ImageFile
    {
        QString path;
        bool exists = false;
    };

    using CurveEvaluator = std::function<TExpressResult(const TExpressKey &)>;
    using HelpViewer = std::function<bool(const QString &file)>;
    using DebugInfoViewer = std::function<void(const QStringList &lines)>;

    // dm is the data module the queries run on; null means the global DM.
    explicit TBaseClass(TDM *dm = nullptr);
    ~TBaseClass();
    TBaseClass(const TBaseClass &) = delete;
    TBaseClass &operator=(const TBaseClass &) = delete;

    // Reads the settings and opens the language texts (LoadSettings). When the data
    // module is not connected, shows the keyed message "CONNDATABASE" once and returns
    // false: start-up must then end with a non-zero exit code.
    bool Create();

    // Reads section System of System.ini in the system's eight steps; opens Lan.
    void LoadSettings();
    // First-start language take-over from the installer's language file.
    void CheckInstallLanguage();

    // Numeric language identifier of a language name (exact, case-sensitive); 0 unknown.
    static int GetLanguageID(const QString &Language);
    // The language file of Language in the program folder; empty when there is none.
    static QString languageFileOf(const QString &Language);
    // Language name of an identifier; empty when unknown.
    static QString languageNameOf(int id);
    // Index of a language name in LanEnabled; -1 unknown.
    static int languageIndexOf(const QString &Language);

    // Key filters of numeric inputs. HasSeparator: the text already holds a separator.
    static KeyPressResult NumKeyPress(QChar Key, bool HasSeparator, bool AllowMinus);
    static KeyPressResult SignedNumKeyPress(QChar Key, bool HasSeparator, bool AllowMinus);

    // Runs SQL (commas outside quoted literals turned into points) with Suffix appended
    // unchanged into QueryData. False when the query fails: the failure is logged and
    // QueryData is left closed. Never throws.
    bool OpenQuery(const QString &SQL, const QString &Suffix = QString());
    // The same with values bound to the "?" placeholders of SQL.
    bool OpenQuery(const QString &SQL, const QString &Suffix, const QVariantList &Params);
    static QString FixDecimalPoint(const QString &Text);

    // Loads MotorTypeNames and MsgButtonCaptions from the current language texts.
    void LoadCommonTexts();

    // Text of a message key of the current language; empty when missing.
    QString message(const QString &key, bool *ok = nullptr) const;

    // Catalogue-curve value through the evaluator the curves code installs; without one,
    // Y = 0 and NoCurve = 1.
    void GetCurveValue(const TExpressKey &Key, TExpressResult &Result) const;
    void setCurveEvaluator(CurveEvaluator evaluator);

    // img/<Name>.bmp, else img/<Name>.JPG, names and extensions without regard to case.
    static ImageFile imagePathFor(const QString &Name);

    // Help page HELP/<Language>/<Topic> (case ignored); the English page when the language
    // has none; empty when neither exists.
    QString helpFileFor(const QString &Topic) const;
    // Opens the help page of Topic through the help viewer; false when there is no page
    // or no viewer.
    bool ShowHelp(const QString &Topic) const;
    bool ShowCurrentHelp() const;
    void setHelpViewer(HelpViewer viewer);

    // Shows Lines in the debug trace window when TestDataVisible is 0; otherwise nothing.
    void ShowDebugInfo(const QStringList &Lines) const;
    void setDebugInfoViewer(DebugInfoViewer viewer);

    TDM *dataModule() const;

    // How the language texts opened: a file that cannot be read makes the English file
    // stand in; when that cannot be read either, the program has no texts to show.
    enum class LanguageTexts { Opened, EnglishInstead, Missing };
    LanguageTexts languageTexts() const { return m_languageTexts; }
    // The language file that could not be read (empty when none failed).
    QString failedLanguageFile() const { return m_failedLanguageFile; }

    // Fields, in the system's order.
    std::unique_ptr<TXMLLan> Lan;
    QString HelpTopic;
    TUnitManage *UnitManage = nullptr; // owned by the start-up code that creates it
    ResultSet QueryData;
    QString Language = QStringLiteral("English");
    QString DefaultLanguage = QStringLiteral("English");
    quint8 TestDataVisible = 0;
    QString Version;
    std::array<bool, core::kLanguageCount> LanEnabled{};
    int AreaProduct = 0;
    int DefaultSchemeID = 0;
    bool UnitFreedom = true;
    QString InstallLanPath;
    int StartNum = 0;
    TGurippaCondition GurippaCodition;

private:
    void readModuli(const core::IniFile &ini);
    void openLanguageTexts();

    TDM *m_dm = nullptr;
    LanguageTexts m_languageTexts = LanguageTexts::Opened;
    QString m_failedLanguageFile;
    CurveEvaluator m_curveEvaluator;
    HelpViewer m_helpViewer;
    DebugInfoViewer m_debugInfoViewer;
};

// The one application object, created by the main window at start-up.
extern TBaseClass *BaseClass;
