/*
 * Drives an actuator tool to its result page, saves it through a scripted file dialog and checks
 * what a new form shows when it is opened on the saved text. The tests share three steps:
 * resultForm builds the search, save presses the button with a path already queued, and open reads
 * the stored file and hands its text to a new form. ToolState takes a snapshot of a form, so the
 * states before the save and after the restore can be compared field by field. The saving form is
 * destroyed before the restored one is opened, so the restored state cannot be borrowed from a
 * living form.
 */
#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "../ui/UnitSchemeWalk.h"
#include "units/TSpeedButtonEx.h"
#include "TestRegistry.h"
#include "../ui/ScreenGrab.h"

#include "ActuatorHistory.h"
#include "CandidatePage.h"
#include "ConditionInputs.h"
#include "ConditionPage.h"
#include "widgets/PictureButton.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "TFrmActuator.h"

#include "HistoryFiles.h"
#include "HistoryScrambler.h"
#include "forms/TFrmGurippaChange.h"
#include "history/ScriptedFileDialogs.h"
#include "skin/TSkinButton.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What a restored tool must show again: the model, the conditions it was chosen for and
// the result computed for it.
struct ToolState
{
    int page = -1;
    int typeId = 0;
    QString typePicture;
    QString mounting;
    bool pushing = false;
    QString voltage;
    QString stroke;
    QString modelNo;
    int modelId = 0;
    QStringList partNumbers;
    // Holds the text as displayed, so it compares equal only when both snapshots were taken under
    // the same unit scheme.
    QString result;

    // Reads the visible widgets as well as the search data, so a restore that fills only one of
    // the two shows up as a difference. The part numbers and the result come from the result page,
    // so take the snapshot once the form has reached it.
    static ToolState of(TFrmActuator &form)
    {
        ToolState s;
        s.page = form.currentPage();
        s.typeId = form.InputValue().TypeID;
        s.typePicture = form.SelType2ImageName;
        s.mounting = form.Image_Actuator_MSName;
        s.pushing = form.inputPage->RdoUse2->isChecked();
        s.voltage = form.inputPage->CBVoltage->currentText();
        s.stroke = form.inputPage->combo(actuator::forms::ConditionInput::Stroke)->currentText();
        s.modelNo = form.search().ResultModelNo;
        s.modelId = form.search().ResultModelID;
        const ResultPartsPanel &parts = *form.resultPage->parts;
        s.partNumbers = {parts.Edtpinfan1->text(), parts.Edtpinfan2->text(),
                         parts.Edtpinfan3->text()};
        s.result = form.resultPage->inputs->RetT4->text();
        return s;
    }
};

// QCOMPARE returns from this helper only: a mismatch marks the test as failed and skips the
// remaining fields here, but the calling test carries on with its next statement.
void compareStates(const ToolState &restored, const ToolState &saved)
{
    QCOMPARE(restored.page, saved.page);
    QCOMPARE(restored.typeId, saved.typeId);
    QCOMPARE(restored.typePicture, saved.typePicture);
    QCOMPARE(restored.mounting, saved.mounting);
    QCOMPARE(restored.pushing, saved.pushing);
    QCOMPARE(restored.voltage, saved.voltage);
    QCOMPARE(restored.stroke, saved.stroke);
    QCOMPARE(restored.modelNo, saved.modelNo);
    QCOMPARE(restored.modelId, saved.modelId);
    QCOMPARE(restored.partNumbers, saved.partNumbers);
    QCOMPARE(restored.result, saved.result);
}

} // namespace

// Saving the tool to a history file from the result page and opening that file again the
// way the main window does: read into memory, the tool shown on that text.
class TstActuatorHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row, not just around every test function,
    // so each row gets its own fixture, dialogs and replay.
    void init();
    void cleanup();
    void restoresResultPage_data();
    void restoresResultPage();
    void overwrite_data();
    void overwrite();
    void damagedFile_data();
    void damagedFile();
    void opensInTheSchemeOfNow_data();
    void opensInTheSchemeOfNow();
    void changedControllerRestored();

