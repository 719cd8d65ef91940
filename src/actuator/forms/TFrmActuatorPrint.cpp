#include "TFrmActuator.h"

#include "ConditionSummaryPanel.h"
#include "ResultPage.h"
#include "TFrmActuatorReport.h"
#include "TFrmPrint.h"

#include <QFrame>

void TFrmActuator::FillReportInputRows()
{
    TFrmActuatorReport *report = TFrmActuatorReport::ReplaceInstance(this);
    report->ClearInputRows();
    // The whole sequence: a panel the page does not show is still written into the report.
    for (actuator::SummaryPanel panel : actuator::summarySequence(summaryCase()))
        report->AddInputRow(resultPage->summary->panel(panel));
}

// The print dialog may have been kept by another tool; this tool deletes it after use.
void TFrmActuator::SkbPrintClick()
{
    if (!FrmPrint)
        FrmPrint = new TFrmPrint(window());
    FrmPrint->exec();
    delete FrmPrint.data();
}
