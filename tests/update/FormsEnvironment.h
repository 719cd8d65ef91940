/*
 * Gives the update form tests a program folder of their own by copying files from the generated
 * one, pointing the global ProgramPath at the copy and loading one language file from it. The
 * forms and the lookups message() and item() then read the same texts, so a test can compare what
 * a form shows with its source. tearDown() puts the global state back, and the lookups may be
 * called only between a successful setUp() and tearDown().
 */
#pragma once

#include "Globals.h"
#include "IniFile.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "../ui/ProgramFixture.h"
#include "forms/FormTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A small temporary program folder (settings, product database and language files; no
// pictures, which the update forms do not show) and the forms' text source on its language
// file. Each setUp starts from a fresh folder and frees the one before.
class FormsEnvironment
{
public:
    bool setUp(const QString &language = QStringLiteral("English"))
    {
        // Saved on the first call only: a second setUp() would otherwise take the temporary folder
        // for the original path.
        if (!m_saved) {
            m_programPath = ProgramPath;
            m_saved = true;
        }
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                + QStringLiteral("/kova update XXXXXX"));
        const QString from = kovatest::generatedProgramDir() + QLatin1Char('/');
        const QString to = m_dir->path() + QLatin1Char('/');
        bool ok = m_dir->isValid() && QDir().mkpath(to + QStringLiteral("data"))
                  && QDir().mkpath(to + QStringLiteral("Language"));
        // Once ok is false no further file is copied, and ProgramPath is still unchanged when
        // setUp() gives up below.
        for (const QString &name : {QStringLiteral("System.ini"),
                                    QStringLiteral("data/VLKData.db")})
            ok = ok && QFile::copy(from + name, to + name);
        const QStringList languages =
            QDir(from + QStringLiteral("Language")).entryList({QStringLiteral("*.xml")});
        for (const QString &name : languages)
            ok = ok && QFile::copy(from + QStringLiteral("Language/") + name,
                                   to + QStringLiteral("Language/") + name);
        if (!ok)
            return false;
        // The path ends with a slash because the code below appends "Language/" to it directly.
        core::setProgramPath(to);
        m_lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/") + language
                                          + QStringLiteral(".xml"));
        // A failure here leaves ProgramPath on the temporary folder, so tearDown() is needed after
        // a failed setUp() too.
        if (!m_lan->active())
            return false;
        kovatest::setFormTexts(*m_lan);
        return true;
    }

    void tearDown()
    {
        // The text source was set from *m_lan, so it is taken away before m_lan is destroyed.
        ui::setTextSource({});
        ProgramPath = m_programPath;
        m_lan.reset();
        m_dir.reset();
    }

    QString message(const QString &key) const { return m_lan->GetMessage(key); }
    QString item(const QString &form, const QString &key) const
    {
        return m_lan->GetItemValue(form, key);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TXMLLan> m_lan;
    QString m_programPath;
    bool m_saved = false;
};
