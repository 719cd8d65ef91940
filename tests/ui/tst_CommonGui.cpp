/*
 * Checks GUI helpers on real Qt widgets: the blank-row search, result colours, hints, picture
 * loading, number keys, focus handling and the adding of missing captions to a language file. Data
 * functions supply rows of input and expected outcome, which the test of the same name fetches by
 * column name. Two pieces of global state are involved: ProgramPath, pointed at a temporary folder
 * before the first test and put back after the last, and the decimal separator, which the number
 * key test changes and restores itself. The picture tests depend on files written into the img
 * folder during that set-up.
 */
#include "CommonGui.h"
#include "ComponentList.h"
#include "Globals.h"
#include "MessageService.h"
#include "NumKeyFilter.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "language/HintHook.h"
#include "skin/TSkinButton.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QHelpEvent>
#include <QVBoxLayout>

namespace {
// Smallest form that can own components: the widget is the Qt parent, while the separate list is
// what components() hands out. The list is a member, so it is destroyed before the QWidget base
// deletes the child widgets.
class TestForm : public QWidget, public ComponentOwner
{
public:
    // The default name is meant to match no section of a language file, which
    // addMissingTextsWithoutForm needs; addMissingTexts passes FrmTest to match the file it
    // writes.
    explicit TestForm(const QString &name = QStringLiteral("FrmNoSuchForm")) : m_name(name) {}
    ComponentList &components() override { return m_components; }
    QString formName() const override { return m_name; }

private:
    QString m_name;
    ComponentList m_components;
};
} // namespace

class TstCommonGui : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { ProgramPath = m_savedProgramPath; }
    void findBlankRow_data();
    void findBlankRow();
    void setResultMark_data();
    void setResultMark();
    void showFromStart_data();
    void showFromStart();
    void hintSwitchedOff_data();
    void hintSwitchedOff();
    void loadImage_data();
    void loadImage();
    void imageReadAheadStandsInOnce();
    void numKeyFilter_data();
    void numKeyFilter();
    void enterMovesFocus();
    void setInputEnabledCombo();
    void focusFrameOnlyOnce();
    void copyLabelHint_data();
    void copyLabelHint();
    void addMissingTextsWithoutForm();
    void addMissingTexts_data();
    void addMissingTexts();

private:
    // The blanks in this folder name, and in the program folder below it, make the tests cover
    // paths with spaces. Qt removes the folder together with this object.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/kova gui XXXXXX")};
    QString m_savedProgramPath;
};

