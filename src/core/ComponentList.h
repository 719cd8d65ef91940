#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace core::history {
class HistoryReader;
}

// The ordered list of a form's named components. The text applier, the history writer
// and reader, and the unit-button link (an input's Tag is the index of its unit button in
// this list) depend on a fixed order, which Qt's parent/child lists do not give. Every form
// registers its components in creation order.
class ComponentList
{
public:
    // Appends a component; its objectName() must be set and unique within the form.
    void add(QObject *component);
    int count() const { return int(m_items.size()); }
    QObject *at(int index) const;
    int indexOf(const QObject *component) const;
    QObject *find(const QString &name) const; // exact name, nullptr when missing
    QList<QObject *> all() const;

private:
    QList<QPointer<QObject>> m_items;
};

// Implemented by every form of the system (main window, tool forms, dialogs).
class ComponentOwner
{
public:
    virtual ~ComponentOwner() = default;
    virtual ComponentList &components() = 0;
    // The form's name in the language file and in history files ("FrmActuator").
    virtual QString formName() const = 0;

    // The history file the form opens on, read and checked by the main window before the
    // form is shown; the form restores from it when shown and then lets it go. Null for a
    // new selection.
    void setOpenedHistory(std::shared_ptr<const core::history::HistoryReader> text)
    {
        m_openedHistory = std::move(text);
    }
    const core::history::HistoryReader *openedHistory() const { return m_openedHistory.get(); }
    void releaseOpenedHistory() { m_openedHistory.reset(); }

private:
    std::shared_ptr<const core::history::HistoryReader> m_openedHistory;
};

// Names a component and appends it to a form's list, in one step, so the list follows the
// order in which the form creates its components.
template<class T>
T *registerNamed(T *component, const QString &name, ComponentList &components)
{
    component->setObjectName(name);
    components.add(component);
    return component;
}

// Tag of a component: an int dynamic property named "Tag" (0 when not set).
int tagOf(const QObject *component);
void setTag(QObject *component, int tag);
