#include "TFrmRotary.h"
#include "widgets/OnDemandPicture.h"

#include "RotaryFormFixture.h"
#include "RotaryHistory.h"
#include "RotarySearch.h"
#include "TFrmMoment.h"
#include "widgets/PictureButton.h"
#include "widgets/StringGrid.h"
#include "TFrmRotaryChange.h"

#include "HistoryFiles.h"
#include "MessageService.h"
#include "TDM.h"
#include "TUnitManage.h"
#include "forms/TFrmStyleImg.h"
#include "IniFile.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "HistoryWriter.h"
#include "ScreenGrab.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "history/FormHistoryWriter.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/SpeedChartView.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTest>

class TstTFrmRotary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsOnTheMotionTypes();
    void loadPanels_data();
    void loadPanels();
    void selectionFindsAModel();
    void staticLoadShowsTheTorqueOnly();
    void calculationMarksAndStops_data();
    void calculationMarksAndStops();
    void continuousAngleRange();
    void zeroSwingAngleDoesNotHang();
    void motionValuesAreCopiedInBaseUnits();
    void calculatorTotalsReachTheFormInBaseUnits();
    void historyRoundTrip();
    void closingFreesTheCalculator();
    void continuousHistoryKeepsItsAngleRange();
    void catalogueButton();
    void pushingMotion();
    void calculatorRefusals();
    void modelSetChooser();
    void frictionCoefficientRange_data();
    void frictionCoefficientRange();
    void outOfRangeCoefficientDoesNotTrapThePage_data();
    void outOfRangeCoefficientDoesNotTrapThePage();
    void calculatorInputRanges_data();
    void calculatorInputRanges();
    void calculatorLocksTheInputsUntilRelease();
    void systemPictureOfTheModelSet_data();
    void systemPictureOfTheModelSet();
    void historyWithoutListRestoresAnEmptyList();
    void historyListShowsShapeNamesOfNow();
    void imperialScheme();

private:
    std::unique_ptr<RotaryFormFixture> m_fixture;
    std::unique_ptr<TFrmRotary> m_form;
    void next(TFrmRotary &form, int selType = 1) const;
    static void addNarrowTable();
    static void checkWarning(const MessageRequest &request);
    // The form written to the history file as a save does, its tool keys in the same write.
    // The plain history text of form, written where the test keeps it for openSaved.
    static bool saveHistory(TFrmRotary &form);
    // A new form shown on the text saveHistory wrote (or a test edited), as the main window
    // opens a file on it; a new selection while there is none.
    std::unique_ptr<TFrmRotary> openSaved(quint8 toolType);
};

void TstTFrmRotary::init()
{
    m_fixture = std::make_unique<RotaryFormFixture>();
    QVERIFY(m_fixture->ok());
    QFile::remove(core::history::historyIniPath());
    if (!FrmRotaryChange)
        FrmRotaryChange = new TFrmRotaryChange(nullptr);
}

void TstTFrmRotary::cleanup()
{
    m_form.reset();
    delete FrmMoment.data();
    m_fixture.reset();
}

// A table of the copied catalogue that swings 170 deg at most: a test row, not a product.
void TstTFrmRotary::addNarrowTable()
{
    QVERIFY(BaseClass->dataModule()->Execute(QStringLiteral(
        "INSERT INTO Rotary (SeriesID, Name, OrderNum, Tr_Max, T_A, MODEL, T_MIN, T_MAX, ANG_MIN,"
        " ANG_MAX, Wad_Min, Wad_Max, W_MIN, W_MAX, I_wa_No, wa1, wa2, I1, I2, Tr_w_No, w1, w2,"
        " Tr1, Tr2, Ra, Tha, Thb, Mom, Push_w) VALUES ('R001', 'RTX170', 9, 1, 1, 'RTX170-A', 0,"
        " 40, 1, 170, 100, 10000, 1, 420, '2', '0', '100000', '0.01', '0.01', '2', '0', '2000',"
        " '1', '1', 100, 100, 100, 5, 20)")));
}

// Every message of the rotary tool and its calculator: a warning with an OK button captioned
// from the language file.
void TstTFrmRotary::checkWarning(const MessageRequest &request)
{
    QCOMPARE(request.dlgType, int(MsgDlgType::Warning));
    QCOMPARE(request.buttons, int(MsgButtons::OK));
    QVERIFY(!request.captionList.isEmpty());
}

void TstTFrmRotary::next(TFrmRotary &form, int selType) const
{
    form.ImageType1Click(selType);
    form.BtnSelType1_NextClick();
}

bool TstTFrmRotary::saveHistory(TFrmRotary &form)
{
    core::history::HistoryWriter writer;
    ui::writeFormHistory(form, writer);
    writer.addValues(rotary::forms::toolKeys(form));
    QFile file(core::history::historyIniPath());
    return file.open(QIODevice::WriteOnly) && file.write(writer.toBytes()) >= 0;
}

std::unique_ptr<TFrmRotary> TstTFrmRotary::openSaved(quint8 toolType)
{
    QFile file(core::history::historyIniPath());
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return m_fixture->openForm(toolType, text);
}

