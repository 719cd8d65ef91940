#pragma once

#include <QList>
#include <QString>

#include <array>

// The controllers of the catalogue as every tool's controller change sees them: the photo
// value that names a controller, its picture file, the rows a chooser offers, and the five
// controllers of the memo view.

// One controller offered by a controller change: slot k as text, its part number and its
// display name.
struct TControllerDataRecord
{
    QString Index;
    QString PartNo;
    QString Name;
};

namespace core {

// Controller code of a photo value ("RUBK6.jpg" -> "RUBK6"): the trimmed text before its
// first ".", trimmed again; empty when the value holds no ".".
QString controllerCode(const QString &photo);

// Picture of a controller photo value: <programPath>img/<code>.jpg, the name compared without
// case. Empty when the value has no code or no such file exists.
QString controllerPictureFile(const QString &programPath, const QString &photo);

// Row of the chooser to select first: the first whose part number equals the controller part
// number shown; -1 when none does (the grid keeps its row).
int chooserRowOf(const QList<TControllerDataRecord> &records, const QString &controllerPartNo);

// The controller codes the controller choice offers at positions 1..5, with the fixed ids of
// their names in table Controller_Name.
struct ControllerListEntry
{
    const char *code;
    int ControllerID;
};
const std::array<ControllerListEntry, 5> &controllerList();

// Picture name of a row of the controller memo view (the five controllers in list order).
QString memoPictureCode(int row);

} // namespace core
