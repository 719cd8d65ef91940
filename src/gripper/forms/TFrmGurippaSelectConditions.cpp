// The Next buttons of the gripper tool's condition pages: the inputs checked and read into
// the conditions record, the search's judges run on them and their messages shown.
#include "TFrmGurippaSelect.h"

#include "GripperSeries.h"

#include "FloatCompare.h"
#include "Globals.h"
#include "MessageService.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TraceSink.h"
#include "forms/FormTexts.h"
#include "units/TSpeedButtonEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace gripper;

namespace {

// The title works in two ways: the default MSG001 is looked up as a message key, while a different
// title is shown exactly as passed.
void warn(const QString &key, const QString &title = QStringLiteral("MSG001"))
{
    ShowMessageBox(ui::messageText(key), title == QLatin1String("MSG001") ? ui::messageText(title)
                                                                          : title,
                   MsgDlgType::Warning, MsgButtons::OK, MsgButtonCaptions, 1, true);
}

} // namespace

bool TFrmGurippaSelect::checkInput(QComboBox *combo, const QString &caption)
{
    return m_units.CheckInput(caption, combo, m_components);
}

// Next trusts no earlier exit check: a restored file or a switch of the use may have left a
// value its input no longer accepts (a friction coefficient of 0, a short pushing stroke).
bool TFrmGurippaSelect::checkConditionInputs()
{
    // Disabled inputs and inputs hidden under the number panel's parent are skipped, since the
    // user could not correct them. Testing visibility against that parent, not the screen, gives
    // the same answer when the page itself is not showing. The first refused value ends the loop,
    // with its label's text as the caption.
    for (auto [combo, label] : cond->numberInputs()) {
        if (!combo->isEnabled() || !combo->isVisibleTo(cond->PnlNumberData->parentWidget()))
            continue;
        if (!checkInput(combo, label->text()))
            return false;
    }
    return true;
}

// Numbers come from each unit button's CurNum, not from the text in the field, so the checks in
// checkConditionInputs have to run first. The record is the one in BaseClass, which the judges and
// the result page read later.
void TFrmGurippaSelect::ReadConditions(TGurippaCondition &Cond)
{
    Cond.Series = cond->CBSeries->currentText();
    Cond.Stroke = cond->SBStroke->CurNum;
    Cond.FrictionGrip = cond->RBFriction->isChecked();
    Cond.Mass = cond->SBMass->CurNum;
    Cond.Mu = cond->SBFriction->CurNum;
    Cond.GripForce = cond->SBGrasp->CurNum;
    Cond.GripPointL = cond->SBGraspPoint->CurNum;
    // A hidden overhang panel may still hold an old number; the record takes 0 then.
    Cond.OverhangH = cond->PnlOverhang->isVisibleTo(cond->PnlOverhang->parentWidget())
                         ? cond->SBOverhang->CurNum
                         : 0.0;
    // Loads left from an earlier pass are dropped here, and ReadExterLoads fills them again when
    // Next is pressed on the load page.
    Cond.Fv = Cond.PitchF = Cond.PitchL = Cond.YawF = Cond.YawH = Cond.RollF = Cond.RollL = 0.0;
    Cond.MODEL = cond->CBModel->currentText();
    Cond.PushSpeed = cond->SByadangsudu->CurNum;
    Cond.Positioning = cond->RbWeiZhi->isChecked();
}

