/*
 * Holds the pages of a report and takes them from language texts to paper, preview, PDF, HTML or
 * an image. ApplyTexts sets the font family and captions, Prepare then fits the header and lays
 * out the pages, and the output methods pass the result to the report functions. Printing, preview
 * and export prepare anew each time, so changed texts are measured again. Print, the preview's
 * print button and the printer setup share one printer, made on first use.
 */
#include "ReportForm.h"

#include "Globals.h"
#include "ReportFonts.h"
#include "ReportLayout.h"
#include "ReportRenderer.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"

#include <QPrinter>

namespace {

// The language's report font when it is one the program ships; any other name would let
// the machine choose the glyphs, so it falls back to the shipped Latin font.
QString languageReportFamily()
{
    // Without BaseClass or its language object the name is empty, which also leads to the Latin
    // font.
    const QString named = BaseClass && BaseClass->Lan ? BaseClass->Lan->reportFontName()
                                                      : QString();
    return !named.isEmpty() && report::isShippedFamily(named) ? named : report::kLatinFamily;
}

} // namespace

ReportForm::ReportForm(const QString &formName, QWidget *parent)
    : QWidget(parent), m_formName(formName)
{
    setObjectName(formName);
    // Normally done at start; again here for a report made before or without it (tests).
    report::registerReportFonts(ProgramPath);
    m_pages.append(report::ReportPage());
    resize(kPageSize);
}

ReportForm::~ReportForm() = default;

// The reference points into m_pages, and adding another page may move its elements, so do not keep
// it across a further addPage. The pointers from pages() have the same limit.
report::ReportPage &ReportForm::addPage()
{
    m_pages.append(report::ReportPage());
    return m_pages.last();
}

QList<const report::ReportPage *> ReportForm::pages() const
{
    QList<const report::ReportPage *> list;
    for (const report::ReportPage &p : m_pages)
        list.append(&p);
    return list;
}

void ReportForm::FillForPrint(TFrmPrint &) {}

// The family goes to every text and memo element, named or not. A caption is replaced only where
// the element has a name and the language texts hold something for it, so other texts stay.
void ReportForm::ApplyTexts()
{
    ui::applyFormTexts(this, {});
    m_family = languageReportFamily();
    for (report::ReportPage &p : m_pages) {
        for (report::Element &e : p.elements()) {
            if (e.kind != report::ElementKind::Text && e.kind != report::ElementKind::Memo)
                continue;
            e.font.family = m_family;
            if (e.name.isEmpty())
                continue;
            const QString caption = ui::itemText(m_formName, e.name + QLatin1String(".Caption"));
            if (!caption.isEmpty())
                p.setText(e.name, caption);
        }
    }
}

// Uses the family ApplyTexts stored last, so a font asked for earlier does not follow the
// language.
report::ReportFont ReportForm::reportFont(qreal pointSize, bool bold) const
{
    report::ReportFont font;
    font.family = m_family;
    font.pointSize = pointSize;
    font.bold = bold;
    return font;
}

// The header goes first because fitting it changes the rectangles that the page layout then works
// with.
void ReportForm::Prepare()
{
    fitHeaderFields();
    for (report::ReportPage &p : m_pages)
        p.layout();
}

// The title and user fields start 1 px wide as placeholders; fitHeaderFields gives them their real
// width once the captions can be measured.
void ReportForm::addHeaderFields()
{
    constexpr qreal kLine = 16.0;
    report::ReportPage &p = page();
    p.addText(QStringLiteral("QRLblCaption"), QRectF(46, 91, 0, kLine)).autoSize = true;
    p.addRightAlignedText(QStringLiteral("QRLblUser"), kUserLabelRight, 91);
    p.addRightAlignedText(QStringLiteral("QRLblDate"), kDateLabelRight, 91);
    // The title and the user's name wrap within the band (fitHeaderFields).
    for (const auto &[name, left] : {std::pair{"QRCaption", kCaptionLeft},
                                     std::pair{"QRUser", kUserLeft}})
        p.addText(QLatin1String(name), QRectF(left, 91, 1, kLine)).wordWrap = true;
    p.addText(QStringLiteral("QRDate"), QRectF(kDateLeft, 91, 0, kLine)).autoSize = true;
}

