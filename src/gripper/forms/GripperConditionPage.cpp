/*
 * Builds the controls of two wizard pages and lays them out. Each constructor has GripperFormKit
 * create the controls under their component names, stores them in members, and then places them in
 * nested layouts whose outermost one is installed on the page. No signals are connected here, so
 * reactions to the controls must be wired by the code that uses the pages. numberInputs and
 * loadInputs hand out the inputs as groups, and are meaningful once the constructor has run.
 */
#include "GripperConditionPage.h"

#include "GripperFormKit.h"

#include "GripperSeries.h"

#include "skin/TSkinButton.h"
#include "units/LeavingButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gripper::forms {

namespace {

// One "caption | input | unit" row of a grid.
void addInputRow(QGridLayout *grid, int row, QLabel *label, QComboBox *input, QWidget *unit)
{
    grid->addWidget(label, row, 0);
    grid->addWidget(input, row, 1);
    // Without a unit the third cell stays empty, and the caption and input keep their columns.
    if (unit)
        grid->addWidget(unit, row, 2);
}

// Passing the parent installs the layout on it, so each widget can go through here only once: Qt
// refuses a second layout on the same widget.
QVBoxLayout *column(QWidget *parent)
{
    auto *l = new QVBoxLayout(parent);
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(6);
    return l;
}

} // namespace