private:
    // A tool on the result page of a type-1 search (24 V supply); in selection mode the
    // candidate of gridRow is taken.
    // mounting: the mounting picture slot clicked, -1 for the type's default.
    std::unique_ptr<TFrmActuator> resultForm(quint8 toolType, bool pushing, int gridRow,
                                             int mounting = -1);
    // Presses Save and answers the save dialog with path.
    void save(TFrmActuator &form, const QString &path);
    // Opens a stored file as the main window does and returns the restored tool.
    std::unique_ptr<TFrmActuator> open(const QString &storedPath, quint8 toolType);

    std::unique_ptr<ActuatorFormFixture> m_fixture;
    std::unique_ptr<ui::ScopedFileDialogs> m_dialogs;
    // Lives as long as the test object, so files of earlier rows stay in it. The tests therefore
    // build their file names from the data tag, the scheme number or a fixed name of their own.
    QTemporaryDir m_dir;
};

// The fixture comes first because the forms are opened through it. The replay has to be installed
// before a test opens a form on history text.
void TstActuatorHistory::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
    QVERIFY(m_dir.isValid());
    m_dialogs = std::make_unique<ui::ScopedFileDialogs>();
    actuator::forms::installActuatorHistoryReplay();
}

// Undoes init in reverse order: first the replay, then the scripted dialogs, then the fixture.
// Removing the ini file keeps one row's leftover from reaching the next; QFile::remove merely
// returns false when there is none.
void TstActuatorHistory::cleanup()
{
    TFrmActuator::setHistoryReplay({});
    QFile::remove(core::history::historyIniPath());
    m_dialogs.reset();
    m_fixture.reset();
}

// Walks the same path as a user: type, conditions, Next, then for the selection tools a candidate
// and Next again. It does not check where it ends, so callers compare currentPage() themselves
// where it matters.
std::unique_ptr<TFrmActuator> TstActuatorHistory::resultForm(quint8 toolType, bool pushing,
                                                             int gridRow, int mounting)
{
    auto form = m_fixture->openForm(toolType);
    ActuatorFormFixture::walkToType(*form, 1);
    QComboBox *voltage = form->inputPage->CBVoltage;
    // The text must match an entry exactly; findText gives -1 otherwise, and index -1 leaves the
    // combo box without a choice.
    voltage->setCurrentIndex(voltage->findText(QStringLiteral("DC24V")));
    if (pushing)
        form->inputPage->RdoUse2->setChecked(true);
    if (mounting >= 0)
        form->Image_Actuator_MS_1Click(mounting);
    // Tool type 3 calculates a named model and has no candidate to pick, so gridRow is ignored and
    // a single Next is enough. Model text and id are both set before that Next, since the id is
    // written straight into the search data.
    if (toolType == 3) {
        form->inputPage->REModel_No->setText(QStringLiteral("RUX32R-L16-M0-100"));
        form->search().ResultModelID = 8;
        form->BtnInputValue_NextClick();
        return form;
    }
    form->BtnInputValue_NextClick();
    StringGrid *grid = form->candidatePage->SGSeries;
    // A row past the end leaves the grid's own selection in place instead of failing. In the data
    // rows, row 2 stands for the second candidate, so candidates count from 1.
    if (gridRow < grid->rowCount()) {
        grid->selectRow(gridRow);
        grid->setCurrentCell(gridRow, 0);
    }
    form->BtnSelActuator_NextClick();
    return form;
}

// The path is queued before the click because the dialog is asked for its answer while the click
// is being handled. Each save uses one answer.
void TstActuatorHistory::save(TFrmActuator &form, const QString &path)
{
    (*m_dialogs)->answers << path;
    QTest::mouseClick(form.resultPage->SkbSave, Qt::LeftButton);
}

