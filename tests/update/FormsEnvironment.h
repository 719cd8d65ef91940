#pragma once

#include "Globals.h"
#include "IniFile.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "language/FormTextApplier.h"

#include <memory>

// A temporary program folder with the generated files and the forms' text source on its
// language file.
class FormsEnvironment
{
public:
    bool setUp()
    {
        m_programPath = ProgramPath;
        const QString program = kovatest::buildProgramDir();
        if (program.isEmpty())
            return false;
        core::setProgramPath(program);
        m_lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/English.xml"));
        if (!m_lan->active())
            return false;
        const TXMLLan *lan = m_lan.get();
        ui::TextSource source;
        source.message = [lan](const QString &key) { return lan->GetMessage(key); };
        source.item = [lan](const QString &form, const QString &item) {
            return lan->GetItemValue(form, item);
        };
        source.buttonCaptions = [] { return QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"); };
        source.applyForm = [lan](QWidget *form, const ui::HintHandler &hint) {
            ::HintHandler handler;
            if (hint)
                handler = [hint](QObject *sender) { hint(sender, {}, 0, 0); };
            ApplyForm(*lan, form, handler);
        };
        ui::setTextSource(std::move(source));
        return true;
    }

    void tearDown()
    {
        ui::setTextSource({});
        ProgramPath = m_programPath;
    }

    QString message(const QString &key) const { return m_lan->GetMessage(key); }
    QString item(const QString &form, const QString &key) const
    {
        return m_lan->GetItemValue(form, key);
    }

private:
    std::unique_ptr<TXMLLan> m_lan;
    QString m_programPath;
};
