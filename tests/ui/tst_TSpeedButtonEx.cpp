/*
 * Checks how UnitBinding ties a field to its unit button: filling the list, choosing and switching
 * the unit, reading typed text, showing results and refusing values out of range. The field shows
 * a value in the button's current unit, while the button's CurNum holds it in the parameter's
 * default unit, so most tests compare both. A test binds a field with BindInput or BindResult
 * before it uses the other calls. The catalogue is built in memory by makeUnits, and messages are
 * caught by a ScopedMessageRecorder rather than shown.
 */
#include "units/TSpeedButtonEx.h"
#include "ComponentList.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "TestRegistry.h"
#include "units/UnitBinding.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace {

// Describes one unit in which a parameter can be shown. The limits and common values are given in
// that unit itself, not in the default one.
TSinglePop pop(const TUnitItem &unit, int category, bool isDefault, int decimals, double min,
               double max, QList<double> values)
{
    TSinglePop p;
    p.UnitItem = unit;
    p.CategoryID = category;
    p.SubCategoryID = unit.SubCategoryID;
    p.IsDefaultUnit = isDefault ? 1 : 0;
    p.Avail_DecPoint = decimals;
    p.InputMin = min;
    p.InputMax = max;
    // 3 includes both limits. The rows of valueAtAShownLimit show the others: 0 includes neither,
    // 1 the lower and 2 the upper.
    p.Confine = 3;
    p.NumPopData = values;
    return p;
}

TSinglePara para(int series, int id, int category, QList<TSinglePop> pops)
{
    return TSinglePara{1033, series, id, category, pops};
}

// Lengths in mm, inch and cm. Series 1: 10 stroke (mm default and first), 30 a mounting
// list with a duplicate value (one unit), 40 a length kept in inch (default not first);
// common 900 a result length without common values.
std::unique_ptr<TUnitManage> makeUnits()
{
    auto um = std::make_unique<TUnitManage>(nullptr);
    // The third value is the factor to mm, so 2 inch are 2 * 25.4 = 50.8 mm and 5 cm are 50 mm.
    const TUnitItem mm{1, QStringLiteral("mm"), 1, 0};
    const TUnitItem inch{2, QStringLiteral("inch"), 25.4, 0};
    const TUnitItem cm{3, QStringLiteral("cm"), 10, 0};
    um->Units = {TSingleUnit{3, {mm, inch, cm}}};
    um->Paras = {
        para(0, 900, 3, {pop(mm, 3, true, 1, 0, 1000, {}), pop(inch, 3, false, 3, 0, 40, {})}),
        para(1, 10, 3,
             {pop(mm, 3, true, 1, 1, 500, {50, 100, 200}),
              pop(inch, 3, false, 3, 0.039, 19.685, {2, 4, 8}),
              pop(cm, 3, false, 2, 0.1, 50, {5, 10, 20})}),
        para(1, 30, 3, {pop(mm, 3, true, 0, -90, 90, {-90, 0, 0, 90})}),
        para(1, 40, 3,
             {pop(mm, 3, false, 0, 0, 1000, {25.4, 50.8}), pop(inch, 3, true, 3, 0, 40, {1, 2}),
              pop(cm, 3, false, 2, 0, 100, {2.54, 5.08})}),
    };
    // Scheme 1 asks for inch, unit 2, for items 1, 3 and 4. The tests expect these to steer
    // parameters 10, 30 and 40; any other scheme number finds no row.
    um->SchemeDetail.setData(
        {QStringLiteral("SchemeID"), QStringLiteral("SeriesID"), QStringLiteral("ItemID"),
         QStringLiteral("UnitCategoryID"), QStringLiteral("SubUnitCategoryID")},
        {{1, 1, 1, 3, 2}, {1, 1, 3, 3, 2}, {1, 1, 4, 3, 2}});
    return um;
}

