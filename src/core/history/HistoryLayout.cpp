/*
 * Decides whether the plain text of a history file is complete enough to restore. historyTextWhole
 * goes from the cheap tests to the costly one: the last line end, the section, the listed keys,
 * then the cells of each grid. The first failure leaves through refuse, which logs the cause and
 * returns false. The reader passed in must have been made from the same text, since the line end
 * is tested on the bytes and all else through the reader.
 */
#include "HistoryLayout.h"

#include "HistoryReader.h"
#include "IniFile.h"
#include "NumberFormat.h"

#include <QBitArray>
#include <QFile>

namespace core::history {

namespace {

// Only the success of the conversion counts; the converted number is dropped. A Bool also accepts
// a number, as parseBool does, so "0" passes.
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

// A row or column number as the writer writes it (decimal digits, no sign, no leading zero);
// -1 for any other text, which names no cell the restore looks up.
int cellIndex(QStringView digits)
{
    // Nine digits give at most 999999999, which fits an int, so the loop below cannot overflow.
    // "0" is accepted but "07" is not.
    if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0'))
        return -1;
    int value = 0;
    for (const QChar d : digits) {
        if (d < u'0' || d > u'9')
            return -1;
        value = value * 10 + (d.unicode() - u'0');
    }
    return value;
}

} // namespace

void HistoryLayout::addToolKeys(const HistoryKeys &toolKeys)
{
    for (const auto &entry : toolKeys) {
        int integer = 0;
        // The value serves only as a sample of the kind: "12" makes the key an Integer, and a file
        // with "abc" there is then refused.
        const bool number = core::IniFile::parseInteger(entry.second, &integer);
        keys.append({entry.first, number ? ValueKind::Integer : ValueKind::Text});
    }
}

bool historyTextWhole(const QByteArray &plainText, const HistoryReader &reader,
                      const HistoryLayout &layout)
{
    // A cut inside the last line can leave a value that still reads: "123" cut to "12" is a valid
    // integer, and only the missing line end gives it away. Empty text is refused here too.
    if (!plainText.endsWith('\n') && !plainText.endsWith('\r'))
        return refuse(layout.section, QStringLiteral("(last line)"), "has no line end");
    if (!reader.hasSection(layout.section))
        return refuse(layout.section, QString(), "is missing");
    for (const LayoutKey &entry : layout.keys) {
        // Existence is asked separately because a missing key would read as the default, and a
        // Text key accepts any value.
        if (!reader.valueExists(layout.section, entry.key))
            return refuse(layout.section, entry.key, "is missing");
        if (!readsAs(reader.readString(layout.section, entry.key, QString()), entry.kind))
            return refuse(layout.section, entry.key, "does not read as its kind");
    }
    if (layout.grids.isEmpty())
        return true;
    // The cells are found in one walk over the section's lines, each cell key read as numbers
    // where it stands: a grid of a large catalogue holds a hundred thousand of them.
    struct Cells
    {
        QString prefix; // "<grid>.Cells["
        int rows = 0;
        int columns = 0;
        QBitArray seen;
        qsizetype count = 0;
    };
    QList<Cells> grids;
    for (const QString &grid : layout.grids) {
        const int rows = reader.readInteger(layout.section, grid + QStringLiteral(".RowCount"), 0);
        const int columns =
            reader.readInteger(layout.section, grid + QStringLiteral(".ColCount"), 0);
        // The product is taken in 64 bits, as 100000 x 100000 would overflow an int. The limit
        // also bounds the bit array made below. A count of 0 is allowed and asks for no cells.
        if (rows < 0 || columns < 0 || qint64(rows) * columns > kMaxGridCells)
            return refuse(layout.section, grid, "has counts no grid holds");
        grids.append({grid + QStringLiteral(".Cells["), rows, columns,
                      QBitArray(qsizetype(rows) * columns), 0});
    }
    // Not null: hasSection has already found this section in the same reader.
    const core::IniFile::SectionValues *entries = reader.sectionEntries(layout.section);
    for (const auto &entry : entries->second) {
        const QStringView key = QStringView(entry.first).trimmed();
        for (Cells &cells : grids) {
            if (!key.startsWith(cells.prefix, Qt::CaseInsensitive))
                continue;
            const QStringView place = key.mid(cells.prefix.size());
            const qsizetype comma = place.indexOf(QLatin1Char(','));
            if (comma < 0 || !place.endsWith(QLatin1Char(']')))
                break;
            // For "<grid>.Cells[2,5]" place is "2,5]", which gives column 2 and, with the bracket
            // chopped, row 5. A malformed or outside cell key is passed over, not refused.
            const int c = cellIndex(place.left(comma));
            const int r = cellIndex(place.mid(comma + 1).chopped(1));
            if (c < 0 || r < 0 || c >= cells.columns || r >= cells.rows)
                break;
            // Cells are numbered column by column: with 10 rows, cell 2,5 is bit 25. The range
            // test above must come first, or row 12 of column 0 would mark cell 1,2.
            const qsizetype bit = qsizetype(c) * cells.rows + r;
            // A repeated key counts once; otherwise a duplicate could make up for a missing cell.
            if (!cells.seen.testBit(bit)) {
                cells.seen.setBit(bit);
                ++cells.count;
            }
            break;
        }
    }
    for (const Cells &cells : std::as_const(grids)) {
        if (cells.count == cells.seen.size())
            continue;
        // Reached only when a cell is missing; the scan finds the first one so that the log can
        // name it.
        for (int c = 0; c < cells.columns; ++c) {
            for (int r = 0; r < cells.rows; ++r) {
                if (!cells.seen.testBit(qsizetype(c) * cells.rows + r))
                    return refuse(layout.section,
                                  cells.prefix + QStringLiteral("%1,%2]").arg(c).arg(r),
                                  "is missing");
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
