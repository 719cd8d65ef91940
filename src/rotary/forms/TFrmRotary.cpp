#include "TFrmRotary.h"

#include "Globals.h"

QPointer<TFrmRotary> FrmRotary;

TFrmRotary::TFrmRotary(QWidget *parent)
    : ToolStandInForm(QStringLiteral("FrmRotary"), ToolType == 4, parent)
{
}

TFrmRotary::~TFrmRotary() = default;
