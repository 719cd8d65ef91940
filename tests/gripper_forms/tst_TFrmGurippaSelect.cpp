#include "GripperFormFixture.h"
#include "TFrmGurippaSelect.h"
#include "TestRegistry.h"

#include "ScreenGrab.h"
#include "UserInput.h"

#include "TBaseClass.h"
#include "TUnitManage.h"
#include "IniFile.h"
#include "SystemIni.h"
#include "TXMLLan.h"
#include "DrawingRaster.h"
#include "TFrmpringdetael.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

using Form = TFrmGurippaSelect;

namespace {

// Page 0 as a user fills it: the series by its combo, the grip mode and use by their radio
// buttons, the numbers typed. Keys: Series (index), Direct, Pushing, Stroke, Mass, Mu, Force,
// L, H, Speed.
void fillConditions(Form &f, const QVariantMap &v)
{
    auto &c = *f.cond;
    c.CBSeries->setCurrentIndex(v.value("Series", 0).toInt());
    f.CBSeriesSelect();
    if (v.value("Direct").toBool()) {
        c.RBGrasp->setChecked(true);
        f.RBFrictionClick();
    }
    if (v.value("Pushing").toBool()) {
        c.Rbyadang->setChecked(true);
        f.RbWeiZhiClick();
    }
    const std::pair<const char *, QComboBox *> inputs[] = {
        {"Stroke", c.CBStroke}, {"Mass", c.CBMass},     {"Mu", c.CBFriction},
        {"Force", c.CBGrasp},   {"L", c.CBGraspPoint}, {"H", c.CBOverhang},
        {"Speed", c.CByadangsudu}};
    for (auto [key, combo] : inputs) {
        if (v.contains(QLatin1String(key)) && combo->isEnabled())
            kovatest::typeInto(combo, v.value(QLatin1String(key)).toString());
    }
}

// The conditions most tests start from (a 10 mm stroke, 0.2 kg by friction 0.1, L 10, H 5),
// then Next on both condition pages to the result.
void toResult(Form &f)
{
    fillConditions(f, {{"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"}, {"L", "10"},
                       {"H", "5"}});
    f.SkbNextClick();
    f.SkbNext2Click();
}

void checkLoad(Form &f, QCheckBox *box, QList<QComboBox *> inputs, const QStringList &values)
{
    box->setChecked(true);
    f.ExterLoadClick(box);
    for (int i = 0; i < inputs.size(); ++i)
        kovatest::typeInto(inputs[i], values.value(i));
}

const QStringList judgeKeys = {"MSGJUDGEFL", "MSGJUDGELH", "MSGJUDGELHB", "MSGJUDGEFA",
                               "MSGJUDGESP", "MSGJUDGEFB", "MSGJUDGEFV", "MSGJUDGEMP",
                               "MSGJUDGEMY", "MSGJUDGEMR", "MSGJUDGEFD", "MSGOUTSTR",
                               "MSGEMPTYNO", "MSGConvertError"};

} // namespace

class TstTFrmGurippaSelect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selection_data();
    void selection();
    void calculation_data();
    void calculation();
    void seriesSetUp();
    void picturesHeldWhileTheirPageShows();
    void resultPageSameAfterBackAndNext();
    void resultInputsUnderImperialUnits();
    void productPageButton();
    void calculateJudgesTheWholeTableAgain();
    void nextRefusesAStaleInput();
    void startPointTooCloseWarns();
    void outOfRangeStrokeDoesNotTrapThePage_data();
    void outOfRangeStrokeDoesNotTrapThePage();
    void twoRefusedValuesOnTheResultPage();
    void calculateKeepsTheShownModel();
    void missingModelNeverOpensTheResult();
    void explanations_data();
    void explanations();
};

