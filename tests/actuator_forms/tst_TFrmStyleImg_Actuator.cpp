/*
 * Tests the system picture dialog by walking an actuator form through selection to its result page
 * and pressing the picture button there. The form's ControllerPhoto, either as the result left it
 * or replaced by the test row, together with the type decides which picture is expected. The
 * button's handler blocks while the dialog is open, so a zero timer inspects and closes it.
 */
#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "TestRegistry.h"

#include "ResultPage.h"
#include "SystemPictureChoice.h"
#include "TFrmActuator.h"
#include "TFrmStyleImg_Actuator.h"

#include "skin/TSkinButton.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

// The system picture dialog of the actuator result: opened from the result page with the
// tool's type and controller, freed after it closes.
class TstTFrmStyleImg_Actuator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensFromResultPage_data();
    void opensFromResultPage();

private:
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

void TstTFrmStyleImg_Actuator::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstTFrmStyleImg_Actuator::cleanup()
{
    m_fixture.reset();
}

void TstTFrmStyleImg_Actuator::opensFromResultPage_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("photo"); // empty: the photo the result gave
    QTest::addColumn<QString>("picture");

    QTest::newRow("result controller of a rod type") << 1 << QString() << QString();
    QTest::newRow("changed to the network controller") << 1 << "RUBKO.jpg" << "RUX-RUBKO_English";
    // The lookup is case-sensitive: RUBKO.jpg has a picture and rubko.jpg has none.
    QTest::newRow("photo with another case") << 1 << "rubko.jpg" << "";
    QTest::newRow("controller without picture") << 1 << "RUBNO.jpg" << "";
}

void TstTFrmStyleImg_Actuator::opensFromResultPage()
{
    QFETCH(int, typeId);
    QFETCH(QString, photo);
    QFETCH(QString, picture);

    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, typeId);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    // Tests for null, not empty, because only the row built with QString() means the result's own
    // photo. Its expected name is worked out here. The stem is joined directly to the language, so
    // it must end in the separator, as in RUX-RUBKO_ plus English.
    if (photo.isNull()) {
        QVERIFY(!form->ControllerPhoto.isEmpty());
        picture = actuator::forms::systemPictureStem(typeId, form->ControllerPhoto)
                  + QStringLiteral("English");
    } else {
        // Must be set before the button is pressed, as the dialog picks its picture from this
        // value on opening.
        form->ControllerPhoto = photo;
    }
    QVERIFY(form->resultPage->sbSilSelect->isEnabled());

    bool shown = false;
    // Queued first, since the emission further down returns only after the dialog has closed.
    QTimer::singleShot(0, form.get(), [&] {
        QVERIFY(FrmStyleImg_Actuator);
        TFrmStyleImg_Actuator *dialog = FrmStyleImg_Actuator;
        shown = dialog->isVisible();
        QCOMPARE(dialog->parent(), form.get());
        QCOMPARE(dialog->size(), QSize(488, 747));
        QCOMPARE(dialog->labHint->font().family(), form->font().family());
        QCOMPARE(dialog->shownPicture(), picture);
        // The image must be empty exactly when no picture name was found.
        QCOMPARE(dialog->ImgActuator->pixmap().isNull(), picture.isEmpty());
        QCOMPARE(dialog->CloseButton->toolTip(), QStringLiteral("Close the system configuration"));
        if (!picture.isEmpty())
            kovatest::grabForm(dialog, QStringLiteral("actuator_system_picture_") + picture);
        // Closes the dialog with a real press and release inside the button, which lets the
        // blocked emission return.
        QTest::mouseClick(dialog->CloseButton, Qt::LeftButton, {}, QPoint(6, 6));
    });
    form->resultPage->sbSilSelect->clicked();
    // Stays false if the timer never reached an open dialog, so the checks inside it cannot be
    // skipped silently.
    QVERIFY(shown);
    QVERIFY(!FrmStyleImg_Actuator);
    // No message: a missing rule is an empty picture, not an error.
    QVERIFY(m_fixture->messages().requests.isEmpty());
}

KOVA_REGISTER_TEST(TstTFrmStyleImg_Actuator);
#include "tst_TFrmStyleImg_Actuator.moc"
