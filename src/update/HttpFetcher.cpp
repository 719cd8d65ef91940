/*
 * Sends one HEAD or GET and turns the finished reply into a FetchReply while a local event loop
 * waits. head() and get() both go through run(), which keeps the running reply in m_reply so that
 * abort(), called from an event handled during the wait, can reach it. Since that pointer and the
 * abort flag serve a single request, no second one may start before the first returns.
 */
#include "HttpFetcher.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace update {

HttpFetcher::HttpFetcher() = default;

HttpFetcher::~HttpFetcher()
{
    abort();
}

FetchReply HttpFetcher::head(const QUrl &url)
{
    return run(url, true, {}, {});
}

FetchReply HttpFetcher::get(const QUrl &url, const QByteArray &range, const QByteArray &ifRange)
{
    return run(url, false, range, ifRange);
}

void HttpFetcher::abort()
{
    m_abortRequested = true;
    if (m_reply)
        m_reply->abort();
}

FetchReply HttpFetcher::run(const QUrl &url, bool headOnly, const QByteArray &range,
                            const QByteArray &ifRange)
{
    // Cleared for each request, so an abort() made before this call does not stop it.
    m_abortRequested = false;
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    if (!ifRange.isEmpty())
        request.setRawHeader("If-Range", ifRange);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(m_timeoutMs);

    QNetworkReply *reply = headOnly ? m_manager.head(request) : m_manager.get(request);
    m_reply = reply;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished emits no further signal, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();

    FetchReply r;
    r.aborted = m_abortRequested;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        r.body = reply->readAll();
    bool lengthOk = false;
    const qint64 length = reply->rawHeader("Content-Length").trimmed().toLongLong(&lengthOk);
    // A missing, malformed or negative length becomes -1, which stays distinct from a real length
    // of 0.
    r.contentLength = lengthOk && length >= 0 && reply->hasRawHeader("Content-Length") ? length : -1;
    r.contentRange = reply->rawHeader("Content-Range").trimmed();
    r.etag = reply->rawHeader("ETag").trimmed();
    r.lastModified = reply->rawHeader("Last-Modified").trimmed();
    // A 206 for a range passes; a 304 or 416 does not.
    r.ok = !r.aborted && reply->error() == QNetworkReply::NoError && r.status >= 200
           && r.status < 300;
    if (!r.ok)
        r.error = r.aborted ? QStringLiteral("aborted")
                            : QStringLiteral("%1 (HTTP %2)").arg(reply->errorString()).arg(r.status);
    m_reply = nullptr;
    reply->deleteLater();
    return r;
}

} // namespace update
