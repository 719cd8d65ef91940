// The search of the condition page's Next button, the candidate page and the step from the
// chosen candidate to the result page.
#include "TFrmActuator.h"

#include "CandidateGrid.h"

#include "Globals.h"

#include "ActuatorLookups.h"
#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ControllerMemo.h"
#include "PartNumbers.h"
#include "ControllerVariants.h"
#include "widgets/PictureButton.h"
#include "ResultPage.h"

#include "MessageService.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "forms/TFrmDebugInfo.h"
#include "forms/TFrmWaitForm.h"
#include "skin/TSkinButton.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <bit>

using namespace actuator::forms;

namespace {

// The busy cursor and the please-wait box, for as long as a search runs; both go on every
// way out of it. The box is hidden, not freed: building it anew cost more than the search
// itself on a small catalogue. kept owns the box when there was none to show.
class SearchBusy
{
public:
    explicit SearchBusy(std::unique_ptr<TFrmWaitForm> &kept)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!FrmWaitForm) {
            if (!kept)
                kept = std::make_unique<TFrmWaitForm>();
            FrmWaitForm = kept.get();
        }
        FrmWaitForm->followLanguage();
        FrmWaitForm->show();
        QCoreApplication::processEvents();
    }
    ~SearchBusy()
    {
        if (FrmWaitForm)
            FrmWaitForm->hide();
        QApplication::restoreOverrideCursor();
    }
    SearchBusy(const SearchBusy &) = delete;
    SearchBusy &operator=(const SearchBusy &) = delete;
};

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool guideChoiceTypes(int typeId)
{
    return isOneOf(typeId, {11, 12, 15, 18, 19});
}

} // namespace

void TFrmActuator::wireCandidatePage()
{
    CandidatePage &page = *candidatePage;
    connect(page.CBMotor_type, &QComboBox::currentIndexChanged, this,
            [this] { CBMotor_typeChange(); });
    connect(page.CBController_2_24, &QComboBox::currentIndexChanged, this,
            [this] { CBMotor_typeChange(); });
    connect(page.btnControllerMemo, &QToolButton::clicked, this,
            [this] { btnControllerMemoClick(); });
    for (QRadioButton *guide : {page.RbGuide0, page.RbGuide1}) {
        connect(guide, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                CBMotor_typeChange();
        });
    }
    connect(page.BtnSelActuator_Return, &TSkinButton::clicked, this,
            [this] { setPage(InputValuePage); });
    connect(page.BtnSelActuator_Next, &TSkinButton::clicked, this,
            [this] { BtnSelActuator_NextClick(); });
    connect(page.BtnSelActuator_Cancle, &TSkinButton::clicked, this, [this] { cancelClick(); });
}

