#pragma once

#include <QString>

namespace update {

// The folder exists, can be written and lies on a local disk (not a network file system).
bool isFixedLocalFolder(const QString &folder);

// The system knows it has no network connection; an unknown state counts as connected.
bool isKnownOffline();

} // namespace update
