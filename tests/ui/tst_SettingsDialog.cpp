/*
 * Opens the settings dialog on a program directory built for the test and checks what the user
 * sees, what reaches the database and what is put back. init() installs a message recorder and
 * runs the start-up, which the tests then use through BaseClass and DM; cleanup() takes both down.
 * The dialog holds a database transaction from its construction: Yes to the closing question
 * commits it, other ways out drop it. Tests therefore look through DM while it is open, and
 * afterwards through a second connection, a count or a hash of the file. Answers to messages are
 * queued before the action that asks.
 */
#include "GuiMessageService.h"
#include "IniFile.h"
#include "MessageService.h"
#include "ResultSet.h"
#include "SchemePage.h"
#include "ScreenGrab.h"
#include "Startup.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TFrmAllSetting.h"
#include "TFrmUnitAdd.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "ValueListPage.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The settings dialog on a copy of the sample catalogue, through the real start-up.
class TstSettingsDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after a test function, and again for each of its
    // data rows, so a row starts with its own start-up and recorder.
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void hints();
    void leavingWithoutYes_data();
    void leavingWithoutYes();
    void yesCommits();
    void failedCommitSavesNothing();
    void pendingRowIsSaved();
    void areaKeptAcrossRestart();
    void deleteQuestion_data();
    void deleteQuestion();
    void missingSchemeSelectsFirstRow();
    void unitChooser();
    void moduleNotSoldIsReadOnly_data();
    void moduleNotSoldIsReadOnly();
    void listDeletePath();
    void listRowMessages();
    void unitAddNeedsBoth();
    void japaneseScreens();
    void enterInACellEndsTheTyping_data();
    void enterInACellEndsTheTyping();
    void refusedValueOnOkKeepsTheDialog();
    void saveQuestionWantsADeliberateAnswer();
    void shippedSchemesInTheLanguage_data();
    void shippedSchemesInTheLanguage();
    void schemeColumnsLeaveRoomForTheMemo();

private:
    // Plays the end of the program and its next start on the same directory, for settings that
    // have to come back from the files.
    void restart();
    // Opens the value cell of the first row of the shown list, types text and presses key.
    static void typeIntoCell(ValueListPage *page, const QString &text, Qt::Key key);
    QStringList asked() const;
    QByteArray databaseHash() const;
    // The first column of the first row as a number, or -1 when the query fails or gives no row.
    int count(const QString &sql) const;
    // Adds a scheme through the page as if typed into the name dialog.
    void addScheme(TFrmAllSetting &dialog, const QString &name, const QString &memo);
    void showList(TFrmAllSetting &dialog, int seriesItem, int paraId, int unitIndex = 0);

    // Declared before m_startup and so destroyed after it, which keeps the recorder in place while
    // the start-up object goes down.
    std::unique_ptr<ScopedMessageRecorder> m_messages;
    std::unique_ptr<app::Startup> m_startup;
    // Ends in a separator, because relative paths such as "data/VLKData.db" are appended to it
    // directly.
    QString m_dir;
};

void TstSettingsDialog::init()
{
    // The recorder comes first, so that messages shown during the start-up reach it too.
    m_messages = std::make_unique<ScopedMessageRecorder>();
    m_dir = kovatest::buildProgramDir();
    core::startCommonUnit(m_dir);
    m_startup = std::make_unique<app::Startup>(app::Startup::Options{[] { return true; }});
    // A failure here makes Qt Test skip the test function, so the tests can use BaseClass and DM
    // without checking them.
    QCOMPARE(m_startup->start(), std::nullopt);
}

void TstSettingsDialog::restart()
{
    // The old object has to go first: assigning the new one directly would build it while the old
    // one still exists.
    m_startup.reset();
    // No event loop runs between the two starts, so objects waiting in deleteLater() are deleted
    // here by hand instead of living on into the next start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::startCommonUnit(m_dir);
    m_startup = std::make_unique<app::Startup>(app::Startup::Options{[] { return true; }});
    QCOMPARE(m_startup->start(), std::nullopt);
}

// Undoes init() in reverse: the start-up, then what it left to deleteLater(), and last the
// recorder, which can take messages until then.
void TstSettingsDialog::cleanup()
{
    m_startup.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_messages.reset();
}

