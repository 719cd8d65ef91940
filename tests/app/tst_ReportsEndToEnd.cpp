// What a user takes away from each tool's result page: the report, through the print button
// and the print dialog, written as PDF and as HTML in English and in Japanese; and the history
// file, saved and opened again in Japanese under a unit scheme of the user's.
#include "Globals.h"
#include "ControlText.h"
#include "RunningProgram.h"
#include "SchemePage.h"
#include "history/ScriptedFileDialogs.h"
#include "ScreenGrab.h"
#include "TBaseClass.h"
#include "TFrmAllSetting.h"
#include "TestRegistry.h"
#include "UserInput.h"
#include "mainwindow/MainShellServices.h"
#include "mainwindow/TFrmMainShell.h"
#include "widgets/PictureButton.h"
#include "widgets/StringGrid.h"
#include "skin/TSkinButton.h"

#include "ConditionPage.h"
#include "ReportForm.h"
#include "ResultPage.h"
#include "TFrmActuator.h"
#include "TFrmElectricActuator.h"
#include "TypeSelectionPages.h"

#include "GripperConditionPage.h"
#include "GripperResultPage.h"
#include "TFrmGurippaSelect.h"
#include "TFrmMoment.h"
#include "TFrmRotary.h"

#include "ReportPreview.h"
#include "ReportSheetWriter.h"
#include "TFrmPrint.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives the started program as a user would and checks the result page of three tools: actuator,
// rotary and gripper. A helper for each tool walks to its result page and returns the print
// button, or null if that page was not reached. One test clicks that button and does its checks
// from a timer while the print dialog is modal, collecting faults in a list that is judged after
// the dialog closes. The other saves a history file, closes the tool, opens the file and compares
// the texts shown before and after. The program is started and stopped around each data row, and
// the tool number 1, 2 or 3 picks the helper.
class TstReportsEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void reportInEachLanguage_data();
    void reportInEachLanguage();
    void historyInJapaneseAndWorkshopUnits_data();
    void historyInJapaneseAndWorkshopUnits();

private:
    // Each tool on its result page; the texts are typed in the units the inputs show.
    TSkinButton *actuatorResult(const QString &stroke = QStringLiteral("100"),
                                const QString &temperature = QStringLiteral("25"));
    // Types no conditions, so the call is the same under every unit scheme.
    TSkinButton *rotaryResult();
    // The inputs are stroke, mass, friction, grasp point and overhang, in that order.
    TSkinButton *gripperResult(const QStringList &inputs = {"10", "0.2", "0.1", "10", "5"});

    RunningProgram m_program;
    TFrmMainShell *m_shell = nullptr;
};

