/*
 * Drives the actuator form through its five pages, partly by calling its click handlers and partly
 * through the buttons, and reads back the page, the chosen group and type, the selection frames,
 * texts and help topic. A choice is held as a group number and a picture number within that group,
 * and the Next step of the type page turns the pair into the type number in InputValue. Tests
 * therefore choose first, then press Next, then look at the condition page. The fixture supplies
 * the form and records the messages the form raises, and it is built anew for each test row.
 */
#include "ActuatorFormFixture.h"
#include "../ui/ScreenGrab.h"
#include "TestRegistry.h"

#include "ActuatorTexts.h"
#include "ActuatorTypeTable.h"
#include "CandidatePage.h"
#include "ConditionPage.h"
#include "widgets/PictureButton.h"
#include "ResultPage.h"
#include "ResultPartsPanel.h"
#include "widgets/SelectionFrame.h"
#include "TFrmActuator.h"
#include "TypeSelectionPages.h"

#include "Globals.h"
#include "TBaseClass.h"
#include "skin/TSkinButton.h"
#include "language/HintHook.h"
#include "widgets/CaptionPanel.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

// The tool form as a whole: what a new form shows, the page flow of both modes, and the
// choice of the actuator type by group and picture.
class TstTFrmActuator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newFormShowsGroupOne_data();
    void newFormShowsGroupOne();
    void pageFlow_data();
    void pageFlow();
    void cancelReturnsToMainPage_data();
    void cancelReturnsToMainPage();
    void typeIdOfPicture_data();
    void typeIdOfPicture();
    void framesOnePicture();
    void doubleClicksChooseAndOpen();
    void unknownPairKeepsType();
    void fixedTexts();
    void pictureHints();
    void helpTopicFollowsThePage();

private:
    // Must outlive the form a test opens. The forms are locals of the test functions, so they are
    // gone before cleanup resets this.
    std::unique_ptr<ActuatorFormFixture> m_fixture;
};

namespace {

// Counts the selection frames that lie directly on the given parent. Frames are recognised by
// their object name, and frames deeper in the tree are left out so that another page's selection
// can't change the count.
int framesIn(const QWidget *parent)
{
    int count = 0;
    for (const QFrame *frame : parent->findChildren<QFrame *>(QLatin1String(ui::selectionFrameName),
                                                              Qt::FindDirectChildrenOnly))
        count += frame ? 1 : 0;
    return count;
}

} // namespace

// Qt Test runs this before each data row as well as before each plain test, so no choice or
// message carries over. When the check fails here, the test function itself is not run.
void TstTFrmActuator::init()
{
    m_fixture = std::make_unique<ActuatorFormFixture>();
    QVERIFY(m_fixture->ok());
}

void TstTFrmActuator::cleanup()
{
    // The callback set by the cancel test holds a reference to a local counter that no longer
    // exists at this point. It is cleared before the fixture goes, so nothing during teardown can
    // call it.
    TFrmActuator::setReturnToMainPage({});
    m_fixture.reset();
}

// Tool type 0 is the selection mode and 3 the calculation mode. They differ here in the model
// number row, which calculation shows, and in the title of the result page.
void TstTFrmActuator::newFormShowsGroupOne_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<bool>("modelRow");
    QTest::addColumn<QString>("title");
    QTest::newRow("selection") << 0 << false << "Selection result";
    QTest::newRow("calculation") << 3 << true << "Calculation result";
}

