/*
 * Builds the result page: specifications and input values on the left, load judgement, motion
 * inputs and chart on the right, all in a scroll area above a fixed row of buttons. The
 * constructor creates the controls through one GripperFormKit and stores them in the page's
 * members; repeated rows take their names from the tables in ResultPageNames.h. It fills in no
 * results. Creation order is registration order, so moving a creation line changes the component
 * list even if the layout looks the same. Afterwards ResizeWatch calls fitContent, which keeps the
 * content tall enough for its wrapped texts.
 */
#include "GripperResultPage.h"

#include "GripperFormKit.h"

#include "ResultPageNames.h"

#include "skin/TSkinButton.h"
#include "units/LeavingButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/SpeedChartView.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace gripper::forms {

namespace {

// The name tables hold plain char strings, and Latin-1 turns each byte into one character, so the
// names should stay ASCII.
QString n(const char *name) { return QLatin1String(name); }

// The column frames get no name and are not registered, so they add no entry to the component
// list.
QFrame *box(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Calls back when the widget it watches is shown, resized or asks for a new layout.
class ResizeWatch : public QObject
{
public:
    // The parent owns the watch. Passing the watched widget itself as parent makes both end
    // together.
    ResizeWatch(QObject *parent, std::function<void()> resized)
        : QObject(parent)
        , m_resized(std::move(resized))
    {
    }

protected:
    // Returning false lets the watched widget handle the event as usual; returning true would
    // swallow its resize and layout events. The callback runs before the widget's own handler.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
            || event->type() == QEvent::Show)
            m_resized();
        return false;
    }

private:
    std::function<void()> m_resized;
};

// The page makes a row of controls for each name the print record reads.
static_assert(std::tuple_size_v<decltype(GripperResultPage::specs)> == specRowNames.size());
// The constructor walks each pair of arrays with one index and no run-time check, so a difference
// in length has to stop the build. Only the lengths are compared, not the order of the entries.
static_assert(std::tuple_size_v<decltype(GripperResultPage::rows)> == loadRowNames.size());

} // namespace

