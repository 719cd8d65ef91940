#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Every trace line of the judges (the debug trace window's lines) goes through one sink.
// The GUI connects it to FrmDebugInfo.Memo1; tests collect the lines.
namespace core {

using TraceHandler = std::function<void(const QString &line)>;

using TraceClearHandler = std::function<void()>;

void setTraceHandler(TraceHandler handler);
void traceLine(const QString &line);
// True while a handler takes the lines. Code that writes many lines asks first, so that no
// line is built when nobody will read it.
bool traceEnabled();
// A new search starts an empty trace, so the window never mixes two runs.
void setTraceClearHandler(TraceClearHandler handler);
void traceClear();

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
};

} // namespace core
