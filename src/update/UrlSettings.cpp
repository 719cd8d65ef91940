/*
 * Turns the HTTPURL section of an INI file into transfer settings, writes the proxy part of them
 * back, and derives the proxy a transfer should use. Reading takes the port over as raw text; it
 * is judged only when proxyFor converts it, so a bad port survives a read and shows up there as
 * nullopt. proxyPortRefused runs the same conversion, which keeps both answers in step.
 */
#include "UrlSettings.h"

#include "IniFile.h"
#include "SystemIni.h"

namespace update {

namespace {
const QString kSection = QStringLiteral("HTTPURL");
}

UrlSettings ReadUrlSettings(const QString &iniPath)
{
    const core::IniFile ini(iniPath);
    auto text = [&ini](const char *key) {
        return ini.readString(kSection, QString::fromLatin1(key), QString());
    };
    UrlSettings s;
    s.urlInfo.Url = text("Url");
    s.urlInfo.UseProxy = ini.readInteger(kSection, QStringLiteral("UseProxy"), 0) == 1;
    s.urlInfo.ProxyAddress = text("ProxyAddress");
    s.urlInfo.ProxyPort = text("ProxyPort");
    s.urlInfo.UserLogin = ini.readInteger(kSection, QStringLiteral("UserLogin"), 0) == 1;
    s.urlInfo.UserName = text("UserName");
    s.urlInfo.UserPassword = text("UserPassword");
    s.filePath = text("FilePath");
    const int stall =
        ini.readInteger(kSection, QStringLiteral("StallSeconds"), kDefaultStallSeconds);
    // Keeps the limit within 1 to 3600 seconds: 7200 becomes 3600, while 0 or -5 becomes the
    // default 30.
    s.stallSeconds = stall > 0 ? qMin(stall, 3600) : kDefaultStallSeconds;
    return s;
}

bool SaveProxySettings(const QString &iniPath, const TUrlInfo &info, const QString &restoreTime)
{
    // The six keys of one save in one replace of the file: a crash leaves the old proxy or
    // the new one, never an address of one with the password of the other.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const bool ok = core::IniFile(iniPath).writeValues({
        {kSection, QStringLiteral("UseProxy"), flag(info.UseProxy)},
        {kSection, QStringLiteral("ProxyAddress"), info.ProxyAddress},
        {kSection, QStringLiteral("ProxyPort"), info.ProxyPort},
        {kSection, QStringLiteral("UserLogin"), flag(info.UserLogin)},
        {kSection, QStringLiteral("UserName"), info.UserName},
        {kSection, QStringLiteral("UserPassword"), info.UserPassword},
    });
    if (!restoreTime.isEmpty())
        RestoreFileTime(iniPath, restoreTime);
    return ok;
}

std::optional<ProxySetting> proxyFor(const TUrlInfo &info, quint16 previousPort)
{
    if (!info.UseProxy)
        return ProxySetting{};
    // The earlier port stands only while the port text is blank; text that is given but invalid is
    // refused and never falls back to it.
    quint16 port = previousPort;
    const QString text = info.ProxyPort.trimmed();
    if (!text.isEmpty()) {
        bool ok = false;
        const uint value = text.toUInt(&ok);
        if (!ok || value < 1 || value > 65535)
            return std::nullopt;
        port = quint16(value);
    }
    // Reached with 0 when the text is blank and no earlier port was passed, since the parameter
    // defaults to 0.
    if (port == 0)
        return std::nullopt;
    ProxySetting proxy{ProxySetting::Kind::Http, info.ProxyAddress.trimmed(), port, {}, {}};
    if (info.UserLogin) {
        proxy.user = info.UserName;
        proxy.password = info.UserPassword;
    }
    return proxy;
}

bool proxyPortRefused(const TUrlInfo &info)
{
    // The 1 is just a nonzero filler: the text is known not to be blank here, so it decides the
    // result alone.
    return info.UseProxy && !info.ProxyPort.trimmed().isEmpty() && !proxyFor(info, 1);
}

} // namespace update
