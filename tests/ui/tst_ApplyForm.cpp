/*
 * Checks what ApplyForm does to a form full of different controls when it is given a language
 * document. A test writes LanguageText, or a damaged copy of it, to a temporary directory, loads
 * it through TXMLLan, builds a fresh TestForm and applies the one to the other. The results are
 * then read back from the widgets themselves, mostly through textOf. Item names in the document,
 * object names in TestForm::build and names in the data rows have to agree. The order in which
 * build registers the controls matters too, because the error cases tell by it how far ApplyForm
 * came before it stopped.
 */
#include "ComponentList.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "language/FormTextApplier.h"
#include "widgets/CaptionPanel.h"
#include "widgets/ComponentFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/ReportLabel.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QValueAxis>

#include <memory>

namespace {

// Must equal the FontName attribute in LanguageText. The face need not be installed:
// QFont::family() returns the name that was asked for, and that is what the tests compare.
const char *const FontName = "Kova Test Face";

// Every kind of control with the items it may take; some items exist on purpose for controls
// that must ignore them (the panel's hint, the edit's hint, the other memo's lines, the entry
// keys of a combo without a count, grid cells outside the grid).
const char *const LanguageText = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language>
<Forms>
<Font FontName="Kova Test Face" CharSet="0"/>
<FrmTest>
<Item ItemName="LblA.Caption" ParaId="0" value="Label A"/>
<Item ItemName="LblB.Caption" ParaId="0" value="Label B"/>
<Item ItemName="LblB.Hint" ParaId="0" value="Hint B"/>
<Item ItemName="LblLines.Caption" ParaId="0" value="one&#13;two"/>
<Item ItemName="PnlA.Caption" ParaId="0" value="Panel A"/>
<Item ItemName="PnlA.Hint" ParaId="0" value="never shown"/>
<Item ItemName="LblInPanel.Caption" ParaId="0" value="In panel"/>
<Item ItemName="BtnOk.Caption" ParaId="0" value="OK"/>
<Item ItemName="BtnOk.Hint" ParaId="0" value="Accept"/>
<Item ItemName="ChbA.Caption" ParaId="0" value="Check"/>
<Item ItemName="RdoA.Caption" ParaId="0" value="Radio"/>
<Item ItemName="SBUnit.Caption" ParaId="0" value="mm"/>
<Item ItemName="GbA.Caption" ParaId="0" value="Group"/>
<Item ItemName="GbA.Hint" ParaId="0" value="Group hint"/>
<Item ItemName="EdtA.Hint" ParaId="0" value="never shown"/>
<Item ItemName="RetA.Hint" ParaId="0" value="Rich hint"/>
<Item ItemName="MemOther.Lines.Count" ParaId="0" value="1"/>
<Item ItemName="MemOther.Lines.Strings[0]" ParaId="0" value="never shown"/>
<Item ItemName="mem2Welcome.Lines.Count" ParaId="0" value="3"/>
<Item ItemName="mem2Welcome.Lines.Strings[0]" ParaId="0" value="Welcome"/>
<Item ItemName="mem2Welcome.Lines.Strings[2]" ParaId="0" value="Third"/>
<Item ItemName="CmbA.Hint" ParaId="0" value="Combo hint"/>
<Item ItemName="CmbA.Items.Count" ParaId="0" value="3"/>
<Item ItemName="CmbA.Items.Strings[0]" ParaId="0" value="Horizontal"/>
<Item ItemName="CmbA.Items.Strings[2]" ParaId="0" value="Wall"/>
<Item ItemName="CmbB.Items.Strings[0]" ParaId="0" value="never shown"/>
<Item ItemName="CmbC.Items.Count" ParaId="0" value="0"/>
<Item ItemName="SGSeries.Cells[0,0]" ParaId="0" value="Model"/>
<Item ItemName="SGSeries.Cells[2,0]" ParaId="0" value="Lead"/>
<Item ItemName="SGSeries.Cells[2,1]" ParaId="0" value="5"/>
<Item ItemName="SGSeries.Cells[3,0]" ParaId="0" value="outside"/>
<Item ItemName="SGSeries.Hint" ParaId="0" value="Grid hint"/>
<Item ItemName="DbgA.Columns.Items[1].Title.Caption" ParaId="0" value="Mass"/>
<Item ItemName="LvA.Column[0].Caption" ParaId="0" value="Name"/>
<Item ItemName="LvA.Column[1].Caption" ParaId="0" value="Value"/>
<Item ItemName="LvA.Items.Item[1].SubItems[0]" ParaId="0" value="second"/>
<Item ItemName="ChtA.LeftAxis.Title.Caption" ParaId="0" value="Speed"/>
<Item ItemName="ChtA.BottomAxis.Title.Caption" ParaId="0" value="Time"/>
<Item ItemName="ChtA.RightAxis.Title.Caption" ParaId="0" value="no such axis"/>
<Item ItemName="TabSheet1.Caption" ParaId="0" value="Conditions"/>
<Item ItemName="ImgA.Hint" ParaId="0" value="Picture hint"/>
<Item ItemName="ImgA.Caption" ParaId="0" value="never shown"/>
<Item ItemName="FrameA.LblF.Caption" ParaId="0" value="Frame label"/>
<Item ItemName="FrameA.LblF.Hint" ParaId="0" value="Frame hint"/>
<Item ItemName="FrameA.PnlF.Hint" ParaId="0" value="Frame panel hint"/>
<Item ItemName="LblF.Caption" ParaId="0" value="never shown"/>
<Item ItemName="QRLabel1.Caption" ParaId="0" value="never shown"/>
<Item ItemName="SkbA.Caption" ParaId="0" value="Skinned"/>
</FrmTest>
</Forms>
<Messages/>
<Groups/>
</Language>
)";

