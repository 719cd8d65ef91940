#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The chooser of the rotary model sets. Created at start-up and kept; creating it shows
// nothing. The caller shows it modally and reads IsOK.
class TFrmRotaryChange : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmRotaryChange(QWidget *parent = nullptr);
    ~TFrmRotaryChange() override;

    QString formName() const override { return QStringLiteral("FrmRotaryChange"); }

    bool IsOK = false;

    QLabel *LblTitle = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

extern QPointer<TFrmRotaryChange> FrmRotaryChange;
