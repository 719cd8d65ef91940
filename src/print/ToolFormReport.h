#pragma once

#include "ReportForm.h"

#include <QPointer>
#include <QSizeF>

#include <array>

class TFrmPrint;

// The base of the reports that copy the texts of a tool form's controls as the form shows
// them at the moment of printing: the actuator and the rotary report. Their pages share the
// title band, the set table with the chart and the time rows, the judgement box and the
// remarks; each report places its own rows of conditions, specifications and judgements.
class ToolFormReport : public ReportForm
{
    Q_OBJECT

public:
    using ReportForm::ReportForm;

    // The tool form the texts come from; the tool sets it before printing.
    void setSourceForm(QWidget *form) { m_source = form; }
    QWidget *sourceForm() const { return m_source; }

    // The judgement table's columns, as element name prefixes: name, unit, computed value,
    // allowable value, rate and the mark. Row n's element is the prefix followed by n; the
    // heading's is the prefix alone.
    static constexpr std::array<const char *, 6> kJudgementColumns{
        "Lblmingcheng", "Lbldanwei", "Lblrulizhi", "Lblrongxuzhi", "Lblbilv", "BtnShuoming"};
    // Where the judgement table starts, under the box's heading.
    static constexpr qreal kJudgementTableTop = 623;

protected:
    static constexpr qreal kLine = 16.0; // height of a one-line label at 10 pt
    static constexpr qreal kBoxPen = 2.0;

    // The places of the remarks box and the footer line under it.
    struct RemarksPlace
    {
        qreal boxHeight;
        QRectF label;
        QRectF memo;
        qreal footerTop;
        qreal versionLeft;
    };

    // The control of the source form of that name: from its component list, else a child of
    // that name; null without a source form or a name.
    QObject *source(const QString &name) const;
    // The text the source control shows; empty when there is none.
    QString sourceText(const QString &name) const;
    // Copies the shown text of source control sourceName into element; a control the form
    // lacks leaves the report's own caption.
    void copy(const QString &element, const QString &sourceName);

    // The logo (its top at logoTop), the title, the header fields between their rules and the
    // result heading.
    void addTitleBand(qreal logoTop);
    // The set table's box (boxHeight tall), its heading, the part-number rows, the chart and
    // the time rows from timesTop. headings aligns the set's and the single units' headings.
    void addSetTable(qreal boxHeight, Qt::Alignment headings, const QSizeF &chartSize,
                     qreal timesTop);
    // The judgement box with its heading, and the frame of its table down to tableBottom.
    void addJudgementFrame(qreal tableBottom);
    void addRemarksAndVersion(const RemarksPlace &place);

    // The spreadsheet's tables of the set and the time rows, after the head's.
    void addSheetSetAndTimes();
    // The judgement table for the spreadsheet: the heading row and rows 1..rows of the first
    // columns columns.
    void addSheetJudgement(int rows, int columns);

    // The title from the main window and the header fields as typed in the print dialog.
    void fillTitleBand(const TFrmPrint *dialog);
    // The source form's chart drawn anew for the report's box, in memory: no file is left.
    void fillChart(const QSizeF &chartSize);
    // The remarks of the print dialog and the program's version.
    void fillRemarksAndVersion(const TFrmPrint *dialog);

private:
    // The part-number rows of the set table (each two lines tall: a set's caption is long in
    // every language), the single-units heading between them (singleHeading aligns it), their
    // rules, and the characteristics label and chart below.
    void addSetRowsAndChart(Qt::Alignment singleHeading, const QSizeF &chartSize);
    // The five time rows (name, value, unit) under the chart, evenly from top to the set box's
    // bottom, with their rules.
    void addTimeRows(qreal top);

    QPointer<QWidget> m_source;
};
