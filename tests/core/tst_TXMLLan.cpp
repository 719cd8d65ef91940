/*
 * Checks how TXMLLan loads an XML language file, looks texts up in it and writes new items back,
 * mostly against a small fixture saved to a fresh temporary folder before each run of a test. The
 * data functions fill tables, and the slot of the same name runs once per row, builds a TXMLLan on
 * a file and compares its answers with the row. Several tests of saving open a second TXMLLan on
 * the same path, so that memory and disk are both checked. Expected warnings are announced with
 * ignoreMessage before the call that raises them, because Qt Test fails a test whose announced
 * warning does not arrive. The last tests read the language file of the generated program folder
 * instead of the fixture.
 */
#include "TXMLLan.h"
#include "TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// Section and element names in the fixture are deliberately unusual: the reader must take the
// sections by position. The layout whitespace between elements must never count as lines.
static const char *const kLanguageXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Whatever>
  <First>
    <Font FontName="Test Sans" CharSet="1">
      <Item ItemName="FontItem" ParaId="7" value="inside font"/>
    </Font>
    <FrmA>
      <Item ItemName="LblA.Caption" ParaId="0" value="Caption A"/>
      <Item ItemName="LblA.Caption" ParaId="0" value="second of two"/>
      <Item ItemName="NoValue" ParaId="0"/>
      <Item ItemName="EmptyValue" ParaId="0" value=""/>
      <Item ParaId="5" value="by para"/>
      <Item ItemName="LblB.Caption" ParaId="0" value="B"/>
      <Item ItemName="Crlf" ParaId="0" value="a&#13;b"/>
      <TypeDescription1>
        <L>first line</L>
        <L>second line</L>
      </TypeDescription1>
      <TypeDescription2/>
      <TypeDescription3><L>kept</L><L><B>nested</B></L><L>never</L></TypeDescription3>
    </FrmA>
  </First>
  <Second>
    <MSG001>Information</MSG001>
    <MSGLINES>
      <L>a</L>
      <L>b</L>
      <L>c</L>
    </MSGLINES>
    <MSGEMPTY/>
    <MSGMIXED>first<L>second</L></MSGMIXED>
    <MSGBLANKS>  inner  blanks </MSGBLANKS>
    <MSGEMPTYLINE><L>a</L><L/><L>c</L></MSGEMPTYLINE>
    <MSGNESTED><L><B>x</B></L></MSGNESTED>
    <MSGCOMMENT><L>a</L><!-- note --><L>b</L></MSGCOMMENT>
    <MSG001>Duplicate</MSG001>
  </Second>
  <Third>
    <Actuator>
      <MotorType0>Stepper</MotorType0>
      <MotorType1/>
      <MotorType0>Duplicate</MotorType0>
    </Actuator>
    <UnitCategory><UnitName30>mm</UnitName30></UnitCategory>
  </Third>
</Whatever>
)";

// Qt Test finds the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending, and init() runs before each row. The data functions run before init() for
// their rows, so they must not use m_dir or m_path; file contents go into the table as bytes and
// are written by the test itself.
class TstTXMLLan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void getItemValue_data();
    void getItemValue();
    void getParaValue_data();
    void getParaValue();
    void findItem_data();
    void findItem();
    void indexOfItemNameBadForm_data();
    void indexOfItemNameBadForm();
    void getMessage_data();
    void getMessage();
    void getGroupValue_data();
    void getGroupValue();
    void getItemLines_data();
    void getItemLines();
    void withoutDocument_data();
    void withoutDocument();
    void rootMustFollowDeclaration();
    void setFileName_data();
    void setFileName();
    void addItem_data();
    void addItem();
    void addItemRoundTripsSpecialCharacters();
    void addItemReadsTheFileAgain_data();
    void addItemReadsTheFileAgain();
    void failedSaveKeepsOldFile();
    void saveKeepsLeadingComment();
    void deepNestingRefused_data();
    void deepNestingRefused();
    void nestingCountedThroughMarkup_data();
    void nestingCountedThroughMarkup();
    void readAheadStandsInOnce_data();
    void readAheadStandsInOnce();
    void fontElement_data();
    void fontElement();
    void shippedMessages_data();
    void shippedMessages();
    void shippedUnitNames_data();
    void shippedUnitNames();

private:
    QString writeFile(const QString &name, const QByteArray &text);
    // Owns the folder and with it the files a test writes: QTemporaryDir deletes its content when
    // it is destroyed, which happens when init() assigns the next one.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Full path of the fixture written by init(). Tests may change or remove that file freely,
    // since the next row gets a new one.
    QString m_path;
};

// Puts text into the current temporary folder and returns the full path, or an empty string when
// opening or writing fails. An existing file of that name is truncated first, which the tests use
// to change a file behind a loaded TXMLLan.
QString TstTXMLLan::writeFile(const QString &name, const QByteArray &text)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return {};
    return path;
}

