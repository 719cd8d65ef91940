/*
 * Runs the smaller forms around the main window against a started program: the settings dialog,
 * the terms form, two reports, the gripper form and the update wizard. Before each test, and
 * before each row of a table, init builds a program folder and runs start-up, and cleanup takes
 * the program down again. Questions a form would ask the user go to a message recorder, which
 * returns answers queued beforehand and keeps the requests for checking. Results are read from the
 * global BaseClass and forms as well as from the system ini file, so a test can tell a value held
 * in memory from one that was saved.
 */
#include "CommonGui.h"
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "ScreenGrab.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TFrmActuatorReport.h"
#include "TFrmAgreement.h"
#include "SchemePage.h"
#include "TFrmAllSetting.h"
#include "widgets/StringGrid.h"
#include "forms/TFrmGurippaChange.h"
#include "TFrmGurippaSelect.h"
#include "TFrmRotary.h"
#include "TFrmUpdate.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include "TFrmpringdetael.h"
#include "TestRegistry.h"
#include "forms/TFrmSplash.h"
#include "mainwindow/TFrmMainShell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTreeWidget>

class TstNeighbourForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void settingsSave_data();
    void settingsSave();
    void settingsLanguages();
    void areaCode_data();
    void areaCode();
    void terms_data();
    void terms();
    void installerLanguage_data();
    void installerLanguage();
    void actuatorReportRows();
    void gripperReportAdvancesSplash();
    void gripperFormForgetsFocusFrame();
    void updateWizard();

private:
    // Set up before start-up and released after it, so the recorder is still in place while the
    // program starts and while its forms go away.
    std::unique_ptr<ScopedMessageRecorder> m_messages;
    std::unique_ptr<app::Startup> m_startup;
    QString m_dir;
};

namespace {

using kovatest::writeAll;

// Reads through a new IniFile, so a test sees what was written to disk rather than what BaseClass
// holds. The fallback text tells a key that is absent from one that is empty.
QString systemKey(const QString &key)
{
    return core::IniFile(core::systemIniPath()).readString(QStringLiteral("System"), key,
                                                           QStringLiteral("<missing>"));
}

} // namespace

// The order matters: the recorder comes first, then the program folder, then the common unit that
// is given this folder, and start-up last. A failed check here makes Qt Test skip the test
// function.
void TstNeighbourForms::init()
{
    m_messages = std::make_unique<ScopedMessageRecorder>();
    m_dir = kovatest::buildProgramDir();
    core::startCommonUnit(m_dir);
    m_startup = std::make_unique<app::Startup>(app::Startup::Options{[] { return true; }});
    // An optional without a value is the result that lets the program go on.
    QCOMPARE(m_startup->start(), std::nullopt);
}

void TstNeighbourForms::cleanup()
{
    m_startup.reset();
    // Objects released with deleteLater wait for an event loop, which does not run between tests.
    // Delivering their delete events here keeps them from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_messages.reset();
}

void TstNeighbourForms::settingsSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asDefault");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("schemeRow");
    QTest::addColumn<bool>("freedom");

    // Scheme grid rows: 1 built-in scheme 0 (units may switch), 2 scheme 1, 3 user scheme 2.
    QTest::newRow("saved as default") << int(ModalResult::Yes) << true << 2 << 2 << false;
    QTest::newRow("saved for this run") << int(ModalResult::Yes) << false << 3 << 1 << true;
    QTest::newRow("user scheme") << int(ModalResult::Yes) << false << 1 << 3 << false;
    // The default box is ticked and other values are chosen, yet the answer No has to leave all of
    // them as they were.
    QTest::newRow("not saved") << int(ModalResult::No) << true << 1 << 2 << false;
}