namespace {

using kovatest::click;
using kovatest::typeCondition;
using kovatest::settle;


// What a reader of the page would see as wrong: a raw language key, a text cut off (wider than
// its box even at the smallest fitted size), two texts drawn over each other, no logo.
QStringList reportFaults(const ReportForm &report)
{
    // Matches a whole text such as "Label12.Caption", a key left where its translation belongs.
    static const QRegularExpression rawKey(QStringLiteral("^[A-Za-z_]+[0-9]*\\.(Caption|Hint)$"));
    QStringList bad;
    for (const report::ReportPage *page : report.pages()) {
        QList<const report::Element *> sized;
        for (const report::Element &e : page->elements()) {
            if (!e.visible)
                continue;
            // The logo is checked before the text filter below, which skips images.
            if (e.kind == report::ElementKind::Image && e.name == QLatin1String("QRImage5")
                && !e.hasPicture())
                bad << QStringLiteral("no logo");
            if (e.kind != report::ElementKind::Text || e.text.trimmed().isEmpty())
                continue;
            // A text equal to its element's own name counts as raw too: the name was left standing
            // in place of a text.
            if (rawKey.match(e.text).hasMatch() || e.text == e.name)
                bad << e.name + QStringLiteral(": raw ") + e.text;
            if (e.laidCut)
                bad << e.name + QStringLiteral(": cut off ") + e.text;
            if (e.autoSize)
                sized << &e;
        }
        // Auto-sized texts are as wide as their ink, so any overlap is drawn over.
        for (qsizetype i = 0; i < sized.size(); ++i) {
            for (qsizetype j = i + 1; j < sized.size(); ++j) {
                // One box is shrunk by 0.5 on each side, so texts that only touch or overlap by up
                // to 0.5 pass. With boxes spanning 0 to 10 and 9.6 to 20, the first shrinks to 0.5
                // to 9.5 and nothing is left; were the second to start at 9.4, a strip 0.1 wide
                // would be reported.
                const QRectF overlap = sized[i]->laidRect.adjusted(0.5, 0.5, -0.5, -0.5)
                                           .intersected(sized[j]->laidRect);
                if (!overlap.isEmpty())
                    bad << sized[i]->name + QStringLiteral(" over ") + sized[j]->name
                               + QStringLiteral(": ") + sized[i]->text + QStringLiteral(" / ")
                               + sized[j]->text;
            }
        }
    }
    return bad;
}

// The records of a CSV text as RFC 4180 reads them: fields separated by commas, records by
// CRLF; a field in double quotes may hold commas, line breaks and doubled quotes. False on a
// quote that is not closed or a quoted field followed by anything but a separator.
bool readCsv(const QString &text, QList<QStringList> *records)
{
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // A quote opens a quoted field only while the field is still empty; further on it is taken
        // as an ordinary character. For example, "b,""c""" in quotes reads as b,"c" with its comma
        // kept.
        if (text.at(i) == u'"' && field.isEmpty()) {
            ++i;
            for (;;) {
                if (i >= n)
                    return false;
                if (text.at(i) == u'"') {
                    // A doubled quote stands for one quote inside the field, so this must be
                    // tested before the quote is taken as the closing one.
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
            // The closing quote must be followed by a comma, a CRLF or the end of the text. The
            // separator is not consumed here; the next turn of the outer loop handles it and
            // stores the field.
            if (i < n && text.at(i) != u',' && text.mid(i, 2) != QLatin1String("\r\n"))
                return false;
            continue;
        }
        if (text.at(i) == u',') {
            record << field;
            field.clear();
            ++i;
        } else if (text.mid(i, 2) == QLatin1String("\r\n")) {
            // An empty line becomes a record with one empty field, which sheetFaults recognises as
            // the gap between two tables.
            record << field;
            *records << record;
            record.clear();
            field.clear();
            i += 2;
        } else {
            field += text.at(i++);
        }
    }
    // Stores a last record that has no CRLF after it. Text that ends in CRLF leaves both empty, so
    // no extra record appears; "a," at the end still gives two fields, the second empty.
    if (!field.isEmpty() || !record.isEmpty())
        *records << (record << field);
    return true;
}

// What is wrong with the report's spreadsheet, read back as a spreadsheet program reads it:
// the lines of one table (lines between empty ones) differ in their number of fields, or a
// field is not whole: every text of the page must stand in one field, and every field must be
// a text of the page (or a name and its second line, joined by a space).
QStringList sheetFaults(const ReportForm &report, const QString &user)
{
    QList<QStringList> records;
    const QByteArray csv = report::pagesToCsv(report.pages());
    // Without a clean parse the field checks mean nothing, so the raw CSV is returned as the only
    // fault.
    if (!readCsv(QString::fromUtf8(csv), &records))
        return {QStringLiteral("not RFC 4180: ") + QString::fromUtf8(csv)};
    QStringList faults;
    QSet<QString> texts;
    for (const report::Element &e : report.page().elements()) {
        if (!e.visible
            || (e.kind != report::ElementKind::Text && e.kind != report::ElementKind::Memo))
            continue;
        // Brings a text to the form it has in the sheet: lines trimmed, empty ones dropped, the
        // rest joined by a space. "Checked for the new line." above "確認済み" becomes one text with a
        // space between.
        QStringList lines = e.text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        for (QString &line : lines)
            line = line.trimmed();
        lines.removeAll(QString());
        if (!lines.isEmpty())
            texts.insert(lines.join(u' '));
    }
    QSet<QString> fields;
    // -1 means that no line of the current table has been read, so the next line sets the width
    // freely.
    qsizetype width = -1;
    bool headerSeen = false;
    for (const QStringList &record : std::as_const(records)) {
        if (record == QStringList{QString()}) {
            width = -1;
            continue;
        }
        // Each line is compared with the one directly above it, since width is updated after the
        // test. A single odd line in the middle of a table is therefore reported twice, once on
        // entering it and once on leaving it.
        if (width >= 0 && record.size() != width)
            faults << QStringLiteral("%1 fields after %2: ").arg(record.size()).arg(width)
                          + record.join(u'|');
        width = record.size();
        for (const QString &field : record) {
            if (field.isEmpty())
                continue;
            fields.insert(field);
            bool whole = texts.contains(field);
            for (const QString &text : std::as_const(texts)) {
                // Accepts a field made of two texts and the space between them: the field must
                // start with one text, and what follows the space must be exactly another. A field
                // cut short fails, because its remainder is not in the set.
                whole = whole
                        || (field.startsWith(text + u' ')
                            && texts.contains(field.mid(text.size() + 1)));
            }
            if (!whole)
                faults << QStringLiteral("not a whole text: \"%1\"").arg(field);
        }
        // The title band: caption, title, user's caption, user, date's caption, date.
        const QString captionLabel = report.text(QStringLiteral("QRLblCaption")).trimmed();
        // Only the first line that begins with the caption's label is taken as the title band. The
        // size is tested first, so field 3, the user, is read only when all six fields are there;
        // an empty user must still hold its place.
        if (!headerSeen && record.value(0) == captionLabel) {
            headerSeen = true;
            if (record.size() != 6 || record.at(3) != user)
                faults << QStringLiteral("header: ") + record.join(u'|');
        }
    }
    if (!headerSeen)
        faults << QStringLiteral("no header line");
    // The opposite direction: a text that never reached the sheet. It may stand alone or be the
    // first or last part of a joined field.
    for (const QString &text : std::as_const(texts)) {
        const auto joined = [&text](const QString &f) {
            return f.startsWith(text + u' ') || f.endsWith(u' ' + text);
        };
        const bool found =
            fields.contains(text) || std::any_of(fields.cbegin(), fields.cend(), joined);
        if (!found)
            faults << QStringLiteral("missing: \"%1\"").arg(text);
    }
    return faults;
}

// Every text the result page shows, by control: labels, edits and button captions.
QMap<QString, QString> shownTexts(QWidget *form)
{
    QMap<QString, QString> texts;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // The result is keyed by object name, so unnamed widgets cannot be compared. isVisibleTo
        // asks whether the widget would show if the form did, which leaves out the controls of
        // pages that are not current.
        if (w->objectName().isEmpty() || !w->isVisibleTo(form))
            continue;
        if (w->inherits("QLabel") || w->inherits("QLineEdit") || w->inherits("QAbstractButton")
            || w->inherits("TSkinButton"))
            texts.insert(w->objectName(), report::controlText(w));
    }
    return texts;
}

} // namespace

