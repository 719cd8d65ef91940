#include "ResultPage.h"

#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "PageChrome.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "NumberFormat.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRadioButton>
#include <QStackedWidget>
#include <QValueAxis>

namespace actuator::forms {

namespace {

template<class W>
W *named(W *widget, const QString &name, ComponentList &components)
{
    widget->setObjectName(name);
    components.add(widget);
    return widget;
}

QLineEdit *valueField(QWidget *parent, const QString &name, ComponentList &components)
{
    auto *edit = named(new QLineEdit(parent), name, components);
    edit->setReadOnly(true);
    return edit;
}

CaptionPanel *sectionTitle(QWidget *parent, const QString &name, const QString &caption,
                           const QRect &where, ComponentList &components)
{
    CaptionPanel *panel = makeCaptionPanel(parent, name, caption);
    components.add(panel);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setContentsMargins(6, 0, 6, 0);
    QFont font = panel->font();
    font.setBold(true);
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral(
        "CaptionPanel { background: rgb(232, 236, 244); border-bottom: 2px solid rgb(60, 120, 180); }"));
    panel->setGeometry(where);
    return panel;
}

struct SpecRow
{
    const char *label;
    const char *value;
    const char *caption;
};

constexpr SpecRow specRows[] = {
    {"LblPower_rated", "RetPower_rated", "Rated power (W)"},
    {"LblGuide2", "RetGuide", "Guide"},
    {"LblDrive", "RetDrive", "Drive"},
    {"LblFeed_screw_lead", "RetFeed_screw_lead", "Screw lead (mm)"},
    {"LblRepeatability", "RetRepeatability", "Repeatability (mm)"},
    {"LblUseTemperature", "RetTemperature", "Ambient temperature (degC)"},
    {"LblHumidity", "RetHumidity", "Ambient humidity"},
    {"Lblm_Main_body", "Retm_Main_body", "Body mass (kg)"},
};

} // namespace

ResultPage::ResultPage(QWidget *page, ComponentList &components)
{
    const PageFrame frame = makePageFrame(page, QStringLiteral("PnlTitle"), QString(),
                                          QStringLiteral("PnlResultButtons"));
    PnlTitle = frame.title;
    components.add(PnlTitle);
    PnlTitle1 = named(makeCaptionPanel(page, {}, QStringLiteral("Selection result")),
                      QStringLiteral("PnlTitle1"), components);
    PnlTitle2 = named(makeCaptionPanel(page, {}, QStringLiteral("Calculation result")),
                      QStringLiteral("PnlTitle2"), components);
    PnlTitle1->hide();
    PnlTitle2->hide();
    buildModelColumn(frame.content, components);
    buildRateColumn(frame.content, components);
    buildMotionColumn(frame.content, components);
    SkbReturn = makeWizardButton(frame.buttons, QStringLiteral("SkbReturn"), QStringLiteral("Back"));
    SkbPrint = makeWizardButton(frame.buttons, QStringLiteral("SkbPrint"), QStringLiteral("Print"));
    SkbSave = makeWizardButton(frame.buttons, QStringLiteral("SkbSave"), QStringLiteral("Save"));
    sbSilSelect = makeWizardButton(frame.buttons, QStringLiteral("sbSilSelect"),
                                   QStringLiteral("System picture"));
    SkbCancel = makeWizardButton(frame.buttons, QStringLiteral("SkbCancel"), QStringLiteral("Cancel"));
    placeBarButtons(frame.buttons, {SkbReturn, SkbPrint, SkbSave, sbSilSelect, SkbCancel});
    for (TSkinButton *b : {SkbReturn, SkbPrint, SkbSave, sbSilSelect, SkbCancel})
        components.add(b);
}