// A hash of the whole file: when it is unchanged the file has the same bytes, which a row count
// cannot show. A file that does not open gives an empty array.
QByteArray TstSettingsDialog::databaseHash() const
{
    QFile f(m_dir + QStringLiteral("data/VLKData.db"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Reads through DM, the connection the dialog writes on, so changes that are not committed yet are
// seen as well.
int TstSettingsDialog::count(const QString &sql) const
{
    ResultSet rows;
    if (!DM->GetData(sql, rows) || rows.IsEmpty())
        return -1;
    rows.First();
    return rows.FieldByName(rows.columns().first()).toInt();
}

void TstSettingsDialog::addScheme(TFrmAllSetting &dialog, const QString &name, const QString &memo)
{
    // Captures by copy, because the callback stays installed in the page after this function has
    // returned and its reference parameters may be gone. Returning true stands for OK in the name
    // dialog.
    dialog.pageUnitScheme->askSchemeName = [=](QString &n, QString &m) {
        n = name;
        m = memo;
        return true;
    };
    dialog.pageUnitScheme->BitBtnAddClick();
}

void TstSettingsDialog::showList(TFrmAllSetting &dialog, int seriesItem, int paraId, int unitIndex)
{
    ValueListPage *page = dialog.pageGeneralMaster;
    page->cboModel->setCurrentIndex(seriesItem);
    // Row 0 is the header. cell() takes the column first and setCurrentCell() the row first: for
    // paraId 10 the loop looks for 10 in column 0 and makes that row current. Without a match the
    // current row stays as it was.
    for (int row = 1; row < page->SgUnit->rowCount(); ++row) {
        if (page->SgUnit->cell(0, row).toInt() == paraId)
            page->SgUnit->setCurrentCell(row, 0);
    }
    page->cboUnitList->setCurrentIndex(unitIndex);
}

void TstSettingsDialog::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("topic");
    QTest::newRow("GeneralMaster") << 0 << "Common values" << "3-1-1.htm";
    QTest::newRow("Language") << 1 << "Language" << "3-1-2.htm";
    QTest::newRow("UnitScheme") << 2 << "Unit schemes" << "3-1-3.htm";
    QTest::newRow("About") << 3 << "About" << "3-1-4.htm";
}

void TstSettingsDialog::pages()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, topic);

    TFrmAllSetting dialog;
    QCOMPARE(dialog.activePage(), 0);
    // In the order of the page numbers in pages_data(), since one number serves as index here and
    // as the expected activePage(): 2 is both the unit button and the scheme page.
    QToolButton *buttons[] = {dialog.BitBtnGenaral, dialog.BitBtnLanguage, dialog.BitBtnUnit,
                              dialog.BitBtnAbout};
    buttons[page]->click();
    QCOMPARE(dialog.activePage(), page);
    QCOMPARE(dialog.labTitle->text(), QStringLiteral("Settings-") + caption);
    QString shown;
    // Takes the place of the help viewer and keeps the path it is asked to open, so that the path
    // can be checked.
    BaseClass->setHelpViewer([&shown](const QString &file) {
        shown = file;
        return true;
    });
    dialog.HelpAct->trigger();
    QCOMPARE(BaseClass->HelpTopic, topic);
    QVERIFY2(shown.endsWith(QStringLiteral("HELP/English/") + topic), qPrintable(shown));
    // Every shipped language has the page.
    QVERIFY(QFile::exists(m_dir + QStringLiteral("HELP/Japanese/") + topic));
    QVERIFY(dialog.LblVersion->text().startsWith(QStringLiteral("Version: ")));
    // The common-value page opens on the first parameter of the first module, with its list.
    QCOMPARE(dialog.pageGeneralMaster->labDrop->text(), QStringLiteral("Stroke"));
    QCOMPARE(dialog.pageGeneralMaster->labInputRange->text(), QStringLiteral("0 - 2000"));
    QVERIFY(dialog.pageGeneralMaster->list().rows().size() >= 2);
    // The data row's name becomes part of the picture's name, so the four rows give four names,
    // such as FrmAllSetting_Language.
    kovatest::grabForm(&dialog, QStringLiteral("FrmAllSetting_") + QTest::currentDataTag());
}

void TstSettingsDialog::hints()
{
    TFrmAllSetting dialog;
    // A list box shows its hint like every other control.
    QEvent enter(QEvent::Enter);
    // Sent straight to the control, so the result does not depend on where the pointer is.
    QApplication::sendEvent(dialog.cboAreaProduct, &enter);
    QCOMPARE(dialog.LabHint->text(), QStringLiteral("The products sold in this area are offered"));
    // The built-in scheme rows explain themselves; a row border and the user rows show nothing.
    SchemePage *page = dialog.pageUnitScheme;
    // The argument is a height in the grid: 20 falls in row 1 and 40 in row 2, and column 3 of
    // those rows holds the hint.
    page->SgUnitGroupMouseMove(20);
    QCOMPARE(dialog.LabHint->text(), page->SgUnitGroup->cell(3, 1));
    QVERIFY(!dialog.LabHint->text().isEmpty());
    page->SgUnitGroupMouseMove(40);
    QCOMPARE(dialog.LabHint->text(), page->SgUnitGroup->cell(3, 2));
    // Comes straight after row 2 with its hint showing, so an empty label means that the hint was
    // taken away and not that it was never set.
    page->SgUnitGroupMouseMove(36);
    QVERIFY(dialog.LabHint->text().isEmpty());
    page->SgUnitGroupMouseMove(60);
    QVERIFY(dialog.LabHint->text().isEmpty());
}

void TstSettingsDialog::leavingWithoutYes_data()
{
    // 0 answers No to the closing question, 1 goes through the title bar's button, and 2 closes
    // nothing and leaves the rest to the destructor.
    QTest::addColumn<int>("way");
    QTest::newRow("No to the question") << 0;
    QTest::newRow("title-bar close") << 1;
    QTest::newRow("freed without closing") << 2;
}

