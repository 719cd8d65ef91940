// Nothing on a report is cut off, run over or printed smaller than designed. Every text
// element of the three reports gets the longest text it can be given: the longest caption
// the tool form it copies from has for it in each shipped language, the widest number, the
// longest unit, the longest model number; then each text must fit its box at its design
// size, measured at the printer's resolution, and stay inside the box drawn round it. With the
// longest texts the print dialog takes (title, user and remarks), every text keeps to its band
// and crosses no other element and no rule, in every unit scheme.
#include "PrintTestEnvironment.h"
#include "ReportFonts.h"
#include "ReportLayout.h"
#include "TextUnits.h"
#include "TFrmActuatorReport.h"
#include "TFrmRotaryReport.h"
#include "TFrmpringdetael.h"

#include "TestRegistry.h"

#include <QDomDocument>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QMap>
#include <QScopeGuard>
#include <QTest>

namespace {

constexpr qreal kPrinterDpi = 1200.0;
// The widest value a cell shows: five digits and two decimals (a speed in mm/s or an
// acceleration in workshop units), and a range of two such values.
const QString kWidestNumber = QStringLiteral("88888.88");
const QString kWidestRange = QStringLiteral("-88.8 ~ 888.8");
// A range of a unit with three decimals (m/min): "0.120 ~ 60.000".
const QString kWidestFineRange = QStringLiteral("0.888 ~ 88.888");
// A load rate in percent: one over 1000 % is NG long before it is printed.
const QString kWidestRate = QStringLiteral("999.9%");
// An allowable range of the rotary tables, printed without spaces, as wide as the angular
// speeds in rad/s ("1.75-174.53").
const QString kWidestRotaryRange = QStringLiteral("8.88-888.88");
// A time in seconds: two digits and three decimals.
const QString kWidestTime = QStringLiteral("88.888");
// The print dialog's fields as a user may type them: a title and a name that need two lines.
const QString kLongTitle = QStringLiteral(
    "Rotary walk check with a rather long title to test clipping in the report header");
const QString kLongTitleJapanese = QStringLiteral(
    "第3ライン供給装置の回転テーブル選定確認と報告書見出しの折り返し確認");
const QString kLongUser = QStringLiteral("Alexandra Montgomery-Whitfield, Line Engineering");
const QString kLongUserJapanese = QStringLiteral("生産技術部第二課 山田太郎");
const QString kDate = QStringLiteral("2026/12/14");

// Item texts of one form of a language file, by item name.
QHash<QString, QString> formItems(const QString &languageFile, const QString &form)
{
    QHash<QString, QString> items;
    QFile file(languageFile);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return items;
    const QDomElement forms = doc.documentElement().firstChildElement(QStringLiteral("Forms"));
    for (QDomElement item = forms.firstChildElement(form).firstChildElement(); !item.isNull();
         item = item.nextSiblingElement())
        items.insert(item.attribute(QStringLiteral("ItemName")),
                     item.attribute(QStringLiteral("value")));
    return items;
}

// Texts of the language file's groups whose element name matches pattern ("MotorType\\d").
QStringList groupTexts(const QString &languageFile, const QString &pattern)
{
    QStringList texts;
    QFile file(languageFile);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return texts;
    const QRegularExpression re(QLatin1Char('^') + pattern + QLatin1Char('$'));
    const QDomElement groups = doc.documentElement().firstChildElement(QStringLiteral("Groups"));
    for (QDomElement group = groups.firstChildElement(); !group.isNull();
         group = group.nextSiblingElement()) {
        for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (re.match(e.tagName()).hasMatch())
                texts << e.text();
        }
    }
    return texts;
}

QStringList matching(const QHash<QString, QString> &items, const QString &pattern)
{
    const QRegularExpression re(QLatin1Char('^') + pattern + QLatin1Char('$'));
    QStringList texts;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (re.match(it.key()).hasMatch())
            texts << it.value();
    }
    return texts;
}

QStringList column(const QString &sql)
{
    QStringList values;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("fit")));
    if (query.exec(sql)) {
        while (query.next())
            values << query.value(0).toString();
    }
    return values;
}

