#include "TFrmActuator.h"

#include "ConditionSummaryPanel.h"
#include "ResultPage.h"
#include "TFrmActuatorReport.h"
#include "TFrmPrint.h"

#include <QFrame>

// The rows are read now, as the check left them; the report itself is made when Print asks.
void TFrmActuator::FillReportInputRows()
{
    QList<TFrmActuatorReport::InputRowTexts> rows;
    // The whole sequence: a panel the page does not show is still written into the report.
    for (actuator::SummaryPanel panel : actuator::summarySequence(summaryCase()))
        rows << TFrmActuatorReport::InputRowTextsOf(resultPage->summary->panel(panel));
    TFrmActuatorReport::ReplaceLater(this, std::move(rows));
}

// The print dialog may have been kept by another tool; this tool deletes it after use.
void TFrmActuator::SkbPrintClick()
{
    // Without the maker start-up installs, the report of the last check is made here.
    if (!FrmActuatorReport)
        TFrmActuatorReport::ReplaceInstance();
    if (!FrmPrint)
        FrmPrint = new TFrmPrint(window());
    FrmPrint->exec();
    delete FrmPrint.data();
}
