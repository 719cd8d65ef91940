#include "TFrmActuator.h"

#include "ConditionSummaryPanel.h"
#include "ResultPage.h"
#include "TFrmActuatorReport.h"
#include "TFrmPrint.h"

#include <QFrame>

#include <algorithm>

// The rows are read now, as the check left them; the report itself is made when Print asks.
void TFrmActuator::FillReportInputRows()
{
    QList<TFrmActuatorReport::InputRowTexts> rows;
    // The whole sequence: a panel the page does not show is still written into the report.
    for (actuator::SummaryPanel panel : actuator::summarySequence(summaryCase())) {
        for (const auto &row : reportRowControls(resultPage->summary->panel(panel)))
            rows << TFrmActuatorReport::InputRowTextsOf(row);
    }
    TFrmActuatorReport::ReplaceLater(this, std::move(rows));
}

// Finding a control by name walks the panel's children; the texts are read at every check.
const QList<TFrmActuatorReport::InputRowControls> &
TFrmActuator::reportRowControls(const QWidget *panel)
{
    QList<TFrmActuatorReport::InputRowControls> &controls = m_reportRowControls[panel];
    const bool found = !controls.isEmpty()
                       && std::all_of(controls.cbegin(), controls.cend(),
                                      [](const auto &row) { return row.complete(); });
    if (!found)
        controls = TFrmActuatorReport::InputRowControlsOf(panel);
    return controls;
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
