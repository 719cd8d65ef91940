#pragma once

#include "ProgramFixture.h"

#include <QStringList>

#include <QByteArray>

#include <memory>

class TFrmRotary;

// The program set up as start-up does, with the forms' texts, and the rotary table tool's form
// on it.
class RotaryFormFixture : public kovatest::ProgramFixture
{
public:
    RotaryFormFixture();

    // Message texts shown so far (keyed and plain), in order.
    QStringList shown();

    // A new tool form for tool type 1 (selection) or 4 (calculation), shown.
    // The tool form shown, as New selection shows it, or on the plain text of a history
    // file as the main window opens one.
    std::unique_ptr<TFrmRotary> openForm(quint8 toolType, const QByteArray &plainHistory = {});
};