UnitTexts texts()
{
    UnitTexts t;
    // A range message is put together from several of these texts: "Range: ", the lower limit,
    // "x", the upper limit, the unit and "!", as in "Range: 1<=x<=500mm!". An unknown key gives an
    // empty string.
    t.message = [](const QString &key) {
        static const QHash<QString, QString> messages{
            {"MSG001", "Notice"},          {"MSGConvertError", " is not a number"},
            {"MSG0017", "Range: "},        {"MSG0015", "x"},
            {"MSG0014", "!"},              {"UnitButtonHint", "Switch unit"},
            {"MSGYES", "Yes"},             {"MSGNO", "No"},
            {"MSGOK", "OK"}};
        return messages.value(key);
    };
    // No language text for cm: the button falls back to the catalogue's symbol.
    t.group = [](const QString &group, const QString &key, const QString &prefix) {
        if (group != QLatin1String("UnitCategory") || prefix != QLatin1String("UnitName"))
            return QString();
        // The key is the category followed by the unit number: 31 is mm and 32 inch. Inch reads
        // "in" here but "inch" in the catalogue, so a test can tell which of the two sources was
        // used.
        return QHash<QString, QString>{{"31", "mm"}, {"32", "in"}}.value(key);
    };
    t.buttonCaptions = [] { return QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"); };
    return t;
}

// One input row (label, combo, unit button) and one result row, registered in that order.
struct Form
{
    // Parent of the five widgets below, which are deleted with it.
    QWidget root;
    ComponentList list;
    QLabel *label = new QLabel(QStringLiteral("Stroke:"), &root);
    QComboBox *combo = new QComboBox(&root);
    TSpeedButtonEx *button = new TSpeedButtonEx(&root);
    // The "x" shows later whether binding wrote to the field or left it alone.
    QLineEdit *result = new QLineEdit(QStringLiteral("x"), &root);
    TSpeedButtonEx *resultButton = new TSpeedButtonEx(&root);

    // With editable false the combo is a plain drop-down, whose value can come only from a
    // selected entry.
    explicit Form(bool editable = true)
    {
        combo->setEditable(editable);
        // The order fixes the indexes that binding stores: label 0, combo 1, button 2, result 3,
        // result button 4.
        const QList<QObject *> parts{label, combo, button, result, resultButton};
        const QStringList names{"LblStroke", "CmbStroke", "SBStroke", "RetLength", "SBLength"};
        for (int i = 0; i < parts.size(); ++i) {
            parts.at(i)->setObjectName(names.at(i));
            list.add(parts.at(i));
        }
    }
};

// Joins caption and text of each recorded message in the order they came, so one comparison checks
// wording, number and sequence.
QStringList messageTexts(MessageRecorder &recorder)
{
    QStringList texts;
    for (const MessageRequest &r : recorder.requests)
        texts << r.caption + QLatin1Char('|') + r.msg;
    return texts;
}

} // namespace

class TstTSpeedButtonEx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bindInput();
    void schemeChoosesUnit_data();
    void schemeChoosesUnit();
    void readInput_data();
    void readInput();
    void nextUnit_data();
    void nextUnit();
    void checkInput_data();
    void checkInput();
    void rangeMessageNamesItsField_data();
    void rangeMessageNamesItsField();
    void valueAtAShownLimit_data();
    void valueAtAShownLimit();
    void notANumberInsideTheRange();
    void dropDownReadsSelectedEntry();
    void resultField();
    void unitHint_data();
    void unitHint();
    void wiredInput();
    void twoWrongFieldsDoNotTradeTheFocus();
    void parametersRebuilt();

private:
    QChar m_separator;
    // Built anew by init for each test and data row, so tests may change schemes, freedom or
    // parameters freely. The bindings work on this object, so it must not be replaced while one is
    // in use.
    std::unique_ptr<TUnitManage> m_units;
};

void TstTSpeedButtonEx::init()
{
    m_separator = core::NumberFormat::decimalSeparator();
    // A fixed point keeps the expected texts independent of the machine's locale; tests that need
    // a comma set it themselves.
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    m_units = makeUnits();
}

void TstTSpeedButtonEx::cleanup()
{
    core::NumberFormat::setDecimalSeparator(m_separator);
}

