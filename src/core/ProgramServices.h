#pragma once

#include <memory>

class TBaseClass;
class TDM;
class TUnitManage;

// The data module, the application object and the units manager of one run, made one at a
// time in the order start-up needs them, with the globals DM and BaseClass pointing at them
// while they live. Freed in the reverse order; a global that points elsewhere by then is left.
class ProgramServices
{
public:
    ProgramServices();
    ~ProgramServices();
    ProgramServices(const ProgramServices &) = delete;
    ProgramServices &operator=(const ProgramServices &) = delete;

    // The data module, not yet connected; DM points at it.
    TDM &makeDataModule();
    // The application object on the data module; BaseClass points at it.
    TBaseClass &makeBaseClass();
    // The units manager in the application object's language, handed to it when its tables
    // could be read; false when they could not.
    bool makeUnits(int defaultSchemeId, bool unitFreedom);
    // Catalogue curves are evaluated on the data module.
    void evaluateCurvesOnDataModule();
    // Frees the three now, as the destructor does.
    void clear();

private:
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TBaseClass> m_base;
    std::unique_ptr<TUnitManage> m_units;
};
