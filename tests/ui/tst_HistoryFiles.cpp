/*
 * Saves a test form to history files and restores it, checking the stored text, the messages shown
 * and the files left behind. Saving goes through TSaveHistoryDlg with a scripted file dialog;
 * restoring unscrambles the file, hands the form a reader and calls RestoreFormFromHistory.
 * Messages and file dialogs are recorded and take queued answers, so no test waits for a user. The
 * program path, BaseClass and the decimal separator are global, so set-up functions set them and
 * clean-up functions reset them. One temporary folder serves the whole class, which is why some
 * tests remove their file first.
 */
#include "Globals.h"
#include "HistoryFiles.h"
#include "HistoryReader.h"
#include "HistoryScrambler.h"
#include "HistoryTestForm.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "history/FormHistoryReader.h"
#include "history/ScriptedFileDialogs.h"
#include "history/TSaveHistoryDlg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using kovatest::HistoryForm;

namespace {

// An unreadable file and an empty one both give an empty array, so callers compare with contents
// they know.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Succeeds only if all bytes were taken. f is closed on return, so the test can hand the path
    // on at once.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TstHistoryFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundTripRestoresEveryControl_data();
    void roundTripRestoresEveryControl();
    void linesInComponentOrder();
    void saveDialogRequest();
    void cancelledOrBlankName_data();
    void cancelledOrBlankName();
    void declinedOverwriteLeavesFile();
    void overwriteWithToolKeysTwice();
    void failedWriteLeavesOldFile_data();
    void failedWriteLeavesOldFile();
    void restoreDefaults_data();
    void restoreDefaults();
    void restoreWithoutFile();
    void enabledValues_data();
    void enabledValues();
    void gridCells();

private:
    // Gives the text of a message key in the loaded language, so that tests name messages by key
    // and not by wording.
    QString msg(const char *key) const;
    QStringList shownKeys(const MessageRecorder &recorder) const;
    // Saves form to path with the dialog answering path; returns the save object.
    std::unique_ptr<TSaveHistoryDlg> save(HistoryForm &form, const QString &path,
                                          const core::history::HistoryKeys &keys = {});
    // The main window's part of opening a stored file, then the tool's restore.
    bool open(HistoryForm &form, const QString &storedPath);
    bool restoreText(HistoryForm &form, const QByteArray &plain);
    QString plainText(const QString &storedPath);

    // Files of earlier tests are still in here when the next one runs, so a fixed name may already
    // be taken.
    QTemporaryDir m_dir;
    QString m_savedProgramPath;
    // BaseClass points at this member during the tests and has to be cleared before it is
    // destroyed.
    TBaseClass m_base;
    // Separator in force before the current test, taken in init and put back in cleanup.
    QChar m_separator;
};

void TstHistoryFiles::initTestCase()
{
    m_savedProgramPath = ProgramPath;
    const QString program = kovatest::buildProgramDir();
    QVERIFY(!program.isEmpty());
    core::setProgramPath(program);
    m_base.Lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/English.xml"));
    QVERIFY(m_base.Lan->active());
    // Set only once the language file has loaded, since messages are looked up through this
    // object.
    BaseClass = &m_base;
    // Save dialogs must start in this folder, as saveDialogRequest checks.
    DesktopPath = m_dir.path();
}

void TstHistoryFiles::cleanupTestCase()
{
    BaseClass = nullptr;
    ProgramPath = m_savedProgramPath;
}

// Qt calls this before each test function and each data row, and cleanup() after it even when it
// failed. A test may therefore switch the separator and leave it so.
void TstHistoryFiles::init()
{
    m_separator = core::NumberFormat::decimalSeparator();
    core::NumberFormat::setDecimalSeparator(QLatin1Char('.'));
}

void TstHistoryFiles::cleanup()
{
    core::NumberFormat::setDecimalSeparator(m_separator);
    // The save object is global too; it is emptied so that none is carried into the next test.
    SaveHistoryDlg.reset();
}

QString TstHistoryFiles::msg(const char *key) const
{
    return m_base.message(QLatin1String(key));
}

