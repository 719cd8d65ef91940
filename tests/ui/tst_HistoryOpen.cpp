#include "HistoryFiles.h"
#include "TestRegistry.h"
#include "mainwindow/HistoryOpen.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

Q_DECLARE_METATYPE(ui::HistoryOpenOutcome)

using ui::HistoryOpenOutcome;

class TstHistoryOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void toolSeesTheCopyAndItIsGoneAfter();
    void toolFailureStillRemovesTheCopy();
    void failureText();
};

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

void TstHistoryOpen::outcomes_data()
{
    QTest::addColumn<QString>("chosen"); // "<cancel>", a name, or "<file>" for the stored file
    QTest::addColumn<QString>("copy"); // "ok", "fails", "throws"
    QTest::addColumn<bool>("belongs");
    QTest::addColumn<bool>("otherTool");
    QTest::addColumn<HistoryOpenOutcome>("outcome");
    QTest::addColumn<bool>("copyKept"); // a History.ini left from before is still there

    QTest::newRow("cancelled") << "<cancel>" << "ok" << true << false
                               << HistoryOpenOutcome::Cancelled << false;
    QTest::newRow("empty name") << "   " << "ok" << true << false << HistoryOpenOutcome::EmptyName
                                << true;
    QTest::newRow("missing file") << "<missing>" << "ok" << true << false
                                  << HistoryOpenOutcome::MissingFile << true;
    QTest::newRow("copy fails") << "<file>" << "fails" << true << false
                                << HistoryOpenOutcome::Failed << false;
    QTest::newRow("copy throws") << "<file>" << "throws" << true << false
                                 << HistoryOpenOutcome::Failed << false;
    // Issue 10: a file of another tool was reported as damaged.
    QTest::newRow("file of another tool") << "<file>" << "ok" << false << true
                                          << HistoryOpenOutcome::OtherTool << false;
    QTest::newRow("no history file at all") << "<file>" << "ok" << false << false
                                            << HistoryOpenOutcome::Failed << false;
    QTest::newRow("good file") << "<file>" << "ok" << true << false << HistoryOpenOutcome::Opened
                               << false;
    // Issue 29: a 77 MB file held the window for minutes; one above the limit is not read.
    QTest::newRow("file above the limit") << "<large>" << "ok" << true << false
                                          << HistoryOpenOutcome::TooLarge << true;
    QTest::newRow("file at the limit") << "<limit>" << "ok" << true << false
                                       << HistoryOpenOutcome::Opened << false;
}

void TstHistoryOpen::outcomes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, copy);
    QFETCH(bool, belongs);
    QFETCH(bool, otherTool);
    QFETCH(HistoryOpenOutcome, outcome);
    QFETCH(bool, copyKept);

    QTemporaryDir dir;
    const QString stored = dir.filePath(QStringLiteral("saved selection.SER"));
    const QString historyCopy = dir.filePath(QStringLiteral("History.ini"));
    QVERIFY(writeFile(stored, "[FrmRotary]\nEdtAngle.Text=90\n"));
    QVERIFY(writeFile(historyCopy, "left from an earlier attempt"));
    if (chosen == QLatin1String("<large>") || chosen == QLatin1String("<limit>")) {
        // Sparse: the size is all that counts.
        QFile big(stored);
        QVERIFY(big.open(QIODevice::ReadWrite));
        QVERIFY(big.resize(core::history::kMaxHistoryFileBytes
                           + (chosen == QLatin1String("<large>") ? 1 : 0)));
        chosen = stored;
    }
    if (chosen == QLatin1String("<file>"))
        chosen = stored;
    else if (chosen == QLatin1String("<missing>"))
        chosen = dir.filePath(QStringLiteral("gone.SER"));

    int opened = 0;
    ui::HistoryOpenSteps steps;
    steps.chooseFile = [&]() -> std::optional<QString> {
        if (chosen == QLatin1String("<cancel>"))
            return std::nullopt;
        return chosen;
    };
    int copies = 0;
    steps.makeCopy = [&](const QString &from) {
        ++copies;
        if (copy == QLatin1String("throws"))
            throw std::runtime_error("read error");
        return copy == QLatin1String("ok") && QFile::remove(historyCopy)
               && QFile::copy(from, historyCopy);
    };
    steps.belongsToTool = [&](const QString &) { return belongs; };
    steps.belongsToOtherTool = [&](const QString &) { return otherTool; };
    steps.openTool = [&] {
        ++opened;
        return true;
    };

    const ui::HistoryOpenResult result = ui::openHistoryFile(steps, historyCopy);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(opened, outcome == HistoryOpenOutcome::Opened ? 1 : 0);
    QCOMPARE(QFileInfo::exists(historyCopy), copyKept);
    if (outcome == HistoryOpenOutcome::TooLarge)
        QCOMPARE(copies, 0); // refused before anything reads it
    if (outcome != HistoryOpenOutcome::Cancelled)
        QCOMPARE(result.fileName, chosen);
    QVERIFY(QFileInfo::exists(stored)); // the stored file itself is never touched
}

void TstHistoryOpen::toolSeesTheCopyAndItIsGoneAfter()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("History.ini"));
    for (const QByteArray &content : {QByteArray("[FrmRotary]\nfirst=1\n"),
                                      QByteArray("[FrmRotary]\nsecond=2\n")}) {
        const QString stored = dir.filePath(QStringLiteral("stored.SER"));
        QVERIFY(writeFile(stored, content));
        QByteArray seen;
        ui::HistoryOpenSteps steps;
        steps.chooseFile = [&]() -> std::optional<QString> { return stored; };
        steps.makeCopy = [&](const QString &from) {
            QFile::remove(copy);
            return QFile::copy(from, copy);
        };
        steps.openTool = [&] {
            QFile file(copy);
            if (file.open(QIODevice::ReadOnly))
                seen = file.readAll();
            return true;
        };
        QCOMPARE(ui::openHistoryFile(steps, copy).outcome, HistoryOpenOutcome::Opened);
        // Each load replaces the copy and removes it afterwards.
        QCOMPARE(seen, content);
        QVERIFY(!QFileInfo::exists(copy));
    }
}

void TstHistoryOpen::toolFailureStillRemovesTheCopy()
{
    QTemporaryDir dir;
    const QString stored = dir.filePath(QStringLiteral("stored.SEG"));
    const QString copy = dir.filePath(QStringLiteral("History.ini"));
    QVERIFY(writeFile(stored, "[FrmGurippaSelect]\n"));
    ui::HistoryOpenSteps steps;
    steps.chooseFile = [&]() -> std::optional<QString> { return stored; };
    steps.makeCopy = [&](const QString &from) { return QFile::copy(from, copy); };
    steps.openTool = []() -> bool { throw std::runtime_error("the tool could not be created"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ui::openHistoryFile(steps, copy));
    QVERIFY(!QFileInfo::exists(copy));
}

void TstHistoryOpen::failureText()
{
    QCOMPARE(ui::historyFailureText(QStringLiteral("The history file \""),
                                    QStringLiteral("/home/eng/My selections/line 3.SEA"),
                                    QStringLiteral("\" could not be read.")),
             QStringLiteral("The history file \"line 3.SEA\" could not be read."));
    QCOMPARE(ui::historyFailureText(QStringLiteral("["), QStringLiteral("C:\\work\\a.CEA"),
                                    QStringLiteral("]")),
             QStringLiteral("[a.CEA]"));
}

KOVA_REGISTER_TEST(TstHistoryOpen);
#include "tst_HistoryOpen.moc"
