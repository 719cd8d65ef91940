// Saved selections of the three tools opened from the main window after each other and after
// the clicks that leave state on a tool form: each shows exactly what a freshly started program
// shows for it, the form's own state included. A file cut short or without one of its keys is
// refused as damaged, and nothing on screen or on disk changes.
#include "FormState.h"
#include "HistoryOpenSteps.h"
#include "FileUtils.h"
#include "Globals.h"
#include "SystemIni.h"
#include "HistoryFiles.h"
#include "HistoryLayout.h"
#include "HistoryReader.h"
#include "HistoryScrambler.h"
#include "RunningProgram.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolFormRegistry.h"
#include "mainwindow/ToolTypeTable.h"

#include "CandidatePage.h"
#include "ConditionInputs.h"
#include "ConditionPage.h"
#include "GripperConditionPage.h"
#include "GripperResultPage.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "TFrmActuator.h"
#include "TFrmGurippaSelect.h"
#include "TFrmMoment.h"
#include "TFrmRotary.h"
#include "TypeSelectionPages.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureButton.h"
#include "widgets/StringGrid.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

using kovatest::click;
class TstHistoryOpenExactly : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void eachFileAfterEveryOther();
    void eachFileAfterAStatefulClick_data();
    void eachFileAfterAStatefulClick();
    void notWholeFileIsRefused();
    void refusedFileChangesNothing();
    void newResultStartsAtItsTop();
    void openReadsTheFileOnceAndListsOnce();
    void openWhileAnotherProgramStarts();
    void reopenedAgreesWithSavingFormAfterCalculate_data();
    void reopenedAgreesWithSavingFormAfterCalculate();

private:
    struct SavedFile
    {
        QString name;
        int toolType = 0;
        QString path;
        QStringList fresh; // the form as a freshly started program opens the file
    };

    bool saveAll();
    bool saveActuator(const QString &name, int toolType, int group, int tag,
                      const std::function<void(TFrmActuator &)> &conditions);
    bool saveRotary(const QString &name, int toolType, bool withList);
    bool saveGripper(const QString &name, int toolType);
    // The tool button of toolType, then the file from Open history.
    void open(const SavedFile &file);
    void backToMainPage();
    QWidget *toolForm(int toolType) const;
    QStringList stateOf(int toolType) const;
    void compareWithFresh(const SavedFile &file, const QString &after);
    core::history::HistoryLayout freshLayout(int toolType);
    // A new selection of the case brought to its result page; the tool form, or null.
    QWidget *resultOf(const QString &setUp, int toolType);
    // On a result page: a value changed and Calculate clicked, as the engineer does.
    static void changeAndCalculate(QWidget *form);

    QTemporaryDir m_dir;
    QList<SavedFile> m_files;
    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
};

void TstHistoryOpenExactly::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
    QVERIFY(saveAll());
    cleanup();
    // The reference: each file opened by a program that has done nothing else.
    for (SavedFile &file : m_files) {
        init();
        open(file);
        file.fresh = stateOf(file.toolType);
        QVERIFY2(!file.fresh.isEmpty(), qPrintable(file.name));
        cleanup();
    }
}

void TstHistoryOpenExactly::init()
{
    if (!m_shell) {
        QVERIFY(m_program.start());
        m_shell = m_program.shell;
    }
}

void TstHistoryOpenExactly::cleanup()
{
    delete FrmMoment.data();
    m_program.stop();
    m_shell = nullptr;
}

bool TstHistoryOpenExactly::saveActuator(const QString &name, int toolType, int group, int tag,
                                         const std::function<void(TFrmActuator &)> &conditions)
{
    click(m_shell->toolButton(toolType));
    click(m_shell->skbNew);
    TFrmActuator *form = FrmActuator.data();
    if (!form)
        return false;
    click(form->groupPage->groupPictures.at(group - 1));
    click(form->groupPage->BtnSelType1_Next);
    click(form->typePage->picture(group, tag));
    click(form->typePage->BtnSelType2_Next);
    if (conditions)
        conditions(*form);
    click(form->inputPage->BtnInputValue_Next);
    if (toolType == 0) {
        if (form->currentPage() != int(TFrmActuator::SelActuator))
            return false;
        click(form->candidatePage->BtnSelActuator_Next);
    }
    if (form->currentPage() != int(TFrmActuator::SelResult))
        return false;
    const QString path = m_dir.filePath(name);
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    click(form->resultPage->SkbSave);
    click(form->resultPage->SkbCancel);
    m_files.append({name, toolType, path, {}});
    return QFile::exists(path);
}

