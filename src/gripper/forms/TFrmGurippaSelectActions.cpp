// The gripper tool's buttons beside the search: wiring, controller change, pictures, web,
// print, save and the restore from a history file.
#include "TFrmGurippaSelect.h"

#include "ChartPicture.h"
#include "DrawingRaster.h"
#include "FileUtils.h"
#include "TFrmpringdetael.h"

#include <QPicture>

#include "GripperHistory.h"
#include "GripperSeries.h"
#include "TFrmShowShuomingPic.h"

#include "CommonGui.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "HistoryReader.h"
#include "TBaseClass.h"
#include "TFrmPrint.h"
#include "mainwindow/TFrmMainShell.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "forms/FormTexts.h"
#include "forms/TFrmGurippaChange.h"
#include "forms/TFrmStyleImg.h"
#include "history/FormHistoryReader.h"
#include "history/TSaveHistoryDlg.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/SpeedChartView.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

using namespace gripper;

void TFrmGurippaSelect::wireInputs()
{
    for (auto [combo, label] : cond->numberInputs())
        m_units.WireInput(combo, UnitBinding::ButtonOf(combo, m_components), label,
                          m_components);
    for (const auto &[box, combos] : loads->loadInputs()) {
        for (QComboBox *combo : combos) {
            TSpeedButtonEx *button = UnitBinding::ButtonOf(combo, m_components);
            connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
                if (!combo->currentText().trimmed().isEmpty())
                    m_units.ReadInput(combo, m_components);
            });
            connect(button, &QToolButton::clicked, this, [this, button] {
                m_units.NextUnit(button);
            });
            // Load ranges are titled by their check box.
            QCheckBox *title = box;
            m_units.WatchInput(combo, [this, combo, title] { checkInput(combo, title->text()); },
                               m_components);
        }
    }
    forms::GripperResultPage &r = *result;
    for (QComboBox *combo : {r.CBSP, r.CBACC, r.CBDEC, r.CBSTR_CAL, r.CBOASP, r.CBOABegin}) {
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] { CBSPChange(combo); });
        m_units.WatchInput(combo, [this, combo] { panelExit(combo); }, m_components);
        TSpeedButtonEx *button = UnitBinding::ButtonOf(combo, m_components);
        connect(button, &QToolButton::clicked, this, [this, button] { m_units.NextUnit(button); });
    }
}

void TFrmGurippaSelect::wireResultPage()
{
    forms::GripperResultPage &r = *result;
    auto click = [this](TSkinButton *b, void (TFrmGurippaSelect::*handler)()) {
        connect(b, &TSkinButton::clicked, this, handler);
    };
    click(r.SBCalculate, &TFrmGurippaSelect::SBCalculateClick);
    click(r.SBillustrate, &TFrmGurippaSelect::SBillustrateClick);
    click(r.Btnbiangeng, &TFrmGurippaSelect::BtnbiangengClick);
    click(r.sbSilSelect, &TFrmGurippaSelect::sbSilSelectClick);
    click(r.BtnOpenWeb, &TFrmGurippaSelect::BtnOpenWebClick);
    click(r.SkbSave, &TFrmGurippaSelect::SkbSaveClick);
    click(r.SkbPrint, &TFrmGurippaSelect::SkbPrintClick);
    click(r.SkbReturn3, &TFrmGurippaSelect::SkbReturn3Click);
    click(r.SkbCancel, &TFrmGurippaSelect::SkbExitClick);
    connect(r.RdoUse1, &QRadioButton::clicked, this, &TFrmGurippaSelect::RdoUse1Click);
    connect(r.RdoUse2, &QRadioButton::clicked, this, &TFrmGurippaSelect::RdoUse2Click);
    for (int i = 0; i < 7; ++i) {
        forms::LoadRowWidgets &w = r.rows[i];
        connect(w.mark, &QPushButton::clicked, this, [this, i] { SBShuomingClick(i); });
        // Rows 1, 2 and 7 move the allowable's unit along when it shows a value; row 3 always.
        if (i <= RowFv || i == RowSpeed) {
            connect(w.unit, &QToolButton::clicked, this, [this, i] {
                forms::LoadRowWidgets &row = result->rows[i];
                m_units.NextUnit(row.unit);
                if (i == RowFv || row.unitMax->isEnabled())
                    m_units.NextUnit(row.unitMax);
            });
        }
        if (i <= RowFv)
            connect(w.unitMax, &QToolButton::clicked, this,
                    [this, i] { m_units.NextUnit(result->rows[i].unitMax); });
    }
    for (TSpeedButtonEx *b :
         {r.SBSTR_in, r.SBWEIGHT_in, r.SBHAND_in, r.SBHAND_LEN_in, r.SBHAND_STR_in, r.SBFV_in,
          r.SBMP_F_in, r.SBMP_L_in, r.SBMY_F_in, r.SBMY_H_in, r.SBMR_F_in, r.SBMR_L_in,
          r.SByadangsudu_in, r.SBT1, r.SBT2, r.SBT3, r.SBT5, r.SBT})
        connect(b, &QToolButton::clicked, this, [this, b] { m_units.NextUnit(b); });
}

