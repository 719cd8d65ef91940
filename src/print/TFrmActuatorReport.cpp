/*
 * Builds the fixed layout of the actuator report in design pixels and fills its named elements
 * with texts. The constructor creates the elements; the input rows are written by ClearInputRows
 * and AddInputRow, and FillReport or FillForPrint then copies the rest through fillFrom. Element
 * names tie these steps together, so a name changed in the layout must change in describeSheet and
 * the fill methods too. One unique_ptr owns the current report, FrmActuatorReport points to it,
 * and a pending record carries the rows of a check until ReplaceInstance makes the next report.
 */
#include "TFrmActuatorReport.h"

#include "ControlText.h"
#include "TFrmPrint.h"

#include <QHash>

#include <array>
#include <memory>

// ReplaceInstance points this at the report that currentInstance() owns; nothing may delete the
// report through this variable.
ui::LazyForm<TFrmActuatorReport> FrmActuatorReport;

namespace {

using report::ReportFont;

// Columns of the input and specification boxes.
constexpr qreal kNameWidth = 182;
// The names start at 418 and are 182 wide, so they end at 600 and leave 4 px before the value.
constexpr qreal kValueX = 604;
constexpr qreal kUnitX = 666;
// Further right than kUnitX because specification values are often ranges: 692 - 2 - 604 leaves 86
// px for the value, and the unit gets the 60 px up to 752.
constexpr qreal kSpecUnitX = 692;

// Top of the input rows 1..23 (evenly from 162 to 538) and of the model data rows 1..10,
// design px.
constexpr qreal kInputTop = 162;
// 23 rows have 22 gaps, hence the - 1: 376 / 22 is about 17.09 px, which puts row 23 exactly at
// 538.
constexpr qreal kInputPitch = (538.0 - kInputTop) / (TFrmActuatorReport::kInputRows - 1);
// The model data rows stand 30 px apart, the box's whole height: a guide or drive text
// without a unit may wrap onto a second line of its row.
constexpr qreal kSpecTop = 584;
constexpr qreal kSpecPitch = 30;

// The load-rate table: a heading row and seven rows, each tall enough for two lines of its
// 9 pt type, so long item names and headings wrap rather than shrink.
constexpr qreal kTableTop = TFrmActuatorReport::kJudgementTableTop;
constexpr qreal kTableRow = 31;
// Kept free above and below each text, so a cell offers 31 - 3 = 28 px of height.
constexpr qreal kTablePad = 1.5;
constexpr qreal kTablePoints = 9;

// The judgement table's columns (in the order of kJudgementColumns): x, width and whether
// the rows wrap. The numbers take what their widest value needs ("0.120 ~ 60.000" for an
// allowable range in m/min, on one line); the names and units what is left, on two lines
// where they must.
struct ColumnPlace
{
    qreal x;
    qreal width;
    bool wraps;
};
// Each cell ends just before the next rule: the first runs from 40 to 128 with the rule at 129,
// the second from 129.5 to 170.5 with the rule at 171. A changed width therefore needs
// kJudgementRules changed with it. If kJudgementColumns grew without an entry here, the new column
// would get width 0.
constexpr std::array<ColumnPlace, TFrmActuatorReport::kJudgementColumns.size()> kColumnPlaces{
    {{40, 88, true},
     {129.5, 41, true},
     {171.5, 51, false},
     {223.5, 85, false},
     {309.5, 42, false},
     {352.5, 62, false}}};
// The five lines between the six columns; the outer edges are not among them.
constexpr std::array<qreal, 5> kJudgementRules{129, 171, 223, 309, 352};

// Specification rows: report name, value and unit elements; the actuator form's caption
// controls (two joined without separator), value and unit.
struct SpecRow
{
    const char *name;
    const char *value;
    const char *unit;
    const char *sourceCaption;
    // Use "" for a missing second caption or unit, not a null pointer: the code tests the first
    // character by dereferencing.
    const char *sourceCaption2;
    const char *sourceValue;
    const char *sourceUnit;
};
// The order here is the order of the rows on the page and in the spreadsheet table. All kSpecRows
// entries must be given, since one left out would hold null pointers that the layout and fill
// loops dereference.
constexpr std::array<SpecRow, TFrmActuatorReport::kSpecRows> kSpecRowTable{{
    {"QRLabel1", "QRLabel2", "QRLabel3", "captionPowerRated", "", "RetPower_rated",
     "SBPower_rated"},
    {"QRLabel4", "QRLabel5", "QRLabel7", "LblPower_stand_by1", "LblPower_stand_by2",
     "RetPower_stand_by", "SBPower_stand_by"},
    {"QRLabel12", "QRLabel13", "QRLabel14", "LblPower_instantaneous1", "LblPower_instantaneous2",
     "RetPower_instantaneous", "SBPower_instantaneous"},
    {"QRLabel9", "QRLabel10", "QRLabel11", "captionGuide", "", "RetGuide", ""},
    {"QRLabel15", "QRLabel17", "QRLabel18", "captionDrive", "", "RetDrive", ""},
    {"QRLabel19", "QRLabel20", "QRLabel21", "captionLead", "", "RetFeed_screw_lead",
     "SBFeed_screw_lead"},
    {"QRLabel25", "QRLabel26", "QRLabel27", "captionRepeatability", "", "RetRepeatability",
     "SBRepeatability"},
    {"QRLabel22", "QRLabel23", "QRLabel24", "captionTemperature", "", "RetTemperature",
     "SbUseTemperature"},
    {"QRLabel28", "QRLabel29", "QRLabel31", "captionHumidity", "", "RetHumidity", "SBHumidity"},
    {"QRLabel32", "QRLabel33", "QRLabel34", "captionBodyMass", "", "Retm_Main_body",
     "SBm_Main_body"},
}};

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Row 7, column 2 gives "QRLabel7_2", which is a different element from the specification unit
// "QRLabel7".
QString inputName(int row, int column)
{
    return QStringLiteral("QRLabel%1_%2").arg(row).arg(column);
}

// The two lines of a caption on one report line. Scripts written without spaces join as they
// are; two Latin words would run together, so they get one space between them.
QString joinCaptions(const QString &first, const QString &second)
{
    // Also guards back() and front() below, which need a non-empty string.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    const QChar end = first.back();
    const QChar start = second.front();
    // Both touching characters must be Latin letters for a space to go in: "Stand-by" and "power"
    // become "Stand-by power". Digits belong to no single script, so a line starting with "2" is
    // joined directly, as is one after a hyphen or bracket.
    const bool words = end.isLetterOrNumber() && start.isLetterOrNumber()
                       && end.script() == QChar::Script_Latin
                       && start.script() == QChar::Script_Latin;
    return words ? first + QLatin1Char(' ') + second : first + second;
}

// Empty until ReplaceInstance fills it. ReleaseInstance empties it at the end of the program, so
// the report's deletion is not left to static destruction.
std::unique_ptr<TFrmActuatorReport> &currentInstance()
{
    static std::unique_ptr<TFrmActuatorReport> instance;
    return instance;
}

// What the last check left for the next report made.
struct PendingReport
{
    // Becomes null by itself if the form is destroyed between the check and the making of the
    // report.
    QPointer<QWidget> source;
    QList<TFrmActuatorReport::InputRowTexts> rows;
    // Tells a check that left no rows from no check at all, which an empty list could not.
    bool set = false;
};

PendingReport &pendingReport()
{
    static PendingReport pending;
    return pending;
}

} // namespace

