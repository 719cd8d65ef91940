#pragma once

#include "ActuatorSearch.h"

#include "TDM.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <memory>

// A small catalogue in a temporary SQLite file: table Actuator with the columns the judges
// read. addRow() fills every column with a value that passes every judge of types 1 and 4,
// so a test names only the columns it is about.
class ActuatorFixture
{
public:
    enum class Source { Fixture, ProductCatalogue };
    // Fixture: an empty Actuator table of the judges' columns. ProductCatalogue: a copy of
    // the generated product database, with fake "RUX" curves that follow the formula its
    // Exp rows are written with.
    explicit ActuatorFixture(Source source = Source::Fixture);

    bool ok() const { return m_ok; }
    TDM &dm() { return m_dm; }

    // Inserts one row; values override the permissive defaults. Returns its ID.
    int addRow(const QVariantMap &values = {});
    bool execute(const QString &sql);

    // Curves by (series, picture, curve): a function of X. A key without an entry has no curve.
    void setCurve(const QString &series, int picture, int curve, std::function<double(double)> y);
    QList<TExpressKey> curveRequests;
    // Every curve read fails, as a database error would make it.
    bool curvesFail = false;

    // Label captions and control texts for the trace; names without an entry come back as
    // they are.
    QHash<QString, QString> texts;

    // A search on this catalogue for the tool type (0 selection, 3 calculation).
    std::unique_ptr<actuator::ActuatorSearch> makeSearch(quint8 toolType = 0);
    // A search whose candidates are the given rows, as a candidate query leaves them, with an
    // empty temp buffer.
    std::unique_ptr<actuator::ActuatorSearch> searchOver(const QList<int> &ids,
                                                         quint8 toolType = 0);
    // The same search in compute mode on one model row.
    std::unique_ptr<actuator::ActuatorSearch> computeOn(int id, quint8 toolType = 0);

    QStringList queries; // every SQL text a search of this fixture ran
    // Each re-run of the candidates: the candidate SQL it answered and the IDs it left.
    struct Rerun
    {
        QString sql;
        QList<int> ids;
    };
    QList<Rerun> reruns;
    // The candidates of the last search, then the rows left after each re-run. Each is
    // checked against what the database gives for its SQL; QTest reports a difference and
    // the list is empty then.
    QList<QList<int>> rowsAfterEachRerun();

    // Model numbers of the rows of a result set, in their order.
    static QStringList modelsOf(const ResultSet &rows);
    // The catalogue's vertical-mass curve of a "RUX" picture and curve at a speed.
    static double ruxMass(int picture, int curve, double speed);

private:
    QTemporaryDir m_dir;
    TDM m_dm;
    bool m_ok = false;
    int m_nextId = 1;
    QHash<QString, std::function<double(double)>> m_curves;
};

// A search of the generated product catalogue that reads its own Exp rows.
struct CatalogueSearch
{
    ActuatorFixture fx{ActuatorFixture::Source::ProductCatalogue};
    std::unique_ptr<actuator::ActuatorSearch> search;

    explicit CatalogueSearch(quint8 toolType = 0);
};

// Short names of the judges a chain ran, from its trace: name gets the label between the
// hyphens of each header line and the line after it, and gives the judge's short name;
// an empty name marks the header "?" followed by the line.
using JudgeNamer = std::function<QString(const QString &label, const QString &next)>;
QStringList judgeSequenceOf(const QStringList &lines, const JudgeNamer &name);

// IDs of the rows of a result set, in their order.
QList<int> idsOf(const ResultSet &rows);

// Conditions every default row of the fixture passes.
TInputValue permissiveInput();
// Sets one numeric field of the conditions by its name ("a1_in", "m_jig_in", ...).
void setInputField(TInputValue &input, const QString &field, double value);

// Runs a judge by its name; mass judges take "Name(kind)" with the mass of that kind
// ("JudgeMassHorizontal2000(2)" judges m_jig_in).
bool runJudgeByName(const QString &name, actuator::ActuatorSearch &search);
