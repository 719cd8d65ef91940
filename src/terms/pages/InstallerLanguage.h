#pragma once

#include <QString>

#include <functional>
#include <optional>

// The language the installer chose, as the terms screen takes it over at the first start.
namespace terms {

// The language of installer code code: its language when flagOn(key) holds for the System.ini
// key that enables it (French "Parleyvoo", Russian "Russia"; English needs none), else English;
// nothing for an unknown code, which leaves the default language as it is.
std::optional<QString> installerLanguage(int code,
                                         const std::function<bool(const QString &key)> &flagOn);

} // namespace terms