qreal printedWidth(const QString &text, const report::ReportFont &font)
{
    // Measured as the printer draws it, converted back to design px.
    static QImage printer = [] {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(int(kPrinterDpi / 0.0254));
        image.setDotsPerMeterY(int(kPrinterDpi / 0.0254));
        return image;
    }();
    const QFontMetricsF metrics(report::deviceFont(font, kPrinterDpi), &printer);
    qreal widest = 0.0;
    for (const QString &line : report::splitLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The device font is scaled for a painter that maps design px onto the printer, so its
    // advances are design px already.
    return widest;
}

// The longest of the candidates as the element's font prints them.
QString longest(const QStringList &candidates, const report::ReportFont &font)
{
    QString best;
    qreal bestWidth = -1.0;
    for (const QString &text : candidates) {
        const qreal width = printedWidth(text, font);
        if (width > bestWidth) {
            best = text;
            bestWidth = width;
        }
    }
    return best;
}

struct Rule
{
    QString element;     // pattern of element names
    QStringList sources; // item-name patterns of the tool form
    QStringList values;  // further texts
};

// The frame no other frame holds that holds rect: the box a text belongs to.
QRectF boxOf(const report::ReportPage &page, const QRectF &rect)
{
    QRectF box(0, 0, 794, 1123); // on the sheet (the footer stands in the bottom margin)
    for (const report::Element &e : page.elements()) {
        if (e.kind == report::ElementKind::Frame && e.rect.width() > 200
            && e.rect.adjusted(-1, -1, 1, 1).contains(rect.center())
            && e.rect.width() * e.rect.height() < box.width() * box.height())
            box = e.rect;
    }
    return box;
}

} // namespace

class TstReportFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void longDialogTextsKeepTheirBands_data();
    void longDialogTextsKeepTheirBands();

private:
    // The tool's report in the language of file, every text at its longest, units from units.
    std::unique_ptr<ReportForm> longestReport(const QString &tool, const QString &file,
                                              const QStringList &units) const;
    static void fillHeader(ReportForm &report, const QString &tool, const QString &file,
                           const QString &title, const QString &user);
    QList<Rule> actuatorRules(const QStringList &units) const;
    QList<Rule> rotaryRules(const QStringList &units) const;
    TPrintPara longestGripperRecord(const QString &file, const QStringList &units) const;
    static void fillByRules(ReportForm &report, const QString &file, const QString &source,
                            const QList<Rule> &rules);
    static QStringList faultsOf(const report::ReportPage &page);

    PrintTestEnvironment m_env;
    QStringList m_units;
    QStringList m_models;
    QMap<QString, QStringList> m_schemeUnits; // by scheme name
};

void TstReportFit::initTestCase()
{
    QVERIFY(m_env.setUp());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fit"));
    db.setDatabaseName(ProgramPath + QStringLiteral("data/VLKData.db"));
    QVERIFY(db.open());
    m_units = column(QStringLiteral("SELECT DISTINCT UnitName FROM UnitCategory"));
    m_models = column(QStringLiteral("SELECT Model_No FROM Actuator"))
               + column(QStringLiteral("SELECT MODEL FROM Rotary"))
               + column(QStringLiteral("SELECT Model_No FROM Gurippa"));
    QVERIFY(!m_units.isEmpty());
    QVERIFY(!m_models.isEmpty());
    QSqlQuery schemes(db);
    QVERIFY(schemes.exec(QStringLiteral(
        "SELECT m.SchemeName, c.UnitName FROM UnitSchemeMaster m "
        "JOIN UnitSchemeDetail d ON d.SchemeID = m.SchemeID "
        "JOIN UnitCategory c ON c.UnitCategoryID = d.UnitCategoryID "
        "AND c.SubUnitCategoryID = d.SubUnitCategoryID")));
    while (schemes.next())
        m_schemeUnits[schemes.value(0).toString()] << schemes.value(1).toString();
    QVERIFY(m_schemeUnits.size() >= 2);
}

void TstReportFit::cleanupTestCase()
{
    QSqlDatabase::database(QStringLiteral("fit")).close();
    QSqlDatabase::removeDatabase(QStringLiteral("fit"));
    m_env.tearDown();
}

