#pragma once

#include "ToolTypeTable.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The main window opens the tool forms of the three tools without knowing their classes: each
// tool library registers how its form is made and which global holds it. Dialogs a tool opens
// (such as the actuator tool's duty-ratio dialog) register too, so that the main window frees
// them with the tools.
namespace ui {

struct ToolFormSlot
{
    // Makes the form as a child of parent, stores it in the tool's global and returns it.
    std::function<QWidget *(QWidget *parent)> create;
    // The form the global holds, or null.
    std::function<QWidget *()> current;
    // Empties the global.
    std::function<void()> clear;
    // Whether the form the global holds can show a history file again instead of a new form
    // being built (it was built for the tool type now chosen); empty: never.
    std::function<bool(QWidget *form)> reusable;
};

void registerToolFormSlot(ToolKind kind, ToolFormSlot slot);
// Null when the tool has not registered a form.
const ToolFormSlot *toolFormSlot(ToolKind kind);

// Registers a dialog of the tools that the main window frees with the tool forms (after the
// actuator form and the system picture, before the gripper and rotary forms).
void registerToolDialogSlot(ToolFormSlot slot);
const QList<ToolFormSlot> &toolDialogSlots();

// Forgets every registration (tests).
void clearToolFormRegistry();

// Registers a tool form class whose global is a QPointer, for example
//   ui::registerToolForm<TFrmRotary>(ui::ToolKind::Rotary, FrmRotary);
// Form must have a constructor taking the parent widget.
// A form that can show a history file again passes reusable (see ToolFormSlot).
template<class Form>
void registerToolForm(ToolKind kind, QPointer<Form> &global,
                      std::function<bool(QWidget *form)> reusable = {})
{
    registerToolFormSlot(kind, {[&global](QWidget *parent) -> QWidget * {
                                    global = new Form(parent);
                                    return global.data();
                                },
                                [&global]() -> QWidget * { return global.data(); },
                                [&global] { global = nullptr; }, std::move(reusable)});
}

template<class Form>
void registerToolDialog(QPointer<Form> &global)
{
    registerToolDialogSlot({nullptr, [&global]() -> QWidget * { return global.data(); },
                            [&global] { global = nullptr; }, {}});
}

// Frees a form at once for every purpose (hidden, so a modal dialog's loop ends) and deletes it
// when control is back in the event loop, so that a form can be freed while it is shown and
// even from one of its own handlers.
void releaseForm(QWidget *form);

// Frees the form of a slot, when it has one, and empties its global.
void releaseSlot(const ToolFormSlot &slot);

} // namespace ui
