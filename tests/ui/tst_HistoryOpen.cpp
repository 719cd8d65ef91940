/*
 * Runs ui::openHistoryFile with its file dialog, reader, ownership checks and tool replaced by
 * lambdas, so that each way through it can be forced and the calls counted. A table of rows drives
 * the main test, which builds a temporary directory, lets the function go from choosing to reading
 * to opening, and compares the outcome with the row. The other tests cover text that must outlive
 * its file, an exception out of the tool, and the wording of a failure message. Each test fills
 * its own HistoryOpenSteps, so no state passes between them.
 */
#include "HistoryFiles.h"
#include "HistoryReader.h"
#include "TestRegistry.h"
#include "mainwindow/HistoryOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// Lets the enum travel through a QVariant as a test data column. The macro has to stand at global
// scope, outside namespace ui.
Q_DECLARE_METATYPE(ui::HistoryOpenOutcome)

using ui::HistoryOpenOutcome;

class TstHistoryOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this slot with outcomes() by its _data suffix, so renaming one without the
    // other leaves the test without its rows.
    void outcomes_data();
    void outcomes();
    void toolSeesTheTextReadOnce();
    void toolFailurePassesOn();
    void failureText();
};

namespace {

// WriteOnly truncates, so a second call on the same path replaces the content. A short write
// counts as failure; the file is closed on return, before anyone reads it.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

void TstHistoryOpen::outcomes_data()
{
    QTest::addColumn<QString>("chosen"); // "<cancel>", a name, or "<file>" for the stored file
    QTest::addColumn<QString>("read"); // "ok", "fails", "throws"
    QTest::addColumn<bool>("belongs");
    QTest::addColumn<bool>("otherTool");
    QTest::addColumn<HistoryOpenOutcome>("outcome");

    QTest::newRow("cancelled") << "<cancel>" << "ok" << true << false
                               << HistoryOpenOutcome::Cancelled;
    // Three blanks, not an empty string: a name of nothing but spaces must count as empty too.
    QTest::newRow("empty name") << "   " << "ok" << true << false << HistoryOpenOutcome::EmptyName;
    QTest::newRow("missing file") << "<missing>" << "ok" << true << false
                                  << HistoryOpenOutcome::MissingFile;
    // A reader that returns nothing and one that throws must end in the same outcome, so
    // openHistoryFile has to catch what the read step throws.
    QTest::newRow("read fails") << "<file>" << "fails" << true << false
                                << HistoryOpenOutcome::Failed;
    QTest::newRow("read throws") << "<file>" << "throws" << true << false
                                 << HistoryOpenOutcome::Failed;
    // Issue 10: a file of another tool was reported as damaged.
    QTest::newRow("file of another tool") << "<file>" << "ok" << false << true
                                          << HistoryOpenOutcome::OtherTool;
    // Neither ownership check accepts the text here. With the row above it shows that a refusal by
    // this tool alone does not decide between OtherTool and Failed.
    QTest::newRow("no history file at all") << "<file>" << "ok" << false << false
                                            << HistoryOpenOutcome::Failed;
    QTest::newRow("good file") << "<file>" << "ok" << true << false << HistoryOpenOutcome::Opened;
    // Issue 29: a 77 MB file held the window for minutes; one above the limit is not read.
    QTest::newRow("file above the limit") << "<large>" << "ok" << true << false
                                          << HistoryOpenOutcome::TooLarge;
    // The limit is inclusive: exactly kMaxHistoryFileBytes opens, one byte more is refused.
    QTest::newRow("file at the limit") << "<limit>" << "ok" << true << false
                                       << HistoryOpenOutcome::Opened;
}

void TstHistoryOpen::outcomes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, read);
    QFETCH(bool, belongs);
    QFETCH(bool, otherTool);
    QFETCH(HistoryOpenOutcome, outcome);

    QTemporaryDir dir;
    const QString stored = dir.filePath(QStringLiteral("saved selection.SER"));
    QVERIFY(writeFile(stored, "[FrmRotary]\nEdtAngle.Text=90\n"));
    if (chosen == QLatin1String("<large>") || chosen == QLatin1String("<limit>")) {
        // Sparse: the size is all that counts.
        QFile big(stored);
        // ReadWrite keeps the text written above, where WriteOnly would truncate it. The file at
        // the limit is really read and must still begin with its section.
        QVERIFY(big.open(QIODevice::ReadWrite));
        QVERIFY(big.resize(core::history::kMaxHistoryFileBytes
                           + (chosen == QLatin1String("<large>") ? 1 : 0)));
        chosen = stored;
    }
    if (chosen == QLatin1String("<file>"))
        chosen = stored;
    else if (chosen == QLatin1String("<missing>"))
        chosen = dir.filePath(QStringLiteral("gone.SER"));
    // Taken after the setup has made its files and before the call, so that a later difference in
    // names can come from openHistoryFile alone.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    int opened = 0;
    ui::HistoryOpenSteps steps;
    steps.chooseFile = [&]() -> std::optional<QString> {
        if (chosen == QLatin1String("<cancel>"))
            return std::nullopt;
        return chosen;
    };
    int reads = 0;
    steps.read = [&](const QString &from) -> std::optional<QByteArray> {
        // Counted before the failure branches, so a read that throws or returns nothing still
        // counts as one.
        ++reads;
        if (read == QLatin1String("throws"))
            throw std::runtime_error("read error");
        if (read != QLatin1String("ok"))
            return std::nullopt;
        QFile file(from);
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    };
    steps.belongsToTool = [&](const core::history::HistoryReader &) { return belongs; };
    steps.belongsToOtherTool = [&](const core::history::HistoryReader &) { return otherTool; };
    steps.openTool = [&](const ui::HistoryText &) {
        ++opened;
        return true;
    };

    // The steps capture locals by reference, so the call has to happen while chosen, read and both
    // counters are in scope.
    const ui::HistoryOpenResult result = ui::openHistoryFile(steps);
    QCOMPARE(result.outcome, outcome);
    // Counting instead of setting a flag also catches a tool opened twice, or opened although the
    // outcome reports a refusal.
    QCOMPARE(opened, outcome == HistoryOpenOutcome::Opened ? 1 : 0);
    // These outcomes must be settled before the content is touched. OtherTool is not among them,
    // since telling whose file it is takes the text, and neither is Failed: both expect exactly
    // one read.
    const bool refusedUnread = outcome == HistoryOpenOutcome::Cancelled
                               || outcome == HistoryOpenOutcome::EmptyName
                               || outcome == HistoryOpenOutcome::MissingFile
                               || outcome == HistoryOpenOutcome::TooLarge;
    QCOMPARE(reads, refusedUnread ? 0 : 1);
    if (outcome != HistoryOpenOutcome::Cancelled)
        QCOMPARE(result.fileName, chosen);
    // Nothing is written beside the file, and the file itself is never touched.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
}

