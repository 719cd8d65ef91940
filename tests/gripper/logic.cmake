list(APPEND TST_GRIPPER_SOURCES
    gripper/GripperFixture.cpp gripper/GripperFixture.h
    gripper/tst_HandForce.cpp
    gripper/tst_GripperSearch.cpp
    gripper/tst_GripperCycle.cpp
    gripper/tst_LoadFactors.cpp
    gripper/tst_GripperSeries.cpp
    gripper/tst_GripperPrintData.cpp
    gripper/tst_GripperCatalogue.cpp
)
