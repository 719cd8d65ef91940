/*
 * Checks ui::chooseStyleImage, which turns a tool type, a gripper photo name, a rotary controller
 * name and a language into a page number and a picture name. One table of rows serves both tests:
 * the first compares the result for English with the expected page and picture, the second reuses
 * the inputs with each language file of the built program folder and looks for the picture on
 * disk. A row added to the table is therefore also checked against the shipped pictures.
 */
#include "TestRegistry.h"
#include "forms/StyleImageChoice.h"

#include <QDir>
#include <QTest>

class TstStyleImageChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choose_data();
    void choose();
    void everyChoiceIsShippedInEveryLanguage_data();
    void everyChoiceIsShippedInEveryLanguage();
};

void TstStyleImageChoice::choose_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("controller");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("picture");

    // Types 2 and 5 go by the photo and expect page 0, types 1 and 4 go by the controller and
    // expect page 1.
    QTest::newRow("gripper RUBK6") << 2 << "RUBK6.jpg" << "" << 0 << "RUV-RUBK6-RUBK1_English";
    QTest::newRow("gripper RUBK1, calculation") << 5 << "RUBK1.jpg" << "" << 0 << "RUV-RUBK6-RUBK1_English";
    QTest::newRow("gripper RUBKO") << 2 << "RUBKO.jpg" << "" << 0 << "RUV-RUBKO_English";
    QTest::newRow("gripper RUBKDG") << 2 << "RUBKDG.jpg" << "" << 0 << "RU-RUBKDG_English";
    QTest::newRow("gripper photo without dot") << 2 << "RUBK6" << "" << 0 << "";
    QTest::newRow("gripper code compared exactly") << 2 << "rubk6.jpg" << "" << 0 << "";
    QTest::newRow("gripper unknown controller") << 5 << "RUBO6.jpg" << "" << 0 << "";
    QTest::newRow("gripper ignores rotary controller") << 2 << "" << "RUBK6-A" << 0 << "";
    QTest::newRow("rotary RUBK6") << 1 << "" << "RUBK6-24V" << 1 << "RUL-RUBK6-RUBK1_English";
    QTest::newRow("rotary RUBK1, calculation") << 4 << "" << "RUBK1" << 1 << "RUL-RUBK6-RUBK1_English";
    QTest::newRow("rotary RUBKO") << 1 << "" << "RUBKO-N" << 1 << "RUL-RUBKO_English";
    // Five characters decide, here RUBKD; the name in the next row has only four and gets no
    // picture.
    QTest::newRow("rotary RUBKDG by five characters") << 1 << "" << "RUBKDG-2" << 1 << "RU-RUBKDG_English";
    QTest::newRow("rotary name too short") << 1 << "" << "RUBK" << 1 << "";
    // Both names would choose a picture for other tool types; here page -1 and an empty name stand
    // for no choice.
    QTest::newRow("actuator changes nothing") << 0 << "RUBK6.jpg" << "RUBK6" << -1 << "";
    QTest::newRow("actuator calculation changes nothing") << 3 << "RUBK6.jpg" << "RUBK6" << -1 << "";
}

void TstStyleImageChoice::choose()
{
    QFETCH(int, toolType);
    QFETCH(QString, photo);
    QFETCH(QString, controller);
    QFETCH(int, page);
    QFETCH(QString, picture);

    const ui::StyleImageChoice c =
        ui::chooseStyleImage(toolType, photo, controller, QStringLiteral("English"));
    QCOMPARE(c.page, page);
    QCOMPARE(c.pictureName, picture);
}

void TstStyleImageChoice::everyChoiceIsShippedInEveryLanguage_data()
{
    choose_data();
}

// The picture of every choice is in the program folder for every language it ships: in
// Japanese the system button showed a load error and an empty dialog.
void TstStyleImageChoice::everyChoiceIsShippedInEveryLanguage()
{
    QFETCH(int, toolType);
    QFETCH(QString, photo);
    QFETCH(QString, controller);
    const QString program = kovatest::buildProgramDir();
    QVERIFY(!program.isEmpty());
    const QStringList languages = QDir(program + QStringLiteral("/Language"))
                                      .entryList({QStringLiteral("*.xml")}, QDir::Files);
    // Without any language file the loop below would pass with nothing checked.
    QVERIFY(languages.size() >= 2);
    const QDir img(program + QStringLiteral("/img"));
    for (const QString &file : languages) {
        // English.xml gives English, the same word that ends the picture names.
        const QString language = QFileInfo(file).completeBaseName();
        const ui::StyleImageChoice c = ui::chooseStyleImage(toolType, photo, controller, language);
        // A row that chooses no picture has no file to look for.
        if (c.pictureName.isEmpty())
            continue;
        QVERIFY2(img.exists(c.pictureName + QStringLiteral(".bmp"))
                     || img.exists(c.pictureName + QStringLiteral(".jpg")),
                 qPrintable(c.pictureName));
    }
}

KOVA_REGISTER_TEST(TstStyleImageChoice);
#include "tst_StyleImageChoice.moc"
