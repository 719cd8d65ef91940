list(APPEND TST_ACTPARTS_SOURCES
    actuator/parts/PartsFixture.cpp actuator/parts/PartsFixture.h
    actuator/parts/tst_ActuatorLookups.cpp
    actuator/parts/tst_CandidateGrid.cpp
    actuator/parts/tst_ControllerVariants.cpp
    actuator/parts/tst_Explanations.cpp
    actuator/parts/tst_ModelPicker.cpp
    actuator/parts/tst_PartNumbers.cpp
    actuator/parts/tst_PartsCatalogue.cpp
    actuator/parts/tst_ProductPage.cpp
    actuator/parts/tst_Specifications.cpp
)
