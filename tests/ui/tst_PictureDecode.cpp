#include "forms/PictureDecode.h"

#include "TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

struct BmpShape
{
    int width = 5;
    int height = 3; // negative: rows stored top-down
    int bitsPerPixel = 24;
    int compression = 0;
    int paletteColours = 0;
    int headerBytes = 40;
    int dotsPerMeter = 2835;
    int droppedTailBytes = 0; // cut off the end of the pixel rows
};

void put16(QByteArray &bytes, int value)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(value), b);
    bytes.append(b, 2);
}

void put32(QByteArray &bytes, qint64 value)
{
    char b[4];
    qToLittleEndian<quint32>(quint32(value), b);
    bytes.append(b, 4);
}

// A BMP file of that shape whose pixels differ in every channel, so that a swapped channel,
// a flipped row or a wrong row padding shows.
QByteArray bmpFile(const BmpShape &shape)
{
    const int rows = std::abs(shape.height);
    const int stride = (shape.width * shape.bitsPerPixel / 8 + 3) & ~3;
    QByteArray pixels;
    for (int y = 0; y < rows; ++y) {
        QByteArray row;
        for (int x = 0; x < shape.width; ++x) {
            for (int c = 0; c < shape.bitsPerPixel / 8; ++c)
                row.append(char(17 * x + 61 * y + 101 * c));
        }
        row.append(QByteArray(stride - row.size(), '\0'));
        pixels += row;
    }
    pixels.chop(shape.droppedTailBytes);
    const int offset = 14 + shape.headerBytes + 4 * shape.paletteColours;
    QByteArray bytes("BM");
    put32(bytes, offset + pixels.size());
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, shape.headerBytes);
    put32(bytes, shape.width);
    put32(bytes, shape.height);
    put16(bytes, 1);
    put16(bytes, shape.bitsPerPixel);
    put32(bytes, shape.compression);
    put32(bytes, stride * rows);
    put32(bytes, shape.dotsPerMeter);
    put32(bytes, shape.dotsPerMeter + 1);
    put32(bytes, shape.paletteColours);
    put32(bytes, 0);
    bytes.append(QByteArray(shape.headerBytes - 40, '\0'));
    for (int i = 0; i < shape.paletteColours; ++i)
        put32(bytes, 0x010203 * i);
    return bytes + pixels;
}

} // namespace

class TstPictureDecode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsQtReader_data();
    void sameAsQtReader();
    void pixmapFollowsTheFile();
    void pixmapHeldByCallerOnly_data();
    void pixmapHeldByCallerOnly();
    void keptPicturesStayWithinBudget();

private:
    QTemporaryDir m_dir;
};

void TstPictureDecode::sameAsQtReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Qt's reader leaves the rows missing from a cut file as it found the memory.
    QTest::addColumn<bool>("pixelsDefined");
    auto row = [](const char *name, BmpShape shape) {
        QTest::newRow(name) << bmpFile(shape) << (shape.droppedTailBytes == 0);
    };
    row("bottom-up, rows padded by 1", {});
    row("top-down", {.height = -3});
    for (int width : {1, 2, 3, 4, 8})
        row(qPrintable(QStringLiteral("width %1").arg(width)), {.width = width});
    row("one row", {.width = 7, .height = 1});
    row("no resolution", {.dotsPerMeter = 0});
    row("last row without its padding", {.droppedTailBytes = 1});
    row("no pixel rows", {.droppedTailBytes = 48});
    row("32 bits a pixel", {.bitsPerPixel = 32});
    row("8 bits with a palette", {.bitsPerPixel = 8, .paletteColours = 256});
    row("24 bits with a palette given", {.paletteColours = 2});
    row("compressed", {.compression = 1});
    row("larger header", {.headerBytes = 108});
    QByteArray notBmp = bmpFile({});
    notBmp[0] = 'X';
    QTest::newRow("not a BMP") << notBmp << true;
    QTest::newRow("header only") << bmpFile({}).left(40) << true;
    QImage png(6, 4, QImage::Format_RGB32);
    png.fill(QColor(10, 20, 30));
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && png.save(&buffer, "PNG"));
    QTest::newRow("a PNG named .bmp") << pngBytes << true;
}

