/*
 * Lays out a one-page report as named elements at page coordinates, then fills them from a tool
 * form, the print dialog and the main window. The names tie the stages together: a layout step
 * creates an element, a fill step sets its text or drawing under the same name, and the
 * spreadsheet tables list that name again. Layout therefore comes before filling, and renaming an
 * element means changing each of these places.
 */
#include "ToolFormReport.h"

#include "ChartPicture.h"
#include "ControlText.h"
#include "ReportLogo.h"
#include "TFrmPrint.h"
#include "mainwindow/TFrmMainShell.h"

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QObject *ToolFormReport::source(const QString &name) const
{
    // The pointer is a QPointer, so it turns null by itself when the tool form is destroyed; a
    // report that outlives its form then finds no control.
    if (!m_source || name.isEmpty())
        return nullptr;
    // The form need not be a ComponentOwner. If it is not, or its list lacks the name, findChild
    // searches the nested children by object name.
    if (auto *owner = dynamic_cast<ComponentOwner *>(m_source.data())) {
        if (QObject *found = owner->components().find(name))
            return found;
    }
    return m_source->findChild<QObject *>(name);
}

QString ToolFormReport::sourceText(const QString &name) const
{
    return report::controlText(source(name));
}

void ToolFormReport::copy(const QString &element, const QString &sourceName)
{
    // The test is on the control, not on its text: an existing control with an empty text still
    // empties the element, while a missing one leaves it untouched.
    if (QObject *control = source(sourceName))
        setText(element, report::controlText(control));
}

void ToolFormReport::addTitleBand(qreal logoTop)
{
    report::ReportPage &p = page();
    p.addImage(QStringLiteral("QRImage5"), QRectF(39, logoTop, 130, 42)).drawing =
        report::reportLogo();
    report::ReportFont title;
    title.pointSize = 12.0;
    title.bold = true;
    p.addText(QStringLiteral("QRLabTitle"), QRectF(169, 57, 0, 20), QString(), title).autoSize =
        true;
    p.addHRule(38, 756, 83);
    addHeaderFields();
    p.addHRule(38, 756, 118);
    p.addText(QStringLiteral("QRLabResult"), QRectF(40, 121, 713, kLine));
}

// The box starts at 140, so a boxHeight of 462 ends it at 602, where the time rows end and the
// judgement box starts. Those two are fixed and do not follow boxHeight.
void ToolFormReport::addSetTable(qreal boxHeight, Qt::Alignment headings,
                                 const QSizeF &chartSize, qreal timesTop)
{
    report::ReportPage &p = page();
    p.addFrame(QStringLiteral("QRShapeSet"), QRectF(38, 140, 379, boxHeight), kBoxPen);
    p.addText(QStringLiteral("Lblshezhi"), QRectF(44, 144, 361, kLine), QString(), {}, headings);
    addSetRowsAndChart(headings, chartSize);
    addTimeRows(timesTop);
}

