#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "../ui/UserInput.h"
#include "TestRegistry.h"

#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "LoadRateTableWidget.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "TUnitManage.h"
#include "units/TSpeedButtonEx.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"
#include "forms/FormTexts.h"
#include "forms/TFrmGurippaChange.h"
#include "forms/TFrmWaitForm.h"
#include "language/FormTextApplier.h"
#include "TBaseClass.h"
#include "TXMLLan.h"

#include "widgets/StringGrid.h"

#include <QApplication>
#include "TDM.h"
#include "skin/TSkinButton.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using actuator::forms::ConditionInput;

// The search behind the condition page's Next button in both modes, the candidate page and
// the step to the result page.
class TstActuatorFormSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void selectionToResult();
    void motorTypeFilter();
    void gridShowsTheCandidatesAsRead();
    void nextAgainKeepsColumns();
    void candidatePagePaintsOnce();
    void typeSpecShownFromStart();
    void waitBoxFollowsLanguage();
    void stops_data();
    void stops();
    void strokeStopIsTitledInWords();
    void calculationPasses();
    void filtersOfType_data();
    void filtersOfType();
    void emptiedCandidateList();
    void failedFilterQuery();
    void controllerMemo_data();
    void controllerMemo();

private:
    // A form on the condition page of type 1 with the 24 V supply.
    std::unique_ptr<TFrmActuator> typeOneForm(quint8 toolType);
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

void TstActuatorFormSearch::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstActuatorFormSearch::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<TFrmActuator> TstActuatorFormSearch::typeOneForm(quint8 toolType)
{
    auto form = m_fixture->openForm(toolType);
    m_fixture->walkToType(*form, 1);
    form->inputPage->CBVoltage->setCurrentIndex(
        form->inputPage->CBVoltage->findText(QStringLiteral("DC24V")));
    return form;
}

void TstActuatorFormSearch::selectionToResult()
{
    auto form = typeOneForm(0);
    form->BtnInputValue_NextClick();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    StringGrid *grid = form->candidatePage->SGSeries;
    QVERIFY(grid->rowCount() >= 4);
    QStringList models;
    for (int r = 1; r < grid->rowCount(); ++r)
        models << grid->cell(3, r);
    ResultSet rows;
    DM->GetData(QStringLiteral("SELECT Model_No FROM Actuator WHERE TypeID=1"), rows);
    QStringList typeOne;
    for (rows.First(); !rows.Eof(); rows.Next())
        typeOne << rows.AsString(QStringLiteral("Model_No"));
    for (const QString &model : models)
        QVERIFY2(typeOne.contains(model), qPrintable(model));
    QCOMPARE(form->search().ResultModelNo, models.first());
    QVERIFY(!form->candidatePage->MoSpec->toPlainText().isEmpty());
    QVERIFY(!form->candidatePage->PlGuide->isVisible());
    kovatest::grabForm(form.get(), QStringLiteral("actuator_candidates"));
    grid->selectRow(2);
    grid->setCurrentCell(2, 0);
    const QString chosen = grid->cell(3, 2);
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QCOMPARE(form->search().ResultModelNo, chosen);
    QCOMPARE(form->search().ResultModelID, grid->cell(5, 2).toInt());
    QVERIFY(form->resultPage->parts->Edtpinfan2->text().startsWith(chosen.left(6)));
    QVERIFY(!form->resultPage->inputs->RetT4->text().isEmpty());
    QVERIFY(form->resultPage->loadRates->table().row(1).visible);
    QVERIFY(!form->resultPage->inputs->SBCalculate->isEnabled());
    // The movement distance may go up to the stroke of the model taken.
    ResultSet chosenRow;
    DM->GetData(QStringLiteral("SELECT Stroke FROM Actuator WHERE ID=?"), {grid->cell(5, 2).toInt()},
                chosenRow);
    const TSinglePara *distance =
        form->units().ParaOf(form->resultPage->inputs->SBStroke_ResultIn);
    QVERIFY(distance);
    QCOMPARE(distance->Pops.at(0).InputMax, chosenRow.AsFloat(QStringLiteral("Stroke")));
    QVERIFY(m_fixture->messages().requests.isEmpty());
    kovatest::grabForm(form.get(), QStringLiteral("actuator_result"));
}

