/*
 * Routes message boxes to one process-wide service, or to the log when none is installed. The
 * recorder classes use the same slot to capture messages and script the answers.
 */
#include "MessageService.h"

#include <QtGlobal>

namespace {
std::unique_ptr<MessageService> &serviceRef()
{
    // Created on first use, so it is ready even for a call made during static initialisation.
    static std::unique_ptr<MessageService> service;
    return service;
}
} // namespace

std::unique_ptr<MessageService> installMessageService(std::unique_ptr<MessageService> service)
{
    // The old service is moved out first; assigning over it would destroy it instead of returning
    // it.
    std::unique_ptr<MessageService> previous = std::move(serviceRef());
    serviceRef() = std::move(service);
    return previous;
}

MessageService *messageService()
{
    return serviceRef().get();
}

int ShowMessageBox(const QString &Msg, const QString &Caption, int DlgType, int Buttons,
                   const QString &CaptionList, int YesIndex, bool ShowBorderIcons)
{
    MessageRequest request{Msg, Caption, DlgType, Buttons, CaptionList, YesIndex, ShowBorderIcons};
    if (MessageService *service = messageService())
        return service->show(request);
    qWarning("message [%s]: %s", qPrintable(Caption), qPrintable(Msg));
    // OK|Cancel (12) gives OK, Yes|No (3) gives No, and Yes|Cancel (9) gives Cancel.
    if (Buttons & MsgButtons::OK)
        return ModalResult::OK;
    return (Buttons & MsgButtons::No) ? ModalResult::No : ModalResult::Cancel;
}

void ShowPlainMessage(const QString &text)
{
    if (MessageService *service = messageService())
        service->showPlain(text);
    else
        qWarning("message: %s", qPrintable(text));
}

int MessageRecorder::show(const MessageRequest &request)
{
    requests << request;
    if (!answers.isEmpty())
        return answers.takeFirst();
    return defaultAnswer;
}

void MessageRecorder::showPlain(const QString &text)
{
    plainMessages << text;
}

ScopedMessageRecorder::ScopedMessageRecorder()
{
    auto recorder = std::make_unique<MessageRecorder>();
    // Taken before the move, since the slot then owns the recorder.
    m_recorder = recorder.get();
    m_previous = installMessageService(std::move(recorder));
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    installMessageService(std::move(m_previous));
}
