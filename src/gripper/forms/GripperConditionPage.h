#pragma once

#include <QList>

#include <utility>

class ComponentList;
class PictureBox;
class PictureButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QWidget;
class TSkinButton;
class TSpeedButtonEx;

namespace gripper::forms {

// Page 0 of the gripper tool (PgCondition): series, model (calculation), grip mode, the
// gripping conditions and the use.
class GripperConditionPage
{
public:
    GripperConditionPage(QWidget *page, ComponentList &list);

    QLabel *LblSeries, *LblRUVM, *LblRUVT, *LblRUVN, *Lblxingshi, *LblModel, *LblGripMode;
    QComboBox *CBSeries, *CBModel;
    PictureButton *ImgZ, *ImgF, *ImgS;
    PictureBox *ImgRUVMExplain1, *ImgRUVMExplain2, *ImgRUVMInternal;
    QFrame *Plxingshi, *PnlModel, *PnlNumberData, *PnlOverhang, *Plyadang;
    QRadioButton *Rbxingshi_jiben, *Rbxingshi_2, *RBFriction, *RBGrasp, *RbWeiZhi, *Rbyadang;
    QLabel *LblStroke, *LblMass, *LblFriction, *LblGrasp, *LblGraspPoint, *LblOverhang,
        *Lblyongtu, *Lblyadangsudu;
    QComboBox *CBStroke, *CBMass, *CBFriction, *CBGrasp, *CBGraspPoint, *CBOverhang,
        *CByadangsudu;
    TSpeedButtonEx *SBStroke, *SBMass, *SBFriction, *SBGrasp, *SBGraspPoint, *SBOverhang,
        *SByadangsudu;
    TSkinButton *Btnshouming, *SkbNext, *SkbExit;

    // The number inputs, each with the label that titles its range message, in the order
    // Next checks them.
    QList<std::pair<QComboBox *, QLabel *>> numberInputs() const;
};

// Page 1 (PgExtCondition): the external loads on the fingers.
class GripperLoadPage
{
public:
    GripperLoadPage(QWidget *page, ComponentList &list);

    PictureBox *ExterForcePic1;
    QCheckBox *KBVertical_Load, *KBMoment_Pitch, *KBMoment_Yaw, *KBMoment_Role;
    QLabel *LblFv, *LblMP_F, *LblMP_L, *LblMY_F, *LblMY_H, *LblMR_F, *LblMR_L;
    QComboBox *RetFv, *RetMP_F, *RetMP_L, *RetMY_F, *RetMY_H, *RetMR_F, *RetMR_L;
    TSpeedButtonEx *SBFv, *SBMP_F, *SBMP_L, *SBMY_F, *SBMY_H, *SBMR_F, *SBMR_L;
    TSkinButton *SkbBack2, *SkbNext2, *SkbReturn;

    // Each external load's check box and the inputs it switches on; the box titles their
    // range messages.
    QList<std::pair<QCheckBox *, QList<QComboBox *>>> loadInputs() const;
};

} // namespace gripper::forms
