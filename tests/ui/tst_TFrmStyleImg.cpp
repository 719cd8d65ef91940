/*
 * Checks which page and picture the style picture dialog shows for the global ToolType, and that
 * its hint texts arrive. ToolType is read from a process-wide global, so a test sets it before it
 * builds the form, and init and cleanup save and restore it together with ProgramPath. The form's
 * public fields are filled between construction and show, because the page and picture are looked
 * at after show.
 */
#include "Globals.h"
#include "MessageService.h"
#include "ScreenGrab.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "forms/TFrmStyleImg.h"
#include "language/FormTextApplier.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

class TstTFrmStyleImg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void showPicksPicture_data();
    void showPicksPicture();
    void closeButtonHintGoesToHintLine();
    void shippedTexts();

private:
    quint8 m_toolType = 0;
    QString m_programPath;
};

void TstTFrmStyleImg::init()
{
    m_toolType = ToolType;
    // The built folder for its pictures, read only; the tests after this one keep theirs.
    m_programPath = ProgramPath;
    core::setProgramPath(kovatest::generatedProgramDir());
}

void TstTFrmStyleImg::cleanup()
{
    // Qt Test runs cleanup after a failed test too, so a changed tool type does not leak into
    // later tests.
    ToolType = m_toolType;
    ProgramPath = m_programPath;
}

void TstTFrmStyleImg::showPicksPicture_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("controller");
    // -1 stands for no switch: the page the test chose beforehand must still be current.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("pictureLoaded");
    QTest::addColumn<QString>("shot");

    QTest::newRow("gripper RUBK6") << 2 << "RUBK6.jpg" << "" << 0 << true << "FrmStyleImg_gripper";
    QTest::newRow("gripper RUBKO") << 5 << "RUBKO.jpg" << "" << 0 << true << "";
    QTest::newRow("rotary RUBKDG") << 1 << "" << "RUBKDG-1" << 1 << true << "";
    QTest::newRow("rotary RUBK1") << 4 << "" << "RUBK1-B" << 1 << true << "FrmStyleImg_rotary";
    // Without a dot in the photo name the page still switches, but the label keeps a null pixmap
    // and no message appears.
    QTest::newRow("gripper photo without dot: page only") << 2 << "RUBK6" << "" << 0 << false << "";
    QTest::newRow("actuator: nothing changes") << 0 << "RUBK6.jpg" << "RUBK6" << -1 << false << "";
}

void TstTFrmStyleImg::showPicksPicture()
{
    QFETCH(int, toolType);
    QFETCH(QString, photo);
    QFETCH(QString, controller);
    QFETCH(int, page);
    QFETCH(bool, pictureLoaded);
    QFETCH(QString, shot);

    ToolType = quint8(toolType);
    TFrmStyleImg form;
    form.gripperControllerPhoto = photo;
    form.rotaryControllerName = controller;
    // Start on the other page, so that a switch shows.
    const int before = page == 0 ? 1 : 0;
    form.ImgBook->setCurrentIndex(before);
    ScopedMessageRecorder recorder;
    form.show();
    QCOMPARE(form.ImgBook->currentIndex(), page < 0 ? before : page);
    // For the -1 row this picks the gripper label, which must stay without a picture.
    QLabel *image = page == 1 ? form.ImgRotary : form.ImgGurippa;
    QCOMPARE(!image->pixmap().isNull(), pictureLoaded);
    QVERIFY(recorder->plainMessages.isEmpty());
    if (!shot.isEmpty())
        kovatest::grabForm(&form, shot);
}

void TstTFrmStyleImg::closeButtonHintGoesToHintLine()
{
    ToolType = 2;
    TFrmStyleImg form;
    form.show();
    form.CloseButton->setToolTip(QStringLiteral("Close the picture"));
    // The move is delivered through the event loop, hence the retrying compare on the next line.
    QTest::mouseMove(form.CloseButton, QPoint(5, 5));
    QTRY_COMPARE(form.labHint->text(), QStringLiteral("Close the picture"));
}

void TstTFrmStyleImg::shippedTexts()
{
    // The English file holds the form's element and the close hint, which the dialog takes
    // from the actuator form's items.
    const TXMLLan lan(kovatest::generatedProgramDir() + QStringLiteral("/Language/English.xml"));
    bool applied = false;
    ui::TextSource source;
    // Both lambdas hold references to locals of this test, so the installed source is usable only
    // while the function runs.
    source.item = [&lan](const QString &form, const QString &item) {
        return lan.GetItemValue(form, item);
    };
    source.applyForm = [&lan, &applied](QWidget *form, const ui::HintHandler &) {
        applied = ApplyForm(lan, form);
    };
    ui::setTextSource(source);
    ToolType = 2;
    {
        TFrmStyleImg form;
        // Checked before show: the constructor alone must have applied the language texts.
        QVERIFY(applied);
        form.show();
        QVERIFY(!form.CloseButton->toolTip().isEmpty());
        QVERIFY(!form.ImgGurippa->toolTip().isEmpty());
        QVERIFY(!form.ImgRotary->toolTip().isEmpty());
    }
    ui::setTextSource({});
}

KOVA_REGISTER_TEST(TstTFrmStyleImg);
#include "tst_TFrmStyleImg.moc"
