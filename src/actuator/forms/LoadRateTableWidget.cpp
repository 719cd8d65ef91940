/*
 * Builds twelve fixed rows of controls once, then refills, reorders and hides them for the model
 * at hand. ShowLoadRates hands buildLoadRateTable a callback, shown(), which writes a number
 * through the unit binding into a field and returns the resulting text; the finished table then
 * drives placeRows, showRow and markRow. A row's verdict is read back from the enabled state of
 * its mark button by AnyRowNG and ShowOverallMark. Call bindUnits before showing values that are
 * to follow the chosen units, and setMarksVisible before ShowOverallMark, since hidden marks do
 * not count.
 */
#include "LoadRateTableWidget.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "MessageService.h"
#include "widgets/ResultWidgetKit.h"
#include "NumberFormat.h"
#include "forms/FormTexts.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/WrappingLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kDash = QStringLiteral("-");

// Column widths of the table; the heading uses the same, so titles stand over their fields.
constexpr int kNameWidth = 190;
constexpr int kValueWidth = 84;
constexpr int kRangeWidth = 150;
constexpr int kRateWidth = 70;
constexpr int kUnitWidth = 64;
constexpr int kMarkWidth = 44;
constexpr int kRowHeight = 26;
// The row and heading layouts write this 4 as a plain number for gaps and side margins, so change
// them together. The table width comes to 190 + 84 + 150 + 70 + 64 + 44 = 602, plus 8 * 4 = 32,
// which is 634 pixels.
constexpr int kSpacing = 4;
// A row from its name to its mark, with the row's margins: the verdict spans the same width.
constexpr int kTableWidth
    = kNameWidth + kValueWidth + kRangeWidth + kRateWidth + kUnitWidth + kMarkWidth + 8 * kSpacing;

// Result parameter (series 1) and scheme item of each row's unit buttons.
struct RowUnit
{
    int item;
    int para;
};
// Design captions of the rows; the language file replaces them.
const char *const kRowCaptions[actuator::kLoadRateRows + 1] = {"",
                                                               "Acceleration",
                                                               "Deceleration",
                                                               "Speed",
                                                               "Transfer mass",
                                                               "Side load at the rod end",
                                                               "Pushing force",
                                                               "Jig mass",
                                                               "Load factor of the overhangs",
                                                               "Required thrust",
                                                               "Pushing speed",
                                                               "Transfer speed",
                                                               "Mass of transferred object"};

// Indexed by row number, with entry 0 as filler, and must stay in step with kRowCaptions. Rows may
// share a pair: 3 and 10 both use 902/910, 7 and 12 both use 906/920.
constexpr std::array<RowUnit, actuator::kLoadRateRows + 1> kRowUnits{{
    {0, 0},
    {900, 900},
    {901, 900},
    {902, 910},
    {903, 920},
    {904, 930},
    {905, 930},
    {906, 920},
    {907, 960},
    {908, 930},
    {902, 910},
    {916, 230},
    {906, 920},
}};

QLineEdit *makeField(const QString &name, int width, QWidget *parent)
{
    return resultkit::resultField(name, parent, Qt::AlignRight, width);
}

// The verdict panels and the marks are out of sight in selection mode: their style sheets are
// given when they first show, since each one costs a parse, and every later colour or state
// change of a styled control a repolish.
QFrame *makeVerdictPanel(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(28);
    panel->hide();
    return panel;
}

// The colour counts at the first showing alone; later calls find a style sheet and just switch the
// visibility. The sheet selects the frame by its object name, so the name must be set before this
// runs, and the background rule does not reach the label inside.
void showStyled(QFrame *panel, const QColor &colour, bool visible)
{
    if (visible && panel->styleSheet().isEmpty()) {
        panel->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 3px; }"
                                            " QLabel { color: white; font-weight: bold; }")
                                 .arg(panel->objectName(), colour.name()));
    }
    panel->setVisible(visible);
}

