// The result page of the gripper tool: the model, the input values, the load-factor table and
// the overall verdict.
#include "TFrmGurippaSelect.h"

#include "GripperSeries.h"

#include "CommonGui.h"
#include "Globals.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "forms/FormTexts.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/OnDemandPicture.h"
#include "widgets/PictureButton.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/SpeedChartView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace gripper;
using core::NumberFormat::formatFixed;

// Opens the model's row and fills the catalogue part of the page. It returns false without
// changing the page or the record's model when there is no row, and NBPagePageChanged then goes
// back to an input page.
bool TFrmGurippaSelect::ShowResultModel()
{
    TGurippaCondition &c = BaseClass->GurippaCodition;
    // The search works on a copy, so the record's MODEL changes only after a model has been found.
    // For tool type 2 the search picks the model; otherwise the one in the record is opened.
    QString model = c.MODEL;
    const bool found = ToolType == 2 ? m_search.SelectGurippaModel(model)
                                     : m_search.OpenModel(c.MODEL);
    if (!found) {
        // No row to show (a model missing from the catalogue): never a page of an empty row.
        ShowMessageBox(ui::messageText(QStringLiteral("MSGEMPTYNO")),
                       ui::messageText(QStringLiteral("MSG001")), MsgDlgType::Warning,
                       MsgButtons::OK, MsgButtonCaptions, 1, true);
        return false;
    }
    // The history file names the model on the page.
    c.MODEL = model;
    BaseClass->ShowDebugInfo(m_search.ShowGripTrace(c));
    forms::GripperResultPage &r = *result;
    // Set after preparePanel has read the two lists, so the first cycle time is worked out with
    // these values.
    m_units.ShowValue(r.SBACC, 2000);
    m_units.ShowValue(r.SBDEC, 2000);
    // This is a reference to the search's live rows, not a copy. Another query through m_search
    // would replace the row while it is still being read below.
    const ResultSet &row = m_search.QueryData;
    auto col = [&row](const char *name) { return row.AsString(QLatin1String(name)).trimmed(); };
    r.specs[0].value->setText(formatFixed(row.AsFloat(QStringLiteral("Str_All")), 0));
    r.Edtpinfan1->setText(col("Actuator_Controller_1_No"));
    r.Edtpinfan2->setText(col("Actuator_No"));
    r.Edtpinfan3->setText(col("Controller_1_No"));
    ControllerPhoto = row.AsString(QStringLiteral("Controller_1_Photo"));
    // Controller 1 is shown, so the chooser opens on it.
    SGModelRow = 0;
    // Column i goes to specs[i + 1], because specs[0] already holds the stroke: GB_S at index 3
    // lands in specs[4]. A column added or moved here must match the order of the page's specs.
    const char *specColumns[12] = {"Hand_Show", "OC_SP_RANGE", "OA_SP_RANGE", "GB_S", "GB_NS",
                                   "SHOCK", "OND_H", "STD_H", "WEIGHT_H", "POWER", "POWER_MIN",
                                   "POWER_MAX"};
    for (int i = 0; i < 12; ++i)
        r.specs[i + 1].value->setText(col(specColumns[i]));
    // The texts go through DM's shared query and leave QueryData on the model's row, which the
    // allowable loads below still need. The query is closed before and after use.
    ResultSet &texts = DM->TemQuery;
    texts.Close();
    const QString lang = BaseClass->Language;
    const bool haveTexts = DM->GetData(QStringLiteral("Select * From Gurippa_2 where Model_No = ?"),
                                       {model}, texts)
                           && !texts.IsEmpty();
    // The column name is the prefix followed by the language. A model without a text row gets
    // empty labels and no message.
    auto modelText = [&](const QString &prefix) {
        return haveTexts ? texts.AsString(prefix + lang).trimmed() : QString();
    };
    r.LblDriveMethod2->setText(modelText(QStringLiteral("DriveMethod_")));
    r.LblFingerGuideType2->setText(modelText(QStringLiteral("FingerGuideType_")));
    r.LblMotorType2->setText(modelText(QStringLiteral("MotorType_")));
    texts.Close();
    m_units.ShowValue(r.rows[RowFv].unitMax, row.AsFloat(QStringLiteral("FV_ALL")));
    const char *momentColumns[] = {"MP_ALL", "MY_ALL", "MR_ALL"};
    // Pitch, yaw and roll must stay consecutive and in this order, as the row number minus
    // RowPitch selects the column.
    for (int i = RowPitch; i <= RowRoll; ++i) {
        const double allowable = row.AsFloat(QLatin1String(momentColumns[i - RowPitch]));
        showMoment(r.rows[i].unitMax, allowable, formatFixed(allowable, 2));
    }
    return true;
}