void TstTFrmRotary::startsOnTheMotionTypes()
{
    m_form = openSaved(1);
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgSelType));
    QCOMPARE(m_form->SelType, 1);
    QVERIFY(m_form->MotionTypeFrame);
    QVERIFY(m_form->Plpinfan->isHidden());
    QVERIFY(!OnDemandPicture::pictureOf(m_form->ImageType1).isNull());
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-0-motion-type"));
    next(*m_form);
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgCondition));
    // Oscillating: the 360 entry is gone and 180 is chosen.
    QCOMPARE(m_form->ANG.combo->count(), 8);
    QCOMPARE(m_form->ANG.combo->currentText(), QStringLiteral("180"));
    QCOMPARE(m_form->Cbpinfan->itemText(0), QStringLiteral("RTA10"));
    QVERIFY(!m_form->ImgJiaoDu->pixmap().isNull());
    QVERIFY(!m_form->LblJiaoDu->text().isEmpty());
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-1-conditions"));
}

void TstTFrmRotary::loadPanels_data()
{
    QTest::addColumn<bool>("staticLoad");
    QTest::addColumn<bool>("friction");
    QTest::addColumn<bool>("offAxis");
    QTest::addColumn<QString>("shown"); // c clamp, u use, l load, g gravity, f friction

    QTest::newRow("static load: clamping only") << true << false << false << "c";
    QTest::newRow("inertial") << false << false << false << "ul";
    QTest::newRow("off axis") << false << false << true << "ulg";
    QTest::newRow("friction and off axis") << false << true << true << "ulgf";
}

void TstTFrmRotary::loadPanels()
{
    QFETCH(bool, staticLoad);
    QFETCH(bool, friction);
    QFETCH(bool, offAxis);
    QFETCH(QString, shown);
    m_form = openSaved(1);
    next(*m_form);
    (staticLoad ? m_form->Rbjingfuhe : m_form->Rbguanxingfuhe)->click();
    (friction ? m_form->RbFR2 : m_form->RbFR1)->click();
    (offAxis ? m_form->RbPos2 : m_form->RbPos1)->click();
    QCOMPARE(!m_form->Plyafulitiaojian->isHidden(), shown.contains('c'));
    QCOMPARE(!m_form->Plshiyongtiaojian2->isHidden(), shown.contains('u'));
    QCOMPARE(!m_form->Plfuhetiaojian->isHidden(), shown.contains('l'));
    QCOMPARE(!m_form->Plzhonglitiaojian->isHidden(), shown.contains('g'));
    QCOMPARE(!m_form->Plmocalitiaojian->isHidden(), shown.contains('f'));
}

void TstTFrmRotary::selectionFindsAModel()
{
    m_form = openSaved(1);
    next(*m_form);
    QVERIFY(m_form->BtnNextClick());
    QVERIFY2(m_fixture->shown().isEmpty(), qPrintable(m_fixture->shown().join('|')));
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgResult));
    QCOMPARE(m_form->PnlResultTitle->text(), QStringLiteral("Selection result"));
    QCOMPARE(m_form->Edtpinfan[1]->text(), QStringLiteral("RTA10-A"));
    // The model of the table alone, not the name of the list: the history file keeps it.
    QCOMPARE(m_form->ResultModelNo, QStringLiteral("RTA10-A"));
    QCOMPARE(m_form->Edtpinfan[0]->text(), QStringLiteral("RTA10-A-RUBK6"));
    QCOMPARE(m_form->Edtpinfan[2]->text(), QStringLiteral("RUBK6-R1"));
    // Inertia 0.001 against 0.0024 at 3000 deg/s2.
    // The allowable with the digits its ratio is read from, not "0-0.002" beside 41.7 %.
    QCOMPARE(m_form->rows[0].value->text(), QStringLiteral("0.0010"));
    QCOMPARE(m_form->rows[0].allowable->text(), QStringLiteral("0-0.0024"));
    QCOMPARE(m_form->rows[0].ratio->text(), QStringLiteral("41.7%"));
    QCOMPARE(m_form->rows[0].unit->text(), QStringLiteral("kg·m²"));
    QCOMPARE(m_form->rows[7].value->text(), QStringLiteral("0.98"));
    QVERIFY(!m_form->rows[0].mark->isVisibleTo(m_form.get()));
    // The motion of 50 deg at 200 deg/s (the copied swing angle is 180 deg).
    QVERIFY(!m_form->EdtT[4]->text().isEmpty());
    QVERIFY(m_form->ChartTime->Series1->count() > 10);
    QVERIFY(!m_form->Btnjisuan->isEnabled());
    QCOMPARE(m_form->shiyang[9][1]->text(), QStringLiteral("24"));
    QCOMPARE(m_form->ENT_in.edit->text(), QStringLiteral("20.0"));
    QCOMPARE(m_form->LC_in.edit->text(), QStringLiteral("-"));
    QVERIFY(!m_form->LC_in.button->isEnabled());
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-2-result"));
}

void TstTFrmRotary::staticLoadShowsTheTorqueOnly()
{
    m_form = openSaved(1);
    next(*m_form);
    m_form->Rbjingfuhe->click();
    QVERIFY(m_form->BtnNextClick());
    // 10 N at 100 mm: the first size that holds 1 N.m.
    QCOMPARE(m_form->Edtpinfan[1]->text(), QStringLiteral("RTA30-A"));
    QCOMPARE(m_form->rows[1].value->text(), QStringLiteral("1.000"));
    QCOMPARE(m_form->rows[1].allowable->text(), QStringLiteral("0-1.200"));
    QCOMPARE(m_form->rows[0].value->text(), QStringLiteral("-"));
    QVERIFY(!m_form->rows[0].unit->isEnabled());
    // Nothing to recalculate for a load that does not move.
    QVERIFY(!m_form->Btnjisuan->isEnabled());
    QCOMPARE(m_form->Lblfuhezhonglei_Result->text(), m_form->LblRotary_JingFuHe1->text());
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-2-result-static"));
}