bool TstHistoryOpenExactly::saveRotary(const QString &name, int toolType, bool withList)
{
    click(m_shell->toolButton(toolType));
    click(m_shell->skbNew);
    TFrmRotary *form = FrmRotary.data();
    if (!form)
        return false;
    click(form->ImageType1);
    click(form->BtnSelType1_Next);
    if (withList) {
        QTimer::singleShot(0, [] {
            TFrmMoment &calc = *FrmMoment;
            for (const char *mass : {"0.2", "0.1"}) {
                calc.BtnNewClick();
                calc.input(1, QStringLiteral("m1")).combo->setEditText(QLatin1String(mass));
                calc.BtnCaclClick();
                calc.BtndengluClick();
            }
            calc.BtnOkClick();
        });
        click(form->Btncalc_I);
    }
    click(form->BtnNext);
    if (form->currentPage() != int(TFrmRotary::PgResult))
        return false;
    const QString path = m_dir.filePath(name);
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    click(form->BtnSave);
    click(form->BtnCancel2);
    m_files.append({name, toolType, path, {}});
    return QFile::exists(path);
}

bool TstHistoryOpenExactly::saveGripper(const QString &name, int toolType)
{
    click(m_shell->toolButton(toolType));
    click(m_shell->skbNew);
    TFrmGurippaSelect *form = FrmGurippaSelect.data();
    if (!form)
        return false;
    if (!RunningProgram::gripperToResult(form))
        return false;
    const QString path = m_dir.filePath(name);
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    click(form->result->SkbSave);
    click(form->result->SkbCancel);
    m_files.append({name, toolType, path, {}});
    return QFile::exists(path);
}

bool TstHistoryOpenExactly::saveAll()
{
    using actuator::forms::ConditionInput;
    const auto stroke = [](const char *value) {
        return [value](TFrmActuator &form) {
            kovatest::typeCondition(form.inputPage->combo(ConditionInput::Stroke),
                                    QLatin1String(value));
        };
    };
    const auto check = [](const char *stroke, const char *model) {
        return [stroke, model](TFrmActuator &form) {
            kovatest::typeCondition(form.inputPage->combo(ConditionInput::Stroke),
                                    QLatin1String(stroke));
            RunningProgram::chooseModel(&form, QLatin1String(model));
        };
    };
    const auto transfer = [](TFrmActuator &form) { click(form.inputPage->RdoUse3); };
    // Clicks that each refill the stroke list, then the longest stroke listed: a mounting and
    // transfer (with a shorter list of its own); no guide, pushing and a mounting.
    const auto longest = [](TFrmActuator &form) {
        QComboBox *stroke = form.inputPage->combo(ConditionInput::Stroke);
        kovatest::typeCondition(stroke, stroke->itemText(stroke->count() - 1));
    };
    // Another mounting than the one chosen: the first offered.
    const auto otherMounting = [](TFrmActuator &form) {
        const auto &pictures = form.inputPage->mountingPictures;
        const auto other = std::find_if(pictures.begin(), pictures.end(), [&form](QWidget *p) {
            return p->isVisible() && p->objectName() != form.Image_Actuator_MSName;
        });
        QVERIFY(other != pictures.end());
        click(*other);
    };
    const auto transferMounted = [=](TFrmActuator &form) {
        otherMounting(form);
        click(form.inputPage->RdoUse3);
        longest(form);
    };
    const auto pushingUnguided = [=](TFrmActuator &form) {
        click(form.inputPage->RdoNo);
        click(form.inputPage->RdoUse2);
        otherMounting(form);
        longest(form);
    };
    const auto pushing = [](TFrmActuator &form) { click(form.inputPage->RdoUse2); };
    return saveActuator(QStringLiteral("type1.SEA"), 0, 1, 1, {})
           && saveActuator(QStringLiteral("type1-pushing.SEA"), 0, 1, 1, pushing)
           && saveActuator(QStringLiteral("type11-transfer.SEA"), 0, 1, 3, transfer)
           && saveActuator(QStringLiteral("type11-transfer-mounted.SEA"), 0, 1, 3, transferMounted)
           && saveActuator(QStringLiteral("type1-pushing-unguided.SEA"), 0, 1, 1, pushingUnguided)
           && saveActuator(QStringLiteral("type7.SEA"), 0, 2, 3, stroke("200"))
           && saveActuator(QStringLiteral("type2-check.CEA"), 3, 2, 1, check("150", "RUT25H-150"))
           && saveActuator(QStringLiteral("type1-check.CEA"), 3, 1, 1,
                           check("100", "RUX32R-L16-M0-100"))
           && saveRotary(QStringLiteral("list.SER"), 1, true)
           && saveRotary(QStringLiteral("defaults.CER"), 4, false)
           && saveGripper(QStringLiteral("fingers.SEG"), 2)
           && saveGripper(QStringLiteral("fingers.CEG"), 5);
}

