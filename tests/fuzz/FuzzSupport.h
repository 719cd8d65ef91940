#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kovafuzz {

// A folder of the fuzz run (in memory when the system offers one), removed at exit; fuzz
// inputs are written into it as files.
QString scratchFolder();
// Writes the input to a file of the scratch folder and returns its path.
QString writeInput(const QString &name, const uint8_t *data, size_t size);
// Ends the run as a crash, so that the fuzzer keeps the input that broke a rule.
[[noreturn]] void fail(const char *what);

} // namespace kovafuzz
