// Building the main window's controls: the frame, the title and status bars, the notebook and
// the start page. The handlers are in TFrmMainShell.cpp.
#include "TFrmMainShell.h"

#include "MainShellIcons.h"
#include "ToolTypeTable.h"
#include "skin/SkinImage.h"
#include "skin/SkinPalette.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/RoundedCard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

namespace pal = ui::palette;

// Design of the start page: it keeps this size and stays centred when the window grows. The
// main picture on the left with New selection and Open history under it; on the right a card
// with the two groups of tool buttons and, at its foot, the program's own buttons.
constexpr QSize kStartPageSize(1012, 669);
// The constants build on each other, so a change here moves whatever follows. The picture spans x
// 24 to 704 and y 46 to 566.
constexpr int kMargin = 24;
constexpr int kTop = 46;
constexpr QRect kPictureRect(kMargin, kTop, 680, 520);
constexpr int kButtonHeight = 34;
// 46 + 520 + 22 = 588, which leaves a gap of 22 under the picture.
constexpr int kRowTop = kTop + 520 + 22; // New selection and Open history
constexpr int kBottom = kRowTop + kButtonHeight;
// The card starts at x 24 + 680 + 16 = 720 and is 1012 - 24 - 720 = 268 wide. Its height of 622 -
// 46 = 576 makes its foot level with the foot of New selection and Open history.
constexpr QRect kCardRect(kMargin + 680 + 16, kTop, 1012 - kMargin - (kMargin + 680 + 16),
                          kBottom - kTop);
constexpr int kCardPadding = 16;
// With the padding of 16 on both sides the column starts at 736 and is 268 - 32 = 236 wide.
constexpr int kColumnLeft = kCardRect.left() + kCardPadding;
constexpr int kColumnWidth = kCardRect.width() - 2 * kCardPadding;
constexpr int kButtonStep = 40;
// The program's buttons are placed upwards from the foot of the card: Exit at 622 - 14 - 34 = 574,
// and the first of the four three steps higher, at 574 - 120 = 454.
constexpr int kLastButtonTop = kBottom - 14 - kButtonHeight; // Exit
constexpr int kProgramButtonsTop = kLastButtonTop - 3 * kButtonStep;

// A flat panel: a panel to the language file (its caption, the font and the hint handler, so
// that the mouse over its empty part clears the hint line) that draws no frame.
QFrame *makePanel(QWidget *parent, const QString &name)
{
    auto *panel = new CaptionPanel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

// A width of -1 is passed for the middle pictures, which have no width of their own and take what
// the row's stretch gives them.
QLabel *skinImage(QWidget *parent, const QString &name, const QString &skin, int width)
{
    return ui::makeSkinImage(parent, name, skin, width);
}

// The new row becomes the layout of owner, and a widget can have only one, so call this once for
// each widget. Margins set on the returned row replace the zeros.
QHBoxLayout *flatRow(QWidget *owner)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The geometry is fixed in the page's coordinates, with no layout behind it. That works because
// the canvas never changes size.
TSkinButton *makeWideButton(QWidget *parent, const QString &name, const QString &caption,
                            const QRect &geometry)
{
    auto *button = new TSkinButton(parent);
    button->setObjectName(name);
    button->setSkinButtonStyle(sbsBtn);
    button->setCaption(caption);
    button->setGeometry(geometry);
    QFont font = button->font();
    font.setPixelSize(13);
    button->setFont(font);
    return button;
}

// WindowText is the palette role a QLabel draws its text with; the other colours of the widget
// stay as they were.
void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The start page's ground: the paper of the main picture, the column of tool buttons on a
// white card, and a rule under each group label.
class StartPageCanvas : public QWidget
{
public:
    explicit StartPageCanvas(QWidget *parent) : QWidget(parent) { setFixedSize(kStartPageSize); }

    // Filled by buildStartPage once the labels exist. The canvas does not own them; they are its
    // child widgets.
    QList<QLabel *> groupLabels;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        ui::paintRoundedCard(p, kCardRect, 8, pal::slate200(), pal::white());
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(pal::slate200(), 1.0));
        // 454 - 14.5 = 439.5, the middle of a pixel row, so the antialiased line of width 1 stays
        // sharp instead of spreading over two rows.
        const double rule = kProgramButtonsTop - 14.5;
        p.drawLine(QPointF(kColumnLeft, rule), QPointF(kColumnLeft + kColumnWidth, rule));
        for (QLabel *label : groupLabels) {
            // The place is read from the label at each painting, so the rule follows a label that
            // is moved. For a label at y 60 with height 22, bottom() is 81 and the rule fills y 84
            // to 86.
            const QRect r = label->geometry();
            p.fillRect(QRectF(r.left(), r.bottom() + 3, kColumnWidth, 2), pal::steel500());
        }
    }
};

} // namespace