// The elements are created first so that they are in place when the texts are applied.
TFrmActuatorReport::TFrmActuatorReport(QWidget *parent)
    : ToolFormReport(QStringLiteral("FrmActuatorReport"), parent)
{
    buildLayout();
    applyTexts();
}

TFrmActuatorReport::~TFrmActuatorReport() = default;

void TFrmActuatorReport::buildLayout()
{
    addTitleBand(39);
    addSetTable(463, Qt::AlignHCenter | Qt::AlignTop, kChartSize, 485);
    buildJudgementTable();
    buildInputAndSpecifications();
    addRemarksAndVersion({212, QRectF(48, 880, 65, kLine), QRectF(115, 880, 631, 193), 1088, 96});
    describeSheet();
}

// Runs once from the constructor, before any row has a text, so it names all 23 input rows whether
// or not a check will fill them. Only element names are listed here, and the texts come later
// through setText and copy.
void TFrmActuatorReport::describeSheet()
{
    report::ReportPage &p = page();
    addSheetHead();
    addSheetSetAndTimes();
    addSheetJudgement(kResultRows, int(kJudgementColumns.size()));
    report::SheetTable inputs{sheetRow({"QRLabel8"})};
    for (int n = 1; n <= kInputRows; ++n)
        inputs.append({{inputName(n, 1)}, {inputName(n, 2)}, {inputName(n, 3)}});
    p.addSheetTable(inputs);
    report::SheetTable specs{sheetRow({"QRLabel30"})};
    for (const SpecRow &spec : kSpecRowTable)
        specs.append(sheetRow({spec.name, spec.value, spec.unit}));
    p.addSheetTable(specs);
    addSheetFoot();
}

