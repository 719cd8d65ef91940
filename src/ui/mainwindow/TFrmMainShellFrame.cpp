// The main window's frame pictures: they size and move the borderless window, set the mouse
// cursor and maximise or restore it on a double click. The decisions are in MainShellFrame.
#include "TFrmMainShell.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

struct ImageRole
{
    QLabel *image;
    ui::FrameImage role;
};

bool isTitleImage(ui::FrameImage role)
{
    return role == ui::FrameImage::TopL || role == ui::FrameImage::TopC
           || role == ui::FrameImage::TopR;
}

} // namespace

bool TFrmMainShell::frameImageEvent(QLabel *image, QEvent *event)
{
    const ImageRole roles[] = {{imaLeft, ui::FrameImage::Left},   {imaRight, ui::FrameImage::Right},
                               {imaDownL, ui::FrameImage::DownL}, {imaDownC, ui::FrameImage::DownC},
                               {imaDownR, ui::FrameImage::DownR}, {imaTopL, ui::FrameImage::TopL},
                               {imaTopC, ui::FrameImage::TopC},   {imaTopR, ui::FrameImage::TopR}};
    const ImageRole *found = nullptr;
    for (const ImageRole &r : roles) {
        if (r.image == image)
            found = &r;
    }
    if (!found)
        return false;
    const ui::FrameImage role = found->role;
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (mouse->buttons() == Qt::NoButton)
            image->setCursor(
                ui::frameCursor(role, frameState(), mouse->position().toPoint(), image->size()));
        return false;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        applyFrameCommand(ui::framePressCommand(role, frameState(),
                                                MaxButton && MaxButton->SkinButtonStyle() == sbsMax,
                                                mouse->position().toPoint(), image->size(),
                                                imaTopR->width()));
        return true;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton && isTitleImage(role)) {
            toggleMaximized();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TFrmMainShell::applyFrameCommand(int command)
{
    QWindow *window = windowHandle();
    if (!window || command == ui::SysCommand::None)
        return;
    if (command == ui::SysCommand::Move) {
        // A maximised window stays where it is.
        if (frameState() == ui::FrameWindowState::Normal)
            window->startSystemMove();
        return;
    }
    const Qt::Edges edges = ui::edgesOfCommand(command);
    if (edges)
        window->startSystemResize(edges);
}

void TFrmMainShell::toggleMaximized()
{
    const int command = ui::titleDoubleClickCommand(frameState());
    if (command == ui::SysCommand::Maximize) {
        showMaximized();
        if (MaxButton)
            MaxButton->setSkinButtonStyle(sbsNormal);
    } else if (command == ui::SysCommand::Restore) {
        showNormal();
        if (MaxButton)
            MaxButton->setSkinButtonStyle(sbsMax);
    } else {
        return;
    }
    if (MaxButton) {
        updateMaxHint(MaxButton->SkinButtonStyle());
        MaxButton->update();
    }
}