void TstTXMLLan::init()
{
    // A new folder per row keeps a row that rewrites or deletes English.xml from affecting the
    // next. If a check in here fails, Qt Test does not run the test slot for that row.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = writeFile(QStringLiteral("English.xml"), kLanguageXml);
    QVERIFY(!m_path.isEmpty());
}

void TstTXMLLan::getItemValue_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");

    // The empty results below do not tell a missing item from an empty value: a null and an empty
    // QString compare equal, so GetItemValue gives the caller no way to see the difference through
    // these checks.
    QTest::newRow("item value") << "FrmA" << "LblB.Caption" << "B";
    QTest::newRow("first of two equal keys") << "FrmA" << "LblA.Caption" << "Caption A";
    QTest::newRow("no value attribute") << "FrmA" << "NoValue" << "";
    QTest::newRow("empty value attribute") << "FrmA" << "EmptyValue" << "";
    QTest::newRow("missing item") << "FrmA" << "LblZ.Caption" << "";
    QTest::newRow("missing form") << "FrmNone" << "LblA.Caption" << "";
    QTest::newRow("key differs in case") << "FrmA" << "lblB.Caption" << "";
    QTest::newRow("form differs in case") << "frmA" << "LblB.Caption" << "";
    // GetItemValue also searches the Font element, which stands beside the forms. FindItem does
    // not, as its own table shows.
    QTest::newRow("font element searched") << "Font" << "FontItem" << "inside font";
    // The fixture writes this character as a numeric reference. XML parsers turn a raw carriage
    // return into other white space, so only the reference brings it through as \r.
    QTest::newRow("carriage return kept") << "FrmA" << "Crlf" << "a\rb";
}

void TstTXMLLan::getItemValue()
{
    QFETCH(QString, form);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    const TXMLLan lan(m_path);
    // Checked first because a file that failed to load also gives empty texts, and the rows that
    // expect an empty string would then pass for the wrong reason.
    QVERIFY(lan.active());
    QCOMPARE(lan.GetItemValue(form, item), expected);
}

void TstTXMLLan::getParaValue_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("paraId");
    QTest::addColumn<QString>("expected");

    QTest::newRow("item without ItemName found by ParaId") << "FrmA" << "5" << "by para";
    // Several items in FrmA carry ParaId 0; the first in document order wins, here the one at
    // position 0.
    QTest::newRow("first item with ParaId 0") << "FrmA" << "0" << "Caption A";
    QTest::newRow("font element searched") << "Font" << "7" << "inside font";
    QTest::newRow("missing ParaId") << "FrmA" << "99" << "";
    QTest::newRow("missing form") << "FrmNone" << "5" << "";
}

void TstTXMLLan::getParaValue()
{
    QFETCH(QString, form);
    QFETCH(QString, paraId);
    QFETCH(QString, expected);
    const TXMLLan lan(m_path);
    QCOMPARE(lan.GetParaValue(form, paraId), expected);
}

void TstTXMLLan::findItem_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("expected");

    QTest::newRow("first item") << "FrmA" << "LblA.Caption" << 0;
    // Positions count from 0 over the child elements of the form, with or without an ItemName.
    // LblA.Caption twice, NoValue, EmptyValue and the item with only ParaId 5 take 0 to 4, so
    // LblB.Caption is 5.
    QTest::newRow("item after one without the attribute") << "FrmA" << "LblB.Caption" << 5;
    QTest::newRow("missing item") << "FrmA" << "LblZ.Caption" << -1;
    // An element without the attribute is not one whose name is empty.
    QTest::newRow("empty name") << "FrmA" << "" << -1;
    QTest::newRow("missing form") << "FrmNone" << "LblA.Caption" << -1;
    // Same form and item as a row that succeeds for GetItemValue: finding a position is limited to
    // real forms, and the Font element is not one.
    QTest::newRow("font element is no form") << "Font" << "FontItem" << -1;
}

void TstTXMLLan::findItem()
{
    QFETCH(QString, form);
    QFETCH(QString, item);
    QFETCH(int, expected);
    const TXMLLan lan(m_path);
    QCOMPARE(lan.FindItem(form, item), expected);
}

void TstTXMLLan::indexOfItemNameBadForm_data()
{
    QTest::addColumn<int>("formIndex");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    // Form positions count the children of the first section: Font is 0 and FrmA is 1, so 2 is
    // already past the end. The ok column speaks of the form position only; at position 0 it is
    // true although no item is found.
    QTest::newRow("form position") << 1 << true << 0;
    QTest::newRow("font element position") << 0 << true << -1;
    QTest::newRow("position -1") << -1 << false << -1;
    QTest::newRow("past the last form") << 2 << false << -1;
}

