#pragma once

#include "../ui/ProgramFixture.h"

#include <QString>
#include <QStringList>

#include <QByteArray>

#include <memory>

class TFrmActuator;

// The program set up as start-up does, and the actuator tool's form on it.
class ActuatorFormFixture : public kovatest::ProgramFixture
{
public:
    // A new tool form for tool type 0 or 3, sized as designed and shown (FormShow has run).
    // The tool form shown, as New selection shows it, or on the plain text of a history
    // file as the main window opens one.
    std::unique_ptr<TFrmActuator> openForm(quint8 toolType, const QByteArray &plainHistory = {});

    // Chooses the type's group and picture and presses Next on both type pages.
    static void walkToType(TFrmActuator &form, int typeId);
    // Candidate strokes, supply voltages (split at ";") of a type, read straight from the
    // catalogue.
    static QStringList catalogueStrokes(int typeId);
    static QStringList catalogueVoltages(int typeId);
};
