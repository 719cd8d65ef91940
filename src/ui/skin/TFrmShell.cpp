/*
 * Builds a dialog's frame and gives it the moving and closing that a borderless window lacks. The
 * constructor stacks title, middle and status rows in a layout, then sets the close button over
 * the title, outside that layout. Resizing and showing therefore both renew the button's place,
 * along with the window mask. Mouse events on the three title images pass through eventFilter to
 * dragByTitle, which keeps the state of a drag between press and release.
 */
#include "TFrmShell.h"
#include "SkinImage.h"
#include "SkinPalette.h"
#include "SkinStyle.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "CommonGui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A flat panel: a panel to the language file (its caption, the font and the hint handler, so
// that the mouse over its empty part clears the hint line) that draws no frame.
QFrame *makePanel(QWidget *parent, const QString &name)
{
    auto *panel = new CaptionPanel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

// The owner takes the layout and deletes it with itself. Zero margins and spacing matter, because
// the style's defaults would open gaps between the frame pieces.
QHBoxLayout *flatRow(QWidget *owner)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

// Rounded outline of a window: corner ellipses of 11 x 11.
QRegion roundedRegion(const QSize &size)
{
    // The curve's points are rounded to whole pixels, as a mask either shows a pixel or cuts it
    // off.
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 5.5, 5.5);
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

TFrmShell::TFrmShell(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("KOVA"));
    // Has to come before the close button, whose parent panTop is created in here.
    buildFrame();

    CloseButton = new TSkinButton(panTop);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setSkinButtonStyle(sbsClose);
    // The signal carries no sender, so the button is handed on for CloseButtonClick to check.
    connect(CloseButton, &TSkinButton::clicked, this, [this] { CloseButtonClick(CloseButton); });
    // Through the virtual, so that a dialog's override is the one called.
    CloseButton->setOnMouseMove([this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        CloseButtonMouseMove(sender, shift, x, y);
    });
    positionCloseButton();
    // The title images are its siblings and fill panTop; the button must lie above them to be seen
    // and clicked.
    CloseButton->raise();
}

TFrmShell::~TFrmShell() = default;

void TFrmShell::buildFrame()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Built, and so registered, in the order title bar, status bar, middle.
    QFrame *title = buildTitle();
    QFrame *status = buildStatusBar();
    QFrame *middle = buildMiddle();
    // The order of adding sets the places from top to bottom. With stretch 1 the middle takes the
    // height that the two fixed rows leave.
    column->addWidget(title);
    column->addWidget(middle, 1);
    column->addWidget(status);
    applyRoundedRegion();
}

QFrame *TFrmShell::buildTitle()
{
    panTop = makePanel(this, QStringLiteral("panTop"));
    panTop->setFixedHeight(kTitleHeight);
    imaTopL = ui::makeSkinImage(panTop, QStringLiteral("imaTopL"), QStringLiteral("dlgTopL"), 9);
    imaTopC = ui::makeSkinImage(panTop, QStringLiteral("imaTopC"), QStringLiteral("dlgTopC"), -1);
    imaTopR = ui::makeSkinImage(panTop, QStringLiteral("imaTopR"), QStringLiteral("dlgTopR"), 52);
    QHBoxLayout *row = flatRow(panTop);
    row->addWidget(imaTopL);
    row->addWidget(imaTopC, 1);
    row->addWidget(imaTopR);
    // The images cover panTop, so the mouse events of a drag arrive at them and not at the dialog.
    for (QLabel *image : {imaTopL, imaTopC, imaTopR})
        image->installEventFilter(this);

    // The window title sits on the stretched piece, level with the close button.
    m_titleText = new QLabel(windowTitle(), imaTopC);
    QFont font = m_titleText->font();
    font.setBold(true);
    m_titleText->setFont(font);
    QPalette pal = m_titleText->palette();
    pal.setColor(QPalette::WindowText, QColor(0xe6, 0xeb, 0xf0));
    m_titleText->setPalette(pal);
    // The mouse goes through the text to imaTopC, so the window can be dragged by its title text
    // too.
    m_titleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    QHBoxLayout *titleRow = flatRow(imaTopC);
    // Margins of 12 above and 4 below leave y 12 to 31 of the 35; the middle, 21.5, is also that
    // of the 13 px close button starting at 15.
    titleRow->setContentsMargins(2, kCloseTop - 3, 0, 4);
    titleRow->addWidget(m_titleText);

    m_components.add(panTop);
    m_components.add(imaTopL);
    m_components.add(imaTopC);
    m_components.add(imaTopR);
    return panTop;
}

