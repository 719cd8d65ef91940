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

// The lines of formState without the list position of the editable lists: the engineer sees
// and types their text; the position is the one code last set, which a history file does not
// hold (a form the engineer filled and the same form restored differ in it and in nothing a
// check reads).
QStringList withoutTypedListIndex(const QStringList &state);

} // namespace kovatest
