#include "HistoryLayout.h"

#include "HistoryReader.h"
#include "IniFile.h"
#include "NumberFormat.h"

#include <QFile>

namespace core::history {

namespace {

bool readsAs(const QString &value, ValueKind kind)
{
    int integer = 0;
    double number = 0.0;
    switch (kind) {
    case ValueKind::Text:
        return true;
    case ValueKind::Integer:
        return core::IniFile::parseInteger(value, &integer);
    case ValueKind::Float:
        return core::NumberFormat::strToFloat(value, &number);
    case ValueKind::Bool:
        return HistoryReader::parseBool(value, nullptr);
    }
    return false;
}

bool refuse(const QString &section, const QString &key, const char *cause)
{
    qWarning("history file: [%s] %s %s; the file is not whole", qPrintable(section),
             qPrintable(key), cause);
    return false;
}

} // namespace

void HistoryLayout::addToolKeys(const HistoryKeys &toolKeys)
{
    for (const auto &entry : toolKeys) {
        int integer = 0;
        const bool number = core::IniFile::parseInteger(entry.second, &integer);
        keys.append({entry.first, number ? ValueKind::Integer : ValueKind::Text});
    }
}

bool historyTextWhole(const QByteArray &plainText, const HistoryReader &reader,
                      const HistoryLayout &layout)
{
    if (!plainText.endsWith('\n') && !plainText.endsWith('\r'))
        return refuse(layout.section, QStringLiteral("(last line)"), "has no line end");
    if (!reader.hasSection(layout.section))
        return refuse(layout.section, QString(), "is missing");
    for (const LayoutKey &entry : layout.keys) {
        if (!reader.valueExists(layout.section, entry.key))
            return refuse(layout.section, entry.key, "is missing");
        if (!readsAs(reader.readString(layout.section, entry.key, QString()), entry.kind))
            return refuse(layout.section, entry.key, "does not read as its kind");
    }
    for (const QString &grid : layout.grids) {
        const int rows = reader.readInteger(layout.section, grid + QStringLiteral(".RowCount"), 0);
        const int columns =
            reader.readInteger(layout.section, grid + QStringLiteral(".ColCount"), 0);
        if (rows < 0 || columns < 0 || qint64(rows) * columns > kMaxGridCells)
            return refuse(layout.section, grid, "has counts no grid holds");
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                const QString cell = grid + QStringLiteral(".Cells[%1,%2]").arg(c).arg(r);
                if (!reader.valueExists(layout.section, cell))
                    return refuse(layout.section, cell, "is missing");
            }
        }
    }
    return true;
}

bool historyFileWhole(const QString &fileName, const HistoryLayout &layout)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("history file: cannot read %s: %s", qPrintable(fileName),
                 qPrintable(file.errorString()));
        return false;
    }
    const QByteArray text = file.readAll();
    return historyTextWhole(text, HistoryReader::fromText(text), layout);
}

} // namespace core::history
