#include "TFrmRotaryReport.h"

#include "ChartPicture.h"
#include "ControlText.h"
#include "ReportLogo.h"
#include "TBaseClass.h"
#include "TFrmPrint.h"
#include "mainwindow/TFrmMainShell.h"

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

ui::LazyForm<TFrmRotaryReport> FrmRotaryReport;

namespace {

using report::Element;
using report::ReportFont;
using report::SheetCell;

constexpr qreal kLine = 16.0;
constexpr qreal kBoxPen = 2.0;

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

// The judgement table's columns: name, unit, computed value, allowable value, rate and, in a
// calculation, the marks. The names take what the numbers can spare ("Angular deceleration");
// an allowable is a range ("1.75-174.53") as often as a number.
const char *const kColumns[] = {"Lblmingcheng", "Lbldanwei", "Lblrulizhi",
                                "Lblrongxuzhi", "Lblbilv",   "BtnShuoming"};
constexpr qreal kEdgesWithMarks[7] = {38, 150, 191, 243, 311, 353, 416};
constexpr qreal kEdgesWithoutMarks[6] = {38, 158, 204, 264, 346, 416};
// The judgement table in 9 pt: a heading row of two lines, nine rows of one.
constexpr qreal kTableTop = 623;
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
    : ReportForm(QStringLiteral("FrmRotaryReport"), parent)
{
    buildLayout();
    // Texts at creation too: an HTML export before any preview prints them.
    applyTexts();
}

TFrmRotaryReport::~TFrmRotaryReport() = default;

void TFrmRotaryReport::buildLayout()
{
    report::ReportPage &p = page();
    p.addImage(QStringLiteral("QRImage5"), QRectF(39, 40, 130, 42)).drawing =
        report::reportLogo();
    ReportFont title;
    title.pointSize = 12.0;
    title.bold = true;
    p.addText(QStringLiteral("QRLabTitle"), QRectF(169, 57, 0, 20), QString(), title).autoSize = true;
    p.addHRule(38, 756, 83);
    addHeaderFields();
    p.addHRule(38, 756, 118);
    p.addText(QStringLiteral("QRLabResult"), QRectF(40, 121, 713, kLine));

    // Model set table and the chart with its times.
    p.addFrame(QStringLiteral("QRShapeSet"), QRectF(38, 140, 379, 462), kBoxPen);
    p.addText(QStringLiteral("Lblshezhi"), QRectF(44, 144, 361, kLine), QString(), {}, Qt::AlignHCenter);
    addSetRowsAndChart(Qt::AlignHCenter, kChartSize);
    addTimeRows(488);

    // Judgement table.
    p.addFrame(QStringLiteral("QRShapeJudgement"), QRectF(38, 602, 379, 271), kBoxPen);
    p.addText(QStringLiteral("Lblpandingjieguo"), QRectF(42, 605, 0, kLine)).autoSize = true;
    const qreal bottom = kTableTop + kHeadingRow + 9 * kTableRow;
    p.addFrame(QStringLiteral("QRShapeTable"), QRectF(38, kTableTop, 378, bottom - kTableTop),
               1.0);
    for (int row = 0; row < 9; ++row)
        p.addHRule(38, 416, kTableTop + kHeadingRow + kTableRow * row);
    for (int c = 1; c <= 5; ++c)
        p.addLine(QStringLiteral("RuleJudgement%1").arg(c), QLineF(0, kTableTop, 0, bottom));
    ReportFont table;
    table.pointSize = 9;
    for (const char *c : kColumns) {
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

    p.addFrame(QStringLiteral("QRShapeRemarks"), QRectF(38, 872, 718, 168), kBoxPen);
    p.addText(QStringLiteral("QRLabel16"), QRectF(44, 884, 65, kLine), QString(), {},
              Qt::AlignRight | Qt::AlignTop);
    p.addMemo(QStringLiteral("QRMemo1"), QRectF(118, 884, 631, 132));
    ReportFont bold;
    bold.bold = true;
    p.addText(QStringLiteral("QRLabel6"), QRectF(48, 1048, 0, kLine), QString(), bold).autoSize = true;
    p.addText(QStringLiteral("QRVersion"), QRectF(112, 1048, 169, kLine), QString(), bold);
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
        const QString name = s(kColumns[c]);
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
    const auto row = [](std::initializer_list<const char *> names) {
        report::SheetRow cells;
        for (const char *name : names)
            cells.append({s(name)});
        return cells;
    };
    p.addSheetTable({row({"QRLabTitle"})});
    p.addSheetTable({row({"QRLblCaption", "QRCaption", "QRLblUser", "QRUser", "QRLblDate",
                          "QRDate"})});
    p.addSheetTable({row({"QRLabResult"})});
    p.addSheetTable({row({"Lblshezhi"}), row({"Lblpinfan1_1", "Lblpinfan1_2"}), row({"Lbldanti"}),
                     row({"Lblpinfan2_1", "Lblpinfan2_2"}), row({"Lblpinfan3_1", "Lblpinfan3_2"})});
    report::SheetTable times{row({"QRLblProperty"})};
    for (int n = 1; n <= 5; ++n)
        times.append({{QStringLiteral("LblT%1").arg(n)}, {QStringLiteral("EdtT%1").arg(n)},
                      {QStringLiteral("BtnT%1").arg(n)}});
    p.addSheetTable(times);
    report::SheetTable judgement{row({"Lblpandingjieguo"})};
    for (int r = 0; r <= 9; ++r) {
        report::SheetRow cells;
        for (int c = 0; c < (withMarks ? 6 : 5); ++c)
            cells.append({r ? s(kColumns[c]) + QString::number(r) : s(kColumns[c])});
        judgement.append(cells);
    }
    p.addSheetTable(judgement);
    report::SheetTable inputs{row({"LblInput"})};
    for (const auto &input : kInputRows) {
        report::SheetRow cells;
        for (const char *name : input)
            cells.append(name ? SheetCell{s(name)} : SheetCell{});
        inputs.append(cells);
    }
    p.addSheetTable(inputs);
    report::SheetTable specs{row({"LblShiyang"})};
    for (int r = 1; r <= 13; ++r) {
        report::SheetRow cells;
        for (int c = 1; c <= 3; ++c)
            cells.append({QStringLiteral("Lblshiyang%1_%2").arg(r).arg(c)});
        specs.append(cells);
    }
    p.addSheetTable(specs);
    p.addSheetTable({row({"QRLabel16", "QRMemo1"})});
    p.addSheetTable({row({"QRLabel6", "QRVersion"})});
}

QObject *TFrmRotaryReport::source(const QString &name) const
{
    if (!m_source)
        return nullptr;
    if (auto *owner = dynamic_cast<ComponentOwner *>(m_source.data())) {
        if (QObject *found = owner->components().find(name))
            return found;
    }
    return m_source->findChild<QObject *>(name);
}

void TFrmRotaryReport::FillReport(const TFrmPrint *dialog)
{
    if (FrmMainShell && FrmMainShell->LblExtMainTitle)
        setText(QStringLiteral("QRLabTitle"), FrmMainShell->LblExtMainTitle->text());
    if (dialog) {
        setText(QStringLiteral("QRLblCaption"), dialog->lblCaption->text());
        setText(QStringLiteral("QRCaption"), dialog->EdtCaption->text());
        setText(QStringLiteral("QRLblUser"), dialog->lbluse->text());
        setText(QStringLiteral("QRUser"), dialog->EdtUser->text());
        setText(QStringLiteral("QRLblDate"), dialog->lbldate->text());
        setText(QStringLiteral("QRDate"), dialog->DateText());
    }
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
    // The chart is drawn for the report's box in memory; no file is left behind.
    auto *chart = qobject_cast<QChartView *>(source(QStringLiteral("ChartTime")));
    page().setDrawing(QStringLiteral("QRImg"), report::recordChart(chart, kChartSize));
    if (dialog) {
        setText(QStringLiteral("QRLabel16"), dialog->lblbeizhu->text() + QStringLiteral(": "));
        setText(QStringLiteral("QRMemo1"), dialog->MemBeizhu->toPlainText());
    }
    setText(QStringLiteral("QRVersion"),
            QStringLiteral("Version: ") + (BaseClass ? BaseClass->Version : QString()));
}

void TFrmRotaryReport::FillForPrint(TFrmPrint &dialog)
{
    FillReport(&dialog);
}
