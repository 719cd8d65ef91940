/*
 * Builds the wizard page that lists the matching actuators and keeps its layout in step with the
 * filters shown. The constructor creates the widgets and enters them in the component list; the
 * guide and controller panels start hidden. showCandidates fills the grid, with titles in row 0
 * and data from row 1, and currentCell reads the chosen row. Whether a filter panel is hidden is
 * the page's own record of the filters in use: arrangeFilters sets it and fitToContent reads it
 * back on a resize.
 */
#include "CandidatePage.h"

#include "PageChrome.h"

#include "ComponentList.h"
#include "skin/TSkinButton.h"
#include "widgets/CaptionPanel.h"
#include "widgets/LabelPictureKeeper.h"
#include "widgets/PictureBox.h"
#include "widgets/RingFramed.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace actuator::forms {

namespace {

// The grid, the filters above it and the specification box beside it are all placed from these
// two: the box starts at 204 + 470 + 14 = 688.
constexpr int gridLeft = 204;
constexpr int gridWidth = 470;

} // namespace

CandidatePage::CandidatePage(QWidget *page, ComponentList &components)
{
    const PageFrame frame = makePageFrame(page, QStringLiteral("PlSelectModelTitle"),
                                          QStringLiteral("Select the model"),
                                          QStringLiteral("PlSelectModelButtons"));
    PlSelectModelTitle = frame.title;
    components.add(PlSelectModelTitle);
    QWidget *content = frame.content;
    LabType = registerNamed(makeLabel(content, {}, {}), QStringLiteral("LabType"), components);
    LabType->setWordWrap(true);
    LabType->setGeometry(10, 8, 184, 48);
    ImageSelType = registerNamed(new PictureBox(content), QStringLiteral("ImageSelType"), components);
    ImageSelType->setScaledContents(true);
    ImageSelType->setGeometry(26, 60, 150, 110);
    LblSelMS = registerNamed(makeLabel(content, {}, {}), QStringLiteral("LblSelMS"), components);
    LblSelMS->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LblSelMS->setGeometry(10, 186, 184, 20);
    ImgSelMs = registerNamed(new PictureBox(content), QStringLiteral("ImgSelMs"), components);
    ImgSelMs->setScaledContents(true);
    ImgSelMs->setGeometry(31, 210, 140, 119);
    buildFilters(content, components);
    SGSeries = registerNamed(new StringGrid(candidateVisibleColumns, 2, content), QStringLiteral("SGSeries"),
                     components);
    SGSeries->setFixedCols(0);
    SGSeries->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGSeries->setSelectionMode(QAbstractItemView::SingleSelection);
    SGSeries->horizontalHeader()->setStretchLastSection(true);
    SGSeries->verticalHeader()->setDefaultSectionSize(22);
    SGSeries->setGeometry(gridLeft, 100, gridWidth, 600);
    // An opened file's search lists the candidates again, with the saved filters set first:
    // the saved cells would only be written over.
    SGSeries->setRestoredFromHistory(false);
    LblSpec = registerNamed(makeLabel(content, {}, QStringLiteral("Specifications")),
                    QStringLiteral("LblSpec"), components);
    QFont bold = LblSpec->font();
    bold.setBold(true);
    LblSpec->setFont(bold);
    LblSpec->setGeometry(gridLeft + gridWidth + 14, 8, 300, 20);
    MoSpec = registerNamed(new RingFramed<QPlainTextEdit>(content), QStringLiteral("MoSpec"), components);
    MoSpec->setReadOnly(true);
    MoSpec->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MoSpec->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MoSpec->setGeometry(gridLeft + gridWidth + 14, 32, 1004 - gridLeft - gridWidth - 26, 668);
    // The page shows at every Next with the same texts: they are copied, not laid out, then.
    for (QLabel *label : {LabType, LblSelMS, LblMotor_type, LblSpec})
        LabelPictureKeeper::attach(label);
    m_content = content;
    // Connected only after the grid, the filter panels and MoSpec exist, because fitToContent
    // works on all of them.
    onResize(content, [this] { fitToContent(); });
    BtnSelActuator_Return = makeWizardButton(frame.buttons, QStringLiteral("BtnSelActuator_Return"),
                                             QStringLiteral("Back"));
    BtnSelActuator_Next = makeWizardButton(frame.buttons, QStringLiteral("BtnSelActuator_Next"),
                                           QStringLiteral("Next"));
    BtnSelActuator_Cancle = makeWizardButton(frame.buttons, QStringLiteral("BtnSelActuator_Cancle"),
                                             QStringLiteral("Cancel"));
    placeBarButtons(frame.buttons,
                    {BtnSelActuator_Return, BtnSelActuator_Next, BtnSelActuator_Cancle});
    components.add(BtnSelActuator_Return);
    components.add(BtnSelActuator_Next);
    components.add(BtnSelActuator_Cancle);
}

