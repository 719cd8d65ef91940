list(APPEND TST_ACTSETUP_SOURCES
    actuator/setup/tst_ActuatorTypeTable.cpp
    actuator/setup/tst_InputPageSetup.cpp
    actuator/setup/tst_InputPageModel.cpp
    actuator/setup/tst_ActuatorSetupFiles.cpp
)
