/*
 * Applies what the settings dialog changed: first the language, then the units, and last the steps
 * that run in any case. The new values are taken from the TBaseClass object, so they must stand
 * there before followUpSettings is called; the flags just say which parts to renew.
 */
#include "SettingsFollowUp.h"

#include "FileUtils.h"
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "TXMLLan.h"

#include <exception>

namespace ui {

namespace {

const QString kSystem = QStringLiteral("System");

// The tools close before the language file changes under them, and the window's texts are put on
// after it, since they are to come from the new file.
void switchLanguage(TBaseClass &base, const SettingsFollowUpSteps &steps)
{
    if (steps.closeTools)
        steps.closeTools();
    const QString file = languageFileOf(base.Language);
    if (base.Lan)
        base.Lan->SetFileName(file);
    else
        base.Lan = std::make_unique<TXMLLan>(file);
    if (steps.reapplyTexts)
        steps.reapplyTexts();
    base.LoadCommonTexts();
}

bool followUpUnits(const SettingsChanges &changes, TBaseClass &base)
{
    bool ok = true;
    if (changes.UnitSchemeChanged) {
        if (base.UnitManage) {
            // The call stands before ok, so it runs even when an earlier step has failed; the same
            // holds for the steps below.
            ok = base.UnitManage->LoadSchemeDetail() && ok;
            base.UnitManage->DefaultSchemeID = base.DefaultSchemeID;
            base.UnitManage->UnitFreedom = base.UnitFreedom;
        }
        // Both keys of the unit scheme in one replace of the file: never one without the other.
        ok = core::IniFile(core::systemIniPath())
                 .writeValues({{kSystem, QStringLiteral("UnitFreedom"),
                                base.UnitFreedom ? QStringLiteral("1") : QStringLiteral("0")},
                               {kSystem, QStringLiteral("DefaultSchemeID"),
                                QString::number(base.DefaultSchemeID)}})
             && ok;
    }
    if (changes.UnitListChanged && base.UnitManage)
        ok = base.UnitManage->ReloadParas() && ok;
    return ok;
}

} // namespace

QString languageFileOf(const QString &language)
{
    QString file = core::findProgramFile(QStringLiteral("Language/") + language
                                         + QStringLiteral(".xml"));
    if (file.isEmpty())
        file = core::findProgramFile(QStringLiteral("Language/English.xml"));
    // With no file found, the result is still the path where the language's file belongs, never an
    // empty one.
    if (file.isEmpty())
        file = ProgramPath + QStringLiteral("Language/") + language + QStringLiteral(".xml");
    return file;
}

bool followUpSettings(const SettingsChanges &changes, TBaseClass &base,
                      const SettingsFollowUpSteps &steps)
{
    bool ok = true;
    try {
        // Both steps share one try: a throw while switching the language skips the units.
        if (changes.LanguageChanged)
            switchLanguage(base, steps);
        ok = followUpUnits(changes, base);
    } catch (const std::exception &e) {
        ShowPlainMessage(QString::fromUtf8(e.what()));
        ok = false;
    } catch (...) {
        ShowPlainMessage(QStringLiteral("The new settings could not be applied completely."));
        ok = false;
    }
    // Comes after the units step, whose write gives the file a new time.
    if (!RestoreFileTime(core::systemIniPath(), IniFileTime))
        ok = false;
    ReadSystemIni();
    base.HelpTopic = QStringLiteral("3.htm");
    return ok;
}

} // namespace ui
