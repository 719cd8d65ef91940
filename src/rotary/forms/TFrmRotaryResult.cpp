/*
 * Turns the motion inputs into times, a chart and nine result rows, and fills the page's
 * specification and summary fields from the selected catalogue row and the condition inputs. A
 * calculation passes from the input check to computeMotion for the times, then to RecheckMotion,
 * which receives RotaryResult and returns the marks, and ends in ShowResultRows, which turns
 * RotaryResult into text. Clearing the results and enabling the calculate button go together, and
 * a completed calculation disables it again. The NG flags in m_rowNg outlive an emptied table, so
 * a mark can return together with its values.
 */
#include "TFrmRotary.h"

#include "MotionProfile.h"
#include "RotaryResultTexts.h"
#include "TFrmMoment.h"
#include "TFrmRotaryChange.h"
#include "RotaryHistory.h"
#include "TFrmPrint.h"
#include "TFrmRotaryReport.h"

#include "CommonGui.h"
#include "Globals.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "SystemIni.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "forms/FormTexts.h"
#include "forms/TFrmStyleImg.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/SpeedChartView.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>

#include <cmath>

// Falls back to an empty result set when there is no data module, so callers can read fields
// without testing for one. BaseClass itself must already exist.
const ResultSet &TFrmRotary::currentRow() const
{
    // Static because a reference to it is returned; a local object would be gone by the time the
    // caller read it.
    static const ResultSet empty;
    TDM *dm = BaseClass->dataModule();
    return dm ? dm->QryRotaryMain : empty;
}

// Matches the push inputs, the fourth time and the picture to the chosen motion.
void TFrmRotary::UpdateMotionPanels()
{
    const bool pushing = Rbyadang->isChecked();
    PlyadangInput->setVisible(pushing);
    PlT4->setVisible(pushing);
    // Page 0 is the chart and stays open when the motion changes; only a picture already on show
    // is swapped, page 2 for pushing and page 1 otherwise.
    if (NBChart->currentIndex() != 0)
        NBChart->setCurrentIndex(pushing ? 2 : 1);
}

// Empties the chart, times and table but leaves m_rowNg alone, so showMark and ShowResultRows can
// still work from the last known flags.
void TFrmRotary::ClearResults()
{
    ChartTime->ClearChart();
    // Only while the motion can be changed (the static load has nothing to recalculate).
    Btnjisuan->setEnabled(Rbweizhi->isEnabled());
    for (QLineEdit *e : EdtT)
        e->clear();
    for (RotaryResultRow &r : rows) {
        r.value->clear();
        r.allowable->clear();
        r.ratio->clear();
        // No mark without its value; selection mode keeps its hidden marks as designed.
        if (calculationMode())
            ClearResultMark(r.name, r.value, r.allowable, r.ratio, r.unit, r.mark);
        else
            SetResultMark(false, r.name, r.value, r.allowable, r.ratio, r.unit, nullptr);
    }
}

// A blank combo is not read, so ReadInput never gets an empty text from here. The results are
// cleared either way, since they belong to the previous input.
void TFrmRotary::CbAAChange(QComboBox *combo)
{
    if (!combo->currentText().trimmed().isEmpty())
        m_units.ReadInput(combo, m_components);
    ClearResults();
}

// Stops at the first input that fails, so one click reports one problem at most. DEGP counts only
// while pushing, and WP is left out because its combo is disabled when the page is built.
bool TFrmRotary::checkMotionInputs()
{
    const bool pushing = Rbyadang->isChecked();
    for (RotaryInput *in : {&AA, &DD, &DEG, &WW, &DEGP}) {
        if ((in != &DEGP || pushing)
            && !m_units.CheckInput(in->label->text(), in->combo, m_components))
            return false;
    }
    return true;
}

