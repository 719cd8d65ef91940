#pragma once

#include "ReportForm.h"

#include <QPointer>

// The report of the gripper tool, filled from the gripper's print data when it is produced.
class TFrmpringdetael : public ReportForm
{
    Q_OBJECT

public:
    // Also advances the start-up gauge by its last 15.
    explicit TFrmpringdetael(QWidget *parent = nullptr);
    ~TFrmpringdetael() override;

    // Its layout is not built yet: the print dialog does nothing for this tool.
    bool HasLayout() const override { return false; }
};

extern QPointer<TFrmpringdetael> Frmpringdetael;
