#pragma once

#include "language/HintHook.h"

#include <QString>

#include <functional>
#include <optional>

class ComponentOwner;
class TXMLLan;
class QWidget;

// Puts the texts of the current language file on the components of one form: captions, hints,
// list entries, grid cells, column and axis titles, the lines of the update dialog's memos,
// the language font and the hint handler. Components are visited in the order of the form's
// ComponentList, and each kind of control takes only its own keys (see FormTextApplier.cpp).
class FormTextApplier
{
public:
    FormTextApplier(const TXMLLan &lan, HintHandler handler);

    // form must implement ComponentOwner. False on an error, which ends the call with what was
    // applied so far left in place: no language document, a CharSet that is no integer, a form
    // without its element, a count that is no integer, a list-view item without a sub-item.
    bool apply(QWidget *form);

private:
    using Setter = std::function<void(const QString &)>;

    bool applyComponent(QObject *component);
    bool applyFrame(QWidget *frame, ComponentOwner *owner);
    bool applyCaptioned(QWidget *w, const QString &key, const Setter &setCaption, bool withHint);
    bool applyTextEdit(QWidget *edit, bool richEdit);
    bool applyMemoLines(QWidget *edit);
    bool applyComboBox(QWidget *widget);
    bool applyStringGrid(QWidget *widget);
    bool applyDataGrid(QWidget *widget);
    bool applyListView(QWidget *widget);
    bool applyChart(QWidget *widget);

    // False on a look-up error; calls set with the item's value when the key exists.
    bool setFrom(const QString &key, const Setter &set);
    bool setHint(QWidget *w, const QString &key);
    // False on a look-up error or a value that is no integer; empty when the key is missing.
    bool countFrom(const QString &key, std::optional<int> *count, const std::function<void()> &before);
    void applyFont(QWidget *w) const;
    void applyHandler(QWidget *w) const;
    bool fail(const QString &what) const;

    const TXMLLan &m_lan;
    HintHandler m_handler;
    QString m_formName;
    int m_formIndex = -1;
    QString m_fontName;
};

// Applies the language texts of lan to form (a ComponentOwner) and gives its hint-showing
// components handler as their mouse-move handler; without a handler they lose theirs.
bool ApplyForm(const TXMLLan &lan, QWidget *form, const HintHandler &HintHandler = {});
