# The gripper tool end to end from the main window, through the real start-up.
kova_add_test(tst_app_gripper GUI
    SOURCES
        ui/RunningProgram.cpp ui/RunningProgram.h
        ui/UserInput.cpp ui/UserInput.h
        app/tst_GripperEndToEnd.cpp
    LIBS app_startup)
target_include_directories(tst_app_gripper PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