void TstTSpeedButtonEx::bindInput()
{
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    QCOMPARE(f.button->text(), QStringLiteral("mm"));
    QCOMPARE(f.button->toolTip(), QStringLiteral("Switch unit"));
    // The combo's tag is the list index of its unit button, 2 here, and that is how ButtonOf finds
    // the button from the field.
    QCOMPARE(tagOf(f.combo), 2);
    QCOMPARE(UnitBinding::ButtonOf(f.combo, f.list), f.button);
    QCOMPARE(f.combo->count(), 3);
    QCOMPARE(f.combo->currentText(), QStringLiteral("50"));
    // Binding selects the first common value and stores it at once, before anything is typed.
    QCOMPARE(f.button->CurNum, 50.0);
    QCOMPARE(f.button->DefNum, 50.0);
    QCOMPARE(f.button->ItemNums, (QStringList{"50", "100", "200"}));

    // A parameter that is not loaded binds nothing and says so.
    TSpeedButtonEx *other = f.resultButton;
    // The test fails if this exact warning does not appear, so the message is checked as well as
    // the result.
    QTest::ignoreMessage(QtWarningMsg, "UnitBinding: parameter 70 of series 1 is not loaded");
    QVERIFY(!b.BindInput(1, 70, f.combo, other, f.list));
}

void TstTSpeedButtonEx::schemeChoosesUnit_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("paraId");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("curNum");

    QTest::newRow("no scheme: the default unit") << 0 << 10 << "mm" << "50" << 50.0;
    // The first inch value, 2, is shown, but CurNum holds it in mm: 2 * 25.4 = 50.8.
    QTest::newRow("scheme puts stroke in inch") << 1 << 10 << "in" << "2" << 50.8;
    // Parameter 30 exists in mm alone, so the scheme's wish for inch has no effect.
    QTest::newRow("scheme unit not offered: as before") << 1 << 30 << "mm" << "-90" << -90.0;
    QTest::newRow("scheme names the default unit") << 1 << 40 << "in" << "1" << 1.0;
    // The button keeps its unit index (0 when fresh) although the default is second.
    QTest::newRow("scheme without a row for the item") << 3 << 40 << "mm" << "25.4" << 1.0;
}

void TstTSpeedButtonEx::schemeChoosesUnit()
{
    QFETCH(int, scheme);
    QFETCH(int, paraId);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(double, curNum);
    // Set before binding, since the scheme is consulted when the field is bound.
    m_units->DefaultSchemeID = scheme;
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, paraId, f.combo, f.button, f.list));
    QCOMPARE(f.button->text(), unit);
    QCOMPARE(f.combo->currentText(), shown);
    // In the last row the field shows 25.4 mm while the default unit is inch, so CurNum is 25.4 /
    // 25.4 = 1.
    QVERIFY(qAbs(f.button->CurNum - curNum) < 1e-12);
}

void TstTSpeedButtonEx::readInput_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("curNum");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // Comma and point are both read as the decimal sign whatever the locale; this row and the next
    // three cover the combinations.
    QTest::newRow("comma under a comma locale") << "," << 0 << "12,5" << 12.5 << none;
    QTest::newRow("point under a comma locale") << "," << 0 << "12.5" << 12.5 << none;
    QTest::newRow("point under a point locale") << "." << 0 << "12.5" << 12.5 << none;
    QTest::newRow("comma under a point locale") << "." << 0 << "12,5" << 12.5 << none;
    QTest::newRow("typed in inch") << "." << 1 << "2" << 50.8 << none;
    // An empty field and a lone dash count as 0 without a message, unlike other text that is no
    // number.
    QTest::newRow("empty text reads 0") << "." << 0 << "" << 0.0 << none;
    QTest::newRow("a dash reads 0") << "." << 0 << "-" << 0.0 << none;
    // A text that is not a number counts as 0 (bound with 50, so the change shows).
    QTest::newRow("not a number: message, read as 0")
        << "." << 0 << "abc" << 0.0 << QStringList{"Notice|abc is not a number"};
    // The message quotes the text without its blank, yet the blank is enough to keep it from
    // passing as a lone dash.
    QTest::newRow("blank before a dash is not a number")
        << "." << 1 << " -" << 0.0 << QStringList{"Notice|- is not a number"};
}

