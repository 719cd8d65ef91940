#pragma once

#include "skin/TFrmShell.h"
#include "forms/LazyForm.h"

#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// The chooser of the rotary model sets: one row per set (controller code and name), the
// controller's photo and description. Created at start-up and kept; creating it shows
// nothing. The caller fills the grid, runs SGModelSelectCell for the current row, shows it
// modally and reads IsOK.
class TFrmRotaryChange : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmRotaryChange(QWidget *parent = nullptr);
    ~TFrmRotaryChange() override;

    QString formName() const override { return QStringLiteral("FrmRotaryChange"); }

    // Shows the photo and the description of the controller of grid row Row.
    void SGModelSelectCell(int Row);

    bool IsOK = false;

    QLabel *LblModleChange = nullptr;
    QLabel *labHint = nullptr;
    StringGrid *SGModel = nullptr;
    QLabel *Image1 = nullptr;
    QPlainTextEdit *MemContrlText = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// Made on first use by the maker start-up installs.
extern ui::LazyForm<TFrmRotaryChange> FrmRotaryChange;