// Runs once before the tests: redirects ProgramPath and writes the two pictures that loadImage
// needs, one readable and one damaged.
void TstCommonGui::initTestCase()
{
    // Must be read before setProgramPath replaces it; cleanupTestCase puts this value back.
    m_savedProgramPath = ProgramPath;
    core::setProgramPath(m_dir.path() + QStringLiteral("/program folder"));
    // The path given above has no slash at its end, yet the tests append img/... directly to
    // ProgramPath, so the separator has to come from setProgramPath.
    QVERIFY(QDir().mkpath(ProgramPath + QStringLiteral("img")));
    // The size of 16 x 8 differs from the 3 x 3 picture that loadImage puts into the label first,
    // so the size alone tells which one is shown.
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(ProgramPath + QStringLiteral("img/Main_English.JPG"), "JPG"));
    QFile damaged(ProgramPath + QStringLiteral("img/bad.bmp"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The name ends in .bmp but the bytes are plain text, so the file is found and then cannot be
    // decoded.
    damaged.write("not a picture");
}

// The search starts at fromRow and goes up until the first width pixels of a row are pure white.
// If no row qualifies, the start row comes back: in the last case an all-black picture searched
// from row 3 gives 3, not 0.
void TstCommonGui::findBlankRow_data()
{
    QTest::addColumn<bool>("allBlack");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");

    // Striped picture, 10 x 6: rows 3 and 4 hold ink, row 1 only at x = 9.
    QTest::newRow("white start row") << false << 5 << 10 << 5;
    QTest::newRow("ink rows skipped upwards") << false << 4 << 10 << 2;
    // Rows 20 down to 6 do not exist and count as not white, so the first match is row 5, the last
    // of the six.
    QTest::newRow("rows below the picture are not white") << false << 20 << 10 << 5;
    // The dark pixel of row 1 is at x = 9. A width of 9 looks at x = 0 to 8 and misses it; with
    // width 10 in the next case it is seen, and the search moves on to row 0.
    QTest::newRow("ink beyond the width does not count") << false << 1 << 9 << 1;
    QTest::newRow("ink within the width counts") << false << 1 << 10 << 0;
    // Columns 10 and 11 lie outside the picture, so not even the white row 2 is accepted over 12
    // pixels, and the start row 4 is returned.
    QTest::newRow("control wider than the picture") << false << 4 << 12 << 4;
    QTest::newRow("no white row: stops at row 0") << true << 3 << 10 << 3;
}

void TstCommonGui::findBlankRow()
{
    QFETCH(bool, allBlack);
    QFETCH(int, fromRow);
    QFETCH(int, width);
    QFETCH(int, expected);
    QImage image(10, 6, QImage::Format_ARGB32);
    image.fill(allBlack ? Qt::black : Qt::white);
    if (!allBlack) {
        image.setPixel(4, 3, qRgb(0, 0, 0));
        // One step off white in a single channel already counts as ink, so the comparison has no
        // tolerance.
        image.setPixel(0, 4, qRgb(254, 255, 255));
        image.setPixel(9, 1, qRgb(0, 0, 0));
    }
    QCOMPARE(FindBlankRow(image, fromRow, width), expected);
}

void TstCommonGui::setResultMark_data()
{
    QTest::addColumn<bool>("isNG");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("NG") << true << QColor(255, 0, 0);
    QTest::newRow("OK") << false << QColor(0, 0, 0);
}

// Goes through both states on the same widgets, so colours, text, enabled state and hint flag must
// be set in both directions and not only when a result is bad.
void TstCommonGui::setResultMark()
{
    QFETCH(bool, isNG);
    QFETCH(QColor, colour);
    QLabel name;
    QLineEdit value, max, rate;
    QPushButton unit, mark;
    // Start from the other state so every change is seen.
    SetResultMark(!isNG, &name, &value, &max, &rate, &unit, &mark);
    SetResultMark(isNG, &name, &value, &max, &rate, &unit, &mark);
    // Labels, edits and buttons draw their text with different palette roles, hence a different
    // role for each kind of widget.
    QCOMPARE(name.palette().color(QPalette::WindowText), colour);
    QCOMPARE(value.palette().color(QPalette::Text), colour);
    QCOMPARE(rate.palette().color(QPalette::Text), colour);
    QCOMPARE(unit.palette().color(QPalette::ButtonText), colour);
    // The mark is enabled only for NG, and its ShowHint property follows the same flag.
    QCOMPARE(mark.isEnabled(), isNG);
    QCOMPARE(mark.text(), isNG ? QStringLiteral("NG") : QStringLiteral("OK"));
    QCOMPARE(mark.property("ShowHint").toBool(), isNG);
}

void TstCommonGui::showFromStart_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("text");

    QTest::newRow("new text") << "RUX32-100" << false << "RUX40-100";
    // setText leaves the cursor at the end, so equal text still means work: the cursor must go
    // from 9 to 0.
    QTest::newRow("same text, cursor at its end") << "RUX32-100" << false << "RUX32-100";
    // Selecting does not change the text, so a shortcut that compares only texts would leave the
    // selection standing.
    QTest::newRow("same text, selected") << "RUX32-100" << true << "RUX32-100";
    QTest::newRow("emptied") << "RUX32-100" << false << "";
}

