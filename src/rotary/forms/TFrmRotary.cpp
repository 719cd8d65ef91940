/*
 * Drives the rotary table tool through its three pages: motion type, conditions and result. The
 * constructor builds the pages, connects their handlers and only then lets FormCreate fill in
 * texts, units and pictures. SelType and the table type in CbLeixing together name the series
 * whose models are offered, and SelType also decides the range and the choices of the swing angle.
 * Showing the form may restore it from a history file; closing it releases the search rows and the
 * inertia calculator.
 */
#include "TFrmRotary.h"

#include <QScopeGuard>

#include "widgets/PictureButton.h"
#include "RotaryResultTexts.h"
#include "TFrmMoment.h"

#include "CommonGui.h"
#include "Globals.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "forms/FormTexts.h"
#include "forms/PictureDecode.h"
#include "forms/PictureFiles.h"
#include "history/FormHistoryReader.h"
#include "skin/TSkinButton.h"
#include "units/LeavingButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/SelectionFrame.h"
#include "widgets/SpeedChartView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

// The pointer turns null by itself when the form is destroyed.
QPointer<TFrmRotary> FrmRotary;

namespace {

// A static inside the function is created at first use, so the handler can be installed before a
// form exists. It is shared by all forms and empty until set, so callers test it first.
std::function<void()> &returnToMainPage()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void(TFrmRotary &)> &historyReplay()
{
    static std::function<void(TFrmRotary &)> replay;
    return replay;
}

// The button captions go in as a function, so they are looked up when it is called, not here.
UnitTexts unitTexts()
{
    UnitTexts texts = UnitTexts::fromLan(*BaseClass->Lan);
    texts.buttonCaptions = [] { return ui::msgButtonCaptions(); };
    return texts;
}

} // namespace

// BaseClass must already exist with its UnitManage and Lan, since both are dereferenced before the
// body runs.
TFrmRotary::TFrmRotary(QWidget *parent)
    : QWidget(parent),
      m_units(*BaseClass->UnitManage, unitTexts())
{
    setObjectName(formName());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    NBMain = registerNamed(new QStackedWidget(this), QStringLiteral("NBMain"), m_components);
    layout->addWidget(NBMain);
    buildSelTypePage();
    buildConditionPage();
    buildResultPage();
    // This has to follow the three build calls, because findChildren sees only the buttons that
    // exist by then.
    for (TSkinButton *button : findChildren<TSkinButton *>()) {
        button->setSkinButtonStyle(sbsBtn);
        button->setFixedSize(110, 30);
    }
    // The frames follow their pictures when the layout moves them.
    for (QWidget *picture : {static_cast<QWidget *>(ImageType1), static_cast<QWidget *>(ImageType2),
                             static_cast<QWidget *>(Imgjiben), static_cast<QWidget *>(Imggaojingdu)})
        picture->installEventFilter(this);
    wireHandlers();
    FormCreate();
}

TFrmRotary::~TFrmRotary() = default;

void TFrmRotary::setReturnToMainPage(std::function<void()> handler)
{
    returnToMainPage() = std::move(handler);
}

void TFrmRotary::setHistoryReplay(std::function<void(TFrmRotary &)> replay)
{
    historyReplay() = std::move(replay);
}

bool TFrmRotary::calculationMode() const
{
    return ToolType == 4;
}

int TFrmRotary::currentPage() const
{
    return NBMain->currentIndex();
}

void TFrmRotary::setPage(int page)
{
    // Only entering the result page scrolls it to the top; a call while it is already in view
    // keeps the reader's position.
    if (page == PgResult && NBMain->currentIndex() != page)
        resultkit::scrollToTop(NBMain->widget(page));
    NBMain->setCurrentIndex(page);
}

