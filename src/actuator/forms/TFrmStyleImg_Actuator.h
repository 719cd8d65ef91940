#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QLabel;

// The system-configuration picture of the actuator result: the chosen actuator family with
// the result's controller, cables and set-up tools. The picture is chosen on every showing
// from the actuator tool's type and controller photo.
class TFrmStyleImg_Actuator : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmStyleImg_Actuator(QWidget *parent = nullptr);
    ~TFrmStyleImg_Actuator() override;

    QString formName() const override { return QStringLiteral("FrmStyleImg_Actuator"); }
    void HintMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // Name of the picture the last showing loaded, without folder and extension; empty when
    // the type and controller have none or its file is missing.
    QString shownPicture() const { return m_shownPicture; }

    QLabel *ImgActuator = nullptr;
    QLabel *labHint = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QString m_shownPicture;
};

// Exists only while the actuator tool shows it.
extern QPointer<TFrmStyleImg_Actuator> FrmStyleImg_Actuator;
