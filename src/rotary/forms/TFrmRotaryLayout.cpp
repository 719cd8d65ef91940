#include "TFrmRotary.h"

#include "widgets/EditableCombo.h"
#include "widgets/PictureButton.h"
#include "widgets/ResultWidgetKit.h"

#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/SpeedChartView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

template<class T>
T *named(T *w, const QString &name, ComponentList &list)
{
    return registerNamed(w, name, list);
}

QLabel *hiddenLabel(QWidget *parent, const QString &name, ComponentList &list)
{
    QLabel *label = named(new QLabel(parent), name, list);
    label->hide();
    return label;
}

PictureBox *picture(QWidget *parent, const QString &name, ComponentList &list, QSize size)
{
    PictureBox *p = named(new PictureBox(parent), name, list);
    p->setFixedSize(size);
    p->setScaledContents(true);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QLineEdit *readOnlyEdit(QWidget *parent, const QString &name, ComponentList &list, int width)
{
    QLineEdit *e = named(new QLineEdit(parent), name, list);
    e->setReadOnly(true);
    e->setFixedWidth(width);
    return e;
}

} // namespace

RotaryInput TFrmRotary::makeInput(QWidget *parent, const QString &suffix)
{
    RotaryInput in;
    in.label = named(new QLabel(parent), QStringLiteral("Lbl") + suffix, m_components);
    in.combo = named(new QComboBox(parent), QStringLiteral("Cb") + suffix, m_components);
    ui::makeEditable(in.combo);
    in.combo->setFixedWidth(110);
    in.button = named(new TSpeedButtonEx(parent), QStringLiteral("Btn") + suffix, m_components);
    in.button->setFixedWidth(70);
    return in;
}

RotarySummaryLine TFrmRotary::makeSummaryLine(QWidget *parent, const QString &suffix)
{
    RotarySummaryLine line;
    line.label = named(new QLabel(parent), QStringLiteral("Lbl") + suffix + QStringLiteral("_in"),
                       m_components);
    line.edit = readOnlyEdit(parent, QStringLiteral("Edt") + suffix + QStringLiteral("_in"),
                             m_components, 90);
    line.button = named(new TSpeedButtonEx(parent),
                        QStringLiteral("Btn") + suffix + QStringLiteral("_in"), m_components);
    line.button->setFixedWidth(70);
    return line;
}

void TFrmRotary::buildSelTypePage()
{
    auto *page = named(new QWidget(NBMain), QStringLiteral("PgSelType"), m_components);
    auto *layout = new QVBoxLayout(page);
    PlSelType1Title = named(new QLabel(page), QStringLiteral("PlSelType1Title"), m_components);
    QFont title = PlSelType1Title->font();
    title.setPointSize(title.pointSize() + 3);
    title.setBold(true);
    PlSelType1Title->setFont(title);
    layout->addWidget(PlSelType1Title);
    auto *types = new QHBoxLayout;
    types->addStretch();
    const auto typeBox = [&](PictureButton *&image, QLabel *&label, const QString &n, int tag) {
        auto *box = new QVBoxLayout;
        image = named(new PictureButton(page), QStringLiteral("ImageType") + n, m_components);
        image->setFixedSize(300, 225);
        image->setScaledContents(true);
        setTag(image, tag);
        label = named(new QLabel(page), QStringLiteral("LblType") + n, m_components);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        box->addWidget(image);
        box->addWidget(label);
        types->addLayout(box);
        types->addSpacing(60);
    };
    typeBox(ImageType1, LblType1, QStringLiteral("1"), 1);
    typeBox(ImageType2, LblType2, QStringLiteral("2"), 2);
    types->addStretch();
    layout->addStretch();
    layout->addLayout(types);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnSelType1_Next = named(new TSkinButton(page), QStringLiteral("BtnSelType1_Next"), m_components);
    BtnSelType1_Cancel =
        named(new TSkinButton(page), QStringLiteral("BtnSelType1_Cancel"), m_components);
    buttons->addWidget(BtnSelType1_Next);
    buttons->addWidget(BtnSelType1_Cancel);
    layout->addLayout(buttons);
    NBMain->addWidget(page);
}