void ReportForm::fitHeaderFields()
{
    report::ReportPage &p = page();
    report::Element *caption = p.find(QStringLiteral("QRCaption"));
    report::Element *user = p.find(QStringLiteral("QRUser"));
    report::Element *userLabel = p.find(QStringLiteral("QRLblUser"));
    report::Element *dateLabel = p.find(QStringLiteral("QRLblDate"));
    // A page lacking one of these fields, or whose title does not wrap, keeps its own header
    // positions.
    if (!caption || !user || !userLabel || !dateLabel || !caption->wordWrap)
        return;
    // Each value runs up to the caption of the next field, whose width its language gives.
    constexpr qreal kGap = 8.0;
    // The captions are right-aligned, so where they begin is known only after they are laid out.
    report::layoutElement(*userLabel);
    report::layoutElement(*dateLabel);
    // With the title starting at 100 and the next caption at 400, the right edge is max(101, 392)
    // = 392. If the caption began at 95, max(101, 87) would keep the field 1 px wide rather than
    // negative.
    caption->rect.setRight(std::max(caption->rect.left() + 1, userLabel->laidRect.left() - kGap));
    user->rect.setRight(std::max(user->rect.left() + 1, dateLabel->laidRect.left() - kGap));
    // One line stands level with the captions; longer texts take the band between its rules
    // (83, 118), as many lines as it holds whole, the last one ending with an ellipsis.
    for (report::Element *e : {caption, user}) {
        e->elide = true;
        // The tall box is set again on every call, so a value that was cut to one line last time
        // can take several once its text grows.
        e->rect.setTop(84);
        e->rect.setHeight(33);
        report::layoutElement(*e);
        if (e->laidLines.size() <= 1) {
            e->rect.setTop(91);
            e->rect.setHeight(16);
        }
    }
}

// The same object is returned until keepPrinterUsable replaces it, so do not hold the reference
// beyond a print.
QPrinter &ReportForm::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        report::setUpReportPrinter(*m_printer);
    }
    return *m_printer;
}

report::OutputResult ReportForm::Preview(QWidget *parent)
{
    Prepare();
    // The printer (and with it the printing system) is made only when Print is pressed.
    return report::previewPages(
        pages(),
        [this](QWidget *dialogParent) {
            return keepPrinterUsable(
                report::printWithDialog(printer(), pages(), dialogParent));
        },
        parent);
}

report::OutputResult ReportForm::Print()
{
    Prepare();
    return keepPrinterUsable(report::printPages(printer(), pages()));
}

// A print that failed midway can leave the printer active, and Qt does not begin a new job on an
// active one. A copy takes its place, made from the old printer before that is released.
report::OutputResult ReportForm::keepPrinterUsable(const report::OutputResult &printed)
{
    if (!printed.ok && m_printer && m_printer->printerState() == QPrinter::Active)
        m_printer = report::copyPrinter(*m_printer);
    return printed;
}

report::OutputResult ReportForm::PrinterSetup(QWidget *parent)
{
    return report::setUpPrinter(printer(), parent);
}

report::OutputResult ReportForm::ExportPdf(const QString &path)
{
    Prepare();
    return report::exportPdf(pages(), path);
}

// Exports the one page that page() gives, with the text of QRLabTitle passed along, whereas
// ExportPdf hands over the whole list.
report::HtmlExportResult ReportForm::ExportHtml(const report::HtmlExportPaths &paths)
{
    Prepare();
    return report::exportHtml(page(), paths, text(QStringLiteral("QRLabTitle")));
}

QImage ReportForm::RenderImage(qreal scale)
{
    // An existing layout is used as it is; unlike the print and export methods, this one does not
    // prepare again.
    if (!page().isLaidOut())
        Prepare();
    return report::renderPage(page(), scale);
}

report::Element &ReportForm::addLabel(const QString &name, const QRect &geometry,
                                      const QString &caption)
{
    return page().addText(name, QRectF(geometry), caption);
}

report::SheetRow ReportForm::sheetRow(std::initializer_list<const char *> names)
{
    report::SheetRow cells;
    for (const char *name : names)
        cells.append({QLatin1String(name)});
    return cells;
}

// The second table lists the six fields of addHeaderFields by name, so a field renamed there must
// be renamed here too.
void ReportForm::addSheetHead()
{
    report::ReportPage &p = page();
    p.addSheetTable({sheetRow({"QRLabTitle"})});
    p.addSheetTable({sheetRow({"QRLblCaption", "QRCaption", "QRLblUser", "QRUser", "QRLblDate",
                               "QRDate"})});
    p.addSheetTable({sheetRow({"QRLabResult"})});
}

void ReportForm::addSheetFoot()
{
    report::ReportPage &p = page();
    p.addSheetTable({sheetRow({"QRLabel16", "QRMemo1"})});
    p.addSheetTable({sheetRow({"QRLabel6", "QRVersion"})});
}

// Without BaseClass the text is just the "Version: " prefix.
void ReportForm::setVersionText()
{
    setText(QStringLiteral("QRVersion"),
            QStringLiteral("Version: ") + (BaseClass ? BaseClass->Version : QString()));
}
