#pragma once

#include "UpdateRecords.h"

#include <QString>

#include <optional>

namespace update {

constexpr int kDefaultStallSeconds = 30;

// The proxy a transfer goes through: an HTTP proxy, or explicitly none.
struct ProxySetting
{
    enum class Kind { None, Http };
    Kind kind = Kind::None;
    QString host;
    quint16 port = 0;
    QString user;     // empty: no authentication
    QString password;
};

struct UrlSettings
{
    TUrlInfo urlInfo;
    QString filePath; // path of the update files on the server
    // A transfer that makes no progress for this long fails (key StallSeconds, at most 3600;
    // zero, negative or no number reads as the default).
    int stallSeconds = kDefaultStallSeconds;
};


// Section HTTPURL of the System.ini at iniPath; UseProxy and UserLogin only for the integer 1.
UrlSettings ReadUrlSettings(const QString &iniPath);

// Writes UseProxy, ProxyAddress, ProxyPort, UserLogin, UserName and UserPassword (in this
// order) and sets the file's time back to restoreTime (also when a write failed, so the
// settings dialog's own change check is not fooled). False when a write failed.
bool SaveProxySettings(const QString &iniPath, const TUrlInfo &info, const QString &restoreTime);

// The proxy the settings ask for: an HTTP proxy with basic authentication when UseProxy, else
// an explicit "no proxy", so the machine's proxy variables never apply. An empty port keeps
// previousPort. nullopt when the port is not a whole number from 1 to 65535.
std::optional<ProxySetting> proxyFor(const TUrlInfo &info, quint16 previousPort = 0);

// Whether proxyFor refuses the port the settings give, whatever port came before it: a proxy
// in use whose port is given but is not a whole number from 1 to 65535.
bool proxyPortRefused(const TUrlInfo &info);

} // namespace update
