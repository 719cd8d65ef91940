/*
 * Drives the gripper form through its handlers and input boxes to check the controller chooser and
 * the saving and reopening of history files. The tests fill in conditions, move on to the result
 * page and read the fields shown there. The chooser and the file dialog would wait for a user, so
 * their answers are prepared before the click that opens them. The history tests save a file,
 * destroy the form and open a second one on the file's plain text.
 */
#include "GripperFormFixture.h"
#include "TFrmGurippaSelect.h"
#include "TestRegistry.h"
#include "UserInput.h"

#include "HistoryFiles.h"
#include "HistoryScrambler.h"
#include "TBaseClass.h"
#include "forms/TFrmGurippaChange.h"
#include "history/ScriptedFileDialogs.h"
#include "skin/TSkinButton.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Form = TFrmGurippaSelect;

namespace {

// Dropping empty parts means the line break at the end of the file adds no entry, so last() is the
// last key. A file that cannot be opened gives an empty list.
QStringList plainLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(core::history::unscrambled(file.readAll()))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Chooses a row of the controller chooser and confirms (or cancels) it, once it is shown.
void chooseController(TFrmGurippaChange &chooser, int row, bool confirm)
{
    // The zero timer fires once an event loop runs, which is the chooser's own while it is open;
    // it must therefore be queued before the click. Row and confirm are captured by value because
    // this function has returned by then.
    QTimer::singleShot(0, &chooser, [&chooser, row, confirm] {
        chooser.SGModel->setCurrentCell(row, 0);
        (confirm ? chooser.BtnOk : chooser.BtnCancel)->click();
    });
}

} // namespace

// The fixture and the chooser are renewed for each run of a test, while m_dir is shared and lasts
// as long as the test object. Saved files therefore carry different names.
class TstGripperFormHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void controllerChange();
    void emptyControllerSlotChangesNothing();
    void saveAndReopen_data();
    void saveAndReopen();
    void replayStopsAtAFailedStep();

private:
    std::unique_ptr<Form> resultForm(quint8 toolType, int series, const QString &stroke);
    std::unique_ptr<GripperFormFixture> m_fx;
    std::unique_ptr<TFrmGurippaChange> m_chooser;
    QTemporaryDir m_dir;
};

// The fixture comes first, since it sets up the program and the form texts the chooser is built
// on. The form finds the chooser through the global pointer.
void TstGripperFormHistory::init()
{
    m_fx = std::make_unique<GripperFormFixture>();
    m_chooser = std::make_unique<TFrmGurippaChange>();
    FrmGurippaChange = m_chooser.get();
}

// Undoes init() in reverse: the global is cleared before its chooser is destroyed, and the fixture
// goes last. Removing the history ini file keeps its entries from reaching the next test.
void TstGripperFormHistory::cleanup()
{
    FrmGurippaChange = nullptr;
    m_chooser.reset();
    QFile::remove(core::history::historyIniPath());
    m_fx.reset();
}

// Fills in a set of conditions and presses Next until the result page is due. It does not check
// that the page was reached, so the callers compare currentPage() themselves.
std::unique_ptr<Form> TstGripperFormHistory::resultForm(quint8 toolType, int series,
                                                        const QString &stroke)
{
    auto form = m_fx->openForm(toolType);
    auto &c = *form->cond;
    c.CBSeries->setCurrentIndex(series);
    // setCurrentIndex() does not send the signal of a user's choice, so the handler is called by
    // hand, before model and stroke are entered.
    form->CBSeriesSelect();
    if (toolType == 5)
        c.CBModel->setCurrentIndex(0);
    kovatest::typeInto(c.CBStroke, stroke);
    kovatest::typeInto(c.CBMass, QStringLiteral("0.2"));
    kovatest::typeInto(c.CBFriction, QStringLiteral("0.1"));
    kovatest::typeInto(c.CBGraspPoint, QStringLiteral("10"));
    kovatest::typeInto(c.CBOverhang, QStringLiteral("5"));
    form->SkbNextClick();
    // The page for external conditions does not have to appear; the second Next is pressed just
    // when it does.
    if (form->currentPage() == Form::PgExtCondition)
        form->SkbNext2Click();
    return form;
}

