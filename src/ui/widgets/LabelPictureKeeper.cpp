/*
 * Answers a label's paint events from a kept picture, as an event filter on the label. At each
 * paint eventFilter asks lookNow for the values the drawing depends on. No value means the label
 * is not suited: the picture is dropped and the label paints as usual. Otherwise m_kept gets the
 * look and a callback for the label's own painting.
 */
#include "widgets/LabelPictureKeeper.h"

#include <QEvent>
#include <QLabel>
#include <QTextDocument>

void LabelPictureKeeper::attach(QLabel *label)
{
    label->installEventFilter(new LabelPictureKeeper(label));
}

LabelPictureKeeper::LabelPictureKeeper(QLabel *label)
    : QObject(label), m_label(label)
{
}

std::optional<LabelPictureKeeper::Look> LabelPictureKeeper::lookNow() const
{
    const QLabel *label = m_label;
    const QString text = label->text();
    // AutoText counts as rich only when the text looks like markup: "<b>x</b>" does, "a < b" does
    // not.
    const bool richText = label->textFormat() == Qt::RichText
                          || label->textFormat() == Qt::MarkdownText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (text.isEmpty() || richText || !label->pixmap().isNull() || label->movie()
        || !label->picture().isNull() || label->buddy() || label->hasFocus()
        || (label->textInteractionFlags()
            & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return std::nullopt;
    Look look;
    look.style = label->style();
    look.palette = label->palette().cacheKey();
    look.colourGroup = int(label->palette().currentColorGroup());
    look.font = label->font();
    look.text = text;
    look.styleSheet = label->styleSheet();
    look.size = label->size();
    look.contents = label->contentsMargins();
    look.margin = label->margin();
    look.indent = label->indent();
    look.alignment = int(label->alignment());
    look.textFormat = int(label->textFormat());
    look.frameStyle = label->frameStyle();
    look.lineWidth = label->lineWidth();
    look.midLineWidth = label->midLineWidth();
    look.foreground = int(label->foregroundRole());
    look.direction = int(label->layoutDirection());
    look.wrap = label->wordWrap();
    look.enabled = label->isEnabled();
    look.active = label->isActiveWindow();
    return look;
}

// The painting callback calls the label's event() directly, which bypasses event filters, so this
// method is not entered again from there.
bool LabelPictureKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_label || event->type() != QEvent::Paint)
        return false;
    const std::optional<Look> look = lookNow();
    if (!look) {
        m_kept.drop();
        return false;
    }
    // The label's own painting when the kept picture does not serve.
    m_kept.paint(m_label, *look, [&] { static_cast<QObject *>(m_label)->event(event); });
    // True ends the event here; with false the label would get it too and paint a second time.
    return true;
}
