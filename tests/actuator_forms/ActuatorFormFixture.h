#pragma once

#include "MessageService.h"
#include "TraceSink.h"

#include <QString>
#include <QStringList>

#include <memory>

class TBaseClass;
class TDM;
class TFrmActuator;
class TUnitManage;

// A program folder of the build with a real data module, application object and units
// manager, set up in the order start-up uses, and the globals pointing at them. Messages and
// trace lines are recorded, so no test waits on a dialog.
class ActuatorFormFixture
{
public:
    ActuatorFormFixture();
    ~ActuatorFormFixture();
    ActuatorFormFixture(const ActuatorFormFixture &) = delete;
    ActuatorFormFixture &operator=(const ActuatorFormFixture &) = delete;

    bool ok() const { return m_ok; }
    MessageRecorder &messages() { return m_messages.recorder(); }
    QStringList traceLines() const { return m_trace.lines; }

    // A new tool form for tool type 0 or 3, sized as designed and shown (FormShow has run).
    std::unique_ptr<TFrmActuator> openForm(quint8 toolType);

    // Chooses the type's group and picture and presses Next on both type pages.
    static void walkToType(TFrmActuator &form, int typeId);
    // Types text into a numeric combo as a user would (its change handler runs), then leaves it.
    static void typeInto(class QComboBox *combo, const QString &text, bool leave = true);
    // Candidate strokes, supply voltages (split at ";") of a type, read straight from the
    // catalogue.
    static QStringList catalogueStrokes(int typeId);
    static QStringList catalogueVoltages(int typeId);

    // Message text of a key, for comparing with recorded messages.
    static QString text(const QString &key);
    // Keys of the recorded messages, found by their texts ("?" for an unknown text).
    QStringList messageKeys(const QStringList &candidates);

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
