#include "TFrmMoment.h"

#include "widgets/PictureButton.h"
#include "InertiaListModel.h"

#include "FloatCompare.h"
#include "Globals.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "UnitRules.h"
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

QPointer<TFrmMoment> FrmMoment;

namespace {

// Quantities of each input page (page k + 1 for shape k), with their parameter numbers.
const QList<QStringList> kPageInputs = {
    {"I", "m1"},
    {"I", "d1", "a", "m1", "p"},
    {"I", "a", "b", "h", "m1", "p"},
    {"I", "a", "b", "h", "m1", "p"},
    {"I", "d1", "h", "m1", "p"},
    {"I", "d1", "m1", "p"},
    {"I", "d1", "h", "m1", "p"},
    {"I", "d1", "d2", "a", "m1", "p"},
    {"I", "d1", "d2", "AB", "m1", "m2", "Ib"},
};

int paraOf(const QString &x)
{
    static const QStringList order = {"I", "d1", "d2", "a", "b", "h", "m1", "m2", "p", "Ib"};
    return 100 + int(order.indexOf(x));
}

// The list column a parameter's texts are kept in, and its grid column.
QString columnOfPara(int para)
{
    static const char *const names[] = {"I", "d1", "d2", "a", "b", "h", "m1", "m2", "p", "Ib"};
    if (para == 3110)
        return QStringLiteral("Result_m");
    if (para == 3111)
        return QStringLiteral("Result_I");
    return para >= 100 && para <= 109 ? QLatin1String(names[para - 100]) : QString();
}

// Every message of the calculator is a warning with one OK button.
void warn(const QString &key)
{
    ShowMessageBox(ui::messageText(key), ui::messageText(QStringLiteral("MSG001")),
                   MsgDlgType::Warning, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

// The parameters of the calculator's unit buttons: 100 to 109 have a list column each, the
// totals (3110, 3111) have none.
constexpr int kListParas[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 3110, 3111};

// Converts a list column between two units (pop numbers) of para; false when the units are
// the same or one is not para's, and the column stays as it is.
bool convertColumn(rotary::InertiaList &list, const QString &column, const TSinglePara &para,
                   int from, int to)
{
    if (from == to || !core::units::validUnit(para, from) || !core::units::validUnit(para, to))
        return false;
    const TSinglePop fromPop = para.Pops.at(from);
    const TSinglePop toPop = para.Pops.at(to);
    list.convertColumn(
        column, [&](double x) { return TUnitManage::ConvertUnit(fromPop, toPop, x); },
        toPop.Avail_DecPoint);
    return true;
}

UnitTexts unitTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    texts.buttonCaptions = [] { return ui::msgButtonCaptions(); };
    return texts;
}

// The grid changes rows by mouse only.
class ArrowKeyFilter : public QObject
{
public:
    using QObject::QObject;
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

TFrmMoment::TFrmMoment(QWidget *parent)
    : TFrmShell(parent),
      m_units(*BaseClass->UnitManage, unitTexts())
{
    setObjectName(formName());
    resize(1024, 738 + kTitleHeight + kStatusHeight);
    buildForm();
    ui::applyFormTexts(this, ui::mainHintHandler());
    ApplyTexts();
    CheckedCount = 0;
    NbMain->setCurrentIndex(0);
    UpdateInputStates();
    PlImg->setEnabled(false);
    BtnCacl->setEnabled(false);
    Btndenglu->setEnabled(false);
    Plinput->setEnabled(false);
    BindUnits();
    // The column titles name the units the buttons start in (the scheme's).
    for (int para : kListParas)
        setColumnTitle(para);
    UpdateTotals();
    UpdateButtons();
}

TFrmMoment::~TFrmMoment() = default;

TFrmMoment::Input TFrmMoment::input(int page, const QString &x) const
{
    const auto it = m_inputs.find({page, x});
    return it == m_inputs.end() ? Input() : it->second;
}

QWidget *TFrmMoment::buildPage(int page)
{
    auto *w = registerNamed(new QWidget(NbMain), QStringLiteral("Page%1").arg(page), components());
    auto *grid = new QGridLayout(w);
    int r = 0;
    const QString k = QString::number(page);
    for (const QString &x : kPageInputs.at(page - 1)) {
        Input in;
        in.label = registerNamed(new QLabel(w), QStringLiteral("Lbl_%1_%2").arg(k, x), components());
        in.combo = registerNamed(new QComboBox(w), QStringLiteral("Cb_%1_%2").arg(k, x), components());
        ui::makeEditable(in.combo);
        in.combo->setFixedWidth(120);
        grid->addWidget(in.label, r, 0);
        grid->addWidget(in.combo, r, 1);
        if (x != QLatin1String("AB")) {
            in.button = registerNamed(new TSpeedButtonEx(w), QStringLiteral("Btn_%1_%2").arg(k, x),
                                      components());
            in.button->setFixedWidth(70);
            grid->addWidget(in.button, r, 2);
        }
        m_inputs[{page, x}] = in;
        ++r;
    }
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
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(3, 1);
    return w;
}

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
        LblXingZhuang[i] = registerNamed(new QLabel(PlImg), QStringLiteral("LblXingZhuang%1").arg(i + 1),
                                         components());
        LblXingZhuang[i]->setAlignment(Qt::AlignCenter);
        LblXingZhuang[i]->setWordWrap(true);
        pictures->addWidget(Img[i], 0, i, Qt::AlignHCenter);
        pictures->addWidget(LblXingZhuang[i], 1, i);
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
    for (int page = 1; page <= 9; ++page)
        NbMain->addWidget(buildPage(page));
    inputLayout->addWidget(NbMain);
    middle->addWidget(Plinput, 1);

    auto *results = new QGridLayout;
    Edt_m = registerNamed(new QLineEdit(panClient), QStringLiteral("Edt_m"), components());
    Edt_I = registerNamed(new QLineEdit(panClient), QStringLiteral("Edt_I"), components());
    Edt_m->setReadOnly(true);
    Edt_I->setReadOnly(true);
    BtnMM_in = registerNamed(new TSpeedButtonEx(panClient), QStringLiteral("BtnMM_in"), components());
    BtnMU_in = registerNamed(new TSpeedButtonEx(panClient), QStringLiteral("BtnMU_in"), components());
    results->addWidget(registerNamed(new QLabel(panClient), QStringLiteral("LblResult_m"), components()), 0, 0);
    results->addWidget(Edt_m, 0, 1);
    results->addWidget(BtnMM_in, 0, 2);
    results->addWidget(registerNamed(new QLabel(panClient), QStringLiteral("LblResult_I"), components()), 1, 0);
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
    m_model = new InertiaListModel(m_list, this);
    DBGridEh1->setModel(m_model);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGridEh1->verticalHeader()->hide();
    DBGridEh1->horizontalHeader()->setMinimumHeight(54);
    DBGridEh1->installEventFilter(new ArrowKeyFilter(DBGridEh1));
    column->addWidget(DBGridEh1, 1);

    auto *bottom = new QHBoxLayout;
    EdtHeji_m = registerNamed(new QLineEdit(panClient), QStringLiteral("EdtHeji_m"), components());
    EdtHeji_I = registerNamed(new QLineEdit(panClient), QStringLiteral("EdtHeji_I"), components());
    EdtHeji_m->setReadOnly(true);
    EdtHeji_I->setReadOnly(true);
    bottom->addWidget(registerNamed(new QLabel(panClient), QStringLiteral("LblHeji_m"), components()));
    bottom->addWidget(EdtHeji_m);
    bottom->addWidget(registerNamed(new QLabel(panClient), QStringLiteral("LblHeji_I"), components()));
    bottom->addWidget(EdtHeji_I);
    bottom->addStretch();
    BtnOk = registerNamed(new QPushButton(panClient), QStringLiteral("BtnOk"), components());
    BtnCancel = registerNamed(new QPushButton(panClient), QStringLiteral("BtnCancel"), components());
    bottom->addWidget(BtnOk);
    bottom->addWidget(BtnCancel);
    column->addLayout(bottom);

    connect(CbXingZhuang, &QComboBox::activated, this, [this] { CbXingZhuangChange(); });
    for (QRadioButton *b : findChildren<QRadioButton *>())
        connect(b, &QRadioButton::clicked, this, [this] { UpdateInputStates(); });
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
    connect(m_model, &InertiaListModel::checkChanged, this, [this](bool checked) {
        CheckedCount += checked ? 1 : -1;
        UpdateButtons();
    });
    connect(DBGridEh1, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_currentRow = index.row();
        LoadRowInputs();
        PlImg->setEnabled(!BtnNew->isEnabled());
    });
}

void TFrmMoment::ApplyTexts()
{
    {
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->clear();
        for (QLabel *l : LblXingZhuang)
            CbXingZhuang->addItem(l->text());
        CbXingZhuang->setCurrentIndex(0);
    }
    const auto item = [this](const QString &name) { return ui::itemText(formName(), name); };
    const auto col = [&](int n) { return item(QStringLiteral("ColTitle%1.Caption").arg(n)); };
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
    for (QComboBox *c : Cb_Cz) {
        if (!c)
            continue;
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(materials);
        c->setCurrentIndex(0);
    }
}

void TFrmMoment::BindUnits()
{
    const QHash<QString, int> entries = {{"d1", 4}, {"d2", 1}, {"a", 1}, {"b", 2},
                                         {"h", 4},  {"m2", 3}, {"Ib", 4}};
    for (auto &[key, in] : m_inputs) {
        if (!in.button)
            continue;
        const QString &x = key.second;
        // Each parameter is its own scheme item (100 to 109 share their tens).
        m_units.BindInput(3, paraOf(x), paraOf(x), in.combo, in.button, components());
        setTag(in.button, paraOf(x));
        int entry = 0;
        if (x == QLatin1String("I"))
            entry = key.first == 1 ? 5 : 0;
        else if (x == QLatin1String("m1"))
            entry = in.combo->count() - 1;
        else
            entry = entries.value(x, 0);
        {
            const QSignalBlocker block(in.combo);
            in.combo->setCurrentIndex(qBound(0, entry, in.combo->count() - 1));
        }
        m_units.ReadInput(in.combo, components());
        QComboBox *combo = in.combo;
        TSpeedButtonEx *button = in.button;
        QLabel *label = in.label;
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
            if (!combo->currentText().trimmed().isEmpty())
                m_units.ReadInput(combo, components());
            Edt_m->clear();
            Edt_I->clear();
            Btndenglu->setEnabled(false);
        });
        connect(combo, &QComboBox::activated, this, [this, combo] {
            m_units.ReadInput(combo, components());
        });
        UnitBinding::WatchExit(combo, [this, combo, label] {
            m_units.CheckInput(label->text(), combo, components());
        });
        connect(button, &TSpeedButtonEx::clicked, this, [this, button] { unitButtonClick(button); });
    }
    QComboBox *ratio = input(9, QStringLiteral("AB")).combo;
    ratio->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    UnitBinding::WatchExit(ratio, [this] {
        double value = 0.0;
        readGearRatio(&value);
    });
    m_units.BindResult(3, 3110, 3110, Edt_m, BtnMM_in, components());
    m_units.BindResult(3, 3111, 3111, Edt_I, BtnMU_in, components());
    for (TSpeedButtonEx *b : {BtnMM_in, BtnMU_in})
        connect(b, &TSpeedButtonEx::clicked, this, [this, b] { unitButtonClick(b); });
}

