// The reports look the same on every machine: they are laid out with the fonts the program
// folder ships, never with whatever a machine offers under a name such as "Arial". The proof
// lays the three reports out twice in child processes: once with the machine's own fonts (on
// CI these include fonts-urw-base35, whose Nimbus Sans answers to "Arial"), and once under a
// font configuration of a machine that has nothing but DejaVu and answers "Arial", "Helvetica"
// and every generic family with a monospaced face. A report element that asks for a font the
// program does not ship, or a shipped font that is not registered, gives another layout there.
#include "PrintTestEnvironment.h"
#include "ReportFonts.h"
#include "ReportLayout.h"
#include "TFrmActuatorReport.h"
#include "TFrmRotaryReport.h"
#include "TFrmpringdetael.h"

#include "TestRegistry.h"

#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const kDumpVariable = "KOVA_REPORT_LAYOUT_DUMP";

TInPutNameValue row(const QString &name, const QString &sub, const QString &value)
{
    return {name, sub, value, {}};
}

// A gripper print record with rows of both kinds, texts in both scripts.
TPrintPara gripperSample()
{
    TPrintPara p;
    p.ReportTitle = QStringLiteral("KOVA Drive Selection 電動グリッパ");
    p.CaptionLabel = QStringLiteral("Title");
    p.Caption = QStringLiteral("Line 3 feeder 第3ライン");
    p.PropertyHeading = QStringLiteral("Characteristics");
    p.Inputs = {row("Stroke", "", "10.0 mm"), row("Pushing start", "position", "9.5 mm"),
                row("Workpiece mass", "", "0.200 kg ワーク質量の長い説明を含む値 0.200 kg")};
    p.Specs = {row("Backlash", "(one side)", "0.05 mm"), row("Motor type", "", "ステッピング")};
    p.LoadColumns = {"Item", "Value", "Allowable", "Load factor", "Unit"};
    for (int i = 0; i < 3; ++i)
        p.LoadRows << TResultValue{QStringLiteral("Row %1").arg(i), "1.0", "2.0", "50.0%", "N",
                                   "OK"};
    for (int i = 0; i < 5; ++i)
        p.CycleTimes << TResultValue{QStringLiteral("T%1").arg(i + 1), "0.1", {}, {}, "s", {}};
    return p;
}

// One line per text element: where it lies, how it breaks, its size and the face drawing it.
QStringList layoutLines(const ReportForm &report)
{
    QStringList lines;
    for (const report::Element &e : report.page().elements()) {
        if (e.kind != report::ElementKind::Text && e.kind != report::ElementKind::Memo)
            continue;
        report::ReportFont font = e.font;
        font.pointSize = e.laidPointSize > 0 ? e.laidPointSize : font.pointSize;
        const QFontInfo face(report::deviceFont(font, report::kDesignDpi));
        const QRectF r = e.laidRect;
        lines << QStringLiteral("%1 %2 [%3,%4 %5x%6] %7pt %8 \"%9\"")
                     .arg(report.formName(), e.name)
                     .arg(r.x(), 0, 'f', 2).arg(r.y(), 0, 'f', 2)
                     .arg(r.width(), 0, 'f', 2).arg(r.height(), 0, 'f', 2)
                     .arg(e.laidPointSize, 0, 'f', 2)
                     .arg(face.family(), e.laidLines.join(u'|'));
    }
    return lines;
}

// The three reports in one language, every element filled with a text in both scripts.
QStringList layoutOf(const QString &language)
{
    TBaseClass base;
    base.Lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/") + language
                                         + QStringLiteral(".xml"));
    base.Version = QStringLiteral("1.0.0");
    TBaseClass *previous = BaseClass;
    BaseClass = &base;
    kovatest::setFormTexts(*base.Lan);
    QStringList lines;
    TFrmActuatorReport actuator;
    TFrmRotaryReport rotary;
    TFrmpringdetael gripper;
    for (ReportForm *report : std::initializer_list<ReportForm *>{&actuator, &rotary, &gripper}) {
        report->ApplyTexts();
        if (report == &gripper)
            gripper.FillReport(gripperSample());
        for (report::Element &e : report->page().elements()) {
            if (e.kind == report::ElementKind::Text && e.text.isEmpty())
                e.text = QStringLiteral("Sample 12.5 見本");
        }
        report->Prepare();
        lines << layoutLines(*report);
    }
    ui::setTextSource({});
    BaseClass = previous;
    return lines;
}

