#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

// Steps of the tests that open saved selections one after another.
namespace kovatest {

QByteArray readBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);

// Every ordered pair of 0..n-1 once as neighbours (an Euler circuit of the complete digraph).
QList<int> everyPairInTurn(int n);

// On the result page of a tool form: a unit switched (unitSwitch) or a value typed and
// Calculate clicked, then Cancel.
void changeResultAndLeave(QWidget *form, bool unitSwitch);

} // namespace kovatest
