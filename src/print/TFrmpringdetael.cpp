/*
 * Prints a detailed one-page report from a TPrintPara record. The constructor lays out the fixed
 * page once, and each fill then writes new texts into the same elements, which are found again by
 * their string names. The number of input, specification and load-factor rows varies, so those
 * rows are removed and rebuilt on each fill under a common name prefix. A last step describes the
 * same elements by name as tables for the spreadsheet, so a name changed in the layout or the row
 * builders has to change there too. A fill from the print dialog must read the dialog's controls
 * into the record first.
 */
#include "TFrmpringdetael.h"

#include "ReportLogo.h"
#include "TFrmPrint.h"
#include "TextUnits.h"

#include "forms/TFrmSplash.h"

#include <QFileInfo>
#include <QImage>
#include <QPicture>

#include <algorithm>

ui::LazyForm<TFrmpringdetael> Frmpringdetael;

namespace {

using report::Element;
using report::ReportFont;
using report::SheetCell;

// Fixed places of the design page (design px).
constexpr qreal kInputLeft = 416, kInputTop = 140;
constexpr qreal kSpecLeft = 416, kSpecTop = 544;
// The width has to agree with the column edges below: 38 + 378 = 416, the last edge of both
// arrays. The frames are drawn from these constants, the rules and cells from the edges.
constexpr qreal kTableX = 38, kTableY = 644, kTableW = 378;
// Column edges of the load-factor table (name, value, allowable, load factor, unit and, in a
// calculation, the marks, which have no heading), from the table's left edge to its right:
// the load factor's heading is wider than its values. A selection has no marks; its five
// columns share the width.
constexpr qreal kEdgesWithMarks[7] = {38, 160, 216, 274, 340, 386, 416};
// The name column keeps its 122 px. The 30 px of the marks' column go to the value (56 to 62), the
// allowable value (58 to 68) and the unit (46 to 60). This array has six entries, one fewer than
// the other, so a loop over it must stop at five columns.
constexpr qreal kEdgesWithoutMarks[6] = {38, 160, 222, 290, 356, 416};
// In column order: BuildLoadTable places heading c between edges c and c + 1, and its cells follow
// the same order.
const char *const kLoadHeadings[5] = {"QRLblName", "QRLblValue", "QRLblPermitValue",
                                      "QRLblDetermi", "QRLblUnit"};
// The characteristics, cycle-time and load-factor tables are set in 9 pt: their rows are
// 20 px apart and their columns hold a name, a value and a unit side by side.
constexpr qreal kTablePoints = 9;
// A value longer than this many code-page units prints in a wide box in a small font.
constexpr int kLongValueUnits = 30;
// Names end at 200 from a box's left with their colon; values start a gap after it and a long
// one wraps inside the box (340 wide).
constexpr qreal kValueOffset = 205;
// Comes to 131 px: a long value runs from 205 to 336 in the 340 px box and stops 4 px short of its
// right side.
constexpr qreal kLongValueWidth = 340 - kValueOffset - 4;

// Marks the elements that belong to one fill, such as "rt_InName0" or "rt_Load0_2". BuildRows
// deletes by this prefix, so a fixed element of the layout must not have a name that starts with
// it.
const char *const kRunTimePrefix = "rt_";

// An empty text still gives ": ", unlike the names in buildNameValueRows, which drop the colon
// when there is no name.
QString colon(const QString &text) { return text + QStringLiteral(": "); }

// A calculation marks its load factors; a selection leaves every mark empty.
bool hasMarks(const TPrintPara &Para)
{
    // One mark in one row is enough to give the table its sixth column; an empty list of rows
    // gives none. BuildLoadTable and describeSheet both ask here, which keeps the page and the
    // spreadsheet at the same number of columns.
    return std::any_of(Para.LoadRows.cbegin(), Para.LoadRows.cend(),
                       [](const TResultValue &row) { return !row.Judge.isEmpty(); });
}

} // namespace