// Back on the main page as the tool's Cancel leaves it: the tool form stays, hidden.
void TstHistoryOpenExactly::backToMainPage()
{
    if (m_shell->nbMainShell->currentIndex() == 0)
        return;
    for (int toolType : {0, 1, 2}) {
        if (QWidget *form = toolForm(toolType))
            form->hide();
    }
    m_shell->nbMainShell->setCurrentIndex(0);
}

void TstHistoryOpenExactly::open(const SavedFile &file)
{
    backToMainPage();
    click(m_shell->toolButton(file.toolType));
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << file.path;
    click(m_shell->skbHistory);
    kovatest::settle();
}

QWidget *TstHistoryOpenExactly::toolForm(int toolType) const
{
    switch (ui::toolTypeRow(toolType)->kind) {
    case ui::ToolKind::Actuator:
        return FrmActuator.data();
    case ui::ToolKind::Rotary:
        return FrmRotary.data();
    case ui::ToolKind::Gripper:
        return FrmGurippaSelect.data();
    }
    return nullptr;
}

// The whole tool form as kovatest::formState lists it, with the members of its own that its
// checks, reports and saves read.
QStringList TstHistoryOpenExactly::stateOf(int toolType) const
{
    QWidget *form = toolForm(toolType);
    if (!form || !form->isVisible())
        return {};
    QStringList lines = kovatest::formState(form);
    if (auto *a = qobject_cast<TFrmActuator *>(form)) {
        lines << QStringLiteral("PickedControllerNo=") + a->PickedControllerNo
              << QStringLiteral("PickedComponent=") + a->PickedComponent
              << QStringLiteral("PickedControllerPhoto=") + a->PickedControllerPhoto
              << QStringLiteral("ControllerPhoto=") + a->ControllerPhoto
              << QStringLiteral("StrokeText=") + a->StrokeText
              << QStringLiteral("types=%1 %2 %3 %4 %5 %6")
                     .arg(a->InputValue().TypeID)
                     .arg(a->SelType1ID)
                     .arg(a->SelType2ID)
                     .arg(a->SelType1ImageName, a->SelType2ImageName, a->Image_Actuator_MSName)
              << QStringLiteral("model=%1 %2")
                     .arg(a->search().ResultModelNo)
                     .arg(a->search().ResultModelID)
              << QStringLiteral("controllerRows=%1").arg(a->controllerRows.size());
    }
    if (auto *r = qobject_cast<TFrmRotary *>(form)) {
        lines << QStringLiteral("rotary=%1 %2 %3").arg(r->SelType).arg(r->SGModelRow).arg(
            r->ResultModelNo);
        if (FrmMoment) {
            lines << kovatest::formState(FrmMoment.data());
            lines << QStringLiteral("list=") + FrmMoment->SaveMomentList();
        }
    }
    if (auto *g = qobject_cast<TFrmGurippaSelect *>(form))
        lines << QStringLiteral("gripper=%1 %2").arg(g->SGModelRow).arg(g->Restored);
    return lines;
}

void TstHistoryOpenExactly::compareWithFresh(const SavedFile &file, const QString &after)
{
    const QStringList now = stateOf(file.toolType);
    QVERIFY2(!now.isEmpty(),
             qPrintable(file.name + QStringLiteral(" did not open after ") + after));
    const QStringList differences = kovatest::stateDifferences(file.fresh, now);
    QVERIFY2(differences.isEmpty(),
             qPrintable(file.name + QStringLiteral(" after ") + after + QLatin1Char('\n')
                        + differences.mid(0, 12).join(QLatin1Char('\n'))));
}

void TstHistoryOpenExactly::eachFileAfterEveryOther()
{
    const QList<int> order = kovatest::everyPairInTurn(int(m_files.size()));
    for (qsizetype k = 0; k < order.size(); ++k) {
        const SavedFile &file = m_files.at(order.at(k));
        open(file);
        compareWithFresh(file, k == 0 ? QStringLiteral("start")
                                      : m_files.at(order.at(k - 1)).name);
        if (QTest::currentTestFailed())
            return;
    }
    // The success messages of nothing: every file opened without one.
    QCOMPARE(m_program.messages->recorder().requests.size(), 0);
}

void TstHistoryOpenExactly::eachFileAfterAStatefulClick_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("toolType");
    for (int toolType : {0, 3, 1, 4, 2, 5}) {
        QTest::addRow("unit switch, tool type %d", toolType) << "unit" << toolType;
        QTest::addRow("calculate, tool type %d", toolType) << "calculate" << toolType;
    }
    QTest::newRow("picker check") << "picker" << 3;
    QTest::newRow("positioning result") << "positioning" << 0;
}