void TstTFrmGurippaSelect::selection_data()
{
    QTest::addColumn<QVariantMap>("conditions");
    QTest::addColumn<QStringList>("loads"); // Fv, pitch force, pitch arm ("" for none)
    QTest::addColumn<QString>("model");     // shown model, empty when the search stops
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");

    const QVariantMap ruvm = {{"Series", 0}, {"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"},
                              {"L", "10"},   {"H", "5"}};
    QTest::newRow("RUVM friction") << ruvm << QStringList{} << "RUVM16-10L" << 2 << "";
    QVariantMap ruvn = ruvm;
    ruvn.insert("Series", 3);
    ruvn.insert("Stroke", "4");
    ruvn.insert("Mass", "0.05");
    QTest::newRow("RUVN skips the load page") << ruvn << QStringList{} << "RUVN10-4L" << 2 << "";
    QVariantMap far = ruvm;
    far.insert("L", "95");
    QTest::newRow("gripping point beyond every row") << far << QStringList{} << "" << 0
                                                     << "MSGJUDGEFL";
    QTest::newRow("Fv and pitch together, friction")
        << ruvm << QStringList{"80", "50", "40"} << "" << 1 << "MSGJUDGEFD";
    QTest::newRow("Fv alone") << ruvm << QStringList{"80", "", ""} << "RUVM16-10L" << 2 << "";
    QTest::newRow("pitch alone") << ruvm << QStringList{"", "50", "40"} << "RUVM25-20" << 2 << "";
    QVariantMap push = ruvm;
    push.insert("Direct", true);
    push.insert("Pushing", true);
    push.insert("Force", "30");
    push.insert("Speed", "30");
    QTest::newRow("pushing above RUVM25's speed range") << push << QStringList{} << "" << 0
                                                        << "MSGJUDGEFB";
}

void TstTFrmGurippaSelect::selection()
{
    QFETCH(QVariantMap, conditions);
    QFETCH(QStringList, loads);
    QFETCH(QString, model);
    QFETCH(int, page);
    QFETCH(QString, message);

    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    fillConditions(*form, conditions);
    QVERIFY2(fx.messages().requests.isEmpty(), qPrintable(fx.messageKeys(judgeKeys).join(",")));
    form->SkbNextClick();
    if (form->currentPage() == Form::PgExtCondition) {
        auto &l = *form->loads;
        if (!loads.value(0).isEmpty())
            checkLoad(*form, l.KBVertical_Load, {l.RetFv}, {loads.value(0)});
        if (!loads.value(1).isEmpty())
            checkLoad(*form, l.KBMoment_Pitch, {l.RetMP_F, l.RetMP_L},
                      {loads.value(1), loads.value(2)});
        form->SkbNext2Click();
    }
    QCOMPARE(form->currentPage(), page);
    QCOMPARE(fx.messageKeys(judgeKeys), message.isEmpty() ? QStringList() : QStringList{message});
    if (model.isEmpty())
        return;
    QCOMPARE(form->result->Edtpinfan2->text(), model);
    QCOMPARE(BaseClass->GurippaCodition.MODEL, model);
    QCOMPARE(form->search().QueryData.RecordCount(), 1);
    // The report names the shown gripper and controller.
    const TPrintPara para = form->FillPrintData();
    TFrmpringdetael report;
    report.FillReport(para);
    QCOMPARE(report.text(QStringLiteral("QRModel_No")), model);
    QCOMPARE(report.text(QStringLiteral("QRController")), form->result->Edtpinfan3->text());
    QCOMPARE(para.Inputs.size(), 17);
    // The chart reaches the report as a drawing; the file the print protocol names holds the
    // same chart at four times its box.
    QVERIFY(!para.ChartDrawing.isEmpty());
    const report::Element *chart = report.page().find(QStringLiteral("QRImgPos"));
    QVERIFY(chart && !chart->drawing.isNull() && chart->image.isNull());
    const QImage saved(para.ChartFile);
    QCOMPARE(saved.size(), (TFrmpringdetael::kChartSize * 4).toSize());
    QCOMPARE(saved, report::rasteriseDrawing(chart->drawing, 4.0).convertToFormat(saved.format()));
    QFile::remove(para.ChartFile);
    if (!qEnvironmentVariableIsEmpty("KOVA_SCREENSHOT_DIR"))
        report.RenderImage().save(qEnvironmentVariable("KOVA_SCREENSHOT_DIR")
                                  + QStringLiteral("/GripperReport-%1.png")
                                        .arg(QLatin1String(QTest::currentDataTag())));
    QCoreApplication::processEvents(); // the layouts settle as the event loop would let them
    kovatest::grabForm(form.get(), QStringLiteral("FrmGurippaSelect-result-%1").arg(QTest::currentDataTag()));
}

