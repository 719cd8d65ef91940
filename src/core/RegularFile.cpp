#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Opens without blocking (a FIFO with no writer would wait for one for ever) and without
// making a terminal the controlling one.
int openForReading(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

RegularFileRead failure(RegularFileError error, const QString &reason)
{
    RegularFileRead read;
    read.error = error;
    read.reason = reason;
    return read;
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What fstat tells of an open file, as the error a reader gives; size: the size it reports.
RegularFileError stateOf(int fd, qint64 limit, QString *reason, qint64 *size = nullptr)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        *reason = systemReason();
        return RegularFileError::ReadFailed;
    }
    if (!S_ISREG(info.st_mode)) {
        *reason = QStringLiteral("not a regular file");
        return RegularFileError::NotRegular;
    }
    if (size)
        *size = qint64(info.st_size);
    if (qint64(info.st_size) > limit) {
        *reason = QStringLiteral("larger than %1 bytes").arg(limit);
        return RegularFileError::TooLarge;
    }
    return RegularFileError::None;
}

struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

RegularFileRead readRegularFile(const QString &path, qint64 limit)
{
    const Descriptor file{openForReading(path)};
    if (file.fd < 0)
        return failure(RegularFileError::CannotOpen, systemReason());
    QString reason;
    qint64 reported = 0;
    if (const RegularFileError error = stateOf(file.fd, limit, &reason, &reported);
        error != RegularFileError::None)
        return failure(error, reason);
    // A regular file ignores O_NONBLOCK; the reported size is only a first guess (a file of
    // /proc reports 0, a file may grow), so the reads go on to the end or past the limit.
    RegularFileRead read;
    const qint64 cap = limit + 1;
    read.bytes.resize(qMin<qint64>(qMax<qint64>(reported + 1, 4096), cap));
    qint64 have = 0;
    for (;;) {
        if (have == read.bytes.size()) {
            if (have >= cap)
                break;
            read.bytes.resize(qMin<qint64>(have * 2, cap));
        }
        const ssize_t n = ::read(file.fd, read.bytes.data() + have, size_t(read.bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(RegularFileError::ReadFailed, systemReason());
        if (n == 0)
            break;
        have += n;
    }
    if (have > limit)
        return failure(RegularFileError::TooLarge, QStringLiteral("larger than %1 bytes").arg(limit));
    read.bytes.truncate(have);
    return read;
}

RegularFileError regularFileState(const QString &path, qint64 limit)
{
    const Descriptor file{openForReading(path)};
    if (file.fd < 0)
        return RegularFileError::CannotOpen;
    QString reason;
    return stateOf(file.fd, limit, &reason);
}

} // namespace core
