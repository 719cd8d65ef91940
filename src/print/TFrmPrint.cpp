/*
 * Runs the print dialog, which takes a title, user, date and remarks and sends the current tool's
 * report to preview, printer, printer set-up or HTML. Each button looks its report up afresh, lets
 * it fill itself from this dialog and only then asks for output, through runAction or exportHtml.
 * The edits are reset when the dialog is shown. Closing it removes the chart file and empties
 * PrintPara, so any output that needs them must be finished first.
 */
#include "TFrmPrint.h"

#include "CommonGui.h"
#include "Globals.h"
#include "ReportForm.h"
#include "SystemIni.h"
#include "TFrmActuatorReport.h"
#include "TFrmRotaryReport.h"
#include "TFrmpringdetael.h"
#include "TextUnits.h"
#include "forms/FormTexts.h"
#include "forms/TfrmSetSavePath.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Turns null by itself when the dialog is destroyed, so users of it must test it.
QPointer<TFrmPrint> FrmPrint;

namespace {

constexpr int kClientWidth = 440;
constexpr int kClientHeight = 382;
constexpr int kSideEdges = 2 * 6; // the shell's left and right edge pictures

// Returns the widget with its own type, so that creating, naming and placing it fit in one
// assignment.
template<class T>
T *named(T *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// y is the top of the edit beside it. For an edit at 28 to 49 the label lies at 31 to 48, which
// puts the two texts about level.
QLabel *rightLabel(QWidget *parent, const QString &name, const QString &text, int y)
{
    auto *label = named(new QLabel(text, parent), name, QRect(10, y + 3, 80, 17));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

TFrmPrint::TFrmPrint(QWidget *parent) : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(kClientWidth + kSideEdges, kClientHeight + kTitleHeight + kStatusHeight);
    buildClient();
    connect(btnexprot, &QPushButton::clicked, this, [this] { btnexprotClick(); });
    connect(tbnSave, &QPushButton::clicked, this, [this] { tbnSaveClick(); });
    connect(btnprintSet, &QPushButton::clicked, this, [this] { btnprintSetClick(); });
    connect(btnprint, &QPushButton::clicked, this, [this] { btnprintClick(); });
    connect(btnclose, &QPushButton::clicked, this, [this] { close(); });
    connect(MemBeizhu, &QPlainTextEdit::textChanged, this, [this] { limitRemarks(); });
    connect(HelpAct, &QAction::triggered, this,
            [] { ui::showHelpOrTell(QStringLiteral("6-2.htm")); });
}

TFrmPrint::~TFrmPrint() = default;

void TFrmPrint::buildClient()
{
    QWidget *c = panClient;
    lblCaption = rightLabel(c, QStringLiteral("lblCaption"), QStringLiteral("Title"), 28);
    EdtCaption = named(new QLineEdit(c), QStringLiteral("EdtCaption"), QRect(95, 28, 310, 21));
    lbluse = rightLabel(c, QStringLiteral("lbluse"), QStringLiteral("User"), 53);
    EdtUser = named(new QLineEdit(c), QStringLiteral("EdtUser"), QRect(95, 53, 310, 21));
    lbldate = rightLabel(c, QStringLiteral("lbldate"), QStringLiteral("Date"), 80);
    DTDate = named(new QDateEdit(c), QStringLiteral("DTDate"), QRect(96, 80, 310, 21));
    DTDate->setCalendarPopup(true);
    lblbeizhu = rightLabel(c, QStringLiteral("lblbeizhu"), QStringLiteral("Remarks"), 106);
    MemBeizhu = named(new QPlainTextEdit(c), QStringLiteral("MemBeizhu"), QRect(95, 106, 310, 142));
    Bevel1 = named(new QFrame(c), QStringLiteral("Bevel1"), QRect(8, 253, 424, 2));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    btnexprot = named(new QPushButton(QStringLiteral("HTML"), c), QStringLiteral("btnexprot"),
                      QRect(16, 258, 119, 30));
    tbnSave = named(new QPushButton(QStringLiteral("Preview"), c), QStringLiteral("tbnSave"),
                    QRect(16, 288, 119, 30));
    btnprintSet = named(new QPushButton(QStringLiteral("Printer set-up"), c),
                        QStringLiteral("btnprintSet"), QRect(135, 258, 119, 30));
    btnprint = named(new QPushButton(QStringLiteral("Print"), c), QStringLiteral("btnprint"),
                     QRect(135, 288, 119, 30));
    btnclose = named(new QPushButton(QStringLiteral("Close"), c), QStringLiteral("btnclose"),
                     QRect(283, 287, 119, 30));
    LabHint = new QLabel(this);
    LabHint->setObjectName(QStringLiteral("LabHint"));
    placeStatusLabel(LabHint);
    // Not shown: it just holds the tooltip that serves as the close button's hint, read by
    // FormShow and CloseButtonMouseMove.
    sbClose = new QLabel(this);
    sbClose->setObjectName(QStringLiteral("sbClose"));
    sbClose->hide();
    HelpAct = new QAction(this);
    HelpAct->setObjectName(QStringLiteral("HelpAct"));
    HelpAct->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 then works whichever control of the dialog has the focus; for that the action must also
    // be added to the dialog, as below.
    HelpAct->setShortcutContext(Qt::WindowShortcut);
    addAction(HelpAct);

    for (QWidget *w : std::initializer_list<QWidget *>{
             lblCaption, EdtCaption, lbluse, EdtUser, lbldate, DTDate, lblbeizhu, MemBeizhu,
             Bevel1, btnexprot, tbnSave, btnprintSet, btnprint, btnclose, LabHint, sbClose})
        components().add(w);
}

void TFrmPrint::CloseButtonMouseMove(QObject *, Qt::KeyboardModifiers, int, int)
{
    LabHint->setText(sbClose->toolTip());
}

void TFrmPrint::SetCloseHint(const QString &Text)
{
    TFrmShell::SetCloseHint(Text);
}

void TFrmPrint::HintMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        LabHint->setText(w->toolTip());
}

void TFrmPrint::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for them would wipe what the user has typed.
    if (!event->spontaneous())
        FormShow();
    TFrmShell::showEvent(event);
}