void TstTFrmGurippaSelect::calculation_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariantMap>("conditions");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("overhangLimit"); // row 2 (L+H) has an allowable overhang

    const QVariantMap base = {{"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"}, {"L", "10"},
                              {"H", "5"}};
    QTest::newRow("passes") << "RUVM16-10" << base << true << "" << true;
    QVariantMap heavy = base;
    heavy.insert("Mass", "0.5"); // 98 N of 60 N: beyond the chart, no allowable overhang
    QTest::newRow("gripping force fails") << "RUVM16-10" << heavy << false << "" << false;
    QVariantMap longStroke = base;
    longStroke.insert("Stroke", "15");
    QTest::newRow("stroke above the model's") << "RUVM16-10" << longStroke << false
                                              << "MSGOUTSTR" << false;
}

void TstTFrmGurippaSelect::calculation()
{
    QFETCH(QString, model);
    QFETCH(QVariantMap, conditions);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(bool, overhangLimit);

    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(5);
    fillConditions(*form, conditions);
    form->cond->CBModel->setCurrentIndex(form->cond->CBModel->findText(model));
    form->SkbNextClick();
    if (!message.isEmpty()) {
        QCOMPARE(fx.messageKeys(judgeKeys), QStringList{message});
        QCOMPARE(form->currentPage(), int(Form::PgCondition));
        return;
    }
    QCOMPARE(form->currentPage(), int(Form::PgExtCondition));
    form->SkbNext2Click();
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    QCOMPARE(form->result->Edtpinfan2->text(), model);
    QCOMPARE(form->result->PnlOk->isVisibleTo(form.get()), ok);
    QCOMPARE(form->result->PnlNG->isVisibleTo(form.get()), !ok);
    QCOMPARE(form->result->rows[0].mark->text(), ok ? QStringLiteral("OK") : QStringLiteral("NG"));
    // A load rate past the overhang chart leaves L+H without an allowable: "-", and NG, as
    // the search's L+H judge fails the model.
    const auto &lh = form->result->rows[1];
    QVERIFY(!lh.value->text().isEmpty() && lh.value->text() != QLatin1String("-"));
    QCOMPARE(lh.max->text() == QLatin1String("-"), !overhangLimit);
    if (!overhangLimit) {
        QCOMPARE(lh.rate->text(), QStringLiteral("-"));
        QCOMPARE(lh.mark->text(), QStringLiteral("NG"));
        QVERIFY(lh.mark->isEnabled());
        QCOMPARE(lh.name->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    kovatest::grabForm(form.get(), QStringLiteral("FrmGurippaSelect-calc-%1").arg(QTest::currentDataTag()));
}

void TstTFrmGurippaSelect::seriesSetUp()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    auto &c = *form->cond;
    kovatest::grabForm(form.get(), QStringLiteral("FrmGurippaSelect-conditions"));
    c.CBSeries->setCurrentIndex(2);
    form->CBSeriesSelect();
    QVERIFY(!c.Plxingshi->isVisibleTo(form.get()));
    QCOMPARE(form->SeriesStrokeMax, 30.0);
    QCOMPARE(c.CBModel->itemText(0), QStringLiteral("RUVT20-16"));
    // A picture click always goes back to the first form of the first product.
    c.CBSeries->setCurrentIndex(1);
    form->CBSeriesSelect();
    form->ImgZClick();
    QCOMPARE(c.CBSeries->currentText(), QStringLiteral("RUVM"));
    QVERIFY(c.Rbxingshi_jiben->isChecked());
    // RUVMG takes 0.4 kg and refuses 0.41 kg.
    form->Rbxingshi_2Click();
    kovatest::typeInto(c.CBMass, QStringLiteral("0.4"));
    QVERIFY(fx.messages().requests.isEmpty());
    kovatest::typeInto(c.CBMass, QStringLiteral("0.41"));
    QCOMPARE(fx.messages().requests.size(), 1);
    // RUVN hides the overhang row.
    form->ImgSClick();
    QVERIFY(!c.PnlOverhang->isVisibleTo(form.get()));
    form->SkbNextClick();
    kovatest::grabForm(form.get(), QStringLiteral("FrmGurippaSelect-after-next"));
}

// The condition page's drawings (some 1.8 MiB for a series) are let go when the result page
// covers them, and come back with their page; the result page's own drawing of the gripper is
// taken from the condition page all the same.
void TstTFrmGurippaSelect::picturesHeldWhileTheirPageShows()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto &c = *form->cond;
    QTRY_VERIFY(!c.ImgRUVMExplain1->pixmap().isNull());
    QVERIFY(!c.ImgZ->pixmap().isNull());
    fillConditions(*form, {{"Series", 0}, {"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"},
                           {"L", "10"}, {"H", "5"}});
    form->SkbNextClick();
    if (form->currentPage() == Form::PgExtCondition)
        form->SkbNext2Click();
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    QVERIFY(c.ImgRUVMExplain1->pixmap().isNull());
    QVERIFY(c.ImgRUVMInternal->pixmap().isNull());
    QVERIFY(!form->result->ImgMs->pixmap().isNull());
    while (form->currentPage() != Form::PgCondition)
        form->SkbReturn3Click();
    QTRY_VERIFY(!c.ImgRUVMExplain1->pixmap().isNull());
}

