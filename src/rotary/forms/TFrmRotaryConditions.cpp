/*
 * Takes the user's entries from the condition page to a chosen model on the result page.
 * BindInputs ties each input and result field to its unit item once the widgets exist;
 * readCondition later collects the values from the unit buttons. BtnNextClick drives the rest: it
 * checks the shown inputs, opens the model rows, tests a named model or searches the series, and
 * fills the result page on a hit. A failure before that point reports itself or returns quietly,
 * and leaves the user on the condition page.
 */
#include "TFrmRotary.h"

#include "widgets/OnDemandPicture.h"

#include "RotaryResultTexts.h"

#include "CommonGui.h"
#include "FloatCompare.h"
#include "Globals.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "widgets/PictureBox.h"
#include "widgets/ResultWidgetKit.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <cmath>

namespace {

// One row of the binding table. The input is a pointer to member, so the table can be constant and
// is applied to a form with this->*input.
struct InputBinding
{
    RotaryInput TFrmRotary::*input;
    int paraId;
    int defaultIndex; // -1: keep the initial text
    const char *initialText;
};

// Rows with an index start on an entry of their list, while the -1 rows start on typed text. The
// order of the rows is free, since each carries its own id.
const InputBinding kConditionInputs[] = {
    {&TFrmRotary::ENT, 1, 3, ""},   {&TFrmRotary::ANG, 2, 5, ""},
    {&TFrmRotary::MOUNT, 3, 2, ""}, {&TFrmRotary::FP, 4, 3, ""},
    {&TFrmRotary::LC, 5, 9, ""},    {&TFrmRotary::I, 6, 3, ""},
    {&TFrmRotary::M, 7, 3, ""},     {&TFrmRotary::W, 8, 2, ""},
    {&TFrmRotary::wa, 9, 0, ""},    {&TFrmRotary::wb, 10, 0, ""},
    {&TFrmRotary::Lb, 11, 9, ""},   {&TFrmRotary::La, 12, 9, ""},
    {&TFrmRotary::LCC, 13, 9, ""},  {&TFrmRotary::MM, 14, 5, ""},
    {&TFrmRotary::MU, 21, 3, ""},   {&TFrmRotary::AA, 15, -1, "3000"},
    {&TFrmRotary::DD, 16, -1, "3000"}, {&TFrmRotary::DEG, 17, -1, "50"},
    {&TFrmRotary::WW, 18, -1, "200"},  {&TFrmRotary::DEGP, 19, -1, "40"},
    {&TFrmRotary::WP, 20, -1, "30"},
};

} // namespace

// Meant to run once per form, after the pages are built: a second run would connect the unit
// buttons again and run their handlers twice per click.
void TFrmRotary::BindInputs()
{
    for (const InputBinding &b : kConditionInputs) {
        RotaryInput &in = this->*b.input;
        // Each parameter is its own scheme item: the ids 1 to 21 share no tens.
        m_units.BindInput(3, b.paraId, b.paraId, in.combo, in.button, m_components);
        {
            const QSignalBlocker block(in.combo);
            // An index beyond the end of the list matches neither branch and leaves the combo as
            // it is. LC with index 9, for example, needs at least ten entries.
            if (b.defaultIndex >= 0 && b.defaultIndex < in.combo->count()) {
                in.combo->setCurrentIndex(b.defaultIndex);
            } else if (b.defaultIndex < 0) {
                // Dropping the selection also empties the edit field, so the initial text has to
                // be set afterwards.
                in.combo->setCurrentIndex(-1);
                in.combo->setEditText(QLatin1String(b.initialText));
            }
        }
        // The default was set with signals blocked, so it is read in explicitly here.
        m_units.ReadInput(in.combo, m_components);
        if (b.paraId == 3)
            continue; // a list without typing, in the one unit of the mounting angle
        // The friction coefficient has no unit to switch, but its range is checked as well.
        m_units.WireInput(in.combo, in.button, in.label, m_components);
    }
    MU.button->setText(QString());
    MU.button->hide();
    for (int i = 0; i < 5; ++i)
        m_units.BindResult(3, 3100, 3100, EdtT[i], BtnT[i], m_components);
    const QList<QPair<RotarySummaryLine *, RotaryInput *>> summary = {
        {&ENT_in, &ENT}, {&ANG_in, &ANG}, {&MOUNT_in, &MOUNT}, {&FP_in, &FP}, {&LC_in, &LC},
        {&I_in, &I},     {&M_in, &M},     {&W_in, &W},         {&wa_in, &wa}, {&wb_in, &wb},
        {&Lb_in, &Lb},   {&La_in, &La},   {&LCC_in, &LCC},     {&MM_in, &MM},
    };
    // The item id comes from the input's own button, so a summary line follows the same parameter
    // as its input. This loop therefore has to stay behind the one that binds the inputs.
    for (const auto &s : summary) {
        const int para = s.second->button->ParaID();
        m_units.BindResult(3, para, para, s.first->edit, s.first->button, m_components);
    }
    // The result rows: inertia, torque, acceleration, deceleration, speed, three loads, moment.
    static constexpr int kRowItems[9] = {3120, 3121, 3122, 3122, 3123, 3124, 3124, 3124, 3121};
    for (int i = 0; i < 9; ++i) {
        TSpeedButtonEx *b = rows[i].unit;
        m_units.BindResult(3, kRowItems[i], kRowItems[i], rows[i].value, b, m_components);
        // The button is captured by value because b names another button on the next pass. These
        // rows go through resultUnitClick, unlike the fields below, which step their unit
        // directly.
        connect(b, &TSpeedButtonEx::clicked, this, [this, b] { resultUnitClick(b); });
    }
    for (TSpeedButtonEx *b : BtnT)
        connect(b, &TSpeedButtonEx::clicked, this, [this, b] { m_units.NextUnit(b); });
    for (const auto &s : summary) {
        TSpeedButtonEx *b = s.first->button;
        connect(b, &TSpeedButtonEx::clicked, this, [this, b] { m_units.NextUnit(b); });
    }
}

