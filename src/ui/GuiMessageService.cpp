#include "GuiMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
QString token(const QString &list, int index)
{
    const QStringList items = list.trimmed().split(QLatin1Char(';'));
    return index >= 1 && index <= items.size() ? items.at(index - 1) : QString();
}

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
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(iconOf(request.dlgType));
    box.setWindowTitle(request.caption);
    // Language texts join lines with a carriage return; widgets need a line feed.
    QString text = request.msg;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    if (!request.showBorderIcons)
        box.setWindowFlags(box.windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowSystemMenuHint);

    struct Choice { int bit; QMessageBox::StandardButton button; int result; int captionIndex; };
    const Choice choices[] = {
        {MsgButtons::Yes, QMessageBox::Yes, ModalResult::Yes, request.yesIndex},
        {MsgButtons::No, QMessageBox::No, ModalResult::No, request.yesIndex + 1},
        {MsgButtons::OK, QMessageBox::Ok, ModalResult::OK, 3},
        {MsgButtons::Cancel, QMessageBox::Cancel, ModalResult::Cancel, 4},
    };
    QMessageBox::StandardButtons buttons;
    for (const Choice &c : choices) {
        if (request.buttons & c.bit)
            buttons |= c.button;
    }
    box.setStandardButtons(buttons);
    if (!request.captionList.isEmpty()) {
        for (const Choice &c : choices) {
            if (QAbstractButton *b = box.button(c.button))
                b->setText(token(request.captionList, c.captionIndex));
        }
    }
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
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
}
