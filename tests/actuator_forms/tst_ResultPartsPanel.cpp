#include "ResultPartsPanel.h"

#include "LoadRateTableWidget.h"
#include "ResultInputsPanel.h"
#include "widgets/SpeedChartView.h"

#include "../ui/ScreenGrab.h"
#include "ResultTestEnvironment.h"
#include "widgets/PictureBox.h"

#include "ControllerCatalogue.h"
#include "FileUtils.h"
#include "Globals.h"
#include "MessageService.h"

#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Text of the unit label right of a specification field in its grid; empty when there is none.
QString unitBeside(const QWidget *panel, QWidget *field)
{
    for (QGridLayout *grid : panel->findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(field);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem *item = grid->itemAtPosition(row, column + columnSpan);
        const auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }
    return {};
}

} // namespace

class TstResultPartsPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void showsModelDetails_data();
    void showsModelDetails();
    void productPageButton();
    void missingPhotoClearsPicture();
    void pictureFollowsAnInstall();
    void pageComponentsNamedOnce();

private:
    ResultTestEnvironment m_env;
};

void TstResultPartsPanel::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TstResultPartsPanel::cleanupTestCase()
{
    m_env.tearDown();
}

void TstResultPartsPanel::showsModelDetails_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mounting");
    QTest::newRow("stepper rod type, horizontal") << 1 << 0;
    QTest::newRow("two-voltage rod type, vertical") << 15 << 3;
}

void TstResultPartsPanel::showsModelDetails()
{
    QFETCH(int, id);
    QFETCH(int, mounting);

    ResultSet model;
    QVERIFY(m_env.dm.GetData(QStringLiteral("SELECT * FROM Actuator WHERE ID=?"), {id}, model));
    ResultHostForm host;
    auto *parts = new ResultPartsPanel(&host);
    host.place(parts);
    parts->registerComponents(host.components());
    ui::applyFormTexts(&host, {});
    const auto numbers = actuator::resultPartNumbers(model, 1, {}, 0);
    QVERIFY(numbers.has_value());
    parts->showPartNumbers(*numbers);
    const actuator::SpecificationTexts spec =
        actuator::resultSpecifications(model, mounting, QStringLiteral("English"),
                                       QStringLiteral(" ~ "));
    parts->showSpecifications(spec);

    QCOMPARE(parts->Edtpinfan2->text(), model.AsString(QStringLiteral("Combination")).trimmed());
    QVERIFY(!parts->Edtpinfan3->text().isEmpty());
    QVERIFY(!parts->controllerPicture->pixmap().isNull());
    QCOMPARE(parts->RetPower_rated->text(), spec.powerRated);
    // Guide and drive are named by the language file, not shown as numbers.
    QCOMPARE(parts->RetGuide->text(),
             m_env.base.Lan->GetGroupValue(QStringLiteral("Actuator"),
                                           QString::number(spec.guideId), QStringLiteral("Guide")));
    QVERIFY(!parts->RetGuide->text().isEmpty());
    QVERIFY(!parts->RetDrive->text().isEmpty());
    QCOMPARE(parts->RetTemperature->text(), spec.temperature);
    QCOMPARE(parts->Retm_Main_body->text(), spec.mainBodyMass);
    // The catalogue gives bare figures; each row names its unit.
    QCOMPARE(unitBeside(parts, parts->RetFeed_screw_lead), QStringLiteral("mm"));
    QCOMPARE(unitBeside(parts, parts->RetRepeatability), QStringLiteral("mm"));
    QCOMPARE(unitBeside(parts, parts->RetTemperature), QString::fromUtf8("\u00b0C"));
    QCOMPARE(unitBeside(parts, parts->RetHumidity), QStringLiteral("%"));
    QCOMPARE(unitBeside(parts, parts->Retm_Main_body), QStringLiteral("kg"));
    QCOMPARE(parts->RetHumidity->text(), spec.humidity);
    // A power caption of one line hides its second line.
    QVERIFY(parts->LblPower_stand_by2->isHidden());
    QVERIFY(parts->BtnPDF->isHidden());
    if (id == 15) {
        host.resize(760, 400);
        host.show();
        kovatest::grabForm(&host, QStringLiteral("ActuatorResult_PartNumbers"));
    }
}