void ToolFormReport::addSetRowsAndChart(Qt::Alignment singleHeading, const QSizeF &chartSize)
{
    constexpr qreal kSetRow = 35.0; // two lines of 10 pt
    report::ReportPage &p = page();
    // The value's width is counted back from 414, so its right edge stays inside the border at 417
    // wherever it starts: 212 wide from 202, 213 from 201.
    const auto pair = [&p](int n, qreal top, qreal valueX) {
        report::Element &caption = p.addText(QStringLiteral("Lblpinfan%1_1").arg(n),
                                             QRectF(46, top + 2, 148, kSetRow - 4));
        caption.wordWrap = true;
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        report::Element &value = p.addText(QStringLiteral("Lblpinfan%1_2").arg(n),
                                           QRectF(valueX, top + 2, 414 - valueX, kSetRow - 4));
        value.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    pair(1, 163, 202);
    p.addText(QStringLiteral("Lbldanti"), QRectF(47, 163 + kSetRow + 4, 355, kLine), QString(),
              {}, singleHeading);
    // With rows of 35 the heading's band is 198 to 224, and the two single-unit rows fill 224 to
    // 259 and 259 to 294.
    const qreal single = 163 + kSetRow + 26;
    pair(2, single, 201);
    pair(3, single + kSetRow, 201);
    for (qreal y : {163.0, 163 + kSetRow, single, single + kSetRow, single + 2 * kSetRow})
        p.addHRule(38, 417, y);
    // The single-units heading spans both columns.
    p.addVRule(196, 163, 163 + kSetRow);
    p.addVRule(196, single, single + 2 * kSetRow);

    // The rows end at 294, so the picture starts at 316. Its height must fit above the timesTop
    // given to addSetTable, since nothing here checks for an overlap.
    const qreal chartTop = single + 2 * kSetRow;
    p.addText(QStringLiteral("QRLblProperty"), QRectF(41, chartTop + 4, 0, kLine)).autoSize = true;
    p.addImage(QStringLiteral("QRImg"), QRectF(QPointF(47, chartTop + 22), chartSize));
}

void ToolFormReport::addTimeRows(qreal top)
{
    constexpr qreal kBottom = 602.0; // the set box's bottom rule
    // For example, a top of 502 gives a pitch of 20, rules at 502, 522, 542, 562 and 582, and
    // texts 2 below each rule. The rule at 602 is left to the surrounding frames.
    const qreal pitch = (kBottom - top) / 5;
    report::ReportPage &p = page();
    p.addVRule(201, top, kBottom);
    p.addVRule(330, top, kBottom);
    for (int row = 1; row <= 5; ++row) {
        const qreal rule = top + pitch * (row - 1);
        p.addHRule(38, 417, rule);
        const qreal y = rule + (pitch - kLine) / 2;
        p.addText(QStringLiteral("LblT%1").arg(row), QRectF(40, y, 159, kLine));
        p.addText(QStringLiteral("EdtT%1").arg(row), QRectF(220, y, 100, kLine));
        p.addText(QStringLiteral("BtnT%1").arg(row), QRectF(355, y, 55, kLine));
    }
}

// tableBottom is a page coordinate, not a height: 823 gives a table 200 tall below its top at 623.
void ToolFormReport::addJudgementFrame(qreal tableBottom)
{
    report::ReportPage &p = page();
    p.addFrame(QStringLiteral("QRShapeJudgement"), QRectF(38, 602, 379, 271), kBoxPen);
    p.addText(QStringLiteral("Lblpandingjieguo"), QRectF(42, 605, 0, kLine)).autoSize = true;
    p.addFrame(QStringLiteral("QRShapeTable"),
               QRectF(38, kJudgementTableTop, 378, tableBottom - kJudgementTableTop), 1.0);
}

void ToolFormReport::addRemarksAndVersion(const RemarksPlace &place)
{
    report::ReportPage &p = page();
    p.addFrame(QStringLiteral("QRShapeRemarks"), QRectF(38, 872, 718, place.boxHeight), kBoxPen);
    p.addText(QStringLiteral("QRLabel16"), place.label, QString(), {},
              Qt::AlignRight | Qt::AlignTop);
    p.addMemo(QStringLiteral("QRMemo1"), place.memo);
    report::ReportFont bold;
    bold.bold = true;
    p.addText(QStringLiteral("QRLabel6"), QRectF(48, place.footerTop, 0, kLine), QString(), bold)
        .autoSize = true;
    p.addText(QStringLiteral("QRVersion"), QRectF(place.versionLeft, place.footerTop, 169, kLine),
              QString(), bold);
}

// A heading forms a row of one cell, a part-number row has two cells and a time row three, in the
// order they stand on the page.
void ToolFormReport::addSheetSetAndTimes()
{
    report::ReportPage &p = page();
    p.addSheetTable({sheetRow({"Lblshezhi"}), sheetRow({"Lblpinfan1_1", "Lblpinfan1_2"}),
                     sheetRow({"Lbldanti"}), sheetRow({"Lblpinfan2_1", "Lblpinfan2_2"}),
                     sheetRow({"Lblpinfan3_1", "Lblpinfan3_2"})});
    report::SheetTable times{sheetRow({"QRLblProperty"})};
    for (int n = 1; n <= 5; ++n)
        times.append({{QStringLiteral("LblT%1").arg(n)}, {QStringLiteral("EdtT%1").arg(n)},
                      {QStringLiteral("BtnT%1").arg(n)}});
    p.addSheetTable(times);
}

// For rows = 2 and columns = 2 the title is followed by Lblmingcheng and Lbldanwei, then the same
// names ending in 1, then in 2. columns may be at most 6, the size of the prefix array.
void ToolFormReport::addSheetJudgement(int rows, int columns)
{
    report::SheetTable judgement{sheetRow({"Lblpandingjieguo"})};
    for (int r = 0; r <= rows; ++r) {
        report::SheetRow cells;
        for (int c = 0; c < columns; ++c) {
            const QString name = QLatin1String(kJudgementColumns[size_t(c)]);
            cells.append({r ? name + QString::number(r) : name});
        }
        judgement.append(cells);
    }
    page().addSheetTable(judgement);
}

// The title does not depend on the dialog, so it is set even when dialog is null; the header
// fields then keep what they had.
void ToolFormReport::fillTitleBand(const TFrmPrint *dialog)
{
    if (FrmMainShell && FrmMainShell->LblExtMainTitle)
        setText(QStringLiteral("QRLabTitle"), FrmMainShell->LblExtMainTitle->text());
    if (!dialog)
        return;
    // As typed: no colon, nothing trimmed.
    setText(QStringLiteral("QRLblCaption"), dialog->lblCaption->text());
    setText(QStringLiteral("QRCaption"), dialog->EdtCaption->text());
    setText(QStringLiteral("QRLblUser"), dialog->lbluse->text());
    setText(QStringLiteral("QRUser"), dialog->EdtUser->text());
    setText(QStringLiteral("QRLblDate"), dialog->lbldate->text());
    setText(QStringLiteral("QRDate"), dialog->DateText());
}

void ToolFormReport::fillChart(const QSizeF &chartSize)
{
    // A control that is missing or is not a QChartView gives null here, and that null is passed on
    // to recordChart.
    auto *chart = qobject_cast<QChartView *>(source(QStringLiteral("ChartTime")));
    page().setDrawing(QStringLiteral("QRImg"), report::recordChart(chart, chartSize));
}

// Without a dialog the remarks stay as they are, but the version is still written.
void ToolFormReport::fillRemarksAndVersion(const TFrmPrint *dialog)
{
    if (dialog) {
        setText(QStringLiteral("QRLabel16"), dialog->lblbeizhu->text() + QStringLiteral(": "));
        setText(QStringLiteral("QRMemo1"), dialog->MemBeizhu->toPlainText());
    }
    setVersionText();
}