void TstTSpeedButtonEx::readInput()
{
    QFETCH(QString, separator);
    QFETCH(int, clicks);
    QFETCH(QString, typed);
    QFETCH(double, curNum);
    QFETCH(QStringList, messages);
    // Overrides the point set by init; cleanup puts the original separator back.
    core::NumberFormat::setDecimalSeparator(separator.at(0));
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    // One step leads from mm to inch, the next unit of parameter 10.
    for (int i = 0; i < clicks; ++i)
        b.NextUnit(f.button);
    ScopedMessageRecorder recorder;
    // The field is not wired here, so nothing reads the text until ReadInput is called.
    f.combo->setEditText(typed);
    const bool read = b.ReadInput(f.combo, f.list);
    // The result is false exactly when a message was due, although CurNum is set to 0 in that case
    // too.
    QCOMPARE(read, messages.isEmpty());
    QVERIFY2(qAbs(f.button->CurNum - curNum) < 1e-12, qPrintable(QString::number(f.button->CurNum)));
    QCOMPARE(messageTexts(recorder.recorder()), messages);
    if (!messages.isEmpty())
        QCOMPARE(recorder->requests.first().captionList,
                 QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"));
}

void TstTSpeedButtonEx::nextUnit_data()
{
    QTest::addColumn<int>("paraId");
    QTest::addColumn<bool>("freedom");
    QTest::addColumn<QStringList>("states"); // "unit text list" after binding, then each click

    // A switch shows the value with the decimals of the new unit: 50 / 25.4 = 1.9685 becomes 1.969
    // and 5 cm becomes 5.00. Coming back to mm gives 50.0, while the first state is the list entry
    // 50 as it stands.
    QTest::newRow("default first: fixed in every unit")
        << 10 << true
        << QStringList{"mm 50 50,100,200", "in 1.969 2,4,8", "cm 5.00 5,10,20", "mm 50.0 50,100,200"};
    QTest::newRow("no unit freedom: nothing changes")
        << 10 << false << QStringList{"mm 50 50,100,200", "mm 50 50,100,200"};
    // Back on a default unit that is not first the value shows in 4 significant digits.
    QTest::newRow("default not first")
        << 40 << true
        << QStringList{"in 1 1,2", "cm 2.54 2.54,5.08", "mm 25 25.4,50.8", "in 1 1,2"};
}

void TstTSpeedButtonEx::nextUnit()
{
    QFETCH(int, paraId);
    QFETCH(bool, freedom);
    QFETCH(QStringList, states);
    m_units->UnitFreedom = freedom;
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, paraId, f.combo, f.button, f.list));
    const double kept = f.button->CurNum;
    for (int i = 0; i < states.size(); ++i) {
        // State 0 is checked straight after binding; each later one follows a single click.
        if (i > 0)
            b.NextUnit(f.button);
        QStringList items;
        for (int k = 0; k < f.combo->count(); ++k)
            items << f.combo->itemText(k);
        const QString state = f.button->text() + QLatin1Char(' ') + f.combo->currentText()
                              + QLatin1Char(' ') + items.join(QLatin1Char(','));
        QCOMPARE(state, states.at(i));
        // Exact equality is meant: the value must not be read back from the rounded text. 1.969
        // inch would return as 50.0126 mm, and repeated switching would drift.
        QCOMPARE(f.button->CurNum, kept);
    }
}

void TstTSpeedButtonEx::checkInput_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("curNum");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // An accepted value is replaced by its rounded form, so what is calculated with is what the
    // field shows.
    QTest::newRow("inside: rounded, and the rounded value is kept")
        << 0 << "123.45" << true << "123.5" << 123.5 << none;
    // The rounded value is what gets tested: 500.04 becomes 500.0 and passes, whereas 500.06
    // becomes 500.1 and fails.
    QTest::newRow("rounds onto the upper limit") << 0 << "500.04" << true << "500.0" << 500.0
                                                 << none;
    // A refused entry is left as typed, in the field and in CurNum, so the user can correct it.
    QTest::newRow("above the upper limit")
        << 0 << "500.06" << false << "500.06" << 500.06
        << QStringList{"Stroke:|Range: 1<=x<=500mm!"};
    // Text and message use the inch limits, while CurNum still takes the converted value, 20 *
    // 25.4 = 508 mm.
    QTest::newRow("in inch, above its limit")
        << 1 << "20" << false << "20" << 508.0 << QStringList{"Stroke:|Range: 0.039<=x<=19.685in!"};
    // Checked as 0, which is below the limit: both messages, the text left for correction.
    QTest::newRow("not a number: checked as 0")
        << 0 << "1O0" << false << "1O0" << 0.0
        << QStringList{"Notice|1O0 is not a number", "Stroke:|Range: 1<=x<=500mm!"};
    // Reading an empty field gives no message of its own, so the range message stands alone.
    QTest::newRow("empty text is 0, below the limit")
        << 0 << "" << false << "" << 0.0 << QStringList{"Stroke:|Range: 1<=x<=500mm!"};
}