void TstHistoryOpenExactly::eachFileAfterAStatefulClick()
{
    QFETCH(QString, click);
    QFETCH(int, toolType);
    using actuator::forms::ConditionInput;
    const ui::ToolKind kind = ui::toolTypeRow(toolType)->kind;
    for (const SavedFile &file : std::as_const(m_files)) {
        if (ui::toolTypeRow(file.toolType)->kind != kind || file.toolType != toolType)
            continue;
        for (const SavedFile &before : std::as_const(m_files)) {
            if (before.toolType != toolType)
                continue;
            if (click == QLatin1String("picker")) {
                // A model check of type 2 with a model picked: its controller stays picked.
                backToMainPage();
                kovatest::click(m_shell->toolButton(3));
                kovatest::click(m_shell->skbNew);
                TFrmActuator *form = FrmActuator.data();
                QVERIFY(form);
                kovatest::click(form->groupPage->groupPictures.at(1));
                kovatest::click(form->groupPage->BtnSelType1_Next);
                kovatest::click(form->typePage->picture(2, 1));
                kovatest::click(form->typePage->BtnSelType2_Next);
                kovatest::typeCondition(form->inputPage->combo(ConditionInput::Stroke),
                                        QStringLiteral("300"));
                RunningProgram::chooseModel(form, QStringLiteral("RUT16B-300"));
                kovatest::click(form->inputPage->BtnInputValue_Next);
                QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
                kovatest::click(form->resultPage->SkbCancel);
            } else if (click == QLatin1String("positioning")) {
                // Type 7 in positioning use, on to its result.
                backToMainPage();
                kovatest::click(m_shell->toolButton(0));
                kovatest::click(m_shell->skbNew);
                TFrmActuator *form = FrmActuator.data();
                QVERIFY(form);
                kovatest::click(form->groupPage->groupPictures.at(1));
                kovatest::click(form->groupPage->BtnSelType1_Next);
                kovatest::click(form->typePage->picture(2, 3));
                kovatest::click(form->typePage->BtnSelType2_Next);
                kovatest::click(form->inputPage->BtnInputValue_Next);
                kovatest::click(form->candidatePage->BtnSelActuator_Next);
                QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
                kovatest::click(form->resultPage->SkbCancel);
            } else {
                open(before);
                QWidget *form = toolForm(toolType);
                QVERIFY(form && form->isVisible());
                kovatest::changeResultAndLeave(form, click == QLatin1String("unit"));
                if (QTest::currentTestFailed())
                    return;
            }
            m_program.messages->recorder().requests.clear();
            open(file);
            compareWithFresh(file, click + QLatin1Char(' ') + before.name);
            if (QTest::currentTestFailed())
                return;
            if (click == QLatin1String("picker") || click == QLatin1String("positioning"))
                break; // the click does not depend on the file before
        }
    }
}

core::history::HistoryLayout TstHistoryOpenExactly::freshLayout(int toolType)
{
    m_shell->CloseToolForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ToolType = quint8(toolType);
    const ui::ToolFormSlot *slot = ui::toolFormSlot(ui::toolTypeRow(toolType)->kind);
    QWidget *form = slot->create(m_shell->panWorkPage);
    const core::history::HistoryLayout layout = slot->historyLayout(form);
    ui::releaseSlot(*slot);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return layout;
}

// Every saved file cut at twenty points, without its section line or without one of its
// keys, or with a number that is none: refused. Only the whole text, or one cut between the
// last line's CR and LF, passes.
void TstHistoryOpenExactly::notWholeFileIsRefused()
{
    for (const SavedFile &file : std::as_const(m_files)) {
        const QByteArray plain = core::history::unscrambled(kovatest::readBytes(file.path));
        QVERIFY(plain.endsWith("\r\n"));
        const core::history::HistoryLayout layout = freshLayout(file.toolType);
        const auto whole = [&layout](const QByteArray &text) {
            return core::history::historyTextWhole(
                text, core::history::HistoryReader::fromText(text), layout);
        };
        QVERIFY2(whole(plain), qPrintable(file.name));
        QVERIFY(whole(plain.chopped(1))); // cut between CR and LF: the last value is whole
        for (int k = 1; k <= 20; ++k) {
            const qsizetype at = plain.size() * k / 21;
            QVERIFY2(!whole(plain.left(at)),
                     qPrintable(file.name + QStringLiteral(" cut at %1").arg(at)));
        }
        QVERIFY(!whole(plain.left(plain.size() - 2)));
        const QList<QByteArray> lines = plain.split('\n');
        const qsizetype count = lines.size() - 1; // the text ends with a line end
        QList<qsizetype> dropped = {0, 1, count - 1};
        for (int k = 1; k <= 30; ++k)
            dropped << count * k / 31;
        // Each of the tool's own keys at the end.
        for (qsizetype i = count - 1; i >= 0 && !lines.at(i).startsWith("DecimalSeparator="); --i)
            dropped << i;
        for (qsizetype i = 0; i < count; ++i) {
            if (lines.at(i).startsWith("DecimalSeparator="))
                dropped << i;
        }
        for (qsizetype drop : std::as_const(dropped)) {
            QList<QByteArray> kept = lines;
            const QByteArray line = kept.takeAt(drop);
            QVERIFY2(!whole(kept.join('\n')),
                     qPrintable(file.name + QStringLiteral(" without ") + QString::fromUtf8(line)));
        }
        // A number that does not read as one.
        for (qsizetype i = 0; i < count; ++i) {
            const QByteArray &line = lines.at(i);
            if (line.contains(".CurNum=") || line.contains(".ItemIndex=")
                || line.contains(".Checked=")) {
                QList<QByteArray> changed = lines;
                changed[i] = line.left(line.indexOf('=') + 1) + "x1\r";
                QVERIFY2(!whole(changed.join('\n')), line.constData());
            }
        }
    }
}