// The result page's buttons stay in view below its scrolled content, and the page is laid out
// the same after Back and Next as in a fresh program.
void TstTFrmGurippaSelect::resultPageSameAfterBackAndNext()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    fillConditions(*form, {{"Series", 0}, {"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"},
                           {"L", "10"}, {"H", "5"}});
    const auto toResult = [&form] {
        form->SkbNextClick();
        if (form->currentPage() == Form::PgExtCondition)
            form->SkbNext2Click();
        QCoreApplication::sendPostedEvents();
    };
    toResult();
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    auto &r = *form->result;
    auto *scroll = qobject_cast<QScrollArea *>(r.PnlResultTitle->parentWidget()->parentWidget()
                                                   ->parentWidget());
    QVERIFY(scroll);
    for (QWidget *b : {static_cast<QWidget *>(r.SkbSave), static_cast<QWidget *>(r.SkbCancel)})
        QVERIFY(!scroll->isAncestorOf(b));
    const QSize fresh = scroll->widget()->minimumSize();
    const QRect freshButton = r.SkbSave->geometry();
    form->SkbReturn3Click();
    while (form->currentPage() != Form::PgCondition)
        form->SkbReturn3Click();
    toResult();
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    QCOMPARE(scroll->widget()->minimumSize(), fresh);
    QCOMPARE(r.SkbSave->geometry(), freshButton);
}

// Issue 10: the result page put the start position into its field as millimetre digits, read
// back in the field's own unit (inch under the imperial scheme).
void TstTFrmGurippaSelect::resultInputsUnderImperialUnits()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    BaseClass->UnitManage->DefaultSchemeID = 1;
    auto form = fx.openForm(2);
    fillConditions(*form, {{"Series", 0}, {"Stroke", "0.39"}, {"Mass", "0.441"}, {"Mu", "0.1"},
                           {"L", "0.394"}, {"H", "0.197"}});
    form->SkbNextClick();
    if (form->currentPage() == Form::PgExtCondition)
        form->SkbNext2Click();
    QVERIFY2(fx.messages().requests.isEmpty(), qPrintable(fx.messageKeys(judgeKeys).join(",")));
    QCOMPARE(form->currentPage(), 2);
    const double stroke = form->cond->SBStroke->CurNum;
    QVERIFY(qAbs(stroke - 0.39 * 25.4) < 1e-9);
    auto &r = *form->result;
    QCOMPARE(r.SBSTR_CAL->CurNum, stroke);
    QVERIFY(qAbs(r.SBOABegin->CurNum - (stroke - 0.5)) < 1e-9);
    // Shown in inch with the unit's 3 decimals: half a thousandth of an inch of rounding.
    QVERIFY(qAbs(r.CBOABegin->currentText().toDouble() * 25.4 - (stroke - 0.5)) <= 0.0127 + 1e-9);
    QVERIFY(qAbs(r.CBSTR_CAL->currentText().toDouble() * 25.4 - stroke) <= 0.0127 + 1e-9);
}

