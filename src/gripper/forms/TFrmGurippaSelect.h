#pragma once

#include "mainwindow/ToolStandInForm.h"

#include <QPointer>

// The gripper tool form (tool types 2 selection, 5 calculation). This version holds the form
// the main window opens, without the tool itself.
class TFrmGurippaSelect : public ToolStandInForm
{
    Q_OBJECT

public:
    explicit TFrmGurippaSelect(QWidget *parent = nullptr);
    // Forgets the focus frame, which lived on this form's controls.
    ~TFrmGurippaSelect() override;

    // Picture file name of the chosen model's controller (read by the system picture).
    QString ControllerPhoto;
};

// The open gripper tool form, or null.
extern QPointer<TFrmGurippaSelect> FrmGurippaSelect;