void TFrmActuatorReport::buildJudgementTable()
{
    report::ReportPage &p = page();
    // One heading row and seven result rows: 8 * 31 = 248 px below kTableTop.
    const qreal bottom = kTableTop + kTableRow * (kResultRows + 1);
    addJudgementFrame(bottom);
    // Rules 1 to 7 lie under the heading and between the rows; the bottom of row 7 is the edge of
    // the frame.
    for (int row = 1; row <= kResultRows; ++row)
        p.addHRule(38, 416, kTableTop + kTableRow * row);
    for (qreal x : kJudgementRules)
        p.addVRule(x, kTableTop, bottom);
    ReportFont table;
    table.pointSize = kTablePoints;
    // kJudgementColumns and kColumnPlaces are read with the same index, so their orders must
    // agree.
    for (size_t column = 0; column < kJudgementColumns.size(); ++column) {
        const ColumnPlace &c = kColumnPlaces[column];
        const Qt::Alignment align = (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter)
                                    | Qt::AlignVCenter;
        for (int row = 0; row <= kResultRows; ++row) {
            // Row 0 is the heading and bears the bare column name; the rows add their number, as
            // in "Lblbilv" and "Lblbilv3". fillFrom and FillResultRows build their names in the
            // same way.
            const QString prefix = s(kJudgementColumns[column]);
            const QString name = row ? prefix + QString::number(row) : prefix;
            report::Element &e = p.addText(
                name, QRectF(c.x, kTableTop + kTableRow * row + kTablePad, c.width,
                             kTableRow - 2 * kTablePad),
                QString(), table, row ? align : Qt::AlignHCenter | Qt::AlignVCenter);
            // Headings wrap in every column.
            e.wordWrap = c.wraps || row == 0;
        }
    }
}