void TFrmGurippaSelect::applyController(int row)
{
    const ResultSet &model = m_search.QueryData;
    const QString n = QString::number(row + 1);
    auto col = [&](const QString &pattern) {
        return model.AsString(pattern.arg(n)).trimmed();
    };
    result->Edtpinfan1->setText(col(QStringLiteral("Actuator_Controller_%1_No")));
    result->Edtpinfan3->setText(col(QStringLiteral("Controller_%1_No")));
    ControllerPhoto = model.AsString(QStringLiteral("Controller_%1_Photo").arg(n));
}

void TFrmGurippaSelect::BtnbiangengClick()
{
    if (!FrmGurippaChange)
        return;
    const ResultSet &model = m_search.QueryData;
    const QString suffix = BaseClass->Language == QLatin1String("ChineseTraditional")
                               ? QStringLiteral("ChineseTr")
                               : BaseClass->Language;
    QList<QStringList> rows;
    for (int n = 1; n <= 4; ++n) {
        const QString k = QString::number(n);
        rows << QStringList{model.AsString(QStringLiteral("Controller_%1_No").arg(k)).trimmed(),
                            model.AsString(QStringLiteral("Controller_%1_Name_").arg(k) + suffix),
                            k};
    }
    TFrmGurippaChange &chooser = *FrmGurippaChange;
    chooser.LblModleChange->setText(result->Lblpinfan3->text());
    // The chooser reads the shown model's photos, and only while this form opens it.
    chooser.PhotoSource = [this](const QString &column) {
        return m_search.QueryData.AsString(column);
    };
    chooser.fillSlotChoice(rows, SGModelRow);
    chooser.IsOK = false;
    chooser.exec();
    chooser.PhotoSource = {};
    if (!chooser.IsOK)
        return;
    const int row = chooser.SGModel->currentRow();
    // A slot without a controller offers nothing to change to.
    if (row < 0 || row > 3 || rows.at(row).at(0).isEmpty())
        return;
    SGModelRow = row;
    applyController(row);
}

void TFrmGurippaSelect::sbSilSelectClick()
{
    if (!FrmStyleImg)
        FrmStyleImg = new TFrmStyleImg(this);
    FrmStyleImg->gripperControllerPhoto = ControllerPhoto;
    FrmStyleImg->SeriesName = BaseClass->GurippaCodition.Series;
    FrmStyleImg->exec();
}

void TFrmGurippaSelect::BtnshoumingClick()
{
    if (!FrmShowShuomingPic)
        FrmShowShuomingPic = new TFrmShowShuomingPic(FrmMainShell ? static_cast<QWidget *>(FrmMainShell.data())
                                                                  : nullptr);
    LoadImage(FrmShowShuomingPic->Image1,
              cond->CBSeries->currentText() + QStringLiteral("_2_") + BaseClass->Language, true);
    FrmShowShuomingPic->exec();
}

void TFrmGurippaSelect::BtnOpenWebClick()
{
    const QString address = core::productPageAddress(webAddressKey(BaseClass->Language));
    if (!address.isEmpty())
        ui::openPageOrTell(QUrl(address), m_openUrl);
}

gripper::PageSnapshot TFrmGurippaSelect::printSnapshot() const
{
    PageSnapshot page;
    page.calculateMode = ToolType == 5;
    page.positioning = result->RdoUse1->isChecked();
    page.reportTitle = FrmMainShell && FrmMainShell->LblExtMainTitle
                           ? FrmMainShell->LblExtMainTitle->text()
                           : QString();
    page.resultHeading = ui::messageText(ToolType == 5 ? QStringLiteral("INFOCALCULATE")
                                                       : QStringLiteral("INFOCHOOSE"));
    QWidget *resultPage = NBPage->widget(PgSelecteResult);
    for (const QString &name : printedControlNames()) {
        QObject *o = const_cast<ComponentList &>(m_components).find(name);
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        ControlState s;
        if (auto *l = qobject_cast<QLabel *>(w))
            s.text = l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            s.text = e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            s.text = c->currentText();
        else if (auto *b = qobject_cast<TSkinButton *>(w))
            s.text = b->Caption();
        else if (auto *a = qobject_cast<QAbstractButton *>(w))
            s.text = a->text();
        s.enabled = w->isEnabled();
        s.visible = w->isVisibleTo(resultPage);
        page.controls.insert(name, s);
    }
    return page;
}

