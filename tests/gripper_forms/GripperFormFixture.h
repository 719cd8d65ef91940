#pragma once

#include "ProgramFixture.h"

#include <memory>

class TFrmGurippaSelect;

// The program set up as start-up does, with the forms' texts, and the gripper tool's form on it.
class GripperFormFixture : public kovatest::ProgramFixture
{
public:
    GripperFormFixture();

    // A new tool form for tool type 2 or 5, sized as designed and shown (FormShow has run).
    std::unique_ptr<TFrmGurippaSelect> openForm(quint8 toolType);
};