// Issue 10: the web button opened a placeholder address and said nothing when it could not open.
void TstTFrmGurippaSelect::productPageButton()
{
    for (const bool configured : {false, true}) {
        GripperFormFixture fx;
        QVERIFY(fx.ok());
        if (configured) {
            QVERIFY(core::IniFile(core::systemIniPath())
                        .writeString(QStringLiteral("ProductPage"), QStringLiteral("RUV_English"),
                                     QStringLiteral("https://pages.test/ruv")));
        }
        auto form = fx.openForm(2);
        QWidget *button = form->result->BtnOpenWeb;
        QCOMPARE(button->isEnabled(), configured);
        QCOMPARE(button->toolTip(),
                 BaseClass->Lan->GetItemValue(QStringLiteral("FrmActuator"),
                                              configured ? QStringLiteral("BtnOpenWeb.Hint")
                                                         : QStringLiteral("BtnOpenWeb-NoAddress.Hint")));
        if (!configured)
            continue;
        QList<QUrl> opened;
        form->setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return false;
        });
        form->BtnOpenWebClick();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://pages.test/ruv"))});
        QCOMPARE(fx.messages().requests.size(), 1);
        QCOMPARE(fx.messages().requests.first().msg,
                 BaseClass->message(QStringLiteral("MSG_PageNotOpened")));
    }
}

void TstTFrmGurippaSelect::calculateJudgesTheWholeTableAgain()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(5);
    toResult(*form);
    auto &r = *form->result;
    QVERIFY(r.PnlOk->isVisibleTo(form.get()));
    // Pushing at 60 mm/s, above the model's 50: the speed row and the verdict follow the use
    // of the panel, and the verdict is given again.
    r.RdoUse2->setChecked(true);
    form->RdoUse2Click();
    QVERIFY(!r.PnlOk->isVisibleTo(form.get()) && !r.PnlNG->isVisibleTo(form.get()));
    r.CBOASP->setEditText(QStringLiteral("60"));
    form->SBCalculateClick();
    QCOMPARE(r.rows[6].mark->text(), QStringLiteral("NG"));
    QVERIFY(r.PnlNG->isVisibleTo(form.get()));
    QVERIFY(!r.PnlOk->isVisibleTo(form.get()));
    QVERIFY(!r.SBCalculate->isEnabled());
    QVERIFY(!r.RetT5->text().isEmpty());
    kovatest::grabForm(form.get(), QStringLiteral("FrmGurippaSelect-calc-pushing-NG"));
}

// A pushing start point the gripper cannot reach the pushing speed before is refused: the
// message is a warning, as for a value out of range, and no time is shown.
void TstTFrmGurippaSelect::startPointTooCloseWarns()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(5);
    toResult(*form);
    auto &r = *form->result;
    r.RdoUse2->setChecked(true);
    form->RdoUse2Click();
    r.CBOABegin->setEditText(QStringLiteral("0"));
    fx.messages().requests.clear();
    form->SBCalculateClick();
    QCOMPARE(fx.messageKeys({QStringLiteral("MSGPRESSSPEED")}),
             QStringList{QStringLiteral("MSGPRESSSPEED")});
    QCOMPARE(fx.messages().requests.first().dlgType, int(MsgDlgType::Warning));
    QVERIFY(r.RetT5->text().isEmpty());
}

void TstTFrmGurippaSelect::outOfRangeStrokeDoesNotTrapThePage_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel leaves") << true;
    QTest::newRow("Next is held") << false;
}