void TstGripperFormHistory::controllerChange()
{
    QVERIFY(m_fx->ok());
    auto form = resultForm(2, 0, QStringLiteral("10"));
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    QCOMPARE(form->result->Edtpinfan2->text(), QStringLiteral("RUVM16-10L"));
    chooseController(*m_chooser, 2, true);
    form->BtnbiangengClick();
    QCOMPARE(form->SGModelRow, 2);
    // The full name is the model plus the controller name up to its last hyphen: RUVM16-10L and
    // RUBKO-GRUVM give RUVM16-10L-RUBKO.
    QCOMPARE(form->result->Edtpinfan1->text(), QStringLiteral("RUVM16-10L-RUBKO"));
    QCOMPARE(form->result->Edtpinfan3->text(), QStringLiteral("RUBKO-GRUVM"));
    QCOMPARE(form->ControllerPhoto, QStringLiteral("RUBKO.jpg"));
    QCOMPARE(m_chooser->SGModel->columnWidth(1), 450);
    // The chooser keeps no link to this form once it is closed.
    QVERIFY(!m_chooser->PhotoSource);
    // Cancel, and Esc (neither button), change nothing.
    chooseController(*m_chooser, 0, false);
    form->BtnbiangengClick();
    QTimer::singleShot(0, m_chooser.get(), [this] { m_chooser->reject(); });
    form->BtnbiangengClick();
    // Row 2 of the first choice still stands, although row 0 was marked in the chooser before
    // Cancel.
    QCOMPARE(form->SGModelRow, 2);
    QCOMPARE(form->result->Edtpinfan3->text(), QStringLiteral("RUBKO-GRUVM"));
    // A new search shows controller 1 again, and the chooser opens on it.
    form->SkbReturn3Click();
    form->SkbNext2Click();
    QCOMPARE(form->SGModelRow, 0);
}

void TstGripperFormHistory::emptyControllerSlotChangesNothing()
{
    QVERIFY(m_fx->ok());
    // RUVM25-6 has three controllers; the chooser still offers four rows.
    auto form = m_fx->openForm(5);
    auto &c = *form->cond;
    kovatest::typeInto(c.CBStroke, QStringLiteral("6"));
    kovatest::typeInto(c.CBMass, QStringLiteral("0.2"));
    kovatest::typeInto(c.CBFriction, QStringLiteral("0.1"));
    kovatest::typeInto(c.CBGraspPoint, QStringLiteral("10"));
    kovatest::typeInto(c.CBOverhang, QStringLiteral("5"));
    // findText() gives -1 for an unknown name, which would leave no model chosen; the comparison
    // of the shown model below would then fail.
    c.CBModel->setCurrentIndex(c.CBModel->findText(QStringLiteral("RUVM25-6")));
    form->SkbNextClick();
    form->SkbNext2Click();
    QCOMPARE(form->result->Edtpinfan2->text(), QStringLiteral("RUVM25-6"));
    // Rows count from 0, so row 3 is the fourth and has no controller for this model. OK is
    // pressed all the same, and the form must stay on controller 1.
    chooseController(*m_chooser, 3, true);
    form->BtnbiangengClick();
    QCOMPARE(m_chooser->SGModel->rowCount(), 4);
    QCOMPARE(form->SGModelRow, 0);
    QCOMPARE(form->result->Edtpinfan1->text(), QStringLiteral("RUVM25-6-RUBK6"));
    QCOMPARE(form->result->Edtpinfan3->text(), QStringLiteral("RUBK6-GRUVM"));
    QCOMPARE(form->ControllerPhoto, QStringLiteral("RUBK6.jpg"));
}

void TstGripperFormHistory::saveAndReopen_data()
{
    QTest::addColumn<quint8>("toolType");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<int>("controllerRow");
    QTest::addColumn<QString>("extension");

    // The casts are needed because Qt Test checks each value against its column's type, and a
    // plain int does not match quint8.
    QTest::newRow("selection RUVT, fourth controller") << quint8(2) << 2 << "16" << 3 << "SEG";
    QTest::newRow("calculation RUVM, second controller") << quint8(5) << 0 << "10" << 1 << "CEG";
}