// A control of our own that shows a caption (as a skinned button does).
class CaptionedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption MEMBER m_caption)
public:
    using QWidget::QWidget;
    // Read back by textOf through the caption property, as for other widgets that no cast there
    // recognises.
    QString m_caption;
};

// A form with its controls in one flat list: a label inside a panel or a page inside a tab widget
// is registered here just like a direct child. The controls of FrameA are the exception, as they
// go into the frame's own list.
class TestForm : public QWidget, public ComponentOwner
{
public:
    // Both members are constructed before the body runs, so build can already register components.
    explicit TestForm(const QString &name) : m_name(name) { build(); }
    ComponentList &components() override { return m_components; }
    QString formName() const override { return m_name; }

    // Gives null when the component found is not a T, so a caller that dereferences the result
    // must name the right type.
    template<typename T>
    T *get(const QString &name) const
    {
        return qobject_cast<T *>(m_components.find(name));
    }

private:
    // Creates a control, names it and appends it to the component list. The parent settles only
    // where the widget sits and who deletes it; the list entry goes to the form in either case.
    template<typename T>
    T *add(const QString &name, QWidget *parent = nullptr)
    {
        auto *w = new T(parent ? parent : this);
        w->setObjectName(name);
        m_components.add(w);
        return w;
    }

    void build();

    QString m_name;
    ComponentList m_components;
};

