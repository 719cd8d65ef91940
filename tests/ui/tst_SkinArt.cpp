#include "TestRegistry.h"
#include "skin/SkinArt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QtEndian>

class TstSkinArt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shippedPicturesAreTheDrawnOnes_data();
    void shippedPicturesAreTheDrawnOnes();
    void pictureBytesKeepEveryPixel();
    void damagedPictureBytesRefused_data();
    void damagedPictureBytesRefused();
    void damagedShippedPictureIsDrawn();
};

namespace {

QByteArray headOf(quint32 width, quint32 height)
{
    QByteArray bytes("KOVASKIN");
    const quint32 size[2] = {qToLittleEndian(width), qToLittleEndian(height)};
    bytes.append(reinterpret_cast<const char *>(size), sizeof size);
    return bytes;
}

} // namespace

void TstSkinArt::shippedPicturesAreTheDrawnOnes_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : ui::skinBitmapNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TstSkinArt::shippedPicturesAreTheDrawnOnes()
{
    // The build draws these into img/; the program shows them as they are, so a picture left
    // over from an older drawing, or one that lost pixels on the way, would show here.
    QFETCH(QString, name);
    QFile file(kovatest::generatedProgramDir() + QStringLiteral("/img/")
               + ui::skinPictureFileName(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QImage shipped = ui::skinPictureFromBytes(file.readAll());
    QVERIFY(!shipped.isNull());
    QCOMPARE(shipped, ui::drawSkinBitmap(name).convertToFormat(shipped.format()));
}

void TstSkinArt::pictureBytesKeepEveryPixel()
{
    // Half-covered edge pixels are where a conversion to plain alpha and back would round.
    QImage picture(7, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(3 * x + 1, 2 * y, x + y, 7 + 40 * x + y));
    }
    QCOMPARE(ui::skinPictureFromBytes(ui::skinPictureBytes(picture)), picture);
}

void TstSkinArt::damagedPictureBytesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray pixels(2 * 3 * 4, '\x7f');
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("head cut short") << headOf(2, 3).left(12);
    QTest::newRow("other mark") << QByteArray("KOVASKIM") + headOf(2, 3).mid(8) + pixels;
    QTest::newRow("last row missing") << headOf(2, 3) + pixels.chopped(8);
    QTest::newRow("bytes past the rows") << headOf(2, 3) + pixels + "x";
    QTest::newRow("no width") << headOf(0, 3);
    QTest::newRow("no height") << headOf(2, 0);
    // The size would need more bytes than any file holds; refused before any is asked for.
    QTest::newRow("huge size") << headOf(0xffffffffu, 0xffffffffu) + pixels;
}

void TstSkinArt::damagedPictureBytesRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(ui::skinPictureFromBytes(bytes).isNull());
}

void TstSkinArt::damagedShippedPictureIsDrawn()
{
    // A damaged file in img/ must not show as a broken title bar: the bitmap is drawn.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QStringLiteral("fbHelpDown");
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("img")));
    QFile file(dir.filePath(QStringLiteral("img/") + ui::skinPictureFileName(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(headOf(13, 13)) > 0);
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a skin picture")));
    const QImage shown = ui::loadSkinBitmap(dir.path() + QLatin1Char('/'), name);
    const QImage drawn = ui::drawSkinBitmap(name);
    QCOMPARE(shown.convertToFormat(drawn.format()), drawn);
}

KOVA_REGISTER_TEST(TstSkinArt);
#include "tst_SkinArt.moc"
