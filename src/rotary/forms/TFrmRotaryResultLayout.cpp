/*
 * Creates the widgets of the result page, arranges them and stores them in the form's members,
 * through which the calculation code fills them later. buildResultPage is the entry point: it sets
 * up two scrolling columns, calls buildResultTable and buildMotionArea for the left one and
 * buildSummary for the right one, and adds the page to NBMain, which must already exist. Numbered
 * widgets carry names counted from 1, while the member arrays that hold them count from 0. Page
 * order, tags and grouping panels set here are relied on by the code that shows, hides and
 * switches parts of the page.
 */
#include "TFrmRotary.h"
#include "RotaryLayoutKit.h"

#include "widgets/ResultWidgetKit.h"

#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/SpeedChartView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// The result page of the rotary form: the parts found, the result table, the motion chart
// with its inputs, the specifications and the summary of the conditions.

using namespace rotarylayout;

// Builds one heading row and nine result rows of six columns each, filling the rows array that the
// display code walks by index.
QWidget *TFrmRotary::buildResultTable(QWidget *parent)
{
    auto *box = named(new QWidget(parent), QStringLiteral("PnlChartAndRate"), m_components);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int c = 0;
    for (const char *heading : {"Lblmingcheng", "Lbldanwei", "Lblrulizhi", "Lblrongxuzhi",
                                "Lblbilv", "Lblpanding"}) {
        QLabel *h = boldLabel(box, QLatin1String(heading), m_components);
        grid->addWidget(h, 0, c++);
        // The only heading kept in a member; the others can be reached by their names.
        if (QLatin1String(heading) == QLatin1String("Lblpanding"))
            Lblpanding = h;
    }
    for (int i = 0; i < 9; ++i) {
        // Names count from 1, so rows[0] holds Btndanwei1 and rows[8] holds Btndanwei9.
        const QString n = QString::number(i + 1);
        RotaryResultRow &r = rows[i];
        r.name = named(new QLabel(box), QStringLiteral("Lblmingcheng") + n, m_components);
        r.unit = named(new TSpeedButtonEx(box), QStringLiteral("Btndanwei") + n, m_components);
        r.unit->setFixedWidth(70);
        r.value = readOnlyEdit(box, QStringLiteral("Edtrulizhi") + n, m_components, 80);
        r.allowable = readOnlyEdit(box, QStringLiteral("Edtrongxuzhi") + n, m_components, 110);
        r.ratio = readOnlyEdit(box, QStringLiteral("Edtbilv") + n, m_components, 70);
        r.mark = named(new QPushButton(box), QStringLiteral("BtnShuoming") + n, m_components);
        r.mark->setFixedWidth(44);
        // The tag carries the same number, 1 to 9, that BtnShuomingClick accepts as its row.
        setTag(r.mark, i + 1);
        // Grid row 0 belongs to the headings, so the results start one row lower.
        const int gr = i + 1;
        grid->addWidget(r.name, gr, 0);
        grid->addWidget(r.unit, gr, 1);
        grid->addWidget(r.value, gr, 2);
        grid->addWidget(r.allowable, gr, 3);
        grid->addWidget(r.ratio, gr, 4);
        grid->addWidget(r.mark, gr, 5);
    }
    return box;
}