void TFrmPrint::FormShow()
{
    // Comes first because the lines below read tooltips, which should be those of the texts just
    // applied.
    ui::applyFormTexts(this, [this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        HintMouseMove(sender, shift, x, y);
    });
    SetCloseHint(sbClose->toolTip());
    CopyLabelHint(lblCaption, EdtCaption);
    CopyLabelHint(lbluse, EdtUser);
    CopyLabelHint(lblbeizhu, MemBeizhu);
    // The same fallback as in DateText, so that the date on the report reads like the one in the
    // dialog.
    DTDate->setDisplayFormat(ShortDateFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd")
                                                       : ShortDateFormat);
    DTDate->setDate(QDate::currentDate());
    EdtCaption->clear();
    EdtUser->clear();
    MemBeizhu->clear();
    // On a screen 1920 px wide starting at 0, the 452 px wide dialog gets x = 959 - 225 = 734.
    // With no screen at all it stays where it is.
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    EdtCaption->setFocus();
}

// Accepting, rejecting and closing a dialog all end here, so the clean-up runs whichever way it is
// left.
void TFrmPrint::done(int result)
{
    FormCloseQuery();
    TFrmShell::done(result);
}

void TFrmPrint::FormCloseQuery()
{
    if (!PrintPara.ChartFile.isEmpty() && QFile::exists(PrintPara.ChartFile))
        QFile::remove(PrintPara.ChartFile);
    // Emptied after the file is removed, since the file's name is held in it.
    PrintPara = TPrintPara{};
    // The gripper report's chart (its drawing, or the picture of a chart file: some 4 MiB)
    // goes with its file: every output fills the report again first.
    if (Frmpringdetael.exists())
        Frmpringdetael->page().setImage(QStringLiteral("QRImgPos"), QImage());
#ifdef __GLIBC__
    // The preview's and the chart's pages go back to the system now; the C library would keep
    // them for the heap to grow into, and later peaks would start from them.
    malloc_trim(0);
#endif
}

void TFrmPrint::limitRemarks()
{
    const QString text = MemBeizhu->toPlainText();
    if (text.size() <= kRemarksMaxLength)
        return;
    QString kept = text.left(kRemarksMaxLength);
    // A character outside the basic plane takes two QChars. If the cut falls between them, the
    // lone first half is dropped and the text ends one short of the limit.
    if (kept.back().isHighSurrogate())
        kept.chop(1);
    // Setting the text would emit textChanged and call this method again.
    QSignalBlocker block(MemBeizhu);
    MemBeizhu->setPlainText(kept);
    // setPlainText puts the cursor at the start, which would throw someone typing at the end back
    // to the top.
    MemBeizhu->moveCursor(QTextCursor::End);
}

QString TFrmPrint::DateText() const
{
    const QString format = ShortDateFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd")
                                                     : ShortDateFormat;
    return DTDate->date().toString(format);
}

