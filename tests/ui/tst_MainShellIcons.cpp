#include "Globals.h"
#include "TestRegistry.h"
#include "mainwindow/MainShellIcons.h"
#include "skin/SkinArt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TstMainShellIcons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_programPath = ProgramPath; }
    void cleanup();
    void iconShowsAsDrawn_data();
    void iconShowsAsDrawn();

private:
    QString m_programPath;
};

// The program folder of the tests after this one is theirs, never the built one set here.
void TstMainShellIcons::cleanup()
{
    ProgramPath = m_programPath;
}

void TstMainShellIcons::iconShowsAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // what img/ holds: "built", "none", "damaged", "other size"

    for (const QString &name : ui::mainShellIconNames())
        QTest::newRow(qPrintable(name + QStringLiteral(", as built"))) << name << "built";
    QTest::newRow("new, file missing") << "new" << "none";
    QTest::newRow("history, file damaged") << "history" << "damaged";
    QTest::newRow("new, picture of another size") << "new" << "other size";
}

// The build draws the icons into img/ and the program shows them from there: a file left over
// from an older drawing, or one that lost pixels on the way, would show here. A missing or
// damaged file shows the icon drawn at start instead.
void TstMainShellIcons::iconShowsAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QString, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = kovatest::generatedProgramDir() + QLatin1Char('/');
    if (file != QLatin1String("built")) {
        folder = dir.path() + QLatin1Char('/');
        QVERIFY(QDir(folder).mkpath(QStringLiteral("img")));
        QByteArray bytes;
        if (file == QLatin1String("damaged"))
            bytes = "KOVASKIN\x1a";
        else if (file == QLatin1String("other size"))
            bytes = ui::skinPictureBytes(ui::drawMainShellIcon(name).scaled(13, 13));
        if (!bytes.isEmpty()) {
            QFile f(folder + QStringLiteral("img/") + ui::mainShellIconFileName(name));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("is not an icon picture")));
        }
    }
    core::setProgramPath(folder);
    const QImage drawn = ui::drawMainShellIcon(name);
    QVERIFY(!drawn.isNull());
    if (file == QLatin1String("built")) {
        QFile built(folder + QStringLiteral("img/") + ui::mainShellIconFileName(name));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        const QImage picture = ui::skinPictureFromBytes(built.readAll());
        QCOMPARE(picture.convertToFormat(drawn.format()), drawn);
    }
    const QImage shown = ui::mainShellIcon(name).toImage();
    QCOMPARE(shown.convertToFormat(drawn.format()), drawn);
}

KOVA_REGISTER_TEST(TstMainShellIcons);
#include "tst_MainShellIcons.moc"