// The order of these calls is part of the tests. errors() expects EdtA to be handled first and to
// get just a font, then the labels, the combo boxes, the grid, the list and after them the chart.
// Moving a control changes which results a failure leaves behind.
void TestForm::build()
{
    resize(800, 600);
    add<QLineEdit>(QStringLiteral("EdtA"))->setText(QStringLiteral("typed"));
    // The document has no LblA.Hint item, so this tool tip has to survive, while LblB gets its
    // hint from the document.
    add<QLabel>(QStringLiteral("LblA"))->setToolTip(QStringLiteral("own hint"));
    add<QLabel>(QStringLiteral("LblB"));
    add<QLabel>(QStringLiteral("LblLines"));
    auto *panel = add<CaptionPanel>(QStringLiteral("PnlA"));
    panel->setGeometry(0, 0, 200, 100);
    add<QLabel>(QStringLiteral("LblInPanel"), panel)->setGeometry(10, 10, 80, 20);
    add<QPushButton>(QStringLiteral("BtnOk"));
    add<QCheckBox>(QStringLiteral("ChbA"));
    add<QRadioButton>(QStringLiteral("RdoA"));
    add<QToolButton>(QStringLiteral("SBUnit"));
    add<QGroupBox>(QStringLiteral("GbA"));
    add<QTextEdit>(QStringLiteral("RetA"));
    add<QPlainTextEdit>(QStringLiteral("MemOther"))->setPlainText(QStringLiteral("own text"));
    add<QPlainTextEdit>(QStringLiteral("mem2Welcome"))->setPlainText(QStringLiteral("old"));
    // No item in the document names this memo. Its old text must vanish all the same, whereas
    // MemOther keeps its text although it has items.
    add<QTextEdit>(QStringLiteral("mem5Install"))->setPlainText(QStringLiteral("old"));
    const QStringList own{QStringLiteral("own 0"), QStringLiteral("own 1")};
    add<QComboBox>(QStringLiteral("CmbA"))->addItems(own);
    add<QComboBox>(QStringLiteral("CmbB"))->addItems(own);
    auto *editable = add<QComboBox>(QStringLiteral("CmbC"));
    // Qt gives an editable combo box a completer of its own; comboListsAreFilledSilently checks
    // that it is gone afterwards.
    editable->setEditable(true);
    editable->addItems(own);
    // Column 2, row 1. The item SGSeries.Cells[2,1] replaces this text with 5.
    add<StringGrid>(QStringLiteral("SGSeries"))->setCell(2, 1, QStringLiteral("old"));
    auto *dataGrid = add<QTableView>(QStringLiteral("DbgA"));
    // Two columns, so that Columns.Items[1], counted from 0, names the second header. The view
    // does not own a model it is given, hence the view as its parent.
    dataGrid->setModel(new QStandardItemModel(1, 2, dataGrid));
    auto *list = add<QTreeWidget>(QStringLiteral("LvA"));
    list->setColumnCount(2);
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{"a", "first"}));
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{"b", "old"}));
    // The one row without a second column. An error case addresses its SubItems[0] to make
    // ApplyForm fail at the list.
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{"c"}));
    auto *chart = new QChart;
    // Just a left and a bottom axis: the RightAxis item in the document finds nothing here and
    // must not count as an error.
    chart->addAxis(new QValueAxis(chart), Qt::AlignLeft);
    chart->addAxis(new QValueAxis(chart), Qt::AlignBottom);
    // The view lets go of the chart it made for itself when given another: delete it.
    auto *view = add<QChartView>(QStringLiteral("ChtA"));
    QChart *made = view->chart();
    view->setChart(chart);
    delete made;
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PcMain"));
    m_components.add(tabs);
    // The item TabSheet1.Caption names the page, but the text is shown on its tab in PcMain, which
    // is why textOf has the separate kind "tab".
    tabs->addTab(add<QWidget>(QStringLiteral("TabSheet1"), tabs), QStringLiteral("own tab"));
    auto *stack = add<QStackedWidget>(QStringLiteral("NbA"));
    stack->addWidget(add<QWidget>(QStringLiteral("PageA"), stack));
    add<PictureBox>(QStringLiteral("ImgA"));
    auto *frame = add<ComponentFrame>(QStringLiteral("FrameA"));
    // These controls are registered with the frame and not with the form, so their items carry the
    // prefix FrameA. The document also has a plain LblF.Caption, which must not reach the label.
    for (const char *name : {"LblF", "PnlF", "MemF"}) {
        QWidget *w = QString::fromLatin1(name).startsWith(QLatin1String("Lbl"))
                         ? static_cast<QWidget *>(new QLabel(frame))
                         : QString::fromLatin1(name).startsWith(QLatin1String("Pnl"))
                               ? static_cast<QWidget *>(new CaptionPanel(frame))
                               : new QPlainTextEdit(frame);
        w->setObjectName(QString::fromLatin1(name));
        frame->components().add(w);
    }
    // Has a caption item that must be ignored, yet languageFont expects the label to take the new
    // face.
    add<ReportLabel>(QStringLiteral("QRLabel1"))->setCaption(QStringLiteral("report text"));
    add<CaptionedWidget>(QStringLiteral("SkbA"));
}