// The page widget must come without a layout, since one is installed on it at the end. The kit is
// a local that holds only a reference to the list, while the widgets live on through their
// parents.
GripperResultPage::GripperResultPage(QWidget *page, ComponentList &list)
{
    GripperFormKit kit(list);
    auto *scroll = new QScrollArea(page);
    // The content follows the width of the viewport instead of keeping its own, which is why its
    // wrapped texts can change height and fitContent has to measure again.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    m_content = content;
    scroll->setWidget(content);
    // m_content is set before this because the callback reads it. fitContent also uses the
    // content's layout, which is installed only near the end of the constructor, so no events
    // should be processed in between. The callback keeps a plain pointer to this page object,
    // which therefore has to outlive the content.
    content->installEventFilter(new ResizeWatch(content, [this] { fitContent(); }));
    resultkit::paintWithPage(scroll);

    PnlResultTitle = kit.heading(content, n("PnlResultTitle"));
    PnlResultTitle1 = kit.label(content, n("PnlResultTitle1"));
    PnlResultTitle2 = kit.label(content, n("PnlResultTitle2"));
    // These two labels are registered but put in no layout. Left visible, they would lie over the
    // other controls at the content's corner. The device labels below are hidden for the same
    // reason.
    PnlResultTitle1->hide();
    PnlResultTitle2->hide();
    QLabel **deviceLabels[] = {&LblDevice, &LblNumber, &LblModel_No, &LblController,
                               &LblSoftware, &LblTeaching_box};
    const char *deviceNames[] = {"LblDevice", "LblNumber", "LblModel_No", "LblController",
                                 "LblSoftware", "LblTeaching_box"};
    // The two arrays are matched by index, so a label added to one needs its name at the same
    // place in the other. The first holds addresses of members, which lets the loop assign the
    // members themselves.
    for (int i = 0; i < 6; ++i) {
        *deviceLabels[i] = kit.label(content, n(deviceNames[i]));
        (*deviceLabels[i])->hide();
    }

    // Left column: part numbers, appearance, specifications.
    auto *left = box(content);
    auto *lg = new QGridLayout(left);
    Lblpinfan = kit.heading(left, n("Lblpinfan"));
    Btnbiangeng = kit.button(left, n("Btnbiangeng"), 150);
    Lblpinfan1 = kit.label(left, n("Lblpinfan1"));
    Lblshezhi = kit.label(left, n("Lblshezhi"));
    Edtpinfan1 = kit.field(left, n("Edtpinfan1"), 0);
    Lblpinfan2 = kit.label(left, n("Lblpinfan2"));
    Lbldanti = kit.label(left, n("Lbldanti"));
    Edtpinfan2 = kit.field(left, n("Edtpinfan2"), 0);
    Lblpinfan3 = kit.label(left, n("Lblpinfan3"));
    Edtpinfan3 = kit.field(left, n("Edtpinfan3"), 0);
    // The kit right-aligns its fields for figures; these three hold text, so they are turned to
    // the left and given room for it.
    for (QLineEdit *e : {Edtpinfan1, Edtpinfan2, Edtpinfan3}) {
        e->setAlignment(Qt::AlignLeft);
        e->setMinimumWidth(170);
    }
    Lblpinfanshuoming = kit.wrappedLabel(left, n("Lblpinfanshuoming"));
    BtnOpenWeb = kit.button(left, n("BtnOpenWeb"), 150);
    // The next free row of the left grid, advanced by the last widget placed in a row. The title
    // takes row 0, the part numbers 1 to 3, the explanation 4, the picture 5 and 6 and the
    // specifications heading 7, so the first specification lands in row 8.
    int r = 0;
    lg->addWidget(Lblpinfan, r, 0, 1, 2);
    lg->addWidget(Btnbiangeng, r++, 2, Qt::AlignRight);
    // The third tuple spells out its types because a bare nullptr would be deduced as its own
    // type, and the elements of the list must all have the same one. That row has no middle label,
    // so column 1 stays empty.
    for (auto [a, b, e] : {std::tuple{Lblpinfan1, Lblshezhi, Edtpinfan1},
                           std::tuple{Lblpinfan2, Lbldanti, Edtpinfan2},
                           std::tuple<QLabel *, QLabel *, QLineEdit *>{Lblpinfan3, nullptr,
                                                                       Edtpinfan3}}) {
        lg->addWidget(a, r, 0);
        if (b)
            lg->addWidget(b, r, 1);
        lg->addWidget(e, r++, 2);
    }
    lg->addWidget(Lblpinfanshuoming, r, 0, 1, 2);
    lg->addWidget(BtnOpenWeb, r++, 2, Qt::AlignRight);
    ImgMs = kit.picture(left, n("ImgMs"), 150, 110);
    LblImage_Series = kit.label(left, n("LblImage_Series"));
    sbSilSelect = kit.button(left, n("sbSilSelect"), 150);
    // The picture covers two rows, with the series label beside the upper one and the button
    // beside the lower one; hence r moves on by 2.
    lg->addWidget(ImgMs, r, 0, 2, 1);
    lg->addWidget(LblImage_Series, r, 1, 1, 2);
    lg->addWidget(sbSilSelect, r + 1, 2, Qt::AlignRight);
    r += 2;
    LblSpecifications = kit.heading(left, n("LblSpecifications"));
    lg->addWidget(LblSpecifications, r++, 0, 1, 3);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        SpecRowWidgets &s = specs[i];
        const SpecRowNames &k = specRowNames[i];
        s.name = kit.label(left, n(k.name));
        // A specification without a subName gets no second label. The test of s.sub further down
        // relies on the member still being null in that case.
        if (k.subName)
            s.sub = kit.label(left, n(k.subName));
        s.value = kit.field(left, n(k.field), 0);
        s.unit = kit.label(left, n(k.unit));
        auto *names = new QVBoxLayout;
        names->setSpacing(0);
        names->addWidget(s.name);
        if (s.sub)
            names->addWidget(s.sub);
        lg->addLayout(names, r, 0, 1, 2);
        auto *value = new QHBoxLayout;
        value->addWidget(s.value, 1);
        value->addWidget(s.unit);
        lg->addLayout(value, r++, 2);
    }
    LblDriveMethod1 = kit.label(left, n("LblDriveMethod1"));
    LblDriveMethod2 = kit.label(left, n("LblDriveMethod2"));
    LblFingerGuideType1 = kit.label(left, n("LblFingerGuideType1"));
    LblFingerGuideType2 = kit.label(left, n("LblFingerGuideType2"));
    LblMotorType1 = kit.label(left, n("LblMotorType1"));
    LblMotorType2 = kit.label(left, n("LblMotorType2"));
    // These rows have no field: a second label stands in the column where the specifications show
    // their value.
    for (auto [a, b] : {std::pair{LblDriveMethod1, LblDriveMethod2},
                        std::pair{LblFingerGuideType1, LblFingerGuideType2},
                        std::pair{LblMotorType1, LblMotorType2}}) {
        lg->addWidget(a, r, 0, 1, 2);
        lg->addWidget(b, r++, 2);
    }
    // r is now one past the last used row. Giving that empty row the stretch keeps the rows above
    // packed together when the column is taller than they need.
    lg->setRowStretch(r, 1);

    // Middle column: the input values.
    auto *mid = box(content);
    mid->setMinimumWidth(250);
    // With the Maximum policy the size hint is the upper limit, so this box does not grow when the
    // content grid gives its spare height to the row it stands in.
    mid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *mg = new QGridLayout(mid);
    PnlInputValue = kit.heading(mid, n("PnlInputValue"));
    mg->addWidget(PnlInputValue, 0, 0, 1, 3);
    int m = 1;
    // Makes a row whose label and field are children of a panel, so hiding the panel removes the
    // whole row. The parameters are references to the page's members, which are assigned here.
    auto plain = [&](QFrame *&pnl, const char *pnlName, QLabel *&lbl, const char *lblName,
                     QLineEdit *&edt, const char *edtName) {
        pnl = kit.panel(mid, n(pnlName));
        lbl = kit.label(pnl, n(lblName));
        edt = kit.field(pnl, n(edtName), 0);
        edt->setAlignment(Qt::AlignLeft);
        edt->setMinimumWidth(120);
        auto *h = new QHBoxLayout(pnl);
        h->setContentsMargins(0, 0, 0, 0);
        // Each panel has a layout of its own, so the three rows share no column widths. The common
        // minimum lines up their fields as long as the label texts fit in 150 pixels.
        lbl->setMinimumWidth(150);
        h->addWidget(lbl);
        h->addWidget(edt, 1);
        mg->addWidget(pnl, m++, 0, 1, 3);
    };
    plain(PnlModel_in, "PnlModel_in", LblModel_in, "LblModel_in", RetModel_in, "RetModel_in");
    plain(PlSeries_in, "PlSeries_in", LblSeries_in, "LblSeries_in", EdtSeries_in, "EdtSeries_in");
    plain(PlXingshi_in, "PlXingshi_in", LblXingshi_in, "LblXingshi_in", EdtXingshi_in,
          "EdtXingshi_in");
    // Places label, field and unit directly in the grid. The unit is optional: for a row without
    // one both last arguments are nullptr, and unitName is read only when unit is set.
    auto row3 = [&](QLabel *&lbl, const char *lblName, QLineEdit *&edt, const char *edtName,
                    TSpeedButtonEx **unit, const char *unitName) {
        lbl = kit.label(mid, n(lblName));
        edt = kit.field(mid, n(edtName), 0);
        mg->addWidget(lbl, m, 0);
        mg->addWidget(edt, m, 1);
        if (unit) {
            *unit = kit.unit(mid, n(unitName));
            mg->addWidget(*unit, m, 2);
        }
        ++m;
    };
    // Makes an ordinary label across all three columns, not a kit heading, to stand above the rows
    // of one load.
    auto heading = [&](QLabel *&lbl, const char *lblName) {
        lbl = kit.label(mid, n(lblName));
        mg->addWidget(lbl, m++, 0, 1, 3);
    };
    row3(Lblyongtu_in, "Lblyongtu_in", Edtyongtu_in, "Edtyongtu_in", nullptr, nullptr);
    Edtyongtu_in->setAlignment(Qt::AlignLeft);
    row3(Lblyadangsudu_in, "Lblyadangsudu_in", Edtyadangsudu_in, "Edtyadangsudu_in",
         &SByadangsudu_in, "SByadangsudu_in");
    row3(LblSTR_in, "LblSTR_in", RetSTR_in, "RetSTR_in", &SBSTR_in, "SBSTR_in");
    row3(LblWEIGHT_in, "LblWEIGHT_in", RetWEIGHT_in, "RetWEIGHT_in", &SBWEIGHT_in, "SBWEIGHT_in");
    row3(LblFRI_PRAR_in, "LblFRI_PRAR_in", RetFRI_PRAR_in, "RetFRI_PRAR_in", nullptr, nullptr);
    row3(LblHAND_in, "LblHAND_in", RetHAND_in, "RetHAND_in", &SBHAND_in, "SBHAND_in");
    row3(LblHAND_LEN_in, "LblHAND_LEN_in", RetHAND_LEN_in, "RetHAND_LEN_in", &SBHAND_LEN_in,
         "SBHAND_LEN_in");
    row3(LblHAND_STR_in, "LblHAND_STR_in", RetHAND_STR_in, "RetHAND_STR_in", &SBHAND_STR_in,
         "SBHAND_STR_in");
    // The groups below repeat the external loads of the load page: one input for the vertical load
    // and two for each of the three moments.
    heading(LblVertical_Load_in, "LblVertical_Load_in");
    row3(LblFV_in, "LblFV_in", RetFV_in, "RetFV_in", &SBFV_in, "SBFV_in");
    heading(LblMoment_Pitch_in, "LblMoment_Pitch_in");
    row3(LblMP_F_in, "LblMP_F_in", RetMP_F_in, "RetMP_F_in", &SBMP_F_in, "SBMP_F_in");
    row3(LblMP_L_in, "LblMP_L_in", RetMP_L_in, "RetMP_L_in", &SBMP_L_in, "SBMP_L_in");
    heading(LblMoment_Yaw_in, "LblMoment_Yaw_in");
    row3(LblMY_F_in, "LblMY_F_in", RetMY_F_in, "RetMY_F_in", &SBMY_F_in, "SBMY_F_in");
    row3(LblMY_H_in, "LblMY_H_in", RetMY_H_in, "RetMY_H_in", &SBMY_H_in, "SBMY_H_in");
    heading(LblMoment_Role_in, "LblMoment_Role_in");
    row3(LblMR_F_in, "LblMR_F_in", RetMR_F_in, "RetMR_F_in", &SBMR_F_in, "SBMR_F_in");
    row3(LblMR_L_in, "LblMR_L_in", RetMR_L_in, "RetMR_L_in", &SBMR_L_in, "SBMR_L_in");
    // The title took row 0, the panels 1 to 3, the conditions 4 to 11 and the loads 12 to 22, so m
    // is 23 here, an empty row that takes the spare height.
    mg->setRowStretch(m, 1);

    // Right column: load-factor table, characteristics and chart.
    auto *right = box(content);
    auto *rv = new QVBoxLayout(right);
    LblDetermine = kit.heading(right, n("LblDetermine"));
    rv->addWidget(LblDetermine);
    auto *table = new QGridLayout;
    LblContent = kit.label(right, n("LblContent"));
    LblValue = kit.label(right, n("LblValue"));
    LblUnit = kit.label(right, n("LblUnit"));
    LblMax = kit.label(right, n("LblMax"));
    LblRate = kit.label(right, n("LblRate"));
    table->addWidget(LblContent, 0, 0);
    table->addWidget(LblValue, 0, 1);
    table->addWidget(LblUnit, 0, 2);
    // Spans the maximum and its unit, columns 3 and 4. The mark in column 6 has no column title.
    table->addWidget(LblMax, 0, 3, 1, 2);
    table->addWidget(LblRate, 0, 5);
    // Row 0 holds the column titles, so rows[0] goes to grid row 1. Both arrays are read with the
    // same index, and their order decides which names a row gets.
    for (int i = 0; i < int(rows.size()); ++i) {
        LoadRowWidgets &w = rows[i];
        const LoadRowNames &k = loadRowNames[i];
        w.name = kit.label(right, n(k.name));
        w.value = kit.field(right, n(k.value), 64);
        w.unit = kit.unit(right, n(k.unit), 48);
        w.max = kit.field(right, n(k.max), 64);
        w.unitMax = kit.unit(right, n(k.unitMax), 48);
        w.rate = kit.field(right, n(k.rate), 60);
        // The kit has no plain push button, so the mark is made and registered here, as the last
        // entry of its row. OK is only its starting text; nothing in this constructor judges the
        // load.
        w.mark = new QPushButton(QStringLiteral("OK"), right);
        w.mark->setFixedSize(44, 22);
        registerNamed(w.mark, n(k.mark), list);
        table->addWidget(w.name, i + 1, 0);
        table->addWidget(w.value, i + 1, 1);
        table->addWidget(w.unit, i + 1, 2);
        table->addWidget(w.max, i + 1, 3);
        table->addWidget(w.unitMax, i + 1, 4);
        table->addWidget(w.rate, i + 1, 5);
        table->addWidget(w.mark, i + 1, 6);
    }
    rv->addLayout(table);
    PnlOk = kit.heading(right, n("PnlOk"), QStringLiteral("OK"));
    PnlNG = kit.heading(right, n("PnlNG"), QStringLiteral("NG"));
    PnlOk->setStyleSheet(QStringLiteral("color: #1d7a36; font-size: 16px;"));
    PnlNG->setStyleSheet(QStringLiteral("color: #c0392b; font-size: 16px;"));
    // Both verdicts start hidden, as there is no judgement yet. They share one row with a stretch
    // behind them, so whichever is shown alone stands at the left.
    PnlOk->hide();
    PnlNG->hide();
    auto *verdict = new QHBoxLayout;
    verdict->addWidget(PnlOk);
    verdict->addWidget(PnlNG);
    verdict->addStretch(1);
    rv->addLayout(verdict);

    Panel60 = kit.panel(right, n("Panel60"));
    auto *pg = new QGridLayout(Panel60);
    LblProperty = kit.heading(Panel60, n("LblProperty"));
    RdoUse1 = kit.radio(Panel60, n("RdoUse1"));
    RdoUse2 = kit.radio(Panel60, n("RdoUse2"));
    // Radio buttons with the same parent exclude each other in Qt, so no button group is needed as
    // long as both stay children of Panel60.
    RdoUse1->setChecked(true);
    pg->addWidget(LblProperty, 0, 0, 1, 2);
    pg->addWidget(RdoUse1, 0, 2);
    pg->addWidget(RdoUse2, 0, 3);
    // Row 0 holds the heading and the radio buttons. The four inputs take rows 1 to 4, PnlOABegin
    // 5, PnlTimeResult 6 and the buttons 7, which leaves row 8 for the spacer.
    int p = 1;
    // Parent, grid and row counter are arguments because the helper serves two grids: Panel60
    // counts in p, PnlOABegin in o. The counter is a reference and moves on with the last widget.
    auto input = [&](QWidget *parent, QGridLayout *grid, int &row, const PanelRowNames &names,
                     QLabel *&lbl, QComboBox *&cb, TSpeedButtonEx *&sb) {
        lbl = kit.label(parent, n(names.name));
        cb = kit.input(parent, n(names.field));
        sb = kit.unit(parent, n(names.unit));
        grid->addWidget(lbl, row, 0, 1, 2);
        grid->addWidget(cb, row, 2);
        grid->addWidget(sb, row++, 3);
    };
    // Entries are picked by fixed index, so reordering propertyRowNames would give the controls
    // each other's names. Entries 0 to 3 go to Panel60, 4 and 5 to PnlOABegin.
    const auto &props = propertyRowNames;
    input(Panel60, pg, p, props[0], LblSP, CBSP, SBSP);
    input(Panel60, pg, p, props[1], LblACC, CBACC, SBACC);
    input(Panel60, pg, p, props[2], LblDEC, CBDEC, SBDEC);
    input(Panel60, pg, p, props[3], LblSTR_CAL, CBSTR_CAL, SBSTR_CAL);
    // The two pushing inputs sit in a panel of their own, so they can be shown or hidden together.
    // Its margins are zero to keep its rows flush with those around it.
    PnlOABegin = kit.panel(Panel60, n("PnlOABegin"));
    auto *og = new QGridLayout(PnlOABegin);
    og->setContentsMargins(0, 0, 0, 0);
    int o = 0;
    input(PnlOABegin, og, o, props[4], LblOASP, CBOASP, SBOASP);
    // Where pushing begins takes a two-line name.
    LblOABegin1 = kit.label(PnlOABegin, n(props[5].name));
    // The second line's name is not in the table and is written out here. The input helper makes
    // only one label, so this row is built by hand in row 1 of the panel's grid.
    LblOABegin2 = kit.label(PnlOABegin, n("LblOABegin2"));
    CBOABegin = kit.input(PnlOABegin, n(props[5].field));
    SBOABegin = kit.unit(PnlOABegin, n(props[5].unit));
    auto *two = new QVBoxLayout;
    two->setSpacing(0);
    two->addWidget(LblOABegin1);
    two->addWidget(LblOABegin2);
    og->addLayout(two, o, 0, 1, 2);
    og->addWidget(CBOABegin, o, 2);
    og->addWidget(SBOABegin, o, 3);
    pg->addWidget(PnlOABegin, p++, 0, 1, 4);
    PnlTimeResult = kit.panel(Panel60, n("PnlTimeResult"));
    PnlTimeResult->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    PnlOABegin->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *tg = new QGridLayout(PnlTimeResult);
    tg->setContentsMargins(0, 0, 0, 0);
    // Unlike input, this takes the row by value and does not advance it, so each call states its
    // own row. The figure goes into a field instead of an input box, as it is a result.
    auto time = [&](QWidget *parent, QGridLayout *grid, int row, const PanelRowNames &names,
                    QLabel *&lbl, QLineEdit *&ret, TSpeedButtonEx *&sb) {
        lbl = kit.label(parent, n(names.name));
        ret = kit.field(parent, n(names.field), 90);
        sb = kit.unit(parent, n(names.unit));
        grid->addWidget(lbl, row, 0, 1, 2);
        grid->addWidget(ret, row, 2);
        grid->addWidget(sb, row, 3);
    };
    const auto &times = timeRowNames;
    time(PnlTimeResult, tg, 0, times[0], LblT1, RetT1, SBT1);
    time(PnlTimeResult, tg, 1, times[1], LblT2, RetT2, SBT2);
    time(PnlTimeResult, tg, 2, times[2], LblT3, RetT3, SBT3);
    // The pushing time has a panel of its own: positioning hides it.
    PnlT5 = kit.panel(PnlTimeResult, n("PnlT5"));
    auto *t5 = new QGridLayout(PnlT5);
    t5->setContentsMargins(0, 0, 0, 0);
    time(PnlT5, t5, 0, times[3], LblT5, RetT5, SBT5);
    tg->addWidget(PnlT5, 3, 0, 1, 4);
    // The total comes from table entry 4 and goes to row 4, below the panel with the pushing time
    // in row 3. Hiding that panel closes the gap without moving the other rows.
    time(PnlTimeResult, tg, 4, times[4], LblT, RetT, SBT);
    pg->addWidget(PnlTimeResult, p++, 0, 1, 4);
    SBCalculate = kit.button(Panel60, n("SBCalculate"));
    SBillustrate = kit.button(Panel60, n("SBillustrate"));
    pg->addWidget(SBillustrate, p, 0, 1, 2, Qt::AlignLeft);
    pg->addWidget(SBCalculate, p++, 2, 1, 2, Qt::AlignRight);
    // Spare height goes below the panel's rows, never between them.
    pg->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), p, 0);
    pg->setRowStretch(p, 1);
    rv->addWidget(Panel60);

    // Registered directly, since the kit makes no stacked widgets. This happens before its pages
    // are filled, so the stack precedes the chart and the illustrations in the list.
    NBChart_illustrate = registerNamed(new QStackedWidget(right), n("NBChart_illustrate"), list);
    auto *chartPage = new QWidget(NBChart_illustrate);
    ChartTime = new SpeedChartView(chartPage);
    // The chart adds its own components to the list at this point, after the stack and before the
    // caption below it. Moving the call would change the order of the entries.
    ChartTime->registerComponents(list);
    ChartTime->setMinimumSize(420, 260);
    // The column is as tall as the specifications beside it: the chart keeps a readable
    // shape and the spare height stays below its caption.
    ChartTime->setMaximumHeight(380);
    LblInstruction3 = kit.wrappedLabel(chartPage, n("LblInstruction3"));
    auto *cv = new QVBoxLayout(chartPage);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->addWidget(ChartTime, 1);
    cv->addWidget(LblInstruction3);
    cv->addStretch(1);
    // The illustration of each use: a picture over its caption.
    auto illustration = [&](PictureBox *&picture, const char *pictureName, QLabel *&caption,
                            const char *captionName) {
        auto *sheet = new QWidget(NBChart_illustrate);
        picture = kit.picture(sheet, n(pictureName), 396, 300);
        caption = kit.wrappedLabel(sheet, n(captionName));
        auto *v = new QVBoxLayout(sheet);
        v->addWidget(picture);
        v->addWidget(caption);
        return sheet;
    };
    QWidget *positionPage = illustration(ImgPosition, "ImgPosition", LblInstruction1,
                                         "LblInstruction1");
    QWidget *pressPage = illustration(ImgPress, "ImgPress", LblInstruction2, "LblInstruction2");
    // The adding order fixes the indexes: 0 is the chart, 1 the positioning picture, 2 the
    // pressing picture. Qt makes the first page added the current one, so the stack starts with
    // the chart.
    for (QWidget *w : {chartPage, positionPage, pressPage})
        NBChart_illustrate->addWidget(w);
    rv->addWidget(NBChart_illustrate, 1);
    Lblillustrate = kit.label(right, n("Lblillustrate"));
    LblReturn = kit.label(right, n("LblReturn"));
    // Like the title and device labels above, these two are registered but stand in no layout, so
    // they have to be hidden.
    Lblillustrate->hide();
    LblReturn->hide();

    // The page's buttons stay in view below the scrolled content, as on the other tools'
    // result pages.
    SkbSave = kit.button(page, n("SkbSave"));
    SkbPrint = kit.button(page, n("SkbPrint"));
    SkbReturn3 = kit.button(page, n("SkbReturn3"));
    SkbCancel = kit.button(page, n("SkbCancel"));
    ui::setLeavesPageUnchecked(SkbReturn3);
    ui::setLeavesPageUnchecked(SkbCancel);

    // The columns are already children of the content, so the grid only places them. From here on
    // fitContent has a layout to measure.
    auto *cl = new QGridLayout(content);
    // Two columns fit the main window's work page: the model and the conditions on the left,
    // the judgement and the motion on the right.
    cl->addWidget(PnlResultTitle, 0, 0, 1, 2);
    cl->addWidget(left, 1, 0);
    cl->addWidget(mid, 2, 0);
    // Covers rows 1 and 2, beside both left boxes, so the right column is as tall as the two
    // together.
    cl->addWidget(right, 1, 1, 2, 1);
    cl->setColumnStretch(1, 1);
    cl->setRowStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    // The button row lies outside the content, so it copies the grid's side margins to line up
    // with the columns. Its top margin is 0 because the content already ends with a margin of its
    // own.
    const QMargins margins = cl->contentsMargins();
    buttons->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    buttons->addStretch(1);
    for (TSkinButton *b : {SkbSave, SkbPrint, SkbReturn3, SkbCancel})
        buttons->addWidget(b);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    // Only the scroll area stretches, so the buttons keep their height when the window is resized.
    outer->addWidget(scroll, 1);
    outer->addLayout(buttons);
}

// Sets the measured height as the content's minimum. When the viewport is lower than that, the
// scroll area scrolls instead of squeezing the rows.
void GripperResultPage::fitContent()
{
    // The height at the width the content has: wrapped texts take more lines in a narrower
    // one, so a height measured before the page first showed (at no real width) would differ
    // from the one measured after Back and Next. A resize, a new layout or the page shown
    // measures again.
    QLayout *layout = m_content->layout();
    const int width = m_content->width();
    // A layout without wrapped texts has no height that depends on the width, and at width 0 there
    // is nothing to measure against; both cases use the size hint.
    const int height = layout->hasHeightForWidth() && width > 0
                           ? layout->totalHeightForWidth(width)
                           : layout->sizeHint().height();
    // Setting the minimum can itself cause a resize or layout request, which calls this method
    // again. If the first call sets 900 and the next measures 900, nothing is set and the chain
    // ends.
    if (m_content->minimumHeight() != height)
        m_content->setMinimumHeight(height);
}

} // namespace gripper::forms