// Opened from the main window, a cut file and one without a key are refused with the
// damaged-file message: the main page stays, the tool form there was stays, the file is as it
// was; a file cut after its last key opens as the whole one. A missing cell of the candidate
// grid refuses the file too, though the open lists the candidates anew instead of reading them.
void TstHistoryOpenExactly::refusedFileChangesNothing()
{
    for (const SavedFile &file : std::as_const(m_files)) {
        const QByteArray stored = kovatest::readBytes(file.path);
        const QByteArray plain = core::history::unscrambled(stored);
        const QList<QByteArray> lines = plain.split('\n');
        QList<QByteArray> withoutOne = lines;
        withoutOne.removeAt(lines.size() / 2);
        // In a folder of its own: a refused file must not become the folder used last.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("refused")));
        const QString damaged =
            m_dir.filePath(QStringLiteral("refused/damaged-") + file.name);
        const QByteArray settings = kovatest::readBytes(core::systemIniPath());
        QList<QByteArray> texts = {plain.left(plain.size() / 2), withoutOne.join('\n'),
                                   plain.left(plain.size() - 3)};
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines.at(i).startsWith("SGSeries.Cells[")) {
                QList<QByteArray> withoutCell = lines;
                withoutCell.removeAt(i);
                texts << withoutCell.join('\n');
                break;
            }
        }
        for (const QByteArray &text : std::as_const(texts)) {
            const QByteArray bytes = core::history::scrambled(text);
            QVERIFY(kovatest::writeBytes(damaged, bytes));
            m_shell->nbMainShell->setCurrentIndex(0);
            m_program.messages->recorder().requests.clear();
            backToMainPage();
            const QPointer<QWidget> formBefore = toolForm(file.toolType);
            open({file.name, file.toolType, damaged, {}});
            QCOMPARE(m_program.messages->recorder().requests.size(), 1);
            QVERIFY(m_program.messages->recorder().requests.at(0).msg.contains(
                QStringLiteral("damaged-") + file.name));
            QCOMPARE(m_shell->nbMainShell->currentIndex(), 0);
            QCOMPARE(toolForm(file.toolType), formBefore.data());
            QVERIFY(!formBefore || !formBefore->isVisible());
            QCOMPARE(kovatest::readBytes(damaged), bytes);
            QVERIFY(!QFile::exists(core::history::historyIniPath()));
            QCOMPARE(kovatest::readBytes(core::systemIniPath()), settings);
        }
        QVERIFY(kovatest::writeBytes(damaged, core::history::scrambled(plain.chopped(1))));
        m_program.messages->recorder().requests.clear();
        open({file.name, file.toolType, damaged, {}});
        compareWithFresh(file, QStringLiteral("a cut between the last CR and LF"));
        QCOMPARE(m_program.messages->recorder().requests.size(), 0);
        QCOMPARE(kovatest::readBytes(file.path), stored);
    }
}

