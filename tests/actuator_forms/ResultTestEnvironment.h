#pragma once

#include "ComponentList.h"
#include "Globals.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "../ui/ProgramFixture.h"
#include "forms/FormTexts.h"
#include "units/UnitBinding.h"

#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// What the result widgets need around them: a temporary program folder with the generated
// database and language file, the data module, the units of series 1, the application object
// with the language texts and the text source of the forms.
class ResultTestEnvironment
{
public:
    bool setUp()
    {
        m_programPath = ProgramPath;
        m_separator = core::NumberFormat::decimalSeparator();
        core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
        const QString program = kovatest::buildProgramDir();
        if (program.isEmpty())
            return false;
        core::setProgramPath(program);
        if (!dm.Connect())
            return false;
        m_previousDm = DM;
        DM = &dm;
        base.Lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/English.xml"));
        if (!base.Lan->active())
            return false;
        m_previousBase = BaseClass;
        BaseClass = &base;
        units = std::make_unique<TUnitManage>(&dm);
        units->UnitFreedom = true;
        if (!units->Loaded() || !units->LoadSeries(1))
            return false;
        kovatest::setFormTexts(*base.Lan);
        return true;
    }

    void tearDown()
    {
        ui::setTextSource({});
        BaseClass = m_previousBase;
        DM = m_previousDm;
        units.reset();
        dm.Disconnect();
        ProgramPath = m_programPath;
        core::NumberFormat::setDecimalSeparator(m_separator);
    }

    UnitBinding binding() const { return UnitBinding(*units, UnitTexts::fromLan(*base.Lan)); }
    // Message text of the language file, lines joined as the message box gets them.
    QString message(const QString &key) const { return base.Lan->GetMessage(key); }

    TDM dm;
    TBaseClass base;
    std::unique_ptr<TUnitManage> units;

private:
    QString m_programPath;
    QChar m_separator;
    TDM *m_previousDm = nullptr;
    TBaseClass *m_previousBase = nullptr;
};

// A stand-in for the tool form: holds one result widget and its components under the tool
// form's name, so the texts apply and the unit buttons find their fields.
class ResultHostForm : public QWidget, public ComponentOwner
{
public:
    ResultHostForm()
    {
        setObjectName(QStringLiteral("FrmActuator"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        setStyleSheet(QStringLiteral("ResultHostForm { background: #f4f4f4; }"));
    }

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmActuator"); }

    void place(QWidget *widget) { layout()->addWidget(widget); }

private:
    ComponentList m_components;
};
