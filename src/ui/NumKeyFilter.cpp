/*
 * Filters the key presses of a numeric input through the rules of TBaseClass. Each press is
 * reduced to one character, which goes to the rule function together with whether the input's text
 * already holds a separator and whether a minus is allowed. The answer decides whether the event
 * is swallowed and whether a Tab press follows it. The filter is a child of the input it serves
 * and finds the text to check through that parent.
 */
#include "NumKeyFilter.h"

#include "NumberFormat.h"
#include "TBaseClass.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

QString textOf(QObject *input)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(input))
        return combo->currentText();
    if (auto *rich = qobject_cast<QTextEdit *>(input))
        return rich->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(input))
        return plain->toPlainText();
    return {};
}

// The key as the system's key filters see it; null for keys that are not characters.
QChar keyCharOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Null lets Tab pass the filter, so the focus can still move.
        return {};
    default:
        return event->text().isEmpty() ? QChar() : event->text().front();
    }
}

} // namespace

NumKeyFilter::NumKeyFilter(bool allowMinus, bool signedInput, QObject *parent)
    : QObject(parent)
    , m_allowMinus(allowMinus)
    , m_signedInput(signedInput)
{
}

NumKeyFilter *NumKeyFilter::install(QWidget *input, bool allowMinus, bool signedInput)
{
    auto *filter = new NumKeyFilter(allowMinus, signedInput, input);
    input->installEventFilter(filter);
    // An editable combo box takes its typing in the inner line edit, so that needs the filter as
    // well.
    if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
    return filter;
}

bool NumKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar c = keyCharOf(key);
    if (c.isNull())
        return false;
    QObject *input = parent() ? parent() : watched;
    const QString text = textOf(input);
    // Dot and comma both count beside the configured separator: with "1,5" in the input,
    // hasSeparator is true whichever of them is configured.
    const bool hasSeparator = text.contains(core::NumberFormat::decimalSeparator())
                              || text.contains(QLatin1Char('.'))
                              || text.contains(QLatin1Char(','));
    const TBaseClass::KeyPressResult r =
        m_signedInput ? TBaseClass::SignedNumKeyPress(c, hasSeparator, m_allowMinus)
                      : TBaseClass::NumKeyPress(c, hasSeparator, m_allowMinus);
    // The Tab is posted, so it is handled after this Enter; it passes this filter again and is let
    // through.
    if (r.moveFocus) {
        // Enter moves on like Tab: the next control of the form gets the focus.
        QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab,
                                                           Qt::NoModifier));
    }
    return r.key.isNull();
}

} // namespace ui