// Puts the motion inputs on the left and a stack with the chart and two pictures on the right,
// with the caption below the stack.
QWidget *TFrmRotary::buildMotionArea(QWidget *parent)
{
    auto *box = named(new QWidget(parent), QStringLiteral("PnlChartime"), m_components);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *inputs = named(new QWidget(box), QStringLiteral("PlCalculate"), m_components);
    auto *grid = new QGridLayout(inputs);
    // Both radio buttons share one parent, so Qt makes them exclusive: checking one unchecks the
    // other.
    Rbweizhi = named(new QRadioButton(inputs), QStringLiteral("Rbweizhi"), m_components);
    Rbyadang = named(new QRadioButton(inputs), QStringLiteral("Rbyadang"), m_components);
    // One motion must be chosen from the start, because other methods test only Rbyadang and take
    // everything else as the positioning case.
    Rbweizhi->setChecked(true);
    grid->addWidget(Rbweizhi, 0, 0, 1, 2);
    grid->addWidget(Rbyadang, 0, 2);
    AA = makeInput(inputs, QStringLiteral("AA"));
    DD = makeInput(inputs, QStringLiteral("DD"));
    DEG = makeInput(inputs, QStringLiteral("DEG"));
    // The name stem is "W" although the member is WW, so searches by name have to use the shorter
    // form.
    WW = makeInput(inputs, QStringLiteral("W"));
    // The four inputs take grid rows 1 to 4, the push panel row 5 and the buttons row 6; row 7
    // stays empty and takes the spare height.
    int r = 1;
    for (const RotaryInput *in : {&AA, &DD, &DEG, &WW})
        addInputRow(grid, *in, r++);
    // The two push inputs have a panel of their own, so UpdateMotionPanels can show or hide them
    // with one call.
    PlyadangInput = named(new QWidget(inputs), QStringLiteral("PlyadangInput"), m_components);
    auto *push = new QGridLayout(PlyadangInput);
    push->setContentsMargins(0, 0, 0, 0);
    DEGP = makeInput(PlyadangInput, QStringLiteral("DEGP"));
    WP = makeInput(PlyadangInput, QStringLiteral("WP"));
    // WP cannot be typed in. The calculation reads its number from the unit button, and
    // checkMotionInputs does not test it.
    WP.combo->setEnabled(false);
    addInputRow(push, DEGP, 0);
    addInputRow(push, WP, 1);
    grid->addWidget(PlyadangInput, r++, 0, 1, 3);
    Btnjisuan = named(new TSkinButton(inputs), QStringLiteral("Btnjisuan"), m_components);
    Btnshiyitu = named(new TSkinButton(inputs), QStringLiteral("Btnshiyitu"), m_components);
    // Sized by the column, not by the skin's design width, which alone made the inputs wider
    // than the page leaves them beside the chart.
    for (TSkinButton *b : {Btnjisuan, Btnshiyitu}) {
        b->setMinimumSize(100, 30);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    grid->addWidget(Btnjisuan, r, 0);
    grid->addWidget(Btnshiyitu, r, 1, 1, 2);
    grid->setRowStretch(r + 1, 1);
    // These labels are never shown; they hold the two captions and tooltips that BtnshiyituClick
    // copies to the button.
    Lblshiyitushow = hiddenLabel(inputs, QStringLiteral("Lblshiyitushow"), m_components);
    Lblshiyituhide = hiddenLabel(inputs, QStringLiteral("Lblshiyituhide"), m_components);
    layout->addWidget(inputs);

    auto *chartSide = new QVBoxLayout;
    NBChart = named(new QStackedWidget(box), QStringLiteral("NBChart"), m_components);
    ChartTime = new SpeedChartView(NBChart);
    ChartTime->registerComponents(m_components);
    ChartTime->setMinimumSize(290, 240);
    Imgweizhi = picture(NBChart, QStringLiteral("Imgweizhi"), m_components, {290, 166});
    Imgyadang = picture(NBChart, QStringLiteral("Imgyadang"), m_components, {290, 166});
    // The order of these calls fixes the page numbers used elsewhere: 0 for the chart, 1 for
    // Imgweizhi and 2 for Imgyadang. Another page may only be added after them.
    NBChart->addWidget(ChartTime);
    NBChart->addWidget(Imgweizhi);
    NBChart->addWidget(Imgyadang);
    chartSide->addWidget(NBChart);
    LblChart = named(new QLabel(box), QStringLiteral("LblChart"), m_components);
    LblChart->setWordWrap(true);
    chartSide->addWidget(LblChart);
    // The caption tells the chart's curves apart: it goes with the chart, and its place stays
    // so the explanation does not move the page.
    QSizePolicy keepPlace = LblChart->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    LblChart->setSizePolicy(keepPlace);
    // The first page added becomes the current one, so the chart is on show before this connection
    // exists and the caption starts out visible, as it should. With LblChart as context, the
    // connection ends when the label is destroyed.
    connect(NBChart, &QStackedWidget::currentChanged, LblChart,
            [this](int index) { LblChart->setVisible(index == 0); });
    // The chart side takes the extra width; the inputs keep what they need.
    layout->addLayout(chartSide, 1);
    return box;
}

// Builds the read-only list of conditions that ShowInputSummary fills, in three columns: name,
// value and unit button.
QWidget *TFrmRotary::buildSummary(QWidget *parent)
{
    auto *box = named(new QWidget(parent), QStringLiteral("PnlNumberData_in"), m_components);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    PnlInputValue = boldLabel(box, QStringLiteral("PnlInputValue"), m_components);
    grid->addWidget(PnlInputValue, 0, 0, 1, 3);
    // Both lambdas share this counter by reference, so the order of the calls below is the order
    // on the page. Moving or inserting a call shifts everything after it.
    int r = 1;
    // For text conditions without a unit. The pointers are taken by reference so that the form's
    // members are set, and the edit spans the column where a unit button would stand.
    const auto text = [&](QLabel *&label, QLineEdit *&edit, const QString &suffix) {
        label = named(new QLabel(box), QStringLiteral("Lbl") + suffix + QStringLiteral("_in"),
                      m_components);
        edit = readOnlyEdit(box, QStringLiteral("Edt") + suffix + QStringLiteral("_in"),
                            m_components, 200);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r++, 1, 1, 2);
    };
    // For values with a unit. The counter advances only with the last widget, which keeps all
    // three on one row.
    const auto number = [&](RotarySummaryLine &line, const QString &suffix) {
        line = makeSummaryLine(box, suffix);
        grid->addWidget(line.label, r, 0);
        grid->addWidget(line.edit, r, 1);
        grid->addWidget(line.button, r++, 2);
    };
    // Row 0 is the title, so these two lines take rows 1 and 2, ENT row 3, ANG row 4 and so on
    // down to MU.
    text(Lblfuhezhonglei_in, Edtfuhezhonglei_in, QStringLiteral("fuhezhonglei"));
    text(LblLeixing_in, EdtLeixing_in, QStringLiteral("Leixing"));
    number(ENT_in, QStringLiteral("ENT"));
    number(ANG_in, QStringLiteral("ANG"));
    number(MOUNT_in, QStringLiteral("MOUNT"));
    text(LblFR_in, EdtFR_in, QStringLiteral("FR"));
    text(LblPos_in, EdtPos_in, QStringLiteral("Pos"));
    number(LC_in, QStringLiteral("LC"));
    number(FP_in, QStringLiteral("FP"));
    number(I_in, QStringLiteral("I"));
    // This label alone gets its object name replaced, with a second capital L. A search by object
    // name must use that spelling.
    I_in.label->setObjectName(QStringLiteral("LbLI_in"));
    number(M_in, QStringLiteral("M"));
    number(W_in, QStringLiteral("W"));
    number(wa_in, QStringLiteral("wa"));
    number(wb_in, QStringLiteral("wb"));
    number(Lb_in, QStringLiteral("Lb"));
    number(La_in, QStringLiteral("La"));
    number(LCC_in, QStringLiteral("LCC"));
    number(MM_in, QStringLiteral("MM"));
    number(MU_in, QStringLiteral("MU"));
    // ShowInputSummary copies MU as plain text, so there is no unit to switch; the button exists
    // but stays out of sight.
    MU_in.button->hide();
    return box;
}

