/*
 * Cuts HTTP requests out of socket buffers, logs them and answers from a table of files held in
 * memory, bent by the public switches. accept ties each socket to readFrom, which takes complete
 * request heads from that socket's buffer, gets the reply bytes from answer and hands them to send
 * or trickle, at once or after a delay. The switches are read anew for each request, so a test may
 * change them between two requests.
 */
#include "UpdateTestServer.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace kovatest {

namespace {

// The caller supplies every header, Content-Length included. With sendBody false the body is
// dropped while the headers still state its length, as a HEAD answer needs.
QByteArray response(int status, const QByteArray &reason, const QList<QByteArray> &headers,
                    const QByteArray &body, bool sendBody = true)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const QByteArray &h : headers)
        out += h + "\r\n";
    out += "\r\n";
    if (sendBody)
        out += body;
    return out;
}

} // namespace

UpdateTestServer::UpdateTestServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &UpdateTestServer::accept);
}

UpdateTestServer::~UpdateTestServer() = default;

bool UpdateTestServer::start()
{
    // Port 0 lets the system choose a free port, so port() and baseUrl() are useful only after
    // this has succeeded.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 UpdateTestServer::port() const
{
    return m_server->serverPort();
}

QString UpdateTestServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void UpdateTestServer::setFile(const QString &path, const QByteArray &content)
{
    m_files.insert(path, content);
    // The tag follows the content, so replacing a file changes it, and a range request whose
    // If-Range holds the old tag gets the whole new file.
    m_etags.insert(path, etagOf(content));
}

QByteArray UpdateTestServer::nonPeriodicBytes(int length, quint32 seed)
{
    // A 32-bit xorshift: its period is far longer than any test file.
    QByteArray bytes(length, Qt::Uninitialized);
    // Xorshift maps 0 to 0 for ever, so seed 0 is replaced by a nonzero start.
    quint32 x = seed ? seed : 2463534242u;
    for (int i = 0; i < length; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

QByteArray UpdateTestServer::etagOf(const QByteArray &content)
{
    // The quotes belong to an HTTP entity tag; keeping them lets the stored text be compared
    // directly with If-Range.
    return '"' + QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().left(16) + '"';
}

void UpdateTestServer::accept()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        ++connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffers are keyed by socket pointer: an entry left behind could pass its bytes
            // to a later socket at the same address.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void UpdateTestServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // TCP may split a request or join several. An incomplete head stays in the buffer until more
    // bytes come.
    for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = first.value(0);
        QByteArray target = first.value(1);
        if (target.startsWith("http://")) {
            request.absoluteUri = true;
            // The path is kept percent-encoded here because it is decoded once below; decoding
            // twice would turn %2520 into a space instead of %20.
            const QUrl url = QUrl::fromEncoded(target);
            target = url.path(QUrl::FullyEncoded).toUtf8();
        }
        // The query is cut off before decoding, so an encoded question mark (%3F) stays part of
        // the path.
        request.path = QUrl::fromPercentEncoding(target.split('?').value(0));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "range")
                request.range = value;
            else if (name == "if-range")
                request.ifRange = value;
            else if (name == "accept-encoding")
                request.acceptEncoding = value;
            else if (name == "proxy-authorization")
                request.proxyAuthorization = value;
            else if (name == "host")
                request.host = value;
        }
        requests.append(request);
        // Called before answer(), so a test can flip a switch for this very request.
        if (onRequest)
            onRequest(request);
        const QByteArray out = answer(request);
        // Trickled and endless bodies apply only to a GET with a range on a known file; other
        // answers go out in one piece.
        const bool ranged = request.method == "GET" && !request.range.isEmpty()
                            && m_files.contains(request.path);
        if (delayMs > 0) {
            // The client may hang up during the delay; the guarded pointer is then null and
            // nothing is sent.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(delayMs, this, [this, guarded, out, ranged] {
                if (guarded)
                    send(guarded, out, ranged && endlessBodies);
            });
        } else if (trickleMs > 0 && ranged) {
            trickle(socket, out);
        } else {
            send(socket, out, ranged && endlessBodies);
        }
    }
}

void UpdateTestServer::send(QTcpSocket *socket, const QByteArray &out, bool endless)
{
    socket->write(out);
    if (endless)
        pourEndlessly(socket);
}