void TFrmActuatorReport::buildInputAndSpecifications()
{
    report::ReportPage &p = page();
    p.addFrame(QStringLiteral("QRShapeInput"), QRectF(416, 140, 340, 417), kBoxPen);
    p.addText(QStringLiteral("QRLabel8"), QRectF(423, 144, 0, kLine)).autoSize = true;
    for (int n = 1; n <= kInputRows; ++n) {
        const qreal y = kInputTop + kInputPitch * (n - 1);
        // Names are the long texts ("Centre-of-gravity distance L"): they take most of the
        // box, values and units what seven digits and the longest unit need.
        p.addText(inputName(n, 1), QRectF(418, y, kNameWidth, kLine), QString(), {},
                  Qt::AlignRight | Qt::AlignTop);
        // Width 0 with autoSize lets the element take its width from its text; setValueWidth
        // switches this off for rows without a unit.
        p.addText(inputName(n, 2), QRectF(kValueX, y, 0, kLine)).autoSize = true;
        p.addText(inputName(n, 3), QRectF(kUnitX, y, 0, kLine)).autoSize = true;
    }
    p.addFrame(QStringLiteral("QRShapeSpec"), QRectF(416, 556, 340, 317), kBoxPen);
    p.addText(QStringLiteral("QRLabel30"), QRectF(421, 562, 0, kLine)).autoSize = true;
    for (int r = 0; r < kSpecRows; ++r) {
        const qreal y = kSpecTop + kSpecPitch * r;
        p.addText(s(kSpecRowTable[r].name), QRectF(418, y, kNameWidth, kLine), QString(), {},
                  Qt::AlignRight | Qt::AlignTop);
        // Guide and drive have no unit: their texts may use the unit's column too. Values
        // are ranges ("-10.0 ~ 600.0") as often as numbers.
        const bool noUnit = !*kSpecRowTable[r].sourceUnit;
        // With a unit the value has 86 px on one line; without one it has 752 - 604 = 148 px and
        // the full 30 px row height to wrap in.
        p.addText(s(kSpecRowTable[r].value),
                  QRectF(kValueX, y, noUnit ? 752 - kValueX : kSpecUnitX - 2 - kValueX,
                         noUnit ? kSpecPitch : kLine))
            .wordWrap = noUnit;
        // Created for guide and drive as well, where it overlaps the widened value;
        // fillSpecifications leaves its text empty there.
        p.addText(s(kSpecRowTable[r].unit), QRectF(kSpecUnitX, y, 752 - kSpecUnitX, kLine));
    }
}

// Switches a row's value element between two shapes. Both branches set all four properties,
// because the same row may hold a motor type after one check and a number with a unit after the
// next.
void TFrmActuatorReport::setValueWidth(int row, bool withoutUnit)
{
    // A text without a unit (the motor type, a use) may take the unit's column too and wraps
    // at the box's edge; the motor type row comes last, so a second line has the room below.
    report::Element *value = page().find(inputName(row, 2));
    if (!value)
        return;
    value->autoSize = !withoutUnit;
    value->wordWrap = withoutUnit;
    value->rect.setWidth(withoutUnit ? 752 - kValueX : 0);
    // Two row pitches less 1 px, about 33.2 px, so that a wrapped text has room for its second
    // line.
    value->rect.setHeight(withoutUnit ? 2 * kInputPitch - 1 : kLine);
}

// Resets the shape of the value elements as well as the texts; otherwise a row widened by the last
// check would stay wide under a value that now has a unit.
void TFrmActuatorReport::ClearInputRows()
{
    for (int n = 1; n <= kInputRows; ++n) {
        for (int column = 1; column <= 3; ++column)
            setText(inputName(n, column), QString());
        setValueWidth(n, false);
    }
    RowIndex = 1;
}