void TstTSpeedButtonEx::checkInput()
{
    QFETCH(int, clicks);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(double, curNum);
    QFETCH(QStringList, messages);
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    for (int i = 0; i < clicks; ++i)
        b.NextUnit(f.button);
    f.combo->setEditText(typed);
    {
        ScopedMessageRecorder quiet; // the change handler's read may complain too
        // Stands in for the read that a wired field does on each change. Its messages go to the
        // inner recorder, which is gone before the check is recorded.
        b.ReadInput(f.combo, f.list);
    }
    ScopedMessageRecorder recorder;
    QCOMPARE(b.CheckInput(f.label->text(), f.combo, f.list), accepted);
    QCOMPARE(f.combo->currentText(), shown);
    QVERIFY2(qAbs(f.button->CurNum - curNum) < 1e-9, qPrintable(QString::number(f.button->CurNum)));
    QCOMPARE(messageTexts(recorder.recorder()), messages);
}

// The stroke narrowed to 0.1 .. 50 mm and shown in inch (three decimals): the limits have
// more digits than the field. The message shows them as the field shows values, rounded
// outwards, and a value typed at an included limit so shown keeps the limit itself, both
// when the exit check runs and when the field is read again for a calculation.
// A range message names the field it refuses, whoever runs the check, and a plain number
// (the mounting list here stands for one: its unit is "-") shows no unit.
void TstTSpeedButtonEx::rangeMessageNamesItsField_data()
{
    QTest::addColumn<QString>("caption"); // what the caller passes
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("message");
    QTest::newRow("caption given") << "Stroke:" << false << "Stroke:|Range: 1<=x<=500mm!";
    // With no caption passed, the name comes from the label that WireInput was given.
    QTest::newRow("no caption: the wired label") << "" << false << "Stroke:|Range: 1<=x<=500mm!";
    // A unit text of "-" is left out of the message, which then ends in "500!".
    QTest::newRow("plain number, no caption") << "" << true << "Stroke:|Range: 1<=x<=500!";
}

void TstTSpeedButtonEx::rangeMessageNamesItsField()
{
    QFETCH(QString, caption);
    QFETCH(bool, plain);
    QFETCH(QString, message);
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    // Wiring has to come before the check, as it is what makes the label known for the row without
    // a caption.
    b.WireInput(f.combo, f.button, f.label, f.list);
    if (plain)
        f.button->setText(QStringLiteral("-"));
    // 900 is a proper number, so the wired handler reads it without a message; it is the range
    // check that refuses it.
    f.combo->setEditText(QStringLiteral("900"));
    ScopedMessageRecorder recorder;
    QVERIFY(!b.CheckInput(caption, f.combo, f.list));
    QCOMPARE(messageTexts(recorder.recorder()), QStringList{message});
}