// Assembles the page and appends it to NBMain, so the page's number there depends on when this is
// called relative to the other pages.
void TFrmRotary::buildResultPage()
{
    auto *page = named(new QWidget(NBMain), QStringLiteral("PgResult"), m_components);
    // At the main window's design size the two columns need more height than the page has:
    // they scroll, the button bar stays below them.
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("ScrResult"));
    // Lets the content widen and grow with the scroll area; scroll bars appear only when it no
    // longer fits.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("PgResultContent"));
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    // The content already has its layout at this point. QScrollArea needs that, because a layout
    // added after setWidget() would leave the content invisible.
    scroll->setWidget(content);
    resultkit::paintWithPage(scroll);
    outer->addWidget(scroll, 1);
    // This column has no widget of its own yet, so its parts are created as children of the page.
    // Adding the column to the content's layout further down moves them into the scrolling
    // content.
    auto *left = new QVBoxLayout;
    PnlResultTitle = titleLabel(page, QStringLiteral("PnlResultTitle"), m_components, 2);
    left->addWidget(PnlResultTitle);

    auto *parts = new QGridLayout;
    // The three lines hold the model set, the model and the controller, in the order ShowModelSet
    // and ApplyModelSet write them.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        Lblpinfan[i] = named(new QLabel(page), QStringLiteral("Lblpinfan") + n, m_components);
        Edtpinfan[i] = readOnlyEdit(page, QStringLiteral("Edtpinfan") + n, m_components, 220);
        parts->addWidget(Lblpinfan[i], i, 0);
        parts->addWidget(Edtpinfan[i], i, 1);
    }
    Btnbiangeng = named(new TSkinButton(page), QStringLiteral("Btnbiangeng"), m_components);
    btngouchengtu = named(new TSkinButton(page), QStringLiteral("btngouchengtu"), m_components);
    BtnOpenWeb = named(new TSkinButton(page), QStringLiteral("BtnOpenWeb"), m_components);
    Lblpinfanshuoming = named(new QLabel(page), QStringLiteral("Lblpinfanshuoming"), m_components);
    parts->addWidget(Btnbiangeng, 0, 2);
    parts->addWidget(btngouchengtu, 1, 2);
    parts->addWidget(BtnOpenWeb, 2, 2);
    parts->addWidget(Lblpinfanshuoming, 3, 0, 1, 3);
    left->addLayout(parts);

    Lbljisuanjieguo = boldLabel(page, QStringLiteral("Lbljisuanjieguo"), m_components);
    left->addWidget(Lbljisuanjieguo);
    left->addWidget(buildResultTable(page));

    // Two times a row: four in one row cut their names off at the design width.
    auto *times = named(new QWidget(page), QStringLiteral("PnlTimeResult"), m_components);
    auto *timeGrid = new QGridLayout(times);
    timeGrid->setContentsMargins(0, 0, 0, 0);
    timeGrid->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        // Each time takes three grid columns. Index 1 gives row 0, column 3; index 2 gives row 1,
        // column 0; index 4 gives row 2, column 0.
        const int row = i / 2;
        const int column = (i % 2) * 3;
        const QString n = QString::number(i + 1);
        QWidget *holder = times;
        // The fourth time gets a holder of its own, because UpdateMotionPanels shows it only for
        // the pushing motion and hides label, value and unit together.
        if (i == 3) {
            PlT4 = named(new QWidget(times), QStringLiteral("PlT4"), m_components);
            holder = PlT4;
        }
        LblT[i] = named(new QLabel(holder), QStringLiteral("LblT") + n, m_components);
        EdtT[i] = readOnlyEdit(holder, QStringLiteral("EdtT") + n, m_components, 60);
        BtnT[i] = named(new TSpeedButtonEx(holder), QStringLiteral("BtnT") + n, m_components);
        BtnT[i]->setFixedWidth(36);
        if (i == 3) {
            auto *l = new QHBoxLayout(PlT4);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(LblT[i]);
            l->addWidget(EdtT[i]);
            l->addWidget(BtnT[i]);
            // The holder covers the three columns its parts would have taken, at row 1, column 3.
            timeGrid->addWidget(PlT4, row, column, 1, 3);
        } else {
            timeGrid->addWidget(LblT[i], row, column);
            timeGrid->addWidget(EdtT[i], row, column + 1);
            timeGrid->addWidget(BtnT[i], row, column + 2);
        }
    }
    // Columns 0 to 5 are in use; the empty seventh one takes the spare width, so the times stay
    // together on the left.
    timeGrid->setColumnStretch(6, 1);
    left->addWidget(times);

    Lblteixing = boldLabel(page, QStringLiteral("Lblteixing"), m_components);
    left->addWidget(Lblteixing);
    // The only part of the left column with a stretch factor, so extra height goes to the chart
    // and its inputs.
    left->addWidget(buildMotionArea(page), 1);
    // With the factor 2 given to the right column, the spare width is shared three to two.
    layout->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *loadRow = new QHBoxLayout;
    Imgfuhezhonglei = picture(page, QStringLiteral("Imgfuhezhonglei"), m_components, {120, 80});
    Lblfuhezhonglei_Result =
        named(new QLabel(page), QStringLiteral("Lblfuhezhonglei_Result"), m_components);
    loadRow->addWidget(Imgfuhezhonglei);
    loadRow->addWidget(Lblfuhezhonglei_Result, 1);
    right->addLayout(loadRow);
    Lblshiyang = boldLabel(page, QStringLiteral("Lblshiyang"), m_components);
    right->addWidget(Lblshiyang);
    auto *spec = named(new QWidget(page), QStringLiteral("PnlSpecifications"), m_components);
    auto *specGrid = new QGridLayout(spec);
    specGrid->setContentsMargins(0, 0, 0, 0);
    specGrid->setVerticalSpacing(1);
    specGrid->setColumnStretch(1, 1);
    specGrid->setColumnMinimumWidth(2, 50);
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Rows 4 and 9 of the specification have no unit label. Nothing is stored for these
            // two cells, so ShowSpecifications tests the pointer before it writes a unit; the two
            // places must stay in step.
            if (c == 2 && (r == 3 || r == 8))
                continue;
            // For r = 3 and c = 1 the name is Lblshiyang4_2.
            const QString name = QStringLiteral("Lblshiyang%1_%2").arg(r + 1).arg(c + 1);
            shiyang[r][c] = named(new QLabel(spec), name, m_components);
            // Only the value column wraps, since its texts come from the catalogue and the column
            // takes the remaining width.
            shiyang[r][c]->setWordWrap(c == 1);
            specGrid->addWidget(shiyang[r][c], r, c);
        }
    }
    right->addWidget(spec);
    right->addWidget(buildSummary(page));
    // Keeps the right column's parts together at the top when the left column is taller.
    right->addStretch();
    // The first four hidden labels hold the wording that ShowInputSummary copies into the summary
    // for the load kind and the type, so they must exist before it runs.
    LblJinfuhe_Result = hiddenLabel(page, QStringLiteral("LblJinfuhe_Result"), m_components);
    LblGuanxingfuhe_Result = hiddenLabel(page, QStringLiteral("LblGuanxingfuhe_Result"), m_components);
    LblJibenxing_Result = hiddenLabel(page, QStringLiteral("LblJibenxing_Result"), m_components);
    LblGaojingduxing_Result = hiddenLabel(page, QStringLiteral("LblGaojingduxing_Result"), m_components);
    Lblxuandingjieguo = hiddenLabel(page, QStringLiteral("Lblxuandingjieguo"), m_components);
    // Texts only the report prints.
    for (const char *name : {"Lblshezhi", "Lbldanti", "Lblpandingjieguo", "Label5", "Label6"})
        hiddenLabel(page, QLatin1String(name), m_components);
    auto *buttons = new QHBoxLayout;
    // The leading stretch pushes the four buttons to the right edge.
    buttons->addStretch();
    BtnPrint = named(new TSkinButton(page), QStringLiteral("BtnPrint"), m_components);
    BtnSave = named(new TSkinButton(page), QStringLiteral("BtnSave"), m_components);
    BtnReturn = named(new TSkinButton(page), QStringLiteral("BtnReturn"), m_components);
    BtnCancel2 = named(new TSkinButton(page), QStringLiteral("BtnCancel2"), m_components);
    for (TSkinButton *b : {BtnPrint, BtnSave, BtnReturn, BtnCancel2})
        buttons->addWidget(b);
    buttons->setContentsMargins(9, 0, 9, 9);
    layout->addLayout(right, 2);
    // Added to the outer layout and not to the content, which keeps the buttons in view while the
    // columns scroll.
    outer->addLayout(buttons);
    NBMain->addWidget(page);
}
