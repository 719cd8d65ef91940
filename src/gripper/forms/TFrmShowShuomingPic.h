#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class PictureBox;

// The explanation picture of a gripper series, shown from the condition page.
class TFrmShowShuomingPic : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmShowShuomingPic(QWidget *parent = nullptr);
    ~TFrmShowShuomingPic() override;

    QString formName() const override { return QStringLiteral("FrmShowShuomingPic"); }

    PictureBox *Image1 = nullptr;
};

// Created on first use with the main window as owner, so it goes before the application.
extern QPointer<TFrmShowShuomingPic> FrmShowShuomingPic;