QFrame *TFrmShell::buildStatusBar()
{
    Panel2 = makePanel(this, QStringLiteral("Panel2"));
    Panel2->setFixedHeight(kStatusHeight);
    Image4 = ui::makeSkinImage(Panel2, QStringLiteral("Image4"), QStringLiteral("dlgBottomL"), 6);
    Image6 = ui::makeSkinImage(Panel2, QStringLiteral("Image6"), QStringLiteral("dlgBottomC"), -1);
    Image5 = ui::makeSkinImage(Panel2, QStringLiteral("Image5"), QStringLiteral("dlgBottomR"), 15);
    QHBoxLayout *row = flatRow(Panel2);
    row->addWidget(Image4);
    row->addWidget(Image6, 1);
    row->addWidget(Image5);
    // This row stays empty until placeStatusLabel puts a label into it.
    QHBoxLayout *statusRow = flatRow(Image6);
    statusRow->setContentsMargins(2, 1, 2, 1);

    m_components.add(Panel2);
    m_components.add(Image4);
    m_components.add(Image6);
    m_components.add(Image5);
    return Panel2;
}

QFrame *TFrmShell::buildMiddle()
{
    Panel3 = makePanel(this, QStringLiteral("Panel3"));
    Image7 = ui::makeSkinImage(Panel3, QStringLiteral("Image7"), QStringLiteral("dlgLeft"), 6);
    Image8 = ui::makeSkinImage(Panel3, QStringLiteral("Image8"), QStringLiteral("dlgRight"), 6);
    panClient = makePanel(Panel3, QStringLiteral("panClient"));
    // Without this a child widget does not fill itself with the Window colour set below.
    panClient->setAutoFillBackground(true);
    QPalette pal = panClient->palette();
    pal.setColor(QPalette::Window, QColor(0xe9, 0xed, 0xf2));
    panClient->setPalette(pal);
    // Set on panClient, the sheet reaches the controls built there and leaves the title and status
    // bar alone.
    panClient->setStyleSheet(ui::dialogStyleSheet());
    QHBoxLayout *row = flatRow(Panel3);
    row->addWidget(Image7);
    row->addWidget(panClient, 1);
    row->addWidget(Image8);

    m_components.add(Panel3);
    m_components.add(Image7);
    m_components.add(Image8);
    m_components.add(panClient);
    return Panel3;
}

// Image6 becomes the label's parent and so its owner. A change of parent hides a widget, so call
// this before the dialog is shown; the label then appears with it.
void TFrmShell::placeStatusLabel(QLabel *label)
{
    label->setParent(Image6);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ui::palette::slate700());
    label->setPalette(pal);
    Image6->layout()->addWidget(label);
}

void TFrmShell::CloseButtonMouseMove(QObject *, Qt::KeyboardModifiers, int, int)
{
}

void TFrmShell::SetCloseHint(const QString &Text)
{
    CloseButton->setToolTip(Text);
}

// A null Sender, an object of another class or a button of another style closes nothing.
void TFrmShell::CloseButtonClick(QObject *Sender)
{
    auto *button = qobject_cast<TSkinButton *>(Sender);
    if (button && button->SkinButtonStyle() == sbsClose)
        close();
}

// A mask does not grow with the window: after enlarging, the old one would cut off the new part.
void TFrmShell::applyRoundedRegion()
{
    setMask(roundedRegion(size()));
}

// A width of 400 puts the button at x 372, y 15.
void TFrmShell::positionCloseButton()
{
    // panTop spans the whole width of the window.
    if (CloseButton)
        CloseButton->move(closeButtonPos(width()));
}

void TFrmShell::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    applyRoundedRegion();
    positionCloseButton();
}

// A spontaneous show comes from the window system, for instance when a minimised window is
// restored; the dialog then stays where the user had it.
void TFrmShell::showEvent(QShowEvent *event)
{
    applyRoundedRegion();
    positionCloseButton();
    // Every dialog opens where the user looks: over the window it came from, on the screen.
    if (!event->spontaneous())
        ui::placeOverParent(this);
    QDialog::showEvent(event);
}

void TFrmShell::changeEvent(QEvent *event)
{
    // The constructor sets the title before buildTitle has made the label, so m_titleText can be
    // null here.
    if (event->type() == QEvent::WindowTitleChange && m_titleText)
        m_titleText->setText(windowTitle());
    QDialog::changeEvent(event);
}

bool TFrmShell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imaTopL || watched == imaTopC || watched == imaTopR) {
        // True ends the event here, before the image handles it; otherwise it takes its normal
        // way.
        if (dragByTitle(event))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The title images move the window: by the window system when it can, else by hand.
bool TFrmShell::dragByTitle(QEvent *event)
{
    // Only an event of a mouse type is a QMouseEvent; every other one passes untouched.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The drag is manual when there is no native window yet or the system declines the move.
        m_manualDrag = !(windowHandle() && windowHandle()->startSystemMove());
        // The distance from window corner to mouse stays constant: pressed at (500, 310) with the
        // corner at (400, 300) it is (100, 10), and a mouse at (520, 330) later puts the corner at
        // (420, 320).
        m_dragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    case QEvent::MouseMove:
        if (m_manualDrag && (mouse->buttons() & Qt::LeftButton))
            move(mouse->globalPosition().toPoint() - m_dragOffset);
        // During a system move this is false, and the event goes on to the image.
        return m_manualDrag;
    case QEvent::MouseButtonRelease:
        // The release of whichever button ends a manual drag.
        m_manualDrag = false;
        return false;
    default:
        return false;
    }
}