void TstTFrmRotary::calculationMarksAndStops_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("accel");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("ng");

    QTest::newRow("RTA20 passes") << "RTA20" << "20" << "3000" << true << "" << "";
    QTest::newRow("acceleration NG, result shown") << "RTA50" << "20" << "15000" << true << ""
                                                   << "3";
    // A test row of the copied catalogue that swings 170 deg at most.
    QTest::newRow("swing angle stops") << "RTX170" << "20" << "3000" << false << "Rotary_MSG02"
                                       << "";
    // The model used to pass with one row and an out-of-range temperature.
    QTest::newRow("temperature stops") << "RTA20" << "45" << "3000" << false << "Rotary_MSG01"
                                       << "";
    // No model chosen (a restored index beyond the list): no row, said so, no page of zeros.
    QTest::newRow("no model: no row stops") << "" << "20" << "3000" << false << "Rotary_MSG14"
                                            << "";
}

void TstTFrmRotary::calculationMarksAndStops()
{
    QFETCH(QString, model);
    QFETCH(QString, temperature);
    QFETCH(QString, accel);
    QFETCH(bool, found);
    QFETCH(QString, message);
    QFETCH(QString, ng);
    addNarrowTable();
    m_form = openSaved(4);
    QVERIFY(!m_form->Plpinfan->isHidden());
    next(*m_form);
    m_form->Cbpinfan->setCurrentIndex(m_form->Cbpinfan->findText(model));
    kovatest::typeInto(m_form->ENT.combo, temperature, false);
    kovatest::typeInto(m_form->wa.combo, accel, false);
    QCOMPARE(m_form->BtnNextClick(), found);
    if (!message.isEmpty()) {
        QCOMPARE(m_fixture->shown(), QStringList{RotaryFormFixture::text(message)});
        checkWarning(m_fixture->messages().requests.constFirst());
        QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgCondition));
        return;
    }
    QCOMPARE(m_form->PnlResultTitle->text(), QStringLiteral("Calculation result"));
    for (int i = 0; i < 9; ++i) {
        const bool isNg = ng.contains(QString::number(i + 1));
        QCOMPARE(m_form->rows[i].mark->text(), isNg ? QStringLiteral("NG") : QStringLiteral("OK"));
        QCOMPARE(m_form->rows[i].mark->isEnabled(), isNg);
    }
    if (!ng.isEmpty()) {
        QCOMPARE(m_form->rows[2].ratio->text(), QStringLiteral("150.0%"));
        kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-2-result-calculation"));
        // The explanation of an NG row: a warning titled with the row's name.
        m_form->BtnShuomingClick(3);
        const MessageRequest memo = m_fixture->messages().requests.constLast();
        QCOMPARE(memo.msg, RotaryFormFixture::text(QStringLiteral("Rotary_MSG_Memo03")));
        QCOMPARE(memo.caption, m_form->rows[2].name->text());
        checkWarning(memo);
        // No mark without its value: a changed motion input empties the rows and their marks,
        // the calculation brings both back.
        m_form->AA.combo->setEditText(QStringLiteral("14000"));
        for (int i = 0; i < 9; ++i) {
            QVERIFY(m_form->rows[i].value->text().isEmpty());
            QVERIFY2(m_form->rows[i].mark->text().isEmpty(), qPrintable(QString::number(i)));
            QVERIFY(!m_form->rows[i].mark->isEnabled());
        }
        QCOMPARE(m_form->rows[2].name->palette().color(QPalette::WindowText), QColor(Qt::black));
        m_form->BtnjisuanClick();
        QCOMPARE(m_form->rows[2].ratio->text(), QStringLiteral("140.0%"));
        QCOMPARE(m_form->rows[2].mark->text(), QStringLiteral("NG"));
        QCOMPARE(m_form->rows[0].mark->text(), QStringLiteral("OK"));
    }
}

void TstTFrmRotary::continuousAngleRange()
{
    m_form = openSaved(1);
    next(*m_form, 2);
    QCOMPARE(m_form->ANG.combo->count(), 9);
    QCOMPARE(m_form->ANG.combo->currentText(), QStringLiteral("360"));
    kovatest::typeInto(m_form->ANG.combo, QStringLiteral("-720"), false);
    QVERIFY(m_form->units().CheckInput(m_form->ANG.label->text(), m_form->ANG.combo,
                                       m_form->components()));
    QVERIFY(m_form->BtnNextClick());
    QCOMPARE(m_form->Edtpinfan[1]->text(), QStringLiteral("RTC10-A"));
    QCOMPARE(m_form->DEG.combo->currentText(), QStringLiteral("720.0")); // its absolute value
}

