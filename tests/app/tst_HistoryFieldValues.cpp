// A history file whose numeric field shows another value than the one saved behind it (a file
// edited by hand, or a text written with another decimal separator), opened from the main
// window: the field's value is the one it shows, so the tools compute with what the engineer
// sees and their checks judge it. A value the field refuses stops the open on its page with the
// field's range message, as typing it would. A file as the program saved it keeps every value.
#include "ComponentList.h"
#include "Globals.h"
#include "HistoryOpenSteps.h"
#include "HistoryReader.h"
#include "HistoryScrambler.h"
#include "MessageService.h"
#include "RotaryChecks.h"
#include "RunningProgram.h"
#include "TBaseClass.h"
#include "TestRegistry.h"
#include "UnitRules.h"
#include "UserInput.h"
#include "history/ScriptedFileDialogs.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolTypeTable.h"

#include "CandidatePage.h"
#include "ConditionInputs.h"
#include "ConditionPage.h"
#include "GripperConditionPage.h"
#include "GripperResultPage.h"
#include "ResultPage.h"
#include "TFrmActuator.h"
#include "TFrmGurippaSelect.h"
#include "TFrmRotary.h"
#include "TypeSelectionPages.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"
#include "widgets/PictureButton.h"

#include <QComboBox>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using kovatest::click;

class TstHistoryFieldValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fieldShowsTheValueUsed_data();
    void fieldShowsTheValueUsed();
    void savedFileKeepsItsValues();

private:
    QString save(int toolType);
    void backToMainPage();
    void open(int toolType, const QString &path);
    static QWidget *toolForm(int toolType);

    QTemporaryDir m_dir;
    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
    QHash<int, QString> m_saved; // tool type -> the file its selection saved
};

namespace {

constexpr int kToolTypes[] = {0, 3, 1, 4, 2, 5};

bool isActuator(int toolType)
{
    return toolType == 0 || toolType == 3;
}

bool isRotary(int toolType)
{
    return toolType == 1 || toolType == 4;
}

// The file's text with the value of key in its tool's section replaced.
QByteArray withValue(const QByteArray &plain, const QByteArray &key, const QString &value)
{
    QList<QByteArray> lines = plain.split('\n');
    for (QByteArray &line : lines) {
        if (line.startsWith(key + '='))
            line = key + '=' + value.toUtf8() + '\r';
    }
    return lines.join('\n');
}

// The page a tool form shows its conditions on, and its result page.
std::pair<int, int> conditionAndResultPages(int toolType)
{
    if (isActuator(toolType))
        return {TFrmActuator::InputValuePage, TFrmActuator::SelResult};
    if (isRotary(toolType))
        return {TFrmRotary::PgCondition, TFrmRotary::PgResult};
    return {TFrmGurippaSelect::PgCondition, TFrmGurippaSelect::PgSelecteResult};
}

int currentPage(QWidget *form)
{
    if (auto *a = qobject_cast<TFrmActuator *>(form))
        return a->currentPage();
    if (auto *r = qobject_cast<TFrmRotary *>(form))
        return r->currentPage();
    if (auto *g = qobject_cast<TFrmGurippaSelect *>(form))
        return g->currentPage();
    return -1;
}

// The value the tool's search or check took from the field, where the table names one.
std::optional<double> valueComputedWith(QWidget *form, const QString &field)
{
    if (auto *a = qobject_cast<TFrmActuator *>(form)) {
        if (field == QLatin1String("CBV"))
            return a->InputValue().V_in;
        if (field == QLatin1String("CBTemperature"))
            return a->InputValue().Temperature_in;
    } else if (qobject_cast<TFrmRotary *>(form)) {
        if (field == QLatin1String("Cb_M"))
            return RotaryCondition.Mass;
        if (field == QLatin1String("Cb_W"))
            return RotaryCondition.Speed;
    } else if (qobject_cast<TFrmGurippaSelect *>(form)) {
        if (field == QLatin1String("CBFriction"))
            return BaseClass->GurippaCodition.Mu;
        if (field == QLatin1String("CBMass"))
            return BaseClass->GurippaCodition.Mass;
    }
    return std::nullopt;
}

} // namespace

void TstHistoryFieldValues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
    for (int toolType : kToolTypes) {
        m_saved.insert(toolType, save(toolType));
        QVERIFY2(QFile::exists(m_saved.value(toolType)), qPrintable(m_saved.value(toolType)));
    }
}

void TstHistoryFieldValues::cleanupTestCase()
{
    m_program.stop();
}

QWidget *TstHistoryFieldValues::toolForm(int toolType)
{
    if (isActuator(toolType))
        return FrmActuator.data();
    if (isRotary(toolType))
        return FrmRotary.data();
    return FrmGurippaSelect.data();
}

