/*
 * Keeps one replaceable set of text callbacks and forwards lookups to it; each callback is tested
 * on its own, so a partly filled source still works.
 */
#include "FormTexts.h"

#include <utility>

namespace ui {

namespace {
TextSource &source()
{
    // Built on first use, so callers need no start-up order.
    static TextSource current;
    return current;
}
} // namespace

TextSource setTextSource(TextSource source)
{
    // The parameter hides the function source(), hence the qualified name.
    return std::exchange(ui::source(), std::move(source));
}

QString messageText(const QString &key)
{
    return source().message ? source().message(key) : key;
}

QString itemText(const QString &form, const QString &item)
{
    return source().item ? source().item(form, item) : QString();
}

QString msgButtonCaptions()
{
    return source().buttonCaptions ? source().buttonCaptions() : QString();
}

QString currentLanguage()
{
    return source().language ? source().language() : QStringLiteral("English");
}

void applyFormTexts(QWidget *form, const HintHandler &hint)
{
    if (source().applyForm)
        source().applyForm(form, hint);
}

HintHandler mainHintHandler()
{
    return source().mainHint;
}

} // namespace ui