void TstTFrmRotary::zeroSwingAngleDoesNotHang()
{
    m_form = openSaved(1);
    next(*m_form, 2);
    kovatest::typeInto(m_form->ANG.combo, QStringLiteral("0"), false);
    // The step used to loop for ever on a total time of 0.
    QVERIFY(m_form->BtnNextClick());
    QCOMPARE(m_fixture->shown(), QStringList{RotaryFormFixture::text(QStringLiteral("Rotary_MSG15"))});
    QVERIFY(m_form->EdtT[4]->text().isEmpty());
    QCOMPARE(m_form->ChartTime->Series1->count(), 0);
}

void TstTFrmRotary::motionValuesAreCopiedInBaseUnits()
{
    m_form = openSaved(1);
    next(*m_form);
    // The acceleration in another unit on the conditions page: the result page must still
    // compute with 3000 deg/s2.
    Q_EMIT m_form->wa.button->clicked();
    QVERIFY(m_form->wa.button->ItemIndex != m_form->AA.button->ItemIndex);
    QVERIFY(m_form->BtnNextClick());
    QVERIFY(qAbs(m_form->AA.button->CurNum - 3000) < 1e-6);
    QCOMPARE(m_form->rows[2].value->text(), QStringLiteral("3000"));
}

void TstTFrmRotary::calculatorTotalsReachTheFormInBaseUnits()
{
    m_form = openSaved(1);
    next(*m_form);
    FrmMoment = new TFrmMoment(nullptr);
    TFrmMoment &calc = *FrmMoment;
    // Two point masses: 2 kg at 100 mm (0.02 kg.m2) and 1 kg at 50 mm (0.0025 kg.m2).
    for (const auto &[mass, distance] : {std::pair{"2", "100"}, std::pair{"1", "50"}}) {
        calc.BtnNewClick();
        kovatest::typeInto(calc.input(1, "m1").combo, QLatin1String(mass), false);
        kovatest::typeInto(calc.input(1, "I").combo, QLatin1String(distance), false);
        QVERIFY(calc.BtnCaclClick());
        QVERIFY(calc.Btndenglu->isEnabled());
        calc.BtndengluClick();
    }
    QCOMPARE(calc.list().count(), 2);
    QCOMPARE(calc.EdtHeji_m->text(), QStringLiteral("3"));
    QCOMPARE(calc.EdtHeji_I->text(), QStringLiteral("0.0225"));
    // The inertia total shown in the next unit converts the whole column.
    Q_EMIT calc.BtnMU_in->clicked();
    QVERIFY(calc.EdtHeji_I->text() != QStringLiteral("0.0225"));
    kovatest::grabForm(&calc, QStringLiteral("FrmMoment"));
    QTimer::singleShot(0, &calc, [&calc] { calc.BtnOkClick(); });
    m_form->Btncalc_IClick();
    QVERIFY(qAbs(m_form->I.button->CurNum - 0.0225) < 1e-9);
    QVERIFY(qAbs(m_form->M.button->CurNum - 3) < 1e-9);
}

void TstTFrmRotary::historyRoundTrip()
{
    m_form = openSaved(4);
    next(*m_form);
    m_form->Cbpinfan->setCurrentIndex(m_form->Cbpinfan->findText(QStringLiteral("RTA30")));
    kovatest::typeInto(m_form->wa.combo, QStringLiteral("15000"), false);
    QVERIFY(m_form->BtnNextClick());
    m_form->ApplyModelSet(2);
    FrmMoment = new TFrmMoment(nullptr);
    FrmMoment->BtnNewClick();
    QVERIFY(FrmMoment->BtnCaclClick());
    FrmMoment->BtndengluClick();
    const QStringList before = {m_form->Edtpinfan[0]->text(), m_form->rows[2].ratio->text(),
                                m_form->rows[2].mark->text(), m_form->EdtT[4]->text()};

    QVERIFY(saveHistory(*m_form));
    m_form.reset();
    delete FrmMoment.data();

    rotary::forms::registerRotaryTool();
    m_form = openSaved(4);
    QVERIFY(m_form->historyFound());
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgResult));
    const QStringList after = {m_form->Edtpinfan[0]->text(), m_form->rows[2].ratio->text(),
                               m_form->rows[2].mark->text(), m_form->EdtT[4]->text()};
    QCOMPARE(after, before);
    QCOMPARE(m_form->rows[2].mark->text(), QStringLiteral("NG"));
    QVERIFY(FrmMoment);
    QCOMPARE(FrmMoment->list().count(), 1);
}

void TstTFrmRotary::closingFreesTheCalculator()
{
    m_form = openSaved(1);
    next(*m_form);
    FrmMoment = new TFrmMoment(nullptr);
    FrmMoment->BtnNewClick();
    QVERIFY(FrmMoment->BtnCaclClick());
    FrmMoment->BtndengluClick();
    QVERIFY(m_form->BtnNextClick());
    // Cancel ends the selection: the next one must not start with this list.
    kovatest::click(m_form->BtnCancel2);
    QVERIFY(!FrmMoment);
    QVERIFY(!m_form->isVisible());
}

void TstTFrmRotary::continuousHistoryKeepsItsAngleRange()
{
    m_form = openSaved(1);
    next(*m_form, 2);
    kovatest::typeInto(m_form->ANG.combo, QStringLiteral("-720"), false);
    QVERIFY(m_form->BtnNextClick());
    QVERIFY(saveHistory(*m_form));
    m_form.reset();

    rotary::forms::registerRotaryTool();
    m_form = openSaved(1);
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgResult));
    QCOMPARE(m_form->SelType, 2);
    // Next checks the restored angle and writes it with the unit's decimals.
    QCOMPARE(m_form->ANG.combo->currentText(), QStringLiteral("-720.0"));
    // The restored angle is checked against the continuous range, not the catalogue's 0..36000.
    QVERIFY(m_form->units().CheckInput(m_form->ANG.label->text(), m_form->ANG.combo,
                                       m_form->components()));
    QVERIFY(m_fixture->shown().isEmpty());
}