void TstGripperFormHistory::saveAndReopen()
{
    QFETCH(quint8, toolType);
    QFETCH(int, series);
    QFETCH(QString, stroke);
    QFETCH(int, controllerRow);
    QFETCH(QString, extension);
    QVERIFY(m_fx->ok());
    auto form = resultForm(toolType, series, stroke);
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    chooseController(*m_chooser, controllerRow, true);
    form->BtnbiangengClick();
    const QString model = form->result->Edtpinfan2->text();
    const QString controller = form->result->Edtpinfan3->text();
    const QString firstRate = form->result->rows[0].rate->text();

    ui::ScopedFileDialogs dialogs;
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + '.'
                                        + extension);
    dialogs->answers << path;
    form->SkbSaveClick();
    QCOMPARE(dialogs->requests.first().DefaultExt, extension);
    const QStringList lines = plainLines(path);
    // The at() calls below count back from the end and need at least three lines; an unreadable
    // file also stops here.
    QVERIFY(lines.size() > 3);
    // The tool's keys follow the form's values in the same write, naming the shown model.
    QVERIFY(lines.at(lines.size() - 3).startsWith(QLatin1String("DecimalSeparator=")));
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("SGModelRow=%1").arg(controllerRow));
    QCOMPARE(lines.last(), QStringLiteral("GurippaCodition.MODEL=") + model);
    // The first form is destroyed before the second opens, so what the new form shows has to come
    // from the file and not from the old one.
    form.reset();

    const std::optional<QByteArray> text = core::history::readStoredHistory(path);
    QVERIFY(text);
    auto reopened = m_fx->openForm(toolType, *text);
    QCOMPARE(reopened->currentPage(), int(Form::PgSelecteResult));
    QVERIFY(reopened->Restored);
    // The restored series stays chosen on page 0, so a new Next searches the same series.
    QCOMPARE(reopened->cond->CBSeries->currentIndex(), series);
    QCOMPARE(reopened->result->Edtpinfan2->text(), model);
    QCOMPARE(reopened->result->Edtpinfan3->text(), controller);
    QCOMPARE(reopened->SGModelRow, controllerRow);
    QCOMPARE(reopened->result->rows[0].rate->text(), firstRate);
}

void TstGripperFormHistory::replayStopsAtAFailedStep()
{
    QVERIFY(m_fx->ok());
    auto form = resultForm(5, 0, QStringLiteral("10"));
    QCOMPARE(form->currentPage(), int(Form::PgSelecteResult));
    ui::ScopedFileDialogs dialogs;
    const QString path = m_dir.filePath(QStringLiteral("edited.CEG"));
    dialogs->answers << path;
    form->SkbSaveClick();
    form.reset();
    // An edited file: a stroke the model does not have.
    QStringList lines = plainLines(path);
    // The stroke is stored under two keys, and both are changed to 19 so that they agree with each
    // other.
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("SBStroke.CurNum=")))
            line = QStringLiteral("SBStroke.CurNum=19");
        if (line.startsWith(QLatin1String("CBStroke.Text=")))
            line = QStringLiteral("CBStroke.Text=19");
    }
    // Messages from the first form are dropped, so the list checked below holds those of the
    // reopening alone.
    m_fx->messages().requests.clear();
    // plainLines() removed the line breaks, so they are put back, including the one at the end.
    // The text stays unscrambled, as openForm() takes plain history.
    auto reopened = m_fx->openForm(5, lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    QCOMPARE(reopened->currentPage(), int(Form::PgCondition));
    // Both keys are asked for, but one is expected: 19 reads as a number, so the stroke message
    // must come and the conversion error must not.
    QCOMPARE(m_fx->messageKeys({QStringLiteral("MSGOUTSTR"), QStringLiteral("MSGConvertError")}),
             QStringList{QStringLiteral("MSGOUTSTR")});
}

KOVA_REGISTER_TEST(TstGripperFormHistory);
#include "tst_GripperFormHistory.moc"
