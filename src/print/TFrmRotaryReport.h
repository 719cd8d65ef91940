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

    // Its layout is not built yet: the print dialog does nothing for this tool.
    bool HasLayout() const override { return false; }
};

extern QPointer<TFrmRotaryReport> FrmRotaryReport;
