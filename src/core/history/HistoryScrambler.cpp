/*
 * Turns history data into its scrambled form and back with one loop, run, which serves both
 * directions. The buffer functions work in place with the caller's registers, while scrambled and
 * unscrambled convert a copy starting from the fixed seeds. The file functions read the whole
 * file, convert it and write it back, turning exceptions into a logged false.
 */
#include "HistoryScrambler.h"

#include "FileUtils.h"
#include "HistoryFiles.h"

#include <exception>

namespace {

enum class Direction { Scramble, Unscramble };

bool run(unsigned char *buffer, std::size_t length, quint8 keyA, quint8 keyB,
         Direction direction)
{
    // Tested before the pointer, so a null buffer of length 0 succeeds.
    if (length == 0)
        return true;
    if (!buffer)
        return false;
    using Keys = core::history::ScrambleKeys;
    quint8 registers[2] = {keyA, keyB};
    for (std::size_t i = 0; i < length; ++i) {
        quint8 &key = registers[i % 2];
        const quint8 in = buffer[i];
        const quint8 out = in ^ key;
        // With register 0xB5, plain 0x41 becomes 0xF4, and the register becomes 0xA9 * 0x36 +
        // 0x9D, cut to 0x43. Going back, 0xF4 is the input and leads to the same 0x43; feeding the
        // plain byte instead would lose step.
        const quint8 scrambledByte = direction == Direction::Scramble ? out : in;
        key = quint8((quint8(key + scrambledByte) * Keys::Multiplier + Keys::Addend) & 0xFF);
        buffer[i] = out;
    }
    return true;
}

QByteArray runCopy(const QByteArray &input, Direction direction)
{
    using Keys = core::history::ScrambleKeys;
    // The copy shares its data with input until the non-const data() call detaches it, so the
    // caller's bytes stay unchanged.
    QByteArray output = input;
    run(reinterpret_cast<unsigned char *>(output.data()), std::size_t(output.size()),
        Keys::SeedA, Keys::SeedB, direction);
    return output;
}

bool runFileUnguarded(const QString &fileName, Direction direction)
{
    const std::optional<QByteArray> content = core::history::readWholeFile(fileName);
    if (!content)
        return false;
    if (content->isEmpty())
        return true;
    // The caller must know which form the file is in: the content is not tested, and a second
    // scramble goes over the first.
    return core::writeFileSafely(fileName, runCopy(*content, direction));
}

// Called from click handlers: a file too large for memory must not throw past them.
bool runFile(const QString &fileName, Direction direction)
{
    try {
        return runFileUnguarded(fileName, direction);
    } catch (const std::exception &error) {
        qWarning("history file %s: %s", qPrintable(fileName), error.what());
    }
    return false;
}

} // namespace

namespace core::history {

QByteArray scrambled(const QByteArray &plain)
{
    return runCopy(plain, Direction::Scramble);
}

QByteArray unscrambled(const QByteArray &stored)
{
    return runCopy(stored, Direction::Unscramble);
}

} // namespace core::history

bool ScrambleBuffer(unsigned char *Buffer, std::size_t Length, quint8 KeyA, quint8 KeyB)
{
    return run(Buffer, Length, KeyA, KeyB, Direction::Scramble);
}

bool UnscrambleBuffer(unsigned char *Buffer, std::size_t Length, quint8 KeyA, quint8 KeyB)
{
    return run(Buffer, Length, KeyA, KeyB, Direction::Unscramble);
}

bool ScrambleFile(const QString &FileName)
{
    return runFile(FileName, Direction::Scramble);
}

bool UnscrambleHistoryFile(const QString &FileName)
{
    return runFile(FileName, Direction::Unscramble);
}