// The order matters. The form texts come first because CopyLabelTexts copies captions from the
// labels, and CopyLabelTexts in turn gives CbLeixing the two entries that setCurrentIndex(0) needs
// further down.
void TFrmRotary::FormCreate()
{
    ui::applyFormTexts(this, ui::mainHintHandler());
    CopyLabelTexts();
    BaseClass->UnitManage->ResetSeries(3);
    BindInputs();
    setPage(PgSelType);
    Plpinfan->setVisible(calculationMode());
    UpdateLoadPanels();
    {
        const QSignalBlocker block(CbLeixing);
        CbLeixing->setCurrentIndex(0);
    }
    // Frames the table type and fills the model list for the entry just set silently.
    CbLeixingChange();
    LoadPictures();
    // Marks are shown in calculation mode only; nothing is judged yet.
    for (RotaryResultRow &r : rows) {
        r.mark->setVisible(calculationMode());
        r.mark->setEnabled(false);
    }
    Lblpanding->setVisible(calculationMode());
    // "Selection result" or "Calculation result", by the mode.
    PnlResultTitle->setText(ui::itemText(QStringLiteral("FrmGurippaSelect"),
                                         calculationMode()
                                             ? QStringLiteral("PnlResultTitle2.Caption")
                                             : QStringLiteral("PnlResultTitle1.Caption")));
    UpdateWebButton();
    ChartTime->setAxisTitles(ui::itemText(formName(), QStringLiteral("ChartTime.LeftAxis")),
                             ui::itemText(formName(), QStringLiteral("ChartTime.RightAxis")),
                             ui::itemText(formName(), QStringLiteral("ChartTime.BottomAxis")));
    // The tool opens with the oscillating type chosen and its picture framed.
    ImageType1Click(1);
}

bool TFrmRotary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The constructor puts this filter on two motion pictures and two table pictures, so the
        // else branch means a table picture. The event is only observed and still reaches the
        // picture.
        if (watched == ImageType1 || watched == ImageType2)
            FrameMotionType();
        else
            FrameTableType();
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmRotary::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window
    // returns; it must not start a new selection.
    if (!event->spontaneous())
        FormShow();
}

void TFrmRotary::closeEvent(QCloseEvent *event)
{
    // Closing ends the selection: the next one starts without this inertia list. A form the
    // main window frees without closing it leaves the calculator for the next rotary form.
    if (BaseClass->dataModule())
        BaseClass->dataModule()->QryRotaryMain.Close();
    m_searchRows.Close();
    // Deleting null does nothing, so a calculator that was never opened needs no test.
    delete FrmMoment.data();
    QWidget::closeEvent(event);
}

void TFrmRotary::FormShow()
{
    // F1 explains the tool in view, not the start page behind it.
    if (BaseClass)
        BaseClass->HelpTopic = QStringLiteral("20.htm");
    // The units the scheme of now gives each button, before the file puts its own back.
    QHash<TSpeedButtonEx *, int> chosen;
    // The file is restored once, at this show; a later show is a new selection.
    const auto release = qScopeGuard([this] { releaseOpenedHistory(); });
    for (TSpeedButtonEx *b : findChildren<TSpeedButtonEx *>())
        chosen.insert(b, b->ItemIndex);
    m_historyFound = RestoreFormFromHistory(*this);
    if (!m_historyFound)
        return;
    showInSchemeOfNow(chosen);
    // The replay comes last, so it finds the restored values already shown in the units of now.
    if (historyReplay())
        historyReplay()(*this);
}

// A file keeps its values in base units: each is shown again in the unit its button has under
// the scheme of now, whatever unit the file was saved in.
void TFrmRotary::showInSchemeOfNow(const QHash<TSpeedButtonEx *, int> &chosen)
{
    for (auto it = chosen.begin(); it != chosen.end(); ++it) {
        TSpeedButtonEx *b = it.key();
        if (!b->IsBound())
            continue;
        // The text must be read before the unit changes. If the file was saved with unit 2 and the
        // scheme now gives 0, the text is read as unit 2, and the resulting CurNum is then shown
        // in unit 0. Setting the index first would read the old number in the wrong unit.
        m_units.ReadRestoredText(b, b->ItemIndex);
        if (b->ItemIndex != it.value()) {
            b->ItemIndex = it.value();
            if (b->InputControl())
                m_units.FillPopList(b);
            m_units.ShowValue(b, b->CurNum);
        }
        b->setText(m_units.UnitText(b));
    }
    // The loop may have written a unit on this button, which is meant to stay blank.
    MU.button->setText(QString());
}

