#include "ReportPreview.h"

#include "ReportSheetWriter.h"
#include "SheetView.h"
#include "SystemIni.h"
#include "forms/FormTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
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

// The desktop's icon of that name, else the one Qt's printing support ships for its own
// preview, else the style's.
QIcon toolIcon(const QWidget *widget, const char *name, int fallback)
{
    const QString theme = QString::fromLatin1(name);
    if (QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    const QString shipped =
        QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-24.png").arg(theme);
    if (QFile::exists(shipped))
        return QIcon(shipped);
    return fallback >= 0 ? widget->style()->standardIcon(QStyle::StandardPixmap(fallback))
                         : QIcon();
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

    QAction *printAction = addToolAction(QStringLiteral("ActPrint"), "print", -1);
    printAction->setShortcut(QKeySequence::Print);
    connect(printAction, &QAction::triggered, this, &ReportPreview::print);
    m_toolBar->addSeparator();
    addZoomBox();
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
    QAction *close = addToolAction(QStringLiteral("ActClose"), "window-close",
                                   QStyle::SP_DialogCloseButton);
    connect(close, &QAction::triggered, this, &QDialog::reject);

    connect(m_sheets, &SheetView::zoomChanged, this, &ReportPreview::showZoom);
    showZoom(m_sheets->zoom());
    m_sheets->setFocus();
}

ReportPreview::~ReportPreview() = default;

const QList<qreal> &ReportPreview::zoomSteps()
{
    static const QList<qreal> steps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    return steps;
}

QString ReportPreview::zoomText(qreal zoom)
{
    return QString::number(std::lround(zoom * 100.0)) + QLatin1Char('%');
}

QAction *ReportPreview::addToolAction(const QString &name, const char *icon, int fallbackIcon)
{
    QAction *action = m_toolBar->addAction(toolIcon(this, icon, fallbackIcon),
                                           previewText(name + QLatin1String(".Caption")));
    action->setObjectName(name);
    const QString hint = previewText(name + QLatin1String(".Hint"));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}

void ReportPreview::addZoomBox()
{
    QAction *out = addToolAction(QStringLiteral("ActZoomOut"), "zoom-out", -1);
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
    m_zoomBox->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{1,3}\\s*%?\\s*")), m_zoomBox));
    connect(m_zoomBox, &QComboBox::textActivated, this, &ReportPreview::applyZoomText);
    // A zoom typed in and not listed: the box only reports listed ones as chosen.
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { applyZoomText(m_zoomBox->lineEdit()->text()); });
    m_toolBar->addWidget(m_zoomBox);

    QAction *in = addToolAction(QStringLiteral("ActZoomIn"), "zoom-in", -1);
    in->setShortcut(QKeySequence::ZoomIn);
    in->setPriority(QAction::LowPriority);
    connect(in, &QAction::triggered, this, &ReportPreview::zoomIn);
    QAction *fit = addToolAction(QStringLiteral("ActFitWidth"), "fit-width", -1);
    connect(fit, &QAction::triggered, this, &ReportPreview::fitWidth);
}

void ReportPreview::addPageTurning()
{
    m_toolBar->addSeparator();
    m_previous = addToolAction(QStringLiteral("ActPreviousPage"), "go-previous",
                               QStyle::SP_ArrowBack);
    m_previous->setPriority(QAction::LowPriority);
    connect(m_previous, &QAction::triggered, this,
            [this] { m_sheets->showPage(m_sheets->currentPage() - 1); });
    m_pageLabel = new QLabel(m_toolBar);
    m_pageLabel->setObjectName(QStringLiteral("PageNumber"));
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    m_toolBar->addWidget(m_pageLabel);
    m_next = addToolAction(QStringLiteral("ActNextPage"), "go-next", QStyle::SP_ArrowForward);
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
    QAction *action = addToolAction(name, "document-save", QStyle::SP_DialogSaveButton);
    connect(action, &QAction::triggered, this, [this, filter, suffix, save] {
        const QString path =
            QFileDialog::getSaveFileName(this, QString(), core::lastUsedFolder(), filter);
        if (path.isEmpty())
            return;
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
    if (!result.ok && !result.messageKey.isEmpty())
        showOutputFailure(result.messageKey);
}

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
    const int listed = m_zoomBox->findText(text);
    if (listed >= 0)
        m_zoomBox->setCurrentIndex(listed);
    m_zoomBox->setEditText(text);
}

void ReportPreview::showPage(int index)
{
    m_pageLabel->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(m_pages.size()));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < m_pages.size());
}

} // namespace report
