/*
 * Moves data between the input controls and m_list, and between m_list and its XML text. New or
 * Edit opens the input panel and locks the grid; registering writes the calculated shape into a
 * row and returns the form to idle. m_currentRow, Editing and CheckedCount decide which row is
 * written and which buttons are available. After the rows change, the model is reloaded and the
 * totals and buttons are refreshed, so the three must be kept together.
 */
#include "TFrmMoment.h"

#include "InertiaListModel.h"
#include "MomentFormCommon.h"

#include "units/TSpeedButtonEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>

// The calculator's list: registering a calculated shape, editing, copying and deleting rows,
// and the list as the text a history file keeps.

using momentform::pageInputs;

// Writes the last calculated shape into the list. It overwrites the current row only during an
// edit with a valid row number; otherwise it appends one.
void TFrmMoment::BtndengluClick()
{
    int row = m_currentRow;
    if (!Editing || row < 0 || row >= m_list.count())
        row = m_list.appendRow();
    // Only the columns of the present shape are filled below. Without this clearing, an edited row
    // that changes shape would keep dimensions of its former one.
    for (const char *c : {"JiaJian", "xingzhuang", "I", "d1", "d2", "a", "b", "h", "m1", "m2",
                          "CaiZhi", "p", "AB", "Ib", "Result_m", "Result_I"})
        m_list.setValue(row, QLatin1String(c), QString());
    m_list.setValue(row, QStringLiteral("JiaJian"), ShapeInput.Sign);
    m_list.setFlag(row, QStringLiteral("Rb_Jia_Checked"), Rb_Jia->isChecked());
    m_list.setFlag(row, QStringLiteral("Rb_Jian_Checked"), Rb_Jian->isChecked());
    m_list.setValue(row, QStringLiteral("xingzhuang"), ShapeInput.ShapeName);
    m_list.setValue(row, QStringLiteral("xingzhuangIndex"), QString::number(ShapeInput.Shape));
    // The choices of all pages are stored, not just those of the shape's own page, so each row has
    // a full set of flags.
    for (int page = 2; page <= 8; ++page) {
        m_list.setFlag(row, QStringLiteral("Rb_%1_m1_Checked").arg(page), Rb_m1[page]->isChecked());
        m_list.setFlag(row, QStringLiteral("Rb_%1_Cz_Checked").arg(page), Rb_Cz[page]->isChecked());
    }
    m_list.setFlag(row, QStringLiteral("Rb_9_m2_Checked"), Rb_9_m2->isChecked());
    m_list.setFlag(row, QStringLiteral("Rb_9_Ib_Checked"), Rb_9_Ib->isChecked());
    m_list.setValue(row, QStringLiteral("Result_I"), Edt_I->text());
    m_list.setValue(row, QStringLiteral("Result_m"), Edt_m->text());
    // Shape 3, for example, is page 4: its material comes from Cb_Cz[3] and its columns from entry
    // 3 of pageInputs.
    const int page = ShapeInput.Shape + 1;
    QStringList columns = pageInputs().value(page - 1);
    if (page >= 2 && page <= 8) {
        m_list.setValue(row, QStringLiteral("CaiZhi"), Cb_Cz[page - 1]->currentText());
        m_list.setValue(row, QStringLiteral("CaiZhiIndex"),
                        QString::number(Cb_Cz[page - 1]->currentIndex()));
    }
    // buildPage made its fields from the same pageInputs entry, so the combo box exists for each
    // name here.
    for (const QString &x : columns)
        m_list.setValue(row, x, input(page, x).combo->currentText());
    m_currentRow = row;
    m_model->reload();
    UpdateTotals();
    Btndenglu->setEnabled(false);
    // Plinput has to be disabled before UpdateButtons runs, which reads it to decide whether New
    // and Edit may be enabled.
    Plinput->setEnabled(false);
    DBGridEh1->setEnabled(true);
    Editing = false;
    UpdateButtons();
    updateEntering(false);
}

