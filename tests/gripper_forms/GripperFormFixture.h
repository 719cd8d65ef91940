#pragma once

#include "MessageService.h"
#include "TraceSink.h"

#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class TBaseClass;
class TDM;
class TFrmGurippaSelect;
class TUnitManage;

// A program folder of the build with a real data module, application object and units
// manager, set up in the order start-up uses. Messages and trace lines are recorded, so no
// test waits on a dialog.
class GripperFormFixture
{
public:
    GripperFormFixture();
    ~GripperFormFixture();
    GripperFormFixture(const GripperFormFixture &) = delete;
    GripperFormFixture &operator=(const GripperFormFixture &) = delete;

    bool ok() const { return m_ok; }
    MessageRecorder &messages() { return m_messages.recorder(); }
    // Keys of the recorded messages, found by their texts ("?" for an unknown text).
    QStringList messageKeys(const QStringList &candidates);

    // A new tool form for tool type 2 or 5, sized as designed and shown (FormShow has run).
    std::unique_ptr<TFrmGurippaSelect> openForm(quint8 toolType);
    // Types text into a numeric combo as a user would, then leaves it.
    static void typeInto(QComboBox *combo, const QString &text);

private:
    ScopedMessageRecorder m_messages;
    core::ScopedTraceRecorder m_trace;
    QString m_savedProgramPath;
    quint8 m_savedToolType = 0;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TBaseClass> m_base;
    std::unique_ptr<TUnitManage> m_units;
    bool m_ok = false;
};