const QColor kNgColour(200, 30, 30);
const QColor kOkColour(30, 140, 60);

} // namespace

// Decides in buildRow whether RetMaxMin and SBUnitMin are created. The other rows keep null
// pointers there, and the rest of the class tests those pointers rather than calling this again.
bool hasLowerEndField(int row)
{
    return row == 3 || row == 6 || row == 9 || row == 10;
}

LoadRateTableWidget::LoadRateTableWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    LblRateResult = resultkit::namedLabel(QStringLiteral("LblRateResult"),
                                          QStringLiteral("Load rates of the chosen model"), this);
    QFont title = LblRateResult->font();
    title.setBold(true);
    LblRateResult->setFont(title);
    column->addWidget(LblRateResult);

    panResGrid = new QWidget(this);
    panResGrid->setObjectName(QStringLiteral("panResGrid"));
    panResGrid->setFixedWidth(kTableWidth);
    auto *grid = new QVBoxLayout(panResGrid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    column->addWidget(panResGrid);
    column->addStretch(1);

    // Heading, rows and footer have to exist before placeRows, which puts all of them into the
    // grid layout and would otherwise work on null pointers.
    buildHeading();
    for (int n = 1; n <= actuator::kLoadRateRows; ++n)
        buildRow(n);
    buildFooter();
    placeRows(actuator::loadRateLayout(0, 0, 0, 0));
    ClearResult();
}

LoadRateTableWidget::~LoadRateTableWidget() = default;

void LoadRateTableWidget::buildHeading()
{
    Panel119 = new QFrame(panResGrid);
    Panel119->setObjectName(QStringLiteral("Panel119"));
    // Its own filled background: a style sheet would style each title under it as well.
    QPalette heading = Panel119->palette();
    heading.setColor(QPalette::Window, QColor(0xd6, 0xdd, 0xe8));
    Panel119->setPalette(heading);
    Panel119->setAutoFillBackground(true);
    auto *line = new QHBoxLayout(Panel119);
    line->setContentsMargins(4, 2, 4, 2);
    line->setSpacing(4);
    LblName = resultkit::namedLabel(QStringLiteral("LblName"), QStringLiteral("Item"), Panel119);
    LblValue = resultkit::namedLabel(QStringLiteral("LblValue"), QStringLiteral("Value"), Panel119);
    LblMax = resultkit::namedLabel(QStringLiteral("LblMax"), QStringLiteral("Allowable range"),
                                   Panel119);
    LblRate
        = resultkit::namedLabel(QStringLiteral("LblRate"), QStringLiteral("Load rate"), Panel119);
    LblUnit = resultkit::namedLabel(QStringLiteral("LblUnit"), QStringLiteral("Unit"), Panel119);
    const std::array<std::pair<QLabel *, int>, 5> columns{{{LblName, kNameWidth},
                                                           {LblValue, kValueWidth},
                                                           {LblMax, kRangeWidth},
                                                           {LblRate, kRateWidth},
                                                           {LblUnit, kUnitWidth}}};
    for (const auto &[label, width] : columns) {
        label->setFixedWidth(width);
        label->setAlignment(Qt::AlignCenter);
        line->addWidget(label);
    }
    line->addSpacing(kMarkWidth);
    line->addStretch(1);
}

