/*
 * Opens the rotary tool form for tests and collects the messages shown. The global tool type is
 * set before the form is built, and a history is handed over before it is shown.
 */
#include "RotaryFormFixture.h"

#include "HistoryReader.h"
#include "TFrmRotary.h"

#include "Globals.h"

RotaryFormFixture::RotaryFormFixture()
{
    useFormTexts();
}

QStringList RotaryFormFixture::shown()
{
    QStringList texts;
    // Keyed requests come first, then plain messages, whichever appeared earlier.
    for (const MessageRequest &r : messages().requests)
        texts << r.msg;
    texts << messages().plainMessages;
    return texts;
}

std::unique_ptr<TFrmRotary> RotaryFormFixture::openForm(quint8 toolType,
                                                      const QByteArray &plainHistory)
{
    ToolType = toolType;
    auto form = std::make_unique<TFrmRotary>();
    // The global only points to the form; the caller owns it.
    FrmRotary = form.get();
    form->resize(1240, 820);
    if (!plainHistory.isEmpty())
        form->setOpenedHistory(std::make_shared<const core::history::HistoryReader>(
            core::history::HistoryReader::fromText(plainHistory)));
    form->show();
    return form;
}
