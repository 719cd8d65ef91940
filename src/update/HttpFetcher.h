#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

namespace update {

struct FetchReply
{
    bool ok = false;        // a reply with an HTTP status below 400 arrived in time
    bool aborted = false;   // abort() stopped it
    int status = 0;
    QByteArray body;
    qint64 contentLength = -1;        // -1 when the reply gave no usable length
    QByteArray contentRange;
    QByteArray etag;
    QByteArray lastModified;
    QString error;          // the network layer's text, for the log
};

// One request at a time to the update server. Each call waits in its own event loop, so the
// window stays responsive; abort() (from a Cancel click during the wait) ends the running
// request at once. Every request asks for the plain entity ("identity"), since byte ranges
// of a compressed transfer would not be ranges of the file.
class HttpFetcher
{
public:
    HttpFetcher();
    ~HttpFetcher();

    void setProxy(const QNetworkProxy &proxy) { m_manager.setProxy(proxy); }
    QNetworkProxy proxy() const { return m_manager.proxy(); }
    // A request with no data for this long fails.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    FetchReply head(const QUrl &url);
    FetchReply get(const QUrl &url, const QByteArray &range = {},
                   const QByteArray &ifRange = {});
    void abort();

private:
    FetchReply run(const QUrl &url, bool headOnly, const QByteArray &range,
                   const QByteArray &ifRange);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    bool m_abortRequested = false;
    int m_timeoutMs = 30000;
};

} // namespace update