// The field ends as setText and a cursor at 0 leave it; a second call finds nothing to do,
// so an unchanged result is not drawn again.
void TstCommonGui::showFromStart()
{
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, text);

    QLineEdit field;
    field.setReadOnly(true);
    field.setText(before);
    if (selected)
        field.selectAll();
    ui::showFromStart(&field, text);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.cursorPosition(), 0);
    QVERIFY(!field.hasSelectedText());

    // The spies are created after the first call, so they count only what the second one emits. A
    // sum of 0 rules out a change of text, cursor or selection.
    QSignalSpy texts(&field, &QLineEdit::textChanged);
    QSignalSpy cursors(&field, &QLineEdit::cursorPositionChanged);
    QSignalSpy selections(&field, &QLineEdit::selectionChanged);
    ui::showFromStart(&field, text);
    QCOMPARE(texts.count() + cursors.count() + selections.count(), 0);
    QCOMPARE(field.text(), text);
}

void TstCommonGui::hintSwitchedOff_data()
{
    QTest::addColumn<bool>("withChild");
    QTest::newRow("plain widget") << false;
    // Issue 16: a widget with any child never got the filter.
    QTest::newRow("widget with a child") << true;
}

// Sends tool tip events by hand, so neither a mouse nor a shown window is needed. Switched off,
// the event must be stopped before Probe::event sees it; switched on again, exactly one gets
// through.
void TstCommonGui::hintSwitchedOff()
{
    QFETCH(bool, withChild);
    // Counts the hint events that reach the button past its filters.
    class Probe : public QPushButton
    {
    public:
        int hints = 0;

    protected:
        bool event(QEvent *e) override
        {
            // The comparison yields 0 or 1, so events of other types leave the count as it is.
            hints += e->type() == QEvent::ToolTip;
            return QPushButton::event(e);
        }
    };
    Probe button;
    button.setToolTip(QStringLiteral("hint"));
    if (withChild)
        new QLabel(&button);
    const auto sendHint = [&button] {
        // sendEvent delivers at once and passes the button's event filters first, so the count can
        // be checked straight after the call.
        QHelpEvent hint(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&button, &hint);
    };
    ui::setShowHint(&button, false);
    sendHint();
    QCOMPARE(button.hints, 0);
    ui::setShowHint(&button, true);
    sendHint();
    QCOMPARE(button.hints, 1);
}

// The message names different files: for a name without a picture the JPG path is reported, for
// the damaged one the BMP that was found.
void TstCommonGui::loadImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showError");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message"); // file part of the path in the message; empty: none
    QTest::addColumn<bool>("readAhead");     // ReadImageAhead(name) first

    // Runs the same four cases with and without reading ahead, because the outcome and the message
    // must not depend on it.
    for (const bool ahead : {false, true}) {
        const char *const suffix = ahead ? ", read ahead" : "";
        QTest::addRow("only the JPG exists%s", suffix) << "Main_English" << true << true << ""
                                                        << ahead;
        QTest::addRow("missing, error shown%s", suffix)
            << "None" << true << false << "img/None.JPG" << ahead;
        QTest::addRow("missing, no error%s", suffix) << "None" << false << false << "" << ahead;
        QTest::addRow("damaged picture, error shown%s", suffix)
            << "bad" << true << false << "img/bad.bmp" << ahead;
    }
}

void TstCommonGui::loadImage()
{
    QFETCH(QString, name);
    QFETCH(bool, showError);
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    QFETCH(bool, readAhead);
    ScopedMessageRecorder recorder;
    if (readAhead)
        ReadImageAhead(name);
    QLabel image;
    // A red 3 x 3 picture is in the label beforehand. After a failed load it must still be there,
    // so the old picture is not lost.
    QPixmap before(3, 3);
    before.fill(Qt::red);
    image.setPixmap(before);
    QCOMPARE(LoadImage(&image, name, showError), loaded);
    QCOMPARE(image.pixmap().size(), loaded ? QSize(16, 8) : QSize(3, 3));
    // JPG is lossy, so the reference is the file decoded again and not the colour it was filled
    // with.
    if (loaded)
        QCOMPARE(image.pixmap().toImage(),
                 QPixmap(TBaseClass::imagePathFor(name).path).toImage());
    // Comparing whole lists also catches a second message, or one shown although showError is
    // false.
    const QStringList expected = message.isEmpty()
        ? QStringList()
        : QStringList{QStringLiteral("Load Image Error!(") + ProgramPath + message + ")"};
    QCOMPARE(recorder->plainMessages, expected);
}

