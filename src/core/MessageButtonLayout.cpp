/*
 * Relabels a row of dialog buttons and widens them in two passes, because the common width is
 * known only once every caption has been measured.
 */
#include "MessageButtonLayout.h"

#include "CommonRoutines.h"

#include <algorithm>

namespace core {

namespace {
constexpr int kCaptionMargin = 5; // pixels beyond the measured caption
}

void layoutMessageButtons(QList<DialogButton> &buttons, const QString &captionList,
                          int yesIndex, const std::function<int(const QString &)> &textWidth)
{
    if (captionList.isEmpty())
        return;
    int widest = 0;
    bool tooNarrow = false;
    for (DialogButton &button : buttons) {
        switch (button.kind) {
        case DialogButtonKind::Yes:
            button.caption = GetToken(captionList, QStringLiteral(";"), yesIndex);
            break;
        case DialogButtonKind::No:
            button.caption = GetToken(captionList, QStringLiteral(";"), yesIndex + 1);
            break;
        case DialogButtonKind::OK:
            button.caption = GetToken(captionList, QStringLiteral(";"), 3);
            break;
        case DialogButtonKind::Cancel:
            button.caption = GetToken(captionList, QStringLiteral(";"), 4);
            break;
        case DialogButtonKind::Other:
            break;
        }
        const int needed = textWidth(button.caption) + kCaptionMargin;
        widest = std::max({widest, button.width, needed});
        tooNarrow = tooNarrow || needed > button.width;
    }
    // The new captions stay even when no width has to change.
    if (!tooNarrow)
        return;
    for (DialogButton &button : buttons) {
        // The shift needs the old width, so it comes before the assignment. With Yes at left 100
        // and width 75, and a widest of 95, left becomes 80 and the right edge stays at 175.
        if (button.kind == DialogButtonKind::Yes)
            button.left -= widest - button.width;
        button.width = widest;
    }
}

} // namespace core