QString TFrmPrint::WrapRemarks(const QString &text)
{
    return report::wrapByUnits(report::toCrLf(text), kRemarksLineUnits);
}

// Copies the edits and their labels into PrintPara as they stand now. The remarks are trimmed
// before they are wrapped, so blank lines at either end take no room on the report.
void TFrmPrint::ReadInputs()
{
    PrintPara.Caption = EdtCaption->text().trimmed();
    PrintPara.User = EdtUser->text().trimmed();
    PrintPara.DateText = DateText();
    PrintPara.Remarks = WrapRemarks(MemBeizhu->toPlainText().trimmed());
    PrintPara.CaptionLabel = lblCaption->text();
    PrintPara.UserLabel = lbluse->text();
    PrintPara.DateLabel = lbldate->text();
    PrintPara.RemarksLabel = lblbeizhu->text();
}

// Two tool types share each report; any other number gives null, which the callers test.
// btnexprotClick groups the types in the same way and must be kept in step. The pointer should not
// be kept between presses, as the actuator report can be replaced by a new check.
ReportForm *TFrmPrint::ReportForTool(int toolType)
{
    switch (toolType) {
    case 0:
    case 3:
        return FrmActuatorReport.data();
    case 1:
    case 4:
        return FrmRotaryReport.data();
    case 2:
    case 5:
        return Frmpringdetael.data();
    default:
        return nullptr;
    }
}

void TFrmPrint::runAction(Action action)
{
    ReportForm *report = ReportForTool(ToolType);
    if (!report || !report->HasLayout())
        return;
    if (action != Action::Setup)
        report->ApplyTexts();
    // Filling comes before Prepare and both before the output, so that the pages are prepared from
    // the current texts.
    report->FillForPrint(*this);
    report->Prepare();
    report::OutputResult result;
    switch (action) {
    case Action::Preview:
        result = report->Preview(this);
        break;
    case Action::Print:
        result = report->Print();
        break;
    case Action::Setup:
        result = report->PrinterSetup(this);
        break;
    }
    // A failure without a message key is passed over in silence.
    if (!result.ok && !result.messageKey.isEmpty())
        report::showOutputFailure(result.messageKey);
}

void TFrmPrint::tbnSaveClick()
{
    runAction(Action::Preview);
}

void TFrmPrint::btnprintClick()
{
    runAction(Action::Print);
}

void TFrmPrint::btnprintSetClick()
{
    runAction(Action::Setup);
}

void TFrmPrint::btnexprotClick()
{
    switch (ToolType) {
    case 0:
    case 3:
        ExportActuatorHtml();
        break;
    case 1:
    case 4:
        ExportRotaryHtml();
        break;
    case 2:
    case 5:
        ExportGripperHtml();
        break;
    default:
        break;
    }
}

void TFrmPrint::ExportActuatorHtml()
{
    exportHtml(FrmActuatorReport.data());
}

void TFrmPrint::ExportRotaryHtml()
{
    exportHtml(FrmRotaryReport.data());
}

void TFrmPrint::ExportGripperHtml()
{
    // The gripper report reads PrintPara; its FillForPrint runs ReadInputs first.
    exportHtml(Frmpringdetael.data());
}

void TFrmPrint::exportHtml(ReportForm *report)
{
    if (!report || !report->HasLayout())
        return;
    if (!frmSetSavePath)
        frmSetSavePath = new TfrmSetSavePath(this);
    frmSetSavePath->exec();
    // Starts as a success, so that leaving the path dialog without OK is not reported as a failed
    // export.
    report::HtmlExportResult result;
    result.ok = true;
    // The pointer is tested again because exec() runs its own event loop, during which the path
    // dialog may have been destroyed.
    if (frmSetSavePath && frmSetSavePath->IsOK) {
        const report::HtmlExportPaths paths = report::htmlExportPaths(
            frmSetSavePath->ediPath->text(), frmSetSavePath->ediDir->text(),
            frmSetSavePath->ediFileName->text());
        report->FillForPrint(*this);
        // Has to run before close(), which leads through done to FormCloseQuery, where the chart
        // file is deleted and PrintPara emptied.
        result = report->ExportHtml(paths);
    }
    // The export ends the dialog whatever happened; a failure is told once it has closed.
    close();
    // Deleting the path dialog sets the guarded pointer to null, so the next export makes a new
    // one; if it is already gone, deleting null does nothing.
    delete frmSetSavePath.data();
    if (!result.ok)
        report::showOutputFailure(result.messageKey);
}
