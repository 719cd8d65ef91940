#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Every trace line of the judges (the debug trace window's lines) goes through one sink.
// The GUI connects it to FrmDebugInfo.Memo1; tests collect the lines.
namespace core {

using TraceHandler = std::function<void(const QString &line)>;

using TraceClearHandler = std::function<void()>;
// Takes the lines of a batch at once; without one they go to the line handler one by one.
using TraceBatchHandler = std::function<void(const QStringList &lines)>;

void setTraceHandler(TraceHandler handler);
void traceLine(const QString &line);
// True while a handler takes the lines. Code that writes many lines asks first, so that no
// line is built when nobody will read it.
bool traceEnabled();
// A new search starts an empty trace, so the window never mixes two runs.
void setTraceClearHandler(TraceClearHandler handler);
void traceClear();
void setTraceBatchHandler(TraceBatchHandler handler);
// Hands the lines of the open batch on now (before a message box shows, say).
void traceFlush();

// While one lives, trace lines are held and handed on together when the last one ends: a
// search writes thousands of lines, and a text box takes them far faster at once.
class TraceBatch
{
public:
    TraceBatch();
    ~TraceBatch();
    TraceBatch(const TraceBatch &) = delete;
    TraceBatch &operator=(const TraceBatch &) = delete;
};

// Collects trace lines for the lifetime of this object and restores the previous handler.
class ScopedTraceRecorder
{
public:
    ScopedTraceRecorder();
    ~ScopedTraceRecorder();
    QStringList lines;

private:
    TraceHandler m_previous;
    TraceClearHandler m_previousClear;
    TraceBatchHandler m_previousBatch;
};

} // namespace core
