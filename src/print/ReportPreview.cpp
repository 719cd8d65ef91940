/*
 * Shows laid-out report pages in a dialog and lets the user zoom, turn pages, print, save and
 * close from a tool bar. The zoom and the current page live in the SheetView: buttons and the zoom
 * box ask it for a change, and its zoomChanged and currentPageChanged signals bring the new state
 * back to the tool bar. Printing goes through the function handed in, saving through exportPdf or
 * exportSheet. The pages are held as pointers, so they must outlive the window. The constructor
 * makes the tool bar and the sheet view first, because the steps that add buttons use both.
 */
#include "ReportPreview.h"

#include "ReportSheetWriter.h"
#include "SheetView.h"
#include "SystemIni.h"
#include "forms/FormTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// The texts of the preview live with those of the print dialog that opens it.
QString previewText(const QString &item)
{
    return ui::itemText(QStringLiteral("FrmPrint"), item);
}

// The pictures of the tool bar's buttons, drawn in its text colour: the style has none for
// most of them, and drawing them decodes no picture file.
enum class Glyph { Print, ZoomIn, ZoomOut, FitWidth, Previous, Next, Save, Close };

// Draws on a 24 x 24 grid whatever the pixel density. The colour is read from the widget's palette
// once, so an icon keeps it when the palette changes later.
QIcon drawnIcon(const QWidget *widget, Glyph glyph)
{
    constexpr int kSide = 24;
    QPixmap pixmap(kSide * 2, kSide * 2); // drawn at twice the size, sharp on a dense screen
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(widget->palette().color(QPalette::ButtonText), 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    switch (glyph) {
    case Glyph::Print:
        p.drawRect(QRectF(7, 3.5, 10, 6));   // the paper going in
        p.drawRoundedRect(QRectF(3.5, 9.5, 17, 8), 1.5, 1.5);
        // Filled white to cover the stretch of the printer's lower edge, at y 17.5, that runs
        // behind the sheet from y 14.5 to 20.5.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14.5, 10, 6)); // the printed sheet
        break;
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        if (glyph == Glyph::ZoomIn)
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
        break;
    case Glyph::FitWidth:
        p.drawRect(QRectF(6.5, 3.5, 11, 17));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        p.drawPolyline(QPolygonF({QPointF(4.5, 9.5), QPointF(2, 12), QPointF(4.5, 14.5)}));
        p.drawPolyline(QPolygonF({QPointF(19.5, 9.5), QPointF(22, 12), QPointF(19.5, 14.5)}));
        break;
    case Glyph::Previous:
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        p.drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
        break;
    case Glyph::Next:
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        p.drawPolyline(QPolygonF({QPointF(13, 6), QPointF(19, 12), QPointF(13, 18)}));
        break;
    case Glyph::Save:
        p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 1.5, 1.5);
        p.drawRect(QRectF(8, 4.5, 8, 5));   // the shutter
        p.drawRect(QRectF(7.5, 13, 9, 6.5)); // the label
        break;
    case Glyph::Close:
        p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 17.5));
        p.drawLine(QPointF(17.5, 6.5), QPointF(6.5, 17.5));
        break;
    }
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

} // namespace