void TstNeighbourForms::settingsSave()
{
    QFETCH(int, answer);
    QFETCH(bool, asDefault);
    QFETCH(int, area);
    QFETCH(int, schemeRow);
    QFETCH(bool, freedom);

    // The language of this run differs from the default, so the default box can be ticked.
    BaseClass->DefaultLanguage = QStringLiteral("German");
    const QDateTime before = QFileInfo(core::systemIniPath()).lastModified();
    TFrmAllSetting dialog(FrmMainShell);
    QVERIFY(dialog.selectedLanguage().isEmpty()); // prepared when the page is first opened
    dialog.BitBtnLanguageClick();
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("English"));
    QVERIFY(dialog.cbDefault->isEnabled());
    QCOMPARE(dialog.cboAreaProduct->count(), 4);
    // Row 0 is the heading, so the three schemes used by the table need at least four rows.
    QVERIFY(dialog.pageUnitScheme->SgUnitGroup->rowCount() >= 4);
    dialog.cbDefault->setChecked(asDefault);
    // With four areas the index in the box is also the stored code, as areaCode checks, so one
    // column serves for the choice and for the expected AreaProduct.
    dialog.cboAreaProduct->setCurrentIndex(area);
    dialog.BitBtnUnitClick();
    dialog.pageUnitScheme->SgUnitGroup->setCurrentCell(schemeRow, 0);
    QCOMPARE(BaseClass->UnitFreedom, freedom); // at once, as the row is chosen
    kovatest::grabForm(&dialog, QStringLiteral("FrmAllSetting"));

    // The answer has to be queued before closing, because the question is asked and answered
    // inside that call.
    m_messages->recorder().answers = {answer};
    dialog.BitBtnCloseClick();
    QCOMPARE(m_messages->recorder().requests.size(), 1);
    QCOMPARE(m_messages->recorder().requests.first().msg,
             BaseClass->message(QStringLiteral("MSG0035")));
    QCOMPARE(m_messages->recorder().requests.first().dlgType, int(MsgDlgType::Confirmation));
    QCOMPARE(m_messages->recorder().requests.first().yesIndex, 5); // Save / Don't save

    const bool saved = answer == ModalResult::Yes;
    QCOMPARE(dialog.LanguageChanged, saved);
    QCOMPARE(dialog.UnitSchemeChanged, saved);
    QCOMPARE(dialog.UnitListChanged(), saved);
    QCOMPARE(BaseClass->AreaProduct, saved ? area : 0);
    // The heading takes row 0, so the scheme number is one less than the row: row 3 stores scheme
    // 2. Unsaved, the number stays 0.
    QCOMPARE(BaseClass->DefaultSchemeID, saved ? schemeRow - 1 : 0);
    // Choosing a row changed this at once, so refusing to save has to undo it: the last table row
    // sets it to false and expects true again after No.
    QCOMPARE(BaseClass->UnitFreedom, saved ? freedom : true);
    QCOMPARE(systemKey(QStringLiteral("AreaProduct")), saved ? QString::number(area) : "0");
    QCOMPARE(systemKey(QStringLiteral("DefaultLanguage")),
             saved && asDefault ? QStringLiteral("English") : QStringLiteral("English"));
    // The default in memory was set to German above. It becomes English where the box was ticked
    // and the answer was Yes; the row with the box ticked and the answer No keeps German.
    QCOMPARE(BaseClass->DefaultLanguage,
             saved && asDefault ? QStringLiteral("English") : QStringLiteral("German"));
    // Saving keeps the file's time to the minute.
    QCOMPARE(QFileInfo(core::systemIniPath()).lastModified().toString("yyyy-MM-dd hh:mm"),
             before.toString("yyyy-MM-dd hh:mm"));
}

void TstNeighbourForms::settingsLanguages()
{
    TFrmAllSetting dialog;
    // English and Japanese have language files here; Russian is also switched off.
    for (const QString &language : TFrmAllSetting::languageRows()) {
        const bool usable =
            language == QLatin1String("English") || language == QLatin1String("Japanese");
        // A refused language must return false without disturbing the choice made before it, which
        // the check after the loop relies on.
        QCOMPARE(dialog.selectLanguage(language), usable);
    }
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("English")); // the last one chosen
    // The list shows Japanese in row 0 and English in row 3, so English is chosen later in the
    // loop and remains selected.
    QCOMPARE(dialog.lvLanguage->topLevelItem(3)->text(1), QStringLiteral("English"));
    QCOMPARE(dialog.lvLanguage->topLevelItem(0)->text(1), QStringLiteral("Japanese"));
}

