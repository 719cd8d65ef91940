/*
 * Runs ui::checkSavePath and ui::isPlainName over tables of inputs and expected results. check()
 * hands a path, a sub-folder and a file name to the checker, with FakeFolders in place of the
 * disk, keyText() in place of the message texts and a recorder that gives the prepared answers. It
 * then compares the messages shown, in their order, and the outcome with the data row. plainName()
 * tests the rule for a single name by itself.
 */
#include "MessageService.h"
#include "TestRegistry.h"
#include "forms/SavePathCheck.h"

#include <QTest>

class TstSavePathCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void plainName_data();
    void plainName();
};

namespace {

// Compares paths as exact strings: "/home/eng" and "/home/eng/" are different folders here, so a
// row can tell how the checker writes the path it asks about.
class FakeFolders : public ui::FolderView
{
public:
    QStringList dirs;
    QStringList files;
    bool dirExists(const QString &path) const override { return dirs.contains(path); }
    bool fileExists(const QString &path) const override { return files.contains(path); }
};

// Gives a text that check() can turn back into its key: "MSG9001" becomes "text of MSG9001".
QString keyText(const QString &key)
{
    return QStringLiteral("text of ") + key;
}

} // namespace

// An accepted row has an empty stopKey. A refused row names the last message shown, or nothing
// when the folder itself is missing, since that case ends without a message.
void TstSavePathCheck::check_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("dirs");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("shown");    // message keys in the order shown
    QTest::addColumn<QString>("stopKey");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("resultPath");

    const QStringList home{"/home/eng"};
    const QList<int> none;
    const int yes = ModalResult::Yes;
    const int no = ModalResult::No;
    QTest::newRow("all new: accepted") << "/home/eng" << "Report" << "result" << home << QStringList() << none << QStringList() << "" << true << "/home/eng";
    QTest::newRow("folder does not exist: nothing happens") << "/gone" << "Report" << "result" << home << QStringList() << none << QStringList() << "" << false << "";
    QTest::newRow("no folder chosen: nothing happens") << "" << "Report" << "result" << home << QStringList() << none << QStringList() << "" << false << "";
    QTest::newRow("blank sub-folder") << "/home/eng" << "  " << "result" << home << QStringList() << none << QStringList{"MSG9001"} << "MSG9001" << false << "";
    QTest::newRow("existing sub-folder reused on Yes") << "/home/eng" << "Report" << "result" << QStringList{"/home/eng", "/home/eng/Report"} << QStringList() << QList<int>{yes} << QStringList{"MSG9002"} << "" << true << "/home/eng";
    QTest::newRow("existing sub-folder refused on No") << "/home/eng" << "Report" << "result" << QStringList{"/home/eng", "/home/eng/Report"} << QStringList() << QList<int>{no} << QStringList{"MSG9002"} << "MSG9002" << false << "";
    QTest::newRow("blank file name") << "/home/eng" << "Report" << " " << home << QStringList() << none << QStringList{"INFILENAME"} << "INFILENAME" << false << "";
    // Two questions in turn: first the folder /home/eng/Report is found, then the file, which is
    // looked up with .html added to "result".
    QTest::newRow("existing report overwritten on Yes") << "/home/eng" << "Report" << "result" << QStringList{"/home/eng", "/home/eng/Report"} << QStringList{"/home/eng/Report/result.html"} << QList<int>{yes, yes} << QStringList{"MSG9002", "FILEOVER"} << "" << true << "/home/eng";
    QTest::newRow("existing report kept on No") << "/home/eng" << "Report" << "result" << QStringList{"/home/eng", "/home/eng/Report"} << QStringList{"/home/eng/Report/result.html"} << QList<int>{yes, no} << QStringList{"MSG9002", "FILEOVER"} << "FILEOVER" << false << "";
    // The fake knows the folder with its trailing separator alone, so the lookup has to use the
    // path as given; the separator goes from the result.
    QTest::newRow("trailing separator stripped") << "/home/eng/" << "Report" << "result" << QStringList{"/home/eng/"} << QStringList() << none << QStringList() << "" << true << "/home/eng";
    QTest::newRow("root folder becomes empty") << "/" << "Report" << "result" << QStringList{"/"} << QStringList() << none << QStringList() << "" << true << "";
    // The joined path has to be "/Report". The fake does not know "//Report", so a doubled
    // separator would raise no question.
    QTest::newRow("root folder: existing sub-folder found without doubled separator") << "/" << "Report" << "result" << QStringList{"/", "/Report"} << QStringList() << QList<int>{no} << QStringList{"MSG9002"} << "MSG9002" << false << "";
    // "/home/eng/.." is listed as an existing folder, so a lookup made before the name check would
    // ask MSG9002 instead of refusing the name.
    QTest::newRow("parent folder as sub-folder refused") << "/home/eng" << ".." << "result" << QStringList{"/home/eng", "/home/eng/.."} << QStringList() << none << QStringList{"INVALIDNAME"} << "INVALIDNAME" << false << "";
    QTest::newRow("separator in sub-folder refused") << "/home/eng" << "a/../../etc" << "result" << home << QStringList() << none << QStringList{"INVALIDNAME"} << "INVALIDNAME" << false << "";
    QTest::newRow("backslash in sub-folder refused") << "/home/eng" << "a\\b" << "result" << home << QStringList() << none << QStringList{"INVALIDNAME"} << "INVALIDNAME" << false << "";
    QTest::newRow("separator in file name refused") << "/home/eng" << "Report" << "../result" << home << QStringList() << none << QStringList{"INVALIDNAME"} << "INVALIDNAME" << false << "";
    QTest::newRow("control character in file name refused") << "/home/eng" << "Report" << QString("res\nult") << home << QStringList() << none << QStringList{"INVALIDNAME"} << "INVALIDNAME" << false << "";
}