// Returns null when the stored file cannot be read, which callers check before using the form. The
// tool type is not taken from the file: the caller has to pass the one it was saved with.
std::unique_ptr<TFrmActuator> TstActuatorHistory::open(const QString &storedPath, quint8 toolType)
{
    const std::optional<QByteArray> text = core::history::readStoredHistory(storedPath);
    if (!text)
        return nullptr;
    return m_fixture->openForm(toolType, *text);
}

void TstActuatorHistory::restoresResultPage_data()
{
    QTest::addColumn<quint8>("toolType");
    QTest::addColumn<bool>("pushing");
    QTest::addColumn<int>("gridRow");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<QString>("extension");
    QTest::newRow("selection, second candidate") << quint8(0) << false << 2 << -1 << "SEA";
    // Mounting slots count from 0, so 1 clicks the second picture, while gridRow 1 takes the first
    // candidate.
    QTest::newRow("selection, pushing use, second mounting")
        << quint8(0) << true << 1 << 1 << "SEA";
    QTest::newRow("calculation, named model") << quint8(3) << false << 0 << -1 << "CEA";
}

// Checks the full round trip: the saved state, the layout of the file and the restored state.
void TstActuatorHistory::restoresResultPage()
{
    QFETCH(quint8, toolType);
    QFETCH(bool, pushing);
    QFETCH(int, gridRow);
    QFETCH(int, mounting);
    QFETCH(QString, extension);
    auto form = resultForm(toolType, pushing, gridRow, mounting);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    QVERIFY(form->resultPage->SkbSave->isEnabled());
    const ToolState saved = ToolState::of(*form);
    // Makes sure the requested use really took effect; otherwise two forms left at their defaults
    // would compare equal and prove nothing. The mounting check and the two non-empty checks below
    // serve the same purpose.
    QCOMPARE(saved.pushing, pushing);
    if (mounting >= 0)
        QCOMPARE(saved.mounting, form->inputPage->mountingPictures.at(mounting)->objectName());
    QVERIFY(!saved.modelNo.isEmpty());
    QVERIFY(!saved.result.isEmpty());

    const QString path =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('.') + extension);
    // An existing file would bring up the overwrite question and upset the message count below.
    QVERIFY(!QFile::exists(path));
    save(*form, path);
    QCOMPARE(m_fixture->messages().requests.size(), 1); // the success message only
    QVERIFY(m_fixture->messages().requests.first().msg.contains(
        ActuatorFormFixture::text(QStringLiteral("SAVEFILESUC"))));
    QCOMPARE((*m_dialogs)->requests.size(), 1);
    QCOMPARE((*m_dialogs)->requests.first().DefaultExt, extension);
    QVERIFY(QFile::exists(path));

    // The tool's keys close the file, once, in this order.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The stored bytes are scrambled; unscrambled they are UTF-8 text of key=value lines separated
    // by CR LF.
    const QString plain = QString::fromUtf8(core::history::unscrambled(file.readAll()));
    // Empty parts are dropped so that a closing line break cannot take one of the last nine
    // places.
    const QStringList lines = plain.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // More than nine lines means that other entries come before the tool's own keys; it also keeps
    // the start index for mid() above zero.
    QVERIFY(lines.size() > 9);
    QStringList tail;
    for (const QString &line : lines.mid(lines.size() - 9))
        tail << line.section(QLatin1Char('='), 0, 0);
    QCOMPARE(tail, QStringList({"TypeId", "SelType1ImageName", "SelType2ImageName", "SelType1ID",
                                "SelType2ID", "Image_Actuator_MSName", "SGSeries.Row",
                                "ResultModelID", "ResultModelNo"}));
    // The filter tests each line separately, so the anchor means "line begins with". One hit shows
    // that the key is not written a second time further up.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^TypeId="))).size(), 1);
    QCOMPARE(lines.last(), QStringLiteral("ResultModelNo=") + saved.modelNo);
    form.reset();

    // Drops the success message of the save, so the zero expected after opening counts only what
    // the restore itself reports.
    m_fixture->messages().requests.clear();
    auto restored = open(path, toolType);
    QVERIFY(restored);
    // Opening works from memory, so no working ini file may be left behind.
    QVERIFY(!QFile::exists(core::history::historyIniPath()));
    QCOMPARE(m_fixture->messages().requests.size(), 0);
    compareStates(ToolState::of(*restored), saved);

    // Shown again without a history file, the tool starts fresh.
    std::unique_ptr<TFrmActuator> fresh = m_fixture->openForm(toolType);
    QCOMPARE(fresh->currentPage(), int(TFrmActuator::SelType1));
}

