// The report's speed chart is held as a recorded drawing. It must show what the 4x picture of
// the chart showed: the same axes, texts, curves and titles in the same places, on the page
// at any scale and on a 1200-dpi device such as the PDF export.
#include "ChartPicture.h"
#include "ChartUnits.h"
#include "DrawingRaster.h"
#include "PrintTestEnvironment.h"
#include "ReportLogo.h"
#include "ReportPage.h"
#include "ReportRenderer.h"
#include "TFrmActuatorReport.h"
#include "TFrmRotaryReport.h"
#include "TFrmpringdetael.h"
#include "TestRegistry.h"
#include "widgets/SpeedChartView.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <memory>

namespace {

struct ChartCase
{
    QSizeF box;
    QString left, right, bottom;
    double speedMax = 120, positionMax = 120, timeMax = 1.5;
};

} // namespace

Q_DECLARE_METATYPE(ChartCase)

namespace {

std::unique_ptr<SpeedChartView> makeChart(const ChartCase &c)
{
    auto view = std::make_unique<SpeedChartView>();
    view->resize(900, 300);
    view->show();
    core::SpeedChartData data;
    data.speed = {{0, 0}, {0.1, c.speedMax * 0.8}, {c.timeMax * 0.6, c.speedMax * 0.8},
                  {c.timeMax * 0.7, 0}};
    data.position = {{0, 0}, {c.timeMax * 0.7, c.positionMax * 0.9}};
    data.speedAxis = {c.speedMax, c.speedMax / 4};
    data.positionAxis = {c.positionMax, c.positionMax / 4};
    data.timeAxis = core::ChartAxis{c.timeMax, c.timeMax / 5};
    view->showMotion(data);
    view->setAxisTitles(c.left, c.right, c.bottom);
    QCoreApplication::processEvents();
    return view;
}

// How far two pictures of one size differ: the share of pixels whose grey differs by more than
// a quarter of the range (anti-aliased edges differ by less), and whether the dark pixels of one
// lie where the other has ink too.
struct Difference
{
    double strongShare = 1.0;
    double inkMissed = 1.0;
};

Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    if (a.size() != b.size() || a.isNull())
        return d;
    qint64 strong = 0, ink = 0, missed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int ga = qGray(a.pixel(x, y));
            const int gb = qGray(b.pixel(x, y));
            strong += std::abs(ga - gb) > 64 ? 1 : 0;
            if (ga < 96) {
                ++ink;
                // A pixel or two of shift at 4x is anti-aliasing, not a moved text.
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx) {
                        const QPoint p(x + dx, y + dy);
                        near = b.rect().contains(p) && qGray(b.pixel(p)) < 160;
                    }
                missed += near ? 0 : 1;
            }
        }
    }
    d.strongShare = double(strong) / (a.width() * a.height());
    d.inkMissed = ink ? double(missed) / ink : 0.0;
    return d;
}

// A played picture sets a text by its font's ascent in whole device px: at 96 dpi that puts a
// text up to half a design px (2 px at 4x) off, which changes the edges of every glyph and rule
// it meets. Measured: 0.6 to 1.0 % of the pixels, none of them away from the other's ink.
constexpr double kEdgeShare = 0.015;

QByteArray describe(const Difference &d)
{
    return QByteArray::number(d.strongShare * 100, 'f', 3) + "% differ, "
           + QByteArray::number(d.inkMissed * 100, 'f', 3) + "% of the ink missing";
}

// The drawing played on a device of dpi into a box of scale x its size.
QImage playedAt(const QPicture &drawing, qreal scale, qreal dpi)
{
    const QSize size = (QSizeF(drawing.boundingRect().size()) * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    report::paintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace

namespace {

// The texts a drawing sets, each with where it stands on the device: a paint device that
// draws nothing and keeps what it is given.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF at;
    };

    explicit TextRecorder(const QSize &size) : m_size(size), m_engine(this) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<Text> &texts() const { return m_texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return int(m_size.width() * 25.4 / 96);
        case PdmHeightMM: return int(m_size.height() * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            m_owner->m_texts.append({item.text(), painter()->transform().map(p)});
        }
        Type type() const override { return User; }

    private:
        TextRecorder *m_owner;
    };

    QSize m_size;
    mutable Engine m_engine;
    QList<Text> m_texts;
};

struct AxisTitleCase
{
    QString tool;     // form of the language file
    QString language; // language file
    QString speedUnit, positionUnit;
    double speedFactor = 1.0, positionFactor = 1.0; // shown value of one base unit
    QSizeF box;
};

} // namespace

