#include "GripperFormFixture.h"

#include "TFrmGurippaSelect.h"

#include "Globals.h"

GripperFormFixture::GripperFormFixture()
{
    useFormTexts();
}

std::unique_ptr<TFrmGurippaSelect> GripperFormFixture::openForm(quint8 toolType)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmGurippaSelect>();
    FrmGurippaSelect = form.get();
    form->resize(1020, 690); // the main window's work page
    form->show();
    return form;
}