void TstReportsEndToEnd::init()
{
    QVERIFY(m_program.start());
    m_shell = m_program.shell;
}

void TstReportsEndToEnd::cleanup()
{
    // Removes the calculator form while the program is still running. If no test brought it up,
    // the pointer is null and the delete does nothing.
    delete FrmMoment.data();
    m_program.stop();
    m_shell = nullptr;
}

// The conditions are typed before the model is chosen, and only then is Next clicked. If the page
// does not change to the result, for instance because a value was refused, the caller gets null
// and its QVERIFY fails.
TSkinButton *TstReportsEndToEnd::actuatorResult(const QString &stroke,
                                                 const QString &temperature)
{
    TFrmActuator *form = m_program.openActuatorTypeOne(3);
    if (!form)
        return nullptr;
    actuator::forms::ConditionPage &input = *form->inputPage;
    typeCondition(input.combo(actuator::forms::ConditionInput::Stroke), stroke);
    typeCondition(input.combo(actuator::forms::ConditionInput::Temperature), temperature);
    RunningProgram::chooseModel(form, QStringLiteral("RUX32R-L16-M0-100"));
    click(input.BtnInputValue_Next);
    if (form->currentPage() != int(TFrmActuator::SelResult))
        return nullptr;
    return form->resultPage->SkbPrint;
}