TFrmpringdetael::TFrmpringdetael(QWidget *parent)
    : ReportForm(QStringLiteral("Frmpringdetael"), parent)
{
    buildLayout();
    applyTexts();
    TFrmSplash::StepProgress(15);
}

TFrmpringdetael::~TFrmpringdetael() = default;

// Creates the elements that stay for the life of the form. The sizes given to the load-factor
// frame, its rules, headings and note are starting values that BuildLoadTable adjusts. The boxes
// for inputs and specifications get headings here but no rows.
void TFrmpringdetael::buildLayout()
{
    report::ReportPage &p = page();
    const ReportFont bold = reportFont(10, true);
    // Page header and title bands.
    p.addImage(QStringLiteral("QRImage5"), QRectF(39, 38, 130, 42)).drawing =
        report::reportLogo();
    p.addText(QStringLiteral("QRLabTitle"), QRectF(169, 57, 580, 22), {},
              reportFont(12, true));
    p.addHRule(38, 756, 83);
    addHeaderFields();
    p.addHRule(38, 756, 118);
    p.addText(QStringLiteral("QRLabResult"), QRectF(40, 121, 713, 16), {}, bold);

    // Device table.
    p.addFrame(QStringLiteral("QRShapeDevice"), QRectF(38, 140, 379, 477), 2);
    p.addText(QStringLiteral("QRDevice"), QRectF(42, 145, 150, 16), {}, bold);
    p.addText(QStringLiteral("QRNumber"), QRectF(200, 145, 210, 16), {}, bold);
    const std::tuple<const char *, const char *, qreal> device[] = {
        {"QRLblModel_No", "QRModel_No", 170},
        {"QRLblController", "QRController", 195},
        {"QRLblSoftware", "QRSoftware", 221},
        {"QRLblTeaching_box", "QRTeaching_box", 247}};
    for (auto [label, value, y] : device) {
        p.addText(QLatin1String(label), QRectF(41, y, 152, 16));
        p.addText(QLatin1String(value), QRectF(200, y, 214, 16));
    }
    for (qreal y : {163, 189, 215, 241, 267})
        p.addHRule(38, 417, y);
    // Stands between the labels, which end at 193, and the values, which start at 200, and stops
    // at the last rule so that it does not run into the characteristics below.
    p.addVRule(196, 140, 267);

    // Characteristics.
    p.addText(QStringLiteral("QRLblProperty"), QRectF(41, 271, 370, 16), {}, bold);
    p.addImage(QStringLiteral("QRImgPos"), QRectF(QPointF(59, 291), kChartSize));
    // Characteristics (name, value, unit) beside the cycle times (name, value, unit), six rows
    // on a 21 px grid. The time names ("Constant-speed time T2") are the longest texts.
    constexpr qreal kRowsTop = 485, kRowPitch = 21;
    // The time unit may be "ms".
    const qreal edges[7] = {38, 126, 180, 222, 352, 392, 416};
    const ReportFont table = reportFont(kTablePoints);
    // Names read from the left; values and units stand in the middle of their cells.
    const auto cell = [&p, &table, &edges](const QString &name, int column, int row) {
        // Columns 0 and 3 are the two name columns. A cell keeps 1 px free on both sides: "Res2_1"
        // in column 3, row 1 starts at 222 + 1 = 223, is 352 - 222 - 2 = 128 wide and has its top
        // at 485 + 21 + 3 = 509.
        const bool names = column == 0 || column == 3;
        p.addText(name, QRectF(edges[column] + 1, kRowsTop + kRowPitch * row + 3,
                               edges[column + 1] - edges[column] - 2, 16),
                  {}, table, (names ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    };
    // Names and values are numbered apart: the first row pairs the name QRLabel9 with the value
    // QRLabel1, the fourth QRLabel12 with QRLabel4. FillReport and describeSheet repeat this
    // pairing.
    for (int r = 0; r < 4; ++r) {
        cell(QStringLiteral("QRLabel%1").arg(9 + r), 0, r);
        cell(QStringLiteral("QRLabel%1").arg(1 + r), 1, r);
        cell(QStringLiteral("InUnit%1").arg(1 + r), 2, r);
    }
    cell(QStringLiteral("QrLabSpeciality1"), 0, 4);
    cell(QStringLiteral("QrLabSpeciality2"), 1, 4);
    cell(QStringLiteral("InUnit5"), 2, 4);
    cell(QStringLiteral("QrLabSpeciality3"), 0, 5);
    cell(QStringLiteral("QrLabSpeciality4"), 1, 5);
    cell(QStringLiteral("InUnit6"), 2, 5);
    // A second name line of row 5 or 6 stands in the times' free sixth row.
    cell(QStringLiteral("QrLabSpecialityAdd"), 3, 5);
    for (int r = 0; r <= 6; ++r)
        p.addHRule(38, 417, kRowsTop + kRowPitch * r);
    // Inner rules only, since edges 38 and 416 fall on the sides of the box. They end at 485 + 6 *
    // 21 = 611, just above the box's bottom at 617.
    for (int c = 1; c < 6; ++c)
        p.addVRule(edges[c], kRowsTop, kRowsTop + 6 * kRowPitch);
    for (int r = 0; r < 5; ++r) {
        cell(QStringLiteral("Res%1_1").arg(r + 1), 3, r);
        cell(QStringLiteral("Res%1_2").arg(r + 1), 4, r);
        cell(QStringLiteral("Res%1_3").arg(r + 1), 5, r);
    }

    // Load-factor table.
    p.addFrame(QStringLiteral("QRShapeLoad"), QRectF(38, 616, 379, 257), 2);
    p.addText(QStringLiteral("QRLabel13"), QRectF(43, 623, 360, 16), {}, bold);
    p.addFrame(QStringLiteral("QRSpTable"), QRectF(kTableX, kTableY, kTableW, 26));
    // The frame of the first load row, which is why the frames added during a fill begin with row
    // 2. It is 27 px high on a 26 px pitch, so its bottom border falls on the top border of the
    // next row.
    p.addFrame(QStringLiteral("QRShape17"), QRectF(kTableX, kTableY + 26, kTableW, 27));
    // The fifth rule, at 386, separates the units from the marks; BuildLoadTable hides it when
    // there are no marks.
    for (int c = 0; c < 5; ++c)
        p.addLine(QStringLiteral("QRSpVertical%1").arg(c + 1),
                  QLineF(kEdgesWithMarks[c + 1], kTableY, kEdgesWithMarks[c + 1], kTableY + 26),
                  0);
    for (int c = 0; c < 5; ++c)
        p.addText(QLatin1String(kLoadHeadings[c]),
                  QRectF(kEdgesWithMarks[c] + 1, 650,
                         kEdgesWithMarks[c + 1] - kEdgesWithMarks[c] - 2, 16),
                  {}, reportFont(kTablePoints), Qt::AlignHCenter | Qt::AlignTop);
    p.addText(QStringLiteral("QRLabel5"), QRectF(43, kTableY + 26 + 5, 302, 16));

    // Input conditions and specifications: boxes and headings; rows come with each fill.
    p.addFrame(QStringLiteral("QRShape2"), QRectF(kInputLeft, kInputTop, 340, 405), 2);
    p.addText(QStringLiteral("QRLabel8"), QRectF(423, 144, 320, 16), {}, bold);
    p.addFrame(QStringLiteral("QRShape4"), QRectF(kSpecLeft, kSpecTop, 340, 329), 2);
    p.addText(QStringLiteral("QRLabel30"), QRectF(421, 549, 320, 16), {}, bold);

    // Remarks and footer.
    p.addFrame(QStringLiteral("QRShapeRemarks"), QRectF(38, 872, 718, 212), 2);
    // The position is the right end of the text: the label ends at 113, 2 px before the remarks
    // start at 115, however long its translation is.
    p.addRightAlignedText(QStringLiteral("QRLabel16"), 48 + 65, 880);
    p.addMemo(QStringLiteral("QRMemo1"), QRectF(115, 880, 631, 193));
    p.addText(QStringLiteral("QRLabel6"), QRectF(48, 1088, 46, 16), {}, bold);
    p.addText(QStringLiteral("QRVersion"), QRectF(96, 1088, 169, 16), {}, bold);
}

void TFrmpringdetael::FillForPrint(TFrmPrint &dialog)
{
    // Must come before the fill: FillReport receives a copy of PrintPara, so anything read from
    // the controls later would not reach the page.
    dialog.ReadInputs();
    FillReport(dialog.PrintPara);
}

// The elements keep their texts from one print to the next, so parts that a record may lack are
// written as empty rather than skipped. Otherwise a print would show values of the one before it.
void TFrmpringdetael::FillReport(TPrintPara Para)
{
    setText(QStringLiteral("QRLabTitle"), Para.ReportTitle);
    setText(QStringLiteral("QRLblCaption"), colon(Para.CaptionLabel));
    setText(QStringLiteral("QRLblUser"), colon(Para.UserLabel));
    setText(QStringLiteral("QRLblDate"), colon(Para.DateLabel));
    setText(QStringLiteral("QRCaption"), Para.Caption);
    setText(QStringLiteral("QRUser"), Para.User);
    setText(QStringLiteral("QRDate"), Para.DateText);
    setText(QStringLiteral("QRLabResult"), colon(Para.ResultHeading));
    setText(QStringLiteral("QRLabel8"), colon(Para.InputHeading));
    setText(QStringLiteral("QRLabel30"), colon(Para.SpecHeading));
    setText(QStringLiteral("QRLabel13"), colon(Para.LoadHeading));

    // Rows a record lacks print empty, rows it has beyond the page's are ignored.
    const auto property = [&Para](int i) { return Para.Properties.value(i); };
    // Indices 0 to 2 are the name, value and unit of the fifth characteristic and 3 to 5 those of
    // the sixth; 6 is the second name line that both share. They are cleared up front because the
    // code below fills them only for a record with six or more properties: with five, just the
    // first four print.
    const QStringList sixRowLabels = {QStringLiteral("QrLabSpeciality1"),
                                      QStringLiteral("QrLabSpeciality2"), QStringLiteral("InUnit5"),
                                      QStringLiteral("QrLabSpeciality3"),
                                      QStringLiteral("QrLabSpeciality4"), QStringLiteral("InUnit6"),
                                      QStringLiteral("QrLabSpecialityAdd")};
    for (const QString &name : sixRowLabels)
        setText(name, QString());
    // The heading decides for the whole block: when it is empty, the chart and the characteristics
    // stay blank even if the record holds properties.
    if (!Para.PropertyHeading.isEmpty()) {
        setText(QStringLiteral("QRLblProperty"), colon(Para.PropertyHeading));
        showChart(Para);
        if (Para.Properties.size() >= 6) {
            for (int r = 4; r < 6; ++r) {
                const TInPutNameValue row = property(r);
                const QString nameLabel = r == 4 ? sixRowLabels[0] : sixRowLabels[3];
                const QString valueLabel = r == 4 ? sixRowLabels[1] : sixRowLabels[4];
                const QString unitLabel = r == 4 ? sixRowLabels[2] : sixRowLabels[5];
                // Both rows write their second line to the same element. If both have one, the
                // sixth row is written last and its line stays; addRow further down tests the
                // sixth row first for the same reason.
                if (!row.SubName.isEmpty()) {
                    setText(nameLabel, row.Name + QStringLiteral("  "));
                    setText(sixRowLabels[6], row.SubName);
                } else {
                    setText(nameLabel, row.Name);
                }
                setText(unitLabel, row.Unit);
                setText(valueLabel, row.Value);
            }
        }
        for (int r = 0; r < 4; ++r) {
            setText(QStringLiteral("QRLabel%1").arg(9 + r), property(r).Name);
            setText(QStringLiteral("QRLabel%1").arg(1 + r), property(r).Value);
            setText(QStringLiteral("InUnit%1").arg(1 + r), property(r).Unit);
        }
    } else {
        setText(QStringLiteral("QRLblProperty"), QString());
        // The picture element outlives the fill, so the chart of an earlier print has to be taken
        // out along with the texts.
        page().setImage(QStringLiteral("QRImgPos"), QImage());
        for (int r = 0; r < 4; ++r) {
            setText(QStringLiteral("QRLabel%1").arg(9 + r), QString());
            setText(QStringLiteral("QRLabel%1").arg(1 + r), QString());
            setText(QStringLiteral("InUnit%1").arg(1 + r), QString());
        }
    }
    for (int r = 0; r < 5; ++r) {
        const TResultValue row = Para.CycleTimes.value(r);
        setText(QStringLiteral("Res%1_1").arg(r + 1), row.Name);
        setText(QStringLiteral("Res%1_2").arg(r + 1), row.Value);
        setText(QStringLiteral("Res%1_3").arg(r + 1), row.Unit);
    }
    BuildRows(Para);
    const TSelectResult &d = Para.Device;
    const std::pair<const char *, QString> device[] = {
        {"QRDevice", d.DeviceHeading},        {"QRNumber", d.NumberHeading},
        {"QRLblModel_No", d.ModelNoLabel},    {"QRLblController", d.ControllerLabel},
        {"QRLblSoftware", d.SoftwareLabel},   {"QRLblTeaching_box", d.TeachingBoxLabel},
        {"QRModel_No", d.ModelNo},            {"QRController", d.Controller},
        {"QRSoftware", d.Software},           {"QRTeaching_box", d.TeachingBox}};
    for (const auto &[name, text] : device)
        setText(QLatin1String(name), text);
    setText(QStringLiteral("QRLabel16"), colon(Para.RemarksLabel));
    setText(QStringLiteral("QRMemo1"), Para.Remarks);
    // The second name line of the characteristics belongs to the row whose line it is.
    const int addRow = !property(5).SubName.isEmpty() ? 6 : !property(4).SubName.isEmpty() ? 5 : 0;
    describeSheet(Para, addRow);
}

// Lists element names, not texts, so they must match those given by buildLayout and the row
// builders exactly. specialityAddRow is 5 or 6 for the characteristic that owns the second name
// line, or 0 when neither has one.
void TFrmpringdetael::describeSheet(const TPrintPara &Para, int specialityAddRow)
{
    report::ReportPage &p = page();
    p.clearSheet();
    addSheetHead();
    p.addSheetTable({sheetRow({"QRDevice", "QRNumber"}),
                     sheetRow({"QRLblModel_No", "QRModel_No"}),
                     sheetRow({"QRLblController", "QRController"}),
                     sheetRow({"QRLblSoftware", "QRSoftware"}),
                     sheetRow({"QRLblTeaching_box", "QRTeaching_box"})});
    report::SheetTable properties{sheetRow({"QRLblProperty"})};
    for (int r = 0; r < 4; ++r)
        properties.append({{QStringLiteral("QRLabel%1").arg(9 + r)},
                           {QStringLiteral("QRLabel%1").arg(1 + r)},
                           {QStringLiteral("InUnit%1").arg(1 + r)}});
    // The owner's name cell lists two elements, its name and this second line. With 6, for
    // example, QrLabSpeciality3 gets it and QrLabSpeciality1 stands alone.
    const QString add = QStringLiteral("QrLabSpecialityAdd");
    properties.append({specialityAddRow == 5 ? SheetCell{QStringLiteral("QrLabSpeciality1"), add}
                                             : SheetCell{QStringLiteral("QrLabSpeciality1")},
                       {QStringLiteral("QrLabSpeciality2")}, {QStringLiteral("InUnit5")}});
    properties.append({specialityAddRow == 6 ? SheetCell{QStringLiteral("QrLabSpeciality3"), add}
                                             : SheetCell{QStringLiteral("QrLabSpeciality3")},
                       {QStringLiteral("QrLabSpeciality4")}, {QStringLiteral("InUnit6")}});
    p.addSheetTable(properties);
    report::SheetTable times;
    for (int r = 1; r <= 5; ++r)
        times.append({{QStringLiteral("Res%1_1").arg(r)}, {QStringLiteral("Res%1_2").arg(r)},
                      {QStringLiteral("Res%1_3").arg(r)}});
    p.addSheetTable(times);
    const QString prefix = QLatin1String(kRunTimePrefix);
    const bool withMarks = hasMarks(Para);
    report::SheetTable load{sheetRow({"QRLabel13"})};
    report::SheetRow headings;
    for (const char *heading : kLoadHeadings)
        headings.append({QLatin1String(heading)});
    // The marks have no heading, so an empty cell brings the heading row to six cells like the
    // rows below it.
    if (withMarks)
        headings.append(SheetCell{});
    load.append(headings);
    // Rows and columns count from 0 as in BuildLoadTable: the allowable value of the first row is
    // "rt_Load0_2".
    for (int r = 0; r < Para.LoadRows.size(); ++r) {
        report::SheetRow cells;
        for (int c = 0; c < (withMarks ? 6 : 5); ++c)
            cells.append({prefix + QStringLiteral("Load%1_%2").arg(r).arg(c)});
        load.append(cells);
    }
    load.append(sheetRow({"QRLabel5"}));
    p.addSheetTable(load);
    const auto nameValueRows = [&p, &prefix](const char *heading, const QString &kind,
                                             qsizetype n) {
        // A name cell lists the name and its second line together. The second line is listed for
        // every row, while buildNameValueRows creates that element only for rows that have one, so
        // a listed name may have no element on the page.
        report::SheetTable table{{{QLatin1String(heading)}}};
        for (qsizetype i = 0; i < n; ++i)
            table.append({{prefix + kind + QStringLiteral("Name%1").arg(i),
                           prefix + kind + QStringLiteral("Sub%1").arg(i)},
                          {prefix + kind + QStringLiteral("Value%1").arg(i)}});
        p.addSheetTable(table);
    };
    nameValueRows("QRLabel8", QStringLiteral("In"), Para.Inputs.size());
    nameValueRows("QRLabel30", QStringLiteral("Spec"), Para.Specs.size());
    addSheetFoot();
}

void TFrmpringdetael::showChart(const TPrintPara &Para)
{
    const QString name = QStringLiteral("QRImgPos");
    // A recorded drawing takes precedence over a chart file; the file is not looked at when there
    // is one.
    if (!Para.ChartDrawing.isEmpty()) {
        QPicture drawing;
        drawing.setData(Para.ChartDrawing.constData(), uint(Para.ChartDrawing.size()));
        page().setDrawing(name, drawing);
        return;
    }
    // A chart that is missing prints no picture, never the chart of an earlier print.
    QImage chart;
    // When there is no file, or it cannot be loaded, the image stays null, and passing it on below
    // still replaces the earlier picture.
    if (!Para.ChartFile.isEmpty() && QFileInfo::exists(Para.ChartFile))
        chart.load(Para.ChartFile);
    page().setImage(name, chart);
}

// Rows are 20 px apart and each two-line row pushes what follows down by another 10. With top 140,
// a two-line row 0 has its name at 162, its second line at 178 and its value at 175; a single-line
// row 1 then has name and value at 140 + 25 + 20 + 10 = 195. Nothing here checks the bottom of the
// box: 19 single-line rows end at 540 in the input box, which closes at 545.
void TFrmpringdetael::buildNameValueRows(const QList<TInPutNameValue> &rows,
                                         const QString &prefix, qreal left, qreal top,
                                         QStringList &names, QStringList &subs)
{
    report::ReportPage &p = page();
    QStringList values;
    int twoLineBefore = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const TInPutNameValue &row = rows.at(i);
        // A second line of blanks counts as none, so it takes no extra height.
        const bool twoLines = !row.SubName.trimmed().isEmpty();
        const QString name = prefix + QStringLiteral("Name%1").arg(i);
        if (twoLines) {
            // The colon closes the whole name, so here it goes to the second line and the first is
            // printed without one.
            p.addRightAlignedText(name, left + 200, top + 22 + 20 * i + 10 * twoLineBefore,
                                  row.Name, reportFont());
            const QString sub = prefix + QStringLiteral("Sub%1").arg(i);
            p.addRightAlignedText(sub, left + 200, top + 28 + 20 * i + 10 * (twoLineBefore + 1),
                                  row.SubName + QLatin1Char(':'),
                                  reportFont(8));
            subs << sub;
        } else {
            p.addRightAlignedText(name, left + 200, top + 25 + 20 * i + 10 * twoLineBefore,
                                  row.Name.isEmpty() ? QString() : row.Name + QLatin1Char(':'),
                                  reportFont());
        }
        names << name;
        // Includes the row itself, so the value of a two-line row drops 10 px and stands near the
        // second line instead of the first.
        const int upToThis = twoLineBefore + (twoLines ? 1 : 0);
        const QString value = prefix + QStringLiteral("Value%1").arg(i);
        const qreal y = top + 25 + 20 * i + 10 * upToThis;
        // The limit itself still counts as short: 30 units print in the normal font, 31 in the
        // wide box.
        if (report::textUnits(row.Value) > kLongValueUnits) {
            // The reference is used up before the next element is added, because adding can move
            // the elements in memory.
            Element &e = p.addText(value, QRectF(left + kValueOffset, y, kLongValueWidth, 30), row.Value,
                                   reportFont(8),
                                   Qt::AlignCenter);
            e.wordWrap = true;
        } else {
            Element &e = p.addText(value, QRectF(left + kValueOffset, y, 150, 15), row.Value,
                                   reportFont());
            e.autoSize = true;
            e.wordWrap = true;
        }
        values << value;
        twoLineBefore = upToThis;
    }
    // Values follow after all the names instead of alternating with them: with three rows, entries
    // 0 to 2 are names and 3 to 5 the values, so the value of row i is at 3 + i.
    names << values;
}

void TFrmpringdetael::BuildRows(const TPrintPara &Para)
{
    // The rows of the previous fill go first, so two fills never pile up labels.
    page().removeWithPrefix(QLatin1String(kRunTimePrefix));
    // These lists hold names of the elements just removed, and the builders below append to them,
    // so they have to start empty.
    InputNameLabels.clear();
    InputSubLabels.clear();
    SpecNameLabels.clear();
    SpecSubLabels.clear();
    LoadCellLabels.clear();
    LoadRowShapes.clear();
    const QString prefix = QLatin1String(kRunTimePrefix);
    buildNameValueRows(Para.Inputs, prefix + QStringLiteral("In"), kInputLeft, kInputTop,
                       InputNameLabels, InputSubLabels);
    buildNameValueRows(Para.Specs, prefix + QStringLiteral("Spec"), kSpecLeft, kSpecTop,
                       SpecNameLabels, SpecSubLabels);
    BuildLoadTable(Para);
    setVersionText();
}

// Fits the fixed table to the number of rows and columns, then adds the cells. With three rows the
// frame is 26 * 4 = 104 px high, from 644 to 748; the row frames start at 670, 696 and 722 and the
// cell texts at 676, 702 and 728.
void TFrmpringdetael::BuildLoadTable(const TPrintPara &Para)
{
    report::ReportPage &p = page();
    const int n = int(Para.LoadRows.size());
    const QString prefix = QLatin1String(kRunTimePrefix);
    // The marks' column only where there are marks (a calculation): no empty column.
    const bool withMarks = hasMarks(Para);
    const int columns = withMarks ? 6 : 5;
    const qreal *edges = withMarks ? kEdgesWithMarks : kEdgesWithoutMarks;
    const qreal height =
        n > 0 ? 26.0 * (n + 1) : p.find(QStringLiteral("QRSpTable"))->rect.height();
    if (n > 0) {
        p.find(QStringLiteral("QRSpTable"))->rect.setHeight(height);
        p.find(QStringLiteral("QRShape17"))->rect = QRectF(kTableX, kTableY + 26, kTableW, 27);
        // Row 1 uses the fixed QRShape17, so three rows need two added frames, "rt_LoadRow2" and
        // "rt_LoadRow3".
        for (int r = 2; r <= n; ++r) {
            const QString name = prefix + QStringLiteral("LoadRow%1").arg(r);
            p.addFrame(name, QRectF(kTableX, kTableY + 52 + 26 * (r - 2), kTableW, 27));
            LoadRowShapes << name;
        }
    }
    for (int c = 0; c < 5; ++c) {
        const QString name = QStringLiteral("QRSpVertical%1").arg(c + 1);
        report::Element *line = p.find(name);
        // Without marks the fifth rule is hidden: 4 + 1 < 5 is false. Its edge, 416, is still read
        // below and is the last entry of the shorter array.
        line->visible = c + 1 < columns;
        line->line = QLineF(edges[c + 1], kTableY, edges[c + 1], kTableY + height);
        // The element holds its place twice, as a line and as a rectangle; both have to move
        // together.
        line->rect = QRectF(line->line.p1(), line->line.p2()).normalized();
        line->penWidth = 0;
        // The row frames were added after these fixed rules, so the rules are raised above them
        // again.
        p.bringToFront(name);
    }
    // The headings move with the edges: the unit's is 44 px wide beside a marks' column (340 to
    // 386) and 58 px without one (356 to 416).
    for (int c = 0; c < 5; ++c)
        p.find(QLatin1String(kLoadHeadings[c]))->rect =
            QRectF(edges[c] + 1, 650, edges[c + 1] - edges[c] - 2, 16);
    const TResultName &h = Para.LoadColumns;
    setText(QStringLiteral("QRLblName"), h.Name);
    setText(QStringLiteral("QRLblValue"), h.Value);
    setText(QStringLiteral("QRLblPermitValue"), h.MaxValue);
    setText(QStringLiteral("QRLblDetermi"), h.Rate);
    setText(QStringLiteral("QRLblUnit"), h.Unit);
    for (int r = 0; r < n; ++r) {
        const TResultValue &row = Para.LoadRows.at(r);
        // Same order as the headings and the edges. The mark comes last, so stopping at five
        // columns leaves out just that one.
        const QString cells[6] = {row.Name, row.Value, row.MaxValue, row.Rate, row.Unit, row.Judge};
        for (int c = 0; c < columns; ++c) {
            const QString name = prefix + QStringLiteral("Load%1_%2").arg(r).arg(c);
            p.addText(name,
                      QRectF(edges[c] + 1, kTableY + 32 + 26 * r, edges[c + 1] - edges[c] - 2, 16),
                      cells[c], reportFont(kTablePoints), Qt::AlignHCenter | Qt::AlignTop);
            LoadCellLabels << name;
        }
    }
    // The note always sits 5 px below the table frame (elements are found again: adding rows
    // may have moved them in memory).
    const qreal tableBottom = p.find(QStringLiteral("QRSpTable"))->rect.bottom();
    // With three rows the frame ends at 748 and the note starts at 753. This has to follow the
    // change of the frame's height above.
    p.find(QStringLiteral("QRLabel5"))->rect.moveTop(tableBottom + 5);
    setText(QStringLiteral("QRLabel5"), Para.LoadNote);
}