// A stroke beyond the series' longest: Cancel leaves the tool without the range message,
// any other click is held by the field's check.
void TstTFrmGurippaSelect::outOfRangeStrokeDoesNotTrapThePage()
{
    QFETCH(bool, cancel);
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QComboBox *stroke = form->cond->CBStroke;
    const QString before = stroke->currentText();
    stroke->setFocus();
    QVERIFY(stroke->hasFocus());
    kovatest::typeInto(stroke, QStringLiteral("500"), false);
    fx.messages().requests.clear();

    QTest::mouseClick(cancel ? form->cond->SkbExit : form->cond->SkbNext, Qt::LeftButton);
    QCOMPARE(fx.messages().requests.isEmpty(), cancel);
    QCOMPARE(form->isVisible(), !cancel);
    QCOMPARE(form->currentPage(), int(Form::PgCondition));
    QCOMPARE(stroke->currentText(), cancel ? before : QStringLiteral("500"));
}

// The stroke S = 1 becomes too short when pushing raises its lower limit to 10; then a speed of
// 0 is left for the stroke's field. Only the speed is checked: the focus it takes back from the
// stroke does not check the stroke, which would take it back in turn, for ever (with a message
// service that answers at once, until the stack ran out).
void TstTFrmGurippaSelect::twoRefusedValuesOnTheResultPage()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    toResult(*form);
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto &r = *form->result;
    r.CBSTR_CAL->setFocus(Qt::MouseFocusReason);
    QVERIFY(r.CBSTR_CAL->hasFocus());
    kovatest::typeInto(r.CBSTR_CAL, QStringLiteral("1"), false);
    r.CBACC->setFocus(Qt::MouseFocusReason);
    QVERIFY(r.CBACC->hasFocus());
    const QString stroke = r.CBSTR_CAL->currentText();
    QTest::mouseClick(r.RdoUse2, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(r.RdoUse2->isChecked());
    QVERIFY2(fx.messages().requests.isEmpty(), qPrintable(fx.messages().requests.value(0).msg));
    r.CBSP->setFocus(Qt::MouseFocusReason);
    kovatest::typeInto(r.CBSP, QStringLiteral("0"), false);

    QTest::mouseClick(r.CBSTR_CAL->lineEdit(), Qt::LeftButton);
    QCOMPARE(fx.messages().requests.size(), 1);
    QCOMPARE(fx.messages().requests.first().caption, r.LblSP->text());
    QVERIFY(r.CBSP->hasFocus());
    QCOMPARE(r.CBSTR_CAL->currentText(), stroke);
    // The stroke is checked when the engineer leaves it next.
    fx.messages().requests.clear();
    kovatest::typeInto(r.CBSP, QStringLiteral("20"), false);
    r.CBSTR_CAL->setFocus(Qt::MouseFocusReason);
    QVERIFY(r.CBSTR_CAL->hasFocus());
    QVERIFY(fx.messages().requests.isEmpty());
    r.CBACC->setFocus(Qt::MouseFocusReason);
    QCOMPARE(fx.messages().requests.size(), 1);
    QCOMPARE(fx.messages().requests.first().caption, r.LblSTR_CAL->text());
    QVERIFY(r.CBSTR_CAL->hasFocus());
}

void TstTFrmGurippaSelect::nextRefusesAStaleInput()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    fillConditions(*form, {{"Stroke", "10"}, {"Mass", "0.2"}, {"L", "10"}, {"H", "5"}});
    // A friction coefficient of 0 set without the exit check (as a restored file sets it).
    form->cond->CBFriction->setEditText(QStringLiteral("0"));
    fx.messages().requests.clear();
    form->SkbNextClick();
    QCOMPARE(form->currentPage(), int(Form::PgCondition));
    QCOMPARE(fx.messages().requests.size(), 1);
    QVERIFY(form->search().GurippaWhere.isEmpty()); // no search ran
}

