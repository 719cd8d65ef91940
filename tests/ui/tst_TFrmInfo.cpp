/*
 * Clicks the OK, Return and close buttons of TFrmInfo and checks that the form hides and leaves
 * the right answer in IsOK, then checks its size, its own components and the word wrap of its
 * texts.
 */
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "forms/TFrmInfo.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

class TstTFrmInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answer_data();
    void answer();
    void components();
};

void TstTFrmInfo::answer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("earlierAnswer");
    QTest::addColumn<bool>("isOK");

    // This row and the next start from the opposite of the answer they expect, so a button that
    // leaves IsOK alone fails.
    QTest::newRow("OK") << "BtnOk" << false << true;
    QTest::newRow("Return") << "BtnReturn" << true << false;
    QTest::newRow("close button") << "CloseButton" << false << false;
    QTest::newRow("close button after an earlier OK") << "CloseButton" << true << false;
}

void TstTFrmInfo::answer()
{
    QFETCH(QString, button);
    QFETCH(bool, earlierAnswer);
    QFETCH(bool, isOK);

    TFrmInfo form;
    QVERIFY(!form.IsOK);
    form.IsOK = earlierAnswer;
    form.show();
    kovatest::grabForm(&form, QStringLiteral("FrmInfo"));
    QWidget *target = button == QLatin1String("CloseButton")
                          ? static_cast<QWidget *>(form.CloseButton)
                          : form.findChild<QToolButton *>(button);
    QVERIFY(target);
    // Clicks near the top left corner; without a position the click would land in the centre.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(!form.isVisible());
    QCOMPARE(form.IsOK, isOK);
}

void TstTFrmInfo::components()
{
    TFrmInfo form;
    QCOMPARE(form.size(), QSize(487, 285));
    QStringList own;
    const QList<QObject *> all = form.components().all();
    // Entries before index 12 are skipped; the rest must be exactly the six names below, in that
    // order.
    for (int i = 12; i < all.size(); ++i)
        own << all.at(i)->objectName();
    QCOMPARE(own, QStringList({"LblTitle", "Lblinfo1", "Lblinfo2", "Lblinfo3", "BtnOk", "BtnReturn"}));
    QCOMPARE(form.formName(), form.objectName());
    for (QLabel *info : {form.Lblinfo1, form.Lblinfo2, form.Lblinfo3})
        QVERIFY(info->wordWrap());
}

KOVA_REGISTER_TEST(TstTFrmInfo);
#include "tst_TFrmInfo.moc"