// The last column fills the grid: a second Next leaves the columns as they are instead of
// narrowing that one and letting the grid stretch it back (and paint itself twice).
void TstActuatorFormSearch::nextAgainKeepsColumns()
{
    auto form = typeOneForm(0);
    form->show();
    form->BtnInputValue_NextClick();
    QCoreApplication::processEvents();
    StringGrid *grid = form->candidatePage->SGSeries;
    QHeaderView *header = grid->horizontalHeader();
    const int last = header->logicalIndex(header->count() - 1 - header->hiddenSectionCount());
    QCOMPARE(grid->columnWidth(0), 50);
    QCOMPARE(grid->columnWidth(1), 50);
    QCOMPARE(grid->columnWidth(last), grid->viewport()->width() - header->sectionPosition(last));
    const int stretched = grid->columnWidth(last);

    form->setPage(TFrmActuator::InputValuePage);
    QSignalSpy resized(header, &QHeaderView::sectionResized);
    form->BtnInputValue_NextClick();
    QCoreApplication::processEvents();
    QCOMPARE(resized.count(), 0);
    QCOMPARE(grid->columnWidth(last), stretched);
    QVERIFY(m_fixture->messages().requests.isEmpty());
}

namespace {

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const QList<QWidget *> &widgets)
    {
        for (QWidget *w : widgets)
            w->installEventFilter(this);
    }
    QHash<QObject *, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
};

} // namespace

// Next shows the candidate page painted once: its labels, buttons and the rows of the grid
// are not drawn a second time in the same frame (the grid as the engineer meets it again,
// after the first search has shaped its columns).
void TstActuatorFormSearch::candidatePagePaintsOnce()
{
    auto form = typeOneForm(0);
    form->show();
    form->BtnInputValue_NextClick();
    form->setPage(TFrmActuator::InputValuePage);
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    actuator::forms::CandidatePage &page = *form->candidatePage;
    PaintCounter painted({page.LabType, page.BtnSelActuator_Next, page.SGSeries->viewport()});
    form->BtnInputValue_NextClick();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QCOMPARE(painted.counts.value(page.LabType), 1);
    QCOMPARE(painted.counts.value(page.BtnSelActuator_Next), 1);
    QCOMPARE(painted.counts.value(page.SGSeries->viewport()), 1);
}

// The type's text is shown from its start on every Next, also when it is the text shown before
// and the engineer had moved through it.
void TstActuatorFormSearch::typeSpecShownFromStart()
{
    auto form = typeOneForm(0);
    form->show();
    form->BtnInputValue_NextClick();
    QPlainTextEdit *spec = form->candidatePage->MoSpec;
    const QString text = spec->toPlainText();
    QVERIFY(!text.isEmpty());
    spec->moveCursor(QTextCursor::End);
    spec->moveCursor(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    form->setPage(TFrmActuator::InputValuePage);
    form->BtnInputValue_NextClick();
    QCOMPARE(spec->toPlainText(), text);
    QCOMPARE(spec->textCursor().position(), 0);
    QVERIFY(!spec->textCursor().hasSelection());
    QCOMPARE(spec->verticalScrollBar()->value(), 0);
}

namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

} // namespace