// Reads what a control shows as one string, looking first among the form's components and then
// among those of FrameA. An unknown name gives a telling text instead of a crash, so a mistyped
// data row fails with that name in the message.
QString textOf(TestForm &form, const QString &name, const QString &what)
{
    QObject *o = form.components().find(name);
    if (auto *frame = form.get<ComponentFrame>(QStringLiteral("FrameA")); !o && frame)
        o = frame->components().find(name);
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return QStringLiteral("<no component %1>").arg(name);
    if (what == QLatin1String("hint"))
        return w->toolTip();
    if (what == QLatin1String("tab")) {
        auto *tabs = form.get<QTabWidget>(QStringLiteral("PcMain"));
        return tabs->tabText(tabs->indexOf(w));
    }
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    // Covers push buttons, check boxes, radio buttons and tool buttons through their common base
    // class.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->title();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        return memo->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(w))
        return rich->toPlainText();
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // One string for the whole list, so a single comparison checks the number, order and text
        // of the entries. CmbA has count 3 but items for 0 and 2 only, and reads Horizontal|Wall:
        // the gap leaves no blank entry.
        return items.join(QLatin1Char('|'));
    }
    // An unknown property gives an invalid variant and so an empty string.
    return w->property("caption").toString();
}

// Sends a move with no button pressed, which a widget receives only while its mouse tracking is
// on. A hint handler that answers here therefore shows that tracking was switched on as well.
void sendMouseMove(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

// Qt Test calls init before every test function and again for each data row, so no row sees the
// language file of another.
class TstApplyForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void texts_data();
    void texts();
    void gridsAndCharts();
    void comboListsAreFilledSilently();
    void languageFont();
    void comboPopupFont_data();
    void comboPopupFont();
    void hintHandler_data();
    void hintHandler();
    void hintHandlerReplacesEarlierOne();
    void errors_data();
    void errors();

private:
    QString writeLanguage(const QByteArray &text);
    // Holds the directory of the current row; replacing it in init removes the earlier directory
    // with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Returns an empty path if the file cannot be opened or the text is not accepted whole. The file
// is closed, and its buffer written out, when f goes out of scope, so the caller can load the path
// at once.
QString TstApplyForm::writeLanguage(const QByteArray &text)
{
    const QString path = m_dir->filePath(QStringLiteral("English.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return {};
    return path;
}

// When this check fails, Qt Test does not run the test function for that row.
void TstApplyForm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The rows mix three outcomes: an item is taken over, an item exists but must be ignored for that
// kind of control, or no item exists and the control's own value stays.
void TstApplyForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what"); // "text" (caption, title, list, lines) or "hint" or "tab"
    QTest::addColumn<QString>("expected");

    QTest::newRow("label caption") << "LblA" << "text" << "Label A";
    QTest::newRow("label without hint item keeps its hint") << "LblA" << "hint" << "own hint";
    QTest::newRow("label hint") << "LblB" << "hint" << "Hint B";
    // The document writes the break as the character reference &#13;, which reaches the program as
    // a carriage return; the label must hold a line feed in its place.
    QTest::newRow("carriage return shown as line break") << "LblLines" << "text" << "one\ntwo";
    QTest::newRow("panel caption") << "PnlA" << "text" << "Panel A";
    QTest::newRow("panel never takes a hint") << "PnlA" << "hint" << "";
    QTest::newRow("label inside a panel") << "LblInPanel" << "text" << "In panel";
    QTest::newRow("push button caption") << "BtnOk" << "text" << "OK";
    QTest::newRow("push button hint") << "BtnOk" << "hint" << "Accept";
    QTest::newRow("check box") << "ChbA" << "text" << "Check";
    QTest::newRow("radio button") << "RdoA" << "text" << "Radio";
    QTest::newRow("tool button") << "SBUnit" << "text" << "mm";
    QTest::newRow("group box title") << "GbA" << "text" << "Group";
    QTest::newRow("group box hint") << "GbA" << "hint" << "Group hint";
    QTest::newRow("edit keeps its text") << "EdtA" << "text" << "typed";
    QTest::newRow("edit keeps its hint") << "EdtA" << "hint" << "";
    QTest::newRow("rich edit hint") << "RetA" << "hint" << "Rich hint";
    QTest::newRow("other memo gets no lines") << "MemOther" << "text" << "own text";
    QTest::newRow("update memo: missing line skipped") << "mem2Welcome" << "text"
                                                       << "Welcome\nThird";
    QTest::newRow("update memo without count ends empty") << "mem5Install" << "text" << "";
    QTest::newRow("combo: count 3, entries 0 and 2") << "CmbA" << "text" << "Horizontal|Wall";
    QTest::newRow("combo hint") << "CmbA" << "hint" << "Combo hint";
    // CmbB has an item for entry 0 but no count, and without the count the list is left alone.
    // Compare the next row, where a count of 0 is an order to empty the list.
    QTest::newRow("combo without count keeps list") << "CmbB" << "text" << "own 0|own 1";
    QTest::newRow("combo with count 0 is emptied") << "CmbC" << "text" << "";
    QTest::newRow("grid hint") << "SGSeries" << "hint" << "Grid hint";
    QTest::newRow("tab page caption") << "TabSheet1" << "tab" << "Conditions";
    QTest::newRow("picture hint") << "ImgA" << "hint" << "Picture hint";
    QTest::newRow("picture takes no caption") << "ImgA" << "text" << "";
    QTest::newRow("frame label caption") << "LblF" << "text" << "Frame label";
    QTest::newRow("frame label hint") << "LblF" << "hint" << "Frame hint";
    QTest::newRow("frame panel hint") << "PnlF" << "hint" << "Frame panel hint";
    QTest::newRow("report label keeps its text") << "QRLabel1" << "text" << "report text";
    QTest::newRow("captioned control of our own") << "SkbA" << "text" << "Skinned";
}

// Runs one row on a form of its own. The second pass catches texts that pile up: CmbA must still
// have two entries, not four, and mem2Welcome two lines.
void TstApplyForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    QVERIFY(ApplyForm(lan, &form));
    QCOMPARE(textOf(form, name, what), expected);
    // Applying again (after a language switch) gives the same result.
    QVERIFY(ApplyForm(lan, &form));
    QCOMPARE(textOf(form, name, what), expected);
}

void TstApplyForm::gridsAndCharts()
{
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    auto *grid = form.get<StringGrid>(QStringLiteral("SGSeries"));
    // Three columns and two rows make Cells[3,0] lie just outside the grid. The size has to be set
    // before ApplyForm, since the test expects that the call does not widen the grid.
    grid->setColumnCount(3);
    grid->setRowCount(2);
    QVERIFY(ApplyForm(lan, &form));

    // The fixed row is row 0 of the grid, and cells outside it are not created.
    QCOMPARE(grid->cell(0, 0), QStringLiteral("Model"));
    // No item names this cell, so it stays empty between its two filled neighbours.
    QCOMPARE(grid->cell(1, 0), QString());
    QCOMPARE(grid->cell(2, 0), QStringLiteral("Lead"));
    QCOMPARE(grid->cell(2, 1), QStringLiteral("5"));
    QCOMPARE(grid->columnCount(), 3);
    QVERIFY(grid->isFixed(2, 0));
    QVERIFY(!grid->isFixed(2, 1));

    auto *dataGrid = form.get<QTableView>(QStringLiteral("DbgA"));
    QCOMPARE(dataGrid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Mass"));

    auto *list = form.get<QTreeWidget>(QStringLiteral("LvA"));
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Value"));
    // Only Item[1] has a sub-item text in the document; the row before it keeps its own.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("first"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("second"));

    QChart *chart = form.get<QChartView>(QStringLiteral("ChtA"))->chart();
    QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QStringLiteral("Speed"));
    QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(), QStringLiteral("Time"));
    // Axis titles are no widgets and inherit no font from the form, so the face has to be set on
    // them separately.
    QCOMPARE(chart->axes(Qt::Vertical).first()->titleFont().family(),
             QString::fromLatin1(FontName));
}

