#include "GripperFormFixture.h"

#include "TFrmGurippaSelect.h"

#include "Globals.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "language/FormTextApplier.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

GripperFormFixture::GripperFormFixture()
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
    const TXMLLan *lan = BaseClass->Lan.get();
    ui::TextSource source;
    source.message = [lan](const QString &key) { return lan->GetMessage(key); };
    source.item = [lan](const QString &form, const QString &item) {
        return lan->GetItemValue(form, item);
    };
    source.buttonCaptions = [] { return MsgButtonCaptions; };
    source.language = [] { return QStringLiteral("English"); };
    source.applyForm = [lan](QWidget *form, const ui::HintHandler &hint) {
        ::HintHandler handler;
        if (hint)
            handler = [hint](QObject *sender) { hint(sender, {}, 0, 0); };
        ApplyForm(*lan, form, handler);
    };
    ui::setTextSource(std::move(source));
    m_ok = true;
}

GripperFormFixture::~GripperFormFixture()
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

std::unique_ptr<TFrmGurippaSelect> GripperFormFixture::openForm(quint8 toolType)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmGurippaSelect>();
    FrmGurippaSelect = form.get();
    form->resize(1020, 690); // the main window's work page
    form->show();
    return form;
}

void GripperFormFixture::typeInto(QComboBox *combo, const QString &text)
{
    combo->setEditText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
}

QStringList GripperFormFixture::messageKeys(const QStringList &candidates)
{
    QStringList keys;
    for (const MessageRequest &request : m_messages.recorder().requests) {
        QString found = QStringLiteral("?");
        for (const QString &key : candidates) {
            const QString text = BaseClass->message(key);
            if (!text.isEmpty() && request.msg.contains(text))
                found = key;
        }
        keys << found;
    }
    return keys;
}