// Adds, renames and deletes schemes, selects another one and adds a list value, then leaves
// without a Yes. The globals in BaseClass and the database file must then be as they were at the
// start.
void TstSettingsDialog::leavingWithoutYes()
{
    QFETCH(int, way);
    BaseClass->UnitFreedom = false;
    BaseClass->DefaultSchemeID = 1;
    const QByteArray before = databaseHash();
    {
        TFrmAllSetting dialog;
        QVERIFY(dialog.transactionOpen());
        // With the shipped schemes a scheme's row is its id plus 1, so the default scheme 1 stands
        // in row 2.
        QCOMPARE(dialog.pageUnitScheme->currentSchemeRow(), 2);
        addScheme(dialog, QStringLiteral("Mine"), QStringLiteral("memo"));
        SchemePage *page = dialog.pageUnitScheme;
        page->SgUnitGroup->setCurrentCell(3, 0);
        QString offered;
        page->askSchemeName = [&offered](QString &name, QString &memo) {
            offered = name;
            // The semicolon and the quotes would break a statement pieced together from plain
            // text, so this name shows that it is stored as data.
            name = QStringLiteral("Renamed; 'it'");
            memo = QStringLiteral("new memo");
            return true;
        };
        page->BitBtnModClick();
        QCOMPARE(offered, QStringLiteral("Workshop units")); // the name dialog shows the old one
        QCOMPARE(page->SgUnitGroup->cell(0, 3), QStringLiteral("Renamed; 'it'"));
        page->SgUnitGroup->setCurrentCell(4, 0);
        // Queued before the click, since the question is asked and answered while BitBtnDelClick()
        // runs.
        m_messages->recorder().answers = {int(ModalResult::Yes)};
        page->BitBtnDelClick();
        QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeID=3"), 0);
        dialog.pageUnitScheme->SgUnitGroup->setCurrentCell(1, 0);
        // The selection reaches BaseClass at once, before anything is saved, which is why leaving
        // without a Yes has to put the old value back.
        QVERIFY(BaseClass->UnitFreedom);
        showList(dialog, 0, 10);
        dialog.pageGeneralMaster->sbAddClick();
        QVERIFY(dialog.UnitListChanged());
        QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster"), 4); // one added, one deleted
        if (way == 0) {
            m_messages->recorder().answers = {int(ModalResult::No)};
            dialog.BitBtnCloseClick();
        } else if (way == 1) {
            Q_EMIT dialog.CloseButton->clicked();
        }
        // In way 2 the dialog is still open here. Its destructor ends the transaction when the
        // block closes, and the checks after the block cover that.
        if (way != 2) {
            QVERIFY(!dialog.transactionOpen());
            QVERIFY(!dialog.LanguageChanged && !dialog.UnitSchemeChanged);
        }
    }
    QVERIFY(!BaseClass->UnitFreedom);
    QCOMPARE(BaseClass->DefaultSchemeID, 1);
    // The count was 4 inside the dialog too (4 + 1 - 1), so it cannot tell by itself that the
    // changes were dropped; the hash below does.
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster"), 4);
    QCOMPARE(databaseHash(), before);
    // The connection is out of the dialog's transaction: a later dialog opens its own.
    TFrmAllSetting later;
    QVERIFY(later.transactionOpen());
}

void TstSettingsDialog::yesCommits()
{
    TFrmAllSetting dialog;
    addScheme(dialog, QStringLiteral("Mine; 'quoted'"), QStringLiteral("memo"));
    QCOMPARE(dialog.pageUnitScheme->currentSchemeRow(), 5); // the new scheme, selected
    QCOMPARE(dialog.pageUnitScheme->SgUnitGroup->cell(0, 5), QStringLiteral("Mine; 'quoted'"));
    QVERIFY(dialog.pageUnitScheme->SgUnitGroupDetail->rowCount() > 2);
    m_messages->recorder().answers = {int(ModalResult::Yes)};
    dialog.BitBtnCloseClick();
    QVERIFY(!dialog.transactionOpen());
    // A successful Yes sets all three flags, although just a scheme was added here.
    QVERIFY(dialog.UnitSchemeChanged && dialog.LanguageChanged && dialog.UnitListChanged());
    // Adding a scheme also selects it, so the one in row 5, with id 4, becomes the default when
    // the dialog is saved.
    QCOMPARE(BaseClass->DefaultSchemeID, 4);
    QVERIFY(!BaseClass->UnitFreedom);
    // SQL writes a quote inside a string as two, so this looks for the name Mine; 'quoted' exactly
    // as it was typed.
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeName='Mine; ''quoted'''"), 1);
    // Committed: another connection sees it.
    TDM other;
    QVERIFY(other.ConnectTo(m_dir + QStringLiteral("data/VLKData.db")));
    ResultSet rows;
    // Adding a scheme also writes its unit rows, and these must be committed together with the
    // scheme's own row.
    QVERIFY(other.GetData(QStringLiteral("SELECT COUNT(*) AS n FROM UnitSchemeDetail WHERE "
                                         "SchemeID=4"),
                          rows));
    rows.First();
    QVERIFY(rows.AsInteger(QStringLiteral("n")) > 0);
}