// Refilling a list normally moves the current index and would run the form's change handlers, as
// if the user had chosen something. The counter shows that no such signal comes out of ApplyForm.
void TstApplyForm::comboListsAreFilledSilently()
{
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    auto *combo = form.get<QComboBox>(QStringLiteral("CmbA"));
    int changes = 0;
    connect(combo, &QComboBox::currentIndexChanged, this, [&changes] { ++changes; });
    QVERIFY(ApplyForm(lan, &form));
    QCOMPARE(changes, 0);
    QVERIFY(!form.get<QComboBox>(QStringLiteral("CmbC"))->completer());
}

void TstApplyForm::languageFont()
{
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    // Controls with a face or size of their own: the face is replaced, the size kept.
    QFont big = form.get<QLabel>(QStringLiteral("LblB"))->font();
    big.setPointSize(31);
    big.setFamily(QStringLiteral("Other Face"));
    // A font set on the widget itself no longer follows the form's face, so setting the font of
    // the form alone would not pass this test.
    form.get<QLabel>(QStringLiteral("LblB"))->setFont(big);
    QFont other = form.get<QLineEdit>(QStringLiteral("EdtA"))->font();
    other.setFamily(QStringLiteral("Other Face"));
    form.get<QLineEdit>(QStringLiteral("EdtA"))->setFont(other);
    QVERIFY(ApplyForm(lan, &form));

    const QString face = QString::fromLatin1(FontName);
    QCOMPARE(form.font().family(), face);
    // Includes controls that take no caption or lines from the document, such as EdtA, MemOther
    // and QRLabel1: the face reaches them regardless.
    for (const char *name : {"EdtA", "LblB", "PnlA", "BtnOk", "MemOther", "CmbA", "SGSeries",
                             "DbgA", "TabSheet1", "QRLabel1"}) {
        auto *w = qobject_cast<QWidget *>(form.components().find(QString::fromLatin1(name)));
        QVERIFY2(w->font().family() == face, name);
    }
    QCOMPARE(form.get<QLabel>(QStringLiteral("LblB"))->font().pointSize(), 31);
}

