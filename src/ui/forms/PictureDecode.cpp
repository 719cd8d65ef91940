#include "PictureDecode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <list>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace ui {

namespace {

quint16 le16(const uchar *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 le32(const uchar *p)
{
    return qFromLittleEndian<quint32>(p);
}

// An RGB32 image every pixel of which is about to be written. On Linux its memory is mapped
// with all its pages at once: written row by row, each new page stopped the program for the
// kernel, which on a virtual machine cost some 30 microseconds a page (about 10 ms for the main
// window's picture, against 2 ms mapped at once). Elsewhere, or when the mapping fails, an
// ordinary image.
QImage imageToFill(int width, int height)
{
#ifdef Q_OS_LINUX
    // The mapping's length heads it, for the clean-up; the pixels start a cache line later.
    constexpr size_t kHead = 64;
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const size_t length = kHead + size_t(bytesPerLine) * size_t(height);
    void *mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapping != MAP_FAILED) {
        *static_cast<size_t *>(mapping) = length;
        return QImage(
            static_cast<uchar *>(mapping) + kHead, width, height, bytesPerLine,
            QImage::Format_RGB32,
            [](void *info) { munmap(info, *static_cast<size_t *>(info)); }, mapping);
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}

constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kInfoHeaderBytes = 40;
// Larger pictures go to Qt's reader, which knows its own allocation limit.
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

// A BMP with the plain 40-byte header, 24 bits a pixel, no compression and no palette, whose
// rows are all in the file, decoded as Qt's reader decodes it (RGB32, opaque, its resolution);
// null for any other file.
QImage readPlainBmp(const uchar *data, qint64 size)
{
    if (size < kFileHeaderBytes + kInfoHeaderBytes || data[0] != 'B' || data[1] != 'M')
        return {};
    const uchar *info = data + kFileHeaderBytes;
    if (le32(info) != kInfoHeaderBytes || le16(info + 12) != 1 || le16(info + 14) != 24
        || le32(info + 16) != 0 || le32(info + 32) != 0) {
        return {};
    }
    const qint64 width = qint32(le32(info + 4));
    const qint64 height = qint32(le32(info + 8));
    const qint64 rows = std::llabs(height);
    if (width <= 0 || rows == 0 || width * rows > kMaxPixels)
        return {};
    const qint64 offset = le32(data + 10);
    const qint64 stride = (width * 3 + 3) & ~qint64(3);
    if (offset < kFileHeaderBytes + kInfoHeaderBytes || offset + stride * rows > size)
        return {};
    QImage image = imageToFill(int(width), int(rows));
    if (image.isNull())
        return {};
    // Rows are stored bottom-up unless the height is negative.
    for (qint64 y = 0; y < rows; ++y) {
        const uchar *source = data + offset + stride * (height > 0 ? rows - 1 - y : y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        qint64 x = 0;
        // Four pixels from three little-endian words at a time.
        for (; x + 4 <= width; x += 4, source += 12) {
            quint32 w[3];
            std::memcpy(w, source, sizeof w);
            w[0] = qFromLittleEndian(w[0]);
            w[1] = qFromLittleEndian(w[1]);
            w[2] = qFromLittleEndian(w[2]);
            line[x] = 0xff000000u | (w[0] & 0xffffffu);
            line[x + 1] = 0xff000000u | w[0] >> 24 | (w[1] & 0xffffu) << 8;
            line[x + 2] = 0xff000000u | w[1] >> 16 | (w[2] & 0xffu) << 16;
            line[x + 3] = 0xff000000u | w[2] >> 8;
        }
        for (; x < width; ++x, source += 3)
            line[x] = 0xff000000u | quint32(source[2]) << 16 | quint32(source[1]) << 8
                      | source[0];
    }
    image.setDotsPerMeterX(qint32(le32(info + 24)));
    image.setDotsPerMeterY(qint32(le32(info + 28)));
    return image;
}

// The small pictures of the forms (mounting drawings, type buttons, product photos, the result
// page's drawings) come back each time a page turns or a file opens, and decoding them anew
// costs the kernel fresh pages each time: the last few are kept. Large ones (the start page's,
// a series' drawings, the splash) are read again when they show, and so are the small ones past
// the budget, so what nobody shows stays small.
constexpr qint64 kKeptPictureMaxBytes = 512 * 1024;
constexpr qint64 kKeptPicturesMaxBytes = 3 * 512 * 1024;

struct KeptPicture
{
    QString key;
    QPixmap picture;
    qint64 bytes = 0;
};

// Most recently used first.
std::list<KeptPicture> &keptPictures()
{
    static std::list<KeptPicture> pictures;
    static const bool cleared = [] {
        // Pixmaps are let go while the application still exists.
        qAddPostRoutine([] { keptPictures().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return pictures;
}

void keep(const QString &key, const QPixmap &picture)
{
    const qint64 bytes = qint64(picture.width()) * picture.height() * picture.depth() / 8;
    if (bytes > kKeptPictureMaxBytes)
        return;
    std::list<KeptPicture> &kept = keptPictures();
    kept.push_front({key, picture, bytes});
    qint64 total = 0;
    for (auto it = kept.begin(); it != kept.end();) {
        total += it->bytes;
        it = total > kKeptPicturesMaxBytes ? kept.erase(it) : std::next(it);
    }
}

} // namespace

QImage readPicture(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() >= kFileHeaderBytes + kInfoHeaderBytes) {
        if (const uchar *data = file.map(0, file.size())) {
            QImage image = readPlainBmp(data, file.size());
            file.unmap(const_cast<uchar *>(data));
            if (!image.isNull())
                return image;
        }
    }
    return QImage(path);
}

bool loadPixmap(QPixmap &picture, const QString &path)
{
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath() + QLatin1Char('|')
                        + QString::number(info.lastModified().toMSecsSinceEpoch())
                        + QLatin1Char('|') + QString::number(info.size());
    std::list<KeptPicture> &kept = keptPictures();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->key == key) {
            kept.splice(kept.begin(), kept, it);
            picture = it->picture;
            return true;
        }
    }
    picture = QPixmap::fromImage(readPicture(path));
    if (picture.isNull())
        return false;
    keep(key, picture);
    return true;
}

void releaseKeptPictures()
{
    keptPictures().clear();
}

} // namespace ui