GripperConditionPage::GripperConditionPage(QWidget *page, ComponentList &list)
{
    // The kit lives only as long as the constructor, while the controls it makes are kept in the
    // members.
    GripperFormKit kit(list);
    auto *left = new QWidget(page);
    auto *right = new QWidget(page);

    LblSeries = kit.heading(left, QStringLiteral("LblSeries"));
    CBSeries = kit.choice(left, QStringLiteral("CBSeries"));
    CBSeries->addItems(seriesNames());
    // The three pictures and their captions sit in a widget of their own, so that the grid can be
    // aligned left as one block in the column.
    auto *pictures = new QWidget(left);
    ImgZ = kit.pictureButton(pictures, QStringLiteral("ImgZ"), 150, 110);
    ImgF = kit.pictureButton(pictures, QStringLiteral("ImgF"), 150, 110);
    ImgS = kit.pictureButton(pictures, QStringLiteral("ImgS"), 150, 110);
    LblRUVM = kit.label(pictures, QStringLiteral("LblRUVM"), QStringLiteral("RUVM"));
    LblRUVT = kit.label(pictures, QStringLiteral("LblRUVT"), QStringLiteral("RUVT"));
    LblRUVN = kit.label(pictures, QStringLiteral("LblRUVN"), QStringLiteral("RUVN"));
    auto *pictureGrid = new QGridLayout(pictures);
    pictureGrid->setContentsMargins(0, 0, 0, 0);
    // The column counter moves on only with the caption, so a picture in row 0 and its caption in
    // row 1 share a column: RUVM 0, RUVT 1, RUVN 2.
    int c = 0;
    for (auto [img, lbl] : {std::pair{ImgZ, LblRUVM}, std::pair{ImgF, LblRUVT},
                            std::pair{ImgS, LblRUVN}}) {
        lbl->setAlignment(Qt::AlignCenter);
        pictureGrid->addWidget(img, 0, c);
        pictureGrid->addWidget(lbl, 1, c++);
    }

    // These two radio buttons have the panel to themselves, so Qt's exclusivity among siblings
    // keeps them apart from the other pairs and no button group is needed.
    Plxingshi = kit.panel(left, QStringLiteral("Plxingshi"));
    Lblxingshi = kit.label(Plxingshi, QStringLiteral("Lblxingshi"));
    Rbxingshi_jiben = kit.radio(Plxingshi, QStringLiteral("Rbxingshi_jiben"));
    Rbxingshi_2 = kit.radio(Plxingshi, QStringLiteral("Rbxingshi_2"));
    Rbxingshi_jiben->setChecked(true);
    auto *form = new QHBoxLayout(Plxingshi);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(Lblxingshi);
    form->addWidget(Rbxingshi_jiben);
    form->addWidget(Rbxingshi_2);
    form->addStretch(1);

    PnlModel = kit.panel(left, QStringLiteral("PnlModel"));
    LblModel = kit.label(PnlModel, QStringLiteral("LblModel"));
    CBModel = kit.choice(PnlModel, QStringLiteral("CBModel"));
    auto *model = new QHBoxLayout(PnlModel);
    model->setContentsMargins(0, 0, 0, 0);
    model->addWidget(LblModel);
    model->addWidget(CBModel, 1);

    LblGripMode = kit.heading(left, QStringLiteral("LblGripMode"));
    RBFriction = kit.radio(left, QStringLiteral("RBFriction"));
    RBGrasp = kit.radio(left, QStringLiteral("RBGrasp"));
    RBFriction->setChecked(true);
    // The grip mode and the use share a parent: each pair is its own group.
    auto *gripGroup = new QButtonGroup(left);
    gripGroup->addButton(RBFriction);
    gripGroup->addButton(RBGrasp);
    // A layout made without a parent belongs to nothing until addLayout takes it into the column
    // further down; the same holds for the row of uses.
    auto *gripModes = new QHBoxLayout;
    gripModes->addWidget(RBFriction);
    gripModes->addWidget(RBGrasp);
    gripModes->addStretch(1);

    PnlNumberData = kit.panel(left, QStringLiteral("PnlNumberData"));
    auto *numbers = new QGridLayout(PnlNumberData);
    numbers->setContentsMargins(0, 0, 0, 0);
    // The overhang and pushing-speed panels have separate grids with this same minimum caption
    // width, so the inputs of all three line up. A caption wider than 190 pixels would shift the
    // inputs of its own panel only.
    numbers->setColumnMinimumWidth(0, 190);
    LblStroke = kit.label(PnlNumberData, QStringLiteral("LblStroke"));
    CBStroke = kit.input(PnlNumberData, QStringLiteral("CBStroke"));
    SBStroke = kit.unit(PnlNumberData, QStringLiteral("SBStroke"));
    LblMass = kit.label(PnlNumberData, QStringLiteral("LblMass"));
    CBMass = kit.input(PnlNumberData, QStringLiteral("CBMass"));
    SBMass = kit.unit(PnlNumberData, QStringLiteral("SBMass"));
    LblFriction = kit.label(PnlNumberData, QStringLiteral("LblFriction"));
    CBFriction = kit.input(PnlNumberData, QStringLiteral("CBFriction"));
    SBFriction = kit.unit(PnlNumberData, QStringLiteral("SBFriction"));
    SBFriction->hide(); // the friction coefficient has no unit
    LblGrasp = kit.label(PnlNumberData, QStringLiteral("LblGrasp"));
    CBGrasp = kit.input(PnlNumberData, QStringLiteral("CBGrasp"));
    SBGrasp = kit.unit(PnlNumberData, QStringLiteral("SBGrasp"));
    LblGraspPoint = kit.label(PnlNumberData, QStringLiteral("LblGraspPoint"));
    CBGraspPoint = kit.input(PnlNumberData, QStringLiteral("CBGraspPoint"));
    SBGraspPoint = kit.unit(PnlNumberData, QStringLiteral("SBGraspPoint"));
    addInputRow(numbers, 0, LblStroke, CBStroke, SBStroke);
    addInputRow(numbers, 1, LblMass, CBMass, SBMass);
    // The hidden unit button is kept out of the grid. It must stay hidden, because no layout would
    // give it a place.
    addInputRow(numbers, 2, LblFriction, CBFriction, nullptr);
    addInputRow(numbers, 3, LblGrasp, CBGrasp, SBGrasp);
    addInputRow(numbers, 4, LblGraspPoint, CBGraspPoint, SBGraspPoint);
    // The overhang has its own panel instead of a sixth row in the grid above, so it can be shown
    // or hidden as a whole without touching the other numbers.
    PnlOverhang = kit.panel(left, QStringLiteral("PnlOverhang"));
    LblOverhang = kit.label(PnlOverhang, QStringLiteral("LblOverhang"));
    CBOverhang = kit.input(PnlOverhang, QStringLiteral("CBOverhang"));
    SBOverhang = kit.unit(PnlOverhang, QStringLiteral("SBOverhang"));
    auto *overhang = new QGridLayout(PnlOverhang);
    overhang->setContentsMargins(0, 0, 0, 0);
    overhang->setColumnMinimumWidth(0, 190);
    addInputRow(overhang, 0, LblOverhang, CBOverhang, SBOverhang);

    Lblyongtu = kit.heading(left, QStringLiteral("Lblyongtu"));
    RbWeiZhi = kit.radio(left, QStringLiteral("RbWeiZhi"));
    Rbyadang = kit.radio(left, QStringLiteral("Rbyadang"));
    RbWeiZhi->setChecked(true);
    auto *useGroup = new QButtonGroup(left);
    useGroup->addButton(RbWeiZhi);
    useGroup->addButton(Rbyadang);
    auto *uses = new QHBoxLayout;
    uses->addWidget(RbWeiZhi);
    uses->addWidget(Rbyadang);
    uses->addStretch(1);
    Plyadang = kit.panel(left, QStringLiteral("Plyadang"));
    Lblyadangsudu = kit.label(Plyadang, QStringLiteral("Lblyadangsudu"));
    CByadangsudu = kit.input(Plyadang, QStringLiteral("CByadangsudu"));
    SByadangsudu = kit.unit(Plyadang, QStringLiteral("SByadangsudu"));
    auto *push = new QGridLayout(Plyadang);
    push->setContentsMargins(0, 0, 0, 0);
    push->setColumnMinimumWidth(0, 190);
    addInputRow(push, 0, Lblyadangsudu, CByadangsudu, SByadangsudu);

    // The order on screen is set here, not by the order in which the controls were created. The
    // closing stretch takes up spare height, so the groups stay together at the top.
    auto *l = column(left);
    l->addWidget(LblSeries);
    l->addWidget(CBSeries, 0, Qt::AlignLeft);
    l->addWidget(pictures, 0, Qt::AlignLeft);
    l->addWidget(Plxingshi);
    l->addWidget(PnlModel);
    l->addWidget(LblGripMode);
    l->addLayout(gripModes);
    l->addWidget(PnlNumberData);
    l->addWidget(PnlOverhang);
    l->addWidget(Lblyongtu);
    l->addLayout(uses);
    l->addWidget(Plyadang);
    l->addStretch(1);

    // The widths fit together: the two lower pictures take 194 + 194 = 388 of the 396 pixels above
    // them, which leaves 8 for the gap.
    ImgRUVMExplain1 = kit.picture(right, QStringLiteral("ImgRUVMExplain1"), 396, 220);
    ImgRUVMExplain2 = kit.picture(right, QStringLiteral("ImgRUVMExplain2"), 194, 160);
    ImgRUVMInternal = kit.picture(right, QStringLiteral("ImgRUVMInternal"), 194, 160);
    Btnshouming = kit.button(right, QStringLiteral("Btnshouming"), 196);
    auto *r = column(right);
    r->addWidget(ImgRUVMExplain1);
    auto *grips = new QHBoxLayout;
    grips->addWidget(ImgRUVMExplain2);
    grips->addWidget(ImgRUVMInternal);
    r->addLayout(grips);
    r->addWidget(Btnshouming, 0, Qt::AlignLeft);
    r->addStretch(1);

    SkbNext = kit.button(page, QStringLiteral("SkbNext"));
    SkbExit = kit.button(page, QStringLiteral("SkbExit"));
    // Only the exit button gets this mark; SkbNext is left without it, since going forward takes
    // the entered values along.
    ui::setLeavesPageUnchecked(SkbExit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SkbExit);
    buttons->addWidget(SkbNext);

    // The page must not have a layout yet when it is passed in. The body carries the only stretch
    // in the outer column, so the buttons stay at the bottom edge when the page grows.
    auto *outer = new QVBoxLayout(page);
    auto *body = new QHBoxLayout;
    body->addWidget(left, 0);
    body->addWidget(right, 0);
    body->addStretch(1);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
}

