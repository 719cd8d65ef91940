#include "ActuatorSearch.h"

#include "JudgeChain1_4.h"
#include "JudgeFramework.h"

#include "MessageService.h"
#include "NumberFormat.h"
#include "TDM.h"
#include "TraceSink.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace actuator {

using core::NumberFormat::floatToStr;
using core::NumberFormat::sqlNumber;

namespace {

// A text value inside an SQL literal: quotes doubled, so nothing can end the literal.
QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

struct ChainEntry
{
    std::initializer_list<int> types;
    const char *name;
    ActuatorSearch::JudgeChain chain; // nullptr: not built yet, the search passes
};

// Actuator type -> judge chain. Types without an entry have no chain.
const std::array<ChainEntry, 15> &chainTable()
{
    static const std::array<ChainEntry, 15> table{{
        {{1, 4}, "JudgeChain1_4", &JudgeChain1_4},
        {{2, 10, 24}, "JudgeChain2_10_24", nullptr},
        {{3, 8, 9}, "JudgeChain3_8_9", nullptr},
        {{5, 6}, "JudgeChain5_6", nullptr},
        {{7, 23, 25}, "JudgeChain7_23_25", nullptr},
        {{11, 12}, "JudgeChain11_12", nullptr},
        {{13}, "JudgeChain13", nullptr},
        {{14}, "JudgeChain14", nullptr},
        {{15}, "JudgeChain15", nullptr},
        {{16, 17}, "JudgeChain16_17", nullptr},
        {{18, 19}, "JudgeChain18_19", nullptr},
        {{20, 21, 22}, "JudgeChain20_22", nullptr},
        {{26}, "JudgeChain26", nullptr},
        {{27}, "JudgeChain27", nullptr},
        {{28, 29}, "JudgeChain28_29", nullptr},
    }};
    return table;
}

const ChainEntry *chainEntry(int typeId)
{
    for (const ChainEntry &entry : chainTable()) {
        for (int t : entry.types) {
            if (t == typeId)
                return &entry;
        }
    }
    return nullptr;
}

} // namespace

ActuatorSearch::ActuatorSearch(JudgeContext context)
    : m_context(std::move(context))
{
    Q_ASSERT(m_context.dm);
}