void ResultPage::buildModelColumn(QWidget *content, ComponentList &components)
{
    panChrst = sectionTitle(content, QStringLiteral("panChrst"), QString(), {6, 6, 300, 24},
                            components);
    panChrst1 = named(makeCaptionPanel(content, {}, QStringLiteral("Selected model")),
                      QStringLiteral("panChrst1"), components);
    panChrst2 = named(makeCaptionPanel(content, {}, QStringLiteral("Checked model")),
                      QStringLiteral("panChrst2"), components);
    panChrst1->hide();
    panChrst2->hide();
    PlResultMS = named(makeCaptionPanel(content, {}, QString()), QStringLiteral("PlResultMS"),
                       components);
    PlResultMS->setFrameStyle(QFrame::NoFrame);
    PlResultMS->setGeometry(6, 34, 300, 18);
    LblResult = named(makeLabel(content, {}, QStringLiteral("Mounting")), QStringLiteral("LblResult"),
                      components);
    LblResult->hide();
    ImgResultMS = named(new PictureBox(content), QStringLiteral("ImgResultMS"), components);
    ImgResultMS->setScaledContents(true);
    ImgResultMS->setGeometry(20, 54, 112, 95);
    LblResultMS = named(makeLabel(content, {}, {}), QStringLiteral("LblResultMS"), components);
    LblResultMS->setGeometry(140, 90, 166, 20);
    const char *const pinfan[] = {"Set part number", "Actuator", "Controller"};
    for (int i = 0; i < 3; ++i) {
        pinfanLabels[i] = named(makeLabel(content, {}, QLatin1String(pinfan[i])),
                                QStringLiteral("Lblpinfan%1").arg(i + 1), components);
        pinfanLabels[i]->setGeometry(6, 158 + i * 46, 300, 18);
        pinfanEdits[i] = valueField(content, QStringLiteral("Edtpinfan%1").arg(i + 1), components);
        pinfanEdits[i]->setGeometry(6, 176 + i * 46, 300, 22);
    }
    LblSpecifications = named(makeLabel(content, {}, QStringLiteral("Specifications")),
                              QStringLiteral("LblSpecifications"), components);
    QFont bold = LblSpecifications->font();
    bold.setBold(true);
    LblSpecifications->setFont(bold);
    LblSpecifications->setGeometry(6, 300, 300, 20);
    int top = 324;
    for (const SpecRow &row : specRows) {
        QLabel *label = named(makeLabel(content, {}, QLatin1String(row.caption)),
                              QLatin1String(row.label), components);
        label->setGeometry(6, top, 150, 22);
        QLineEdit *value = valueField(content, QLatin1String(row.value), components);
        value->setGeometry(158, top, 148, 22);
        specLabels << label;
        specValues << value;
        top += 26;
    }
    LblUseTemperature = specLabels.at(5);
}

void ResultPage::buildRateColumn(QWidget *content, ComponentList &components)
{
    Lblpandingjieguo = named(makeLabel(content, {}, QStringLiteral("Load rates")),
                             QStringLiteral("Lblpandingjieguo"), components);
    sectionTitle(content, QStringLiteral("PnlRateTitle"), QString(), {318, 6, 396, 24}, components)
        ->hide();
    QFont bold = Lblpandingjieguo->font();
    bold.setBold(true);
    Lblpandingjieguo->setFont(bold);
    Lblpandingjieguo->setGeometry(318, 6, 396, 24);
    SGLoadRate = named(new StringGrid(5, 2, content), QStringLiteral("SGLoadRate"), components);
    SGLoadRate->setFixedCols(0);
    SGLoadRate->setGeometry(318, 32, 396, 254);
    SGLoadRate->verticalHeader()->setDefaultSectionSize(22);
    const char *const titles[] = {"Item", "Value", "Allowable", "Rate", "Judgement"};
    for (int c = 0; c < 5; ++c)
        SGLoadRate->setCell(c, 0, QLatin1String(titles[c]));
    const int widths[] = {120, 70, 100, 60, 40};
    for (int c = 0; c < 5; ++c)
        SGLoadRate->setColumnWidth(c, widths[c]);
    SGLoadRate->horizontalHeader()->setStretchLastSection(true);
    LblNotice = named(makeLabel(content, {}, {}), QStringLiteral("LblNotice"), components);
    LblNotice->setWordWrap(true);
    LblNotice->setGeometry(318, 290, 396, 36);
    LblRateResult = named(makeLabel(content, {}, {}), QStringLiteral("LblRateResult"), components);
    LblRateResult->setGeometry(318, 326, 396, 22);
    buildChart(content, components);
}