void TstTFrmActuator::newFormShowsGroupOne()
{
    QFETCH(int, toolType);
    QFETCH(bool, modelRow);
    QFETCH(QString, title);
    auto form = m_fixture->openForm(quint8(toolType));
    if (toolType == 0)
        kovatest::grabForm(form.get(), QStringLiteral("actuator_group_page"));
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelType1));
    QCOMPARE(form->SelType1ID, 1);
    // Group 1 is chosen from the start but no picture within it, which is what -1 stands for. The
    // type number checked below is already 1 all the same.
    QCOMPARE(form->SelType2ID, -1);
    QCOMPARE(form->SelType1ImageName, QStringLiteral("ImageType1"));
    QCOMPARE(framesIn(form->groupPage->groupPictures.at(0)->parentWidget()), 1);
    QVERIFY(form->SelType1Frame);
    // The frame surrounds the picture by 4 pixels on each side: a picture at (10, 10) of 100 by 80
    // gets a frame at (6, 6) of 108 by 88.
    QCOMPARE(form->SelType1Frame->geometry(),
             form->groupPage->groupPictures.at(0)->geometry().adjusted(-4, -4, 4, 4));
    QCOMPARE(form->InputValue().TypeID, quint8(1));
    // A widget counts as visible only when its parents are shown too, so the condition page has to
    // be opened before the model number row can be judged.
    form->BtnSelType1_NextClick();
    form->BtnSelType2_NextClick();
    QFrame *row = form->inputPage->rowPanel(actuator::InputRow::ModelNumber);
    QCOMPARE(row->isVisible(), modelRow);
    // The hidden row must also give up its height, which is checked apart from its visibility.
    QCOMPARE(row->height(), modelRow ? 24 : 0);
    QVERIFY(form->inputPage->REModel_No->text().isEmpty());
    QCOMPARE(form->resultPage->PnlTitle->caption(), title);
    QVERIFY(m_fixture->messages().requests.isEmpty());
    QVERIFY2(m_fixture->messages().plainMessages.isEmpty(),
             qPrintable(m_fixture->messages().plainMessages.join(QLatin1Char('\n'))));
    if (toolType == 0)
        kovatest::grabForm(form.get(), QStringLiteral("actuator_input_type1"));
}

void TstTFrmActuator::pageFlow_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<int>("returnPage");
    QTest::newRow("selection returns to the candidates") << 0 << int(TFrmActuator::SelActuator);
    QTest::newRow("calculation returns to the conditions") << 3 << int(TFrmActuator::InputValuePage);
}

// Goes forward and back through the wizard's own buttons, so their connections to the form are
// covered and not just the handlers. The way back from the result depends on the mode: selection
// goes to the candidate list, calculation skips it and goes to the conditions.
void TstTFrmActuator::pageFlow()
{
    QFETCH(int, toolType);
    QFETCH(int, returnPage);
    auto form = m_fixture->openForm(quint8(toolType));
    form->groupPage->BtnSelType1_Next->clicked();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelType2));
    form->typePage->BtnSelType2_Return->clicked();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelType1));
    form->groupPage->BtnSelType1_Next->clicked();
    form->typePage->BtnSelType2_Next->clicked();
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
    form->inputPage->BtnInputValue_Return->clicked();
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelType2));
    // The result page is opened directly, because only its way back matters here and no conditions
    // have been entered.
    form->setPage(TFrmActuator::SelResult);
    form->resultPage->SkbReturn->clicked();
    QCOMPARE(form->currentPage(), returnPage);
}

void TstTFrmActuator::cancelReturnsToMainPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("groups") << int(TFrmActuator::SelType1);
    QTest::newRow("types") << int(TFrmActuator::SelType2);
    QTest::newRow("conditions") << int(TFrmActuator::InputValuePage);
    QTest::newRow("candidates") << int(TFrmActuator::SelActuator);
    QTest::newRow("result") << int(TFrmActuator::SelResult);
}

void TstTFrmActuator::cancelReturnsToMainPage()
{
    QFETCH(int, page);
    int mainPageCalls = 0;
    TFrmActuator::setReturnToMainPage([&mainPageCalls] { ++mainPageCalls; });
    auto form = m_fixture->openForm(0);
    // The page number is used as the index into this array, so the order must follow the page
    // values from SelType1 to SelResult. A new page in the middle needs its button at the same
    // place here.
    TSkinButton *const cancels[] = {form->groupPage->BtnSelType1_Cancel,
                                    form->typePage->BtnSelType2_Cancel,
                                    form->inputPage->BtnInputValue_Cancel,
                                    form->findChild<TSkinButton *>(QStringLiteral("BtnSelActuator_Cancle")),
                                    form->resultPage->SkbCancel};
    form->setPage(page);
    cancels[page]->clicked();
    // isHidden asks whether the form itself was hidden, whatever the state of its parents.
    QVERIFY(form->isHidden());
    QCOMPARE(mainPageCalls, 1);
}

