#include "language/HintHook.h"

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
    if (!childHasOwnHandler(static_cast<QWidget *>(watched), event))
        m_handler(m_component);
    return false;
}

// A move over a child that ignores it reaches the parent as well; the child under the mouse
// shows its own hint, so the parent stays quiet.
bool HintHook::childHasOwnHandler(QWidget *watched, QEvent *event) const
{
    if (event->type() != QEvent::MouseMove)
        return false;
    const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
    for (QWidget *w = watched->childAt(pos); w && w != m_component; w = w->parentWidget()) {
        if (hookOf(w))
            return true;
    }
    return false;
}

namespace ui {

void setHintHandler(QWidget *component, const HintHandler &handler)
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

HintHandler hintHandlerOf(const QWidget *component)
{
    const HintHook *hook = component ? hookOf(component) : nullptr;
    return hook ? hook->handler() : HintHandler();
}

} // namespace ui
