#include "TraceSink.h"

namespace core {

namespace {
TraceHandler &handlerRef()
{
    static TraceHandler handler;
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

ScopedTraceRecorder::ScopedTraceRecorder()
    : m_previous(handlerRef())
{
    handlerRef() = [this](const QString &line) { lines << line; };
}

ScopedTraceRecorder::~ScopedTraceRecorder()
{
    handlerRef() = m_previous;
}

} // namespace core
