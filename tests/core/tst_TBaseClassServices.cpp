/*
 * Checks services of TBaseClass that are used here without a database: key filtering, picture and
 * help lookup, the debug viewer and curve values. initTestCase saves the global ProgramPath and
 * fills a temporary program folder with empty files; init sets the program path to it before each
 * test row, and cleanupTestCase restores the saved value. The lookup tests compare full paths
 * below that folder, so the names created there and the expected paths must change together. The
 * help, debug and curve tests install lambdas as callbacks and check what reaches them or comes
 * back.
 */
#include "Globals.h"
#include "NumberFormat.h"
#include "TBaseClass.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The application object's small services: key filters, pictures, help, debug window,
// catalogue curves.
class TstTBaseClassServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { core::setProgramPath(m_program); }
    void cleanupTestCase() { ProgramPath = m_savedProgramPath; }

    void keyFilter_data();
    void keyFilter();
    void imagePathFor_data();
    void imagePathFor();
    void help_data();
    void help();
    void debugInfoOnlyWhenVisible_data();
    void debugInfoOnlyWhenVisible();
    void curveValue();

private:
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/kova services XXXXXX")};
    QString m_program;
    QString m_savedProgramPath;
};

void TstTBaseClassServices::initTestCase()
{
    m_savedProgramPath = ProgramPath;
    m_program = m_root.path() + QStringLiteral("/program folder/");
    // Logo exists in both formats to test the preference. Extensions and help folders differ in
    // case, because a case-sensitive file system would miss a name spelled otherwise.
    for (const char *name : {"img/Main_English.JPG", "img/Logo.bmp", "img/Logo.JPG",
                             "img/pic.jpg", "img/Upper.BMP", "HELP/English/3.htm",
                             "help/japanese/3.HTM"}) {
        const QString path = m_program + QLatin1String(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TstTBaseClassServices::keyFilter_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("hasSeparator");
    QTest::addColumn<bool>("allowMinus");
    QTest::addColumn<bool>("signedInput");
    QTest::addColumn<QChar>("result"); // null: swallowed
    QTest::addColumn<bool>("moveFocus");

    const QChar c(',');
    const QChar p('.');
    const QChar none;
    QTest::newRow("comma passes on a comma system") << c << c << false << false << false << c << false;
    QTest::newRow("point swallowed on a comma system") << c << p << false << false << false << none << false;
    QTest::newRow("point passes on a point system") << p << p << false << false << false << p << false;
    QTest::newRow("comma swallowed on a point system") << p << c << false << false << false << none << false;
    // With U+066B as the system separator the point key still yields a point, not that character.
    QTest::newRow("other separator system types a point")
        << QChar(0x066B) << p << false << false << false << p << false;
    QTest::newRow("second separator swallowed") << c << c << true << false << false << none << false;
    QTest::newRow("point swallowed after a separator") << p << p << true << true << true << none << false;
    QTest::newRow("digit") << p << QChar('7') << true << false << false << QChar('7') << false;
    QTest::newRow("letter swallowed") << p << QChar('a') << false << true << true << none << false;
    QTest::newRow("minus swallowed") << p << QChar('-') << false << false << false << none << false;
    QTest::newRow("minus allowed") << p << QChar('-') << false << true << false << QChar('-') << false;
    // The minus passes here although allowMinus is false; NumKeyPress with the same flags swallows
    // it, as two rows above.
    QTest::newRow("signed filter takes minus") << p << QChar('-') << false << false << true << QChar('-') << false;
    QTest::newRow("backspace") << p << QChar(8) << false << false << false << QChar(8) << false;
    QTest::newRow("escape") << p << QChar(27) << false << false << false << QChar(27) << false;
    // Enter, code 13, gives no character but asks the caller to move the focus, while the control
    // codes 8 and 27 pass unchanged.
    QTest::newRow("Enter moves the focus") << p << QChar(13) << false << false << false << none << true;
}

void TstTBaseClassServices::keyFilter()
{
    QFETCH(QChar, separator);
    QFETCH(QChar, key);
    QFETCH(bool, hasSeparator);
    QFETCH(bool, allowMinus);
    QFETCH(bool, signedInput);
    QFETCH(QChar, result);
    QFETCH(bool, moveFocus);

    // The separator is process-wide state. It is put back before the first QCOMPARE, because a
    // failing QCOMPARE returns at once and would leave it set for later tests.
    const QChar saved = core::NumberFormat::decimalSeparator();
    core::NumberFormat::setDecimalSeparator(separator);
    const TBaseClass::KeyPressResult r =
        signedInput ? TBaseClass::SignedNumKeyPress(key, hasSeparator, allowMinus)
                    : TBaseClass::NumKeyPress(key, hasSeparator, allowMinus);
    core::NumberFormat::setDecimalSeparator(saved);
    QCOMPARE(r.key, result);
    QCOMPARE(r.moveFocus, moveFocus);
}

void TstTBaseClassServices::imagePathFor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::newRow("bmp preferred") << "Logo" << "img/Logo.bmp" << true;
    QTest::newRow("only the JPG") << "Main_English" << "img/Main_English.JPG" << true;
    QTest::newRow("lower-case jpg") << "pic" << "img/pic.jpg" << true;
    QTest::newRow("upper-case BMP") << "Upper" << "img/Upper.BMP" << true;
    // The path is still filled in when no file exists, so callers must look at exists before
    // loading it.
    QTest::newRow("neither: the JPG path for the message") << "None" << "img/None.JPG" << false;
}

void TstTBaseClassServices::imagePathFor()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, exists);
    const TBaseClass::ImageFile file = TBaseClass::imagePathFor(name);
    QCOMPARE(file.path, m_program + path);
    QCOMPARE(file.exists, exists);
}