void TstTXMLLan::indexOfItemNameBadForm()
{
    QFETCH(int, formIndex);
    QFETCH(bool, ok);
    QFETCH(int, expected);
    const TXMLLan lan(m_path);
    // Starts as the opposite of the expected flag, so a call that leaves the flag unset fails the
    // comparison below.
    bool gotOk = !ok;
    QCOMPARE(lan.IndexOfItemName(formIndex, QStringLiteral("LblA.Caption"), &gotOk), expected);
    QCOMPARE(gotOk, ok);
}

void TstTXMLLan::getMessage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("ok");

    // The fixture holds MSG001 twice in this section, the second time with the text Duplicate; the
    // first one must win.
    QTest::newRow("one text") << "MSG001" << "Information" << true;
    // Each L element is one line, and the lines are joined by \r with none at the end. The line
    // breaks and indentation between the elements in the fixture add nothing.
    QTest::newRow("three lines joined by CR only") << "MSGLINES" << "a\rb\rc" << true;
    QTest::newRow("no children") << "MSGEMPTY" << "" << true;
    // A text node directly below the message counts as a line of its own, next to the L elements.
    QTest::newRow("text node and element") << "MSGMIXED" << "first\rsecond" << true;
    QTest::newRow("inner blanks kept") << "MSGBLANKS" << "  inner  blanks " << true;
    // An empty L still takes its place, so a, nothing and c give two separators in a row.
    QTest::newRow("empty line element") << "MSGEMPTYLINE" << "a\r\rc" << true;
    QTest::newRow("comment is no line") << "MSGCOMMENT" << "a\rb" << true;
    // A line may hold text only. An element inside L makes the whole message fail with an empty
    // text and a false flag, unlike MSGEMPTY, which is empty and succeeds.
    QTest::newRow("line with child element") << "MSGNESTED" << "" << false;
    QTest::newRow("missing key") << "MSG999" << "" << false;
    QTest::newRow("key differs in case") << "msg001" << "" << false;
    // Actuator exists, but in the third section; messages are looked for in the second one only.
    QTest::newRow("group name is no message") << "Actuator" << "" << false;
}

void TstTXMLLan::getMessage()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(bool, ok);
    const TXMLLan lan(m_path);
    // The flag is what separates an empty message from a missing one, so both the text and the
    // flag are compared.
    bool gotOk = !ok;
    QCOMPARE(lan.GetMessage(key, &gotOk), expected);
    QCOMPARE(gotOk, ok);
}

void TstTXMLLan::getGroupValue_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("ok");

    // The element name is built from prefix and key: UnitName and 30 give UnitName30 inside the
    // group UnitCategory.
    QTest::newRow("value") << "UnitCategory" << "30" << "UnitName" << "mm" << true;
    QTest::newRow("first of two equal names") << "Actuator" << "0" << "MotorType" << "Stepper"
                                              << true;
    QTest::newRow("empty value element") << "Actuator" << "1" << "MotorType" << "" << true;
    // The flag tells whether the group was found, not the value. MotorType5 does not exist, yet
    // the result is an empty text with a true flag; only a missing group gives false.
    QTest::newRow("missing value name") << "Actuator" << "5" << "MotorType" << "" << true;
    QTest::newRow("prefix differs in case") << "Actuator" << "0" << "motorType" << "" << true;
    QTest::newRow("missing group") << "Gripper" << "0" << "MotorType" << "" << false;
    QTest::newRow("message name is no group") << "MSG001" << "" << "" << "" << false;
    // As the document's own search did: no name takes the first child.
    QTest::newRow("empty name takes the first child") << "Actuator" << "" << "" << "Stepper"
                                                      << true;
}

void TstTXMLLan::getGroupValue()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, prefix);
    QFETCH(QString, expected);
    QFETCH(bool, ok);
    const TXMLLan lan(m_path);
    bool gotOk = !ok;
    QCOMPARE(lan.GetGroupValue(group, key, prefix, &gotOk), expected);
    QCOMPARE(gotOk, ok);
}

void TstTXMLLan::getItemLines_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("lines");

    // What the caller's list holds before the call. Rows that expect it back show that a missing
    // form or block leaves the list untouched.
    const QStringList before{QStringLiteral("left as it was")};
    QTest::newRow("line block") << "FrmA" << "1" << true
                                << QStringList{"first line", "second line"};
    // An existing block without lines succeeds and clears the list, so the old entry must be gone.
    QTest::newRow("empty line block") << "FrmA" << "2" << true << QStringList();
    QTest::newRow("missing line block") << "FrmA" << "9" << false << before;
    QTest::newRow("missing form") << "FrmNone" << "1" << false << before;
    // In TypeDescription3 the second line contains an element. Reading stops there: the old entry
    // is replaced by the line already read, the third line is not reached, and the call returns
    // false.
    QTest::newRow("failing line keeps lines before it") << "FrmA" << "3" << false
                                                        << QStringList{"kept"};
}