// A list box's popup list shows the face of the language too, whether it was built before the
// texts were applied or is built when first opened.
void TstApplyForm::comboPopupFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownFace"); // given a face and size of its own before
    QTest::addColumn<bool>("popupBuiltBefore");

    QTest::newRow("inherits the face") << "CmbA" << false << false;
    QTest::newRow("face and size of its own") << "CmbB" << true << false;
    // CmbC is the editable combo box, so this row covers that kind too.
    QTest::newRow("popup built before") << "CmbC" << false << true;
    QTest::newRow("own face, popup built before") << "CmbB" << true << true;
}

void TstApplyForm::comboPopupFont()
{
    QFETCH(QString, name);
    QFETCH(bool, ownFace);
    QFETCH(bool, popupBuiltBefore);
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    auto *combo = form.get<QComboBox>(name);
    if (ownFace) {
        QFont own = combo->font();
        own.setFamily(QStringLiteral("Other Face"));
        own.setPointSize(17);
        combo->setFont(own);
    }
    // Qt builds the popup list at the first call of view(). Calling it here makes the list exist,
    // with the old font, before the texts are applied.
    if (popupBuiltBefore)
        combo->view();
    // Taken after the own font is set: 17 in the rows with ownFace, otherwise the inherited size.
    // ApplyForm must keep either.
    const int pointSize = combo->font().pointSize();
    QVERIFY(ApplyForm(lan, &form));

    const QString face = QString::fromLatin1(FontName);
    QCOMPARE(combo->font().family(), face);
    QCOMPARE(combo->font().pointSize(), pointSize);
    // In the rows without popupBuiltBefore, this call is what builds the list, so it checks that a
    // late popup gets the face too.
    QCOMPARE(combo->view()->font().family(), face);
    QCOMPARE(combo->view()->font().pointSize(), pointSize);
    // The list sits in a popup window of its own, which is checked separately from the view inside
    // it.
    QCOMPARE(combo->view()->window()->font().family(), face);
}