// The result page scrolled to its end, back a page and on again: the new result shows its top.
void TstHistoryOpenExactly::newResultStartsAtItsTop()
{
    for (const SavedFile &file : std::as_const(m_files)) {
        open(file);
        QWidget *form = toolForm(file.toolType);
        QVERIFY(form && form->isVisible());
        QList<TSkinButton *> backAndOn;
        QWidget *page = nullptr;
        if (auto *a = qobject_cast<TFrmActuator *>(form)) {
            page = a->NBMain->widget(TFrmActuator::SelResult);
            backAndOn = {a->resultPage->SkbReturn, file.toolType == 0
                                                       ? a->candidatePage->BtnSelActuator_Next
                                                       : a->inputPage->BtnInputValue_Next};
        } else if (auto *r = qobject_cast<TFrmRotary *>(form)) {
            page = r->NBMain->widget(TFrmRotary::PgResult);
            backAndOn = {r->BtnReturn, r->BtnNext};
        } else if (auto *g = qobject_cast<TFrmGurippaSelect *>(form)) {
            page = g->NBPage->widget(TFrmGurippaSelect::PgSelecteResult);
            backAndOn = {g->result->SkbReturn3, g->loads->SkbNext2};
        }
        QVERIFY(page);
        form->resize(form->width(), 300); // small enough for the page to scroll
        kovatest::settle();
        QList<QScrollBar *> bars;
        for (QAbstractScrollArea *area : page->findChildren<QAbstractScrollArea *>()) {
            if (area->verticalScrollBar()->maximum() > 0) {
                bars << area->verticalScrollBar();
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            }
        }
        QVERIFY2(!bars.isEmpty(), qPrintable(file.name));
        for (TSkinButton *button : std::as_const(backAndOn))
            click(button);
        QVERIFY(page->isVisible());
        for (QScrollBar *bar : std::as_const(bars))
            QCOMPARE(bar->value(), 0);
    }
}

QWidget *TstHistoryOpenExactly::resultOf(const QString &setUp, int toolType)
{
    backToMainPage();
    click(m_shell->toolButton(toolType));
    click(m_shell->skbNew);
    if (setUp.startsWith(QLatin1String("actuator"))) {
        // "actuator <tag> <stroke> <model>" of group 2, checked with the model picked.
        const QStringList words = setUp.split(QLatin1Char(' '));
        TFrmActuator *form = FrmActuator.data();
        if (!form)
            return nullptr;
        click(form->groupPage->groupPictures.at(1));
        click(form->groupPage->BtnSelType1_Next);
        click(form->typePage->picture(2, words.at(1).toInt()));
        click(form->typePage->BtnSelType2_Next);
        kovatest::typeCondition(form->inputPage->combo(actuator::forms::ConditionInput::Stroke),
                                words.at(2));
        RunningProgram::chooseModel(form, words.at(3));
        click(form->inputPage->BtnInputValue_Next);
        return form->currentPage() == int(TFrmActuator::SelResult) ? form : nullptr;
    }
    if (setUp == QLatin1String("selection")) {
        // Type 1 of group 1, the candidates narrowed to the second motor type and the last of
        // them chosen: the reopened candidate grid is the search's listing with that filter.
        TFrmActuator *form = FrmActuator.data();
        if (!form)
            return nullptr;
        click(form->groupPage->groupPictures.at(0));
        click(form->groupPage->BtnSelType1_Next);
        click(form->typePage->picture(1, 1));
        click(form->typePage->BtnSelType2_Next);
        kovatest::typeCondition(form->inputPage->combo(actuator::forms::ConditionInput::Stroke),
                                QStringLiteral("100"));
        click(form->inputPage->BtnInputValue_Next);
        if (form->currentPage() != int(TFrmActuator::SelActuator))
            return nullptr;
        QComboBox *motor = form->candidatePage->CBMotor_type;
        if (motor->count() > 1)
            motor->setCurrentIndex(1); // as a choice from the list: its handler lists anew
        StringGrid *grid = form->candidatePage->SGSeries;
        grid->setCurrentCell(grid->rowCount() - 1, 0);
        click(form->candidatePage->BtnSelActuator_Next);
        return form->currentPage() == int(TFrmActuator::SelResult) ? form : nullptr;
    }
    if (setUp.startsWith(QLatin1String("rotary"))) {
        TFrmRotary *form = FrmRotary.data();
        if (!form)
            return nullptr;
        click(form->ImageType1); // oscillating
        click(form->BtnSelType1_Next);
        if (setUp.endsWith(QLatin1String("calculator"))) {
            QTimer::singleShot(0, [] {
                TFrmMoment &calc = *FrmMoment;
                calc.BtnNewClick();
                calc.input(1, QStringLiteral("m1")).combo->setEditText(QStringLiteral("0.3"));
                calc.BtnCaclClick();
                calc.BtndengluClick();
                calc.BtnOkClick();
            });
            click(form->Btncalc_I);
        }
        click(form->BtnNext);
        return form->currentPage() == int(TFrmRotary::PgResult) ? form : nullptr;
    }
    // "gripper <series index>"
    TFrmGurippaSelect *form = FrmGurippaSelect.data();
    if (!form)
        return nullptr;
    auto &c = *form->cond;
    QWidget *series[] = {c.ImgZ, c.Rbxingshi_2, c.ImgF, c.ImgS};
    click(series[setUp.section(QLatin1Char(' '), 1).toInt()]);
    kovatest::typeInto(c.CBStroke, QStringLiteral("4"));
    if (c.CBMass->isEnabled())
        kovatest::typeInto(c.CBMass, QStringLiteral("0.05"));
    if (c.CBFriction->isEnabled())
        kovatest::typeInto(c.CBFriction, QStringLiteral("0.1"));
    kovatest::typeInto(c.CBGraspPoint, QStringLiteral("10"));
    if (c.CBOverhang->isVisible())
        kovatest::typeInto(c.CBOverhang, QStringLiteral("5"));
    click(c.SkbNext);
    if (form->currentPage() == int(TFrmGurippaSelect::PgExtCondition))
        click(form->loads->SkbNext2);
    return form->currentPage() == int(TFrmGurippaSelect::PgSelecteResult) ? form : nullptr;
}