void TstHistoryFieldValues::backToMainPage()
{
    for (int toolType : {0, 1, 2}) {
        if (QWidget *form = toolForm(toolType))
            form->hide();
    }
    m_shell->nbMainShell->setCurrentIndex(0);
}

void TstHistoryFieldValues::open(int toolType, const QString &path)
{
    backToMainPage();
    click(m_shell->toolButton(toolType));
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    click(m_shell->skbHistory);
    kovatest::settle();
}

// A selection of toolType taken to its result page with the values the engineer typed, saved.
QString TstHistoryFieldValues::save(int toolType)
{
    const QString path = m_dir.filePath(QStringLiteral("saved-%1.%2").arg(toolType).arg(
        QLatin1String(ui::toolTypeRow(toolType)->historyExtension)));
    backToMainPage();
    click(m_shell->toolButton(toolType));
    click(m_shell->skbNew);
    ui::ScopedFileDialogs dialogs;
    dialogs->answers << path;
    if (TFrmActuator *form = isActuator(toolType) ? FrmActuator.data() : nullptr) {
        click(form->groupPage->groupPictures.at(0));
        click(form->groupPage->BtnSelType1_Next);
        click(form->typePage->picture(1, 1));
        click(form->typePage->BtnSelType2_Next);
        if (toolType == 3) {
            kovatest::typeCondition(
                form->inputPage->combo(actuator::forms::ConditionInput::Stroke),
                QStringLiteral("100"));
            RunningProgram::chooseModel(form, QStringLiteral("RUX32R-L16-M0-100"));
        }
        click(form->inputPage->BtnInputValue_Next);
        if (toolType == 0)
            click(form->candidatePage->BtnSelActuator_Next);
        click(form->resultPage->SkbSave);
    } else if (TFrmRotary *form = isRotary(toolType) ? FrmRotary.data() : nullptr) {
        click(form->ImageType1);
        click(form->BtnSelType1_Next);
        click(form->BtnNext);
        click(form->BtnSave);
    } else if (TFrmGurippaSelect *form = FrmGurippaSelect.data()) {
        RunningProgram::gripperToResult(form);
        click(form->result->SkbSave);
    }
    return path;
}

void TstHistoryFieldValues::fieldShowsTheValueUsed_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The expected value in the field's unit (the default one); NaN: whatever the replay
    // computed (a result-page input the replay fills again).
    QTest::addColumn<double>("value");
    // The range message the open stops with, and its title; none: the file opens to its
    // result without a message.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const double computed = std::numeric_limits<double>::quiet_NaN();
    const auto range = [](const char *limits) {
        return QStringLiteral("Enter a value in the range %1.").arg(QLatin1String(limits));
    };
    for (int toolType : {2, 5}) {
        const QByteArray mode = toolType == 2 ? "selection" : "calculation";
        QTest::addRow("gripper %s, friction past its range", mode.constData())
            << toolType << "CBFriction" << "1,5" << 1.5 << range("0<value<=1")
            << "Friction coefficient";
        QTest::addRow("gripper %s, friction with a comma", mode.constData())
            << toolType << "CBFriction" << "0,5" << 0.5 << QString() << QString();
        QTest::addRow("gripper %s, mass past its range", mode.constData())
            << toolType << "CBMass" << "100000,5" << 100000.5
            << range(toolType == 2 ? "0.001<value<=2.143kg" : "0.001<value<=10kg")
            << "Workpiece mass";
        QTest::addRow("gripper %s, mass with a comma", mode.constData())
            << toolType << "CBMass" << "0,5" << 0.5 << QString() << QString();
        QTest::addRow("gripper %s, result speed", mode.constData())
            << toolType << "CBSP" << "1,5" << computed << QString() << QString();
    }
    for (int toolType : {0, 3}) {
        const QByteArray mode = toolType == 0 ? "selection" : "calculation";
        QTest::addRow("actuator %s, speed past its range", mode.constData())
            << toolType << "CBV" << "100000,5" << 100000.5 << range("0<value<=2000mm/s")
            << "Speed";
        QTest::addRow("actuator %s, speed with a comma", mode.constData())
            << toolType << "CBV" << "1,5" << 1.5 << QString() << QString();
        QTest::addRow("actuator %s, temperature with a comma", mode.constData())
            << toolType << "CBTemperature" << "0,5" << 0.5 << QString() << QString();
        QTest::addRow("actuator %s, result speed", mode.constData())
            << toolType << "CBV_ResultIn" << "1,5" << computed << QString() << QString();
    }
    for (int toolType : {1, 4}) {
        const QByteArray mode = toolType == 1 ? "selection" : "calculation";
        QTest::addRow("rotary %s, mass past its range", mode.constData())
            << toolType << "Cb_M" << "100000,5" << 100000.5 << range("0<=value<=100kg")
            << "Load mass";
        QTest::addRow("rotary %s, mass with a comma", mode.constData())
            << toolType << "Cb_M" << "0,5" << 0.5 << QString() << QString();
        QTest::addRow("rotary %s, speed with a comma", mode.constData())
            << toolType << "Cb_W" << "1,5" << 1.5 << QString() << QString();
    }
}

