/*
 * Two tables live for the whole run: one slot per tool kind, and the dialog slots in the order
 * they were registered. Forms are found and freed through the functions in a slot.
 */
#include "ToolFormRegistry.h"

#include <map>

namespace ui {

namespace {

std::map<ToolKind, ToolFormSlot> &toolSlots()
{
    static std::map<ToolKind, ToolFormSlot> table;
    return table;
}

QList<ToolFormSlot> &dialogSlots()
{
    static QList<ToolFormSlot> list;
    return list;
}

} // namespace

void registerToolFormSlot(ToolKind kind, ToolFormSlot slot)
{
    toolSlots()[kind] = std::move(slot);
}

const ToolFormSlot *toolFormSlot(ToolKind kind)
{
    const auto it = toolSlots().find(kind);
    return it == toolSlots().end() ? nullptr : &it->second;
}

void registerToolDialogSlot(ToolFormSlot slot)
{
    dialogSlots().append(std::move(slot));
}

const QList<ToolFormSlot> &toolDialogSlots()
{
    return dialogSlots();
}

void clearToolFormRegistry()
{
    toolSlots().clear();
    dialogSlots().clear();
}

void releaseForm(QWidget *form)
{
    if (!form)
        return;
    form->hide();
    form->deleteLater();
}

void releaseSlot(const ToolFormSlot &slot)
{
    QWidget *form = slot.current ? slot.current() : nullptr;
    if (!form)
        return;
    // The global is emptied first, because deleteLater() leaves the form alive for now and
    // current() would still hand it out.
    if (slot.clear)
        slot.clear();
    releaseForm(form);
}

} // namespace ui
