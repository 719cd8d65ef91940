/*
 * Loads INI bytes either as one decoded string or as separate lines, and writes the lines back.
 * Both loaders strip a leading mark and then test the bytes for UTF-8, falling back to Latin-1.
 * The line form keeps raw bytes beside each decoded line, so saving copies untouched lines and
 * encodes only changed ones.
 */
#include "IniText.h"

#include "FileUtils.h"
#include "RegularFile.h"

#include <QFile>
#include <QStringDecoder>

#include <atomic>

namespace core::ini {

namespace {

bool validUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // input. The decoder runs only when its result becomes a QString, hence the otherwise unused
    // string.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

QString decodeLine(const QByteArray &bytes, bool legacy)
{
    return legacy ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

bool skipBom(QByteArray &bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    bytes.remove(0, 3);
    return true;
}

// A new line goes in the file's own encoding; a text the 8-bit code page cannot hold turns
// the whole file into UTF-8, which keeps every value as it reads.
bool canEncodeLegacy(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

// Every write of an INI file, for IniFile::writeCount.
std::atomic<quint64> g_writes{0};

} // namespace

std::optional<QByteArray> readBytes(const QString &fileName,
                                    const std::optional<QByteArray> &content)
{
    if (content)
        return content;
    RegularFileRead read = readRegularFile(fileName, kMaxIniFileBytes);
    if (!read.ok()) {
        // A file that cannot be opened, such as a missing one, gives nothing without a warning;
        // other failures are logged.
        if (read.error != RegularFileError::CannotOpen)
            qWarning("INI file %s is not read: %s", qPrintable(fileName), qPrintable(read.reason));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool loadText(const QString &fileName, const std::optional<QByteArray> &content,
              IniText &text)
{
    std::optional<QByteArray> read = readBytes(fileName, content);
    if (!read)
        return false;
    QByteArray &bytes = *read;
    // The mark goes before the split, or it would become part of the first line; the flag lets
    // saveText put it back.
    text.bom = skipBom(bytes);
    text.legacy = !validUtf8(bytes);
    // One CRLF anywhere selects CRLF for changed lines; unchanged lines keep their own ending.
    if (bytes.contains("\r\n"))
        text.eol = "\r\n";
    text.raw = bytes.split('\n');
    // A final line break leaves one empty item behind; it is added again on save.
    if (!text.raw.isEmpty() && text.raw.last().isEmpty())
        text.raw.removeLast();
    text.lines.reserve(text.raw.size());
    text.changed.fill(false, text.raw.size());
    for (const QByteArray &line : std::as_const(text.raw)) {
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        text.lines << decodeLine(content, text.legacy);
    }
    return true;
}

bool loadDecoded(const QString &fileName, const std::optional<QByteArray> &content,
                 DecodedIniText &decoded)
{
    std::optional<QByteArray> read = readBytes(fileName, content);
    if (!read)
        return false;
    skipBom(*read);
    decoded.legacy = !validUtf8(*read);
    if (decoded.legacy) {
        decoded.text = QString::fromLatin1(*read);
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        decoded.text = decoder(*read);
    }
    return true;
}

bool saveText(const QString &fileName, IniText &text)
{
    // Counted before the write, so a failed save counts too.
    ++g_writes;
    if (text.legacy) {
        for (int i = 0; i < text.lines.size(); ++i) {
            if (text.changed.at(i) && !canEncodeLegacy(text.lines.at(i))) {
                text.legacy = false;
                // Every line must be encoded anew, or raw Latin-1 bytes would be mixed with UTF-8:
                // "é" is E9 in one and C3 A9 in the other.
                text.changed.fill(true);
                break;
            }
        }
    }
    QByteArray bytes;
    if (text.bom)
        bytes += "\xEF\xBB\xBF";
    for (int i = 0; i < text.lines.size(); ++i) {
        if (!text.changed.at(i)) {
            bytes += text.raw.at(i);
            // raw still holds its CR, if it had one, so only the LF split off on loading is added.
            bytes += '\n';
        } else {
            bytes += text.legacy ? text.lines.at(i).toLatin1() : text.lines.at(i).toUtf8();
            bytes += text.eol;
        }
    }
    return writeFileSafely(fileName, bytes);
}

quint64 writeCount()
{
    return g_writes.load();
}

} // namespace core::ini
