#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kovafuzz {

QString scratchFolder()
{
    // In memory where the system has such a folder: the targets write and sync a few files
    // per input, which on a disk costs more than the code under test.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kova-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kova-fuzz-XXXXXX"));
    if (!dir.isValid())
        fail("no temporary folder");
    return dir.path();
}

QString writeInput(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input");
    return path;
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz rule broken: %s\n", what);
    std::abort();
}

} // namespace kovafuzz
