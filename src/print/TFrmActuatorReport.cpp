#include "TFrmActuatorReport.h"


QPointer<TFrmActuatorReport> FrmActuatorReport;

namespace {
// Input rows of the design page: name, value and unit columns, one row every 20 pixels.
constexpr int kFirstRowTop = 300;
constexpr int kRowHeight = 20;
} // namespace

TFrmActuatorReport::TFrmActuatorReport(QWidget *parent)
    : ReportForm(QStringLiteral("FrmActuatorReport"), parent)
{
    addLabel(QStringLiteral("QRLabelTitle"), QRect(40, 40, 714, 30));
    for (int n = 1; n <= kInputRows; ++n) {
        const int top = kFirstRowTop + (n - 1) * kRowHeight;
        addLabel(QStringLiteral("QRLabel%1_1").arg(n), QRect(40, top, 300, kRowHeight));
        addLabel(QStringLiteral("QRLabel%1_2").arg(n), QRect(350, top, 200, kRowHeight));
        addLabel(QStringLiteral("QRLabel%1_3").arg(n), QRect(560, top, 150, kRowHeight));
    }
    applyTexts();
}

TFrmActuatorReport::~TFrmActuatorReport() = default;

void TFrmActuatorReport::ClearInputRows()
{
    for (int n = 1; n <= kInputRows; ++n) {
        for (int column = 1; column <= 3; ++column) {
            setText(QStringLiteral("QRLabel%1_%2").arg(n).arg(column), QString());
        }
    }
    RowIndex = 1;
}
