/*
 * Pins the texts the rotary tool shows and stores: result rows, catalogue specifications, history
 * values, picture names and web page choices. A test fills a plain input by hand, calls functions
 * of the rotary namespace and compares the strings they return, without opening a form. Result
 * rows are found by a fixed index (0 inertia, 1 torque, 2 acceleration, 3 deceleration, 4 speed, 5
 * radial load, 7 thrust load B, 8 moment), so changing the row order breaks these tests even when
 * the texts stay right.
 */
#include "RotaryHistoryKeys.h"
#include "RotaryResultTexts.h"

#include "RotaryRows.h"
#include "TestRegistry.h"
#include "history/HistoryReader.h"

#include <QTest>

// Qt Test runs the private slots as tests; a slot ending in _data is not a test itself but
// supplies the rows for the slot of the same name.
class TstRotaryTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultRows();
    void staticLoadRows();
    void rowsInOtherUnits();
    void zeroAllowableRatio();
    void missingAllowable();
    void specifications();
    void historyKeys();
    void listValueSurvivesTheHistoryFile();
    void clamping();
    void pictureNames_data();
    void pictureNames();
    void controllerPictures_data();
    void controllerPictures();
    void webPages();
};

// Checks rounding, ranges and ratios for a moving load. Ratios come from the unrounded values:
// 0.9807 against 4 is 24.5%.
void TstRotaryTexts::resultRows()
{
    TRotaryResult r;
    r.Inertia = 0.001;
    r.InertiaAllow = 0.0082;
    r.Torque = 0.0785398;
    r.TorqueAllow = 1.00952;
    r.Accel = 3000;
    r.Decel = 2500;
    r.AccelMin = 100;
    r.AccelMax = 10000;
    r.Speed = 100;
    r.SpeedMin = 1;
    r.SpeedMax = 420;
    r.ThrustLoadB = 0.9807;
    r.ThrustAllowB = 4;
    r.RadialAllow = 4;
    r.ThrustAllowA = 4;
    r.MomentAllow = 0.4;
    const auto rows = rotary::resultRowTexts(r, true);
    // A small allowable takes the digits its ratio is read from: not "0.001 / 0-0.008 /
    // 12.2%", whose figures give 12.5 %.
    QCOMPARE(rows[0].value, QStringLiteral("0.0010"));
    QCOMPARE(rows[0].allowable, QStringLiteral("0-0.0082"));
    QCOMPARE(rows[0].ratio, QStringLiteral("12.2%"));
    // The rows are texts made at the time of the call, so a changed limit needs a new call. Here
    // 0.001 / 0.0024 gives 41.7%, while the rows built earlier keep their 0.0082 limit for the
    // checks below.
    r.InertiaAllow = 0.0024;
    QCOMPARE(rotary::resultRowTexts(r, true)[0].allowable, QStringLiteral("0-0.0024"));
    QCOMPARE(rotary::resultRowTexts(r, true)[0].ratio, QStringLiteral("41.7%"));
    QCOMPARE(rows[1].value, QStringLiteral("0.079"));
    // Acceleration shows both ends of its range, but the ratio is taken against the upper end
    // only: for deceleration 2500 / 10000 is 25.0%, and for speed 100 / 420 is 23.8%.
    QCOMPARE(rows[2].allowable, QStringLiteral("100-10000"));
    QCOMPARE(rows[3].ratio, QStringLiteral("25.0%")); // decel against AccelMax too
    QCOMPARE(rows[4].ratio, QStringLiteral("23.8%"));
    QCOMPARE(rows[7].value, QStringLiteral("0.98"));
    QCOMPARE(rows[7].allowable, QStringLiteral("0-4.00"));
    QCOMPARE(rows[7].ratio, QStringLiteral("24.5%"));
}

// With the second argument false only the torque row applies; 1 / 1.2 gives its 83.3%.
void TstRotaryTexts::staticLoadRows()
{
    TRotaryResult r;
    r.Torque = 1;
    r.TorqueAllow = 1.2;
    const auto rows = rotary::resultRowTexts(r, false);
    QVERIFY(rows[1].applies);
    QCOMPARE(rows[1].ratio, QStringLiteral("83.3%"));
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) {
        QVERIFY(!rows[i].applies);
        // The three texts are joined before comparing, so a row that does not apply must yield
        // exactly three dashes in total, with no number left in any of its columns.
        QCOMPARE(rows[i].value + rows[i].allowable + rows[i].ratio, QStringLiteral("---"));
    }
}

