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
const qreal kInputY[] = {164, 183, 201, 219, 237, 256, 274, 292, 311, 328,
                         346, 364, 383, 401, 418, 436, 454, 473, 492};
// Where the input values start (their names end 7 px before).
constexpr qreal kInputValueX = 573;
const qreal kSpecY[] = {569, 587, 605, 624, 642, 659, 677, 695, 714, 731, 749, 767, 786};

struct Column
{
    const char *element; // report element prefix; row n appends n
    const char *heading;
    qreal x;
    qreal width;
};
// The names take what the numbers can spare: a value of seven digits and the marks need far
// less than "Angular deceleration".
const Column kColumns[] = {
    {"Lblmingcheng", "Lblmingcheng", 40, 110}, {"Lbldanwei", "Lbldanwei", 152, 40},
    {"Lblrulizhi", "Lblrulizhi", 194, 52},      {"Lblrongxuzhi", "Lblrongxuzhi", 248, 58},
    {"Lblbilv", "Lblbilv", 308, 42},            {"BtnShuoming", "BtnShuoming", 352, 62},
};
const qreal kColumnRules[] = {151, 193, 247, 307, 351};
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
    p.addText(QStringLiteral("QRLblCaption"), QRectF(46, 91, 0, kLine)).autoSize = true;
    p.addText(QStringLiteral("QRCaption"), QRectF(113, 91, 0, kLine)).autoSize = true;
    // The label ends short of the user's name, as on the other reports.
    p.addRightAlignedText(QStringLiteral("QRLblUser"), 38 + 362, 91);
    p.addText(QStringLiteral("QRUser"), QRectF(408, 91, 0, kLine)).autoSize = true;
    p.addRightAlignedText(QStringLiteral("QRLblDate"), 38 + 611, 91);
    p.addText(QStringLiteral("QRDate"), QRectF(662, 91, 0, kLine)).autoSize = true;
    p.addHRule(38, 756, 118);
    p.addText(QStringLiteral("QRLabResult"), QRectF(40, 121, 713, kLine));

    // Model set table and the chart with its times.
    p.addFrame(QStringLiteral("QRShapeSet"), QRectF(38, 140, 379, 462), kBoxPen);
    p.addText(QStringLiteral("Lblshezhi"), QRectF(44, 144, 361, kLine), QString(), {}, Qt::AlignHCenter);
    addSetRowsAndChart(Qt::AlignHCenter, kChartSize);
    const qreal timeY[] = {495, 518, 539, 561, 583};
    for (qreal y : {488, 513, 535, 556, 578})
        p.addHRule(38, 417, y);
    p.addVRule(201, 488, 602);
    p.addVRule(330, 488, 602);
    for (int row = 1; row <= 5; ++row) {
        const qreal y = timeY[row - 1];
        p.addText(QStringLiteral("LblT%1").arg(row), QRectF(40, y, 159, kLine));
        p.addText(QStringLiteral("EdtT%1").arg(row), QRectF(220, y, 100, kLine));
        p.addText(QStringLiteral("BtnT%1").arg(row), QRectF(355, y, 55, kLine));
    }

    // Judgement table.
    p.addFrame(QStringLiteral("QRShapeJudgement"), QRectF(38, 602, 379, 271), kBoxPen);
    p.addText(QStringLiteral("Lblpandingjieguo"), QRectF(42, 605, 0, kLine)).autoSize = true;
    const qreal bottom = kTableTop + kHeadingRow + 9 * kTableRow;
    p.addFrame(QStringLiteral("QRShapeTable"), QRectF(38, kTableTop, 378, bottom - kTableTop),
               1.0);
    for (int row = 0; row < 9; ++row)
        p.addHRule(38, 416, kTableTop + kHeadingRow + kTableRow * row);
    for (qreal x : kColumnRules)
        p.addVRule(x, kTableTop, bottom);
    ReportFont table;
    table.pointSize = 9;
    for (const Column &c : kColumns) {
        Element &heading =
            p.addText(s(c.element), QRectF(c.x, kTableTop + 1, c.width, kHeadingRow - 2),
                      QString(), table, Qt::AlignHCenter | Qt::AlignVCenter);
        heading.wordWrap = true;
        const Qt::Alignment align = QLatin1String(c.element) == QLatin1String("Lblmingcheng")
                                        ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignHCenter | Qt::AlignVCenter;
        for (int row = 1; row <= 9; ++row)
            p.addText(s(c.element) + QString::number(row),
                      QRectF(c.x, kTableTop + kHeadingRow + kTableRow * (row - 1) + 1, c.width,
                             kTableRow - 2),
                      QString(), table, align);
    }

    // Input conditions and specifications.
    p.addFrame(QStringLiteral("QRShapeInput"), QRectF(416, 140, 340, 405), kBoxPen);
    p.addText(QStringLiteral("LblInput"), QRectF(423, 144, 0, kLine)).autoSize = true;
    for (int r = 0; r < 19; ++r) {
        const qreal y = kInputY[r];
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
        const qreal y = kSpecY[r - 1];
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
    p.addText(QStringLiteral("QRLabel16"), QRectF(44, 883, 65, kLine), QString(), {},
              Qt::AlignRight | Qt::AlignTop);
    p.addMemo(QStringLiteral("QRMemo1"), QRectF(118, 884, 631, 132));
    ReportFont bold;
    bold.bold = true;
    p.addText(QStringLiteral("QRLabel6"), QRectF(48, 1048, 0, kLine), QString(), bold).autoSize = true;
    p.addText(QStringLiteral("QRVersion"), QRectF(112, 1048, 169, kLine), QString(), bold);
    for (report::Element &e : p.elements()) {
        if (e.kind == report::ElementKind::Text && !e.autoSize && e.rect.width() > 0)
            e.fitWidth = true;
    }
}

QList<TFrmRotaryReport::Copy> TFrmRotaryReport::CopyTable()
{
    QList<Copy> table;
    const auto same = [&table](const QString &name) { table.append({name, name}); };
    table.append({QStringLiteral("QRLabResult"), QStringLiteral("Lblxuandingjieguo")});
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
    // A selection has no judgement marks: the page hides that column, and the report does not
    // head a column it leaves empty.
    if (auto *judgement = qobject_cast<QWidget *>(source(QStringLiteral("Lblpanding")));
        judgement && judgement->isHidden())
        setText(QStringLiteral("BtnShuoming"), QString());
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