// Works on a cleared copy, so RotaryCondition itself is unchanged until the caller assigns the
// result. Numbers come from the buttons' CurNum, which holds base values, so the unit on display
// does not matter.
TRotaryCondition TFrmRotary::readCondition() const
{
    TRotaryCondition c = RotaryCondition;
    ClearRotaryCondition(c);
    c.LoadType = Rbjingfuhe->isChecked() ? 0 : 1;
    c.SwingAngle = ANG.button->CurNum;
    c.Temperature = ENT.button->CurNum;
    c.MountAngle = MOUNT.button->CurNum;
    c.Friction = RbFR1->isChecked() ? 0 : 1;
    c.Offset = RbPos1->isChecked() ? 0 : 1;
    c.Inertia = I.button->CurNum;
    c.Mass = M.button->CurNum;
    // A static load has no speed: with 90 left in W and load type 0, the condition still gets 0.
    // Acceleration and deceleration are taken over for both types.
    c.Speed = c.LoadType == 0 ? 0.0 : W.button->CurNum;
    c.Accel = wa.button->CurNum;
    c.Decel = wb.button->CurNum;
    c.La = La.button->CurNum;
    c.Lb = Lb.button->CurNum;
    c.ClampDistance = LC.button->CurNum;
    c.FrictionDistance = LCC.button->CurNum;
    c.FrictionMass = MM.button->CurNum;
    // The coefficient has no unit to convert, so its number is read from the text instead of a
    // button.
    core::NumberFormat::strToFloat(MU.combo->currentText(), &c.FrictionCoef);
    c.ClampForce = FP.button->CurNum;
    return c;
}

// The two messages are independent: an outcome with both shows the plain one first, and one with
// neither shows nothing.
void TFrmRotary::showOutcomeMessage(const rotary::CheckOutcome &outcome)
{
    if (!outcome.plainMessage.isEmpty())
        ShowPlainMessage(outcome.plainMessage);
    if (!outcome.messageKey.isEmpty())
        showWarning(outcome.messageKey);
}

// An empty title falls back to the text of MSG001.
void TFrmRotary::showWarning(const QString &key, const QString &title)
{
    ShowMessageBox(ui::messageText(key),
                   title.isEmpty() ? ui::messageText(QStringLiteral("MSG001")) : title,
                   MsgDlgType::Warning, MsgButtons::OK, ui::msgButtonCaptions(), 1, true);
}

// Next trusts no earlier exit check: a restored file, a typed value never left, or a switch of
// the panels may hold a value its input does not accept.
bool TFrmRotary::checkConditionInputs()
{
    // isHidden tells whether the panel itself was hidden, whatever the state of the page around
    // it; isVisible would also be false while the page is not on screen.
    const bool use = !Plshiyongtiaojian2->isHidden();
    const bool clamp = !Plyafulitiaojian->isHidden();
    const bool load = !Plfuhetiaojian->isHidden();
    const bool gravity = !Plzhonglitiaojian->isHidden();
    const bool friction = !Plmocalitiaojian->isHidden();
    // The order here is the order of checking, and the first refused input ends it. MOUNT is
    // absent because its list takes no typing. Lb can be hidden on its own inside a shown panel,
    // so its combo is tested too.
    const std::pair<RotaryInput *, bool> inputs[] = {
        {&ENT, true},     {&ANG, use},   {&FP, clamp},   {&LC, clamp},
        {&I, load},       {&M, load},    {&W, load},     {&wa, load},
        {&wb, load},      {&Lb, load && !Lb.combo->isHidden()},
        {&La, gravity},   {&LCC, friction}, {&MM, friction}, {&MU, friction},
    };
    for (const auto &[in, shown] : inputs) {
        if (shown && !m_units.CheckInput(in->label->text(), in->combo, m_components))
            return false;
    }
    return true;
}

