list(APPEND ACTUATOR_SOURCES
    setup/ActuatorTypeTable.cpp setup/ActuatorTypeTable.h
    setup/MountingSetup.cpp setup/MountingSetup.h
    setup/InputRowSetup.cpp setup/InputRowSetup.h
    setup/InputRowStack.cpp setup/InputRowStack.h
    setup/InputPageModel.cpp setup/InputPageModel.h
)
