#pragma once

#include "GripperSearch.h"

#include "TDM.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

// A copy of the generated product database. Fixture empties the gripper tables, so a test
// adds the few rows it is about; ProductCatalogue keeps the sample rows.
class GripperFixture
{
public:
    enum class Source { Fixture, ProductCatalogue };
    explicit GripperFixture(Source source = Source::Fixture);

    bool ok() const { return m_ok; }
    TDM &dm() { return m_dm; }

    // Inserts one Gurippa row of series "TST"; values override defaults under which every
    // judge passes for conditions(). Returns its ID.
    int addRow(const QVariantMap &values = {});
    // Conditions every default row takes: friction grip, 0.5 kg, Mu 0.1, L 10, H 5, stroke 5,
    // positioning.
    static TGurippaCondition conditions();
    // conditions() with "field" -> value changes (field names of TGurippaCondition).
    static TGurippaCondition conditionsWith(const QVariantMap &changes);

    gripper::GripperSearch search();
    QStringList queries;

    static QStringList modelsOf(const ResultSet &rows);

private:
    QTemporaryDir m_dir;
    TDM m_dm;
    bool m_ok = false;
    int m_nextId = 1;
};
