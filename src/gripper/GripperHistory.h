#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The gripper's own keys in a history file, written in the same save as the form's values.
namespace gripper {

inline QString modelRowKey() { return QStringLiteral("SGModelRow"); }
inline QString modelKey() { return QStringLiteral("GurippaCodition.MODEL"); }

// The controller row read back from a file: 0..3, anything else (edited file) reads as 0.
inline int clampModelRow(int row) { return row >= 0 && row <= 3 ? row : 0; }

inline QList<QPair<QString, QString>> historyKeys(int modelRow, const QString &model)
{
    return {{modelRowKey(), QString::number(modelRow)}, {modelKey(), model}};
}

} // namespace gripper