// The button opened an invented address; the address is the settings' to give.
void TstTFrmRotary::catalogueButton()
{
    for (const bool configured : {false, true}) {
        m_form.reset();
        if (configured) {
            QVERIFY(core::IniFile(core::systemIniPath())
                        .writeString(QStringLiteral("ProductPage"), QStringLiteral("Rotary_English"),
                                     QStringLiteral("https://pages.test/rotary")));
        }
        m_form = openSaved(1);
        next(*m_form);
        QVERIFY(m_form->BtnNextClick());
        QCOMPARE(m_form->BtnOpenWeb->isEnabled(), configured);
        QCOMPARE(m_form->BtnOpenWeb->toolTip(),
                 BaseClass->Lan->GetItemValue(QStringLiteral("FrmRotary"),
                                              configured ? QStringLiteral("BtnOpenWeb.Hint")
                                                         : QStringLiteral("BtnOpenWeb-NoAddress.Hint")));
        if (!configured)
            continue;
        QList<QUrl> opened;
        m_form->setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return false;
        });
        m_form->BtnOpenWebClick();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://pages.test/rotary"))});
        QCOMPARE(m_fixture->shown(),
                 QStringList{RotaryFormFixture::text(QStringLiteral("MSG_PageNotOpened"))});
    }
}

void TstTFrmRotary::pushingMotion()
{
    m_form = openSaved(1);
    next(*m_form);
    QVERIFY(m_form->BtnNextClick());
    QVERIFY(!m_form->PlT4->isVisibleTo(m_form.get()));
    kovatest::click(m_form->Rbyadang);
    QVERIFY(m_form->PlyadangInput->isVisibleTo(m_form.get()));
    QVERIFY(m_form->PlT4->isVisibleTo(m_form.get()));
    QVERIFY(m_form->EdtT[4]->text().isEmpty());
    QVERIFY(m_form->Btnjisuan->isEnabled());
    // 180 deg, pushing from 40 deg at RTA20's 20 deg/s, 100 deg/s, 3000 deg/s2 both ways:
    // T1 = 100/3000, T2 = (40 - 5/3 - 1.6)/100, T3 = 80/3000, T4 = 140/20; T5 = 7.4273.
    kovatest::click(m_form->Btnjisuan);
    QVERIFY2(m_fixture->shown().isEmpty(), qPrintable(m_fixture->shown().join('|')));
    QCOMPARE(m_form->EdtT[1]->text(), QStringLiteral("0.367"));
    QCOMPARE(m_form->EdtT[3]->text(), QStringLiteral("7.000"));
    QCOMPARE(m_form->EdtT[4]->text(), QStringLiteral("7.427"));
    QVERIFY(!m_form->Btnjisuan->isEnabled());
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-2-result-pushing"));
    // The explanation of pushing, and back to the chart.
    QVERIFY(m_form->LblChart->isVisibleTo(m_form.get()));
    kovatest::click(m_form->Btnshiyitu);
    QCOMPARE(m_form->NBChart->currentIndex(), 2);
    // The chart's caption goes with the chart.
    QVERIFY(!m_form->LblChart->isVisibleTo(m_form.get()));
    m_form->Rbweizhi->click();
    QCOMPARE(m_form->NBChart->currentIndex(), 1);
    QVERIFY(!m_form->LblChart->isVisibleTo(m_form.get()));
    QVERIFY(!m_form->PlT4->isVisibleTo(m_form.get()));
    kovatest::click(m_form->Btnshiyitu);
    QCOMPARE(m_form->NBChart->currentIndex(), 0);
    QVERIFY(m_form->LblChart->isVisibleTo(m_form.get()));
}

// What the calculator refuses, and the state it must not carry over.
void TstTFrmRotary::calculatorRefusals()
{
    m_form = openSaved(1);
    FrmMoment = new TFrmMoment(nullptr);
    TFrmMoment &calc = *FrmMoment;
    // An OK of an earlier showing does not hand totals back.
    calc.IsOK = true;
    calc.show();
    QVERIFY(!calc.IsOK);
    // No list, no totals.
    calc.BtnOkClick();
    QVERIFY(!calc.IsOK);
    QCOMPARE(m_fixture->shown(), QStringList{RotaryFormFixture::text(QStringLiteral("Rotary_MSG10"))});
    checkWarning(m_fixture->messages().requests.constFirst());

    // A hollow cylinder whose bore is wider than the cylinder.
    calc.BtnNewClick();
    calc.Img1Click(7);
    kovatest::typeInto(calc.input(8, QStringLiteral("d1")).combo, QStringLiteral("20"));
    kovatest::typeInto(calc.input(8, QStringLiteral("d2")).combo, QStringLiteral("30"));
    QVERIFY(!calc.BtnCaclClick());
    QCOMPARE(m_fixture->shown().last(), RotaryFormFixture::text(QStringLiteral("Rotary_MSG13")));
    QVERIFY(!calc.Btndenglu->isEnabled());

    // A change after a calculation: the shown result is gone, so is the registration.
    calc.Img1Click(0);
    QVERIFY(calc.BtnCaclClick());
    QVERIFY(calc.Btndenglu->isEnabled());
    kovatest::typeInto(calc.input(1, QStringLiteral("m1")).combo, QStringLiteral("5"));
    QVERIFY(!calc.Btndenglu->isEnabled());
    QVERIFY(calc.Edt_I->text().isEmpty());

    // A gear ratio that is not a number stops the calculation with the conversion message.
    calc.Img1Click(8);
    calc.input(9, QStringLiteral("AB")).combo->setEditText(QStringLiteral("two"));
    const qsizetype before = m_fixture->shown().size();
    QVERIFY(!calc.BtnCaclClick());
    QCOMPARE(m_fixture->shown().size(), before + 1);
    QVERIFY(m_fixture->shown().last().startsWith(QStringLiteral("two")));
    QVERIFY(calc.Edt_I->text().isEmpty());
    calc.hide();
}