Q_DECLARE_METATYPE(AxisTitleCase)

class TstChartPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyAxisTitleWhole_data();
    void everyAxisTitleWhole();
    void drawingShowsTheChart_data();
    void drawingShowsTheChart();
    void drawingKeepsItsTextSizeOnEveryDevice_data();
    void drawingKeepsItsTextSizeOnEveryDevice();
    void pageDrawsTheDrawingWhereThePictureWas();
    void pdfDrawsTheChartAsThePictureShowedIt_data();
    void pdfDrawsTheChartAsThePictureShowedIt();
    void drawingIsSmall();
    void pictureFileWrittenAStripAtATime();
    void noChartNoDrawing();
    void logoAsItsPicture_data();
    void logoAsItsPicture();

private:
    PrintTestEnvironment m_env;
};

void TstChartPicture::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TstChartPicture::cleanupTestCase()
{
    m_env.tearDown();
}

// Every unit a unit button can show on the chart's two value axes, in every shipped language:
// the scheme's own and the ones the first scheme's buttons switch to.
void TstChartPicture::everyAxisTitleWhole_data()
{
    QTest::addColumn<AxisTitleCase>("chart");
    // Every unit of the two value axes: a scheme's own and those the first scheme's buttons
    // switch to. A unit and how many of it make one base unit.
    QList<QPair<QString, double>> speeds, positions, angularSpeeds, angles;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("units"));
        db.setDatabaseName(ProgramPath + QStringLiteral("data/VLKData.db"));
        QVERIFY(db.open());
        const auto units = [&db](int category) {
            QList<QPair<QString, double>> found;
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT UnitName, MultiPlier FROM UnitCategory "
                                      "WHERE UnitCategoryID = %1 ORDER BY SubUnitCategoryID")
                           .arg(category));
            while (query.next())
                found.append({query.value(0).toString(), 1.0 / query.value(1).toDouble()});
            return found;
        };
        speeds = units(1);
        positions = units(3);
        angularSpeeds = units(11);
        angles = units(10);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("units"));
    QVERIFY(speeds.size() >= 3 && positions.size() >= 4 && angularSpeeds.size() >= 3);
    const struct
    {
        const char *tool;
        QSizeF box;
        const QList<QPair<QString, double>> &speeds;
        const QList<QPair<QString, double>> &positions;
    } tools[] = {{"FrmActuator", TFrmActuatorReport::kChartSize, speeds, positions},
                 {"FrmGurippaSelect", TFrmpringdetael::kChartSize, speeds, positions},
                 {"FrmRotary", TFrmRotaryReport::kChartSize, angularSpeeds, angles}};
    for (const char *language : {"English", "Japanese"}) {
        for (const auto &tool : tools) {
            for (const auto &speed : tool.speeds) {
                for (const auto &position : tool.positions)
                    QTest::addRow("%s %s %s %s", tool.tool, language, qPrintable(speed.first),
                                  qPrintable(position.first))
                        << AxisTitleCase{QLatin1String(tool.tool), QLatin1String(language),
                                         speed.first, position.first, speed.second,
                                         position.second, tool.box};
            }
        }
    }
}

