// The type pages and the condition page of the actuator tool: choosing the type, laying the
// input page out for it, the condition inputs and their lists.
#include "TFrmActuator.h"

#include "widgets/OnDemandPicture.h"

#include "Globals.h"

#include "ActuatorTexts.h"
#include "ActuatorTypeTable.h"
#include "ConditionLists.h"
#include "ConditionPage.h"
#include "widgets/PictureButton.h"
#include "ResultPage.h"
#include "widgets/SelectionFrame.h"
#include "TypeSelectionPages.h"

#include "CommonGui.h"
#include "NumKeyFilter.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/CaptionPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <utility>

using namespace actuator::forms;
using actuator::ActuatorUse;

// Connects both type pages. A click only marks a picture and stores its number; a double click
// carries no number and runs the Next handler, which works from the stored SelType1ID and
// SelType2ID.
void TFrmActuator::wireTypePages()
{
    for (PictureButton *picture : groupPage->groupPictures) {
        const int group = tagOf(picture);
        connect(picture, &PictureButton::clicked, this, [this, group] { ImageType1Click(group); });
        connect(picture, &PictureButton::doubleClicked, this, [this] { BtnSelType1_NextClick(); });
    }
    for (const actuator::TypePicture &type : actuator::typePictures()) {
        PictureButton *picture = typePage->picture(type.group, type.tag);
        connect(picture, &PictureButton::clicked, this,
                [this, type] { ImageType1_1Click(type.group, type.tag); });
        connect(picture, &PictureButton::doubleClicked, this, [this] { BtnSelType2_NextClick(); });
    }
    connect(groupPage->BtnSelType1_Next, &TSkinButton::clicked, this,
            [this] { BtnSelType1_NextClick(); });
    connect(typePage->BtnSelType2_Return, &TSkinButton::clicked, this,
            [this] { setPage(SelType1); });
    connect(typePage->BtnSelType2_Next, &TSkinButton::clicked, this,
            [this] { BtnSelType2_NextClick(); });
    for (TSkinButton *cancel : {groupPage->BtnSelType1_Cancel, typePage->BtnSelType2_Cancel})
        connect(cancel, &TSkinButton::clicked, this, [this] { cancelClick(); });
}

void TFrmActuator::ImageType1Click(int group)
{
    // Groups count from 1 while the list counts from 0, so group 3 is the picture at index 2. A
    // number outside the list changes nothing.
    if (group < 1 || group > groupPage->groupPictures.size())
        return;
    // -1 means that no type is chosen yet. It is set even when the same group is clicked again, so
    // Next then starts at the first type of the group.
    SelType2ID = -1;
    PictureButton *picture = groupPage->groupPictures.at(group - 1);
    ui::markPicture(SelType1Frame, picture);
    SelType1ID = group;
    SelType1ImageName = picture->objectName();
}

// Prepares the second type page for the stored group: its title is the group's label and its page
// index is the group minus 1. Without a valid group the page is still shown, with its title and
// index as they were.
void TFrmActuator::BtnSelType1_NextClick()
{
    const int group = SelType1ID;
    if (group >= 1 && group <= actuator::actuatorGroupCount) {
        typePage->PlSelType2Title->setCaption(groupPage->groupLabels.at(group - 1)->text());
        typePage->NbSelType2->setCurrentIndex(group - 1);
        // The first type is preselected only after a new group click. Someone who returned from
        // the second page and presses Next again keeps the type chosen before.
        if (SelType2ID == -1)
            ImageType1_1Click(group, 1);
    }
    setPage(SelType2);
}

// The group and tag together name a picture. If there is none for the pair, the frame and the
// stored choice stay unchanged.
void TFrmActuator::ImageType1_1Click(int group, int tag)
{
    PictureButton *picture = typePage->picture(group, tag);
    if (!picture)
        return;
    ui::markPicture(SelType2Frame, picture);
    SelType2ID = tag;
    SelType2ImageName = picture->objectName();
}