// The order of the preparations matters: SQLite ignores a change of foreign_keys inside a
// transaction, so the switch has to come before the dialog opens its own.
void TstSettingsDialog::failedCommitSavesNothing()
{
    // A row that breaks a deferred reference makes the COMMIT itself fail.
    QVERIFY(DM->Execute(QStringLiteral("PRAGMA foreign_keys=ON")));
    QVERIFY(DM->Execute(QStringLiteral("CREATE TABLE ProbeParent (ID INTEGER PRIMARY KEY)")));
    QVERIFY(DM->Execute(QStringLiteral("CREATE TABLE ProbeChild (ParentID INTEGER REFERENCES "
                                       "ProbeParent(ID) DEFERRABLE INITIALLY DEFERRED)")));
    // Chosen to differ from what adding a scheme selects, so that putting them back after the
    // failure can be seen.
    BaseClass->UnitFreedom = true;
    BaseClass->DefaultSchemeID = 0;
    const QString language = BaseClass->Language;
    const int schemes = count("SELECT COUNT(*) FROM UnitSchemeMaster");
    {
        TFrmAllSetting dialog;
        addScheme(dialog, QStringLiteral("Lost"), QStringLiteral("memo"));
        QVERIFY(!BaseClass->UnitFreedom);
        // There is no parent 99. The reference is deferred, so this insert succeeds and the COMMIT
        // fails. It goes through DM to become part of the dialog's transaction.
        QVERIFY(DM->Execute(QStringLiteral("INSERT INTO ProbeChild VALUES (99)")));
        dialog.BitBtnLanguageClick();
        QVERIFY(dialog.selectLanguage(QStringLiteral("Japanese")));
        m_messages->recorder().answers = {int(ModalResult::Yes)};
        dialog.BitBtnCloseClick();
        // SQLite keeps the transaction open when a COMMIT fails on a deferred reference, so the
        // dialog has to roll it back for this to hold.
        QVERIFY(!dialog.transactionOpen());
        // The user is told, and nothing is handed back as saved.
        QCOMPARE(m_messages->recorder().requests.last().msg, BaseClass->message("SAVEFILEFAIL"));
        QVERIFY(!dialog.LanguageChanged && !dialog.UnitSchemeChanged);
    }
    QVERIFY(BaseClass->UnitFreedom);
    QCOMPARE(BaseClass->DefaultSchemeID, 0);
    QCOMPARE(BaseClass->Language, language);
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster"), schemes);
    TFrmAllSetting later;
    QVERIFY(later.transactionOpen());
}

void TstSettingsDialog::pendingRowIsSaved()
{
    TFrmAllSetting dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ValueListPage *page = dialog.pageGeneralMaster;
    showList(dialog, 0, 10);
    // The record number finds the same row again from the other connection, whatever its place in
    // the list.
    const int recNumber = page->list().rows().first().recNumber;
    // The value is still in its editor when OK is pressed.
    page->dbgUnitItem->setFocus();
    page->dbgUnitItem->edit(page->dbgUnitItem->model()->index(0, 1));
    // The cell's editor is reached as the widget with the focus, which is why the dialog had to be
    // shown first.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // setText() changes the editor and not yet the model, so BitBtnCloseClick() has to fetch the
    // value from the open editor before it saves. 1234 lies within the range of 0 to 2000.
    editor->setText(QStringLiteral("1234"));
    m_messages->recorder().answers = {int(ModalResult::Yes)};
    dialog.BitBtnCloseClick();
    QVERIFY(!dialog.transactionOpen());
    // Stored with the rest, and committed: another connection sees it.
    TDM other;
    QVERIFY(other.ConnectTo(m_dir + QStringLiteral("data/VLKData.db")));
    ResultSet rows;
    QVERIFY(other.GetData(QStringLiteral("SELECT NumPopData FROM CommonValue WHERE RecNumber=?"),
                          {recNumber}, rows));
    rows.First();
    QCOMPARE(rows.AsFloat(QStringLiteral("NumPopData")), 1234.0);
}

void TstSettingsDialog::areaKeptAcrossRestart()
{
    // A language file that offers three areas lists all, Asia and North America; North
    // America is area code 3, its list position 2.
    const QStringList threeAreas = {QStringLiteral("All areas"), QStringLiteral("Asia"),
                                    QStringLiteral("North America")};
    {
        TFrmAllSetting dialog;
        // The list is filled by hand, so the test has its three areas whatever the loaded language
        // file offers.
        dialog.cboAreaProduct->clear();
        dialog.cboAreaProduct->addItems(threeAreas);
        dialog.BitBtnLanguageClick();
        dialog.cboAreaProduct->setCurrentIndex(2);
        m_messages->recorder().answers = {int(ModalResult::Yes)};
        dialog.BitBtnCloseClick();
    }
    QCOMPARE(BaseClass->AreaProduct, 3);
    // The code is stored, not the position, because the next start reads the number as a code.
    QCOMPARE(core::IniFile(core::systemIniPath())
                 .readString(QStringLiteral("System"), QStringLiteral("AreaProduct"), {}),
             QStringLiteral("3"));

    restart();
    QCOMPARE(BaseClass->AreaProduct, 3);
    TFrmAllSetting next;
    next.cboAreaProduct->clear();
    next.cboAreaProduct->addItems(threeAreas);
    // Refilling the list left its first entry selected. Opening the language page has to turn area
    // code 3 into position 2 again.
    next.BitBtnLanguageClick();
    QCOMPARE(next.cboAreaProduct->currentIndex(), 2);
    // Still no grippers in North America.
    QVERIFY(!next.pageUnitScheme->IsSeriesInArea(QStringLiteral("Electric gripper")));
    QVERIFY(next.pageUnitScheme->IsSeriesInArea(QStringLiteral("Electric actuator")));
}

void TstSettingsDialog::deleteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Yes") << int(ModalResult::Yes) << true;
    QTest::newRow("No") << int(ModalResult::No) << false;
    // A box closed without a button gives None, which must have the same effect as No.
    QTest::newRow("closed unanswered") << int(ModalResult::None) << false;
}

void TstSettingsDialog::deleteQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    TFrmAllSetting dialog;
    SchemePage *page = dialog.pageUnitScheme;
    page->SgUnitGroup->setCurrentCell(3, 0); // user scheme 2, not the last row
    QVERIFY(page->BitBtnDel->isEnabled());
    m_messages->recorder().answers = {answer};
    page->BitBtnDelClick();
    QCOMPARE(m_messages->recorder().requests.last().msg, BaseClass->message("MSG0018"));
    QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeID=2"), deleted ? 0 : 1);
    if (deleted) {
        // The header, the two built-in rows and scheme 3 remain. Row 3 is now the last one and
        // holds another scheme than before, so SchemeId has to follow even though the row number
        // is the same.
        QCOMPARE(page->SgUnitGroup->rowCount(), 4);
        QCOMPARE(page->currentSchemeRow(), 3); // the last row, scheme 3
        QCOMPARE(page->SchemeId, QStringLiteral("3"));
    }
}

