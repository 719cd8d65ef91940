#include "language/HintHook.h"
#include "widgets/PictureBox.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QWidget>

namespace {

HintHook *hookOf(const QWidget *component)
{
    return component->findChild<HintHook *>(QString(), Qt::FindDirectChildrenOnly);
}

// Scroll areas (text edits, grids, charts) receive the mouse in their viewport.
QWidget *viewportOf(QWidget *component)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(component);
    return area ? area->viewport() : nullptr;
}

} // namespace

HintHook::HintHook(QWidget *component, HintHandler handler)
    : QObject(component), m_component(component), m_handler(std::move(handler))
{
    component->setMouseTracking(true);
    component->installEventFilter(this);
    if (QWidget *viewport = viewportOf(component)) {
        viewport->setMouseTracking(true);
        viewport->installEventFilter(this);
    }
}

bool HintHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return false;
    if (!childKeepsTheMouse(static_cast<QWidget *>(watched), event))
        m_handler(m_component);
    return false;
}

// The mouse over a child that shows its own hint, or over a picture, belongs to that child:
// a move it ignores reaches the parent as well, and entering the child enters the parent
// too, but the parent stays quiet then.
bool HintHook::childKeepsTheMouse(QWidget *watched, QEvent *event) const
{
    // An enter event made by hand may carry no position: the mouse is then on the component.
    const auto *pointer = dynamic_cast<const QSinglePointEvent *>(event);
    if (!pointer)
        return false;
    const QPoint pos = pointer->position().toPoint();
    for (QWidget *w = watched->childAt(pos); w && w != m_component; w = w->parentWidget()) {
        if (hookOf(w) || qobject_cast<PictureBox *>(w))
            return true;
    }
    return false;
}

namespace ui {

void setHintHandler(QWidget *component, const ::HintHandler &handler)
{
    Q_ASSERT(component);
    delete hookOf(component);
    if (handler)
        new HintHook(component, handler);
}

bool hasHintHandler(const QWidget *component)
{
    return component && hookOf(component);
}

::HintHandler hintHandlerOf(const QWidget *component)
{
    const HintHook *hook = component ? hookOf(component) : nullptr;
    return hook ? hook->handler() : ::HintHandler();
}

} // namespace ui