// Runs the steps in the order the table gives. The type step has to precede the texts and lists,
// because they read InputValue().TypeID. A failed list returns before setPage, so the user stays
// on the type page, while the type and title set by earlier steps remain.
void TFrmActuator::BtnSelType2_NextClick()
{
    for (actuator::InputPageStep step : actuator::selType2NextSteps()) {
        switch (step) {
        case actuator::InputPageStep::SetTypeAndTitle:
            prepareInputPage();
            break;
        case actuator::InputPageStep::ShowTypeDescription:
            showTypeDescription();
            break;
        case actuator::InputPageStep::ApplyControllerTexts:
            ApplyControllerTexts(InputValue().TypeID);
            break;
        // A list that cannot be read stops the page change after its one message.
        case actuator::InputPageStep::FillVoltageList:
            if (!FillVoltageList())
                return;
            break;
        case actuator::InputPageStep::FillStrokeList:
            if (!FillStrokeList())
                return;
            break;
        case actuator::InputPageStep::ShowInputPage:
            setPage(InputValuePage);
            break;
        default:
            // Mounting pictures, list, rows and use buttons: laid out by the page model in
            // prepareInputPage, in the same order.
            break;
        }
    }
}

// The type, the page title and the picture, then the set-up of the page for the type.
void TFrmActuator::prepareInputPage()
{
    // If the two numbers match no known type, the TypeID, title and picture stay as they are, and
    // the model is laid out again for the TypeID already held.
    if (const actuator::TypePicture *type = actuator::findTypePicture(SelType1ID, SelType2ID)) {
        InputValue().TypeID = quint8(type->typeId);
        const QGroupBox *box = typePage->box(type->titleBox);
        const QLabel *label = typePage->pictureLabel(type->group, type->tag);
        inputPage->PlInputValueTypeTitle->setCaption(actuator::inputPageTitle(
            typePage->PlSelType2Title->caption(), box ? box->title() : QString(),
            label ? label->text() : QString()));
        if (PictureButton *picture = typePage->picture(type->group, type->tag))
            inputPage->ImageInputType->setPixmap(OnDemandPicture::pictureOf(picture));
    }
    // The model has to take the type first, since syncInputPage only copies the model's state into
    // the widgets.
    m_inputModel.selectType(InputValue().TypeID);
    syncInputPage();
}

void TFrmActuator::showTypeDescription()
{
    inputPage->showTypeDescription(itemLines(QLatin1String(actuator::typeDescriptionPrefix),
                                             QString::number(InputValue().TypeID))
                                       .join(QLatin1Char('\n')));
}

void TFrmActuator::ApplyControllerTexts(int TypeID)
{
    resultPage->applyControllerTexts(actuator::controllerTextKeys(TypeID));
}

// Checks the inputs in table order and stops at the first refused one, so a single input is
// reported for each call. Returns true when every input that is enabled and shown for this type is
// accepted.
bool TFrmActuator::CheckConditionInputs()
{
    ConditionPage &page = *inputPage;
    QWidget *pageWidget = NBMain->widget(InputValuePage);
    for (const ConditionInputInfo &info : conditionInputs()) {
        QComboBox *combo = page.combo(info.input);
        // isVisibleTo asks whether the input would show if its page did, so the check also works
        // while another page is in front. Inputs of hidden rows and the a1 and a2 fields with
        // their boxes unchecked are passed over.
        if (!combo->isEnabled() || !combo->isVisibleTo(pageWidget))
            continue;
        // A value it accepts keeps its text: the file shows it as the engineer left it.
        if (m_units.Accepts(combo, m_components))
            continue;
        m_units.CheckInput(page.label(info.input)->text(), combo, m_components);
        return false;
    }
    return true;
}

