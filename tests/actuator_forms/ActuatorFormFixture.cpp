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

#include "ActuatorTypeTable.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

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
            if (!text(key).isEmpty() && request.msg.contains(text(key)))
                found = key;
        }
        keys << found;
    }
    return keys;
}

void ActuatorFormFixture::walkToType(TFrmActuator &form, int typeId)
{
    const actuator::TypePicture *type = actuator::typePictureOf(typeId);
    if (!type)
        return;
    form.ImageType1Click(type->group);
    form.BtnSelType1_NextClick();
    form.ImageType1_1Click(type->group, type->tag);
    form.BtnSelType2_NextClick();
}

void ActuatorFormFixture::typeInto(QComboBox *combo, const QString &text, bool leave)
{
    combo->setEditText(text);
    if (!leave)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
}

QStringList ActuatorFormFixture::catalogueStrokes(int typeId)
{
    ResultSet rows;
    DM->GetData(QStringLiteral("SELECT DISTINCT Stroke FROM Actuator WHERE TypeID=? ORDER BY Stroke"),
                {typeId}, rows);
    QStringList strokes;
    for (rows.First(); !rows.Eof(); rows.Next())
        strokes << rows.AsString(QStringLiteral("Stroke"));
    return strokes;
}

QStringList ActuatorFormFixture::catalogueVoltages(int typeId)
{
    ResultSet rows;
    DM->GetData(QStringLiteral("SELECT Power_supply_voltage FROM Actuator WHERE TypeID=?"), {typeId},
                rows);
    QStringList voltages;
    for (const QVariantList &row : rows.rows()) {
        for (const QString &part : row.value(0).toString().split(QLatin1Char(';'))) {
            if (!voltages.contains(part))
                voltages << part;
        }
    }
    voltages.sort();
    return voltages;
}
