/*
 * Answers a narrower condition from rows already in memory instead of a new query. narrowable vets
 * the base text, parseClauses turns the added tail into clauses, and filterRows applies them in
 * order to a copy of the row list. The last two return nullopt for what they cannot reproduce
 * exactly, which differs from an empty list, a valid answer.
 */
#include "NarrowedRead.h"

#include <QRegularExpression>

#include <algorithm>

namespace gripper {

bool narrowable(const QString &sql)
{
    QString outside;
    bool quoted = false;
    for (const QChar ch : sql) {
        // A doubled quote inside a text flips the flag twice, so the scan is still inside the text
        // afterwards. A quote left open makes the result false.
        if (ch == u'\'')
            quoted = !quoted;
        else if (!quoted)
            outside += ch;
    }
    static const QRegularExpression widening(
        QStringLiteral("\\b(OR|ORDER|LIMIT|GROUP|HAVING|UNION)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !quoted && !outside.contains(widening);
}

std::optional<QList<RowClause>> parseClauses(const QString &tail)
{
    static const QRegularExpression clause(
        QStringLiteral(" And (\\w+) (<>|>=|=) ?(-?[0-9]+(?:\\.[0-9]+)?(?:[eE][-+]?[0-9]+)?)"));
    static const QString orderById = QStringLiteral(" ORDER BY ID");
    QList<RowClause> clauses;
    qsizetype at = 0;
    while (at < tail.size()) {
        // The ordering is accepted only as the whole rest of the tail, so it is the last clause.
        // For " And TN >= 5 ORDER BY ID" the first pass stops at the space after 5 and the second
        // lands here. An empty tail yields an empty list.
        if (QStringView(tail).mid(at) == orderById) {
            clauses << RowClause{{}, {}, 0.0, true};
            return clauses;
        }
        const QRegularExpressionMatch m = clause.match(
            tail, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        bool number = false;
        const double value = m.captured(3).toDouble(&number);
        if (!number)
            return std::nullopt;
        clauses << RowClause{m.captured(1), m.captured(2), value, false};
        at = m.capturedEnd(0);
        // A number must end where the clause does: "5" of "50" is no clause.
        if (at < tail.size() && tail.at(at) != u' ')
            return std::nullopt;
    }
    return clauses;
}

std::optional<QList<QVariantList>> filterRows(const ResultSet &read,
                                              const QList<RowClause> &clauses)
{
    QList<QVariantList> rows = read.rows();
    for (const RowClause &c : clauses) {
        if (c.orderById) {
            const int id = read.columnIndex(QStringLiteral("ID"));
            if (id < 0)
                return std::nullopt;
            // A stable sort keeps rows with equal ID in the order they were read.
            std::stable_sort(rows.begin(), rows.end(),
                             [id](const QVariantList &a, const QVariantList &b) {
                                 return a.at(id).toLongLong() < b.at(id).toLongLong();
                             });
            continue;
        }
        const int column = read.columnIndex(c.column);
        if (column < 0)
            return std::nullopt;
        QList<QVariantList> kept;
        kept.reserve(rows.size());
        for (const QVariantList &row : std::as_const(rows)) {
            const QVariant &cell = row.at(column);
            if (cell.isNull())
                continue;
            const int type = cell.typeId();
            // One cell of another type gives up the whole answer, but only rows that passed the
            // earlier clauses are looked at.
            if (type != QMetaType::Double && type != QMetaType::LongLong)
                return std::nullopt;
            const double v = cell.toDouble();
            // Whatever is not >= or = counts as <>, so a new operator in parseClauses needs its
            // own branch here.
            const bool meets = c.op == QLatin1String(">=") ? v >= c.value
                               : c.op == QLatin1String("=") ? v == c.value
                                                            : v != c.value;
            if (meets)
                kept << row;
        }
        rows = std::move(kept);
    }
    return rows;
}

} // namespace gripper
