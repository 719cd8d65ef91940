#include "TFrmpringdetael.h"

#include "ReportLogo.h"
#include "TFrmPrint.h"
#include "TextUnits.h"

#include "TBaseClass.h"
#include "forms/TFrmSplash.h"

#include <QFileInfo>
#include <QImage>
#include <QPicture>

ui::LazyForm<TFrmpringdetael> Frmpringdetael;

namespace {

using report::Element;
using report::ReportFont;

// Fixed places of the design page (design px).
constexpr qreal kInputLeft = 416, kInputTop = 140;
constexpr qreal kSpecLeft = 416, kSpecTop = 544;
constexpr qreal kTableX = 38, kTableY = 644, kTableW = 378;
// Column rules of the load-factor table: the load factor's heading is wider than its values.
constexpr qreal kColumnX[5] = {156, 210, 270, 336, 380};
// The characteristics, cycle-time and load-factor tables are set in 9 pt: their rows are
// 20 px apart and their columns hold a name, a value and a unit side by side.
constexpr qreal kTablePoints = 9;
// A value longer than this many code-page units prints in a wide box in a small font.
constexpr int kLongValueUnits = 30;
// Names end at 200 from a box's left with their colon; values start a gap after it and a long
// one wraps inside the box (340 wide).
constexpr qreal kValueOffset = 205;
constexpr qreal kLongValueWidth = 340 - kValueOffset - 4;

const char *const kRunTimePrefix = "rt_";

QString colon(const QString &text) { return text + QStringLiteral(": "); }

} // namespace

TFrmpringdetael::TFrmpringdetael(QWidget *parent)
    : ReportForm(QStringLiteral("Frmpringdetael"), parent)
{
    buildLayout();
    applyTexts();
    TFrmSplash::StepProgress(15);
}

