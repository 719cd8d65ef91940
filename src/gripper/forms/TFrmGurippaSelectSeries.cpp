// The series choice of the gripper tool's condition pages and what hangs on it: the inputs
// bound to the series and their ranges, the model list, the pictures, the grip mode, the use
// and the external-load switches.
#include "TFrmGurippaSelect.h"

#include "GripperSeries.h"

#include "CommonGui.h"
#include "Globals.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/OnDemandPicture.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

using namespace gripper;

// The result can be used directly as a series number from 0 to 3: a box with nothing chosen has
// index -1, which becomes 0, and an entry past the fourth becomes 3.
int TFrmGurippaSelect::seriesIndex() const
{
    return qBound(0, cond->CBSeries->currentIndex(), 3);
}

// Parameters the series does not have (mass, gripPoint, overhang, fv) are skipped, so those inputs
// keep the binding they had. The fixed ranges for ToolType 5 are set last, once the inputs are
// bound.
void TFrmGurippaSelect::BindSeriesInputs(int SeriesIndex)
{
    const SeriesParameters p = seriesParameters(SeriesIndex);
    m_units.BindInput(2, p.stroke, cond->CBStroke, cond->SBStroke, m_components);
    if (p.dropLastTwoStrokes) {
        // The count is read again on each pass: of six entries, 5 and then 4 go, and a list of one
        // entry simply ends up empty.
        for (int i = 0; i < 2 && cond->CBStroke->count() > 0; ++i)
            cond->CBStroke->removeItem(cond->CBStroke->count() - 1);
    }
    if (p.mass)
        m_units.BindInput(2, *p.mass, cond->CBMass, cond->SBMass, m_components);
    // Index 3 is the fourth entry, so it is chosen only from a list of at least four; a shorter
    // one keeps the choice it has. Signals are blocked during that change, and the explicit
    // ReadInput then reads the box in both cases.
    auto rebindFourth = [this](int para, QComboBox *combo, TSpeedButtonEx *button) {
        m_units.BindInput(2, para, combo, button, m_components);
        if (combo->count() > 3) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(3);
        }
        m_units.ReadInput(combo, m_components);
    };
    if (p.gripPoint)
        rebindFourth(*p.gripPoint, cond->CBGraspPoint, cond->SBGraspPoint);
    if (p.overhang)
        rebindFourth(*p.overhang, cond->CBOverhang, cond->SBOverhang);
    if (p.fv) {
        // The number is taken before the input is bound again and is shown once more if the
        // vertical load is ticked. Without the tick the field is emptied instead, silently.
        const double kept = loads->SBFv->CurNum;
        m_units.BindInput(2, *p.fv, loads->RetFv, loads->SBFv, m_components);
        if (loads->KBVertical_Load->isChecked()) {
            m_units.ShowValue(loads->SBFv, kept);
        } else {
            const QSignalBlocker block(loads->RetFv);
            loads->RetFv->setEditText(QString());
        }
    }
    // When CBSeriesSelect is the caller, it sets the stroke range again through setStrokeRange, so
    // the 30 used here then gives way to SeriesStrokeMax.
    if (ToolType == 5) {
        const SeriesLimits l = calculateModeLimits();
        setRange(cond->SBMass, l.mass.low, l.mass.high);
        setRange(cond->SBGraspPoint, 0, 500);
        setRange(cond->SBOverhang, 0, 500);
        setRange(loads->SBFv, l.fv.low, l.fv.high);
        if (cond->Rbyadang->isChecked())
            setRange(cond->SBStroke, 0.5, 30, 3);
        else
            setRange(cond->SBStroke, 0, 30, 2);
    }
}

// Takes two entries off whatever the list holds, so it belongs after a fresh fill: a second call
// on the same list would drop two more.
void TFrmGurippaSelect::ApplySeriesStrokeList(int SeriesIndex)
{
    if (!seriesParameters(SeriesIndex).dropLastTwoStrokes)
        return;
    QComboBox *stroke = cond->CBStroke;
    const QSignalBlocker block(stroke);
    // Removing the current entry of an editable box changes its text, so the text is saved first
    // and put back with signals still blocked.
    const QString text = stroke->currentText();
    for (int i = 0; i < 2 && stroke->count() > 0; ++i)
        stroke->removeItem(stroke->count() - 1);
    stroke->setEditText(text);
}