// An unticked box puts 0 in the record for both its force and its arm, whatever the fields still
// hold. With pitch unticked and 10 and 50 in its inputs, PitchF and PitchL both become 0.
void TFrmGurippaSelect::ReadExterLoads(TGurippaCondition &Cond)
{
    const bool fv = loads->KBVertical_Load->isChecked();
    const bool pitch = loads->KBMoment_Pitch->isChecked();
    const bool yaw = loads->KBMoment_Yaw->isChecked();
    const bool roll = loads->KBMoment_Role->isChecked();
    Cond.Fv = fv ? loads->SBFv->CurNum : 0.0;
    Cond.PitchF = pitch ? loads->SBMP_F->CurNum : 0.0;
    Cond.PitchL = pitch ? loads->SBMP_L->CurNum : 0.0;
    Cond.YawF = yaw ? loads->SBMY_F->CurNum : 0.0;
    Cond.YawH = yaw ? loads->SBMY_H->CurNum : 0.0;
    Cond.RollF = roll ? loads->SBMR_F->CurNum : 0.0;
    Cond.RollL = roll ? loads->SBMR_L->CurNum : 0.0;
}
void TFrmGurippaSelect::ShowJudgeMessage(int Code)
{
    // The wording depends on the series as well as the code, so ReadConditions must have stored
    // the series already. A code without a key shows nothing.
    const QString key = judgeMessageKey(Code, BaseClass->GurippaCodition.Series);
    if (!key.isEmpty())
        warn(key);
}

void TFrmGurippaSelect::ShowExterLoadMessage(int Code)
{
    // One code can stand for several refused loads; their texts are joined with carriage returns
    // into a single box.
    QStringList texts;
    for (const QString &key : exterLoadMessageKeys(Code))
        texts << ui::messageText(key);
    ShowMessageBox(texts.join(QChar(13)), ui::messageText(QStringLiteral("MSG001")),
                   MsgDlgType::Warning, MsgButtons::OK, MsgButtonCaptions, 1, true);
}

bool TFrmGurippaSelect::StrokeExceedsModel(const QString &Model, double Stroke)
{
    ResultSet rows;
    // Without a database, a successful query or a matching row there is no limit to compare with,
    // and the stroke counts as not exceeding. A model that cannot be opened is stopped later by
    // ShowResultModel.
    if (!DM || !DM->GetData(QStringLiteral("Select * From Gurippa where Model_No = ?"), {Model},
                            rows)
        || rows.IsEmpty())
        return false;
    rows.First();
    const double strAll = rows.AsFloat(QStringLiteral("Str_ALL"));
    // A stroke that sameValue treats as equal to the limit passes, so a tiny rounding difference
    // in the number does not block Next.
    return Stroke > strAll && !core::sameValue(Stroke, strAll);
}

void TFrmGurippaSelect::SkbNextClick()
{
    core::traceClear();
    if (!checkConditionInputs())
        return;
    TGurippaCondition &c = BaseClass->GurippaCodition;
    ReadConditions(c);
    // With this tool type the model is already chosen, so its stroke limit is the one test made
    // here, and the load factors are judged on the result page.
    if (ToolType == 5) {
        if (StrokeExceedsModel(c.MODEL, c.Stroke)) {
            warn(QStringLiteral("MSGOUTSTR"));
            return;
        }
        NextPage();
        SGModelRow = 0;
        return;
    }
    // The trace is switched on for this run alone; Calculate calls the same judge without it.
    m_search.JudgeTraceOn = true;
    const int code = m_search.JudgeGurippa(c);
    m_search.JudgeTraceOn = false;
    if (code != 0) {
        ShowJudgeMessage(code);
        return;
    }
    NextPage();
}

void TFrmGurippaSelect::SkbNext2Click()
{
    // Inputs under an unticked box are not checked, because ReadExterLoads stores 0 for them
    // anyway. A bad number left there does not hold the user on the page.
    for (const auto &[box, inputs] : loads->loadInputs()) {
        if (!box->isChecked())
            continue;
        for (QComboBox *combo : inputs) {
            if (!checkInput(combo, box->text()))
                return;
        }
    }
    TGurippaCondition &c = BaseClass->GurippaCodition;
    ReadExterLoads(c);
    // Code 0 means that the loads are accepted. Tool types other than 2 go on without this judge.
    if (ToolType == 2) {
        const int code = m_search.JudgeExterForce(c);
        if (code != 0) {
            ShowExterLoadMessage(code);
            return;
        }
    }
    NextPage();
}
