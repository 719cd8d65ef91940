/*
 * Sets up a fixed-size form with a single centred picture box in its client panel; no picture is
 * loaded here.
 */
#include "TFrmShowShuomingPic.h"

#include "forms/FormTexts.h"
#include "widgets/PictureBox.h"

#include <QVBoxLayout>

// A QPointer becomes null when the form is destroyed, so a null test tells whether one exists.
QPointer<TFrmShowShuomingPic> FrmShowShuomingPic;

TFrmShowShuomingPic::TFrmShowShuomingPic(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(836, 613);
    Image1 = new PictureBox(panClient);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(824, 556);
    Image1->setAlignment(Qt::AlignCenter);
    components().add(Image1);
    auto *layout = new QVBoxLayout(panClient);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1, 0, Qt::AlignCenter);
    // The close button's hint is the gripper tool's.
    SetCloseHint(ui::itemText(QStringLiteral("FrmGurippaSelect"), QStringLiteral("sbClose.Hint")));
}

TFrmShowShuomingPic::~TFrmShowShuomingPic() = default;
