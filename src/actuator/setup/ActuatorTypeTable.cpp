/*
 * Turns a choice on the type-selection pages into an actuator type number, and supplies the widget
 * names and captions that go with it. One constant table ties group and tag to a type; the lookups
 * scan it and return pointers into it, while widget names are formatted from the numbers. The
 * group boxes are spelled out separately in typeGroupBoxes, so moving a picture to another box
 * means changing both places. The order of the page set-up steps is kept as a list that the caller
 * walks.
 */
#include "ActuatorTypeTable.h"

#include <algorithm>

namespace actuator {

namespace {

// Without titleBox the holding box also supplies the title caption. A second name is needed just
// where the two differ, as for type 24.
TypePicture entry(int group, int tag, int typeId, const char *box, const char *titleBox = nullptr)
{
    const QString holder = QString::fromLatin1(box);
    return {group, tag, typeId, holder, titleBox ? QString::fromLatin1(titleBox) : holder};
}

} // namespace

QString TypePicture::picture() const
{
    return QStringLiteral("ImageType%1_%2").arg(group).arg(tag);
}

QString TypePicture::label() const
{
    return QStringLiteral("LblType%1_%2").arg(group).arg(tag);
}

const std::vector<TypePicture> &typePictures()
{
    // Built on the first call and constant from then on, so pointers returned by the lookups stay
    // valid until program exit. Each type number from 1 to 29 stands in exactly one row; with a
    // repeated number typePictureOf would find the earlier row only.
    static const std::vector<TypePicture> table = {
        entry(1, 1, 1, "GbType1_DC"),
        entry(1, 2, 4, "GbType1_DC"),
        entry(1, 3, 11, "GbType1_DC"),
        entry(1, 4, 12, "GbType1_DC"),
        entry(1, 5, 5, "GbType1_AC"),
        entry(1, 6, 6, "GbType1_AC"),
        entry(1, 7, 18, "GbType1_AC"),
        entry(1, 8, 19, "GbType1_AC"),
        entry(2, 1, 2, "GbType2_DC"),
        entry(2, 2, 10, "GbType2_DC"),
        entry(2, 3, 7, "GbType2_AC"),
        entry(2, 4, 23, "GbType2_AC"),
        // Sits among the DC types but its title names the AC box.
        entry(2, 5, 24, "GbType2_DC", "GbType2_AC"),
        entry(2, 6, 25, "GbType2_AC"),
        entry(3, 1, 3, "GbType3_DC"),
        entry(3, 2, 8, "GbType3_DC"),
        entry(3, 3, 9, "GbType3_DC"),
        entry(3, 4, 20, "GbType3_DC"),
        entry(3, 5, 21, "GbType3_DC"),
        entry(3, 6, 22, "GbType3_DC"),
        entry(4, 1, 13, "GbType4_DC"),
        entry(4, 2, 14, "GbType4_DC"),
        entry(5, 1, 15, "GbType5"),
        entry(6, 1, 16, "GbType6"),
        entry(6, 2, 17, "GbType6"),
        entry(7, 1, 26, "GbType7"),
        entry(7, 2, 27, "GbType7"),
        entry(7, 3, 28, "GbType7"),
        entry(7, 4, 29, "GbType7"),
    };
    return table;
}

const TypePicture *findTypePicture(int group, int tag)
{
    // Group 5 holds a single type and never looks at the tag.
    if (group == 5)
        tag = 1;
    const auto &table = typePictures();
    // Tags restart at 1 in each group, so both numbers must match: tag 3 is type 11 in group 1 but
    // type 7 in group 2.
    const auto it = std::find_if(table.begin(), table.end(), [&](const TypePicture &p) {
        return p.group == group && p.tag == tag;
    });
    return it == table.end() ? nullptr : &*it;
}

std::optional<int> typeIdFor(int group, int tag)
{
    // (5, 0) yields 15 because group 5 ignores the tag, while (4, 3) has no row and yields
    // nullopt.
    const TypePicture *p = findTypePicture(group, tag);
    return p ? std::optional<int>(p->typeId) : std::nullopt;
}

const TypePicture *typePictureOf(int typeId)
{
    const auto &table = typePictures();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const TypePicture &p) { return p.typeId == typeId; });
    return it == table.end() ? nullptr : &*it;
}

QList<TypeGroupBox> typeGroupBoxes(int group)
{
    // Names and tags here must agree with the box column of typePictures. Tags of one box need not
    // be consecutive: group 2 splits into 1, 2, 5 and 3, 4, 6.
    const QString dc = QStringLiteral("DC24V");
    const QString ac = QStringLiteral("AC100V/200V");
    const auto box = [](int g, const QString &suffix) {
        return QStringLiteral("GbType%1").arg(g) + suffix;
    };
    switch (group) {
    case 1:
        return {{box(1, QStringLiteral("_DC")), dc, SupplyVoltage::Dc, {1, 2, 3, 4}},
                {box(1, QStringLiteral("_AC")), ac, SupplyVoltage::Ac, {5, 6, 7, 8}}};
    case 2:
        return {{box(2, QStringLiteral("_DC")), dc, SupplyVoltage::Dc, {1, 2, 5}},
                {box(2, QStringLiteral("_AC")), ac, SupplyVoltage::Ac, {3, 4, 6}}};
    case 3:
        return {{box(3, QStringLiteral("_DC")), dc, SupplyVoltage::Dc, {1, 2, 3, 4, 5, 6}}};
    case 4:
        return {{box(4, QStringLiteral("_DC")), dc, SupplyVoltage::Dc, {1, 2}}};
    case 5:
        return {{box(5, QString()), dc, SupplyVoltage::Dc, {1}}};
    case 6:
        return {{box(6, QString()), ac, SupplyVoltage::Ac, {1, 2}}};
    case 7:
        return {{box(7, QString()), dc, SupplyVoltage::Dc, {1, 2, 3, 4}}};
    default:
        return {};
    }
}

QString groupPictureName(int group)
{
    return QStringLiteral("ImageType%1").arg(group);
}

QString groupLabelName(int group)
{
    return QStringLiteral("LblType%1").arg(group);
}

QString typeSelectionPageName(int group)
{
    return QStringLiteral("SetType2_%1").arg(group);
}

QString inputPageTitle(const QString &groupTitle, const QString &titleBoxCaption,
                       const QString &typeCaption)
{
    // The middle part belongs to the entry's titleBox, not its box. For type 24 that means the
    // caption of GbType2_AC, although the picture sits in GbType2_DC.
    return groupTitle + QLatin1Char('-') + titleBoxCaption + QLatin1Char('-') + typeCaption;
}

const std::vector<InputPageStep> &selType2NextSteps()
{
    // The mounting list is filled before the first picture is clicked, because the click selects
    // an item of that list. Replaying transfer comes last, since it replaces the slot 4 label that
    // CopyMountingLabels may have written.
    static const std::vector<InputPageStep> steps = {
        InputPageStep::SetTypeAndTitle,
        InputPageStep::LoadMountingImages,
        InputPageStep::FillMountingList,
        InputPageStep::ShowTypeDescription,
        InputPageStep::ApplyControllerTexts,
        InputPageStep::ArrangeMountingImages,
        InputPageStep::ArrangeInputRows,
        InputPageStep::FillVoltageList,
        InputPageStep::SetupUseButtons,
        InputPageStep::ClickFirstMountingImage,
        InputPageStep::CopyMountingLabels,
        InputPageStep::FillStrokeList,
        InputPageStep::ShowInputPage,
        InputPageStep::ReplayTransferUse,
    };
    return steps;
}

} // namespace actuator
