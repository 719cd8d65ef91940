#include "TFrmGurippaSelect.h"

#include "CommonGui.h"
#include "Globals.h"

QPointer<TFrmGurippaSelect> FrmGurippaSelect;

TFrmGurippaSelect::TFrmGurippaSelect(QWidget *parent)
    : ToolStandInForm(QStringLiteral("FrmGurippaSelect"), ToolType == 5, parent)
{
}

TFrmGurippaSelect::~TFrmGurippaSelect()
{
    // Cleared, not freed: the frame is a child of this form's controls and goes with them.
    FocusShape.clear();
}