// A picture read ahead is shown once: a later load reads the file as it is by then, and a
// picture read ahead for another name never stands in.
void TstCommonGui::imageReadAheadStandsInOnce()
{
    const QString path = ProgramPath + QStringLiteral("img/Ahead.bmp");
    // Writes to the same path every time, with a size that tells the versions apart: 4, 2 and 5
    // pixels square.
    const auto save = [&path](QSize size, QColor colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path, "BMP");
    };
    QVERIFY(save({4, 4}, Qt::red));
    ReadImageAhead(QStringLiteral("Ahead"));
    QLabel image;
    QVERIFY(LoadImage(&image, QStringLiteral("Ahead"), true));
    QCOMPARE(image.pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    // The picture read ahead was used up by the load above, so now the blue 2 x 2 file must be
    // read and not the red 4 x 4 one shown again.
    QVERIFY(save({2, 2}, Qt::blue));
    QVERIFY(LoadImage(&image, QStringLiteral("Ahead"), true));
    QCOMPARE(image.pixmap().size(), QSize(2, 2));

    // Now a picture for another name is waiting. Loading Ahead must give the new 5 x 5 file and
    // not the 16 x 8 picture.
    ReadImageAhead(QStringLiteral("Main_English"));
    QVERIFY(save({5, 5}, Qt::green));
    QVERIFY(LoadImage(&image, QStringLiteral("Ahead"), true));
    QCOMPARE(image.pixmap().size(), QSize(5, 5));
    QVERIFY(LoadImage(&image, QStringLiteral("Main_English"), true));
    QCOMPARE(image.pixmap().size(), QSize(16, 8));
    // The folder is shared by the tests of this class, so the extra picture is taken away again.
    QVERIFY(QFile::remove(path));
}

void TstCommonGui::numKeyFilter_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("allowMinus");
    QTest::addColumn<bool>("signedInput");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    // Of 1.5,2-a the point, the minus and the letter are refused, which leaves 15,2.
    QTest::newRow("comma system") << QChar(',') << false << false << "1.5,2-a" << "15,2";
    // A second separator is refused as well: 1,5.2.7 loses the comma and the last point and
    // becomes 15.27.
    QTest::newRow("point system") << QChar('.') << false << false << "1,5.2.7" << "15.27";
    QTest::newRow("minus allowed") << QChar('.') << true << false << "-2x" << "-2";
    // The minus passes here although allowMinus is false, so either of the two flags is enough.
    QTest::newRow("signed input") << QChar('.') << false << true << "-3.5" << "-3.5";
}

void TstCommonGui::numKeyFilter()
{
    QFETCH(QChar, separator);
    QFETCH(bool, allowMinus);
    QFETCH(bool, signedInput);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    const QChar saved = core::NumberFormat::decimalSeparator();
    core::NumberFormat::setDecimalSeparator(separator);
    QLineEdit edit;
    ui::NumKeyFilter::install(&edit, allowMinus, signedInput);
    QTest::keyClicks(&edit, typed);
    // Put back before the comparison, because QCOMPARE leaves the function when it fails and the
    // separator is global.
    core::NumberFormat::setDecimalSeparator(saved);
    QCOMPARE(edit.text(), text);
}

void TstCommonGui::enterMovesFocus()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit(&form);
    auto *second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    ui::NumKeyFilter::install(first, false);
    form.show();
    // Keyboard focus exists only in the active window, so the form is shown and activated before
    // setFocus; QTRY_VERIFY then waits while the window system catches up.
    QApplication::setActiveWindow(&form);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClicks(first, QStringLiteral("12"));
    // Return must move on to the next field and add nothing to this one, hence the check for 12 at
    // the end.
    QTest::keyClick(first, Qt::Key_Return);
    QTRY_VERIFY(second->hasFocus());
    QCOMPARE(first->text(), QStringLiteral("12"));
}

