#pragma once

#include "mainwindow/ToolStandInForm.h"

#include <QPointer>

// The rotary tool form (tool types 1 selection, 4 calculation). This version holds the form
// the main window opens, without the tool itself.
class TFrmRotary : public ToolStandInForm
{
    Q_OBJECT

public:
    explicit TFrmRotary(QWidget *parent = nullptr);
    ~TFrmRotary() override;

    // The controller of the chosen model set (read by the system picture).
    QString ControllerName;
};

// The open rotary tool form, or null.
extern QPointer<TFrmRotary> FrmRotary;