void LoadRateTableWidget::buildRow(int n)
{
    Row &r = m_rows[n];
    const QString k = QString::number(n);
    r.PnlRow = new QFrame(panResGrid);
    r.PnlRow->setObjectName(QStringLiteral("PnlRow") + k);
    r.PnlRow->setFixedHeight(kRowHeight);
    auto *line = new QHBoxLayout(r.PnlRow);
    line->setContentsMargins(4, 1, 4, 1);
    line->setSpacing(4);
    r.LblName = resultkit::namedLabel(QStringLiteral("LblName") + k,
                                      QString::fromLatin1(kRowCaptions[n]), r.PnlRow);
    r.LblName->setFixedWidth(kNameWidth);
    r.RetValue = makeField(QStringLiteral("RetValue") + k, kValueWidth, r.PnlRow);
    r.RetMax = makeField(QStringLiteral("RetMax") + k, kRangeWidth, r.PnlRow);
    r.RetMax->setAlignment(Qt::AlignCenter);
    r.RetRate = makeField(QStringLiteral("RetRate") + k, kRateWidth, r.PnlRow);
    r.SBUnit = resultkit::unitButton(QStringLiteral("SBUnit") + k, kUnitWidth, r.PnlRow);
    // Marks count from 0 and rows from 1: row 1 owns SBShuoming0 and row 12 owns SBShuoming11.
    // SBShuomingClick gets the same lowered number.
    r.SBShuoming = resultkit::unitButton(QStringLiteral("SBShuoming") + QString::number(n - 1),
                                         kMarkWidth, r.PnlRow);
    r.SBShuoming->hide();
    for (QWidget *w : {static_cast<QWidget *>(r.LblName), static_cast<QWidget *>(r.RetValue),
                       static_cast<QWidget *>(r.RetMax), static_cast<QWidget *>(r.RetRate),
                       static_cast<QWidget *>(r.SBUnit), static_cast<QWidget *>(r.SBShuoming)})
        line->addWidget(w);
    line->addStretch(1);

    // The range ends in their own units: kept off screen, only their texts are used.
    r.RetMaxMax
        = makeField(QStringLiteral("RetMax") + k + QStringLiteral("Max"), kValueWidth, r.PnlRow);
    r.SBUnitMax = resultkit::unitButton(QStringLiteral("SBUnitMax") + k, kUnitWidth, r.PnlRow);
    r.RetMaxMax->hide();
    r.SBUnitMax->hide();
    if (hasLowerEndField(n)) {
        r.RetMaxMin = makeField(QStringLiteral("RetMax") + k + QStringLiteral("Min"), kValueWidth,
                                r.PnlRow);
        r.SBUnitMin = resultkit::unitButton(QStringLiteral("SBUnitMin") + k, kUnitWidth, r.PnlRow);
        r.RetMaxMin->hide();
        r.SBUnitMin->hide();
    }
    // Row 8 shows a dash in place of a unit, so its button has nothing to switch.
    if (n != 8)
        connect(r.SBUnit, &QToolButton::clicked, this, [this, n] { SBUnitClick(n); });
    connect(r.SBShuoming, &QToolButton::clicked, this, [this, n] { SBShuomingClick(n - 1); });
}

void LoadRateTableWidget::buildFooter()
{
    PlNotice = new QFrame(panResGrid);
    PlNotice->setObjectName(QStringLiteral("PlNotice"));
    auto *noticeLine = new QHBoxLayout(PlNotice);
    noticeLine->setContentsMargins(6, 4, 6, 4);
    LblNotice = new WrappingLabel(PlNotice);
    LblNotice->setObjectName(QStringLiteral("LblNotice"));
    noticeLine->addWidget(LblNotice);
    PlNotice->hide();

    PnlNG = makeVerdictPanel(QStringLiteral("PnlNG"), panResGrid);
    LblNG = resultkit::namedLabel(
        QStringLiteral("LblNG"),
        QStringLiteral("NG: an item is outside the allowable range of the model. "
                       "Click NG for the reason."),
        PnlNG);
    PnlOk = makeVerdictPanel(QStringLiteral("PnlOk"), panResGrid);
    LblOK = resultkit::namedLabel(
        QStringLiteral("LblOK"),
        QStringLiteral("OK: every shown item is within the allowable range of the "
                       "model."),
        PnlOk);
    // findChild works here because the label was created with the panel as its parent and is the
    // sole QLabel in it; with a second one the pick would depend on the order of the children.
    for (QFrame *panel : {PnlNG, PnlOk}) {
        auto *line = new QHBoxLayout(panel);
        line->setContentsMargins(8, 2, 8, 2);
        line->addWidget(panel->findChild<QLabel *>());
    }
}

