#include "TraceSink.h"

namespace core {

namespace {
TraceHandler &handlerRef()
{
    static TraceHandler handler;
    return handler;
}

TraceClearHandler &clearHandlerRef()
{
    static TraceClearHandler handler;
    return handler;
}
} // namespace

void setTraceHandler(TraceHandler handler)
{
    handlerRef() = std::move(handler);
}

void traceLine(const QString &line)
{
    if (handlerRef())
        handlerRef()(line);
}

bool traceEnabled()
{
    return bool(handlerRef());
}

void setTraceClearHandler(TraceClearHandler handler)
{
    clearHandlerRef() = std::move(handler);
}

void traceClear()
{
    if (clearHandlerRef())
        clearHandlerRef()();
}

ScopedTraceRecorder::ScopedTraceRecorder()
    : m_previous(handlerRef())
    , m_previousClear(clearHandlerRef())
{
    handlerRef() = [this](const QString &line) { lines << line; };
    clearHandlerRef() = [this] { lines.clear(); };
}

ScopedTraceRecorder::~ScopedTraceRecorder()
{
    handlerRef() = m_previous;
    clearHandlerRef() = m_previousClear;
}

} // namespace core