// The two groups exclude each other: a friction grip opens mass and friction and locks the grip
// force inputs, the other mode does the reverse.
void TFrmGurippaSelect::SetGripMode(bool FrictionGrip)
{
    for (QWidget *w : {static_cast<QWidget *>(cond->CBMass), static_cast<QWidget *>(cond->SBMass),
                       static_cast<QWidget *>(cond->CBFriction),
                       static_cast<QWidget *>(cond->SBFriction)})
        w->setEnabled(FrictionGrip);
    cond->CBGrasp->setEnabled(!FrictionGrip);
    cond->SBGrasp->setEnabled(!FrictionGrip);
}

// SeriesNumber counts from 1, unlike seriesIndex(): box index 3 arrives as 4 and hides the row.
// Numbers outside 1 to 4 leave it as it is.
void TFrmGurippaSelect::SetOverhangRow(int SeriesNumber)
{
    if (SeriesNumber >= 1 && SeriesNumber <= 3)
        cond->PnlOverhang->show();
    else if (SeriesNumber == 4)
        cond->PnlOverhang->hide();
}

// Switching on puts "0" in the field, switching off empties it. The text changes with signals
// blocked, so it is read explicitly afterwards; an empty text is not passed to ReadInput.
void TFrmGurippaSelect::SetExterLoadInput(bool Enabled, QComboBox *Combo, TSpeedButtonEx *Button)
{
    {
        const QSignalBlocker block(Combo);
        Combo->setEditText(Enabled ? QStringLiteral("0") : QString());
    }
    if (!Combo->currentText().trimmed().isEmpty())
        m_units.ReadInput(Combo, m_components);
    Combo->setEnabled(Enabled);
    Button->setEnabled(Enabled);
}

// The vertical load has one input, each moment has two that are switched together. A box that is
// none of these four changes nothing.
void TFrmGurippaSelect::ExterLoadClick(QCheckBox *box)
{
    const bool on = box->isChecked();
    if (box == loads->KBVertical_Load) {
        SetExterLoadInput(on, loads->RetFv, loads->SBFv);
    } else if (box == loads->KBMoment_Pitch) {
        SetExterLoadInput(on, loads->RetMP_F, loads->SBMP_F);
        SetExterLoadInput(on, loads->RetMP_L, loads->SBMP_L);
    } else if (box == loads->KBMoment_Yaw) {
        SetExterLoadInput(on, loads->RetMY_F, loads->SBMY_F);
        SetExterLoadInput(on, loads->RetMY_H, loads->SBMY_H);
    } else if (box == loads->KBMoment_Role) {
        SetExterLoadInput(on, loads->RetMR_F, loads->SBMR_F);
        SetExterLoadInput(on, loads->RetMR_L, loads->SBMR_L);
    }
}

// The list is cleared before the query, so a failed or empty one leaves no models of the previous
// series behind, and the index is then -1.
void TFrmGurippaSelect::FillModelList(const QString &Series)
{
    cond->CBModel->clear();
    ResultSet rows;
    // The series is bound, never spliced into the SQL.
    if (DM && DM->GetData(QStringLiteral("Select Model_No From Gurippa where Series_ID = ? "
                                         "ORDER BY ID"),
                          {Series}, rows)) {
        for (rows.First(); !rows.Eof(); rows.Next())
            cond->CBModel->addItem(rows.AsString(QStringLiteral("Model_No")));
    }
    cond->CBModel->setCurrentIndex(cond->CBModel->count() > 0 ? 0 : -1);
}

// The limits come from the series' first row by ID alone. Without a data module, a successful
// query or a row, the range stays as it was.
void TFrmGurippaSelect::SetGripForceRange(const QString &Series)
{
    ResultSet rows;
    if (!DM || !DM->GetData(QStringLiteral("Select * From Gurippa where Series_ID = ? ORDER BY ID"),
                            {Series}, rows)
        || rows.IsEmpty())
        return;
    rows.First();
    setRange(cond->SBGrasp, rows.AsFloat(QStringLiteral("HD_MIN")),
             rows.AsFloat(QStringLiteral("HD_MAX")));
}

void TFrmGurippaSelect::seriesPictures(const QString &series)
{
    // value() answers an empty name past the end of a short list. The load picture is touched only
    // when a fourth name exists; otherwise the one shown stays.
    const QStringList names = seriesPictureNames(series);
    OnDemandPicture::load(cond->ImgRUVMExplain1, names.value(0), true);
    OnDemandPicture::load(cond->ImgRUVMExplain2, names.value(1), true);
    OnDemandPicture::load(cond->ImgRUVMInternal, names.value(2), true);
    if (names.size() > 3)
        OnDemandPicture::load(loads->ExterForcePic1, names.value(3), true);
}