// The summary on the result page repeats the captions of the conditions page, so they are copied
// instead of being looked up twice. It has to run again whenever the source labels get new texts.
void TFrmRotary::CopyLabelTexts()
{
    const QList<QPair<QLabel *, QLabel *>> copies = {
        {ENT.label, ENT_in.label}, {ANG.label, ANG_in.label}, {MOUNT.label, MOUNT_in.label},
        {FP.label, FP_in.label},   {LC.label, LC_in.label},   {I.label, I_in.label},
        {M.label, M_in.label},     {W.label, W_in.label},     {wa.label, wa_in.label},
        {wb.label, wb_in.label},   {Lb.label, Lb_in.label},   {La.label, La_in.label},
        {LCC.label, LCC_in.label}, {MM.label, MM_in.label},   {MU.label, MU_in.label},
    };
    for (const auto &c : copies)
        c.second->setText(c.first->text());
    // The group box is found by its object name; without it the summary label is left empty.
    auto *loadBox = findChild<QGroupBox *>(QStringLiteral("Plfuhezhonglei"));
    Lblfuhezhonglei_in->setText(loadBox ? loadBox->title() : QString());
    auto *tableBox = findChild<QGroupBox *>(QStringLiteral("Plleixing"));
    LblLeixing_in->setText(tableBox ? tableBox->title() : QString());
    LblFR_in->setText(ui::itemText(formName(), QStringLiteral("LblFR_in.Caption")));
    LblPos_in->setText(ui::itemText(formName(), QStringLiteral("LblPos_in.Caption")));
    // These three buttons borrow the texts of others: BtnReturn1, for example, takes its caption
    // from BtnReturn.Caption and its tooltip from BtnReturn.Hint.
    for (const QPair<TSkinButton *, QString> &b :
         QList<QPair<TSkinButton *, QString>>{{BtnReturn1, QStringLiteral("BtnReturn")},
                                              {BtnSelType1_Next, QStringLiteral("BtnNext")},
                                              {BtnSelType1_Cancel, QStringLiteral("BtnCancel1")}}) {
        b.first->setCaption(ui::itemText(formName(), b.second + QStringLiteral(".Caption")));
        b.first->setToolTip(ui::itemText(formName(), b.second + QStringLiteral(".Hint")));
    }
    CbLeixing->clear();
    // The order is relied on elsewhere: index 0 goes with Imgjiben and index 1 with Imggaojingdu.
    CbLeixing->addItems({Lbljiben->text(), Lblgaojingdu->text()});
}

namespace {

// Loads a picture of img/ by its exact name (case ignored); a missing picture leaves the
// field empty and the caller goes on.
void loadExact(QLabel *image, const QString &fileName)
{
    const QString path = ui::findFileNoCase(ProgramPath + QStringLiteral("img"), fileName);
    QPixmap pixmap;
    if (path.isEmpty() || !ui::loadPixmap(pixmap, path)) {
        qWarning("rotary tool: picture %s is missing", qPrintable(fileName));
        // Removes the drawing shown before, which would no longer match the chosen conditions.
        image->clear();
        return;
    }
    image->setPixmap(pixmap);
}

} // namespace