void TstSettingsDialog::missingSchemeSelectsFirstRow()
{
    BaseClass->DefaultSchemeID = 42; // a user scheme deleted meanwhile
    TFrmAllSetting dialog;
    // No row belongs to scheme 42, so the selection falls back to row 1, and UnitFreedom is
    // switched on with it.
    QCOMPARE(dialog.pageUnitScheme->currentSchemeRow(), 1);
    QVERIFY(BaseClass->UnitFreedom);
    BaseClass->DefaultSchemeID = 3;
    TFrmAllSetting second;
    QCOMPARE(second.pageUnitScheme->currentSchemeRow(), 4);
    second.BitBtnUnitClick();
    kovatest::grabForm(&second, QStringLiteral("FrmAllSetting_scheme_site_units"));
    // The built-in rows cannot be renamed or deleted.
    second.pageUnitScheme->SgUnitGroup->setCurrentCell(2, 0);
    QVERIFY(!second.pageUnitScheme->BitBtnMod->isEnabled());
    QVERIFY(!second.pageUnitScheme->BitBtnDel->isEnabled());
    QVERIFY(second.pageUnitScheme->SchemeUnitsLocked);
    kovatest::grabForm(&second, QStringLiteral("FrmAllSetting_scheme_imperial"));
}

void TstSettingsDialog::unitChooser()
{
    TFrmAllSetting dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.BitBtnUnitClick();
    SchemePage *page = dialog.pageUnitScheme;
    page->SgUnitGroup->setCurrentCell(3, 0);
    QVERIFY(!page->SchemeUnitsLocked);
    page->SgUnitGroupDetail->setCurrentCell(1, 0); // the stroke, a length
    // isHidden() tells whether the chooser itself is hidden, whatever the state of its parents.
    QVERIFY(!page->CmbCheck->isHidden());
    QCOMPARE(page->CmbCheck->count(), 4);
    QCOMPARE(page->CmbCheck->currentText(), page->SgUnitGroupDetail->cell(1, 1));
    page->CmbCheck->setCurrentIndex(page->CmbCheck->findText(QStringLiteral("inch")));
    // Stands for the focus leaving the chooser; after it both the cell and the database must hold
    // the new unit.
    page->CmbCheckExit();
    QCOMPARE(page->SgUnitGroupDetail->cell(1, 1), QStringLiteral("inch"));
    // count() fetches one stored value here, so the expected 3 is the id of the chosen unit and
    // not a number of rows. The next check reads the unit's category in the same way.
    QCOMPARE(count("SELECT SubUnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=2 AND "
                   "SeriesID=1 AND ItemID=1"),
             3);
    QCOMPARE(count("SELECT UnitCategoryID FROM UnitSchemeDetail WHERE SchemeID=2 AND "
                   "SeriesID=1 AND ItemID=1"),
             3);
    kovatest::grabForm(&dialog, QStringLiteral("FrmAllSetting_UnitChooser"));
    // Built-in rows take no unit changes.
    page->SgUnitGroup->setCurrentCell(1, 0);
    // The same kind of click that opened the chooser for the user scheme has to leave it hidden
    // here.
    page->SgUnitGroupDetail->setCurrentCell(2, 0);
    QVERIFY(page->CmbCheck->isHidden());
}

void TstSettingsDialog::moduleNotSoldIsReadOnly_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gripper"); // as the module list shows it
    QTest::newRow("English") << "English" << "Electric gripper";
    // The shown name is translated; the area is still found by the catalogue's series name.
    QTest::newRow("Japanese") << "Japanese" << "電動グリッパ";
}

void TstSettingsDialog::moduleNotSoldIsReadOnly()
{
    QFETCH(QString, language);
    QFETCH(QString, gripper);
    const QString english = BaseClass->Lan->fileName();
    // The language file and the area are set before the dialog is made, so that it is built with
    // both.
    QVERIFY(BaseClass->Lan->SetFileName(m_dir + QStringLiteral("Language/") + language
                                        + QStringLiteral(".xml")));
    BaseClass->AreaProduct = 3; // North America: no grippers
    {
        TFrmAllSetting dialog;
        SchemePage *page = dialog.pageUnitScheme;
        page->SgUnitGroup->setCurrentCell(3, 0);
        QVERIFY(!page->SchemeUnitsLocked); // actuators are sold there
        page->CmbModule->setCurrentIndex(1);
        QCOMPARE(page->CmbModule->currentText(), gripper);
        QCOMPARE(page->currentSeriesName(), QStringLiteral("Electric gripper"));
        QVERIFY(page->SchemeUnitsLocked);
        // Once read-only it stays so for the next module, until another scheme row is chosen.
        page->CmbModule->setCurrentIndex(0);
        QVERIFY(page->SchemeUnitsLocked);
        page->SgUnitGroup->setCurrentCell(4, 0);
        QVERIFY(!page->SchemeUnitsLocked);
    }
    QVERIFY(BaseClass->Lan->SetFileName(english));
}