// The tool opens on the text the one read gave, whatever the file holds by then.
void TstHistoryOpen::toolSeesTheTextReadOnce()
{
    QTemporaryDir dir;
    // Both rounds use the same path with different content, so a text remembered by file name from
    // the first round would show up as a wrong result in the second.
    for (const QByteArray &content : {QByteArray("[FrmRotary]\nfirst=1\n"),
                                      QByteArray("[FrmRotary]\nsecond=2\n")}) {
        const QString stored = dir.filePath(QStringLiteral("stored.SER"));
        QVERIFY(writeFile(stored, content));
        QString seen;
        ui::HistoryOpenSteps steps;
        steps.chooseFile = [&]() -> std::optional<QString> { return stored; };
        steps.read = [&](const QString &from) -> std::optional<QByteArray> {
            QFile file(from);
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray text = file.readAll();
            QFile::remove(from); // gone before the tool opens
            return text;
        };
        // The ownership steps are left unset in this test, and the file is still expected to open.
        steps.openTool = [&](const ui::HistoryText &text) {
            // A missing key gives the empty default, so joining both values tells which text
            // arrived: "1" and "" give "1" in the first round, "" and "2" give "2" in the second.
            seen = text->readString(QStringLiteral("FrmRotary"), QStringLiteral("first"),
                                    QString())
                   + text->readString(QStringLiteral("FrmRotary"), QStringLiteral("second"),
                                      QString());
            return true;
        };
        QCOMPARE(ui::openHistoryFile(steps).outcome, HistoryOpenOutcome::Opened);
        QCOMPARE(seen, content.contains("first") ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

void TstHistoryOpen::toolFailurePassesOn()
{
    QTemporaryDir dir;
    const QString stored = dir.filePath(QStringLiteral("stored.SEG"));
    // The file has to exist although the read step ignores it, or the call would end as
    // MissingFile before it reached the tool.
    QVERIFY(writeFile(stored, "[FrmGurippaSelect]\n"));
    ui::HistoryOpenSteps steps;
    steps.chooseFile = [&]() -> std::optional<QString> { return stored; };
    steps.read = [](const QString &) -> std::optional<QByteArray> { return QByteArray("[a]\n"); };
    steps.openTool = [](const ui::HistoryText &) -> bool {
        throw std::runtime_error("the tool could not be created");
    };
    // Unlike an exception from the read step, which becomes Failed, one from openTool must reach
    // the caller, so a catch around the reading must not enclose the opening.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ui::openHistoryFile(steps));
}

void TstHistoryOpen::failureText()
{
    QCOMPARE(ui::historyFailureText(QStringLiteral("The history file \""),
                                    QStringLiteral("/home/eng/My selections/line 3.SEA"),
                                    QStringLiteral("\" could not be read.")),
             QStringLiteral("The history file \"line 3.SEA\" could not be read."));
    // Backslashes must part the folders on every platform, not just where they are native:
    // "C:\work\a.CEA" shortens to "a.CEA" before the two texts are put around it.
    QCOMPARE(ui::historyFailureText(QStringLiteral("["), QStringLiteral("C:\\work\\a.CEA"),
                                    QStringLiteral("]")),
             QStringLiteral("[a.CEA]"));
}

KOVA_REGISTER_TEST(TstHistoryOpen);
#include "tst_HistoryOpen.moc"
