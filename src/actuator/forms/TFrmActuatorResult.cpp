// The result page: its inputs after a search, the model check behind Calculate and the
// display of its result.
#include "TFrmActuator.h"

#include "Globals.h"

#include "ActuatorLookups.h"
#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "PartNumbers.h"
#include "Explanations.h"
#include "LoadRateInputOf.h"
#include "LoadRateTableWidget.h"
#include "ProductPage.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "SpeedChartView.h"
#include "TFrmGurippaChange.h"

#include "TBaseClass.h"
#include "TDM.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

using namespace actuator::forms;

void TFrmActuator::wireResultPage()
{
    ResultPage &page = *resultPage;
    connect(page.inputs, &ResultInputsPanel::calculateClicked, this, [this] { SBCalculateClick(); });
    connect(page.inputs, &ResultInputsPanel::resultOutdated, this, [this] { ResetResult(); });
    connect(page.SBillustrate, &TSkinButton::clicked, this, [this] { SBillustrateClick(); });
    connect(page.parts, &ResultPartsPanel::changeControllerClicked, this, [this] { sbChangeClick(); });
    connect(page.SkbReturn, &TSkinButton::clicked, this, [this] { SkbReturnClick(); });
    connect(page.SkbCancel, &TSkinButton::clicked, this, [this] { cancelClick(); });
}

void TFrmActuator::PrepareResultInputs()
{
    const TInputValue &in = InputValue();
    m_resultSetup = {};
    m_resultSetup.a1_in = in.a1_in;
    m_resultSetup.a2_in = in.a2_in;
    m_resultSetup.Stroke_in = in.Stroke_in;
    m_resultSetup.V_in = in.V_in;
    m_resultSetup.pushingSpeed = inputPage->unitButton(ConditionInput::PushSpeed)->CurNum;
    m_resultSetup.modelStroke = m_search->QueryData.AsFloat(QStringLiteral("Stroke"));
    m_resultSetup.pushingChosen = inputPage->RdoUse2->isChecked();
    m_resultSetup.startPointModulus = StartPointModulus;
    m_resultSetup.startSelectModulus = StartSelectModulus;
    resultPage->inputs->PrepareResultInputs(m_resultSetup);
    resultPage->inputs->SBCalculate->setEnabled(false);
    resultPage->showChart(true, InputValue().Use_in);
}

void TFrmActuator::SBCalculateClick()
{
    ResultPage &page = *resultPage;
    ResultInputsPanel &motion = *page.inputs;
    page.ClearResult();
    TInputValue &in = InputValue();
    in.a1_in = motion.SBa1_ResultIn->CurNum;
    in.a2_in = motion.SBa2_ResultIn->CurNum;
    in.V_in = motion.SBV_ResultIn->CurNum;
    in.Stroke_in = motion.SBStroke_ResultIn->CurNum;
    if (in.Use_in != 2)
        in.Use_in = motion.pageUse();
    if (!m_search->OpenModelRow() || !m_search->RunJudgeChain())
        return;
    const ResultSet model = m_search->QueryData;
    TDM &dm = *BaseClass->dataModule();
    actuator::ExplanationInput explanation = explanationInputOf(*m_search);
    actuator::readExplanationModel(dm, m_search->ResultModelNo, in.TypeID, m_search->ResultModelID,
                                   explanation);
    page.loadRates->setExplanationInput(explanation);
    page.loadRates->ShowLoadRates(loadRateInputOf(*m_search), LianJieText);
    if (!m_search->NoticeItem.isEmpty())
        page.loadRates->LblNotice->setText(itemText(m_search->NoticeItem));
    page.loadRates->setMarksVisible(ToolType == 3);
    page.loadRates->ShowOverallMark(ToolType == 3);
    actuator::PickedController picked{PickedControllerNo, PickedComponent, PickedControllerPhoto};
    if (ToolType == 0 && actuator::choosesControllerVariant(in.TypeID))
        picked = {candidatePage->currentCell(6), candidatePage->currentCell(8),
                  candidatePage->currentCell(9)};
    if (const auto numbers = actuator::resultPartNumbers(model, in.TypeID, picked,
                                                         inputPage->CBVoltage->currentIndex())) {
        page.parts->showPartNumbers(*numbers);
        ControllerPhoto = numbers->ControllerPhoto;
    }
    page.parts->showSpecifications(
        actuator::resultSpecifications(model, in.Ms_in, languageName(), LianJieText));
    page.parts->setProductPage(actuator::productPage(in.TypeID, languageName()));
    page.parts->setPdfFile(actuator::ModelPdfFile(dm, ProgramPath, m_search->ResultModelNo,
                                                  m_search->ResultModelID, languageName()));
    const actuator::CycleTimeResult cycle =
        motion.ShowCycleTime(in.Use_in, model.AsFloat(QStringLiteral("Resting_time")));
    if (cycle.status == actuator::CycleStatus::Computed)
        page.ChartTime->showMotion(cycle.chart);
    motion.SBCalculate->setEnabled(false);
    if (in.Use_in == 0)
        page.LblInstruction3->setText(page.LblInstruction1->text());
    else if (in.Use_in == 1)
        page.LblInstruction3->setText(page.LblInstruction2->text());
}

void TFrmActuator::ResetResult()
{
    resultPage->ClearResult();
    resultPage->inputs->SBCalculate->setEnabled(true);
}

void TFrmActuator::SBillustrateClick()
{
    resultPage->showChart(resultPage->NBChart_illustrate->currentIndex() != 0, InputValue().Use_in);
}

void TFrmActuator::sbChangeClick()
{
    if (!FrmGurippaChange)
        return;
    TDM &dm = *BaseClass->dataModule();
    const TInputValue &in = InputValue();
    ResultSet model;
    if (!actuator::openModelRowForChange(dm, m_search->ResultModelID, m_search->ResultModelNo,
                                         in.TypeID, model))
        return;
    const auto name = [&dm, this, &in](int k) {
        return actuator::GetControllerName(dm, languageName(), m_search->ResultModelID,
                                           m_search->ResultModelNo, in.TypeID, k);
    };
    if (resultPage->parts->changeController(*FrmGurippaChange, model,
                                            inputPage->CBVoltage->currentIndex(), name))
        ControllerPhoto = resultPage->parts->ControllerPhoto();
}