// Switches the controls that are usable only while a shape is entered. m_frame may still be null,
// so it is tested first.
void TFrmMoment::updateEntering(bool entering)
{
    PlImg->setEnabled(entering);
    BtnCacl->setEnabled(entering);
    if (m_frame)
        m_frame->setVisible(entering);
}

// Starts a new entry at shape 0. Clearing Editing is what makes the later registration append
// instead of overwriting the current row.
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
    // Setting the index in code does not emit activated, so the handler for a shape change is
    // called by hand.
    CbXingZhuangChange();
}

// Reloads the current row into the fields first, so editing starts from the stored values. The
// grid is disabled so that no click can move m_currentRow away from the row to be overwritten.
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

// Puts the current row back into the controls; an invalid row number leaves them as they are. The
// results are the stored texts and are not calculated again.
void TFrmMoment::LoadRowInputs()
{
    const int row = m_currentRow;
    if (row < 0 || row >= m_list.count())
        return;
    // Qt ignores unchecking the active button of an exclusive pair; checking the other one
    // switches it off. The pair therefore ends up right in either order.
    Rb_Jia->setChecked(m_list.flag(row, QStringLiteral("Rb_Jia_Checked")));
    Rb_Jian->setChecked(m_list.flag(row, QStringLiteral("Rb_Jian_Checked")));
    // Keeps the page valid for any stored text: an empty or non-numeric value gives shape 0, and
    // 12 gives 8.
    const int shape = qBound(0, m_list.value(row, QStringLiteral("xingzhuangIndex")).toInt(), 8);
    {
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->setCurrentIndex(shape);
    }
    // The shape change is handled before the fields are filled, so the row's own values are the
    // last ones written.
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
    for (const QString &x : pageInputs().value(page - 1)) {
        const Input in = input(page, x);
        {
            const QSignalBlocker block(in.combo);
            in.combo->setEditText(m_list.value(row, x));
        }
        // An empty field, or the gear ratio with no unit button, is not passed to ReadInput.
        if (in.button && !in.combo->currentText().trimmed().isEmpty())
            m_units.ReadInput(in.combo, components());
    }
    Edt_m->setText(m_list.value(row, QStringLiteral("Result_m")));
    Edt_I->setText(m_list.value(row, QStringLiteral("Result_I")));
}

// The ticked rows are the ones removed, so the count goes back to 0. The first remaining row
// becomes current, or -1 when none is left.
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

// Ticked rows allow Copy and Delete but block New and Edit, which also need a disabled Plinput,
// meaning no entry is under way.
void TFrmMoment::UpdateButtons()
{
    const bool any = CheckedCount != 0;
    BtnCopy->setEnabled(any);
    Btndel->setEnabled(any);
    BtnEdit->setEnabled(!any && !m_list.isEmpty() && Plinput && !Plinput->isEnabled());
    BtnNew->setEnabled(!any && !Plinput->isEnabled());
    const QSignalBlocker block(ChbSelAll);
    // With 3 rows, the box is ticked only at a count of 3. The empty test is needed because 0
    // ticked of 0 rows would also compare equal.
    ChbSelAll->setChecked(!m_list.isEmpty() && CheckedCount == m_list.count());
}

// The list shows each column in its button's unit; the file holds the catalogue's units, so a
// list reads the same whatever scheme it was saved or is opened under.
QString TFrmMoment::SaveMomentList() const
{
    // The conversion works on a copy, so the list on screen keeps the units of its buttons.
    rotary::InertiaList list = m_list;
    convertListUnits(list, true);
    return rotary::writeRowsetXml(list);
}

// Replaces the list even when parsing fails, in which case it ends up empty. A text that parses to
// no rows still returns true.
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
    // Loaded rows may already be ticked, so the count is taken from the list before UpdateButtons
    // uses it.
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
        // The flag tells a real 0 from text that is no number. A row with no number, or one
        // outside the combo box, keeps its saved name.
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