// Needs SeriesStrokeMax of the current series, which CBSeriesSelect reads beforehand. With a
// maximum of 20 the range is 0.5 to 20 while Rbyadang is checked, otherwise 0 to 20.
void TFrmGurippaSelect::setStrokeRange()
{
    if (cond->Rbyadang->isChecked())
        setRange(cond->SBStroke, 0.5, SeriesStrokeMax, 3);
    else
        setRange(cond->SBStroke, 0, SeriesStrokeMax, 2);
}

// Brings the whole page in line with the chosen series. While it runs, m_settingUp makes a nested
// call, such as one set off by the buttons it checks, return at once. The flag is cleared only at
// the end, so an early return added in between must clear it too, or later choices would be
// ignored.
void TFrmGurippaSelect::CBSeriesSelect()
{
    if (m_settingUp)
        return;
    m_settingUp = true;
    const int i = seriesIndex();
    const QString series = cond->CBSeries->currentText();
    // Entries 0 and 1 share the picture ImgZ and are told apart by the two type buttons, which are
    // shown only for them.
    ShowFocusFrame(i <= 1 ? static_cast<QWidget *>(cond->ImgZ)
                          : i == 2 ? static_cast<QWidget *>(cond->ImgF)
                                   : static_cast<QWidget *>(cond->ImgS));
    if (i == 0)
        cond->Rbxingshi_jiben->setChecked(true);
    else if (i == 1)
        cond->Rbxingshi_2->setChecked(true);
    SetOverhangRow(i + 1);
    BindSeriesInputs(i);
    if (ToolType == 2)
        SetGripForceRange(series);
    FillModelList(series);
    seriesPictures(series);
    // ToolType 5 takes its limits from calculateModeLimits, other tools from the series index. The
    // mass range is set here for ToolType 2 only; for 5 BindSeriesInputs has already done it.
    const SeriesLimits l = ToolType == 5 ? calculateModeLimits() : selectModeLimits(i);
    if (ToolType == 2)
        setRange(cond->SBMass, l.mass.low, l.mass.high);
    setRange(cond->SByadangsudu, l.pushSpeed.low, l.pushSpeed.high);
    setRange(loads->SBFv, l.fv.low, l.fv.high);
    cond->Plxingshi->setVisible(i <= 1);
    ResultSet rows;
    // Reset before the query, so that a failed lookup cannot leave the previous series' maximum in
    // force.
    SeriesStrokeMax = 0.0;
    if (DM && DM->GetData(QStringLiteral("SELECT STR_MAX FROM Gurippa WHERE Series_ID=? "
                                         "ORDER BY ID"),
                          {series.trimmed()}, rows)
        && !rows.IsEmpty()) {
        rows.First();
        SeriesStrokeMax = rows.AsFloat(QStringLiteral("STR_MAX"));
    } else {
        // No row (or a failed query, logged by the data module): every stroke is refused.
        qWarning("gripper: no stroke limit for series %s", qPrintable(series));
    }
    setStrokeRange();
    m_settingUp = false;
}

// The series pictures and the two type buttons each stand for one entry of the series box.
void TFrmGurippaSelect::chooseSeries(int index)
{
    // The explicit call is needed because Qt reports no index change when the entry is already the
    // current one; the page is then set up all the same.
    cond->CBSeries->setCurrentIndex(index);
    CBSeriesSelect();
}

// Picks entry 0 even though the frame on this picture also stands for entry 1, which is reached
// through Rbxingshi_2Click.
void TFrmGurippaSelect::ImgZClick()
{
    chooseSeries(0);
}

void TFrmGurippaSelect::ImgFClick()
{
    chooseSeries(2);
}

void TFrmGurippaSelect::ImgSClick()
{
    chooseSeries(3);
}

void TFrmGurippaSelect::Rbxingshi_jibenClick()
{
    chooseSeries(0);
}

void TFrmGurippaSelect::Rbxingshi_2Click()
{
    chooseSeries(1);
}

void TFrmGurippaSelect::RBFrictionClick()
{
    SetGripMode(cond->RBFriction->isChecked());
}

// Only the lower limit and the last argument of the stroke range depend on this choice, so the
// stored series maximum is used again without a query.
void TFrmGurippaSelect::RbWeiZhiClick()
{
    cond->Plyadang->setVisible(cond->Rbyadang->isChecked());
    setStrokeRange();
}
