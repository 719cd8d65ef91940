#pragma once

#include "HistoryLayout.h"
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
    // What the tool's save writes for a form just built: the keys a history file must hold to
    // be restored onto it; empty for a dialog.
    std::function<core::history::HistoryLayout(QWidget *form)> historyLayout;
    // Makes the form as a child of parent without storing it, and stores a form so made in
    // the tool's global: a form built for a history file is checked against the file before
    // it takes the place of the tool's form. Empty for a dialog.
    std::function<QWidget *(QWidget *parent)> build;
    std::function<void(QWidget *form)> adopt;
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
//   ui::registerToolForm<TFrmRotary>(ui::ToolKind::Rotary, FrmRotary, layoutOfRotaryForm);
// Form must have a constructor taking the parent widget.
// historyLayout: the keys the tool's save writes for its form (see ToolFormSlot).
template<class Form>
void registerToolForm(ToolKind kind, QPointer<Form> &global,
                      std::function<core::history::HistoryLayout(Form &form)> historyLayout)
{
    registerToolFormSlot(kind, {[&global](QWidget *parent) -> QWidget * {
                                    global = new Form(parent);
                                    return global.data();
                                },
                                [&global]() -> QWidget * { return global.data(); },
                                [&global] { global = nullptr; },
                                [layout = std::move(historyLayout)](QWidget *form) {
                                    auto *tool = qobject_cast<Form *>(form);
                                    Q_ASSERT(tool);
                                    return tool ? layout(*tool) : core::history::HistoryLayout{};
                                },
                                [](QWidget *parent) -> QWidget * { return new Form(parent); },
                                [&global](QWidget *form) { global = qobject_cast<Form *>(form); }});
}

template<class Form>
void registerToolDialog(QPointer<Form> &global)
{
    registerToolDialogSlot({nullptr, [&global]() -> QWidget * { return global.data(); },
                            [&global] { global = nullptr; }, {}, {}, {}});
}

// Frees a form at once for every purpose (hidden, so a modal dialog's loop ends) and deletes it
// when control is back in the event loop, so that a form can be freed while it is shown and
// even from one of its own handlers.
void releaseForm(QWidget *form);

// Frees the form of a slot, when it has one, and empties its global.
void releaseSlot(const ToolFormSlot &slot);

} // namespace ui