QList<TFrmActuatorReport::InputRowSource> TFrmActuatorReport::InputRowsOf(const QString &panelName)
{
    // Builds the three control names from their shared ending: "F_in" gives "LblF_in", "RetF_in"
    // and "SBF_in". Without a unit the third name stays empty, which later marks the row as
    // withoutUnit.
    auto one = [](const QString &key, bool withUnit = true) {
        return InputRowSource{QStringLiteral("Lbl") + key, QStringLiteral("Ret") + key,
                              withUnit ? QStringLiteral("SB") + key : QString()};
    };
    // Built once, on the first call. The rows of a panel are listed in the order they appear on
    // the report. Plyadangsudu_in is written out in full because its unit control begins with
    // "Sb", not "SB", and object names are compared case-sensitively.
    static const QHash<QString, QList<InputRowSource>> table{
        {QStringLiteral("PlUse_in"), {one(QStringLiteral("Application_in"), false)}},
        {QStringLiteral("PlGuide_in"), {one(QStringLiteral("Guide_in"), false)}},
        {QStringLiteral("PlMounting_in"), {one(QStringLiteral("Mounting_in"), false)}},
        {QStringLiteral("PlStroke_in"),
         {one(QStringLiteral("Stroke_in")), one(QStringLiteral("Temperature_in"))}},
        {QStringLiteral("PlF_in"), {one(QStringLiteral("F_in"))}},
        {QStringLiteral("Plyadangsudu_in"),
         {{QStringLiteral("Lblyadangsudu_in"), QStringLiteral("Retyadangsudu_in"),
           QStringLiteral("Sbyadangsudu_in")}}},
        {QStringLiteral("Pl_jig_in"), {one(QStringLiteral("m_jig_in"))}},
        {QStringLiteral("Plratio_in"), {one(QStringLiteral("ratio_in"))}},
        {QStringLiteral("PlL_in"), {one(QStringLiteral("L_in"))}},
        {QStringLiteral("Plbansongsudu_in"), {one(QStringLiteral("bansongsudu_in"))}},
        {QStringLiteral("Plpianxinjuli_in"), {one(QStringLiteral("pianxinjuli_in"))}},
        {QStringLiteral("PlL1_in"), {one(QStringLiteral("L1_in"))}},
        {QStringLiteral("Plm_in"), {one(QStringLiteral("m_in"))}},
        {QStringLiteral("Plbansongwuzhiliang_in"), {one(QStringLiteral("bansongwuzhiliang_in"))}},
        {QStringLiteral("PlLxlylz_in"),
         {one(QStringLiteral("Lx_in")), one(QStringLiteral("Ly_in")), one(QStringLiteral("Lz_in"))}},
        {QStringLiteral("PlV_in"), {one(QStringLiteral("V_in"))}},
        {QStringLiteral("Pla1_a2_in"), {one(QStringLiteral("a1_in")), one(QStringLiteral("a2_in"))}},
        {QStringLiteral("PlVoltage_in"), {one(QStringLiteral("Voltage_in"))}},
        {QStringLiteral("PnlOtherCondition4"), {one(QStringLiteral("Motor_type_in"), false)}},
    };
    return table.value(panelName);
}

QList<TFrmActuatorReport::InputRowTexts> TFrmActuatorReport::InputRowTextsOf(const QWidget *Panel)
{
    QList<InputRowTexts> rows;
    for (const InputRowControls &row : InputRowControlsOf(Panel))
        rows << InputRowTextsOf(row);
    return rows;
}

QList<TFrmActuatorReport::InputRowControls>
TFrmActuatorReport::InputRowControlsOf(const QWidget *Panel)
{
    QList<InputRowControls> rows;
    if (!Panel)
        return rows;
    // The empty name has to be caught here: given a null name, findChild takes any child of the
    // type and would return an unrelated control as the unit.
    auto control = [Panel](const QString &name) {
        return name.isEmpty() ? nullptr : Panel->findChild<QObject *>(name);
    };
    // withoutUnit comes from the table and not from the search, so a unit control that is named
    // but not found leaves complete() false, while a row without a unit can still be complete.
    for (const InputRowSource &row : InputRowsOf(Panel->objectName()))
        rows << InputRowControls{control(row.label), control(row.value), control(row.unit),
                                 row.unit.isEmpty()};
    return rows;
}

// Takes the texts as they are at this moment; the strings returned do not depend on the controls
// staying alive.
TFrmActuatorReport::InputRowTexts TFrmActuatorReport::InputRowTextsOf(const InputRowControls &row)
{
    return {report::controlText(row.label), report::controlText(row.value),
            report::controlText(row.unit), row.withoutUnit};
}

void TFrmActuatorReport::AddInputRow(QWidget *Panel)
{
    writeInputRows(InputRowTextsOf(Panel));
}

