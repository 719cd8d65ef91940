#include "ActuatorFormFixture.h"

#include "TFrmActuator.h"

#include "ExpCurve.h"
#include "Globals.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "TestRegistry.h"

ActuatorFormFixture::ActuatorFormFixture()
    : m_savedProgramPath(ProgramPath), m_savedToolType(ToolType)
{
    const QString program = kovatest::buildProgramDir();
    if (program.isEmpty())
        return;
    core::setProgramPath(program);
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    m_dm = std::make_unique<TDM>();
    DM = m_dm.get();
    if (!DM->Connect())
        return;
    m_base = std::make_unique<TBaseClass>(DM);
    BaseClass = m_base.get();
    if (!BaseClass->Create())
        return;
    m_units = std::make_unique<TUnitManage>(DM, TBaseClass::GetLanguageID(BaseClass->Language));
    if (!m_units->Loaded())
        return;
    m_units->DefaultSchemeID = 0;
    m_units->UnitFreedom = true;
    BaseClass->UnitManage = m_units.get();
    BaseClass->LoadCommonTexts();
    // Trace lines are only written, never shown, in the tests.
    BaseClass->TestDataVisible = 1;
    TDM *dm = DM;
    BaseClass->setCurveEvaluator([dm](const TExpressKey &key) { return CalcExpValue(*dm, key); });
    m_ok = true;
}

ActuatorFormFixture::~ActuatorFormFixture()
{
    if (BaseClass == m_base.get())
        BaseClass = nullptr;
    m_units.reset();
    m_base.reset();
    if (DM == m_dm.get())
        DM = nullptr;
    m_dm.reset();
    ProgramPath = m_savedProgramPath;
    ToolType = m_savedToolType;
}

std::unique_ptr<TFrmActuator> ActuatorFormFixture::openForm(quint8 toolType)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmActuator>();
    FrmActuator = form.get();
    form->resize(1012, 800);
    form->show();
    return form;
}

QString ActuatorFormFixture::text(const QString &key)
{
    return BaseClass ? BaseClass->message(key) : QString();
}

QStringList ActuatorFormFixture::messageKeys(const QStringList &candidates)
{
    QStringList keys;
    for (const MessageRequest &request : m_messages.recorder().requests) {
        QString found = QStringLiteral("?");
        for (const QString &key : candidates) {
            if (!text(key).isEmpty() && request.msg.startsWith(text(key)))
                found = key;
        }
        keys << found;
    }
    return keys;
}