void TstSettingsDialog::listDeletePath()
{
    TFrmAllSetting dialog;
    dialog.show();
    ValueListPage *page = dialog.pageGeneralMaster;
    // The rotary mounting angle holds protected rows 104 to 106.
    showList(dialog, 2, 3);
    // Neither the Delete key nor the button may take a protected row, so the count has to stay at
    // 3 through both attempts.
    QCOMPARE(page->list().rows().size(), 3);
    page->dbgUnitItem->setFocus();
    page->dbgUnitItem->selectRow(0);
    QTest::keyClick(page->dbgUnitItem, Qt::Key_Delete); // the grid's own key
    page->sbDeleteClick();
    QCOMPARE(page->list().rows().size(), 3);
    // A list of two rows: one goes, the last stays with a message.
    showList(dialog, 2, 17);
    QCOMPARE(page->list().rows().size(), 2);
    page->dbgUnitItem->selectRow(0);
    QTest::keyClick(page->dbgUnitItem, Qt::Key_Delete);
    // Both ways of deleting work on this list: the key takes it from 2 rows to 1, and the button
    // must then refuse the last one.
    QCOMPARE(page->list().rows().size(), 1);
    page->dbgUnitItem->selectRow(0);
    page->sbDeleteClick();
    QCOMPARE(page->list().rows().size(), 1);
    QCOMPARE(m_messages->recorder().requests.last().msg, BaseClass->message("MSG0068"));
    QCOMPARE(m_messages->recorder().requests.last().dlgType, int(MsgDlgType::Warning));
}

void TstSettingsDialog::listRowMessages()
{
    TFrmAllSetting dialog;
    ValueListPage *page = dialog.pageGeneralMaster;
    showList(dialog, 0, 10);
    auto *model = qobject_cast<QStandardItemModel *>(page->dbgUnitItem->model());
    QVERIFY(model);
    const int rows = model->rowCount();
    const QString stored = page->list().rows().first().value;
    // Setting the item's text stands for an editor handing over its value. The page checks it
    // while setText() runs, so the results can be read straight away.
    model->item(0, 1)->setText(QStringLiteral("5000")); // above 2000
    QVERIFY(page->RowMessageShown);
    // The range is appended to the text of MSG0017, which is why asked() recognises this message
    // by its beginning.
    QCOMPARE(m_messages->recorder().requests.last().msg,
             BaseClass->message("MSG0017") + QStringLiteral("0 - 2000"));
    // A refused value: the warning of the tools' range messages.
    QCOMPARE(m_messages->recorder().requests.last().dlgType, int(MsgDlgType::Warning));
    // Nothing was stored, and the cell says so.
    QCOMPARE(model->item(0, 1)->text(), stored);
    QCOMPARE(page->list().rows().first().value, stored);
    model->item(0, 1)->setText(QStringLiteral("75"));
    // An accepted value also clears the mark that the refused one left.
    QVERIFY(!page->RowMessageShown);
    QCOMPARE(page->list().rows().first().value, QStringLiteral("75"));
    page->sbAddClick();
    QCOMPARE(model->rowCount(), rows + 1);
    // rows is the index of the new last line and rows - 1 that of the line before it: the new sort
    // number is the previous one plus 1, and the new value starts at 0.
    QCOMPARE(model->item(rows, 0)->text().toInt(), page->list().rows().at(rows - 1).sortNo + 1);
    QCOMPARE(model->item(rows, 1)->text(), QStringLiteral("0"));
}

void TstSettingsDialog::unitAddNeedsBoth()
{
    TFrmUnitAdd dialog;
    dialog.EdiSchemeName->setText(QStringLiteral("  name "));
    // Blanks alone count as empty, so the filled name is not enough and the dialog must refuse.
    dialog.EdiMemo->setText(QStringLiteral("   "));
    dialog.BitBtnOKClick();
    QVERIFY(!dialog.Accepted);
    QCOMPARE(m_messages->recorder().requests.last().msg, BaseClass->message("MSG0020"));
    // The same dialog goes on after the refusal: once the memo has text, OK is accepted.
    dialog.EdiMemo->setText(QStringLiteral("memo"));
    dialog.BitBtnOKClick();
    QVERIFY(dialog.Accepted);
    kovatest::grabForm(&dialog, QStringLiteral("FrmUnitAdd"));
}

void TstSettingsDialog::japaneseScreens()
{
    // Kept so that the texts can be put back at the end. SetFileName() changes the texts and
    // BaseClass->Language the language's name, so the two are set, and later reset, together.
    const QString english = BaseClass->Lan->fileName();
    QVERIFY(BaseClass->Lan->SetFileName(m_dir + QStringLiteral("Language/Japanese.xml")));
    BaseClass->Language = QStringLiteral("Japanese");
    {
        TFrmAllSetting dialog;
        QCOMPARE(dialog.BitBtnUnit->text(), QStringLiteral("単位系"));
        QCOMPARE(dialog.pageGeneralMaster->labDrop->text(), QStringLiteral("ストローク"));
        QCOMPARE(dialog.pageUnitScheme->CmbModule->itemText(0), QStringLiteral("電動アクチュエータ"));
        QCOMPARE(dialog.pageGeneralMaster->cboModel->itemText(1), QStringLiteral("電動グリッパ"));
        QToolButton *buttons[] = {dialog.BitBtnGenaral, dialog.BitBtnLanguage, dialog.BitBtnUnit,
                                  dialog.BitBtnAbout};
        const char *names[] = {"GeneralMaster", "Language", "UnitScheme", "About"};
        // names follows the order of buttons, so a picture carries the name of the page it shows;
        // "_ja_" keeps these pictures apart from those of pages().
        for (int i = 0; i < 4; ++i) {
            buttons[i]->click();
            kovatest::grabForm(&dialog, QStringLiteral("FrmAllSetting_ja_") + QLatin1String(names[i]));
        }
        QCOMPARE(dialog.selectedLanguage(), QStringLiteral("Japanese"));
    }
    {
        TFrmUnitAdd names;
        QCOMPARE(names.LabSchemeName->text(), QStringLiteral("名前"));
        kovatest::grabForm(&names, QStringLiteral("FrmUnitAdd_ja"));
    }
    BaseClass->Language = QStringLiteral("English");
    QVERIFY(BaseClass->Lan->SetFileName(english));
}