// The please-wait box is kept from one search to the next: it shows again for every search,
// in the language of that search, and is hidden when the search ends, also when it stops.
void TstActuatorFormSearch::waitBoxFollowsLanguage()
{
    TXMLLan english(TBaseClass::languageFileOf(QStringLiteral("English")));
    TXMLLan japanese(TBaseClass::languageFileOf(QStringLiteral("Japanese")));
    QVERIFY(english.active() && japanese.active());
    const TXMLLan *current = &english;
    ui::TextSource source;
    source.item = [&current](const QString &form, const QString &item) {
        return current->GetItemValue(form, item);
    };
    source.language = [&current, &english] {
        return current == &english ? QStringLiteral("English") : QStringLiteral("Japanese");
    };
    source.applyForm = [&current](QWidget *form, const ui::HintHandler &) {
        ApplyForm(*current, form, {});
    };
    ui::setTextSource(std::move(source));
    struct TakeTextsAway
    {
        ~TakeTextsAway() { ui::setTextSource({}); }
    } takeTextsAway;

    auto form = typeOneForm(0);
    form->show();
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    TFrmWaitForm *box = FrmWaitForm;
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->LblInfo->text(), english.GetItemValue("FrmWaitForm", "LblInfo.Caption"));

    current = &japanese;
    const ShowCounter counter(box);
    form->setPage(TFrmActuator::InputValuePage);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QCOMPARE(FrmWaitForm.data(), box);
    QCOMPARE(counter.shown, 1);
    QVERIFY(!box->isVisible());
    for (const char *item : {"LblTitle", "LblInfo"}) {
        const QLabel *label = box->findChild<QLabel *>(QLatin1String(item));
        QVERIFY(label);
        const QString wanted =
            japanese.GetItemValue("FrmWaitForm", QLatin1String(item) + QStringLiteral(".Caption"));
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(label->text(), wanted);
    }

    // A search that stops hides the box as well.
    form->setPage(TFrmActuator::InputValuePage);
    kovatest::typeInto(form->inputPage->combo(ConditionInput::Stroke), QStringLiteral("2000"),
                       false);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
    QCOMPARE(counter.shown, 2);
    QVERIFY(!box->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TstActuatorFormSearch::motorTypeFilter()
{
    auto form = typeOneForm(0);
    form->BtnInputValue_NextClick();
    QComboBox *motors = form->candidatePage->CBMotor_type;
    QVERIFY(motors->count() >= 3);
    QCOMPARE(motors->itemData(0).toInt(), 2);
    motors->setCurrentIndex(1);
    const int code = motors->itemData(1).toInt();
    StringGrid *grid = form->candidatePage->SGSeries;
    for (int r = 1; r < grid->rowCount(); ++r)
        QCOMPARE(grid->cell(4, r).toInt(), code);
    // The filters work on the judged candidates afresh each time.
    motors->setCurrentIndex(0);
    QVERIFY(grid->rowCount() >= 4);
}

// The grid shows each candidate's size, lead, model and ID as the catalogue reads them, also
// after the catalogue changed under a search with the same conditions (equal leads share a
// text, a lead that prints as another keeps its own).
void TstActuatorFormSearch::gridShowsTheCandidatesAsRead()
{
    auto form = typeOneForm(0);
    form->BtnInputValue_NextClick();
    StringGrid *grid = form->candidatePage->SGSeries;
    QVERIFY(grid->rowCount() >= 5);
    const QList<QVariant> leads{2.5, 0.0, 0.1 + 0.2, QVariant(), 2.5};
    for (int r = 1; r <= leads.size(); ++r) {
        QVERIFY(DM->Execute(QStringLiteral("UPDATE Actuator SET Feed_screw_lead=? WHERE ID=?"),
                            {leads.at(r - 1), grid->cell(5, r).toInt()}));
    }
    form->setPage(TFrmActuator::InputValuePage);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QStringList leadTexts;
    for (int r = 1; r < grid->rowCount(); ++r) {
        ResultSet row;
        QVERIFY(DM->GetData(QStringLiteral("SELECT Size_DB, Feed_screw_lead, Model_No, ID"
                                           " FROM Actuator WHERE ID=?"),
                            {grid->cell(5, r).toInt()}, row));
        QCOMPARE(row.RecordCount(), 1);
        QCOMPARE(grid->cell(0, r), row.AsString(QStringLiteral("Size_DB")));
        QCOMPARE(grid->cell(1, r), row.AsString(QStringLiteral("Feed_screw_lead")));
        QCOMPARE(grid->cell(3, r), row.AsString(QStringLiteral("Model_No")));
        QCOMPARE(grid->cell(5, r), row.AsString(QStringLiteral("ID")));
        leadTexts << grid->cell(1, r);
    }
    for (const char *lead : {"2.5", "0", "0.3", ""})
        QVERIFY2(leadTexts.contains(QLatin1String(lead)), lead);
    QVERIFY(m_fixture->messages().requests.isEmpty());
}

void TstActuatorFormSearch::stops_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("modelNo");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("titleLabel");
    QTest::newRow("calculation without a model")
        << 3 << QString() << 0 << QString() << QString() << "MSGEMPTYNO" << "LblModel_No";
    QTest::newRow("calculation outside the temperature range")
        << 3 << "RUX32R-L16-M0-100" << 8 << QString() << "55" << "MSGCALJUDGE1" << "LblTemperature";
    QTest::newRow("selection with a stroke longer than any")
        << 0 << QString() << 0 << "2000" << QString() << "MSGJUDGE25" << "LblTemperature";
    QTest::newRow("selection above every temperature")
        << 0 << QString() << 0 << QString() << "58" << "MSGJUDGE1" << "LblTemperature";
}