void TstTFrmGurippaSelect::calculateKeepsTheShownModel()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(2);
    toResult(*form);
    QCOMPARE(form->result->Edtpinfan2->text(), QStringLiteral("RUVM16-10L"));
    QCOMPARE(form->result->rows[0].max->text(), QStringLiteral("45.0"));
    // Calculate runs the search again; the table stays the shown model's (HAND_MAX 45 N).
    form->SBCalculateClick();
    QCOMPARE(form->search().QueryData.AsString(QStringLiteral("Model_No")),
             QStringLiteral("RUVM16-10L"));
    QCOMPARE(form->result->rows[0].max->text(), QStringLiteral("45.0"));
    // A recheck that fails (no row is that long) says why and leaves the page on the shown
    // model's whole row, which the controller change, Save and Print read.
    const QString controller =
        form->search().QueryData.AsString(QStringLiteral("Controller_1_No"));
    QVERIFY(!controller.isEmpty());
    BaseClass->GurippaCodition.Stroke = 1000;
    fx.messages().requests.clear();
    form->SBCalculateClick();
    QCOMPARE(fx.messages().requests.size(), 1);
    QCOMPARE(form->search().QueryData.RecordCount(), 1);
    QCOMPARE(form->search().QueryData.AsString(QStringLiteral("Model_No")),
             QStringLiteral("RUVM16-10L"));
    QCOMPARE(form->search().QueryData.AsString(QStringLiteral("Controller_1_No")), controller);
}

void TstTFrmGurippaSelect::missingModelNeverOpensTheResult()
{
    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(5);
    fillConditions(*form, {{"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"}, {"L", "10"},
                           {"H", "5"}});
    // A model the catalogue does not hold (as an edited history file names it).
    form->cond->CBModel->addItem(QStringLiteral("RUVM99-1"));
    form->cond->CBModel->setCurrentIndex(form->cond->CBModel->count() - 1);
    form->SkbNextClick();
    form->SkbNext2Click();
    QCOMPARE(form->currentPage(), int(Form::PgExtCondition));
    QCOMPARE(fx.messageKeys(judgeKeys), QStringList{QStringLiteral("MSGEMPTYNO")});
}

void TstTFrmGurippaSelect::explanations_data()
{
    QTest::addColumn<QVariantMap>("conditions");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");

    // RUVM16-10: 60 N at L 10 (HAND_MAX), 40 % force capped at HAND_MIN 20, OVH_ALL_40 70.
    const QVariantMap base = {{"Stroke", "10"}, {"Mass", "0.2"}, {"Mu", "0.1"}, {"L", "10"},
                              {"H", "5"}};
    auto with = [](QVariantMap m, const QVariantMap &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    QTest::newRow("98 N above the allowable force") << with(base, {{"Mass", "0.5"}}) << 0
                                                    << "MSGJUDGEFL";
    QTest::newRow("gripping point without an allowable force") << with(base, {{"L", "75"}}) << 0
                                                               << "MSGSHUOMING1";
    QTest::newRow("direct force below the 40 % force")
        << with(base, {{"Direct", true}, {"Force", "5"}}) << 0 << "MSGJUDGEFA";
    QTest::newRow("gripping point and overhang") << base << 1 << "MSGJUDGELH";
    QTest::newRow("gripping point alone on RUVN")
        << QVariantMap{{"Series", 3}, {"Stroke", "4"}, {"Mass", "0.05"}, {"Mu", "0.1"},
                       {"L", "10"}}
        << 1 << "MSGSHUOMING1";
    QTest::newRow("vertical load") << base << 2 << "MSGJUDGEFV";
    QTest::newRow("pushing speed") << base << 6 << "MSGJUDGESP";
}

void TstTFrmGurippaSelect::explanations()
{
    QFETCH(QVariantMap, conditions);
    QFETCH(int, row);
    QFETCH(QString, key);

    GripperFormFixture fx;
    QVERIFY(fx.ok());
    auto form = fx.openForm(5);
    fillConditions(*form, conditions);
    form->SkbNextClick();
    if (form->currentPage() == Form::PgExtCondition)
        form->SkbNext2Click();
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    fx.messages().requests.clear();
    form->SBShuomingClick(row);
    const QStringList keys = {"MSGJUDGEFL", "MSGJUDGEFA", "MSGJUDGEFB", "MSGSHUOMING1",
                              "MSGJUDGELH", "MSGJUDGEFV", "MSGJUDGEMP", "MSGJUDGEMY",
                              "MSGJUDGEMR", "MSGJUDGESP"};
    QCOMPARE(fx.messageKeys(keys), QStringList{key});
    // Titled by the row's name.
    QCOMPARE(fx.messages().requests.first().caption, form->result->rows[row].name->text());
}

KOVA_REGISTER_TEST(TstTFrmGurippaSelect);
#include "tst_TFrmGurippaSelect.moc"
