#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "TestRegistry.h"

#include "TFrmActuator.h"
#include "TypeSelectionPages.h"

#include <QTest>

class TstTFrmActuator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnGroupPage();
};

void TstTFrmActuator::opensOnGroupPage()
{
    ActuatorFormFixture fixture;
    QVERIFY(fixture.ok());
    auto form = fixture.openForm(0);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelType1));
    QCOMPARE(form->SelType1ID, 1);
    kovatest::grabForm(form.get(), QStringLiteral("actuator_type_page"));
    form->BtnSelType1_NextClick();
    form->BtnSelType2_NextClick();
    kovatest::grabForm(form.get(), QStringLiteral("actuator_input_1"));
    form->BtnInputValue_NextClick();
    kovatest::grabForm(form.get(), QStringLiteral("actuator_candidates"));
    form->BtnSelActuator_NextClick();
    kovatest::grabForm(form.get(), QStringLiteral("actuator_result"));
    qDebug() << fixture.messages().requests.size() << fixture.messages().plainMessages;
    for (const auto &r : fixture.messages().requests)
        qDebug() << r.caption << r.msg;
}

KOVA_REGISTER_TEST(TstTFrmActuator);
#include "tst_TFrmActuator.moc"