// Continues at RowIndex, so successive panels line up one below the other. If RowIndex is 22 and a
// panel brings three rows, two go to rows 22 and 23, RowIndex stops at 24 and the third is
// dropped.
void TFrmActuatorReport::writeInputRows(const QList<InputRowTexts> &rows)
{
    for (const InputRowTexts &row : rows) {
        if (RowIndex > kInputRows)
            return;
        setText(inputName(RowIndex, 1), row.label);
        setText(inputName(RowIndex, 2), row.value);
        setText(inputName(RowIndex, 3), row.unit);
        setValueWidth(RowIndex, row.withoutUnit);
        ++RowIndex;
    }
}

int TFrmActuatorReport::TimeRowSource(int reportRow, bool t5Shown)
{
    if (reportRow >= 1 && reportRow <= 3)
        return reportRow;
    if (reportRow == 4)
        return t5Shown ? 5 : 4;
    if (reportRow == 5)
        return t5Shown ? 4 : 0;
    return 0;
}

void TFrmActuatorReport::FillForPrint(TFrmPrint &dialog)
{
    fillFrom(&dialog);
}

// The pointer may be null when there is no print dialog; fillFrom hands it on without
// dereferencing it itself.
void TFrmActuatorReport::FillReport()
{
    fillFrom(FrmPrint.data());
}

// In copy the report element comes first and the source control second. The input rows are left
// alone here, as they hold the values of the last check and not what the form shows now.
void TFrmActuatorReport::fillFrom(const TFrmPrint *dialog)
{
    fillTitleBand(dialog);
    copy(QStringLiteral("QRLabResult"), QStringLiteral("panChrst"));
    copy(QStringLiteral("Lblshezhi"), QStringLiteral("Lblshezhi"));
    copy(QStringLiteral("Lbldanti"), QStringLiteral("Lbldanti"));
    for (int n = 1; n <= 3; ++n) {
        copy(QStringLiteral("Lblpinfan%1_1").arg(n), QStringLiteral("Lblpinfan%1").arg(n));
        copy(QStringLiteral("Lblpinfan%1_2").arg(n), QStringLiteral("Edtpinfan%1").arg(n));
    }
    copy(QStringLiteral("QRLblProperty"), QStringLiteral("LblProperty"));
    fillChart(kChartSize);
    fillTimes();
    copy(QStringLiteral("Lblpandingjieguo"), QStringLiteral("LblRateResult"));
    copy(QStringLiteral("Lblmingcheng"), QStringLiteral("LblName"));
    copy(QStringLiteral("Lbldanwei"), QStringLiteral("LblUnit"));
    copy(QStringLiteral("Lblrulizhi"), QStringLiteral("LblValue"));
    copy(QStringLiteral("Lblrongxuzhi"), QStringLiteral("LblMax"));
    copy(QStringLiteral("Lblbilv"), QStringLiteral("LblRate"));
    copy(QStringLiteral("BtnShuoming"), QStringLiteral("Lblpanding"));
    // Empties all seven rows before FillResultRows, which writes only as many as there are panels
    // shown. If the last output had seven and this one has five, rows 6 and 7 would otherwise keep
    // their old figures.
    for (int row = 1; row <= kResultRows; ++row) {
        for (const char *column : kJudgementColumns)
            setText(s(column) + QString::number(row), QString());
    }
    FillResultRows();
    copy(QStringLiteral("QRLabel8"), QStringLiteral("PnlInputValue"));
    copy(QStringLiteral("QRLabel30"), QStringLiteral("captionSpecifications"));
    fillSpecifications();
    fillRemarksAndVersion(dialog);
}

void TFrmActuatorReport::fillTimes()
{
    const QObject *t5 = source(QStringLiteral("PnlT5"));
    // isHidden() reads the panel's own flag, whereas isVisible() would be false whenever the form
    // around it is not on screen. A missing panel counts as not shown.
    const bool t5Shown = t5 && t5->isWidgetType() && !static_cast<const QWidget *>(t5)->isHidden();
    for (int row = 1; row <= 5; ++row) {
        // With T5 shown, row 4 reads LblT5, RetT5 and SBT5, and row 5 reads the T4 controls.
        // Without it row 4 reads T4, and row 5 gets 0 and is emptied.
        const int from = TimeRowSource(row, t5Shown);
        const QString n = QString::number(row);
        const QString k = QString::number(from);
        setText(QStringLiteral("LblT") + n, from ? sourceText(QStringLiteral("LblT") + k) : QString());
        setText(QStringLiteral("EdtT") + n, from ? sourceText(QStringLiteral("RetT") + k) : QString());
        setText(QStringLiteral("BtnT") + n, from ? sourceText(QStringLiteral("SBT") + k) : QString());
    }
}

