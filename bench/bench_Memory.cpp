// Memory of the real program as a user drives it, beside a bare Qt Widgets window showing a
// Qt Charts chart. Each program runs in a process of its own and reads its own peak resident
// size (VmHWM) and resident size (VmRSS) from /proc/self/status.
//
//   ./build/bench/bench_memory           both programs, each run three times; the median of
//                                        each figure in MiB and the peaks over the bare window
//   ./build/bench/bench_memory --bare    the bare window alone (one run)
//   ./build/bench/bench_memory --kova    the program alone (one run); KOVA_MEMORY_LAST_STEP=step
//                                        ends it after that step (heaptrack);
//                                        KOVA_MEMORY_SMAPS=folder saves /proc/self/smaps there
//                                        after each step (<step>.smaps: what is resident, by
//                                        library, font file and anonymous mapping)
//
// The program's run is one sequence, as an engineer would go: start-up, the actuator result
// page of a check, closed with Cancel; the rotary result page with the inertia from its
// calculator (two shapes), closed; the gripper result page; its print preview, shown and
// closed. After each step the peak so far, the resident size and its anonymous and
// file-backed parts are printed ("step hwm rss anon file", KiB). Offscreen
// (QT_QPA_PLATFORM=offscreen, a 1280x1024 screen): a real display adds its own buffers in the
// display server, not here.
#include "ConditionInputs.h"
#include "ConditionPage.h"
#include "FontWarmUp.h"
#include "GripperConditionPage.h"
#include "GripperResultPage.h"
#include "ReportPreview.h"
#include "ResultPage.h"
#include "RunningProgram.h"
#include "SheetView.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"
#include "TFrmGurippaSelect.h"
#include "TFrmPrint.h"
#include "TFrmMoment.h"
#include "TFrmRotary.h"
#include "TestEnvironment.h"
#include "UserInput.h"
#include "mainwindow/TFrmMainShell.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/StringGrid.h"

#include "widgets/PictureButton.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using kovatest::click;
using kovatest::typeCondition;

// A line "Name:   1234 kB" of /proc/self/status, in KiB; -1 when missing.
long statusKib(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// What the event loop would have done by now: forms freed, layouts and paints run.
void report(const char *step)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    std::printf("%s %ld %ld %ld %ld\n", step, statusKib("VmHWM"), statusKib("VmRSS"),
                statusKib("RssAnon"), statusKib("RssFile"));
    std::fflush(stdout);
    // For a look at what is resident: each step's mappings, as the kernel counts them.
    if (const QString dir = qEnvironmentVariable("KOVA_MEMORY_SMAPS"); !dir.isEmpty()) {
        QFile maps(QStringLiteral("/proc/self/smaps"));
        QFile copy(dir + QLatin1Char('/') + QLatin1String(step) + QLatin1String(".smaps"));
        if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(maps.readAll());
    }
    // For heaptrack: the run ends after the step named, so its peak is that step's.
    if (qEnvironmentVariable("KOVA_MEMORY_LAST_STEP") == QLatin1String(step))
        std::_Exit(0);
}

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *series = new QLineSeries;
    for (int x = 0; x <= 100; ++x)
        series->append(x, (x * x) % 97);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    chart->setTitle(QStringLiteral("Speed"));
    auto *view = new QChartView(chart);
    window.setCentralWidget(view);
    window.resize(1024, 738);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    report("bare");
    return 0;
}

bool actuatorResultPage(RunningProgram &program)
{
    TFrmActuator *form = program.openActuatorTypeOne(3);
    if (!form)
        return false;
    actuator::forms::ConditionPage &input = *form->inputPage;
    typeCondition(input.combo(actuator::forms::ConditionInput::Stroke), QStringLiteral("100"));
    typeCondition(input.combo(actuator::forms::ConditionInput::Temperature),
                  QStringLiteral("25"));
    RunningProgram::chooseModel(form, QStringLiteral("RUX32R-L16-M0-100"));
    click(input.BtnInputValue_Next);
    return form->currentPage() == int(TFrmActuator::SelResult);
}

