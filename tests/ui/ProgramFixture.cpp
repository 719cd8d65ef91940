/*
 * Brings up the program's services for a test and puts the saved globals back afterwards. Each
 * set-up step needs the one before it, and m_ok becomes true only after the last, so callers check
 * ok() first. The form texts are optional and reach the forms through a text source that points
 * into the application object.
 */
#include "ProgramFixture.h"

#include "Globals.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "language/FormTextApplier.h"

namespace kovatest {

ProgramFixture::ProgramFixture()
    : m_savedProgramPath(ProgramPath), m_savedToolType(ToolType)
{
    const QString program = kovatest::buildProgramDir();
    if (program.isEmpty())
        return;
    core::setProgramPath(program);
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    if (!m_services.makeDataModule().Connect() || !m_services.makeBaseClass().Create()
        || !m_services.makeUnits(0, true))
        return;
    BaseClass->LoadCommonTexts();
    // Trace lines are only written, never shown, in the tests.
    BaseClass->TestDataVisible = 1;
    m_services.evaluateCurvesOnDataModule();
    m_ok = true;
}

// The text source goes first, because its callbacks point at the language object that belongs to
// the services cleared next. The saved globals are put back even when set-up stopped early.
ProgramFixture::~ProgramFixture()
{
    if (m_formTexts)
        ui::setTextSource({});
    m_services.clear();
    ProgramPath = m_savedProgramPath;
    ToolType = m_savedToolType;
}

void ProgramFixture::useFormTexts()
{
    if (!m_ok)
        return;
    setFormTexts(*BaseClass->Lan, [] { return MsgButtonCaptions; });
    m_formTexts = true;
}

QString ProgramFixture::text(const QString &key)
{
    return BaseClass ? BaseClass->message(key) : QString();
}

QStringList ProgramFixture::messageKeys(const QStringList &candidates)
{
    QStringList keys;
    for (const MessageRequest &request : m_messages.recorder().requests) {
        QString found = QStringLiteral("?");
        for (const QString &key : candidates) {
            // An empty text is passed over because every string contains it. The search does not
            // stop at a match, so the last fitting candidate wins.
            if (!text(key).isEmpty() && request.msg.contains(text(key)))
                found = key;
        }
        keys << found;
    }
    return keys;
}

QString englishButtonCaptions()
{
    return QStringLiteral("Yes;No;OK;Cancel;Save;Don't save");
}

void setFormTexts(const TXMLLan &lan, std::function<QString()> buttonCaptions)
{
    // The callbacks keep this address, not a copy, so lan must outlive the installed source.
    const TXMLLan *from = &lan;
    ui::TextSource source;
    source.message = [from](const QString &key) { return from->GetMessage(key); };
    source.item = [from](const QString &form, const QString &item) {
        return from->GetItemValue(form, item);
    };
    source.buttonCaptions = std::move(buttonCaptions);
    source.applyForm = [from](QWidget *form, const ui::HintHandler &hint) {
        ::HintHandler handler;
        if (hint)
            handler = [hint](QObject *sender) { hint(sender, {}, 0, 0); };
        ApplyForm(*from, form, handler);
    };
    ui::setTextSource(std::move(source));
}

} // namespace kovatest
