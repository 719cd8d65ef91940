// A selection saved from the actuator tool's result page and opened again with the main
// window's history button, through the real start-up.
#include "Globals.h"
#include "HistoryFiles.h"
#include "MessageService.h"
#include "Startup.h"
#include "SystemIni.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"

#include "CandidatePage.h"
#include "ConditionPage.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "TFrmActuator.h"
#include "TypeSelectionPages.h"

#include "widgets/PictureButton.h"
#include "skin/TSkinButton.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TstActuatorHistoryEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void savedSelectionOpensOnItsResult();

private:
    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
};

using kovatest::click;

void TstActuatorHistoryEndToEnd::init()
{
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstActuatorHistoryEndToEnd::cleanup()
{
    m_program.stop();
    m_shell = nullptr;
}

void TstActuatorHistoryEndToEnd::savedSelectionOpensOnItsResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lift.SEA"));
    ui::ScopedFileDialogs dialogs;

    TFrmActuator *form = m_program.openActuatorTypeOne(0);
    QVERIFY(form);
    click(form->inputPage->BtnInputValue_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelActuator));
    StringGrid *grid = form->candidatePage->SGSeries;
    const int chosen = grid->rowCount() - 1;
    QVERIFY(chosen >= 2);
    grid->setCurrentCell(chosen, 0);
    const QString model = grid->cell(3, chosen);
    click(form->candidatePage->BtnSelActuator_Next);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    const QString partNumber = form->resultPage->parts->Edtpinfan2->text();
    const QString cycleTime = form->resultPage->inputs->RetT4->text();

    dialogs->answers << path;
    click(form->resultPage->SkbSave);
    QVERIFY(QFile::exists(path));
    click(form->resultPage->SkbCancel);

    dialogs->answers << path;
    click(m_shell->skbHistory);
    QVERIFY(!QFile::exists(core::history::historyIniPath()));
    form = FrmActuator.data();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QCOMPARE(form->inputPage->CBVoltage->currentText(), QStringLiteral("DC24V"));
    QCOMPARE(form->search().ResultModelNo, model);
    QCOMPARE(form->resultPage->parts->Edtpinfan2->text(), partNumber);
    QCOMPARE(form->resultPage->inputs->RetT4->text(), cycleTime);
    // The success message of the save, nothing else.
    QCOMPARE(m_program.messages->recorder().requests.size(), 1);
}

KOVA_REGISTER_TEST(TstActuatorHistoryEndToEnd);
#include "tst_ActuatorHistoryEndToEnd.moc"
