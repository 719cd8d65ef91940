#pragma once

#include <QByteArray>
#include <QString>

// Reading the files the program trusts to be its own (settings, language files and their
// cached texts, the network module, history files, the database) only when they are plain
// files, and never past a limit.
namespace core {

enum class RegularFileError {
    None,
    CannotOpen, // missing, or not readable
    NotRegular, // a FIFO, a device, a socket, a folder (links are followed to what they name)
    TooLarge,   // more than the limit, by its size or by what a read gave
    ReadFailed,
};

struct RegularFileRead
{
    QByteArray bytes; // empty unless error is None
    RegularFileError error = RegularFileError::None;
    QString reason; // for the log, when error is not None

    bool ok() const { return error == RegularFileError::None; }
};

// The whole content of the file at path when it is a regular file of at most limit bytes.
// A FIFO is opened without waiting for a writer and refused, and no read goes on past
// limit + 1 bytes, so a link to an endless device or a file that grows while it is read
// ends at once rather than holding the caller.
RegularFileRead readRegularFile(const QString &path, qint64 limit);

// The same question without reading: None when path is a regular file of at most limit
// bytes, CannotOpen when it does not exist.
RegularFileError regularFileState(const QString &path, qint64 limit);

} // namespace core
