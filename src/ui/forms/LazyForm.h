#pragma once

#include <QPointer>

#include <functional>
#include <utility>

namespace ui {

// The global of a shared form that start-up does not show (a chooser, a report, the trace
// window): used like the QPointer it replaces, but the form is made on first use by the
// maker its owner installs, so that start-up does not pay for forms the user may never open.
// Without a maker (after the owner is gone, or in a test that makes the form itself) it
// holds what was assigned to it, or null.
template<class Form>
class LazyForm
{
public:
    using Maker = std::function<Form *()>;

    LazyForm() = default;
    LazyForm(const LazyForm &) = delete;
    LazyForm &operator=(const LazyForm &) = delete;

    // Sets the form that is there (null: none); the maker is kept for the next use.
    LazyForm &operator=(Form *form)
    {
        m_form = form;
        return *this;
    }

    // The form, made now when there is none and a maker is installed.
    Form *data() const
    {
        if (!m_form && m_maker && !m_making) {
            m_making = true;
            Form *made = m_maker();
            m_making = false;
            if (!m_form)
                m_form = made;
        }
        return m_form.data();
    }
    operator Form *() const { return data(); }
    Form *operator->() const { return data(); }
    Form &operator*() const { return *data(); }
    operator QPointer<Form>() const { return QPointer<Form>(data()); }

    // Whether the form exists, without making it.
    bool exists() const { return !m_form.isNull(); }

    // The owner's maker: it makes the form, keeps it and returns it. An empty maker stops
    // making; the form that is there stays until its owner frees it.
    void setMaker(Maker maker) { m_maker = std::move(maker); }

private:
    mutable QPointer<Form> m_form;
    Maker m_maker;
    mutable bool m_making = false;
};

} // namespace ui
