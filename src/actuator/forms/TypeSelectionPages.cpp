/*
 * Builds the two wizard pages on which an actuator is chosen: first a group, then a type within
 * it. Both constructors lay out tagged pictures with captions at fixed coordinates, centred on a
 * width of 1004, and register the widgets in the caller's ComponentList. TypePage makes one
 * stacked page per group and fills it from the type table, recording pictures, labels and boxes as
 * it goes. Its lookup methods answer from those records, so they depend on table entries keeping
 * their addresses.
 */
#include "TypeSelectionPages.h"

#include "widgets/OnDemandPicture.h"

#include "ActuatorTypeTable.h"
#include "PageChrome.h"
#include "widgets/PictureButton.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "skin/TSkinButton.h"
#include "widgets/CaptionPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

namespace actuator::forms {

namespace {

// Design sizes of the generated pictures.
constexpr QSize groupPictureSize(180, 130);
constexpr QSize typePictureSize(150, 110);
constexpr int typeCellWidth = 178;
constexpr int typeCellHeight = 160;
constexpr int picturesPerRow = 4;

// The caption is 28 wider than the picture and centred on it. For a type picture that is 150 + 28
// = 178, exactly typeCellWidth, so neighbouring captions touch but do not overlap; a change to
// either size must keep this.
QLabel *captionBelow(QWidget *parent, const QString &name, const QRect &picture)
{
    QLabel *label = makeLabel(parent, name, QString());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(picture.left() - 14, picture.bottom() + 8, picture.width() + 28, 36);
    return label;
}

PictureButton *makePicture(QWidget *parent, const QString &name, int tag, const QRect &where)
{
    auto *picture = new PictureButton(parent);
    picture->setObjectName(name);
    setTag(picture, tag);
    picture->setGeometry(where);
    picture->setScaledContents(true);
    // One page and one group at a time are shown: each picture is decoded when it shows.
    OnDemandPicture::load(picture, name, false);
    return picture;
}

} // namespace

GroupPage::GroupPage(QWidget *page, ComponentList &components)
{
    const PageFrame frame = makePageFrame(page, QStringLiteral("PlSelType1Title"),
                                          QStringLiteral("Select the actuator group"),
                                          QStringLiteral("PlSelType1Buttons"));
    PlSelType1Title = frame.title;
    components.add(PlSelType1Title);
    // Four groups in the first row, three centred in the second.
    const int gap = 64;
    // Groups 1 to 4 fill row 0, later ones row 1. Row 0 is 4 * 180 + 3 * 64 = 912 wide and starts
    // at 46; row 1 is 668 wide and starts at 168. The split is fixed, so an eighth group would
    // start at 900 and run past 1004.
    for (int g = 1; g <= actuatorGroupCount; ++g) {
        const int row = g <= 4 ? 0 : 1;
        const int inRow = row == 0 ? 4 : 3;
        const int column = row == 0 ? g - 1 : g - 5;
        const int rowWidth = inRow * groupPictureSize.width() + (inRow - 1) * gap;
        const int left = (1004 - rowWidth) / 2 + column * (groupPictureSize.width() + gap);
        const QRect where(QPoint(left, 70 + row * 270), groupPictureSize);
        PictureButton *picture = makePicture(frame.content, groupPictureName(g), g, where);
        QLabel *label = captionBelow(frame.content, groupLabelName(g), where);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        groupPictures << picture;
        groupLabels << label;
        components.add(picture);
        components.add(label);
    }
    BtnSelType1_Next = makeWizardButton(frame.buttons, QStringLiteral("BtnSelType1_Next"),
                                        QStringLiteral("Next"));
    BtnSelType1_Cancel = makeWizardButton(frame.buttons, QStringLiteral("BtnSelType1_Cancel"),
                                          QStringLiteral("Cancel"));
    placeBarButtons(frame.buttons, {BtnSelType1_Next, BtnSelType1_Cancel});
    components.add(BtnSelType1_Next);
    components.add(BtnSelType1_Cancel);
}

TypePage::TypePage(QWidget *page, ComponentList &components)
{
    const PageFrame frame = makePageFrame(page, QStringLiteral("PlSelType2Title"), QString(),
                                          QStringLiteral("PlSelType2Buttons"));
    PlSelType2Title = frame.title;
    components.add(PlSelType2Title);
    NbSelType2 = new QStackedWidget(frame.content);
    NbSelType2->setObjectName(QStringLiteral("NbSelType2"));
    NbSelType2->setGeometry(0, 0, 1004, 700);
    components.add(NbSelType2);
    // NbSelType2 must exist by now, as buildGroup adds to it. Building in order puts group g at
    // stack index g - 1.
    for (int g = 1; g <= actuatorGroupCount; ++g)
        buildGroup(g, components);
    BtnSelType2_Return = makeWizardButton(frame.buttons, QStringLiteral("BtnSelType2_Return"),
                                          QStringLiteral("Back"));
    BtnSelType2_Next = makeWizardButton(frame.buttons, QStringLiteral("BtnSelType2_Next"),
                                        QStringLiteral("Next"));
    BtnSelType2_Cancel = makeWizardButton(frame.buttons, QStringLiteral("BtnSelType2_Cancel"),
                                          QStringLiteral("Cancel"));
    placeBarButtons(frame.buttons, {BtnSelType2_Return, BtnSelType2_Next, BtnSelType2_Cancel});
    components.add(BtnSelType2_Return);
    components.add(BtnSelType2_Next);
    components.add(BtnSelType2_Cancel);
}

void TypePage::buildGroup(int group, ComponentList &components)
{
    auto *inner = new QWidget(NbSelType2);
    inner->setObjectName(typeSelectionPageName(group));
    NbSelType2->addWidget(inner);
    components.add(inner);
    int top = 24;
    for (const TypeGroupBox &boxInfo : typeGroupBoxes(group)) {
        const int count = int(boxInfo.tags.size());
        // Rounds up: 5 pictures give (5 + 3) / 4 = 2 rows and 4 columns, so the box is 4 * 178 +
        // 32 = 744 wide and starts at 130. A box with one picture still gets the width of two
        // cells, 388.
        const int rows = (count + picturesPerRow - 1) / picturesPerRow;
        const int columns = qMin(count, picturesPerRow);
        const int width = qMax(columns, 2) * typeCellWidth + 32;
        auto *box = new QGroupBox(boxInfo.designCaption, inner);
        box->setObjectName(boxInfo.name);
        box->setGeometry((1004 - width) / 2, top, width, rows * typeCellHeight + 34);
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
        m_boxes.insert(boxInfo.name, box);
        components.add(box);
        for (int i = 0; i < count; ++i) {
            // A tag missing from the table leaves its cell empty, since positions come from i and
            // later pictures do not move up.
            const TypePicture *type = findTypePicture(group, boxInfo.tags.at(i));
            if (!type)
                continue;
            // The margin of 30 leaves 16 beside the wider caption. Picture i = 5 goes to column 1
            // of row 1, at (208, 192).
            const int left = 30 + (i % picturesPerRow) * typeCellWidth;
            const QRect where(QPoint(left, 32 + (i / picturesPerRow) * typeCellHeight),
                              typePictureSize);
            PictureButton *picture = makePicture(box, type->picture(), type->tag, where);
            QLabel *label = captionBelow(box, type->label(), where);
            label->setFont(NbSelType2->font());
            m_pictures << picture;
            // A type listed more than once keeps its first picture here, while m_pictures holds
            // them all.
            if (!m_pictureOf.contains(type))
                m_pictureOf.insert(type, picture);
            m_labels.insert(type->label(), label);
            components.add(picture);
            components.add(label);
        }
        top += box->height() + 24;
    }
}

// An unknown pair gives a null key, which is never inserted, so the result is nullptr.
PictureButton *TypePage::picture(int group, int tag) const
{
    // Looked up often (a history replay asks for every type): by entry, not by name.
    return m_pictureOf.value(findTypePicture(group, tag));
}

QLabel *TypePage::pictureLabel(int group, int tag) const
{
    // Labels are keyed by name, so the entry is dereferenced and must be checked first.
    const TypePicture *type = findTypePicture(group, tag);
    return type ? m_labels.value(type->label()) : nullptr;
}

} // namespace actuator::forms