// Element names of the actuator report and what the actuator form can put there.
QList<Rule> TstReportFit::actuatorRules(const QStringList &units) const
{
    const QStringList numbers{kWidestNumber};
    const QStringList marks{QStringLiteral("OK"), QStringLiteral("NG"), QStringLiteral("-")};
    return {
        {"QRLabel\\d+_1", {"Lbl\\w+_in\\.Caption"}, {}},
        {"QRLabel\\d+_2",
         {"RdoUse\\d\\.Caption", "RdoIn\\.Caption", "RdoNo\\.Caption", "Ms_\\w+",
          "RbGuide\\d\\.Caption"},
         numbers},
        {"QRLabel\\d+_3", {}, units},
        {"Lblmingcheng\\d", {"LblName\\d+\\.Caption"}, {}},
        {"Lblmingcheng", {"LblName\\.Caption"}, {}},
        {"Lbldanwei", {"LblUnit\\.Caption"}, {}},
        {"Lblrulizhi", {"LblValue\\.Caption"}, {}},
        {"Lblrongxuzhi", {"LblMax\\.Caption"}, {}},
        {"Lblbilv", {"LblRate\\.Caption"}, {}},
        {"BtnShuoming", {"Lblpanding\\.Caption"}, {}},
        {"Lbldanwei\\d", {}, units},
        {"(Lblrulizhi|EdtT)\\d", {}, numbers},
        {"Lblrongxuzhi\\d", {}, {kWidestNumber, kWidestRange, kWidestFineRange}},
        {"Lblbilv\\d", {}, {kWidestRate}},
        {"BtnShuoming\\d", {}, marks},
        {"LblT\\d", {"LblT\\d\\.Caption"}, {}},
        {"BtnT\\d", {}, units},
        {"Lblpinfan\\d_1", {"Lblpinfan\\d+\\.Caption"}, {}},
        {"Lblpinfan\\d_2", {}, m_models},
        {"QRLabel(1|4|12|9|15|19|25|22|28|32)",
         {"caption(PowerRated|Guide|Drive|Lead|Repeatability|Temperature|Humidity|BodyMass)"
          "\\.Caption",
          "LblPower_\\w+\\.Caption"},
         {}},
        {"QRLabel(2|5|13|20|26|23|29|33)", {}, {kWidestNumber, kWidestRange}},
        {"QRLabel(10|17)", {}, {}}, // guide and drive texts: added from the groups
        {"QRLabel(3|7|14|21|27|24|31|34)", {}, units},
        {"QRLabel8", {"PnlInputValue\\.Caption"}, {}},
        {"QRLabel30", {"captionSpecifications\\.Caption"}, {}},
        {"Lblpandingjieguo", {"LblRateResult\\.Caption"}, {}},
        {"QRLblProperty", {"LblProperty\\.Caption"}, {}},
        {"QRLabResult", {"panChrst\\d\\.Caption"}, {}},
    };
}