TPrintPara TFrmGurippaSelect::FillPrintData()
{
    PageSnapshot page = printSnapshot();
    // The chart goes where history files go: a folder this user can write.
    const QString file = QFileInfo(core::history::historyIniPath()).absolutePath()
                         + QStringLiteral("/ChartTime.bmp");
    // Drawn for the report's chart box (324 x 194 design px) rather than grabbed from the
    // screen: a screen-sized grab shrunk into the box printed its axis texts tiny. The report
    // draws the recorded drawing; the file keeps the picture at four times the box, drawn and
    // written a strip at a time, so the print click never holds the whole picture.
    const QPicture chart = report::recordChart(result->ChartTime, TFrmpringdetael::kChartSize);
    const auto writeChart = [&chart](QIODevice &out) {
        return report::writeDrawingBmp(out, chart);
    };
    if (!chart.isNull() && core::writeFileSafely(file, writeChart))
        page.chartFile = file;
    else
        qWarning("the gripper chart picture %s could not be written", qPrintable(file));
    if (!chart.isNull())
        page.chartDrawing = QByteArray(chart.data(), qsizetype(chart.size()));
    return gripper::FillPrintData(page);
}

void TFrmGurippaSelect::SkbPrintClick()
{
    // The dialog stays for later prints; the main window owns it, so it goes before the
    // application does.
    if (!FrmPrint)
        FrmPrint = new TFrmPrint(FrmMainShell ? static_cast<QWidget *>(FrmMainShell.data())
                                              : nullptr);
    FrmPrint->PrintPara = FillPrintData();
    FrmPrint->exec();
}

void TFrmGurippaSelect::SkbSaveClick()
{
    // The tool's keys go into the same write as the control states: a declined overwrite or a
    // failed write leaves the old file whole.
    SaveHistoryDlg = std::make_unique<TSaveHistoryDlg>(
        ToolType == 5 ? QStringLiteral("CEG") : QStringLiteral("SEG"),
        QList<ComponentOwner *>{this}, toolHistoryKeys());
}

QList<QPair<QString, QString>> TFrmGurippaSelect::toolHistoryKeys() const
{
    return historyKeys(SGModelRow, BaseClass->GurippaCodition.MODEL);
}

void TFrmGurippaSelect::FormShow()
{
    // The file is restored once, at this show; a later show is a new selection.
    const auto release = qScopeGuard([this] { releaseOpenedHistory(); });
    SetHelpTopic();
    Restored = false;
    {
        const QSignalBlocker block(NBPage);
        NBPage->setCurrentIndex(PgCondition);
    }
    const bool calculate = ToolType == 5;
    cond->PnlModel->setVisible(calculate);
    result->PnlModel_in->setVisible(calculate);
    result->PnlResultTitle->setText(calculate ? result->PnlResultTitle2->text()
                                              : result->PnlResultTitle1->text());
    result->SBCalculate->setEnabled(false);
    result->SkbPrint->setEnabled(true);
    result->SkbSave->setEnabled(true);
    replayHistory();
    result->LblInstruction3->setText(result->RdoUse1->isChecked()
                                         ? result->LblInstruction1->text()
                                         : result->LblInstruction2->text());
}

void TFrmGurippaSelect::replayHistory()
{
    if (!openedHistory()) {
        ImgZClick();
        SetGripMode(cond->RBFriction->isChecked());
        return;
    }
    const core::history::HistoryReader &reader = *openedHistory();
    auto restore = [this, &reader] {
        const QSignalBlocker block(NBPage);
        ui::restoreFormHistory(*this, reader);
        NBPage->setCurrentIndex(PgCondition);
    };
    restore();
    // The set-up of the restored series, then its values again over what the set-up chose.
    CBSeriesSelect();
    restore();
    // The file holds values in base units: they show in the units of now.
    m_units.ShowRestored(m_components);
    // Showing the values refilled the lists; the series takes out its strokes again.
    ApplySeriesStrokeList(seriesIndex());
    Restored = true;
    SetGripMode(cond->RBFriction->isChecked());
    cond->Plyadang->setVisible(cond->Rbyadang->isChecked());
    setStrokeRange();
    for (QCheckBox *box : {loads->KBVertical_Load, loads->KBMoment_Pitch, loads->KBMoment_Yaw,
                           loads->KBMoment_Role}) {
        const bool on = box->isChecked();
        for (QComboBox *combo : loads->KBVertical_Load == box ? QList<QComboBox *>{loads->RetFv}
                                : loads->KBMoment_Pitch == box
                                    ? QList<QComboBox *>{loads->RetMP_F, loads->RetMP_L}
                                : loads->KBMoment_Yaw == box
                                    ? QList<QComboBox *>{loads->RetMY_F, loads->RetMY_H}
                                    : QList<QComboBox *>{loads->RetMR_F, loads->RetMR_L}) {
            combo->setEnabled(on);
            UnitBinding::ButtonOf(combo, m_components)->setEnabled(on);
        }
    }
    SkbNextClick();
    // A search that stopped leaves the engineer on its page with its message.
    if (currentPage() == PgExtCondition)
        SkbNext2Click();
    if (currentPage() != PgSelecteResult)
        return;
    const QString section = formName();
    const int row = clampModelRow(reader.readInteger(section, modelRowKey(), 0));
    const QString saved = reader.readString(section, modelKey(), QString());
    // The controller of the saved row applies only to the model the page shows.
    if (saved.compare(BaseClass->GurippaCodition.MODEL, Qt::CaseInsensitive) == 0) {
        SGModelRow = row;
        applyController(row);
    }
}