void TFrmRotary::buildConditionPage()
{
    auto *page = named(new QWidget(NBMain), QStringLiteral("PgCondition"), m_components);
    auto *layout = new QHBoxLayout(page);

    // Left: load type, drawings, table type and model.
    auto *left = new QVBoxLayout;
    auto *loadBox = named(new QGroupBox(page), QStringLiteral("Plfuhezhonglei"), m_components);
    auto *loadLayout = new QVBoxLayout(loadBox);
    auto *loadButtons = new QHBoxLayout;
    Rbjingfuhe = named(new QRadioButton(loadBox), QStringLiteral("Rbjingfuhe"), m_components);
    Rbguanxingfuhe = named(new QRadioButton(loadBox), QStringLiteral("Rbguanxingfuhe"), m_components);
    Rbguanxingfuhe->setChecked(true);
    loadButtons->addWidget(Rbjingfuhe);
    loadButtons->addWidget(Rbguanxingfuhe);
    loadLayout->addLayout(loadButtons);
    NBJiaodu = named(new QStackedWidget(loadBox), QStringLiteral("NBJiaodu"), m_components);
    auto *staticPage = new QWidget(NBJiaodu);
    auto *staticLayout = new QVBoxLayout(staticPage);
    Imgjingfuhe = picture(staticPage, QStringLiteral("Imgjingfuhe"), m_components, {300, 200});
    LblRotary_JingFuHe1 = named(new QLabel(staticPage), QStringLiteral("LblRotary_JingFuHe1"), m_components);
    LblRotary_JingFuHe2 = named(new QLabel(staticPage), QStringLiteral("LblRotary_JingFuHe2"), m_components);
    LblRotary_JingFuHe2->setWordWrap(true);
    staticLayout->addWidget(Imgjingfuhe);
    staticLayout->addWidget(LblRotary_JingFuHe1);
    staticLayout->addWidget(LblRotary_JingFuHe2);
    staticLayout->addStretch();
    auto *inertialPage = new QWidget(NBJiaodu);
    auto *inertialLayout = new QGridLayout(inertialPage);
    ImgMoCa = picture(inertialPage, QStringLiteral("ImgMoCa"), m_components, {200, 150});
    ImgJiaoDu = picture(inertialPage, QStringLiteral("ImgJiaoDu"), m_components, {200, 150});
    LbLMoCa = named(new QLabel(inertialPage), QStringLiteral("LbLMoCa"), m_components);
    LblJiaoDu = named(new QLabel(inertialPage), QStringLiteral("LblJiaoDu"), m_components);
    LblJiaoDu->setWordWrap(true);
    LbLMoCa->setWordWrap(true);
    inertialLayout->addWidget(ImgMoCa, 0, 0);
    inertialLayout->addWidget(ImgJiaoDu, 0, 1);
    inertialLayout->addWidget(LbLMoCa, 1, 0);
    inertialLayout->addWidget(LblJiaoDu, 1, 1);
    NBJiaodu->addWidget(staticPage);
    NBJiaodu->addWidget(inertialPage);
    loadLayout->addWidget(NBJiaodu);
    ImgFuheShuoMing = picture(loadBox, QStringLiteral("ImgFuheShuoMing"), m_components, {410, 60});
    loadLayout->addWidget(ImgFuheShuoMing);
    left->addWidget(loadBox);

    auto *tableBox = named(new QGroupBox(page), QStringLiteral("Plleixing"), m_components);
    auto *tableLayout = new QGridLayout(tableBox);
    Imgjiben = named(new PictureButton(tableBox), QStringLiteral("Imgjiben"), m_components);
    Imggaojingdu = named(new PictureButton(tableBox), QStringLiteral("Imggaojingdu"), m_components);
    for (PictureButton *p : {Imgjiben, Imggaojingdu}) {
        p->setFixedSize(150, 100);
        p->setScaledContents(true);
    }
    setTag(Imgjiben, 0);
    setTag(Imggaojingdu, 1);
    Lbljiben = named(new QLabel(tableBox), QStringLiteral("Lbljiben"), m_components);
    Lblgaojingdu = named(new QLabel(tableBox), QStringLiteral("Lblgaojingdu"), m_components);
    CbLeixing = named(new QComboBox(tableBox), QStringLiteral("CbLeixing"), m_components);
    tableLayout->addWidget(Imgjiben, 0, 0);
    tableLayout->addWidget(Imggaojingdu, 0, 1);
    tableLayout->addWidget(Lbljiben, 1, 0, Qt::AlignHCenter);
    tableLayout->addWidget(Lblgaojingdu, 1, 1, Qt::AlignHCenter);
    tableLayout->addWidget(CbLeixing, 2, 0, 1, 2);
    Plpinfan = named(new QWidget(tableBox), QStringLiteral("Plpinfan"), m_components);
    auto *modelLayout = new QHBoxLayout(Plpinfan);
    modelLayout->setContentsMargins(0, 0, 0, 0);
    Lblxinghao = named(new QLabel(Plpinfan), QStringLiteral("Lblxinghao"), m_components);
    Cbpinfan = named(new QComboBox(Plpinfan), QStringLiteral("Cbpinfan"), m_components);
    modelLayout->addWidget(Lblxinghao);
    modelLayout->addWidget(Cbpinfan, 1);
    tableLayout->addWidget(Plpinfan, 3, 0, 1, 2);
    left->addWidget(tableBox);
    left->addStretch();
    layout->addLayout(left);

    // Right: the input panels.
    auto *right = new QVBoxLayout;
    const auto panel = [&](QGroupBox *&box, const QString &name) {
        box = named(new QGroupBox(page), name, m_components);
        right->addWidget(box);
        return new QGridLayout(box);
    };
    const auto row = [](QGridLayout *g, const RotaryInput &in) {
        const int r = g->count() == 0 ? 0 : g->rowCount();
        g->addWidget(in.label, r, 0);
        g->addWidget(in.combo, r, 1);
        g->addWidget(in.button, r, 2);
    };
    QGridLayout *common = panel(Plshiyongtiaojian1, QStringLiteral("Plshiyongtiaojian1"));
    ENT = makeInput(Plshiyongtiaojian1, QStringLiteral("_ENT"));
    row(common, ENT);
    QGridLayout *use = panel(Plshiyongtiaojian2, QStringLiteral("Plshiyongtiaojian2"));
    ANG = makeInput(Plshiyongtiaojian2, QStringLiteral("_ANG"));
    MOUNT = makeInput(Plshiyongtiaojian2, QStringLiteral("_MOUNT"));
    MOUNT.combo->setEditable(false);
    row(use, ANG);
    row(use, MOUNT);
    auto *friction = new QButtonGroup(this);
    RbFR1 = named(new QRadioButton(Plshiyongtiaojian2), QStringLiteral("RbFR1"), m_components);
    RbFR2 = named(new QRadioButton(Plshiyongtiaojian2), QStringLiteral("RbFR2"), m_components);
    friction->addButton(RbFR1);
    friction->addButton(RbFR2);
    RbFR1->setChecked(true);
    auto *position = new QButtonGroup(this);
    RbPos1 = named(new QRadioButton(Plshiyongtiaojian2), QStringLiteral("RbPos1"), m_components);
    RbPos2 = named(new QRadioButton(Plshiyongtiaojian2), QStringLiteral("RbPos2"), m_components);
    position->addButton(RbPos1);
    position->addButton(RbPos2);
    RbPos1->setChecked(true);
    use->addWidget(RbFR1, 2, 0);
    use->addWidget(RbFR2, 2, 1, 1, 2);
    use->addWidget(RbPos1, 3, 0);
    use->addWidget(RbPos2, 3, 1, 1, 2);
    QGridLayout *load = panel(Plfuhetiaojian, QStringLiteral("Plfuhetiaojian"));
    I = makeInput(Plfuhetiaojian, QStringLiteral("_I"));
    M = makeInput(Plfuhetiaojian, QStringLiteral("_M"));
    W = makeInput(Plfuhetiaojian, QStringLiteral("_W"));
    wa = makeInput(Plfuhetiaojian, QStringLiteral("_wa"));
    wb = makeInput(Plfuhetiaojian, QStringLiteral("_wb"));
    Lb = makeInput(Plfuhetiaojian, QStringLiteral("_Lb"));
    for (const RotaryInput *in : {&I, &M, &W, &wa, &wb, &Lb})
        row(load, *in);
    Btncalc_I = named(new TSkinButton(Plfuhetiaojian), QStringLiteral("Btncalc_I"), m_components);
    Btndel_I = named(new TSkinButton(Plfuhetiaojian), QStringLiteral("Btndel_I"), m_components);
    load->addWidget(Btncalc_I, 0, 3);
    load->addWidget(Btndel_I, 1, 3);
    QGridLayout *gravity = panel(Plzhonglitiaojian, QStringLiteral("Plzhonglitiaojian"));
    La = makeInput(Plzhonglitiaojian, QStringLiteral("_La"));
    row(gravity, La);
    QGridLayout *frictionPanel = panel(Plmocalitiaojian, QStringLiteral("Plmocalitiaojian"));
    LCC = makeInput(Plmocalitiaojian, QStringLiteral("_LCC"));
    MM = makeInput(Plmocalitiaojian, QStringLiteral("_MM"));
    MU = makeInput(Plmocalitiaojian, QStringLiteral("_MU"));
    for (const RotaryInput *in : {&LCC, &MM, &MU})
        row(frictionPanel, *in);
    MU.button->hide();
    QGridLayout *clamp = panel(Plyafulitiaojian, QStringLiteral("Plyafulitiaojian"));
    LC = makeInput(Plyafulitiaojian, QStringLiteral("_LC"));
    FP = makeInput(Plyafulitiaojian, QStringLiteral("_FP"));
    row(clamp, LC);
    row(clamp, FP);
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnReturn1 = named(new TSkinButton(page), QStringLiteral("BtnReturn1"), m_components);
    BtnNext = named(new TSkinButton(page), QStringLiteral("BtnNext"), m_components);
    BtnCancel1 = named(new TSkinButton(page), QStringLiteral("BtnCancel1"), m_components);
    buttons->addWidget(BtnReturn1);
    buttons->addWidget(BtnNext);
    buttons->addWidget(BtnCancel1);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    NBMain->addWidget(page);
}