// Element names of the rotary report and what the rotary form can put there.
QList<Rule> TstReportFit::rotaryRules(const QStringList &units) const
{
    const QStringList numbers{kWidestNumber};
    const QStringList marks{QStringLiteral("OK"), QStringLiteral("NG"), QStringLiteral("-")};
    return {
        {"Lblmingcheng\\d?", {"Lblmingcheng\\d?\\.Caption"}, {}},
        {"Lbldanwei", {"Lbldanwei\\.Caption"}, {}},
        {"Lblrulizhi", {"Lblrulizhi\\.Caption"}, {}},
        {"Lblrongxuzhi", {"Lblrongxuzhi\\.Caption"}, {}},
        {"Lblbilv", {"Lblbilv\\.Caption"}, {}},
        {"BtnShuoming", {"Lblpanding\\.Caption"}, {}},
        {"Lbldanwei\\d", {}, units},
        {"(Lblrulizhi|EdtT)\\d", {}, numbers},
        {"Lblrongxuzhi\\d", {}, {kWidestNumber, kWidestRotaryRange}},
        {"Lblbilv\\d", {}, {kWidestRate}},
        {"BtnShuoming\\d", {}, marks},
        {"LblT\\d", {"LblT\\d\\.Caption"}, {}},
        {"BtnT\\d", {}, units},
        {"Lblpinfan\\d_1", {"Lblpinfan\\d\\.Caption"}, {}},
        {"Lblpinfan\\d_2", {}, m_models},
        {"Lblshiyang\\d+_1", {"Lblshiyang\\d+_1\\.Caption"}, {}},
        {"Lblshiyang\\d+_2", {}, {kWidestNumber, kWidestRange}},
        {"Lblshiyang\\d+_3", {}, units},
        {"Lbl\\w+_in|LbLI_in", {"Lbl\\w+_in\\.Caption", "Lblmingcheng\\d\\.Caption"}, {}},
        // Inputs without a unit show a choice of the form in words: the load kind, the
        // table's type, friction and where the centre of gravity lies.
        {"Edt(fuhezhonglei|Leixing|FR|Pos)_in",
         {"Lbl(Jinfuhe|Guanxingfuhe|Jibenxing|Gaojingduxing)_Result\\.Caption",
          "Rb(FR|Pos)\\d\\.Caption"},
         {}},
        {"Edt\\w+_in", {}, numbers},
        {"Btn\\w+_in", {}, units},
        {"LblInput", {"PnlInputValue\\.Caption"}, {}},
        {"LblShiyang", {"Lblshiyang\\.Caption"}, {}},
        {"Lblpandingjieguo", {"Lblpandingjieguo\\.Caption"}, {}},
        {"QRLblProperty", {"Lblteixing\\.Caption"}, {}},
        {"QRLabResult", {"Lblxuandingjieguo\\.Caption"}, {}},
    };
}

// The print record as the gripper tool fills it, every field at its longest.
TPrintPara TstReportFit::longestGripperRecord(const QString &file,
                                                const QStringList &units) const
{
    const QHash<QString, QString> items = formItems(file, QStringLiteral("FrmGurippaSelect"));
    const report::ReportFont font;
    const auto pick = [&items, &font](const QString &pattern) {
        return longest(matching(items, pattern), font);
    };
    const QString unit = longest(units, font);
    const QString model = longest(m_models, font);
    const QString number = kWidestNumber + unit;
    TPrintPara p;
    for (int i = 0; i < 15; ++i)
        p.Inputs << TInPutNameValue{pick("Lbl\\w+_in\\.Caption"), {}, number, {}};
    const QString specName = pick("Lbl(STR_ALL|HAND_SHOW|OC_SP|OA_SP|GB_S|GB_NS1|SHOCK1|OND_H"
                                  "|STD_H|WEIGHT_H|POWER|POWER_MIN1|POWER_MAX1|DriveMethod1"
                                  "|FingerGuideType1|MotorType1)\\.Caption");
    const QString secondLine = pick("(LblGB_NS2|LblPOWER_M\\w+2)\\.Caption");
    for (int i = 0; i < 12; ++i)
        p.Specs << TInPutNameValue{specName, i % 3 ? QString() : secondLine, number, {}};
    p.PropertyHeading = pick("LblProperty\\.Caption");
    const QString property = pick("Lbl(SP|ACC|DEC|STR_CAL|OASP|OABegin1)\\.Caption");
    for (int i = 0; i < 6; ++i)
        p.Properties << TInPutNameValue{property, {}, kWidestNumber, unit};
    for (int i = 0; i < 5; ++i)
        p.CycleTimes << TResultValue{pick("LblT\\d?\\.Caption"), kWidestTime, {}, {},
                                     QStringLiteral("ms"), {}};
    p.LoadColumns = {pick("LblContent\\.Caption"), pick("LblValue\\.Caption"),
                     pick("LblMax\\.Caption"), pick("LblRate\\.Caption"),
                     pick("LblUnit\\.Caption")};
    const QString loadName = pick("(LblContent\\d|LblMoment\\d)\\.Caption");
    for (int i = 0; i < 6; ++i)
        p.LoadRows << TResultValue{loadName, kWidestNumber, kWidestNumber, kWidestRate, unit,
                                   QStringLiteral("NG")};
    p.Device = {pick("LblDevice\\.Caption"), pick("LblNumber\\.Caption"),
                pick("LblModel_No\\.Caption"), pick("LblController\\.Caption"),
                pick("LblSoftware\\.Caption"), pick("LblTeaching_box\\.Caption"),
                model, model, model, model};
    p.ResultHeading = pick("PnlResultTitle\\d\\.Caption");
    p.InputHeading = pick("PnlInputValue\\.Caption");
    p.SpecHeading = pick("LblSpecifications\\.Caption");
    p.LoadHeading = pick("LblDetermine\\.Caption");
    return p;
}

