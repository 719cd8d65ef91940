#pragma once

#include "ReportOutput.h"

#include <QDialog>
#include <QList>

#include <functional>

class QAction;
class QComboBox;
class QIcon;
class QLabel;
class QToolBar;

namespace report {

class SheetView;

// The report's preview window: the prepared pages on a grey backdrop with a tool bar to zoom,
// turn the pages, print, save them as PDF or spreadsheet and close. It needs no printer: the
// printing system is asked only when the user presses Print, through print.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(const QList<const ReportPage *> &pages, PrintFunction print, QWidget *parent);
    ~ReportPreview() override;

    SheetView *sheets() const { return m_sheets; }
    // The zooms the zoom box lists and zooming in and out steps through, 1.0 being 100 %.
    static const QList<qreal> &zoomSteps();
    // The zoom as the zoom box shows it ("100%").
    static QString zoomText(qreal zoom);

    void zoomIn();
    void zoomOut();
    void fitWidth();
    void print();

private:
    QAction *addToolAction(const QString &name, const QIcon &icon);
    void addZoomBox();
    void addPageTurning();
    void addSaveAction(const QString &name, const QString &filter, const QString &suffix,
                       std::function<OutputResult(const QList<const ReportPage *> &,
                                                  const QString &)> save);
    void applyZoomText(const QString &text);
    void showZoom(qreal zoom);
    void showPage(int index);

    QList<const ReportPage *> m_pages;
    PrintFunction m_print;
    QToolBar *m_toolBar = nullptr;
    SheetView *m_sheets = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLabel *m_pageLabel = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
};

} // namespace report
