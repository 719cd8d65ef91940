#pragma once

#include "ToolFormReport.h"
#include "forms/LazyForm.h"

#include <QList>
#include <QPointer>

// The report of the actuator tool. Its input rows QRLabel<n>_1 (name), _2 (value) and _3
// (unit), n = 1..23, are written by the actuator tool at each model check (ClearInputRows,
// then AddInputRow per summary panel); everything else is copied from the actuator form, the
// main window and the print dialog by FillReport just before each output.
class TFrmActuatorReport : public ToolFormReport
{
    Q_OBJECT

public:
    explicit TFrmActuatorReport(QWidget *parent = nullptr);
    ~TFrmActuatorReport() override;

    static constexpr int kInputRows = 23;
    static constexpr int kResultRows = 7;
    static constexpr int kLoadRateRows = 12; // rows of the actuator form's load-rate table
    static constexpr int kSpecRows = 10;
    static constexpr QSizeF kChartSize{359.0, 160.0};

    // The texts of one input row as the summary panel shows them at the check.
    struct InputRowTexts
    {
        QString label;
        QString value;
        QString unit;
        // The row has no unit control: its value may take the unit's column too.
        bool withoutUnit = false;
    };
    // The rows a summary panel adds, read from its controls; empty for a panel of no other name.
    static QList<InputRowTexts> InputRowTextsOf(const QWidget *Panel);
    // The controls one input row is read from, found by name in its panel; a name the panel
    // lacks stays null, and so does the unit of a row without one.
    struct InputRowControls
    {
        QPointer<QObject> label;
        QPointer<QObject> value;
        QPointer<QObject> unit;
        bool withoutUnit = false;
        // Every control the row names was found and is still there.
        bool complete() const { return label && value && (withoutUnit || unit); }
    };
    // The controls of the rows a summary panel adds (InputRowTextsOf reads them at once).
    static QList<InputRowControls> InputRowControlsOf(const QWidget *Panel);
    static InputRowTexts InputRowTextsOf(const InputRowControls &row);

    // Empties every input row and makes row 1 the next to write.
    void ClearInputRows();
    // Writes the rows of one summary panel of the actuator form (table InputRowsOf) from
    // RowIndex on and advances RowIndex by one per row. A panel of no other name changes
    // nothing; rows past the 23rd are dropped (RowIndex stops at 24).
    void AddInputRow(QWidget *Panel);
    // Fills everything but the input rows from the actuator form, the main window and FrmPrint.
    void FillReport();
    // The load-rate rows whose panel is not hidden, closed up in their number order.
    void FillResultRows();

    // The next input row to write (1..24).
    int RowIndex = 1;

    void FillForPrint(TFrmPrint &dialog) override;

    // One input row of a summary panel: the names of its caption, value and unit controls
    // (unit empty: the row has no unit).
    struct InputRowSource
    {
        QString label;
        QString value;
        QString unit;
    };
    // The rows a summary panel adds, by the panel's name; empty for any other name.
    static QList<InputRowSource> InputRowsOf(const QString &panelName);
    // The time row (1..5) of the actuator form that report time row reportRow shows: with the
    // pushing time row shown, row 4 shows T5 and row 5 shows T4; without it row 5 is empty (0).
    static int TimeRowSource(int reportRow, bool t5Shown);

    // Makes a new report the current FrmActuatorReport and deletes the one it replaces (which
    // no dialog can hold: the print dialog reads the global at each press). Without a source
    // form it takes the form and input rows of the last ReplaceLater.
    static TFrmActuatorReport *ReplaceInstance(QWidget *sourceForm = nullptr);
    // Deletes the current report and keeps the input rows of a check for the report made when
    // it is next asked for: a check does not pay for a report nobody may print.
    static void ReplaceLater(QWidget *sourceForm, QList<InputRowTexts> rows);
    // Deletes the current report (at the end of the program).
    static void ReleaseInstance();

private:
    void buildLayout();
    void buildJudgementTable();
    void buildInputAndSpecifications();
    // The report's tables for the spreadsheet: one row per report row.
    void describeSheet();
    void fillFrom(const TFrmPrint *dialog);
    void fillTimes();
    void fillSpecifications();
    void setValueWidth(int row, bool withoutUnit);
    void writeInputRows(const QList<InputRowTexts> &rows);
};

// The report the print dialog produces for the actuator tool.
// Made on first use by the maker start-up installs.
extern ui::LazyForm<TFrmActuatorReport> FrmActuatorReport;