// Picture numbers start again in each group while type numbers run over all groups, and not in
// step with the pictures: picture 2 of group 2 is type 10, picture 5 of the same group is type 24.
void TstTFrmActuator::typeIdOfPicture_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("title");
    QTest::newRow("group 3 picture 3") << 3 << 3 << 9 << "Slide table type-DC24V-Cross-roller guide";
    QTest::newRow("group 2 picture 2") << 2 << 2 << 10 << "Slider type-DC24V-Low profile";
    QTest::newRow("group 4 picture 1") << 4 << 1 << 13 << "Miniature type-DC24V-Miniature rod";
    QTest::newRow("group 5 whatever the tag") << 5 << 1 << 15
                                              << "Guided rodless type-DC24V-Double-rail guide, long stroke";
    QTest::newRow("picture 2_5 takes the AC box title")
        << 2 << 5 << 24 << "Slider type-AC100V/200V-High rigidity";
    QTest::newRow("group 7 picture 4") << 7 << 4 << 29 << "Belt-driven type-DC24V-Double rail, dust cover";
}

void TstTFrmActuator::typeIdOfPicture()
{
    QFETCH(int, group);
    QFETCH(int, tag);
    QFETCH(int, typeId);
    QFETCH(QString, title);
    auto form = m_fixture->openForm(0);
    form->ImageType1Click(group);
    form->BtnSelType1_NextClick();
    // The notebook counts its pages from 0 and the groups count from 1, so group 3 must show page
    // 2.
    QCOMPARE(form->typePage->NbSelType2->currentIndex(), group - 1);
    // Clicking a picture records the choice; the type number, the title and the type picture are
    // read after Next has taken it over.
    form->ImageType1_1Click(group, tag);
    form->BtnSelType2_NextClick();
    QCOMPARE(int(form->InputValue().TypeID), typeId);
    QCOMPARE(form->inputPage->PlInputValueTypeTitle->caption(), title);
    QVERIFY(!form->inputPage->ImageInputType->pixmap().isNull());
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
}

// Choosing the same picture twice must leave one frame, so an old frame has to be removed or
// reused and not covered by a second one. This is tried on the group page and again on the type
// page.
void TstTFrmActuator::framesOnePicture()
{
    auto form = m_fixture->openForm(0);
    form->ImageType1Click(3);
    form->ImageType1Click(3);
    QCOMPARE(framesIn(form->groupPage->groupPictures.at(2)->parentWidget()), 1);
    form->BtnSelType1_NextClick();
    PictureButton *picture = form->typePage->picture(3, 2);
    form->ImageType1_1Click(3, 2);
    form->ImageType1_1Click(3, 2);
    QCOMPARE(framesIn(picture->parentWidget()), 1);
    QCOMPARE(form->SelType2Frame->geometry(), picture->geometry().adjusted(-4, -4, 4, 4));
    QCOMPARE(form->SelType2ImageName, QStringLiteral("ImageType3_2"));
    kovatest::grabForm(form.get(), QStringLiteral("actuator_type_page"));
    // Back on the group page another group starts on its first type again.
    form->setPage(TFrmActuator::SelType1);
    form->ImageType1Click(4);
    // A picture number from group 3 means nothing in group 4, so changing the group drops it to
    // -1. Next then fills in picture 1, which is why the name ends up as ImageType4_1.
    QCOMPARE(form->SelType2ID, -1);
    form->BtnSelType1_NextClick();
    QCOMPARE(form->SelType2ID, 1);
    QCOMPARE(form->SelType2ImageName, QStringLiteral("ImageType4_1"));
}

