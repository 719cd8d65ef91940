#pragma once

#include "skin/TFrmShell.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name and the memo of a unit scheme; OK only with both filled in.
class TFrmUnitAdd : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmUnitAdd(QWidget *parent = nullptr);
    ~TFrmUnitAdd() override;

    QString formName() const override { return QStringLiteral("FrmUnitAdd"); }

    void BitBtnOKClick();
    void BitBtnCancelClick();

    bool Accepted = false;

    QLabel *labTitle = nullptr;
    QLabel *LabSchemeName = nullptr;
    QLineEdit *EdiSchemeName = nullptr;
    QLabel *LabMemo = nullptr;
    QLineEdit *EdiMemo = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnCancel = nullptr;
};
