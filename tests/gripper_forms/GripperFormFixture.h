#pragma once

#include "ProgramFixture.h"

#include <QByteArray>

#include <memory>

class TFrmGurippaSelect;

// The program set up as start-up does, with the forms' texts, and the gripper tool's form on it.
class GripperFormFixture : public kovatest::ProgramFixture
{
public:
    GripperFormFixture();

    // A new tool form for tool type 2 or 5, sized as designed and shown (FormShow has run).
    // The tool form shown, as New selection shows it, or on the plain text of a history
    // file as the main window opens one.
    std::unique_ptr<TFrmGurippaSelect> openForm(quint8 toolType, const QByteArray &plainHistory = {});
};
