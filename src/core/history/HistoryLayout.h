#pragma once

#include "HistoryWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace core::history {

class HistoryReader;

// What a value of a history file must read as.
enum class ValueKind { Text, Integer, Float, Bool };

struct LayoutKey
{
    QString key;
    ValueKind kind = ValueKind::Text;
};

// The keys a tool's save writes into its section, as its writer lists them for one form: a
// file that lacks one of them (or holds one that does not read as its kind) was not written
// whole by this program and is not restored.
struct HistoryLayout
{
    QString section;
    QList<LayoutKey> keys;
    // Grids: the file's own <name>.RowCount and <name>.ColCount (listed in keys) name the
    // cells <name>.Cells[c,r] it must hold.
    QStringList grids;

    // Appends a tool's own keys, each an integer when the value the writer gives for it
    // reads as one, else a text.
    void addToolKeys(const HistoryKeys &toolKeys);
};

// Whether the plain text of a history file holds every key of the layout with a value of
// its kind, and ends with the line end the writer closes every line with (a file cut inside
// its last line lacks it). The cause of a refusal is logged.
bool historyTextWhole(const QByteArray &plainText, const HistoryReader &reader,
                      const HistoryLayout &layout);
// The same for a plain history file.
bool historyFileWhole(const QString &fileName, const HistoryLayout &layout);

} // namespace core::history