void TstTXMLLan::getItemLines()
{
    QFETCH(QString, form);
    QFETCH(QString, key);
    QFETCH(bool, result);
    QFETCH(QStringList, lines);
    const TXMLLan lan(m_path);
    // Filled beforehand so that the test can tell a cleared list from one that was never touched.
    QStringList got{QStringLiteral("left as it was")};
    QCOMPARE(lan.GetItemLines(form, key, got, QStringLiteral("TypeDescription")), result);
    QCOMPARE(got, lines);
}

void TstTXMLLan::withoutDocument_data()
{
    QTest::addColumn<QByteArray>("content");

    // A null byte array stands for no file at all. The test asks isNull(), not isEmpty(), so an
    // empty but existing file could be added as another row.
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not well-formed") << QByteArray("<?xml version=\"1.0\"?><a><b></a>");
}

void TstTXMLLan::withoutDocument()
{
    QFETCH(QByteArray, content);
    const QString path = content.isNull() ? m_dir->filePath(QStringLiteral("none.xml"))
                                          : writeFile(QStringLiteral("bad.xml"), content);
    TXMLLan lan(path);
    QVERIFY(!lan.active());
    // From here on each look-up must fail quietly: empty text or -1, a false flag, and lists left
    // as they were.
    QCOMPARE(lan.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")), QString());
    QCOMPARE(lan.GetParaValue(QStringLiteral("FrmA"), QStringLiteral("5")), QString());
    QStringList lines{QStringLiteral("x")};
    QVERIFY(!lan.GetItemLines(QStringLiteral("FrmA"), QStringLiteral("1"), lines,
                              QStringLiteral("TypeDescription")));
    QCOMPARE(lines, QStringList{QStringLiteral("x")});

    bool ok = true;
    QCOMPARE(lan.GetMessage(QStringLiteral("MSG001"), &ok), QString());
    QVERIFY(!ok);
    // Set back to true before each call, otherwise the false left by the previous look-up would
    // hide a call that does not write the flag.
    ok = true;
    lan.GetGroupValue(QStringLiteral("Actuator"), QStringLiteral("0"), QStringLiteral("MotorType"),
                      &ok);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(lan.IndexOfForm(QStringLiteral("FrmA"), &ok), -1);
    QVERIFY(!ok);

    const QByteArray before = content;
    // Adding to a document that was never loaded must neither create the missing file nor alter
    // the broken one, which is compared byte for byte below.
    QVERIFY(!lan.AddItem(QStringLiteral("FrmA"), QStringLiteral("New"), QStringLiteral("v")));
    QFile file(path);
    if (content.isNull()) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void TstTXMLLan::rootMustFollowDeclaration()
{
    // The sections hang below the second top-level node, which is the root only when the
    // declaration comes first.
    QByteArray text(kLanguageXml);
    // Cuts the first line including its line break, so the file begins directly with the root
    // element and is still well-formed.
    text.remove(0, text.indexOf('\n') + 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("XML declaration")));
    const TXMLLan lan(writeFile(QStringLiteral("bare.xml"), text));
    // The document counts as loaded even though its sections are not found: active() alone does
    // not promise that look-ups will work.
    QVERIFY(lan.active());
    QCOMPARE(lan.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")), QString());
    bool ok = true;
    lan.GetMessage(QStringLiteral("MSG001"), &ok);
    QVERIFY(!ok);
}

void TstTXMLLan::setFileName_data()
{
    QTest::addColumn<QString>("name"); // relative to the folder; %1 is the fixture's name
    QTest::addColumn<bool>("reloads");
    QTest::addColumn<bool>("active");

    // The names are compared as text. A doubled separator leads to the same file on disk but is a
    // different name, so it causes a reload.
    QTest::newRow("same name: no reload") << "/English.xml" << false << true;
    QTest::newRow("doubled separator: reload") << "//English.xml" << true << true;
    // The file system is case-sensitive here, so the other spelling names no file at all.
    QTest::newRow("other letter case: reload") << "/english.xml" << true << false;
}

void TstTXMLLan::setFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, reloads);
    QFETCH(bool, active);
    TXMLLan lan(m_path);
    QCOMPARE(lan.GetMessage(QStringLiteral("MSG001")), QStringLiteral("Information"));

    QByteArray changed(kLanguageXml);
    changed.replace("<MSG001>Information</MSG001>", "<MSG001>Changed</MSG001>");
    // Replaces the file while lan still holds the old texts. The message then shows what
    // SetFileName did: Information means that the loaded texts were kept, Changed that the file
    // was read again.
    QVERIFY(!writeFile(QStringLiteral("English.xml"), changed).isEmpty());

    // The return value is the same as active() afterwards. A name without a file therefore leaves
    // no document, and the message look-up below must fail instead of giving the old text.
    QCOMPARE(lan.SetFileName(m_dir->path() + name), active);
    QCOMPARE(lan.active(), active);
    bool ok = false;
    const QString text = lan.GetMessage(QStringLiteral("MSG001"), &ok);
    QCOMPARE(ok, active);
    if (active)
        QCOMPARE(text, reloads ? QStringLiteral("Changed") : QStringLiteral("Information"));
}