// A row in another unit converts its value and allowable and writes that unit's decimals; the
// ratio stays the one of the base values.
void TstRotaryTexts::rowsInOtherUnits()
{
    TRotaryResult r;
    r.Torque = 0.0786;
    r.TorqueAllow = 0.3;
    r.RadialLoad = 9.807;
    r.RadialAllow = 60;
    // One entry per result row, holding a conversion and its number of decimals. Entries left as
    // constructed have no conversion, and their rows must keep the base unit.
    std::array<rotary::RowUnit, 9> units;
    units[1] = {[](double x) { return x * 100; }, 1};            // N.cm
    units[5] = {[](double x) { return x / 4.4482216152605; }, 2}; // lbf
    const auto rows = rotary::resultRowTexts(r, true, units);
    QCOMPARE(rows[1].value, QStringLiteral("7.9"));
    QCOMPARE(rows[1].allowable, QStringLiteral("0-30.0"));
    // 0.0786 / 0.3 is 26.2%. Dividing the shown figures, 7.9 / 30.0, would give 26.3%, so this
    // line fails if the ratio is ever taken after conversion and rounding.
    QCOMPARE(rows[1].ratio, QStringLiteral("26.2%"));
    QCOMPARE(rows[5].value, QStringLiteral("2.20"));
    QCOMPARE(rows[5].allowable, QStringLiteral("0-13.49"));
    QCOMPARE(rows[5].ratio, QStringLiteral("16.3%"));
    QCOMPARE(rows[6].allowable, QStringLiteral("0-0.00")); // no conversion: the catalogue's
}

// A zero limit is still a limit: it is printed as a range, and only the ratio becomes a dash. 0 /
// 0 and 0.5 / 0 are both covered, since floating point gives NaN for one and infinity for the
// other.
void TstRotaryTexts::zeroAllowableRatio()
{
    TRotaryResult r;
    r.RadialLoad = 0;
    r.RadialAllow = 0;
    r.MomentLoad = 0.5;
    r.MomentAllow = 0;
    const auto rows = rotary::resultRowTexts(r, true);
    QCOMPARE(rows[5].ratio, QStringLiteral("-")); // was "NAN%"
    QCOMPARE(rows[8].ratio, QStringLiteral("-")); // was "INF%"
    QCOMPARE(rows[8].allowable, QStringLiteral("0-0.00"));
}

// A limit the catalogue does not give (-1) is no number to show or to rate against.
void TstRotaryTexts::missingAllowable()
{
    TRotaryResult r;
    r.MomentLoad = 0.5;
    r.MomentAllow = -1;
    r.Speed = 180;
    r.SpeedMin = 10;
    r.SpeedMax = -1;
    const auto rows = rotary::resultRowTexts(r, true);
    QCOMPARE(rows[8].value, QStringLiteral("0.50"));
    QCOMPARE(rows[8].allowable, QStringLiteral("-")); // was "0--1.00"
    QCOMPARE(rows[8].ratio, QStringLiteral("-"));     // was "-50.0%"
    // One unknown end drops the whole range, although the lower limit of 10 is known.
    QCOMPARE(rows[4].allowable, QStringLiteral("-")); // was "10--1"
    QCOMPARE(rows[4].ratio, QStringLiteral("-"));
}

