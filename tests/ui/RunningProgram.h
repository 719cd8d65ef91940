#pragma once

#include "MessageService.h"

#include <QString>

#include <functional>
#include <memory>

namespace app {
class Startup;
}
class TFrmActuator;
class TFrmAllSetting;
class TFrmGurippaSelect;
class TFrmMainShell;
class QComboBox;
class QWidget;

// The real start-up on a fresh temporary program folder, with messages recorded: for tests
// that drive the program from its main window. start() logs why it failed.
class RunningProgram
{
public:
    RunningProgram();
    ~RunningProgram();

    bool start();
    // Frees the main window and whatever the run left waiting for deletion.
    void stop();

    // The actuator tool of toolType (0 selection, 3 calculation) on a new selection from the
    // main window, through group 1 and type 1 to the condition page, with the 24 V supply
    // chosen from the list (type 1 lists a 48 V family too); null when the form did not open.
    TFrmActuator *openActuatorTypeOne(int toolType);
    // On the condition page of form: the model-number dialog opened from its button, modelNo
    // chosen in its list and taken with OK.
    static void chooseModel(TFrmActuator *form, const QString &modelNo);
    // On the gripper's condition page: the conditions the end-to-end tests start from (a 10 mm
    // stroke, 0.2 kg by friction 0.1, L 10, H 5) typed in, then Next, and Next again on the
    // external loads when that page comes. True when the result page shows.
    static bool gripperToResult(TFrmGurippaSelect *form);
    // The settings dialog from the main window: steps run on it, then it closes with Yes to its
    // save question. Returns how many messages were shown, and forgets them.
    int runSettings(const std::function<void(TFrmAllSetting &)> &steps);
    // Gives a tool's input the focus with a value far out of its range, then frees the tool
    // form: from the main window (hidden first, as on closing) or at once (its destructor
    // runs with the focus still inside). Returns how many messages were shown meanwhile;
    // -1 when the input did not get the focus or the form outlived its freeing.
    int closeToolWithFocusIn(QWidget *form, QComboBox *input, bool fromMainWindow);
    // Gives input the focus, types text over its value and clicks button on the screen
    // (kovatest::clickOnScreen), as the engineer does with the mouse. Returns the messages
    // shown meanwhile and forgets them; -1 when the input did not get the focus.
    int typeThenClick(QComboBox *input, const QString &text, QWidget *button);

    QString dir;                      // the program folder, with a trailing "/"
    QString catalogue;                // when set before start(): the product database to use
    TFrmMainShell *shell = nullptr;   // shown and exposed after start()
    std::unique_ptr<ScopedMessageRecorder> messages;

private:
    std::unique_ptr<app::Startup> m_startup;
};