void ResultPage::buildChart(QWidget *parent, ComponentList &components)
{
    NBChart_illustrate = named(new QStackedWidget(parent), QStringLiteral("NBChart_illustrate"),
                               components);
    NBChart_illustrate->setGeometry(318, 352, 396, 340);
    QWidget *chartPage = named(new QWidget(NBChart_illustrate), QStringLiteral("Chart"), components);
    ChartTime = named(new QChartView(chartPage), QStringLiteral("ChartTime"), components);
    ChartTime->setGeometry(0, 0, 396, 300);
    auto *chart = new QChart;
    chart->legend()->hide();
    m_speed = new QLineSeries(chart);
    m_position = new QLineSeries(chart);
    m_speed->setPen(QPen(Qt::blue, 2));
    m_position->setPen(QPen(Qt::red, 2));
    chart->addSeries(m_speed);
    chart->addSeries(m_position);
    m_timeAxis = new QValueAxis(chart);
    m_speedAxis = new QValueAxis(chart);
    m_positionAxis = new QValueAxis(chart);
    m_timeAxis->setTitleText(QStringLiteral("Time (s)"));
    m_speedAxis->setTitleText(QStringLiteral("Speed (mm/s)"));
    m_positionAxis->setTitleText(QStringLiteral("Position (mm)"));
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_speedAxis, Qt::AlignLeft);
    chart->addAxis(m_positionAxis, Qt::AlignRight);
    m_speed->attachAxis(m_timeAxis);
    m_speed->attachAxis(m_speedAxis);
    m_position->attachAxis(m_timeAxis);
    m_position->attachAxis(m_positionAxis);
    chart->setMargins(QMargins(2, 2, 2, 2));
    ChartTime->setChart(chart);
    ChartTime->setRenderHint(QPainter::Antialiasing);
    LblInstruction3 = named(makeLabel(chartPage, {}, {}), QStringLiteral("LblInstruction3"),
                            components);
    LblInstruction3->setWordWrap(true);
    LblInstruction3->setGeometry(0, 302, 396, 36);
    NBChart_illustrate->addWidget(chartPage);
    const char *const pages[] = {"ImgPosition", "ImgPress"};
    for (int i = 0; i < 2; ++i) {
        QWidget *page = new QWidget(NBChart_illustrate);
        page->setObjectName(i == 0 ? QStringLiteral("PageImgPosition") : QStringLiteral("PageImgPress"));
        auto *picture = named(new PictureBox(page), QLatin1String(pages[i]), components);
        picture->setGeometry(0, 0, 396, 300);
        QLabel *note = named(makeLabel(page, {}, {}), QStringLiteral("LblInstruction%1").arg(i + 1),
                             components);
        note->setWordWrap(true);
        note->setGeometry(0, 302, 396, 36);
        (i == 0 ? ImgPosition : ImgPress) = picture;
        (i == 0 ? LblInstruction1 : LblInstruction2) = note;
        NBChart_illustrate->addWidget(page);
    }
}

void ResultPage::buildMotionColumn(QWidget *content, ComponentList &components)
{
    sectionTitle(content, QStringLiteral("PnlProperty"), QStringLiteral("Motion"),
                 {724, 6, 272, 24}, components);
    RdoUse1_Result = named(new QRadioButton(QStringLiteral("Positioning"), content),
                           QStringLiteral("RdoUse1_Result"), components);
    RdoUse1_Result->setGeometry(730, 34, 120, 22);
    RdoUse1_Result->setChecked(true);
    RdoUse2_Result = named(new QRadioButton(QStringLiteral("Pushing"), content),
                           QStringLiteral("RdoUse2_Result"), components);
    RdoUse2_Result->setGeometry(856, 34, 120, 22);
    buildInputs(content, components);
    SBCalculate = makeWizardButton(content, QStringLiteral("SBCalculate"), QStringLiteral("Calculate"));
    components.add(SBCalculate);
    PnlTimeResult = named(makePanel(content, {}), QStringLiteral("PnlTimeResult"), components);
    const char *const times[] = {"Acceleration time", "Constant-speed time", "Deceleration time",
                                 "Cycle time", "Pushing time"};
    for (int i = 0; i < 5; ++i) {
        QWidget *holder = PnlTimeResult;
        if (i == 4) {
            PnlT5 = named(makePanel(PnlTimeResult, {}), QStringLiteral("PnlT5"), components);
            PnlT5->setGeometry(0, 4 * 26, 272, 26);
            holder = PnlT5;
        }
        const int top = i == 4 ? 2 : i * 26 + 2;
        timeLabels[i] = named(makeLabel(holder, {}, QLatin1String(times[i])),
                              QStringLiteral("LblT%1").arg(i + 1), components);
        timeLabels[i]->setGeometry(6, top, 130, 22);
        timeValues[i] = valueField(holder, QStringLiteral("RetT%1").arg(i + 1), components);
        timeValues[i]->setGeometry(138, top, 80, 22);
        timeUnits[i] = named(new TSpeedButtonEx(holder), QStringLiteral("SBT%1").arg(i + 1),
                             components);
        timeUnits[i]->setText(QStringLiteral("s"));
        timeUnits[i]->setGeometry(222, top, 46, 22);
    }
    SBillustrate = makeWizardButton(content, QStringLiteral("SBillustrate"),
                                    QStringLiteral("Illustration"));
    components.add(SBillustrate);
    ShowPushPanels(0);
}

