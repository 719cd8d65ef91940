#pragma once

#include <QString>

class QObject;

namespace report {

// The text a control shows, as a report copies it: a label's or edit's text, a button's
// caption (also a unit button's unit name), a caption panel's caption, a memo's whole text,
// a date edit's shown date. Empty for null or a control without a text.
QString controlText(const QObject *control);

} // namespace report
