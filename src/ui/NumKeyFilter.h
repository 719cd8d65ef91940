#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Key filter of a numeric input (line edit, editable combo box, text edit): lets through
// what TBaseClass::NumKeyPress (or SignedNumKeyPress) accepts, swallows the rest, and
// turns Enter into a move to the next control. Shortcuts and navigation keys pass.
class NumKeyFilter : public QObject
{
public:
    NumKeyFilter(bool allowMinus, bool signedInput, QObject *parent);

    // Installs a filter owned by input on input (and on an editable combo's line edit).
    static NumKeyFilter *install(QWidget *input, bool allowMinus, bool signedInput = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_allowMinus;
    bool m_signedInput;
};

} // namespace ui