void TFrmGurippaSelect::showMoment(TSpeedButtonEx *button, double value, const QString &text)
{
    // In the catalogue's unit the moments keep their two decimals; any other unit a scheme
    // gives them shows the value converted, as the button's caption says.
    const TSinglePara *para = m_units.ParaOf(button);
    if (para && button->ItemIndex != button->DefaultItemIndex) {
        m_units.ShowValue(button, value);
        return;
    }
    // CurNum keeps the exact value for later calculations, while the text passed in is shown as it
    // is. That preserves trailing zeros: 1.5 appears as 1.50. RememberText links that text to the
    // value in the unit binding.
    button->CurNum = value;
    UnitBinding::RememberText(button, text, value);
    if (auto *field = qobject_cast<QLineEdit *>(button->ResultControl()))
        field->setText(text);
}

// Writes all the numbers first and afterwards replaces those that do not apply with a dash, so the
// order of the blocks matters. The record must already hold the model found by ShowResultModel.
void TFrmGurippaSelect::ShowInputValues()
{
    const TGurippaCondition &c = BaseClass->GurippaCodition;
    forms::GripperResultPage &r = *result;
    r.Lblpinfan->setText(ui::itemText(QStringLiteral("FrmRotary"),
                                      QStringLiteral("Lblpinfan.Caption")));
    r.RetModel_in->setText(c.MODEL);
    r.EdtSeries_in->setText(cond->CBSeries->currentText());
    r.Lblyongtu_in->setText(cond->Lblyongtu->text());
    r.Lblyadangsudu_in->setText(cond->Lblyadangsudu->text());
    const bool pushing = cond->Rbyadang->isChecked();
    r.Edtyongtu_in->setText(pushing ? cond->Rbyadang->text() : cond->RbWeiZhi->text());
    r.SByadangsudu_in->setEnabled(pushing);
    // The form applies to the first two series, index 0 and 1; for the others its panel is hidden.
    r.PlXingshi_in->setVisible(seriesIndex() <= 1);
    r.EdtXingshi_in->setText(cond->Rbxingshi_jiben->isChecked() ? cond->Rbxingshi_jiben->text()
                                                                 : cond->Rbxingshi_2->text());
    const std::pair<TSpeedButtonEx *, double> values[] = {
        {r.SBSTR_in, c.Stroke},        {r.SBWEIGHT_in, c.Mass},      {r.SBHAND_in, c.GripForce},
        {r.SBHAND_LEN_in, c.GripPointL}, {r.SBHAND_STR_in, c.OverhangH}, {r.SBFV_in, c.Fv},
        {r.SBMP_F_in, c.PitchF},       {r.SBMP_L_in, c.PitchL},      {r.SBMY_F_in, c.YawF},
        {r.SBMY_H_in, c.YawH},         {r.SBMR_F_in, c.RollF},       {r.SBMR_L_in, c.RollL},
    };
    for (auto [button, value] : values)
        m_units.ShowValue(button, value);
    if (pushing)
        m_units.ShowValue(r.SByadangsudu_in, c.PushSpeed);
    else
        r.Edtyadangsudu_in->setText(QStringLiteral("-"));
    r.RetFRI_PRAR_in->setText(core::NumberFormat::floatToStr(c.Mu));
    // Friction grip is defined by mass and friction coefficient, the other kind by the gripping
    // force. The fields of the kind not in use get a dash and their unit button is disabled.
    r.SBWEIGHT_in->setEnabled(c.FrictionGrip);
    r.SBHAND_in->setEnabled(!c.FrictionGrip);
    if (c.FrictionGrip) {
        r.RetHAND_in->setText(QStringLiteral("-"));
    } else {
        r.RetWEIGHT_in->setText(QStringLiteral("-"));
        r.RetFRI_PRAR_in->setText(QStringLiteral("-"));
    }
    // The positions in this array are used again below: 0 is the overhang, 1 the vertical force,
    // and 2 to 7 are the force and arm pairs for pitch, yaw and roll.
    const std::pair<QLineEdit *, TSpeedButtonEx *> loadFields[] = {
        {r.RetHAND_STR_in, r.SBHAND_STR_in}, {r.RetFV_in, r.SBFV_in},
        {r.RetMP_F_in, r.SBMP_F_in},         {r.RetMP_L_in, r.SBMP_L_in},
        {r.RetMY_F_in, r.SBMY_F_in},         {r.RetMY_H_in, r.SBMY_H_in},
        {r.RetMR_F_in, r.SBMR_F_in},         {r.RetMR_L_in, r.SBMR_L_in},
    };
    const bool noLoads = isSeriesWithoutLoads(c.Series);
    for (auto [field, button] : loadFields) {
        button->setEnabled(!noLoads);
        if (noLoads)
            field->setText(QStringLiteral("-"));
    }
    // All eight fields already show a dash, so the boxes need no look.
    if (noLoads)
        return;
    const std::pair<QCheckBox *, QList<std::pair<QLineEdit *, TSpeedButtonEx *>>> boxes[] = {
        {loads->KBVertical_Load, {loadFields[1]}},
        {loads->KBMoment_Pitch, {loadFields[2], loadFields[3]}},
        {loads->KBMoment_Yaw, {loadFields[4], loadFields[5]}},
        {loads->KBMoment_Role, {loadFields[6], loadFields[7]}},
    };
    // The record holds 0 for an unticked box, and the dash keeps that apart from a load entered as
    // 0. With pitch unticked, fields 2 and 3 are replaced.
    for (const auto &[box, fields] : boxes) {
        if (box->isChecked())
            continue;
        for (auto [field, button] : fields) {
            field->setText(QStringLiteral("-"));
            button->setEnabled(false);
        }
    }
}

