#pragma once

#include "MessageService.h"

#include <QString>
#include <QStringList>

#include <memory>

class TBaseClass;
class TDM;
class TFrmRotary;
class TUnitManage;
class QComboBox;

// A program folder of the build with a real data module, application object and units
// manager, and the globals pointing at them. Messages are recorded.
class RotaryFormFixture
{
public:
    RotaryFormFixture();
    ~RotaryFormFixture();
    RotaryFormFixture(const RotaryFormFixture &) = delete;
    RotaryFormFixture &operator=(const RotaryFormFixture &) = delete;

    bool ok() const { return m_ok; }
    MessageRecorder &messages() { return m_messages.recorder(); }
    // Message texts shown so far (keyed and plain), in order.
    QStringList shown();
    static QString text(const QString &key);

    // A new tool form for tool type 1 (selection) or 4 (calculation), shown.
    std::unique_ptr<TFrmRotary> openForm(quint8 toolType);
    // Types text into a combo as a user would: its change handlers run.
    static void typeInto(QComboBox *combo, const QString &text);

private:
    ScopedMessageRecorder m_messages;
    QString m_savedProgramPath;
    quint8 m_savedToolType = 0;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TBaseClass> m_base;
    std::unique_ptr<TUnitManage> m_units;
    bool m_ok = false;
};