void TstActuatorHistory::overwrite_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("declined") << int(ModalResult::No);
    QTest::newRow("confirmed") << int(ModalResult::Yes);
}

// Saves two different models to one path and checks which of them the file holds after the
// question was answered.
void TstActuatorHistory::overwrite()
{
    QFETCH(int, answer);
    const QString path =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".SEA"));
    auto first = resultForm(0, false, 1);
    const QString firstModel = first->search().ResultModelNo;
    QVERIFY(!QFile::exists(path));
    save(*first, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed before the second save so that this handle does not hold the file while it may be
    // replaced; the same QFile is opened again afterwards.
    file.close();
    first.reset();

    auto second = resultForm(0, false, 2);
    const QString secondModel = second->search().ResultModelNo;
    // With equal models the last comparison could not tell a kept file from a replaced one.
    QVERIFY(secondModel != firstModel);
    // The first save left its success message in the list; without clearing it, first() below
    // would not be the overwrite question.
    m_fixture->messages().requests.clear();
    m_fixture->messages().answers << answer;
    save(*second, path);
    QVERIFY(!m_fixture->messages().requests.isEmpty());
    QVERIFY(m_fixture->messages().requests.first().msg.contains(ActuatorFormFixture::text(
        QStringLiteral("FILEOVER"))));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    file.close();
    second.reset();

    const bool replaced = answer == ModalResult::Yes;
    // Declining must leave the file identical byte for byte, and the question stays the only
    // message: no success is reported.
    if (!replaced) {
        QCOMPARE(after, before);
        QCOMPARE(m_fixture->messages().requests.size(), 1);
    }
    const QString plain = QString::fromUtf8(core::history::unscrambled(after));
    // Exactly one TypeId line shows that the new text replaced the old one rather than being added
    // to it. The leading line break limits the count to line starts.
    QCOMPARE(plain.count(QStringLiteral("\r\nTypeId=")), 1);
    auto restored = open(path, 0);
    QVERIFY(restored);
    QCOMPARE(restored->currentPage(), int(TFrmActuator::SelResult));
    QCOMPARE(restored->search().ResultModelNo, replaced ? secondModel : firstModel);
}

// Each row gives the lines to spoil, the page the restore should end on and the number of messages
// it may show. Only the calculation with an unknown model stops early, on the input page with one
// message.
void TstActuatorHistory::damagedFile_data()
{
    QTest::addColumn<quint8>("toolType");
    QTest::addColumn<QStringList>("lines"); // replaced lines, "key=value"
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("messages");
    QTest::newRow("unknown picture names")
        << quint8(0)
        << QStringList{"SelType1ImageName=ImageType99", "SelType2ImageName=ImageType9_9",
                       "Image_Actuator_MSName=Image_Actuator_MS_9"}
        << int(TFrmActuator::SelResult) << 0;
    QTest::newRow("grid row beyond the candidates")
        << quint8(0) << QStringList{"SGSeries.Row=999"} << int(TFrmActuator::SelResult) << 0;
    QTest::newRow("no number in a number line")
        << quint8(0) << QStringList{"SGSeries.Row=many", "TypeId=x", "SelType2ID=?"}
        << int(TFrmActuator::SelResult) << 0;
    QTest::newRow("calculation, model no longer there")
        << quint8(3) << QStringList{"REModel_No.Text=NO-SUCH-MODEL", "ResultModelID=-5"}
        << int(TFrmActuator::InputValuePage) << 1;
}

