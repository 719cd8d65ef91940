list(APPEND TST_ACTUATOR_FORMS_SOURCES
    actuator_forms/ActuatorFormFixture.cpp actuator_forms/ActuatorFormFixture.h
    actuator_forms/tst_ActuatorFormSearch.cpp
    actuator_forms/tst_ActuatorHistory.cpp
    actuator_forms/tst_ActuatorInputPage.cpp
    actuator_forms/tst_ActuatorUnitSchemes.cpp
    actuator_forms/tst_TFrmActuator.cpp
    actuator_forms/tst_TFrmCalculateRatio.cpp
    actuator_forms/tst_TFrmElectricActuator.cpp
    actuator_forms/tst_SystemPictureChoice.cpp
    actuator_forms/tst_TFrmStyleImg_Actuator.cpp
)
