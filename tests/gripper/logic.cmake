list(APPEND TST_GRIPPER_SOURCES
    gripper/GripperFixture.cpp gripper/GripperFixture.h
    gripper/tst_HandForce.cpp
    gripper/tst_GripperSearch.cpp
)
