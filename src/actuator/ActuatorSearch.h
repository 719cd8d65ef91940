#pragma once

#include "AllowableValues.h"
#include "TInputValue.h"

#include "CurveTypes.h"
#include "ResultSet.h"
#include "TDM.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>

namespace actuator {

using CurveEvaluator = std::function<TExpressResult(const TExpressKey &)>;

// Message key of a query that failed during work: the action stopped, the program goes on.
// The box carries the common title.
inline constexpr const char *DatabaseErrorKey = "MSGQUERYFAILED";

// A keyed message that stops a search: the key of the text and the name of the label whose
// caption titles the box (empty: the common title "MSG001").
struct StopMessage
{
    QString key;
    QString titleLabel;
};

// What a search needs from the program around it. The form fills it; tests fill it with
// fixtures and fakes.
struct JudgeContext
{
    TDM *dm = nullptr;
    CurveEvaluator curveValue; // catalogue curves; without one every curve is missing
    quint8 toolType = 0;       // 0 selection, 3 calculation
    // Current text of a named control (a label's caption, the mounting list's text). Without
    // it traces carry the control names themselves.
    std::function<QString(const QString &name)> controlText;
    // Shows a stop message. Without it ShowMessageBox gets the key and the label name.
    std::function<void(const StopMessage &)> showMessage;
    // Sees every SQL text the search runs.
    std::function<void(const QString &sql)> queryObserver;
    // Sees the candidates each re-run leaves, with the candidate SQL they answer; some
    // re-runs are answered without a query.
    std::function<void(const QString &candidateSql, const ResultSet &rows)> rerunObserver;
};

// The test that puts a judge into filter mode; otherwise it computes the allowables of the
// one model in QueryData.
enum class FilterTest {
    NoModel,                   // while ResultModelNo is empty
    NoModelOrFirstCalculation, // also on the first pass of a calculation (judges that stop it)
    NoModelAndFlag,            // while ResultModelNo is empty and the judge's flag is set
};

enum class Rerun { Rows, Empty, Failed };

// What step 1 of the candidate query asks of a type's families besides the type and the
// stroke: the mounting and use rules and the supply voltage, as " AND ..." terms. The voltage
// term ends the text with its one parameter, bound as voltagePattern gives it.
QString familyConditions(const TInputValue &in);
// The LIKE pattern of the supply voltage the input names.
QString voltagePattern(const TInputValue &in);

// Trace header forms: hyphens before and after the label's caption.
enum class Dashes { D23_34, D30_31, D34_39 };

// The GUI-free candidate search of the actuator tool: the conditions, the accumulated
// candidate SQL, the candidate rows, the allowable values of the checked model and the
// judge framework every judge chain runs on. The actuator form owns one.
class ActuatorSearch : public AllowableValues
{
public:
    explicit ActuatorSearch(JudgeContext context);

    TInputValue InputValue;
    QString CandidateSQL;
    QString ResultModelNo; // empty while candidates are filtered
    qint32 ResultModelID = 0;
    bool FirstPass = false;  // true while the search runs the chain
    ResultSet QueryData;     // rows of the last candidate query
    // Candidates whose st_Max takes the stroke, counted by the type-15 chain in the search
    // and read again by its result pass; kept from one search to the next.
    qint32 StMaxCount = 0;
    QString NoticeItem;      // language item for the result notice; empty: no notice
    // Set: the regeneration notice follows NoticeItem's text, naming this option.
    std::optional<QString> NoticeRegeneration;
    StopMessage LastMessage; // what stopped the last search or chain

    const JudgeContext &context() const { return m_context; }
    void setToolType(quint8 toolType) { m_context.toolType = toolType; }
    bool calculating() const { return m_context.toolType != 0; }

    // The search of the condition page's Next button. In calculation mode modelNoText is
    // the typed model number and ResultModelID the picked row. False after the message
    // that stopped it; then QueryData holds whatever the last query left.
    bool Search(const QString &modelNoText = {});
    // One row ID per family of the type, stroke, mounting and voltage; "" when there is no
    // candidate, nullopt when a query failed.
    std::optional<QString> BuildCandidateQuery();
    // Calculation mode: the statement of the row named by ResultModelNo and ResultModelID. The
    // typed model number is looked up as a bound value; the statement names only the ID of the
    // row found, so the judges append their conditions to a text no typed character reaches.
    // "" when the catalogue has no such model of the type; nullopt when the look-up failed.
    std::optional<QString> BuildModelQuery() const;
    // Reads the chosen model into QueryData for the compute pass. The row read last is taken
    // again, unread, while the database's stamp says nothing was committed since.
    bool OpenModelRow();
    // Input trace, then the chain of InputValue.TypeID; true for a type without chain.
    bool RunJudgeChain();
    void TraceInputValue() const;
    // Every allowable back to "none given", so no check rates against another's limits.
    void resetAllowables() { static_cast<AllowableValues &>(*this) = AllowableValues{}; }
    // The temp buffer of the data module: allowables per candidate of types 26 to 29, kept in
    // memory from the search for the result page.
    ResultSet &tempBuffer() const;
    // Number of rows sql returns; nullopt (and a warning) when it fails.
    std::optional<int> countRows(const QString &sql) const;

    // Runs sql + suffix into QueryData; false (and a warning) when it fails.
    bool OpenQuery(const QString &sql, const QString &suffix);