// Uses the values the condition page starts with: picks the first type, then goes on twice.
TSkinButton *TstReportsEndToEnd::rotaryResult()
{
    click(m_shell->toolButton(1));
    click(m_shell->skbNew);
    TFrmRotary *rotary = FrmRotary.data();
    if (!rotary)
        return nullptr;
    click(rotary->ImageType1);
    click(rotary->BtnSelType1_Next);
    click(rotary->BtnNext);
    if (rotary->currentPage() != int(TFrmRotary::PgResult))
        return nullptr;
    return rotary->BtnPrint;
}

// Two Next clicks are needed, one on the conditions and one on the loads page. An input missing
// from the list is typed as an empty text, because value() returns a default instead of failing.
TSkinButton *TstReportsEndToEnd::gripperResult(const QStringList &inputs)
{
    click(m_shell->toolButton(2));
    click(m_shell->skbNew);
    TFrmGurippaSelect *gripper = FrmGurippaSelect.data();
    if (!gripper)
        return nullptr;
    auto &c = *gripper->cond;
    typeCondition(c.CBStroke, inputs.value(0));
    typeCondition(c.CBMass, inputs.value(1));
    typeCondition(c.CBFriction, inputs.value(2));
    typeCondition(c.CBGraspPoint, inputs.value(3));
    typeCondition(c.CBOverhang, inputs.value(4));
    click(c.SkbNext);
    click(gripper->loads->SkbNext2);
    if (gripper->currentPage() != int(TFrmGurippaSelect::PgSelecteResult))
        return nullptr;
    return gripper->result->SkbPrint;
}

// Makes 24 rows: four schemes, two languages and three tools.
void TstReportsEndToEnd::reportInEachLanguage_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("scheme");
    // The user's field is left empty in Japanese: its column stays, empty, in the spreadsheet.
    // Every shipped unit scheme in both languages: Japanese under the imperial scheme has the
    // longest allowable ranges.
    const char *const schemes[] = {"", " imperial", " workshop", " site"};
    // The scheme's number is also its index into the name suffixes, so scheme 1 in Japanese gives
    // "rotary Japanese imperial". Scheme 0 has no suffix.
    for (int scheme = 0; scheme < 4; ++scheme) {
        for (const QString &language : {QStringLiteral("English"), QStringLiteral("Japanese")}) {
            const QString user = language == QLatin1String("English")
                                     ? QStringLiteral("A. Engineer")
                                     : QString();
            const char *schemeName = schemes[scheme];
            QTest::addRow("actuator %s%s", qPrintable(language), schemeName)
                << 3 << language << user << scheme;
            QTest::addRow("rotary %s%s", qPrintable(language), schemeName)
                << 1 << language << user << scheme;
            QTest::addRow("gripper %s%s", qPrintable(language), schemeName)
                << 2 << language << user << scheme;
        }
    }
}

