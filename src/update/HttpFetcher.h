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
    bool overflow = false;  // the body went on past the most it may hold; reading stopped there
    bool stalled = false;   // too little arrived within the stall period
    int status = 0;
    QByteArray body;
    qint64 contentLength = -1;        // -1 when the reply gave no usable length
    QByteArray contentRange;
    QByteArray etag;
    QByteArray lastModified;
    QString error;          // the network layer's text, for the log
};

// One request at a time to the update server, over the manager's kept-alive connection. Each
// call waits in its own event loop, so the window stays responsive; abort() (from a Cancel
// click during the wait) ends the running request at once. Every request asks for the plain
// entity ("identity"), since byte ranges of a compressed transfer would not be ranges of the
// file.
class HttpFetcher
{
public:
    HttpFetcher();
    ~HttpFetcher();

    void setProxy(const QNetworkProxy &proxy) { m_manager.setProxy(proxy); }
    QNetworkProxy proxy() const { return m_manager.proxy(); }
    // A request fails when within this time it neither ends nor receives progressBytes (or
    // the rest of what it may still hold): a server that stalls or trickles cannot keep the
    // update waiting.
    void setStallMs(int ms) { m_stallMs = ms; }
    static constexpr qint64 progressBytes = 2048;

    FetchReply head(const QUrl &url);
    // maxBody: the most the answer may hold; a longer answer is cut off there and fails.
    FetchReply get(const QUrl &url, qint64 maxBody, const QByteArray &range = {},
                   const QByteArray &ifRange = {});
    void abort();

private:
    FetchReply run(const QUrl &url, bool headOnly, qint64 maxBody, const QByteArray &range,
                   const QByteArray &ifRange);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    bool m_abortRequested = false;
    int m_stallMs = 30000;
};

} // namespace update