void LoadRateTableWidget::registerComponents(ComponentList &list)
{
    for (QObject *o : std::initializer_list<QObject *>{LblRateResult, panResGrid, Panel119, LblName,
                                                       LblValue, LblMax, LblRate, LblUnit})
        list.add(o);
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const Row &r = m_rows[n];
        for (QObject *o :
             std::initializer_list<QObject *>{r.PnlRow, r.LblName, r.RetValue, r.RetMax, r.RetRate,
                                              r.SBUnit, r.SBShuoming, r.RetMaxMax, r.SBUnitMax})
            list.add(o);
        if (r.RetMaxMin) {
            list.add(r.RetMaxMin);
            list.add(r.SBUnitMin);
        }
    }
    for (QObject *o :
         std::initializer_list<QObject *>{PlNotice, LblNotice, PnlNG, LblNG, PnlOk, LblOK})
        list.add(o);
}

// The value, the upper end and, where present, the lower end of a row are bound to the same
// parameter, so that one click can take them through the same units.
void LoadRateTableWidget::bindUnits(const UnitBinding &binding, const ComponentList &list)
{
    m_binding = binding;
    m_list = &list;
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        Row &r = m_rows[n];
        const RowUnit u = kRowUnits[n];
        m_binding->BindResult(1, u.item, u.para, r.RetValue, r.SBUnit, list);
        m_binding->BindResult(1, u.item, u.para, r.RetMaxMax, r.SBUnitMax, list);
        if (r.SBUnitMin)
            m_binding->BindResult(1, u.item, u.para, r.RetMaxMin, r.SBUnitMin, list);
    }
    ClearResult();
}

// Runs as the callback of the table build. It picks the field and unit button for the asked part
// of row n, has the value written there, and returns the text read back from the field, so the
// table holds what the user sees in the chosen unit. Without a bound button the number is written
// with two decimals and no conversion.
QString LoadRateTableWidget::shown(int n, actuator::LoadRateField field, double value)
{
    const Row &r = m_rows[n];
    TSpeedButtonEx *button = r.SBUnit;
    QLineEdit *edit = r.RetValue;
    if (field == actuator::LoadRateField::Max) {
        button = r.SBUnitMax;
        edit = r.RetMaxMax;
    } else if (field == actuator::LoadRateField::Min && r.SBUnitMin) {
        button = r.SBUnitMin;
        edit = r.RetMaxMin;
    }
    // The value field shows its text from the start, as the row is shown.
    const bool fromStart = edit == r.RetValue;
    if (m_binding && button->IsBound()) {
        if (fromStart)
            m_binding->ShowValueFromStart(button, value);
        else
            m_binding->ShowValue(button, value);
    } else if (fromStart) {
        ui::showFromStart(edit, core::NumberFormat::formatFixed(value, 2));
    } else {
        ui::showText(edit, core::NumberFormat::formatFixed(value, 2));
    }
    return edit->text();
}

// The returned reference is to a member that the next call overwrites. Unit clicks change the
// fields but not this stored table.
const actuator::LoadRateTable &
LoadRateTableWidget::ShowLoadRates(const actuator::LoadRateInput &input, const QString &joiner)
{
    // Every row is written whole, so the table is not emptied first: a field or mark that
    // keeps its text and colour is not drawn again.
    m_joiner = joiner;
    m_table = actuator::buildLoadRateTable(input,
                                           [this](int n, actuator::LoadRateField field,
                                                  double value) { return shown(n, field, value); });
    placeRows(m_table.layout);
    for (int n = 1; n <= actuator::kLoadRateRows; ++n)
        showRow(n, m_table.row(n));
    // Comes after the rows so that the dash is the last text given to the button: row 8 is bound
    // to a parameter like the others, but is to show no unit.
    m_rows[8].SBUnit->setText(kDash);
    return m_table;
}

