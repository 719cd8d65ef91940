/*
 * Keeps a form's components in the order they were added and stores an integer tag on a component
 * as a dynamic property. Entries are guarded pointers: a destroyed component leaves a null entry
 * in its place, so the indexes of the others do not shift.
 */
#include "ComponentList.h"

#include <QVariant>

void ComponentList::add(QObject *component)
{
    Q_ASSERT(component && !component->objectName().isEmpty());
    Q_ASSERT(!find(component->objectName()));
    m_items.append(QPointer<QObject>(component));
}

QObject *ComponentList::at(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index).data();
}

int ComponentList::indexOf(const QObject *component) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).data() == component)
            return i;
    }
    return -1;
}

QObject *ComponentList::find(const QString &name) const
{
    for (const QPointer<QObject> &item : m_items) {
        if (item && item->objectName() == name)
            return item.data();
    }
    return nullptr;
}

QList<QObject *> ComponentList::all() const
{
    // Destroyed components are left out, so a position in this result can differ from the index
    // at() takes.
    QList<QObject *> result;
    for (const QPointer<QObject> &item : m_items) {
        if (item)
            result << item.data();
    }
    return result;
}

int tagOf(const QObject *component)
{
    return component ? component->property("Tag").toInt() : 0;
}

void setTag(QObject *component, int tag)
{
    if (component)
        component->setProperty("Tag", tag);
}