// The kind of control decides, not whether it has a hint: CmbA and ImgA have hint items but get no
// handler, while ChbA and ChtA get one without any hint item.
void TstApplyForm::hintHandler_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("handled");

    QTest::newRow("label") << "LblB" << true;
    QTest::newRow("panel") << "PnlA" << true;
    QTest::newRow("push button") << "BtnOk" << true;
    QTest::newRow("check box") << "ChbA" << true;
    QTest::newRow("group box") << "GbA" << true;
    QTest::newRow("rich edit") << "RetA" << true;
    QTest::newRow("chart") << "ChtA" << true;
    QTest::newRow("combo box") << "CmbA" << false;
    QTest::newRow("string grid") << "SGSeries" << false;
    QTest::newRow("edit") << "EdtA" << false;
    QTest::newRow("picture") << "ImgA" << false;
}

void TstApplyForm::hintHandler()
{
    QFETCH(QString, name);
    QFETCH(bool, handled);
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    form.show();
    QList<QObject *> senders;
    QVERIFY(ApplyForm(lan, &form, [&senders](QObject *sender) { senders << sender; }));

    auto *w = qobject_cast<QWidget *>(form.components().find(name));
    // Scroll areas receive the mouse on their viewport, so the move goes there. The handler must
    // still be given the control itself, as the comparison with w demands.
    auto *area = qobject_cast<QAbstractScrollArea *>(w);
    sendMouseMove(area ? area->viewport() : w);
    // Exactly one call for a handled control; a second one, for instance from a parent, fails as
    // well.
    QCOMPARE(senders, handled ? QList<QObject *>{w} : QList<QObject *>{});
}

// A control has at most one hint handler. SBUnit gets three in turn, and a single move must bring
// just "second SBUnit".
void TstApplyForm::hintHandlerReplacesEarlierOne()
{
    TXMLLan lan(writeLanguage(LanguageText));
    TestForm form(QStringLiteral("FrmTest"));
    form.show();
    QStringList calls;
    auto *unitButton = form.get<QToolButton>(QStringLiteral("SBUnit"));
    ui::setHintHandler(unitButton, [&calls](QObject *) { calls << QStringLiteral("unit hint"); });
    QVERIFY(ApplyForm(lan, &form, [&calls](QObject *s) { calls << "first " + s->objectName(); }));
    QVERIFY(ApplyForm(lan, &form, [&calls](QObject *s) { calls << "second " + s->objectName(); }));
    sendMouseMove(unitButton);
    // Over a label inside a panel, only the label speaks.
    sendMouseMove(form.get<QLabel>(QStringLiteral("LblInPanel")));
    QCOMPARE(calls, (QStringList{"second SBUnit", "second LblInPanel"}));

    calls.clear();
    // Applied without a handler, the form loses the earlier ones, including that of SBUnit, which
    // was first set directly and not through ApplyForm.
    QVERIFY(ApplyForm(lan, &form));
    for (const char *name : {"SBUnit", "LblB", "PnlA", "BtnOk", "GbA"})
        sendMouseMove(qobject_cast<QWidget *>(form.components().find(QString::fromLatin1(name))));
    QCOMPARE(calls, QStringList());
    QVERIFY(!ui::hasHintHandler(unitButton));
}

