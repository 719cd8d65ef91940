/*
 * Shows one system picture in a borderless window centred over its parent's window. Each showing
 * runs FormShow, which clears the old picture, derives a name from the actuator tool's type,
 * controller photo and the language, and records that name only if the picture loads. Pointer
 * moves over the close button reach HintMouseMove, which puts the button's hint in the label.
 */
#include "TFrmStyleImg_Actuator.h"

#include "ActuatorTexts.h"
#include "SystemPictureChoice.h"
#include "TFrmActuator.h"

#include "CommonGui.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QVBoxLayout>

QPointer<TFrmStyleImg_Actuator> FrmStyleImg_Actuator;

TFrmStyleImg_Actuator::TFrmStyleImg_Actuator(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    // A borderless window: its client area is the whole window.
    setFixedSize(488, 747);

    ImgActuator = new PictureBox(panClient);
    ImgActuator->setObjectName(QStringLiteral("ImgActuator"));
    ImgActuator->setAlignment(Qt::AlignCenter);
    ImgActuator->setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto *fill = new QVBoxLayout(panClient);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ImgActuator);
    components().add(ImgActuator);

    // Parented to the window, since the layout of panClient gives its whole area to the picture.
    labHint = new QLabel(this);
    labHint->setObjectName(QStringLiteral("labHint"));
    placeStatusLabel(labHint);
    components().add(labHint);
}

TFrmStyleImg_Actuator::~TFrmStyleImg_Actuator() = default;

void TFrmStyleImg_Actuator::HintMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int)
{
    if (auto *widget = qobject_cast<QWidget *>(Sender))
        labHint->setText(widget->toolTip());
}

void TFrmStyleImg_Actuator::showEvent(QShowEvent *event)
{
    FormShow();
    // Brings the two centres together: with the parent's frame centred on (960, 540),
    // rect().center() is (243, 373) and the window moves to (717, 167). Without a parent the
    // position is left alone.
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    TFrmShell::showEvent(event);
}

void TFrmStyleImg_Actuator::FormShow()
{
    using namespace actuator::forms;
    // A picture of an earlier showing never stands for the present controller.
    ImgActuator->clear();
    m_shownPicture.clear();
    if (FrmActuator) {
        const QString stem =
            systemPictureStem(FrmActuator->InputValue().TypeID, FrmActuator->ControllerPhoto);
        // With an empty stem nothing is loaded and the picture stays blank; otherwise the language
        // name completes the picture name.
        if (!stem.isEmpty()) {
            const QString name = stem + languageName();
            if (LoadImage(ImgActuator, name, true))
                m_shownPicture = name;
        }
    }
    SetCloseHint(itemText(QStringLiteral("FrmStyleImg-Close.Hint")));
    CloseButton->setOnMouseMove([this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        HintMouseMove(sender, shift, x, y);
    });
}
