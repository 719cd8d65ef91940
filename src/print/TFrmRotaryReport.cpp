#include "TFrmRotaryReport.h"

QPointer<TFrmRotaryReport> FrmRotaryReport;

TFrmRotaryReport::TFrmRotaryReport(QWidget *parent)
    : ReportForm(QStringLiteral("FrmRotaryReport"), parent)
{
    addLabel(QStringLiteral("QRLabelTitle"), QRect(40, 40, 714, 30));
}

TFrmRotaryReport::~TFrmRotaryReport() = default;
