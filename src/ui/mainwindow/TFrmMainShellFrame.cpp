// The main window as a window: showing, activation, resizing and closing, and its frame
// pictures, which size and move the borderless window, set the mouse cursor and maximise or
// restore it on a double click. The decisions are in MainShellFrame.
#include "TFrmMainShell.h"

#include "MessageService.h"
#include "TBaseClass.h"
#include "ToolFormRegistry.h"
#include "forms/FormTexts.h"
#include "language/HintHook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWindow>

namespace {

// Hands the mouse move of a component to the window's hint line.
HintHandler hintHandlerOf(TFrmMainShell *shell)
{
    // The guard turns null when the window is destroyed, so a handler called after that does
    // nothing instead of reaching a dead object.
    QPointer<TFrmMainShell> guard(shell);
    return [guard](QObject *sender) {
        if (guard)
            guard->HintMouseMove(sender);
    };
}

// Pairs a frame picture with the role that the decision functions in MainShellFrame expect.
struct ImageRole
{
    QLabel *image;
    ui::FrameImage role;
};

// Only the three title pictures answer a double click; the sides and the bottom ignore it.
bool isTitleImage(ui::FrameImage role)
{
    return role == ui::FrameImage::TopL || role == ui::FrameImage::TopC
           || role == ui::FrameImage::TopR;
}

} // namespace

// Returns true only when the event is used up: a left press on a frame picture, or a left double
// click on a title picture. All else goes on to the label itself.
bool TFrmMainShell::frameImageEvent(QLabel *image, QEvent *event)
{
    // The table is filled from the members on each call. A label that is not one of these eight
    // matches no row and its event passes untouched.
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
    // Only an event of a mouse type is a QMouseEvent; every other one passes untouched.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseMove:
        // The cursor follows the mouse only while no button is down, so it does not change in the
        // middle of a drag. This relies on the mouse tracking that buildClient switches on.
        if (mouse->buttons() == Qt::NoButton)
            image->setCursor(
                ui::frameCursor(role, frameState(), mouse->position().toPoint(), image->size()));
        return false;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The position is relative to the picture, not to the window, so the picture's own size
        // goes with it. Without a MaxButton the third argument is false.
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
    // There is no window handle until the native window exists; before that there is nothing to
    // move or size.
    QWindow *window = windowHandle();
    if (!window || command == ui::SysCommand::None)
        return;
    if (command == ui::SysCommand::Move) {
        // A maximised window stays where it is.
        if (frameState() == ui::FrameWindowState::Normal)
            window->startSystemMove();
        return;
    }
    // The window system carries out the sizing from here on. A command that stands for no edge
    // gives an empty set and is dropped.
    const Qt::Edges edges = ui::edgesOfCommand(command);
    if (edges)
        window->startSystemResize(edges);
}

// After the change MaxButton shows the opposite step: sbsNormal on a maximised window, sbsMax on a
// restored one. framePressCommand is told whether that style is sbsMax, so state and style must
// change together.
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

// --- window events ----------------------------------------------------------------------

void TFrmMainShell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // returns; the set-up in FormShow is not repeated for it.
    if (!event->spontaneous())
        FormShow();
}

void TFrmMainShell::FormShow()
{
    if (MaxButton)
        MaxButton->setToolTip(NormalHint);
    const HintHandler hint = hintHandlerOf(this);
    ui::setHintHandler(skbNew, hint);
    ui::setHintHandler(skbHistory, hint);
    // Each new showing asks again before closing, even if an earlier close was confirmed.
    CloseConfirmed = false;
    if (BaseClass)
        BaseClass->HelpTopic = QStringLiteral("3.htm");
    sbkHelp->setEnabled(true);
    skbHistory->setEnabled(true);
    skbUpdate->setEnabled(true);
    // Without a window manager the window may never be activated; the version shows anyway.
    FormActivate();
}

void TFrmMainShell::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFrmMainShell::FormActivate()
{
    LblVersion->setText(QStringLiteral("Version: ") + (BaseClass ? BaseClass->Version : QString()));
}

void TFrmMainShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TFrmMainShell::FormResize()
{
    // The mask has to follow every size, because an old one would cut off the part a larger window
    // gains.
    applyRoundedRegion();
    placeTitleButtons();
    // scbMain does not resize its widget, so the notebook gets its size here, from the window less
    // its frame parts.
    nbMainShell->setFixedSize(ui::notebookSize(size(), scbMain->size(), imaLeft->width(),
                                               imaRight->width(), panTop->height(),
                                               panDown->height()));
    setMinimumSize(ui::kMinimumWindowSize);
    // The limit is the screen's area without task bars. expandedTo keeps it from falling below the
    // minimum on a small screen.
    if (QScreen *s = screen())
        setMaximumSize(s->availableGeometry().size().expandedTo(ui::kMinimumWindowSize));
    fitToolForms();
}

void TFrmMainShell::fitToolForms()
{
    for (ui::ToolKind kind :
         {ui::ToolKind::Actuator, ui::ToolKind::Rotary, ui::ToolKind::Gripper}) {
        if (const ui::ToolFormSlot *slot = ui::toolFormSlot(kind))
            FitToolForm(slot->current(), panWorkPage);
    }
}

void TFrmMainShell::applyRoundedRegion()
{
    QPainterPath path;
    // A region takes whole-pixel polygons, so the rounded outline is flattened to points first.
    path.addRoundedRect(QRectF(0, 0, width(), height()), 5.5, 5.5);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void TFrmMainShell::placeTitleButtons()
{
    const int w = panTop->width();
    const std::pair<TSkinButton *, ui::TitleButton> buttons[] = {
        {CloseButton, ui::TitleButton::Close}, {MinButton, ui::TitleButton::Min},
        {MaxButton, ui::TitleButton::Max}, {HelpButton, ui::TitleButton::Help}};
    for (const auto &[button, which] : buttons) {
        // A resize may come while a title button does not exist; such a button is skipped.
        if (button)
            button->move(ui::titleButtonLeft(which, w), ui::kTitleButtonTop);
    }
}

void TFrmMainShell::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TFrmMainShell::FormCloseQuery()
{
    if (CloseConfirmed)
        return true;
    if (askYesNo(QStringLiteral("MSG0034"), MsgDlgType::Confirmation) != ModalResult::Yes)
        return false;
    // Set before the tool form closes, so that a further close request arriving meanwhile passes
    // without a second question.
    CloseConfirmed = true;
    if (CurrentTool && CurrentTool->isVisible())
        CurrentTool->close();
    return true;
}

// --- frame pictures ---------------------------------------------------------------------

ui::FrameWindowState TFrmMainShell::frameState() const
{
    // Minimised is tested first, because a window minimised from the maximised state can carry
    // both flags.
    if (isMinimized())
        return ui::FrameWindowState::Minimized;
    if (isMaximized())
        return ui::FrameWindowState::Maximized;
    return ui::FrameWindowState::Normal;
}

bool TFrmMainShell::eventFilter(QObject *watched, QEvent *event)
{
    // The work page gets its size only when it becomes the current page, which can be after the
    // window's own resize. Fitting here catches that case; returning false lets the panel handle
    // its resize as well.
    if (watched == panWorkPage && event->type() == QEvent::Resize) {
        fitToolForms();
        return false;
    }
    if (auto *image = qobject_cast<QLabel *>(watched)) {
        if (frameImageEvent(image, event))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