void TstTFrmRotary::modelSetChooser()
{
    m_form = openSaved(1);
    next(*m_form);
    QVERIFY(m_form->BtnNextClick());
    QTimer::singleShot(0, FrmRotaryChange, [] {
        FrmRotaryChange->SGModel->setCurrentCell(3, 0);
        kovatest::grabForm(FrmRotaryChange, QStringLiteral("FrmRotaryChange"));
        Q_EMIT FrmRotaryChange->BtnOk->clicked();
    });
    m_form->BtnbiangengClick();
    QCOMPARE(m_form->SGModelRow, 3);
    QCOMPARE(m_form->Edtpinfan[2]->text(), QStringLiteral("RUBKO-R1"));
    QVERIFY(!FrmRotaryChange->Image1->pixmap().isNull());
    QVERIFY(!FrmRotaryChange->MemContrlText->toPlainText().isEmpty());
}

// Issue 22: a coefficient of -0.1 found a model with a negative torque, and one above 1 passed.
void TstTFrmRotary::frictionCoefficientRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("below 0") << "-0.1" << false;
    QTest::newRow("at 0") << "0" << true;
    QTest::newRow("inside") << "0.3" << true;
    QTest::newRow("at 1") << "1" << true;
    QTest::newRow("above 1") << "1.01" << false;
    QTest::newRow("not a number") << "abc" << false;
}

void TstTFrmRotary::frictionCoefficientRange()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    m_form = openSaved(1);
    next(*m_form);
    kovatest::click(m_form->RbFR2);
    QVERIFY(m_form->MU.combo->isVisibleTo(m_form.get()));
    const auto refusals = [this] {
        int n = 0;
        for (const MessageRequest &r : m_fixture->messages().requests)
            n += r.caption == m_form->MU.label->text() || r.msg.contains(QStringLiteral("abc"));
        return n;
    };
    // Leaving the field checks it.
    kovatest::typeInto(m_form->MU.combo, text, true);
    QCOMPARE(refusals() > 0, !accepted);
    // Next checks it again, whether or not the field was left.
    m_fixture->messages().requests.clear();
    m_form->MU.combo->setEditText(text);
    const bool moved = m_form->BtnNextClick();
    QCOMPARE(refusals() > 0, !accepted);
    if (!accepted) {
        QVERIFY(!moved);
        QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgCondition));
    }
}

void TstTFrmRotary::outOfRangeCoefficientDoesNotTrapThePage_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel leaves") << true;
    QTest::newRow("Next is held") << false;
}

// A coefficient above 1: Cancel leaves the tool without the range message, Next is held.
void TstTFrmRotary::outOfRangeCoefficientDoesNotTrapThePage()
{
    QFETCH(bool, cancel);
    m_form = openSaved(1);
    next(*m_form);
    kovatest::click(m_form->RbFR2);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QComboBox *mu = m_form->MU.combo;
    mu->setFocus();
    QVERIFY(mu->hasFocus());
    kovatest::typeInto(mu, QStringLiteral("2"), false);
    m_fixture->messages().requests.clear();
    QTest::mouseClick(cancel ? m_form->BtnCancel1 : m_form->BtnNext, Qt::LeftButton);
    QCOMPARE(m_fixture->messages().requests.isEmpty(), cancel);
    QCOMPARE(m_form->isVisible(), !cancel);
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgCondition));
}

void TstTFrmRotary::calculatorInputRanges_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // The distance l and the mass m1 (0 to 10000 mm, 0 to 1000 kg, both ends allowed).
    QTest::newRow("distance below 0") << 1 << "I" << "-100" << false;
    QTest::newRow("distance at 0") << 1 << "I" << "0" << true;
    QTest::newRow("distance at 10000") << 1 << "I" << "10000" << true;
    QTest::newRow("distance above 10000") << 1 << "I" << "10000.1" << false;
    QTest::newRow("mass below 0") << 1 << "m1" << "-5" << false;
    QTest::newRow("mass at 0") << 1 << "m1" << "0" << true;
    QTest::newRow("mass at 1000") << 1 << "m1" << "1000" << true;
    QTest::newRow("mass above 1000") << 1 << "m1" << "1000.01" << false;
    QTest::newRow("diameter below 0") << 5 << "d1" << "-1" << false;
    // The gear ratio, 0.001 to 10000.
    QTest::newRow("ratio below 0.001") << 9 << "AB" << "0.0009" << false;
    QTest::newRow("ratio at 0.001") << 9 << "AB" << "0.001" << true;
    QTest::newRow("ratio at 10000") << 9 << "AB" << "10000" << true;
    QTest::newRow("ratio above 10000") << 9 << "AB" << "10001" << false;
}