// WP contributes its button alone, so enabling or disabling this list leaves its combo untouched.
QList<QWidget *> TFrmRotary::motionControls() const
{
    return {Btnshiyitu, Rbweizhi, Rbyadang, AA.combo,   AA.button, DD.combo,   DD.button,
            DEG.combo,  DEG.button, WW.combo, WW.button, DEGP.combo, DEGP.button, WP.button};
}

// Returns true once the result page is filled and false on each early exit.
bool TFrmRotary::BtnNextClick()
{
    TDM *dm = BaseClass->dataModule();
    if (!dm) {
        ShowPlainMessage(QStringLiteral("Open database error!"));
        return false;
    }
    if (!checkConditionInputs())
        return false;
    ResultSet &query = dm->QryRotaryMain;
    const QString series = currentSeriesId();
    bool opened = false;
    {
        // A named model is read straight into the main query, while a search loads the rows of the
        // series into m_searchRows and leaves the main query for the row it finds.
        opened = calculationMode()
                     ? rotary::openQuery(*dm, rotary::namedModelSql(),
                                         {Cbpinfan->currentText(), series}, query)
                     : rotary::openQuery(*dm, rotary::searchSql(), {series}, m_searchRows);
    }
    if (!opened) {
        ShowPlainMessage(QStringLiteral("Open database error!"));
        return false;
    }
    RotaryCondition = readCondition();
    // The result starts from the entered motion values, so these are set before the checks below
    // receive RotaryResult.
    RotaryResult.Inertia = RotaryCondition.Inertia;
    RotaryResult.Accel = RotaryCondition.Accel;
    RotaryResult.Decel = RotaryCondition.Decel;
    RotaryResult.Speed = RotaryCondition.Speed;

    rotary::CheckOutcome outcome;
    if (calculationMode()) {
        outcome = rotary::CheckNamedModel(query, RotaryCondition, RotaryResult);
        // This message stands in when the check was silent and the named model had no row at all.
        // A row that was read but refused keeps whatever the check reported.
        if (!outcome.found && outcome.messageKey.isEmpty() && outcome.plainMessage.isEmpty()
            && query.IsEmpty())
            outcome.messageKey = QStringLiteral("Rotary_MSG14");
    } else {
        outcome = rotary::SearchModel(m_searchRows, RotaryCondition, RotaryResult);
        // The search read the checked columns alone; the page reads the found row whole.
        const QVariant id = m_searchRows.FieldByName(QStringLiteral("ID"));
        // The ID is taken from the current row of m_searchRows, so the search has to leave it on
        // the row it found. Without a hit the ID is not used and no second query runs.
        if (outcome.found
            && (!rotary::openQuery(*dm, rotary::modelRowSql(), {id}, query) || query.IsEmpty())) {
            ShowPlainMessage(QStringLiteral("Open database error!"));
            return false;
        }
    }
    // Shown before the test of found, so that an accepted model can still bring a message with it.
    showOutcomeMessage(outcome);
    if (!outcome.found)
        return false;
    m_model = rotary::RotaryModel::fromRow(query);
    m_modelShown = true;
    applyMarks(outcome);

    UpdateMotionPanels();
    ClearResults();
    const bool inertial = RotaryCondition.LoadType == 1;
    // The motion inputs are filled for both load types; the type decides whether they can be used
    // and whether the calculation runs at once.
    copyToMotionInputs(query.AsFloat(QStringLiteral("Push_w")));
    for (QWidget *w : motionControls())
        w->setEnabled(inertial);
    Btnjisuan->setEnabled(inertial);
    setPage(PgResult);
    if (inertial)
        BtnjisuanClick();
    ShowSpecifications();
    ShowInputSummary();
    ShowResultRows();
    ShowModelSet();
    NBChart->setCurrentIndex(0);
    SGModelRow = 0;
    ApplyModelSet(0);
    if (inertial) {
        Imgfuhezhonglei->setPixmap(ImgMoCa->pixmap());
        Lblfuhezhonglei_Result->setText(LbLMoCa->text());
    } else {
        Imgfuhezhonglei->setPixmap(OnDemandPicture::pictureOf(Imgjingfuhe));
        Lblfuhezhonglei_Result->setText(LblRotary_JingFuHe1->text());
    }
    resultkit::settleBeforePaint();
    return true;
}

void TFrmRotary::copyToMotionInputs(double pushSpeed)
{
    // Base values, not texts: the motion inputs may show other units than the conditions.
    m_units.ShowValue(AA.button, wa.button->CurNum);
    m_units.ShowValue(DD.button, wb.button->CurNum);
    m_units.ShowValue(WP.button, pushSpeed);
    // The sign of the swing angle is dropped for the motion inputs: an angle of -90 is shown as
    // 90.
    m_units.ShowValue(DEG.button, std::fabs(ANG.button->CurNum));
    m_units.ShowValue(WW.button, W.button->CurNum);
}