// The saved file with one field's text changed, opened: the text the field shows afterwards
// reads as the value kept behind it, which is the value the tool computed with.
void TstHistoryFieldValues::fieldShowsTheValueUsed()
{
    QFETCH(int, toolType);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, message);
    QFETCH(QString, title);

    const QByteArray plain =
        core::history::unscrambled(kovatest::readBytes(m_saved.value(toolType)));
    const QByteArray key = field.toLatin1() + ".Text";
    QVERIFY2(plain.contains("\n" + key + '='), key.constData());
    const QString path =
        m_dir.filePath(QStringLiteral("edited-") + QFileInfo(m_saved.value(toolType)).fileName());
    QVERIFY(kovatest::writeBytes(path, core::history::scrambled(withValue(plain, key, text))));

    m_program.messages->recorder().requests.clear();
    open(toolType, path);
    QWidget *form = toolForm(toolType);
    QVERIFY2(form && form->isVisible(), "the file was refused");
    const QList<MessageRequest> shown = m_program.messages->recorder().requests;
    if (message.isEmpty()) {
        QVERIFY2(shown.isEmpty(), qPrintable(shown.value(0).msg));
        QCOMPARE(currentPage(form), conditionAndResultPages(toolType).second);
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).msg, message);
        QCOMPARE(shown.at(0).caption, title);
        QCOMPARE(currentPage(form), conditionAndResultPages(toolType).first);
    }

    auto *owner = dynamic_cast<ComponentOwner *>(form);
    QVERIFY(owner);
    auto *combo = qobject_cast<QComboBox *>(owner->components().find(field));
    QVERIFY(combo);
    const TSpeedButtonEx *button = UnitBinding::ButtonOf(combo, owner->components());
    QVERIFY(button);
    // Metric, the file's own units: the field shows the unit its value is kept in.
    QCOMPARE(button->ItemIndex, button->DefaultItemIndex);
    const std::optional<double> showsValue = core::units::readNumber(combo->currentText());
    QVERIFY2(showsValue, qPrintable(combo->currentText()));
    // Both sides are the same decimal text read into a double.
    QCOMPARE(button->CurNum, *showsValue);
    if (!std::isnan(value))
        QCOMPARE(button->CurNum, value);
    const std::optional<double> used = valueComputedWith(form, field);
    if (used && message.isEmpty())
        QCOMPARE(*used, *showsValue);
}

// Each file as its tool saved it, opened: every input that shows the file's text keeps the value
// the file saved behind it, to the last bit (a text rounded on screen is not read again).
void TstHistoryFieldValues::savedFileKeepsItsValues()
{
    for (int toolType : kToolTypes) {
        const QByteArray plain =
            core::history::unscrambled(kovatest::readBytes(m_saved.value(toolType)));
        const core::history::HistoryReader file = core::history::HistoryReader::fromText(plain);
        m_program.messages->recorder().requests.clear();
        open(toolType, m_saved.value(toolType));
        QWidget *form = toolForm(toolType);
        QVERIFY(form && form->isVisible());
        QCOMPARE(m_program.messages->recorder().requests.size(), 0);
        auto *owner = dynamic_cast<ComponentOwner *>(form);
        const QString section = owner->formName();
        int compared = 0;
        for (QObject *component : owner->components().all()) {
            auto *button = qobject_cast<TSpeedButtonEx *>(component);
            auto *combo = button ? qobject_cast<QComboBox *>(button->InputControl()) : nullptr;
            if (!combo || !combo->isEditable())
                continue;
            const QString savedText =
                file.readString(section, combo->objectName() + QStringLiteral(".Text"), {});
            const QString curNumKey = button->objectName() + QStringLiteral(".CurNum");
            if (savedText != combo->currentText() || !file.valueExists(section, curNumKey))
                continue;
            QVERIFY2(button->CurNum == file.readFloat(section, curNumKey, 0.0),
                     qPrintable(QStringLiteral("%1 %2 shows %3 for %4, keeps %5")
                                    .arg(toolType)
                                    .arg(combo->objectName(), savedText,
                                         file.readString(section, curNumKey, {}))
                                    .arg(button->CurNum, 0, 'g', 17)));
            ++compared;
        }
        QVERIFY2(compared >= 5, qPrintable(QString::number(compared)));
    }
}

KOVA_REGISTER_TEST(TstHistoryFieldValues);
#include "tst_HistoryFieldValues.moc"