// Uses key events instead of setText(), so that the view's own handling of the closing key is part
// of what is tested.
void TstSettingsDialog::typeIntoCell(ValueListPage *page, const QString &text, Qt::Key key)
{
    page->dbgUnitItem->setFocus();
    page->dbgUnitItem->setCurrentIndex(page->dbgUnitItem->model()->index(0, 1));
    page->dbgUnitItem->edit(page->dbgUnitItem->model()->index(0, 1));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // Makes the typed keys replace the old value, whatever part of it the editor had selected on
    // opening.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
    // The view hands the editor's text over once the key has been handled.
    QCoreApplication::processEvents();
}

// Turns the recorded texts back into keys, in the order shown. A range message matches by its
// beginning, as in the text of MSG0017 followed by "0 - 2000". A message it does not know comes
// back as its full text, so it stands out in a failed comparison.
QStringList TstSettingsDialog::asked() const
{
    QStringList keys;
    const QString save = BaseClass->message("MSG0035");
    const QString range = BaseClass->message("MSG0017");
    for (const MessageRequest &request : m_messages->recorder().requests)
        keys << (request.msg == save              ? QStringLiteral("MSG0035")
                 : request.msg.startsWith(range)  ? QStringLiteral("MSG0017")
                                                  : request.msg);
    return keys;
}

void TstSettingsDialog::enterInACellEndsTheTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a value in range is stored") << "75" << true;
    QTest::newRow("a value above the range is refused") << "5000" << false;
}

// Enter in a cell ends the typing there: it never presses OK (whose question the next Enter
// would answer), and a refused value leaves the cell showing what is stored.
void TstSettingsDialog::enterInACellEndsTheTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QByteArray before = databaseHash();
    QString stored;
    {
        TFrmAllSetting dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ValueListPage *page = dialog.pageGeneralMaster;
        showList(dialog, 0, 10);
        stored = page->list().rows().first().value;
        typeIntoCell(page, typed, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // MSG0035 in this list would mean that Return had also pressed OK. The value 75 must bring
        // no message at all, and 5000 just the one about the range.
        QCOMPARE(asked(), accepted ? QStringList() : QStringList{QStringLiteral("MSG0017")});
        auto *model = qobject_cast<QStandardItemModel *>(page->dbgUnitItem->model());
        const QString now = accepted ? typed : stored;
        QCOMPARE(page->list().rows().first().value, now);
        QCOMPARE(model->item(0, 1)->text(), now);
        // Saving stores what the list shows.
        m_messages->recorder().answers = {int(ModalResult::Yes)};
        dialog.BitBtnClose->click();
        // last() must not be called on an empty list, so this check has to come first.
        QVERIFY(!asked().isEmpty());
        QCOMPARE(asked().last(), QStringLiteral("MSG0035"));
        QVERIFY(!dialog.transactionOpen());
    }
    ResultSet rows;
    // Ordered by SortNo, so that the first record is the row edited at index 0 of the list.
    QVERIFY(DM->GetData(QStringLiteral("SELECT NumPopData FROM CommonValue WHERE SeriesID=1 AND "
                                       "ParaID=10 AND SubUnitCategoryID=0 ORDER BY SortNo"),
                        rows));
    rows.First();
    // Compared as numbers, since the same value can be written as text in more than one way.
    QCOMPARE(rows.AsFloat(QStringLiteral("NumPopData")), (accepted ? typed : stored).toDouble());
    // The answer was Yes here as well, yet a refused value must leave the file with the same bytes
    // as before.
    if (!accepted)
        QCOMPARE(databaseHash(), before);
}

// OK with a refused value still in its cell says why, keeps the dialog open and asks nothing;
// closing the dialog then leaves the database as it was.
void TstSettingsDialog::refusedValueOnOkKeepsTheDialog()
{
    const QByteArray before = databaseHash();
    {
        TFrmAllSetting dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ValueListPage *page = dialog.pageGeneralMaster;
        showList(dialog, 0, 10);
        const QString stored = page->list().rows().first().value;
        page->dbgUnitItem->setFocus();
        page->dbgUnitItem->edit(page->dbgUnitItem->model()->index(0, 1));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // Below the range, which starts at 0. The text stays in the open editor, so it is
        // BitBtnCloseClick() that first meets the value.
        editor->setText(QStringLiteral("-5"));
        // The Yes is ready on purpose: if the save question came up after all, it would be
        // answered and the checks for an open dialog and transaction would fail.
        m_messages->recorder().answers = {int(ModalResult::Yes)};
        dialog.BitBtnCloseClick();
        // Joined into one text, so that a failure prints all the keys that were shown.
        QCOMPARE(asked().join(QLatin1Char('|')), QStringLiteral("MSG0017"));
        QVERIFY(dialog.transactionOpen());
        QVERIFY(dialog.isVisible());
        QCOMPARE(page->list().rows().first().value, stored);
        QCOMPARE(qobject_cast<QStandardItemModel *>(page->dbgUnitItem->model())->item(0, 1)->text(),
                 stored);
        QVERIFY(!dialog.LanguageChanged && !dialog.UnitSchemeChanged);
    }
    QCOMPARE(databaseHash(), before);
}

