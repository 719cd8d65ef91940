#include "RotaryFormFixture.h"

#include "TFrmRotary.h"

#include "Globals.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "TestRegistry.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "language/FormTextApplier.h"

#include <QComboBox>

RotaryFormFixture::RotaryFormFixture()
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
    // The texts the forms show, as start-up installs them.
    ui::TextSource source;
    source.message = [](const QString &key) { return BaseClass ? BaseClass->message(key) : key; };
    source.item = [](const QString &form, const QString &item) {
        return BaseClass && BaseClass->Lan ? BaseClass->Lan->GetItemValue(form, item) : QString();
    };
    source.language = [] { return BaseClass->Language; };
    source.applyForm = [](QWidget *form, const ui::HintHandler &) {
        if (BaseClass && BaseClass->Lan)
            ApplyForm(*BaseClass->Lan, form, {});
    };
    ui::setTextSource(std::move(source));
    m_ok = true;
}

RotaryFormFixture::~RotaryFormFixture()
{
    ui::setTextSource({});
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

QString RotaryFormFixture::text(const QString &key)
{
    return BaseClass ? BaseClass->message(key) : QString();
}

QStringList RotaryFormFixture::shown()
{
    QStringList texts;
    for (const MessageRequest &r : m_messages.recorder().requests)
        texts << r.msg;
    texts << m_messages.recorder().plainMessages;
    return texts;
}

std::unique_ptr<TFrmRotary> RotaryFormFixture::openForm(quint8 toolType)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmRotary>();
    FrmRotary = form.get();
    form->resize(1240, 820);
    form->show();
    return form;
}

void RotaryFormFixture::typeInto(QComboBox *combo, const QString &text)
{
    combo->setEditText(text);
}