// Checks catalogue columns turned into specification texts, including pairs such as T_MIN and
// T_MAX joined into one range.
void TstRotaryTexts::specifications()
{
    QVariantMap row = rotarytest::passingRow("X");
    // Inserting a map overwrites the columns that the passing row already has, so the values below
    // are the ones tested whatever that row holds.
    row.insert({{"Push_w", 20.0}, {"Back", 0.3}, {"Rep", 0.05}, {"Act_Type_English", "Belt"},
                {"T_MIN", 0.0}, {"T_MAX", 40.0}, {"Dew_Min", 35.0}, {"Dew_Max", 85.0},
                {"Feq_Max", 60.0}, {"Mass", 0.9}, {"Motor_Type_English", "Stepping"},
                {"Power", "24"}, {"Coms_W", 30.0}, {"Wait_W", QVariant()}, {"Instance_W", 55.0}});
    const ResultSet set = rotarytest::rowsOf({row});
    // The language picks the column by its suffix: "English" reads Act_Type_English, which gives
    // "Belt".
    const auto spec = rotary::specificationTexts(set, "English");
    QCOMPARE(spec[0].value, QStringLiteral("20"));
    QCOMPARE(spec[0].unit, QStringLiteral("deg/s"));
    QCOMPARE(spec[3].value, QStringLiteral("Belt"));
    QCOMPARE(spec[4].value, QStringLiteral("0-40"));
    QCOMPARE(spec[4].unit, QStringLiteral("°C"));
    QCOMPARE(spec[5].value, QStringLiteral("35-85"));
    QCOMPARE(spec[7].value, QStringLiteral("0.9"));
    QCOMPARE(spec[9].value, QStringLiteral("24"));
    // A NULL column must give an empty text, not a zero. The comparison treats null and empty
    // strings as equal.
    QCOMPARE(spec[11].value, QString()); // NULL
    QVERIFY(spec[8].unit.isEmpty());
}

// Fixes the names and order of the stored keys and the encoding of the list.
void TstRotaryTexts::historyKeys()
{
    rotary::RotaryHistoryState s;
    s.SGModelRow = 2;
    s.ResultModelNo = "RTA20";
    s.SelType = 1;
    s.CbpinfanIndex = -1;
    // Mixes both line endings on purpose: "\n" and "\r\n" are each stored as one "$1", which keeps
    // the value on a single line. Decoding writes "\r\n" for both, so a lone "\n" does not come
    // back as it was.
    s.momentListXml = "<xml>\n<a/>\r\n<b/>\n</xml>";
    const core::history::HistoryKeys keys = rotary::rotaryHistoryKeys(s);
    QStringList names;
    for (const auto &k : keys)
        names << k.first;
    QCOMPARE(names, (QStringList{"SGModelRow", "ResultModelNo", "SelType", "CbpinfanIndex",
                                 "ADOQUERY1"}));
    QCOMPARE(keys.at(4).second, QStringLiteral("<xml>$1<a/>$1<b/>$1</xml>"));
    QCOMPARE(rotary::decodeListValue(keys.at(4).second),
             QStringLiteral("<xml>\r\n<a/>\r\n<b/>\r\n</xml>"));
    // An index of -1, nothing selected, is stored as it stands and not clamped.
    QCOMPARE(keys.at(3).second, QStringLiteral("-1"));
}

