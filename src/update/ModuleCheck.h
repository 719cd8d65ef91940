#pragma once

#include <QByteArray>
#include <QString>

// Whether the bytes of a network module would load. A record (size and SHA-256) proves which
// bytes a module file holds, not that they make a whole library: a library cut short or
// changed and recorded anew maps segments past its end, and the first touch of them is a bus
// error in the program that loads it. So a module is checked twice before the program (or an
// update installing it) trusts it: its structure, then a trial load in a child process.
namespace update {

// Why bytes are no whole shared library for this machine; empty when they are one. Every
// header and segment must lie inside the bytes, the dynamic section inside a loaded segment,
// and each table the loader reads through it inside the file-backed part of a segment.
QString moduleStructureFault(const QByteArray &bytes);

// What the trial does with the entry it found, in the child: what the program will do with it
// first, so that code the load alone never runs (a changed byte in it) fails there, not here.
using ModuleTrial = void (*)(void *entry);

// Loads the bytes in a child process, looks up entry there and hands it to trial; empty when
// that succeeded, else what went wrong (a crash, a load error, no entry, no answer within
// timeoutMs). Nothing of the trial reaches this process: its own loads are untouched.
QString moduleTrialLoadFault(const QByteArray &bytes, const char *entry, ModuleTrial trial,
                             int timeoutMs = 20000);

// Both checks, the cheap one first; empty when the module may be loaded.
QString moduleLoadFault(const QByteArray &bytes, const char *entry, ModuleTrial trial);

} // namespace update