void TstSavePathCheck::check()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QFETCH(QString, file);
    QFETCH(QStringList, dirs);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, stopKey);
    QFETCH(bool, accepted);
    QFETCH(QString, resultPath);

    FakeFolders folders;
    folders.dirs = dirs;
    folders.files = files;
    // Has to exist before the call, because the questions are answered from its list while the
    // checker runs.
    ScopedMessageRecorder recorder;
    recorder->answers = answers;
    const ui::SavePathOutcome outcome =
        ui::checkSavePath({path, dir, file}, folders, keyText, QStringLiteral("Yes;No;OK;Cancel"));

    QStringList shownKeys;
    for (const MessageRequest &r : recorder->requests) {
        shownKeys << r.msg.mid(QStringLiteral("text of ").size());
        QCOMPARE(r.caption, keyText(QStringLiteral("INFORMATION")));
        QCOMPARE(r.captionList, QStringLiteral("Yes;No;OK;Cancel"));
        // MSG9002 and FILEOVER ask with Yes and No; the comparison also fails if another message
        // offers that same pair of buttons.
        const bool question = r.buttons == (MsgButtons::Yes | MsgButtons::No);
        QCOMPARE(question, shownKeys.last() == "MSG9002" || shownKeys.last() == "FILEOVER");
    }
    QCOMPARE(shownKeys, shown);
    QCOMPARE(outcome.stopKey, stopKey);
    QCOMPARE(outcome.accepted, accepted);
    // The path of a refused outcome is not looked at, so the empty resultPath in those rows states
    // no expectation.
    if (accepted)
        QCOMPARE(outcome.path, resultPath);
}

void TstSavePathCheck::plainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("ordinary") << "Report 2024" << true;
    // Two dots are refused as a whole name, even with blanks around them, but are allowed inside a
    // longer one.
    QTest::newRow("dots inside a name") << "v1..2" << true;
    QTest::newRow("current folder") << "." << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("parent folder with blanks") << " .. " << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("tab") << "a\tb" << false;
    // 0x7f lies apart from the control characters below the space, so a test for those alone would
    // let it through.
    QTest::newRow("delete character") << QString("a") + QChar(0x7f) << false;
}

void TstSavePathCheck::plainName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(ui::isPlainName(name), plain);
}

KOVA_REGISTER_TEST(TstSavePathCheck);
#include "tst_SavePathCheck.moc"
