#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QLabel;
class QStackedWidget;

// The system-configuration picture of the rotary and gripper tools: what goes with the
// chosen model (controller, cables, PC or teaching box), chosen by its controller.
class TFrmStyleImg : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmStyleImg(QWidget *parent = nullptr);
    ~TFrmStyleImg() override;

    QString formName() const override { return QStringLiteral("FrmStyleImg"); }
    void applyTexts();
    void HintMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // Set by the gripper tool; not read here.
    QString SeriesName;
    // The chosen model's controller, set by the tool that opens the dialog: the gripper
    // tool's controller photo file name, the rotary tool's controller name.
    QString gripperControllerPhoto;
    QString rotaryControllerName;

    QStackedWidget *ImgBook = nullptr;
    QLabel *ImgGurippa = nullptr;
    QLabel *ImgRotary = nullptr;
    QLabel *labHint = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    QLabel *addPage(const QString &pageName, const QString &imageName);
};

// Lives until the main window closes the tool forms.
extern QPointer<TFrmStyleImg> FrmStyleImg;
