#include "EditableCombo.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace ui {

void makeEditable(QComboBox *combo)
{
    if (combo->isEditable())
        return;
    auto *edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    // An edit that has a completer keeps it, so the combo box does not build its own over the
    // list (a model and a dozen connections per input) only for it to be taken off again.
    edit->setCompleter(new QCompleter(edit));
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);
    if (!combo->testAttribute(Qt::WA_Resized))
        combo->adjustSize();
}

} // namespace ui
