// Mirrors the input page model into the widgets of the condition page: the rows, the use and
// guide buttons, the mounting list and its pictures.
#include "TFrmActuator.h"

#include "Globals.h"

#include "ActuatorTexts.h"
#include "ConditionPage.h"
#include "widgets/PictureButton.h"
#include "ResultPage.h"
#include "widgets/SelectionFrame.h"

#include "CommonGui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace actuator::forms;
using actuator::ActuatorUse;

namespace {

void setCheckedQuietly(QRadioButton *button, bool checked)
{
    const QSignalBlocker block(button);
    button->setChecked(checked);
}

} // namespace

// The model has run the handlers the page's buttons and lists call (checking a radio button by
// code included), so the widgets take its state with their own handlers blocked.
void TFrmActuator::syncInputPage()
{
    ConditionPage &page = *inputPage;
    const actuator::InputPageModel &model = m_inputModel;
    page.applyRows(model.rows());
    const ActuatorUse use = model.checkedUse();
    setCheckedQuietly(page.RdoUse1, use == ActuatorUse::Positioning);
    setCheckedQuietly(page.RdoUse2, use == ActuatorUse::Pushing);
    setCheckedQuietly(page.RdoUse3, use == ActuatorUse::Transfer);
    setCheckedQuietly(page.RdoIn, model.withGuide());
    setCheckedQuietly(page.RdoNo, !model.withGuide());
    page.RdoUse2->setEnabled(model.pushingEnabled());
    page.RdoUse3->setVisible(model.transferShown());
    // The use row lines up with the guide row; the transfer button follows pushing. (The
    // design's fixed places of the transfer types are for its smaller font.)
    page.LblUse->setGeometry(page.LblMs->x(), page.LblUse->y(), page.LblMs->width(),
                             page.LblUse->height());
    page.RdoUse1->setGeometry(page.RdoIn->x(), page.RdoUse1->y(),
                              page.RdoNo->x() - page.RdoIn->x() - 2, page.RdoUse1->height());
    page.RdoUse2->move(page.RdoNo->x(), page.RdoUse2->y());
    page.RdoUse3->move(page.RdoUse2->x() + page.RdoUse2->width() + 4, page.RdoUse3->y());
    {
        QComboBox *list = page.CmbMs;
        const QSignalBlocker block(list);
        const QList<actuator::MountingItem> &items = model.mountingList();
        bool same = list->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = list->itemData(i).toInt() == int(items.at(i).code);
        if (!same) {
            list->clear();
            for (const actuator::MountingItem &item : items)
                list->addItem(itemText(item.itemKey), int(item.code));
        }
        list->setCurrentIndex(model.mountingIndex());
    }
    syncMountingPictures();
    InputValue().Use_in = qint32(use);
    InputValue().Ms_in = quint8(model.mounting());
    if (model.arrangeCount() != m_seenArrangeCount) {
        m_seenArrangeCount = model.arrangeCount();
        dropModel();
    }
}

void TFrmActuator::syncMountingPictures()
{
    ConditionPage &page = *inputPage;
    const auto &slotList = m_inputModel.pictureSlots();
    for (int k = 0; k < 4; ++k) {
        const actuator::InputPageModel::PictureSlot &slot = slotList.at(k);
        PictureButton *picture = page.mountingPictures.at(k);
        QLabel *caption = page.mountingLabels.at(k);
        if (slot.position)
            page.placeMountingPicture(k, slot.position->top, slot.position->left);
        const int loaded = picture->property("pictureNumber").toInt();
        if (slot.picture != 0 && loaded != slot.picture) {
            LoadImage(picture, actuator::mountingPictureName(slot.picture), true);
            picture->setProperty("pictureNumber", slot.picture);
        } else if (slot.picture == 0 && loaded != 0) {
            // The page starts again on this form: no picture of the previous type stays.
            picture->clear();
            picture->setProperty("pictureNumber", 0);
        }
        caption->setText(slot.captionKey.isEmpty()
                             ? caption->property("designedCaption").toString()
                             : itemText(slot.captionKey));
        picture->setVisible(slot.shown);
        caption->setVisible(slot.shown);
    }
    const int framed = m_inputModel.framedSlot();
    if (framed >= 0 && framed < 4) {
        ui::markPicture(MountingFrame, page.mountingPictures.at(framed));
        Image_Actuator_MSName = page.mountingPictures.at(framed)->objectName();
    }
}

// Laying the rows out again drops a named or chosen model.
void TFrmActuator::dropModel()
{
    inputPage->REModel_No->clear();
    m_search->ResultModelNo.clear();
    resultPage->copyUseStates(*inputPage);
}
