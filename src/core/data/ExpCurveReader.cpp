#include "ExpCurveReader.h"

#include "NumberFormat.h"
#include "TDM.h"

#include <algorithm>

namespace core {

namespace {

// The catalogue stores the series name in 20 single-byte characters, cut at a zero.
QString storedSeriesName(const QString &name)
{
    const qsizetype zero = name.indexOf(QChar(0));
    return (zero >= 0 ? name.left(zero) : name).left(20);
}

// Curve numbers reach the database as the value of their C-locale text (15 significant
// digits), so a computed 2.4999999999999996 names curve 2.5 as the written number would,
// and a decimal comma on screen can never reach a statement.
double statementCurveNumber(double curve)
{
    return NumberFormat::sqlNumber(curve).toDouble();
}

QString statementText(const char *column, ExpCurveReader::Tail tail)
{
    QString sql = QStringLiteral("SELECT %1 FROM Exp WHERE SeriesName = ? AND PageNumber = ?"
                                 " AND PictureNumber = ?")
                      .arg(QLatin1String(column));
    // Without ORDER BY the database promises no order; "the first row" means the first in
    // catalogue order, which is ID order.
    switch (tail) {
    case ExpCurveReader::Tail::Curve:
        sql += QLatin1String(" AND CurveNumber = ? ORDER BY ID LIMIT 1");
        break;
    case ExpCurveReader::Tail::CurveHighestSegment:
        sql += QLatin1String(" AND CurveNumber = ? ORDER BY SegmentNumber DESC, ID LIMIT 1");
        break;
    case ExpCurveReader::Tail::CurveSegment:
        sql += QLatin1String(" AND CurveNumber = ? AND SegmentNumber = ? ORDER BY ID LIMIT 1");
        break;
    case ExpCurveReader::Tail::Segment:
        sql += QLatin1String(" AND SegmentNumber = ? ORDER BY ID LIMIT 1");
        break;
    }
    return sql;
}

} // namespace

ExpCurveReader::ExpCurveReader(TDM &dm, const TExpressKey &key)
    : m_dm(dm)
    , m_key(key)
    , m_series(storedSeriesName(key.SeriesName))
{
    if (!dm.Connected()) {
        fail("no database connection");
        return;
    }
    // One read transaction for all statements of the evaluation: SQLite otherwise locks and
    // re-validates the file for every single statement, which costs more than the reads.
    // When the caller already holds a transaction, the statements simply run inside it.
    m_ownTransaction = m_dm.database().transaction();
}

ExpCurveReader::~ExpCurveReader()
{
    if (m_ownTransaction && !m_dm.database().commit())
        m_dm.database().rollback();
}

void ExpCurveReader::fail(const char *why)
{
    if (!m_failed)
        qWarning("Exp: curve %s/%d/%d/%s at X=%s not evaluated: %s", qPrintable(m_series),
                 m_key.PageNumber, m_key.PictureNumber,
                 qPrintable(NumberFormat::sqlNumber(m_key.CurveNumber)),
                 qPrintable(NumberFormat::sqlNumber(m_key.X)), why);
    m_failed = true;
}

QString ExpCurveReader::ExpQueryValue(const char *column, Tail tail, double curve, int segment)
{
    static const QString noRow = QStringLiteral("-1");
    if (m_failed)
        return noRow;
    QVariantList params{m_series, m_key.PageNumber, m_key.PictureNumber};
    if (tail != Tail::Segment)
        params << statementCurveNumber(curve);
    if (tail == Tail::CurveSegment || tail == Tail::Segment)
        params << segment;
    const std::optional<QVariant> value = m_dm.FirstValue(statementText(column, tail), params);
    if (!value) {
        fail("the statement failed");
        return noRow;
    }
    const QString answer = value->isValid() ? value->toString() : noRow;
    return answer;
}

int ExpCurveReader::readInteger(const char *column, Tail tail, double curve, int segment)
{
    const QString text = ExpQueryValue(column, tail, curve, segment);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        fail(qPrintable(QStringLiteral("%1 \"%2\" is not a whole number")
                            .arg(QLatin1String(column), text)));
        return -1;
    }
    return value;
}

double ExpCurveReader::readFloat(const char *column, Tail tail, double curve, int segment)
{
    const QString text = ExpQueryValue(column, tail, curve, segment);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        fail(qPrintable(QStringLiteral("%1 \"%2\" is not a number")
                            .arg(QLatin1String(column), text)));
        return -1.0;
    }
    return value;
}

