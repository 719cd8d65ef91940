#pragma once

#include "Transport.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>

class QNetworkReply;

namespace update {

// The update's transport over Qt's network library: one request at a time to the update
// server, over the manager's kept-alive connection. Each call waits in its own event loop, so
// the window stays responsive; abort() (from a Cancel click during the wait) ends the running
// request at once. Every request asks for the plain entity ("identity"), since byte ranges of
// a compressed transfer would not be ranges of the file.
class HttpFetcher final : public Transport
{
public:
    HttpFetcher();
    ~HttpFetcher() override;

    void setProxy(const ProxySetting &proxy) override;
    QNetworkProxy proxy() const { return m_manager.proxy(); }
    void setStallMs(int ms) override { m_stallMs = ms; }

    FetchReply head(const QUrl &url) override;
    FetchReply get(const QUrl &url, qint64 maxBody, const QByteArray &range = {},
                   const QByteArray &ifRange = {}) override;
    void abort() override;
    bool knownOffline() override;

    // A transport of this kind, for programs that link it in instead of loading the module.
    static std::unique_ptr<Transport> make();

private:
    FetchReply run(const QUrl &url, bool headOnly, qint64 maxBody, const QByteArray &range,
                   const QByteArray &ifRange);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    bool m_abortRequested = false;
    int m_stallMs = 30000;
};

} // namespace update
