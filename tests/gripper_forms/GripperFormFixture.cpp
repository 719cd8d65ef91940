/*
 * Prepares the form texts and hands out a shown gripper form, which the caller owns while the
 * global pointer merely refers to it.
 */
#include "GripperFormFixture.h"

#include "HistoryReader.h"
#include "TFrmGurippaSelect.h"

#include "Globals.h"

GripperFormFixture::GripperFormFixture()
{
    useFormTexts();
}

std::unique_ptr<TFrmGurippaSelect> GripperFormFixture::openForm(quint8 toolType,
                                                              const QByteArray &plainHistory)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmGurippaSelect>();
    FrmGurippaSelect = form.get();
    form->resize(1020, 690); // the main window's work page
    // The history has to be set before show(), because FormShow runs there.
    if (!plainHistory.isEmpty())
        form->setOpenedHistory(std::make_shared<const core::history::HistoryReader>(
            core::history::HistoryReader::fromText(plainHistory)));
    form->show();
    return form;
}
