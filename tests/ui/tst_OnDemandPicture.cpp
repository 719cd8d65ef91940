#include "widgets/OnDemandPicture.h"

#include "Globals.h"
#include "MessageService.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class TstOnDemandPicture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { ProgramPath = m_savedProgramPath; }
    void decodedWhileShown();
    void noPictureFile_data();
    void noPictureFile();
    void bodyThatDoesNotDecode();
    void readAheadShownAtOnce();

private:
    QTemporaryDir m_dir;
    QString m_savedProgramPath;
};

void TstOnDemandPicture::initTestCase()
{
    m_savedProgramPath = ProgramPath;
    core::setProgramPath(m_dir.path() + QStringLiteral("/program"));
    QVERIFY(QDir().mkpath(ProgramPath + QStringLiteral("img")));
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(ProgramPath + QStringLiteral("img/Group.bmp"), "BMP"));
    QFile damaged(ProgramPath + QStringLiteral("img/bad.bmp"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    // The mark of a picture file, then nothing a picture is made of: found out only when decoded.
    QFile cut(ProgramPath + QStringLiteral("img/Cut.bmp"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write("BM" + QByteArray(60, '\0'));
}

// The picture is decoded when its label paints or someone asks for it, and freed when the
// label is hidden, as when its page turns or its tool closes; it shows again when shown.
void TstOnDemandPicture::decodedWhileShown()
{
    ScopedMessageRecorder messages;
    QWidget page;
    auto *label = new QLabel(&page);
    label->setGeometry(0, 0, 32, 16);
    label->setScaledContents(true);
    QVERIFY(OnDemandPicture::load(label, QStringLiteral("group"), true));
    QVERIFY(label->pixmap().isNull());

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(label->pixmap().size(), QSize(16, 8));

    page.hide();
    QVERIFY(label->pixmap().isNull());
    QCOMPARE(OnDemandPicture::pictureOf(label).size(), QSize(16, 8));
    label->hide();
    QVERIFY(label->pixmap().isNull());
    label->show();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(label->pixmap().size(), QSize(16, 8));
    QVERIFY(messages->plainMessages.isEmpty());
}

void TstOnDemandPicture::noPictureFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showError");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing, error shown") << "None" << true << "img/None.JPG";
    QTest::newRow("missing, no error") << "None" << false << "";
    QTest::newRow("damaged, error shown") << "bad" << true << "img/bad.bmp";
}

// As LoadImage: no picture file is refused at once, with its message when asked, and the
// label keeps what it showed.
void TstOnDemandPicture::noPictureFile()
{
    QFETCH(QString, name);
    QFETCH(bool, showError);
    QFETCH(QString, message);
    ScopedMessageRecorder messages;
    QLabel label;
    QPixmap before(3, 3);
    before.fill(Qt::red);
    label.setPixmap(before);
    QVERIFY(!OnDemandPicture::load(&label, name, showError));
    QCOMPARE(OnDemandPicture::pictureOf(&label).size(), QSize(3, 3));
    const QStringList expected =
        message.isEmpty()
            ? QStringList()
            : QStringList{QStringLiteral("Load Image Error!(") + ProgramPath + message + ")"};
    QCOMPARE(messages->plainMessages, expected);
}

// The message LoadImage gives for a picture that cannot be read still comes when the damage is
// only found at the first paint: once, after the paint, not on every showing.
void TstOnDemandPicture::bodyThatDoesNotDecode()
{
    ScopedMessageRecorder messages;
    QWidget page;
    auto *label = new QLabel(&page);
    label->setGeometry(0, 0, 32, 16);
    QVERIFY(OnDemandPicture::load(label, QStringLiteral("cut"), true));
    const QStringList expected{QStringLiteral("Load Image Error!(") + ProgramPath
                               + QStringLiteral("img/Cut.bmp)")};
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(messages->plainMessages, expected);
    QVERIFY(label->pixmap().isNull());
    page.hide();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::qWait(20);
    QCOMPARE(messages->plainMessages, expected);
}

// A picture decoded ahead is shown as it is, even before the first paint, and replaces what
// the label waited for; once hidden it is freed and read from its file like any other.
void TstOnDemandPicture::readAheadShownAtOnce()
{
    ScopedMessageRecorder messages;
    QWidget page;
    auto *label = new QLabel(&page);
    label->setGeometry(0, 0, 32, 16);
    QVERIFY(OnDemandPicture::load(label, QStringLiteral("cut"), true));
    const QString path = ProgramPath + QStringLiteral("img/Group.bmp");
    QVERIFY(!OnDemandPicture::loadDecoded(label, path, QPixmap(), true));
    QPixmap ahead(16, 8);
    ahead.fill(Qt::darkCyan);
    QVERIFY(OnDemandPicture::loadDecoded(label, path, ahead, true));
    QCOMPARE(label->pixmap().cacheKey(), ahead.cacheKey());

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(label->pixmap().cacheKey(), ahead.cacheKey());
    page.hide();
    QVERIFY(label->pixmap().isNull());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(label->pixmap().size(), QSize(16, 8));
    QVERIFY(label->pixmap().cacheKey() != ahead.cacheKey());
    // The damaged picture it waited for before was never decoded.
    QVERIFY(messages->plainMessages.isEmpty());
}

KOVA_REGISTER_TEST(TstOnDemandPicture);
#include "tst_OnDemandPicture.moc"
