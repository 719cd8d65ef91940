#pragma once

// What the parts of the moment-of-inertia calculator (TFrmMoment*.cpp) share: the quantities
// each shape's input page asks for, the parameters whose unit buttons convert list columns,
// and the calculator's one kind of message.

#include <QList>
#include <QString>
#include <QStringList>

namespace momentform {

// Quantities of each input page (page k + 1 for shape k), with their parameter numbers.
inline const QList<QStringList> &pageInputs()
{
    static const QList<QStringList> inputs = {
        {"I", "m1"},
        {"I", "d1", "a", "m1", "p"},
        {"I", "a", "b", "h", "m1", "p"},
        {"I", "a", "b", "h", "m1", "p"},
        {"I", "d1", "h", "m1", "p"},
        {"I", "d1", "m1", "p"},
        {"I", "d1", "h", "m1", "p"},
        {"I", "d1", "d2", "a", "m1", "p"},
        {"I", "d1", "d2", "AB", "m1", "m2", "Ib"},
    };
    return inputs;
}

// The parameters of the calculator's unit buttons: 100 to 109 have a list column each, the
// totals (3110, 3111) have none.
inline constexpr int kListParas[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 3110, 3111};

// Every message of the calculator is a warning with one OK button.
void warn(const QString &key);

} // namespace momentform