void TstTXMLLan::addItem_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("item");
    // Whether the item turns up afterwards, not what AddItem returns; that is true in each of
    // these rows, even for a missing form.
    QTest::addColumn<bool>("added");

    QTest::newRow("new item") << "FrmA" << "LblNew.Caption" << true;
    QTest::newRow("existing item") << "FrmA" << "LblB.Caption" << false;
    QTest::newRow("missing form") << "FrmNone" << "LblNew.Caption" << false;
    QTest::newRow("font element is no form") << "Font" << "LblNew.Caption" << false;
}

void TstTXMLLan::addItem()
{
    QFETCH(QString, form);
    QFETCH(QString, item);
    QFETCH(bool, added);
    // The file is dated two days back, so that a rewrite shows in its time at once, without
    // waiting for the clock of the file system to move on.
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    TXMLLan lan(m_path);
    QVERIFY(lan.AddItem(form, item, QStringLiteral("new text")));
    // The file is rewritten in every case.
    QVERIFY(QFileInfo(m_path).lastModified() > old.addDays(1));

    // The next look-up sees the document at once, and the file holds the same.
    TXMLLan reread(m_path);
    for (const TXMLLan *l : {&lan, &reread}) {
        const int index = l->FindItem(form, item);
        if (added) {
            // The new item goes to the end of the form: seven Item elements and three
            // TypeDescription blocks occupy 0 to 9.
            QCOMPARE(index, 10);
            QCOMPARE(l->GetItemValue(form, item), QStringLiteral("new text"));
            // The new item is written with ParaId 0 as well. As it is appended, the first match
            // for 0 stays at position 0 and look-ups by ParaId do not change.
            QCOMPARE(l->IndexOfParaId(1, QStringLiteral("0")), 0);
        } else if (form == QLatin1String("FrmA")) {
            // An existing item keeps its position and its old text; AddItem does not overwrite it
            // with the new one.
            QCOMPARE(index, 5);
            QCOMPARE(l->GetItemValue(form, item), QStringLiteral("B"));
        } else {
            QCOMPARE(index, -1);
        }
        // The other sections and the Font element must survive the rewrite, whether or not an item
        // was added.
        QCOMPARE(l->GetMessage(QStringLiteral("MSGLINES")), QStringLiteral("a\rb\rc"));
        QCOMPARE(l->fontName(), QStringLiteral("Test Sans"));
    }
    if (added) {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Fixes the exact form in the file, including the order of the attributes and the ParaId.
        QVERIFY(f.readAll().contains(
            R"(<Item ItemName="LblNew.Caption" ParaId="0" value="new text"/>)"));
    }
}

void TstTXMLLan::addItemRoundTripsSpecialCharacters()
{
    // Holds what must be escaped in an attribute value, plus a character outside ASCII to check
    // the encoding. The \r has to be written as a reference, or the parser would change it on the
    // next load.
    const QString value = QStringLiteral("two\rlines & \"quotes\" <tags> \u00b0C");
    TXMLLan lan(m_path);
    QVERIFY(lan.AddItem(QStringLiteral("FrmA"), QStringLiteral("Special"), value));
    const TXMLLan reread(m_path);
    QCOMPARE(reread.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("Special")), value);
    // The carriage return that was already in the file has to survive the save too, not only the
    // one in the added value.
    QCOMPARE(reread.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("Crlf")),
             QStringLiteral("a\rb"));
}

void TstTXMLLan::addItemReadsTheFileAgain_data()
{
    QTest::addColumn<bool>("removed"); // else changed
    QTest::newRow("changed on disk") << false;
    QTest::newRow("removed from disk") << true;
}