void TFrmRotary::LoadPictures()
{
    // Each page shows a few of them: decoded while they show.
    const QString language = BaseClass->Language;
    // The first three pictures have one version for each language, picked by the name's ending;
    // the others are shared by all languages.
    ui::loadPictureOnDemand(Imgweizhi, QStringLiteral("Rotary_weizhi_") + language, false);
    ui::loadPictureOnDemand(Imgyadang, QStringLiteral("Rotary_yadang_") + language, false);
    ui::loadPictureOnDemand(ImgFuheShuoMing, QStringLiteral("FuheShuoMing_") + language, false);
    ui::loadPictureOnDemand(ImageType1, QStringLiteral("Rotary_Type1"), false);
    ui::loadPictureOnDemand(ImageType2, QStringLiteral("Rotary_Type2"), false);
    ui::loadPictureOnDemand(Imgjiben, QStringLiteral("Rotary_Jiben"), false);
    ui::loadPictureOnDemand(Imggaojingdu, QStringLiteral("Rotary_Gaojingdu"), false);
    ui::loadPictureOnDemand(Imgjingfuhe, QStringLiteral("Rotary_JingFuHe"), false);
}

void TFrmRotary::ImageType1Click(int type)
{
    // Any type other than 2 is stored as 1.
    SelType = type == 2 ? 2 : 1;
    FrameMotionType();
}

void TFrmRotary::FrameMotionType()
{
    ui::markPicture(MotionTypeFrame, SelType == 2 ? ImageType2 : ImageType1);
}

// Marks the table type chosen in CbLeixing; an index other than 1 marks Imgjiben. One frame is
// created at first use and then moved. Picture geometry is relative to the parent widget, so the
// frame fits both pictures only while they share a parent.
void TFrmRotary::FrameTableType()
{
    QWidget *picture = CbLeixing->currentIndex() == 1 ? Imggaojingdu : Imgjiben;
    // The table-type frame sits 1 px outside the picture and in front of it.
    if (!TableTypeFrame) {
        auto *frame = new QFrame(picture->parentWidget());
        frame->setObjectName(QLatin1String(ui::selectionFrameName));
        frame->setStyleSheet(QStringLiteral("border: 4px solid #0000FF; background: transparent;"));
        // Lets clicks pass through the frame to the picture beneath it.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        TableTypeFrame = frame;
    }
    TableTypeFrame->setGeometry(picture->geometry().adjusted(-1, -1, 1, 1));
    TableTypeFrame->show();
    TableTypeFrame->raise();
}

// Clicks on a picture and choices in the combo both end here, so the frame and the model list
// follow the table type whichever way it was picked.
void TFrmRotary::ImgjibenClick(int tableType)
{
    {
        const QSignalBlocker block(CbLeixing);
        CbLeixing->setCurrentIndex(tableType);
    }
    FrameTableType();
    FillModelList();
}

void TFrmRotary::CbLeixingChange()
{
    // Everything but index 1 counts as type 0, including -1 when nothing is chosen.
    ImgjibenClick(CbLeixing->currentIndex() == 1 ? 1 : 0);
}

QString TFrmRotary::currentSeriesId() const
{
    return rotary::seriesId(SelType, CbLeixing->currentIndex());
}

// The old entries are cleared before the query, so without a data module or after a failed query
// the list is empty and shows no models of another series.
void TFrmRotary::FillModelList()
{
    const QSignalBlocker block(Cbpinfan);
    Cbpinfan->clear();
    TDM *dm = BaseClass->dataModule();
    ResultSet models;
    if (!dm || !rotary::openQuery(*dm, rotary::modelListSql(), {currentSeriesId()}, models))
        return;
    for (models.First(); !models.Eof(); models.Next())
        Cbpinfan->addItem(models.AsString(QStringLiteral("Name")));
    if (Cbpinfan->count() > 0)
        Cbpinfan->setCurrentIndex(0);
}

