#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QObject;
class QWidget;

// Where the shared forms take their keyed texts from, and the hook through which the
// language component puts a form's texts on it. Until start-up installs them, messages show
// their key, items are empty, the language is English and applying texts does nothing (the
// forms keep their English design-time captions).
namespace ui {

// A form's hint handler: shows the hint of Sender, the control under the mouse.
using HintHandler =
    std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
// Applies the language texts to a form and gives its controls the hint handler.
using FormTextApplier = std::function<void(QWidget *form, const HintHandler &hint)>;

struct TextSource
{
    std::function<QString(const QString &key)> message;
    std::function<QString(const QString &form, const QString &item)> item;
    std::function<QString()> buttonCaptions; // translated captions of message-box buttons
    std::function<QString()> language;       // the current language name ("English")
    FormTextApplier applyForm;
    HintHandler mainHint; // the main window's hint line
};

// Installs source; answers the one it replaces, for a caller that stands in for a while.
TextSource setTextSource(TextSource source);
// Text of a message key; the key itself when no source is installed.
QString messageText(const QString &key);
// Text of a form item; empty when missing or when no source is installed.
QString itemText(const QString &form, const QString &item);
QString msgButtonCaptions();
QString currentLanguage();
void applyFormTexts(QWidget *form, const HintHandler &hint);
// The handler that writes into the main window's hint line; empty before it exists.
HintHandler mainHintHandler();

} // namespace ui
