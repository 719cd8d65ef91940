/*
 * Runs the rotary checks on rows of table Rotary and condenses them into one CheckOutcome. The SQL
 * functions supply statements whose values openQuery binds; the opened rows then go to
 * SearchModel, which looks for the first passing row, or to CheckNamedModel, which marks each
 * result row of one model. RecheckMotion repeats only the checks that depend on the motion. The
 * caller's TRotaryResult is handed from check to check, so an early stop leaves it holding
 * whatever was stored up to then.
 */
#include "RotarySearch.h"

#include "data/ResultSet.h"
#include "data/TDM.h"

#include <QVariant>

namespace rotary {

namespace {

const QString kTemperature = QStringLiteral("Rotary_MSG01");
const QString kAngle = QStringLiteral("Rotary_MSG02");
const QString kAccel = QStringLiteral("Rotary_MSG03");
const QString kDecel = QStringLiteral("Rotary_MSG04");
const QString kSpeed = QStringLiteral("Rotary_MSG05");
const QString kInertia = QStringLiteral("Rotary_MSG06");
const QString kTorque = QStringLiteral("Rotary_MSG07");
const QString kLoad = QStringLiteral("Rotary_MSG08");

// One row of the selection walk: the key of the first failing check, "" when the row passes,
// or the curve error (code 2).
struct RowVerdict
{
    QString failedKey;
    bool curveError = false;
};

// Returns at the first failure, so the order of the tests decides which message a row with several
// failures gives. A static load is checked for temperature and torque only.
RowVerdict checkRow(const RotaryModel &m, const TRotaryCondition &c, TRotaryResult &result)
{
    const bool inertial = c.LoadType == 1;
    if (!CheckRotaryTemperature(m, c.Temperature))
        return {kTemperature};
    if (inertial) {
        if (!CheckRotaryAngle(m, c.SwingAngle))
            return {kAngle};
        // Stored before the check, so the range is in the result even when the acceleration fails
        // it.
        result.AccelMin = m.Wad_Min;
        result.AccelMax = m.Wad_Max;
        if (!CheckRotaryAccel(m, c.Accel, result))
            return {kAccel};
        if (!CheckRotaryDecel(m, c.Decel, result))
            return {kDecel};
        if (!CheckRotarySpeed(m, c.Speed, result))
            return {kSpeed};
        const int inertia = CheckRotaryInertia(m, c.Accel, c.Decel, c.Inertia, result);
        // A value outside the curve is no ordinary failure: it has no key, only the flag, and ends
        // the whole search instead of moving on to the next row.
        if (inertia == OutsideCurve)
            return {QString(), true};
        if (inertia == ExceedsCurve)
            return {kInertia};
    }
    const int torque = CheckRotaryTorque(m, c, result);
    if (torque == OutsideCurve)
        return {QString(), true};
    if (torque == ExceedsCurve)
        return {kTorque};
    if (inertial && !CheckRotaryLoad(m, c, result))
        return {kLoad};
    return {};
}

// The argument is true for a failure, so checks that return true on success are passed negated.
Mark markOf(bool ng)
{
    return ng ? Mark::Ng : Mark::Ok;
}

// A curve check that found the condition outside the curve's points stops the check with the
// curve error; true when it did.
bool stopsOnCurveError(int code, CheckOutcome &outcome)
{
    if (code != OutsideCurve)
        return false;
    outcome.plainMessage = curveDataErrorText();
    return true;
}

} // namespace

QString curveDataErrorText()
{
    return QStringLiteral("\u300CMoment\u3000Data\u3000Eror\u300D");
}

QString seriesId(int selType, int tableTypeIndex)
{
    if ((selType != 1 && selType != 2) || (tableTypeIndex != 0 && tableTypeIndex != 1))
        return QString();
    // Two table types per motion type: oscillating basic is 0 * 2 + 0 + 1, "R001", and continuous
    // high precision is 1 * 2 + 1 + 1, "R004".
    const int number = (selType - 1) * 2 + tableTypeIndex + 1;
    return QStringLiteral("R00%1").arg(number);
}

QString modelListSql()
{
    return QStringLiteral("SELECT * FROM Rotary WHERE SeriesID=? ORDER BY Name");
}

QString selectionSql()
{
    return QStringLiteral("SELECT * FROM Rotary WHERE SeriesID=? ORDER BY OrderNum,Tr_Max,T_A,ID ASC");
}

QString searchSql()
{
    // Repeats the ORDER BY of selectionSql. Change both together, or the search stops on a
    // different row than that order would give.
    static const QString sql = QStringLiteral("SELECT ID,")
                               + RotaryColumns::names().join(QLatin1Char(','))
                               + QStringLiteral(" FROM Rotary WHERE SeriesID=? ORDER BY "
                                                "OrderNum,Tr_Max,T_A,ID ASC");
    return sql;
}

QString modelRowSql()
{
    return QStringLiteral("SELECT * FROM Rotary WHERE ID=?");
}

QString namedModelSql()
{
    return QStringLiteral("SELECT * FROM Rotary WHERE Name=? AND SeriesID=? ORDER BY ID");
}

bool openQuery(TDM &dm, const QString &sql, const QVariantList &params, ResultSet &rows)
{
    // Closed first, so that rows of an earlier query are not left to be taken for this one's. A
    // true result says that the query ran, not that it found a row.
    rows.Close();
    if (!dm.GetData(sql, params, rows)) {
        qWarning("rotary query failed: %s", qPrintable(sql));
        return false;
    }
    rows.First();
    return true;
}

CheckOutcome SearchModel(ResultSet &rows, const TRotaryCondition &c, TRotaryResult &result)
{
    CheckOutcome outcome;
    rows.First();
    // Built once from the open rows and reused for each row of the walk.
    const RotaryColumns columns(rows);
    while (!rows.Eof()) {
        const RotaryModel model = RotaryModel::fromRow(rows, columns);
        const RowVerdict verdict = checkRow(model, c, result);
        // Must come before the test of the key: a curve error leaves the key empty and would
        // otherwise count as a match.
        if (verdict.curveError) {
            outcome.plainMessage = curveDataErrorText();
            return outcome;
        }
        if (verdict.failedKey.isEmpty()) {
            outcome.found = true;
            return outcome;
        }
        // Leaves before Next, so the rows still stand on the last row. If three rows fail on
        // speed, torque and load in that order, the message is the one for load.
        if (rows.RecNo() == rows.RecordCount()) {
            outcome.messageKey = verdict.failedKey;
            return outcome;
        }
        rows.Next();
    }
    // An empty set ends here, with found false and no message.
    return outcome;
}

CheckOutcome CheckNamedModel(ResultSet &rows, const TRotaryCondition &c, TRotaryResult &result)
{
    CheckOutcome outcome;
    rows.First();
    if (rows.Eof())
        return outcome;
    const RotaryModel m = RotaryModel::fromRow(rows);
    const bool inertial = c.LoadType == 1;
    // A failed temperature always stops: there is no result row that could show it.
    if (!CheckRotaryTemperature(m, c.Temperature)) {
        outcome.messageKey = kTemperature;
        return outcome;
    }
    if (inertial && !CheckRotaryAngle(m, c.SwingAngle)) {
        outcome.messageKey = kAngle;
        return outcome;
    }
    if (inertial && !CheckRotarySpeed(m, c.Speed, result)) {
        outcome.messageKey = kSpeed;
        return outcome;
    }
    // Filled only after the checks that stop with a message, so those stops leave all marks
    // Unchanged. From here each check overwrites its own rows; the speed row keeps Ok, having
    // passed above or not applying to a static load.
    outcome.marks.fill(Mark::Ok);
    result.AccelMin = m.Wad_Min;
    result.AccelMax = m.Wad_Max;
    if (inertial) {
        outcome.marks[2] = markOf(!CheckRotaryAccel(m, c.Accel, result));
        // The entered figure goes into the result even when its mark is NG, so the row can show
        // what was asked for.
        result.Accel = c.Accel;
        outcome.marks[3] = markOf(!CheckRotaryDecel(m, c.Decel, result));
        result.Decel = c.Decel;
        const int inertia = CheckRotaryInertia(m, c.Accel, c.Decel, c.Inertia, result);
        // Returns with found false although some marks are already set, so the marks stand for a
        // full check only when found is true.
        if (stopsOnCurveError(inertia, outcome))
            return outcome;
        outcome.marks[0] = markOf(inertia == ExceedsCurve);
    }
    const int torque = CheckRotaryTorque(m, c, result);
    if (stopsOnCurveError(torque, outcome))
        return outcome;
    outcome.marks[1] = markOf(torque == ExceedsCurve);
    if (inertial && !CheckRotaryLoad(m, c, result)) {
        // CheckRotaryLoad gives one verdict for four loads. Each is compared again here to find
        // the rows to mark, which needs the loads the check has put into result.
        outcome.marks[5] = markOf(exceeds(result.RadialLoad, result.RadialAllow));
        outcome.marks[6] = markOf(exceeds(result.ThrustLoadA, result.ThrustAllowA));
        outcome.marks[7] = markOf(exceeds(result.ThrustLoadB, result.ThrustAllowB));
        outcome.marks[8] = markOf(exceeds(result.MomentLoad, result.MomentAllow));
    }
    // Here found means that the check ran to its end; unlike in SearchModel, rows may still be NG.
    outcome.found = true;
    return outcome;
}

CheckOutcome RecheckMotion(const RotaryModel &row, const TRotaryCondition &c,
                           bool calculationMode, TRotaryResult &result)
{
    CheckOutcome outcome;
    // Returns true when the caller must stop. In calculation mode it marks the row and returns
    // false, so the remaining checks still run and one pass can mark several rows NG.
    const auto fail = [&](int markIndex, const QString &key) {
        if (calculationMode) {
            outcome.marks[markIndex] = Mark::Ng;
            return false;
        }
        outcome.messageKey = key;
        outcome.clearResults = true;
        return true;
    };
    const bool accelOk = CheckRotaryAccel(row, c.Accel, result);
    // Ok is set before fail is called, which then replaces it with Ng; the other way round the
    // failure would be lost.
    if (calculationMode)
        outcome.marks[2] = Mark::Ok;
    if (!accelOk && fail(2, kAccel))
        return outcome;
    const bool decelOk = CheckRotaryDecel(row, c.Decel, result);
    if (calculationMode)
        outcome.marks[3] = Mark::Ok;
    if (!decelOk && fail(3, kDecel))
        return outcome;
    const bool speedOk = CheckRotarySpeed(row, c.Speed, result);
    if (calculationMode)
        outcome.marks[4] = Mark::Ok;
    if (!speedOk && fail(4, kSpeed))
        return outcome;

    const int inertia = CheckRotaryInertia(row, c.Accel, c.Decel, c.Inertia, result);
    // Stops in both modes, and without asking for the results to be cleared.
    if (stopsOnCurveError(inertia, outcome))
        return outcome;
    outcome.marks[0] = Mark::Ok;
    // Inertia and torque are reported under keys of their own here, not those the search uses.
    if (inertia == ExceedsCurve && fail(0, QStringLiteral("Rotary_MSG11")))
        return outcome;
    const int torque = CheckRotaryTorque(row, c, result);
    if (stopsOnCurveError(torque, outcome))
        return outcome;
    outcome.marks[1] = Mark::Ok;
    if (torque == ExceedsCurve && fail(1, QStringLiteral("Rotary_MSG12")))
        return outcome;
    outcome.found = true;
    return outcome;
}

} // namespace rotary