// Needs QueryData on the shown model's row, since the panel's limits are taken from it; callers
// open the model first. It sets the input ranges, computes the table and fills the seven rows.
void TFrmGurippaSelect::ShowLoadFactors()
{
    const TGurippaCondition &c = BaseClass->GurippaCodition;
    forms::GripperResultPage &r = *result;
    const bool pushing = r.RdoUse2->isChecked();
    const PanelLimits l = panelLimits(m_search.QueryData, pushing, r.SBSTR_CAL->CurNum,
                                      r.SBOABegin->CurNum);
    m_ranges.setRange(r.SBSP, l.speedMin, l.speedMax);
    m_ranges.setRange(r.SBSTR_CAL, l.distanceMin, l.distanceMax);
    m_ranges.setRange(r.SBOASP, l.pushSpeedMin, l.pushSpeedMax);
    m_ranges.setRange(r.SBOABegin, l.pushStartMin, l.pushStartMax);

    // For a series without loads the boxes are not consulted, so ticks left from another series
    // have no influence on the table.
    LoadSwitches switches;
    if (!isSeriesWithoutLoads(c.Series)) {
        switches.vertical = loads->KBVertical_Load->isChecked();
        switches.pitch = loads->KBMoment_Pitch->isChecked();
        switches.yaw = loads->KBMoment_Yaw->isChecked();
        switches.roll = loads->KBMoment_Role->isChecked();
    }
    m_table = computeLoadFactors(m_search, c, ToolType == 5, switches);
    for (int i = 0; i < 7; ++i) {
        const LoadRow &row = m_table.rows[i];
        forms::LoadRowWidgets &w = r.rows[i];
        // Rows 4 to 6 show their moments with two decimals in N·m, or converted into the unit
        // a scheme gives them; the others through their unit buttons.
        const bool momentRow = i >= RowPitch && i <= RowRoll;
        // Value and allowable are optional, and each is tested before it is read; a missing one
        // becomes a dash. The two are independent, so a row can show a value beside a dashed
        // limit.
        if (row.value && momentRow)
            showMoment(w.unit, *row.value, row.valueText);
        else if (row.value)
            m_units.ShowValue(w.unit, *row.value);
        else
            w.value->setText(QStringLiteral("-"));
        if (row.allowable && momentRow)
            showMoment(w.unitMax, *row.allowable, row.allowableText);
        else if (row.allowable)
            m_units.ShowValue(w.unitMax, *row.allowable);
        else
            w.max->setText(QStringLiteral("-"));
        w.rate->setText(row.rate);
        w.unit->setEnabled(row.valueButtonEnabled);
        if (i == RowForce || i == RowOverhang || i == RowSpeed)
            w.unitMax->setEnabled(row.allowableButtonEnabled);
        // A row that does not count keeps the black "OK" of a row without a verdict.
        SetResultMark(row.mark == Mark::Ng, w.name, w.value, w.max, w.rate, w.unit, w.mark);
    }
    // Kept for SBShuomingClick, which explains a failed row without computing the table again.
    // They describe the last table shown.
    FLPassed = m_table.FLPassed;
    FAPassed = m_table.FAPassed;
    FBPassed = m_table.FBPassed;
    SpeedPassed = m_table.SpeedPassed;
}

