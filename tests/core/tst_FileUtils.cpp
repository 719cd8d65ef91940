#include "FileUtils.h"
#include "Globals.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstFileUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { ProgramPath = m_savedProgramPath; }
    void findProgramFile_data();
    void findProgramFile();
    void writeFileSafelyReplaces();

private:
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/kova files XXXXXX")};
    QString m_savedProgramPath;
};

void TstFileUtils::initTestCase()
{
    m_savedProgramPath = ProgramPath;
    // A program folder whose path holds blanks, with the mixed spellings of the pictures.
    const QString program = m_root.path() + QStringLiteral("/Program Files/KOVA");
    QVERIFY(QDir().mkpath(program + QStringLiteral("/img")));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/HELP/English")));
    for (const char *name : {"/img/Main_English.JPG", "/img/RUBK6.jpg", "/img/both.bmp",
                             "/img/both.BMP", "/HELP/English/3.htm"}) {
        QFile f(program + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    core::setProgramPath(program);
}

void TstFileUtils::findProgramFile_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("found"); // relative to the program folder, empty: none

    QTest::newRow("exact name") << "img/RUBK6.jpg" << "img/RUBK6.jpg";
    QTest::newRow("extension in other case") << "img/Main_English.jpg" << "img/Main_English.JPG";
    QTest::newRow("name in other case") << "IMG/rubk6.JPG" << "img/RUBK6.jpg";
    QTest::newRow("folder in other case") << "help/english/3.HTM" << "HELP/English/3.htm";
    QTest::newRow("backslash path") << "HELP\\English\\3.htm" << "HELP/English/3.htm";
    QTest::newRow("exact spelling preferred") << "img/both.BMP" << "img/both.BMP";
    QTest::newRow("missing file") << "img/none.bmp" << "";
    QTest::newRow("missing folder") << "Language/English.xml" << "";
}

void TstFileUtils::findProgramFile()
{
    QFETCH(QString, request);
    QFETCH(QString, found);
    const QString actual = core::findProgramFile(request);
    QCOMPARE(actual, found.isEmpty() ? QString() : ProgramPath + found);
}

void TstFileUtils::writeFileSafelyReplaces()
{
    const QString path = ProgramPath + QStringLiteral("History one.ini");
    QVERIFY(core::writeFileSafely(path, "first"));
    QVERIFY(core::writeFileSafely(path, "second, longer"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("second, longer"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(ProgramPath).entryList({QStringLiteral("History one.ini*")}, QDir::Files).size(), 1);
    QVERIFY(!core::writeFileSafely(ProgramPath + QStringLiteral("no folder/x.ini"), "x"));
}

KOVA_REGISTER_TEST(TstFileUtils);
#include "tst_FileUtils.moc"