// Each named text element takes the longest text its rule (the first that matches its name)
// offers, or the report's own caption where the tool form gives none.
void TstReportFit::fillByRules(ReportForm &report, const QString &file, const QString &source,
                               const QList<Rule> &rules)
{
    const QHash<QString, QString> items = formItems(file, source);
    const QHash<QString, QString> own = formItems(file, report.formName());
    const QStringList guideAndDrive = groupTexts(file, QStringLiteral("(Guide|Drive)\\d+"));
    for (report::Element &e : report.page().elements()) {
        if (e.kind != report::ElementKind::Text || e.name.isEmpty())
            continue;
        const QString ownCaption = own.value(e.name + QStringLiteral(".Caption"));
        for (const Rule &rule : rules) {
            if (!QRegularExpression(QLatin1Char('^') + rule.element + QLatin1Char('$'))
                     .match(e.name).hasMatch())
                continue;
            QStringList candidates = rule.values;
            for (const QString &pattern : rule.sources)
                candidates << matching(items, pattern);
            if (rule.element == QLatin1String("QRLabel(10|17)"))
                candidates << guideAndDrive;
            if (!ownCaption.isEmpty())
                candidates << ownCaption;
            if (!candidates.isEmpty())
                e.text = longest(candidates, e.font);
            break;
        }
    }
}

// What a reader would see as wrong: a text set smaller than designed, wider than its box, broken
// inside a word, or standing outside the box drawn round it.
QStringList TstReportFit::faultsOf(const report::ReportPage &page)
{
    QStringList faults;
    for (const report::Element &e : page.elements()) {
        if (!e.visible || e.kind != report::ElementKind::Text || e.text.trimmed().isEmpty())
            continue;
        const QString what = QStringLiteral("%1 \"%2\"").arg(e.name, e.text);
        if (e.laidPointSize < e.font.pointSize - 1e-9)
            faults << what + QStringLiteral(" shrinks to %1 pt").arg(e.laidPointSize);
        const qreal width = printedWidth(e.laidLines.join(u'\n'), e.font);
        if (e.laidCut || (!e.autoSize && !e.wordWrap && width > e.laidRect.width() + 0.01))
            faults << what
                          + QStringLiteral(" needs %1 px, has %2").arg(width).arg(e.laidRect.width());
        // A wrapped text breaks between words only: no word is wider than its box.
        // Japanese breaks between any two characters; a Latin word must not.
        const bool latin = report::textUnits(e.text) == e.text.size();
        if (e.wordWrap && latin) {
            const QStringList words = e.text.split(QRegularExpression(QStringLiteral("\\s+")),
                                                   Qt::SkipEmptyParts);
            for (const QString &word : words) {
                if (printedWidth(word, e.font) > e.laidRect.width() + 0.01)
                    faults << what + QStringLiteral(" breaks the word \"%1\"").arg(word);
            }
            if (e.laidLines.join(u' ').simplified() != e.text.simplified())
                faults << what + QStringLiteral(" is broken inside a word: ")
                              + e.laidLines.join(u'|');
        }
        // A wrapped text keeps to the height of its box: lines beyond it run into the row below.
        if (e.wordWrap && !e.autoSize && e.laidRect.height() > e.rect.height() + 0.5)
            faults << what + QStringLiteral(" takes %1 lines, %2 px for %3")
                                 .arg(e.laidLines.size()).arg(e.laidRect.height())
                                 .arg(e.rect.height());
        const QRectF inked(e.laidRect.topLeft(), QSizeF(width, e.laidRect.height()));
        const QRectF anchor = e.rect.isEmpty() ? QRectF(e.rect.topLeft(), QSizeF(1, 1)) : e.rect;
        if (!boxOf(page, anchor).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inked))
            faults << what + QStringLiteral(" leaves its box: %1,%2 to %3,%4")
                                 .arg(inked.left()).arg(inked.top()).arg(inked.right())
                                 .arg(inked.bottom());
    }
    faults.removeDuplicates();
    return faults;
}

