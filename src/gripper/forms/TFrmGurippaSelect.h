#pragma once

#include "GripperConditionPage.h"
#include "GripperResultPage.h"

#include "GripperPrintData.h"
#include "GripperSearch.h"
#include "LoadFactors.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "units/InputRangeCheck.h"
#include "units/UnitBinding.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QStackedWidget;

// The gripper tool (tool type 2 selection, 5 calculation): the condition page, the external
// loads and the result page in NBPage. The search, the load factors and the cycle time are the
// gripper library's; this form reads the controls, calls them and shows what they return.
class TFrmGurippaSelect : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    enum Page { PgCondition = 0, PgExtCondition = 1, PgSelecteResult = 2 };

    // Reads ToolType itself; BaseClass (with Lan and UnitManage) and DM must exist.
    explicit TFrmGurippaSelect(QWidget *parent = nullptr);
    // Forgets the focus frame, which lived on this form's controls.
    ~TFrmGurippaSelect() override;

    ComponentList &components() override { return m_components; }
    UnitBinding &units() { return m_units; }
    QString formName() const override { return QStringLiteral("FrmGurippaSelect"); }

    // Opens the web button's address (the desktop's browser; tests record it).
    void setUrlOpener(ui::UrlOpener opener) { m_openUrl = std::move(opener); }

    // Handlers of the design.
    void FormCreate();
    void FormShow();
    void CBSeriesSelect();
    void ImgZClick();
    void ImgFClick();
    void ImgSClick();
    void Rbxingshi_jibenClick();
    void Rbxingshi_2Click();
    void RBFrictionClick();
    void RbWeiZhiClick();
    void ExterLoadClick(QCheckBox *box);
    void SkbNextClick();
    void SkbNext2Click();
    void SkbBack2Click();
    void SkbReturn3Click();
    void SkbExitClick();
    void NBPagePageChanged(int page);
    void SBCalculateClick();
    void RdoUse1Click();
    void RdoUse2Click();
    void SBillustrateClick();
    void CBSPChange(QComboBox *input);
    void SBShuomingClick(int row);
    void BtnbiangengClick();
    void sbSilSelectClick();
    void BtnshoumingClick();
    void BtnOpenWebClick();
    void SkbPrintClick();
    void SkbSaveClick();
    // The gripper's own keys its save adds after the controls.
    QList<QPair<QString, QString>> toolHistoryKeys() const;

    // Operations of the design.
    void ReadConditions(TGurippaCondition &Cond);
    void ReadExterLoads(TGurippaCondition &Cond);
    void NextPage();
    void PrevPage();
    void BindUnitButtons();
    void BindSeriesInputs(int SeriesIndex);
    // The stroke list of the series as its set-up leaves it (a restore that shows the values
    // again refills the lists); the stroke's text stays.
    void ApplySeriesStrokeList(int SeriesIndex);
    void SetGripMode(bool FrictionGrip);
    void SetOverhangRow(int SeriesNumber);
    void SetExterLoadInput(bool Enabled, QComboBox *Combo, TSpeedButtonEx *Button);
    void ShowExterLoadMessage(int Code);
    void FillModelList(const QString &Series);
    void SetGripForceRange(const QString &Series);
    void ShowJudgeMessage(int Code);
    bool StrokeExceedsModel(const QString &Model, double Stroke);
    bool ShowResultModel();
    void ShowInputValues();
    void ShowLoadFactors();
    void ClearResults();
    bool HasNGRow() const;
    void ShowOverallJudge();
    void CalcCycleTime();
    void ArrangeTimePanel(bool Pushing);
    void SetMotionDistanceRange();
    void StorePushCondition(TGurippaCondition &Cond);
    void SetHelpTopic();
    void ShowJudgeButtons();
    // The print record from the page as it stands.
    TPrintPara FillPrintData();
    gripper::PageSnapshot printSnapshot() const;

    int currentPage() const;
    void setPage(int page);
    gripper::GripperSearch &search() { return m_search; }
    const gripper::LoadFactorTable &loadFactors() const { return m_table; }

    QStackedWidget *NBPage = nullptr;
    std::unique_ptr<gripper::forms::GripperConditionPage> cond;
    std::unique_ptr<gripper::forms::GripperLoadPage> loads;
    std::unique_ptr<gripper::forms::GripperResultPage> result;

    int SGModelRow = 0;
    double SeriesStrokeMax = 0.0;
    bool Restored = false;
    // Picture file name of the chosen model's controller (read by the system picture).
    QString ControllerPhoto;
    bool FLPassed = false;
    bool FAPassed = false;
    bool FBPassed = false;
    bool SpeedPassed = false;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows a moment of rows 4 to 6 of the load-factor table through its unit button.
    void showMoment(TSpeedButtonEx *button, double value, const QString &text);
    void buildPages();
    void wireConditionPages();
    void wireResultPage();
    void applyTexts();
    void setRange(TSpeedButtonEx *button, double low, double high, int confine = -1);
    bool checkInput(QComboBox *combo, const QString &caption);
    bool checkConditionInputs();
    void setStrokeRange();
    void seriesPictures(const QString &series);
    int seriesIndex() const;
    void chooseSeries(int index);
    void bindPanelInputs();
    void preparePanel();
    void wireInputs();
    void panelExit(QComboBox *input);
    void applyController(int row);
    void replayHistory();
    QString text(const char *key) const;

    ComponentList m_components;
    UnitBinding m_units;
    InputRangeCheck m_ranges;
    gripper::GripperSearch m_search;
    gripper::LoadFactorTable m_table;
    ui::UrlOpener m_openUrl = ui::openWithDesktop;
    bool m_settingUp = false;
};

// The open gripper tool form, or null.
extern QPointer<TFrmGurippaSelect> FrmGurippaSelect;