// Only the texts are kept after loading: adding an item changes the file as it is now, and the
// texts follow the file; a file that is gone is not made again from memory.
void TstTXMLLan::addItemReadsTheFileAgain()
{
    QFETCH(bool, removed);
    TXMLLan lan(m_path);
    QCOMPARE(lan.GetMessage(QStringLiteral("MSG001")), QStringLiteral("Information"));
    if (removed) {
        QVERIFY(QFile::remove(m_path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    } else {
        QByteArray changed(kLanguageXml);
        changed.replace("<MSG001>Information</MSG001>", "<MSG001>Changed</MSG001>");
        // Written after lan has loaded, so the texts in memory and on disk differ until AddItem
        // reads the file again.
        QCOMPARE(writeFile(QStringLiteral("English.xml"), changed), m_path);
    }
    QCOMPARE(lan.AddItem(QStringLiteral("FrmA"), QStringLiteral("LblNew.Caption"),
                         QStringLiteral("new")),
             !removed);
    QCOMPARE(QFile::exists(m_path), !removed);
    // With the file gone the loaded texts stay usable as they were. With a changed file the old
    // message gives way to the new one, although only an unrelated item was added.
    QCOMPARE(lan.GetMessage(QStringLiteral("MSG001")),
             removed ? QStringLiteral("Information") : QStringLiteral("Changed"));
    QCOMPARE(lan.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblNew.Caption")),
             removed ? QString() : QStringLiteral("new"));
}

void TstTXMLLan::failedSaveKeepsOldFile()
{
#ifdef Q_OS_UNIX
    TXMLLan lan(m_path);
    QVERIFY(lan.active());
    // A file-size limit below the document's size fails the write even for a user who may
    // write everywhere; the signal it raises is ignored so that write() reports the error.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    rlimit small = saved;
    small.rlim_cur = 256;
    auto *previous = signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const bool result = lan.AddItem(QStringLiteral("FrmA"), QStringLiteral("LblNew.Caption"),
                                    QStringLiteral("v"));
    // Both settings apply to the whole process and are put back before the result is checked: a
    // failing QVERIFY returns from the function at once and would leave the small limit in force
    // for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    QVERIFY(!result);

    QFile f(m_path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old content must be complete, and the folder listing below shows that the failed save
    // left no partial or temporary file behind.
    QCOMPARE(f.readAll(), QByteArray(kLanguageXml));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"English.xml"});
    // The document stays what the file holds.
    QCOMPARE(lan.FindItem(QStringLiteral("FrmA"), QStringLiteral("LblNew.Caption")), -1);
#else
    QSKIP("needs a file-size limit");
#endif
}

// Issue 16: a file opened by a comment instead of the declaration lost every text on save.
void TstTXMLLan::saveKeepsLeadingComment()
{
    QByteArray text(kLanguageXml);
    // Replaces the declaration but keeps its line break. The comment is now the first top-level
    // node and the root still the second, which is where the sections are looked for.
    text.replace(0, text.indexOf('\n'), "<!-- translated by hand -->");
    const QString path = writeFile(QStringLiteral("commented.xml"), text);
    TXMLLan lan(path);
    QVERIFY(lan.AddItem(QStringLiteral("FrmA"), QStringLiteral("LblNew.Caption"),
                        QStringLiteral("new")));
    // Read from disk again, because the loss would show only there: if the save changed the number
    // of nodes before the root, the sections would no longer be found.
    const TXMLLan reread(path);
    QCOMPARE(reread.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")),
             QStringLiteral("B"));
    QCOMPARE(reread.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblNew.Caption")),
             QStringLiteral("new"));
    QCOMPARE(reread.GetMessage(QStringLiteral("MSGLINES")), QStringLiteral("a\rb\rc"));
}

void TstTXMLLan::deepNestingRefused_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("loaded");
    // The limit is inclusive: 32 nested elements load, one more is refused.
    QTest::newRow("32 levels") << 32 << true;
    QTest::newRow("33 levels") << 33 << false;
    // Issue 16: took 30 s to load on the start-up path.
    QTest::newRow("100000 levels") << 100000 << false;
}

void TstTXMLLan::deepNestingRefused()
{
    QFETCH(int, depth);
    QFETCH(bool, loaded);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // A level takes seven bytes, three for the start tag and four for the end tag, so eight per
    // level is enough; 100000 levels make about 700000 bytes.
    text.reserve(text.size() + qsizetype(depth) * 8);
    for (int i = 0; i < depth; ++i)
        text += "<L>";
    for (int i = 0; i < depth; ++i)
        text += "</L>";
    const QString path = writeFile(QStringLiteral("deep.xml"), text);
    // Announced only for refused files. In the row that loads no warning comes, and waiting for
    // one would fail the test.
    if (!loaded)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nested deeper")));
    QElapsedTimer clock;
    clock.start();
    const TXMLLan lan(path);
    QCOMPARE(lan.active(), loaded);
    QVERIFY2(clock.elapsed() < 5000, "a deep file must be refused without being read");
}