// Turns the recorded boxes back into their keys, in the order shown. An unknown text becomes a
// question mark and a title other than INFORMATION adds a remark, so either one makes the
// comparison with the expected list fail.
QStringList TstHistoryFiles::shownKeys(const MessageRecorder &recorder) const
{
    static const char *const keys[] = {"INFILENAME", "FILEOVER", "SAVEFILEFAIL", "SAVEFILESUC"};
    QStringList shown;
    for (const MessageRequest &request : recorder.requests) {
        QString key = QStringLiteral("?");
        for (const char *k : keys) {
            if (request.msg == msg(k))
                key = QLatin1String(k);
        }
        if (request.caption != msg("INFORMATION"))
            key += QStringLiteral(" (wrong title)");
        shown << key;
    }
    return shown;
}

std::unique_ptr<TSaveHistoryDlg> TstHistoryFiles::save(HistoryForm &form, const QString &path,
                                                       const core::history::HistoryKeys &keys)
{
    // The scripted dialog exists only during this call. That is enough because the constructor
    // asks for the name and writes the file; the returned object is kept for Saved() and
    // AppendKeys().
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    return std::make_unique<TSaveHistoryDlg>(QStringLiteral("SEA"),
                                             QList<ComponentOwner *>{&form}, keys);
}

bool TstHistoryFiles::open(HistoryForm &form, const QString &storedPath)
{
    const std::optional<QByteArray> plain = core::history::readStoredHistory(storedPath);
    // A file that gives no history ends here with false, before the form is touched.
    return plain && restoreText(form, *plain);
}

// The form restored from a plain history text, as the main window opens a file on it.
bool TstHistoryFiles::restoreText(HistoryForm &form, const QByteArray &plain)
{
    // RestoreFormFromHistory gets only the form, so the reader must be set on it first. It is
    // released afterwards, so that a later restore cannot read old contents.
    form.setOpenedHistory(std::make_shared<const core::history::HistoryReader>(
        core::history::HistoryReader::fromText(plain)));
    const bool restored = RestoreFormFromHistory(form);
    form.releaseOpenedHistory();
    return restored;
}

QString TstHistoryFiles::plainText(const QString &storedPath)
{
    return QString::fromUtf8(core::history::unscrambled(readAll(storedPath)));
}

// Numbers are written with the separator of the writing machine, as 12.5 or 12,5, and the file
// names that separator. A reader with another setting must still arrive at 12.5.
void TstHistoryFiles::roundTripRestoresEveryControl_data()
{
    QTest::addColumn<QChar>("writeSeparator");
    QTest::addColumn<QChar>("readSeparator");
    QTest::newRow("point machine") << QChar('.') << QChar('.');
    QTest::newRow("written under comma, read under point") << QChar(',') << QChar('.');
    QTest::newRow("written under point, read under comma") << QChar('.') << QChar(',');
}

void TstHistoryFiles::roundTripRestoresEveryControl()
{
    QFETCH(QChar, writeSeparator);
    QFETCH(QChar, readSeparator);
    ScopedMessageRecorder recorder;
    HistoryForm saved;
    saved.fill();
    const QString path = m_dir.filePath(QStringLiteral("round trip.SEA"));
    // The data rows share this name. A file left by the row before would bring the FILEOVER
    // question and spoil the expected list of one message.
    QFile::remove(path);
    core::NumberFormat::setDecimalSeparator(writeSeparator);
    const auto dlg = save(saved, path);
    QVERIFY(dlg->Saved());
    QCOMPARE(shownKeys(recorder.recorder()), QStringList{QStringLiteral("SAVEFILESUC")});
    // A statement, with the information icon rather than the question mark.
    QCOMPARE(recorder.recorder().requests.constLast().dlgType, int(MsgDlgType::Information));

    core::NumberFormat::setDecimalSeparator(readSeparator);
    HistoryForm restored;
    // The title row belongs to the current language and must survive the restore. Afterwards the
    // cell is set to the saved title, so that the snapshots can be compared.
    restored.SGSeries->setCell(0, 0, QStringLiteral("Modell")); // another language's title
    QVERIFY(open(restored, path));
    QCOMPARE(restored.SGSeries->cell(0, 0), QStringLiteral("Modell"));
    restored.SGSeries->setCell(0, 0, QStringLiteral("Model"));

    // Starts from what was saved and then corrects the labels that are not stored: the new form
    // was never filled, so they keep its own texts.
    QMap<QString, QString> expected = saved.snapshot();
    // Not kept: a label with Tag 0 or 8000 and a radio button with Tag 10000.
    expected[QStringLiteral("LblTitle")] = QStringLiteral("Title");
    expected[QStringLiteral("LblFixed")] = QStringLiteral("Fixed");
    const QMap<QString, QString> actual = restored.snapshot();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(actual.value(it.key()), it.value());
    // Checks the number and not its text, so the expected value is the same under both separators.
    QCOMPARE(restored.SBStroke->CurNum, 12.5);
    // After saving and restoring, no file may be left at this path.
    QVERIFY(!QFile::exists(core::history::historyIniPath()));
}