// Shows the panels and drawings that fit the load type, and is run again after each choice that
// affects them. A panel tied to RbPos2 or RbFR2 also needs the inertial load: with Rbjingfuhe
// checked it stays hidden even if its own button is checked.
void TFrmRotary::UpdateLoadPanels()
{
    const bool inertial = !Rbjingfuhe->isChecked();
    NBJiaodu->setCurrentIndex(inertial ? 1 : 0);
    loadExact(ImgMoCa, rotary::loadDrawingName(RbFR2->isChecked()));
    if (inertial) {
        const QString name = rotary::angleDrawingName(RbFR2->isChecked(), RbPos2->isChecked(),
                                                      MOUNT.combo->currentIndex());
        // The caption key is the drawing's file name without its ending, so "abc.png" would look
        // up "abc.Caption".
        const QString key = name.left(name.lastIndexOf(QLatin1Char('.')));
        LblJiaoDu->setText(ui::itemText(formName(), key + QStringLiteral(".Caption")));
        loadExact(ImgJiaoDu, name);
    }
    Plyafulitiaojian->setVisible(!inertial);
    Plshiyongtiaojian2->setVisible(inertial);
    Plfuhetiaojian->setVisible(inertial);
    Plzhonglitiaojian->setVisible(inertial && RbPos2->isChecked());
    Plmocalitiaojian->setVisible(inertial && RbFR2->isChecked());
    // Only entry 1 of MOUNT brings up the Lb input; its label, combo and button are switched
    // together.
    const bool lb = MOUNT.combo->currentIndex() == 1;
    for (QWidget *w : {static_cast<QWidget *>(Lb.label), static_cast<QWidget *>(Lb.combo),
                       static_cast<QWidget *>(Lb.button)})
        w->setVisible(lb);
}

// Allows 1 to 320 for the oscillating type and -20000000 to 20000000 for continuous rotation. The
// range is written to the parameters in the shared unit manager, so both types must set it: after
// a change from oscillating to continuous, 1 to 320 would otherwise still apply.
void TFrmRotary::ApplySwingAngleRange()
{
    TUnitManage &manage = *BaseClass->UnitManage;
    const bool oscillating = SelType == 1;
    const double low = oscillating ? 1 : -20000000;
    const double high = oscillating ? 320 : 20000000;
    for (int para : {2, 17})
        TUnitManage::SetParaRange(manage.FindPara(3, para), -1, low, high, true, true);
}

void TFrmRotary::ApplySwingAngleList()
{
    // Index 8 is the ninth entry. Once it is taken out of a list of nine, the count is 8 and a
    // second call changes nothing.
    if (SelType != 1 || ANG.combo->count() <= 8)
        return;
    const QSignalBlocker block(ANG.combo);
    // Removing an entry can change the edit text when that entry is current, so the text is kept
    // and put back.
    const QString text = ANG.combo->currentText();
    ANG.combo->removeItem(8);
    ANG.combo->setEditText(text);
}

// The models are queried again because choosing a motion type does not refill them, though the
// series depends on it. The angle is bound first, then given its range and its shortened list, and
// only then is an entry preselected, so the position counts in the final list.
void TFrmRotary::BtnSelType1_NextClick()
{
    setPage(PgCondition);
    FillModelList();
    m_units.BindInput(3, 2, ANG.combo, ANG.button, m_components);
    ApplySwingAngleRange();
    ApplySwingAngleList();
    const QSignalBlocker block(ANG.combo);
    if (SelType == 1) {
        // Oscillating starts at the sixth entry and continuous rotation at the ninth; a shorter
        // list uses its last one.
        ANG.combo->setCurrentIndex(qMin(5, ANG.combo->count() - 1));
    } else {
        ANG.combo->setCurrentIndex(qMin(8, ANG.combo->count() - 1));
    }
    // Signals are blocked here, so the preselected angle has to be read explicitly.
    m_units.ReadInput(ANG.combo, m_components);
}

// The handler runs before close(), so it must leave this form alive.
void TFrmRotary::CloseTool()
{
    if (returnToMainPage())
        returnToMainPage()();
    close();
}

