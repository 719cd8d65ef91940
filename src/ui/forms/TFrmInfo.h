#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QLabel;
class QToolButton;

// A confirmation with a title, three lines of explanation and the buttons OK and Return.
// The caller shows it modally and reads IsOK.
class TFrmInfo : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmInfo(QWidget *parent = nullptr);
    ~TFrmInfo() override;

    QString formName() const override { return QStringLiteral("FrmInfo"); }
    void applyTexts();

    bool IsOK = false;

    QLabel *LblTitle = nullptr;
    QLabel *Lblinfo1 = nullptr;
    QLabel *Lblinfo2 = nullptr;
    QLabel *Lblinfo3 = nullptr;
    QToolButton *BtnOk = nullptr;
    QToolButton *BtnReturn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnOkClick();
    void BtnReturnClick();
    void buildClient();
};

// Created once by the first caller and kept.
extern QPointer<TFrmInfo> FrmInfo;