// The chart of a report with the titles the language gives its form, in the units shown, over
// slow and fast motions (one-digit tick labels among them): each title is drawn whole (on one
// line or two), none cut short with dots, and inside the box.
void TstChartPicture::everyAxisTitleWhole()
{
    QFETCH(AxisTitleCase, chart);
    const TXMLLan lan(ProgramPath + QStringLiteral("Language/%1.xml").arg(chart.language));
    QVERIFY(lan.active());
    const bool rotary = chart.tool == QLatin1String("FrmRotary");
    // The rotary form names its titles without ".Title.Caption".
    const QString suffix = rotary ? QString() : QStringLiteral(".Title.Caption");
    const auto item = [&](const char *axis) {
        return lan.GetItemValue(chart.tool, QStringLiteral("ChartTime.%1%2")
                                                .arg(QLatin1String(axis), suffix));
    };
    SpeedChartView view;
    view.resize(900, 300);
    view.show();
    for (QAbstractAxis *axis : view.chart()->axes()) {
        QFont font = axis->titleFont();
        font.setFamily(lan.fontName());
        axis->setTitleFont(font);
    }
    view.setAxisTitles(item("LeftAxis"), item("RightAxis"), item("BottomAxis"));
    QVERIFY(!view.LeftAxis->titleText().isEmpty());
    const QString baseSpeed = rotary ? QStringLiteral("deg/s") : QStringLiteral("mm/s");
    const QString basePosition = rotary ? QStringLiteral("deg") : QStringLiteral("mm");
    view.setAxisUnits({chart.speedFactor, baseSpeed, chart.speedUnit},
                      {chart.positionFactor, basePosition, chart.positionUnit});
    // Slow and fast motions with the axes in base units as the tool scales them: the speed in
    // three steps and the stroke in four (actuator, gripper), both in four (rotary table); a
    // gripper's stroke of 5 mm or less in steps of 1 mm.
    const int speedSteps = rotary ? 4 : 3;
    QList<QPair<core::ChartAxis, core::ChartAxis>> motions;
    for (const auto &[speed, position] : {std::pair{120.0, 60.0}, {600.0, 300.0}, {3000.0, 1200.0}})
        motions.append({{speed, speed / speedSteps}, {position, position / 4}});
    if (chart.tool == QLatin1String("FrmGurippaSelect"))
        motions.append({{30, 10}, {5, 1}});
    for (const auto &[speedAxis, positionAxis] : motions) {
        core::SpeedChartData data;
        data.speed = {{0, 0}, {0.1, speedAxis.maximum * 0.8}, {0.9, speedAxis.maximum * 0.8},
                      {1.0, 0}};
        data.position = {{0, 0}, {1.0, positionAxis.maximum * 0.9}};
        data.speedAxis = speedAxis;
        data.positionAxis = positionAxis;
        data.timeAxis = core::ChartAxis{1.5, 0.5};
        view.showMotion(data);
        QCoreApplication::processEvents();
        const QString motion = QStringLiteral("%1 %2, %3 %4: ")
                                   .arg(view.LeftAxis->max()).arg(chart.speedUnit)
                                   .arg(view.RightAxis->max()).arg(chart.positionUnit);
        const QStringList titles{view.LeftAxis->titleText(), view.RightAxis->titleText(),
                                 view.BottomAxis->titleText()};
        QVERIFY2(titles.at(0).contains(chart.speedUnit), qPrintable(motion + titles.at(0)));
        QVERIFY2(titles.at(1).contains(chart.positionUnit), qPrintable(motion + titles.at(1)));

        const QString labelFormat = view.LeftAxis->labelFormat();
        TextRecorder recorder(chart.box.toSize());
        {
            QPainter painter(&recorder);
            report::recordChart(&view, chart.box).play(&painter);
        }
        QString drawn;
        QStringList cut;
        const QRectF box = QRectF(QPointF(0, 0), chart.box).adjusted(-1, -1, 1, 1);
        for (const TextRecorder::Text &text : recorder.texts()) {
            drawn += text.text;
            if (text.text.contains(QLatin1String("...")) || text.text.contains(QChar(0x2026)))
                cut << text.text;
            if (!box.contains(text.at))
                cut << QStringLiteral("%1 at %2,%3").arg(text.text).arg(text.at.x())
                           .arg(text.at.y());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(motion + cut.join(QLatin1String(" | "))));
        // A title may be set on two lines: its words follow each other without the space.
        drawn.remove(u' ');
        for (QString title : titles)
            QVERIFY2(drawn.contains(title.remove(u' ')),
                     qPrintable(motion + title + QLatin1String(" not in ") + drawn));
        // The screen's chart keeps its titles and labels.
        QCOMPARE(view.LeftAxis->titleText(), titles.at(0));
        QCOMPARE(view.LeftAxis->labelFormat(), labelFormat);
    }
}

