/*
 * Builds the result page: a title, a scrolling area with model, load rates, chart, calculator and
 * conditions, and a bar of buttons. The constructor leaves parts of the work to buildModelColumn
 * and buildChart, which also set members. Widgets are registered in components as the building
 * goes on, so moving a block also changes the order of registration. The widgets belong to their
 * Qt parents, and the members set here just point to them. Several captions and glyphs stay hidden
 * and hold the texts and pictures for visible controls.
 */
#include "ResultPage.h"

#include "ConditionSummaryPanel.h"
#include "LoadRateTableWidget.h"
#include "PageChrome.h"
#include "ResultInputsPanel.h"
#include "ResultPartsPanel.h"
#include "widgets/SpeedChartView.h"

#include "ComponentList.h"
#include "skin/TSkinButton.h"
#include "units/LeavingButton.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace actuator::forms {

namespace {

// Made without a name because registerNamed receives it. The panel is hidden but still registered,
// so its text stays within reach of code that works through the list.
CaptionPanel *hiddenCaption(QWidget *parent, const QString &name, const QString &caption,
                            ComponentList &components)
{
    CaptionPanel *panel = registerNamed(makeCaptionPanel(parent, {}, caption), name, components);
    panel->hide();
    return panel;
}

// A wrapped note keeps its heights by width: the page's layout asks for them many times.
QLabel *note(QWidget *parent, const QString &name, ComponentList &components)
{
    auto *label = registerNamed(new WrappingLabel(parent), name, components);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    resultkit::setTextColour(label, QColor(70, 80, 95));
    return label;
}

// Glyphs of SBillustrate, 16 x 16 on the transparent magenta of the skin buttons: a small
// picture (show the illustration) and a speed curve (back to the chart).
QPixmap glyphCanvas()
{
    QPixmap glyph(16, 16);
    glyph.fill(QColor(255, 0, 255));
    return glyph;
}

// The painter keeps its default hard edges. Smoothing would mix the outline with the magenta
// ground, and mixed pixels would no longer match the transparent colour.
QPixmap illustrationGlyph()
{
    QPixmap glyph = glyphCanvas();
    QPainter p(&glyph);
    p.setPen(QColor(40, 60, 90));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(1, 2, 13, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 180));
    p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(7, 6), QPoint(10, 10), QPoint(12, 8),
                            QPoint(13, 12)}));
    p.setBrush(QColor(230, 170, 40));
    p.drawEllipse(QPoint(11, 5), 1, 1);
    return glyph;
}

// Two axes and a trapezoid: the line climbs from (3,13) to (6,5), stays level to (10,5) and falls
// to (13,13), as y grows downwards. That is the speed of a motion that accelerates, runs steadily
// and decelerates.
QPixmap chartGlyph()
{
    QPixmap glyph = glyphCanvas();
    QPainter p(&glyph);
    p.setPen(QColor(40, 60, 90));
    p.drawLine(2, 1, 2, 14);
    p.drawLine(2, 14, 15, 14);
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawPolyline(QPolygon({QPoint(3, 13), QPoint(6, 5), QPoint(10, 5), QPoint(13, 13)}));
    return glyph;
}

} // namespace

