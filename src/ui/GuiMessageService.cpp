#include "GuiMessageService.h"

#include "CommonGui.h"
#include "MessageButtonLayout.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>

namespace {

bool g_deliberateAnswers = false;

// Keeps the keys that answer a box by themselves away from it and its buttons: Enter, Return
// and Escape always, Space unless the user moved to the button with Tab.
class StrayKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && qobject_cast<QAbstractButton *>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            m_tabbedTo = tabbed ? watched : nullptr;
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
                return true;
            if (key == Qt::Key_Space && watched != m_tabbedTo)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject *m_tabbedTo = nullptr;
};
QMessageBox::Icon iconOf(int dlgType)
{
    switch (dlgType) {
    case MsgDlgType::Warning: return QMessageBox::Warning;
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}
} // namespace

int GuiMessageService::show(const MessageRequest &request)
{
    QMessageBox box(ui::dialogOwner());
    box.setIcon(iconOf(request.dlgType));
    box.setWindowTitle(request.caption);
    // Language texts join lines with a carriage return; widgets need a line feed.
    QString text = request.msg;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Language texts are plain: a "<" in a range message must not turn the text into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // Window systems keep their default title buttons unless the hints are customised.
    if (!request.showBorderIcons)
        box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    struct Choice { int bit; QMessageBox::StandardButton button; int result; };
    const Choice choices[] = {
        {MsgButtons::Yes, QMessageBox::Yes, ModalResult::Yes},
        {MsgButtons::No, QMessageBox::No, ModalResult::No},
        {MsgButtons::OK, QMessageBox::Ok, ModalResult::OK},
        {MsgButtons::Cancel, QMessageBox::Cancel, ModalResult::Cancel},
    };
    QMessageBox::StandardButtons buttons;
    for (const Choice &c : choices) {
        if (request.buttons & c.bit)
            buttons |= c.button;
    }
    box.setStandardButtons(buttons);
    // Translated captions; every button as wide as the widest caption needs.
    QList<core::DialogButton> layout;
    QList<QAbstractButton *> widgets;
    const core::DialogButtonKind kinds[] = {core::DialogButtonKind::Yes,
                                            core::DialogButtonKind::No,
                                            core::DialogButtonKind::OK,
                                            core::DialogButtonKind::Cancel};
    for (int i = 0; i < 4; ++i) {
        if (QAbstractButton *b = box.button(choices[i].button)) {
            layout.append({kinds[i], b->text(), 0, b->sizeHint().width()});
            widgets << b;
        }
    }
    core::layoutMessageButtons(layout, request.captionList, request.yesIndex,
                               [&box](const QString &t) {
                                   return box.fontMetrics().horizontalAdvance(t);
                               });
    for (int i = 0; i < widgets.size(); ++i) {
        widgets.at(i)->setText(layout.at(i).caption);
        widgets.at(i)->setMinimumWidth(layout.at(i).width);
    }
    if (g_deliberateAnswers) {
        auto *filter = new StrayKeyFilter(&box);
        box.installEventFilter(filter);
        for (QWidget *child : box.findChildren<QWidget *>())
            child->installEventFilter(filter);
    }
    // Placed once shown, when the box has its final size: over the window it speaks for.
    QTimer::singleShot(0, &box, [&box] { ui::placeOverParent(&box); });
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const Choice &c : choices) {
        if (clicked == c.button)
            return c.result;
    }
    return (request.buttons & MsgButtons::Cancel) ? ModalResult::Cancel : ModalResult::None;
}

void GuiMessageService::showPlain(const QString &text)
{
    // A plain message is what the program says when no language file can word it: a file
    // that cannot be read, a start that failed, an error the last action met. Each is a
    // failure, and shows as one.
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
}

DeliberateAnswers::DeliberateAnswers()
    : m_previous(g_deliberateAnswers)
{
    g_deliberateAnswers = true;
}

DeliberateAnswers::~DeliberateAnswers()
{
    g_deliberateAnswers = m_previous;
}

bool DeliberateAnswers::active()
{
    return g_deliberateAnswers;
}