void TFrmActuator::BtnInputValue_NextClick(const std::function<void()> &restoreFilters)
{
    const bool calculating = ToolType == 3;
    if (calculating && inputPage->REModel_No->text().trimmed().isEmpty()) {
        showStopMessage({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        return;
    }
    const SearchBusy busy(m_waitBox);
    showSearchInputs();
    FillInputValue();
    if (!m_search->Search(inputPage->REModel_No->text()))
        return;
    FillMotorTypeList();
    SetGuideChoices();
    if (restoreFilters)
        restoreFilters();
    const int type = InputValue().TypeID;
    if (!calculating)
        CBMotor_typeChange();
    ShowTypeSpec();
    resultPage->inputs->ShowPushPanels(InputValue().Use_in);
    PrepareResultInputs();
    candidatePage->arrangeFilters(guideChoiceTypes(type), actuator::choosesControllerVariant(type));
    if (calculating)
        BtnSelActuator_NextClick();
    else
        setPage(SelActuator);
    if (BaseClass->TestDataVisible == 0 && FrmDebugInfo)
        FrmDebugInfo->showInside(window());
}

// Type and mounting shown on the candidate and result pages; the mounting code of the list.
void TFrmActuator::showSearchInputs()
{
    ConditionPage &input = *inputPage;
    CandidatePage &page = *candidatePage;
    page.LabType->setText(input.PlInputValueTypeTitle->caption());
    page.ImageSelType->setPixmap(input.ImageInputType->pixmap());
    if (input.RdoUse3->isVisible() && input.RdoUse3->isChecked()) {
        page.LblSelMS->setText(input.RdoUse3->text());
        page.ImgSelMs->setPixmap(input.mountingPictures.at(3)->pixmap());
        return;
    }
    page.LblSelMS->setText(input.CmbMs->currentText());
    const int item = input.CmbMs->currentIndex();
    if (item >= 0)
        InputValue().Ms_in = quint8(input.CmbMs->itemData(item).toInt());
    if (item >= 0 && item < 4)
        page.ImgSelMs->setPixmap(input.mountingPictures.at(item)->pixmap());
}

void TFrmActuator::FillMotorTypeList()
{
    QComboBox *list = candidatePage->CBMotor_type;
    const QSignalBlocker block(list);
    list->clear();
    const QStringList names = motorTypeNameList();
    // Each code once, in row order, "all" first; the few codes listed are looked up, not the
    // combo box's items.
    QList<int> listed{actuator::AllMotorTypes};
    list->addItem(actuator::motorTypeName(names, actuator::AllMotorTypes), actuator::AllMotorTypes);
    ResultSet &rows = m_search->QueryData;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int code = rows.AsInteger(QStringLiteral("Motor_type_ID"));
        if (!listed.contains(code)) {
            listed << code;
            list->addItem(actuator::motorTypeName(names, code), code);
        }
    }
    list->setCurrentIndex(0);
}

void TFrmActuator::SetGuideChoices()
{
    CandidatePage &page = *candidatePage;
    ResultSet &rows = m_search->QueryData;
    bool slideGuide = false;
    bool otherGuide = false;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int guide = rows.AsInteger(QStringLiteral("Guide_ID"));
        slideGuide = slideGuide || guide == 3;
        otherGuide = otherGuide || guide == 4;
    }
    page.RbGuide0->setEnabled(slideGuide);
    page.RbGuide1->setEnabled(otherGuide);
    // The candidates are listed once, after the guide choice is set.
    const QSignalBlocker block0(page.RbGuide0);
    const QSignalBlocker block1(page.RbGuide1);
    if (otherGuide)
        page.RbGuide1->setChecked(true);
    if (slideGuide)
        page.RbGuide0->setChecked(true);
    rows.First();
}

// The candidates again for the motor type, guide and controller chosen on the page.
void TFrmActuator::CBMotor_typeChange()
{
    // Before a search (a restore setting the filters) there is nothing to list: the search's
    // Next lists the candidates with the filters as they are then.
    if (ToolType == 3 || m_search->CandidateSQL.isEmpty())
        return;
    if (actuator::choosesControllerVariant(InputValue().TypeID)) {
        const int motor = candidatePage->CBMotor_type->currentData().toInt();
        if (!actuator::FillControllerList(*BaseClass->dataModule(), m_search->CandidateSQL,
                                          motor, candidatePage->CBController_2_24->currentIndex(),
                                          controllerRows))
            controllerRows.clear();
        const QString rubkdg = itemText(QStringLiteral("LblRUBKDG_Name.Caption"));
        QList<QStringList> cells;
        for (const actuator::ControllerVariant &variant : controllerRows)
            cells << actuator::candidateGridCells(variant, motorTypeNameList(), rubkdg);
        candidatePage->showCandidates(cells, controllerVisibleColumns, 11);
        candidatePage->SGSeries->setCell(3, 0, itemText(QStringLiteral("LblController.Caption")));
        m_search->ResultModelNo = candidatePage->currentCell(4);
        return;
    }
    FillCandidateGrid();
}

void TFrmActuator::btnControllerMemoClick()
{
    showControllerMemo();
}