// A machine whose fonts are DejaVu alone, where "Arial" and the generic families are a
// monospaced face: any text not drawn with a shipped font changes its width here.
QString otherArialConfig(const QString &folder)
{
    QString config = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
        "  <cachedir>%1/cache</cachedir>\n").arg(folder);
    for (const char *family : {"Arial", "Helvetica", "sans-serif", "serif", "monospace",
                               "Liberation Sans", "IPAGothic"}) {
        config += QStringLiteral("  <match target=\"pattern\"><test name=\"family\"><string>%1"
                                 "</string></test><edit name=\"family\" mode=\"prepend\" "
                                 "binding=\"strong\"><string>DejaVu Sans Mono</string></edit>"
                                 "</match>\n")
                      .arg(QLatin1String(family));
    }
    // And a font that is really called "Arial" there, as on machines that have one: a face
    // asked for by that name is found by name, never replaced by a shipped one.
    for (const char *family : {"Arial", "Helvetica"}) {
        config += QStringLiteral("  <match target=\"scan\"><test name=\"family\"><string>"
                                 "DejaVu Sans Mono</string></test><edit name=\"family\" "
                                 "mode=\"append\"><string>%1</string></edit></match>\n")
                      .arg(QLatin1String(family));
    }
    return config + QStringLiteral("</fontconfig>\n");
}

} // namespace

// Runs in a child process only (the dump variable names its output file).
class TstReportLayoutProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dump()
    {
        const QString out = qEnvironmentVariable(kDumpVariable);
        if (out.isEmpty())
            QSKIP("runs as the child of TstReportFonts");
        PrintTestEnvironment env;
        QVERIFY(env.setUp());
        QStringList lines = QStringList{QStringLiteral("fonts: ")
                                        + report::registerReportFonts(ProgramPath).join(u',')};
        lines << layoutOf(QStringLiteral("English")) << layoutOf(QStringLiteral("Japanese"));
        env.tearDown();
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join(u'\n').toUtf8());
    }
};

class TstReportFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shippedFontsAreRegistered();
    void layoutDoesNotDependOnTheMachinesFonts();

private:
    QStringList childLayout(const QString &fontConfig);
};

void TstReportFonts::shippedFontsAreRegistered()
{
    const QString program = kovatest::buildProgramDir();
    QVERIFY(!program.isEmpty());
    const QStringList families = report::registerReportFonts(program);
    QVERIFY2(families.contains(report::kLatinFamily), qPrintable(families.join(u',')));
    QVERIFY2(families.contains(report::kJapaneseFamily), qPrintable(families.join(u',')));
    QVERIFY(report::isShippedFamily(report::kLatinFamily));
    QVERIFY(!report::isShippedFamily(QStringLiteral("Arial")));
}

QStringList TstReportFonts::childLayout(const QString &fontConfig)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("layout.txt"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kDumpVariable), out);
    env.insert(QStringLiteral("TEST_CLASS"), QStringLiteral("TstReportLayoutProbe"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!fontConfig.isEmpty()) {
        const QString config = dir.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(otherArialConfig(dir.path()).toUtf8());
        file.close();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    } else {
        env.remove(QStringLiteral("FONTCONFIG_FILE"));
    }
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(240000) || child.exitCode() != 0) {
        qWarning().noquote() << child.readAllStandardOutput() << child.readAllStandardError();
        return {};
    }
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

void TstReportFonts::layoutDoesNotDependOnTheMachinesFonts()
{
    const QStringList machine = childLayout({});
    const QStringList other = childLayout(QStringLiteral("other Arial"));
    QVERIFY(machine.size() > 300);
    QCOMPARE(other.size(), machine.size());
    QStringList differences;
    for (qsizetype i = 0; i < machine.size(); ++i) {
        if (machine.at(i) != other.at(i))
            differences << machine.at(i) + QStringLiteral("\n  elsewhere ") + other.at(i);
    }
    QVERIFY2(differences.isEmpty(),
             qPrintable(QStringLiteral("%1 differences:\n").arg(differences.size())
                        + differences.mid(0, 12).join(u'\n')));
    // Every text is drawn by a shipped face, on both machines.
    for (const QString &line : other) {
        if (line.startsWith(QLatin1String("fonts:")))
            continue;
        QVERIFY2(line.contains(QLatin1String("pt Liberation Sans "))
                     || line.contains(QLatin1String("pt IPAGothic ")),
                 qPrintable(line));
    }
}

KOVA_REGISTER_TEST(TstReportLayoutProbe);
KOVA_REGISTER_TEST(TstReportFonts);
#include "tst_ReportFonts.moc"