// Reaches the tool's result page under the wanted language and scheme, then clicks print with a
// timer armed. Nearly all the checking happens in the timer's handler, while the dialog is open.
void TstReportsEndToEnd::reportInEachLanguage()
{
    QFETCH(int, tool);
    QFETCH(QString, language);
    QFETCH(QString, user);
    QFETCH(int, scheme);
    // The settings dialog is run only when something has to change.
    if (language != BaseClass->Language || scheme != BaseClass->DefaultSchemeID) {
        m_program.runSettings([&language, scheme](TFrmAllSetting &dialog) {
            dialog.BitBtnLanguageClick();
            // A failed QVERIFY in here leaves only this lambda, not the test; the two comparisons
            // after the block stop the test if the settings did not take.
            QVERIFY(dialog.selectLanguage(language));
            dialog.BitBtnUnitClick();
            SchemePage *page = dialog.pageUnitScheme;
            // Row 0 is skipped as the heading; column 2 holds the scheme's number as text.
            for (int row = 1; row < page->SgUnitGroup->rowCount(); ++row) {
                if (page->SgUnitGroup->cell(2, row) == QString::number(scheme)) {
                    page->SgUnitGroup->setCurrentCell(row, 0);
                    page->SgUnitGroupSelectCell(row);
                }
            }
        });
    }
    QCOMPARE(BaseClass->Language, language);
    QCOMPARE(BaseClass->DefaultSchemeID, scheme);
    // The same conditions in inches, pounds and degrees Fahrenheit under the imperial scheme,
    // in centimetres and grams under the workshop scheme.
    const bool imperial = scheme == 1;
    const bool workshop = scheme == 2;
    // 25 °C is exactly 77 °F, while lengths and masses are rounded: 100 mm becomes 4 in or 10 cm,
    // and 0.2 kg becomes 0.44 lb or 200 g. Friction has no unit and stays 0.1. Schemes 0 and 3 use
    // the helpers' default values.
    TSkinButton *print =
        tool == 3   ? actuatorResult(imperial   ? QStringLiteral("4")
                                     : workshop ? QStringLiteral("10")
                                                : QStringLiteral("100"),
                                     imperial ? QStringLiteral("77") : QStringLiteral("25"))
        : tool == 1 ? rotaryResult()
        : imperial  ? gripperResult({"0.4", "0.44", "0.1", "0.4", "0.2"})
        : workshop  ? gripperResult({"1", "200", "0.1", "1", "0.5"})
                    : gripperResult();
    QVERIFY(print);
    settle();
    // Distinct for each row, so no row overwrites another's files: rotary in Japanese under scheme
    // 2 gives "e2e_report_rotary_ja_s2", and scheme 0 adds no ending.
    const QString name = QStringLiteral("e2e_report_%1_%2%3")
                             .arg(tool == 3 ? "actuator" : tool == 1 ? "rotary" : "gripper")
                             .arg(language.left(2).toLower())
                             .arg(scheme ? QStringLiteral("_s%1").arg(scheme) : QString());
    QTemporaryDir dir;
    const QString shots = qEnvironmentVariable("KOVA_SCREENSHOT_DIR");
    // Without KOVA_SCREENSHOT_DIR the files go to the temporary directory, which is removed when
    // the test function returns.
    const QString out = shots.isEmpty() ? dir.path() : shots;
    QDir().mkpath(out);
    bool ran = false;
    // Faults are gathered here rather than verified on the spot, because a QVERIFY in the handler
    // would leave the handler with the dialog still open.
    QStringList bad;
    QTimer *timer = new QTimer(this);
    timer->setInterval(20);
    // Captures the test's locals by reference, which works because click(print) does not return
    // until the dialog closes. The timer pointer is copied.
    connect(timer, &QTimer::timeout, this, [&, timer] {
        auto *dialog = qobject_cast<TFrmPrint *>(QApplication::activeModalWidget());
        // Nothing is done until the print dialog is the active modal window; other ticks just wait
        // for the next one.
        if (!dialog)
            return;
        // Stopped first, since the preview opened below runs its own event loop, in which further
        // ticks would enter this handler again. The timer is sending the signal at this moment,
        // hence deleteLater instead of delete.
        timer->stop();
        timer->deleteLater();
        ran = true;
        kovatest::grabForm(dialog, name + QStringLiteral("_dialog"));
        dialog->EdtCaption->setText(QStringLiteral("Line 3 feeder 第3ライン"));
        dialog->EdtUser->setText(user);
        dialog->MemBeizhu->setPlainText(QStringLiteral("Checked for the new line.\n確認済み"));
        ReportForm *report = TFrmPrint::ReportForTool(ToolType);
        if (!report) {
            bad << QStringLiteral("no report");
            // The dialog must be closed on this path too, or the click that opened it would never
            // return.
            dialog->reject();
            return;
        }
        // The report is given its texts and the dialog's entries, then prepared, before any export
        // or check reads it. reportFaults relies on the laid-out boxes and cut marks.
        report->ApplyTexts();
        report->FillForPrint(*dialog);
        report->Prepare();
        const QString pdf = out + QLatin1Char('/') + name + QStringLiteral(".pdf");
        if (!report->ExportPdf(pdf).ok)
            bad << QStringLiteral("pdf failed");
        if (!report->ExportHtml(report::htmlExportPaths(out, name + QStringLiteral("_html"),
                                                        QStringLiteral("report")))
                 .ok)
            bad << QStringLiteral("html failed");
        bad << reportFaults(*report);
        // The spreadsheet of the preview's save: one line per report row, every cell whole.
        bad << sheetFaults(*report, user);
        // A judgement column (actuator and rotary) is headed only when its rows have marks.
        if (!report->text(QStringLiteral("BtnShuoming")).isEmpty()) {
            // Rows whose Lblmingcheng text is empty are unused and skipped. With Lblmingcheng3
            // filled and BtnShuoming3 empty, the fault reads "judgement 3 empty".
            for (int row = 1; row <= 9; ++row) {
                if (!report->text(QStringLiteral("Lblmingcheng%1").arg(row)).isEmpty()
                    && report->text(QStringLiteral("BtnShuoming%1").arg(row)).isEmpty())
                    bad << QStringLiteral("judgement %1 empty").arg(row);
            }
        }
        // The preview speaks the language too: a title and a caption on every button.
        kovatest::onNextModal<report::ReportPreview>([&](report::ReportPreview *preview) {
            if (preview->windowTitle().isEmpty())
                bad << QStringLiteral("preview title empty");
            // Actions without an object name are passed over, as a fault could not say which one
            // was meant.
            for (const QAction *action : preview->findChildren<QAction *>()) {
                if (!action->objectName().isEmpty() && action->text().isEmpty())
                    bad << QStringLiteral("preview caption %1 empty").arg(action->objectName());
            }
            // Maximising may take effect only after the window is shown, so the width is polled
            // instead of read once.
            if (!QTest::qWaitFor([preview] { return preview->width() > 1000; }))
                bad << QStringLiteral("preview not maximised");
            kovatest::grabForm(preview, name + QStringLiteral("_preview"));
        });
        // Opens the preview, so the handler for the next modal window has to be registered before
        // this call.
        dialog->tbnSaveClick();
        // Closes the print dialog, which lets click(print) return and the test go on.
        dialog->reject();
    });
    timer->start();
    click(print);
    // Without this, a dialog that never opened would leave the fault list empty and the test would
    // pass.
    QVERIFY(ran);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"; ")));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The PDF is turned into PNG pages only when the tool is installed and the files are kept;
    // otherwise the pictures would vanish with the temporary directory.
    if (!pdftoppm.isEmpty() && !shots.isEmpty()) {
        QProcess convert;
        convert.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("110"),
                                 QStringLiteral("-png"), out + QLatin1Char('/') + name + ".pdf",
                                 out + QLatin1Char('/') + name + QStringLiteral("_pdf")});
        QVERIFY(convert.waitForFinished(60000));
    }
}

