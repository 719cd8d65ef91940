#pragma once

#include <QList>
#include <QString>

#include <functional>

// How ShowMessageBox captions and sizes its buttons, apart from the dialog that shows them,
// so the rule can be tested without a window.
namespace core {

enum class DialogButtonKind { Yes, No, OK, Cancel, Other };

struct DialogButton
{
    DialogButtonKind kind = DialogButtonKind::Other;
    QString caption;
    int left = 0;  // pixels
    int width = 0; // pixels
};

// With a non-empty captionList (";"-separated), in the buttons' creation order: Yes takes
// item yesIndex, No item yesIndex + 1, OK item 3, Cancel item 4 (a missing item gives an
// empty caption); other buttons keep theirs. Each caption needs textWidth(caption) + 5
// pixels; when one button is too narrow for its caption, every button gets the widest of
// all current and needed widths, and Yes moves left by what it grew, keeping its right
// edge. An empty captionList changes nothing.
void layoutMessageButtons(QList<DialogButton> &buttons, const QString &captionList,
                          int yesIndex, const std::function<int(const QString &)> &textWidth);

} // namespace core
