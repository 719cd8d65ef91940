#pragma once

#include "InputRowStack.h"
#include "MountingSetup.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace actuator {

// The set-up state of the input page and the handlers that change it: the type chosen on
// page "SelType2", the use and guide buttons, the mounting choice. It plays the same calls in
// the same order as the page (including the handlers that checking a radio button by code
// runs), so the form mirrors its state into the widgets and adds what needs the database
// (stroke and voltage lists) and the language file.
class InputPageModel
{
public:
    // One mounting picture slot (Image_Actuator_MS_k with its label LblMs_k).
    struct PictureSlot
    {
        int picture = 0;                          // number of the loaded picture, 0 none
        bool shown = true;
        std::optional<PicturePosition> position;  // nullopt: where the form designed it
        QString captionKey;                       // language item of the label, empty: as designed
    };

    explicit InputPageModel(bool calculationMode = false);

    // Next on page "SelType2" for a type: the set-up steps of that button in their order.
    void selectType(int typeId);
    // A use button clicked, or checked by code; its handler runs only when the choice changes.
    void checkUse(ActuatorUse use);
    // RdoIn (withGuide) or RdoNo clicked.
    void checkGuide(bool withGuide);
    // A mounting chosen in the list (CmbMsChange).
    void chooseMountingItem(int index);
    // A mounting picture clicked; slot 0..3 asks for list item slot.
    void clickMountingPicture(int slot);

    int typeId() const { return m_typeId; }
    ActuatorUse checkedUse() const { return m_use; }
    bool withGuide() const { return m_withGuide; }
    bool transferShown() const { return m_transferShown; }
    bool pushingEnabled() const { return m_pushingEnabled; }

    const QList<MountingItem> &mountingList() const { return m_items; }
    int mountingIndex() const { return m_mountingIndex; } // CmbMs.ItemIndex, -1 none
    MountingCode mounting() const { return m_mounting; }  // InputValue.Ms_in
    const std::array<PictureSlot, 4> &pictureSlots() const { return m_slots; }
    int framedSlot() const { return m_framedSlot; }       // -1: no mounting picture framed

    const InputRowStack &rows() const { return m_rows; }
    // How often the rows were laid out; each time empties the named or chosen model.
    int arrangeCount() const { return m_arrangeCount; }

private:
    void loadMountingImages();
    void fillMountingList();
    void arrangeMountingImages();
    void arrangeInputRows();
    void setupUseButtons();
    void copyMountingLabels();
    void useOrGuideClicked();
    void transferClicked();

    int m_typeId = 1;
    ActuatorUse m_use = ActuatorUse::Positioning;
    bool m_withGuide = true;
    bool m_transferShown = false;
    bool m_pushingEnabled = true;
    QList<MountingItem> m_items;
    int m_mountingIndex = -1;
    MountingCode m_mounting = MountingCode::Horizontal;
    std::array<PictureSlot, 4> m_slots;
    int m_framedSlot = -1;
    InputRowStack m_rows;
    int m_arrangeCount = 0;
};

// The page as a new form shows it after choosing typeId, then the guide, the use and the
// mounting item, in this order, as the engineer would click them.
InputPageModel inputPageAfter(int typeId, bool withGuide, ActuatorUse use, int mountingIndex,
                              bool calculationMode = false);

} // namespace actuator