void TstChartPicture::drawingShowsTheChart_data()
{
    QTest::addColumn<ChartCase>("chart");
    const QString longJapanese = QStringLiteral("回転テーブルの角速度 deg/s");
    QTest::newRow("actuator") << ChartCase{TFrmActuatorReport::kChartSize,
                                           QStringLiteral("Speed (mm/s)"),
                                           QStringLiteral("Position (mm)"),
                                           QStringLiteral("Time (s)")};
    QTest::newRow("rotary, title on two lines")
        << ChartCase{TFrmRotaryReport::kChartSize, QStringLiteral("Angular speed deg/s"),
                     QStringLiteral("Angle deg"), QStringLiteral("Time s"), 600, 180, 2.0};
    QTest::newRow("gripper") << ChartCase{TFrmpringdetael::kChartSize,
                                          QStringLiteral("Speed (mm/s)"),
                                          QStringLiteral("Position (mm)"),
                                          QStringLiteral("Time (s)"), 50, 20, 0.5};
    QTest::newRow("rotary, Japanese")
        << ChartCase{TFrmRotaryReport::kChartSize, QStringLiteral("角速度 deg/s"),
                     QStringLiteral("角度 deg"), QStringLiteral("時間 s"), 600, 180, 2.0};
    QTest::newRow("Japanese title wrapped and set smaller")
        << ChartCase{TFrmActuatorReport::kChartSize, longJapanese, longJapanese,
                     QStringLiteral("時間 (s)")};
}

void TstChartPicture::drawingShowsTheChart()
{
    QFETCH(ChartCase, chart);
    const auto view = makeChart(chart);
    const QPicture drawing = report::recordChart(view.get(), chart.box);
    QCOMPARE(drawing.boundingRect(), QRectF(QPointF(0, 0), chart.box).toAlignedRect());
    const QImage picture = report::renderChart(view.get(), chart.box, 4.0);
    const QImage raster = report::rasteriseDrawing(drawing, 4.0);
    QCOMPARE(raster.size(), picture.size());
    QCOMPARE(raster.dotsPerMeterX(), picture.dotsPerMeterX());
    const Difference d = compare(raster, picture);
    QVERIFY2(d.strongShare < kEdgeShare && d.inkMissed < 0.002, describe(d));
    QVERIFY2(compare(picture, raster).inkMissed < 0.002, describe(compare(picture, raster)));
    // The screen's chart keeps its size and titles.
    QCOMPARE(view->LeftAxis->titleText(), chart.left);
}

// A recorded text keeps the font of the device it was recorded on; played on a device of
// another dpi it must still be the size it was in the chart's box, not grow with the dpi.
void TstChartPicture::drawingKeepsItsTextSizeOnEveryDevice_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::newRow("96 dpi image") << 96.0;
    QTest::newRow("preview at 4x, 384 dpi") << 384.0;
    QTest::newRow("printer, 600 dpi") << 600.0;
    QTest::newRow("PDF export, 1200 dpi") << 1200.0;
}

void TstChartPicture::drawingKeepsItsTextSizeOnEveryDevice()
{
    QFETCH(qreal, dpi);
    const ChartCase chart{TFrmRotaryReport::kChartSize, QStringLiteral("Angular speed deg/s"),
                          QStringLiteral("Angle deg"), QStringLiteral("Time s"), 600, 180, 2.0};
    const auto view = makeChart(chart);
    const QPicture drawing = report::recordChart(view.get(), chart.box);
    const QImage picture = report::renderChart(view.get(), chart.box, 4.0);
    const Difference d = compare(playedAt(drawing, 4.0, dpi), picture);
    QVERIFY2(d.strongShare < kEdgeShare && d.inkMissed < 0.002, describe(d));
}

