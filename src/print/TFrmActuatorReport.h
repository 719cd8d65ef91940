#pragma once

#include "ReportForm.h"

#include <QPointer>

// The report of the actuator tool. Its input rows QRLabel<n>_1 (name), _2 (value) and _3
// (unit), n = 1..23, are written by the actuator tool during its calculation.
class TFrmActuatorReport : public ReportForm
{
    Q_OBJECT

public:
    explicit TFrmActuatorReport(QWidget *parent = nullptr);
    ~TFrmActuatorReport() override;

    static constexpr int kInputRows = 23;

    // Empties every input row and makes row 1 the next to write.
    void ClearInputRows();

    // The next input row to write (1..23).
    int RowIndex = 1;
};

// The report the print dialog produces for the actuator tool.
extern QPointer<TFrmActuatorReport> FrmActuatorReport;