void TstReportFit::everyTextFits_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "Japanese"}) {
        for (const char *tool : {"actuator", "rotary", "gripper"})
            QTest::addRow("%s %s", tool, language) << QString::fromLatin1(tool)
                                                    << QString::fromLatin1(language);
    }
}

// Makes the language of file the one of the reports and the forms until the guard ends.
namespace {
auto useLanguage(TBaseClass &base, const QString &file, const TBaseClass &restoreTo)
{
    base.Lan = std::make_unique<TXMLLan>(file);
    TBaseClass *previous = BaseClass;
    BaseClass = &base;
    kovatest::setFormTexts(*base.Lan);
    return qScopeGuard([previous, &restoreTo] {
        BaseClass = previous;
        kovatest::setFormTexts(*restoreTo.Lan);
    });
}
} // namespace

std::unique_ptr<ReportForm> TstReportFit::longestReport(const QString &tool, const QString &file,
                                                        const QStringList &units) const
{
    if (tool == QLatin1String("gripper")) {
        auto gripper = std::make_unique<TFrmpringdetael>();
        gripper->ApplyTexts();
        gripper->FillReport(longestGripperRecord(file, units));
        return gripper;
    }
    if (tool == QLatin1String("rotary")) {
        auto rotary = std::make_unique<TFrmRotaryReport>();
        rotary->ApplyTexts();
        fillByRules(*rotary, file, QStringLiteral("FrmRotary"), rotaryRules(units));
        return rotary;
    }
    auto actuator = std::make_unique<TFrmActuatorReport>();
    actuator->ApplyTexts();
    fillByRules(*actuator, file, QStringLiteral("FrmActuator"), actuatorRules(units));
    // The motor type, the longest text without a unit, closes the input rows; the longest
    // summaries leave it one row from the box's end.
    QWidget panel;
    panel.setObjectName(QStringLiteral("PnlOtherCondition4"));
    auto *label = new QLabel(&panel);
    label->setObjectName(QStringLiteral("LblMotor_type_in"));
    label->setText(formItems(file, QStringLiteral("FrmActuator"))
                       .value(QStringLiteral("LblMotor_type_in.Caption")));
    auto *value = new QLabel(&panel);
    value->setObjectName(QStringLiteral("RetMotor_type_in"));
    value->setText(longest(groupTexts(file, QStringLiteral("MotorType\\d+")), {}));
    actuator->RowIndex = TFrmActuatorReport::kInputRows - 1;
    actuator->AddInputRow(&panel);
    return actuator;
}

// The title band as the print dialog fills it.
void TstReportFit::fillHeader(ReportForm &report, const QString &tool, const QString &file,
                              const QString &title, const QString &user)
{
    const QHash<QString, QString> dialog = formItems(file, QStringLiteral("FrmPrint"));
    const QString colon = tool == QLatin1String("gripper") ? QStringLiteral(": ") : QString();
    report.setText(QStringLiteral("QRLblCaption"),
                   dialog.value(QStringLiteral("lblCaption.Caption")) + colon);
    report.setText(QStringLiteral("QRLblUser"),
                   dialog.value(QStringLiteral("lbluse.Caption")) + colon);
    report.setText(QStringLiteral("QRLblDate"),
                   dialog.value(QStringLiteral("lbldate.Caption")) + colon);
    report.setText(QStringLiteral("QRCaption"), title);
    report.setText(QStringLiteral("QRUser"), user);
    report.setText(QStringLiteral("QRDate"), kDate);
}

