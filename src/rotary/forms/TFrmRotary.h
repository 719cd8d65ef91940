#pragma once

#include "CommonGui.h"
#include "ComponentList.h"
#include "RotaryChecks.h"
#include "RotaryResultTexts.h"
#include "RotarySearch.h"
#include "data/ResultSet.h"
#include "units/UnitBinding.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class PictureButton;
class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QUrl;
class SpeedChartView;
class TFrmMoment;
class TSkinButton;
class TSpeedButtonEx;

// One condition input of the rotary tool: label, combo box and unit button.
struct RotaryInput
{
    QLabel *label = nullptr;
    QComboBox *combo = nullptr;
    TSpeedButtonEx *button = nullptr;
};

// One summary line of the result page: the copied label, the value field and its unit button.
struct RotarySummaryLine
{
    QLabel *label = nullptr;
    QLineEdit *edit = nullptr;
    TSpeedButtonEx *button = nullptr;
};

// One row of the result table.
struct RotaryResultRow
{
    QLabel *name = nullptr;
    TSpeedButtonEx *unit = nullptr;
    QLineEdit *value = nullptr;
    QLineEdit *allowable = nullptr;
    QLineEdit *ratio = nullptr;
    QPushButton *mark = nullptr;
};

// The rotary table tool (tool types 1 selection, 4 calculation): the motion type, the
// conditions, and the result page of the model found or checked.
class TFrmRotary : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    enum Page { PgSelType = 0, PgCondition = 1, PgResult = 2 };

    explicit TFrmRotary(QWidget *parent = nullptr);
    ~TFrmRotary() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmRotary"); }
    bool historyFound() const { return m_historyFound; }
    bool calculationMode() const;
    UnitBinding &units() { return m_units; }

    // Installed at start-up: what the Cancel buttons do after closing the tool, and the
    // history replay run when the form is shown from a history file.
    static void setReturnToMainPage(std::function<void()> handler);
    static void setHistoryReplay(std::function<void(TFrmRotary &)> replay);

    int SelType = 1;    // 1 oscillating, 2 continuous rotation
    int SGModelRow = 0; // chosen model set
    QString ResultModelNo;
    QString ControllerName;
    QPointer<QFrame> TableTypeFrame;
    QPointer<QFrame> MotionTypeFrame;

    // Routines of the tool.
    void ImageType1Click(int type);
    void BtnSelType1_NextClick();
    void ImgjibenClick(int tableType);
    void CbLeixingChange();
    void RbLoadTypeClick();
    void UpdateLoadPanels();
    void FrameTableType();
    void FrameMotionType();
    void FillModelList();
    void ApplySwingAngleRange();
    // An oscillating table never turns a full circle: its angle list offers no 360 degrees.
    // The text of the input stays as it is.
    void ApplySwingAngleList();
    // A history file's inertia and mass that are the totals of its calculator list were
    // handed over by the calculator: they stay locked until Release, as they were.
    void lockInertiaFromList(const TFrmMoment &calculator);
    QString currentSeriesId() const;
    bool BtnNextClick();
    void BtnjisuanClick();
    void ClearResults();
    void UpdateMotionPanels();
    void BtnshiyituClick();
    void ShowSpecifications();
    void ShowInputSummary();
    void ShowResultRows();
    void ShowModelSet();
    void ApplyModelSet(int row);
    void BtnbiangengClick();
    void Btncalc_IClick();
    void Btndel_IClick();
    void btngouchengtuClick();
    void BtnShuomingClick(int row);
    void BtnOpenWebClick();
    void UpdateWebButton();
    // What opens the web page; true when it opened (tests put their own in).
    void setUrlOpener(ui::UrlOpener opener) { m_openUrl = std::move(opener); }
    void BtnSaveClick();
    void BtnPrintClick();
    void CloseTool();
    TRotaryCondition readCondition() const;
    int currentPage() const;
    void setPage(int page);

    // Page 0.
    QStackedWidget *NBMain = nullptr;
    PictureButton *ImageType1 = nullptr;
    PictureButton *ImageType2 = nullptr;
    QLabel *LblType1 = nullptr;
    QLabel *LblType2 = nullptr;
    QLabel *PlSelType1Title = nullptr;
    TSkinButton *BtnSelType1_Next = nullptr;
    TSkinButton *BtnSelType1_Cancel = nullptr;

    // Page 1.
    QRadioButton *Rbjingfuhe = nullptr;
    QRadioButton *Rbguanxingfuhe = nullptr;
    QStackedWidget *NBJiaodu = nullptr;
    PictureBox *Imgjingfuhe = nullptr;
    QLabel *LblRotary_JingFuHe1 = nullptr;
    QLabel *LblRotary_JingFuHe2 = nullptr;
    PictureBox *ImgMoCa = nullptr;
    PictureBox *ImgJiaoDu = nullptr;
    QLabel *LbLMoCa = nullptr;
    QLabel *LblJiaoDu = nullptr;
    PictureBox *ImgFuheShuoMing = nullptr;
    PictureButton *Imgjiben = nullptr;
    PictureButton *Imggaojingdu = nullptr;
    QLabel *Lbljiben = nullptr;
    QLabel *Lblgaojingdu = nullptr;
    QComboBox *CbLeixing = nullptr;
    QWidget *Plpinfan = nullptr;
    QLabel *Lblxinghao = nullptr;
    QComboBox *Cbpinfan = nullptr;
    QRadioButton *RbFR1 = nullptr;
    QRadioButton *RbFR2 = nullptr;
    QRadioButton *RbPos1 = nullptr;
    QRadioButton *RbPos2 = nullptr;
    QGroupBox *Plshiyongtiaojian1 = nullptr;
    QGroupBox *Plshiyongtiaojian2 = nullptr;
    QGroupBox *Plfuhetiaojian = nullptr;
    QGroupBox *Plzhonglitiaojian = nullptr;
    QGroupBox *Plmocalitiaojian = nullptr;
    QGroupBox *Plyafulitiaojian = nullptr;
    TSkinButton *BtnNext = nullptr;
    TSkinButton *BtnReturn1 = nullptr;
    TSkinButton *BtnCancel1 = nullptr;
    TSkinButton *Btncalc_I = nullptr;
    TSkinButton *Btndel_I = nullptr;
    RotaryInput ENT, ANG, MOUNT, FP, LC, I, M, W, wa, wb, Lb, La, LCC, MM, MU;

    // Page 2.
    QLabel *PnlResultTitle = nullptr;
    std::array<QLabel *, 3> Lblpinfan{};
    std::array<QLineEdit *, 3> Edtpinfan{};
    TSkinButton *Btnbiangeng = nullptr;
    TSkinButton *BtnOpenWeb = nullptr;
    TSkinButton *btngouchengtu = nullptr;
    QLabel *Lblpinfanshuoming = nullptr;
    std::array<RotaryResultRow, 9> rows{};
    QLabel *Lbljisuanjieguo = nullptr;
    std::array<QLabel *, 5> LblT{};
    std::array<QLineEdit *, 5> EdtT{};
    std::array<TSpeedButtonEx *, 5> BtnT{};
    QWidget *PlT4 = nullptr;
    QLabel *Lblteixing = nullptr;
    QRadioButton *Rbweizhi = nullptr;
    QRadioButton *Rbyadang = nullptr;
    RotaryInput AA, DD, DEG, WW, DEGP, WP;
    QWidget *PlyadangInput = nullptr;
    TSkinButton *Btnjisuan = nullptr;
    TSkinButton *Btnshiyitu = nullptr;
    QLabel *Lblshiyitushow = nullptr;
    QLabel *Lblshiyituhide = nullptr;
    QStackedWidget *NBChart = nullptr;
    SpeedChartView *ChartTime = nullptr;
    PictureBox *Imgweizhi = nullptr;
    PictureBox *Imgyadang = nullptr;
    QLabel *LblChart = nullptr;
    PictureBox *Imgfuhezhonglei = nullptr;
    QLabel *Lblfuhezhonglei_Result = nullptr;
    QLabel *Lblshiyang = nullptr;
    std::array<std::array<QLabel *, 3>, 13> shiyang{};
    QLabel *PnlInputValue = nullptr;
    QLabel *Lblfuhezhonglei_in = nullptr;
    QLineEdit *Edtfuhezhonglei_in = nullptr;
    QLabel *LblLeixing_in = nullptr;
    QLineEdit *EdtLeixing_in = nullptr;
    QLabel *LblFR_in = nullptr;
    QLineEdit *EdtFR_in = nullptr;
    QLabel *LblPos_in = nullptr;
    QLineEdit *EdtPos_in = nullptr;
    RotarySummaryLine ENT_in, ANG_in, MOUNT_in, FP_in, LC_in, I_in, M_in, W_in, wa_in, wb_in,
        Lb_in, La_in, LCC_in, MM_in, MU_in;
    QLabel *LblJinfuhe_Result = nullptr;
    QLabel *LblGuanxingfuhe_Result = nullptr;
    QLabel *LblJibenxing_Result = nullptr;
    QLabel *LblGaojingduxing_Result = nullptr;
    QLabel *Lblxuandingjieguo = nullptr;
    QLabel *Lblpanding = nullptr;
    TSkinButton *BtnPrint = nullptr;
    TSkinButton *BtnSave = nullptr;
    TSkinButton *BtnReturn = nullptr;
    TSkinButton *BtnCancel2 = nullptr;

    const rotary::RotaryModel &currentModel() const { return m_model; }
    const ResultSet &currentRow() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ui::UrlOpener m_openUrl = ui::openWithDesktop;
    void buildSelTypePage();
    void buildConditionPage();
    void buildResultPage();
    QWidget *buildResultTable(QWidget *parent);
    QWidget *buildMotionArea(QWidget *parent);
    QWidget *buildSummary(QWidget *parent);
    RotaryInput makeInput(QWidget *parent, const QString &suffix);
    RotarySummaryLine makeSummaryLine(QWidget *parent, const QString &suffix);
    void wireHandlers();
    void FormCreate();
    void FormShow();
    void BindInputs();
    void CopyLabelTexts();
    void LoadPictures();
    void CbAAChange(QComboBox *combo);
    void readMotionInput(QComboBox *combo);
    void showMark(int row, rotary::Mark mark);
    void applyMarks(const rotary::CheckOutcome &outcome);
    void showOutcomeMessage(const rotary::CheckOutcome &outcome);
    void resultUnitClick(TSpeedButtonEx *button);
    std::array<rotary::RowUnit, 9> resultRowUnits() const;
    void showInSchemeOfNow(const QHash<TSpeedButtonEx *, int> &chosen);
    // A keyed warning with an OK button, titled "MSG001" unless a title is given.
    static void showWarning(const QString &key, const QString &title = QString());
    bool checkConditionInputs();
    bool checkMotionInputs();
    void copyToMotionInputs(double pushSpeed);
    QList<QWidget *> motionControls() const;

    ComponentList m_components;
    UnitBinding m_units;
    rotary::RotaryModel m_model;
    // The rows the last search walked (the checked columns of its series). Kept until the
    // next search replaces them: freeing them at once gives their pages back to the system,
    // and the next search faults them in again.
    ResultSet m_searchRows;
    bool m_historyFound = false;
    bool m_modelShown = false;
    // The verdict of each result row in calculation mode, shown with the row's values: an
    // emptied row shows no mark.
    std::array<bool, 9> m_rowNg{};
};

// The open rotary tool form, or null.
extern QPointer<TFrmRotary> FrmRotary;
