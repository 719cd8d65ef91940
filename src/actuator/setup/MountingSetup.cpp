/*
 * Answers the mounting questions of the input page from fixed tables keyed by type number, keeping
 * no state between calls. The list items of a type give each index its mounting code, and that
 * code together with the use narrows the stroke query. Pictures are chosen separately by type, use
 * and guide, so the item groups and the picture groups have to be changed together.
 */
#include "MountingSetup.h"

#include <initializer_list>

namespace actuator {

namespace {

bool isOneOf(int typeId, std::initializer_list<int> types)
{
    for (int t : types) {
        if (t == typeId)
            return true;
    }
    return false;
}

MountingItem item(const char *key, MountingCode code)
{
    return {QString::fromLatin1(key), code};
}

// Rod types share one picture layout: with guide, without guide, each for positioning and
// for the other uses; the horizontal picture without guide serves both uses.
struct RodPictures
{
    MountingSlots positioningWithGuide;
    MountingSlots positioningWithoutGuide;
    MountingSlots otherWithGuide;
    MountingSlots otherWithoutGuide;
};

MountingSlots rodPictures(const RodPictures &set, ActuatorUse use, bool withGuide)
{
    if (use == ActuatorUse::Positioning)
        return withGuide ? set.positioningWithGuide : set.positioningWithoutGuide;
    return withGuide ? set.otherWithGuide : set.otherWithoutGuide;
}

} // namespace

std::optional<QList<MountingItem>> mountingItems(int typeId)
{
    const MountingItem horizontal = item("Ms_Horizontal", MountingCode::Horizontal);
    const MountingItem wall = item("Ms_Wall", MountingCode::Wall);
    const MountingItem up = item("Ms_VerticalUp", MountingCode::VerticalUp);
    const MountingItem down = item("Ms_VerticalDown", MountingCode::VerticalDown);
    // The three groups cover types 1 to 29 without overlap. The order inside each list is what
    // mountingCodeAt indexes.
    if (isOneOf(typeId, {1, 4, 5, 6, 11, 12, 13, 18, 19}))
        return QList<MountingItem>{horizontal, up, down};
    if (isOneOf(typeId, {10, 15, 17, 23, 26, 27, 28, 29}))
        return QList<MountingItem>{horizontal, wall};
    if (isOneOf(typeId, {2, 3, 7, 8, 9, 14, 16, 20, 21, 22, 24, 25}))
        return QList<MountingItem>{horizontal, wall, up, down};
    return std::nullopt;
}

// The same index means different mountings: index 1 is VerticalUp for type 1 but Wall for type 10.
// Index 3 of type 1 is past its three items and gives nullopt.
std::optional<MountingCode> mountingCodeAt(int typeId, int index)
{
    const auto items = mountingItems(typeId);
    if (!items || index < 0 || index >= items->size())
        return std::nullopt;
    return items->at(index).code;
}

// Apart from transfer use, the filled slots number as many as the items mountingItems gives the
// type. Type 4 pushing without guide, for example, gets 4, 20, 21 and an empty fourth slot for its
// three items.
MountingSlots mountingPictures(int typeId, ActuatorUse checkedUse, bool withGuide)
{
    static const RodPictures rodInline{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {4, 10, 11, 0}};
    static const RodPictures rodParallel{
        {12, 13, 14, 0}, {4, 15, 16, 0}, {17, 18, 19, 0}, {4, 20, 21, 0}};
    if (isOneOf(typeId, {1, 5}))
        return rodPictures(rodInline, checkedUse, withGuide);
    if (isOneOf(typeId, {4, 6, 13}))
        return rodPictures(rodParallel, checkedUse, withGuide);
    // The guide choice has no effect on these types; transfer use empties the first three slots.
    if (isOneOf(typeId, {11, 12, 18, 19})) {
        if (checkedUse == ActuatorUse::Transfer)
            return {0, 0, 0, transferMountingPicture};
        return {22, 23, 24, 0};
    }
    if (isOneOf(typeId, {2, 7, 16, 24, 25}))
        return {29, 30, 31, 41};
    if (isOneOf(typeId, {10, 17, 23, 26, 27, 28, 29}))
        return {29, 30, 0, 0};
    if (typeId == 15)
        return {39, 40, 0, 0};
    if (isOneOf(typeId, {3, 8, 9, 14, 20, 21, 22}))
        return {32, 33, 34, 38};
    return {0, 0, 0, 0};
}

QString mountingPictureName(int number)
{
    return QStringLiteral("Actuator_MS_%1").arg(number);
}

QList<int> mountingPictureNumbers()
{
    QList<int> numbers;
    for (int n = 1; n <= 24; ++n)
        numbers << n;
    // Kept by hand: a number added to mountingPictures must be added here as well. The numbers 25
    // to 27 and 35 to 37 are in no slot, and 0 is left out because it names no picture.
    numbers << 28 << 29 << 30 << 31 << 32 << 33 << 34 << 38 << 39 << 40 << 41;
    return numbers;
}

// Each pair is top, then left. Two or three pictures stand in one row 210 pixels apart; four form
// two rows of two.
QList<PicturePosition> mountingPicturePositions(int itemCount)
{
    switch (itemCount) {
    case 2:
        return {{3, 9}, {3, 219}};
    case 3:
        return {{3, 9}, {3, 219}, {3, 429}};
    case 4:
        return {{3, 100}, {3, 320}, {225, 100}, {225, 320}};
    default:
        return {};
    }
}

bool mountingChoiceRearrangesRows(int typeId)
{
    // Types not listed answer true, including numbers outside 1 to 29.
    return !isOneOf(typeId, {2, 3, 7, 8, 9, 10, 15, 16, 17, 20, 21, 22});
}

QString strokeListSql(int typeId, MountingCode mounting, ActuatorUse use)
{
    // Type 2 with VerticalUp ends in "WHERE TypeID=2 AND MountingID<>-1 ORDER BY Stroke ASC". The
    // type groups below do not overlap, so at most one condition is added.
    const bool vertical =
        mounting == MountingCode::VerticalUp || mounting == MountingCode::VerticalDown;
    QString sql = QStringLiteral("SELECT DISTINCT(Stroke) FROM Actuator WHERE TypeID=%1").arg(typeId);
    // MountingID -1 marks the rows that are not offered vertically (2, 10, 24) or on the wall
    // (15), and the only rows offered for transfer (11, 12, 18, 19).
    if (isOneOf(typeId, {2, 10, 24}) && vertical)
        sql += QStringLiteral(" AND MountingID<>-1");
    if (isOneOf(typeId, {11, 12, 18, 19}) && use == ActuatorUse::Transfer)
        sql += QStringLiteral(" AND MountingID=-1");
    if (typeId == 15 && mounting == MountingCode::Wall)
        sql += QStringLiteral(" AND MountingID<>-1");
    return sql + QStringLiteral(" ORDER BY Stroke ASC");
}

} // namespace actuator
