#pragma once

#include "CommonRecords.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The gripper report's record, filled from a snapshot of the result page's texts: the
// record carries the user's units and language as the page shows them.
namespace gripper {

struct ControlState
{
    QString text; // caption of a label or button, text of a field
    bool enabled = true;
    bool visible = true;
};

// Texts of the result page by control name; a name it lacks reads as an empty, enabled,
// visible control.
struct PageSnapshot
{
    QHash<QString, ControlState> controls;
    bool calculateMode = false; // tool type 5
    bool positioning = true;    // RdoUse1 checked
    QString reportTitle;        // the main window's title caption
    QString resultHeading;      // text of "INFOCHOOSE" or "INFOCALCULATE"
    QString chartFile;          // saved chart picture, empty when it could not be written
    QByteArray chartDrawing;    // the chart recorded for the report (QPicture bytes), or empty

    QString text(const QString &name) const { return controls.value(name).text; }
    bool enabled(const QString &name) const { return controls.value(name).enabled; }
    bool visible(const QString &name) const { return controls.value(name).visible; }
};

// Every control name the record reads, so the form can take its snapshot.
QStringList printedControlNames();

TPrintPara FillPrintData(const PageSnapshot &page);

} // namespace gripper