// Both panels use the same strip under the motor-type choice, the guide from y 40 and the
// controller from y 36, so showing both would draw one over the other.
void CandidatePage::buildFilters(QWidget *content, ComponentList &components)
{
    LblMotor_type = registerNamed(makeLabel(content, {}, QStringLiteral("Motor type")),
                          QStringLiteral("LblMotor_type"), components);
    LblMotor_type->setGeometry(gridLeft, 10, 110, 22);
    CBMotor_type = registerNamed(new QComboBox(content), QStringLiteral("CBMotor_type"), components);
    CBMotor_type->setGeometry(gridLeft + 112, 10, gridWidth - 112, 22);
    PlGuide = registerNamed(makePanel(content, {}), QStringLiteral("PlGuide"), components);
    PlGuide->setGeometry(gridLeft, 40, gridWidth, 26);
    // The two buttons share PlGuide as parent, which makes them exclude each other without a
    // button group.
    RbGuide0 = registerNamed(new QRadioButton(QStringLiteral("Sliding bearings"), PlGuide),
                     QStringLiteral("RbGuide0"), components);
    RbGuide0->setGeometry(112, 2, 170, 22);
    RbGuide1 = registerNamed(new QRadioButton(QStringLiteral("Ball bushings"), PlGuide),
                     QStringLiteral("RbGuide1"), components);
    RbGuide1->setGeometry(290, 2, 170, 22);
    PlController_2_24 = registerNamed(makePanel(content, {}), QStringLiteral("PlController_2_24"),
                              components);
    PlController_2_24->setGeometry(gridLeft, 36, gridWidth, 60);
    GBController_2_24 = registerNamed(new QGroupBox(QStringLiteral("Controller"), PlController_2_24),
                              QStringLiteral("GBController_2_24"), components);
    GBController_2_24->setGeometry(0, 0, gridWidth, 58);
    CBController_2_24 = registerNamed(new QComboBox(GBController_2_24), QStringLiteral("CBController_2_24"),
                              components);
    CBController_2_24->setGeometry(10, 24, 320, 22);
    btnControllerMemo = registerNamed(new QToolButton(GBController_2_24),
                              QStringLiteral("btnControllerMemo"), components);
    btnControllerMemo->setText(QStringLiteral("Controllers..."));
    btnControllerMemo->setGeometry(340, 24, 120, 22);
    PlGuide->hide();
    PlController_2_24->hide();
}

// Adds columns up to total but does not take surplus ones away. Columns from index visible on are
// hidden, yet currentCell can still read them: with visible 3 and total 10, columns 0 to 2 show
// and 3 to 9 only carry data.
void CandidatePage::showColumns(int visible, int total)
{
    if (SGSeries->columnCount() < total)
        SGSeries->setColumnCount(total);
    for (int c = 0; c < SGSeries->columnCount(); ++c)
        SGSeries->setColumnHidden(c, c >= visible);
}

} // namespace actuator::forms

namespace actuator::forms {

void CandidatePage::showCandidates(const QList<QStringList> &rows, int visible, int total)
{
    // One row more than the candidates, for the titles, and at least 2, so an empty result still
    // has a blank row 1 to select: 5 candidates give 6 rows, none gives 2.
    SGSeries->resizeForCells(total, qMax(2, int(rows.size()) + 1));
    // Each cell is written once with its final text; a cell without a value is emptied.
    for (int r = 1; r < SGSeries->rowCount(); ++r) {
        const QStringList cells = r - 1 < rows.size() ? rows.at(r - 1) : QStringList();
        for (int c = 0; c < total; ++c)
            SGSeries->setCell(c, r, c < cells.size() ? cells.at(c) : QString());
    }
    // A hidden column has no title, whatever the candidates of another type called it.
    for (int c = visible; c < total; ++c)
        SGSeries->setCell(c, 0, QString());
    showColumns(visible, total);
    // With the controller column the motor-type column gives up some room, so that every
    // visible column fits the grid.
    const int widths[] = {50, 50, visible > 3 ? 220 : 250, 130};
    const bool stretched = SGSeries->horizontalHeader()->stretchLastSection();
    for (int c = 0; c < visible && c < 4; ++c) {
        // The last column stretches to the grid's width: set narrower, it would be stretched
        // back at the next turn of the event loop and the grid painted once more.
        if (stretched && c == visible - 1 && SGSeries->columnWidth(c) >= widths[c])
            continue;
        SGSeries->setColumnWidth(c, widths[c]);
    }
    // Takes the row first, unlike setCell, which takes the column first. Done last, when row 1
    // holds its final cells, so that whatever reacts to the selection reads the new list.
    SGSeries->setCurrentCell(1, 0);
}

void CandidatePage::fitToContent()
{
    constexpr int bottomMargin = 8;
    const QRect spec = MoSpec->geometry();
    // With content 740 high the box gets 740 - 32 - 8 = 700; the floor of 60 keeps some height
    // when the content is very low.
    MoSpec->setGeometry(spec.x(), spec.y(), spec.width(),
                        qMax(60, m_content->height() - spec.y() - bottomMargin));
    // The box is resized first because arrangeFilters takes the grid's bottom from it. isHidden
    // tells the panels' own setting; isVisible would be false for both while the page is not on
    // screen, and the filters would then be switched off.
    arrangeFilters(!PlGuide->isHidden(), !PlController_2_24->isHidden());
}

void CandidatePage::arrangeFilters(bool guide, bool controller)
{
    PlGuide->setVisible(guide);
    PlController_2_24->setVisible(controller);
    // QRect's bottom is y + height - 1: the controller panel ends at 95 and puts the grid at 101,
    // the guide ends at 65 and gives 71, and with neither the combo ends at 31 and gives 41.
    const int top = controller ? PlController_2_24->geometry().bottom() + 6
                    : guide    ? PlGuide->geometry().bottom() + 6
                               : CBMotor_type->geometry().bottom() + 10;
    // Brings the grid's last pixel row level with that of MoSpec: for a bottom of 699 and a top of
    // 101 the height is 599.
    SGSeries->setGeometry(SGSeries->x(), top, SGSeries->width(),
                          MoSpec->geometry().bottom() - top + 1);
}

QString CandidatePage::currentCell(int column) const
{
    const int row = SGSeries->currentRow();
    // Row 0 holds the titles and -1 means no current row; both give an empty text, as does the
    // blank row of an empty list.
    return row >= 1 ? SGSeries->cell(column, row) : QString();
}

} // namespace actuator::forms
