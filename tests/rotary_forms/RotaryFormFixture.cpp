#include "RotaryFormFixture.h"

#include "TFrmRotary.h"

#include "Globals.h"

RotaryFormFixture::RotaryFormFixture()
{
    useFormTexts();
}

QStringList RotaryFormFixture::shown()
{
    QStringList texts;
    for (const MessageRequest &r : messages().requests)
        texts << r.msg;
    texts << messages().plainMessages;
    return texts;
}

std::unique_ptr<TFrmRotary> RotaryFormFixture::openForm(quint8 toolType)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmRotary>();
    FrmRotary = form.get();
    form->resize(1240, 820);
    form->show();
    return form;
}
