#pragma once

#include "ComponentList.h"

#include <QString>

class PictureBox;
class PictureButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TSkinButton;
class TSpeedButtonEx;

namespace gripper::forms {

// Creates the gripper form's controls under their design names, each registered in the form's
// component list in creation order (the history file and the text applier follow it).
class GripperFormKit
{
public:
    GripperFormKit(ComponentList &list) : m_list(list) {}

    QLabel *label(QWidget *parent, const QString &name, const QString &text = {});
    QLabel *heading(QWidget *parent, const QString &name, const QString &text = {});
    // A label that wraps its words.
    QLabel *wrappedLabel(QWidget *parent, const QString &name);
    QFrame *panel(QWidget *parent, const QString &name);
    QComboBox *input(QWidget *parent, const QString &name);
    QComboBox *choice(QWidget *parent, const QString &name);
    QLineEdit *field(QWidget *parent, const QString &name, int width = 90);
    TSpeedButtonEx *unit(QWidget *parent, const QString &name, int width = 64);
    QRadioButton *radio(QWidget *parent, const QString &name);
    QCheckBox *check(QWidget *parent, const QString &name);
    TSkinButton *button(QWidget *parent, const QString &name, int width = 120);
    PictureBox *picture(QWidget *parent, const QString &name, int width, int height);
    PictureButton *pictureButton(QWidget *parent, const QString &name, int width, int height);

private:
    ComponentList &m_list;
};

} // namespace gripper::forms