// The page draws the drawing into the element's box as it drew the 4x picture, also through
// a whole page rendered at 4x.
void TstChartPicture::pageDrawsTheDrawingWhereThePictureWas()
{
    const ChartCase chart{TFrmActuatorReport::kChartSize, QStringLiteral("Speed (mm/s)"),
                          QStringLiteral("Position (mm)"), QStringLiteral("Time (s)")};
    const auto view = makeChart(chart);
    const QRectF box(QPointF(47, 600), chart.box);
    report::ReportPage withPicture;
    withPicture.addImage(QStringLiteral("QRImg"), box,
                         report::renderChart(view.get(), chart.box, 4.0));
    withPicture.layout();
    report::ReportPage withDrawing;
    withDrawing.addImage(QStringLiteral("QRImg"), box);
    QVERIFY(withDrawing.setDrawing(QStringLiteral("QRImg"),
                                   report::recordChart(view.get(), chart.box)));
    withDrawing.layout();
    const QRect region = QRectF(box.topLeft() * 4, box.size() * 4).toAlignedRect();
    const QImage old = report::renderPage(withPicture, 4.0).copy(region);
    const QImage now = report::renderPage(withDrawing, 4.0).copy(region);
    const Difference d = compare(now, old);
    QVERIFY2(d.strongShare < kEdgeShare && d.inkMissed < 0.002, describe(d));

    // One picture per element: an image set later replaces the drawing, and the reverse.
    QVERIFY(withDrawing.setImage(QStringLiteral("QRImg"), QImage()));
    QVERIFY(!withDrawing.find(QStringLiteral("QRImg"))->hasPicture());
}

// The PDF export's path: a 1200-dpi PDF device, whose engine sets text itself, read back by a
// PDF viewer at the picture's 384 dpi.
void TstChartPicture::pdfDrawsTheChartAsThePictureShowedIt_data()
{
    QTest::addColumn<ChartCase>("chart");
    QTest::addColumn<double>("extraInk"); // share of the PDF's ink the picture may lack
    QTest::newRow("actuator") << ChartCase{TFrmActuatorReport::kChartSize,
                                           QStringLiteral("Speed (mm/s)"),
                                           QStringLiteral("Position (mm)"),
                                           QStringLiteral("Time (s)")}
                              << 0.002;
    // The titles are bold. The Japanese font has no bold face: the PDF engine emboldens its
    // glyphs, the picture drew them regular. Measured: 0.2 % of the PDF's ink.
    QTest::newRow("rotary, Japanese")
        << ChartCase{TFrmRotaryReport::kChartSize, QStringLiteral("角速度 deg/s"),
                     QStringLiteral("角度 deg"), QStringLiteral("時間 s"), 600, 180, 2.0}
        << 0.005;
}

void TstChartPicture::pdfDrawsTheChartAsThePictureShowedIt()
{
    QFETCH(ChartCase, chart);
    QFETCH(double, extraInk);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: run tools/install-deps");
    const auto view = makeChart(chart);
    const QRectF box(QPointF(47, 600), chart.box);
    report::ReportPage page;
    page.addImage(QStringLiteral("QRImg"), box);
    QVERIFY(page.setDrawing(QStringLiteral("QRImg"), report::recordChart(view.get(), chart.box)));
    page.layout();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QVERIFY(report::paintPages(writer, {&page}));
    }
    const QRect region = QRectF(box.topLeft() * 4, box.size() * 4).toAlignedRect();
    QProcess convert;
    convert.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("384"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), QStringLiteral("-x"),
                             QString::number(region.x()), QStringLiteral("-y"),
                             QString::number(region.y()), QStringLiteral("-W"),
                             QString::number(region.width()), QStringLiteral("-H"),
                             QString::number(region.height()), pdf,
                             dir.filePath(QStringLiteral("chart"))});
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    const QImage fromPdf = QImage(dir.filePath(QStringLiteral("chart.png")))
                               .convertToFormat(QImage::Format_RGB32);
    const QImage picture = report::renderChart(view.get(), chart.box, 4.0);
    const Difference d = compare(fromPdf, picture);
    if (!qEnvironmentVariableIsEmpty("KOVA_SCREENSHOT_DIR")) {
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        fromPdf.save(qEnvironmentVariable("KOVA_SCREENSHOT_DIR")
                     + QStringLiteral("/ChartPicture-pdf-%1.png").arg(tag));
    }
    // The viewer anti-aliases in its own way: measured, 1.5 % of the pixels differ at edges.
    QVERIFY2(d.strongShare < 2 * kEdgeShare && d.inkMissed < extraInk, describe(d));
    // Nothing the picture showed is missing or moved.
    QVERIFY2(compare(picture, fromPdf).inkMissed < 0.002, describe(compare(picture, fromPdf)));
}

