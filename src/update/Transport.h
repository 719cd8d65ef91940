#pragma once

#include "UrlSettings.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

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

// How the update talks to its server. The program's implementation lives in a module of its
// own (with Qt's network library and what that pulls in), loaded when an update first asks
// for it: nobody who does not update waits for those libraries at start.
class Transport
{
public:
    virtual ~Transport() = default;

    virtual void setProxy(const ProxySetting &proxy) = 0;
    // A request fails when within this time it neither ends nor receives progressBytes (or
    // the rest of what it may still hold).
    virtual void setStallMs(int ms) = 0;
    static constexpr qint64 progressBytes = 2048;

    virtual FetchReply head(const QUrl &url) = 0;
    // maxBody: the most the answer may hold; a longer answer is cut off there and fails.
    virtual FetchReply get(const QUrl &url, qint64 maxBody, const QByteArray &range = {},
                           const QByteArray &ifRange = {}) = 0;
    // Ends the running request at once.
    virtual void abort() = 0;
    // The system knows it has no network connection; an unknown state counts as connected.
    virtual bool knownOffline() = 0;
};

using TransportMaker = std::unique_ptr<Transport> (*)();

// A new transport: from the maker set, else from the network module beside the executable;
// nullptr when that cannot be loaded (logged).
std::unique_ptr<Transport> makeTransport();
// Replaces how makeTransport makes one (programs that link the transport in); nullptr restores
// the module.
void setTransportMaker(TransportMaker maker);
// A transport from the network module in folder; nullptr when it cannot be loaded (logged).
// The module is read once and loaded only when its bytes are what the record beside it
// ("<module><record suffix>") gives: a damaged, cut or foreign file is never handed to the
// system loader. The module stays loaded to the end of the program.
std::unique_ptr<Transport> loadTransportModule(const QString &folder);
// The module's file name, for messages.
QString transportModuleName();
// What follows the module's name in its record's file name.
QString transportModuleRecordSuffix();
// The record of a module with these bytes: its size and hex SHA-256 on one line. The build
// writes it beside the module, and the update beside a module it installs.
QByteArray moduleRecord(const QByteArray &bytes);
// Why these bytes would not load as the network module (checked in its structure, then loaded
// in a child process); empty when they would. The update installs only a module that passes.
QString transportModuleFault(const QByteArray &bytes);
// The longest module a record may describe.
constexpr qint64 kMaxModuleLength = 64LL * 1024 * 1024;

} // namespace update