void TstHistoryOpenExactly::changeAndCalculate(QWidget *form)
{
    if (auto *a = qobject_cast<TFrmActuator *>(form)) {
        kovatest::typeCondition(a->resultPage->inputs->CBV_ResultIn, QStringLiteral("50"));
        click(a->resultPage->inputs->SBCalculate);
    } else if (auto *r = qobject_cast<TFrmRotary *>(form)) {
        // Another angle of the list the page offers.
        QComboBox *angle = r->DEG.combo;
        QVERIFY(angle->count() > 1);
        kovatest::typeCondition(angle, angle->itemText(angle->currentIndex() == 1 ? 0 : 1));
        click(r->Btnjisuan);
    } else if (auto *g = qobject_cast<TFrmGurippaSelect *>(form)) {
        kovatest::typeCondition(g->result->CBSP, QStringLiteral("50"));
        click(g->result->SBCalculate);
    }
}

void TstHistoryOpenExactly::reopenedAgreesWithSavingFormAfterCalculate_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("toolType");
    QTest::newRow("selection, a motor type chosen") << "selection" << 0;
    QTest::newRow("type 2, controller picked") << "actuator 1 150 RUT25H-150" << 3;
    QTest::newRow("type 24, controller picked") << "actuator 5 150 RUTS16B-150" << 3;
    QTest::newRow("oscillating rotary") << "rotary" << 1;
    QTest::newRow("rotary filled by the calculator") << "rotary calculator" << 4;
    for (int series = 0; series < 4; ++series) {
        QTest::addRow("gripper series %d", series + 1) << QStringLiteral("gripper %1").arg(series)
                                                     << 2;
    }
}

// The file saved from a result page, a value changed and Calculate clicked there; the file
// opened and the same done: the two forms agree in every control, also in what the file does
// not hold (a picked controller, the lists and enabled states the steps before the save set).
void TstHistoryOpenExactly::reopenedAgreesWithSavingFormAfterCalculate()
{
    QFETCH(QString, setUp);
    QFETCH(int, toolType);
    QWidget *form = resultOf(setUp, toolType);
    QVERIFY2(form, qPrintable(setUp));
    const QString path = m_dir.filePath(QStringLiteral("agree-%1.%2")
                                            .arg(QTest::currentDataTag())
                                            .arg(ui::toolTypeRow(toolType)->historyExtension));
    {
        ui::ScopedFileDialogs dialogs;
        dialogs->answers << path;
        TSkinButton *save = nullptr;
        if (auto *a = qobject_cast<TFrmActuator *>(form))
            save = a->resultPage->SkbSave;
        else if (auto *r = qobject_cast<TFrmRotary *>(form))
            save = r->BtnSave;
        else if (auto *g = qobject_cast<TFrmGurippaSelect *>(form))
            save = g->result->SkbSave;
        click(save);
    }
    QVERIFY(QFile::exists(path));
    m_program.messages->recorder().requests.clear(); // the save's own
    changeAndCalculate(form);
    // Restored only says that a file was restored (nothing reads it): it is left out.
    const auto comparable = [this, toolType] {
        QStringList lines = kovatest::withoutTypedListIndex(stateOf(toolType));
        lines.replaceInStrings(QRegularExpression(QStringLiteral("^(gripper=\\S+) \\S+$")),
                               QStringLiteral("\\1"));
        // The calculator's shape-result units keep the last shape computed, which its emptied
        // fields no longer show; a restored calculator starts as a new one.
        lines.replaceInStrings(
            QRegularExpression(QStringLiteral("^(BtnM[MU]_in TSpeedButtonEx .*) value=\\S+")),
            QStringLiteral("\\1"));
        return lines;
    };
    const QStringList saving = comparable();
    QVERIFY(!saving.isEmpty());
    const qsizetype messages = m_program.messages->recorder().requests.size();
    m_program.messages->recorder().requests.clear();

    open({setUp, toolType, path, {}});
    form = toolForm(toolType);
    QVERIFY(form && form->isVisible());
    changeAndCalculate(form);
    const QStringList differences = kovatest::stateDifferences(saving, comparable());
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 12).join(QLatin1Char('\n'))));
    QCOMPARE(m_program.messages->recorder().requests.size(), messages);
}

