/*
 * Shows the wait form over a placed owner window and checks its size, its centring on that owner
 * and the order of its registered components.
 */
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "forms/TFrmWaitForm.h"

#include <QLabel>
#include <QTest>

class TstTFrmWaitForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centresOnItsOwner();
};

void TstTFrmWaitForm::centresOnItsOwner()
{
    QWidget owner;
    owner.setGeometry(100, 80, 1024, 738);
    owner.show();
    auto *wait = new TFrmWaitForm(&owner);
    QCOMPARE(wait->size(), QSize(353, 102));
    wait->show();
    // Frames are compared, not client areas, so a title bar counts towards the centre.
    QCOMPARE(wait->frameGeometry().center(), owner.frameGeometry().center());
    QStringList names;
    for (QObject *c : wait->components().all())
        names << c->objectName();
    QCOMPARE(names, QStringList({"LblTitle", "Panel1", "LblInfo"}));
    kovatest::grabForm(wait, QStringLiteral("FrmWaitForm"));
}

KOVA_REGISTER_TEST(TstTFrmWaitForm);
#include "tst_TFrmWaitForm.moc"