// Runs the whole calculation. Each early return leaves the calculate button as it was, so the user
// can correct the input and try again; only the full path disables it.
void TFrmRotary::BtnjisuanClick()
{
    if (!checkMotionInputs())
        return;
    rotary::MotionInput in;
    in.pushing = Rbyadang->isChecked();
    in.accel = AA.button->CurNum;
    in.decel = DD.button->CurNum;
    // The direction of the swing is dropped: -90 and 90 give the same motion profile.
    in.angle = std::fabs(DEG.button->CurNum);
    in.speed = WW.button->CurNum;
    in.pushAngle = DEGP.button->CurNum;
    in.pushSpeed = WP.button->CurNum;
    const rotary::MotionProfile profile = rotary::computeMotion(in);
    // Handled before ClearResults, so this message leaves the earlier results on the page, unlike
    // the faults tested further down.
    if (profile.fault == rotary::MotionFault::PushStartTooLate) {
        // The limit as a plain value, as every range message gives its limits.
        double swing = 0.0;
        // If the combo text cannot be parsed as a number, the text itself is used as the limit.
        const QString limit = core::NumberFormat::strToFloat(DEG.combo->currentText(), &swing)
                                  ? core::NumberFormat::floatToStr(swing)
                                  : DEG.combo->currentText();
        TUnitManage::ShowRangeMessage(DEGP.label->text(), DEG.button->text(), limit,
                                      QStringLiteral("0"), 3, m_units.texts());
        return;
    }
    // From here on the old figures no longer match the inputs, so they go before any further
    // message can end the run.
    ClearResults();
    if (profile.fault == rotary::MotionFault::PushNotReachable) {
        showWarning(QStringLiteral("Rotary_MSG09"));
        return;
    }
    if (profile.fault == rotary::MotionFault::NoTotalTime) {
        showWarning(QStringLiteral("Rotary_MSG15"));
        return;
    }
    // The units are set from the speed and angle buttons before the curves are drawn, with deg/s
    // and deg handed over as the defaults.
    ChartTime->setAxisUnits(axisUnitOf(m_units, WW.button, QStringLiteral("deg/s")),
                            axisUnitOf(m_units, DEG.button, QStringLiteral("deg")));
    ChartTime->showMotion(rotary::motionChart(in, profile.times));
    const double times[] = {profile.times.T1, profile.times.T2, profile.times.T3,
                            profile.times.T4, profile.times.T5};
    for (int i = 0; i < 5; ++i)
        m_units.ShowValue(BtnT[i], times[i]);

    // The condition record takes over the motion just entered, and the result record is then
    // filled from it. Inertia is not an input of this calculation, so it comes from the condition
    // as it stands. All of this must be in place before RecheckMotion reads both records.
    RotaryCondition.Speed = in.speed;
    RotaryCondition.Accel = in.accel;
    RotaryCondition.Decel = in.decel;
    RotaryResult.Inertia = RotaryCondition.Inertia;
    RotaryResult.Accel = RotaryCondition.Accel;
    RotaryResult.Decel = RotaryCondition.Decel;
    RotaryResult.Speed = RotaryCondition.Speed;
    const rotary::CheckOutcome outcome =
        rotary::RecheckMotion(m_model, RotaryCondition, calculationMode(), RotaryResult);
    // This exit keeps the new chart and times, while the table stays empty from the ClearResults
    // above.
    if (!outcome.plainMessage.isEmpty()) {
        ShowPlainMessage(outcome.plainMessage);
        return;
    }
    // Here the chart and times are removed too, so the warning does not appear beside figures from
    // a rejected motion.
    if (outcome.clearResults) {
        ClearResults();
        showWarning(outcome.messageKey);
        return;
    }
    // The flags must be updated before ShowResultRows, which reads m_rowNg to draw the marks.
    if (calculationMode())
        applyMarks(outcome);
    ShowResultRows();
    // The figures now match the inputs; ClearResults enables the button again.
    Btnjisuan->setEnabled(false);
}

// Stores the NG flag for one row, counted from 0. Unchanged keeps the flag from the previous check
// instead of resetting it to good.
void TFrmRotary::showMark(int row, rotary::Mark mark)
{
    if (mark == rotary::Mark::Unchanged)
        return;
    m_rowNg[row] = mark == rotary::Mark::Ng;
    RotaryResultRow &r = rows[row];
    // Shown at once only beside its value; an emptied row gets it with its values.
    if (!r.value->text().isEmpty())
        SetResultMark(m_rowNg[row], r.name, r.value, r.allowable, r.ratio, r.unit, r.mark);
}

void TFrmRotary::applyMarks(const rotary::CheckOutcome &outcome)
{
    if (!calculationMode())
        return;
    for (int i = 0; i < 9; ++i)
        showMark(i, outcome.marks[i]);
}