bool ActuatorSearch::Search(const QString &modelNoText)
{
    LastMessage = {};
    if (calculating()) {
        const QString modelNo = modelNoText.trimmed();
        if (modelNo.isEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
        ResultModelNo = modelNo;
        CandidateSQL = BuildModelQuery();
        if (!OpenQuery(CandidateSQL, QString()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        // A named model that is not in the catalogue cannot be checked.
        if (QueryData.IsEmpty())
            return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    } else {
        ResultModelNo.clear();
        const std::optional<QString> sql = BuildCandidateQuery();
        if (!sql)
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        CandidateSQL = *sql;
        // The title is the temperature label on purpose: the stroke, mounting and voltage
        // together found nothing.
        const StopMessage noCandidate{QStringLiteral("MSGJUDGE25"), QStringLiteral("LblTemperature")};
        if (CandidateSQL.isEmpty())
            return stop(noCandidate);
        TempBuffer.setData({QStringLiteral("Model_No"), QStringLiteral("m1_Max"),
                            QStringLiteral("a1_Max"), QStringLiteral("Lz_Max"),
                            QStringLiteral("Ly_Max"), QStringLiteral("Lx_Max")},
                           {});
        if (!OpenQuery(CandidateSQL, QString()))
            return stop({QLatin1String(DatabaseErrorKey), QString()});
        if (QueryData.IsEmpty())
            return stop(noCandidate);
    }
    FirstPass = true;
    if (!RunJudgeChain())
        return false;
    FirstPass = false;
    return true;
}

std::optional<QString> ActuatorSearch::BuildCandidateQuery()
{
    const TInputValue &in = InputValue;
    const int type = in.TypeID;
    const QString typeText = QString::number(type);
    const QString stroke = sqlNumber(in.Stroke_in);

    QString families = QStringLiteral("SELECT distinct stroke_selection FROM Actuator WHERE TypeID=")
                       + typeText + QStringLiteral(" AND Stroke>=") + stroke;
    const bool vertical = in.Ms_in == 3 || in.Ms_in == 4;
    if ((type == 2 || type == 10 || type == 24) && vertical)
        families += QStringLiteral(" AND MountingID<>-1");
    if ((type == 11 || type == 12 || type == 18 || type == 19) && in.Use_in == 2)
        families += QStringLiteral(" AND MountingID=-1");
    if (type == 15 && in.Ms_in == 2)
        families += QStringLiteral(" AND MountingID<>-1");
    families += QStringLiteral(" AND Power_supply_voltage LIKE ")
                + quoted(QLatin1Char('%') + in.Voltage_in.left(5) + QLatin1Char('%'));
    // The original database returned DISTINCT rows sorted; the order fixes the ID list.
    families += QStringLiteral(" ORDER BY stroke_selection");

    ResultSet groups;
    if (!runQuery(families, {}, groups))
        return std::nullopt;
    if (groups.IsEmpty())
        return QString();

    // Per family the shortest stroke not below the input, whatever its mounting and voltage.
    const QString shortest = QStringLiteral("SELECT ID FROM Actuator WHERE TypeID=") + typeText
                             + QStringLiteral(" AND Stroke>=") + stroke
                             + QStringLiteral(" AND stroke_selection=? ORDER BY Stroke ASC");
    QStringList ids;
    ResultSet row;
    for (const QVariantList &group : groups.rows()) {
        if (!runQuery(shortest, {group.value(0)}, row))
            return std::nullopt;
        if (row.IsEmpty())
            return QString();
        ids << row.AsString(QStringLiteral("ID"));
    }
    return QStringLiteral("SELECT * FROM Actuator WHERE (ID=") + ids.join(QStringLiteral(" OR ID="))
           + QLatin1Char(')');
}

QString ActuatorSearch::BuildModelQuery() const
{
    return QStringLiteral("SELECT * FROM Actuator WHERE Model_NO=") + quoted(ResultModelNo)
           + QStringLiteral(" AND TypeID=") + QString::number(InputValue.TypeID)
           + QStringLiteral(" AND ID=") + QString::number(ResultModelID);
}

bool ActuatorSearch::OpenModelRow()
{
    LastMessage = {};
    const QString sql = QStringLiteral("SELECT * FROM Actuator WHERE MODEL_NO=") + quoted(ResultModelNo)
                        + QStringLiteral("AND ID=") + QString::number(ResultModelID);
    if (!OpenQuery(sql, QString()))
        return stop({QLatin1String(DatabaseErrorKey), QString()});
    if (QueryData.IsEmpty())
        return stop({QStringLiteral("MSGEMPTYNO"), QStringLiteral("LblModel_No")});
    return true;
}

bool ActuatorSearch::RunJudgeChain()
{
    TraceInputValue();
    const ChainEntry *entry = chainEntry(InputValue.TypeID);
    if (!entry || !entry->chain)
        return true;
    return entry->chain(*this);
}

ActuatorSearch::JudgeChain ActuatorSearch::chainFor(int typeId)
{
    const ChainEntry *entry = chainEntry(typeId);
    return entry ? entry->chain : nullptr;
}

QString ActuatorSearch::chainName(int typeId)
{
    const ChainEntry *entry = chainEntry(typeId);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

void ActuatorSearch::TraceInputValue() const
{
    const TInputValue &in = InputValue;
    trace(QStringLiteral("--------------------------------Input Value--------------------------------"));
    trace(QStringLiteral("TypeId=") + QString::number(in.TypeID));
    static const char *const useButtons[] = {"RdoUse1", "RdoUse2", "RdoUse3"};
    if (in.Use_in >= 0 && in.Use_in <= 2)
        trace(text(QStringLiteral("LblUse")) + QLatin1Char('=')
              + text(QLatin1String(useButtons[in.Use_in])));
    trace(text(QStringLiteral("LblGuide")) + QLatin1Char('=')
          + text(in.Guide_in != 0 ? QStringLiteral("RdoNo") : QStringLiteral("RdoIn")));
    trace(text(QStringLiteral("LblMs")) + QLatin1Char('=') + text(QStringLiteral("CmbMs")));

    struct ValueLine
    {
        const char *label;
        double value;
        const char *unit;
    };
    // The transfer speed is held in the default unit of its parameter, m/min.
    const ValueLine lines[] = {
        {"LblStroke", in.Stroke_in, "(mm)"},
        {"LblTemperature", in.Temperature_in, "(degC)"},
        {"LblF", in.F_in, "(N)"},
        {"Lblyadangsudu", in.yadangsudu_in, "(mm/s)"},
        {"Lblm_jig", in.m_jig_in, "(kg)"},
        {"LblTime_Ratio", in.Time_Ratio_in, "(%)"},
        {"Lblm", in.m_in, "(kg)"},
        {"Lblbansongsudu", in.bansongsudu_in, "(m/min)"},
        {"Lblpianxinjuli", in.pianxinjuli_in, "(mm)"},
        {"LblL1", in.L1_in, "(mm)"},
        {"Lblbansongwuzhiliang", in.bansongwuzhiliang_in, "(kg)"},
        {"LblL", in.L_in, "(mm)"},
        {"LblV", in.V_in, "(mm/s)"},
        {"LblLx", in.Lx_in, "(mm)"},
        {"LblLy", in.Ly_in, "(mm)"},
        {"LblLz", in.Lz_in, "(mm)"},
        {"Lbla1", in.a1_in, "(mm/s2)"},
        {"Lbla2", in.a2_in, "(mm/s2)"},
    };
    for (const ValueLine &line : lines) {
        trace(text(QLatin1String(line.label)) + QLatin1Char('=') + floatToStr(line.value)
              + QLatin1String(line.unit));
    }
    trace(text(QStringLiteral("LblVoltage")) + QLatin1Char('=') + in.Voltage_in
          + QStringLiteral("(V)"));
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

bool ActuatorSearch::filtering(FilterTest test, bool flag) const
{
    const bool noModel = ResultModelNo.isEmpty();
    switch (test) {
    case FilterTest::NoModel:
        return noModel;
    case FilterTest::NoModelOrFirstCalculation:
        return noModel || (m_context.toolType == 3 && FirstPass);
    case FilterTest::NoModelAndFlag:
        return noModel && flag;
    }
    return noModel;
}

QString ActuatorSearch::keyFor(const QString &key, const QString &calculationKey) const
{
    return calculating() && !calculationKey.isEmpty() ? calculationKey : key;
}

void ActuatorSearch::appendCondition(const QString &column, const QString &op, double value)
{
    CandidateSQL += QStringLiteral(" AND ") + column + op + sqlNumber(value);
}

void ActuatorSearch::excludeCurrentRow()
{
    CandidateSQL += QStringLiteral(" And ID <> ") + QueryData.AsString(QStringLiteral("ID"));
}

Rerun ActuatorSearch::rerunCandidates(const char *judge)
{
    if (!OpenQuery(CandidateSQL, QStringLiteral(" ORDER BY ID ASC"))) {
        qWarning("actuator search: %s: the candidate query failed", judge);
        return Rerun::Failed;
    }
    return QueryData.IsEmpty() ? Rerun::Empty : Rerun::Rows;
}

bool ActuatorSearch::finishFilter(const char *judge, const QString &key, const QString &titleLabel)
{
    switch (rerunCandidates(judge)) {
    case Rerun::Rows:
        return true;
    case Rerun::Empty:
        return stop({key, titleLabel});
    case Rerun::Failed:
        break;
    }
    return stop({QLatin1String(DatabaseErrorKey), QString()});
}

bool ActuatorSearch::stop(const StopMessage &message)
{
    LastMessage = message;
    if (m_context.showMessage) {
        m_context.showMessage(message);
    } else {
        const QString title = message.titleLabel.isEmpty() ? QStringLiteral("MSG001") : message.titleLabel;
        ShowMessageBox(message.key, title, MsgDlgType::Warning, MsgButtons::OK, QString(), 1, true);
    }
    return false;
}

void ActuatorSearch::forEachRow(const std::function<void()> &visit)
{
    for (QueryData.First(); !QueryData.Eof(); QueryData.Next())
        visit();
    QueryData.Last();
}

TExpressResult ActuatorSearch::curve(const TExpressKey &key) const
{
    if (!m_context.curveValue)
        return TExpressResult{0.0, 1};
    return m_context.curveValue(key);
}

QString ActuatorSearch::text(const QString &name) const
{
    return m_context.controlText ? m_context.controlText(name) : name;
}

void ActuatorSearch::trace(const QString &line) const
{
    core::traceLine(line);
}

void ActuatorSearch::traceHeader(Dashes dashes, const QString &label) const
{
    trace(headerLine(*this, dashes, label));
}

QString ActuatorSearch::rowLine(const QString &parts) const
{
    return QStringLiteral("ID=") + QueryData.AsString(QStringLiteral("ID"))
           + QStringLiteral(",Model_No=") + QueryData.AsString(QStringLiteral("Model_No")) + parts;
}

double ActuatorSearch::limitValue(const QString &column) const
{
    return QueryData.isNull(column) ? -1.0 : QueryData.AsFloat(column);
}

} // namespace actuator
