// Every picture and language item the set-up tables name exists in the program folder the
// build generates.
#include "ActuatorTypeTable.h"
#include "InputRowSetup.h"
#include "MountingSetup.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace actuator;

namespace {

// Width and height from the header of a BMP file; (0, 0) when it is no BMP.
QSize bmpSize(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The 4-byte width starts at offset 18 and the 4-byte height at offset 22, so 26 bytes are the
    // least that can be decoded. The length must be checked before at() reads from the buffer.
    const QByteArray head = f.read(26);
    if (head.size() < 26 || !head.startsWith("BM"))
        return {};
    const auto at = [&](int offset) {
        return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(head.constData() + offset));
    };
    // A BMP that stores its top row first has a negative height, so a header of 200 by -170 is
    // reported as 200 by 170.
    return QSize(at(18), qAbs(at(22)));
}

} // namespace

// Holds the set-up tables against the generated folder. initTestCase reads the language file once
// into two sets, which languageHasEveryText then queries; the picture tests do not use those sets.
class TstActuatorSetupFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void picturesAreDrawn_data();
    void picturesAreDrawn();
    void everyMountingPictureIsListed();
    void languageHasEveryText();

private:
    // Names of the items whose value is not empty, so an item that is present but has no text
    // counts as missing.
    QSet<QString> m_items;
    // Tag names of the elements other than Item that have child nodes; the type descriptions are
    // looked up here.
    QSet<QString> m_lineBlocks;
};

// Qt Test calls this slot once before the tests and skips them if it fails, so none of them runs
// against half-filled sets.
void TstActuatorSetupFiles::initTestCase()
{
    QFile file(kovatest::generatedProgramDir() + QStringLiteral("/Language/English.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    // The form is sought under the first child element of the root, whatever that child is called.
    // A missing level yields a null element, which the check below turns into a failure.
    const QDomElement form = doc.documentElement().firstChildElement().firstChildElement(
        QStringLiteral("FrmActuator"));
    QVERIFY(!form.isNull());
    for (QDomElement e = form.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Item")) {
            if (!e.attribute(QStringLiteral("value")).isEmpty())
                m_items.insert(e.attribute(QStringLiteral("ItemName")));
        } else if (e.childNodes().count() > 0) {
            m_lineBlocks.insert(e.tagName());
        }
    }
}

void TstActuatorSetupFiles::picturesAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // Rows come from the tables, so a new group, type or mounting number is tested without an edit
    // here. The three kinds of picture differ in their required size.
    for (int g = 1; g <= actuatorGroupCount; ++g)
        QTest::newRow(qPrintable(groupPictureName(g))) << groupPictureName(g) << QSize(180, 130);
    for (const TypePicture &p : typePictures())
        QTest::newRow(qPrintable(p.picture())) << p.picture() << QSize(150, 110);
    for (int n : mountingPictureNumbers()) {
        const QString name = mountingPictureName(n);
        QTest::newRow(qPrintable(name)) << name << QSize(200, 170);
    }
}

void TstActuatorSetupFiles::picturesAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The program looks pictures up as .bmp first.
    const QString path = kovatest::generatedProgramDir() + QStringLiteral("/img/") + name
                         + QStringLiteral(".bmp");
    // Checked before the size so that a missing file is reported by its path and not as a size
    // mismatch.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(bmpSize(path), size);
}

void TstActuatorSetupFiles::everyMountingPictureIsListed()
{
    // Every number a type can show, in any use and guide, must be among the drawn ones.
    const QList<int> listed = mountingPictureNumbers();
    QSet<int> used;
    // The ids run one past each end of 1 to 29, so pictures offered for an id without a type must
    // be listed too.
    for (int t = 0; t <= 30; ++t) {
        for (ActuatorUse use : {ActuatorUse::Positioning, ActuatorUse::Pushing, ActuatorUse::Transfer}) {
            for (bool guide : {true, false}) {
                for (int n : mountingPictures(t, use, guide)) {
                    if (n != 0)
                        used.insert(n);
                }
            }
        }
        if (useButtonsSetup(t).slot4Picture != 0)
            used.insert(useButtonsSetup(t).slot4Picture);
    }
    // Equality works in both directions: a number that is shown but not listed fails, and so does
    // a listed number that nothing shows. Order and repeats in the list do not matter.
    QCOMPARE(used, QSet<int>(listed.begin(), listed.end()));
}

void TstActuatorSetupFiles::languageHasEveryText()
{
    // Missing names are gathered and reported together at the end, so one run shows all the gaps
    // instead of stopping at the first.
    QStringList missing;
    const auto need = [&](const QString &key) {
        if (!m_items.contains(key))
            missing << key;
    };
    for (int g = 1; g <= actuatorGroupCount; ++g) {
        need(groupLabelName(g) + QStringLiteral(".Caption"));
        for (const TypeGroupBox &box : typeGroupBoxes(g))
            need(box.name + QStringLiteral(".Caption"));
    }
    for (const TypePicture &p : typePictures()) {
        need(p.label() + QStringLiteral(".Caption"));
        // A description is an element of its own, named by the prefix and the type id, so it is
        // looked up among the line blocks and not among the items.
        const QString block = QLatin1String(typeDescriptionPrefix) + QString::number(p.typeId);
        if (!m_lineBlocks.contains(block))
            missing << block;
    }
    for (int t = 1; t <= actuatorTypeCount; ++t) {
        // A type without mounting items becomes an empty list, which fails the next check instead
        // of passing because there was nothing to look up.
        const QList<MountingItem> items = mountingItems(t).value_or(QList<MountingItem>());
        QVERIFY(!items.isEmpty());
        for (const MountingItem &item : items)
            need(item.itemKey);
        // These keys are complete as the table gives them, so no ".Caption" is appended, unlike
        // the group, box and type names above.
        const ControllerTextKeys k = controllerTextKeys(t);
        for (const QString &key : {k.changeCaption, k.changeHint, k.setPartNumberLabel, k.controllerLabel,
                                   k.partNumberNote})
            need(key);
    }
    // These keys are written out here and not derived from a table, so a renamed or added control
    // needs a matching edit in this list.
    for (const char *key : {"RdoUse1.Caption", "RdoUse2.Caption", "RdoUse3.Caption", "RdoIn.Caption",
                            "RdoNo.Caption", "LblUse.Caption", "LblGuide.Caption", "LblMs.Caption",
                            "ImageType1.Hint", "Image_Actuator_MS_1.Hint", "SkbNext.Caption",
                            "SkbReturn.Caption", "SkbCancel.Caption", "LblStroke.Caption",
                            "LblTemperature.Caption", "LblF.Caption", "Lblyadangsudu.Caption",
                            "Lblm_jig.Caption", "LblTime_Ratio.Caption", "Lblm.Caption",
                            "Lblbansongsudu.Caption", "Lblpianxinjuli.Caption", "LblL1.Caption",
                            "Lblbansongwuzhiliang.Caption", "LblL.Caption", "LblV.Caption",
                            "LblLxyz.Caption", "Lbla1.Caption", "Lbla2.Caption"})
        need(QString::fromLatin1(key));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

KOVA_REGISTER_TEST(TstActuatorSetupFiles);
#include "tst_ActuatorSetupFiles.moc"
