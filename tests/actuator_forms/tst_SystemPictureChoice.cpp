/*
 * Feeds pairs of actuator type number and controller photo name to systemPictureStem and compares
 * the file name stem that comes back, then checks the stems against the pictures on disk. The
 * first half is a plain table run with no form or files. The second half takes the list from
 * systemPictureStems, adds a language name and an extension to each stem, and looks the result up
 * in the img folder of the built program. A new picture therefore needs a row in the table and one
 * drawn file per language.
 */
#include "TestRegistry.h"

#include "SystemPictureChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using actuator::forms::systemPictureStem;

// The system picture of the actuator result: by actuator family and controller photo, the
// photo compared exactly, and every picture the choice can give drawn into img/.
class TstSystemPictureChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void everyPictureIsDrawn();
};

// An empty stem in the last column is the expected answer when the pair has no picture. The rows
// with a stem cover the pairing of families and controllers, the rows without one cover near
// misses in the photo name, controllers a family lacks, and numbers outside the type range.
void TstSystemPictureChoice::choice_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("stem");

    QTest::newRow("rod type, first controller") << 1 << "RUBK6.jpg" << "RUX-RUBK6-RUBO6-RUBK1_";
    QTest::newRow("rod types share one picture for three controllers")
        << 12 << "RUBK1.jpg" << "RUX-RUBK6-RUBO6-RUBK1_";
    QTest::newRow("rod type 4 with the third controller")
        << 4 << "RUBO6.jpg" << "RUX-RUBK6-RUBO6-RUBK1_";
    QTest::newRow("rod type, network controller") << 11 << "RUBKO.jpg" << "RUX-RUBKO_";
    QTest::newRow("table type, DIN-rail controller is shared") << 3 << "RUBKDG.jpg" << "RU-RUBKDG_";
    QTest::newRow("slider type, DIN-rail controller is its own")
        << 2 << "RUBKDG.jpg" << "RUT-RUBKDG_";
    QTest::newRow("slider type 24") << 24 << "RUBKO.jpg" << "RUT-RUBKO_";
    QTest::newRow("table type 22") << 22 << "RUBO6.jpg" << "RUN-RUBK6-RUBO6-RUBK1_";
    QTest::newRow("servo rod type") << 19 << "RUBNB.jpg" << "RUX-RUBNB_";
    QTest::newRow("servo rod type, shared driver") << 5 << "RUBNN2-F.jpg" << "RU-RUBNN2-F_";
    QTest::newRow("servo slider type, compact driver") << 23 << "RUBNN.jpg" << "RUT-RUBNN_";
    QTest::newRow("servo slider type, open-frame driver") << 25 << "RUBXY.jpg" << "RU-RUBXY_";
    QTest::newRow("miniature type") << 14 << "RUBK6.jpg" << "RUK-RUBK6-RUBK1_";
    QTest::newRow("rodless type") << 15 << "RUBK1.jpg" << "RUR-RUBK6-RUBK1_";
    QTest::newRow("long-stroke type") << 17 << "RUBNI.jpg" << "RUG-RUBNI_";
    QTest::newRow("long-stroke type, shared driver") << 16 << "RUBXD.jpg" << "RU-RUBXD_";
    QTest::newRow("belt type, first controller") << 26 << "RUBK6.jpg" << "RUD-RUBK6_";
    QTest::newRow("belt type 28 with the second controller")
        << 28 << "RUBK2.jpg" << "RUD-RUBK1-RUBK2_";
    QTest::newRow("case of a letter differs") << 1 << "RUBK6.JPG" << "";
    QTest::newRow("lower-case name") << 1 << "rubk6.jpg" << "";
    QTest::newRow("without extension") << 1 << "RUBK6" << "";
    QTest::newRow("controller of another family") << 1 << "RUBNO.jpg" << "";
    QTest::newRow("rodless type has no network picture") << 15 << "RUBKO.jpg" << "";
    QTest::newRow("servo rod type has no compact picture") << 6 << "RUBNN.jpg" << "";
    QTest::newRow("belt type has no third controller") << 27 << "RUBO6.jpg" << "";
    QTest::newRow("no photo") << 2 << "" << "";
    QTest::newRow("type 0") << 0 << "RUBK6.jpg" << "";
    QTest::newRow("type above 29") << 30 << "RUBK6.jpg" << "";
    QTest::newRow("negative type") << -1 << "RUBK6.jpg" << "";
}

void TstSystemPictureChoice::choice()
{
    QFETCH(int, typeId);
    QFETCH(QString, photo);
    QFETCH(QString, stem);
    QCOMPARE(systemPictureStem(typeId, photo), stem);
}

// A stem ends in an underscore so that the language can follow it directly: RU-RUBKDG_ with a
// language file X.xml gives RU-RUBKDG_X.bmp.
void TstSystemPictureChoice::everyPictureIsDrawn()
{
    const QString program = kovatest::buildProgramDir();
    QVERIFY(!program.isEmpty());
    const QDir img(program + QStringLiteral("/img"));
    const QStringList stems = actuator::forms::systemPictureStems();
    // One known stem must be in the list; with an empty list the loops below would pass without
    // looking at a file.
    QVERIFY(stems.contains(QStringLiteral("RU-RUBKDG_")));
    // In every language the program ships (the Japanese pictures were missing).
    const QStringList languages = QDir(program + QStringLiteral("/Language"))
                                      .entryList({QStringLiteral("*.xml")}, QDir::Files);
    // A wrong folder would give an empty language list and the same empty pass, so at least two
    // languages are required.
    QVERIFY(languages.size() >= 2);
    for (const QString &language : languages) {
        for (const QString &stem : stems) {
            const QString file = stem + QFileInfo(language).completeBaseName() + QStringLiteral(".bmp");
            QVERIFY2(img.exists(file), qPrintable(file));
        }
    }
}

KOVA_REGISTER_TEST(TstSystemPictureChoice);
#include "tst_SystemPictureChoice.moc"
