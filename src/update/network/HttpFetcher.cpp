/*
 * Runs one HTTP request while the caller waits in a local event loop, and turns the outcome into a
 * FetchReply. head() and get() both go through run(), where the reply's signals feed a BodyReader
 * and a repeating timer watches for progress; cancel, overflow and stall each end the wait by
 * aborting the reply. m_reply and m_abortRequested link the running request to abort(). The stall
 * time must be set before the request, since run() gives it to the timer once.
 */
#include "HttpFetcher.h"

#include <QEventLoop>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace update {

namespace {

// What the network layer may hold unread; the rest waits in the socket.
constexpr qint64 kReadBuffer = 256 * 1024;

// Reads what arrived into body, at most one byte past maxBody (which marks the overflow).
struct BodyReader
{
    QNetworkReply *reply;
    qint64 maxBody;
    QByteArray &body;
    qint64 sinceCheck = 0;
    bool overflow = false;

    void drain()
    {
        while (!overflow && reply->isOpen() && reply->bytesAvailable() > 0) {
            // Asks for one byte more than fits, so a body of exactly maxBody is told apart from a
            // longer one. With a limit of 100 and 80 held it reads up to 21; if all 21 come, 101
            // exceeds 100, the body is cut back to 100 and overflow is set.
            const QByteArray chunk = reply->read(maxBody - body.size() + 1);
            if (chunk.isEmpty())
                break;
            body += chunk;
            sinceCheck += chunk.size();
            if (body.size() > maxBody) {
                body.truncate(maxBody);
                overflow = true;
            }
        }
    }
};

} // namespace

HttpFetcher::HttpFetcher() = default;

std::unique_ptr<Transport> HttpFetcher::make()
{
    return std::make_unique<HttpFetcher>();
}

void HttpFetcher::setProxy(const ProxySetting &proxy)
{
    // An explicit "no proxy", so the machine's proxy variables never apply.
    if (proxy.kind == ProxySetting::Kind::None) {
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    QNetworkProxy http(QNetworkProxy::HttpProxy, proxy.host, proxy.port);
    http.setUser(proxy.user);
    http.setPassword(proxy.password);
    m_manager.setProxy(http);
}

bool HttpFetcher::knownOffline()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return false;
    const QNetworkInformation *info = QNetworkInformation::instance();
    return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

HttpFetcher::~HttpFetcher()
{
    abort();
}

FetchReply HttpFetcher::head(const QUrl &url)
{
    return run(url, true, 0, {}, {});
}

FetchReply HttpFetcher::get(const QUrl &url, qint64 maxBody, const QByteArray &range,
                            const QByteArray &ifRange)
{
    return run(url, false, maxBody, range, ifRange);
}

void HttpFetcher::abort()
{
    // Set before the reply is aborted, because run() reads it to tell a cancel from its own aborts
    // for overflow and stall. run() clears it on entry, so a cancel between two requests does not
    // carry over.
    m_abortRequested = true;
    if (m_reply)
        m_reply->abort();
}

FetchReply HttpFetcher::run(const QUrl &url, bool headOnly, qint64 maxBody,
                            const QByteArray &range, const QByteArray &ifRange)
{
    m_abortRequested = false;
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    if (!ifRange.isEmpty())
        request.setRawHeader("If-Range", ifRange);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    FetchReply r;
    QNetworkReply *reply = headOnly ? m_manager.head(request) : m_manager.get(request);
    reply->setReadBufferSize(kReadBuffer);
    m_reply = reply;
    BodyReader reader{reply, maxBody, r.body};
    bool stalled = false;
    QEventLoop loop;
    // The loop is the context object of these connections, so they end with it and a late signal
    // cannot reach the locals captured by reference.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool known = false;
        const qint64 declared =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (!headOnly && known && declared > maxBody) {
            // Refuses on the declared length, before the body is read; the flag also keeps the
            // last drain() from reading.
            reader.overflow = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QIODevice::readyRead, &loop, [&] {
        reader.drain();
        if (reader.overflow)
            reply->abort();
    });
    QTimer stall;
    stall.setInterval(m_stallMs);
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        // Each interval must bring progressBytes, or what is left to the limit if that is less,
        // but at least 1 byte. A HEAD has no body to count, so it must finish within one interval.
        const qint64 needed = qBound<qint64>(1, maxBody - r.body.size(), progressBytes);
        if (reader.sinceCheck < needed) {
            stalled = true;
            reply->abort();
        }
        reader.sinceCheck = 0;
    });
    // The finished signal is what ends the loop, so a reply that is already finished must not be
    // waited for.
    if (!reply->isFinished()) {
        stall.start();
        loop.exec();
    }
    stall.stop();
    reader.drain();

    r.aborted = m_abortRequested;
    r.overflow = reader.overflow;
    r.stalled = stalled && !r.aborted;
    // Without an HTTP answer the attribute is empty and the status becomes 0, which fails the 200
    // to 299 test below.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool lengthOk = false;
    const qint64 length = reply->rawHeader("Content-Length").trimmed().toLongLong(&lengthOk);
    r.contentLength =
        lengthOk && length >= 0 && reply->hasRawHeader("Content-Length") ? length : -1;
    r.contentRange = reply->rawHeader("Content-Range").trimmed();
    r.etag = reply->rawHeader("ETag").trimmed();
    r.lastModified = reply->rawHeader("Last-Modified").trimmed();
    r.ok = !r.aborted && !r.overflow && !r.stalled && reply->error() == QNetworkReply::NoError
           && r.status >= 200 && r.status < 300;
    if (!r.ok) {
        if (r.aborted)
            r.error = QStringLiteral("aborted");
        else if (r.overflow)
            r.error = QStringLiteral("more than %1 bytes sent").arg(maxBody);
        else if (r.stalled)
            r.error = QStringLiteral("no progress for %1 ms").arg(m_stallMs);
        else
            r.error = QStringLiteral("%1 (HTTP %2)").arg(reply->errorString()).arg(r.status);
    }
    m_reply = nullptr;
    // Deleted later, not here, since events of the reply may still be pending.
    reply->deleteLater();
    return r;
}

} // namespace update
