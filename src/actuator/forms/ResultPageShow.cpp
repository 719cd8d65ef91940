// Texts and states of the result page that follow the mode, the type and the condition page.
#include "ResultPage.h"

#include "widgets/OnDemandPicture.h"

#include "ActuatorTexts.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ConditionSummaryPanel.h"
#include "LoadRateTableWidget.h"
#include "ResultInputsPanel.h"
#include "ResultPartsPanel.h"
#include "widgets/SpeedChartView.h"

#include "CommonGui.h"
#include "skin/TSkinButton.h"
#include "units/UnitBinding.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace actuator::forms {

void ResultPage::bindUnits(UnitBinding &units, const ComponentList &components)
{
    loadRates->bindUnits(units, components);
    inputs->bindUnits(units, components);
    summary->bindUnits(units, components);
}

// Copies the texts as they are now, so the condition page's buttons and Lblillustrate must already
// be in the current language, and a language change needs another call.
void ResultPage::applyFixedTexts(const ConditionPage &input)
{
    inputs->RdoUse1_Result->setText(input.RdoUse1->text());
    inputs->RdoUse2_Result->setText(input.RdoUse2->text());
    parts->captionTemperature->setText(itemText(QStringLiteral("LblTemperature.Caption")));
    // A one-line caption of the start point stands in the middle of its row.
    inputs->LblStartPoint2->setVisible(!inputs->LblStartPoint2->text().isEmpty());
    SBillustrate->setCaption(Lblillustrate->text());
}

void ResultPage::applyHints(const HintHandler &hint)
{
    // The same hint showChart() gives the button while the chart is shown.
    SBillustrate->setToolTip(itemText(QStringLiteral("SBillustrate_1.Hint")));
    inputs->RdoUse1_Result->setToolTip(itemText(QStringLiteral("RdoUse1_Result.Hint")));
    inputs->RdoUse2_Result->setToolTip(inputs->RdoUse1_Result->toolTip());
    parts->BtnPDF->setToolTip(itemText(QStringLiteral("BtnPDF.Hint")));
    // The casts give the list one element type; without them the mixed button classes would leave
    // the loop's initializer list without a type to deduce.
    for (QWidget *w : {static_cast<QWidget *>(SBillustrate),
                       static_cast<QWidget *>(inputs->RdoUse1_Result),
                       static_cast<QWidget *>(inputs->RdoUse2_Result),
                       static_cast<QWidget *>(parts->BtnPDF)})
        ui::setHintHandler(w, hint);
}

// The panels ending in 1 and 2 act as stores for the two wordings: with calculation true the
// visible panels take the captions of panChrst2 and PnlTitle2, otherwise those of panChrst1 and
// PnlTitle1.
void ResultPage::applyModeCaptions(bool calculation)
{
    panChrst->setCaption((calculation ? panChrst2 : panChrst1)->caption());
    PnlTitle->setCaption((calculation ? PnlTitle2 : PnlTitle1)->caption());
}

void ResultPage::applyControllerTexts(const actuator::ControllerTextKeys &keys)
{
    parts->sbChange->setCaption(itemText(keys.changeCaption));
    parts->sbChange->setToolTip(itemText(keys.changeHint));
    // The text of Lblpinfan3 is also copied into the controller chooser by
    // prepareControllerChange(), so these texts have to be set before the chooser opens.
    parts->Lblpinfan1->setText(itemText(keys.setPartNumberLabel));
    parts->Lblpinfan3->setText(itemText(keys.controllerLabel));
    // The note on the set part number names what the labels above it name.
    parts->Lblpinfanshuoming->setText(itemText(keys.partNumberNote));
    parts->setChooserGridHint(itemText(keys.chooserGridHint, QStringLiteral("FrmGurippaChange")));
}

void ResultPage::loadExplanationPictures(const QString &language)
{
    // Shown only on the engineer's request: decoded when they show.
    OnDemandPicture::load(ImgPosition, QStringLiteral("Position_") + language, true);
    // The language is the suffix of the picture's name: "en" would ask for "Press_en".
    OnDemandPicture::load(ImgPress, QStringLiteral("Press_") + language, true);
}

void ResultPage::copyUseStates(const ConditionPage &input)
{
    inputs->RdoUse1_Result->setEnabled(input.RdoUse1->isEnabled());
    // While RdoUse3 is checked, the second button keeps the enabled state it had.
    if (!input.RdoUse3->isChecked())
        inputs->RdoUse2_Result->setEnabled(input.RdoUse2->isEnabled());
}

void ResultPage::takeUse(bool transfer, const ConditionPage &input)
{
    // For a transfer the checked states of the two buttons are not copied from the condition page.
    if (transfer) {
        inputs->setTransferUse(true);
        return;
    }
    inputs->setTransferUse(false);
    // The buttons are set by the program here, not by the user: the blockers keep their signals
    // from reaching connected slots until the method returns.
    const QSignalBlocker block1(inputs->RdoUse1_Result);
    const QSignalBlocker block2(inputs->RdoUse2_Result);
    inputs->RdoUse1_Result->setChecked(input.RdoUse1->isChecked());
    inputs->RdoUse2_Result->setChecked(input.RdoUse2->isChecked());
}

void ResultPage::showChosenMounting(const CandidatePage &candidates)
{
    ImgResultMS->setPixmap(candidates.ImgSelMs->pixmap());
    LblResultMS->setText(candidates.LblSelMS->text());
    PlResultMS->setCaption(LblResult->text());
}

// Part numbers, specifications and the condition summary are left standing; only what the check
// computed goes.
void ResultPage::ClearResult()
{
    loadRates->ClearResult();
    inputs->ClearTimes();
    ChartTime->ClearChart();
}

// With chart true, use is ignored.
void ResultPage::showChart(bool chart, int use)
{
    if (chart) {
        SBillustrate->setCaption(Lblillustrate->text());
        SBillustrate->setToolTip(itemText(QStringLiteral("SBillustrate_1.Hint")));
        SBillustrate->setPicture(ImgShow->pixmap());
        NBChart_illustrate->setCurrentIndex(0);
        return;
    }
    SBillustrate->setCaption(LblReturn->text());
    SBillustrate->setToolTip(itemText(QStringLiteral("SBillustrate_2.Hint")));
    SBillustrate->setPicture(ImgHide->pixmap());
    // The stack holds the chart at index 0. Use 1 selects index 2 and any other value index 1, so
    // use 2 gives index 1; the numbers depend on the order in which the pages were added to the
    // stack.
    NBChart_illustrate->setCurrentIndex(use == 1 ? 2 : 1);
}

void ResultPage::arrangeSummary(const actuator::SummaryCase &c, const ConditionPage &input)
{
    // Fetched once and held by reference in the lambda below, which therefore must not be kept
    // beyond this call.
    const QList<actuator::InputRow> rows = input.shownRows();
    summary->arrange(actuator::shownSummaryPanels(
        actuator::summarySequence(c), [&rows](actuator::InputRow row) { return rows.contains(row); }));
}

} // namespace actuator::forms
