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
    fitHeaderFields();
    for (report::ReportPage &p : m_pages)
        p.layout();
}

void ReportForm::addHeaderFields()
{
    constexpr qreal kLine = 16.0;
    report::ReportPage &p = page();
    p.addText(QStringLiteral("QRLblCaption"), QRectF(46, 91, 0, kLine)).autoSize = true;
    p.addRightAlignedText(QStringLiteral("QRLblUser"), kUserLabelRight, 91);
    p.addRightAlignedText(QStringLiteral("QRLblDate"), kDateLabelRight, 91);
    // The title and the user's name wrap onto a second line in the band (fitHeaderFields).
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
    if (!caption || !user || !userLabel || !dateLabel || !caption->wordWrap)
        return;
    // Each value runs up to the caption of the next field, whose width its language gives.
    constexpr qreal kGap = 8.0;
    report::layoutElement(*userLabel);
    report::layoutElement(*dateLabel);
    caption->rect.setRight(std::max(caption->rect.left() + 1, userLabel->laidRect.left() - kGap));
    user->rect.setRight(std::max(user->rect.left() + 1, dateLabel->laidRect.left() - kGap));
    // One line stands level with the captions; two fill the band between its rules (83, 118).
    for (report::Element *e : {caption, user}) {
        e->rect.setTop(91);
        e->rect.setHeight(16);
        report::layoutElement(*e);
        if (e->laidLines.size() > 1) {
            e->rect.setTop(84);
            e->rect.setHeight(33);
        }
    }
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

void ReportForm::addSetRowsAndChart(Qt::Alignment singleHeading, const QSizeF &chartSize)
{
    constexpr qreal kLine = 16.0;
    constexpr qreal kSetRow = 35.0; // two lines of 10 pt
    report::ReportPage &p = page();
    const auto pair = [&p](int n, qreal top, qreal valueX) {
        report::Element &caption = p.addText(QStringLiteral("Lblpinfan%1_1").arg(n),
                                             QRectF(46, top + 2, 148, kSetRow - 4));
        caption.wordWrap = true;
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        report::Element &value = p.addText(QStringLiteral("Lblpinfan%1_2").arg(n),
                                           QRectF(valueX, top + 2, 414 - valueX, kSetRow - 4));
        value.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    pair(1, 163, 202);
    p.addText(QStringLiteral("Lbldanti"), QRectF(47, 163 + kSetRow + 4, 355, kLine), QString(),
              {}, singleHeading);
    const qreal single = 163 + kSetRow + 26;
    pair(2, single, 201);
    pair(3, single + kSetRow, 201);
    for (qreal y : {163.0, 163 + kSetRow, single, single + kSetRow, single + 2 * kSetRow})
        p.addHRule(38, 417, y);
    // The single-units heading spans both columns.
    p.addVRule(196, 163, 163 + kSetRow);
    p.addVRule(196, single, single + 2 * kSetRow);

    const qreal chartTop = single + 2 * kSetRow;
    p.addText(QStringLiteral("QRLblProperty"), QRectF(41, chartTop + 4, 0, kLine)).autoSize = true;
    p.addImage(QStringLiteral("QRImg"), QRectF(QPointF(47, chartTop + 22), chartSize));
}

void ReportForm::addTimeRows(qreal top)
{
    constexpr qreal kLine = 16.0;
    constexpr qreal kBottom = 602.0; // the set box's bottom rule
    const qreal pitch = (kBottom - top) / 5;
    report::ReportPage &p = page();
    p.addVRule(201, top, kBottom);
    p.addVRule(330, top, kBottom);
    for (int row = 1; row <= 5; ++row) {
        const qreal rule = top + pitch * (row - 1);
        p.addHRule(38, 417, rule);
        const qreal y = rule + (pitch - kLine) / 2;
        p.addText(QStringLiteral("LblT%1").arg(row), QRectF(40, y, 159, kLine));
        p.addText(QStringLiteral("EdtT%1").arg(row), QRectF(220, y, 100, kLine));
        p.addText(QStringLiteral("BtnT%1").arg(row), QRectF(355, y, 55, kLine));
    }
}
