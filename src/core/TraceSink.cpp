/*
 * Routes trace lines from any caller to one replaceable set of handlers. A line goes straight to
 * the line handler, or into a shared buffer while a batch is open. The buffer is emptied when the
 * outermost batch ends, on an explicit flush, or by a clear that discards it.
 */
#include "TraceSink.h"

#include <utility>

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

TraceBatchHandler &batchHandlerRef()
{
    static TraceBatchHandler handler;
    return handler;
}

struct Batch
{
    int depth = 0;
    QStringList lines;
};

Batch &batch()
{
    static Batch open;
    return open;
}
} // namespace

void setTraceHandler(TraceHandler handler)
{
    handlerRef() = std::move(handler);
}

void traceLine(const QString &line)
{
    // Without a line handler the line is dropped even inside a batch, so a handler set later never
    // sees it.
    if (!handlerRef())
        return;
    if (batch().depth > 0)
        batch().lines.append(line);
    else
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
    batch().lines.clear();
    if (clearHandlerRef())
        clearHandlerRef()();
}

void setTraceBatchHandler(TraceBatchHandler handler)
{
    batchHandlerRef() = std::move(handler);
}

void traceFlush()
{
    Batch &open = batch();
    if (open.lines.isEmpty())
        return;
    // Emptied before the handlers run, so a handler that traces while the batch is still open adds
    // to a fresh list, not the one being walked.
    const QStringList lines = std::exchange(open.lines, {});
    if (batchHandlerRef()) {
        batchHandlerRef()(lines);
    } else if (handlerRef()) {
        for (const QString &line : lines)
            handlerRef()(line);
    }
}

TraceBatch::TraceBatch()
{
    ++batch().depth;
}

TraceBatch::~TraceBatch()
{
    // With two nested batches the inner end takes depth from 2 to 1 and hands nothing on.
    if (--batch().depth == 0)
        traceFlush();
}

ScopedTraceRecorder::ScopedTraceRecorder()
    : m_previous(handlerRef())
    , m_previousClear(clearHandlerRef())
    , m_previousBatch(batchHandlerRef())
{
    // Lines held so far belong to the handler before this one.
    traceFlush();
    handlerRef() = [this](const QString &line) { lines << line; };
    clearHandlerRef() = [this] { lines.clear(); };
    batchHandlerRef() = [this](const QStringList &held) { lines << held; };
}

ScopedTraceRecorder::~ScopedTraceRecorder()
{
    // Must precede the restore, or lines still held would reach the previous handlers instead of
    // this recorder.
    traceFlush();
    handlerRef() = m_previous;
    clearHandlerRef() = m_previousClear;
    batchHandlerRef() = m_previousBatch;
}

} // namespace core