// A search that stops shows one keyed message titled by the label of the input concerned,
// stays on the condition page and gives the cursor back.
void TstActuatorFormSearch::stops()
{
    QFETCH(int, toolType);
    QFETCH(QString, modelNo);
    QFETCH(int, modelId);
    QFETCH(QString, stroke);
    QFETCH(QString, temperature);
    QFETCH(QString, key);
    QFETCH(QString, titleLabel);
    auto form = typeOneForm(quint8(toolType));
    if (!stroke.isEmpty())
        kovatest::typeInto(form->inputPage->combo(ConditionInput::Stroke), stroke, false);
    if (!temperature.isEmpty())
        kovatest::typeInto(form->inputPage->combo(ConditionInput::Temperature), temperature);
    form->inputPage->REModel_No->setText(modelNo);
    form->search().ResultModelID = modelId;
    m_fixture->messages().requests.clear();
    form->BtnInputValue_NextClick();
    QCOMPARE(m_fixture->messageKeys({key}), QStringList{key});
    QCOMPARE(m_fixture->messages().requests.first().caption,
             form->controlTextOf(titleLabel));
    QVERIFY(!m_fixture->messages().requests.first().caption.isEmpty());
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The maximum-stroke stop of type 15 was titled with the column name "st_max"; the engineer
// reads the stroke label's caption.
void TstActuatorFormSearch::strokeStopIsTitledInWords()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 15);
    actuator::forms::ConditionPage &input = *form->inputPage;
    input.CmbMs->setCurrentIndex(1); // wall
    kovatest::typeInto(input.combo(ConditionInput::Stroke), QStringLiteral("560"), false);
    m_fixture->messages().requests.clear();
    form->BtnInputValue_NextClick();
    QCOMPARE(m_fixture->messageKeys({QStringLiteral("MSGJUDGE19")}),
             QStringList{QStringLiteral("MSGJUDGE19")});
    QCOMPARE(m_fixture->messages().requests.first().caption,
             input.label(ConditionInput::Stroke)->text());
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
}

void TstActuatorFormSearch::calculationPasses()
{
    auto form = typeOneForm(3);
    form->inputPage->REModel_No->setText(QStringLiteral("RUX32R-L16-M0-100"));
    form->search().ResultModelID = 8;
    form->BtnInputValue_NextClick();
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QCOMPARE(form->search().ResultModelNo, QStringLiteral("RUX32R-L16-M0-100"));
    QCOMPARE(form->resultPage->parts->Edtpinfan2->text(), QStringLiteral("RUX32R-L16-M0-100"));
    // Calculation mode gives a verdict over the whole table.
    QVERIFY(form->resultPage->loadRates->PnlOk->isVisible()
            != form->resultPage->loadRates->PnlNG->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    kovatest::grabForm(form.get(), QStringLiteral("actuator_result_calculation"));
}

void TstActuatorFormSearch::filtersOfType_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("modelColumn");
    QTest::addColumn<int>("idColumn");
    QTest::newRow("type 15 offers the guide") << 15 << true << false << 3 << 5;
    QTest::newRow("type 2 lists controller variants") << 2 << false << true << 4 << 10;
}

// Types 2 and 24 list a row per controller; types with two guides offer the guide choice.
// Every candidate row leads to its model.
void TstActuatorFormSearch::filtersOfType()
{
    QFETCH(int, typeId);
    QFETCH(bool, guide);
    QFETCH(bool, controller);
    QFETCH(int, modelColumn);
    QFETCH(int, idColumn);
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, typeId);
    form->inputPage->CBVoltage->setCurrentIndex(0);
    form->BtnInputValue_NextClick();
    QVERIFY2(m_fixture->messages().requests.isEmpty(),
             qPrintable(m_fixture->messages().requests.value(0).msg));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QCOMPARE(form->candidatePage->PlGuide->isVisible(), guide);
    QCOMPARE(form->candidatePage->PlController_2_24->isVisible(), controller);
    StringGrid *grid = form->candidatePage->SGSeries;
    QVERIFY(grid->rowCount() >= 2);
    QCOMPARE(form->search().ResultModelNo, grid->cell(modelColumn, 1));
    kovatest::grabForm(form.get(), QStringLiteral("actuator_candidates_type%1").arg(typeId));
    const int last = grid->rowCount() - 1;
    grid->setCurrentCell(last, 0);
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QCOMPARE(form->search().ResultModelNo, grid->cell(modelColumn, last));
    QCOMPARE(form->search().ResultModelID, grid->cell(idColumn, last).toInt());
}