void TstTFrmActuator::doubleClicksChooseAndOpen()
{
    auto form = m_fixture->openForm(0);
    // The list counts from 0, so position 5 is the picture of group 6.
    PictureButton *group = form->groupPage->groupPictures.at(5);
    // Real mouse events are sent to the picture, so this covers its signals as well. The first
    // click chooses, and the double click must go on to the next page with that choice; picture 2
    // of group 6 ends as type 17.
    QTest::mouseClick(group, Qt::LeftButton);
    QTest::mouseDClick(group, Qt::LeftButton);
    QCOMPARE(form->currentPage(), int(TFrmActuator::SelType2));
    QCOMPARE(form->SelType1ID, 6);
    QCOMPARE(form->SelType2ImageName, QStringLiteral("ImageType6_1"));
    PictureButton *type = form->typePage->picture(6, 2);
    QTest::mouseClick(type, Qt::LeftButton);
    QTest::mouseDClick(type, Qt::LeftButton);
    QCOMPARE(form->currentPage(), int(TFrmActuator::InputValuePage));
    QCOMPARE(int(form->InputValue().TypeID), 17);
}

void TstTFrmActuator::unknownPairKeepsType()
{
    auto form = m_fixture->openForm(0);
    m_fixture->walkToType(*form, 4);
    const QString title = form->inputPage->PlInputValueTypeTitle->caption();
    // The fields are written directly, past the click handlers, to form a pair that no picture
    // stands for. Next must then leave both the type number and the title from the earlier walk to
    // type 4 as they were.
    form->SelType1ID = 3;
    form->SelType2ID = 9;
    form->BtnSelType2_NextClick();
    QCOMPARE(int(form->InputValue().TypeID), 4);
    QCOMPARE(form->inputPage->PlInputValueTypeTitle->caption(), title);
}

// Texts the form sets itself at creation: the shared wizard texts, the model-number hint of
// the rotary tool's language element, the gripper tool's note on part numbers, and the
// controller list of types 2 and 24.
void TstTFrmActuator::fixedTexts()
{
    using actuator::forms::itemText;
    auto form = m_fixture->openForm(3);
    // Each entry ties the buttons of several pages to one language item. The item name gets
    // .Caption or .Hint added, so SkbNext supplies both texts of the four Next buttons.
    const QList<std::pair<QStringList, QString>> wizards = {
        {{"BtnSelType1_Next", "BtnSelType2_Next", "BtnInputValue_Next", "BtnSelActuator_Next"},
         "SkbNext"},
        {{"BtnSelType1_Cancel", "BtnSelType2_Cancel", "BtnInputValue_Cancel",
          "BtnSelActuator_Cancle"},
         "SkbCancel"},
        {{"BtnSelType2_Return", "BtnInputValue_Return", "BtnSelActuator_Return"}, "SkbReturn"},
    };
    for (const auto &[buttons, item] : wizards) {
        for (const QString &button : buttons) {
            auto *wizard = form->findChild<TSkinButton *>(button);
            QVERIFY2(wizard, qPrintable(button));
            QCOMPARE(wizard->Caption(), itemText(item + QStringLiteral(".Caption")));
            QCOMPARE(wizard->toolTip(), itemText(item + QStringLiteral(".Hint")));
            // Two missing texts would compare equal above, so the texts must also be non-empty.
            QVERIFY(!wizard->Caption().isEmpty() && !wizard->toolTip().isEmpty());
        }
    }
    const QString modelHint = form->inputPage->LblModel_No->toolTip();
    // The second argument names the language element to read from, here that of another tool.
    // Renaming the item there changes this form too.
    QCOMPARE(modelHint, itemText(QStringLiteral("Lblxinghao.Hint"), QStringLiteral("FrmRotary")));
    QVERIFY(!modelHint.isEmpty());
    QCOMPARE(form->inputPage->SBModel_No->toolTip(), modelHint);
    const QString partNote = form->resultPage->parts->Lblpinfanshuoming->text();
    QCOMPARE(partNote, itemText(QStringLiteral("Lblpinfanshuoming.Caption"),
                                QStringLiteral("FrmGurippaSelect")));
    QVERIFY(!partNote.isEmpty());
    QCOMPARE(form->candidatePage->GBController_2_24->title(),
             itemText(QStringLiteral("LblController.Caption")));
    QComboBox *controllers = form->candidatePage->CBController_2_24;
    QStringList items;
    for (int i = 0; i < controllers->count(); ++i)
        items << controllers->itemText(i);
    // The list opens with an entry from MotorTypeNames, which is selected at first, and the five
    // controllers follow. The comparison includes their order.
    QCOMPARE(items, (QStringList{MotorTypeNames[2], QStringLiteral("RUBK6"), QStringLiteral("RUBK1"),
                                 QStringLiteral("RUBKDG"), QStringLiteral("RUBKO"),
                                 QStringLiteral("RUBO6")}));
    QCOMPARE(controllers->currentIndex(), 0);
}

