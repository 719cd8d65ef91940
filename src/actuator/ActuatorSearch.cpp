#include "ActuatorSearch.h"

#include "JudgeChains.h"
#include "InputTrace.h"
#include "JudgeFramework.h"
#include "ReadTransaction.h"

#include "MessageService.h"
#include "TDM.h"
#include "TraceSink.h"

#include <utility>

// The search as a whole: its passes over the candidates or the one model, the judge chain it
// runs, and what the judges ask of it (queries, curves, texts, trace lines, stop messages).
// Building the candidate query and filtering the candidates live beside it.
namespace actuator {

ActuatorSearch::ActuatorSearch(JudgeContext context)
    : m_context(std::move(context))
{
    Q_ASSERT(m_context.dm);
}

bool ActuatorSearch::Search(const QString &modelNoText)
{
    LastMessage = {};
    bool passed = false;
    {
        // One read transaction for the whole search: every query sees the same catalogue,
        // and SQLite locks the file once instead of once per query. The stop message waits
        // until it is closed, so no dialog holds the database.
        ReadTransaction transaction(m_context.dm->database());
        const core::TraceBatch traceBatch;
        m_deferMessage = true;
        passed = searchCandidates(modelNoText);
        m_deferMessage = false;
    }
    if (m_pendingMessage) {
        showMessage(*m_pendingMessage);
        m_pendingMessage.reset();
    }
    return passed;
}

bool ActuatorSearch::searchCandidates(const QString &modelNoText)
{
    m_kept = {};
    if (calculating()) {
        const QString modelNo = modelNoText.trimmed();
        if (modelNo.isEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        ResultModelNo = modelNo;
        const std::optional<QString> sql = BuildModelQuery();
        if (!sql)
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        CandidateSQL = *sql;
        if (CandidateSQL.isEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        if (!OpenQuery(CandidateSQL, QString()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        // A named model that is not in the catalogue cannot be checked.
        if (QueryData.IsEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    } else {
        ResultModelNo.clear();
        bool reused = false;
        const std::optional<QString> sql = candidateQueryOfSearch(reused);
        if (!sql)
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        CandidateSQL = *sql;
        // Every selection search empties the temp buffer (the layout of table temp), also one
        // that finds no candidate: no later result reads the allowables of an earlier search.
        if (!runQuery(QStringLiteral("SELECT * FROM temp"), {}, tempBuffer()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        // The title is the temperature label on purpose: the stroke, mounting and voltage
        // together found nothing.
        const StopMessage noCandidate{QStringLiteral("MSGJUDGE25"),
                                      QStringLiteral("LblTemperature")};
        if (CandidateSQL.isEmpty())
            return stop(noCandidate);
        // Family IDs and rows kept from an earlier search hold only for the catalogue they
        // were read from; this transaction has read table temp, so the stamp says whether it
        // still is that one.
        if (reused && m_context.dm->contentStamp() != m_keptFamilies->stamp) {
            m_keptFamilies.reset();
            const std::optional<QString> fresh = candidateQueryOfSearch(reused);
            if (!fresh)
                return stop({QLatin1String(DatabaseErrorKey), QString()});
            CandidateSQL = *fresh;
            if (CandidateSQL.isEmpty())
                return stop(noCandidate);
        }
        if (reused) {
            QueryData.setData(m_keptFamilies->columns, m_keptFamilies->rows);
        } else {
            if (!OpenQuery(CandidateSQL, QString()))
                return stop({QLatin1String(DatabaseErrorKey), QString()});
            // Read in the transaction whose stamp the family IDs carry.
            if (m_keptFamilies) {
                m_keptFamilies->columns = QueryData.columns();
                m_keptFamilies->rows = QueryData.rows();
                m_keptFamilies->rowsRead = true;
            }
        }
        if (QueryData.IsEmpty())
            return stop(noCandidate);
        // The judges' first re-run filters these rows.
        rememberKeptRows();
    }
    FirstPass = true;
    if (!RunJudgeChain())
        return false;
    FirstPass = false;
    return true;
}

bool ActuatorSearch::RunJudgeChain()
{
    const core::TraceBatch traceBatch;
    // A row no judge of this check sets shows "-", never a limit of an earlier check.
    resetAllowables();
    TraceInputValue();
    // Only the chains that name a regeneration option set it again.
    NoticeRegeneration.reset();
    const JudgeChainFunction chain = judgeChainFor(InputValue.TypeID);
    if (!chain) {
        // Every chain sets its own notice; without one no notice of an earlier search stays.
        NoticeItem.clear();
        return true;
    }
    m_curveMemo.clear();
    m_rememberCurves = true;
    const bool passed = chain(*this);
    m_rememberCurves = false;
    m_curveMemo.clear();
    return passed;
}

void ActuatorSearch::TraceInputValue() const
{
    traceInputValue(InputValue, [this](const QString &name) { return text(name); });
}

ResultSet &ActuatorSearch::tempBuffer() const
{
    return m_context.dm->CaclValDataSet;
}

std::optional<int> ActuatorSearch::countRows(const QString &sql) const
{
    if (m_context.queryObserver)
        m_context.queryObserver(sql);
    const std::optional<int> rows = m_context.dm->CountRows(sql);
    if (!rows)
        qWarning("actuator search: query failed: %s", qPrintable(sql));
    return rows;
}

bool ActuatorSearch::OpenQuery(const QString &sql, const QString &suffix)
{
    return runQuery(sql + suffix, {}, QueryData);
}

bool ActuatorSearch::runQuery(const QString &sql, const QVariantList &params, ResultSet &into) const
{
    if (m_context.queryObserver)
        m_context.queryObserver(sql);
    if (!m_context.dm->GetData(sql, params, into)) {
        qWarning("actuator search: query failed: %s", qPrintable(sql));
        return false;
    }
    return true;
}

bool ActuatorSearch::stop(const StopMessage &message)
{
    LastMessage = message;
    if (m_deferMessage)
        m_pendingMessage = message;
    else
        showMessage(message);
    return false;
}

void ActuatorSearch::showMessage(const StopMessage &message) const
{
    // The trace window shows every line written before the message.
    core::traceFlush();
    if (m_context.showMessage) {
        m_context.showMessage(message);
    } else {
        const QString title
            = message.titleLabel.isEmpty() ? QStringLiteral("MSG001") : message.titleLabel;
        ShowMessageBox(message.key, title, MsgDlgType::Warning, MsgButtons::OK, QString(), 1, true);
    }
}

TExpressResult ActuatorSearch::curve(const TExpressKey &key) const
{
    if (!m_context.curveValue)
        return TExpressResult{0.0, 1};
    TExpressResult result;
    if (m_rememberCurves) {
        const CurvePoint point{key.SeriesName, key.PageNumber, key.PictureNumber,
                               key.CurveNumber, key.X};
        const auto known = m_curveMemo.constFind(point);
        if (known != m_curveMemo.constEnd()) {
            result = *known;
        } else {
            result = m_context.curveValue(key);
            m_curveMemo.insert(point, result);
        }
    } else {
        result = m_context.curveValue(key);
    }
    if (result.Failed) {
        qWarning("actuator search: curve %s/%d/%d/%g could not be read",
                 qPrintable(key.SeriesName), key.PageNumber, key.PictureNumber, key.CurveNumber);
        m_curveFailed = true;
    }
    return result;
}

QString ActuatorSearch::text(const QString &name) const
{
    return m_context.controlText ? m_context.controlText(name) : name;
}

bool ActuatorSearch::tracing() const
{
    return core::traceEnabled();
}

void ActuatorSearch::traceRows(const std::function<QString()> &line)
{
    if (!tracing()) {
        QueryData.Last();
        return;
    }
    forEachRow([&] { trace(line()); });
}

void ActuatorSearch::trace(const QString &line) const
{
    core::traceLine(line);
}

void ActuatorSearch::traceHeader(Dashes dashes, const QString &label) const
{
    if (tracing())
        trace(headerLine(*this, dashes, label));
}

QString ActuatorSearch::rowLine(const QString &parts) const
{
    return QStringLiteral("ID=") + QueryData.AsString(QStringLiteral("ID"))
           + QStringLiteral(",Model_No=") + QueryData.AsString(QStringLiteral("Model_No")) + parts;
}

double ActuatorSearch::limitValue(const QString &column) const
{
    return QueryData.AsFloatOr(column, -1.0);
}

} // namespace actuator
