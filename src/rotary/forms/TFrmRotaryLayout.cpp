/*
 * Creates the widgets of the type selection and condition pages and arranges them in layouts.
 * Small helpers make one widget or one input row each and pass it, with its name, to the form's
 * component list; the two page functions combine them and store the pointers in the form's fields.
 * Both append their page to NBMain, so the order in which they are called sets the page numbers.
 * The inputs made here have no lists or units yet; BindInputs supplies those and needs these
 * widgets to exist.
 */
#include "TFrmRotary.h"
#include "RotaryLayoutKit.h"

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

namespace rotarylayout {

// The explicit hide() matters: a child that was merely not shown yet would appear together with
// its parent.
QLabel *hiddenLabel(QWidget *parent, const QString &name, ComponentList &list)
{
    QLabel *label = named(new QLabel(parent), name, list);
    label->hide();
    return label;
}

// The size is fixed and the contents are scaled to it, so a picture of other dimensions cannot
// move the layout. It is stretched to the box without keeping its proportions.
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

QLabel *boldLabel(QWidget *parent, const QString &name, ComponentList &list)
{
    QLabel *label = named(new QLabel(parent), name, list);
    label->setStyleSheet(QStringLiteral("font-weight: bold"));
    return label;
}

// grow is added to the point size of the label's own font: a 9 point font with grow 3 becomes 12
// point. This relies on a font sized in points, since pointSize() gives -1 for one sized in
// pixels.
QLabel *titleLabel(QWidget *parent, const QString &name, ComponentList &list, int grow)
{
    QLabel *label = named(new QLabel(parent), name, list);
    QFont title = label->font();
    title.setPointSize(title.pointSize() + grow);
    title.setBold(true);
    label->setFont(title);
    return label;
}

// Uses columns 0 to 2, which leaves column 3 free for extra buttons beside a row. The three
// widgets must already exist.
void addInputRow(QGridLayout *grid, const RotaryInput &in, int row)
{
    grid->addWidget(in.label, row, 0);
    grid->addWidget(in.combo, row, 1);
    grid->addWidget(in.button, row, 2);
}

} // namespace rotarylayout

using namespace rotarylayout;


// The suffix brings its own underscore, so _ENT gives Lbl_ENT, Cb_ENT and Btn_ENT. The returned
// struct merely holds pointers and can be copied freely; the widgets belong to parent.
RotaryInput TFrmRotary::makeInput(QWidget *parent, const QString &suffix)
{
    RotaryInput in;
    in.label = named(new QLabel(parent), QStringLiteral("Lbl") + suffix, m_components);
    in.combo = named(new QComboBox(parent), QStringLiteral("Cb") + suffix, m_components);
    // Inputs accept typing by default; one that should offer a fixed list has to switch this off
    // after the call, as MOUNT does.
    ui::makeEditable(in.combo);
    in.combo->setFixedWidth(110);
    in.button = named(new TSpeedButtonEx(parent), QStringLiteral("Btn") + suffix, m_components);
    in.button->setFixedWidth(70);
    return in;
}

// Builds the read-only counterpart of an input. The added _in keeps its names apart from those of
// the input: a suffix _ENT gives Edt_ENT_in.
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
    PlSelType1Title = titleLabel(page, QStringLiteral("PlSelType1Title"), m_components, 3);
    layout->addWidget(PlSelType1Title);
    auto *types = new QHBoxLayout;
    types->addStretch();
    // The image and label parameters are references to pointers, so the assignments inside reach
    // the form's own fields.
    const auto typeBox = [&](PictureButton *&image, QLabel *&label, const QString &n, int tag) {
        auto *box = new QVBoxLayout;
        image = named(new PictureButton(page), QStringLiteral("ImageType") + n, m_components);
        image->setFixedSize(300, 225);
        image->setScaledContents(true);
        // The type number travels with the picture, 1 or 2, so it can be read back from the widget
        // itself.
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
    // Equal stretches above and below hold the two pictures midway between the title and the
    // buttons.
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
    // Both radio buttons have loadBox as their parent, which is enough to make them exclude each
    // other without a button group.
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
    // The static page gets index 0 and the inertial page index 1, the same numbers that
    // readCondition gives to LoadType. A stacked widget opens on its first page, so checking
    // Rbguanxingfuhe above does not by itself bring the inertial page forward.
    NBJiaodu->addWidget(staticPage);
    NBJiaodu->addWidget(inertialPage);
    loadLayout->addWidget(NBJiaodu);
    ImgFuheShuoMing = picture(loadBox, QStringLiteral("ImgFuheShuoMing"), m_components, {410, 60});
    // Placed below the stack rather than on one of its pages, so switching the load type does not
    // take this picture away.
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
    // Here the tags count from 0, unlike those of the type pictures on the selection page, which
    // start at 1.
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
    // The model label and its list have a container of their own, so that both can be shown or
    // hidden in one step. Its zero margins keep them in line with the type list above.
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
    // Creates a group box, appends it to the right column and returns its grid. The order of the
    // calls is therefore the order of the panels on screen. It must run before makeInput for that
    // panel, because it sets the box that serves as the parent.
    const auto panel = [&](QGroupBox *&box, const QString &name) {
        box = named(new QGroupBox(page), name, m_components);
        right->addWidget(box);
        return new QGridLayout(box);
    };
    // An empty grid already reports one row, so rowCount() alone would put the first input in row
    // 1. The count() test sends it to row 0; after that rowCount() gives 1, 2 and so on.
    const auto row = [](QGridLayout *g, const RotaryInput &in) {
        addInputRow(g, in, g->count() == 0 ? 0 : g->rowCount());
    };
    QGridLayout *common = panel(Plshiyongtiaojian1, QStringLiteral("Plshiyongtiaojian1"));
    ENT = makeInput(Plshiyongtiaojian1, QStringLiteral("_ENT"));
    row(common, ENT);
    QGridLayout *use = panel(Plshiyongtiaojian2, QStringLiteral("Plshiyongtiaojian2"));
    ANG = makeInput(Plshiyongtiaojian2, QStringLiteral("_ANG"));
    MOUNT = makeInput(Plshiyongtiaojian2, QStringLiteral("_MOUNT"));
    // The mounting angle is picked from the list alone, which is why BindInputs leaves out the
    // wiring for typed values.
    MOUNT.combo->setEditable(false);
    row(use, ANG);
    row(use, MOUNT);
    // All four radio buttons share one parent and would otherwise form a single exclusive set.
    // With two groups, RbFR1 and RbPos1 can be checked at the same time.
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
    // Rows 2 and 3 are fixed numbers that count on ANG and MOUNT having taken rows 0 and 1.
    // Another input in this panel means moving them down.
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
    // MU keeps a button although it has no unit to switch, so that it can pass through the same
    // row and binding code as the other inputs. A hidden widget takes no room in the grid.
    MU.button->hide();
    QGridLayout *clamp = panel(Plyafulitiaojian, QStringLiteral("Plyafulitiaojian"));
    LC = makeInput(Plyafulitiaojian, QStringLiteral("_LC"));
    FP = makeInput(Plyafulitiaojian, QStringLiteral("_FP"));
    row(clamp, LC);
    row(clamp, FP);
    // Takes up the spare height, so the panels stay packed at the top and close up when some of
    // them are hidden.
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
    // The right column alone has a stretch factor, so extra window width goes to the input panels
    // and the drawings on the left keep theirs.
    layout->addLayout(right, 1);
    NBMain->addWidget(page);
}