void TstResultPartsPanel::productPageButton()
{
    ResultPartsPanel parts;
    QList<QUrl> opened;
    bool opens = true;
    parts.setUrlOpener([&opened, &opens](const QUrl &url) {
        opened << url;
        return opens;
    });
    const auto configured = [](const QString &key) {
        return QStringLiteral("https://pages.test/") + key;
    };
    const actuator::ProductPage page =
        actuator::productPage(1, QStringLiteral("Portuguese"), configured);
    QVERIFY(!page.url.isEmpty());
    parts.setProductPage(page, QStringLiteral("open it"), QStringLiteral("none set up"));
    QVERIFY(parts.BtnOpenWeb->isEnabled());
    QCOMPARE(parts.BtnOpenWeb->toolTip(), QStringLiteral("open it"));
    ScopedMessageRecorder messages;
    parts.BtnOpenWeb->click();
    QCOMPARE(opened, QList<QUrl>{QUrl(page.url)});
    QVERIFY(messages->requests.isEmpty());
    // Issue 10: nothing could open the page and the button gave no sign of life.
    opens = false;
    parts.BtnOpenWeb->click();
    QCOMPARE(messages->requests.size(), 1);
    QCOMPARE(messages->requests.first().msg, ui::messageText(QStringLiteral("MSG_PageNotOpened")));
    // No address set up for the family and language: disabled, and the hint says why.
    parts.setProductPage(actuator::productPage(1, QStringLiteral("English"),
                                               [](const QString &) { return QString(); }),
                         QStringLiteral("open it"), QStringLiteral("none set up"));
    QVERIFY(!parts.BtnOpenWeb->isEnabled());
    QCOMPARE(parts.BtnOpenWeb->toolTip(), QStringLiteral("none set up"));
    // A type without a page at all.
    parts.setProductPage(actuator::productPage(99, QStringLiteral("English"), configured));
    QVERIFY(!parts.BtnOpenWeb->isEnabled());
}

void TstResultPartsPanel::missingPhotoClearsPicture()
{
    ResultPartsPanel parts;
    actuator::PartNumbers numbers;
    numbers.ControllerPhoto = QStringLiteral("RUBK6.jpg");
    parts.showPartNumbers(numbers);
    QVERIFY(!parts.controllerPicture->pixmap().isNull());
    numbers.ControllerPhoto = QStringLiteral("RUBZZ9.jpg");
    parts.showPartNumbers(numbers);
    QVERIFY(parts.controllerPicture->pixmap().isNull());
}

// A check of the same controller shows the picture it made before; after the update installed
// files, another picture under the same name is what the next check shows.
void TstResultPartsPanel::pictureFollowsAnInstall()
{
    ResultPartsPanel parts;
    actuator::PartNumbers numbers;
    numbers.ControllerPhoto = QStringLiteral("RUBK6.jpg");
    parts.showPartNumbers(numbers);
    const QPixmap first = parts.controllerPicture->pixmap();
    QVERIFY(!first.isNull());
    parts.showPartNumbers(numbers);
    QCOMPARE(parts.controllerPicture->pixmap().cacheKey(), first.cacheKey());

    // The picture in this test's program folder may be a link to the generated one: the
    // install puts a new file in its place, as the update renames one into place.
    const QString file = core::controllerPictureFile(ProgramPath, numbers.ControllerPhoto);
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();
    original.close();
    QImage wide(90, 15, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(QFile::remove(file));
    QVERIFY(wide.save(file, "JPG"));
    core::countProgramFilesInstall();
    parts.showPartNumbers(numbers);
    const QImage shown = parts.controllerPicture->pixmap().toImage();
    QVERIFY(shown.width() > 3 * shown.height());
    const QColor centre = shown.pixelColor(shown.rect().center());
    QVERIFY2(centre.red() > 200 && centre.green() < 80, qPrintable(centre.name()));

    QVERIFY(QFile::remove(file));
    QFile restored(file);
    QVERIFY(restored.open(QIODevice::WriteOnly));
    QCOMPARE(restored.write(originalBytes), originalBytes.size());
}

// The history file and the text applier find components by name: on the assembled page every
// name of the result widgets occurs once, and the system's names are there.
void TstResultPartsPanel::pageComponentsNamedOnce()
{
    ResultHostForm host;
    auto *parts = new ResultPartsPanel(&host);
    auto *inputs = new ResultInputsPanel(&host);
    auto *chart = new SpeedChartView(&host);
    auto *table = new LoadRateTableWidget(&host);
    parts->registerComponents(host.components());
    inputs->registerComponents(host.components());
    chart->registerComponents(host.components());
    table->registerComponents(host.components());
    QSet<QString> names;
    for (QObject *component : host.components().all()) {
        QVERIFY(!component->objectName().isEmpty());
        QVERIFY2(!names.contains(component->objectName()), qPrintable(component->objectName()));
        names.insert(component->objectName());
    }
    for (const char *name : {"Edtpinfan1", "sbChange", "BtnOpenWeb", "CBStartPoint_ResultIn",
                             "SBT5", "SBCalculate", "ChartTime", "RetMax10Min", "SBShuoming11",
                             "LblName12", "PnlOk", "LblNotice"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
}

KOVA_REGISTER_TEST(TstResultPartsPanel);
#include "tst_ResultPartsPanel.moc"
