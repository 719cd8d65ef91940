#pragma once

#include "MessageService.h"

// Shows keyed messages in a real modal dialog.
class GuiMessageService : public MessageService
{
public:
    int show(const MessageRequest &request) override;
    void showPlain(const QString &text) override;
};
