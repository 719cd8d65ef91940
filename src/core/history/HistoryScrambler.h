#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// The byte scrambling of stored history files. Each byte is XORed with one of two 8-bit key
// registers (KeyA at even positions, KeyB at odd ones); after each byte the register just
// used becomes (register + scrambled byte) * Multiplier + Addend, in 8-bit arithmetic. Both
// directions feed the scrambled byte into the register, so they stay in step. The whole
// length is processed, however long the file.
namespace core::history {

// The one place that fixes the scrambling keys: a file can only be read back by a program
// that shares them. The multiplier is even and the addend odd, so after the first byte
// both registers are always odd; with odd seeds no register is ever 0, and every byte of a
// file therefore changes.
struct ScrambleKeys
{
    static constexpr quint8 SeedA = 0xB5;
    static constexpr quint8 SeedB = 0x4F;
    static constexpr quint8 Multiplier = 0x36;
    static constexpr quint8 Addend = 0x9D;
};

// The buffer scrambled or unscrambled with the program's keys (a copy).
QByteArray scrambled(const QByteArray &plain);
QByteArray unscrambled(const QByteArray &stored);

} // namespace core::history

// Scrambles Length bytes of Buffer in place, starting from the registers KeyA and KeyB.
// False only when there are bytes to process but no buffer.
bool ScrambleBuffer(unsigned char *Buffer, std::size_t Length, quint8 KeyA, quint8 KeyB);
// The inverse of ScrambleBuffer with the same starting registers.
bool UnscrambleBuffer(unsigned char *Buffer, std::size_t Length, quint8 KeyA, quint8 KeyB);

// Scrambles a whole file with the program's keys. The new content goes through a temporary
// file that is renamed into place, so a failure (the cause is logged) returns false and
// leaves the file as it was. An empty file stays empty and counts as done.
bool ScrambleFile(const QString &FileName);
// Turns a stored history file back into text in place; the same rules as ScrambleFile.
bool UnscrambleHistoryFile(const QString &FileName);
