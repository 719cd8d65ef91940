# The rotary table tool end to end from the main window, through the real start-up.
kova_add_test(tst_app_rotary GUI
    SOURCES
        ui/RunningProgram.cpp ui/RunningProgram.h
        ui/UserInput.cpp ui/UserInput.h
        app/tst_RotaryEndToEnd.cpp
    LIBS app_startup)
target_include_directories(tst_app_rotary PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