void TstTSpeedButtonEx::valueAtAShownLimit_data()
{
    // Which limits belong to the range: 0 neither, 1 the lower, 2 the upper.
    QTest::addColumn<int>("confine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("curNum"); // mm
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // 50 mm are 1.9685 inch, shown as 1.969. Converted back, 1.969 inch would be 50.0126 mm and
    // lie above the limit, so it has to be taken as the limit itself.
    QTest::newRow("1.969 under <=: the limit, 50 mm")
        << 2 << "1.969" << true << "1.969" << 50.0 << none;
    QTest::newRow("1.9688 shows 1.969: the limit, 50 mm")
        << 2 << "1.9688" << true << "1.969" << 50.0 << none;
    // Rounding outwards gives 0.003 for the lower limit, 0.1 / 25.4 = 0.0039, where rounding to
    // the nearest would give 0.004.
    QTest::newRow("9 under <=: the message gives the limit the field shows")
        << 2 << "9" << false << "9" << 9 * 25.4 << QStringList{"Stroke:|Range: 0.003<x<=1.969in!"};
    // 1.969 is also what the field showed for the 50 mm it started with.
    QTest::newRow("1.969 under <: refused, as the message says")
        << 0 << "1.969" << false << "1.969" << 50.0
        << QStringList{"Stroke:|Range: 0.003<x<1.969in!"};
    // 1.968 inch are 49.9872 mm, truly inside, so the value is converted plainly and not moved to
    // the limit.
    QTest::newRow("1.968 under <: inside, kept as shown")
        << 0 << "1.968" << true << "1.968" << 1.968 * 25.4 << none;
    // 0.003 inch are 0.0762 mm, less than the 0.1 allowed; it passes because it is how the field
    // shows that limit.
    QTest::newRow("0.003 under >=: the limit, 0.1 mm")
        << 1 << "0.003" << true << "0.003" << 0.1 << none;
    // One step below the shown limit no longer counts as the limit: 0.0508 mm is refused and kept
    // unchanged.
    QTest::newRow("0.002 under >=: below the limit shown")
        << 1 << "0.002" << false << "0.002" << 0.002 * 25.4
        << QStringList{"Stroke:|Range: 0.003<=x<1.969in!"};
}

void TstTSpeedButtonEx::valueAtAShownLimit()
{
    QFETCH(int, confine);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(double, curNum);
    QFETCH(QStringList, messages);
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    // The limits are given in mm here, and the inch messages above show them converted. The range
    // is narrowed on the loaded parameter, after binding, so the later check must use the new one.
    QVERIFY(TUnitManage::SetParaRange(b.ParaOf(f.button), confine, 0.1, 50.0, true, true));
    b.NextUnit(f.button);
    QCOMPARE(f.button->text(), QStringLiteral("in"));
    f.combo->setEditText(typed);
    {
        ScopedMessageRecorder quiet;
        b.ReadInput(f.combo, f.list);
    }
    ScopedMessageRecorder recorder;
    QCOMPARE(b.CheckInput(f.label->text(), f.combo, f.list), accepted);
    QCOMPARE(f.combo->currentText(), shown);
    QCOMPARE(messageTexts(recorder.recorder()), messages);
    QVERIFY2(qAbs(f.button->CurNum - curNum) < 1e-9, qPrintable(QString::number(f.button->CurNum)));
    // Read again, as a calculation reads its fields.
    b.ReadInput(f.combo, f.list);
    // A second read must give the same value; otherwise a field accepted as 50 mm would enter the
    // calculation as 50.0126.
    QVERIFY2(qAbs(f.button->CurNum - curNum) < 1e-9, qPrintable(QString::number(f.button->CurNum)));
}

void TstTSpeedButtonEx::notANumberInsideTheRange()
{
    // Parameter 40 starts on inch, 0..40: the 0 that stands for the bad text is accepted, so
    // the field shows it with the unit's decimals, and the check still fails.
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 40, f.combo, f.button, f.list));
    QCOMPARE(f.button->CurNum, 1.0);
    f.combo->setEditText(QStringLiteral("12 mm"));
    ScopedMessageRecorder recorder;
    // ReadInput is not called first, so the message proves that CheckInput reads the field itself.
    QVERIFY(!b.CheckInput(f.label->text(), f.combo, f.list));
    QCOMPARE(f.combo->currentText(), QStringLiteral("0.000"));
    QCOMPARE(f.button->CurNum, 0.0);
    QCOMPARE(messageTexts(recorder.recorder()), QStringList{"Notice|12 mm is not a number"});
}