// Pairs each numeric input with its caption. The list holds every one of the seven, whether or not
// its panel is shown or the input is enabled, so a caller that checks values must decide which
// ones apply. A new number field has to be added here as well as to the constructor.
QList<std::pair<QComboBox *, QLabel *>> GripperConditionPage::numberInputs() const
{
    return {
        {CBStroke, LblStroke},         {CBMass, LblMass},
        {CBFriction, LblFriction},     {CBGrasp, LblGrasp},
        {CBGraspPoint, LblGraspPoint}, {CBOverhang, LblOverhang},
        {CByadangsudu, Lblyadangsudu},
    };
}

GripperLoadPage::GripperLoadPage(QWidget *page, ComponentList &list)
{
    GripperFormKit kit(list);
    ExterForcePic1 = kit.picture(page, QStringLiteral("ExterForcePic1"), 396, 260);
    auto *panel = kit.panel(page, QStringLiteral("Panel21"));
    auto *grid = new QGridLayout(panel);
    // Column 0 holds no control of its own. It indents the inputs by 24 pixels under their check
    // box, which spans all four columns.
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnMinimumWidth(1, 150);
    int row = 0;
    // Creates one check box with its input rows and stores the controls straight into the members.
    // The members come in as pointers to pointers because an initializer list cannot hold
    // references. The captured row counter carries on from call to call, so the order of the calls
    // is the order on screen.
    auto group = [&](QCheckBox *&box, const char *boxName,
                     std::initializer_list<std::tuple<QLabel **, const char *, QComboBox **,
                                                      const char *, TSpeedButtonEx **,
                                                      const char *>> rows) {
        box = kit.check(panel, QLatin1String(boxName));
        grid->addWidget(box, row++, 0, 1, 4);
        // Inputs and unit buttons start disabled. Ticking the box does not enable them by anything
        // set up here, and loadInputs returns only the combo boxes, so the unit buttons need
        // handling of their own.
        for (auto [lbl, lblName, combo, comboName, unit, unitName] : rows) {
            *lbl = kit.label(panel, QLatin1String(lblName));
            *combo = kit.input(panel, QLatin1String(comboName));
            *unit = kit.unit(panel, QLatin1String(unitName));
            (*combo)->setEnabled(false);
            (*unit)->setEnabled(false);
            grid->addWidget(*lbl, row, 1);
            grid->addWidget(*combo, row, 2);
            grid->addWidget(*unit, row++, 3);
        }
    };
    // The vertical load takes grid rows 0 and 1, pitch 2 to 4, yaw 5 to 7 and the last group 8 to
    // 10. The moments have two inputs each, a force and its arm.
    group(KBVertical_Load, "KBVertical_Load", {{&LblFv, "LblFv", &RetFv, "RetFv", &SBFv, "SBFv"}});
    group(KBMoment_Pitch, "KBMoment_Pitch",
          {{&LblMP_F, "LblMP_F", &RetMP_F, "RetMP_F", &SBMP_F, "SBMP_F"},
           {&LblMP_L, "LblMP_L", &RetMP_L, "RetMP_L", &SBMP_L, "SBMP_L"}});
    group(KBMoment_Yaw, "KBMoment_Yaw",
          {{&LblMY_F, "LblMY_F", &RetMY_F, "RetMY_F", &SBMY_F, "SBMY_F"},
           {&LblMY_H, "LblMY_H", &RetMY_H, "RetMY_H", &SBMY_H, "SBMY_H"}});
    group(KBMoment_Role, "KBMoment_Role",
          {{&LblMR_F, "LblMR_F", &RetMR_F, "RetMR_F", &SBMR_F, "SBMR_F"},
           {&LblMR_L, "LblMR_L", &RetMR_L, "RetMR_L", &SBMR_L, "SBMR_L"}});
    // The counter now stands at 11, the first row without controls. Giving that row the stretch
    // keeps spare height from spreading the rows above it.
    grid->setRowStretch(row, 1);

    SkbBack2 = kit.button(page, QStringLiteral("SkbBack2"));
    SkbNext2 = kit.button(page, QStringLiteral("SkbNext2"));
    SkbReturn = kit.button(page, QStringLiteral("SkbReturn"));
    // Back and Cancel take no value along, so a value out of range cannot hold the page.
    ui::setLeavesPageUnchecked(SkbBack2);
    ui::setLeavesPageUnchecked(SkbReturn);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SkbReturn);
    buttons->addWidget(SkbBack2);
    buttons->addWidget(SkbNext2);
    auto *body = new QHBoxLayout;
    // Top alignment lets the picture and the panel keep their own heights and start on the same
    // line, although the panel is built from many more rows.
    body->addWidget(ExterForcePic1, 0, Qt::AlignTop);
    body->addWidget(panel, 0, Qt::AlignTop);
    body->addStretch(1);
    auto *outer = new QVBoxLayout(page);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
}

// Ties each check box to the inputs it governs, force before arm for the moments. The groups come
// in the same order as the fields of LoadSwitches: vertical, pitch, yaw, roll.
QList<std::pair<QCheckBox *, QList<QComboBox *>>> GripperLoadPage::loadInputs() const
{
    return {
        {KBVertical_Load, {RetFv}},
        {KBMoment_Pitch, {RetMP_F, RetMP_L}},
        {KBMoment_Yaw, {RetMY_F, RetMY_H}},
        {KBMoment_Role, {RetMR_F, RetMR_L}},
    };
}

} // namespace gripper::forms
