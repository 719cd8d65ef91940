#pragma once

#include <QStringList>

class QWidget;

namespace kovatest {

// What each named control under root shows and how, one sorted line per control: visibility,
// enabling, hint, texts, check marks, choices and list items, grid cells, unit states,
// pictures (a digest), stacked pages, scroll positions and chart points. Two forms on the
// same selection agree in every line.
QStringList formState(QWidget *root);

// The lines only one of the two lists holds, each marked with the list it is in.
QStringList stateDifferences(const QStringList &expected, const QStringList &actual);

} // namespace kovatest