// Connects the condition page once its widgets exist. Handlers of the use, guide and mounting
// controls change m_inputModel and then copy it back with syncInputPage, so the model and not the
// widgets decides what is shown.
void TFrmActuator::wireInputPage()
{
    ConditionPage &page = *inputPage;
    // This loop must run before the disconnect below, which removes all click connections of the
    // duty button, including any that WireInput makes.
    for (const ConditionInputInfo &info : conditionInputs()) {
        ui::NumKeyFilter::install(page.combo(info.input), info.signedInput, info.signedInput);
        m_units.WireInput(page.combo(info.input), page.unitButton(info.input),
                          page.label(info.input), m_components);
    }
    // The duty ratio is always entered in percent: its unit button has no click handler.
    disconnect(page.unitButton(ConditionInput::Duty), &QToolButton::clicked, nullptr, nullptr);
    // The stroke's own part of its change handler; WireInput reads the value.
    connect(page.combo(ConditionInput::Stroke), &QComboBox::editTextChanged, this,
            [this](const QString &text) {
                StrokeText = text;
                inputPage->REModel_No->clear();
            });
    // A radio button's handler runs also when the code checks it.
    const auto onChecked = [this](QRadioButton *button, auto handler) {
        // When a choice moves between two exclusive buttons, one toggles off and the other on.
        // Acting only on the "on" signal runs the handler once for the change.
        connect(button, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    };
    // Use and guide buttons share one handler because it reads the state of all of them itself.
    for (QRadioButton *b : {page.RdoUse1, page.RdoUse2, page.RdoIn, page.RdoNo})
        onChecked(b, [this] { RdoUse1Click(); });
    onChecked(page.RdoUse3, [this] { RdoUse3Click(); });
    connect(page.CmbMs, &QComboBox::currentIndexChanged, this, [this] { CmbMsChange(); });
    for (PictureButton *picture : page.mountingPictures) {
        const int slot = tagOf(picture);
        connect(picture, &PictureButton::clicked, this,
                [this, slot] { Image_Actuator_MS_1Click(slot); });
    }
    connect(page.CBka1, &QCheckBox::toggled, this, [this] { CBka1Click(); });
    connect(page.CBKa2, &QCheckBox::toggled, this, [this] { CBKa2Click(); });
    connect(page.CBVoltage, &QComboBox::currentIndexChanged, this, [this] { CBVoltageChange(); });
    connect(page.SBTime_Ratio, &QToolButton::clicked, this, [this] { SBTime_RatioClick(); });
    connect(page.SBModel_No, &QToolButton::clicked, this, [this] { SBModel_NoClick(); });
    connect(page.BtnInputValue_Return, &TSkinButton::clicked, this, [this] { setPage(SelType2); });
    connect(page.BtnInputValue_Next, &TSkinButton::clicked, this,
            [this] { BtnInputValue_NextClick(); });
    connect(page.BtnInputValue_Cancel, &TSkinButton::clicked, this, [this] { cancelClick(); });
}

// Ties each condition input and its unit button to its parameter, then lets the result page bind
// its own units through the same m_units.
void TFrmActuator::BindUnitButtons()
{
    for (const ConditionInputInfo &info : conditionInputs())
        m_units.BindInput(1, info.paraId(), inputPage->combo(info.input),
                          inputPage->unitButton(info.input), m_components);
    resultPage->bindUnits(m_units, m_components);
}

// Sets all default texts first with signals blocked and reads them afterwards in defaultReadOrder,
// so no handler runs while only part of the page is filled.
void TFrmActuator::setInputDefaults()
{
    for (const ConditionInputInfo &info : conditionInputs()) {
        QComboBox *combo = inputPage->combo(info.input);
        const QSignalBlocker block(combo);
        // A default index of 0 or more picks a list item, and a negative one means free text. An
        // index past the end matches neither branch: with 2 items, a default of 2 leaves the input
        // untouched.
        if (info.defaultItem >= 0 && info.defaultItem < combo->count()) {
            combo->setCurrentIndex(info.defaultItem);
            combo->setEditText(combo->itemText(info.defaultItem));
        } else if (info.defaultItem < 0) {
            // Clearing the index also empties the edit field, so the default text has to be set
            // after it.
            combo->setCurrentIndex(-1);
            combo->setEditText(info.defaultText);
        }
    }
    for (ConditionInput input : defaultReadOrder()) {
        // The blocked signals kept the stroke's change handler from running, so its side effects
        // are made up for here.
        if (input == ConditionInput::Stroke)
            CBStrokeChange();
        else
            readInput(input);
    }
}

// Blank or all-space text is not read, so the value last read stays in force.
void TFrmActuator::readInput(ConditionInput input)
{
    QComboBox *combo = inputPage->combo(input);
    if (!combo->currentText().trimmed().isEmpty())
        m_units.ReadInput(combo, m_components);
}

// Does by hand what the stroke's editTextChanged handler does and also reads the value, for
// callers that may have set the text without that signal.
void TFrmActuator::CBStrokeChange()
{
    StrokeText = inputPage->combo(ConditionInput::Stroke)->currentText();
    inputPage->REModel_No->clear();
    readInput(ConditionInput::Stroke);
}

// A model named for one voltage is dropped when another is chosen.
void TFrmActuator::CBVoltageChange()
{
    inputPage->REModel_No->clear();
}

// The box only opens or closes the entry of a1. FillInputValue copies the a1 value in either
// state.
void TFrmActuator::CBka1Click()
{
    const bool on = inputPage->CBka1->isChecked();
    inputPage->combo(ConditionInput::A1)->setEnabled(on);
    inputPage->unitButton(ConditionInput::A1)->setEnabled(on);
}

void TFrmActuator::CBKa2Click()
{
    const bool on = inputPage->CBKa2->isChecked();
    inputPage->combo(ConditionInput::A2)->setEnabled(on);
    inputPage->unitButton(ConditionInput::A2)->setEnabled(on);
}

// Serves the positioning, pushing and both guide buttons. With RdoUse2 unchecked the use counts as
// positioning.
void TFrmActuator::RdoUse1Click()
{
    ConditionPage &page = *inputPage;
    const ActuatorUse use = page.RdoUse2->isChecked() ? ActuatorUse::Pushing
                                                      : ActuatorUse::Positioning;
    m_inputModel.checkGuide(page.RdoIn->isChecked());
    // A guide button can be switched while transfer is chosen. Without this test that click would
    // turn the use from transfer to positioning.
    if (!page.RdoUse3->isChecked())
        m_inputModel.checkUse(use);
    // The sync blocks the buttons' signals, so it does not call this handler again. The stroke
    // list follows because its query depends on the model's mounting and use; a failed read has
    // already shown its message, so the result is not needed here.
    syncInputPage();
    FillStrokeList();
}

void TFrmActuator::RdoUse3Click()
{
    m_inputModel.checkUse(ActuatorUse::Transfer);
    syncInputPage();
    FillStrokeList();
}

void TFrmActuator::CmbMsChange()
{
    m_inputModel.chooseMountingItem(inputPage->CmbMs->currentIndex());
    syncInputPage();
    FillStrokeList();
}

void TFrmActuator::Image_Actuator_MS_1Click(int slot)
{
    m_inputModel.clickMountingPicture(slot);
    syncInputPage();
    FillStrokeList();
}

// While at least one hold lives, FillStrokeList only notes that a fill is owed. Several changes in
// a row then cost one database read, made when the last hold is released.
TFrmActuator::StrokeListHold::StrokeListHold(TFrmActuator &form) : m_form(&form)
{
    ++form.m_strokeListHolds;
}

// The outcome of a fill made here is lost. Code that must know whether the list could be read
// calls release() itself beforehand.
TFrmActuator::StrokeListHold::~StrokeListHold()
{
    release();
}

// With two holds and three fill requests between them, the first release lowers the count from 2
// to 1 and returns true, and the second reaches 0 and runs the single fill. True therefore means
// "filled, still postponed or nothing owed".
bool TFrmActuator::StrokeListHold::release()
{
    // Emptying m_form makes a second call do nothing, so an explicit release followed by the
    // destructor lowers the count only once.
    TFrmActuator *form = std::exchange(m_form, nullptr);
    if (!form || --form->m_strokeListHolds > 0 || !form->m_strokeListOwed)
        return true;
    form->m_strokeListOwed = false;
    return form->FillStrokeList();
}

// Ends the hold without a fill. If an outer hold remains, the owed fill is kept for it; only the
// last hold drops it.
void TFrmActuator::StrokeListHold::forgo()
{
    TFrmActuator *form = std::exchange(m_form, nullptr);
    if (form && --form->m_strokeListHolds == 0)
        form->m_strokeListOwed = false;
}

// Rebuilds the stroke list for the current type, mounting and use. Returns false only when the
// database read fails; a postponed fill counts as success, so a caller under a hold learns the
// real outcome from release().
bool TFrmActuator::FillStrokeList()
{
    if (m_strokeListHolds > 0) {
        m_strokeListOwed = true;
        return true;
    }
    ++m_strokeListFills;
    ResultSet rows;
    const QString sql = actuator::strokeListSql(InputValue().TypeID, m_inputModel.mounting(),
                                                m_inputModel.checkedUse());
    // A failed read does not return early: after the message the list and the range are still set
    // from the rows at hand, and the false result leaves it to the caller to stop.
    const bool read = BaseClass->dataModule()->GetData(sql, rows);
    if (!read) {
        // An empty list would read as "no stroke fits": the engineer must see the failure.
        qWarning("actuator form: the stroke list cannot be read");
        showStopMessage({QLatin1String(actuator::DatabaseErrorKey), QString()});
    }
    const StrokeList list = strokeList(rows, StrokeText);
    // The catalogue's strokes are millimetres: the list shows them in the stroke's current
    // unit, and a stroke left as listed keeps its exact catalogue value.
    m_units.SetListValues(inputPage->unitButton(ConditionInput::Stroke), list.valuesMm,
                          StrokeText);
    // Brings StrokeText and the stroke value in line with the refilled list. It also clears the
    // model number, so each fill that is not postponed drops a named model.
    CBStrokeChange();
    // The upper limit follows the largest stroke of this list, so it has to be set again with
    // every fill.
    TUnitManage::SetParaRange(m_units.ParaOf(inputPage->unitButton(ConditionInput::Stroke)), -1,
                              1.0, list.largestMm, true, true);
    return read;
}

// Tells a failed read from an empty answer. Failure shows the message and returns false, while a
// type with no voltages in the database returns true. The list is rebuilt in both cases.
bool TFrmActuator::FillVoltageList()
{
    const std::optional<QStringList> texts =
        readVoltages(*BaseClass->dataModule(), InputValue().TypeID);
    if (!texts)
        showStopMessage({QLatin1String(actuator::DatabaseErrorKey), QString()});
    const QStringList entries = voltageEntries(texts.value_or(QStringList()));
    QComboBox *combo = inputPage->CBVoltage;
    // Without the block, clearing and filling the list would run CBVoltageChange and wipe the
    // model number.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(entries.isEmpty() ? -1 : defaultVoltageIndex(int(entries.size())));
    return texts.has_value();
}

// Copies the condition page into InputValue(). Callers that need checked values must check the
// inputs first, since nothing is refused here.
void TFrmActuator::FillInputValue()
{
    ConditionPage &page = *inputPage;
    TInputValue &in = InputValue();
    // The codes are 0 for positioning, 1 for pushing and 2 for transfer. If none of the buttons is
    // checked, the earlier use stays.
    if (page.RdoUse1->isChecked())
        in.Use_in = 0;
    else if (page.RdoUse2->isChecked())
        in.Use_in = 1;
    else if (page.RdoUse3->isChecked())
        in.Use_in = 2;
    // 0 stands for with guide; anything else on the page gives 1.
    in.Guide_in = page.RdoIn->isChecked() ? 0 : 1;
    // Numbers come from the unit buttons, not from the visible text, so text that was never read,
    // such as a blank field, leaves the former number here.
    const auto value = [&page](ConditionInput input) { return page.unitButton(input)->CurNum; };
    in.Stroke_in = value(ConditionInput::Stroke);
    in.Temperature_in = value(ConditionInput::Temperature);
    in.a1_in = value(ConditionInput::A1);
    in.a2_in = value(ConditionInput::A2);
    in.Voltage_in = page.CBVoltage->currentText();
    in.m_in = value(ConditionInput::M);
    in.V_in = value(ConditionInput::V);
    in.L_in = value(ConditionInput::L);
    in.F_in = value(ConditionInput::F);
    in.yadangsudu_in = value(ConditionInput::PushSpeed);
    in.m_jig_in = value(ConditionInput::Jig);
    in.Time_Ratio_in = value(ConditionInput::Duty);
    in.pianxinjuli_in = value(ConditionInput::Eccentric);
    in.L1_in = value(ConditionInput::L1);
    in.bansongwuzhiliang_in = value(ConditionInput::ObjectMass);
    in.bansongsudu_in = value(ConditionInput::TransferSpeed);
    in.Lx_in = value(ConditionInput::Lx);
    in.Ly_in = value(ConditionInput::Ly);
    in.Lz_in = value(ConditionInput::Lz);
    // Comes last because it passes on the use settled above, as a flag for transfer.
    resultPage->takeUse(in.Use_in == 2, page);
}