void TstReportFit::everyTextFits()
{
    QFETCH(QString, tool);
    QFETCH(QString, language);
    const QString file = ProgramPath + QStringLiteral("Language/%1.xml").arg(language);
    TBaseClass base;
    const auto restore = useLanguage(base, file, m_env.base);

    const std::unique_ptr<ReportForm> report = longestReport(tool, file, m_units);
    if (tool == QLatin1String("actuator"))
        QVERIFY(!report->text(QStringLiteral("QRLabel%1_2").arg(TFrmActuatorReport::kInputRows))
                     .isEmpty());
    // The title band with the longest texts a user types that still show whole.
    const bool japanese = language == QLatin1String("Japanese");
    fillHeader(*report, tool, file, japanese ? kLongTitleJapanese : kLongTitle,
               japanese ? kLongUserJapanese : kLongUser);
    report->Prepare();
    const QString shots = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        report->RenderImage(1.5).save(
            QStringLiteral("%1/fit_%2_%3.png").arg(shots, tool, language.left(2).toLower()));
    const QStringList faults = faultsOf(report->page());
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size())
                                          + faults.join(u'\n')));
}

namespace {

// A text of exactly length characters: words of the language, repeated.
QString dialogText(const QString &words, int length)
{
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}

// Where the ink of each line of a text stands: its advance from the side it is aligned to, one
// line high. Empty lines take no room.
QList<QRectF> inkOf(const report::Element &e)
{
    QList<QRectF> ink;
    const QFont font = report::deviceFont(
        {e.font.family, e.laidPointSize > 0 ? e.laidPointSize : e.font.pointSize, e.font.bold,
         e.font.italic},
        report::kDesignDpi);
    const QFontMetricsF metrics(font, report::layoutDevice());
    for (int i = 0; i < e.laidLines.size() && i < e.laidLineRects.size(); ++i) {
        if (e.laidLines.at(i).trimmed().isEmpty())
            continue;
        const QRectF line = e.laidLineRects.at(i);
        qreal width = metrics.horizontalAdvance(e.laidLines.at(i));
        if (e.laidClipped)
            width = std::min(width, e.laidRect.width());
        qreal left = line.left();
        if (e.alignment & Qt::AlignRight)
            left = line.right() - width;
        else if (e.alignment & Qt::AlignHCenter)
            left = line.center().x() - width / 2;
        ink.append(QRectF(left, line.top(), width, line.height()));
    }
    return ink;
}

// The rules a text may not cross: every line, and the four sides of every box.
QList<QLineF> rulesOf(const report::ReportPage &page)
{
    QList<QLineF> rules;
    for (const report::Element &e : page.elements()) {
        if (!e.visible)
            continue;
        if (e.kind == report::ElementKind::Line)
            rules << e.line;
        if (e.kind == report::ElementKind::Frame) {
            const QRectF r = e.rect;
            rules << QLineF(r.topLeft(), r.topRight()) << QLineF(r.bottomLeft(), r.bottomRight())
                  << QLineF(r.topLeft(), r.bottomLeft()) << QLineF(r.topRight(), r.bottomRight());
        }
    }
    return rules;
}

// A rule runs through the inside of rect (its edges, where rules stand between cells, aside).
bool crosses(const QLineF &rule, const QRectF &rect)
{
    constexpr qreal kEdge = 1.0; // a line's leading may touch the rule below it
    const QRectF inside = rect.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    if (inside.isEmpty())
        return false;
    const QRectF span = QRectF(rule.p1(), rule.p2()).normalized();
    if (span.height() < 1e-9)
        return span.top() > inside.top() && span.top() < inside.bottom()
               && span.right() > inside.left() && span.left() < inside.right();
    return span.left() > inside.left() && span.left() < inside.right()
           && span.bottom() > inside.top() && span.top() < inside.bottom();
}

// What a reader would see as run together: a header text outside its band, a text over another
// element's text or picture, or a rule drawn through a text.
QStringList crossingsOf(const report::ReportPage &page)
{
    static const QStringList header{"QRLblCaption", "QRCaption", "QRLblUser", "QRUser",
                                    "QRLblDate", "QRDate"};
    const QRectF band(38, 83.5, 718, 34); // between the band's rules at 83 and 118
    const QList<QLineF> rules = rulesOf(page);
    struct Placed
    {
        QString name;
        QRectF rect;
    };
    QList<Placed> placed;
    for (const report::Element &e : page.elements()) {
        if (!e.visible)
            continue;
        if (e.kind == report::ElementKind::Image && e.hasPicture())
            placed.append({e.name, e.rect});
        if (e.kind == report::ElementKind::Text || e.kind == report::ElementKind::Memo) {
            for (const QRectF &ink : inkOf(e))
                placed.append({e.name, ink});
        }
    }
    QStringList faults;
    const auto where = [](const QRectF &r) {
        return QStringLiteral("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right())
            .arg(r.bottom());
    };
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &a = placed.at(i);
        if (header.contains(a.name) && !band.contains(a.rect))
            faults << QStringLiteral("%1 leaves the header band: %2").arg(a.name, where(a.rect));
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const Placed &b = placed.at(j);
            // Lines of one text stand one under the other; their leading may touch.
            if (a.name == b.name)
                continue;
            const QRectF overlap = a.rect.intersected(b.rect);
            if (overlap.width() > 1.0 && overlap.height() > 1.0)
                faults << QStringLiteral("%1 runs over %2 at %3")
                              .arg(a.name, b.name, where(overlap));
        }
        for (const QLineF &rule : rules) {
            if (crosses(rule, a.rect))
                faults << QStringLiteral("a rule from %1,%2 to %3,%4 crosses %5 at %6")
                              .arg(rule.x1()).arg(rule.y1()).arg(rule.x2()).arg(rule.y2())
                              .arg(a.name, where(a.rect));
        }
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

void TstReportFit::longDialogTextsKeepTheirBands_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scheme");
    for (const char *language : {"English", "Japanese"}) {
        for (const char *tool : {"actuator", "rotary", "gripper"}) {
            for (const QString &scheme : m_schemeUnits.keys())
                QTest::addRow("%s %s %s", tool, language, qPrintable(scheme))
                    << QString::fromLatin1(tool) << QString::fromLatin1(language) << scheme;
        }
    }
}

void TstReportFit::longDialogTextsKeepTheirBands()
{
    QFETCH(QString, tool);
    QFETCH(QString, language);
    QFETCH(QString, scheme);
    const QString file = ProgramPath + QStringLiteral("Language/%1.xml").arg(language);
    TBaseClass base;
    const auto restore = useLanguage(base, file, m_env.base);

    const std::unique_ptr<ReportForm> report = longestReport(tool, file, m_schemeUnits[scheme]);
    if (tool == QLatin1String("actuator")) {
        // As the form fills the rows: a number beside each unit, a choice in words only where
        // there is no unit (the motor type), and the row after the motor type empty.
        constexpr int rows = TFrmActuatorReport::kInputRows;
        for (int row = 1; row < rows - 1; ++row)
            report->setText(QStringLiteral("QRLabel%1_2").arg(row), kWidestNumber);
        for (int column = 1; column <= 3; ++column)
            report->setText(QStringLiteral("QRLabel%1_%2").arg(rows).arg(column), QString());
    }
    // 200 characters in each field of the print dialog.
    const bool japanese = language == QLatin1String("Japanese");
    const QString words = japanese ? QStringLiteral("回転テーブル選定確認と報告書見出しの長い題名、")
                                   : QStringLiteral("Rotary walk check of line three with a long title ");
    const QString text = dialogText(words, 200);
    QCOMPARE(text.size(), 200);
    fillHeader(*report, tool, file, text, text);
    report->setText(QStringLiteral("QRMemo1"), text);
    report->Prepare();
    const QString shots = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        const QString name = QStringLiteral("%1/long_%2_%3_%4")
                                 .arg(shots, tool, language.left(2).toLower(),
                                      scheme.section(u' ', 0, 0).toLower());
        report->RenderImage(1.5).save(name + QStringLiteral(".png"));
        QVERIFY(report->ExportPdf(name + QStringLiteral(".pdf")).ok);
    }
    const QStringList faults = crossingsOf(report->page());
    for (const QString &fault : faults) // the failure message holds only the first few
        qInfo("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size())
                                          + faults.join(u'\n')));
    // A text cut short in its band says so.
    for (const char *name : {"QRCaption", "QRUser"}) {
        const report::Element *e = report->page().find(QLatin1String(name));
        QVERIFY(e);
        QVERIFY2(e->laidLines.join(QString()).endsWith(QChar(0x2026)), name);
    }
}

KOVA_REGISTER_TEST(TstReportFit);
#include "tst_ReportFit.moc"