// SetInputEnabled is given the combo box and the form but never the button, yet the button must
// follow. The two object names differ only in their prefix: CBStroke and SBStroke.
void TstCommonGui::setInputEnabledCombo()
{
    TestForm form;
    auto *combo = new QComboBox(&form);
    combo->setObjectName(QStringLiteral("CBStroke"));
    combo->addItems({QStringLiteral("50"), QStringLiteral("100")});
    auto *button = new QPushButton(&form);
    button->setObjectName(QStringLiteral("SBStroke"));
    form.components().add(combo);
    form.components().add(button);
    setTag(combo, 1);

    // Disabling is expected to clear the selection to -1 and to set a fixed background colour,
    // besides switching off both widgets.
    SetInputEnabled(combo, false, true, &form);
    QVERIFY(!combo->isEnabled());
    QVERIFY(!button->isEnabled());
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->palette().color(QPalette::Base), QColor(212, 208, 200));

    SetInputEnabled(combo, true, false, &form);
    QVERIFY(combo->isEnabled());
    QVERIFY(button->isEnabled());
    // Once enabled, the background must be the application's own colour again and not a remainder
    // of the fixed one.
    QCOMPARE(combo->palette().color(QPalette::Base),
             QApplication::palette(combo).color(QPalette::Active, QPalette::Base));

    // The first call had cleared the index to -1; with tag 0, enabling must end on entry 0.
    setTag(combo, 0);
    SetInputEnabled(combo, true, false, &form);
    QCOMPARE(combo->currentIndex(), 0);
}

// Showing the frame for a second field must move the existing one, not add another. It is placed
// in the parent's coordinates, one pixel larger on each side of the field: (10, 40, 80, 20)
// becomes (9, 39, 82, 22).
void TstCommonGui::focusFrameOnlyOnce()
{
    QWidget parent;
    auto *a = new QLineEdit(&parent);
    auto *b = new QLineEdit(&parent);
    a->setGeometry(10, 10, 80, 20);
    b->setGeometry(10, 40, 80, 20);
    ShowFocusFrame(a);
    ShowFocusFrame(b);
    const auto frames = parent.findChildren<QWidget *>(QStringLiteral("FocusShape"));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first()->geometry(), QRect(9, 39, 82, 22));
    // The global FocusShape must refer to the one frame that is left in the parent.
    QCOMPARE(FocusShape.data(), frames.first());
}

void TstCommonGui::copyLabelHint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("copied");
    QTest::newRow("edit") << "edit" << true;
    QTest::newRow("rich edit") << "rich edit" << true;
    QTest::newRow("memo") << "memo" << true;
    QTest::newRow("combo box is left alone") << "combo" << false;
}

void TstCommonGui::copyLabelHint()
{
    QFETCH(QString, kind);
    QFETCH(bool, copied);
    QWidget parent;
    auto *label = new QLabel(QStringLiteral("Folder name"), &parent);
    label->setToolTip(QStringLiteral("Name of the folder"));
    QList<QObject *> senders;
    // The handler notes its sender, so the end of the test can tell which widget was reported.
    ui::setHintHandler(label, [&senders](QObject *sender) { senders << sender; });
    QWidget *edit = nullptr;
    if (kind == QLatin1String("edit"))
        edit = new QLineEdit(&parent);
    else if (kind == QLatin1String("rich edit"))
        edit = new QTextEdit(&parent);
    else if (kind == QLatin1String("memo"))
        edit = new QPlainTextEdit(&parent);
    else
        edit = new QComboBox(&parent);
    // A hint of its own shows whether the copy took place: it is replaced for the three text
    // fields and kept for the combo box.
    edit->setToolTip(QStringLiteral("own hint"));

    CopyLabelHint(label, edit);
    QCOMPARE(edit->toolTip(), copied ? label->toolTip() : QStringLiteral("own hint"));
    QCOMPARE(ui::hasHintHandler(edit), copied);
    if (copied) {
        // The label's handler now also reports the edit, whose hint the hint line then shows.
        ui::hintHandlerOf(edit)(edit);
        QCOMPARE(senders, QList<QObject *>{edit});
    }
}