TFrmpringdetael::~TFrmpringdetael() = default;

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
    p.addText(QStringLiteral("QRLblCaption"), QRectF(46, 91, 66, 16));
    p.addText(QStringLiteral("QRCaption"), QRectF(113, 91, 180, 16));
    p.addRightAlignedText(QStringLiteral("QRLblUser"), 38 + 362, 91);
    p.addText(QStringLiteral("QRUser"), QRectF(408, 91, 170, 16));
    p.addRightAlignedText(QStringLiteral("QRLblDate"), 38 + 621, 91);
    p.addText(QStringLiteral("QRDate"), QRectF(662, 91, 92, 16));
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
    p.addVRule(196, 140, 267);

    // Characteristics.
    p.addText(QStringLiteral("QRLblProperty"), QRectF(41, 271, 370, 16), {}, bold);
    p.addImage(QStringLiteral("QRImgPos"), QRectF(QPointF(59, 291), kChartSize));
    const qreal rowsY[6] = {491, 511, 532, 552, 574, 596};
    const ReportFont table = reportFont(kTablePoints);
    const auto cell = [&p, &table](const QString &name, qreal x, qreal y, qreal width,
                                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        p.addText(name, QRectF(x, y, width, 16), {}, table, align);
    };
    for (int r = 0; r < 4; ++r) {
        cell(QStringLiteral("QRLabel%1").arg(9 + r), 40, rowsY[r], 89);
        cell(QStringLiteral("QRLabel%1").arg(1 + r), 133, rowsY[r], 52);
        cell(QStringLiteral("InUnit%1").arg(1 + r), 189, rowsY[r], 40);
    }
    cell(QStringLiteral("QrLabSpeciality1"), 40, rowsY[4], 89);
    cell(QStringLiteral("QrLabSpeciality2"), 133, rowsY[4], 52);
    cell(QStringLiteral("InUnit5"), 189, rowsY[4], 40);
    cell(QStringLiteral("QrLabSpeciality3"), 40, rowsY[5], 89);
    cell(QStringLiteral("QrLabSpeciality4"), 133, rowsY[5], 52);
    cell(QStringLiteral("InUnit6"), 189, rowsY[5], 40);
    cell(QStringLiteral("QrLabSpecialityAdd"), 233, 596, 128, Qt::AlignLeft | Qt::AlignTop);
    for (qreal y : {485, 507, 527, 548, 569, 591, 612})
        p.addHRule(38, 417, y);
    // The time names are the longest texts of the table: their column takes what the units
    // and the values can spare.
    for (qreal x : {131, 187, 231, 363, 405})
        p.addVRule(x, 485, 612);
    const qreal timesY[5] = {491, 512, 532, 553, 574};
    for (int r = 0; r < 5; ++r) {
        cell(QStringLiteral("Res%1_1").arg(r + 1), 233, timesY[r], 129);
        cell(QStringLiteral("Res%1_2").arg(r + 1), 365, timesY[r], 39);
        cell(QStringLiteral("Res%1_3").arg(r + 1), 407, timesY[r], 9);
    }

    // Load-factor table.
    p.addFrame(QStringLiteral("QRShapeLoad"), QRectF(38, 616, 379, 257), 2);
    p.addText(QStringLiteral("QRLabel13"), QRectF(43, 623, 360, 16), {}, bold);
    p.addFrame(QStringLiteral("QRSpTable"), QRectF(kTableX, kTableY, kTableW, 26));
    p.addFrame(QStringLiteral("QRShape17"), QRectF(kTableX, kTableY + 26, kTableW, 27));
    for (int c = 0; c < 5; ++c)
        p.addLine(QStringLiteral("QRSpVertical%1").arg(c + 1),
                  QLineF(kColumnX[c], kTableY, kColumnX[c], kTableY + 26), 0);
    const std::tuple<const char *, qreal, qreal> headings[] = {
        {"QRLblName", 40, 114},    {"QRLblValue", 158, 50},  {"QRLblPermitValue", 212, 56},
        {"QRLblDetermi", 272, 62}, {"QRLblUnit", 338, 40}};
    for (auto [name, x, w] : headings)
        p.addText(QLatin1String(name), QRectF(x, 650, w, 16), {}, reportFont(kTablePoints),
                  Qt::AlignHCenter | Qt::AlignTop);
    p.addText(QStringLiteral("QRLabel5"), QRectF(43, kTableY + 26 + 5, 302, 16));

    // Input conditions and specifications: boxes and headings; rows come with each fill.
    p.addFrame(QStringLiteral("QRShape2"), QRectF(kInputLeft, kInputTop, 340, 405), 2);
    p.addText(QStringLiteral("QRLabel8"), QRectF(423, 144, 320, 16), {}, bold);
    p.addFrame(QStringLiteral("QRShape4"), QRectF(kSpecLeft, kSpecTop, 340, 329), 2);
    p.addText(QStringLiteral("QRLabel30"), QRectF(421, 549, 320, 16), {}, bold);

    // Remarks and footer.
    p.addFrame(QStringLiteral("QRShapeRemarks"), QRectF(38, 872, 718, 212), 2);
    p.addRightAlignedText(QStringLiteral("QRLabel16"), 48 + 65, 880);
    p.addMemo(QStringLiteral("QRMemo1"), QRectF(115, 880, 631, 193));
    p.addText(QStringLiteral("QRLabel6"), QRectF(48, 1088, 46, 16), {}, bold);
    p.addText(QStringLiteral("QRVersion"), QRectF(96, 1088, 169, 16), {}, bold);
    // The cells of the tables are narrow: a longer text prints smaller rather than cut.
    for (report::Element &e : p.elements()) {
        if (e.kind == report::ElementKind::Text && !e.autoSize && e.rect.width() > 0)
            e.fitWidth = true;
    }
}