namespace {

// Notes, for every message box, whether only a deliberate answer could give its answer.
class DeliberateNotes : public MessageRecorder
{
public:
    int show(const MessageRequest &request) override
    {
        // Read inside show(), because the state holds while the question is open and must be gone
        // once it is answered. The answer still comes from the recorder's list.
        deliberate << DeliberateAnswers::active();
        return MessageRecorder::show(request);
    }
    QList<bool> deliberate;
};

} // namespace

void TstSettingsDialog::saveQuestionWantsADeliberateAnswer()
{
    auto notes = std::make_unique<DeliberateNotes>();
    // The installed service takes over ownership, so this plain pointer is the way back to the
    // notes. It is valid as long as the service lives.
    DeliberateNotes *seen = notes.get();
    seen->answers = {int(ModalResult::No)};
    std::unique_ptr<MessageService> previous = installMessageService(std::move(notes));
    {
        TFrmAllSetting dialog;
        dialog.BitBtnCloseClick();
    }
    // Handing the service back returns ours: keep it alive while its notes are read.
    const std::unique_ptr<MessageService> ours = installMessageService(std::move(previous));
    // A list with one entry also proves that exactly one box was shown.
    QCOMPARE(seen->deliberate, QList<bool>{true});
    QVERIFY(!DeliberateAnswers::active());
}

void TstSettingsDialog::shippedSchemesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("English") << "English"
                             << QStringList{QStringLiteral("Workshop units"),
                                            QStringLiteral("Site units")};
    QTest::newRow("Japanese") << "Japanese"
                              << QStringList{QStringLiteral("工場の単位系"),
                                             QStringLiteral("現場の単位系")};
}

// The shipped user schemes read in the interface's language while they keep their shipped
// texts; one the user renamed shows as typed, and renaming leaves what was not retyped.
void TstSettingsDialog::shippedSchemesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    const QString english = BaseClass->Lan->fileName();
    QVERIFY(BaseClass->Lan->SetFileName(m_dir + QStringLiteral("Language/") + language
                                        + QStringLiteral(".xml")));
    BaseClass->Language = language;
    {
        TFrmAllSetting dialog;
        dialog.resize(860, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        StringGrid *grid = dialog.pageUnitScheme->SgUnitGroup;
        // The header, the two built-in rows and the two shipped user schemes in rows 3 and 4.
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->cell(0, 3), names.at(0));
        QCOMPARE(grid->cell(0, 4), names.at(1));
        for (int row = 3; row <= 4; ++row) {
            const QString memo = grid->cell(1, row);
            QVERIFY(!memo.isEmpty());
            // The Japanese memo is no longer the catalogue's English text.
            QCOMPARE(memo.contains(QStringLiteral("scheme")), language == QLatin1String("English"));
        }
        dialog.BitBtnUnitClick();
        kovatest::grabForm(&dialog, QStringLiteral("FrmAllSetting_%1_UnitScheme").arg(language));
        // Renaming only the memo stores the typed memo and keeps the stored name.
        grid->setCurrentCell(3, 0);
        QString offered;
        // Leaves the name as it was offered, like a user who changes the memo alone.
        dialog.pageUnitScheme->askSchemeName = [&offered](QString &name, QString &memo) {
            offered = name;
            memo = QStringLiteral("my memo");
            return true;
        };
        dialog.pageUnitScheme->BitBtnModClick();
        QCOMPARE(offered, names.at(0));
        QCOMPARE(grid->cell(0, 3), names.at(0));
        QCOMPARE(grid->cell(1, 3), QStringLiteral("my memo"));
        // In the Japanese run the dialog offered the translated name, yet the database must still
        // hold "Workshop units": a translation that was merely shown must not be stored as if the
        // user had typed it.
        QCOMPARE(count("SELECT COUNT(*) FROM UnitSchemeMaster WHERE SchemeName='Workshop units' "
                       "AND Memol='my memo'"),
                 1);
    }
    BaseClass->Language = QStringLiteral("English");
    QVERIFY(BaseClass->Lan->SetFileName(english));
}

// The memo column reads whole; the id column stays narrow.
void TstSettingsDialog::schemeColumnsLeaveRoomForTheMemo()
{
    TFrmAllSetting dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.BitBtnUnitClick();
    StringGrid *grid = dialog.pageUnitScheme->SgUnitGroup;
    // Column 0 holds the name, column 1 the memo and column 2 the id.
    QVERIFY(grid->columnWidth(2) < grid->columnWidth(1));
    QVERIFY(grid->columnWidth(2) <= 64);
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString memo = grid->cell(1, row);
        // The memo needs 8 pixels more than its text is wide, while the name below is measured
        // without any extra. Both use the grid's own font, so the limits follow the font in use.
        const int needed = grid->fontMetrics().horizontalAdvance(memo) + 8;
        QVERIFY2(grid->columnWidth(1) >= needed, qPrintable(memo));
        const QString name = grid->cell(0, row);
        QVERIFY2(grid->columnWidth(0) >= grid->fontMetrics().horizontalAdvance(name),
                 qPrintable(name));
    }
}

KOVA_REGISTER_TEST(TstSettingsDialog);
#include "tst_SettingsDialog.moc"
