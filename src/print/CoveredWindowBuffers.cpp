#include "CoveredWindowBuffers.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace report {

namespace {

// A widget that keeps its picture between paints counts on the buffer holding it.
bool keepsOwnPicture(const QWidget *window)
{
    if (window->testAttribute(Qt::WA_StaticContents))
        return true;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    return std::any_of(children.begin(), children.end(), [](const QWidget *child) {
        return child->testAttribute(Qt::WA_StaticContents);
    });
}

bool canGiveUpBuffer(const QWidget *window, const QWidget *cover, const QRect &coverArea)
{
    return window != cover && window->isVisible() && !window->isMinimized()
           && window->updatesEnabled() && window->windowHandle() && window->backingStore()
           && coverArea.contains(window->frameGeometry()) && !keepsOwnPicture(window);
}

} // namespace

CoveredWindowBuffers::CoveredWindowBuffers(const QWidget *cover, const QRect &coverArea)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!canGiveUpBuffer(window, cover, coverArea))
            continue;
        // What is still to be drawn is drawn now, while the buffer is there; afterwards nothing
        // is, so no paint brings the buffer back while the window cannot be seen.
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        window->setUpdatesEnabled(false);
        // The smallest buffer every window system takes; the window's next paint finds it the
        // wrong size and draws the whole window into one of the right size.
        window->backingStore()->resize(QSize(1, 1));
        window->windowHandle()->installEventFilter(this);
        m_released.append(window);
    }
#ifdef __GLIBC__
    // A buffer freed inside the heap would stay resident until the heap reuses it.
    if (!m_released.isEmpty())
        malloc_trim(0);
#endif
}

CoveredWindowBuffers::~CoveredWindowBuffers()
{
    const QList<QPointer<QWidget>> released = m_released;
    for (const QPointer<QWidget> &window : released) {
        if (window)
            restore(window);
    }
}

QList<QWidget *> CoveredWindowBuffers::released() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_released) {
        if (window)
            windows.append(window);
    }
    return windows;
}

bool CoveredWindowBuffers::eventFilter(QObject *watched, QEvent *event)
{
    // Part of a window came into sight: it is drawn before the window system is answered.
    if (event->type() == QEvent::Expose) {
        auto *handle = qobject_cast<QWindow *>(watched);
        if (handle && handle->isExposed()) {
            for (const QPointer<QWidget> &window : std::as_const(m_released)) {
                if (window && window->windowHandle() == handle) {
                    restore(window);
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void CoveredWindowBuffers::restore(QWidget *window)
{
    m_released.removeAll(QPointer<QWidget>(window));
    if (QWindow *handle = window->windowHandle())
        handle->removeEventFilter(this);
    // Updates come back with a request to draw the whole window.
    window->setUpdatesEnabled(true);
}

} // namespace report