// Issue 22: a shape of -5 kg at -100 mm was calculated, registered and lowered the totals.
void TstTFrmRotary::calculatorInputRanges()
{
    QFETCH(int, page);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    m_form = openSaved(1);
    FrmMoment = new TFrmMoment(nullptr);
    TFrmMoment &calc = *FrmMoment;
    calc.show();
    calc.BtnNewClick();
    calc.Img1Click(page - 1);
    QComboBox *combo = calc.input(page, input).combo;
    QLabel *label = calc.input(page, input).label;
    kovatest::typeInto(combo, text, true);
    const auto refusals = [&] {
        int n = 0;
        for (const MessageRequest &r : m_fixture->messages().requests)
            n += r.caption == label->text();
        return n;
    };
    QCOMPARE(refusals() > 0, !accepted);
    m_fixture->messages().requests.clear();
    combo->setEditText(text);
    QCOMPARE(calc.BtnCaclClick(), accepted);
    QCOMPARE(refusals() > 0, !accepted);
    QCOMPARE(calc.Btndenglu->isEnabled(), accepted);
    calc.hide();
}

// After the calculator's OK the two inputs stand for its list; Release unlocks them and keeps
// both the values and the list.
void TstTFrmRotary::calculatorLocksTheInputsUntilRelease()
{
    m_form = openSaved(1);
    next(*m_form);
    FrmMoment = new TFrmMoment(nullptr);
    TFrmMoment &calc = *FrmMoment;
    calc.BtnNewClick();
    kovatest::typeInto(calc.input(1, "m1").combo, QStringLiteral("2"), false);
    kovatest::typeInto(calc.input(1, "I").combo, QStringLiteral("100"), false);
    QVERIFY(calc.BtnCaclClick());
    calc.BtndengluClick();
    QTimer::singleShot(0, &calc, [&calc] { calc.BtnOkClick(); });
    m_form->Btncalc_IClick();
    QVERIFY(!m_form->I.combo->isEnabled());
    QVERIFY(!m_form->M.combo->isEnabled());
    const QStringList texts = {m_form->I.combo->currentText(), m_form->M.combo->currentText()};
    QCOMPARE(texts, QStringList({QStringLiteral("0.0200000"), QStringLiteral("2.000")}));
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-1-conditions-calculator"));

    kovatest::click(m_form->Btndel_I);
    QVERIFY(m_form->I.combo->isEnabled());
    QVERIFY(m_form->M.combo->isEnabled());
    QCOMPARE(QStringList({m_form->I.combo->currentText(), m_form->M.combo->currentText()}), texts);
    QVERIFY(FrmMoment);
    QCOMPARE(FrmMoment->list().count(), 1);
    QVERIFY(m_fixture->shown().isEmpty());
    QVERIFY(qAbs(m_form->I.button->CurNum - 0.02) < 1e-12);
}

void TstTFrmRotary::systemPictureOfTheModelSet_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("controller");

    QTest::newRow("point-table controller") << 0 << "RUBK6-R1";
    QTest::newRow("compact driver") << 2 << "RUBKDG-R1";
    QTest::newRow("open-loop controller") << 3 << "RUBKO-R1";
}

void TstTFrmRotary::systemPictureOfTheModelSet()
{
    QFETCH(int, set);
    QFETCH(QString, controller);
    m_form = openSaved(1);
    next(*m_form);
    QVERIFY(m_form->BtnNextClick());
    m_form->ApplyModelSet(set);
    QCOMPARE(m_form->ControllerName, controller);
    bool shown = false;
    QTimer::singleShot(0, m_form.get(), [&shown] {
        QVERIFY(FrmStyleImg && FrmStyleImg->isVisible());
        QCOMPARE(FrmStyleImg->ImgBook->currentIndex(), 1);
        shown = !FrmStyleImg->ImgRotary->pixmap().isNull();
        kovatest::grabForm(FrmStyleImg, QStringLiteral("FrmStyleImg-rotary"));
        FrmStyleImg->close();
    });
    kovatest::click(m_form->btngouchengtu);
    QVERIFY(shown);
    QVERIFY(m_fixture->shown().isEmpty());
}

// Issue 22: a file without the list key kept the rows of the calculator still alive.
void TstTFrmRotary::historyWithoutListRestoresAnEmptyList()
{
    m_form = openSaved(1);
    next(*m_form);
    QVERIFY(m_form->BtnNextClick());
    core::history::HistoryWriter writer;
    ui::writeFormHistory(*m_form, writer);
    QFile file(core::history::historyIniPath());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(writer.toBytes()) >= 0);
    file.close();
    m_form.reset();

    // A calculator with a row of an earlier selection, alive when the file opens.
    FrmMoment = new TFrmMoment(nullptr);
    FrmMoment->BtnNewClick();
    QVERIFY(FrmMoment->BtnCaclClick());
    FrmMoment->BtndengluClick();
    QCOMPARE(FrmMoment->list().count(), 1);

    rotary::forms::registerRotaryTool();
    m_form = openSaved(1);
    QVERIFY(m_form->historyFound());
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgResult));
    // No calculator is left, as after a selection that never opened it: the next is new.
    QVERIFY(!FrmMoment);
}