// A file that names what the form or the catalogue no longer has never breaks the restore:
// the replay takes what it can and stops on the page a stopped search leaves.
void TstActuatorHistory::damagedFile()
{
    QFETCH(quint8, toolType);
    QFETCH(QStringList, lines);
    QFETCH(int, page);
    QFETCH(int, messages);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    {
        auto form = resultForm(toolType, false, 2);
        save(*form, path);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Empty parts are kept here, unlike in restoresResultPage, so joining the lines again gives
    // the same text apart from the replaced ones.
    QStringList plain =
        QString::fromUtf8(core::history::unscrambled(file.readAll())).split(QStringLiteral("\r\n"));
    file.close();
    for (const QString &replaced : lines) {
        // The equals sign is part of the key, so a longer key with the same beginning is not
        // touched. For "SGSeries.Row=999" the key is "SGSeries.Row=", and a line "SGSeries.Row=2"
        // becomes "SGSeries.Row=999".
        const QString key = replaced.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        bool found = false;
        for (QString &line : plain) {
            if (line.startsWith(key)) {
                line = replaced;
                found = true;
            }
        }
        // A key that the file does not contain would leave the text undamaged and the row would
        // test nothing, so it fails with the key's name.
        QVERIFY2(found, qPrintable(key));
    }
    m_fixture->messages().requests.clear();
    // The edited text goes to the form directly, unscrambled, which is the form in which open()
    // passes it on too; the file on disk stays as saved.
    auto restored = m_fixture->openForm(toolType, plain.join(QStringLiteral("\r\n")).toUtf8());
    QCOMPARE(restored->currentPage(), page);
    QCOMPARE(m_fixture->messages().requests.size(), messages);
    // The replay paints only the page it ends on, also when its search stopped.
    QVERIFY(restored->updatesEnabled());
    // Reaching the result page is not enough: a model must have been chosen and its result
    // computed despite the damaged lines.
    if (page == TFrmActuator::SelResult) {
        QVERIFY(!restored->search().ResultModelNo.isEmpty());
        QVERIFY(!restored->resultPage->inputs->RetT4->text().isEmpty());
    }
}

void TstActuatorHistory::opensInTheSchemeOfNow_data()
{
    QTest::addColumn<int>("savedUnder");
    QTest::addColumn<int>("openedUnder");
    // The scheme the restored units are checked against. It equals openedUnder except in the last
    // row, where 0 is opened and the saved scheme 1 is expected.
    QTest::addColumn<int>("shownIn");
    QTest::newRow("catalogue file, imperial now") << 0 << 1 << 1;
    QTest::newRow("imperial file, site units now") << 1 << 3 << 3;
    QTest::newRow("workshop file, imperial now") << 2 << 1 << 1;
    // With the catalogue's free units the buttons keep the units they were saved with.
    QTest::newRow("imperial file, free units now") << 1 << 0 << 1;
}

// A history file holds values in base units: opened under another scheme, the tool shows
// them in the units of now, with the same values behind them and the same result.
void TstActuatorHistory::opensInTheSchemeOfNow()
{
    QFETCH(int, savedUnder);
    QFETCH(int, openedUnder);
    QFETCH(int, shownIn);
    // Chosen before the form is built, so that the whole search runs under the scheme the file is
    // saved in.
    kovatest::chooseScheme(savedUnder);
    auto form = resultForm(0, true, 1);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    const ToolState saved = ToolState::of(*form);
    // Numbers behind the bound unit buttons, keyed by object name because the restored form has
    // other button objects with the same names.
    QMap<QString, double> values;
    for (QObject *component : form->components().all()) {
        if (auto *button = qobject_cast<TSpeedButtonEx *>(component); button && button->IsBound())
            values.insert(button->objectName(), button->CurNum);
    }
    const QString path = m_dir.filePath(QStringLiteral("scheme%1.SEA").arg(savedUnder));
    save(*form, path);
    form.reset();

    kovatest::chooseScheme(openedUnder);
    m_fixture->messages().requests.clear();
    auto restored = open(path, 0);
    QVERIFY(restored);
    QCOMPARE(m_fixture->messages().requests.size(), 0);
    // Only fields that do not depend on units are compared. The result text may differ between
    // schemes, so the numbers behind the buttons are compared further down instead.
    const ToolState now = ToolState::of(*restored);
    QCOMPARE(now.page, saved.page);
    QCOMPARE(now.modelNo, saved.modelNo);
    QCOMPARE(now.modelId, saved.modelId);
    QCOMPARE(now.partNumbers, saved.partNumbers);
    const QStringList found = kovatest::unitsNotFollowing(
        restored->components(), restored->units(), shownIn, {QStringLiteral("SBUnit8")});
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // The conditions and the result behind the texts are those saved.
    for (QObject *component : restored->components().all()) {
        auto *button = qobject_cast<TSpeedButtonEx *>(component);
        // Buttons that were not bound at the time of the save have no stored number to compare
        // with.
        if (!button || !values.contains(button->objectName()))
            continue;
        const double was = values.value(button->objectName());
        // The tolerance is relative above 1 and absolute below it: a value of 2500 may differ by
        // 2.5e-6, a value of 0.2 by 1e-9. The message prints 17 significant digits, enough to tell
        // any two doubles apart.
        QVERIFY2(qAbs(button->CurNum - was) <= 1e-9 * qMax(1.0, qAbs(was)),
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(button->objectName())
                                .arg(button->CurNum, 0, 'g', 17)
                                .arg(was, 0, 'g', 17)));
    }
    // Runs the event loop for a moment so that pending layout and paint events are handled before
    // the picture is taken.
    QTest::qWait(100);
    kovatest::grabForm(restored.get(),
                       QStringLiteral("actuator_history_scheme%1_in%2").arg(savedUnder).arg(openedUnder));
}

