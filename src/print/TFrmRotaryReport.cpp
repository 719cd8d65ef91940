#include "TFrmRotaryReport.h"

#include "ControlText.h"

ui::LazyForm<TFrmRotaryReport> FrmRotaryReport;

namespace {

using report::ReportFont;
using report::SheetCell;

const char *const kInputRows[][3] = {
    {"Lblfuhezhonglei_in", "Edtfuhezhonglei_in", nullptr},
    {"LblLeixing_in", "EdtLeixing_in", nullptr},
    {"LblFP_in", "EdtFP_in", "BtnFP_in"},
    {"LblLC_in", "EdtLC_in", "BtnLC_in"},
    {"LblANG_in", "EdtANG_in", "BtnANG_in"},
    {"LblENT_in", "EdtENT_in", "BtnENT_in"},
    {"LblMOUNT_in", "EdtMOUNT_in", "BtnMOUNT_in"},
    {"LblFR_in", "EdtFR_in", nullptr},
    {"LblPos_in", "EdtPos_in", nullptr},
    {"LbLI_in", "EdtI_in", "BtnI_in"},
    {"LblM_in", "EdtM_in", "BtnM_in"},
    {"LblW_in", "EdtW_in", "BtnW_in"},
    {"Lblwa_in", "Edtwa_in", "Btnwa_in"},
    {"Lblwb_in", "Edtwb_in", "Btnwb_in"},
    {"LblLb_in", "EdtLb_in", "BtnLb_in"},
    {"LblLa_in", "EdtLa_in", "BtnLa_in"},
    {"LblLCC_in", "EdtLCC_in", "BtnLCC_in"},
    {"LblMM_in", "EdtMM_in", "BtnMM_in"},
    {"LblMU_in", "EdtMU_in", nullptr},
};
// The input and specification rows stand on an 18 px grid.
constexpr qreal kRowPitch = 18;
constexpr qreal kInputTop = 164;
// Where the input values start (their names end 7 px before).
constexpr qreal kInputValueX = 573;
constexpr qreal kSpecTop = 569;

// The edges of the judgement table's columns: name, unit, computed value, allowable value,
// rate and, in a calculation, the marks. The names take what the numbers can spare
// ("Angular deceleration"); an allowable is a range ("1.75-174.53") as often as a number.
constexpr qreal kEdgesWithMarks[7] = {38, 150, 191, 243, 311, 353, 416};
constexpr qreal kEdgesWithoutMarks[6] = {38, 158, 204, 264, 346, 416};
// The judgement table in 9 pt: a heading row of two lines, nine rows of one.
constexpr qreal kTableTop = TFrmRotaryReport::kJudgementTableTop;
constexpr qreal kHeadingRow = 31;
constexpr qreal kTableRow = 22;

bool hasUnit(int specRow)
{
    return specRow != 4 && specRow != 9;
}

QString s(const char *text)
{
    return QLatin1String(text);
}

} // namespace

TFrmRotaryReport::TFrmRotaryReport(QWidget *parent)
    : ToolFormReport(QStringLiteral("FrmRotaryReport"), parent)
{
    buildLayout();
    // Texts at creation too: an HTML export before any preview prints them.
    applyTexts();
}

TFrmRotaryReport::~TFrmRotaryReport() = default;