void TFrmpringdetael::FillForPrint(TFrmPrint &dialog)
{
    dialog.ReadInputs();
    FillReport(dialog.PrintPara);
}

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
    const QStringList sixRowLabels = {QStringLiteral("QrLabSpeciality1"),
                                      QStringLiteral("QrLabSpeciality2"), QStringLiteral("InUnit5"),
                                      QStringLiteral("QrLabSpeciality3"),
                                      QStringLiteral("QrLabSpeciality4"), QStringLiteral("InUnit6"),
                                      QStringLiteral("QrLabSpecialityAdd")};
    for (const QString &name : sixRowLabels)
        setText(name, QString());
    if (!Para.PropertyHeading.isEmpty()) {
        setText(QStringLiteral("QRLblProperty"), colon(Para.PropertyHeading));
        showChart(Para);
        if (Para.Properties.size() >= 6) {
            for (int r = 4; r < 6; ++r) {
                const TInPutNameValue row = property(r);
                const QString nameLabel = r == 4 ? sixRowLabels[0] : sixRowLabels[3];
                const QString valueLabel = r == 4 ? sixRowLabels[1] : sixRowLabels[4];
                const QString unitLabel = r == 4 ? sixRowLabels[2] : sixRowLabels[5];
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
}

void TFrmpringdetael::showChart(const TPrintPara &Para)
{
    const QString name = QStringLiteral("QRImgPos");
    if (!Para.ChartDrawing.isEmpty()) {
        QPicture drawing;
        drawing.setData(Para.ChartDrawing.constData(), uint(Para.ChartDrawing.size()));
        page().setDrawing(name, drawing);
        return;
    }
    // A chart that is missing prints no picture, never the chart of an earlier print.
    QImage chart;
    if (!Para.ChartFile.isEmpty() && QFileInfo::exists(Para.ChartFile))
        chart.load(Para.ChartFile);
    page().setImage(name, chart);
}

void TFrmpringdetael::buildNameValueRows(const QList<TInPutNameValue> &rows,
                                         const QString &prefix, qreal left, qreal top,
                                         QStringList &names, QStringList &subs)
{
    report::ReportPage &p = page();
    QStringList values;
    int twoLineBefore = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const TInPutNameValue &row = rows.at(i);
        const bool twoLines = !row.SubName.trimmed().isEmpty();
        const QString name = prefix + QStringLiteral("Name%1").arg(i);
        if (twoLines) {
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
        const int upToThis = twoLineBefore + (twoLines ? 1 : 0);
        const QString value = prefix + QStringLiteral("Value%1").arg(i);
        const qreal y = top + 25 + 20 * i + 10 * upToThis;
        if (report::textUnits(row.Value) > kLongValueUnits) {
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
    names << values;
}

void TFrmpringdetael::BuildRows(const TPrintPara &Para)
{
    // The rows of the previous fill go first, so two fills never pile up labels.
    page().removeWithPrefix(QLatin1String(kRunTimePrefix));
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
    setText(QStringLiteral("QRVersion"),
            QStringLiteral("Version: ") + (BaseClass ? BaseClass->Version : QString()));
}

void TFrmpringdetael::BuildLoadTable(const TPrintPara &Para)
{
    report::ReportPage &p = page();
    const int n = int(Para.LoadRows.size());
    const QString prefix = QLatin1String(kRunTimePrefix);
    if (n > 0) {
        const qreal height = 26.0 * (n + 1);
        p.find(QStringLiteral("QRSpTable"))->rect.setHeight(height);
        p.find(QStringLiteral("QRShape17"))->rect = QRectF(kTableX, kTableY + 26, kTableW, 27);
        for (int r = 2; r <= n; ++r) {
            const QString name = prefix + QStringLiteral("LoadRow%1").arg(r);
            p.addFrame(name, QRectF(kTableX, kTableY + 52 + 26 * (r - 2), kTableW, 27));
            LoadRowShapes << name;
        }
        for (int c = 0; c < 5; ++c) {
            const QString name = QStringLiteral("QRSpVertical%1").arg(c + 1);
            report::Element *line = p.find(name);
            line->line = QLineF(kColumnX[c], kTableY, kColumnX[c], kTableY + height);
            line->rect = QRectF(line->line.p1(), line->line.p2()).normalized();
            line->penWidth = 0;
            p.bringToFront(name);
        }
    }
    const TResultName &h = Para.LoadColumns;
    setText(QStringLiteral("QRLblName"), h.Name);
    setText(QStringLiteral("QRLblValue"), h.Value);
    setText(QStringLiteral("QRLblPermitValue"), h.MaxValue);
    setText(QStringLiteral("QRLblDetermi"), h.Rate);
    setText(QStringLiteral("QRLblUnit"), h.Unit);
    const qreal edges[7] = {kTableX, kColumnX[0], kColumnX[1], kColumnX[2], kColumnX[3],
                            kColumnX[4], kTableX + kTableW};
    for (int r = 0; r < n; ++r) {
        const TResultValue &row = Para.LoadRows.at(r);
        const QString cells[6] = {row.Name, row.Value, row.MaxValue, row.Rate, row.Unit, row.Judge};
        for (int c = 0; c < 6; ++c) {
            const QString name = prefix + QStringLiteral("Load%1_%2").arg(r).arg(c);
            p.addText(name, QRectF(edges[c], kTableY + 32 + 26 * r, edges[c + 1] - edges[c], 16),
                      cells[c], reportFont(kTablePoints), Qt::AlignHCenter | Qt::AlignTop)
                .fitWidth = true;
            LoadCellLabels << name;
        }
    }
    // The note always sits 5 px below the table frame (elements are found again: adding rows
    // may have moved them in memory).
    const qreal tableBottom = p.find(QStringLiteral("QRSpTable"))->rect.bottom();
    p.find(QStringLiteral("QRLabel5"))->rect.moveTop(tableBottom + 5);
    setText(QStringLiteral("QRLabel5"), Para.LoadNote);
}
