#pragma once

#include "ActuatorSearch.h"
#include "ConditionSummary.h"
#include "ConditionInputs.h"
#include "ControllerVariants.h"
#include "InputPageModel.h"
#include "ResultInputsPanel.h"

#include "ComponentList.h"
#include "TFrmActuatorReport.h"
#include "units/UnitBinding.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QStackedWidget;
class TFrmWaitForm;

namespace actuator::forms {
class ActuatorHistory;
class CandidatePage;
class ConditionPage;
class GroupPage;
class ResultPage;
class TypePage;
}

// The electric actuator tool: a wizard of five pages in NBMain (group, type, conditions,
// candidates, result) in selection mode (ToolType 0) or calculation mode (ToolType 3). The
// pages are built by their own classes; this form holds the shared state, runs the search
// through its ActuatorSearch and moves between the pages.
class TFrmActuator : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    enum Page { SelType1 = 0, SelType2 = 1, InputValuePage = 2, SelActuator = 3, SelResult = 4 };

    // Reads ToolType itself; BaseClass (with Lan and UnitManage) and DM must exist.
    explicit TFrmActuator(QWidget *parent = nullptr);
    ~TFrmActuator() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmActuator"); }

    // What the main window does when a page's cancel button closes the tool: turn its
    // notebook to "MainPage". Set once by the main window; empty in tests.
    static void setReturnToMainPage(std::function<void()> handler);
    // Replays the wizard after FormShow restored the controls from the opened history file.
    static void setHistoryReplay(std::function<void(TFrmActuator &)> replay);

    // Holds the stroke list's refills while steps that each refill it run one after another
    // (the replay of a history file's clicks): the catalogue is read once, when the last
    // holder lets go, for the type, mounting and use the steps left. Each refill keeps the
    // stroke shown; what the steps in between read of the page does not depend on the list.
    class StrokeListHold
    {
    public:
        explicit StrokeListHold(TFrmActuator &form);
        ~StrokeListHold();
        StrokeListHold(const StrokeListHold &) = delete;
        StrokeListHold &operator=(const StrokeListHold &) = delete;
        // Lets go: the refill a step asked for runs now, once. False after its message when
        // the catalogue could not be read.
        bool release();
        // Lets go without the refill: the caller's next step fills the list anew (for a
        // type, mounting and use of its own).
        void forgo();

    private:
        TFrmActuator *m_form = nullptr;
    };
    // Catalogue reads of the stroke list since the form was made, so that a test sees a
    // refill more than the engineer's own clicks make.
    int strokeListFills() const { return m_strokeListFills; }

    // Caption or text of a named component (the judges' message titles and trace lines).
    QString controlTextOf(const QString &name) const;
    // Shows a keyed message that stopped the search, titled by its label's caption.
    void showStopMessage(const actuator::StopMessage &message) const;

    // Event handlers of the design (public: the history restore calls the Next handlers).
    void FormCreate();
    void FormShow();
    void NBMainPageChanged(int page);
    void ImageType1Click(int group);
    void BtnSelType1_NextClick();
    void ImageType1_1Click(int group, int tag);
    void BtnSelType2_NextClick();
    // restoreFilters, when given, sets the candidate page's filters after the search set them
    // up and before the candidates are listed (a history file's filters), so they are listed
    // once.
    void BtnInputValue_NextClick(const std::function<void()> &restoreFilters = {});
    // The exit check of each condition input in view, without rewriting an accepted text: the
    // first refusal gives its message (the field named) and the focus back in the field, and
    // false.
    bool CheckConditionInputs();
    void BtnSelActuator_NextClick();
    void SkbReturnClick();
    void cancelClick();
    void RdoUse1Click();
    void RdoUse3Click();
    void CmbMsChange();
    void Image_Actuator_MS_1Click(int slot);
    void CBka1Click();
    void CBKa2Click();
    void CBStrokeChange();
    void CBVoltageChange();
    void SBTime_RatioClick();
    void SBModel_NoClick();
    void CBMotor_typeChange();
    void btnControllerMemoClick();
    void SBCalculateClick();
    void SBillustrateClick();
    void sbChangeClick();
    void sbSilSelectClick();
    void SkbPrintClick();

    // Operations of the design.
    void FillInputValue();
    // False after the message when the catalogue could not be read.
    bool FillStrokeList();
    bool FillVoltageList();
    void FillMotorTypeList();
    void SetGuideChoices();
    void FillCandidateGrid();
    void ShowTypeSpec();
    void ApplyControllerTexts(int TypeID);
    void PrepareResultInputs();
    void ResetResult();
    // A new actuator report for this check, its input rows from the summary panels of the
    // check's whole sequence (also those the page does not show).
    void FillReportInputRows();
    void setPage(int page);
    int currentPage() const;
    void showHelpTopicOf(int page);

    // The shared state of the tool's pages. The conditions (InputValue), the candidate SQL,
    // ResultModelNo, ResultModelID, FirstPass and the allowable values live in the search.
    actuator::ActuatorSearch &search() { return *m_search; }
    TInputValue &InputValue() { return m_search->InputValue; }
    int SelType1ID = 0;
    int SelType2ID = -1;
    QString SelType1ImageName;
    QString SelType2ImageName;
    QString Image_Actuator_MSName;
    QPointer<QFrame> SelType1Frame;
    QPointer<QFrame> SelType2Frame;
    QPointer<QFrame> MountingFrame;
    QString StrokeText;
    QString LianJieText;
    QString ControllerPhoto;
    QString PickedControllerNo;
    QString PickedComponent;
    QString PickedControllerPhoto;
    QList<actuator::ControllerVariant> controllerRows; // candidate rows of types 2 and 24

    QStackedWidget *NBMain = nullptr;
    std::unique_ptr<actuator::forms::GroupPage> groupPage;
    std::unique_ptr<actuator::forms::TypePage> typePage;
    std::unique_ptr<actuator::forms::ConditionPage> inputPage;
    std::unique_ptr<actuator::forms::CandidatePage> candidatePage;
    std::unique_ptr<actuator::forms::ResultPage> resultPage;
    const actuator::InputPageModel &inputModel() const { return m_inputModel; }
    UnitBinding &units() { return m_units; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class actuator::forms::ActuatorHistory; // the history replay runs the page set-up

    void buildPages();
    void wireTypePages();
    void wireInputPage();
    void wireCandidatePage();
    void wireResultPage();
    void BindUnitButtons();
    void ApplyFixedTexts();
    void ApplyHints();
    void setInputDefaults();
    void readInput(actuator::forms::ConditionInput input);
    void syncInputPage();
    void syncMountingPictures();
    void showTypeDescription();
    void prepareInputPage();
    void dropModel();
    void showSearchInputs();
    void showCandidateMounting();
    bool takeChosenCandidate();
    actuator::SummaryCase summaryCase() const;
    void showConditionSummary();
    // modelRow: the model's row of table Actuator when read already.
    void showSummaryMotorType(const ResultSet *modelRow = nullptr);
    // The model check with the page's values as they stand (after a search they are the
    // checked conditions).
    void checkModel();
    // Empties the result page when a check owes it (see checkModel).
    void settleResultClear();
    // The controls a summary panel's report rows are read from, found once while they last.
    const QList<TFrmActuatorReport::InputRowControls> &reportRowControls(const QWidget *panel);
    void hintMouseMove(QObject *sender) const;

    ComponentList m_components;
    UnitBinding m_units;
    std::unique_ptr<actuator::ActuatorSearch> m_search;
    // The please-wait box of this form's searches: made by the first, hidden after each and
    // shown again by the next.
    std::unique_ptr<TFrmWaitForm> m_waitBox;
    actuator::InputPageModel m_inputModel;
    int m_seenArrangeCount = 0;
    int m_strokeListHolds = 0;        // StrokeListHold objects not let go
    bool m_strokeListOwed = false;    // a held refill was asked for
    int m_strokeListFills = 0;
    ResultInputsSetup m_resultSetup; // the result inputs as the last search left them
    bool m_shownOnce = false;
    // A check is under way whose page has not been emptied or written whole yet.
    bool m_resultClearOwed = false;
    // Report row controls by summary panel: the panels keep their controls as long as the form.
    QHash<const QWidget *, QList<TFrmActuatorReport::InputRowControls>> m_reportRowControls;
};

// The open actuator tool form, or null.
extern QPointer<TFrmActuator> FrmActuator;