namespace {

// Counts the events of mask on a file or folder by any process (inotify): how often an action
// opens a file, or creates one in a folder.
class FileOpenCounter
{
public:
    explicit FileOpenCounter(const QString &path, uint32_t mask = IN_OPEN)
        : m_fd(inotify_init1(IN_NONBLOCK)),
          m_watch(m_fd < 0 ? -1 : inotify_add_watch(m_fd, QFile::encodeName(path), mask))
    {
    }
    ~FileOpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileOpenCounter(const FileOpenCounter &) = delete;
    FileOpenCounter &operator=(const FileOpenCounter &) = delete;

    bool ok() const { return m_watch >= 0; }
    QStringList names; // of the files an event on a folder names
    // The events since the last call.
    int take()
    {
        int opened = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return opened;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (!(event->mask & IN_Q_OVERFLOW)) {
                    ++opened;
                    if (event->len > 0)
                        names << QFile::decodeName(event->name);
                }
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// Runs work when a tool form is about to be shown (before its own show handler restores it).
class BeforeToolShown : public QObject
{
public:
    explicit BeforeToolShown(std::function<void()> work) : m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }
    ~BeforeToolShown() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show
            && (qobject_cast<TFrmActuator *>(watched) || qobject_cast<TFrmRotary *>(watched)
                || qobject_cast<TFrmGurippaSelect *>(watched))) {
            m_work();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

// One open reads the stored file once and writes nothing into the program folder (not even
// for a moment); a selection fills its candidate grid once, the search's listing with every
// filter of the file set, and the stroke list once.
void TstHistoryOpenExactly::openReadsTheFileOnceAndListsOnce()
{
    const QStringList folderBefore =
        QDir(m_program.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const SavedFile &file : std::as_const(m_files)) {
        FileOpenCounter opens(file.path);
        FileOpenCounter written(m_program.dir, IN_CREATE | IN_MOVED_TO);
        QVERIFY(opens.ok() && written.ok());
        open(file);
        QCOMPARE(opens.take(), 1);
        written.take();
        // Only the settings change: the folder of the file opened is the one used last.
        written.names.removeIf(
            [](const QString &name) { return name.startsWith(QLatin1String("System.ini")); });
        QVERIFY2(written.names.isEmpty(), qPrintable(written.names.join(QLatin1Char(' '))));
        if (auto *form = qobject_cast<TFrmActuator *>(toolForm(file.toolType))) {
            // A restore of the saved cells counts as a fill too: only the search's listing
            // fills the grid, and a check (calculation mode) lists nothing.
            QCOMPARE(form->candidatePage->SGSeries->fills(), file.toolType == 0 ? 1 : 0);
            // The stroke list is read once, for the type, mounting and use the file holds,
            // however many of the replayed clicks refill it (the engineer's Next reads it).
            QCOMPARE(form->strokeListFills(), 1);
            compareWithFresh(file, QStringLiteral("a counted open"));
        }
        QCOMPARE(QDir(m_program.dir).entryList(QDir::AllEntries | QDir::Hidden
                                               | QDir::NoDotAndDotDot),
                 folderBefore);
    }
}

// Another program on the same folder starts (its start-up clears what earlier versions left)
// or, of an earlier version, opens another file through the shared copy while a file opens
// here: this open shows its own file.
void TstHistoryOpenExactly::openWhileAnotherProgramStarts()
{
    const QByteArray otherText = core::history::unscrambled(kovatest::readBytes(
        m_files.at(0).path));
    for (const bool olderVersionOpens : {false, true}) {
        for (const SavedFile &file : std::as_const(m_files)) {
            const BeforeToolShown other([olderVersionOpens, &otherText] {
                if (olderVersionOpens) {
                    QVERIFY(kovatest::writeBytes(core::history::historyIniPath(), otherText));
                } else {
                    core::history::deleteLeftoverHistoryIni();
                    core::removeStaleSaveCopiesBelow(ProgramPath);
                }
            });
            open(file);
            compareWithFresh(file, olderVersionOpens ? QStringLiteral("an older program's open")
                                                     : QStringLiteral("a program's start"));
            QFile::remove(core::history::historyIniPath());
            if (QTest::currentTestFailed())
                return;
        }
    }
}

KOVA_REGISTER_TEST(TstHistoryOpenExactly);
#include "tst_HistoryOpenExactly.moc"
