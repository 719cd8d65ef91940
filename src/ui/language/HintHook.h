#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The mouse-move handler of a component: forms pass one to ApplyForm to show the hint of
// the control under the mouse in their hint line. The argument is the component.
using HintHandler = std::function<void(QObject *sender)>;

// Holds the one hint handler of a component and calls it when the mouse enters or moves over
// it. A component has at most one, so installing a handler replaces the earlier one (the
// unit buttons lose their unit hint when a form applies its texts after binding them).
class HintHook : public QObject
{
    Q_OBJECT
public:
    HintHook(QWidget *component, HintHandler handler);

    const HintHandler &handler() const { return m_handler; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool childKeepsTheMouse(QWidget *watched, QEvent *event) const;

    QWidget *m_component;
    HintHandler m_handler;
};

namespace ui {

// Installs handler as the component's one mouse-move handler; an empty handler clears it.
void setHintHandler(QWidget *component, const ::HintHandler &handler);
bool hasHintHandler(const QWidget *component);
// The component's mouse-move handler; empty when it has none.
::HintHandler hintHandlerOf(const QWidget *component);

} // namespace ui