void TstNeighbourForms::areaCode_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");

    // With four areas the code equals the index. Shorter lists need a mapping: a single area gives
    // 1 for index 0, and the third of three gives 3, not 2.
    QTest::newRow("four areas") << 4 << 2 << 2;
    QTest::newRow("one area") << 1 << 0 << 1;
    QTest::newRow("three areas, third") << 3 << 2 << 3;
    QTest::newRow("three areas, second") << 3 << 1 << 1;
    // No choice is passed through as -1, so a caller can tell it from a real area.
    QTest::newRow("none chosen") << 4 << -1 << -1;
}

void TstNeighbourForms::areaCode()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(int, code);

    QCOMPARE(TFrmAllSetting::areaCodeOf(count, index), code);
}

void TstNeighbourForms::terms_data()
{
    QTest::addColumn<bool>("agree");
    QTest::addColumn<int>("showAgain");
    QTest::addColumn<QString>("displayAgree");

    QTest::newRow("agreed, show again") << true << int(ModalResult::Yes) << "1";
    QTest::newRow("agreed, don't show again") << true << int(ModalResult::No) << "0";
    // Refusing the terms asks nothing, so the 0 is never used as an answer and the terms stay due
    // at the next start.
    QTest::newRow("disagreed") << false << 0 << "1";
}

void TstNeighbourForms::terms()
{
    QFETCH(bool, agree);
    QFETCH(int, showAgain);
    QFETCH(QString, displayAgree);

    TFrmAgreement form;
    // Agreement must come from the button: a form that has just been made counts as not agreed.
    QVERIFY(!form.IsAgree);
    QCOMPARE(form.skbAgree->Caption(), QStringLiteral("Agree"));
    QVERIFY(!form.imgAgree->pixmap().isNull()); // Language/English.bmp
    kovatest::grabForm(&form, QStringLiteral("FrmAgreement"));
    m_messages->recorder().answers = {showAgain};
    if (agree)
        form.skbAgreeClick();
    else
        form.skbUnAgreeClick();
    QCOMPARE(form.IsAgree, agree);
    // This check also guards the access below: on failure it leaves the test before first() is
    // called on an empty list.
    QCOMPARE(m_messages->recorder().requests.size(), agree ? 1 : 0);
    if (agree) {
        const MessageRequest &asked = m_messages->recorder().requests.first();
        QCOMPARE(asked.captionList, QStringLiteral("Show again;Don't show"));
        QVERIFY(!asked.showBorderIcons);
    }
    QCOMPARE(systemKey(QStringLiteral("DisplayAgree")), displayAgree);
}

void TstNeighbourForms::installerLanguage_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("startNum");
    QTest::addColumn<bool>("consumed");

    QTest::newRow("German") << QByteArray("1031") << QByteArray() << "German" << "1" << true;
    // A language that is known but switched off falls back to English, not to the Italian default.
    QTest::newRow("French switched off") << QByteArray("1036") << QByteArray("Parleyvoo=0\n")
                                         << "English" << "1" << true;
    QTest::newRow("Russian by its terms flag") << QByteArray("1049") << QByteArray("Russia=1\n")
                                               << "Russian" << "1" << true;
    // The default is Italian because no code in the table stands for it. A kept default can then
    // be told from the English fallback. The file is still used up.
    QTest::newRow("unknown code keeps the default") << QByteArray("1046") << QByteArray()
                                                    << "Italian" << "1" << true;
    // With StartNum already 1 the German code is ignored, so a later choice of the user is not
    // overwritten, but the file is removed all the same.
    QTest::newRow("already taken over") << QByteArray("1031") << QByteArray("StartNum=1\n")
                                        << "Italian" << "1" << true;
    // Not the installer's file: nothing is taken over and the file stays.
    QTest::newRow("no number") << QByteArray("German") << QByteArray() << "Italian" << "0"
                               << false;
}