void TstChartPicture::drawingIsSmall()
{
    const ChartCase chart{TFrmpringdetael::kChartSize, QStringLiteral("Speed (mm/s)"),
                          QStringLiteral("Position (mm)"), QStringLiteral("Time (s)")};
    const auto view = makeChart(chart);
    const QPicture drawing = report::recordChart(view.get(), chart.box);
    // The 4x picture it replaces holds 324 x 194 x 16 bytes, about 4 MiB.
    QVERIFY2(drawing.size() < 256 * 1024, QByteArray::number(drawing.size()));
    // Its bytes make the same drawing again (the gripper hands it over so).
    QPicture copy;
    copy.setData(drawing.data(), drawing.size());
    QCOMPARE(report::rasteriseDrawing(copy, 1.0), report::rasteriseDrawing(drawing, 1.0));
}

// The gripper's chart file and the HTML export's picture: the bytes of the whole 4x image
// saved as BMP, drawn and written a strip at a time.
void TstChartPicture::pictureFileWrittenAStripAtATime()
{
    const ChartCase chart{TFrmpringdetael::kChartSize, QStringLiteral("Speed (mm/s)"),
                          QStringLiteral("Position (mm)"), QStringLiteral("Time (s)"),
                          50, 20, 0.5};
    const auto view = makeChart(chart);
    const QPicture drawing = report::recordChart(view.get(), chart.box);
    QByteArray streamed;
    QBuffer out(&streamed);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(report::writeDrawingBmp(out, drawing));
    QByteArray whole;
    QBuffer wholeOut(&whole);
    QVERIFY(wholeOut.open(QIODevice::WriteOnly));
    const QImage image = report::rasteriseDrawing(drawing, 4.0);
    QCOMPARE(image.size(), QSize(1296, 776));
    QVERIFY(image.save(&wholeOut, "BMP"));
    QCOMPARE(streamed.size(), whole.size());
    QVERIFY(streamed == whole);

    QBuffer readOnly(&streamed);
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QVERIFY(!report::writeDrawingBmp(readOnly, drawing));
    QVERIFY(!report::writeDrawingBmp(out, QPicture()));
}

void TstChartPicture::noChartNoDrawing()
{
    QVERIFY(report::recordChart(nullptr, TFrmActuatorReport::kChartSize).isNull());
    QVERIFY(report::rasteriseDrawing(QPicture()).isNull());
}

namespace {

// The header's logo as it was drawn into a 4x picture with its name as text.
QImage logoPicture()
{
    constexpr int scale = 4;
    QImage logo(130 * scale, 42 * scale, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(2, 5, 72, 32), 5, 5);
    p.fillPath(badge, QColor(0x1f, 0x3a, 0x5f));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 5, 72, 32), Qt::AlignCenter, QStringLiteral("KOVA"));
    p.fillRect(QRectF(80, 20, 46, 3), QColor(0xd0, 0x60, 0x20));
    return logo;
}

} // namespace

void TstChartPicture::logoAsItsPicture_data()
{
    drawingKeepsItsTextSizeOnEveryDevice_data();
}

// The logo, a drawing with its name as outlines, shows on every device the badge, the name and
// the accent line where its 4x picture had them (a missing name alone is some 6 % of the box).
void TstChartPicture::logoAsItsPicture()
{
    QFETCH(qreal, dpi);
    const QPicture logo = report::reportLogo();
    QCOMPARE(logo.boundingRect(), QRect(0, 0, 130, 42));
    const QImage played = playedAt(logo, 4.0, dpi);
    const QImage picture = logoPicture();
    const Difference d = compare(played, picture);
    QVERIFY2(d.strongShare < kEdgeShare && d.inkMissed < 0.002, describe(d));
}

KOVA_REGISTER_TEST(TstChartPicture);
#include "tst_ChartPicture.moc"