void TFrmRotaryReport::buildLayout()
{
    report::ReportPage &p = page();
    addTitleBand(40);
    // Model set table and the chart with its times.
    addSetTable(462, Qt::AlignHCenter, kChartSize, 488);

    // Judgement table.
    const qreal bottom = kTableTop + kHeadingRow + 9 * kTableRow;
    addJudgementFrame(bottom);
    for (int row = 0; row < 9; ++row)
        p.addHRule(38, 416, kTableTop + kHeadingRow + kTableRow * row);
    for (int c = 1; c <= 5; ++c)
        p.addLine(QStringLiteral("RuleJudgement%1").arg(c), QLineF(0, kTableTop, 0, bottom));
    ReportFont table;
    table.pointSize = 9;
    for (const char *c : kJudgementColumns) {
        p.addText(s(c), QRectF(), QString(), table, Qt::AlignHCenter | Qt::AlignVCenter)
            .wordWrap = true;
        const Qt::Alignment align = QLatin1String(c) == QLatin1String("Lblmingcheng")
                                        ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignHCenter | Qt::AlignVCenter;
        for (int row = 1; row <= 9; ++row)
            p.addText(s(c) + QString::number(row), QRectF(), QString(), table, align);
    }
    layOutJudgementColumns(true);

    // Input conditions and specifications.
    p.addFrame(QStringLiteral("QRShapeInput"), QRectF(416, 140, 340, 405), kBoxPen);
    p.addText(QStringLiteral("LblInput"), QRectF(423, 144, 0, kLine)).autoSize = true;
    for (int r = 0; r < 19; ++r) {
        const qreal y = kInputTop + kRowPitch * r;
        // The names ("Angular deceleration") need some 120 px; the values take the rest. A
        // value without a unit takes the unit's column too and runs to the box's edge: a
        // choice in words ("Centre of gravity off the axis") is the longest value here.
        p.addText(s(kInputRows[r][0]), QRectF(420, y, kInputValueX - 7 - 420, kLine), QString(),
                  {}, Qt::AlignRight | Qt::AlignTop);
        p.addText(s(kInputRows[r][1]),
                  QRectF(kInputValueX, y, kInputRows[r][2] ? 676 - kInputValueX : 752 - kInputValueX,
                         kLine));
        if (kInputRows[r][2])
            p.addText(s(kInputRows[r][2]), QRectF(680, y, 0, kLine)).autoSize = true;
    }
    p.addFrame(QStringLiteral("QRShapeSpec"), QRectF(416, 544, 340, 329), kBoxPen);
    p.addText(QStringLiteral("LblShiyang"), QRectF(421, 549, 0, kLine)).autoSize = true;
    for (int r = 1; r <= 13; ++r) {
        const qreal y = kSpecTop + kRowPitch * (r - 1);
        // Names ("Maximum instantaneous power") take most of the box; values are ranges
        // ("-10.0 ~ 600.0") as often as numbers.
        p.addText(QStringLiteral("Lblshiyang%1_1").arg(r), QRectF(420, y, 182, kLine), QString(),
                  {}, Qt::AlignRight | Qt::AlignTop);
        p.addText(QStringLiteral("Lblshiyang%1_2").arg(r),
                  QRectF(606, y, hasUnit(r) ? 86 : 752 - 606, kLine));
        if (hasUnit(r))
            p.addText(QStringLiteral("Lblshiyang%1_3").arg(r), QRectF(694, y, 58, kLine));
    }

    addRemarksAndVersion({168, QRectF(44, 884, 65, kLine), QRectF(118, 884, 631, 132), 1048, 112});
}

void TFrmRotaryReport::layOutJudgementColumns(bool withMarks)
{
    report::ReportPage &p = page();
    const int columns = withMarks ? 6 : 5;
    const qreal *edges = withMarks ? kEdgesWithMarks : kEdgesWithoutMarks;
    for (int c = 1; c <= 5; ++c) {
        report::Element *rule = p.find(QStringLiteral("RuleJudgement%1").arg(c));
        rule->visible = c < columns;
        rule->line.setLine(edges[c], rule->line.y1(), edges[c], rule->line.y2());
        rule->rect = QRectF(rule->line.p1(), rule->line.p2()).normalized();
    }
    for (int c = 0; c < 6; ++c) {
        const QString name = s(kJudgementColumns[size_t(c)]);
        const bool shown = c < columns;
        // Names stand off the rule a little; numbers and marks are centred in their cells.
        const qreal left = shown ? edges[c] + (c == 0 ? 1.5 : 0.5) : 0;
        const qreal width = shown ? edges[c + 1] - left - 0.5 : 0;
        for (int row = 0; row <= 9; ++row) {
            report::Element *e = p.find(row ? name + QString::number(row) : name);
            e->visible = shown;
            e->rect = row ? QRectF(left, kTableTop + kHeadingRow + kTableRow * (row - 1) + 1,
                                   width, kTableRow - 2)
                          : QRectF(left, kTableTop + 1, width, kHeadingRow - 2);
        }
    }
}

