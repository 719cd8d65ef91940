#pragma once

#include "MainShellServices.h"

#include <QString>

#include <functional>

class TBaseClass;

// What the main window does after the settings dialog closed, apart from its own widgets.
namespace ui {

struct SettingsFollowUpSteps
{
    // Closes the open tool forms (before a changed language is applied).
    std::function<void()> closeTools;
    // Puts the texts and the main picture of the new language on the main window.
    std::function<void()> reapplyTexts;
};

// The language file of a language: Language/<name>.xml of the program folder, its case
// ignored; the English file when that language has none.
QString languageFileOf(const QString &language);

// Follows up the settings dialog's flags on base:
//  - language changed: closes the tools, switches the texts to the new language's file,
//    reapplies the window's texts and reloads the common texts;
//  - unit scheme changed: reloads the schemes, gives the units manager the new scheme and
//    unit freedom and writes UnitFreedom ("1"/"0") and DefaultSchemeID to System.ini;
//  - unit lists changed: reloads the parameters.
// Then, whatever happened before (a step that throws is reported and the rest still runs):
// gives System.ini back the time it had at start (IniFileTime), reads the common settings
// again and makes "3.htm" the help topic. False when a step failed.
bool followUpSettings(const SettingsChanges &changes, TBaseClass &base,
                      const SettingsFollowUpSteps &steps);

} // namespace ui
