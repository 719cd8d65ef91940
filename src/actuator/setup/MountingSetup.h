#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Mounting choices of the input page by actuator type: the items of the mounting list with
// their mounting codes, the mounting pictures shown in the four picture slots, and where the
// pictures stand for a given number of list items.
namespace actuator {

// InputValue.Use_in: the checked use button.
enum class ActuatorUse { Positioning = 0, Pushing = 1, Transfer = 2 };

// InputValue.Ms_in; code 1 is never used.
enum class MountingCode { Horizontal = 0, Wall = 2, VerticalUp = 3, VerticalDown = 4 };

struct MountingItem
{
    QString itemKey;   // language item of FrmActuator that gives the list text
    MountingCode code; // carried as the list item's object
};

// Items of CmbMs for a type, in list order; nullopt where the list is left as it was
// (TypeID 0 and 30 or more).
std::optional<QList<MountingItem>> mountingItems(int typeId);
// Code of list item index for a type, nullopt when the type's list has no such item.
std::optional<MountingCode> mountingCodeAt(int typeId, int index);

// Picture numbers of the slots Image_Actuator_MS_1..4; 0 hides the slot and its label.
using MountingSlots = std::array<int, 4>;

// The pictures for a type, the checked use button and the guide button (withGuide: RdoIn).
MountingSlots mountingPictures(int typeId, ActuatorUse checkedUse, bool withGuide);

// Picture name of a mounting picture number: "Actuator_MS_<n>".
QString mountingPictureName(int number);
// Every mounting picture number the tables use, ascending.
QList<int> mountingPictureNumbers();

// Slot 4 shows the transfer picture for the types that offer transfer use.
inline constexpr int transferMountingPicture = 28;

// Position of a mounting picture in the picture panel, in pixels.
struct PicturePosition
{
    int top = 0;
    int left = 0;
    bool operator==(const PicturePosition &) const = default;
};

// Positions of pictures 1..itemCount for 2, 3 or 4 list items; empty for other counts,
// which move nothing.
QList<PicturePosition> mountingPicturePositions(int itemCount);
// A mounting label stands at its picture's left, 5 pixels below the picture.
inline int mountingLabelTop(int pictureTop, int pictureHeight)
{
    return pictureTop + pictureHeight + 5;
}

// Whether choosing another mounting lays the input rows out again for this type.
bool mountingChoiceRearrangesRows(int typeId);

// The stroke list query of a type for the current mounting code and use.
QString strokeListSql(int typeId, MountingCode mounting, ActuatorUse use);

} // namespace actuator
