#include "ActuatorHistory.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "widgets/PictureButton.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "TFrmActuator.h"
#include "TypeSelectionPages.h"

#include "ActuatorTypeTable.h"
#include "ComponentList.h"
#include "Globals.h"
#include "HistoryReader.h"
#include "FloatCompare.h"
#include "NumberFormat.h"
#include "PartNumbers.h"
#include "TBaseClass.h"
#include "history/TSaveHistoryDlg.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace actuator::forms {

namespace {

const QString section = QStringLiteral("FrmActuator");

QString number(int value)
{
    return QString::number(value);
}

// Sets a radio button from its stored "Checked" line; checking it runs its handler.
void restoreChecked(const core::history::HistoryReader &reader, QRadioButton *button)
{
    const bool on = reader.readString(section, button->objectName() + QStringLiteral(".Checked"),
                                      QStringLiteral("True"))
                    == QStringLiteral("True");
    button->setChecked(on);
}

// Selects a stored list index and runs the list's change handler once, whether or not the
// index changed. An index the rebuilt list does not have keeps the list's own choice.
template <typename Handler>
void restoreIndex(const core::history::HistoryReader &reader, QComboBox *combo, Handler handler)
{
    const int index =
        reader.readInteger(section, combo->objectName() + QStringLiteral(".ItemIndex"), 0);
    if (index >= 0 && index < combo->count()) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    }
    handler();
}

} // namespace

QString ActuatorHistory::extension()
{
    return ToolType == 3 ? QStringLiteral("CEA") : QStringLiteral("SEA");
}

core::history::HistoryKeys ActuatorHistory::toolKeys(TFrmActuator &form)
{
    const StringGrid *grid = form.candidatePage->SGSeries;
    return {
        {QStringLiteral("TypeId"), number(form.InputValue().TypeID)},
        {QStringLiteral("SelType1ImageName"), form.SelType1ImageName},
        {QStringLiteral("SelType2ImageName"), form.SelType2ImageName},
        {QStringLiteral("SelType1ID"), number(form.SelType1ID)},
        {QStringLiteral("SelType2ID"), number(form.SelType2ID)},
        {QStringLiteral("Image_Actuator_MSName"), form.Image_Actuator_MSName},
        {QStringLiteral("SGSeries.Row"), number(qMax(grid->currentRow(), 0))},
        {QStringLiteral("ResultModelID"), number(form.search().ResultModelID)},
        {QStringLiteral("ResultModelNo"), form.search().ResultModelNo},
    };
}

void ActuatorHistory::SkbSaveClick(TFrmActuator &form)
{
    // The tool's keys go into the same write as the control states: a declined overwrite or
    // a failed write leaves the old file whole, and a second save never doubles the keys.
    SaveHistoryDlg = std::make_unique<TSaveHistoryDlg>(extension(), QList<ComponentOwner *>{&form},
                                                       toolKeys(form));
}