void TstHistoryFiles::linesInComponentOrder()
{
    ScopedMessageRecorder recorder;
    core::NumberFormat::setDecimalSeparator(QLatin1Char(','));
    HistoryForm form;
    form.fill();
    const QString path = m_dir.filePath(QStringLiteral("lines.SEA"));
    QFile::remove(path);
    // Keys given to the constructor go to the end of the section, after DecimalSeparator.
    const auto dlg = save(form, path, {{QStringLiteral("TypeId"), QStringLiteral("13")}});
    QVERIFY(dlg->Saved());
    // A text with blanks at its ends is put in quotes, while inner quotes stay as they are. A line
    // break becomes \n and a backslash is doubled. Cells are named by column and row and written
    // column by column. Checked is stored as True or False, but a disabled control as 0.
    const QStringList expected = {
        "[FrmHistoryTest]",
        "EdtName.Text=\"  Line A \"",
        "RetNote.Text=first line\\nC:\\\\new \"quoted\"",
        "RetNote.Font.Color= Red",
        "RetValue.Text=3,5",
        "RetValue.Text=3,5",
        "RetValue.Dec=2",
        "LblResult.Caption=Load rate 12,5 %",
        "RdoIn.Checked=False",
        "RdoNo.Checked=True",
        "RdoFixed.Checked=False",
        "ChbDuty.Checked=True",
        "CBMotor_type.ItemIndex=2",
        "CBMotor_type.Text=AC",
        "CBStroke.Text=150",
        "SBStroke.Caption=mm",
        "SBStroke.Enabled=0",
        "SBStroke.CurNum=12,5",
        "SBStroke.ItemIndex=1",
        "SkbSave.Enabled=0",
        "SGSeries.RowCount=3",
        "SGSeries.ColCount=2",
        "SGSeries.Cells[0,0]=Model",
        "SGSeries.Cells[0,1]=RUX-25",
        "SGSeries.Cells[0,2]=RUX-32",
        "SGSeries.Cells[1,0]=Lead",
        "SGSeries.Cells[1,1]=6",
        "SGSeries.Cells[1,2]=12",
        "PcResult.ActivePageIndex=2",
        "NbPages.ActivePageIndex=3",
        "DecimalSeparator=,",
        "TypeId=13",
        "",
    };
    // The text ends with a line end, so splitting gives a last empty entry; the empty string at
    // the end of the list stands for it.
    QCOMPARE(plainText(path).split(QStringLiteral("\r\n")), expected);
}

void TstHistoryFiles::saveDialogRequest()
{
    ScopedMessageRecorder recorder;
    ui::ScopedFileDialogs dialogs;
    HistoryForm form;
    // No answer is queued, so the dialog counts as cancelled, but its request is recorded all the
    // same.
    TSaveHistoryDlg dlg(QStringLiteral("CEA"), {&form});
    QCOMPARE(dialogs->requests.size(), 1);
    const ui::FileDialogRequest request = dialogs->requests.first();
    QCOMPARE(request.Filters, QStringList{QStringLiteral("CEA(*.CEA *.cea)")});
    QCOMPARE(request.DefaultExt, QStringLiteral("CEA"));
    QCOMPARE(request.InitialDir, DesktopPath);
}

