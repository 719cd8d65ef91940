#pragma once

#include "Globals.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "ProgramFixture.h"
#include "UserInput.h"
#include "forms/FormTexts.h"

#include <memory>

// A temporary program folder with the generated language file, the application object holding
// it and the text source of the forms: what the print dialog and the reports read.
class PrintTestEnvironment
{
public:
    bool setUp()
    {
        m_programPath = ProgramPath;
        const QString program = kovatest::buildProgramDir();
        if (program.isEmpty())
            return false;
        core::setProgramPath(program);
        base.Lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/English.xml"));
        if (!base.Lan->active())
            return false;
        base.Version = QStringLiteral("1.0.0");
        m_previousBase = BaseClass;
        BaseClass = &base;
        kovatest::setFormTexts(*base.Lan);
        return true;
    }

    void tearDown()
    {
        ui::setTextSource({});
        BaseClass = m_previousBase;
        ProgramPath = m_programPath;
    }

    QString message(const QString &key) const { return base.Lan->GetMessage(key); }

    TBaseClass base;

private:
    QString m_programPath;
    TBaseClass *m_previousBase = nullptr;
};

// The preview and the printing system's dialogs run their own loop: the tests answer them so.
using kovatest::onNextModal;
