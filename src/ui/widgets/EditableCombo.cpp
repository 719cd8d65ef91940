#include "EditableCombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>

namespace {

// A completer is a model and a dozen connections: one, owned by the application, stands in
// for every list box's while it is made editable, and is taken off again at once.
QCompleter *standInCompleter()
{
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

} // namespace

namespace ui {

void makeEditable(QComboBox *combo)
{
    if (combo->isEditable())
        return;
    auto *edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    // An edit that has a completer keeps it, so the combo box does not build its own over the
    // list only for it to be taken off again.
    edit->setCompleter(standInCompleter());
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);
    if (!combo->testAttribute(Qt::WA_Resized))
        combo->adjustSize();
}

} // namespace ui