void TFrmMoment::unitButtonClick(TSpeedButtonEx *button)
{
    const int para = button->ParaID();
    TSinglePara *bound = m_units.ParaOf(button);
    if (!bound)
        return;
    const int before = button->ItemIndex;
    QList<TSpeedButtonEx *> same;
    for (TSpeedButtonEx *b : findChildren<TSpeedButtonEx *>()) {
        if (b->ParaID() == para)
            same << b;
    }
    for (TSpeedButtonEx *b : same)
        m_units.NextUnit(b);
    const int after = button->ItemIndex;
    setColumnTitle(para);
    const QString column = columnOfPara(para);
    if (column.isEmpty() || !convertColumn(m_list, column, *bound, before, after))
        return;
    m_model->reload();
    UpdateTotals();
}

void TFrmMoment::setColumnTitle(int para)
{
    const QString column = columnOfPara(para);
    const int grid = int(InertiaListModel::gridColumns().indexOf(column));
    if (grid < 0)
        return;
    const TSpeedButtonEx *button = buttonOfPara(para);
    if (!button)
        return;
    QString title = m_model->title(grid);
    const int cut = title.lastIndexOf(QLatin1Char('|'));
    title = (cut >= 0 ? title.left(cut + 1) : title + QLatin1Char('|')) + m_units.UnitText(button);
    m_model->setTitle(grid, title);
}