// The second row's value stands for the whole table: if it is empty, the table counts as empty.
// This is read before the unit is switched, so the switch cannot affect the answer.
void TFrmRotary::resultUnitClick(TSpeedButtonEx *button)
{
    // The row shows its figures again in the next unit; an emptied table stays empty.
    const bool filled = !rows[1].value->text().isEmpty();
    m_units.NextUnit(button);
    if (filled)
        ShowResultRows();
    else if (auto *edit = qobject_cast<QLineEdit *>(button->ResultControl()))
        edit->clear();
}

// Each row in the unit its button shows (the scheme's, or the one the user switched to); the
// catalogue's own unit keeps the row's catalogue format.
std::array<rotary::RowUnit, 9> TFrmRotary::resultRowUnits() const
{
    std::array<rotary::RowUnit, 9> units;
    for (int i = 0; i < 9; ++i) {
        const TSpeedButtonEx *b = rows[i].unit;
        const TSinglePara *para = m_units.ParaOf(b);
        // C is the unit now shown and D the default one the figures are converted from. A row with
        // no parameter, an invalid index or C equal to D keeps its default RowUnit, without a
        // converter.
        const int C = b->ItemIndex;
        const int D = b->DefaultItemIndex;
        if (!para || C == D || !core::units::validUnit(*para, C)
            || !core::units::validUnit(*para, D))
            continue;
        // The lambda holds its own copy of the parameter, so it does not depend on the pointer
        // from m_units staying valid after this method returns.
        units[i].convert = [copy = *para, C, D](double x) {
            return core::units::showValue(copy, C, D, x);
        };
        units[i].decimals = para->Pops.at(C).Avail_DecPoint;
    }
    return units;
}

// Rewrites all nine rows from RotaryResult, so it can be called again after a unit change without
// recalculating.
void TFrmRotary::ShowResultRows()
{
    const bool inertial = RotaryCondition.LoadType == 1;
    const std::array<rotary::RowUnit, 9> units = resultRowUnits();
    const auto texts = rotary::resultRowTexts(RotaryResult, inertial, units);
    for (int i = 0; i < 9; ++i) {
        RotaryResultRow &r = rows[i];
        r.unit->setText(m_units.UnitText(r.unit));
        // In selection mode the marks stay hidden with their design text: never NG.
        const bool ng = calculationMode() && m_rowNg[i];
        // The mark is set first and the texts follow. Passing nullptr in selection mode keeps the
        // mark button out of the update.
        SetResultMark(ng, r.name, r.value, r.allowable, r.ratio, r.unit,
                      calculationMode() ? r.mark : nullptr);
        r.value->setText(texts[i].value);
        r.allowable->setText(texts[i].allowable);
        r.ratio->setText(texts[i].ratio);
        // A row that does not apply to this load gets no unit switching.
        r.unit->setEnabled(texts[i].applies);
        r.unit->setToolTip(ui::messageText(QStringLiteral("UnitButtonHint")));
    }
}

// Also resets ControllerName to the first controller of the row, so a choice made through
// ApplyModelSet has to be applied after this call.
void TFrmRotary::ShowSpecifications()
{
    const ResultSet &row = currentRow();
    const auto spec = rotary::specificationTexts(row, BaseClass->Language);
    for (int r = 0; r < 13; ++r) {
        shiyang[r][1]->setText(spec[r].value);
        // Two of the thirteen rows are built without a unit label, hence the test.
        if (shiyang[r][2])
            shiyang[r][2]->setText(spec[r].unit);
    }
    ControllerName = row.AsString(QStringLiteral("Cntl_Name1"));
}