// Motor type and guide together can leave no candidate: the grid shows an empty row, no model
// is chosen, and Next stays on the page.
void TstActuatorFormSearch::emptiedCandidateList()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 15);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QComboBox *motors = form->candidatePage->CBMotor_type;
    const int stepper = motors->findData(0);
    QVERIFY(stepper > 0);
    motors->setCurrentIndex(stepper);
    QVERIFY(!form->search().ResultModelNo.isEmpty());
    form->candidatePage->RbGuide1->setChecked(true);
    StringGrid *grid = form->candidatePage->SGSeries;
    QCOMPARE(grid->rowCount(), 2);
    for (int c = 0; c < grid->columnCount(); ++c)
        QCOMPARE(grid->cell(c, 1), QString());
    QVERIFY(form->search().ResultModelNo.isEmpty());
    m_fixture->messages().requests.clear();
    form->BtnSelActuator_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    QVERIFY(m_fixture->messages().requests.isEmpty());
    // Back to every guide row of the search.
    form->candidatePage->RbGuide0->setChecked(true);
    QVERIFY(!form->search().ResultModelNo.isEmpty());
}

// A filter whose query fails says so; an empty list would tell the engineer no model fits.
void TstActuatorFormSearch::failedFilterQuery()
{
    auto form = typeOneForm(0);
    form->BtnInputValue_NextClick();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    m_fixture->messages().requests.clear();
    // A temporary table shadows the catalogue's for this connection only: every candidate
    // query now fails, and the database file stays as it is.
    QSqlQuery shadow(DM->database());
    QVERIFY(shadow.exec(QStringLiteral("CREATE TEMP TABLE Actuator (Gone INTEGER)")));
    form->candidatePage->CBMotor_type->setCurrentIndex(1);
    QVERIFY(shadow.exec(QStringLiteral("DROP TABLE temp.Actuator")));
    QCOMPARE(m_fixture->messages().requests.size(), 1);
    QCOMPARE(m_fixture->messages().requests.at(0).msg,
             ActuatorFormFixture::text(QStringLiteral("MSGQUERYFAILED")));
    QCOMPARE(form->candidatePage->SGSeries->cell(3, 1), QString());
}

void TstActuatorFormSearch::controllerMemo_data()
{
    QTest::addColumn<int>("toolType");
    QTest::newRow("candidate page") << 0;
    QTest::newRow("model-number picker") << 3;
}

// The controller buttons of types 2 and 24 show the five controllers in the chooser's memo
// view, with nothing to cancel and nothing read back.
void TstActuatorFormSearch::controllerMemo()
{
    QFETCH(int, toolType);
    TFrmGurippaChange chooser;
    FrmGurippaChange = &chooser;
    auto form = m_fixture->openForm(quint8(toolType));
    m_fixture->walkToType(*form, 2);
    form->inputPage->CBVoltage->setCurrentIndex(0);
    bool shown = false;
    const auto inspectMemo = [&] {
        QTimer::singleShot(0, &chooser, [&] {
            shown = chooser.isVisible();
            QVERIFY(chooser.MemoMode);
            QVERIFY(chooser.BtnCancel->isHidden());
            QCOMPARE(chooser.SGModel->rowCount(), 5);
            QCOMPARE(chooser.SGModel->cell(0, 2),
                     actuator::forms::itemText(QStringLiteral("LblRUBKDG_Name.Caption")));
            chooser.BtnOk->click();
        });
    };
    if (toolType == 0) {
        form->BtnInputValue_NextClick();
        QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
        const QString chosen = form->search().ResultModelNo;
        inspectMemo();
        form->candidatePage->btnControllerMemo->click();
        QCOMPARE(form->search().ResultModelNo, chosen);
    } else {
        QTimer::singleShot(0, form.get(), [&] {
            QVERIFY(FrmElectricActuator);
            inspectMemo();
            FrmElectricActuator->btnControllerMemo->click();
            FrmElectricActuator->BtnCancel->click();
        });
        form->SBModel_NoClick();
        QVERIFY(form->inputPage->REModel_No->text().isEmpty());
    }
    QVERIFY(shown);
    QVERIFY(!chooser.isVisible());
    FrmGurippaChange = nullptr;
}

KOVA_REGISTER_TEST(TstActuatorFormSearch);
#include "tst_ActuatorFormSearch.moc"