void LoadRateTableWidget::showRow(int n, const actuator::LoadRateRow &row)
{
    Row &r = m_rows[n];
    ui::showFromStart(r.RetValue, row.valueText);
    // A maximum of "-1" goes into the hidden field as plain text, past the unit binding. For other
    // maxima the field keeps what shown() put there during the build.
    if (row.maxText == QLatin1String("-1"))
        r.RetMaxMax->setText(row.maxText);
    ui::showFromStart(r.RetMax, row.rangeText(m_joiner));
    ui::showText(r.RetRate, row.rateText);
    r.SBUnit->setEnabled(row.unitEnabled);
    // A row not judged keeps "OK", disabled and black: it counts in no verdict.
    markRow(n, row.ng);
}

// The stored verdict has three states: empty, OK and NG. An empty one equals neither false nor
// true, so the first mark after ClearResult is applied even when it is OK; after that, OK to OK
// returns early and OK to NG marks the row anew. Marking a row by another way would leave
// m_markedNg out of date.
void LoadRateTableWidget::markRow(int n, bool ng)
{
    if (m_markedNg[n] == ng)
        return;
    Row &r = m_rows[n];
    SetResultMark(ng, r.LblName, r.RetValue, r.RetMax, r.RetRate, r.SBUnit, r.SBShuoming);
    m_markedNg[n] = ng;
}

// With the order row 3, notice, row 1, for example, the grid becomes heading, row 3, notice, row
// 1, then rows 2 and 4 to 12, and the verdict panels last. If the same order and visibility are
// already in place, the layout is left alone and the rows just get their visibility again.
void LoadRateTableWidget::placeRows(const actuator::LoadRateLayout &layout)
{
    if (m_placed && m_placed->order == layout.order && m_placed->visible == layout.visible) {
        for (int n = 1; n <= actuator::kLoadRateRows; ++n)
            m_rows[n].PnlRow->setVisible(layout.isVisible(n));
        return;
    }
    m_placed = layout;
    auto *grid = static_cast<QVBoxLayout *>(panResGrid->layout());
    // Deletes the layout items, not the widgets: those belong to panResGrid and are added again
    // below.
    while (grid->count() > 0)
        delete grid->takeAt(0);
    grid->addWidget(Panel119);
    QList<QWidget *> placed;
    for (int entry : layout.order) {
        QWidget *w = entry == actuator::kNoticePanel ? static_cast<QWidget *>(PlNotice)
                                                     : m_rows.at(entry).PnlRow;
        grid->addWidget(w);
        placed << w;
    }
    // Rows not shown keep their design order below, hidden.
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        m_rows[n].PnlRow->setVisible(layout.isVisible(n));
        if (!placed.contains(m_rows[n].PnlRow))
            grid->addWidget(m_rows[n].PnlRow);
    }
    if (!placed.contains(PlNotice))
        grid->addWidget(PlNotice);
    grid->addSpacing(4);
    grid->addWidget(PnlNG);
    grid->addWidget(PnlOk);
}

// Empties the shown fields; the hidden range ends keep their texts. A row with no recorded verdict
// and no mark text has nothing to clear, so its mark is skipped.
void LoadRateTableWidget::ClearResult()
{
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        Row &r = m_rows[n];
        for (QLineEdit *field : {r.RetValue, r.RetMax, r.RetRate})
            ui::showText(field, QString());
        // No mark without its value.
        if (m_markedNg[n].has_value() || !r.SBShuoming->text().isEmpty())
            ClearResultMark(r.LblName, r.RetValue, r.RetMax, r.RetRate, r.SBUnit, r.SBShuoming);
        m_markedNg[n].reset();
    }
    // The verdict belongs to the rows it judged: an emptied table has none.
    PnlOk->hide();
    PnlNG->hide();
}

