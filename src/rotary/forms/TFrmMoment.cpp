/*
 * Builds the moment-of-inertia calculator's window and wires its controls to their handlers. The
 * constructor creates every widget in buildForm, then fills in the texts, binds the units and
 * refreshes totals and buttons, in that order, because each step reads what the one before it set
 * up. The form starts idle: the shape pictures, the input panel and the Calculate and Register
 * buttons stay disabled until a row is being entered. Shapes count from 0 while pages count from
 * 1, so shape s has its inputs on page s + 1, which is index s of NbMain. IsOK carries the outcome
 * of a showing and is cleared whenever the form is shown.
 */
#include "TFrmMoment.h"

#include "widgets/PictureButton.h"
#include "InertiaListModel.h"
#include "MomentFormCommon.h"

#include "Globals.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "forms/FormTexts.h"
#include "forms/PictureFiles.h"
#include "forms/TFrmInfo.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/EditableCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

// The calculator's frame: its widgets, their texts, and opening and closing. The shape pages,
// the list, the unit buttons and the totals are in TFrmMomentShapes.cpp, TFrmMomentList.cpp,
// TFrmMomentUnits.cpp and TFrmMomentTotals.cpp.

QPointer<TFrmMoment> FrmMoment;

// Takes a message key instead of wording; the text is looked up when the box is shown. The box
// offers OK alone, so there is no answer to return.
void momentform::warn(const QString &key)
{
    ShowMessageBox(ui::messageText(key), ui::messageText(QStringLiteral("MSG001")),
                   MsgDlgType::Warning, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

namespace {

// Runs in the constructor's initializer list, so BaseClass with its Lan and UnitManage must exist
// before a TFrmMoment is created.
UnitTexts unitTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    // The captions are passed as a function, so they are fetched when it is called, while the
    // other texts are read from Lan here.
    texts.buttonCaptions = [] { return ui::msgButtonCaptions(); };
    return texts;
}

// The grid changes rows by mouse only.
class ArrowKeyFilter : public QObject
{
public:
    using QObject::QObject;
    // m_currentRow is set from the grid's clicked signal. An arrow key would move the highlight
    // without that signal, and editing would then work on a row other than the highlighted one.
    // Returning true swallows the key press; everything else goes on to the grid.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// m_units is built before the body runs, but the buttons it serves exist only after buildForm,
// hence the separate BindUnits call further down.
TFrmMoment::TFrmMoment(QWidget *parent)
    : TFrmShell(parent),
      m_units(*BaseClass->UnitManage, unitTexts())
{
    setObjectName(formName());
    resize(1024, 738 + kTitleHeight + kStatusHeight);
    buildForm();
    // The form texts must be in place before ApplyTexts, which copies the captions of the shape
    // labels into the shape combo box.
    ui::applyFormTexts(this, ui::mainHintHandler());
    ApplyTexts();
    CheckedCount = 0;
    NbMain->setCurrentIndex(0);
    UpdateInputStates();
    // These four disabled states are the idle state. UpdateButtons takes a disabled Plinput to
    // mean that no entry is under way, so its call has to come after them or New would stay
    // disabled.
    PlImg->setEnabled(false);
    BtnCacl->setEnabled(false);
    Btndenglu->setEnabled(false);
    Plinput->setEnabled(false);
    BindUnits();
    // The column titles name the units the buttons start in (the scheme's).
    for (int para : momentform::kListParas)
        setColumnTitle(para);
    UpdateTotals();
    UpdateButtons();
}

TFrmMoment::~TFrmMoment() = default;

// Looks a field up by page and quantity and returns a copy of its pointers. An unknown pair, such
// as page 1 with a quantity it does not list, gives an Input whose members are all null, so
// callers that are not iterating pageInputs must test before use.
TFrmMoment::Input TFrmMoment::input(int page, const QString &x) const
{
    const auto it = m_inputs.find({page, x});
    return it == m_inputs.end() ? Input() : it->second;
}

// Builds one page from its entry in pageInputs, page being 1 to 9. One grid row is made for each
// quantity, and r then points at the first free row for the radio buttons. The widgets are named
// after page and quantity, for example Cb_3_d1 for d1 on page 3, and are stored in m_inputs under
// the same pair.
QWidget *TFrmMoment::buildPage(int page)
{
    auto *w = registerNamed(new QWidget(NbMain), QStringLiteral("Page%1").arg(page), components());
    auto *grid = new QGridLayout(w);
    int r = 0;
    const QString k = QString::number(page);
    for (const QString &x : momentform::pageInputs().at(page - 1)) {
        Input in;
        in.label = registerNamed(new QLabel(w), QStringLiteral("Lbl_%1_%2").arg(k, x), components());
        in.combo = registerNamed(new QComboBox(w), QStringLiteral("Cb_%1_%2").arg(k, x), components());
        ui::makeEditable(in.combo);
        in.combo->setFixedWidth(120);
        grid->addWidget(in.label, r, 0);
        grid->addWidget(in.combo, r, 1);
        // The gear ratio has no unit, so its button stays null and code using Input::button has to
        // allow for that.
        if (x != QLatin1String("AB")) {
            in.button = registerNamed(new TSpeedButtonEx(w), QStringLiteral("Btn_%1_%2").arg(k, x),
                                      components());
            in.button->setFixedWidth(70);
            grid->addWidget(in.button, r, 2);
        }
        m_inputs[{page, x}] = in;
        ++r;
    }
    // Pages 2 to 8 let the user choose between a mass and a material. The radio buttons are
    // indexed by page but the material box by page - 1: page 2 uses Rb_m1[2], Rb_Cz[2] and
    // Cb_Cz[1]. Both radio buttons have the page as parent, so Qt makes them exclusive within that
    // page and each page keeps its own choice.
    if (page >= 2 && page <= 8) {
        Rb_m1[page] = registerNamed(new QRadioButton(w), QStringLiteral("Rb_%1_m1").arg(k), components());
        Rb_Cz[page] = registerNamed(new QRadioButton(w), QStringLiteral("Rb_%1_Cz").arg(k), components());
        Rb_m1[page]->setChecked(true);
        Cb_Cz[page - 1] = registerNamed(new QComboBox(w), QStringLiteral("Cb_%1_Cz").arg(k), components());
        grid->addWidget(Rb_m1[page], r, 0);
        grid->addWidget(Rb_Cz[page], r + 1, 0);
        grid->addWidget(Cb_Cz[page - 1], r + 1, 1, 1, 2);
        r += 2;
    }
    if (page == 9) {
        Rb_9_m2 = registerNamed(new QRadioButton(w), QStringLiteral("Rb_9_m2"), components());
        Rb_9_Ib = registerNamed(new QRadioButton(w), QStringLiteral("Rb_9_Ib"), components());
        Rb_9_m2->setChecked(true);
        grid->addWidget(Rb_9_m2, r, 0, 1, 2);
        grid->addWidget(Rb_9_Ib, r + 1, 0, 1, 2);
        r += 2;
    }
    // The empty row below the last control and the unused column 3 take up the spare space,
    // keeping the inputs together at the top left.
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(3, 1);
    return w;
}

// Creates the widgets from top to bottom: shape pictures, input panel beside the results, list
// buttons, grid, totals. The connections come last because they need the finished widgets.
void TFrmMoment::buildForm()
{
    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(10, 8, 10, 8);
    PlImg = registerNamed(new QWidget(panClient), QStringLiteral("PlImg"), components());
    auto *pictures = new QGridLayout(PlImg);
    for (int i = 0; i < 9; ++i) {
        Img[i] = registerNamed(new PictureButton(PlImg), QStringLiteral("Img%1").arg(i), components());
        Img[i]->setFixedSize(100, 80);
        Img[i]->setScaledContents(true);
        setTag(Img[i], i);
        // Pictures are named from 0 and their labels from 1, so Img0 belongs to LblXingZhuang1.
        // The texts are looked up by these names, so the offset must stay.
        LblXingZhuang[i] = registerNamed(new QLabel(PlImg), QStringLiteral("LblXingZhuang%1").arg(i + 1),
                                         components());
        LblXingZhuang[i]->setAlignment(Qt::AlignCenter);
        LblXingZhuang[i]->setWordWrap(true);
        pictures->addWidget(Img[i], 0, i, Qt::AlignHCenter);
        pictures->addWidget(LblXingZhuang[i], 1, i);
        // The index is captured by value, so each picture passes its own shape number, 0 to 8, to
        // Img1Click.
        connect(Img[i], &PictureButton::clicked, this, [this, i] { Img1Click(i); });
        ui::loadPicture(Img[i], QStringLiteral("Moment_Shape%1").arg(i), false);
    }
    column->addWidget(PlImg);

    auto *middle = new QHBoxLayout;
    Plinput = registerNamed(new QWidget(panClient), QStringLiteral("Plinput"), components());
    auto *inputLayout = new QVBoxLayout(Plinput);
    auto *top = new QHBoxLayout;
    CbXingZhuang = registerNamed(new QComboBox(Plinput), QStringLiteral("CbXingZhuang"), components());
    Rb_Jia = registerNamed(new QRadioButton(Plinput), QStringLiteral("Rb_Jia"), components());
    Rb_Jian = registerNamed(new QRadioButton(Plinput), QStringLiteral("Rb_Jian"), components());
    Rb_Jia->setChecked(true);
    top->addWidget(CbXingZhuang, 1);
    top->addWidget(Rb_Jia);
    top->addWidget(Rb_Jian);
    inputLayout->addLayout(top);
    NbMain = registerNamed(new QStackedWidget(Plinput), QStringLiteral("NbMain"), components());
    // The pages must be added in ascending order: page k lands at stack index k - 1, which equals
    // its shape number.
    for (int page = 1; page <= 9; ++page)
        NbMain->addWidget(buildPage(page));
    inputLayout->addWidget(NbMain);
    middle->addWidget(Plinput, 1);

    // The result and total fields show what the calculator worked out; nothing is typed there.
    const auto readOnlyEdit = [this](const char *name) {
        auto *edit = registerNamed(new QLineEdit(panClient), QLatin1String(name), components());
        edit->setReadOnly(true);
        return edit;
    };
    // These captions are not kept in members; they are reached through their registered names.
    const auto label = [this](const char *name) {
        return registerNamed(new QLabel(panClient), QLatin1String(name), components());
    };
    auto *results = new QGridLayout;
    Edt_m = readOnlyEdit("Edt_m");
    Edt_I = readOnlyEdit("Edt_I");
    BtnMM_in = registerNamed(new TSpeedButtonEx(panClient), QStringLiteral("BtnMM_in"), components());
    BtnMU_in = registerNamed(new TSpeedButtonEx(panClient), QStringLiteral("BtnMU_in"), components());
    results->addWidget(label("LblResult_m"), 0, 0);
    results->addWidget(Edt_m, 0, 1);
    results->addWidget(BtnMM_in, 0, 2);
    results->addWidget(label("LblResult_I"), 1, 0);
    results->addWidget(Edt_I, 1, 1);
    results->addWidget(BtnMU_in, 1, 2);
    BtnCacl = registerNamed(new QPushButton(panClient), QStringLiteral("BtnCacl"), components());
    Btndenglu = registerNamed(new QPushButton(panClient), QStringLiteral("Btndenglu"), components());
    results->addWidget(BtnCacl, 2, 1);
    results->addWidget(Btndenglu, 3, 1);
    results->setRowStretch(4, 1);
    middle->addLayout(results);
    column->addLayout(middle);

    auto *listButtons = new QHBoxLayout;
    ChbSelAll = registerNamed(new QCheckBox(panClient), QStringLiteral("ChbSelAll"), components());
    BtnNew = registerNamed(new QPushButton(panClient), QStringLiteral("BtnNew"), components());
    BtnEdit = registerNamed(new QPushButton(panClient), QStringLiteral("BtnEdit"), components());
    BtnCopy = registerNamed(new QPushButton(panClient), QStringLiteral("BtnCopy"), components());
    Btndel = registerNamed(new QPushButton(panClient), QStringLiteral("Btndel"), components());
    for (QWidget *w : std::initializer_list<QWidget *>{ChbSelAll, BtnNew, BtnEdit, BtnCopy, Btndel})
        listButtons->addWidget(w);
    listButtons->addStretch();
    column->addLayout(listButtons);

    DBGridEh1 = registerNamed(new QTableView(panClient), QStringLiteral("DBGridEh1"), components());
    // The model is built on m_list. Code that changes m_list directly calls reload on the model
    // afterwards so that the grid follows.
    m_model = new InertiaListModel(m_list, this);
    DBGridEh1->setModel(m_model);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGridEh1->verticalHeader()->hide();
    DBGridEh1->horizontalHeader()->setMinimumHeight(54);
    // The grid is the filter's parent, so the filter is deleted together with it.
    DBGridEh1->installEventFilter(new ArrowKeyFilter(DBGridEh1));
    column->addWidget(DBGridEh1, 1);

    auto *bottom = new QHBoxLayout;
    EdtHeji_m = readOnlyEdit("EdtHeji_m");
    EdtHeji_I = readOnlyEdit("EdtHeji_I");
    bottom->addWidget(label("LblHeji_m"));
    bottom->addWidget(EdtHeji_m);
    bottom->addWidget(label("LblHeji_I"));
    bottom->addWidget(EdtHeji_I);
    bottom->addStretch();
    BtnOk = registerNamed(new QPushButton(panClient), QStringLiteral("BtnOk"), components());
    BtnCancel = registerNamed(new QPushButton(panClient), QStringLiteral("BtnCancel"), components());
    bottom->addWidget(BtnOk);
    bottom->addWidget(BtnCancel);
    column->addLayout(bottom);

    connect(CbXingZhuang, &QComboBox::activated, this, [this] { CbXingZhuangChange(); });
    // This search finds only radio buttons that already exist, so it must follow the building of
    // the pages. It covers the sign buttons too. The clicked signal comes from the user and not
    // from setChecked, so code that sets the buttons itself has to call UpdateInputStates
    // afterwards, as LoadRowInputs does.
    for (QRadioButton *b : findChildren<QRadioButton *>())
        connect(b, &QRadioButton::clicked, this, [this] { UpdateInputStates(); });
    // Entries 0 and 8 are null because pages 1 and 9 have no material box.
    for (QComboBox *c : Cb_Cz) {
        if (c)
            connect(c, &QComboBox::activated, this, [this] { UpdateInputStates(); });
    }
    connect(BtnCacl, &QPushButton::clicked, this, [this] { BtnCaclClick(); });
    connect(Btndenglu, &QPushButton::clicked, this, [this] { BtndengluClick(); });
    connect(BtnNew, &QPushButton::clicked, this, [this] { BtnNewClick(); });
    connect(BtnEdit, &QPushButton::clicked, this, [this] { BtnEditClick(); });
    connect(BtnCopy, &QPushButton::clicked, this, [this] { BtnCopyClick(); });
    connect(Btndel, &QPushButton::clicked, this, [this] { BtndelClick(); });
    connect(ChbSelAll, &QCheckBox::clicked, this, [this] { ChbSelAllClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    // Keeps CheckedCount in step with single ticks: with two rows ticked, ticking a third gives 3
    // and clearing one gives 2 again. Operations on the whole list set the count themselves.
    connect(m_model, &InertiaListModel::checkChanged, this, [this](bool checked) {
        CheckedCount += checked ? 1 : -1;
        UpdateButtons();
    });
    // A click makes the row current and shows its stored inputs and results at once, without
    // starting an edit.
    connect(DBGridEh1, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_currentRow = index.row();
        LoadRowInputs();
        PlImg->setEnabled(!BtnNew->isEnabled());
    });
}

// Fills the texts that depend on more than one caption: the shape box, the grid titles and the
// material boxes. The shape labels must already have their captions.
void TFrmMoment::ApplyTexts()
{
    {
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->clear();
        // The item order is the shape number that the list stores as xingzhuangIndex, so it must
        // match the order of the pictures.
        for (QLabel *l : LblXingZhuang)
            CbXingZhuang->addItem(l->text());
        CbXingZhuang->setCurrentIndex(0);
    }
    const auto item = [this](const QString &name) { return ui::itemText(formName(), name); };
    const auto col = [&](int n) { return item(QStringLiteral("ColTitle%1.Caption").arg(n)); };
    // The bar separates the levels of a title. Grid columns and ColTitle numbers drift apart
    // because pairs share a caption: columns 5 and 6 both use ColTitle5, so column 9 uses
    // ColTitle7. The units written here are starting values; the constructor calls setColumnTitle
    // once the buttons are bound.
    m_model->setTitle(0, QString());
    m_model->setTitle(1, col(1));
    m_model->setTitle(2, col(2));
    m_model->setTitle(3, col(3));
    m_model->setTitle(4, col(4) + QLatin1Char('|') + item(QStringLiteral("m.char")) + QStringLiteral("|mm"));
    m_model->setTitle(5, col(5) + QStringLiteral("|d1|mm"));
    m_model->setTitle(6, col(5) + QStringLiteral("|d2|mm"));
    m_model->setTitle(7, col(6) + QStringLiteral("|a|mm"));
    m_model->setTitle(8, col(6) + QStringLiteral("|b|mm"));
    m_model->setTitle(9, col(7) + QStringLiteral("|h|mm"));
    m_model->setTitle(10, col(8) + QStringLiteral("|m1|kg"));
    m_model->setTitle(11, col(8) + QStringLiteral("|m2|kg"));
    m_model->setTitle(12, col(9));
    m_model->setTitle(13, col(10) + QStringLiteral("|p|g/cm3"));
    m_model->setTitle(14, col(11));
    m_model->setTitle(15, col(12) + QStringLiteral("|lb|kg.m2"));
    m_model->setTitle(16, col(13) + QStringLiteral("|m|kg"));
    m_model->setTitle(17, col(14) + QStringLiteral("|I|kg.m2"));
    QStringList materials;
    for (int i = 0; i < 6; ++i)
        materials << item(QStringLiteral("Material%1").arg(i));
    // All material boxes get the same six entries in the same order, since a row stores the chosen
    // index and restores it by that index.
    for (QComboBox *c : Cb_Cz) {
        if (!c)
            continue;
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(materials);
        c->setCurrentIndex(0);
    }
}

// Asks through FrmInfo before closing; the dialog is created on first use and kept. Unless it is
// confirmed, the calculator stays open with everything as it was. The list is not touched here in
// either case.
void TFrmMoment::BtnCancelClick()
{
    if (!FrmInfo)
        FrmInfo = new TFrmInfo(nullptr);
    FrmInfo->exec();
    // exec runs its own event loop, so the pointer is tested again before IsOK is read from it.
    if (!FrmInfo || !FrmInfo->IsOK)
        return;
    IsOK = false;
    close();
}

// The form is reused between openings, so an IsOK left from an earlier OK would otherwise make a
// cancelled showing look accepted.
void TFrmMoment::showEvent(QShowEvent *event)
{
    // Only an OK of this showing hands the totals back.
    IsOK = false;
    UpdateButtons();
    TFrmShell::showEvent(event);
}