void TstReportsEndToEnd::historyInJapaneseAndWorkshopUnits_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("file");
    QTest::newRow("actuator check") << 3 << QStringLiteral("lift.CEA");
    QTest::newRow("rotary") << 1 << QStringLiteral("indexer.SER");
    QTest::newRow("gripper") << 2 << QStringLiteral("fingers.SEG");
}

// Saves and reopens one selection, taking every shown text of the result page before and after.
// Any difference in text or visibility is a fault.
void TstReportsEndToEnd::historyInJapaneseAndWorkshopUnits()
{
    QFETCH(int, tool);
    QFETCH(QString, file);
    m_program.runSettings([](TFrmAllSetting &dialog) {
        dialog.BitBtnLanguageClick();
        QVERIFY(dialog.selectLanguage(QStringLiteral("Japanese")));
        dialog.BitBtnUnitClick();
        SchemePage *page = dialog.pageUnitScheme;
        for (int row = 1; row < page->SgUnitGroup->rowCount(); ++row) {
            // The scheme is found by its name here, and the comparison below confirms that it is
            // number 2.
            if (page->SgUnitGroup->cell(0, row) == QLatin1String("Workshop units")) {
                page->SgUnitGroup->setCurrentCell(row, 0);
                page->SgUnitGroupSelectCell(row);
            }
        }
    });
    QCOMPARE(BaseClass->Language, QStringLiteral("Japanese"));
    QCOMPARE(BaseClass->DefaultSchemeID, 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    ui::ScopedFileDialogs dialogs;
    // The same conditions as in the reports, in centimetres and grams.
    QVERIFY(tool == 3   ? actuatorResult(QStringLiteral("10"))
            : tool == 1 ? rotaryResult()
                        : gripperResult({"1", "200", "0.1", "1", "0.5"}));
    // A message on the way to the result would mean that a step was questioned or refused.
    // value(0) also works on an empty list, so the failure text can be built in either case.
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    settle();
    // Reads the global pointer anew at each call, because the form is closed after saving and the
    // history button brings up another one.
    const auto form = [tool]() -> QWidget * {
        return tool == 3 ? static_cast<QWidget *>(FrmActuator.data())
               : tool == 1 ? static_cast<QWidget *>(FrmRotary.data())
                           : static_cast<QWidget *>(FrmGurippaSelect.data());
    };
    const QMap<QString, QString> saved = shownTexts(form());
    // Guards the comparison: two nearly empty maps would agree without proving anything.
    QVERIFY(saved.size() > 20);
    kovatest::grabForm(m_shell, QStringLiteral("e2e_history_saved_") + file);
    // The answer is queued before the click that opens the file dialog; the opening further down
    // queues its own.
    dialogs->answers << path;
    if (tool == 3) {
        click(FrmActuator->resultPage->SkbSave);
        click(FrmActuator->resultPage->SkbCancel);
    } else if (tool == 1) {
        click(FrmRotary->BtnSave);
        click(FrmRotary->BtnCancel2);
        // The calculator is removed as well, so that nothing from the saved session is left for
        // the opened one to pick up.
        delete FrmMoment.data();
    } else {
        click(FrmGurippaSelect->result->SkbSave);
        click(FrmGurippaSelect->result->SkbCancel);
    }
    QVERIFY(QFile::exists(path));
    // Saving reports its success with a message. Clearing the record makes the check after opening
    // see only what the opening raised.
    m_program.messages->recorder().requests.clear();

    dialogs->answers << path;
    click(m_shell->skbHistory);
    settle();
    QVERIFY(form());
    QVERIFY2(m_program.messages->recorder().requests.isEmpty(),
             qPrintable(m_program.messages->recorder().requests.value(0).msg));
    kovatest::grabForm(m_shell, QStringLiteral("e2e_history_opened_") + file);
    const QMap<QString, QString> opened = shownTexts(form());
    QStringList differences;
    // Finds texts that changed or disappeared. A control no longer shown reads "<hidden>", which
    // keeps it apart from one that is shown but empty.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (opened.value(it.key(), QStringLiteral("<hidden>")) != it.value())
            differences << QStringLiteral("%1: \"%2\" -> \"%3\"")
                               .arg(it.key(), it.value(),
                                    opened.value(it.key(), QStringLiteral("<hidden>")));
    }
    // The loop above goes by the saved names only, so controls that appear just after opening need
    // this second pass.
    for (auto it = opened.cbegin(); it != opened.cend(); ++it) {
        if (!saved.contains(it.key()))
            differences << QStringLiteral("%1: new \"%2\"").arg(it.key(), it.value());
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u"; ")));
}

// The moc include after this line has to stay, because a Q_OBJECT class declared in a source file
// needs its generated code compiled in the same file.
KOVA_REGISTER_TEST(TstReportsEndToEnd);
#include "tst_ReportsEndToEnd.moc"
