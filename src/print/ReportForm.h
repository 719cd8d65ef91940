#pragma once

#include "ComponentList.h"
#include "ReportHtmlWriter.h"
#include "ReportOutput.h"
#include "ReportPage.h"

#include <QWidget>

#include <memory>

class QPrinter;
class TFrmPrint;

// The base of every report of the program. A report is a hidden form (never shown) that owns
// one or more design pages (report::ReportPage: named text, memo, image, frame and line
// elements in 794 x 1123 design px, the whole A4 sheet) and its own QPrinter, whose settings
// from the printer set-up stay with the instance.
//
// How a tool's report plugs in:
//   1. Derive from ReportForm (from ToolFormReport for a report that copies the controls of a
//      tool form), build the fixed layout in the constructor with page().addText, addMemo,
//      addImage, addFrame, addLine (names as the design gives them).
//   2. Implement the tool's own FillReport(...) that copies texts into the elements by name
//      (page().setText(name, text)).
//   3. Override FillForPrint(TFrmPrint &) to run that fill for the print dialog (the gripper
//      report calls dialog.ReadInputs() first and reads dialog.PrintPara; the others read the
//      dialog's controls as typed). The dialog dispatches on ToolType at each press (0/3
//      FrmActuatorReport, 1/4 FrmRotaryReport, 2/5 Frmpringdetael). A report whose
//      HasLayout() answers false (a stand-in) makes preview, print, set-up and export do
//      nothing.
//   4. The dialog then calls Prepare() (layout, once per fill) and one output: Preview(),
//      Print(), PrinterSetup() or ExportHtml(); ExportPdf() serves the preview and tests.
// Helpers for the fill: report::controlText (the text a tool form's control shows),
// report::recordChart (a chart recorded as a drawing for its report box), report::reportLogo (the
// page-header logo, QRImage5), report::wrapByUnits (line rules counted in code-page units).
// Outputs never throw; a failure comes back as a message key that the caller shows.
class ReportForm : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    ReportForm(const QString &formName, QWidget *parent);
    ~ReportForm() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return m_formName; }

    static constexpr QSize kPageSize{794, 1123};

    // The first page, and every page (a report that needs more adds them).
    report::ReportPage &page() { return m_pages.first(); }
    const report::ReportPage &page() const { return m_pages.first(); }
    report::ReportPage &addPage();
    int pageCount() const { return int(m_pages.size()); }
    report::ReportPage &pageAt(int index) { return m_pages[index]; }
    QList<const report::ReportPage *> pages() const;

    // Text of the named element of the first page (empty when missing); setting it answers
    // false when there is no such element.
    QString text(const QString &name) const { return page().text(name); }
    bool setText(const QString &name, const QString &text) { return page().setText(name, text); }

    // The print dialog's hooks (see above). Before preview and print the dialog also calls
    // ApplyTexts(); before set-up and HTML export it does not.
    virtual bool HasLayout() const { return true; }
    virtual void FillForPrint(TFrmPrint &dialog);

    // The language texts of this report: the language's report font on every text element
    // and the caption of each element that has an item "<name>.Caption" in the report's
    // element.
    void ApplyTexts();
    // The family of the report's texts: the shipped font the language names for reports
    // (ReportFontName of its font element), else the shipped Latin font.
    QString fontFamily() const { return m_family; }
    // A font of the report's family, for texts a report builds at run time.
    report::ReportFont reportFont(qreal pointSize = 10.0, bool bold = false) const;
    // Lays out every page once; every output then draws that result.
    void Prepare();

    report::OutputResult Preview(QWidget *parent = nullptr);
    report::OutputResult Print();
    report::OutputResult PrinterSetup(QWidget *parent = nullptr);
    report::OutputResult ExportPdf(const QString &path);
    report::HtmlExportResult ExportHtml(const report::HtmlExportPaths &paths);
    // The first page as an image of scale x 794 x 1123 (prepared first when needed).
    QImage RenderImage(qreal scale = 1.0);

    // This report's printer; created on first use, A4, whole sheet. A preview alone does not
    // use it: making it loads the printing system.
    QPrinter &printer();
    // Whether the printer has been made (and the printing system loaded with it).
    bool hasPrinter() const { return m_printer != nullptr; }

protected:
    // A text element of the first page; geometry is the element's rect in design px.
    report::Element &addLabel(const QString &name, const QRect &geometry,
                              const QString &caption = {});
    // The title band's fields: the captions and values of the title, the user and the date.
    // The user's and the date's captions end at fixed x; the title and the user's name take
    // the room up to the next caption and wrap within the band, cut with an ellipsis after
    // the lines it holds.
    void addHeaderFields();
    static constexpr qreal kCaptionLeft = 113;
    static constexpr qreal kUserLabelRight = 400;
    static constexpr qreal kUserLeft = 408;
    static constexpr qreal kDateLabelRight = 659;
    static constexpr qreal kDateLeft = 662;
    // One spreadsheet row: a cell of each named element.
    static report::SheetRow sheetRow(std::initializer_list<const char *> names);
    // The spreadsheet tables every report starts with (the title, the header fields and the
    // result heading) and ends with (the remarks and the version).
    void addSheetHead();
    void addSheetFoot();
    // The footer's version line: "Version: " and the program's version.
    void setVersionText();
    // Kept for the reports that still call it: applies the language texts.
    void applyTexts() { ApplyTexts(); }

private:
    // Widens the title and the user's name up to the caption that follows each and keeps
    // their lines inside the band.
    void fitHeaderFields();
    // A printer whose printing could not start refuses every later print: a copy replaces it.
    report::OutputResult keepPrinterUsable(const report::OutputResult &printed);

    ComponentList m_components;
    QString m_formName;
    QList<report::ReportPage> m_pages;
    std::unique_ptr<QPrinter> m_printer;
    QString m_family = report::kLatinFamily;
};