void TstCommonGui::addMissingTextsWithoutForm()
{
    ScopedMessageRecorder recorder;
    TestForm form;
    // The set-up makes only the img folder under the program path, so there is no language file to
    // read and no section for the form. AddMissingTexts must answer with a single plain message.
    TXMLLan lan(ProgramPath + QStringLiteral("Language/English.xml"));
    AddMissingTexts(form, lan);
    QCOMPARE(recorder->plainMessages.size(), 1);
    QCOMPARE(recorder->plainMessages.first(), QString::fromUtf8("\u7a97\u4f53\u540d\u79f0\u4e0d\u5b58\u5728\uff01"));
}

void TstCommonGui::addMissingTexts_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("expected"); // the caption item afterwards; "-" for none

    QTest::newRow("label without its item") << "LblA" << "Label A";
    QTest::newRow("label keeps its item") << "LblB" << "Own B";
    QTest::newRow("push button") << "BtnA" << "Button A";
    QTest::newRow("radio button") << "RdoA" << "Radio A";
    QTest::newRow("skin button") << "SkbA" << "Skin A";
    QTest::newRow("picture is no label") << "ImgA" << "-";
    QTest::newRow("check box skipped") << "ChbA" << "-";
}

void TstCommonGui::addMissingTexts()
{
    QFETCH(QString, component);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("English.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts with one form and one item, LblB.Caption. Its value Own B differs from the
    // label's text Label B, which shows whether an existing item is kept.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language><Forms>"
               "<Font FontName=\"DejaVu Sans\" CharSet=\"0\"/><FrmTest>"
               "<Item ItemName=\"LblB.Caption\" ParaId=\"0\" value=\"Own B\"/>"
               "</FrmTest></Forms><Messages/><Groups/></Language>\n");
    file.close();

    TestForm form(QStringLiteral("FrmTest"));
    // The form becomes the Qt parent and so owns the widget; it is added to the component list as
    // well, because a child alone does not appear there.
    auto add = [&form](QWidget *w, const QString &name) {
        w->setParent(&form);
        w->setObjectName(name);
        form.components().add(w);
    };
    add(new QLabel(QStringLiteral("Label A")), QStringLiteral("LblA"));
    add(new QLabel(QStringLiteral("Label B")), QStringLiteral("LblB"));
    add(new QPushButton(QStringLiteral("Button A")), QStringLiteral("BtnA"));
    add(new QRadioButton(QStringLiteral("Radio A")), QStringLiteral("RdoA"));
    auto *skin = new TSkinButton;
    skin->setSkinButtonStyle(sbsBtn);
    skin->setCaption(QStringLiteral("Skin A"));
    add(skin, QStringLiteral("SkbA"));
    auto *picture = new PictureBox;
    // The picture box carries a text, so an absent item cannot be put down to an empty caption.
    picture->setText(QStringLiteral("Picture A"));
    add(picture, QStringLiteral("ImgA"));
    add(new QCheckBox(QStringLiteral("Check A")), QStringLiteral("ChbA"));

    {
        // The inner block ends lan before the file is read again, so the checks below see what was
        // stored on disk and not what lan held in memory.
        TXMLLan lan(path);
        ScopedMessageRecorder recorder;
        AddMissingTexts(form, lan);
        QVERIFY(recorder->plainMessages.isEmpty());
    }
    // What the file holds afterwards, read anew.
    const TXMLLan saved(path);
    const QString item = component + QStringLiteral(".Caption");
    // FindItem gives a negative value for an absent item, so a dash in the data means that nothing
    // may have been added.
    QCOMPARE(saved.FindItem(QStringLiteral("FrmTest"), item) >= 0, expected != QLatin1String("-"));
    if (expected != QLatin1String("-"))
        QCOMPARE(saved.GetItemValue(QStringLiteral("FrmTest"), item), expected);
}

KOVA_REGISTER_TEST(TstCommonGui);
#include "tst_CommonGui.moc"