    // The judge framework.
    const TInputValue &input() const { return InputValue; }
    bool filtering(FilterTest test, bool flag = true) const;
    QString keyFor(const QString &key, const QString &calculationKey) const;
    void appendCondition(const QString &column, const QString &op, double value);
    void excludeCurrentRow();
    // Re-runs CandidateSQL with " ORDER BY ID ASC"; a failure is logged with the judge name.
    Rerun rerunCandidates(const char *judge);
    // Whether QueryData holds exactly the rows of CandidateSQL, in ID order: the last re-run
    // left them and no condition or exclusion was added since.
    bool holdsCandidateRows() const;
    // The re-run that ends a filter: false after the stop message when no row is left or
    // the query failed.
    bool finishFilter(const char *judge, const QString &key, const QString &titleLabel);
    // Records and shows the message; always false, so a judge can return it.
    bool stop(const StopMessage &message);
    // Walks QueryData from its first row and leaves it on the last, as the original's
    // dataset did after a walk.
    void forEachRow(const std::function<void()> &visit);

    TExpressResult curve(const TExpressKey &key) const;
    // True when a curve could not be read since the last call; clears the mark.
    bool takeCurveFailure() const { return std::exchange(m_curveFailed, false); }
    QString text(const QString &name) const;
    // True when trace lines are read; the walks that only trace skip the text otherwise.
    bool tracing() const;
    void trace(const QString &line) const;
    // Traces line() for every row, walking QueryData as forEachRow does; without a reader of
    // the trace only the cursor moves where the walk would leave it.
    void traceRows(const std::function<QString()> &line);
    void traceHeader(Dashes dashes, const QString &label) const;
    // "ID=..,Model_No=.." of the current row followed by parts.
    QString rowLine(const QString &parts) const;
    // Column of the current row as a limit: -1 when the cell is empty (no value given).
    double limitValue(const QString &column) const;

private:
    // The candidate SQL of the last candidate query in its parts: its family IDs, then the
    // conditions and exclusions the judges appended. sql is the text they add up to.
    // Each condition also as its column, operator and number as the text has them.
    struct Term
    {
        QString column;
        QString op;
        QString number;
    };
    struct CandidateParts
    {
        QString sql;
        QStringList ids;
        QString conditions;
        QStringList excluded;
        QList<Term> terms;
    };

    // One point of a catalogue curve. The families of a catalogue share their charts, so the
    // rows of a chain run ask for the same points again and again.
    struct CurvePoint
    {
        QString series;
        int page = 0;
        int picture = 0;
        double curve = 0.0;
        double x = 0.0;
        friend bool operator==(const CurvePoint &a, const CurvePoint &b)
        {
            return a.page == b.page && a.picture == b.picture && a.curve == b.curve
                   && a.x == b.x && a.series == b.series;
        }
        friend size_t qHash(const CurvePoint &p, size_t seed = 0)
        {
            return qHashMulti(seed, p.series, p.page, p.picture, p.curve, p.x);
        }
    };

    bool searchCandidates(const QString &modelNoText);
    QString familiesQuery() const;
    std::optional<QStringList> shortestStrokeIds(const ResultSet &groups) const;
    void showMessage(const StopMessage &message) const;
    bool rerunKeepingRows();
    bool filterKeptRows();
    void rememberKeptRows();
    QString remainingIdsQuery() const;
    bool runQuery(const QString &sql, const QVariantList &params, ResultSet &into) const;

    JudgeContext m_context;
    CandidateParts m_parts;
    // The candidates as the last re-run left them, with the conditions and the number of
    // exclusions they answer (excluded < 0: nothing kept).
    struct KeptRows
    {
        QString conditions;
        qsizetype excluded = -1;
        qsizetype terms = 0;
        QList<qint64> ids;
    };
    // Numbers of the conditions as the database reads their text, each asked once.
    QHash<QString, QVariant> m_numberOfText;
    std::optional<double> databaseNumber(const QString &text);
    KeptRows m_kept;
    // The model's row as OpenModelRow read it, with the stamp of the database it came from.
    struct KeptModelRow
    {
        QString modelNo;
        qint32 modelId = 0;
        TDM::ContentStamp stamp;
        ResultSet row;
    };
    std::optional<KeptModelRow> m_keptModel;
    // The family IDs of the last search's candidate query, with the statements' texts and the
    // voltage pattern they answer, the rows the candidate query returned and the stamp of the
    // database they were read from. A search with the same type, stroke, mounting, use and
    // voltage takes them instead of asking again; reused says they were taken and still wait
    // for the stamp of this search's first read.
    struct KeptFamilies
    {
        QString families;
        QString voltage;
        TDM::ContentStamp stamp;
        QString sql;
        QStringList ids;
        QStringList columns;
        QList<QVariantList> rows;
        bool rowsRead = false; // a search that stopped before reading them leaves none
    };
    std::optional<KeptFamilies> m_keptFamilies;
    std::optional<QString> candidateQueryOfSearch(bool &reused);
    bool m_deferMessage = false;
    std::optional<StopMessage> m_pendingMessage;
    mutable bool m_curveFailed = false;
    // Curve values read in the chain that runs, each point read once. The memo lives only
    // while RunJudgeChain runs: no check takes a value read for another.
    bool m_rememberCurves = false;
    mutable QHash<CurvePoint, TExpressResult> m_curveMemo;
};

} // namespace actuator