void TstTSpeedButtonEx::dropDownReadsSelectedEntry()
{
    // A list with a duplicate value has more entries than distinct values: the entry read
    // must be the selected one, not the de-duplicated list at the same index.
    Form f(false);
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 30, f.combo, f.button, f.list));
    QCOMPARE(f.button->ItemNums, (QStringList{"-90", "0", "90"}));
    // Index 3 exists only in the combo's four entries; ItemNums holds three, since the second 0
    // was dropped.
    f.combo->setCurrentIndex(3);
    QVERIFY(b.ReadInput(f.combo, f.list));
    QCOMPARE(f.button->CurNum, 90.0);

    // A list in another unit than the default one is converted like typed text.
    Form g(false);
    // Set after the binding was made: the scheme is looked up at each BindInput, so it affects g
    // and not f.
    m_units->DefaultSchemeID = 1;
    QVERIFY(b.BindInput(1, 10, g.combo, g.button, g.list));
    QCOMPARE(g.button->text(), QStringLiteral("in"));
    g.combo->setCurrentIndex(1);
    QVERIFY(b.ReadInput(g.combo, g.list));
    // Entry 1 of the inch list is 4, and 4 * 25.4 = 101.6.
    QCOMPARE(g.button->CurNum, 101.6);
    // Of the mm values 50, 100 and 200, the first one that is at least 101.6 is 200.
    QCOMPARE(g.button->DefNum, 200.0); // first default-unit value not below it
}

void TstTSpeedButtonEx::resultField()
{
    Form f;
    UnitBinding b(*m_units, texts());
    // Series 1 holds no parameter 90 in this catalogue; the units come from the common parameter
    // 900.
    QVERIFY(b.BindResult(1, 90, 900, f.result, f.resultButton, f.list));
    QCOMPARE(f.resultButton->text(), QStringLiteral("mm"));
    QCOMPARE(f.result->text(), QStringLiteral("x")); // no common values: the text stays
    // Index of resultButton in the list, just as the input's tag points to its own button.
    QCOMPARE(tagOf(f.result), 4);
    // The value is passed in the default unit, mm, whatever unit the button shows.
    b.ShowValue(f.resultButton, 25.4);
    QCOMPARE(f.result->text(), QStringLiteral("25.4"));
    b.NextUnit(f.resultButton);
    QCOMPARE(f.resultButton->text(), QStringLiteral("in"));
    QCOMPARE(f.result->text(), QStringLiteral("1.000"));
    QCOMPARE(f.resultButton->CurNum, 25.4);
    // The field is in inch now, so 50.8 mm must appear as 2.000 with the three decimals of inch.
    b.ShowValue(f.resultButton, 50.8);
    QCOMPARE(f.result->text(), QStringLiteral("2.000"));
}

void TstTSpeedButtonEx::unitHint_data()
{
    QTest::addColumn<bool>("freedom");
    QTest::addColumn<QStringList>("hints");

    QTest::newRow("units may change: hint shown") << true << QStringList{"Switch unit"};
    QTest::newRow("units fixed: no hint") << false << QStringList{};
}

void TstTSpeedButtonEx::unitHint()
{
    QFETCH(bool, freedom);
    QFETCH(QStringList, hints);
    m_units->UnitFreedom = freedom;
    QStringList shown;
    Form f;
    // The third argument receives hint texts; here it collects them in a list.
    UnitBinding b(*m_units, texts(), [&shown](const QString &text) { shown << text; });
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    // A move with no button held, sent directly, so that the form need not be shown.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(f.button, &move);
    // With units fixed a click changes nothing, and so no hint offers a switch.
    QCOMPARE(shown, hints);
}

void TstTSpeedButtonEx::wiredInput()
{
    core::NumberFormat::setDecimalSeparator(QLatin1Char(','));
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    b.WireInput(f.combo, f.button, f.label, f.list);

    // Emptying the field triggers a read as well, which takes the empty text as 0 without a
    // message.
    f.combo->lineEdit()->clear();
    QTest::keyClicks(f.combo->lineEdit(), QStringLiteral("12,5"));
    // No ReadInput is called here: the wiring reads the field while it is being typed in.
    QCOMPARE(f.button->CurNum, 12.5);
    QTest::mouseClick(f.button, Qt::LeftButton);
    QCOMPARE(f.button->text(), QStringLiteral("in"));
    // 12.5 / 25.4 = 0.4921, shown with three decimals and the comma set above.
    QCOMPARE(f.combo->currentText(), QStringLiteral("0,492"));
    QCOMPARE(f.button->CurNum, 12.5);

    f.combo->lineEdit()->clear();
    QTest::keyClicks(f.combo->lineEdit(), QStringLiteral("30"));
    // The digits are now taken as inch: 30 * 25.4 = 762. This is above the limit, but typing alone
    // does not check the range.
    QCOMPARE(f.button->CurNum, 762.0);
    ScopedMessageRecorder recorder;
    // Leaving the field by Tab runs the range check. The caption comes from the wired label, and
    // the limits are written with the comma.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.combo, &out);
    QCOMPARE(messageTexts(recorder.recorder()),
             QStringList{"Stroke:|Range: 0,039<=x<=19,685in!"});
    // Another window taking the focus is no reason to check.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The field still holds the wrong value, so a check would have added a second message.
    QCoreApplication::sendEvent(f.combo, &away);
    QCOMPARE(recorder->requests.size(), 1);
}

