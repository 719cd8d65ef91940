#pragma once

// The small builders both halves of the rotary form's layout use (TFrmRotaryLayout.cpp builds
// the type and condition pages, TFrmRotaryResultLayout.cpp the result page): every widget is
// registered under its name, so the language files and the tests find it.

#include "ComponentList.h"
#include "TFrmRotary.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace rotarylayout {

template<class T>
T *named(T *w, const QString &name, ComponentList &list)
{
    return registerNamed(w, name, list);
}

QLabel *hiddenLabel(QWidget *parent, const QString &name, ComponentList &list);
PictureBox *picture(QWidget *parent, const QString &name, ComponentList &list, QSize size);
QLineEdit *readOnlyEdit(QWidget *parent, const QString &name, ComponentList &list, int width);
// A heading inside a page: bold.
QLabel *boldLabel(QWidget *parent, const QString &name, ComponentList &list);
// A page's title: bold and grow points larger than the page's font.
QLabel *titleLabel(QWidget *parent, const QString &name, ComponentList &list, int grow);
// One input in a row of a grid: label, combo box and unit button in columns 0 to 2.
void addInputRow(QGridLayout *grid, const RotaryInput &in, int row);

} // namespace rotarylayout
