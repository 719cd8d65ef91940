#pragma once

#include "ReportForm.h"

#include "CommonRecords.h"
#include "forms/LazyForm.h"

#include <QPointer>
#include <QStringList>

// The one-page report of the gripper tool. It reads nothing from the tool's form: everything
// comes from the print record the tool fills and the print dialog completes. The input,
// specification and load-factor rows are created at each fill, as many as the record holds.
class TFrmpringdetael : public ReportForm
{
    Q_OBJECT

public:
    // Also advances the start-up gauge by its last 15.
    explicit TFrmpringdetael(QWidget *parent = nullptr);
    ~TFrmpringdetael() override;

    // The chart box of the characteristics, design px: the gripper tool draws its chart
    // picture for it.
    static constexpr QSizeF kChartSize{324.0, 194.0};

    // Reads the dialog's header fields into its record, then fills from it.
    void FillForPrint(TFrmPrint &dialog) override;
    // Fills the whole page from Para; a second fill replaces every row of the first.
    void FillReport(TPrintPara Para);
    void BuildRows(const TPrintPara &Para);
    void BuildLoadTable(const TPrintPara &Para);

    // Names of the elements created by the last fill, as the design's run-time lists.
    QStringList InputNameLabels;
    QStringList InputSubLabels;
    QStringList SpecNameLabels;
    QStringList SpecSubLabels;
    QStringList LoadCellLabels;
    QStringList LoadRowShapes;

private:
    void buildLayout();
    // The report's tables for the spreadsheet, for the rows of this fill; specialityAddRow is
    // the characteristics row (5 or 6) whose second name line the page shows, 0 for none.
    void describeSheet(const TPrintPara &Para, int specialityAddRow);
    // The characteristics' chart: the record's drawing, else the picture of its chart file.
    void showChart(const TPrintPara &Para);
    void buildNameValueRows(const QList<TInPutNameValue> &rows, const QString &prefix, qreal left,
                            qreal top, QStringList &names, QStringList &subs);
    QString m_lastChart;
};

// Made on first use by the maker start-up installs.
extern ui::LazyForm<TFrmpringdetael> Frmpringdetael;
