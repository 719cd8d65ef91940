#pragma once

#include "ReportForm.h"

#include <QPointer>

// The report of the rotary tool, which copies the rotary result controls by name.
class TFrmRotaryReport : public ReportForm
{
    Q_OBJECT

public:
    explicit TFrmRotaryReport(QWidget *parent = nullptr);
    ~TFrmRotaryReport() override;
};

extern QPointer<TFrmRotaryReport> FrmRotaryReport;