// Every picture of the type and mounting choice, and the candidate grid, show their hint in
// the main window's hint line.
void TstTFrmActuator::pictureHints()
{
    using actuator::forms::itemText;
    auto form = m_fixture->openForm(0);
    const QString typeHint = itemText(QStringLiteral("ImageType1.Hint"));
    const QString mountingHint = itemText(QStringLiteral("Image_Actuator_MS_1.Hint"));
    QVERIFY(!typeHint.isEmpty() && !mountingHint.isEmpty());
    QList<PictureButton *> typePictures = form->groupPage->groupPictures;
    typePictures << form->typePage->pictures();
    // Seven group pictures and 29 type pictures, 36 in all. The count is fixed so that a picture
    // missing from either list can't slip past the loop.
    QCOMPARE(typePictures.size(), 7 + 29);
    for (PictureButton *picture : typePictures) {
        QCOMPARE(picture->toolTip(), typeHint);
        // The tool tip text and the handler that passes it on are separate things, so both are
        // checked, and a failure names the picture.
        QVERIFY2(ui::hasHintHandler(picture), qPrintable(picture->objectName()));
    }
    for (PictureButton *picture : form->inputPage->mountingPictures) {
        QCOMPARE(picture->toolTip(), mountingHint);
        QVERIFY2(ui::hasHintHandler(picture), qPrintable(picture->objectName()));
    }
    QVERIFY(ui::hasHintHandler(form->candidatePage->SGSeries));
}

// Issue 10: F1 on the result page opened the start page's help. Each page names its own topic,
// and the topic's page is shipped.
void TstTFrmActuator::helpTopicFollowsThePage()
{
    auto form = m_fixture->openForm(0);
    QStringList topics;
    for (int page : {TFrmActuator::SelType1, TFrmActuator::SelType2, TFrmActuator::InputValuePage,
                     TFrmActuator::SelActuator, TFrmActuator::SelResult}) {
        form->setPage(page);
        topics << BaseClass->HelpTopic;
        // ProgramPath is joined to the folder without a separator, so it must end in one. The
        // message on failure is the topic that has no page.
        QVERIFY2(QFileInfo::exists(ProgramPath + QStringLiteral("HELP/English/") + BaseClass->HelpTopic),
                 qPrintable(BaseClass->HelpTopic));
    }
    // The two choice pages share topic 10.htm; the three pages after them have one each.
    QCOMPARE(topics, (QStringList{QStringLiteral("10.htm"), QStringLiteral("10.htm"),
                                  QStringLiteral("11.htm"), QStringLiteral("12.htm"),
                                  QStringLiteral("13.htm")}));
    // The wizard's own buttons change pages too.
    form->setPage(TFrmActuator::SelResult);
    // In tool type 0 the way back from the result leads to the candidates, whose topic is 12.htm.
    // The topic must follow although the test did not call setPage for this step.
    form->SkbReturnClick();
    QCOMPARE(BaseClass->HelpTopic, QStringLiteral("12.htm"));
}

KOVA_REGISTER_TEST(TstTFrmActuator);
#include "tst_TFrmActuator.moc"
