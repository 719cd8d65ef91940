#pragma once

#include "MessageService.h"
#include "ProgramServices.h"
#include "TraceSink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TXMLLan;

namespace kovatest {

// A program folder of the build with a real data module, application object and units
// manager, set up in the order start-up uses, and the globals pointing at them; at the end the
// globals, the program folder and the tool type are as they were. Messages and trace lines are
// recorded, so no test waits on a dialog. A tool's form fixture adds its form on top.
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    bool ok() const { return m_ok; }
    MessageRecorder &messages() { return m_messages.recorder(); }
    QStringList traceLines() const { return m_trace.lines; }

    // Message text of a key, for comparing with recorded messages.
    static QString text(const QString &key);
    // Keys of the recorded messages, found by their texts ("?" for an unknown text).
    QStringList messageKeys(const QStringList &candidates);

protected:
    // The forms read their texts from the application object's language file, as start-up
    // wires them; taken away again at the end.
    void useFormTexts();

private:
    ScopedMessageRecorder m_messages;
    core::ScopedTraceRecorder m_trace;
    QString m_savedProgramPath;
    quint8 m_savedToolType = 0;
    ProgramServices m_services;
    bool m_formTexts = false;
    bool m_ok = false;
};

// The message-box captions of the English language file.
QString englishButtonCaptions();

// Installs the forms' text source on one language file: messages, form items, the
// message-box captions and the texts a form applies with its hint handler. The caller takes it
// away again with ui::setTextSource({}).
void setFormTexts(const TXMLLan &lan,
                  std::function<QString()> buttonCaptions = englishButtonCaptions);

} // namespace kovatest
