/*
 * Holds the input page's state and replays the effects of a click on it without any widgets. Each
 * handler stores the new choice first and then recomputes pictures and rows from the stored type,
 * use, guide and mounting index. Laying out the rows can itself change the use, which runs a
 * handler again; the unchanged-value check in checkUse ends that recursion.
 */
#include "InputPageModel.h"

#include "InputRowSetup.h"

namespace actuator {

InputPageModel::InputPageModel(bool calculationMode)
{
    m_rows.setShown(InputRow::ModelNumber, calculationMode);
}

void InputPageModel::selectType(int typeId)
{
    // The list must be filled before pictures are positioned by item count and before item 0 is
    // clicked. Going from type 11 with transfer checked to type 1, setupUseButtons falls back to
    // positioning, so the final test fails. Going from 11 to 12, transfer stays checked and is
    // called directly, because checkUse would see no change.
    m_typeId = typeId;
    loadMountingImages();
    fillMountingList();
    arrangeMountingImages();
    arrangeInputRows();
    setupUseButtons();
    clickMountingPicture(0);
    copyMountingLabels();
    if (m_use == ActuatorUse::Transfer)
        transferClicked();
}

void InputPageModel::checkUse(ActuatorUse use)
{
    if (use == m_use)
        return;
    m_use = use;
    if (use == ActuatorUse::Transfer)
        transferClicked();
    else
        useOrGuideClicked();
}

void InputPageModel::checkGuide(bool withGuide)
{
    if (withGuide == m_withGuide)
        return;
    m_withGuide = withGuide;
    useOrGuideClicked();
}

void InputPageModel::chooseMountingItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_mountingIndex = index;
    m_mounting = m_items.at(index).code;
    // A fifth or later item has no picture slot, so the frame stays where it was.
    if (index < 4)
        m_framedSlot = index;
    if (mountingChoiceRearrangesRows(m_typeId))
        arrangeInputRows();
}

void InputPageModel::clickMountingPicture(int slot)
{
    if (slot < 0 || slot > 3)
        return;
    m_framedSlot = slot;
    // The transfer picture of slot 4 has no list item on a three-item list: the framed
    // picture changes, the mounting choice keeps a valid code.
    if (slot < m_items.size()) {
        m_mountingIndex = slot;
        m_mounting = m_items.at(slot).code;
    }
    if (mountingChoiceRearrangesRows(m_typeId))
        arrangeInputRows();
}

void InputPageModel::loadMountingImages()
{
    const MountingSlots pictures = mountingPictures(m_typeId, m_use, m_withGuide);
    for (int k = 0; k < 4; ++k) {
        // A 0 hides the slot but keeps its last picture number.
        m_slots[k].shown = pictures[k] != 0;
        if (pictures[k] != 0)
            m_slots[k].picture = pictures[k];
    }
}

void InputPageModel::fillMountingList()
{
    const auto items = mountingItems(m_typeId);
    if (!items)
        return;
    // A refilled list has no selection until the first mounting picture is clicked.
    m_items = *items;
    m_mountingIndex = -1;
}

void InputPageModel::arrangeMountingImages()
{
    const QList<PicturePosition> positions = mountingPicturePositions(m_items.size());
    for (int k = 0; k < positions.size(); ++k)
        m_slots[k].position = positions.at(k);
}

void InputPageModel::arrangeInputRows()
{
    const InputRowsSetup setup = inputRowsSetup(m_typeId, m_use, !m_withGuide, m_mountingIndex);
    m_pushingEnabled = true;
    m_rows.apply(setup);
    ++m_arrangeCount;
    // Type 2 with pushing checked ends up here: checkUse switches to positioning and lays the rows
    // out a second time, so m_arrangeCount rises by two. The nested pass finds positioning already
    // checked and stops.
    if (setup.positioningOnly) {
        m_pushingEnabled = false;
        checkUse(ActuatorUse::Positioning);
    }
}

void InputPageModel::setupUseButtons()
{
    const UseButtonsSetup setup = useButtonsSetup(m_typeId);
    m_transferShown = setup.transferShown;
    if (setup.slot4Picture != 0)
        m_slots[3].picture = setup.slot4Picture;
    if (setup.checkPositioning)
        checkUse(ActuatorUse::Positioning);
}

void InputPageModel::copyMountingLabels()
{
    for (int k = 0; k < 4 && k < m_items.size(); ++k)
        m_slots[k].captionKey = m_items.at(k).itemKey;
}

void InputPageModel::useOrGuideClicked()
{
    loadMountingImages();
    arrangeInputRows();
    // Moves the frame back from slot 4 to the chosen item after transfer.
    if (m_mountingIndex >= 0 && m_mountingIndex <= 3)
        m_framedSlot = m_mountingIndex;
}

void InputPageModel::transferClicked()
{
    arrangeInputRows();
    for (int k = 0; k < 3; ++k)
        m_slots[k].shown = false;
    m_slots[3].shown = true;
    m_slots[3].position = m_slots[1].position;
    m_slots[3].captionKey = QStringLiteral("RdoUse3.Caption");
    m_framedSlot = 3;
}

InputPageModel inputPageAfter(int typeId, bool withGuide, ActuatorUse use, int mountingIndex,
                              bool calculationMode)
{
    // The type goes first because selecting it clicks item 0, which would overwrite an earlier
    // mounting choice. An index outside the list leaves item 0 chosen.
    InputPageModel page(calculationMode);
    page.selectType(typeId);
    page.checkGuide(withGuide);
    page.checkUse(use);
    page.chooseMountingItem(mountingIndex);
    return page;
}

} // namespace actuator
