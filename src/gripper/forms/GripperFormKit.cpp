/*
 * Builds the controls of the gripper pages: each method makes one widget as a child of the given
 * parent, sets the look and size its kind needs, and passes it to registerNamed with the form's
 * list, which hands it back for the caller to store. The parent owns the widget, so the kit
 * deletes nothing and can be a short-lived local. Registration happens inside the call, so the
 * order of calls is the order of registration. Placing the widget in a layout is left to the
 * caller.
 */
#include "GripperFormKit.h"

#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/PictureButton.h"
#include "widgets/ResultWidgetKit.h"
#include "widgets/WrappingLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace gripper::forms {

QLabel *GripperFormKit::label(QWidget *parent, const QString &name, const QString &text)
{
    return registerNamed(resultkit::namedLabel(name, text, parent), name, m_list);
}

QLabel *GripperFormKit::wrappedLabel(QWidget *parent, const QString &name)
{
    auto *label = new WrappingLabel(parent);
    label->setObjectName(name);
    return registerNamed(label, name, m_list);
}

QLabel *GripperFormKit::heading(QWidget *parent, const QString &name, const QString &text)
{
    return registerNamed(resultkit::sectionTitle(name, text, parent), name, m_list);
}

QFrame *GripperFormKit::panel(QWidget *parent, const QString &name)
{
    return registerNamed(resultkit::namedPanel(name, parent), name, m_list);
}

QComboBox *GripperFormKit::input(QWidget *parent, const QString &name)
{
    return registerNamed(resultkit::numericInput(name, parent), name, m_list);
}

// The height is fixed at the shared field height, but 120 is only a minimum width, so a layout may
// widen the box for long entries.
QComboBox *GripperFormKit::choice(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setFixedHeight(resultkit::kFieldHeight);
    combo->setMinimumWidth(120);
    return registerNamed(combo, name, m_list);
}

// Right alignment suits figures; a caller that shows text sets the alignment again on the returned
// field.
QLineEdit *GripperFormKit::field(QWidget *parent, const QString &name, int width)
{
    return registerNamed(resultkit::resultField(name, parent, Qt::AlignRight, width), name,
                         m_list);
}

TSpeedButtonEx *GripperFormKit::unit(QWidget *parent, const QString &name, int width)
{
    return registerNamed(resultkit::unitButton(name, width, parent), name, m_list);
}

QRadioButton *GripperFormKit::radio(QWidget *parent, const QString &name)
{
    return registerNamed(new QRadioButton(parent), name, m_list);
}

QCheckBox *GripperFormKit::check(QWidget *parent, const QString &name)
{
    return registerNamed(new QCheckBox(parent), name, m_list);
}

// Both dimensions are fixed, so a long caption does not widen the button; the caller has to pass a
// width that fits it.
TSkinButton *GripperFormKit::button(QWidget *parent, const QString &name, int width)
{
    auto *b = new TSkinButton(parent);
    b->setSkinButtonStyle(sbsBtn);
    b->setFixedSize(width, 30);
    return registerNamed(b, name, m_list);
}

// The frame is drawn inside the fixed size, so the image has slightly less room than width by
// height.
PictureBox *GripperFormKit::picture(QWidget *parent, const QString &name, int width, int height)
{
    auto *p = new PictureBox(parent);
    p->setFixedSize(width, height);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::StyledPanel);
    return registerNamed(p, name, m_list);
}

PictureButton *GripperFormKit::pictureButton(QWidget *parent, const QString &name, int width,
                                             int height)
{
    auto *p = new PictureButton(parent);
    p->setFixedSize(width, height);
    p->setAlignment(Qt::AlignCenter);
    p->setCursor(Qt::PointingHandCursor);
    return registerNamed(p, name, m_list);
}

} // namespace gripper::forms
