#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace kovatest {

// A small HTTP/1.1 server on 127.0.0.1 for the online update's tests, running in the test's
// own thread (the client's nested event loops serve it). It answers HEAD with length and
// ETag and GET with one byte range, logs every request and can be told to misbehave.
class UpdateTestServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QString path;            // decoded, without query
        QByteArray range;
        QByteArray ifRange;
        QByteArray acceptEncoding;
        QByteArray proxyAuthorization;
        bool absoluteUri = false; // the request line named the whole URL (a proxy request)
        QByteArray host;
    };

    explicit UpdateTestServer(QObject *parent = nullptr);
    ~UpdateTestServer() override;

    // Listens on a free port of 127.0.0.1; false when it cannot.
    bool start();
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>/"

    void setFile(const QString &path, const QByteArray &content);
    QByteArray file(const QString &path) const { return m_files.value(path); }

    // Fault switches.
    bool ignoreRange = false;     // GET always answers 200 with the whole file
    bool headWithoutLength = false;
    QByteArray headLength;        // a Content-Length to claim in HEAD answers instead of the real one
    bool shortBlocks = false;     // a range answer holds only half of what was asked
    bool weakTags = false;        // ETags marked weak, which never match in If-Range
    bool htmlForEveryPath = false; // a portal page with 200 for every request
    QHash<QString, int> statusFor; // path -> 404, 500, ...
    int delayMs = 0;              // every answer waits this long
    // Range answers that send more than asked: the rest of the file past the range under a
    // matching Content-Length, or a body without length that never ends.
    bool longerBodies = false;
    bool endlessBodies = false;
    int trickleMs = 0;            // range answers come one byte every this many ms
    QByteArray proxyCredentials;  // "user:password": 407 until the request carries them

    QList<Request> requests;
    int connections = 0;          // accepted so far
    // Called for each request before it is answered.
    std::function<void(const Request &)> onRequest;

    // Bytes that repeat nowhere within a file (no period a wrong offset could hide behind).
    static QByteArray nonPeriodicBytes(int length, quint32 seed);

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    QByteArray answer(const Request &request);
    static QByteArray etagOf(const QByteArray &content);
    void send(QTcpSocket *socket, const QByteArray &out, bool endless);
    void trickle(QTcpSocket *socket, const QByteArray &out);
    void pourEndlessly(QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    QHash<QString, QByteArray> m_files;
    // Computed once per file, so that a block costs the same at any size of file.
    QHash<QString, QByteArray> m_etags;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace kovatest
