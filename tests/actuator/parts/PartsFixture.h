#pragma once

#include "TDM.h"

#include <QTemporaryDir>
#include <QVariantMap>

// A small product database in a temporary file: the Actuator columns the result's part
// numbers, specifications and controller lists read, and table Controller_Name.
class PartsFixture
{
public:
    PartsFixture();

    bool ok() const { return m_ok; }
    TDM &dm() { return m_dm; }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    // Inserts one Actuator row; returns its ID (0 on failure).
    int addActuator(const QVariantMap &columns);
    bool addControllerName(int id, const QString &japanese, const QVariant &english);

private:
    QTemporaryDir m_dir;
    TDM m_dm;
    bool m_ok = false;
};
