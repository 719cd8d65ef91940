#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QAction;
class QLabel;
class QScrollArea;
class TSkinButton;

// The Japanese terms of use, a fixed black-and-white picture, shown from the terms screen of
// another language; the terms screen sets its title and button captions.
class TFrmAgreement_Japen : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmAgreement_Japen(QWidget *parent = nullptr);
    ~TFrmAgreement_Japen() override;

    QString formName() const override { return QStringLiteral("FrmAgreement_Japen"); }

    void skbPrint1Click();
    void skbCloseClick();

    QAction *HelpAct = nullptr; // F1
    QLabel *labTitle1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *imgAgree = nullptr;
    TSkinButton *skbPrint1 = nullptr;
    TSkinButton *skbClose = nullptr;
};

extern QPointer<TFrmAgreement_Japen> FrmAgreement_Japen;
