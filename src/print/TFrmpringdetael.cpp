#include "TFrmpringdetael.h"

#include "forms/TFrmSplash.h"

QPointer<TFrmpringdetael> Frmpringdetael;

TFrmpringdetael::TFrmpringdetael(QWidget *parent)
    : ReportForm(QStringLiteral("Frmpringdetael"), parent)
{
    addLabel(QStringLiteral("QRLabelTitle"), QRect(40, 40, 714, 30));
    applyTexts();
    TFrmSplash::StepProgress(15);
}

TFrmpringdetael::~TFrmpringdetael() = default;
