#pragma once

#include <QByteArray>
#include <QString>

// Safe building of SQL texts. Text values are bound as parameters where the statement
// allows it, otherwise quoted here with their quotes doubled; numbers go in through
// NumberFormat::sqlNumber (C locale).
namespace core {

// 'text' with every "'" doubled: O'Neil -> 'O''Neil'. Nothing inside can end the literal.
QString quoteSqlText(const QString &text);

// Turns every "," outside quoted literals ('...', "..." and [...]) into ".", so numbers
// written with a decimal comma ("Stroke>=12,5") become valid while a quoted value with a
// comma (a model number) stays as it is. Lists of values must therefore not be written
// with commas outside literals: join alternatives with OR.
QString fixDecimalPoint(const QString &sql);

// The text as the catalogue's NOCASE collation compares and orders it: ASCII letters folded
// to lower case (no other letter), then the bytes of the UTF-8 text.
QByteArray nocaseKey(const QString &text);

} // namespace core