// Each row replaces from by to in LanguageText and states how far ApplyForm should come before it
// fails. Read from left to right, the flags follow the order of the controls in TestForm::build.
void TstApplyForm::errors_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("formFont");  // the form's face name was set
    QTest::addColumn<bool>("editFont");  // the first component (font only) got the face
    QTest::addColumn<bool>("labelText"); // the labels after it got their captions
    QTest::addColumn<QString>("combo");  // CmbA afterwards
    QTest::addColumn<bool>("gridText");  // the grid after the combo boxes got its cells

    // Matches the opening and the closing tag, so the document stays well formed and just lacks
    // the form's element. Fonts are still set; the first label is where it stops.
    QTest::newRow("form without element") << QByteArray("FrmTest>") << QByteArray("FrmOther>")
                                          << true << true << false << "own 0|own 1" << false;
    // The form already has its face when the bad number is met, but the first component no longer
    // gets one.
    QTest::newRow("CharSet no integer")
        << QByteArray("CharSet=\"0\"") << QByteArray("CharSet=\"x\"") << true << false
        << false << "own 0|own 1" << false;
    // The search text runs on into the next item because mem2Welcome also has a count of 3; the
    // second line ties the match to CmbA. Its list is expected empty, neither its old entries nor
    // the new ones.
    QTest::newRow("item count no integer")
        << QByteArray("value=\"3\"/>\n<Item ItemName=\"CmbA.Items.Strings[0]\"")
        << QByteArray("value=\"three\"/>\n<Item ItemName=\"CmbA.Items.Strings[0]\"") << true
        << true << true << "" << false;
    // Row 2 of LvA has a single column. The combo boxes and the grid come before the list and are
    // complete by then.
    QTest::newRow("list item without sub-item")
        << QByteArray("</FrmTest>")
        << QByteArray("<Item ItemName=\"LvA.Items.Item[2].SubItems[0]\" ParaId=\"0\" value=\"x\"/>"
                      "</FrmTest>")
        << true << true << true << "Horizontal|Wall" << true;
    // Without its closing tag the document is not well formed, so the form must stay as it was
    // built.
    QTest::newRow("no document") << QByteArray("</Language>") << QByteArray("") << false << false
                                 << false << "own 0|own 1" << false;
}

void TstApplyForm::errors()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, formFont);
    QFETCH(bool, editFont);
    QFETCH(bool, labelText);
    QFETCH(QString, combo);
    QFETCH(bool, gridText);
    QByteArray text(LanguageText);
    // Guards the row itself: if from were no longer found, the document would stay intact and the
    // test would check nothing.
    QVERIFY(text.contains(from));
    TXMLLan lan(writeLanguage(text.replace(from, to)));
    TestForm form(QStringLiteral("FrmTest"));
    auto *grid = form.get<StringGrid>(QStringLiteral("SGSeries"));
    grid->setColumnCount(3);
    grid->setRowCount(2);

    // Accepts a warning with any text, but also demands it: Qt Test fails the test if no such
    // message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    QVERIFY(!ApplyForm(lan, &form));
    const QString face = QString::fromLatin1(FontName);
    QCOMPARE(form.font().family() == face, formFont);
    auto *edit = form.get<QLineEdit>(QStringLiteral("EdtA"));
    // The edit inherits the form's face, so the family alone would match even if ApplyForm had not
    // come this far. WA_SetFont tells that a font was set on the edit itself.
    QCOMPARE(edit->testAttribute(Qt::WA_SetFont) && edit->font().family() == face, editFont);
    QCOMPARE(textOf(form, QStringLiteral("LblA"), QStringLiteral("text")) == "Label A", labelText);
    QCOMPARE(textOf(form, QStringLiteral("CmbA"), QStringLiteral("text")), combo);
    QCOMPARE(grid->cell(0, 0) == QLatin1String("Model"), gridText);
    // Nothing after the failing component was touched.
    QChart *chart = form.get<QChartView>(QStringLiteral("ChtA"))->chart();
    // The chart is registered after every place where a row fails, so its axis title must still be
    // empty.
    QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QString());
}

// The moc file included below holds the meta-object code of both Q_OBJECT classes in this source,
// so it has to follow their definitions.
KOVA_REGISTER_TEST(TstApplyForm);
#include "tst_ApplyForm.moc"
