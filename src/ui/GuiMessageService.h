#pragma once

#include "MessageService.h"

// Shows keyed messages in a real modal dialog.
class GuiMessageService : public MessageService
{
public:
    int show(const MessageRequest &request) override;
    void showPlain(const QString &text) override;
};

// While one lives, the message boxes shown take their answer only from a deliberate act: a
// click on a button, or Space on a button the user moved to with Tab. Enter, Return and
// Escape answer nothing, and neither does Space on the button that had the focus when the
// box appeared, so a key meant for the window below (a second Enter after a cell was typed
// in) cannot answer a question whose answer saves or throws away the user's work.
class DeliberateAnswers
{
public:
    DeliberateAnswers();
    ~DeliberateAnswers();
    DeliberateAnswers(const DeliberateAnswers &) = delete;
    DeliberateAnswers &operator=(const DeliberateAnswers &) = delete;

    static bool active();

private:
    bool m_previous;
};