QWidget *TFrmRotary::buildResultTable(QWidget *parent)
{
    auto *box = named(new QWidget(parent), QStringLiteral("PnlChartAndRate"), m_components);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int c = 0;
    for (const char *heading : {"Lblmingcheng", "Lbldanwei", "Lblrulizhi", "Lblrongxuzhi",
                                "Lblbilv", "Lblpanding"}) {
        QLabel *h = named(new QLabel(box), QLatin1String(heading), m_components);
        h->setStyleSheet(QStringLiteral("font-weight: bold"));
        grid->addWidget(h, 0, c++);
        if (QLatin1String(heading) == QLatin1String("Lblpanding"))
            Lblpanding = h;
    }
    for (int i = 0; i < 9; ++i) {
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
        setTag(r.mark, i + 1);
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

QWidget *TFrmRotary::buildMotionArea(QWidget *parent)
{
    auto *box = named(new QWidget(parent), QStringLiteral("PnlChartime"), m_components);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *inputs = named(new QWidget(box), QStringLiteral("PlCalculate"), m_components);
    auto *grid = new QGridLayout(inputs);
    Rbweizhi = named(new QRadioButton(inputs), QStringLiteral("Rbweizhi"), m_components);
    Rbyadang = named(new QRadioButton(inputs), QStringLiteral("Rbyadang"), m_components);
    Rbweizhi->setChecked(true);
    grid->addWidget(Rbweizhi, 0, 0, 1, 2);
    grid->addWidget(Rbyadang, 0, 2);
    AA = makeInput(inputs, QStringLiteral("AA"));
    DD = makeInput(inputs, QStringLiteral("DD"));
    DEG = makeInput(inputs, QStringLiteral("DEG"));
    WW = makeInput(inputs, QStringLiteral("W"));
    int r = 1;
    for (const RotaryInput *in : {&AA, &DD, &DEG, &WW}) {
        grid->addWidget(in->label, r, 0);
        grid->addWidget(in->combo, r, 1);
        grid->addWidget(in->button, r, 2);
        ++r;
    }
    PlyadangInput = named(new QWidget(inputs), QStringLiteral("PlyadangInput"), m_components);
    auto *push = new QGridLayout(PlyadangInput);
    push->setContentsMargins(0, 0, 0, 0);
    DEGP = makeInput(PlyadangInput, QStringLiteral("DEGP"));
    WP = makeInput(PlyadangInput, QStringLiteral("WP"));
    WP.combo->setEnabled(false);
    push->addWidget(DEGP.label, 0, 0);
    push->addWidget(DEGP.combo, 0, 1);
    push->addWidget(DEGP.button, 0, 2);
    push->addWidget(WP.label, 1, 0);
    push->addWidget(WP.combo, 1, 1);
    push->addWidget(WP.button, 1, 2);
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
    connect(NBChart, &QStackedWidget::currentChanged, LblChart,
            [this](int index) { LblChart->setVisible(index == 0); });
    layout->addLayout(chartSide, 1);
    return box;
}

QWidget *TFrmRotary::buildSummary(QWidget *parent)
{
    auto *box = named(new QWidget(parent), QStringLiteral("PnlNumberData_in"), m_components);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    PnlInputValue = named(new QLabel(box), QStringLiteral("PnlInputValue"), m_components);
    PnlInputValue->setStyleSheet(QStringLiteral("font-weight: bold"));
    grid->addWidget(PnlInputValue, 0, 0, 1, 3);
    int r = 1;
    const auto text = [&](QLabel *&label, QLineEdit *&edit, const QString &suffix) {
        label = named(new QLabel(box), QStringLiteral("Lbl") + suffix + QStringLiteral("_in"),
                      m_components);
        edit = readOnlyEdit(box, QStringLiteral("Edt") + suffix + QStringLiteral("_in"),
                            m_components, 200);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r++, 1, 1, 2);
    };
    const auto number = [&](RotarySummaryLine &line, const QString &suffix) {
        line = makeSummaryLine(box, suffix);
        grid->addWidget(line.label, r, 0);
        grid->addWidget(line.edit, r, 1);
        grid->addWidget(line.button, r++, 2);
    };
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
    MU_in.button->hide();
    return box;
}

void TFrmRotary::buildResultPage()
{
    auto *page = named(new QWidget(NBMain), QStringLiteral("PgResult"), m_components);
    // At the main window's design size the two columns need more height than the page has:
    // they scroll, the button bar stays below them.
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("ScrResult"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("PgResultContent"));
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    scroll->setWidget(content);
    resultkit::paintWithPage(scroll);
    outer->addWidget(scroll, 1);
    auto *left = new QVBoxLayout;
    PnlResultTitle = named(new QLabel(page), QStringLiteral("PnlResultTitle"), m_components);
    QFont title = PnlResultTitle->font();
    title.setPointSize(title.pointSize() + 2);
    title.setBold(true);
    PnlResultTitle->setFont(title);
    left->addWidget(PnlResultTitle);

    auto *parts = new QGridLayout;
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

    Lbljisuanjieguo = named(new QLabel(page), QStringLiteral("Lbljisuanjieguo"), m_components);
    Lbljisuanjieguo->setStyleSheet(QStringLiteral("font-weight: bold"));
    left->addWidget(Lbljisuanjieguo);
    left->addWidget(buildResultTable(page));

    // Two times a row: four in one row cut their names off at the design width.
    auto *times = named(new QWidget(page), QStringLiteral("PnlTimeResult"), m_components);
    auto *timeGrid = new QGridLayout(times);
    timeGrid->setContentsMargins(0, 0, 0, 0);
    timeGrid->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        const int row = i / 2;
        const int column = (i % 2) * 3;
        const QString n = QString::number(i + 1);
        QWidget *holder = times;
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
            timeGrid->addWidget(PlT4, row, column, 1, 3);
        } else {
            timeGrid->addWidget(LblT[i], row, column);
            timeGrid->addWidget(EdtT[i], row, column + 1);
            timeGrid->addWidget(BtnT[i], row, column + 2);
        }
    }
    timeGrid->setColumnStretch(6, 1);
    left->addWidget(times);

    Lblteixing = named(new QLabel(page), QStringLiteral("Lblteixing"), m_components);
    Lblteixing->setStyleSheet(QStringLiteral("font-weight: bold"));
    left->addWidget(Lblteixing);
    left->addWidget(buildMotionArea(page), 1);
    layout->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *loadRow = new QHBoxLayout;
    Imgfuhezhonglei = picture(page, QStringLiteral("Imgfuhezhonglei"), m_components, {120, 80});
    Lblfuhezhonglei_Result =
        named(new QLabel(page), QStringLiteral("Lblfuhezhonglei_Result"), m_components);
    loadRow->addWidget(Imgfuhezhonglei);
    loadRow->addWidget(Lblfuhezhonglei_Result, 1);
    right->addLayout(loadRow);
    Lblshiyang = named(new QLabel(page), QStringLiteral("Lblshiyang"), m_components);
    Lblshiyang->setStyleSheet(QStringLiteral("font-weight: bold"));
    right->addWidget(Lblshiyang);
    auto *spec = named(new QWidget(page), QStringLiteral("PnlSpecifications"), m_components);
    auto *specGrid = new QGridLayout(spec);
    specGrid->setContentsMargins(0, 0, 0, 0);
    specGrid->setVerticalSpacing(1);
    specGrid->setColumnStretch(1, 1);
    specGrid->setColumnMinimumWidth(2, 50);
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (c == 2 && (r == 3 || r == 8))
                continue;
            const QString name = QStringLiteral("Lblshiyang%1_%2").arg(r + 1).arg(c + 1);
            shiyang[r][c] = named(new QLabel(spec), name, m_components);
            shiyang[r][c]->setWordWrap(c == 1);
            specGrid->addWidget(shiyang[r][c], r, c);
        }
    }
    right->addWidget(spec);
    right->addWidget(buildSummary(page));
    right->addStretch();
    LblJinfuhe_Result = hiddenLabel(page, QStringLiteral("LblJinfuhe_Result"), m_components);
    LblGuanxingfuhe_Result = hiddenLabel(page, QStringLiteral("LblGuanxingfuhe_Result"), m_components);
    LblJibenxing_Result = hiddenLabel(page, QStringLiteral("LblJibenxing_Result"), m_components);
    LblGaojingduxing_Result = hiddenLabel(page, QStringLiteral("LblGaojingduxing_Result"), m_components);
    Lblxuandingjieguo = hiddenLabel(page, QStringLiteral("Lblxuandingjieguo"), m_components);
    // Texts only the report prints.
    for (const char *name : {"Lblshezhi", "Lbldanti", "Lblpandingjieguo", "Label5", "Label6"})
        hiddenLabel(page, QLatin1String(name), m_components);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnPrint = named(new TSkinButton(page), QStringLiteral("BtnPrint"), m_components);
    BtnSave = named(new TSkinButton(page), QStringLiteral("BtnSave"), m_components);
    BtnReturn = named(new TSkinButton(page), QStringLiteral("BtnReturn"), m_components);
    BtnCancel2 = named(new TSkinButton(page), QStringLiteral("BtnCancel2"), m_components);
    for (TSkinButton *b : {BtnPrint, BtnSave, BtnReturn, BtnCancel2})
        buttons->addWidget(b);
    buttons->setContentsMargins(9, 0, 9, 9);
    layout->addLayout(right, 2);
    outer->addLayout(buttons);
    NBMain->addWidget(page);
}