// Copies the conditions into the read-only summary. Values whose condition panel is hidden appear
// as "-" with their unit button disabled, so leftover inputs are not taken for conditions in use.
void TFrmRotary::ShowInputSummary()
{
    const auto number = [this](RotarySummaryLine &line, const RotaryInput &in, bool shown) {
        line.button->setEnabled(shown);
        if (shown)
            m_units.ShowValue(line.button, in.button->CurNum);
        else
            line.edit->setText(QStringLiteral("-"));
    };
    // The condition panels sit on page 1 while page 2 is shown: their own flags decide.
    const bool use = !Plshiyongtiaojian2->isHidden();
    // isHidden() reports a widget's own flag, whereas isVisible() is also false when a parent page
    // is not the one on show.
    const bool clamp = !Plyafulitiaojian->isHidden();
    const bool load = !Plfuhetiaojian->isHidden();
    const bool gravity = !Plzhonglitiaojian->isHidden();
    const bool friction = !Plmocalitiaojian->isHidden();
    Edtfuhezhonglei_in->setText(Rbjingfuhe->isChecked() ? LblJinfuhe_Result->text()
                                                        : LblGuanxingfuhe_Result->text());
    EdtLeixing_in->setText(CbLeixing->currentIndex() == 1 ? LblGaojingduxing_Result->text()
                                                          : LblJibenxing_Result->text());
    number(ENT_in, ENT, true);
    number(ANG_in, ANG, use);
    number(MOUNT_in, MOUNT, use);
    // Must follow the call above, which enables the button whenever the usage conditions apply.
    MOUNT_in.button->setEnabled(false);
    EdtFR_in->setText(use ? (RbFR1->isChecked() ? RbFR1->text() : RbFR2->text())
                          : QStringLiteral("-"));
    EdtPos_in->setText(use ? (RbPos1->isChecked() ? RbPos1->text() : RbPos2->text())
                           : QStringLiteral("-"));
    number(LC_in, LC, clamp);
    number(FP_in, FP, clamp);
    // Pairs of pointers, so the lambda works on the form's own members and not on copies.
    for (auto pair : {std::make_pair(&I_in, &I), std::make_pair(&M_in, &M),
                      std::make_pair(&W_in, &W), std::make_pair(&wa_in, &wa),
                      std::make_pair(&wb_in, &wb)})
        number(*pair.first, *pair.second, load);
    // Needs both the load panel and its own button to be unhidden.
    number(Lb_in, Lb, load && !Lb.button->isHidden());
    number(La_in, La, gravity);
    number(LCC_in, LCC, friction);
    number(MM_in, MM, friction);
    MU_in.edit->setText(friction ? MU.combo->currentText() : QStringLiteral("-"));
}

void TFrmRotary::ShowModelSet()
{
    Edtpinfan[1]->setText(currentRow().AsString(QStringLiteral("MODEL")));
    ResultModelNo = Edtpinfan[1]->text();
}

// Keeps the row within the sets of the selected type: with three sets, 5 becomes 2 and -1 becomes
// 0. The type must have at least one set.
void TFrmRotary::ApplyModelSet(int row)
{
    SGModelRow = qBound(0, row, rotary::modelSetCount(SelType) - 1);
    const rotary::ModelSetColumns set =
        rotary::modelSetColumns(currentRow(), SGModelRow, BaseClass->Language);
    Edtpinfan[0]->setText(set.modelSet);
    Edtpinfan[2]->setText(set.controller);
    ControllerName = set.controller;
}

// Refills the dialog's grid on each call, because the row count and texts follow the selected type
// and catalogue row.
void TFrmRotary::BtnbiangengClick()
{
    if (!FrmRotaryChange)
        return;
    StringGrid *grid = FrmRotaryChange->SGModel;
    const int count = rotary::modelSetCount(SelType);
    grid->setColumnCount(2);
    grid->setRowCount(count);
    grid->setColumnWidth(0, 180);
    grid->setColumnWidth(1, 400);
    for (int r = 0; r < count; ++r) {
        const rotary::ModelSetColumns set =
            rotary::modelSetColumns(currentRow(), r, BaseClass->Language);
        grid->setCell(0, r, set.controller);
        grid->setCell(1, r, set.controllerName);
    }
    // The remembered row may come from a type with more sets: row 2 with only two sets selects row
    // 1.
    const int current = qBound(0, SGModelRow, count - 1);
    grid->setCurrentCell(current, 0);
    FrmRotaryChange->SGModelSelectCell(current);
    FrmRotaryChange->exec();
    // Without OK the earlier model set stays, whatever row was clicked in the grid.
    if (FrmRotaryChange->IsOK)
        ApplyModelSet(grid->currentRow());
}

// The row counts from 1, as the mark buttons are tagged, while both arrays count from 0: row 4
// uses memos[3] and rows[3]. Other numbers are ignored.
void TFrmRotary::BtnShuomingClick(int row)
{
    static const char *const memos[] = {"Rotary_MSG_Memo01", "Rotary_MSG_Memo02", "Rotary_MSG_Memo03",
                                        "Rotary_MSG_Memo04", "Rotary_MSG_Memo05", "Rotary_MSG_Memo06",
                                        "Rotary_MSG_Memo07", "Rotary_MSG_Memo08", "Rotary_MSG_Memo09"};
    if (row < 1 || row > 9)
        return;
    showWarning(QLatin1String(memos[row - 1]), rows[row - 1].name->text());
}