int ExpCurveReader::TestSegment(int segment, double x)
{
    const double c = m_key.CurveNumber;
    const double xMin = readFloat("Xmin", Tail::CurveSegment, c, segment);
    const double xMax = readFloat("Xmax", Tail::CurveSegment, c, segment);
    if (xMin == -1.0)
        return -1;
    if (segment == 1)
        return x < xMin ? -1 : (x > xMax ? 1 : 0);
    if (segment >= 2)
        return x <= xMin ? -1 : (x > xMax ? 1 : 0);
    return 0;
}

int ExpCurveReader::FindSegment(double x)
{
    const int highest = readInteger("SegMentNumber", Tail::CurveHighestSegment, m_key.CurveNumber);
    if (highest == 0)
        return TestSegment(0, x) == 0 ? 0 : -1;

    int s = highest;
    int test = TestSegment(s, x);
    if (test > 0) {
        // Above the highest segment: the step finds no row and ends the walk with -1.
        while (test > 0 && !m_failed)
            test = TestSegment(++s, x);
    } else {
        // Down through the segments; a gap below segment k + 1 ends on segment k.
        while (test < 0 && !m_failed) {
            if (--s < 0)
                return -1;
            test = TestSegment(s, x);
        }
    }
    return s >= 0 && test >= 0 ? s : -1;
}

double ExpCurveReader::ClampToYRange(int segment, double y)
{
    const double c = m_key.CurveNumber;
    const double yMin = readFloat("Ymin", Tail::CurveSegment, c, segment);
    const double yMax = readFloat("Ymax", Tail::CurveSegment, c, segment);
    if (yMin == yMax)
        return y;
    // A falling curve stores Ymin > Ymax; the bounds hold either way round.
    return std::clamp(y, std::min(yMin, yMax), std::max(yMin, yMax));
}

int ExpCurveReader::CountCurves()
{
    int count = readInteger("CurveNumber", Tail::CurveSegment, 1.0, 0);
    for (int k = 2; !m_failed; ++k) {
        const int found = readInteger("CurveNumber", Tail::CurveSegment, k, 0);
        if (found <= count)
            break;
        count = found;
    }
    return m_failed ? 1 : count;
}

CurveLine ExpCurveReader::FamilyLine()
{
    const double v = m_key.CurveNumber;
    const int count = CountCurves();
    const CurveBracket b = BracketCurves(v, count);

    const double a0Lo = readFloat("a0", Tail::Curve, b.lo);
    const double a0Hi = readFloat("a0", Tail::Curve, b.hi);
    const double xEndLo = readFloat("Xmax", Tail::Curve, b.lo);
    const double xEndHi = readFloat("Xmax", Tail::Curve, b.hi);

    // Family values: the first rows of segment 1 and of the last segment number in the chart.
    const double s1 = readFloat("a0", Tail::Segment, 0.0, 1);
    int last = 1;
    for (int k = 2; !m_failed; ++k) {
        const int found = readInteger("SegmentNumber", Tail::Segment, 0.0, k);
        if (found <= last)
            break;
        last = found;
    }
    const double yLast = readFloat("Ymax", Tail::Segment, 0.0, last);
    if (m_failed)
        return {};

    if (v < 1.0) {
        const double a0 = readFloat("a0", Tail::Curve, b.hi);
        const double a1 = readFloat("a1", Tail::Curve, b.hi);
        return m_failed ? CurveLine{} : CurveLine{v * a0, v * a1};
    }
    if (v > 1.0 && v < count) {
        const double y0 = a0Lo + (v - b.lo) * (a0Hi - a0Lo);
        const double xEnd = xEndLo - (v - b.lo) * (xEndLo - xEndHi);
        return LineThrough(0.0, y0, xEnd, yLast);
    }
    if (v > count) {
        const double t = 1.0 / (v - count + 1.0);
        const double y0 = s1 - t * (s1 - a0Lo);
        const double xEnd = t * xEndLo;
        return LineThrough(0.0, y0, xEnd, yLast);
    }
    // v is exactly 1 or exactly the count: neither neighbour rule applies, so the family
    // gives no value here rather than an arbitrary one.
    return {};
}

double ExpCurveReader::FamilyEstimate()
{
    return FamilyLine().at(m_key.X);
}

} // namespace core
