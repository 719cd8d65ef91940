#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The two type-selection pages of the actuator tool as data: which group box holds which type
// picture, which (group, picture tag) pair gives which actuator type number, and which box
// caption goes into the input page title. The form builds its pictures from these tables.
namespace actuator {

inline constexpr int actuatorGroupCount = 7;
inline constexpr int actuatorTypeCount = 29;

enum class SupplyVoltage { Dc, Ac };

// One type picture of page "SelType2" and the actuator type it selects.
struct TypePicture
{
    int group = 0;     // SelType1ID of its group, 1..7
    int tag = 0;       // SelType2ID, the picture's Tag
    int typeId = 0;    // InputValue.TypeID, 1..29
    QString box;       // group box that holds the picture
    QString titleBox;  // group box whose caption forms the middle of the input page title

    // Component name of the picture, also the name of its picture file in img/.
    QString picture() const;
    // Component name of the picture's caption label.
    QString label() const;
};

// A voltage group box of page "SelType2" and the pictures it holds, in layout order.
struct TypeGroupBox
{
    QString name;
    QString designCaption;
    SupplyVoltage voltage = SupplyVoltage::Dc;
    QList<int> tags;
};

// All 29 type pictures, ordered by group and tag.
const std::vector<TypePicture> &typePictures();

// The entry of (group, tag), nullptr for a pair the table does not know. Group 5 has one
// picture and answers with it whatever the tag is.
const TypePicture *findTypePicture(int group, int tag);
std::optional<int> typeIdFor(int group, int tag);
// The picture that selects a type, nullptr outside 1..29.
const TypePicture *typePictureOf(int typeId);

// The group boxes of a group's page, in layout order; empty outside 1..7.
QList<TypeGroupBox> typeGroupBoxes(int group);

QString groupPictureName(int group);      // "ImageType<g>", also its picture file name
QString groupLabelName(int group);        // "LblType<g>"
QString typeSelectionPageName(int group); // "SetType2_<g>", page index group - 1

// Caption of PlInputValueTypeTitle: group title, title box caption and type caption joined by "-".
QString inputPageTitle(const QString &groupTitle, const QString &titleBoxCaption,
                       const QString &typeCaption);

// Line block of the type description: prefix + TypeID in the FrmActuator element.
inline constexpr char typeDescriptionPrefix[] = "TypeDescription";

// What the Next button of page "SelType2" does, in this order. The form walks the list and
// runs its routine for each step, so the order lives in one place.
enum class InputPageStep {
    SetTypeAndTitle,         // TypeID, input page title, copy of the type picture
    LoadMountingImages,
    FillMountingList,
    ShowTypeDescription,
    ApplyControllerTexts,
    ArrangeMountingImages,
    ArrangeInputRows,
    FillVoltageList,
    SetupUseButtons,
    ClickFirstMountingImage, // OnClick of Image_Actuator_MS_1
    CopyMountingLabels,      // LblMs_1..4 take the texts of the mounting list items
    FillStrokeList,
    ShowInputPage,
    ReplayTransferUse,       // RdoUse3Click when transfer is checked
};
const std::vector<InputPageStep> &selType2NextSteps();

} // namespace actuator
