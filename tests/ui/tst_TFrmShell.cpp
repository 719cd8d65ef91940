#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "skin/TFrmShell.h"

#include <QLabel>
#include <QTest>

class TstTFrmShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closeButtonPosition_data();
    void closeButtonPosition();
    void baseComponentsComeFirst();
    void closeButtonCloses();
    void closeButtonMoveReachesOverride();
    void roundedOutline();
};

namespace {

class ProbeDialog : public TFrmShell
{
public:
    QString formName() const override { return QStringLiteral("FrmProbe"); }
    void CloseButtonMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int) override
    {
        lastSender = Sender;
    }
    QObject *lastSender = nullptr;
};

} // namespace

void TstTFrmShell::closeButtonPosition_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resizedTo");

    QTest::newRow("save-location dialog") << QSize(332, 363) << QSize();
    QTest::newRow("confirmation dialog") << QSize(487, 285) << QSize();
    QTest::newRow("follows a wider window") << QSize(400, 300) << QSize(560, 300);
}

void TstTFrmShell::closeButtonPosition()
{
    QFETCH(QSize, size);
    QFETCH(QSize, resizedTo);

    ProbeDialog dialog;
    dialog.resize(size);
    dialog.show();
    QCOMPARE(dialog.panTop->width(), size.width());
    QCOMPARE(dialog.CloseButton->parentWidget(), dialog.panTop);
    QCOMPARE(dialog.CloseButton->pos(), QPoint(size.width() - 28, 15));
    QCOMPARE(dialog.CloseButton->SkinButtonStyle(), sbsClose);
    if (resizedTo.isValid()) {
        dialog.resize(resizedTo);
        QTRY_COMPARE(dialog.CloseButton->pos(), QPoint(resizedTo.width() - 28, 15));
    }
}

void TstTFrmShell::baseComponentsComeFirst()
{
    ProbeDialog dialog;
    QStringList names;
    for (QObject *c : dialog.components().all())
        names << c->objectName();
    const QStringList expected = {"panTop", "imaTopL", "imaTopC", "imaTopR", "Panel2", "Image4",
                                  "Image6", "Image5", "Panel3", "Image7", "Image8", "panClient"};
    QCOMPARE(names, expected);
    QCOMPARE(dialog.panTop->height(), 35);
    QCOMPARE(dialog.Panel2->height(), 22);
}

void TstTFrmShell::closeButtonCloses()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstTFrmShell::closeButtonMoveReachesOverride()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.SetCloseHint(QStringLiteral("Close"));
    QCOMPARE(dialog.CloseButton->toolTip(), QStringLiteral("Close"));
    dialog.show();
    QTest::mouseMove(dialog.CloseButton, QPoint(5, 5));
    QTRY_COMPARE(dialog.lastSender, dialog.CloseButton);
    kovatest::grabForm(&dialog, QStringLiteral("FrmShell"));
}

void TstTFrmShell::roundedOutline()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    const QRegion outline = dialog.mask();
    QVERIFY(outline.contains(QPoint(150, 100)));
    QVERIFY(outline.contains(QPoint(6, 0)));
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199)})
        QVERIFY2(!outline.contains(corner), "corner pixels are cut off");
}

KOVA_REGISTER_TEST(TstTFrmShell);
#include "tst_TFrmShell.moc"
