#pragma once

#include "ToolFormReport.h"
#include "forms/LazyForm.h"

#include <QList>
#include <QPointer>
#include <QSizeF>

class TFrmPrint;

// The one-page report of the rotary tool. It copies the texts of the rotary form's controls,
// mostly into elements of the same name, as the form shows them at the moment of printing.
class TFrmRotaryReport : public ToolFormReport
{
    Q_OBJECT

public:
    explicit TFrmRotaryReport(QWidget *parent = nullptr);
    ~TFrmRotaryReport() override;

    static constexpr QSizeF kChartSize{359.0, 166.0};

    // One copied text: the report element and the rotary form control it comes from.
    struct Copy
    {
        QString target;
        QString source;
    };
    // Every copy of a fill, in the order of the report's groups.
    static QList<Copy> CopyTable();

    // Fills the report from the source form, the main window and the print dialog (either may
    // be missing: their elements stay empty).
    void FillReport(const TFrmPrint *dialog);
    void FillForPrint(TFrmPrint &dialog) override;

private:
    void buildLayout();
    // The report's tables for the spreadsheet; the marks' column only when the page has one.
    void describeSheet(bool withMarks);
    // Places the judgement table's columns; without marks (a selection) the other five share
    // the marks' width.
    void layOutJudgementColumns(bool withMarks);
};

// Made on first use by the maker start-up installs.
extern ui::LazyForm<TFrmRotaryReport> FrmRotaryReport;