QList<TFrmRotaryReport::Copy> TFrmRotaryReport::CopyTable()
{
    QList<Copy> table;
    const auto same = [&table](const QString &name) { table.append({name, name}); };
    // The page's own heading: "Selection result" or "Calculation result" by the mode (the
    // hidden caption it once copied says "Selection result" in both).
    table.append({QStringLiteral("QRLabResult"), QStringLiteral("PnlResultTitle")});
    same(QStringLiteral("Lblshezhi"));
    same(QStringLiteral("Lbldanti"));
    for (int n = 1; n <= 3; ++n) {
        table.append({QStringLiteral("Lblpinfan%1_1").arg(n), QStringLiteral("Lblpinfan%1").arg(n)});
        table.append({QStringLiteral("Lblpinfan%1_2").arg(n), QStringLiteral("Edtpinfan%1").arg(n)});
    }
    table.append({QStringLiteral("QRLblProperty"), QStringLiteral("Lblteixing")});
    for (int n = 1; n <= 5; ++n) {
        same(QStringLiteral("LblT%1").arg(n));
        same(QStringLiteral("EdtT%1").arg(n));
        same(QStringLiteral("BtnT%1").arg(n));
    }
    for (const char *name : {"Lblpandingjieguo", "Lblmingcheng", "Lbldanwei", "Lblrulizhi",
                             "Lblrongxuzhi", "Lblbilv"})
        same(QLatin1String(name));
    for (int n = 1; n <= 9; ++n) {
        const QString k = QString::number(n);
        same(QStringLiteral("Lblmingcheng") + k);
        table.append({QStringLiteral("Lbldanwei") + k, QStringLiteral("Btndanwei") + k});
        table.append({QStringLiteral("Lblrulizhi") + k, QStringLiteral("Edtrulizhi") + k});
        table.append({QStringLiteral("Lblrongxuzhi") + k, QStringLiteral("Edtrongxuzhi") + k});
        table.append({QStringLiteral("Lblbilv") + k, QStringLiteral("Edtbilv") + k});
        same(QStringLiteral("BtnShuoming") + k);
    }
    table.append({QStringLiteral("BtnShuoming"), QStringLiteral("Lblpanding")});
    table.append({QStringLiteral("LblInput"), QStringLiteral("PnlInputValue")});
    for (const auto &row : kInputRows) {
        for (const char *name : row) {
            if (name)
                same(QLatin1String(name));
        }
    }
    table.append({QStringLiteral("LblShiyang"), QStringLiteral("Lblshiyang")});
    for (int r = 1; r <= 13; ++r) {
        same(QStringLiteral("Lblshiyang%1_1").arg(r));
        same(QStringLiteral("Lblshiyang%1_2").arg(r));
        if (hasUnit(r))
            same(QStringLiteral("Lblshiyang%1_3").arg(r));
    }
    return table;
}

void TFrmRotaryReport::describeSheet(bool withMarks)
{
    report::ReportPage &p = page();
    p.clearSheet();
    addSheetHead();
    addSheetSetAndTimes();
    addSheetJudgement(9, withMarks ? 6 : 5);
    report::SheetTable inputs{sheetRow({"LblInput"})};
    for (const auto &input : kInputRows) {
        report::SheetRow cells;
        for (const char *name : input)
            cells.append(name ? SheetCell{s(name)} : SheetCell{});
        inputs.append(cells);
    }
    p.addSheetTable(inputs);
    report::SheetTable specs{sheetRow({"LblShiyang"})};
    for (int r = 1; r <= 13; ++r) {
        report::SheetRow cells;
        for (int c = 1; c <= 3; ++c)
            cells.append({QStringLiteral("Lblshiyang%1_%2").arg(r).arg(c)});
        specs.append(cells);
    }
    p.addSheetTable(specs);
    addSheetFoot();
}

void TFrmRotaryReport::FillReport(const TFrmPrint *dialog)
{
    fillTitleBand(dialog);
    // A control missing from the form leaves its cell empty.
    for (const Copy &c : CopyTable())
        setText(c.target, report::controlText(source(c.source)));
    // A selection has no judgement marks: the page hides that column, and so does the report.
    auto *judgement = qobject_cast<QWidget *>(source(QStringLiteral("Lblpanding")));
    const bool withMarks = !judgement || !judgement->isHidden();
    if (!withMarks)
        setText(QStringLiteral("BtnShuoming"), QString());
    layOutJudgementColumns(withMarks);
    describeSheet(withMarks);
    fillChart(kChartSize);
    fillRemarksAndVersion(dialog);
}

void TFrmRotaryReport::FillForPrint(TFrmPrint &dialog)
{
    FillReport(&dialog);
}