// A list saved in another language names its shapes in that language: restored, each row shows
// the name of its shape in the language of now.
void TstTFrmRotary::historyListShowsShapeNamesOfNow()
{
    m_form = openSaved(1);
    next(*m_form);
    FrmMoment = new TFrmMoment(nullptr);
    FrmMoment->BtnNewClick();
    QVERIFY(FrmMoment->BtnCaclClick());
    FrmMoment->BtndengluClick();
    const QString name = FrmMoment->CbXingZhuang->itemText(0);
    QCOMPARE(FrmMoment->list().value(0, QStringLiteral("xingzhuang")), name);
    QVERIFY(m_form->BtnNextClick());
    QVERIFY(saveHistory(*m_form));
    m_form.reset();
    delete FrmMoment.data();

    QFile file(core::history::historyIniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (QByteArray &line : lines) {
        if (line.startsWith("ADOQUERY1="))
            line.replace(name.toUtf8(), QStringLiteral("\u5186\u67f1").toUtf8());
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(lines.join('\n')) > 0);
    file.close();

    rotary::forms::registerRotaryTool();
    m_form = openSaved(1);
    QVERIFY(m_form->historyFound());
    QVERIFY(FrmMoment);
    QCOMPARE(FrmMoment->list().count(), 1);
    QCOMPARE(FrmMoment->list().value(0, QStringLiteral("xingzhuang")), name);
}

// Under the imperial scheme every value beside a unit button is in the scheme's unit, on the
// conditions, the result rows and the summary, and a file saved under the catalogue's units
// opens in the scheme of now.
void TstTFrmRotary::imperialScheme()
{
    m_form = openSaved(1);
    next(*m_form);
    QVERIFY(m_form->BtnNextClick());
    const QString catalogueInertia = m_form->I.combo->currentText();
    // A point mass of 1 kg at 80 mm in the calculator's list: 0.0064 kg.m2.
    FrmMoment = new TFrmMoment(nullptr);
    FrmMoment->BtnNewClick();
    QVERIFY(FrmMoment->BtnCaclClick());
    FrmMoment->BtndengluClick();
    QCOMPARE(FrmMoment->list().value(0, QStringLiteral("Result_I")), QStringLiteral("0.0064000"));
    QVERIFY(saveHistory(*m_form));
    m_form.reset();
    delete FrmMoment.data();

    BaseClass->UnitManage->DefaultSchemeID = 1;
    m_form = openSaved(1);
    next(*m_form);
    QCOMPARE(m_form->M.button->text(), QStringLiteral("lb"));
    QCOMPARE(m_form->ENT.button->text(), QStringLiteral("°F"));
    QCOMPARE(m_form->I.button->text(), QStringLiteral("kg·cm²"));
    QCOMPARE(m_form->LC.button->text(), QStringLiteral("inch"));
    QVERIFY(m_form->BtnNextClick());
    QVERIFY2(m_fixture->shown().isEmpty(), qPrintable(m_fixture->shown().join('|')));
    kovatest::grabForm(m_form.get(), QStringLiteral("FrmRotary-2-result-imperial"));
    const QStringList units = {m_form->rows[0].unit->text(), m_form->rows[1].unit->text(),
                               m_form->rows[5].unit->text(), m_form->rows[8].unit->text(),
                               m_form->M_in.button->text()};
    QCOMPARE(units, QStringList({"kg·cm²", "lbf·in", "lbf", "lbf·in", "lb"}));
    // 0.1 kg on a table at 90 deg: 0.98 N on thrust b is 0.22 lbf; the ratio is unit-free.
    QCOMPARE(m_form->rows[7].value->text(), QStringLiteral("0.22"));
    QCOMPARE(m_form->rows[7].ratio->text(), QStringLiteral("1.6%"));
    QCOMPARE(m_form->rows[0].value->text(), QStringLiteral("10.000"));
    m_form.reset();

    rotary::forms::registerRotaryTool();
    m_form = openSaved(1);
    QVERIFY(m_form->historyFound());
    QCOMPARE(m_form->currentPage(), int(TFrmRotary::PgResult));
    QVERIFY(catalogueInertia != m_form->I.combo->currentText());
    QCOMPARE(m_form->I.button->text(), QStringLiteral("kg·cm²"));
    QCOMPARE(m_form->I.combo->currentText(), QStringLiteral("10.000"));
    QVERIFY(qAbs(m_form->I.button->CurNum - 0.001) < 1e-12);
    QCOMPARE(m_form->rows[0].value->text(), QStringLiteral("10.000"));
    QVERIFY2(m_fixture->shown().isEmpty(), qPrintable(m_fixture->shown().join('|')));
    // The list comes back in the calculator's units of now, its totals unchanged.
    QVERIFY(FrmMoment);
    QCOMPARE(FrmMoment->list().value(0, QStringLiteral("Result_I")), QStringLiteral("64.000"));
    QVERIFY(qAbs(FrmMoment->totalInertiaBase().value_or(0) - 0.0064) < 1e-9);
    kovatest::grabForm(FrmMoment, QStringLiteral("FrmMoment-imperial"));
}

KOVA_REGISTER_TEST(TstTFrmRotary);
#include "tst_TFrmRotary.moc"
