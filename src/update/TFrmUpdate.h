#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QLabel;
class TSkinButton;

// The online update wizard. This version cannot update itself: the wizard says so and offers
// to close.
class TFrmUpdate : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmUpdate(QWidget *parent = nullptr);
    ~TFrmUpdate() override;

    QString formName() const override { return QStringLiteral("FrmUpdate"); }

    QLabel *labTitle = nullptr;
    QLabel *LblNotice = nullptr;
    TSkinButton *skbClose = nullptr;
};

extern QPointer<TFrmUpdate> FrmUpdate;

// An update was downloaded and update.bat written; false at start, set only by the wizard.
extern bool UpdatePending;
