#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class PictureBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// The controller chooser: the caller fills SGModel (column 0 part number, 1 name, 2 the
// controller number), shows the dialog modally and reads IsOK and the current row. Created at
// start-up and kept; creating it shows nothing. The controller pictures and texts come with
// the actuator tool's controller change.
class TFrmGurippaChange : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmGurippaChange(QWidget *parent = nullptr);
    ~TFrmGurippaChange() override;

    QString formName() const override { return QStringLiteral("FrmGurippaChange"); }

    bool MemoMode = false;
    bool IsOK = false;

    QLabel *LblModleChange = nullptr;
    StringGrid *SGModel = nullptr;
    QFrame *Panel7 = nullptr;
    PictureBox *Image3 = nullptr;
    QPlainTextEdit *MemContrlText = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    QLabel *labHint = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildClient();
};

extern QPointer<TFrmGurippaChange> FrmGurippaChange;