void TstRotaryTexts::listValueSurvivesTheHistoryFile()
{
    // A list far longer than the old 200000-byte read buffer comes back whole.
    QString xml = "<xml>\r\n";
    // The lines end in "\r\n" because decoding returns that ending; with "\n" the final comparison
    // would fail. The backslash in the path checks that writer and reader do not treat it as an
    // escape.
    while (xml.size() < 300000)
        xml += "<z:row NO='1' d1='C:\\temp' Result_m='0.5'/>\r\n";
    xml += "</xml>";
    core::history::HistoryWriter writer;
    writer.addSection("FrmRotary");
    writer.addValue("ADOQUERY1", rotary::encodeListValue(xml));
    QTemporaryDir dir;
    QFile file(dir.filePath("History.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(writer.toBytes());
    // Closing flushes the buffered bytes, so the reader, which opens the file by name, sees all of
    // it.
    file.close();
    core::history::HistoryReader reader(file.fileName());
    QCOMPARE(rotary::decodeListValue(reader.readString("FrmRotary", "ADOQUERY1", QString())), xml);
}

// An index past the end of a one-entry list falls to 0, a negative one also gives 0, and a valid
// one is kept. An empty list has no valid index and gives -1, the value Qt uses for no current
// item.
void TstRotaryTexts::clamping()
{
    QCOMPARE(rotary::clampIndex(1, 1), 0);
    QCOMPARE(rotary::clampIndex(3, 1), 0);
    QCOMPARE(rotary::clampIndex(2, 4), 2);
    QCOMPARE(rotary::clampIndex(-1, 4), 0);
    QCOMPARE(rotary::clampIndex(0, 0), -1);
}

// The first digit of the name follows friction (1 without, 2 with) and the second the axis (1 on,
// 2 off). Mount 0, 1 and 2 give the endings F90, 0 and 90.
void TstRotaryTexts::pictureNames_data()
{
    QTest::addColumn<bool>("friction");
    QTest::addColumn<bool>("off");
    QTest::addColumn<int>("mount");
    QTest::addColumn<QString>("name");
    QTest::newRow("no friction, on axis, -90") << false << false << 0 << "Rotary_JiaoDu_11_F90.jpg";
    QTest::newRow("no friction, off axis, 0") << false << true << 1 << "Rotary_JiaoDu_12_0.jpg";
    QTest::newRow("friction, on axis, 90") << true << false << 2 << "Rotary_JiaoDu_21_90.jpg";
    QTest::newRow("friction, off axis, 90") << true << true << 2 << "Rotary_JiaoDu_22_90.jpg";
}

void TstRotaryTexts::pictureNames()
{
    QFETCH(bool, friction);
    QFETCH(bool, off);
    QFETCH(int, mount);
    QFETCH(QString, name);
    QCOMPARE(rotary::angleDrawingName(friction, off, mount), name);
    // The load drawing depends on friction alone, so it must stay the same across axis and mount.
    QCOMPARE(rotary::loadDrawingName(friction),
             friction ? QStringLiteral("Rotary_DiGangFuHe.jpg")
                      : QStringLiteral("Rotary_GuanXingFuHe.jpg"));
}

// The code is normally the first five characters of the controller text. "RUBKDG-R1" would be cut
// to "RUBKD", which is mapped to "RUBKDG". The key ends at the first dot while the file name keeps
// it, and a text that climbs out of the folder yields neither.
void TstRotaryTexts::controllerPictures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("five characters") << "RUBK6-R1" << "RUBK6.jpg" << "RUBK6";
    QTest::newRow("RUBKD stands for RUBKDG") << "RUBKDG-R1" << "RUBKDG.jpg" << "RUBKDG";
    QTest::newRow("short code") << "RUB" << "RUB.jpg" << "RUB";
    QTest::newRow("a dot shortens the key") << "RU.K1" << "RU.K1.jpg" << "RU";
    QTest::newRow("no path out of img") << "../x" << "" << "";
}

void TstRotaryTexts::controllerPictures()
{
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(QString, key);
    const rotary::ControllerPicture p = rotary::controllerPicture(text);
    QCOMPARE(p.file, file);
    QCOMPARE(p.key, key);
}

// Page kind and address key must agree: Russian uses the English catalogue and so shares the
// English key, while an unknown language gets no page and an empty key.
void TstRotaryTexts::webPages()
{
    QCOMPARE(rotary::webPageFor("Japanese"), rotary::WebPage::ProductPage);
    QCOMPARE(rotary::webPageFor("Italian"), rotary::WebPage::OwnCatalogue);
    QCOMPARE(rotary::webPageFor("Russian"), rotary::WebPage::EnglishCatalogue);
    QCOMPARE(rotary::webPageFor("Klingon"), rotary::WebPage::None);
    // The addresses are set up in System.ini by these keys; the program knows none itself.
    QCOMPARE(rotary::webAddressKey("Japanese"), QStringLiteral("Rotary_Japanese"));
    QCOMPARE(rotary::webAddressKey("Italian"), QStringLiteral("Rotary_Italian"));
    QCOMPARE(rotary::webAddressKey("English"), QStringLiteral("Rotary_English"));
    QCOMPARE(rotary::webAddressKey("Russian"), QStringLiteral("Rotary_English"));
    QCOMPARE(rotary::webAddressKey("Klingon"), QString());
}

KOVA_REGISTER_TEST(TstRotaryTexts);
#include "tst_RotaryTexts.moc"