void TstNeighbourForms::installerLanguage()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, flags);
    QFETCH(QString, language);
    QFETCH(QString, startNum);
    QFETCH(bool, consumed);

    const QString installer = m_dir + QStringLiteral("installer language.txt");
    QVERIFY(writeAll(installer, firstLine + "\nsecond line\n"));
    // The flags come last so that they still belong to the System section. Each row needs its own,
    // as they decide whether a language is allowed and whether the takeover has been done.
    QVERIFY(writeAll(core::systemIniPath(), "[System]\nDefaultLanguage=Italian\nInstallLanPath="
                                                 + installer.toUtf8() + "\n" + flags));
    TFrmAgreement::CheckInstallLanguage();
    QCOMPARE(QFileInfo::exists(installer), !consumed);
    QCOMPARE(systemKey(QStringLiteral("DefaultLanguage")), language);
    // A missing StartNum reads as 0, which is how the row without a number shows that no takeover
    // was recorded.
    QCOMPARE(core::IniFile(core::systemIniPath())
                 .readString(QStringLiteral("System"), QStringLiteral("StartNum"), "0"),
             startNum);
}

void TstNeighbourForms::actuatorReportRows()
{
    QVERIFY(FrmActuatorReport);
    // Fills all 23 rows of three labels, 69 texts. setText must report success for each, so a
    // label missing from the report fails here.
    for (int n = 1; n <= 23; ++n) {
        for (int c = 1; c <= 3; ++c)
            QVERIFY(FrmActuatorReport->setText(QStringLiteral("QRLabel%1_%2").arg(n).arg(c),
                                               QStringLiteral("value")));
    }
    // Any value other than 1 will do: it shows that clearing also sends the next entry back to the
    // first row.
    FrmActuatorReport->RowIndex = 9;
    FrmActuatorReport->ClearInputRows();
    QCOMPARE(FrmActuatorReport->RowIndex, 1);
    QVERIFY(FrmActuatorReport->text(QStringLiteral("QRLabel1_1")).isEmpty());
    QVERIFY(FrmActuatorReport->text(QStringLiteral("QRLabel23_3")).isEmpty());
    // Row 23 is the last input row, so the bounds of the loop above cover the whole table.
    QVERIFY(!FrmActuatorReport->page().contains(QStringLiteral("QRLabel24_1")));
}

void TstNeighbourForms::gripperReportAdvancesSplash()
{
    TFrmSplash splash(QStringLiteral("1.0"));
    // The report finds the splash through this global and moves its gauge from 85 to 100 while
    // being constructed. The splash is a local object, so the pointer is cleared again below.
    FrmSplash = &splash;
    splash.gueLogin->setValue(85);
    TFrmpringdetael report;
    QCOMPARE(splash.gueLogin->value(), 100);
    FrmSplash = nullptr;
    TFrmpringdetael later; // after start-up there is no splash to advance
    QCOMPARE(splash.gueLogin->value(), 100);
}

void TstNeighbourForms::gripperFormForgetsFocusFrame()
{
    // The tool type decides which selection form the New button opens, so it is set before the
    // click. It is global and is put back at the end for the tests that follow.
    ToolType = 2;
    FrmMainShell->skbNewClick();
    QVERIFY(FrmGurippaSelect);
    ShowFocusFrame(FrmGurippaSelect->cond->SkbExit);
    QVERIFY(FocusShape);
    // Deletes the form while one of its buttons still carries the focus frame. FocusShape must be
    // empty afterwards, or later code would reach for a frame whose button is gone.
    delete FrmGurippaSelect.data();
    QVERIFY(!FocusShape);
    ToolType = 0;
}

void TstNeighbourForms::updateWizard()
{
    // The wizard and the update button checked below are both tested with no update pending.
    QVERIFY(!UpdatePending);
    TFrmUpdate wizard;
    // The wizard opens on its welcome page with the texts of the language file.
    QCOMPARE(wizard.Step, 1);
    // Step numbers and page indexes differ: step 1 shows the page at index 2.
    QCOMPARE(wizard.nbMain->currentIndex(), 2);
    QVERIFY(!wizard.mem2Welcome->toPlainText().isEmpty());
    QVERIFY(!wizard.btnNext->text().isEmpty());
    // There is no step before the first, so Back must be disabled.
    QVERIFY(!wizard.btnBack->isEnabled());
    kovatest::grabForm(&wizard, QStringLiteral("FrmUpdate"));
    FrmMainShell->show();
    QVERIFY(FrmMainShell->skbUpdate->isEnabled());
}

KOVA_REGISTER_TEST(TstNeighbourForms);
#include "tst_NeighbourForms.moc"