ResultPage::ResultPage(QWidget *page, ComponentList &components)
{
    // The title starts empty; PnlTitle1 and PnlTitle2 below hold the two wordings for it.
    const PageFrame frame = makePageFrame(page, QStringLiteral("PnlTitle"), QString(),
                                          QStringLiteral("PnlResultButtons"));
    PnlTitle = frame.title;
    components.add(PnlTitle);
    PnlTitle1 = hiddenCaption(page, QStringLiteral("PnlTitle1"), QStringLiteral("Selection result"),
                              components);
    PnlTitle2 = hiddenCaption(page, QStringLiteral("PnlTitle2"),
                              QStringLiteral("Calculation result"), components);
    // The page holds more than its window: the model with its part numbers and specifications
    // across the top, then the load rates with the chart on the left and the calculator on the
    // right; the area scrolls.
    auto *scroll = new QScrollArea(frame.content);
    scroll->setObjectName(QStringLiteral("ScrResult"));
    scroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, content wider than the window is cut off, so minimum widths inside
    // the area have to stay modest.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // A click on the page between its controls does not pull the focus to the area: an input
    // is left for another control only.
    scroll->setFocusPolicy(Qt::TabFocus);
    auto *outer = new QVBoxLayout(frame.content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Made inside the area's window at once: handing a finished page over to it would pass
    // fonts and colours down to every control once more.
    auto *area = new QWidget(scroll->viewport());
    // setWidget makes the area fill its own background, so it needs the Window colour of the
    // content around it.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, frame.content->palette().color(QPalette::Window));
    area->setPalette(palette);
    auto *rows = new QVBoxLayout(area);
    rows->setContentsMargins(6, 6, 10, 6);
    rows->setSpacing(10);
    auto *top = new QHBoxLayout;
    top->setSpacing(14);
    // Must come before parts is added to the row: this call also creates parts, as a child of the
    // area and not of the returned column.
    QWidget *modelColumn = buildModelColumn(area, components);
    top->addWidget(modelColumn);
    top->addWidget(parts, 1);
    rows->addLayout(top);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(14);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    loadRates = new LoadRateTableWidget(area);
    loadRates->registerComponents(components);
    left->addWidget(loadRates);
    left->addWidget(buildChart(area, components), 1);
    // Added without a stretch factor while the right side gets 1, so extra width goes to the
    // calculator and the conditions.
    bottom->addLayout(left);
    // The calculator, and under it the conditions the result was checked with.
    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    inputs = new ResultInputsPanel(area);
    inputs->registerComponents(components);
    right->addWidget(inputs, 0, Qt::AlignTop);
    summary = new ConditionSummaryPanel(area);
    summary->registerComponents(components);
    right->addWidget(summary, 1);
    bottom->addLayout(right, 1);
    rows->addLayout(bottom, 1);
    // Handed over last, because Qt expects the widget's layout to be in place when the scroll area
    // takes it.
    scroll->setWidget(area);
    SkbReturn = makeWizardButton(frame.buttons, QStringLiteral("SkbReturn"), QStringLiteral("Back"));
    SkbPrint = makeWizardButton(frame.buttons, QStringLiteral("SkbPrint"), QStringLiteral("Print"));
    SkbSave = makeWizardButton(frame.buttons, QStringLiteral("SkbSave"), QStringLiteral("Save"));
    sbSilSelect = makeWizardButton(frame.buttons, QStringLiteral("sbSilSelect"),
                                   QStringLiteral("System picture"));
    SkbCancel = makeWizardButton(frame.buttons, QStringLiteral("SkbCancel"),
                                 QStringLiteral("Cancel"));
    placeBarButtons(frame.buttons, {SkbReturn, SkbPrint, SkbSave, sbSilSelect, SkbCancel});
    // Only Back and Cancel get this mark; a further button that leaves the page needs the same
    // decision.
    ui::setLeavesPageUnchecked(SkbReturn);
    ui::setLeavesPageUnchecked(SkbCancel);
    for (TSkinButton *b : {SkbReturn, SkbPrint, SkbSave, sbSilSelect, SkbCancel})
        components.add(b);
}

QWidget *ResultPage::buildModelColumn(QWidget *content, ComponentList &components)
{
    auto *column = new QWidget(content);
    column->setFixedWidth(190);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    panChrst = registerNamed(makeCaptionPanel(column, {}, {}), QStringLiteral("panChrst"), components);
    panChrst->setFrameStyle(QFrame::NoFrame);
    panChrst->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panChrst->setContentsMargins(6, 0, 6, 0);
    panChrst->setFixedHeight(26);
    QFont bold = panChrst->font();
    bold.setBold(true);
    panChrst->setFont(bold);
    // The class selector limits the rule to CaptionPanel, so a child widget of another class would
    // not take over the background and the bottom line.
    panChrst->setStyleSheet(QStringLiteral(
        "CaptionPanel { background: rgb(232, 236, 244); border-bottom: 2px solid rgb(60, 120, 180); }"));
    layout->addWidget(panChrst);
    // panChrst starts empty; this caption and the next hold its wordings for a selected and for a
    // checked model.
    panChrst1 = hiddenCaption(column, QStringLiteral("panChrst1"), QStringLiteral("Selected model"),
                              components);
    panChrst2 = hiddenCaption(column, QStringLiteral("panChrst2"), QStringLiteral("Checked model"),
                              components);
    auto *mounting = new QVBoxLayout;
    // Created and registered before the captions but placed under them, because the captions'
    // layout is added to the column first.
    ImgResultMS = registerNamed(new PictureBox(column), QStringLiteral("ImgResultMS"), components);
    ImgResultMS->setScaledContents(true);
    ImgResultMS->setFixedSize(140, 119);
    auto *captions = new QVBoxLayout;
    PlResultMS = registerNamed(makeCaptionPanel(column, {}, {}), QStringLiteral("PlResultMS"), components);
    PlResultMS->setFrameStyle(QFrame::NoFrame);
    PlResultMS->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    PlResultMS->setFixedHeight(22);
    resultkit::setTextColour(PlResultMS, QColor(70, 80, 95));
    LblResult = registerNamed(makeLabel(column, {}, QStringLiteral("Mounting")), QStringLiteral("LblResult"),
                      components);
    LblResult->hide();
    LblResultMS = registerNamed(makeLabel(column, {}, {}), QStringLiteral("LblResultMS"), components);
    // Reuses the bold font derived from panChrst above, so the heading and this label match.
    LblResultMS->setFont(bold);
    captions->addWidget(PlResultMS);
    captions->addWidget(LblResultMS);
    captions->addStretch(1);
    mounting->addLayout(captions);
    mounting->addWidget(ImgResultMS, 0, Qt::AlignHCenter);
    layout->addLayout(mounting);
    layout->addStretch(1);
    parts = new ResultPartsPanel(content);
    parts->registerComponents(components);
    return column;
}

// Builds a stack of three pages with a switch button beneath it. The button stands outside the
// stack, so it stays in reach whichever page is in front.
QWidget *ResultPage::buildChart(QWidget *content, ComponentList &components)
{
    auto *holder = new QWidget(content);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    NBChart_illustrate = registerNamed(new QStackedWidget(holder), QStringLiteral("NBChart_illustrate"),
                               components);
    // The position here becomes the page's index in the stack: 0 the chart, 1 and 2 the pictures.
    // Any switching by index depends on this order.
    const char *const pages[] = {"Chart", "ImgPosition", "ImgPress"};
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget(NBChart_illustrate);
        // The picture pages get a suffix, as in ImgPositionPage, because the plain name goes to
        // the picture itself.
        page->setObjectName(QLatin1String(pages[i]) + (i == 0 ? QString() : QStringLiteral("Page")));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        if (i == 0) {
            ChartTime = new SpeedChartView(page);
            ChartTime->registerComponents(components);
            pageLayout->addWidget(ChartTime, 1);
            // The chart's note is number 3 although its page comes first; numbers 1 and 2 follow
            // the index of the picture pages.
            LblInstruction3 = note(page, QStringLiteral("LblInstruction3"), components);
            pageLayout->addWidget(LblInstruction3);
        } else {
            auto *picture = registerNamed(new PictureBox(page), QLatin1String(pages[i]), components);
            pageLayout->addWidget(picture, 1);
            // With i at 1 or 2 the name becomes LblInstruction1 or LblInstruction2, and the choice
            // below stores picture and note in the matching members. A fourth page would need its
            // own case, since every index but 1 goes to ImgPress and LblInstruction2.
            QLabel *text = note(page, QStringLiteral("LblInstruction%1").arg(i), components);
            pageLayout->addWidget(text);
            (i == 1 ? ImgPosition : ImgPress) = picture;
            (i == 1 ? LblInstruction1 : LblInstruction2) = text;
        }
        NBChart_illustrate->addWidget(page);
    }
    NBChart_illustrate->setMinimumHeight(330);
    layout->addWidget(NBChart_illustrate, 1);
    SBillustrate = makeWizardButton(holder, QStringLiteral("SBillustrate"),
                                    QStringLiteral("Illustration"));
    components.add(SBillustrate);
    Lblillustrate = registerNamed(makeLabel(holder, {}, QStringLiteral("Illustration")),
                          QStringLiteral("Lblillustrate"), components);
    LblReturn = registerNamed(makeLabel(holder, {}, QStringLiteral("Chart")), QStringLiteral("LblReturn"),
                      components);
    // These two labels keep the button's possible captions, as ImgShow and ImgHide keep its
    // glyphs.
    Lblillustrate->hide();
    LblReturn->hide();
    ImgShow = registerNamed(new PictureBox(holder), QStringLiteral("ImgShow"), components);
    ImgShow->setPixmap(illustrationGlyph());
    ImgShow->hide();
    ImgHide = registerNamed(new PictureBox(holder), QStringLiteral("ImgHide"), components);
    ImgHide->setPixmap(chartGlyph());
    ImgHide->hide();
    // A stack starts on the first page added, here the chart, so the button begins with the glyph
    // that leads to the illustration. ImgShow must have its pixmap by now, or the button would get
    // an empty one.
    SBillustrate->setPicture(ImgShow->pixmap());
    SBillustrate->setHavePicture(true);
    layout->addWidget(SBillustrate, 0, Qt::AlignLeft);
    return holder;
}

} // namespace actuator::forms