void TstHistoryFiles::cancelledOrBlankName_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("cancelled") << true << QStringList();
    QTest::newRow("blank name") << false << QStringList{QStringLiteral("INFILENAME")};
}

void TstHistoryFiles::cancelledOrBlankName()
{
    QFETCH(bool, cancel);
    QFETCH(QStringList, shown);
    ScopedMessageRecorder recorder;
    ui::ScopedFileDialogs dialogs;
    // Without a queued answer the dialog acts as cancelled, which must stay silent. Three blanks
    // act as a name of nothing but space and must bring the INFILENAME message.
    if (!cancel)
        dialogs->answers << QStringLiteral("   ");
    HistoryForm form;
    // Listed before the save and again at the end, to prove that neither the save nor AppendKeys
    // created a file.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    TSaveHistoryDlg dlg(QStringLiteral("SEA"), {&form});
    QCOMPARE(shownKeys(recorder.recorder()), shown);
    QVERIFY(!dlg.Saved());
    QVERIFY(!dlg.AppendKeys({{QStringLiteral("TypeId"), QStringLiteral("1")}}));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TstHistoryFiles::declinedOverwriteLeavesFile()
{
    const QString path = m_dir.filePath(QStringLiteral("keep.SEA"));
    // Scrambled like a stored file, and compared byte by byte at the end.
    const QByteArray old = core::history::scrambled("[FrmHistoryTest]\r\nEdtName.Text=old\r\n");
    QVERIFY(writeAll(path, old));
    ScopedMessageRecorder recorder;
    // Queued before save(), because the question comes while the save object is being constructed.
    recorder->answers << ModalResult::No;
    HistoryForm form;
    form.fill();
    const auto dlg = save(form, path);
    QCOMPARE(shownKeys(recorder.recorder()), QStringList{QStringLiteral("FILEOVER")});
    QCOMPARE(recorder->requests.first().buttons, MsgButtons::Yes | MsgButtons::No);
    QCOMPARE(recorder->requests.first().dlgType, int(MsgDlgType::Confirmation));
    QVERIFY(!dlg->Saved());
    // The tool's keys go into a file only when this save wrote it.
    QVERIFY(!dlg->AppendKeys({{QStringLiteral("TypeId"), QStringLiteral("13")}}));
    QCOMPARE(readAll(path), old);
}

void TstHistoryFiles::overwriteWithToolKeysTwice()
{
    const QString path = m_dir.filePath(QStringLiteral("twice.SEA"));
    QFile::remove(path);
    HistoryForm form;
    const core::history::HistoryKeys keys = {{QStringLiteral("TypeId"), QStringLiteral("13")},
                                             {QStringLiteral("ResultModelNo"),
                                              QStringLiteral("RUX-25")}};
    // Round 0 finds no file and asks nothing, so its queued Yes is not used. Round 1 must ask and
    // then replace the file; if it added to the old text, TypeId= would be counted twice.
    for (int round = 0; round < 2; ++round) {
        ScopedMessageRecorder recorder;
        recorder->answers << ModalResult::Yes;
        const auto dlg = save(form, path);
        QVERIFY(dlg->Saved());
        // Here the keys come after the save and not through the constructor, yet they must land in
        // the same place, behind DecimalSeparator.
        QVERIFY(dlg->AppendKeys(keys));
        QCOMPARE(shownKeys(recorder.recorder()),
                 round == 0 ? QStringList{QStringLiteral("SAVEFILESUC")}
                            : QStringList({QStringLiteral("FILEOVER"),
                                           QStringLiteral("SAVEFILESUC")}));
    }
    const QString text = plainText(path);
    QCOMPARE(text.count(QStringLiteral("TypeId=")), 1);
    QVERIFY(text.endsWith(QStringLiteral("DecimalSeparator=.\r\nTypeId=13\r\n"
                                         "ResultModelNo=RUX-25\r\n")));
}

void TstHistoryFiles::failedWriteLeavesOldFile_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("file-size limit (full disk)") << false;
    QTest::newRow("name of a folder") << true;
}