void LoadRateTableWidget::showNotice(const QString &text)
{
    LblNotice->setText(text);
    PlNotice->setVisible(!text.isEmpty());
}

void LoadRateTableWidget::setMarksVisible(bool visible)
{
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        TSpeedButtonEx *mark = m_rows[n].SBShuoming;
        // An enabled mark can be clicked for the reason: it looks like a button, an OK does
        // not. Given its style sheet, the mark keeps the colour of its verdict.
        if (visible && mark->styleSheet().isEmpty()) {
            const QPalette colours = mark->palette();
            mark->setStyleSheet(
                QStringLiteral("QToolButton { border: none; font-weight: bold; }"
                               " QToolButton:enabled { border: 1px solid #c00000;"
                               " border-radius: 3px; background: #fff0f0; }"));
            mark->setPalette(colours);
        }
        mark->setVisible(visible);
    }
}

bool LoadRateTableWidget::AnyRowNG() const
{
    for (int n = 1; n <= actuator::kLoadRateRows; ++n) {
        const TSpeedButtonEx *mark = m_rows[n].SBShuoming;
        // isHidden tests the button's own flag, unlike isVisible, which also needs its ancestors
        // on screen. So an NG in a row that placeRows hid still counts, and the window need not be
        // open. isEnabled does depend on the parents, so the table must be enabled when this is
        // asked.
        if (!mark->isHidden() && mark->isEnabled())
            return true;
    }
    return false;
}

// The two panels exclude each other: NG when a counted row is NG, OK when none is, and neither
// outside calculation mode.
void LoadRateTableWidget::ShowOverallMark(bool calculationMode)
{
    const bool ng = calculationMode && AnyRowNG();
    showStyled(PnlNG, kNgColour, ng);
    showStyled(PnlOk, kOkColour, calculationMode && !ng);
}

// Kept apart from the input of the table: a caller that shows another model has to renew this too,
// or a click explains the mark from the old conditions.
void LoadRateTableWidget::setExplanationInput(const actuator::ExplanationInput &input)
{
    m_explanation = input;
}

// With an empty key neither the box nor the signal follows. Otherwise the title comes from row k +
// 1, so mark 4 is titled with the caption of row 5, and the signal is sent once the message call
// has returned.
void LoadRateTableWidget::SBShuomingClick(int k)
{
    const QString key = actuator::explanationKey(k, m_explanation);
    if (key.isEmpty())
        return;
    const QString title = m_rows.at(k + 1).LblName->text();
    ShowMessageBox(ui::messageText(key), title, MsgDlgType::Warning, MsgButtons::OK,
                   ui::msgButtonCaptions(), 1, true);
    emit explanationShown(k, key);
}

// Does nothing before bindUnits or for a row number out of range. The rate, the mark and the
// verdict stay as they are, since a change of unit judges nothing anew.
void LoadRateTableWidget::SBUnitClick(int n)
{
    if (!m_binding || n < 1 || n > actuator::kLoadRateRows || n == 8)
        return;
    Row &r = m_rows[n];
    const bool noRange = r.RetMax->text() == kDash;
    m_binding->NextUnit(r.SBUnit);
    // A range shown as "-" has no ends to convert and stays "-".
    if (noRange)
        return;
    m_binding->NextUnit(r.SBUnitMax);
    if (r.SBUnitMin) {
        m_binding->NextUnit(r.SBUnitMin);
        // The ends are joined after the switch, from their new texts: 5 and 20 with the joiner " ~
        // " give "5 ~ 20". A row without a lower field would read "0 ~ 20", its 0 being fixed
        // text.
        r.RetMax->setText(r.RetMaxMin->text() + m_joiner + r.RetMaxMax->text());
    } else {
        r.RetMax->setText(QStringLiteral("0") + m_joiner + r.RetMaxMax->text());
    }
    // setText leaves the cursor at the end, which would scroll a long range to its tail.
    r.RetMax->setCursorPosition(0);
}
