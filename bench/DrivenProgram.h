#pragma once

// The real program for the benches that drive a tool's form: start-up as the program runs it
// on a fresh program folder with the product database scaled N times (bench/scale_catalogue.py, target bench_catalogues), messages
// recorded. One program at a time; a benchmark on another scale starts a new one.
//
// Offscreen (QT_QPA_PLATFORM=offscreen, a 1280x1024 screen): painting goes into the backing
// store in memory; a real display adds the copy to the screen and the compositor's frame.
#include "RunningProgram.h"
#include "UserInput.h"
#include "mainwindow/TFrmMainShell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

namespace benchprogram {

struct Running
{
    std::unique_ptr<RunningProgram> program;
    int scale = 0;
};

inline Running &running()
{
    static Running r;
    return r;
}

// The program on the catalogue scaled scale times; null (logged) when it did not start.
// started tells whether this call started it (a tool form of an earlier program is gone).
inline RunningProgram *programOn(int scale, bool *started = nullptr)
{
    Running &r = running();
    if (started)
        *started = false;
    if (r.program && r.scale == scale)
        return r.program.get();
    r.program.reset();
    auto next = std::make_unique<RunningProgram>();
    next->catalogue = QStringLiteral(KOVA_BENCH_CATALOGUE_DIR "/VLKData_x%1.db").arg(scale);
    if (!QFileInfo::exists(next->catalogue)) {
        qCritical("no catalogue %s: build the target bench_catalogues",
                  qPrintable(next->catalogue));
        return nullptr;
    }
    if (!next->start())
        return nullptr;
    r.program = std::move(next);
    r.scale = scale;
    if (started)
        *started = true;
    return r.program.get();
}

inline void stopProgram()
{
    running().program.reset();
}

// A tool of the main window on a new selection: its button, then New.
inline void openTool(RunningProgram &program, int toolType)
{
    kovatest::click(program.shell->toolButton(toolType));
    kovatest::click(program.shell->skbNew);
}

// The page updated and painted: the posted layouts run, then the update request paints what
// the click changed (the regions marked dirty), as the next frame would. The zero-time timers
// run too: an item view repaints its resized columns on one.
inline void paintNow()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

// Manual time in microseconds; KOVA_BENCH_ITERATIONS fixes the number of rounds (for
// valgrind --tool=callgrind).
inline benchmark::internal::Benchmark *rounds(benchmark::internal::Benchmark *b)
{
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
    const int fixed = qEnvironmentVariableIntValue("KOVA_BENCH_ITERATIONS");
    if (fixed > 0)
        b->Iterations(fixed);
    return b;
}

} // namespace benchprogram