void ActuatorHistory::replay(TFrmActuator &form)
{
    if (!form.openedHistory())
        return;
    const core::history::HistoryReader &reader = *form.openedHistory();
    TInputValue &in = form.InputValue();
    actuator::ActuatorSearch &search = form.search();

    in.TypeID = quint8(reader.readInteger(section, QStringLiteral("TypeId"), 1));
    form.showTypeDescription();
    form.ApplyControllerTexts(in.TypeID);
    search.ResultModelID = reader.readInteger(section, QStringLiteral("ResultModelID"), 0);
    search.ResultModelNo = reader.readString(section, QStringLiteral("ResultModelNo"), QString());

    // The group picture, then page 1.
    form.SelType1ImageName =
        reader.readString(section, QStringLiteral("SelType1ImageName"), QStringLiteral("ImageType1"));
    form.SelType1ID = reader.readInteger(section, QStringLiteral("SelType1ID"), 1);
    int group = form.SelType1ID;
    for (PictureButton *picture : form.groupPage->groupPictures) {
        if (picture->objectName() == form.SelType1ImageName)
            group = tagOf(picture);
    }
    form.ImageType1Click(group);
    form.BtnSelType1_NextClick();

    // The type picture, then the condition page set up for its type.
    form.SelType2ID = reader.readInteger(section, QStringLiteral("SelType2ID"), 1);
    form.SelType2ImageName = reader.readString(section, QStringLiteral("SelType2ImageName"),
                                               QStringLiteral("ImageType1_1"));
    for (const actuator::TypePicture &type : actuator::typePictures()) {
        const PictureButton *picture = form.typePage->picture(type.group, type.tag);
        if (picture && picture->objectName() == form.SelType2ImageName)
            form.ImageType1_1Click(type.group, type.tag);
    }
    // Type Next, the guide, the use and the mounting each refill the stroke list as their
    // clicks do; the list is read once, for the type, mounting and use they leave, before the
    // saved stroke is shown in it.
    TFrmActuator::StrokeListHold strokeRefills(form);
    form.BtnSelType2_NextClick();

    // Setting up the page refilled the supply voltages with the type's default chosen; the
    // search must run for the voltage that was saved.
    ConditionPage &input = *form.inputPage;
    const int voltage = input.CBVoltage->findText(
        reader.readString(section, QStringLiteral("CBVoltage.Text"), QString()));
    if (voltage >= 0) {
        const QSignalBlocker block(input.CBVoltage);
        input.CBVoltage->setCurrentIndex(voltage);
    }
    restoreChecked(reader, input.RdoIn);
    restoreChecked(reader, input.RdoNo);
    for (QRadioButton *guide : {input.RdoIn, input.RdoNo}) {
        if (guide->isChecked())
            form.RdoUse1Click();
    }
    for (QRadioButton *use : {input.RdoUse1, input.RdoUse2, input.RdoUse3})
        restoreChecked(reader, use);
    if (input.RdoUse1->isChecked())
        form.RdoUse1Click();
    if (input.RdoUse2->isChecked())
        form.RdoUse1Click();
    if (input.RdoUse3->isChecked())
        form.RdoUse3Click();

    const QString mounting = reader.readString(section, QStringLiteral("Image_Actuator_MSName"),
                                               QStringLiteral("Image_Actuator_MS_1"));
    for (PictureButton *picture : input.mountingPictures) {
        if (picture->objectName() == mounting)
            form.Image_Actuator_MS_1Click(tagOf(picture));
    }
    strokeRefills.release();

    // The stroke list was refilled: its text and value as they were saved.
    QComboBox *stroke = input.combo(ConditionInput::Stroke);
    {
        const QSignalBlocker block(stroke);
        stroke->setEditText(reader.readString(section, QStringLiteral("CBStroke.Text"),
                                              QStringLiteral("0")));
    }
    TSpeedButtonEx *strokeButton = input.unitButton(ConditionInput::Stroke);
    strokeButton->CurNum = reader.readFloat(section, QStringLiteral("SBStroke.CurNum"), 0);
    // The text is that of the unit the file was saved in.
    form.units().ShowRestored(strokeButton,
                              reader.readInteger(section, QStringLiteral("SBStroke.ItemIndex"), 0));
    // What the engineer typed or chose is not in the file, only the text shown: the list's
    // own entry of the value stands for it, so a later refill of the list keeps the stroke.
    form.StrokeText = stroke->currentText();
    double strokeShown = 0.0;
    if (core::NumberFormat::strToFloat(form.StrokeText, &strokeShown)) {
        for (int i = 0; i < stroke->count(); ++i) {
            double listed = 0.0;
            if (core::NumberFormat::strToFloat(stroke->itemText(i), &listed)
                && core::sameValue(listed, strokeShown)) {
                form.StrokeText = stroke->itemText(i);
                break;
            }
        }
    }
    input.REModel_No->setText(
        reader.readString(section, QStringLiteral("REModel_No.Text"), QString()));

    // A check of types 2 and 24 takes its controller from the picker, which the file does not
    // name: the variant whose part numbers the file shows is the one that was picked.
    ResultPartsPanel &parts = *form.resultPage->parts;
    const auto saved = [&reader](const QLineEdit *edit) {
        return reader.readString(section, edit->objectName() + QStringLiteral(".Text"), QString());
    };
    if (ToolType == 3 && actuator::choosesControllerVariant(in.TypeID)) {
        // A check names its model in the model-number field.
        BaseClass->OpenQuery(QStringLiteral("Select * From Actuator where Model_No = ? AND ID=?"),
                             QString(),
                             {input.REModel_No->text().trimmed(), search.ResultModelID});
        ResultSet &model = BaseClass->QueryData;
        model.First();
        const std::optional<actuator::PickedController> picked = actuator::pickedControllerOf(
            model, saved(parts.Edtpinfan1), saved(parts.Edtpinfan3),
            input.CBVoltage->currentIndex());
        form.PickedControllerNo = picked ? picked->ControllerNo : QString();
        form.PickedComponent = picked ? picked->Component : QString();
        form.PickedControllerPhoto = picked ? picked->Photo : QString();
    }

    // The candidate page's filters as they were saved, set before the one listing the search
    // makes (each filter's own handler would list the candidates again).
    CandidatePage &candidates = *form.candidatePage;
    const auto restoreFilters = [&reader, &candidates] {
        for (QComboBox *filter : {candidates.CBMotor_type, candidates.CBController_2_24}) {
            const int index = reader.readInteger(
                section, filter->objectName() + QStringLiteral(".ItemIndex"), 0);
            if (index >= 0 && index < filter->count()) {
                const QSignalBlocker block(filter);
                filter->setCurrentIndex(index);
            }
        }
        const QSignalBlocker block0(candidates.RbGuide0);
        const QSignalBlocker block1(candidates.RbGuide1);
        restoreChecked(reader, candidates.RbGuide0);
        restoreChecked(reader, candidates.RbGuide1);
    };
    // The file's values never passed their inputs' exit checks here: one edited by hand may
    // hold a value an input refuses, which stops the replay on its page as it stops typing.
    if (!form.CheckConditionInputs())
        return;
    form.BtnInputValue_NextClick(restoreFilters);
    if (ToolType == 3) {
        // The check ran with Next, as the engineer's Next runs it.
        if (form.currentPage() != TFrmActuator::SelResult)
            return;
    } else {
        if (form.currentPage() != TFrmActuator::SelActuator)
            return; // the search stopped with its message; the engineer goes on from there
        StringGrid *grid = candidates.SGSeries;
        const int row = reader.readInteger(section, QStringLiteral("SGSeries.Row"), 0);
        if (row >= grid->fixedRows() && row < grid->rowCount()) {
            grid->selectRow(row);
            grid->setCurrentCell(row, 0);
        }
        form.BtnSelActuator_NextClick();
        if (form.currentPage() != TFrmActuator::SelResult)
            return;
    }

    BaseClass->OpenQuery(QStringLiteral("Select * From Actuator where Model_No = ? AND ID=?"),
                         QString(), {search.ResultModelNo, search.ResultModelID});

    actuator::PartNumbers shown;
    shown.setPartNo = saved(parts.Edtpinfan1);
    shown.actuatorPartNo = saved(parts.Edtpinfan2);
    shown.controllerPartNo = saved(parts.Edtpinfan3);
    // A controller changed before the save shows its own photo: the model's slot whose part
    // numbers the file names. A file naming no slot keeps the photo of the check.
    shown.ControllerPhoto = parts.ControllerPhoto();
    ResultSet &model = BaseClass->QueryData;
    model.First();
    const int voltageItem = form.inputPage->CBVoltage->currentIndex();
    for (int k = 1; k <= actuator::ControllerSlots; ++k) {
        const std::optional<actuator::PartNumbers> slot
            = actuator::controllerPartNumbers(model, k, voltageItem);
        if (slot && slot->setPartNo == shown.setPartNo
            && slot->controllerPartNo == shown.controllerPartNo) {
            shown.ControllerPhoto = slot->ControllerPhoto;
            break;
        }
    }
    parts.showPartNumbers(shown);
    form.ControllerPhoto = shown.ControllerPhoto;
}

void installActuatorHistoryReplay()
{
    TFrmActuator::setHistoryReplay([](TFrmActuator &form) { ActuatorHistory::replay(form); });
}

} // namespace actuator::forms