void TstPictureDecode::sameAsQtReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, pixelsDefined);
    const QString path = m_dir.filePath(QStringLiteral("picture.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const QImage expected(path);
    const QImage decoded = ui::readPicture(path);
    QCOMPARE(decoded.isNull(), expected.isNull());
    QCOMPARE(decoded.format(), expected.format());
    QCOMPARE(decoded.size(), expected.size());
    QCOMPARE(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
    if (pixelsDefined)
        QVERIFY(decoded == expected);
}

void TstPictureDecode::pixmapFollowsTheFile()
{
    // A picture replaced on disk is read again, not taken from the cache; one that is gone
    // gives a null pixmap and false, as QPixmap::load does.
    const QString path = m_dir.filePath(QStringLiteral("changing.bmp"));
    auto write = [&](const BmpShape &shape) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bmpFile(shape));
    };
    write({.width = 3});
    QPixmap picture;
    QVERIFY(ui::loadPixmap(picture, path));
    QCOMPARE(picture.width(), 3);
    QVERIFY(ui::loadPixmap(picture, path));
    QCOMPARE(picture.width(), 3);
    write({.width = 9});
    QVERIFY(ui::loadPixmap(picture, path));
    QCOMPARE(picture.width(), 9);
    QCOMPARE(picture.toImage(), QImage(path).convertToFormat(picture.toImage().format()));
    QVERIFY(QFile::remove(path));
    QVERIFY(!ui::loadPixmap(picture, path));
    QVERIFY(picture.isNull());
}

void TstPictureDecode::pixmapHeldByCallerOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("kept");
    QTest::newRow("small BMP, kept") << QStringLiteral("small.bmp") << 64 << true;
    QTest::newRow("small PNG, kept") << QStringLiteral("small.png") << 64 << true;
    QTest::newRow("large BMP, rows copied") << QStringLiteral("large.bmp") << 400 << false;
    QTest::newRow("large PNG, Qt's reader") << QStringLiteral("large.png") << 400 << false;
}

void TstPictureDecode::pixmapHeldByCallerOnly()
{
    // Nothing else keeps a large decoded picture (the pixmap cache did): a label that lets it
    // go gives its memory back, which is what hiding a page or closing a tool relies on. A
    // small one is kept for the next page that shows it.
    QFETCH(QString, name);
    QFETCH(int, side);
    QFETCH(bool, kept);
    const QString path = m_dir.filePath(name);
    if (name.endsWith(QLatin1String(".bmp"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bmpFile({.width = side, .height = side}));
    } else {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
    }
    QPixmap first;
    QVERIFY(ui::loadPixmap(first, path));
    QCOMPARE(first.width(), side);
    QCOMPARE(first.isDetached(), !kept);
    QPixmap second;
    QVERIFY(ui::loadPixmap(second, path));
    QCOMPARE(second.cacheKey() == first.cacheKey(), kept);
    // Let go while a modal window stands over every form: only its holders keep it then.
    first = QPixmap();
    ui::releaseKeptPictures();
    QVERIFY(second.isDetached());
}

void TstPictureDecode::keptPicturesStayWithinBudget()
{
    // Six pictures of 360 KiB: the first is no longer kept once the others are, the last is.
    QList<qint64> keys;
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths << m_dir.filePath(QStringLiteral("budget%1.bmp").arg(i));
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bmpFile({.width = 300, .height = 300}));
        file.close();
        QPixmap picture;
        QVERIFY(ui::loadPixmap(picture, paths.last()));
        keys << picture.cacheKey();
    }
    QPixmap again;
    QVERIFY(ui::loadPixmap(again, paths.last()));
    QCOMPARE(again.cacheKey(), keys.last());
    QVERIFY(ui::loadPixmap(again, paths.first()));
    QVERIFY(again.cacheKey() != keys.first());
}

KOVA_REGISTER_TEST(TstPictureDecode);
#include "tst_PictureDecode.moc"
