#pragma once

class QComboBox;

namespace ui {

// Makes a combo box an editable list as our forms have them: as QComboBox::setEditable(true)
// does, but with no completion (the language texts take the completer off every editable list
// they fill) and with its drop-down window built when first needed rather than with the form.
void makeEditable(QComboBox *combo);

} // namespace ui