// n runs over the form's twelve panels and k over the report's seven rows; k moves on only after a
// row is written. With panels 1, 3 and 4 shown, they fill report rows 1, 2 and 3. Shown panels
// beyond the seventh are left out.
void TFrmActuatorReport::FillResultRows()
{
    int k = 1;
    for (int n = 1; n <= kLoadRateRows && k <= kResultRows; ++n) {
        const QObject *row = source(QStringLiteral("PnlRow%1").arg(n));
        // The row's own flag: the form itself may not be on screen.
        if (!row || !row->isWidgetType() || static_cast<const QWidget *>(row)->isHidden())
            continue;
        const QString r = QString::number(k);
        const QString m = QString::number(n);
        setText(QStringLiteral("Lblmingcheng") + r, sourceText(QStringLiteral("LblName") + m));
        setText(QStringLiteral("Lbldanwei") + r, sourceText(QStringLiteral("SBUnit") + m));
        setText(QStringLiteral("Lblrulizhi") + r, sourceText(QStringLiteral("RetValue") + m));
        setText(QStringLiteral("Lblrongxuzhi") + r, sourceText(QStringLiteral("RetMax") + m));
        setText(QStringLiteral("Lblbilv") + r, sourceText(QStringLiteral("RetRate") + m));
        // These controls are numbered from 0 on the form: panel 4 goes with SBShuoming3.
        setText(QStringLiteral("BtnShuoming") + r,
                sourceText(QStringLiteral("SBShuoming%1").arg(n - 1)));
        ++k;
    }
}

void TFrmActuatorReport::fillSpecifications()
{
    for (const SpecRow &row : kSpecRowTable) {
        QString name = sourceText(s(row.sourceCaption));
        if (*row.sourceCaption2)
            name = joinCaptions(name, sourceText(s(row.sourceCaption2)));
        setText(s(row.name), name);
        setText(s(row.value), sourceText(s(row.sourceValue)));
        // Writes an empty text for guide and drive, so nothing lies over their widened value.
        setText(s(row.unit), *row.sourceUnit ? sourceText(s(row.sourceUnit)) : QString());
    }
}

// The new report is completed before it takes the place of the old one. A given form wins over a
// pending check: the input rows then start empty and are for the caller to write.
TFrmActuatorReport *TFrmActuatorReport::ReplaceInstance(QWidget *sourceForm)
{
    auto next = std::make_unique<TFrmActuatorReport>();
    const PendingReport &pending = pendingReport();
    if (sourceForm) {
        next->setSourceForm(sourceForm);
    } else if (pending.set) {
        // The pending record is read but not used up, so another call without a form makes the
        // same report again.
        next->setSourceForm(pending.source);
        next->ClearInputRows();
        next->writeInputRows(pending.rows);
    }
    // Deletes the previous report; the global is set to the new one straight after.
    currentInstance() = std::move(next);
    FrmActuatorReport = currentInstance().get();
    return FrmActuatorReport;
}

// Each call overwrites what the one before left, so the next report shows the rows of the last
// check alone.
void TFrmActuatorReport::ReplaceLater(QWidget *sourceForm, QList<InputRowTexts> rows)
{
    currentInstance().reset();
    pendingReport() = {sourceForm, std::move(rows), true};
}

// Drops the pending rows too, so a ReplaceInstance call without a form after this makes a report
// with no source form and empty input rows.
void TFrmActuatorReport::ReleaseInstance()
{
    currentInstance().reset();
    pendingReport() = {};
}