void TstHistoryFiles::failedWriteLeavesOldFile()
{
    QFETCH(bool, folder);
    const QString path = m_dir.filePath(folder ? QStringLiteral("a folder.SEA")
                                               : QStringLiteral("full disk.SEA"));
    const QByteArray old = core::history::scrambled("[FrmHistoryTest]\r\n");
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(writeAll(path, old));
    ScopedMessageRecorder recorder;
    // The path exists in both cases, so the overwrite question comes first and is answered with
    // Yes.
    recorder->answers << ModalResult::Yes;
    HistoryForm form;
    form.fill();

    // The file-size limit binds root too, unlike a read-only folder.
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error and the save can report it.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 bytes are far fewer than a filled form needs. Only the soft limit is lowered, so it can
    // be raised again without special rights.
    small.rlim_cur = 64;
    if (!folder)
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const auto dlg = save(form, path);
    // The limit holds for the whole process, so limit and handler are put back before a failing
    // check can leave the function.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!dlg->Saved());
    QCOMPARE(shownKeys(recorder.recorder()),
             QStringList({QStringLiteral("FILEOVER"), QStringLiteral("SAVEFILEFAIL")}));
    if (folder) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QCOMPARE(readAll(path), old);
        // The pattern also matches names with something added behind .SEA, so a half-written file
        // left beside the old one would show up.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full disk.SEA*")}, QDir::Files),
                 QStringList{QStringLiteral("full disk.SEA")});
    }
}

// A value that cannot be read is treated much like a missing key. RowCount=many and ColCount=-3
// both end as 1, and CurNum=12.5.1 ends as 0.
void TstHistoryFiles::restoreDefaults_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::newRow("keys missing") << QByteArray();
    QTest::newRow("numbers and Booleans unreadable")
        << QByteArray("RdoIn.Checked=true\r\nRdoNo.Checked=yes\r\nChbDuty.Checked=1\r\n"
                      "CBMotor_type.ItemIndex=first\r\nSBStroke.Enabled=maybe\r\n"
                      "SBStroke.CurNum=12.5.1\r\nSBStroke.ItemIndex=1,5\r\n"
                      "SkbSave.Enabled=\r\nSGSeries.RowCount=many\r\nSGSeries.ColCount=-3\r\n"
                      "PcResult.ActivePageIndex=two\r\nNbPages.ActivePageIndex=99\r\n");
}

void TstHistoryFiles::restoreDefaults()
{
    QFETCH(QByteArray, section);
    // The second section has an EdtName.Text of its own. The field must still become 0, so the
    // lookup may not run on past the form's section.
    const QByteArray plain("[FrmHistoryTest]\r\n" + section + "[FrmOther]\r\nEdtName.Text=other\r\n");
    HistoryForm form;
    // Filled first, so that the defaults have to replace values and cannot simply be left over
    // from a new form.
    form.fill();
    QVERIFY(restoreText(form, plain));

    // A missing text comes back as 0 and not as an empty string. The caption of SBStroke further
    // down is different and becomes empty.
    QCOMPARE(form.EdtName->text(), QStringLiteral("0"));
    QCOMPARE(form.RetNote->toPlainText(), QStringLiteral("0"));
    QCOMPARE(form.RetValue->toPlainText(), QStringLiteral("0"));
    QCOMPARE(form.LblResult->text(), QStringLiteral("0"));
    QCOMPARE(form.LblTitle->text(), QStringLiteral("Title"));
    // Checked only for exactly "True".
    QVERIFY(!form.RdoIn->isChecked());
    QVERIFY(!form.RdoNo->isChecked());
    QVERIFY(!form.ChbDuty->isChecked());
    QCOMPARE(form.CBMotor_type->currentIndex(), 0);
    QCOMPARE(form.CBStroke->currentText(), QStringLiteral("0"));
    QCOMPARE(form.SBStroke->text(), QString());
    // Enabled falls back to true, for a missing key as well as for maybe or an empty value.
    QVERIFY(form.SBStroke->isEnabled());
    QCOMPARE(form.SBStroke->CurNum, 0.0);
    QCOMPARE(form.SBStroke->ItemIndex, 0);
    QVERIFY(form.SkbSave->isEnabled());
    QCOMPARE(form.SGSeries->rowCount(), 1);
    QCOMPARE(form.SGSeries->columnCount(), 1);
    QCOMPARE(form.PcResult->currentIndex(), 0);
    // A missing index selects page 0. The stored 99 ends at 3, which is also the page of a filled
    // form, as linesInComponentOrder shows.
    QCOMPARE(form.NbPages->currentIndex(), section.isEmpty() ? 0 : 3);
}

