#include "PageChrome.h"

#include "skin/TSkinButton.h"
#include "widgets/CaptionPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QVBoxLayout>

namespace actuator::forms {

QColor titleColour()
{
    constexpr quint32 value = 14933470;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {

void fillWith(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Paints a container's background from its paint event, as autoFillBackground would. A widget
// that fills its own background counts as opaque, and Qt paints an opaque widget in a pass of
// its own and then its children once more with the window: a page shown, whose widgets are
// all updated, would be painted twice.
class BackgroundPainter : public QObject
{
public:
    // covering: children that paint all of their own background, which this one need not.
    BackgroundPainter(QWidget *parent, QList<QWidget *> covering = {})
        : QObject(parent)
    {
        for (QWidget *child : covering)
            m_covering << child;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            QRegion region = static_cast<QPaintEvent *>(event)->region();
            for (const QPointer<QWidget> &child : std::as_const(m_covering)) {
                if (child && child->isVisible())
                    region -= child->geometry();
            }
            QPainter painter(widget);
            const QBrush &brush = widget->palette().brush(widget->backgroundRole());
            // Rectangle by rectangle of the region, each under a clip of its own: under the
            // region of several rectangles the engine would clip each row to the region.
            for (const QRect &rect : region) {
                painter.setClipRect(rect);
                painter.fillRect(rect, brush);
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_covering;
};

void paintWith(QWidget *widget, const QColor &colour, const QList<QWidget *> &covering = {})
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->installEventFilter(new BackgroundPainter(widget, covering));
}

} // namespace

CaptionPanel *makeTitlePanel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *panel = makeCaptionPanel(parent, name, caption);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setContentsMargins(12, 0, 12, 0);
    panel->setFixedHeight(titleHeight);
    QFont font = panel->font();
    font.setBold(true);
    font.setPixelSize(15);
    panel->setFont(font);
    fillWith(panel, titleColour());
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, QColor(0x4a, 0x4a, 0x4a));
    panel->setPalette(palette);
    return panel;
}

CaptionPanel *makeCaptionPanel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *panel = new CaptionPanel(parent);
    panel->setObjectName(name);
    panel->setCaption(caption);
    return panel;
}

QFrame *makeButtonBar(QWidget *parent, const QString &name)
{
    auto *bar = makePanel(parent, name);
    bar->setFixedHeight(buttonBarHeight);
    paintWith(bar, titleColour());
    return bar;
}

TSkinButton *makeWizardButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new TSkinButton(parent);
    button->setObjectName(name);
    button->setSkinButtonStyle(sbsBtn);
    button->setCaption(caption);
    button->setFixedSize(wizardButtonWidth, wizardButtonHeight);
    return button;
}

void placeBarButtons(QFrame *bar, const QList<TSkinButton *> &buttons)
{
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 8, 16, 8);
    layout->setSpacing(12);
    layout->addStretch(1);
    for (TSkinButton *button : buttons)
        layout->addWidget(button);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QFrame *makePanel(QWidget *parent, const QString &name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

namespace {

class ResizeFilter : public QObject
{
public:
    ResizeFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onResize(QWidget *widget, std::function<void()> handler)
{
    widget->installEventFilter(new ResizeFilter(widget, std::move(handler)));
}

PageFrame makePageFrame(QWidget *page, const QString &titleName, const QString &caption,
                        const QString &barName)
{
    PageFrame frame;
    frame.title = makeTitlePanel(page, titleName, caption);
    frame.content = new QWidget(page);
    frame.buttons = makeButtonBar(page, barName);
    auto *layout = new QVBoxLayout(page);
    // Margins in the title colour frame every page, as the design has them.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(frame.title);
    layout->addWidget(frame.content, 1);
    layout->addWidget(frame.buttons);
    // The page's colour shows only in the margins: the content and the button bar paint
    // their own backgrounds over all of theirs, and are not filled twice.
    paintWith(page, titleColour(), {frame.content, frame.buttons});
    paintWith(frame.content, QColor(0xfa, 0xfa, 0xfc));
    return frame;
}

} // namespace actuator::forms