// Tells the button helper whether an address exists for the current language; BtnOpenWebClick
// looks the address up again when pressed.
void TFrmRotary::UpdateWebButton()
{
    ui::showProductPageButton(
        BtnOpenWeb,
        !core::productPageAddress(rotary::webAddressKey(BaseClass->Language)).isEmpty(),
        formName());
}

void TFrmRotary::BtnOpenWebClick()
{
    const QString address = core::productPageAddress(rotary::webAddressKey(BaseClass->Language));
    if (!address.isEmpty())
        ui::openPageOrTell(QUrl(address), m_openUrl);
}

// The calculator is created once and kept, so a later click opens the same dialog.
void TFrmRotary::Btncalc_IClick()
{
    if (!FrmMoment)
        FrmMoment = new TFrmMoment(nullptr);
    FrmMoment->exec();
    // exec() runs its own event loop, so the pointer is tested again before IsOK is read.
    if (!FrmMoment || !FrmMoment->IsOK)
        return;
    // The totals are shown in the calculator's result units; the conditions keep base units.
    const std::optional<double> inertia = FrmMoment->totalInertiaBase();
    const std::optional<double> mass = FrmMoment->totalMassBase();
    // Both totals are needed; if one is missing, neither input is changed.
    if (!inertia || !mass)
        return;
    m_units.ShowValue(I.button, *inertia);
    m_units.ShowValue(M.button, *mass);
    // The two inputs now stand for the calculator's list: typing is locked until Release.
    I.combo->setEnabled(false);
    M.combo->setEnabled(false);
}

// Locks the two inputs again when their values still match the calculator's totals. Both must
// match, and nothing is unlocked here.
void TFrmRotary::lockInertiaFromList(const TFrmMoment &calculator)
{
    const std::optional<double> inertia = calculator.totalInertiaBase();
    const std::optional<double> mass = calculator.totalMassBase();
    // The totals are read from the calculator's rounded texts, as its OK hands them over; a
    // thousandth apart is the rounding of another unit of its totals, not a value typed.
    const auto handedOver = [](std::optional<double> total, double value) {
        // Relative to the larger value: 2.000 and 2.0015 differ by 0.0015, within about 0.0020,
        // and match; 2.000 and 2.003 do not. A total of zero never matches, so an empty list does
        // not lock the inputs.
        return total && *total > 0 && qAbs(*total - value) <= 1e-3 * qMax(*total, qAbs(value));
    };
    if (handedOver(inertia, I.button->CurNum) && handedOver(mass, M.button->CurNum)) {
        I.combo->setEnabled(false);
        M.combo->setEnabled(false);
    }
}

// Release unlocks the two inputs; their values and the calculator's list stay as they are.
void TFrmRotary::Btndel_IClick()
{
    I.combo->setEnabled(true);
    M.combo->setEnabled(true);
}

void TFrmRotary::btngouchengtuClick()
{
    // Created on first use and owned by this form, which deletes it as its parent.
    if (!FrmStyleImg)
        FrmStyleImg = new TFrmStyleImg(this);
    FrmStyleImg->rotaryControllerName = ControllerName;
    FrmStyleImg->exec();
}

// The print dialog may have been kept by another tool; this tool deletes it after use.
void TFrmRotary::BtnPrintClick()
{
    // The report must know its source form before the dialog opens.
    if (FrmRotaryReport)
        FrmRotaryReport->setSourceForm(this);
    if (!FrmPrint)
        FrmPrint = new TFrmPrint(window());
    FrmPrint->exec();
    delete FrmPrint.data();
}

void TFrmRotary::BtnSaveClick()
{
    rotary::forms::BtnSaveClick(*this);
}

// Switches between the chart and the picture for the current motion. The page is read before the
// switch, and the button takes its caption and tooltip from one of two hidden labels.
void TFrmRotary::BtnshiyituClick()
{
    const bool pictureShown = NBChart->currentIndex() != 0;
    QLabel *source = pictureShown ? Lblshiyitushow : Lblshiyituhide;
    Btnshiyitu->setCaption(source->text());
    Btnshiyitu->setToolTip(source->toolTip());
    if (pictureShown)
        NBChart->setCurrentIndex(0);
    else
        NBChart->setCurrentIndex(Rbyadang->isChecked() ? 2 : 1);
}