// The form was given no reader, so the restore must return false and leave the controls as they
// were.
void TstHistoryFiles::restoreWithoutFile()
{
    HistoryForm form;
    form.fill();
    const QMap<QString, QString> before = form.snapshot();
    QVERIFY(!RestoreFormFromHistory(form));
    QCOMPARE(form.snapshot(), before);
}

// Saving writes 0 for a disabled control, but reading must accept more: false and TRUE count in
// these spellings too, and -1 means enabled.
void TstHistoryFiles::enabledValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("lower-case false") << QByteArray("false") << false;
    QTest::newRow("TRUE") << QByteArray("TRUE") << true;
}

void TstHistoryFiles::enabledValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, enabled);
    const QByteArray plain("[FrmHistoryTest]\r\nSBStroke.Enabled=" + stored + "\r\nSkbSave.Enabled="
                         + stored + "\r\n");
    HistoryForm form;
    // Both controls start in the opposite state, so a restore that does nothing fails.
    form.SBStroke->setEnabled(!enabled);
    form.SkbSave->setEnabled(!enabled);
    QVERIFY(restoreText(form, plain));
    QCOMPARE(form.SBStroke->isEnabled(), enabled);
    QCOMPARE(form.SkbSave->isEnabled(), enabled);
}

// The cells as the reader reads any other key: names in any letter case, the first of two
// wins, escapes undone, blanks trimmed, a missing cell "0"; the title row stays.
void TstHistoryFiles::gridCells()
{
    // In the file, cell [1,1] reads a\\b\nc\x. The double backslash becomes one, \n becomes a line
    // break, and \x, which is no known escape, stays as written.
    const QByteArray plain("[FrmHistoryTest]\r\nSGSeries.RowCount=3\r\nSGSeries.ColCount=2\r\n"
                     "SGSeries.Cells[0,0]=Title\r\nsgseries.CELLS[0,1]=  RUX-25 \r\n"
                     "SGSeries.Cells[1,1]=a\\\\b\\nc\\x\r\nSGSeries.Cells[0,2]=first\r\n"
                     "SGSERIES.cells[0,2]=second\r\n[FrmOther]\r\nSGSeries.Cells[1,2]=other\r\n");
    HistoryForm form;
    form.fill();
    QVERIFY(restoreText(form, plain));
    QCOMPARE(form.SGSeries->columnCount(), 2);
    QCOMPARE(form.SGSeries->rowCount(), 3);
    // Listed row by row. The title row keeps Model and Lead although the file gives Title for the
    // first cell. The last cell is 0, because [1,2] is given only under FrmOther.
    const QStringList expected{QStringLiteral("Model"),  QStringLiteral("Lead"),
                               QStringLiteral("RUX-25"), QStringLiteral("a\\b\nc\\x"),
                               QStringLiteral("first"),  QStringLiteral("0")};
    // The grid has two columns, so i = 3 stands for column 1, row 1.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(form.SGSeries->cell(i % 2, i / 2), expected.at(i));
}

KOVA_REGISTER_TEST(TstHistoryFiles);
#include "tst_HistoryFiles.moc"
