#pragma once

#include <QString>

namespace update {

// The folder exists, can be written and lies on a local disk (not a network file system).
bool isFixedLocalFolder(const QString &folder);

// The system knows it has no network connection; an unknown state counts as connected, and so
// does a missing network module (the update then says that it is missing).
bool isKnownOffline();

} // namespace update