// Leaving one wrong field for another wrong one: the check of the first gives it the focus
// back, and the second, losing it so, is not checked (they handed the focus to each other
// until the stack overflowed, with a message each time).
void TstTSpeedButtonEx::twoWrongFieldsDoNotTradeTheFocus()
{
    QWidget window;
    ComponentList list;
    // The widgets of a row are children of window; a Row just keeps their addresses.
    struct Row
    {
        QLabel *label;
        QComboBox *combo;
        TSpeedButtonEx *button;
    };
    QList<Row> rows;
    UnitBinding b(*m_units, texts());
    for (const QString &name : {QStringLiteral("Stroke"), QStringLiteral("Reach")}) {
        Row r{new QLabel(name + QLatin1Char(':'), &window), new QComboBox(&window),
              new TSpeedButtonEx(&window)};
        r.combo->setEditable(true);
        r.label->setObjectName(QStringLiteral("Lbl") + name);
        r.combo->setObjectName(QStringLiteral("Cmb") + name);
        r.button->setObjectName(QStringLiteral("SB") + name);
        for (QObject *o : std::initializer_list<QObject *>{r.label, r.combo, r.button})
            list.add(o);
        // Both rows use the same parameter with the range 1 to 500 mm, so 900 is wrong in each.
        // They share one list, where the tags keep their buttons apart.
        QVERIFY(b.BindInput(1, 10, r.combo, r.button, list));
        b.WireInput(r.combo, r.button, r.label, list);
        r.combo->setEditText(QStringLiteral("900"));
        rows << r;
    }
    window.show();
    // Focus moves between widgets only in an active window, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    rows[0].combo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(rows[0].combo->hasFocus());
    // Installed once the first field has the focus, so it records nothing but what the change of
    // field brings about.
    ScopedMessageRecorder recorder;
    rows[1].combo->setFocus(Qt::TabFocusReason);
    QCOMPARE(messageTexts(recorder.recorder()),
             QStringList{"Stroke:|Range: 1<=x<=500mm!"});
    // The check has handed the focus back, which is why the single message names Stroke and not
    // Reach.
    QVERIFY(rows[0].combo->hasFocus());
    // Leaving the first field again still checks it.
    rows[1].combo->setFocus(Qt::TabFocusReason);
    QCOMPARE(recorder->requests.size(), 2);
}

void TstTSpeedButtonEx::parametersRebuilt()
{
    Form f;
    UnitBinding b(*m_units, texts());
    QVERIFY(b.BindInput(1, 10, f.combo, f.button, f.list));
    // A rebuild drops the series parameters; the button must not reach the old ones.
    m_units->Paras.removeIf([](const TSinglePara &p) { return p.SeriesID != 0; });
    // The button's parameter is looked up again on each call, so after the rebuild the answer is
    // null and not a pointer to freed data.
    QVERIFY(!b.ParaOf(f.button));
    // With no parameter there is no next unit, and the click leaves the button as it was.
    b.NextUnit(f.button);
    QCOMPARE(f.button->text(), QStringLiteral("mm"));
    f.combo->setEditText(QStringLiteral("7"));
    // Without a parameter no conversion factor is available, so the typed number is taken as it is
    // and the read still succeeds.
    QVERIFY(b.ReadInput(f.combo, f.list));
    QCOMPARE(f.button->CurNum, 7.0);
    b.ShowValue(f.button, 8.0);
    // The unit's decimals are gone with the parameter, so 8 appears plainly and not as 8.0.
    QCOMPARE(f.combo->currentText(), QStringLiteral("8"));
}

KOVA_REGISTER_TEST(TstTSpeedButtonEx);
#include "tst_TSpeedButtonEx.moc"
