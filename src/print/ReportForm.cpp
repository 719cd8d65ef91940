#include "ReportForm.h"

#include "Globals.h"
#include "ReportFonts.h"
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

report::ReportFont ReportForm::reportFont(qreal pointSize, bool bold) const
{
    report::ReportFont font;
    font.family = m_family;
    font.pointSize = pointSize;
    font.bold = bold;
    return font;
}

void ReportForm::Prepare()
{
    for (report::ReportPage &p : m_pages)
        p.layout();
}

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
    return report::previewPages(printer(), pages(), parent);
}

report::OutputResult ReportForm::Print()
{
    Prepare();
    const report::OutputResult result = report::printPages(printer(), pages());
    if (!result.ok && m_printer->printerState() == QPrinter::Active)
        m_printer = report::copyPrinter(*m_printer);
    return result;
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

report::HtmlExportResult ReportForm::ExportHtml(const report::HtmlExportPaths &paths)
{
    Prepare();
    return report::exportHtml(page(), paths, text(QStringLiteral("QRLabTitle")));
}

QImage ReportForm::RenderImage(qreal scale)
{
    if (!page().isLaidOut())
        Prepare();
    return report::renderPage(page(), scale);
}

report::Element &ReportForm::addLabel(const QString &name, const QRect &geometry,
                                      const QString &caption)
{
    return page().addText(name, QRectF(geometry), caption);
}