// Meant to run once, from the constructor: the lambdas would be connected a second time by another
// call, and each click would then act twice.
void TFrmRotary::wireHandlers()
{
    connect(ImageType1, &PictureButton::clicked, this, [this] { ImageType1Click(1); });
    connect(ImageType2, &PictureButton::clicked, this, [this] { ImageType1Click(2); });
    // The double click does not say which picture it came from; it moves on with the SelType set
    // by the single clicks.
    for (PictureButton *picture : {ImageType1, ImageType2})
        connect(picture, &PictureButton::doubleClicked, this, [this] { BtnSelType1_NextClick(); });
    connect(BtnSelType1_Next, &TSkinButton::clicked, this, [this] { BtnSelType1_NextClick(); });
    connect(BtnSelType1_Cancel, &TSkinButton::clicked, this, [this] { CloseTool(); });
    connect(BtnReturn1, &TSkinButton::clicked, this, [this] { setPage(PgSelType); });
    connect(BtnCancel1, &TSkinButton::clicked, this, [this] { CloseTool(); });
    connect(BtnCancel2, &TSkinButton::clicked, this, [this] { CloseTool(); });
    connect(BtnReturn, &TSkinButton::clicked, this, [this] { setPage(PgCondition); });
    connect(BtnNext, &TSkinButton::clicked, this, [this] { BtnNextClick(); });
    // Back and Cancel leave a page without its values: a refused value does not hold them.
    for (QWidget *b : {BtnReturn1, BtnCancel1, BtnReturn, BtnCancel2})
        ui::setLeavesPageUnchecked(b);
    // clicked comes from the user, not from setChecked, so code that checks one of these buttons
    // itself must call UpdateLoadPanels.
    for (QRadioButton *b : {Rbjingfuhe, Rbguanxingfuhe, RbFR1, RbFR2, RbPos1, RbPos2})
        connect(b, &QRadioButton::clicked, this, [this] { UpdateLoadPanels(); });
    // The value is read first; the panels then follow the new entry, which decides the angle
    // drawing and the Lb input.
    connect(MOUNT.combo, &QComboBox::activated, this, [this] {
        m_units.ReadInput(MOUNT.combo, m_components);
        UpdateLoadPanels();
    });
    connect(Imgjiben, &PictureButton::clicked, this, [this] { ImgjibenClick(0); });
    connect(Imggaojingdu, &PictureButton::clicked, this, [this] { ImgjibenClick(1); });
    connect(CbLeixing, &QComboBox::activated, this, [this] { CbLeixingChange(); });
    connect(Btncalc_I, &TSkinButton::clicked, this, [this] { Btncalc_IClick(); });
    connect(Btndel_I, &TSkinButton::clicked, this, [this] { Btndel_IClick(); });
    connect(Btnjisuan, &TSkinButton::clicked, this, [this] { BtnjisuanClick(); });
    connect(Btnshiyitu, &TSkinButton::clicked, this, [this] { BtnshiyituClick(); });
    // The results belong to the motion mode they were calculated for, so a change of mode drops
    // them.
    for (QRadioButton *b : {Rbweizhi, Rbyadang})
        connect(b, &QRadioButton::clicked, this, [this] {
            UpdateMotionPanels();
            ClearResults();
        });
    // Both signals are needed: typing changes the text, while picking the current entry again
    // reports only activated.
    for (RotaryInput *in : {&AA, &DD, &DEG, &WW, &DEGP, &WP}) {
        QComboBox *combo = in->combo;
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] { CbAAChange(combo); });
        connect(combo, &QComboBox::activated, this, [this, combo] { CbAAChange(combo); });
    }
    for (RotaryResultRow &r : rows) {
        // The row number is read from the mark's tag once, at this point, so the page builder must
        // have set the tag earlier.
        const int n = tagOf(r.mark);
        connect(r.mark, &QPushButton::clicked, this, [this, n] { BtnShuomingClick(n); });
    }
    connect(Btnbiangeng, &TSkinButton::clicked, this, [this] { BtnbiangengClick(); });
    connect(BtnOpenWeb, &TSkinButton::clicked, this, [this] { BtnOpenWebClick(); });
    connect(btngouchengtu, &TSkinButton::clicked, this, [this] { btngouchengtuClick(); });
    connect(BtnSave, &TSkinButton::clicked, this, [this] { BtnSaveClick(); });
    connect(BtnPrint, &TSkinButton::clicked, this, [this] { BtnPrintClick(); });
}
