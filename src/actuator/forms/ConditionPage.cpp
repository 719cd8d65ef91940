/*
 * Builds the operating-conditions page: a scrolling column of input rows on the left, the actuator
 * type and its mounting pictures on the right. Each row is a panel that addRow creates at the top
 * of the row area and files under its InputRow; the build functions fill the panels, with addInput
 * taking names, captions and tags from the condition input table. The panels lie over one another
 * until applyRows moves them to the positions an InputRowStack gives. shownRows reads the
 * arrangement back from the panels themselves, so no second record is kept.
 */
#include "ConditionPage.h"

#include "InputRowStack.h"
#include "PageChrome.h"
#include "widgets/PictureButton.h"

#include "ComponentList.h"
#include "skin/TSkinButton.h"
#include "units/LeavingButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/EditableCombo.h"
#include "widgets/CaptionPanel.h"
#include "widgets/ResultWidgetKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QToolButton>

namespace actuator::forms {

using actuator::InputRow;

namespace {

constexpr int rowWidth = 508;
constexpr int lineHeight = 22;
constexpr int unitButtonWidth = 60;
// Has to equal the number of ConditionInput values, since addInput uses the enum value as index
// into lists of this length; the last one, ObjectMass, is 17.
constexpr int inputCount = 18;
constexpr QSize mountingDesignSize(200, 170);

QLabel *heading(QWidget *panel, const QString &name, const QString &caption,
                ComponentList &components)
{
    QLabel *label = registerNamed(makeLabel(panel, name, caption), name, components);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    resultkit::setTextColour(label, QColor(60, 60, 90));
    label->setGeometry(6, 3, rowWidth - 12, 20);
    return label;
}

// Radio buttons with the same parent exclude each other in Qt, so the buttons of one row panel
// form a group without a button group.
QRadioButton *radio(QWidget *panel, const QString &name, const QString &caption, int left,
                    int width, ComponentList &components)
{
    auto *button = registerNamed(new QRadioButton(caption, panel), name, components);
    button->setGeometry(left, 1, width, lineHeight);
    return button;
}

} // namespace

ConditionPage::ConditionPage(QWidget *page, ComponentList &components)
{
    const PageFrame frame = makePageFrame(page, QStringLiteral("PlInputValueTitle"),
                                          QStringLiteral("Operating conditions"),
                                          QStringLiteral("PlInputValueButtons"));
    PlInputValueTitle = frame.title;
    components.add(PlInputValueTitle);
    // The lists need their full length before the build functions run: addInput assigns by index
    // instead of appending, and the inputs are added in another order than the enum's.
    for (int i = 0; i < inputCount; ++i) {
        m_combos << nullptr;
        m_buttons << nullptr;
        m_labels << nullptr;
    }
    ScrollBox1 = registerNamed(new QScrollArea(frame.content), QStringLiteral("ScrollBox1"), components);
    // The 20 beyond the row width leaves room for the vertical scroll bar beside the rows; with
    // the horizontal bar switched off, anything it covered could not be scrolled into view.
    ScrollBox1->setGeometry(4, 4, rowWidth + 20, 700);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    m_rowArea = new QWidget;
    // A scroll area leaves the size of its widget alone by default, so it is set here and again in
    // applyRows.
    m_rowArea->resize(rowWidth, 600);
    ScrollBox1->setWidget(m_rowArea);
    buildUseRows(components);
    buildLoadRows(components);
    buildOtherRows(components);
    buildTypeSide(frame.content, components);
    BtnInputValue_Return = makeWizardButton(frame.buttons, QStringLiteral("BtnInputValue_Return"),
                                            QStringLiteral("Back"));
    BtnInputValue_Next = makeWizardButton(frame.buttons, QStringLiteral("BtnInputValue_Next"),
                                          QStringLiteral("Next"));
    BtnInputValue_Cancel = makeWizardButton(frame.buttons, QStringLiteral("BtnInputValue_Cancel"),
                                            QStringLiteral("Cancel"));
    placeBarButtons(frame.buttons, {BtnInputValue_Return, BtnInputValue_Next, BtnInputValue_Cancel});
    // Back and Cancel take no value along, so a value out of range cannot hold the page.
    ui::setLeavesPageUnchecked(BtnInputValue_Return);
    ui::setLeavesPageUnchecked(BtnInputValue_Cancel);
    components.add(BtnInputValue_Return);
    components.add(BtnInputValue_Next);
    components.add(BtnInputValue_Cancel);
}

QFrame *ConditionPage::addRow(InputRow row, ComponentList &components)
{
    const InputRowInfo &info = inputRowInfo(row);
    QFrame *panel = registerNamed(makePanel(m_rowArea, info.panel), info.panel, components);
    panel->setGeometry(0, 0, rowWidth, info.shownHeight);
    m_rows.insert(int(row), panel);
    return panel;
}

// Lays out one line of label, value box and unit button. With left 8, label 212 and box 150, the
// box starts at 8 + 212 + 2 = 222 and ends at 372, and the button starts at 8 + 212 + 150 + 6 =
// 376 and ends at 436.
void ConditionPage::addInput(ConditionInput input, QWidget *panel, int left, int top,
                             int labelWidth, int comboWidth, ComponentList &components)
{
    const ConditionInputInfo &info = conditionInput(input);
    QLabel *label = registerNamed(makeLabel(panel, info.label, info.caption), info.label, components);
    label->setGeometry(left, top, labelWidth, lineHeight);
    auto *combo = registerNamed(new QComboBox(panel), info.combo, components);
    ui::makeEditable(combo);
    // Qt's default would append a typed value to the list on Enter and mix it with the offered
    // entries.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(left + labelWidth + 2, top, comboWidth, lineHeight);
    auto *button = registerNamed(new TSpeedButtonEx(panel), info.button, components);
    button->setText(info.designUnit);
    setTag(button, info.tag);
    button->setGeometry(left + labelWidth + comboWidth + 6, top, unitButtonWidth, lineHeight);
    m_combos[int(input)] = combo;
    m_buttons[int(input)] = button;
    m_labels[int(input)] = label;
}

void ConditionPage::buildUseRows(ComponentList &components)
{
    QFrame *panel = addRow(InputRow::UseHeading, components);
    LblUseCondition = heading(panel, QStringLiteral("LblUseCondition"),
                              QStringLiteral("Application"), components);
    panel = addRow(InputRow::Use, components);
    LblUse = registerNamed(makeLabel(panel, QStringLiteral("LblUse"), QStringLiteral("Use")),
                   QStringLiteral("LblUse"), components);
    LblUse->setGeometry(8, 1, 120, lineHeight);
    RdoUse1 = radio(panel, QStringLiteral("RdoUse1"), QStringLiteral("Positioning"), 130, 108,
                    components);
    RdoUse2 = radio(panel, QStringLiteral("RdoUse2"), QStringLiteral("Pushing"), 240, 96,
                    components);
    RdoUse3 = radio(panel, QStringLiteral("RdoUse3"), QStringLiteral("Transfer"), 340, 168,
                    components);
    RdoUse1->setChecked(true);
    panel = addRow(InputRow::Guide, components);
    LblGuide = registerNamed(makeLabel(panel, QStringLiteral("LblGuide"), QStringLiteral("External guide")),
                     QStringLiteral("LblGuide"), components);
    LblGuide->setGeometry(8, 1, 120, lineHeight);
    RdoIn = radio(panel, QStringLiteral("RdoIn"), QStringLiteral("With"), 130, 100, components);
    RdoNo = radio(panel, QStringLiteral("RdoNo"), QStringLiteral("Without"), 240, 100, components);
    RdoIn->setChecked(true);
    panel = addRow(InputRow::Mounting, components);
    LblMs = registerNamed(makeLabel(panel, QStringLiteral("LblMs"), QStringLiteral("Mounting")),
                  QStringLiteral("LblMs"), components);
    LblMs->setGeometry(8, 1, 120, lineHeight);
    CmbMs = registerNamed(new QComboBox(panel), QStringLiteral("CmbMs"), components);
    CmbMs->setGeometry(130, 1, 210, lineHeight);
    panel = addRow(InputRow::Stroke, components);
    // Stroke above ambient temperature.
    addInput(ConditionInput::Stroke, panel, 8, 1, 212, 150, components);
    addInput(ConditionInput::Temperature, panel, 8, 25, 212, 150, components);
}

void ConditionPage::buildLoadRows(ComponentList &components)
{
    QFrame *panel = addRow(InputRow::LoadHeading, components);
    LblLoadCondition = heading(panel, QStringLiteral("LblLoadCondition"),
                               QStringLiteral("Load conditions"), components);
    // Rows that hold exactly one input, on the first line of their panel. The order here decides
    // only the order of creation; the positions on the page come from applyRows.
    const QList<std::pair<InputRow, ConditionInput>> single = {
        {InputRow::F, ConditionInput::F},
        {InputRow::PushSpeed, ConditionInput::PushSpeed},
        {InputRow::Jig, ConditionInput::Jig},
        {InputRow::Duty, ConditionInput::Duty},
        {InputRow::M, ConditionInput::M},
        {InputRow::TransferSpeed, ConditionInput::TransferSpeed},
        {InputRow::Eccentric, ConditionInput::Eccentric},
        {InputRow::L1, ConditionInput::L1},
        {InputRow::ObjectMass, ConditionInput::ObjectMass},
        {InputRow::L, ConditionInput::L},
        {InputRow::V, ConditionInput::V},
    };
    for (const auto &[row, input] : single) {
        panel = addRow(row, components);
        addInput(input, panel, 8, 1, 212, 150, components);
        // In this group only the duty row has a further button behind its unit button. It starts
        // at 8 + 212 + 150 + 6 + 60 + 4 = 440 and ends at 470, inside the row's 508.
        if (input == ConditionInput::Duty) {
            SBTime_Ratio = registerNamed(new QToolButton(panel), QStringLiteral("SBTime_Ratio"),
                                 components);
            SBTime_Ratio->setText(QStringLiteral("..."));
            SBTime_Ratio->setGeometry(8 + 212 + 150 + 6 + unitButtonWidth + 4, 1, 30, lineHeight);
        }
    }
    // One panel holds a heading line and three inputs, so the overhang axes are shown and hidden
    // together.
    panel = addRow(InputRow::Lxyz, components);
    LblLxyz = registerNamed(makeLabel(panel, QStringLiteral("LblLxyz"), QStringLiteral("Overhang")),
                    QStringLiteral("LblLxyz"), components);
    LblLxyz->setGeometry(8, 1, 200, lineHeight);
    addInput(ConditionInput::Lx, panel, 8, 23, 212, 150, components);
    addInput(ConditionInput::Ly, panel, 8, 44, 212, 150, components);
    addInput(ConditionInput::Lz, panel, 8, 65, 212, 150, components);
    for (ConditionInput axis : {ConditionInput::Lx, ConditionInput::Ly, ConditionInput::Lz})
        label(axis)->setIndent(24);
}

void ConditionPage::buildOtherRows(ComponentList &components)
{
    QFrame *panel = addRow(InputRow::OtherHeading, components);
    lblOtherCondition = heading(panel, QStringLiteral("lblOtherCondition"),
                                QStringLiteral("Other conditions"), components);
    panel = addRow(InputRow::Acceleration, components);
    // Acceleration above deceleration, each with the box that lets it be entered.
    const int boxLeft = 8 + 212 + 150 + 6 + unitButtonWidth + 6;
    addInput(ConditionInput::A1, panel, 8, 1, 212, 150, components);
    CBka1 = registerNamed(new QCheckBox(panel), QStringLiteral("CBka1"), components);
    CBka1->setGeometry(boxLeft, 1, rowWidth - boxLeft, lineHeight);
    addInput(ConditionInput::A2, panel, 8, 25, 212, 150, components);
    CBKa2 = registerNamed(new QCheckBox(panel), QStringLiteral("CBKa2"), components);
    CBKa2->setGeometry(boxLeft, 25, rowWidth - boxLeft, lineHeight);
    panel = addRow(InputRow::Voltage, components);
    LblVoltage = registerNamed(makeLabel(panel, QStringLiteral("LblVoltage"),
                                 QStringLiteral("Supply voltage")),
                       QStringLiteral("LblVoltage"), components);
    LblVoltage->setGeometry(8, 1, 212, lineHeight);
    CBVoltage = registerNamed(new QComboBox(panel), QStringLiteral("CBVoltage"), components);
    CBVoltage->setGeometry(222, 1, 150, lineHeight);
    Label1 = registerNamed(makeLabel(panel, QStringLiteral("Label1"), QStringLiteral("V")),
                   QStringLiteral("Label1"), components);
    Label1->setGeometry(380, 1, 40, lineHeight);
    panel = addRow(InputRow::ModelNumber, components);
    LblModel_No = registerNamed(makeLabel(panel, QStringLiteral("LblModel_No"),
                                  QStringLiteral("Model number")),
                        QStringLiteral("LblModel_No"), components);
    LblModel_No->setGeometry(8, 1, 212, lineHeight);
    REModel_No = registerNamed(new QLineEdit(panel), QStringLiteral("REModel_No"), components);
    // Read-only keeps the user from typing here; setting the text from code still works.
    REModel_No->setReadOnly(true);
    REModel_No->setGeometry(222, 1, 150, lineHeight);
    SBModel_No = registerNamed(new QToolButton(panel), QStringLiteral("SBModel_No"), components);
    SBModel_No->setText(QStringLiteral("..."));
    SBModel_No->setGeometry(378, 1, unitButtonWidth, lineHeight);
    // Acceleration and deceleration are entered only after their box is ticked.
    for (ConditionInput input : {ConditionInput::A1, ConditionInput::A2}) {
        combo(input)->setEnabled(false);
        unitButton(input)->setEnabled(false);
    }
}

void ConditionPage::buildTypeSide(QWidget *content, ComponentList &components)
{
    // The side starts at 508 + 36 = 544 and is 1004 - 544 - 12 = 448 wide, so its right edge lies
    // at 992.
    const int left = rowWidth + 36;
    const int width = 1004 - left - 12;
    PlInputValueTypeTitle = makeCaptionPanel(content, QStringLiteral("PlInputValueTypeTitle"),
                                             QString());
    PlInputValueTypeTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlInputValueTypeTitle->setFrameStyle(QFrame::NoFrame);
    PlInputValueTypeTitle->setContentsMargins(8, 0, 8, 0);
    QFont bold = PlInputValueTypeTitle->font();
    bold.setBold(true);
    PlInputValueTypeTitle->setFont(bold);
    PlInputValueTypeTitle->setStyleSheet(QStringLiteral(
        "CaptionPanel { background: rgb(232, 236, 244); border-bottom: 2px solid rgb(60, 120, 180); }"));
    PlInputValueTypeTitle->setGeometry(left, 8, width, 28);
    components.add(PlInputValueTypeTitle);
    ImageInputType = registerNamed(new PictureBox(content), QStringLiteral("ImageInputType"), components);
    ImageInputType->setScaledContents(true);
    ImageInputType->setGeometry(left, 44, 150, 110);
    MemTypeDescription = registerNamed(new QPlainTextEdit(content), QStringLiteral("MemTypeDescription"),
                               components);
    MemTypeDescription->setReadOnly(true);
    MemTypeDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemTypeDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemTypeDescription->setFrameShape(QFrame::NoFrame);
    // Takes what the 150 wide picture and a gap of 10 leave: 704 to 992, that is 288, the width at
    // which showTypeDescription tests the text.
    MemTypeDescription->setGeometry(left + 160, 44, width - 160, 110);
    PnlMounting = registerNamed(makePanel(content, QStringLiteral("PnlMounting")),
                        QStringLiteral("PnlMounting"), components);
    PnlMounting->setGeometry(left, 168, width, 340);
    // The names count from 1 and the tags from 0: Image_Actuator_MS_1 has tag 0, which is also its
    // index in mountingPictures and mountingLabels.
    for (int k = 0; k < 4; ++k) {
        auto *picture = registerNamed(new PictureButton(PnlMounting),
                              QStringLiteral("Image_Actuator_MS_%1").arg(k + 1), components);
        setTag(picture, k);
        picture->setScaledContents(true);
        QLabel *caption = registerNamed(makeLabel(PnlMounting, QStringLiteral("LblMs_%1").arg(k + 1),
                                          QString()),
                                QStringLiteral("LblMs_%1").arg(k + 1), components);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        mountingPictures[k] = picture;
        mountingLabels[k] = caption;
        // Design coordinates, top first and left second: the four slots start at 9, 119, 229 and
        // 339 from the left.
        placeMountingPicture(k, 3, 9 + k * 110);
    }
}

// Turns a slot's design position into panel pixels. The picture's place and size are scaled; the
// gap of 5 and the caption height of 20 are not. At a scale of 0.5, for example, top 3 and left 9
// would give a 100 by 85 picture at x 5, y 2; its last pixel row is 86 and the caption starts at
// 86 + 1 + 5 = 92.
void ConditionPage::placeMountingPicture(int slot, int top, int left)
{
    const int width = qRound(mountingDesignSize.width() * mountingPictureScale);
    const int height = qRound(mountingDesignSize.height() * mountingPictureScale);
    const QRect where(qRound(left * mountingPictureScale), qRound(top * mountingPictureScale),
                      width, height);
    mountingPictures[slot]->setGeometry(where);
    mountingLabels[slot]->setGeometry(where.left(), where.bottom() + 1 + 5, width, 20);
}

// Moves the panels to where the stack wants them. A panel whose row the stack does not list keeps
// its former place and visibility.
void ConditionPage::applyRows(const actuator::InputRowStack &rows)
{
    for (InputRow row : rows.order()) {
        QFrame *panel = m_rows.value(int(row));
        if (!panel)
            continue;
        const bool shown = rows.isShown(row);
        // Hidden rows are positioned too; the lower limit of 0 keeps a negative height from
        // reaching setGeometry.
        panel->setGeometry(0, rows.top(row), rowWidth, qMax(rows.height(row), 0));
        panel->setVisible(shown);
    }
    // The area has to follow the rows, or the scroll range would still be that of the former set;
    // the 4 is a margin below the last row.
    m_rowArea->resize(rowWidth, rows.totalHeight() + 4);
}

// Answers from the panels' present state, top to bottom. isHidden is asked because it tells the
// panel's own setting, whereas isVisible is false for each row while the page is not on screen.
QList<InputRow> ConditionPage::shownRows() const
{
    QList<std::pair<int, InputRow>> shown;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        // A row can be shown with height 0; it takes up no space and is left out.
        if (!it.value()->isHidden() && it.value()->height() > 0)
            shown.append({it.value()->y(), InputRow(it.key())});
    }
    // The panels are filed under the enum number, which says nothing about their place on the
    // page, so the rows are put in order by their y.
    std::sort(shown.begin(), shown.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<InputRow> rows;
    for (const auto &entry : shown)
        rows << entry.second;
    return rows;
}

// The edit's own test, made before the text is laid out in a shown box, leaves a bar beside a
// description that fits; the text is laid out here at the box's full width instead.
void ConditionPage::showTypeDescription(const QString &text)
{
    QPlainTextEdit *memo = MemTypeDescription;
    // A separate document is measured, so the memo itself is filled once, after its scroll bar
    // policy is settled. Font and margin are copied because either can change the line breaks and
    // the height.
    QTextDocument probe;
    probe.setDefaultFont(memo->font());
    probe.setDocumentMargin(memo->document()->documentMargin());
    probe.setPlainText(text);
    const int frame = 2 * memo->frameWidth();
    probe.setTextWidth(memo->width() - frame);
    // In a box 110 high without a frame, text up to 110 high fits, document margins included; at
    // 111 the bar is switched on and stays until the next description.
    const bool fits = probe.size().height() <= memo->height() - frame;
    memo->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    memo->setPlainText(text);
}

} // namespace actuator::forms
