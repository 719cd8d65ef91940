/*
 * Turns catalogue rows into the entries of the stroke and voltage boxes. For voltages,
 * readVoltages queries the texts of a type, voltageEntries splits them and drops repeats, and
 * defaultVoltageIndex picks the item to select from the resulting count.
 */
#include "ConditionLists.h"

#include "TDM.h"

namespace actuator::forms {

StrokeList strokeList(const ResultSet &rows, const QString &previousText)
{
    StrokeList list;
    const int column = rows.columnIndex(QStringLiteral("Stroke"));
    if (column < 0)
        return list;
    // Stepping moves the result set's cursor, so a copy is walked and the caller's set stays
    // const.
    ResultSet walk = rows;
    for (walk.First(); !walk.Eof(); walk.Next()) {
        list.entries << walk.AsString(QStringLiteral("Stroke"));
        list.valuesMm << walk.AsFloat(QStringLiteral("Stroke"));
    }
    // Relies on the query to deliver the strokes in ascending order: the last row is taken, not
    // the maximum.
    if (!rows.IsEmpty())
        list.largestMm = rows.rows().last().value(column).toDouble();
    const int previous = list.entries.indexOf(previousText);
    list.selected = previous >= 0 ? previous : 0;
    return list;
}

QStringList voltageEntries(const QStringList &texts)
{
    QStringList entries;
    const auto add = [&entries](const QString &entry) {
        if (!entries.contains(entry))
            entries << entry;
    };
    for (const QString &text : texts) {
        // Only the first semicolon splits: "a;b" gives "a" and "b", while "a;b;c" gives "a" and
        // "b;c".
        const int split = text.indexOf(QLatin1Char(';'));
        if (split >= 0) {
            add(text.left(split));
            add(text.mid(split + 1));
        } else {
            add(text);
        }
    }
    return entries;
}

int defaultVoltageIndex(int count)
{
    return count == 2 ? 1 : 0;
}

std::optional<QStringList> readVoltages(TDM &dm, int typeId)
{
    ResultSet rows;
    const QString sql = QStringLiteral("SELECT DISTINCT(Power_supply_voltage) FROM Actuator "
                                       "WHERE TypeID=? ORDER BY Power_supply_voltage");
    if (!dm.GetData(sql, {typeId}, rows)) {
        qWarning("actuator form: the voltage list of type %d cannot be read", typeId);
        return std::nullopt;
    }
    QStringList texts;
    for (const QVariantList &row : rows.rows())
        texts << row.value(0).toString();
    return texts;
}

} // namespace actuator::forms