// Without a system frame the window cannot be moved or sized by itself; the frame pictures and
// their event filter do that. Qt::Window keeps it a window of its own even with a parent.
TFrmMainShell::TFrmMainShell(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(formName());
    setWindowTitle(QStringLiteral("KOVA"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    // The controls come first, then HelpAct, and connectHandlers last, when all of them exist.
    buildFrame();
    HelpAct = new QAction(this);
    HelpAct->setObjectName(QStringLiteral("HelpAct"));
    HelpAct->setShortcut(QKeySequence(Qt::Key_F1));
    HelpAct->setShortcutContext(Qt::WindowShortcut);
    // The F1 shortcut works only once the action belongs to a widget, and then anywhere in this
    // window.
    addAction(HelpAct);
    connectHandlers();
}

void TFrmMainShell::buildFrame()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The build order differs from the order on screen: buildClient installs the event filter on
    // the pictures of both bars, so both must exist before it runs.
    QFrame *title = buildTitleBar();
    QFrame *status = buildStatusBar();
    QFrame *middle = buildClient();
    column->addWidget(title);
    // The middle part has the only stretch factor and takes all height beyond the two bars, which
    // are fixed at 47 and 22.
    column->addWidget(middle, 1);
    column->addWidget(status);
}

QFrame *TFrmMainShell::buildTitleBar()
{
    panTop = makePanel(this, QStringLiteral("panTop"));
    panTop->setFixedHeight(47);
    imaTopL = skinImage(panTop, QStringLiteral("imaTopL"), QStringLiteral("mainTopL"), 125);
    // Only the centre picture stretches; the ends keep 125 and 230 pixels at any window width.
    imaTopC = skinImage(panTop, QStringLiteral("imaTopC"), QStringLiteral("mainTopC"), -1);
    imaTopR = skinImage(panTop, QStringLiteral("imaTopR"), QStringLiteral("mainTopR"), 230);
    QHBoxLayout *row = flatRow(panTop);
    row->addWidget(imaTopL);
    row->addWidget(imaTopC, 1);
    row->addWidget(imaTopR);

    labMainTitle = makeLabel(imaTopC, QStringLiteral("labMainTitle"), QStringLiteral("KOVA"));
    QFont font = labMainTitle->font();
    font.setPixelSize(15);
    font.setBold(true);
    labMainTitle->setFont(font);
    setTextColour(labMainTitle, QColor(0xe6, 0xeb, 0xf0));
    // The title lies on top of imaTopC. Letting the mouse through means that a press or double
    // click on the text still reaches the picture and moves or maximises the window.
    labMainTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    QHBoxLayout *titleRow = flatRow(imaTopC);
    titleRow->setContentsMargins(8, 0, 0, 3);
    titleRow->addWidget(labMainTitle);
    // This label is in no layout and stays hidden, but it is still registered as a component.
    LblExtMainTitle =
        makeLabel(panTop, QStringLiteral("LblExtMainTitle"), QStringLiteral("KOVA"));
    LblExtMainTitle->hide();

    for (QWidget *w : std::initializer_list<QWidget *>{panTop, imaTopL, imaTopC, imaTopR,
                                                       labMainTitle, LblExtMainTitle})
        m_components.add(w);
    return panTop;
}

QFrame *TFrmMainShell::buildStatusBar()
{
    panDown = makePanel(this, QStringLiteral("panDown"));
    panDown->setFixedHeight(22);
    imaDownL = skinImage(panDown, QStringLiteral("imaDownL"), QStringLiteral("mainDownL"), 6);
    imaDownC = skinImage(panDown, QStringLiteral("imaDownC"), QStringLiteral("mainDownC"), -1);
    imaDownR = skinImage(panDown, QStringLiteral("imaDownR"), QStringLiteral("mainDownR"), 15);
    QHBoxLayout *row = flatRow(panDown);
    row->addWidget(imaDownL);
    row->addWidget(imaDownC, 1);
    row->addWidget(imaDownR);

    labHint = makeLabel(imaDownC, QStringLiteral("labHint"), QString());
    // Empty until FormActivate writes the version into it.
    LblVersion = makeLabel(imaDownC, QStringLiteral("LblVersion"), QString());
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {labHint, LblVersion}) {
        setTextColour(label, pal::slate700());
        // As with the title, the picture underneath gets the mouse, so the texts leave no dead
        // spots in the bottom edge.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QHBoxLayout *statusRow = flatRow(imaDownC);
    statusRow->setContentsMargins(6, 1, 6, 1);
    // The hint takes the free width, which keeps the version at the right end.
    statusRow->addWidget(labHint, 1);
    statusRow->addWidget(LblVersion);

    for (QWidget *w : std::initializer_list<QWidget *>{panDown, imaDownL, imaDownC, imaDownR,
                                                       labHint, LblVersion})
        m_components.add(w);
    return panDown;
}

// Needs the title and status bars already built, because the loop at the end uses their pictures.
QFrame *TFrmMainShell::buildClient()
{
    auto *middle = makePanel(this, QStringLiteral("panMiddle"));
    imaLeft = skinImage(middle, QStringLiteral("imaLeft"), QStringLiteral("mainLeft"), 6);
    imaRight = skinImage(middle, QStringLiteral("imaRight"), QStringLiteral("mainRight"), 6);
    panClient = makePanel(middle, QStringLiteral("panClient"));
    QHBoxLayout *row = flatRow(middle);
    row->addWidget(imaLeft);
    row->addWidget(panClient, 1);
    row->addWidget(imaRight);

    scbMain = new QScrollArea(panClient);
    scbMain->setObjectName(QStringLiteral("scbMain"));
    scbMain->setFrameShape(QFrame::NoFrame);
    // The window itself sizes the notebook, in FormResize; when the notebook is larger than the
    // view, the area scrolls.
    scbMain->setWidgetResizable(false);
    flatRow(panClient)->addWidget(scbMain);

    nbMainShell = new QStackedWidget;
    nbMainShell->setObjectName(QStringLiteral("nbMainShell"));
    nbMainShell->setAutoFillBackground(true);
    QPalette p = nbMainShell->palette();
    p.setColor(QPalette::Window, pal::paper());
    nbMainShell->setPalette(p);
    // A first size until FormResize sets the real one. The 12 is the two side pictures of 6, and
    // 47 and 22 are the heights of the bars, so these numbers must change together.
    nbMainShell->resize(ui::kDesignSize.width() - 12, ui::kDesignSize.height() - 47 - 22);
    // The notebook was made without a parent; the scroll area takes ownership here.
    scbMain->setWidget(nbMainShell);

    m_components.add(imaLeft);
    m_components.add(imaRight);
    m_components.add(panClient);
    m_components.add(scbMain);
    m_components.add(nbMainShell);

    QWidget *mainPage = buildStartPage();
    auto *workPage = new QWidget;
    workPage->setObjectName(QStringLiteral("WorkPage"));
    panWorkPage = makePanel(workPage, QStringLiteral("panWorkPage"));
    flatRow(workPage)->addWidget(panWorkPage);
    // The filter refits the open tool forms whenever this panel changes size.
    panWorkPage->installEventFilter(this);
    auto *electric = makePanel(nullptr, QStringLiteral("Electric"));
    auto *result = makePanel(nullptr, QStringLiteral("Result"));
    // The order gives the page numbers: MainPage 0, WorkPage 1, Electric 2, Result 3. A page put
    // in between would renumber those after it. The notebook becomes the owner of the pages.
    for (QWidget *page : {mainPage, workPage, static_cast<QWidget *>(electric),
                          static_cast<QWidget *>(result)})
        nbMainShell->addWidget(page);
    m_components.add(panWorkPage);

    for (QLabel *image : {imaTopL, imaTopC, imaTopR, imaDownL, imaDownC, imaDownR, imaLeft,
                          imaRight}) {
        // Without tracking, moves arrive only while a button is down, and frameImageEvent ignores
        // those for the cursor, so the sizing cursors would never show.
        image->setMouseTracking(true);
        image->installEventFilter(this);
    }
    return middle;
}

QWidget *TFrmMainShell::buildStartPage()
{
    auto *mainPage = new QWidget;
    mainPage->setObjectName(QStringLiteral("MainPage"));
    auto *canvas = new StartPageCanvas(mainPage);
    auto *centre = new QGridLayout(mainPage);
    centre->setContentsMargins(0, 0, 0, 0);
    // The canvas has a fixed size, so the spare room of a larger page is shared out around it.
    centre->addWidget(canvas, 0, 0, Qt::AlignCenter);

    imaMainShell = new PictureBox(canvas);
    imaMainShell->setObjectName(QStringLiteral("imaMainShell"));
    imaMainShell->setGeometry(kPictureRect);
    m_components.add(imaMainShell);

    // The buttons step also creates the two group labels, so it has to run before they are handed
    // to the canvas.
    buildStartPageButtons(canvas);
    canvas->groupLabels = {LblSelect, LblCalculat};
    buildHiddenHintLabels(canvas);
    return mainPage;
}

void TFrmMainShell::buildStartPageButtons(QWidget *page)
{
    // Two equal buttons with a gap of 20 fill the picture's width: (680 - 20) / 2 = 330, so the
    // second starts at 24 + 330 + 20 = 374 and ends at 704, the picture's right edge.
    const int half = (kPictureRect.width() - 20) / 2;
    skbNew = makeWideButton(page, QStringLiteral("skbNew"), QStringLiteral("New selection"),
                            QRect(kMargin, kRowTop, half, kButtonHeight));
    skbHistory =
        makeWideButton(page, QStringLiteral("skbHistory"), QStringLiteral("Open history"),
                       QRect(kMargin + half + 20, kRowTop, half, kButtonHeight));
    skbNew->setPicture(ui::mainShellIcon(QStringLiteral("new")));
    skbHistory->setPicture(ui::mainShellIcon(QStringLiteral("history")));
    for (TSkinButton *b : {skbNew, skbHistory}) {
        b->setHavePicture(true);
        QFont font = b->font();
        // The font is taken from the button and only made bold, which keeps the 13 pixels set in
        // makeWideButton.
        font.setBold(true);
        b->setFont(font);
    }

    auto groupLabel = [page](const QString &name, const QString &text, int top) {
        QLabel *label = makeLabel(page, name, text);
        QFont font = label->font();
        font.setPixelSize(14);
        font.setBold(true);
        label->setFont(font);
        setTextColour(label, pal::steel700());
        label->setGeometry(kColumnLeft, top, kColumnWidth, 22);
        return label;
    };
    auto toolRow = [page](const QString &name, const QString &caption, int top) {
        TSkinButton *b = makeWideButton(page, name, caption,
                                        QRect(kColumnLeft, top, kColumnWidth, kButtonHeight));
        b->setAlignment(Qt::AlignLeft);
        return b;
    };
    // The two groups of tool buttons from the top of the card, the program's buttons from its
    // foot; the captions are the English design texts until the language file's are applied.
    const int first = kTop + 14;
    // The groups start at y 60 and 224. In the first the rows stand at 92, 132 and 172, the last
    // ending at 206; in the second at 256, 296 and 336, ending at 370, well above the rule at
    // 439.5.
    const int second = first + 164;
    LblSelect = groupLabel(QStringLiteral("LblSelect"), QStringLiteral("Selection"), first);
    LblCalculat = groupLabel(QStringLiteral("LblCalculat"), QStringLiteral("Calculation"), second);
    const QString actuators = QStringLiteral("Electric actuators");
    const QString rotaries = QStringLiteral("Rotary tables");
    const QString grippers = QStringLiteral("Grippers");
    skbActuatorSelect = toolRow(QStringLiteral("skbActuatorSelect"), actuators, first + 32);
    skbRotarySelect = toolRow(QStringLiteral("skbRotarySelect"), rotaries, first + 72);
    skbGurippaSelect = toolRow(QStringLiteral("skbGurippaSelect"), grippers, first + 112);
    skbActuatorCalculat = toolRow(QStringLiteral("skbActuatorCalculat"), actuators, second + 32);
    skbRotaryCalculat = toolRow(QStringLiteral("skbRotaryCalculat"), rotaries, second + 72);
    skbGurippaCalculat = toolRow(QStringLiteral("skbGurippaCalculat"), grippers, second + 112);

    const int top = kProgramButtonsTop;
    skbOtherSet = toolRow(QStringLiteral("skbOtherSet"), QStringLiteral("Settings"), top);
    skbUpdate = toolRow(QStringLiteral("skbUpdate"), QStringLiteral("Online update"),
                        top + kButtonStep);
    sbkHelp = toolRow(QStringLiteral("sbkHelp"), QStringLiteral("Help"), top + 2 * kButtonStep);
    // The same place as top + 3 * kButtonStep, 454 + 120 = 574.
    sbExit = toolRow(QStringLiteral("sbExit"), QStringLiteral("Exit"), kLastButtonTop);

    // The position in the array is the tool type: 0 to 2 the selections, 3 to 5 the calculations,
    // each in the order actuator, rotary, gripper. The hint labels use the same numbering.
    m_toolButtons = {skbActuatorSelect, skbRotarySelect, skbGurippaSelect,
                     skbActuatorCalculat, skbRotaryCalculat, skbGurippaCalculat};
    // The page starts with the first tool, type 0, shown as chosen.
    skbActuatorSelect->setDownIn(true);

    m_components.add(skbNew);
    m_components.add(skbHistory);
    m_components.add(LblSelect);
    m_components.add(LblCalculat);
    for (TSkinButton *b : m_toolButtons)
        m_components.add(b);
    for (TSkinButton *b : {skbOtherSet, skbUpdate, sbkHelp, sbExit})
        m_components.add(b);
}

void TFrmMainShell::buildHiddenHintLabels(QWidget *page)
{
    for (const ui::ToolTypeRow &row : ui::toolTypeTable()) {
        QLabel *label = makeLabel(page, QLatin1String(row.newHintLabel), QString());
        label->hide();
        // The tool type is used as an index without a check, so each row of the table must have
        // one from 0 to 5. The labels stay hidden and without text here.
        m_newHintLabels[size_t(row.toolType)] = label;
        m_components.add(label);
    }
    // The named members are second pointers to the same labels. A type without a row in the table
    // would leave its member null.
    ActuatorSelectNewHint = m_newHintLabels[0];
    RotarySelectNewHint = m_newHintLabels[1];
    GurippaSelectNewHint = m_newHintLabels[2];
    ActuatorCalculatNewHint = m_newHintLabels[3];
    RotaryCalculatNewHint = m_newHintLabels[4];
    GurippaCalculatNewHint = m_newHintLabels[5];
}