// Called when an input or the use changes and when the page opens, so that old results never stand
// beside new inputs. It empties the chart, the times and all seven table rows, and makes Calculate
// available again.
void TFrmGurippaSelect::ClearResults()
{
    forms::GripperResultPage &r = *result;
    r.ChartTime->ClearChart();
    for (QLineEdit *e : {r.RetT1, r.RetT2, r.RetT3, r.RetT5, r.RetT})
        e->clear();
    r.SBCalculate->setEnabled(true);
    r.SBCalculate->update();
    for (int i : {0, 1, 6, 2, 3, 4, 5}) {
        forms::LoadRowWidgets &w = r.rows[i];
        w.value->clear();
        w.max->clear();
        w.rate->clear();
        // No mark without its value.
        ClearResultMark(w.name, w.value, w.max, w.rate, w.unit, w.mark);
    }
    // The verdict belongs to the table it judged.
    r.PnlOk->hide();
    r.PnlNG->hide();
}

// The verdict is taken from the marks on the page and not from m_table. ShowJudgeButtons and
// ShowLoadFactors therefore have to run before it.
bool TFrmGurippaSelect::HasNGRow() const
{
    // Visible to the page, not on screen: the restore judges before the page is mapped.
    if (ToolType != 5)
        return false;
    for (const forms::LoadRowWidgets &w : result->rows) {
        // A mark has to be both unhidden and enabled to count as a failure; one such row is
        // enough.
        if (w.mark->isVisibleTo(NBPage->widget(PgSelecteResult)) && w.mark->isEnabled())
            return true;
    }
    return false;
}

void TFrmGurippaSelect::ShowOverallJudge()
{
    const bool calculate = ToolType == 5;
    const bool ng = HasNGRow();
    // For tool type 5 exactly one of the two panels is shown; for the others both stay hidden.
    result->PnlOk->setVisible(calculate && !ng);
    result->PnlNG->setVisible(calculate && ng);
}

void TFrmGurippaSelect::ShowJudgeButtons()
{
    for (forms::LoadRowWidgets &w : result->rows)
        w.mark->setVisible(ToolType == 5);
}

