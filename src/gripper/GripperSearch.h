#pragma once

#include "HandForce.h"

#include "CommonRecords.h"
#include "ResultSet.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class TDM;

namespace gripper {

// What the search needs from outside: the database and, for tests, a look at every SQL text.
struct SearchContext
{
    TDM *dm = nullptr;
    std::function<void(const QString &sql)> queryObserver;
};

// Codes of JudgeGurippa and the bits of JudgeExterForce.
enum JudgeCode : int { PassAll = 0, FailFL = 1, FailLH = 2, FailFA = 3, FailSp = 4, FailFB = 5 };
enum ExterForceBit : int { BitFV = 1, BitMP = 2, BitMY = 4, BitMR = 8, BitFD = 16 };

// The values of one gripper row that the force functions take.
THandData handDataOf(const ResultSet &row);
THandInput handInputOf(const TGurippaCondition &cond);

// The gripper's candidate search over table Gurippa: the accumulated condition text, the
// judges (each walks the rows it has; exclusions count from the next query), the external
// loads and the pick of the smallest model. The gripper form owns one.
class GripperSearch
{
public:
    explicit GripperSearch(SearchContext context);

    QString GurippaWhere;
    QString GurippaBaseWhere;
    QString ExterForceWhere;
    bool JudgeTraceOn = false;
    HandTrace Hand; // HandTraceOn and HandTraceLines
    ResultSet QueryData;
    // ID of the row the last pick or model query left; 0 when none.
    qint64 PickedID = 0;

    // "Select * From Gurippa Where " + Where without a leading "And"; true when rows came. The
    // series term of GurippaWhere (" And SERIES_ID = ?") is bound to the series of the search.
    // A condition that can be narrowed further reads only the columns the judges read (the
    // query observer sees the statement as stated here); the pick reads its row whole.
    bool OpenGurippa(const QString &Where);
    // Calculation mode: the one row of a model number (bound, never spliced into the SQL).
    bool OpenModel(const QString &ModelNo);

    void JudgeHandMax(const TGurippaCondition &Cond);
    bool JudgeFL(const TGurippaCondition &Cond, bool Reopen);
    bool JudgeLH(const TGurippaCondition &Cond);
    bool JudgeFA(const TGurippaCondition &Cond, bool Reopen);
    bool JudgeSp(const TGurippaCondition &Cond, bool Reopen);
    bool JudgeFB(const TGurippaCondition &Cond, bool Reopen);
    // True when the check leaves no row.
    bool JudgeFV(const TGurippaCondition &Cond);
    bool JudgeMP(const TGurippaCondition &Cond);
    bool JudgeMY(const TGurippaCondition &Cond);
    bool JudgeMR(const TGurippaCondition &Cond);
    bool JudgeFD(const TGurippaCondition &Cond);

    // 0 or the code of the first failing judge (JudgeCode).
    int JudgeGurippa(const TGurippaCondition &Cond);
    // 0, or the sum of the ExterForceBit values of the failing loads; BitFD alone when the
    // loads pass one by one but no row takes them all (in either grip mode).
    int JudgeExterForce(const TGurippaCondition &Cond);
    // Picks the smallest size, then the smallest HAND_MIN, then the lowest ID, and narrows
    // QueryData to that one row. False (ModelNo unchanged) when a step finds no row.
    bool SelectGurippaModel(QString &ModelNo);
    // Trace lines of the current row (the shown model); leaves HandTraceOn set.
    QStringList ShowGripTrace(const TGurippaCondition &Cond);

private:
    // observed is the statement as the search states it; sql the one the database runs.
    bool runQuery(const QString &sql, const QVariantList &params, const QString &observed = {});
    // "Select <the columns the judges read> From Gurippa ", or "" when they cannot be told.
    const QString &judgedSelect();
    // Answers sql from the rows last read when it only adds clauses to that read's text.
    bool answerFromRead(const QString &sql, const QVariantList &params);
    void forgetRead();
    void exclude();
    bool loadClause(const QString &column, double value);
    template<typename RowCheck>
    bool walkRows(RowCheck check);

    SearchContext m_context;
    QString m_series; // of the last JudgeGurippa, bound to the series term
    // The last condition the database answered (its text and bound values), and its rows: a
    // search reads its series once and judges the narrower conditions that follow in memory.
    QString m_readSql;
    QVariantList m_readParams;
    ResultSet m_readRows;
    // The columns of table Gurippa the judges and the pick read: every one but the texts
    // (names, photos, captions), which only the shown model needs. A series read fetches
    // these alone; the picked row is read again whole.
    std::optional<QString> m_judgedSelect;
    bool m_readJudgedOnly = false; // the read holds the judged columns alone
    bool m_judgedOnly = false;     // so does QueryData
};

// The pick's tie rule and its equality clauses compare a value read from the same column, so
// the SQL number must read back as the same double.
QString sqlValue(double value);

} // namespace gripper