void ResultPage::buildInputs(QWidget *parent, ComponentList &components)
{
    struct Row
    {
        const char *combo, *button, *label, *caption;
    };
    const Row rows[] = {
        {"CBStroke_ResultIn", "SBStroke_ResultIn", "LblStroke_ResultIn", "Movement distance"},
        {"CBa1_ResultIn", "SBa1_ResultIn", "Lbla1_ResultIn", "Acceleration"},
        {"CBa2_ResultIn", "SBa2_ResultIn", "Lbla2_ResultIn", "Deceleration"},
        {"CBV_ResultIn", "SBV_ResultIn", "LblV_ResultIn", "Speed"},
        {"CBStartPoint_ResultIn", "SBStartPoint_ResultIn", "LblStartPoint1", "Pushing start point"},
        {"CBPressing_speed_ResultIn", "SBPressing_speed_ResultIn", "LblPressing_speed",
         "Pushing speed"},
    };
    PnlPosition = named(makePanel(parent, {}), QStringLiteral("PnlPosition"), components);
    PnlPosition->setGeometry(724, 60, 272, 4 * 26);
    PnlPressing = named(makePanel(parent, {}), QStringLiteral("PnlPressing"), components);
    PnlPressing->setGeometry(724, 60 + 4 * 26, 272, 2 * 26 + 18);
    for (int i = 0; i < 6; ++i) {
        QWidget *holder = i < 4 ? PnlPosition : PnlPressing;
        const int top = i < 4 ? i * 26 + 2 : (i - 4) * 26 + 2;
        QLabel *label = named(makeLabel(holder, {}, QLatin1String(rows[i].caption)),
                              QLatin1String(rows[i].label), components);
        label->setGeometry(6, top, 118, 22);
        auto *combo = named(new QComboBox(holder), QLatin1String(rows[i].combo), components);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(126, top, 88, 22);
        auto *button = named(new TSpeedButtonEx(holder), QLatin1String(rows[i].button), components);
        button->setGeometry(218, top, 50, 22);
        m_combos << combo;
        m_buttons << button;
        m_labels << label;
    }
    LblStartPoint1 = m_labels.at(int(ResultInput::StartPoint));
    LblStartPoint2 = named(makeLabel(PnlPressing, {}, {}), QStringLiteral("LblStartPoint2"),
                           components);
    LblStartPoint2->setGeometry(6, 54, 260, 16);
}

void ResultPage::bindUnits(UnitBinding &units, const ComponentList &components)
{
    const int parameters[] = {190, 170, 180, 200, 210, 220};
    for (int i = 0; i < 6; ++i) {
        setTag(m_buttons.at(i), parameters[i] / 10);
        units.BindInput(1, parameters[i], m_combos.at(i), m_buttons.at(i), components);
        units.WireInput(m_combos.at(i), m_buttons.at(i), m_labels.at(i), components);
    }
    const int timeItems[] = {922, 923, 924, 926, 925};
    for (int i = 0; i < 5; ++i)
        units.BindResult(1, timeItems[i], 970, timeValues[i], timeUnits[i], components);
}

} // namespace actuator::forms