ReportPreview::ReportPreview(const QList<const ReportPage *> &pages, PrintFunction print,
                             QWidget *parent)
    : QDialog(parent), m_pages(pages), m_print(std::move(print))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(previewText(QStringLiteral("ReportPreview.Caption")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_sheets = new SheetView(pages, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_sheets, 1);

    QAction *printAction =
        addToolAction(QStringLiteral("ActPrint"), drawnIcon(this, Glyph::Print));
    printAction->setShortcut(QKeySequence::Print);
    connect(printAction, &QAction::triggered, this, &ReportPreview::print);
    m_toolBar->addSeparator();
    addZoomBox();
    // With a single page the page label and both turning buttons stay null and currentPageChanged
    // is left unconnected, so showPage, which uses them, is not called.
    if (pages.size() > 1)
        addPageTurning();
    m_toolBar->addSeparator();
    addSaveAction(QStringLiteral("ActPdf"), QStringLiteral("PDF (*.pdf)"),
                  QStringLiteral(".pdf"), exportPdf);
    // Pictures only (the printed terms of use) would give an empty spreadsheet.
    if (hasTexts(pages))
        addSaveAction(QStringLiteral("ActSheet"), QStringLiteral("CSV (*.csv)"),
                      QStringLiteral(".csv"), exportSheet);
    m_toolBar->addSeparator();
    QAction *close =
        addToolAction(QStringLiteral("ActClose"), drawnIcon(this, Glyph::Close));
    connect(close, &QAction::triggered, this, &QDialog::reject);

    connect(m_sheets, &SheetView::zoomChanged, this, &ReportPreview::showZoom);
    // No signal reports the zoom the view starts with, so the box is filled by hand.
    showZoom(m_sheets->zoom());
    m_sheets->setFocus();
}

ReportPreview::~ReportPreview()
{
    // The zoom box's editor reports a finished edit when it loses the focus as the children go,
    // after this is no longer a preview: nothing of this may answer it then.
    if (m_zoomBox) {
        // The box and its editor are connected separately; naming this as receiver also drops the
        // lambda, whose context object it is.
        m_zoomBox->disconnect(this);
        if (QLineEdit *editor = m_zoomBox->lineEdit())
            editor->disconnect(this);
    }
}

const QList<qreal> &ReportPreview::zoomSteps()
{
    // Must stay in ascending order: zoomIn takes the first larger step and zoomOut searches from
    // the back.
    static const QList<qreal> steps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    return steps;
}

QString ReportPreview::zoomText(qreal zoom)
{
    // Rounds because a product can fall just short: 1.15 * 100.0 is a little under 115 and would
    // be cut to 114%.
    return QString::number(std::lround(zoom * 100.0)) + QLatin1Char('%');
}

// The name serves as object name and as the stem of the text items, such as ActPdf.Caption and
// ActPdf.Hint. Without a hint the action keeps Qt's default tool tip, made from its text.
QAction *ReportPreview::addToolAction(const QString &name, const QIcon &icon)
{
    QAction *action = m_toolBar->addAction(icon,
                                           previewText(name + QLatin1String(".Caption")));
    action->setObjectName(name);
    const QString hint = previewText(name + QLatin1String(".Hint"));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}

void ReportPreview::addZoomBox()
{
    QAction *out = addToolAction(QStringLiteral("ActZoomOut"), drawnIcon(this, Glyph::ZoomOut));
    out->setShortcut(QKeySequence::ZoomOut);
    out->setPriority(QAction::LowPriority); // its icon says it: no text beside it
    connect(out, &QAction::triggered, this, &ReportPreview::zoomOut);

    m_zoomBox = new QComboBox(m_toolBar);
    m_zoomBox->setObjectName(QStringLiteral("ZoomBox"));
    m_zoomBox->setToolTip(previewText(QStringLiteral("ZoomBox.Hint")));
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->setMinimumContentsLength(5);
    for (qreal step : zoomSteps())
        m_zoomBox->addItem(zoomText(step));
    // Takes one to three digits with an optional percent sign, such as 75, 75% or 75 %. Values
    // beyond the zoom range pass here and are clamped by setZoom.
    m_zoomBox->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{1,3}\\s*%?\\s*")), m_zoomBox));
    connect(m_zoomBox, &QComboBox::textActivated, this, &ReportPreview::applyZoomText);
    // A zoom typed in and not listed: the box only reports listed ones as chosen.
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { applyZoomText(m_zoomBox->lineEdit()->text()); });
    m_toolBar->addWidget(m_zoomBox);

    QAction *in = addToolAction(QStringLiteral("ActZoomIn"), drawnIcon(this, Glyph::ZoomIn));
    in->setShortcut(QKeySequence::ZoomIn);
    in->setPriority(QAction::LowPriority);
    connect(in, &QAction::triggered, this, &ReportPreview::zoomIn);
    QAction *fit =
        addToolAction(QStringLiteral("ActFitWidth"), drawnIcon(this, Glyph::FitWidth));
    connect(fit, &QAction::triggered, this, &ReportPreview::fitWidth);
}

