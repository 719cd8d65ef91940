/*
 * Builds and owns the long-lived objects of a run and keeps the matching globals in step. The data
 * module comes first, then the application object, then the units manager, as each step uses what
 * the earlier ones made.
 */
#include "ProgramServices.h"

#include "ExpCurve.h"
#include "TBaseClass.h"
#include "TDM.h"
#include "TUnitManage.h"

ProgramServices::ProgramServices() = default;

ProgramServices::~ProgramServices()
{
    clear();
}

void ProgramServices::clear()
{
    // The global is cleared before its object is freed, so it is not left dangling.
    if (BaseClass == m_base.get())
        BaseClass = nullptr;
    m_units.reset();
    m_base.reset();
    if (DM == m_dm.get())
        DM = nullptr;
    m_dm.reset();
}

TDM &ProgramServices::makeDataModule()
{
    m_dm = std::make_unique<TDM>();
    DM = m_dm.get();
    return *m_dm;
}

TBaseClass &ProgramServices::makeBaseClass()
{
    m_base = std::make_unique<TBaseClass>(m_dm.get());
    BaseClass = m_base.get();
    return *m_base;
}

bool ProgramServices::makeUnits(int defaultSchemeId, bool unitFreedom)
{
    m_units = std::make_unique<TUnitManage>(m_dm.get(),
                                            TBaseClass::GetLanguageID(m_base->Language));
    // On failure the manager stays owned here but is not handed to the application object.
    if (!m_units->Loaded())
        return false;
    m_units->DefaultSchemeID = defaultSchemeId;
    m_units->UnitFreedom = unitFreedom;
    m_base->UnitManage = m_units.get();
    return true;
}

void ProgramServices::evaluateCurvesOnDataModule()
{
    TDM *dm = m_dm.get();
    m_base->setCurveEvaluator([dm](const TExpressKey &key) { return CalcExpValue(*dm, key); });
}
