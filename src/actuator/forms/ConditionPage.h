#pragma once

#include "ConditionInputs.h"
#include "InputRowSetup.h"

#include <QHash>
#include <QList>

#include <array>

class CaptionPanel;
class ComponentList;
class PictureBox;
class PictureButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QString;
class QToolButton;
class QWidget;
class TSkinButton;
class TSpeedButtonEx;

namespace actuator {
class InputRowStack;
}

// Page "InputValue": the rows of condition inputs in the scroll box on the left (one panel
// per row, stacked by the row layout of the actuator type), and on the right the type's
// title, picture and description with the four mounting pictures.
namespace actuator::forms {

// Mounting pictures are drawn at this share of the design size, so that the three-picture
// row fits beside the inputs; positions scale with them.
inline constexpr double mountingPictureScale = 0.7;

class ConditionPage
{
public:
    ConditionPage(QWidget *page, ComponentList &components);

    QComboBox *combo(ConditionInput input) const { return m_combos.at(int(input)); }
    TSpeedButtonEx *unitButton(ConditionInput input) const { return m_buttons.at(int(input)); }
    QLabel *label(ConditionInput input) const { return m_labels.at(int(input)); }
    QFrame *rowPanel(actuator::InputRow row) const { return m_rows.value(int(row)); }

    // Stacks the row panels as the row layout says: a hidden row takes no space.
    void applyRows(const actuator::InputRowStack &rows);
    // Rows whose panel is shown, top to bottom.
    QList<actuator::InputRow> shownRows() const;
    // Places mounting picture slot (0..3) at a design position (top, left).
    void placeMountingPicture(int slot, int top, int left);
    // The type's description, with a scroll bar only when it is longer than its box.
    void showTypeDescription(const QString &text);

    CaptionPanel *PlInputValueTitle = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *LblUseCondition = nullptr;
    QLabel *LblUse = nullptr;
    QRadioButton *RdoUse1 = nullptr;
    QRadioButton *RdoUse2 = nullptr;
    QRadioButton *RdoUse3 = nullptr;
    QLabel *LblGuide = nullptr;
    QRadioButton *RdoIn = nullptr;
    QRadioButton *RdoNo = nullptr;
    QLabel *LblMs = nullptr;
    QComboBox *CmbMs = nullptr;
    QLabel *LblLoadCondition = nullptr;
    QToolButton *SBTime_Ratio = nullptr;
    QLabel *LblLxyz = nullptr;
    QLabel *lblOtherCondition = nullptr;
    QCheckBox *CBka1 = nullptr;
    QCheckBox *CBKa2 = nullptr;
    QLabel *LblVoltage = nullptr;
    QComboBox *CBVoltage = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LblModel_No = nullptr;
    QLineEdit *REModel_No = nullptr;
    QToolButton *SBModel_No = nullptr;

    CaptionPanel *PlInputValueTypeTitle = nullptr;
    PictureBox *ImageInputType = nullptr;
    QPlainTextEdit *MemTypeDescription = nullptr;
    QFrame *PnlMounting = nullptr;
    std::array<PictureButton *, 4> mountingPictures{}; // Image_Actuator_MS_1..4, Tag 0..3
    std::array<QLabel *, 4> mountingLabels{};          // LblMs_1..4

    TSkinButton *BtnInputValue_Return = nullptr;
    TSkinButton *BtnInputValue_Next = nullptr;
    TSkinButton *BtnInputValue_Cancel = nullptr;

private:
    QFrame *addRow(actuator::InputRow row, ComponentList &components);
    void addInput(ConditionInput input, QWidget *panel, int left, int top, int labelWidth,
                  int comboWidth, ComponentList &components);
    void buildUseRows(ComponentList &components);
    void buildLoadRows(ComponentList &components);
    void buildOtherRows(ComponentList &components);
    void buildTypeSide(QWidget *content, ComponentList &components);

    QWidget *m_rowArea = nullptr;
    QHash<int, QFrame *> m_rows;
    QList<QComboBox *> m_combos;
    QList<TSpeedButtonEx *> m_buttons;
    QList<QLabel *> m_labels;
};

} // namespace actuator::forms