void UpdateTestServer::trickle(QTcpSocket *socket, const QByteArray &out)
{
    // As a child of the socket the timer dies with it. The whole answer is trickled, status line
    // and headers included.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, out, sent] {
        if (*sent >= out.size() || socket->state() != QAbstractSocket::ConnectedState) {
            timer->deleteLater();
            return;
        }
        socket->write(out.mid(*sent, 1));
        ++*sent;
    });
    timer->start(trickleMs);
}

void UpdateTestServer::pourEndlessly(QTcpSocket *socket)
{
    // Another chunk whenever the last one has gone, until the client hangs up.
    static const QByteArray chunk(64 * 1024, 'x');
    // The next chunk waits for an empty write buffer, so a slow client does not make it grow.
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0)
            socket->write(chunk);
    });
    socket->write(chunk);
}

// The order of the checks ranks the switches: proxy credentials, portal page, forced status,
// missing file, then HEAD, range and whole file.
QByteArray UpdateTestServer::answer(const Request &request)
{
    const bool head = request.method == "HEAD";
    if (!proxyCredentials.isEmpty()
        && request.proxyAuthorization != "Basic " + proxyCredentials.toBase64())
        return response(407, "Proxy Authentication Required",
                        {"Proxy-Authenticate: Basic realm=\"update\"", "Content-Length: 0"}, {});
    if (htmlForEveryPath) {
        const QByteArray page = "<html><body>Please sign in to use this network.</body></html>";
        return response(200, "OK", {"Content-Type: text/html",
                                    "Content-Length: " + QByteArray::number(page.size())},
                        page, !head);
    }
    if (const int status = statusFor.value(request.path); status != 0)
        return response(status, "Failed", {"Content-Length: 0"}, {});
    if (!m_files.contains(request.path))
        return response(404, "Not Found", {"Content-Length: 0"}, {});
    const QByteArray content = m_files.value(request.path);
    const QByteArray etag = (weakTags ? "W/" : "") + m_etags.value(request.path);
    if (head) {
        QList<QByteArray> headers{"ETag: " + etag, "Accept-Ranges: bytes"};
        if (!headWithoutLength)
            headers.append("Content-Length: "
                           + (headLength.isEmpty() ? QByteArray::number(content.size())
                                                   : headLength));
        return response(200, "OK", headers, {}, false);
    }
    // A range without If-Range is honoured; one whose tag differs falls through to the 200 answer
    // with the whole file.
    const bool rangeValid = request.range.startsWith("bytes=") && !ignoreRange
                            && (request.ifRange.isEmpty()
                                || (request.ifRange == etag && !weakTags));
    if (rangeValid) {
        const QList<QByteArray> ends = request.range.mid(6).split('-');
        const qint64 first = ends.value(0).toLongLong();
        // Asking for bytes=100-199 of a 150-byte file gives last = 149; with shortBlocks it
        // becomes 100 + 49 / 2 = 124, so 25 bytes are sent.
        qint64 last = qMin<qint64>(ends.value(1).toLongLong(), content.size() - 1);
        if (shortBlocks)
            last = first + (last - first) / 2;
        if (first < content.size() && last >= first) {
            const QByteArray range = "Content-Range: bytes " + QByteArray::number(first) + '-'
                                     + QByteArray::number(last) + '/'
                                     + QByteArray::number(content.size());
            // Only the head is built here; pourEndlessly supplies the body. Without a length the
            // client has to read until the connection closes.
            if (endlessBodies)
                return response(206, "Partial Content",
                                {"ETag: " + etag, range, "Connection: close"}, {});
            // With longerBodies the Content-Range still names the asked range, while body and
            // Content-Length run to the end of the file.
            const QByteArray part = longerBodies ? content.mid(first)
                                                 : content.mid(first, last - first + 1);
            return response(206, "Partial Content",
                            {"ETag: " + etag, range,
                             "Content-Length: " + QByteArray::number(part.size())},
                            part);
        }
        return response(416, "Range Not Satisfiable",
                        {"Content-Range: bytes */" + QByteArray::number(content.size()),
                         "Content-Length: 0"}, {});
    }
    return response(200, "OK", {"ETag: " + etag,
                                "Content-Length: " + QByteArray::number(content.size())},
                    content);
}

} // namespace kovatest