namespace {

// A file of depth levels: each level is open followed by inside, then close at the end.
QByteArray nestedFile(int depth, const QByteArray &inside, const QByteArray &open,
                      const QByteArray &close = "</L>",
                      const QByteArray &declaration =
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
{
    // Two levels with <L> as open and <E/> as inside give <L><E/><L><E/>x</L></L> after the
    // declaration.
    QByteArray text = declaration;
    for (int i = 0; i < depth; ++i)
        text += open + inside;
    text += "x";
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

QByteArray utf16(const QByteArray &utf8)
{
    const QString text = QStringLiteral("\ufeff") + QString::fromUtf8(utf8);
    // Starts with a byte order mark and uses the byte order of the machine. The length is passed
    // in bytes, two per code unit, because ASCII characters contain zero bytes that would
    // otherwise end the array early.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

// Markup that only looks like tags opens or closes no level, and tags that look like
// something else still count: the depth limit holds however the levels are written.
void TstTXMLLan::nestingCountedThroughMarkup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("loaded");

    // A count that stops at the quoted /> would take each start tag for an empty element and see
    // no depth at all.
    QTest::newRow("'/>' in a quoted value, 33 levels")
        << nestedFile(33, {}, "<L a=\"/>\">") << false;
    QTest::newRow("'>' in quoted values, 33 levels")
        << nestedFile(33, {}, "<L a='>' b=\"x>\">") << false;
    // If the end tag in the comment counted, each level would seem closed again at once and the 33
    // levels would pass as one. The next two rows do the same with character data and processing
    // instructions.
    QTest::newRow("end tags in comments, 33 levels")
        << nestedFile(33, "<!-- </L> -->", "<L>") << false;
    QTest::newRow("end tags in character data, 33 levels")
        << nestedFile(33, "<![CDATA[</L>]]>", "<L>") << false;
    QTest::newRow("end tags in processing instructions, 33 levels")
        << nestedFile(33, "<?note </L>?>", "<L>") << false;
    QTest::newRow("document type, 33 levels")
        << nestedFile(33, {}, "<L>", "</L>", "<?xml version=\"1.0\"?><!DOCTYPE L>") << false;
    // U+222F is the bytes '/' and '"' in UTF-16: they must not be read as markup.
    QTest::newRow("UTF-16 with quote bytes inside characters, 33 levels")
        << utf16(nestedFile(33, {}, "<L a=\"\u222f\">", "</L>",
                            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"))
        << false;
    // The counterpart that must load: it shows that the UTF-16 file before it is refused for its
    // depth and not for its encoding.
    QTest::newRow("UTF-16 with quote bytes inside characters, 32 levels")
        << utf16(nestedFile(32, {}, "<L a=\"\u222f\">", "</L>",
                            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"))
        << true;
    // The empty elements inside the 31st level are the 32nd.
    QTest::newRow("empty elements and markup in every level, 32 levels")
        << nestedFile(31, "<E/><E a=\"/\" /><!-- <L> --><![CDATA[<L>]]><?note <L>?>", "<L>")
        << true;
    QTest::newRow("'>' in quoted values, 32 levels")
        << nestedFile(32, {}, "<L a='>' b=\"<\">") << false; // '<' may not stand in a value
    // The empty braces pass an empty declaration in place of the default one, so the limit is also
    // tested on a file that starts with its first element.
    QTest::newRow("no declaration, 33 levels") << nestedFile(33, {}, "<L>", "</L>", {}) << false;
}

void TstTXMLLan::nestingCountedThroughMarkup()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, loaded);
    const QString path = writeFile(QStringLiteral("nested.xml"), text);
    // The pattern is wider than in deepNestingRefused, since one row is refused for not being
    // well-formed instead of for its depth.
    if (!loaded)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not loaded")));
    const TXMLLan lan(path);
    QCOMPARE(lan.active(), loaded);
}

void TstTXMLLan::readAheadStandsInOnce_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no file
    // The text doubles as the expected result: an empty warning means that the file loads.
    QTest::addColumn<QString>("warning"); // of a file that is not loaded, empty: loaded

    QTest::newRow("language file") << QByteArray(kLanguageXml) << QString();
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("No such file");
    QTest::newRow("not well-formed") << QByteArray("<?xml version=\"1.0\"?><a><b></a>")
                                     << QStringLiteral("tag mismatch");
    QTest::newRow("nested too deep") << nestedFile(33, {}, "<L>")
                                     << QStringLiteral("nested deeper than 32");
}

// A file read ahead gives the component that opens it what reading it then would give, once:
// a later component reads the file as it is by then, and another file is never stood in for.
void TstTXMLLan::readAheadStandsInOnce()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, warning);
    const QString path = m_dir->filePath(QStringLiteral("ahead.xml"));
    if (!text.isEmpty())
        QCOMPARE(writeFile(QStringLiteral("ahead.xml"), text), path);

    TXMLLan::ReadAhead(path);
    // Opened between the read ahead and its use: it must get its own file and must not use up what
    // was read for the other path.
    const TXMLLan other(m_path); // not the file read ahead
    QCOMPARE(other.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")),
             QStringLiteral("B"));
    // Announced after ReadAhead, so the warning is expected when a component opens the file, as it
    // would be without reading ahead. The text is escaped because it is meant literally.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    const TXMLLan ahead(path);
    QCOMPARE(ahead.active(), warning.isEmpty());
    if (ahead.active())
        QCOMPARE(ahead.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")),
                 QStringLiteral("B"));

    // Changed after it was read ahead: the next component reads it again.
    QByteArray changed(kLanguageXml);
    changed.replace("value=\"B\"", "value=\"changed\"");
    QCOMPARE(writeFile(QStringLiteral("ahead.xml"), changed), path);
    // The text on disk proves that the first component used up the read ahead; had it been kept,
    // this one would get the earlier content or the earlier failure.
    const TXMLLan later(path);
    QCOMPARE(later.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")),
             QStringLiteral("changed"));

    // Read ahead, never taken, dropped when start-up ends: a component that opens the file
    // after it changed reads it as it is then, not as it was read ahead.
    TXMLLan::ReadAhead(path);
    QTest::qWait(200); // the read ahead is done long before
    changed.replace("value=\"changed\"", "value=\"again\"");
    QCOMPARE(writeFile(QStringLiteral("ahead.xml"), changed), path);
    // Without this call the next component would be given the text changed, read before the last
    // write, instead of again.
    TXMLLan::DropReadAhead();
    const TXMLLan afterDrop(path);
    QCOMPARE(afterDrop.GetItemValue(QStringLiteral("FrmA"), QStringLiteral("LblB.Caption")),
             QStringLiteral("again"));
}

void TstTXMLLan::fontElement_data()
{
    QTest::addColumn<QByteArray>("charSet");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("decimal") << QByteArray("CharSet=\"1\"") << 1 << true;
    QTest::newRow("not a number") << QByteArray("CharSet=\"ANSI\"") << 0 << false;
    // Removing the attribute leaves only a blank inside the Font tag, so the file stays
    // well-formed.
    QTest::newRow("missing") << QByteArray() << 0 << false;
}

void TstTXMLLan::fontElement()
{
    QFETCH(QByteArray, charSet);
    QFETCH(int, value);
    QFETCH(bool, ok);
    QByteArray text(kLanguageXml);
    text.replace("CharSet=\"1\"", charSet);
    TXMLLan lan(writeFile(QStringLiteral("font.xml"), text));
    // The font name must be readable even when the character set is missing or not a number.
    QCOMPARE(lan.fontName(), QStringLiteral("Test Sans"));
    bool gotOk = !ok;
    // A failed conversion gives 0, which could also be a real value, so callers have to look at
    // the flag.
    QCOMPARE(lan.charSet(&gotOk), value);
    QCOMPARE(gotOk, ok);
}

static QString shippedFile()
{
    return kovatest::generatedProgramDir() + QStringLiteral("/Language/English.xml");
}

void TstTXMLLan::shippedMessages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("leadingBlank");
    // Shown right after the rejected text, so it must keep its leading blank.
    QTest::newRow("MSGConvertError") << "MSGConvertError" << true;
    // The key also serves as the row name, so a failure names the message that is missing from the
    // language file.
    for (const char *key : {"MSG0014", "MSG0015", "MSG0017", "INFILENAME",
                            "FILEOVER", "SAVEFILEFAIL", "SAVEFILESUC", "MSG0031", "MSG0032",
                            "MSG0034", "MSG0040", "MSG0041", "MSG9001", "MSG9002",
                            "UnitButtonHint"})
        QTest::newRow(key) << QString::fromLatin1(key) << false;
}

void TstTXMLLan::shippedMessages()
{
    QFETCH(QString, key);
    QFETCH(bool, leadingBlank);
    const TXMLLan lan(shippedFile());
    QVERIFY(lan.active());
    bool ok = false;
    const QString text = lan.GetMessage(key, &ok);
    QVERIFY(ok);
    QVERIFY(!text.trimmed().isEmpty());
    // Works both ways: the one message that needs the blank must have it, and the others must not
    // start with one.
    QCOMPARE(text.startsWith(QLatin1Char(' ')), leadingBlank);
}

void TstTXMLLan::shippedUnitNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");

    // Key = category followed by the unit's sub id; sub id 0 is the base unit.
    QTest::newRow("length base") << "30" << "mm";
    QTest::newRow("length inch") << "33" << "inch";
    QTest::newRow("speed m/min") << "11" << "m/min";
    QTest::newRow("mass pound") << "42" << "lb";
    QTest::newRow("Fahrenheit") << "61" << "\u00b0F";
    QTest::newRow("inertia base") << "150" << "kg\u00b7m\u00b2";
    QTest::newRow("no unit") << "990" << "-";
}

void TstTXMLLan::shippedUnitNames()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    const TXMLLan lan(shippedFile());
    bool ok = false;
    const QString got =
        lan.GetGroupValue(QStringLiteral("UnitCategory"), key, QStringLiteral("UnitName"), &ok);
    // The name is the real check here. The flag is true as soon as the group exists, even if the
    // unit is missing.
    QCOMPARE(got, name);
    QVERIFY(ok);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header; without it the meta-object through which Qt Test finds the slots would
// be undefined.
KOVA_REGISTER_TEST(TstTXMLLan);
#include "tst_TXMLLan.moc"