// A controller changed before the save comes back with its part numbers and its own photo,
// on the page and in the system picture, not the photo of the model's first controller.
void TstActuatorHistory::changedControllerRestored()
{
    TFrmGurippaChange chooser;
    FrmGurippaChange = &chooser;
    auto form = resultForm(0, false, 1);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelResult));
    const QString firstPhoto = form->ControllerPhoto;
    QVERIFY(!firstPhoto.isEmpty());
    // Has to be queued before sbChangeClick, which does not return until the chooser is answered.
    // The timer then fires inside the chooser's event loop, picks row 1 and presses OK.
    QTimer::singleShot(0, &chooser, [&chooser] {
        chooser.SGModel->setCurrentCell(1, 0);
        chooser.BtnOk->click();
    });
    form->sbChangeClick();
    const QString photo = form->ControllerPhoto;
    QVERIFY(!photo.isEmpty());
    // The change must give a different photo, or the restored one could not be told from the photo
    // of the first controller.
    QVERIFY(photo != firstPhoto);
    const ToolState saved = ToolState::of(*form);
    const QString path = m_dir.filePath(QStringLiteral("changed-controller.SEA"));
    save(*form, path);
    form.reset();

    auto restored = open(path, 0);
    QVERIFY(restored);
    compareStates(ToolState::of(*restored), saved);
    QCOMPARE(restored->ControllerPhoto, photo);
    // The form and the parts panel are asked separately, so a restore that updates only one of
    // them is noticed.
    QCOMPARE(restored->resultPage->parts->ControllerPhoto(), photo);
    kovatest::grabForm(restored.get(), QStringLiteral("ActuatorHistory_ChangedController"));
    FrmGurippaChange = nullptr;
}

// Makes the class known to the test runner. The moc output is included below because the Q_OBJECT
// class is declared in a .cpp file rather than in a header.
KOVA_REGISTER_TEST(TstActuatorHistory);
#include "tst_ActuatorHistory.moc"