void TFrmMoment::MarkShapePicture()
{
    delete m_frame.data();
    QWidget *picture = Img[qBound(0, CbXingZhuang->currentIndex(), 8)];
    auto *frame = new QFrame(picture->parentWidget());
    frame->setObjectName(QStringLiteral("ShapeFrame"));
    frame->setStyleSheet(QStringLiteral("border: 4px solid #FF0000; background: transparent;"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(picture->geometry().adjusted(-1, -1, 1, 1));
    frame->setVisible(PlImg->isEnabled());
    frame->raise();
    m_frame = frame;
}

void TFrmMoment::CbXingZhuangChange()
{
    NbMain->setCurrentIndex(CbXingZhuang->currentIndex());
    MarkShapePicture();
    UpdateInputStates();
}

void TFrmMoment::Img1Click(int shape)
{
    {
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->setCurrentIndex(shape);
    }
    CbXingZhuangChange();
}

void TFrmMoment::UpdateInputStates()
{
    Edt_m->clear();
    Edt_I->clear();
    // A registered row must come from a calculation of what the form shows.
    Btndenglu->setEnabled(false);
    const auto enable = [this](int page, const char *x, bool on) {
        const Input in = input(page, QLatin1String(x));
        if (in.combo)
            in.combo->setEnabled(on);
        if (in.button)
            in.button->setEnabled(on);
    };
    for (int page = 2; page <= 8; ++page) {
        const bool typed = Rb_m1[page]->isChecked();
        enable(page, "m1", typed);
        Cb_Cz[page - 1]->setEnabled(!typed);
        const int material = Cb_Cz[page - 1]->currentIndex();
        enable(page, "p", !typed && material <= 0);
        if (!typed && material > 0) {
            const Input p = input(page, QStringLiteral("p"));
            m_units.ShowValue(p.button, GetMaterialDensity(material));
        }
    }
    enable(2, "d1", Rb_Cz[2]->isChecked());
    enable(3, "b", Rb_Cz[3]->isChecked());
    enable(3, "h", Rb_Cz[3]->isChecked());
    for (int page : {4, 5, 7})
        enable(page, "h", Rb_Cz[page]->isChecked());
    enable(9, "m2", Rb_9_m2->isChecked());
    enable(9, "d2", Rb_9_m2->isChecked());
    enable(9, "Ib", Rb_9_Ib->isChecked());
    enable(9, "I", false);
}

bool TFrmMoment::readGearRatio(double *value)
{
    QComboBox *ratio = input(9, QStringLiteral("AB")).combo;
    if (!core::NumberFormat::strToFloat(ratio->currentText(), value)) {
        TUnitManage::ShowConvertError(ratio->currentText(), m_units.texts());
        UnitBinding::ReturnFocus(ratio);
        return false;
    }
    if (*value < 0.001 || *value > 10000) {
        TUnitManage::ShowRangeMessage(input(9, QStringLiteral("AB")).label->text(), QString(),
                                      QStringLiteral("10000"), QStringLiteral("0.001"), 4,
                                      m_units.texts());
        UnitBinding::ReturnFocus(ratio);
        return false;
    }
    return true;
}

// The calculation trusts no earlier exit check: a value typed and never left is checked here.
bool TFrmMoment::checkPageInputs(int page)
{
    for (const QString &x : kPageInputs.value(page - 1)) {
        const Input in = input(page, x);
        if (in.button && in.combo->isEnabledTo(Plinput)
            && !m_units.CheckInput(in.label->text(), in.combo, components()))
            return false;
    }
    return true;
}

bool TFrmMoment::BtnCaclClick()
{
    const int shape = CbXingZhuang->currentIndex();
    const int page = shape + 1;
    if (!checkPageInputs(page))
        return false;
    ShapeInput.Shape = shape;
    ShapeInput.ShapeName = CbXingZhuang->currentText();
    ShapeInput.Sign = Rb_Jia->isChecked() ? QStringLiteral("+") : QStringLiteral("-");
    const auto base = [this, page](const char *x) {
        const Input in = input(page, QLatin1String(x));
        return in.button ? std::optional<double>(in.button->CurNum) : std::nullopt;
    };
    if (shape == 7 && *base("d1") < *base("d2") && !core::sameValue(*base("d1"), *base("d2"))) {
        warn(QStringLiteral("Rotary_MSG13"));
        return false;
    }
    const auto take = [&](const char *x, double &field) {
        if (const std::optional<double> v = base(x))
            field = *v;
    };
    take("I", ShapeInput.Distance);
    take("d1", ShapeInput.D1);
    take("d2", ShapeInput.D2);
    take("a", ShapeInput.LengthA);
    take("b", ShapeInput.LengthB);
    take("h", ShapeInput.Thickness);
    take("m1", ShapeInput.M1);
    take("m2", ShapeInput.M2);
    take("Ib", ShapeInput.GearInertia);
    if (page >= 2 && page <= 8) {
        ShapeInput.MassGiven = Rb_m1[page]->isChecked();
        const int material = Cb_Cz[page - 1]->currentIndex();
        ShapeInput.Density = material > 0 ? GetMaterialDensity(material) : *base("p");
    }
    if (page == 9) {
        double value = 0.0;
        if (!readGearRatio(&value))
            return false;
        ShapeInput.GearRatio = value;
        ShapeInput.GearInertiaGiven = Rb_9_Ib->isChecked();
    }
    if (!CalcShapeMoment(ShapeInput, ShapeResult))
        return false;
    m_units.ShowValue(BtnMM_in, ShapeResult.Mass);
    m_units.ShowValue(BtnMU_in, ShapeResult.Inertia);
    Btndenglu->setEnabled(true);
    return true;
}

void TFrmMoment::BtndengluClick()
{
    int row = m_currentRow;
    if (!Editing || row < 0 || row >= m_list.count())
        row = m_list.appendRow();
    for (const char *c : {"JiaJian", "xingzhuang", "I", "d1", "d2", "a", "b", "h", "m1", "m2",
                          "CaiZhi", "p", "AB", "Ib", "Result_m", "Result_I"})
        m_list.setValue(row, QLatin1String(c), QString());
    m_list.setValue(row, QStringLiteral("JiaJian"), ShapeInput.Sign);
    m_list.setFlag(row, QStringLiteral("Rb_Jia_Checked"), Rb_Jia->isChecked());
    m_list.setFlag(row, QStringLiteral("Rb_Jian_Checked"), Rb_Jian->isChecked());
    m_list.setValue(row, QStringLiteral("xingzhuang"), ShapeInput.ShapeName);
    m_list.setValue(row, QStringLiteral("xingzhuangIndex"), QString::number(ShapeInput.Shape));
    for (int page = 2; page <= 8; ++page) {
        m_list.setFlag(row, QStringLiteral("Rb_%1_m1_Checked").arg(page), Rb_m1[page]->isChecked());
        m_list.setFlag(row, QStringLiteral("Rb_%1_Cz_Checked").arg(page), Rb_Cz[page]->isChecked());
    }
    m_list.setFlag(row, QStringLiteral("Rb_9_m2_Checked"), Rb_9_m2->isChecked());
    m_list.setFlag(row, QStringLiteral("Rb_9_Ib_Checked"), Rb_9_Ib->isChecked());
    m_list.setValue(row, QStringLiteral("Result_I"), Edt_I->text());
    m_list.setValue(row, QStringLiteral("Result_m"), Edt_m->text());
    const int page = ShapeInput.Shape + 1;
    QStringList columns = kPageInputs.value(page - 1);
    if (page >= 2 && page <= 8) {
        m_list.setValue(row, QStringLiteral("CaiZhi"), Cb_Cz[page - 1]->currentText());
        m_list.setValue(row, QStringLiteral("CaiZhiIndex"),
                        QString::number(Cb_Cz[page - 1]->currentIndex()));
    }
    for (const QString &x : columns)
        m_list.setValue(row, x, input(page, x).combo->currentText());
    m_currentRow = row;
    m_model->reload();
    UpdateTotals();
    Btndenglu->setEnabled(false);
    Plinput->setEnabled(false);
    DBGridEh1->setEnabled(true);
    Editing = false;
    UpdateButtons();
    updateEntering(false);
}

void TFrmMoment::updateEntering(bool entering)
{
    PlImg->setEnabled(entering);
    BtnCacl->setEnabled(entering);
    if (m_frame)
        m_frame->setVisible(entering);
}

void TFrmMoment::BtnNewClick()
{
    Editing = false;
    NbMain->setCurrentIndex(0);
    {
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->setCurrentIndex(0);
    }
    Plinput->setEnabled(true);
    BtnNew->setEnabled(false);
    BtnEdit->setEnabled(false);
    DBGridEh1->setEnabled(false);
    updateEntering(true);
    CbXingZhuangChange();
}

void TFrmMoment::BtnEditClick()
{
    LoadRowInputs();
    Editing = true;
    Plinput->setEnabled(true);
    BtnNew->setEnabled(false);
    BtnEdit->setEnabled(false);
    DBGridEh1->setEnabled(false);
    updateEntering(true);
    MarkShapePicture();
}

void TFrmMoment::LoadRowInputs()
{
    const int row = m_currentRow;
    if (row < 0 || row >= m_list.count())
        return;
    Rb_Jia->setChecked(m_list.flag(row, QStringLiteral("Rb_Jia_Checked")));
    Rb_Jian->setChecked(m_list.flag(row, QStringLiteral("Rb_Jian_Checked")));
    const int shape = qBound(0, m_list.value(row, QStringLiteral("xingzhuangIndex")).toInt(), 8);
    {
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->setCurrentIndex(shape);
    }
    CbXingZhuangChange();
    const int page = shape + 1;
    if (page >= 2 && page <= 8) {
        Rb_m1[page]->setChecked(m_list.flag(row, QStringLiteral("Rb_%1_m1_Checked").arg(page)));
        Rb_Cz[page]->setChecked(m_list.flag(row, QStringLiteral("Rb_%1_Cz_Checked").arg(page)));
        const QSignalBlocker block(Cb_Cz[page - 1]);
        Cb_Cz[page - 1]->setCurrentIndex(m_list.value(row, QStringLiteral("CaiZhiIndex")).toInt());
    }
    if (page == 9) {
        Rb_9_m2->setChecked(m_list.flag(row, QStringLiteral("Rb_9_m2_Checked")));
        Rb_9_Ib->setChecked(m_list.flag(row, QStringLiteral("Rb_9_Ib_Checked")));
    }
    UpdateInputStates();
    for (const QString &x : kPageInputs.value(page - 1)) {
        const Input in = input(page, x);
        {
            const QSignalBlocker block(in.combo);
            in.combo->setEditText(m_list.value(row, x));
        }
        if (in.button && !in.combo->currentText().trimmed().isEmpty())
            m_units.ReadInput(in.combo, components());
    }
    Edt_m->setText(m_list.value(row, QStringLiteral("Result_m")));
    Edt_I->setText(m_list.value(row, QStringLiteral("Result_I")));
}

void TFrmMoment::BtndelClick()
{
    m_list.deleteChecked();
    m_model->reload();
    if (m_list.isEmpty()) {
        Edt_m->clear();
        Edt_I->clear();
        m_currentRow = -1;
    } else {
        m_currentRow = 0;
    }
    CheckedCount = 0;
    UpdateTotals();
    UpdateButtons();
}

void TFrmMoment::BtnCopyClick()
{
    m_list.copyChecked();
    m_model->reload();
    UpdateTotals();
    UpdateButtons();
}

void TFrmMoment::ChbSelAllClick()
{
    if (m_list.isEmpty())
        return;
    m_list.setAllChecked(ChbSelAll->isChecked());
    CheckedCount = ChbSelAll->isChecked() ? m_list.count() : 0;
    m_model->reload();
    UpdateButtons();
}

void TFrmMoment::UpdateTotals()
{
    const rotary::InertiaTotals totals = m_list.totals();
    EdtHeji_m->setText(rotary::InertiaList::totalText(totals.mass));
    EdtHeji_I->setText(rotary::InertiaList::totalText(totals.inertia));
}

void TFrmMoment::UpdateButtons()
{
    const bool any = CheckedCount != 0;
    BtnCopy->setEnabled(any);
    Btndel->setEnabled(any);
    BtnEdit->setEnabled(!any && !m_list.isEmpty() && Plinput && !Plinput->isEnabled());
    BtnNew->setEnabled(!any && !Plinput->isEnabled());
    const QSignalBlocker block(ChbSelAll);
    ChbSelAll->setChecked(!m_list.isEmpty() && CheckedCount == m_list.count());
}

void TFrmMoment::BtnOkClick()
{
    double inertia = 0.0;
    double mass = 0.0;
    const bool ok = core::NumberFormat::strToFloat(EdtHeji_I->text(), &inertia) && inertia > 0
                    && core::NumberFormat::strToFloat(EdtHeji_m->text(), &mass) && mass > 0;
    if (!ok) {
        warn(QStringLiteral("Rotary_MSG10"));
        return;
    }
    IsOK = true;
    close();
}

void TFrmMoment::BtnCancelClick()
{
    if (!FrmInfo)
        FrmInfo = new TFrmInfo(nullptr);
    FrmInfo->exec();
    if (!FrmInfo || !FrmInfo->IsOK)
        return;
    IsOK = false;
    close();
}

void TFrmMoment::showEvent(QShowEvent *event)
{
    // Only an OK of this showing hands the totals back.
    IsOK = false;
    UpdateButtons();
    TFrmShell::showEvent(event);
}

TSpeedButtonEx *TFrmMoment::buttonOfPara(int para) const
{
    TSpeedButtonEx *button = nullptr;
    for (TSpeedButtonEx *b : findChildren<TSpeedButtonEx *>()) {
        if (b->ParaID() == para)
            button = b;
    }
    return button;
}

void TFrmMoment::convertListUnits(rotary::InertiaList &list, bool toCatalogue) const
{
    for (int para : kListParas) {
        const TSpeedButtonEx *button = buttonOfPara(para);
        const TSinglePara *bound = button ? m_units.ParaOf(button) : nullptr;
        if (!bound)
            continue;
        const int C = button->ItemIndex;
        const int D = button->DefaultItemIndex;
        convertColumn(list, columnOfPara(para), *bound, toCatalogue ? C : D, toCatalogue ? D : C);
    }
}

// The list shows each column in its button's unit; the file holds the catalogue's units, so a
// list reads the same whatever scheme it was saved or is opened under.
QString TFrmMoment::SaveMomentList() const
{
    rotary::InertiaList list = m_list;
    convertListUnits(list, true);
    return rotary::writeRowsetXml(list);
}

bool TFrmMoment::LoadMomentList(const QString &xml)
{
    std::optional<rotary::InertiaList> loaded = rotary::readRowsetXml(xml);
    m_list.clear();
    if (loaded) {
        m_list = *loaded;
        convertListUnits(m_list, false);
        showShapeNamesOfNow();
    }
    m_model->reload();
    CheckedCount = m_list.checkedCount();
    m_currentRow = m_list.isEmpty() ? -1 : 0;
    UpdateTotals();
    if (!m_list.isEmpty())
        LoadRowInputs();
    UpdateButtons();
    return loaded.has_value();
}

// A list keeps the shape names of the language it was saved in; its rows name their shape by
// number too, and show the shape's name of the language now chosen.
void TFrmMoment::showShapeNamesOfNow()
{
    for (int row = 0; row < m_list.count(); ++row) {
        bool isNumber = false;
        const int shape = m_list.value(row, QStringLiteral("xingzhuangIndex")).toInt(&isNumber);
        if (isNumber && shape >= 0 && shape < CbXingZhuang->count())
            m_list.setValue(row, QStringLiteral("xingzhuang"), CbXingZhuang->itemText(shape));
    }
}

void TFrmMoment::clearList()
{
    m_list.clear();
    m_model->reload();
    CheckedCount = 0;
    m_currentRow = -1;
    UpdateTotals();
    UpdateButtons();
}

std::optional<double> TFrmMoment::totalBase(QLineEdit *edit, TSpeedButtonEx *button) const
{
    double shown = 0.0;
    if (!core::NumberFormat::strToFloat(edit->text(), &shown))
        return std::nullopt;
    const TSinglePara *para = m_units.ParaOf(button);
    if (!para || button->ItemIndex < 0 || button->ItemIndex >= para->Pops.size())
        return shown;
    return TUnitManage::ToBase(para->Pops.at(button->ItemIndex), shown);
}

std::optional<double> TFrmMoment::totalInertiaBase() const
{
    return totalBase(EdtHeji_I, BtnMU_in);
}

std::optional<double> TFrmMoment::totalMassBase() const
{
    return totalBase(EdtHeji_m, BtnMM_in);
}
