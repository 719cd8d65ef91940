list(APPEND TST_ACTUATOR_SOURCES
    actuator/ActuatorFixture.cpp actuator/ActuatorFixture.h
    actuator/tst_SharedJudges.cpp
)
