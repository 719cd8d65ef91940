/*
 * Finds the text of a control whose class is known only at run time, by trying one widget class
 * after another and then the "caption" and "text" properties.
 */
#include "ControlText.h"

#include "widgets/CaptionPanel.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace report {

QString controlText(const QObject *control)
{
    if (!control)
        return {};
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *panel = qobject_cast<const CaptionPanel *>(control))
        return panel->caption();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    if (auto *date = qobject_cast<const QDateTimeEdit *>(control))
        return date->text();
    // Skinned and unit buttons keep their caption in a property of their own.
    const QVariant caption = control->property("caption");
    // A valid but empty caption is answered as empty; the button's own text is used only where the
    // property does not exist.
    if (caption.isValid())
        return caption.toString();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    // A missing property gives an invalid QVariant, whose toString() is an empty string.
    return control->property("text").toString();
}

} // namespace report