void ReportPreview::addPageTurning()
{
    m_toolBar->addSeparator();
    m_previous =
        addToolAction(QStringLiteral("ActPreviousPage"), drawnIcon(this, Glyph::Previous));
    m_previous->setPriority(QAction::LowPriority);
    // The buttons only ask for a page. Label and enabled state follow from currentPageChanged,
    // which also covers turning by scrolling.
    connect(m_previous, &QAction::triggered, this,
            [this] { m_sheets->showPage(m_sheets->currentPage() - 1); });
    m_pageLabel = new QLabel(m_toolBar);
    m_pageLabel->setObjectName(QStringLiteral("PageNumber"));
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    m_toolBar->addWidget(m_pageLabel);
    m_next = addToolAction(QStringLiteral("ActNextPage"), drawnIcon(this, Glyph::Next));
    m_next->setPriority(QAction::LowPriority);
    connect(m_next, &QAction::triggered, this,
            [this] { m_sheets->showPage(m_sheets->currentPage() + 1); });
    connect(m_sheets, &SheetView::currentPageChanged, this, &ReportPreview::showPage);
    showPage(m_sheets->currentPage());
}

void ReportPreview::addSaveAction(
    const QString &name, const QString &filter, const QString &suffix,
    std::function<OutputResult(const QList<const ReportPage *> &, const QString &)> save)
{
    QAction *action = addToolAction(name, drawnIcon(this, Glyph::Save));
    connect(action, &QAction::triggered, this, [this, filter, suffix, save] {
        const QString path =
            QFileDialog::getSaveFileName(this, QString(), core::lastUsedFolder(), filter);
        if (path.isEmpty())
            return;
        // Remembered before the save, so the folder is kept even when the save fails.
        core::rememberUsedFolder(path);
        QString file = path;
        if (!file.endsWith(suffix, Qt::CaseInsensitive))
            file += suffix;
        const OutputResult result = save(m_pages, file);
        if (!result.ok)
            showOutputFailure(result.messageKey);
    });
}

void ReportPreview::zoomIn()
{
    const qreal now = m_sheets->zoom();
    const auto &steps = zoomSteps();
    // The 0.1 % margin keeps a zoom that sits on a step, give or take rounding, from finding that
    // same step: from 1.0 the search wants more than 1.001 and gives 1.25. From a typed 1.1 it
    // also gives 1.25.
    const auto next = std::find_if(steps.begin(), steps.end(),
                                   [now](qreal step) { return step > now * 1.001; });
    m_sheets->setZoom(next != steps.end() ? *next : steps.last());
}

void ReportPreview::zoomOut()
{
    const qreal now = m_sheets->zoom();
    const auto &steps = zoomSteps();
    const auto next = std::find_if(steps.rbegin(), steps.rend(),
                                   [now](qreal step) { return step < now * 0.999; });
    m_sheets->setZoom(next != steps.rend() ? *next : steps.first());
}

void ReportPreview::fitWidth()
{
    m_sheets->setZoom(m_sheets->fitWidthZoom());
}

void ReportPreview::print()
{
    if (!m_print)
        return;
    const OutputResult result = m_print(this);
    // A cancelled print dialog has no key and is passed over in silence.
    if (!result.ok && !result.messageKey.isEmpty())
        showOutputFailure(result.messageKey);
}

// For "75 %" the sign goes, the rest is trimmed to 75 and the zoom becomes 0.75. Text without a
// positive number leaves the zoom alone, and the box then returns to the zoom in force.
void ReportPreview::applyZoomText(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('%'));
    bool ok = false;
    const int percent = digits.trimmed().toInt(&ok);
    if (ok && percent > 0)
        m_sheets->setZoom(percent / 100.0);
    // A zoom out of range was clamped: the box shows the one in force.
    showZoom(m_sheets->zoom());
}

void ReportPreview::showZoom(qreal zoom)
{
    const QString text = zoomText(zoom);
    // Setting the index or text from code does not emit textActivated, so this cannot start
    // applyZoomText again. A zoom such as 110% is not listed and goes in as text alone.
    const int listed = m_zoomBox->findText(text);
    if (listed >= 0)
        m_zoomBox->setCurrentIndex(listed);
    m_zoomBox->setEditText(text);
}

// index counts from 0 and the label from 1: index 0 of 3 pages reads 1 / 3 with the previous
// button off.
void ReportPreview::showPage(int index)
{
    m_pageLabel->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(m_pages.size()));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < m_pages.size());
}

} // namespace report