void TFrmActuator::FillCandidateGrid()
{
    QString sql = m_search->CandidateSQL;
    std::optional<qint64> motorFilter;
    std::optional<qint64> guideFilter;
    const int motor = candidatePage->CBMotor_type->currentData().toInt();
    if (candidatePage->CBMotor_type->currentIndex() >= 0 && motor != actuator::AllMotorTypes) {
        sql += QStringLiteral(" AND Motor_type_ID= ") + QString::number(motor);
        motorFilter = motor;
    }
    if (guideChoiceTypes(InputValue().TypeID)) {
        if (candidatePage->RbGuide0->isChecked()) {
            sql += QStringLiteral(" AND Guide_ID=3 ");
            guideFilter = 3;
        } else if (candidatePage->RbGuide1->isChecked()) {
            sql += QStringLiteral(" AND Guide_ID=4 ");
            guideFilter = 4;
        }
    }
    QList<QStringList> cells;
    // Before any search (a restore replaying the filters) there is nothing to list.
    if (!m_search->CandidateSQL.isEmpty()) {
        // Right after the search its rows are the candidates: they are filtered and ordered
        // here instead of running the whole candidate query again.
        std::optional<QList<QVariantList>> held;
        if (m_search->holdsCandidateRows())
            held = actuator::candidateGridRows(m_search->QueryData, motorFilter, guideFilter);
        if (held)
            m_search->QueryData.setData(m_search->QueryData.columns(), *held);
        if (held || m_search->OpenQuery(sql, QStringLiteral(" ") + actuator::CandidateOrder)) {
            const QStringList names = motorTypeNameList();
            ResultSet &rows = m_search->QueryData;
            const int sizeColumn = rows.columnIndex(QStringLiteral("Size_DB"));
            const int leadColumn = rows.columnIndex(QStringLiteral("Feed_screw_lead"));
            const int modelColumn = rows.columnIndex(QStringLiteral("Model_No"));
            const int idColumn = rows.columnIndex(QStringLiteral("ID"));
            // The candidates share a few leads; each number is written out once.
            QHash<quint64, QString> leadTexts; // by the number's bits: -0 is not 0 in print
            const auto leadText = [&] {
                const QVariant lead = rows.rows().at(rows.RecNo() - 1).value(leadColumn);
                if (lead.typeId() != QMetaType::Double)
                    return rows.AsStringAt(leadColumn);
                const auto bits = std::bit_cast<quint64>(lead.toDouble());
                auto it = leadTexts.constFind(bits);
                if (it == leadTexts.constEnd())
                    it = leadTexts.insert(bits, rows.AsStringAt(leadColumn));
                return *it;
            };
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const int motorType = rows.AsInteger(QStringLiteral("Motor_Type_ID"));
                cells << QStringList{rows.AsStringAt(sizeColumn),
                                     leadText(),
                                     actuator::motorTypeName(names, motorType),
                                     rows.AsStringAt(modelColumn),
                                     QString::number(motorType),
                                     rows.AsStringAt(idColumn)};
            }
        } else {
            // An empty list would read as "no model fits": the engineer must see the failure.
            m_search->stop({QLatin1String(actuator::DatabaseErrorKey), QString()});
        }
    }
    candidatePage->showCandidates(cells, candidateVisibleColumns, 6);
    m_search->ResultModelNo = candidatePage->currentCell(3);
}

void TFrmActuator::ShowTypeSpec()
{
    const QString text = itemLines(QStringLiteral("MoSpec"), QString::number(InputValue().TypeID))
                             .join(QLatin1Char('\n'));
    QPlainTextEdit *spec = candidatePage->MoSpec;
    // The text shown already is not laid out again; it shows from its start, as a new one does.
    if (spec->toPlainText() == text) {
        spec->moveCursor(QTextCursor::Start);
        return;
    }
    spec->setPlainText(text);
}

void TFrmActuator::BtnSelActuator_NextClick()
{
    if (ToolType == 0 && !takeChosenCandidate())
        return;
    if (!m_search->OpenModelRow())
        return;
    // The movement distance may go up to the stroke of the model taken, not of the last
    // candidate the search left.
    m_resultSetup.modelStroke = m_search->QueryData.AsFloat(QStringLiteral("Stroke"));
    resultPage->inputs->PrepareResultInputs(m_resultSetup);
    resultPage->showChosenMounting(*candidatePage);
    checkModel();
    setPage(SelResult);
}

// The model of the grid's current row; false (nothing taken) on an empty row.
bool TFrmActuator::takeChosenCandidate()
{
    const bool variants = actuator::choosesControllerVariant(InputValue().TypeID);
    const QString modelNo = candidatePage->currentCell(variants ? 4 : 3);
    bool ok = false;
    const int id = candidatePage->currentCell(variants ? 10 : 5).toInt(&ok);
    if (modelNo.isEmpty() || !ok)
        return false;
    m_search->ResultModelNo = modelNo;
    m_search->ResultModelID = id;
    return true;
}