void TFrmGurippaSelect::SBShuomingClick(int row)
{
    const TGurippaCondition &c = BaseClass->GurippaCodition;
    QString key;
    switch (row) {
    case RowForce:
        // A dash as the limit is explained first, as there is nothing to compare with. After that
        // the first failed check in the order FL, FA, FB decides: if FL passed while FA and FB
        // failed, the FA message appears. With all three passed the key stays empty and no box
        // opens.
        if (result->rows[RowForce].max->text().trimmed() == QLatin1String("-"))
            key = QStringLiteral("MSGSHUOMING1");
        else if (!FLPassed)
            key = QStringLiteral("MSGJUDGEFL");
        else if (!FAPassed)
            key = QStringLiteral("MSGJUDGEFA");
        else if (!FBPassed)
            key = QStringLiteral("MSGJUDGEFB");
        break;
    case RowOverhang:
        key = isSeriesWithoutLoads(c.Series) ? QStringLiteral("MSGSHUOMING1")
                                             : QStringLiteral("MSGJUDGELH");
        break;
    default: {
        // The index is the row number itself, so the first two entries are empty placeholders. Row
        // 3 gives MSGJUDGEMP and row 6 gives MSGJUDGESP.
        static const char *const keys[] = {"", "", "MSGJUDGEFV", "MSGJUDGEMP", "MSGJUDGEMY",
                                           "MSGJUDGEMR", "MSGJUDGESP"};
        key = QLatin1String(keys[qBound(0, row, 6)]);
    }
    }
    if (key.isEmpty())
        return;
    ShowMessageBox(ui::messageText(key), result->rows[row].name->text(), MsgDlgType::Warning,
                   MsgButtons::OK, MsgButtonCaptions, 1, true);
}

// Builds the result page from the conditions record whenever the page is entered; for other pages
// only the help topic changes. Each step relies on the ones before it: panel inputs, use, model,
// input values, table, verdict, cycle time.
void TFrmGurippaSelect::NBPagePageChanged(int page)
{
    SetHelpTopic();
    if (page != PgSelecteResult)
        return;
    resultkit::scrollToTop(NBPage->widget(page));
    forms::GripperResultPage &r = *result;
    const TGurippaCondition &c = BaseClass->GurippaCodition;
    preparePanel();
    for (auto [first, second, value] :
         {std::tuple{r.specs[5].name, r.specs[5].sub, r.specs[5].value},
          std::tuple{r.specs[6].name, r.specs[6].sub, r.specs[6].value},
          std::tuple{r.specs[11].name, r.specs[11].sub, r.specs[11].value},
          std::tuple{r.specs[12].name, r.specs[12].sub, r.specs[12].value}}) {
        Q_UNUSED(first);
        Q_UNUSED(value);
        // A blank second line is hidden so that it takes no space under the name.
        second->setVisible(!second->text().trimmed().isEmpty());
    }
    {
        // The use is copied from the condition page with signals blocked; otherwise the click
        // handlers could clear results and set ranges before the model is open. ArrangeTimePanel
        // at the end does the layout they would have done.
        const QSignalBlocker a(r.RdoUse1), b(r.RdoUse2);
        r.RdoUse1->setChecked(cond->RbWeiZhi->isChecked());
        r.RdoUse2->setChecked(cond->Rbyadang->isChecked());
    }
    r.SBillustrate->setCaption(r.Lblillustrate->text());
    r.NBChart_illustrate->setCurrentIndex(0);
    if (!ShowResultModel()) {
        // Signals are blocked so that going back does not enter this function again, which is why
        // the help topic is set by hand. Series without loads return to the condition page, the
        // others to the load page.
        const QSignalBlocker block(NBPage);
        NBPage->setCurrentIndex(isSeriesWithoutLoads(c.Series) ? PgCondition : PgExtCondition);
        SetHelpTopic();
        return;
    }
    const int i = seriesIndex();
    // Series 0 and 1 share one picture, 2 has its own, and the remaining ones use the third.
    // Scaling keeps the proportions: a 200 by 100 picture in a 100 by 100 label becomes 100 by 50.
    const QPixmap picture =
        OnDemandPicture::pictureOf(i <= 1 ? cond->ImgZ : i == 2 ? cond->ImgF : cond->ImgS);
    r.ImgMs->setPixmap(picture.scaled(r.ImgMs->size(), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
    r.rows[RowOverhang].name->setText(isSeriesWithoutLoads(c.Series) ? QStringLiteral("L")
                                                                     : QStringLiteral("L+H"));
    // Marks are made visible and old contents removed before the table is filled, because the
    // overall verdict looks at the visible marks. The cycle time must also follow ClearResults,
    // which would otherwise wipe the new chart and times.
    ShowJudgeButtons();
    ClearResults();
    ShowInputValues();
    ShowLoadFactors();
    ShowOverallJudge();
    CalcCycleTime();
    ArrangeTimePanel(r.RdoUse2->isChecked());
    resultkit::settleBeforePaint();
}