bool rotaryResultPage(RunningProgram &program)
{
    click(program.shell->toolButton(1));
    click(program.shell->skbNew);
    TFrmRotary *rotary = FrmRotary.data();
    if (!rotary)
        return false;
    click(rotary->ImageType1);
    click(rotary->BtnSelType1_Next);
    // The inertia from the calculator, as an engineer gives a load of two shapes: it is made,
    // shown and kept with the tool.
    bool calculated = false;
    QTimer::singleShot(0, [&calculated] {
        TFrmMoment &calc = *FrmMoment;
        for (const char *mass : {"0.2", "0.1"}) {
            calc.BtnNewClick();
            calc.input(1, QStringLiteral("m1")).combo->setEditText(QLatin1String(mass));
            calc.BtnCaclClick();
            calc.BtndengluClick();
        }
        calculated = calc.list().count() == 2;
        calc.BtnOkClick();
    });
    click(rotary->Btncalc_I);
    if (!calculated || !(rotary->I.button->CurNum > 0))
        return false;
    click(rotary->BtnNext);
    return rotary->currentPage() == int(TFrmRotary::PgResult);
}

bool gripperResultPage(RunningProgram &program)
{
    click(program.shell->toolButton(2));
    click(program.shell->skbNew);
    TFrmGurippaSelect *gripper = FrmGurippaSelect.data();
    if (!gripper)
        return false;
    auto &c = *gripper->cond;
    typeCondition(c.CBStroke, QStringLiteral("10"));
    typeCondition(c.CBMass, QStringLiteral("0.2"));
    typeCondition(c.CBFriction, QStringLiteral("0.1"));
    typeCondition(c.CBGraspPoint, QStringLiteral("10"));
    typeCondition(c.CBOverhang, QStringLiteral("5"));
    click(c.SkbNext);
    click(gripper->loads->SkbNext2);
    return gripper->currentPage() == int(TFrmGurippaSelect::PgSelecteResult);
}

// The print dialog of the gripper result page, its preview shown and painted, both closed.
bool printPreview()
{
    bool previewed = false;
    kovatest::onNextModal<TFrmPrint>([&previewed](TFrmPrint *dialog) {
        kovatest::onNextModal<report::ReportPreview>([&previewed](report::ReportPreview *preview) {
            previewed = preview->sheets()->pageCount() > 0
                        && QTest::qWaitForWindowExposed(preview);
            for (int pass = 0; pass < 5; ++pass)
                QCoreApplication::processEvents();
            report("preview_shown");
        });
        // A user presses Preview on the dialog as it shows, drawn.
        if (QTest::qWaitForWindowExposed(dialog))
            dialog->tbnSaveClick();
        dialog->btnclose->click();
    });
    click(FrmGurippaSelect->result->SkbPrint);
    return previewed;
}

int runKova()
{
    RunningProgram program;
    if (!program.start())
        return 1;
    report("started");
    if (!actuatorResultPage(program))
        return 2;
    report("result_page");
    click(FrmActuator->resultPage->SkbCancel);
    if (!rotaryResultPage(program))
        return 3;
    report("rotary");
    click(FrmRotary->BtnCancel2);
    if (!gripperResultPage(program))
        return 4;
    report("gripper");
    if (!printPreview())
        return 5;
    report("print_preview");
    return program.messages->recorder().requests.isEmpty() ? 0 : 6;
}

// step -> figures of each run, from a child's output.
using Runs = QMap<QString, QList<QPair<long, long>>>;

bool runChild(const QString &mode, Runs &runs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(mode), child.exitCode());
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() >= 3)
            runs[QString::fromLatin1(f[0])] << qMakePair(f[1].toLong(), f[2].toLong());
    }
    return true;
}

double medianMib(QList<long> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2) / 1024.0;
}

int runBoth(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Runs runs;
    for (int round = 0; round < 3; ++round) {
        if (!runChild(QStringLiteral("--bare"), runs) || !runChild(QStringLiteral("--kova"), runs))
            return 1;
    }
    QList<long> bare;
    for (const auto &figures : runs.value(QStringLiteral("bare")))
        bare << figures.first;
    const double bareMib = medianMib(bare);
    std::printf("%-14s %10s %10s %8s\n", "step", "peak MiB", "RSS MiB", "peak/bare");
    for (const char *step : {"bare", "started", "result_page", "rotary", "gripper",
                             "preview_shown", "print_preview"}) {
        QList<long> peaks;
        QList<long> resident;
        for (const auto &figures : runs.value(QLatin1String(step))) {
            peaks << figures.first;
            resident << figures.second;
        }
        std::printf("%-14s %10.1f %10.1f %8.2f\n", step, medianMib(peaks), medianMib(resident),
                    bareMib > 0 ? medianMib(peaks) / bareMib : 0.0);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--bare") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return runBare(argc, argv);
    }
    if (mode == "--kova") {
        kovatest::registerDeskScreen();
        kovatest::prepareEnvironment(true);
        // As main() starts: the font configuration is read on a thread of its own meanwhile.
        app::startFontConfigurationAhead();
        QApplication app(argc, argv);
        return runKova();
    }
    return runBoth(argc, argv);
}
