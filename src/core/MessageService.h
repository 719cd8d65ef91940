#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Every keyed message box of the program goes through ShowMessageBox. The GUI installs a
// service that shows a real dialog; tests install a MessageRecorder so nothing waits on a
// modal dialog.

namespace MsgDlgType {
enum : int { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };
}
namespace MsgButtons {
enum : int { Yes = 1, No = 2, OK = 4, Cancel = 8 };
}
namespace ModalResult {
enum : int { None = 0, OK = 1, Cancel = 2, Yes = 6, No = 7 };
}

struct MessageRequest
{
    QString msg;
    QString caption;
    int dlgType = MsgDlgType::Warning;
    int buttons = MsgButtons::OK;
    QString captionList;
    int yesIndex = 1;
    bool showBorderIcons = true;
};

class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual int show(const MessageRequest &request) = 0;
    // The platform's plain message box (fixed texts such as "Load Image Error!(...)").
    virtual void showPlain(const QString &text) = 0;
};

// Replaces the service; returns the previous one. Without a service, messages are logged
// and answered with OK (or No when only Yes/No are offered).
std::unique_ptr<MessageService> installMessageService(std::unique_ptr<MessageService> service);
MessageService *messageService();

// Shows a keyed message box and returns the modal result (1 OK, 2 Cancel, 6 Yes, 7 No).
int ShowMessageBox(const QString &Msg, const QString &Caption, int DlgType, int Buttons,
                   const QString &CaptionList, int YesIndex, bool ShowBorderIcons);
void ShowPlainMessage(const QString &text);

// Records every message and answers from a scripted queue (default answer when empty).
class MessageRecorder : public MessageService
{
public:
    int show(const MessageRequest &request) override;
    void showPlain(const QString &text) override;

    QList<MessageRequest> requests;
    QStringList plainMessages;
    QList<int> answers;       // consumed front to back
    int defaultAnswer = ModalResult::OK;
};

// Installs a recorder for the lifetime of this object and restores the previous service.
class ScopedMessageRecorder
{
public:
    ScopedMessageRecorder();
    ~ScopedMessageRecorder();
    MessageRecorder &recorder() { return *m_recorder; }
    MessageRecorder *operator->() { return m_recorder; }

private:
    MessageRecorder *m_recorder;
    std::unique_ptr<MessageService> m_previous;
};