void TstTBaseClassServices::help_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page"); // empty: none
    QTest::newRow("English page") << "English" << "3.htm" << "HELP/English/3.htm";
    // Folder, language and extension are matched without regard to case, and the path returned has
    // the spelling on disk: 3.htm yields 3.HTM.
    QTest::newRow("folders in other case") << "Japanese" << "3.htm" << "help/japanese/3.HTM";
    // German has no folder, so the search falls back to English; a topic missing there too, such
    // as 0.htm, gives an empty path.
    QTest::newRow("language without pages uses English") << "German" << "3.htm" << "HELP/English/3.htm";
    QTest::newRow("missing topic") << "English" << "0.htm" << "";
    QTest::newRow("no topic") << "English" << "" << "";
}

void TstTBaseClassServices::help()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(QString, page);
    TBaseClass base;
    base.Language = language;
    base.HelpTopic = topic;
    QStringList opened;
    base.setHelpViewer([&opened](const QString &file) {
        opened << file;
        return true;
    });
    QCOMPARE(base.helpFileFor(topic), page.isEmpty() ? QString() : m_program + page);
    QCOMPARE(base.ShowCurrentHelp(), !page.isEmpty());
    // One entry after both calls shows that helpFileFor only looks the page up and ShowCurrentHelp
    // opens it; without a page the viewer is not called.
    QCOMPARE(opened, page.isEmpty() ? QStringList() : QStringList{m_program + page});
}

void TstTBaseClassServices::debugInfoOnlyWhenVisible_data()
{
    QTest::addColumn<int>("testDataVisible");
    QTest::addColumn<bool>("shown");
    // The flag works inversely to its name: 0 lets the lines through to the viewer, 1 holds them
    // back.
    QTest::newRow("0 shows the window") << 0 << true;
    QTest::newRow("1 shows nothing") << 1 << false;
}

void TstTBaseClassServices::debugInfoOnlyWhenVisible()
{
    QFETCH(int, testDataVisible);
    QFETCH(bool, shown);
    TBaseClass base;
    base.TestDataVisible = quint8(testDataVisible);
    QStringList received;
    base.setDebugInfoViewer([&received](const QStringList &lines) { received = lines; });
    base.ShowDebugInfo({QStringLiteral("ID=1,Model_No=A")});
    QCOMPARE(received.size(), shown ? 1 : 0);
}

void TstTBaseClassServices::curveValue()
{
    TBaseClass base;
    TExpressKey key;
    key.SeriesName = QStringLiteral("RUNV");
    key.X = 250.0;
    // Y starts at 5.0 and NoCurve at 0, so the checks below notice if the failing call leaves the
    // caller's old values in place.
    TExpressResult result{5.0, 0};
    QTest::ignoreMessage(QtWarningMsg, "GetCurveValue: no curve evaluator installed");
    base.GetCurveValue(key, result);
    QCOMPARE(result.Y, 0.0);
    QCOMPARE(result.NoCurve, 1);
    QVERIFY(result.Failed); // nothing was read, so no judge may take it as "no limit"

    base.setCurveEvaluator([](const TExpressKey &k) {
        return TExpressResult{k.X * 2.0, k.SeriesName == QLatin1String("RUNV") ? 0 : 1};
    });
    // The same result object is used again, so this call must also clear the Failed flag set
    // above. X of 250 doubles to 500, and the series name RUNV gives NoCurve 0.
    base.GetCurveValue(key, result);
    QCOMPARE(result.Y, 500.0);
    QCOMPARE(result.NoCurve, 0);
    QVERIFY(!result.Failed);
}

KOVA_REGISTER_TEST(TstTBaseClassServices);
#include "tst_TBaseClassServices.moc"
